// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QUrl>

namespace quillora {

// The folder per site that downloads go to when the user turns on "Organize into a folder per site": the link's
// host, without a leading "www.", made safe to use as one folder name.
namespace SiteFolder {

// The folder name for a link's site, or an empty text when the link names no usable host (the download then goes
// straight to the output folder). International hosts keep their own letters ("bücher.de", not "xn--bcher-kva.de"),
// the port is not part of the site, and every character other than a letter, digit, dot or hyphen becomes "-".
// The name is never ".", "..", nor anything else that would leave the output folder.
[[nodiscard]] QString nameFor(const QUrl& link);

// Where a download of `link` goes: `outputDirectory` itself, or its folder for the link's site when `organize` is on.
[[nodiscard]] QString directoryFor(const QString& outputDirectory, const QUrl& link, bool organize);

} // namespace SiteFolder

} // namespace quillora
