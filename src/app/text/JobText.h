// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DownloadJob.h"
#include "FormatSelection.h"

#include <QString>

#include <cstdint>

namespace quillora::JobText {

// The texts a job's card shows, worded from the job alone.

// "Audio · MP3", "Video · 1080p", "Video · Best quality".
[[nodiscard]] QString formatName(const FormatSelection& selection);
// Elapsed time as a clock: "1:15", "1:02:05".
[[nodiscard]] QString clock(std::int64_t seconds);
// Time left: "42s left", "5 min left", "1 h 2 min left".
[[nodiscard]] QString remaining(std::int64_t seconds);
// The line under the progress bar: sizes, speed and time, or what the job is busy with.
[[nodiscard]] QString detail(const DownloadJob& job);
// The downloader's error line without its "ERROR:" prefix, extractor tag, video code and "(caused by …)" tail.
[[nodiscard]] QString cleanError(const QString& text);
// The site (without "www.") and the format name, joined by a middle dot.
[[nodiscard]] QString subtitle(const DownloadJob& job);
// The state as the badge says it: "Queued", "Downloading", "Live", "Done", "Paused" and so on.
[[nodiscard]] QString stateLabel(const DownloadJob& job);
// What a screen reader says for the card: title, state and, while it runs, the detail line.
[[nodiscard]] QString accessibleText(const DownloadJob& job);
// The line under a list's title on its header row: "120 items  ·  1 running  ·  12 done  ·  1 failed", leaving out
// what is none.
[[nodiscard]] QString groupSummary(int count, int completed, int failed, int active);

// The separator between the parts of a line: two spaces, a middle dot, two spaces.
inline constexpr char16_t partSeparator[] = u"  \u00B7  ";

} // namespace quillora::JobText
