// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsStore.h"
#include "FaultyFileSystem.h"
#include "RecordSamples.h"
#include "TempHome.h"

#include <QJsonObject>
#include <cerrno>
#include <gtest/gtest.h>

using namespace quillora;
using namespace quillora::test;
using namespace Qt::StringLiterals;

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

// A cookie browser the downloader cannot use here (Safari, from a Mac's settings) or that Quillora does not know
// reads as no browser, the rest of the file as it is, and the store says so in a sentence for the user.
TEST(SettingsStoreTest, ABrowserThatCannotBeUsedHereReadsAsNoneWithANotice)
{
    const TempHome home;
    const QString folder = home.createSupportDirectory();
    const QString safari = u"Safari's cookies can't be read on Linux, so Quillora downloads without cookies. If a "
                           u"site needs you signed in, pick another browser under Settings › Use cookies from."_s;
    const QString unknown = u"Quillora doesn't know the browser your settings name for cookies, so it downloads "
                            u"without cookies. If a site needs you signed in, pick a browser under Settings › Use "
                            u"cookies from."_s;
    const struct {
        QJsonValue stored;
        std::optional<CookieBrowser> read;
        std::optional<QString> notice;
    } cases[] = {
        { u"safari"_s, std::nullopt, safari },
        { u"arc"_s, std::nullopt, unknown },
        { u"Firefox"_s, std::nullopt, unknown },
        { 3, std::nullopt, unknown },
        { u"edge"_s, CookieBrowser::edge, std::nullopt },
        { QJsonValue(), std::nullopt, std::nullopt },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.toVariant().toString().toStdString());
        QJsonObject object = toJson(fullSettings());
        object.insert(u"cookiesFromBrowser", c.stored);
        writeFile(folder + u"/settings.json", JsonCodec::encodeFile(object).value());
        SettingsStore store(folder);
        AppSettings expected = fullSettings();
        expected.cookiesFromBrowser = c.read;
        if (c.notice)
            expected.setCookieSource(std::nullopt); // no cookies at all, as the notice says: no profile, no file
        EXPECT_EQ(store.load(), expected);
        EXPECT_EQ(store.notice(), c.notice);
    }
}
