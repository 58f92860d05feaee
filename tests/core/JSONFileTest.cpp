// SPDX-License-Identifier: GPL-3.0-or-later
#include "JSONFile.h"
#include "FaultyFileSystem.h"
#include "HistoryEntry.h"
#include "RecordSamples.h"
#include "TempHome.h"

#include <QDir>
#include <QRegularExpression>
#include <cerrno>
#include <cmath>
#include <gtest/gtest.h>

using namespace quillora;
using namespace quillora::test;

namespace {

// Checks how JSONFile writes through a temporary file beside the target and then renames it into
// place, and how it reads values back. FaultyFileSystem makes writes or renames fail with a chosen
// errno, so the tests can look at the returned sentence, the target and any temporary file left
// behind. Reading gives either a whole valid value or nothing, and leaves the file as it was. The
// pattern here matches the temporary names, which end in an uppercase UUID without braces.
const QRegularExpression temporaryName(
    QStringLiteral("^(.*)\\.tmp-[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"));

// Finds the temporary files of any target in the folder, since the part of the name before ".tmp-"
// is not compared.
QStringList temporaryFiles(const QString& folder)
{
    QStringList found;
    for (const QString& name : folderEntries(folder)) {
        if (temporaryName.match(name).hasMatch())
            found.append(name);
    }
    return found;
}

} // namespace

TEST(JSONFileTest, TemporaryNameDropsOnlyTheLastExtension)
{
    const QUuid id = QUuid::fromString(u"1f0e3c5a-8b2d-4c6e-9a7b-2d4e6f8a0b1c");
    // Only a dot inside the last path component, with something before it, starts an extension. So
    // the dot in "/my.folder/jobs" is left alone, and ".json" counts as a whole name that gets the
    // suffix added.
    const struct {
        const char16_t* target;
        const char16_t* temporary;
    } cases[] = {
        { u"/data/settings.json", u"/data/settings.tmp-1F0E3C5A-8B2D-4C6E-9A7B-2D4E6F8A0B1C" },
        { u"/data/jobs", u"/data/jobs.tmp-1F0E3C5A-8B2D-4C6E-9A7B-2D4E6F8A0B1C" },
        { u"/data/jobs.backup.json", u"/data/jobs.backup.tmp-1F0E3C5A-8B2D-4C6E-9A7B-2D4E6F8A0B1C" },
        { u"/my.folder/jobs", u"/my.folder/jobs.tmp-1F0E3C5A-8B2D-4C6E-9A7B-2D4E6F8A0B1C" },
        { u"/data/.json", u"/data/.json.tmp-1F0E3C5A-8B2D-4C6E-9A7B-2D4E6F8A0B1C" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(JSONFile::temporaryPath(QString::fromUtf16(c.target), id), QString::fromUtf16(c.temporary));
    // The same target with two ids gives two paths, so separate writes don't share a temporary
    // file.
    EXPECT_NE(JSONFile::temporaryPath(QStringLiteral("/data/jobs"), QUuid::createUuid()),
        JSONFile::temporaryPath(QStringLiteral("/data/jobs"), QUuid::createUuid()));
}

TEST(JSONFileTest, WriteCreatesAndReplacesLeavingNoTemporaryFile)
{
    const TempHome home;
    for (const char16_t* name : { u"jobs.json", u"jobs" }) {
        const QString path = home.home() + u'/' + QString::fromUtf16(name);
        ASSERT_TRUE(JSONFile::write("[1]\n", path));
        EXPECT_EQ(readFile(path), QByteArray("[1]\n"));
        // The second write meets an existing target, so replacing is tested as well as creating.
        ASSERT_TRUE(JSONFile::write("[2]\n", path));
        EXPECT_EQ(readFile(path), QByteArray("[2]\n"));
        EXPECT_EQ(JSONFile::read<std::vector<std::int64_t>>(path), (std::vector<std::int64_t> { 2 }));
    }
    EXPECT_TRUE(temporaryFiles(home.home()).isEmpty()) << folderEntries(home.home()).join(u' ').toStdString();
}

TEST(JSONFileTest, WritesKeepWholeSeconds)
{
    const TempHome home;
    const QString path = home.home() + u"/history.json";
    HistoryEntry entry = minimalHistoryEntry();
    // The fraction is cut, not rounded: 14:07:09.750 is stored as 14:07:09, where rounding would
    // give 14:07:10. A time with milliseconds therefore doesn't compare equal after a round trip.
    entry.completedAt = sampleTime().addMSecs(750);
    ASSERT_TRUE(JSONFile::writeEncodable(std::vector<HistoryEntry> { entry }, path));
    EXPECT_TRUE(readFile(path)->contains("\"completedAt\": \"2024-03-05T14:07:09Z\""));
    const std::optional<std::vector<HistoryEntry>> back = JSONFile::read<std::vector<HistoryEntry>>(path);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->at(0).completedAt, sampleTime());
}

TEST(JSONFileTest, AnythingButAValidValueReadsAsNothingAndIsLeftAlone)
{
    const TempHome home;
    const QString path = home.home() + u"/settings.json";
    EXPECT_FALSE(JSONFile::read<AppSettings>(path).has_value());
    // Covers text that isn't JSON, an empty file, valid JSON of the wrong type, an object with
    // keys missing, and bytes that aren't valid UTF-8. None of them gives partly filled settings.
    for (const QByteArray& content : { QByteArray("this is not JSON"), QByteArray(), QByteArray("[]"),
             QByteArray("{\"schemaVersion\": 1}"), QByteArray("\xff\xfe{") }) {
        writeFile(path, content);
        EXPECT_FALSE(JSONFile::read<AppSettings>(path).has_value()) << content.toStdString();
        // Reading must not repair or remove the file, because its content may still be worth
        // keeping.
        EXPECT_EQ(readFile(path), content);
    }
    // A folder at the path also reads as nothing.
    QDir().mkdir(home.home() + u"/folder.json");
    EXPECT_FALSE(JSONFile::read<AppSettings>(home.home() + u"/folder.json").has_value());
}

TEST(JSONFileTest, FailuresAreSentencesNamingTheFile)
{
    struct Case {
        const char* name;
        bool targetExists;
        // An errno for the fault to inject; 0 in the table stands for no fault.
        int writeError;
        int renameError;
        // How many renames fail: 1 refuses just the first, -1 refuses each one.
        int renameFailures;
        bool succeeds;
        const char16_t* message; // empty when it succeeds
        std::optional<QByteArray> targetAfter; // nothing: the target is gone
        bool temporaryLeft;
    };
    // A failed write comes before the target is touched, so "old" survives. When the replacing
    // rename is refused, the target is removed and the rename is tried again: with one failure the
    // second try succeeds and "new" is in place. With -1 the second try fails too, the target is
    // already gone, and the temporary file holds the only copy of the new content, so it must not
    // be deleted.
    const Case cases[] = {
        { "full disk: the target is unchanged", true, ENOSPC, 0, 0, false,
            u"Couldn't save settings.json: the disk is full.", QByteArray("old"), false },
        { "read-only disk on first write", false, EROFS, 0, 0, false,
            u"Couldn't save settings.json: the disk is read-only.", std::nullopt, false },
        { "replace refused once: removed and moved", true, 0, EXDEV, 1, true, u"", QByteArray("new"), false },
        { "replace and move refused: the new content waits in the temporary file", true, 0, EIO, -1, false,
            u"Couldn't save settings.json: the disk reported a read or write error.", std::nullopt, true },
        { "move refused without a target", false, 0, ENOSPC, -1, false,
            u"Couldn't save settings.json: the disk is full.", std::nullopt, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TempHome home;
        const QString path = home.home() + u"/settings.json";
        if (c.targetExists)
            writeFile(path, "old");
        FaultyFileSystem files;
        files.failWrites(c.writeError);
        files.failRenames(c.renameError, c.renameFailures);
        const Expected<void, QString> written = JSONFile::write("new", path, files);
        ASSERT_EQ(written.has_value(), c.succeeds);
        if (!c.succeeds) {
            EXPECT_EQ(written.error(), QString::fromUtf16(c.message));
        }
        // Compares optionals, so a missing target is told apart from an empty one.
        EXPECT_EQ(readFile(path), c.targetAfter);
        const QStringList temporary = temporaryFiles(home.home());
        // Must stop the case on a mismatch, since first() below needs a non-empty list.
        ASSERT_EQ(temporary.size(), c.temporaryLeft ? 1 : 0);
        if (c.temporaryLeft) {
            EXPECT_EQ(readFile(home.home() + u'/' + temporary.first()), QByteArray("new"));
        }
    }
}

TEST(JSONFileTest, AValueJsonCannotHoldTouchesNoFile)
{
    const TempHome home;
    const QString path = home.home() + u"/jobs.json";
    writeFile(path, "[]");
    DownloadJob job = minimalJob();
    // JSON has no NaN, so encoding fails before any file is opened for writing.
    job.progress.speedBytesPerSecond = std::nan("");
    const Expected<void, QString> written = JSONFile::writeEncodable(std::vector<DownloadJob> { job }, path);
    ASSERT_FALSE(written.has_value());
    EXPECT_EQ(written.error(), u"Couldn't save jobs.json: it holds a number that can't be written as JSON.");
    // The filter would also catch a leftover "jobs.tmp-" file.
    EXPECT_EQ(folderEntries(home.home()).filter(u"jobs"), QStringList { QStringLiteral("jobs.json") });
    EXPECT_EQ(readFile(path), QByteArray("[]"));
}
