// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsStore.h"
#include "FaultyFileSystem.h"
#include "RecordSamples.h"
#include "TempHome.h"

#include <cerrno>
#include <gtest/gtest.h>

using namespace quillora;
using namespace quillora::test;

TEST(SettingsStoreTest, WithoutAFileTheDefaultsAreUsedAndNothingIsWritten)
{
    const TempHome home;
    const QString folder = home.createSupportDirectory();
    SettingsStore store(folder);
    EXPECT_EQ(store.load(), AppSettings {});
    EXPECT_EQ(store.load().outputDirectory, home.home() + u"/Downloads");
    EXPECT_TRUE(folderEntries(folder).isEmpty());

    ASSERT_TRUE(store.save(fullSettings()));
    EXPECT_EQ(folderEntries(folder), QStringList { QStringLiteral("settings.json") });
    EXPECT_EQ(store.load(), fullSettings());
    EXPECT_EQ(SettingsStore(folder).load(), fullSettings());
}

TEST(SettingsStoreTest, OptionalKeysMayBeMissingRequiredOnesMayNot)
{
    const TempHome home;
    const QString folder = home.createSupportDirectory();

    QJsonObject withoutBrowser = toJson(fullSettings());
    withoutBrowser.remove(u"cookiesFromBrowser");
    writeFile(folder + u"/settings.json", JsonCodec::encodeFile(withoutBrowser).value());
    AppSettings expected = fullSettings();
    expected.cookiesFromBrowser.reset();
    EXPECT_EQ(SettingsStore(folder).load(), expected);

    // A stored appearance this version does not know (written by a later one) falls back to following the desktop;
    // the other settings stay.
    QJsonObject laterAppearance = toJson(fullSettings());
    laterAppearance.insert(u"appearance", QStringLiteral("high-contrast"));
    writeFile(folder + u"/settings.json", JsonCodec::encodeFile(laterAppearance).value());
    expected = fullSettings();
    expected.appearance = Appearance::system;
    EXPECT_EQ(SettingsStore(folder).load(), expected);

    QJsonObject withoutTools = toJson(fullSettings());
    withoutTools.remove(u"tools");
    writeFile(folder + u"/settings.json", JsonCodec::encodeFile(withoutTools).value());
    EXPECT_EQ(SettingsStore(folder).load(), AppSettings {});
}

TEST(SettingsStoreTest, AFailedSaveReportsAndKeepsThePreviousSettings)
{
    const TempHome home;
    const QString folder = home.createSupportDirectory();
    FaultyFileSystem files;
    SettingsStore store(folder, files);
    AppSettings first;
    first.maxConcurrentDownloads = 4;
    ASSERT_TRUE(store.save(first));

    files.failWrites(ENOSPC);
    const Expected<void, QString> saved = store.save(fullSettings());
    ASSERT_FALSE(saved.has_value());
    EXPECT_EQ(saved.error(), u"Couldn't save settings.json: the disk is full.");
    EXPECT_EQ(store.load(), first);
    EXPECT_EQ(SettingsStore(folder).load(), first);
}

TEST(SettingsStoreTest, LoadReadsTheFileOnce)
{
    const TempHome home;
    const QString folder = home.createSupportDirectory();
    SettingsStore store(folder);
    EXPECT_EQ(store.load(), AppSettings {});
    writeFile(folder + u"/settings.json", JsonCodec::encodeFile(toJson(fullSettings())).value());
    EXPECT_EQ(store.load(), AppSettings {});
}
