// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/CachedText.h"

#include <QFontMetricsF>
#include <QPainter>

namespace quillora {

void CachedText::paint(QPainter& painter, const QRectF& rect, const QString& text, const QFont& font,
    Qt::Alignment alignment, Qt::TextElideMode elide)
{
    // The rectangle's height and position and the alignment are left out of this test because they
    // only move the line, which is worked out afresh below. m_width starts at -1, so a first call
    // with a real width lays the text out.
    if (text != m_text || font != m_font || rect.width() != m_width || elide != m_elide) {
        const QFontMetricsF metrics(font);
        const QString shown = elide == Qt::ElideNone ? text : metrics.elidedText(text, elide, rect.width());
        m_static.setText(shown);
        // Without a fixed format QStaticText guesses, and a text that looks like markup would be
        // rendered as rich text.
        m_static.setTextFormat(Qt::PlainText);
        m_static.setTextWidth(-1);
        m_static.prepare(QTransform(), font);
        m_size = QSizeF(metrics.horizontalAdvance(shown), metrics.height());
        m_lineHeight = metrics.height();
        // The key is the unshortened text; with the shortened one, a text that had been cut would
        // be laid out again on every call.
        m_text = text;
        m_font = font;
        m_width = rect.width();
        m_elide = elide;
    }
    qreal x = rect.left();
    if (alignment & Qt::AlignHCenter) {
        x += (rect.width() - m_size.width()) / 2.0;
    } else if (alignment & Qt::AlignRight) {
        x += rect.width() - m_size.width();
    }
    qreal y = rect.top();
    if (alignment & Qt::AlignVCenter) {
        y += (rect.height() - m_lineHeight) / 2.0;
    } else if (alignment & Qt::AlignBottom) {
        y += rect.height() - m_lineHeight;
    }
    // Whole pixels, as QPainter::drawText would place a line, so glyphs stay crisp.
    painter.setFont(font);
    painter.drawStaticText(QPointF(std::round(x), std::round(y)), m_static);
}

} // namespace quillora
