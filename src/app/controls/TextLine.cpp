// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/TextLine.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>

#include <cmath>

namespace quillora {

void paintTextLine(QPainter& painter, const QRectF& rect, const QString& text, Qt::Alignment alignment)
{
    if (text.isEmpty())
        return;
    const QFontMetricsF metrics(painter.font());
    // Swaps left and right for a right-to-left painter, unless the alignment carries
    // Qt::AlignAbsolute. The vertical flags are read from the unswapped `alignment` below.
    const Qt::Alignment horizontal = QStyle::visualAlignment(painter.layoutDirection(), alignment);
    qreal x = rect.left();
    if (horizontal & Qt::AlignHCenter)
        x += (rect.width() - metrics.horizontalAdvance(text)) / 2.0;
    else if (horizontal & Qt::AlignRight)
        x += rect.width() - metrics.horizontalAdvance(text);
    // Here drawText() takes a baseline, not a top edge, so the ascent is added at the end: with
    // height 30, a font height of 20 and an ascent of 15, top moves by 5 and the baseline by 20.
    qreal top = rect.top();
    if (alignment & Qt::AlignVCenter)
        top += (rect.height() - metrics.height()) / 2.0;
    else if (alignment & Qt::AlignBottom)
        top += rect.height() - metrics.height();
    // Whole pixels, as QPainter::drawText would place a line, so glyphs stay crisp.
    painter.drawText(QPointF(std::round(x), std::round(top + metrics.ascent())), text);
}

} // namespace quillora
