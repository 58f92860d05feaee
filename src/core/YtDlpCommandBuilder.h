// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Command.h"
#include "CookieSource.h"
#include "FormatSelection.h"

#include <QString>
#include <QStringView>
#include <optional>

namespace quillora {

// The whole command line of one download run. Some of its arguments make the downloader print machine-readable
// lines on its standard output: progress lines that start with progressPrefix (read by ProgressParser); once per
// finished file, finishedFilePrefix followed by the file's absolute path; and what the link is, before anything is
// downloaded (read by ExtractedInfo): per media item or list entry, an itemPrefix line of JSON, a formatsPrefix line
// and a subtitlesPrefix line, and per list a listPrefix line once it has been listed.
//
// One run both finds out what a link is and downloads it. A single video is downloaded at once. A list (playlist,
// channel, feed, page with several videos) is only listed, flat: its entries are printed, none is downloaded, and
// the queue turns them into jobs of their own. A link to a video that also names a list means the video only.
namespace YtDlpCommandBuilder {

inline constexpr QStringView progressPrefix = u"BRPROG|";
inline constexpr QStringView finishedFilePrefix = u"BRFILE|";
inline constexpr QStringView itemPrefix = u"BRMETA|";
inline constexpr QStringView formatsPrefix = u"BRFMTS|";
inline constexpr QStringView subtitlesPrefix = u"BRSUBS|";
inline constexpr QStringView listPrefix = u"BRLIST|";

// The name every run gives its media inside its own working folder ("media.mp4", "media.en.srt"); the queue names
// the files after the media when it moves them into the download folder.
inline constexpr QStringView workingStem = u"media";

// The argument after "--progress-template": status, downloaded bytes, total bytes, speed and seconds remaining,
// separated by "|" after progressPrefix.
[[nodiscard]] QString progressTemplate();

// The downloader to start (found by ToolLocator, honouring `toolOverride`; "/usr/local/bin/yt-dlp" when it is found
// nowhere, so the engine can report it missing) and the exact, fixed-order argument list for fetching `url` in
// `format` into `outputDirectory`. `url` is passed after "--", so a link can never be taken for an option.
// `ffmpegLocation` is the ffmpeg executable; the downloader is told its folder. `itemIndex` picks one item of the
// list at `url` (for items that have no link of their own); without it a list is listed, not downloaded. `cookies`
// names a browser ("firefox"), one of its profiles by folder ("firefox:/home/me/.mozilla/firefox/x.default") or a
// cookies file, given by the path the downloader is to open. `runtimeArguments` name the JavaScript runtime for a
// downloader that takes them (JsRuntimes::arguments). `bestAvailable` asks for the best the site offers instead of
// `format`'s choice, which it did not offer: the video without its height cap, the audio as it comes, unconverted.
// `lookUpOnly` finds out what the link is and downloads nothing: a single video prints its item lines, a list is
// listed as always.
[[nodiscard]] Command makeCommand(const QString& url, const FormatSelection& format, const QString& outputDirectory,
    const std::optional<QString>& toolOverride, const std::optional<CookieSource>& cookies,
    const std::optional<QString>& ffmpegLocation, const std::optional<int>& itemIndex = std::nullopt,
    const QStringList& runtimeArguments = {}, bool bestAvailable = false, bool lookUpOnly = false);

} // namespace YtDlpCommandBuilder

} // namespace quillora
