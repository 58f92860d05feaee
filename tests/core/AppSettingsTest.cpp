// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppSettings.h"

#include <QScopeGuard>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace quillora;

// The default settings, as settings.json would hold them, for a user whose home is a known folder.
TEST(AppSettingsTest, DefaultSettingsFile)
{
    const QByteArray savedHome = qgetenv("HOME");
    const auto restore = qScopeGuard([&] { qputenv("HOME", savedHome); });
    qputenv("HOME", "/home/ann");

    EXPECT_EQ(AppSettings::defaultOutputDirectory(), u"/home/ann/Downloads");
    const AppSettings defaults;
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
    QJsonObject object = toJson(AppSettings {});
    object.insert(u"maxConcurrentDownloads", 64);
    object.insert(u"schemaVersion", 7);
    const JsonResult<AppSettings> read = AppSettings::fromJson(object);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->maxConcurrentDownloads, 64);
    EXPECT_EQ(read->schemaVersion, 7);
}
