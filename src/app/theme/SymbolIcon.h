// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPixmap>
#include <QRectF>
#include <QString>

class QPainter;

namespace quillora {

// The application's own symbols: monochrome SVG drawings on a 24 × 24 grid, one file per symbol name under
// ":/icons/<name>.svg", tinted with a theme colour whenever they are painted.
namespace SymbolIcon {

[[nodiscard]] QString resourcePath(const QString& name);
[[nodiscard]] bool exists(const QString& name);

// The square, in device-independent pixels, that a symbol configured at `pointSize` occupies.
[[nodiscard]] int sideForPointSize(qreal pointSize);

// The symbol in `color`, `side` × `side` device-independent pixels at the given pixel ratio. A null pixmap when
// the symbol does not exist (a warning says which one), so a caller can never show a stale or wrong image.
[[nodiscard]] QPixmap pixmap(const QString& name, int side, const QColor& color, qreal devicePixelRatio);

// Paints the symbol centred in `rect` (a square side of the smaller edge) at the painter's pixel ratio.
void paint(QPainter& painter, const QRectF& rect, const QString& name, const QColor& color);

} // namespace SymbolIcon

} // namespace quillora
