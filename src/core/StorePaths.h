// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace quillora {

// Where Quillora keeps settings.json, history.json and jobs.json: $XDG_DATA_HOME/Quillora (by default
// ~/.local/share/Quillora). Files left in the folder of the product's earlier name, Brambelo, are copied in.
namespace StorePaths {

// The support folder, computed once per process on first use (other threads asking meanwhile wait): it is
// created with its parents, the legacy copy runs and leftovers of unfinished saves go, before any store reads or
// writes a file. Neither a
// failed creation nor a failed copy is reported; a later save into the folder reports its own error.
[[nodiscard]] QString supportDirectory();

// $XDG_DATA_HOME when it holds an absolute path, else home/.local/share. Read afresh on every call.
[[nodiscard]] QString dataHome();
// $XDG_CACHE_HOME when it holds an absolute path, else home/.cache. Read afresh on every call.
[[nodiscard]] QString cacheHome();
// cacheHome()/Quillora/partial: where each download keeps its unfinished data, in a folder per job, until its files
// are finished and moved into the download folder. Not created here.
[[nodiscard]] QString partialDownloadsDirectoryPath();
// dataHome()/Quillora and dataHome()/Brambelo, without touching the disk.
[[nodiscard]] QString supportDirectoryPath();
[[nodiscard]] QString legacyDirectoryPath();

// Creates `supportDirectory`, copies the legacy items into it and removes what unfinished saves left there: what
// supportDirectory() does once.
void prepare(const QString& supportDirectory, const QString& legacyDirectory);

// Removes the temporary files that saves of the stores' files left in `supportDirectory` when the process writing
// them was killed, and the version the job store keeps for reuse while it runs (JSONFile::removeLeftovers). Only
// before any store of this process writes there; the one instance that runs per user makes that the start.
void removeUnfinishedSaves(const QString& supportDirectory);

// Copies every item directly inside `legacyDirectory` (hidden ones too; folders with all their content)
// to the same name in `supportDirectory`, skipping names the support folder already holds. The legacy
// folder is left untouched and every failure is skipped silently.
void copyLegacyItems(const QString& legacyDirectory, const QString& supportDirectory);

} // namespace StorePaths

} // namespace quillora
