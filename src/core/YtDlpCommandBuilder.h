#pragma once

#include "Command.h"
#include "CookieBrowser.h"
#include "FormatSelection.h"

#include <QString>
#include <QStringView>
#include <optional>

namespace quillora {

// The whole command line of one download run. Two of its arguments make the downloader print machine-readable
// lines on its standard output: progress lines that start with progressPrefix (read by ProgressParser) and, once
// per finished file, finishedFilePrefix followed by the file's absolute path.
namespace YtDlpCommandBuilder {

inline constexpr QStringView progressPrefix = u"BRPROG|";
inline constexpr QStringView finishedFilePrefix = u"BRFILE|";

// The argument after "--progress-template": status, downloaded bytes, total bytes, speed and seconds remaining,
// separated by "|" after progressPrefix.
[[nodiscard]] QString progressTemplate();

// The downloader to start (found by ToolLocator, honouring `toolOverride`; "/usr/local/bin/yt-dlp" when it is found
// nowhere, so the engine can report it missing) and the exact, fixed-order argument list for fetching `url` in
// `format` into `outputDirectory`. `url` is passed after "--", so a link can never be taken for an option.
// `ffmpegLocation` is the ffmpeg executable; the downloader is told its folder.
[[nodiscard]] Command makeCommand(const QString& url, const FormatSelection& format, const QString& outputDirectory,
    const std::optional<QString>& toolOverride, const std::optional<CookieBrowser>& cookiesFromBrowser,
    const std::optional<QString>& ffmpegLocation);

} // namespace YtDlpCommandBuilder

} // namespace quillora
