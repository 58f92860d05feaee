// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/Keycap.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace quillora {

namespace {
// Draws a key legend centred on a Card, using this one font both to measure the text and to paint
// it.
QFont keyFont()
{
    return Theme::font(11, QFont::DemiBold);
}
} // namespace

Keycap::Keycap(const QString& key, QWidget* parent)
    : Card(parent)
    , m_key(key)
{
    setRadius(5.0);
    setFill(Theme::recessed());
    setFont(keyFont());
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAccessibleName(key);
}

QSize Keycap::sizeHint() const
{
    const qreal textWidth = QFontMetricsF(keyFont()).horizontalAdvance(m_key);
    // Six units of room on each side, but no narrower than 22: a 7.3 wide legend gives 8 + 12 = 20
    // and becomes 22, while 14.2 gives 27.
    return { std::max(minimumWidth, int(std::ceil(textWidth)) + 12), fixedHeight };
}

void Keycap::paintEvent(QPaintEvent* event)
{
    // The card goes first, as it would otherwise cover the legend.
    Card::paintEvent(event);
    QPainter painter(this);
    painter.setPen(Theme::secondaryLabel().resolved(this));
    m_label.paint(painter, QRectF(rect()), m_key, font(), Qt::AlignCenter, Qt::ElideNone);
}

} // namespace quillora
