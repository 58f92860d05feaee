// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Appearance.h"
#include "CookieBrowser.h"
#include "DownloaderSource.h"
#include "FormatSelection.h"
#include "JsonCodec.h"

#include <QJsonObject>
#include <QString>
#include <optional>

namespace quillora {

// Paths the user chose for the tools, used instead of the ones found automatically.
struct ToolPaths {
    std::optional<QString> ytDlp {};
    std::optional<QString> ffmpeg {};
    std::optional<QString> ffprobe {};

    [[nodiscard]] static JsonResult<ToolPaths> fromJson(const QJsonValue& value);

    bool operator==(const ToolPaths&) const = default;
};

// The user's settings; a default-constructed value is the default settings. Stored as the whole of
// settings.json and taken as they are: nothing here limits the values a hand-edited file holds.
struct AppSettings {
    int schemaVersion = 1; // written, never checked on reading
    QString outputDirectory = defaultOutputDirectory(); // may start with "~", expanded where it is used
    bool organizeBySite = false;
    FormatSelection defaultFormat = FormatSelection::bestVideo();
    int maxConcurrentDownloads = 2;
    bool clipboardSuggestions = false;
    ToolPaths tools {};
    bool preventSleep = true;
    std::optional<CookieBrowser> cookiesFromBrowser {}; // absent: the downloader reads no cookies
    // Read tolerantly: a file from before this setting, or one naming an appearance this version does not know,
    // gives `system` and keeps every other setting.
    Appearance appearance = Appearance::system;
    // Which yt-dlp runs when `tools.ytDlp` names none, and which releases keep Quillora's own copy current. Read
    // tolerantly like `appearance`: older files give Quillora's own copy on the stable channel.
    DownloaderSource ytDlpSource = DownloaderSource::managed;
    ReleaseChannel ytDlpChannel = ReleaseChannel::stable;

    // The user's home folder with "Downloads" appended, without a trailing separator.
    [[nodiscard]] static QString defaultOutputDirectory();

    [[nodiscard]] static JsonResult<AppSettings> fromJson(const QJsonValue& value);

    bool operator==(const AppSettings&) const = default;
};

[[nodiscard]] QJsonObject toJson(const ToolPaths& tools);
[[nodiscard]] QJsonObject toJson(const AppSettings& settings);

} // namespace quillora
