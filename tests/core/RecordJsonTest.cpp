// SPDX-License-Identifier: GPL-3.0-or-later
// The JSON forms of the records together: every record survives a trip through a file, writes exactly the
// keys it should, and a malformed value fails the whole record naming the key that was wrong.
#include "AppSettings.h"
#include "DownloadJob.h"
#include "HistoryEntry.h"
#include "JsonCodec.h"
#include "MediaMetadata.h"
#include "RecordSamples.h"

#include <QJsonDocument>
#include <functional>
#include <gtest/gtest.h>

using namespace quillora;
using namespace quillora::test;

namespace {

// Takes a value through the whole path a file would: encode to JSON, write to bytes, parse the
// bytes, decode, compare. A failed ASSERT leaves only this helper, so the records after it are
// still tried.
template <typename T> void expectRoundTrip(const T& value, const char* name)
{
    SCOPED_TRACE(name);
    // Going through bytes matters: comparing JSON values in memory would not show what is lost
    // when numbers and text are written out.
    const Expected<QByteArray, QString> bytes = JsonCodec::encodeFile(JsonCoding<T>::encode(value));
    ASSERT_TRUE(bytes.has_value()) << bytes.error().toStdString();
    // The result is a QJsonValue, not an object, because the root of a list file is an array.
    const std::optional<QJsonValue> parsed = JsonCodec::parseDocument(*bytes);
    ASSERT_TRUE(parsed.has_value());
    const JsonResult<T> decoded = JsonCoding<T>::decode(*parsed);
    ASSERT_TRUE(decoded.has_value()) << decoded.error().message().toStdString();
    // A plain == inside EXPECT_TRUE needs no printer for T; on failure the message shows the JSON
    // that was written.
    EXPECT_TRUE(*decoded == value) << bytes->toStdString();
}

QStringList sortedKeys(const QJsonObject& object)
{
    QStringList keys = object.keys();
    keys.sort();
    return keys;
}

// Takes its own copy to sort, so the constant lists in the table can be passed as they are. Both
// sides of a comparison must be sorted the same way.
QStringList sorted(QStringList keys)
{
    keys.sort();
    return keys;
}

} // namespace

// Most records go through once filled and once nearly empty, since a codec can keep values yet
// mishandle absent ones.
TEST(RecordJsonTest, EveryRecordSurvivesAFile)
{
    expectRoundTrip(FormatSelection::bestVideo(), "bestVideo");
    expectRoundTrip(fullFormatSelection(), "full selection");
    expectRoundTrip(DownloadProgress {}, "waiting progress");
    expectRoundTrip(fullProgress(), "full progress");
    expectRoundTrip(fullMediaFormat(), "media format");
    // The third member is absent here, while the key test below writes the same record with a
    // format.
    expectRoundTrip(SubtitleTrack { QStringLiteral("en"), true, std::nullopt }, "subtitle track");
    expectRoundTrip(fullMetadata(), "metadata");
    expectRoundTrip(MediaMetadata { .id = QStringLiteral("x") }, "bare metadata");
    expectRoundTrip(fullJob(), "full job");
    expectRoundTrip(minimalJob(), "new job");
    expectRoundTrip(fullHistoryEntry(), "full history entry");
    expectRoundTrip(minimalHistoryEntry(), "history entry without a file");
    expectRoundTrip(AppSettings {}, "default settings");
    expectRoundTrip(fullSettings(), "full settings");
    // A filled job and a new one side by side show that each element is decoded on its own, with
    // nothing carried over from its neighbour.
    expectRoundTrip(std::vector<DownloadJob> { fullJob(1), minimalJob(2) }, "job list");
    // An empty list has to come back as an empty list, not as a decoding failure.
    expectRoundTrip(std::vector<HistoryEntry> {}, "empty history");
}

// Keys equal the field names; an absent optional leaves its key out (never null).
TEST(RecordJsonTest, RecordsWriteTheirFieldNamesAndLeaveAbsentOnesOut)
{
    struct Case {
        const char* name;
        QJsonObject encoded;
        // Listed in any order, because both sides are sorted before comparing.
        QStringList keys;
    };
    // Rows for a filled and a bare record show which keys are optional. The best-video selection
    // writes six keys and the full one eight; the two extra are maxVideoHeight and audioFormat.
    // Lists are not optional in this sense: bare metadata still writes formats and subtitles
    // though they are empty. Adding, renaming or dropping a key changes the file format and must
    // be matched here.
    const Case cases[] = {
        { "bestVideo", toJson(FormatSelection::bestVideo()),
            { QStringLiteral("mode"), QStringLiteral("subtitleCodes"), QStringLiteral("convertSubtitlesToSrt"),
                QStringLiteral("embedMetadata"), QStringLiteral("embedThumbnail"),
                QStringLiteral("writeDescription") } },
        { "full selection", toJson(fullFormatSelection()),
            { QStringLiteral("mode"), QStringLiteral("maxVideoHeight"), QStringLiteral("audioFormat"),
                QStringLiteral("subtitleCodes"), QStringLiteral("convertSubtitlesToSrt"),
                QStringLiteral("embedMetadata"), QStringLiteral("embedThumbnail"),
                QStringLiteral("writeDescription") } },
        { "waiting progress", toJson(DownloadProgress {}),
            { QStringLiteral("downloadedBytes"), QStringLiteral("stage"), QStringLiteral("isLive"),
                QStringLiteral("processing") } },
        { "full progress", toJson(fullProgress()),
            { QStringLiteral("downloadedBytes"), QStringLiteral("totalBytes"), QStringLiteral("totalBytesEstimate"),
                QStringLiteral("speedBytesPerSecond"), QStringLiteral("estimatedSecondsRemaining"),
                QStringLiteral("stage"), QStringLiteral("elapsedSeconds"), QStringLiteral("isLive"),
                QStringLiteral("finalExtension"), QStringLiteral("processing") } },
        { "media format", toJson(fullMediaFormat()),
            { QStringLiteral("formatId"), QStringLiteral("title"), QStringLiteral("sourcePreference"),
                QStringLiteral("ext"), QStringLiteral("hasVideo"), QStringLiteral("hasAudio"), QStringLiteral("tbr"),
                QStringLiteral("vbr"), QStringLiteral("abr"), QStringLiteral("height"), QStringLiteral("width"),
                QStringLiteral("videoCodec"), QStringLiteral("audioCodec"), QStringLiteral("formatNote"),
                QStringLiteral("isLive"), QStringLiteral("liveStatus"), QStringLiteral("size"),
                QStringLiteral("is_estimate"), QStringLiteral("use_final_extension"), QStringLiteral("priority") } },
        { "bare media format", toJson(MediaFormat {}),
            { QStringLiteral("formatId"), QStringLiteral("title"), QStringLiteral("sourcePreference"),
                QStringLiteral("ext"), QStringLiteral("hasVideo"), QStringLiteral("hasAudio") } },
        { "subtitle track", toJson(SubtitleTrack { QStringLiteral("en"), false, QStringLiteral("vtt") }),
            { QStringLiteral("code"), QStringLiteral("isAutoGenerated"), QStringLiteral("format") } },
        { "metadata", toJson(fullMetadata()),
            { QStringLiteral("id"), QStringLiteral("title"), QStringLiteral("uploader"), QStringLiteral("webpageURL"),
                QStringLiteral("extractor"), QStringLiteral("service"), QStringLiteral("durationSeconds"),
                QStringLiteral("isLive"), QStringLiteral("wasLive"), QStringLiteral("viewCount"),
                QStringLiteral("lastUpdated"), QStringLiteral("releaseDate"), QStringLiteral("formats"),
                QStringLiteral("subtitles"), QStringLiteral("thumbnail"), QStringLiteral("channelURL"),
                QStringLiteral("uploaderURL"), QStringLiteral("isMemberOnly"), QStringLiteral("drmProtected") } },
        { "bare metadata", toJson(MediaMetadata {}),
            { QStringLiteral("id"), QStringLiteral("isLive"), QStringLiteral("wasLive"), QStringLiteral("formats"),
                QStringLiteral("subtitles") } },
        { "full job", toJson(fullJob()),
            { QStringLiteral("id"), QStringLiteral("url"), QStringLiteral("metadata"), QStringLiteral("format"),
                QStringLiteral("state"), QStringLiteral("progress"), QStringLiteral("outputFiles"),
                QStringLiteral("errorMessage"), QStringLiteral("errorDetail"), QStringLiteral("notice"),
                QStringLiteral("createdAt"), QStringLiteral("startedAt"), QStringLiteral("completedAt"),
                QStringLiteral("retryCount"), QStringLiteral("lastAttemptAt") } },
        { "new job", toJson(minimalJob()),
            { QStringLiteral("id"), QStringLiteral("url"), QStringLiteral("format"), QStringLiteral("state"),
                QStringLiteral("progress"), QStringLiteral("outputFiles"), QStringLiteral("createdAt"),
                QStringLiteral("retryCount") } },
        { "full history entry", toJson(fullHistoryEntry()),
            { QStringLiteral("id"), QStringLiteral("url"), QStringLiteral("displayTitle"),
                QStringLiteral("outputFiles"), QStringLiteral("primaryFile"), QStringLiteral("fileExtension"),
                QStringLiteral("format"), QStringLiteral("completedAt"), QStringLiteral("service") } },
        { "history entry without a file", toJson(minimalHistoryEntry()),
            { QStringLiteral("id"), QStringLiteral("url"), QStringLiteral("displayTitle"),
                QStringLiteral("outputFiles"), QStringLiteral("format"), QStringLiteral("completedAt") } },
        { "full settings", toJson(fullSettings()),
            { QStringLiteral("schemaVersion"), QStringLiteral("outputDirectory"), QStringLiteral("organizeBySite"),
                QStringLiteral("defaultFormat"), QStringLiteral("maxConcurrentDownloads"),
                QStringLiteral("clipboardSuggestions"), QStringLiteral("tools"), QStringLiteral("preventSleep"),
                QStringLiteral("cookiesFromBrowser"), QStringLiteral("cookiesBrowserProfile"),
                QStringLiteral("cookiesFile"), QStringLiteral("appearance"), QStringLiteral("ytDlpSource"),
                QStringLiteral("ytDlpChannel") } },
        { "tools", toJson(fullSettings().tools),
            { QStringLiteral("ytDlp"), QStringLiteral("ffmpeg"), QStringLiteral("ffprobe") } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Compares the complete sets, so an unexpected extra key fails just as a missing one does.
        EXPECT_EQ(sortedKeys(c.encoded), sorted(c.keys));
        // The key list alone cannot tell a real value from null, because a key holding null is
        // still listed.
        for (const QString& key : c.encoded.keys())
            EXPECT_FALSE(c.encoded.value(key).isNull()) << key.toStdString();
    }
    // The table above checks only keys. These three lines fix how values are spelled: a time is
    // UTC text in whole seconds ending in Z, and enumerators are lower-case words.
    EXPECT_EQ(toJson(fullJob()).value(u"createdAt"), QStringLiteral("2024-03-05T14:07:09Z"));
    EXPECT_EQ(toJson(fullJob()).value(u"state"), QStringLiteral("failed"));
    EXPECT_EQ(toJson(fullMediaFormat()).value(u"liveStatus"), QStringLiteral("upcoming"));
}

namespace {

// A path step is an object key or, written "[n]", an array index.
QJsonValue edited(const QJsonValue& root, QStringList path, const std::optional<QJsonValue>& replacement)
{
    // Each call uses up the first step and hands the rest to the next one. The path is a copy, so
    // the caller's list stays whole. JSON values are copied too, which is why every level puts the
    // edited child back and returns the rebuilt container.
    const QString step = path.takeFirst();
    if (step.startsWith(u'[')) {
        QJsonArray array = root.toArray();
        // Cuts off the brackets: "[1]" has three characters, so one is taken from position 1,
        // giving 1. Text that is no number would convert to 0 and edit the first element.
        const qsizetype index = step.mid(1, step.size() - 2).toLongLong();
        // An empty rest means this step names the element to change. The index must exist in the
        // array, as nothing here extends it.
        if (path.isEmpty()) {
            if (replacement)
                array[index] = *replacement;
            else
                array.removeAt(index);
        } else {
            array[index] = edited(array.at(index), path, replacement);
        }
        return array;
    }
    // toObject gives an empty object when the value is not one, so a wrong step in the middle of a
    // path adds a new key instead of failing.
    QJsonObject object = root.toObject();
    if (path.isEmpty()) {
        // A replacement holding null is still a replacement and writes null; only an absent one
        // removes the key. Inserting QJsonValue::Undefined also removes it, which the tolerance
        // test relies on.
        if (replacement)
            object.insert(step, *replacement);
        else
            object.remove(step);
    } else {
        // Puts the edited child back under its key; its siblings stay as they were.
        object.insert(step, edited(object.value(step), path, replacement));
    }
    return object;
}

// Turns the written path into the steps edited() takes. "metadata.formats[0].liveStatus" becomes
// metadata, formats, [0], liveStatus. Only the first bracket of a part is split off, so a key can
// carry one index, not two in a row.
QStringList steps(const char* path)
{
    QStringList result;
    for (const QString& part : QString::fromUtf8(path).split(u'.')) {
        const qsizetype bracket = part.indexOf(u'[');
        // Strictly greater than zero: in "[1].state" the bracket comes first, and splitting there
        // would put an empty key in front of the index.
        if (bracket > 0) {
            result.append(part.left(bracket));
            result.append(part.mid(bracket));
        } else {
            result.append(part);
        }
    }
    return result;
}

// Chooses both the sample to edit and the decoder to run on it, so sample() and decodeError() must
// treat each value as the same kind of document.
enum class Root { job, jobList, history, settings };

// Gives the decoder's error, or nothing when decoding succeeds; the decoded record itself is
// thrown away.
std::optional<JsonError> decodeError(Root root, const QJsonValue& value)
{
    // Generic because each decoder returns a result of a different type, while the error type is
    // the same for all.
    const auto errorOf = [](const auto& result) -> std::optional<JsonError> {
        // error() may be asked for only when there is no value. The explicit optional is needed
        // because nullopt and a bare JsonError have no common type for the conditional.
        return result.has_value() ? std::nullopt : std::optional<JsonError>(result.error());
    };
    switch (root) {
    case Root::job:
        return errorOf(DownloadJob::fromJson(value));
    case Root::jobList:
        return errorOf(JsonCoding<std::vector<DownloadJob>>::decode(value));
    case Root::history:
        return errorOf(HistoryEntry::fromJson(value));
    case Root::settings:
        return errorOf(AppSettings::fromJson(value));
    }
    // Reached only if root holds none of the listed values; without a default label, compilers can
    // warn when a new one is not handled.
    return std::nullopt;
}

QJsonValue sample(Root root)
{
    switch (root) {
    case Root::job:
        return toJson(fullJob());
    case Root::jobList:
        // Three elements, so the paths "[1]" and "[2]" in the tables name elements that exist.
        return JsonCoding<std::vector<DownloadJob>>::encode({ fullJob(1), fullJob(2), fullJob(3) });
    case Root::history:
        return toJson(fullHistoryEntry());
    case Root::settings:
        return toJson(fullSettings());
    }
    return {};
}

struct Malformed {
    // Selects the valid sample that the edit is applied to.
    Root root;
    const char* edit; // path of the edited key
    std::optional<QJsonValue> replacement; // nothing: the key is removed
    // The path the decoder must report, in the same notation as the edit. In this table the two
    // agree in every row: the error names the innermost key or index that was wrong, not the
    // record around it.
    const char* reportedPath;
};

} // namespace

// Every row starts from a valid document and spoils one place, so the reported path can only come
// from that edit.
TEST(RecordJsonTest, MalformedValuesFailTheWholeRecordNamingTheKey)
{
    // An absent replacement removes the key and QJsonValue() writes null, two different faults.
    // Numbers are not rounded or cut to fit: 1.5 is refused as a count, 9223372036854775808.0 is
    // one more than a signed 64-bit integer holds, and 4294967296.0 is 2 to the power 32, too
    // large for 32 bits. Words must match exactly, so "Downloading" fails on its capital. Ids in
    // braces and dates without a time are refused as well.
    const Malformed cases[] = {
        { Root::job, "retryCount", std::nullopt, "retryCount" },
        { Root::job, "retryCount", 1.5, "retryCount" },
        { Root::job, "id", std::nullopt, "id" },
        { Root::job, "id", QStringLiteral("not-a-uuid"), "id" },
        { Root::job, "id", QStringLiteral("{1F0E3C5A-8B2D-4C6E-9A7B-2D4E6F8A0B1C}"), "id" },
        { Root::job, "url", QJsonValue(), "url" }, // null is not text, and url is required
        { Root::job, "state", QStringLiteral("Downloading"), "state" },
        { Root::job, "state", QStringLiteral("halted"), "state" },
        { Root::job, "state", 3, "state" },
        { Root::job, "outputFiles", QStringLiteral("/tmp/a.mp4"), "outputFiles" },
        { Root::job, "outputFiles[1]", 5, "outputFiles[1]" },
        { Root::job, "errorMessage", 42, "errorMessage" }, // optional, but wrong when present
        { Root::job, "createdAt", 1709647629, "createdAt" },
        { Root::job, "createdAt", QStringLiteral("2024-03-05"), "createdAt" },
        { Root::job, "startedAt", QStringLiteral("yesterday"), "startedAt" },
        { Root::job, "format", std::nullopt, "format" },
        { Root::job, "format.mode", QStringLiteral("Video"), "format.mode" },
        { Root::job, "format.audioFormat", QStringLiteral("ogg"), "format.audioFormat" },
        { Root::job, "format.subtitleCodes", std::nullopt, "format.subtitleCodes" },
        { Root::job, "format.maxVideoHeight", 720.5, "format.maxVideoHeight" },
        { Root::job, "format.writeDescription", QStringLiteral("false"), "format.writeDescription" },
        { Root::job, "progress.stage", std::nullopt, "progress.stage" },
        { Root::job, "progress.isLive", std::nullopt, "progress.isLive" },
        { Root::job, "progress.downloadedBytes", 1.5, "progress.downloadedBytes" },
        { Root::job, "progress.totalBytes", 9223372036854775808.0, "progress.totalBytes" },
        { Root::job, "progress.speedBytesPerSecond", QStringLiteral("fast"), "progress.speedBytesPerSecond" },
        { Root::job, "metadata.formats", std::nullopt, "metadata.formats" },
        { Root::job, "metadata.isLive", QJsonValue(), "metadata.isLive" },
        { Root::job, "metadata.formats[0].liveStatus", QStringLiteral("LIVE"), "metadata.formats[0].liveStatus" },
        { Root::job, "metadata.formats[1].hasAudio", std::nullopt, "metadata.formats[1].hasAudio" },
        { Root::job, "metadata.subtitles[1].isAutoGenerated", QStringLiteral("yes"),
            "metadata.subtitles[1].isAutoGenerated" },
        { Root::jobList, "[1].state", QStringLiteral("halted"), "[1].state" },
        { Root::jobList, "[2]", QStringLiteral("job"), "[2]" },
        { Root::history, "completedAt", 1709647629, "completedAt" },
        { Root::history, "format.embedMetadata", std::nullopt, "format.embedMetadata" },
        { Root::history, "outputFiles", std::nullopt, "outputFiles" },
        { Root::settings, "preventSleep", std::nullopt, "preventSleep" },
        { Root::settings, "tools", std::nullopt, "tools" },
        { Root::settings, "tools.ffmpeg", false, "tools.ffmpeg" },
        { Root::settings, "cookiesFromBrowser", QStringLiteral("Edge"), "cookiesFromBrowser" },
        { Root::settings, "cookiesFromBrowser", QStringLiteral("arc"), "cookiesFromBrowser" },
        { Root::settings, "maxConcurrentDownloads", 2.5, "maxConcurrentDownloads" },
        { Root::settings, "maxConcurrentDownloads", 4294967296.0, "maxConcurrentDownloads" },
        { Root::settings, "defaultFormat.mode", QStringLiteral("audio-only"), "defaultFormat.mode" },
    };
    for (const Malformed& c : cases) {
        SCOPED_TRACE(c.edit);
        // The sample is built anew for each row, so no edit reaches the next one.
        const QJsonValue value = edited(sample(c.root), steps(c.edit), c.replacement);
        // Guards the table itself: an edit that changed nothing would test a valid document. This
        // works only while sample() returns equal values on every call.
        ASSERT_NE(value, sample(c.root));
        const std::optional<JsonError> error = decodeError(c.root, value);
        // The next line reads the error, so the test has to stop if decoding succeeded.
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->keyPath, QString::fromUtf8(c.reportedPath)) << error->message().toStdString();
    }
    // A root of the wrong kind has no key to name, so the path is empty. The inner parentheses
    // keep the macro from splitting its arguments at the comma in the braces.
    for (const Root root : { Root::job, Root::history, Root::settings })
        EXPECT_EQ(decodeError(root, QJsonArray {}), (JsonError { QString(), QStringLiteral("must be an object") }));
    // The opposite mistake, an object where a list belongs. Only the path is compared, and the
    // arrow assumes that an error was returned.
    EXPECT_EQ(decodeError(Root::jobList, QJsonObject {})->keyPath, QString());
}

// What reading tolerates: null for an optional, unknown keys, empty lists, and an appearance it cannot use.
TEST(RecordJsonTest, NullOptionalsAndUnknownKeysAreAccepted)
{
    struct Case {
        Root root;
        const char* edit;
        // A plain value, not an optional: a row that wants its key gone passes
        // QJsonValue::Undefined, while QJsonValue() stands for null.
        QJsonValue replacement;
        // Receives the edited JSON and decodes it again. It may dereference the result unchecked
        // because the loop calls it only after decoding has succeeded once.
        std::function<bool(const QJsonValue&)> holds;
    };
    // The full samples write metadata, errorDetail, service and cookiesFromBrowser, so null in
    // those rows replaces a real value and the check sees it cleared. The unknown-key row looks at
    // errorMessage to show that the job's own fields were still read. "edge" is accepted here,
    // while "Edge" is refused in the table of malformed values.
    const Case cases[] = {
        { Root::job, "format.maxVideoHeight", QJsonValue(),
            [](const QJsonValue& v) { return !DownloadJob::fromJson(v)->format.maxVideoHeight; } },
        { Root::job, "metadata", QJsonValue(),
            [](const QJsonValue& v) { return !DownloadJob::fromJson(v)->metadata; } },
        { Root::job, "errorDetail", QJsonValue(),
            [](const QJsonValue& v) { return !DownloadJob::fromJson(v)->errorDetail; } },
        { Root::job, "format.subtitleCodes", QJsonArray {},
            [](const QJsonValue& v) { return DownloadJob::fromJson(v)->format.subtitleCodes.isEmpty(); } },
        { Root::job, "metadata.formats", QJsonArray {},
            [](const QJsonValue& v) { return DownloadJob::fromJson(v)->metadata->formats.empty(); } },
        { Root::job, "futureField", QStringLiteral("ignored"),
            [](const QJsonValue& v) { return DownloadJob::fromJson(v)->errorMessage.has_value(); } },
        { Root::job, "format.audioFormat", QStringLiteral("original"),
            [](const QJsonValue& v) { return DownloadJob::fromJson(v)->format.audioFormat == AudioFormat::original; } },
        { Root::history, "service", QJsonValue(),
            [](const QJsonValue& v) { return !HistoryEntry::fromJson(v)->service; } },
        { Root::settings, "cookiesFromBrowser", QJsonValue(),
            [](const QJsonValue& v) { return !AppSettings::fromJson(v)->cookiesFromBrowser; } },
        { Root::settings, "cookiesFromBrowser", QStringLiteral("edge"),
            [](const QJsonValue& v) { return AppSettings::fromJson(v)->cookiesFromBrowser == CookieBrowser::edge; } },
        // The appearance costs nothing to lose: a file from before it, or naming one this version does not know,
        // keeps every other setting.
        { Root::settings, "appearance", QJsonValue(QJsonValue::Undefined),
            [](const QJsonValue& v) { return AppSettings::fromJson(v)->appearance == Appearance::system; } },
        { Root::settings, "appearance", QStringLiteral("sepia"),
            [](const QJsonValue& v) {
                // Two checks in one: the unknown word falls back to the system appearance, and the
                // browser choice from the sample is still there, so the whole record was not
                // replaced by defaults.
                const AppSettings settings = *AppSettings::fromJson(v);
                return settings.appearance == Appearance::system
                    && settings.cookiesFromBrowser == CookieBrowser::vivaldi;
            } },
        { Root::settings, "appearance", 1,
            [](const QJsonValue& v) { return AppSettings::fromJson(v)->appearance == Appearance::system; } },
        { Root::settings, "appearance", QStringLiteral("light"),
            [](const QJsonValue& v) { return AppSettings::fromJson(v)->appearance == Appearance::light; } },
        { Root::settings, "tools", QJsonObject { { QStringLiteral("ffmpeg"), QStringLiteral("/opt/ffmpeg") } },
            [](const QJsonValue& v) {
                // Copied out, because the decoded settings are a temporary that is gone after this
                // statement. The edit replaces the whole tools object, so the sample's other two
                // paths must now be absent.
                const ToolPaths tools = AppSettings::fromJson(v)->tools;
                return tools.ffmpeg == QStringLiteral("/opt/ffmpeg") && !tools.ytDlp && !tools.ffprobe;
            } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edit);
        // The plain value becomes a filled optional in this call, so edited() always takes its
        // replacing branch here, even for Undefined.
        const QJsonValue value = edited(sample(c.root), steps(c.edit), c.replacement);
        const std::optional<JsonError> error = decodeError(c.root, value);
        // Stops before the check, whose lambdas would otherwise dereference a failed result.
        ASSERT_FALSE(error.has_value()) << error->message().toStdString();
        EXPECT_TRUE(c.holds(value));
    }
}
