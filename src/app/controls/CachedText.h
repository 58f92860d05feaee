// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QRectF>
#include <QStaticText>
#include <QString>

class QPainter;

namespace quillora {

// One line of text that a control paints again and again: shaped (and shortened to fit, when asked) only when the
// text, the font or the available width changes, not on every paint. Lists repaint their rows on every scroll step,
// and laying out text is the largest part of that work.
class CachedText {
public:
    // Paints `text` in the painter's current pen, in `rect`, shortened with `elide` (Qt::ElideNone to never shorten)
    // and placed by `alignment`.
    void paint(QPainter& painter, const QRectF& rect, const QString& text, const QFont& font, Qt::Alignment alignment,
        Qt::TextElideMode elide = Qt::ElideRight);

    // The text as last painted (after shortening).
    [[nodiscard]] QString shown() const { return m_static.text(); }

private:
    QString m_text;
    QFont m_font;
    qreal m_width = -1.0;
    Qt::TextElideMode m_elide = Qt::ElideNone;
    QStaticText m_static;
    QSizeF m_size;
    qreal m_lineHeight = 0.0;
};

} // namespace quillora
