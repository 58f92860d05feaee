// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QStringList>

namespace quillora::AppAssets {

// Where the logo is looked for, first match wins: the compiled-in resource, the installed data folder,
// then the source tree (so a development build run from anywhere still finds it).
[[nodiscard]] QStringList logoSearchPaths();

// The first of `paths` that loads as an image; a null image when none does.
[[nodiscard]] QImage loadFirstImage(const QStringList& paths);

// The logo for dark palettes: the same picture with every opaque pixel of its bottom strip (the shelf,
// 20.5% of the height) turned white, because the shelf's dark ink disappears on a dark window.
// A null image gives a null image.
[[nodiscard]] QImage makeDarkLogo(const QImage& logo);

// The product logo and its dark variant, each found once and then kept; null when no logo exists.
[[nodiscard]] const QImage& logo();
[[nodiscard]] const QImage& darkLogo();

} // namespace quillora::AppAssets
