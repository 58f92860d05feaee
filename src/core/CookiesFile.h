// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

namespace quillora {

// The check a cookies file passes before it becomes the cookie source: the downloader reads only the Netscape format
// (cookies.txt, as browser extensions that export cookies write it), and it reads a file only if its first line is
// "# Netscape HTTP Cookie File" or "# HTTP Cookie File". The content is read to be judged and dropped: nothing of it is
// kept, logged or shown.
namespace CookiesFile {

// Larger files are not cookies files (a few hundred kilobytes hold every cookie of a browser).
inline constexpr qint64 maximumSize = 16 * 1024 * 1024;

// Why the file at `path` can't serve as cookies, as a sentence for the user naming the file by its name; nothing when
// it can: it opens, starts with the format's first line and holds at least one cookie (a line of seven fields
// separated by tabs).
[[nodiscard]] std::optional<QString> problemWith(const QString& path);

} // namespace CookiesFile

} // namespace quillora
