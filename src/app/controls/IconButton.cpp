#include "controls/IconButton.h"

#include "theme/SymbolIcon.h"

#include <QEvent>
#include <QFocusEvent>
#include <QPainter>

namespace quillora {

IconButton::IconButton(const QString& symbol, const QString& tooltip, QWidget* parent)
    : QAbstractButton(parent)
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

void IconButton::setHovering(bool hovering)
{
    if (m_hovering != hovering) {
        m_hovering = hovering;
        update();
    }
}

QColor IconButton::currentSymbolColor() const
{
    return m_hovering ? Theme::label().resolved(this) : m_tint.resolved(this);
}

QColor IconButton::currentDiscColor() const
{
    const QColor recessed = Theme::recessed().resolved(this);
    if (isDown()) {
        return Theme::blend(recessed, Theme::withAlpha(Theme::label().resolved(this), 0.2), 0.5);
    }
    return m_hovering ? recessed : QColor();
}

void IconButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!isEnabled()) {
        painter.setOpacity(0.45);
    }
    if (const QColor disc = currentDiscColor(); disc.isValid()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(disc);
        painter.drawEllipse(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
    if (hasFocus() && m_keyboardFocus) {
        painter.setPen(QPen(Theme::accent().resolved(this), 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QRectF(rect()).adjusted(1.25, 1.25, -1.25, -1.25));
    }
    paintFace(painter, QRectF(rect()), m_symbol, currentSymbolColor());
}

void IconButton::paintFace(QPainter& painter, const QRectF& bounds, const QString& symbol, const QColor& color)
{
    const qreal symbolSide = SymbolIcon::sideForPointSize(13);
    const QRectF symbolRect(bounds.left() + (bounds.width() - symbolSide) / 2.0,
        bounds.top() + (bounds.height() - symbolSide) / 2.0, symbolSide, symbolSide);
    SymbolIcon::paint(painter, symbolRect, symbol, color);
}

void IconButton::enterEvent(QEnterEvent* event)
{
    if (isActiveWindow()) {
        setHovering(true);
    }
    QAbstractButton::enterEvent(event);
}

void IconButton::leaveEvent(QEvent* event)
{
    setHovering(false);
    QAbstractButton::leaveEvent(event);
}

void IconButton::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::EnabledChange) {
        update();
    }
    QAbstractButton::changeEvent(event);
}

void IconButton::focusInEvent(QFocusEvent* event)
{
    m_keyboardFocus = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason
        || event->reason() == Qt::ShortcutFocusReason;
    QAbstractButton::focusInEvent(event);
}

} // namespace quillora
