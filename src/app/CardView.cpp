#include "CardView.h"

#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QPainter>
#include <QPainterPath>

namespace quillora {

CardView::CardView(QWidget* parent)
    : QWidget(parent)
{ }

void CardView::setRadius(qreal radius)
{
    m_radius = radius;
    update();
}

void CardView::setFill(const ThemeColor& fill)
{
    m_fill = fill;
    update();
}

void CardView::setHoverFill(std::optional<ThemeColor> hoverFill)
{
    m_hoverFill = std::move(hoverFill);
    update();
}

void CardView::setShowsShadow(bool shows)
{
    m_showsShadow = shows;
    updateShadow();
}

void CardView::setHovering(bool hovering)
{
    if (m_hovering != hovering) {
        m_hovering = hovering;
        update();
    }
}

QColor CardView::currentFill() const
{
    return (m_hovering && m_hoverFill) ? m_hoverFill->resolved(this) : m_fill.resolved(this);
}

void CardView::updateShadow()
{
    if (!m_showsShadow) {
        if (m_shadow != nullptr) {
            setGraphicsEffect(nullptr); // deletes the effect
            m_shadow = nullptr;
        }
        return;
    }
    if (m_shadow == nullptr) {
        m_shadow = new QGraphicsDropShadowEffect(this);
        setGraphicsEffect(m_shadow);
    }
    // A soft shadow of radius 12 falling 3 below the card, at 10 % black.
    m_shadow->setBlurRadius(24.0);
    m_shadow->setOffset(0.0, 3.0);
    m_shadow->setColor(Theme::withAlpha(Qt::black, 0.1));
}

void CardView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The border is a 1-pixel line inside the bounds, so it is centred half a pixel in.
    const QRectF outline = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal radius = std::max(0.0, std::min(m_radius, std::min(width(), height()) / 2.0) - 0.5);
    QPainterPath path;
    path.addRoundedRect(outline, radius, radius);
    painter.fillPath(path, currentFill());
    painter.setPen(QPen(Theme::hairline().resolved(this), 1.0));
    painter.drawPath(path);
}

void CardView::enterEvent(QEnterEvent* event)
{
    // Like the rest of the desktop, cards only follow the pointer in the active window.
    if (tracksHover() && isActiveWindow()) {
        setHovering(true);
    }
    QWidget::enterEvent(event);
}

void CardView::leaveEvent(QEvent* event)
{
    if (tracksHover()) {
        setHovering(false);
    }
    QWidget::leaveEvent(event);
}

void CardView::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange) {
        update();
    }
    QWidget::changeEvent(event);
}

} // namespace quillora
