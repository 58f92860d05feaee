// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "AppSettings.h"
#include "DownloadJob.h"
#include "HistoryEntry.h"
#include "MediaMetadata.h"

#include <QDateTime>

namespace quillora::test {

// Records with every optional field filled (and the all-absent counterparts), on whole seconds so that a
// trip through a file gives back an equal value. `seed` varies texts, numbers and ids.
[[nodiscard]] QDateTime sampleTime(int seed = 0);
[[nodiscard]] MediaFormat fullMediaFormat(int seed = 0);
[[nodiscard]] MediaMetadata fullMetadata(int seed = 0);
[[nodiscard]] FormatSelection fullFormatSelection();
[[nodiscard]] DownloadProgress fullProgress(int seed = 0);
// A job as it looks after a failed or finished run: progress, files, error texts and every timestamp.
[[nodiscard]] DownloadJob fullJob(int seed = 0);
[[nodiscard]] DownloadJob minimalJob(int seed = 0);
[[nodiscard]] HistoryEntry fullHistoryEntry(int seed = 0);
[[nodiscard]] HistoryEntry minimalHistoryEntry(int seed = 0);
[[nodiscard]] AppSettings fullSettings();

} // namespace quillora::test
