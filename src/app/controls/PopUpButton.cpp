// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/PopUpButton.h"

#include "controls/ControlAccessibility.h"

#include "theme/FocusRing.h"
#include "theme/Theme.h"

#include <QPainter>
#include <QPainterPath>

namespace quillora {

PopUpButton::PopUpButton(QWidget* parent)
    : HoverFocusControl(parent)
{
    ControlAccessibility::install();
    // Its chevron brightens under the pointer whether or not its window is active.
    setHoverInInactiveWindow(true);
    setFrame(false);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize PopUpButton::sizeHint() const
{
    // Wide enough for the longest item, so the button does not jump as the choice changes.
    const QFontMetrics metrics = fontMetrics();
    int widest = 0;
    for (int i = 0; i < count(); ++i)
        widest = std::max(widest, metrics.horizontalAdvance(itemText(i)));
    return { 2 + widest + gap + chevronWidth + 2, std::max(22, metrics.height() + 4) };
}

// QWidget

void PopUpButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor text = Theme::label().resolved(this);
    const QRect textRect(2, 0, width() - 4 - gap - chevronWidth, height());
    painter.setPen(isEnabled() ? text : Theme::tertiaryLabel().resolved(this));
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter,
        fontMetrics().elidedText(currentText(), Qt::ElideRight, textRect.width()));

    // Two small chevrons, one pointing up and one down: this opens a list, it does not drop a menu below.
    const qreal x = width() - 2 - chevronWidth;
    const qreal mid = height() / 2.0;
    QPen pen((isHovering() ? Theme::label() : Theme::secondaryLabel()).resolved(this), 1.4);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    painter.setPen(pen);
    QPainterPath chevrons;
    chevrons.moveTo(x, mid - 1.5);
    chevrons.lineTo(x + chevronWidth / 2.0, mid - 5);
    chevrons.lineTo(x + chevronWidth, mid - 1.5);
    chevrons.moveTo(x, mid + 1.5);
    chevrons.lineTo(x + chevronWidth / 2.0, mid + 5);
    chevrons.lineTo(x + chevronWidth, mid + 1.5);
    painter.drawPath(chevrons);

    if (hasKeyboardFocus() && focusPolicy() != Qt::NoFocus)
        FocusRing::paint(painter, QRectF(rect()), 6, palette());
}

} // namespace quillora
