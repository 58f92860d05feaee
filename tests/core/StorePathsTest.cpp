// SPDX-License-Identifier: GPL-3.0-or-later
#include "StorePaths.h"
#include "TempHome.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace quillora;
using namespace quillora::test;
using namespace Qt::StringLiterals;

TEST(StorePathsTest, FollowsXdgDataHome)
{
    const TempHome home;
    EXPECT_EQ(StorePaths::dataHome(), home.dataHome());
    EXPECT_EQ(StorePaths::supportDirectoryPath(), home.dataHome() + u"/Quillora");
    EXPECT_EQ(StorePaths::legacyDirectoryPath(), home.dataHome() + u"/Brambelo");

    for (const char* unusable : { "", "relative/share" }) {
        qputenv("XDG_DATA_HOME", unusable);
        EXPECT_EQ(StorePaths::supportDirectoryPath(), home.home() + u"/.local/share/Quillora") << unusable;
    }
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.home() + u"/data/"));
    EXPECT_EQ(StorePaths::supportDirectoryPath(), home.home() + u"/data/Quillora");
}

// The one test in this program that asks for the process-wide folder: it is fixed by the first call.
TEST(StorePathsTest, FirstStartCreatesTheFolderOnceAndCopiesNothing)
{
    const TempHome home;
    QDir(home.dataHome()).removeRecursively();
    const QString support = StorePaths::supportDirectory();
    EXPECT_EQ(support, home.supportDirectory());
    EXPECT_TRUE(QFileInfo(support).isDir());
    EXPECT_TRUE(folderEntries(support).isEmpty());

    // Later calls return the same text without looking at the environment again.
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.home() + u"/elsewhere"));
    EXPECT_EQ(StorePaths::supportDirectory(), support);
    EXPECT_FALSE(QFileInfo::exists(home.home() + u"/elsewhere"));
}

TEST(StorePathsTest, LegacyItemsAreCopiedOnlyWhereTheSupportFolderHasNone)
{
    const TempHome home;
    const QString legacy = StorePaths::legacyDirectoryPath();
    const QString support = StorePaths::supportDirectoryPath();
    writeFile(legacy + u"/settings.json", "legacy settings");
    writeFile(legacy + u"/history.json", "legacy history");
    writeFile(legacy + u"/.hidden", "hidden");
    writeFile(legacy + u"/bin/yt-dlp", "tool");
    writeFile(legacy + u"/bin/nested/deeper", "deep");
    writeFile(support + u"/settings.json", "current settings");

    StorePaths::prepare(support, legacy);

    EXPECT_EQ(folderEntries(support),
        (QStringList { QStringLiteral(".hidden"), QStringLiteral("bin"), QStringLiteral("history.json"),
            QStringLiteral("settings.json") }));
    EXPECT_EQ(readFile(support + u"/settings.json"), QByteArray("current settings"));
    EXPECT_EQ(readFile(support + u"/history.json"), QByteArray("legacy history"));
    EXPECT_EQ(readFile(support + u"/.hidden"), QByteArray("hidden"));
    EXPECT_EQ(readFile(support + u"/bin/nested/deeper"), QByteArray("deep"));
    // The legacy folder is only read.
    EXPECT_EQ(folderEntries(legacy),
        (QStringList { QStringLiteral(".hidden"), QStringLiteral("bin"), QStringLiteral("history.json"),
            QStringLiteral("settings.json") }));
    EXPECT_EQ(readFile(legacy + u"/settings.json"), QByteArray("legacy settings"));

    // The copy runs at every start: an item deleted from the support folder comes back, a changed one is kept.
    QFile::remove(support + u"/history.json");
    writeFile(support + u"/.hidden", "changed");
    StorePaths::prepare(support, legacy);
    EXPECT_EQ(readFile(support + u"/history.json"), QByteArray("legacy history"));
    EXPECT_EQ(readFile(support + u"/.hidden"), QByteArray("changed"));
}

TEST(StorePathsTest, WithoutALegacyFolderOnlyTheSupportFolderIsMade)
{
    const TempHome home;
    const QString support = StorePaths::supportDirectoryPath();
    StorePaths::prepare(support, StorePaths::legacyDirectoryPath());
    EXPECT_TRUE(QFileInfo(support).isDir());
    EXPECT_TRUE(folderEntries(support).isEmpty());
    EXPECT_EQ(folderEntries(home.dataHome()), QStringList { QStringLiteral("Quillora") });
}

// Saves write a temporary file and rename it over the store's file; a process killed in between leaves the temporary
// file behind, and the job store keeps the replaced version for reuse while it runs. The start removes exactly those
// names, next to each store's file and in what the legacy copy brought, and nothing that merely resembles them.
TEST(StorePathsTest, TheStartRemovesWhatUnfinishedSavesLeftAndNothingElse)
{
    const TempHome home;
    const QString legacy = StorePaths::legacyDirectoryPath();
    const QString support = StorePaths::supportDirectoryPath();
    const QString id = u"1F0E3C5A-8B2D-4C6E-9A7B-2D4E6F8A0B1C"_s;
    const QStringList leftovers { u"jobs.tmp-"_s + id, u"jobs.tmp-9C2B4D6F-1A3E-4B5C-8D7E-0F1A2B3C4D5E"_s,
        u"jobs.tmp-reuse"_s, u"settings.tmp-"_s + id, u"history.tmp-"_s + id };
    const QStringList kept { u"jobs.json"_s, u"settings.json"_s, u"history.json"_s,
        u"jobs.unreadable-20261217T183000Z.json"_s, u"jobs.tmp-"_s + id.toLower(), u"jobs.tmp-{"_s + id + u'}',
        u"jobs.tmp-reused"_s, u"jobs.tmp-"_s, u"jobs.json.tmp-"_s + id, u"notes.tmp-"_s + id, u"Jobs.tmp-"_s + id };
    for (const QString& name : leftovers + kept)
        writeFile(support + u'/' + name, name.toUtf8());
    writeFile(legacy + u"/history.tmp-ABCDEF01-2345-4678-9ABC-DEF012345678"_s, "from the old folder");
    QDir(support).mkdir(u"jobs.tmp-AAAAAAAA-BBBB-4CCC-8DDD-EEEEEEEEEEEE"_s); // not a file: left alone

    StorePaths::prepare(support, legacy);

    QStringList expected = kept;
    expected.append(u"jobs.tmp-AAAAAAAA-BBBB-4CCC-8DDD-EEEEEEEEEEEE"_s);
    expected.sort();
    QStringList entries = folderEntries(support);
    entries.sort();
    EXPECT_EQ(entries, expected);
    for (const QString& name : kept)
        EXPECT_EQ(readFile(support + u'/' + name), name.toUtf8()) << name.toStdString();
    EXPECT_EQ(folderEntries(legacy).size(), 1) << "the legacy folder is only read";
}
