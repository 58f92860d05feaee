// SPDX-License-Identifier: GPL-3.0-or-later
#include "StorePaths.h"
#include "TempHome.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace quillora;
using namespace quillora::test;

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
