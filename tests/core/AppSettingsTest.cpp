// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppSettings.h"

#include <QJsonArray>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace quillora;
using namespace Qt::StringLiterals;

// The default settings, as settings.json would hold them, for a user whose home is a known folder.
TEST(AppSettingsTest, DefaultSettingsFile)
{
    const QByteArray savedHome = qgetenv("HOME");
    // Puts HOME back however the test ends, because the environment is shared by every test in the
    // process.
    const auto restore = qScopeGuard([&] { qputenv("HOME", savedHome); });
    // This has to come before the settings are built and encoded, since the expected output folder
    // lies under this home.
    qputenv("HOME", "/home/ann");

    EXPECT_EQ(AppSettings::defaultOutputDirectory(), u"/home/ann/Downloads");
    const AppSettings defaults;
    // The whole text is compared, so a new setting, a changed default or different spacing shows
    // up here. QJsonObject sorts its keys, which is why they stand in alphabetical order, and the
    // cookie keys are absent because no source is set.
    EXPECT_EQ(JsonCodec::encodeFile(toJson(defaults)).value(),
        QByteArray("{\n"
                   "  \"appearance\": \"system\",\n"
                   "  \"clipboardSuggestions\": false,\n"
                   "  \"defaultFormat\": {\n"
                   "    \"convertSubtitlesToSrt\": true,\n"
                   "    \"embedMetadata\": true,\n"
                   "    \"embedThumbnail\": true,\n"
                   "    \"mode\": \"video\",\n"
                   "    \"subtitleCodes\": [],\n"
                   "    \"writeDescription\": false\n"
                   "  },\n"
                   "  \"maxConcurrentDownloads\": 2,\n"
                   "  \"organizeBySite\": false,\n"
                   "  \"outputDirectory\": \"/home/ann/Downloads\",\n"
                   "  \"preventSleep\": true,\n"
                   "  \"schemaVersion\": 1,\n"
                   "  \"tools\": {},\n"
                   "  \"ytDlpChannel\": \"stable\",\n"
                   "  \"ytDlpSource\": \"managed\"\n"
                   "}\n"));
}

TEST(AppSettingsTest, HandEditedValuesAreTakenAsTheyAre)
{
    // Starts from a complete set of defaults; insert replaces the value of a key that is already
    // there, so only the two edited values differ.
    QJsonObject object = toJson(AppSettings {});
    object.insert(u"maxConcurrentDownloads", 64);
    object.insert(u"schemaVersion", 7);
    const JsonResult<AppSettings> read = AppSettings::fromJson(object);
    ASSERT_TRUE(read.has_value());
    // The value 64 replaces the default of 2 and must come back without being cut down to some
    // limit; in the same way schema version 7 isn't turned back into 1.
    EXPECT_EQ(read->maxConcurrentDownloads, 64);
    EXPECT_EQ(read->schemaVersion, 7);
}

// Exactly one cookie source is in effect, whatever combination of the three keys a file holds: a file from before
// profiles and cookies files reads as it did, and a path of the wrong type costs only itself.
TEST(AppSettingsTest, OneCookieSourceIsInEffect)
{
    const QString profile = QStringLiteral("/home/me/.var/app/org.mozilla.firefox/.mozilla/firefox/x.default");
    const QString file = QStringLiteral("/home/me/cookies.txt");
    // One combination of cookie keys and the source it must lead to; nullopt means that no cookies
    // are used.
    struct Case {
        const char* name;
        QJsonObject keys;
        std::optional<CookieSource> inEffect;
    };
    const Case cases[] = {
        { "none", {}, std::nullopt },
        { "a browser, as every earlier version wrote it", { { u"cookiesFromBrowser"_s, u"firefox"_s } },
            CookieSource(CookieBrowser::firefox) },
        { "a browser's profile", { { u"cookiesFromBrowser"_s, u"firefox"_s }, { u"cookiesBrowserProfile"_s, profile } },
            CookieSource(CookieBrowser::firefox, profile) },
        { "an empty profile", { { u"cookiesFromBrowser"_s, u"firefox"_s }, { u"cookiesBrowserProfile"_s, u""_s } },
            CookieSource(CookieBrowser::firefox) },
        { "a profile of the wrong type", { { u"cookiesFromBrowser"_s, u"brave"_s }, { u"cookiesBrowserProfile"_s, 7 } },
            CookieSource(CookieBrowser::brave) },
        { "a profile without its browser", { { u"cookiesBrowserProfile"_s, profile } }, std::nullopt },
        { "a cookies file", { { u"cookiesFile"_s, file } }, CookieSource::file(file) },
        { "an empty cookies file", { { u"cookiesFile"_s, u""_s } }, std::nullopt },
        { "a cookies file of the wrong type", { { u"cookiesFile"_s, QJsonArray { file } } }, std::nullopt },
        { "a browser and a file: the browser", { { u"cookiesFromBrowser"_s, u"edge"_s }, { u"cookiesFile"_s, file } },
            CookieSource(CookieBrowser::edge) },
    };
    for (const Case& c : cases) {
        // The defaults hold none of the cookie keys, so the keys of the case are the only ones
        // that decide the source.
        QJsonObject object = toJson(AppSettings {});
        for (auto key = c.keys.begin(); key != c.keys.end(); ++key)
            object.insert(key.key(), key.value());
        const JsonResult<AppSettings> read = AppSettings::fromJson(object);
        // error() may only be asked for when there is no value. That holds here, because the
        // message after an assertion is put together only when the assertion fails.
        ASSERT_TRUE(read.has_value()) << c.name << ": " << read.error().message().toStdString();
        // The two sides are optionals, so a missing source is compared as well. With both edge and
        // a cookies file given, for example, edge must come back and the file must be ignored.
        EXPECT_EQ(read->cookieSource(), c.inEffect) << c.name;
        // 2 is the default written above, so finding it shows that a cookie value of the wrong
        // type, such as 7 for a profile, doesn't spoil the other settings.
        EXPECT_EQ(read->maxConcurrentDownloads, 2) << c.name << ": the rest of the file is read";
    }
}

TEST(AppSettingsTest, SettingACookieSourceClearsTheOthers)
{
    const QString profile = QStringLiteral("/home/me/snap/chromium/common/chromium/Default");
    const QString file = QStringLiteral("/home/me/cookies.txt");
    // One object goes through all the sources in turn, so each has to push out the one before it:
    // the file must clear chromium and its profile, vivaldi must clear the file, and the last,
    // empty source must clear vivaldi. A fresh object for each turn would not show this.
    AppSettings settings;
    for (const std::optional<CookieSource>& source :
        { std::optional(CookieSource(CookieBrowser::chromium, profile)), std::optional(CookieSource::file(file)),
            std::optional(CookieSource(CookieBrowser::vivaldi)), std::optional<CookieSource>() }) {
        settings.setCookieSource(source);
        EXPECT_EQ(settings.cookieSource(), source);
        const QJsonObject stored = toJson(settings);
        // Each key must be present exactly when the source has that part. For the cookies file,
        // the browser and profile keys must be gone and only cookiesFile stored; with no source,
        // all three must be missing, not stored empty.
        EXPECT_EQ(stored.contains(u"cookiesFromBrowser"_s), source && source->browser());
        EXPECT_EQ(stored.contains(u"cookiesBrowserProfile"_s), source && source->profileFolder());
        EXPECT_EQ(stored.contains(u"cookiesFile"_s), source && source->filePath());
        // Compares the whole settings object, so a value lost or altered on the way to JSON and
        // back fails here even if it has nothing to do with cookies.
        EXPECT_EQ(AppSettings::fromJson(stored).value(), settings) << "read back as written";
    }
}
