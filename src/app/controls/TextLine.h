// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRectF>
#include <QString>

class QPainter;

namespace quillora {

// Paints one line of already shortened text in the painter's font and pen, placed in `rect` by `alignment`, on the
// baseline of the painter's own font. Text in another script falls back to fonts with a taller line (Noto CJK, for
// one), which QPainter::drawText(QRectF, …) would move down and cut off at the rectangle's edge; on the painter's
// baseline every line of a list sits at the same height, whatever its script, and nothing is cut.
void paintTextLine(QPainter& painter, const QRectF& rect, const QString& text, Qt::Alignment alignment);

} // namespace quillora
