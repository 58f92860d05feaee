// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/IconButton.h"

#include "theme/FocusRing.h"
#include "theme/SymbolIcon.h"

#include <QPainter>

namespace quillora {

// Paints a round button of fixed size from its live state: hover and keyboard focus come from
// HoverFocusControl, pressed and enabled from QAbstractButton. On each repaint, paintEvent() asks
// currentDiscColor() and currentSymbolColor() for colours resolved against this widget, then
// layers disc, focus ring and symbol. The symbol goes through the static paintFace(), which takes
// all it needs as arguments and so works without a button.
IconButton::IconButton(const QString& symbol, const QString& tooltip, QWidget* parent)
    : HoverFocusControl(parent)
{
    setSymbol(symbol);
    setToolTip(tooltip);
    setAccessibleName(tooltip);
    setAccessibleDescription(tooltip);
    setFixedSize(side, side);
    setFocusPolicy(Qt::StrongFocus);
}

void IconButton::setSymbol(const QString& symbol)
{
    // An unknown name only logs a warning; it is still stored and returned by symbol().
    if (!SymbolIcon::exists(symbol)) {
        qWarning("Quillora has no symbol named \"%s\" for an icon button.", qUtf8Printable(symbol));
    }
    m_symbol = symbol;
    update();
}

void IconButton::setTint(const ThemeColor& tint)
{
    m_tint = tint;
    update();
}

QColor IconButton::currentSymbolColor() const
{
    return isHovering() ? Theme::label().resolved(this) : m_tint.resolved(this);
}

QColor IconButton::currentDiscColor() const
{
    const QColor recessed = Theme::recessed().resolved(this);
    // Pressed is tested first, because a button held down by the pointer is usually hovered as
    // well.
    if (isDown()) {
        return Theme::blend(recessed, Theme::withAlpha(Theme::label().resolved(this), 0.2), 0.5);
    }
    return isHovering() ? recessed : QColor();
}

void IconButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Set before anything is drawn, so that disc, ring and symbol fade together.
    if (!isEnabled()) {
        painter.setOpacity(0.45);
    }
    if (const QColor disc = currentDiscColor(); disc.isValid()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(disc);
        painter.drawEllipse(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
    if (hasKeyboardFocus()) {
        painter.setPen(QPen(Theme::focusRing().resolved(this), FocusRing::width));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
    paintFace(painter, QRectF(rect()), m_symbol, currentSymbolColor());
}

void IconButton::paintFace(QPainter& painter, const QRectF& bounds, const QString& symbol, const QColor& color)
{
    // Centres a square in the bounds: a side of 16 in a 28 wide button would leave 6 on the left
    // and right.
    const qreal symbolSide = SymbolIcon::sideForPointSize(13);
    const QRectF symbolRect(bounds.left() + (bounds.width() - symbolSide) / 2.0,
        bounds.top() + (bounds.height() - symbolSide) / 2.0, symbolSide, symbolSide);
    SymbolIcon::paint(painter, symbolRect, symbol, color);
}

} // namespace quillora
