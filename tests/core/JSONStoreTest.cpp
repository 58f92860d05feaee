// SPDX-License-Identifier: GPL-3.0-or-later
// What a store does with a file it cannot read: answer with its fallback, and keep the file aside before the
// first save would replace it, so nothing that was on disk is lost.
#include "JSONStore.h"
#include "FaultyFileSystem.h"
#include "HistoryStore.h"
#include "JSONFile.h"
#include "JobStore.h"
#include "RecordSamples.h"
#include "SettingsStore.h"
#include "TempHome.h"

#include <QRegularExpression>
#include <QTimeZone>
#include <cerrno>
#include <functional>
#include <gtest/gtest.h>

using namespace quillora;
using namespace quillora::test;

// Runs the job, settings and history stores against files that don't decode. Loading answers with
// the fallback and leaves the file in place; the first save renames it to a name with a UTC time
// stamp and only then writes the new content. If that rename fails, the save fails too and the bad
// file stays. The cases go through a table of functions that build their own stores, so each call
// starts without a cache from the one before.
TEST(JSONStoreTest, UnreadableFileName)
{
    const QDateTime time(QDate(2026, 12, 17), QTime(18, 30, 0, 999), Qt::UTC);
    EXPECT_EQ(JSONStoreDetail::unreadableName(QStringLiteral("/data/jobs.json"), time),
        u"/data/jobs.unreadable-20261217T183000Z.json");
    EXPECT_EQ(JSONStoreDetail::unreadableName(QStringLiteral("/data/jobs"), time.toTimeZone(QTimeZone(3600))),
        u"/data/jobs.unreadable-20261217T183000Z.json");
}

namespace {

// The optional number at the end is for a name already taken by a file set aside in the same
// second.
QStringList unreadableFiles(const QString& folder, const QString& base)
{
    const QRegularExpression pattern(
        QRegularExpression::escape(base) + QStringLiteral("\\.unreadable-\\d{8}T\\d{6}Z(-\\d+)?\\.json"));
    QStringList found;
    for (const QString& name : folderEntries(folder)) {
        if (pattern.match(name).hasMatch())
            found.append(name);
    }
    return found;
}

// The first job stays valid and only the second has an unknown state. One bad element makes the
// whole list unreadable; loading doesn't skip it and return the rest, which the next save would
// then make permanent.
QByteArray jobListWithAnUnknownState()
{
    QJsonArray jobs = JsonCoding<std::vector<DownloadJob>>::encode({ fullJob(1), fullJob(2) }).toArray();
    QJsonObject second = jobs.at(1).toObject();
    second.insert(u"state", QStringLiteral("halted"));
    jobs.replace(1, second);
    return JsonCodec::encodeFile(jobs).value();
}

// A missing key is not filled in with its default: the file counts as unreadable as a whole.
QByteArray settingsWithoutPreventSleep()
{
    QJsonObject settings = toJson(fullSettings());
    settings.remove(u"preventSleep");
    return JsonCodec::encodeFile(settings).value();
}

struct StoreCase {
    const char* name;
    // The name without ".json", which is also the start of the name the file gets when set aside.
    const char16_t* file;
    QByteArray badContent;
    std::function<bool(const QString& folder)> loadGivesFallback;
    // Returns whether the new content was saved. It runs twice per case, so it has to work on a
    // readable file as well.
    std::function<bool(const QString& folder)> save;
};

// The jobs and settings rows load before saving; the history rows clear or add straight away, so
// setting the file aside can't depend on an earlier load. The last row gives its length of 9
// because its content begins with a zero byte, which would otherwise end the text at once.
const StoreCase storeCases[] = {
    { "a job list with one bad element", u"jobs", jobListWithAnUnknownState(),
        [](const QString& folder) { return JobStore(folder).load().empty(); },
        [](const QString& folder) {
            JobStore store(folder);
            (void)store.load();
            return store.save({ minimalJob() }).has_value();
        } },
    { "settings missing one key", u"settings", settingsWithoutPreventSleep(),
        [](const QString& folder) { return SettingsStore(folder).load() == AppSettings {}; },
        [](const QString& folder) {
            SettingsStore store(folder);
            // The load gives default settings here, so the saved file holds the defaults with one
            // changed value, not the readable remainder of the old file.
            AppSettings changed = store.load();
            changed.maxConcurrentDownloads = 3;
            return store.save(changed).has_value();
        } },
    { "history that is not JSON, cleared without a load", u"history", QByteArray("[{\"id\": "),
        [](const QString& folder) { return HistoryStore(folder).load().empty(); },
        [](const QString& folder) { return HistoryStore(folder).clear().has_value(); } },
    { "history that is not JSON, added to", u"history", QByteArray("\x00\x01garbage", 9),
        [](const QString& folder) { return HistoryStore(folder).load().empty(); },
        [](const QString& folder) {
            HistoryStore store(folder);
            const HistoryEntry entry = minimalHistoryEntry();
            store.add(entry);
            // add() returns nothing, so its success is judged by the entry at the front of the
            // file.
            return JSONFile::read<std::vector<HistoryEntry>>(store.path())->front() == entry;
        } },
};

} // namespace

TEST(JSONStoreTest, AFileThatDoesNotDecodeIsKeptAsideBeforeTheFirstSave)
{
    for (const StoreCase& c : storeCases) {
        SCOPED_TRACE(c.name);
        const TempHome home;
        const QString folder = home.createSupportDirectory();
        const QString base = QString::fromUtf16(c.file);
        const QString path = folder + u'/' + base + u".json";
        writeFile(path, c.badContent);

        EXPECT_TRUE(c.loadGivesFallback(folder));
        EXPECT_EQ(readFile(path), c.badContent) << "loading must leave the file alone";

        ASSERT_TRUE(c.save(folder));
        const QStringList kept = unreadableFiles(folder, base);
        ASSERT_EQ(kept.size(), 1) << folderEntries(folder).join(u' ').toStdString();
        // The file set aside must be byte for byte what was there, not a re-encoded form.
        EXPECT_EQ(readFile(folder + u'/' + kept.first()), c.badContent);
        EXPECT_NE(readFile(path), c.badContent);

        // The file is the store's own now: later saves, also by a new store, keep nothing more aside.
        ASSERT_TRUE(c.save(folder));
        EXPECT_EQ(unreadableFiles(folder, base).size(), 1);
    }
}

TEST(JSONStoreTest, TwoUnreadableFilesInOneSecondAreBothKept)
{
    const TempHome home;
    const QString folder = home.createSupportDirectory();
    // A new store for each content makes each save a first save, the one that checks what is
    // already on disk. The three saves normally fall within one second, so their names would
    // collide without the added number, and a later file could replace an earlier one.
    for (const QByteArray& bad : { QByteArray("first"), QByteArray("second"), QByteArray("third") }) {
        writeFile(folder + u"/jobs.json", bad);
        ASSERT_TRUE(JobStore(folder).save({}));
    }
    QStringList contents;
    for (const QString& name : unreadableFiles(folder, QStringLiteral("jobs")))
        contents.append(QString::fromUtf8(readFile(folder + u'/' + name).value()));
    // The folder listing follows the names, not the order of saving, so the contents are sorted
    // before comparing.
    contents.sort();
    EXPECT_EQ(contents, (QStringList { QStringLiteral("first"), QStringLiteral("second"), QStringLiteral("third") }));
}

TEST(JSONStoreTest, AFileThatDecodesOrIsMissingIsSimplyReplaced)
{
    const TempHome home;
    const QString folder = home.createSupportDirectory();
    ASSERT_TRUE(JobStore(folder).save({ minimalJob(1) }));
    // The second store finds a file that it can decode, so it replaces it and leaves no extra
    // file.
    ASSERT_TRUE(JobStore(folder).save({ minimalJob(2) }));
    EXPECT_EQ(folderEntries(folder), QStringList { QStringLiteral("jobs.json") });
}

TEST(JSONStoreTest, WhenTheBadFileCannotBeKeptAsideNothingIsWritten)
{
    const TempHome home;
    const QString folder = home.createSupportDirectory();
    const QString path = folder + u"/settings.json";
    writeFile(path, "{ not json");
    FaultyFileSystem files;
    // Setting a file aside is a rename, so this blocks it while writes would still work.
    files.failRenames(EACCES);
    SettingsStore store(folder, files);
    const Expected<void, QString> saved = store.save(fullSettings());
    ASSERT_FALSE(saved.has_value());
    // Only the fixed words around the reason are compared; the text in the parentheses is left
    // open.
    EXPECT_TRUE(saved.error().startsWith(
        u"Couldn't save settings.json: the unreadable file already there couldn't be set aside ("))
        << saved.error().toStdString();
    EXPECT_TRUE(saved.error().endsWith(u")."));
    EXPECT_EQ(readFile(path), QByteArray("{ not json"));
    // The save must stop before its first write, even to a temporary file.
    EXPECT_EQ(files.writeCount(), 0);
    // The refused settings must not stay in the store: loading still gives the defaults, in line
    // with the unreadable file on disk.
    EXPECT_EQ(store.load(), AppSettings {});
}
