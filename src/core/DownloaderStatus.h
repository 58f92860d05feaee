// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "AppSettings.h"
#include "JsRuntime.h"
#include "YtDlpUpdater.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>

namespace quillora {

// How the downloads' tools stand: which yt-dlp runs and how old it is, where it comes from, the last check for a newer
// one, the JavaScript runtime and ffmpeg. `inspect` gathers it (running each tool once to learn its version, then
// from memory); `check` is the launch's and the "Check now" button's upkeep of Quillora's own yt-dlp and deno.
struct DownloaderStatus {
    enum class Origin {
        own, // Quillora's own copy
        system, // installed on the computer (chosen, or standing in while Quillora's own is missing)
        chosenFile, // the file the user chose
        missing, // none anywhere
    };

    Origin origin = Origin::missing;
    QString ytDlpPath;
    std::optional<QString> ytDlpVersion;
    // Quillora's own copy is chosen but not there (yet): the system's stands in.
    bool ownMissing = false;
    ReleaseChannel channel = ReleaseChannel::stable;
    // The copy the last update replaced, which "Use the previous version" puts back.
    std::optional<QString> previousVersion;
    std::optional<QDateTime> lastCheck;
    QString lastCheckText; // what the last check found, as a sentence
    bool lastCheckFailed = false;
    std::optional<JsRuntime> jsRuntime;
    std::optional<QString> ffmpegPath;
    std::optional<QString> ffmpegVersion;

    // Blocks while the tools answer; for a background thread.
    [[nodiscard]] static DownloaderStatus inspect(const AppSettings& settings);

    // Keeps Quillora's own tools current, when they are the ones in use: yt-dlp (fetched if missing, else at most once
    // a day unless `force`), then deno when the computer has no JavaScript runtime yt-dlp accepts. Records the result
    // for `inspect`, writes deno's line to `sink` ("deno update check: …") and returns yt-dlp's outcome, whose line the
    // caller writes. Blocks; for a background thread.
    using Sink = std::function<void(const QByteArray&)>;
    static YtDlpUpdater::Outcome check(const AppSettings& settings, bool force, const Sink& sink);

    // Whether a yt-dlp is old enough that sites have likely moved on from it.
    static constexpr qint64 staleAfterDays = 90;
    [[nodiscard]] std::optional<qint64> ageInDays(const QDate& today) const;
    [[nodiscard]] bool isStale(const QDate& today) const;

    // Where a check's result is kept beside Quillora's own tools.
    [[nodiscard]] static QString lastCheckFile();

    friend bool operator==(const DownloaderStatus&, const DownloaderStatus&) = default;
};

} // namespace quillora
