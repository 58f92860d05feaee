// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DownloaderSource.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace quillora {

// Finds the outside programs the downloads depend on (the downloader and ffmpeg) and builds the PATH every child
// process receives. Nothing is cached: each call looks at the file system afresh, so a tool the user installs while
// the application runs is picked up by the next download. Every operation may be called from any thread.
namespace ToolLocator {

// Absolute path of an executable for `tool` ("yt-dlp" or "ffmpeg"), or nothing when it is found nowhere. The search
// order is: the user's own path from the settings (a leading "~" is expanded), the directories the application
// provides itself, the trusted directories, and last the directories of the application's own PATH.
[[nodiscard]] std::optional<QString> locate(const QString& tool, const std::optional<QString>& userOverride);

// The downloader the downloads run: the user's own file when it is executable; otherwise Quillora's own copy (with
// `source` managed) or the first one installed on this system. With Quillora's own copy chosen but not there yet, the
// system's stands in.
[[nodiscard]] std::optional<QString> locateDownloader(
    DownloaderSource source, const std::optional<QString>& userOverride);

// Where the application keeps its own, self-updated copy of the downloader. Not created here.
[[nodiscard]] QString managedDirectory();

// The folder of helper tools shipped next to the installed executable, when it exists.
[[nodiscard]] std::optional<QString> bundledDirectory();

// Well-known install locations, searched before the application's own PATH (which a desktop session may set oddly).
[[nodiscard]] QStringList trustedDirectories();

// The directories the application itself provides for `tool`; the managed copy exists for the downloader only.
[[nodiscard]] QStringList appProvidedDirectories(const QString& tool);

// Whether `path` names a regular file (symbolic links followed) that the current user may execute.
[[nodiscard]] bool isExecutable(const QString& path);

// The PATH given to every child process instead of the application's own, so the downloader finds ffmpeg and
// friends in the same places as we do.
[[nodiscard]] QString toolSearchPath();

} // namespace ToolLocator

} // namespace quillora
