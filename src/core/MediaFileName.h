// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Expected.h"

#include <QString>
#include <QStringList>

namespace quillora {

// Names downloaded files after their media and puts them into the download folder without ever replacing a file.
//
// A run writes into a working folder of its own under fixed names ("media.mp4", "media.en.srt"); when it has
// finished, placeFiles() moves everything finished there into the destination as "<title>.mp4", "<title>.en.srt",
// adding " (2)", " (3)" and so on to the whole group when any of those names is taken.
namespace MediaFileName {

// The longest file name the usual Linux file systems take, in bytes of UTF-8.
inline constexpr int maximumNameBytes = 255;

// A file name stem from a title: every character kept except those no file name may hold ("/" becomes "⧸", NUL and
// other control characters become spaces), runs of white space made one space, no leading dot or white space, no
// trailing white space. Empty when nothing is left.
[[nodiscard]] QString stemFor(const QString& title);

// `stem` + `suffix`, the stem shortened at a character boundary (never inside a user-perceived character) until the
// name fits maximumNameBytes. A first character that alone is too long is cut between its code points, so a non-empty
// stem never leaves the suffix alone, which would be a hidden file (".mp4").
[[nodiscard]] QString fitted(const QString& stem, const QString& suffix);

// Moves every finished file in `workFolder` (not the partial data a download leaves behind) into `destination`,
// creating it when needed, named after `title` (`fallbackStem` when the title leaves nothing). The files the
// downloader reported (`reported`, paths inside `workFolder`) come first in the result, in that order, then the
// others sorted by name. On failure the files not yet moved stay where they were, and the failure says why.
struct PlaceFailure {
    int error = 0; // the errno of the step that failed
    QString message; // a sentence for the user
};
[[nodiscard]] Expected<QStringList, PlaceFailure> placeFiles(const QString& workFolder, const QString& title,
    const QString& fallbackStem, const QString& destination, const QStringList& reported);

// True for what a download leaves while it is unfinished ("x.part", "x.ytdl", fragments, temporary files).
[[nodiscard]] bool isPartialData(const QString& fileName);

} // namespace MediaFileName

} // namespace quillora
