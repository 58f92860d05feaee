// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/Card.h"

#include "theme/FocusRing.h"

#include "controls/CardShadowEffect.h"
#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>

#include <cmath>

namespace quillora {

Card::Card(QWidget* parent)
    : QWidget(parent)
{ }

void Card::setRadius(qreal radius)
{
    m_radius = radius;
    if (m_shadow != nullptr)
        m_shadow->setCornerRadius(radius);
    update();
}

void Card::setFill(const ThemeColor& fill)
{
    m_fill = fill;
    update();
}

void Card::setHoverFill(std::optional<ThemeColor> hoverFill)
{
    m_hoverFill = std::move(hoverFill);
    update();
}

void Card::setShowsShadow(bool shows)
{
    m_showsShadow = shows;
    updateShadow();
}

void Card::setHovering(bool hovering)
{
    if (m_hovering != hovering) {
        m_hovering = hovering;
        update();
    }
}

QColor Card::currentFill() const
{
    return (m_hovering && m_hoverFill) ? m_hoverFill->resolved(this) : m_fill.resolved(this);
}

void Card::updateShadow()
{
    if (!m_showsShadow) {
        if (m_shadow != nullptr) {
            setGraphicsEffect(nullptr); // deletes the effect
            m_shadow = nullptr;
        }
        return;
    }
    // A soft shadow reaching 12 around the card, falling 3 below it, at 10 % black.
    if (m_shadow == nullptr) {
        m_shadow = new CardShadowEffect(m_radius, 12.0, QPointF(0.0, 3.0), Theme::withAlpha(Qt::black, 0.1), this);
        setGraphicsEffect(m_shadow);
    }
    m_shadow->setCornerRadius(m_radius);
}

namespace {

void paintCardShape(QPainter& painter, const QRectF& bounds, qreal radius, const QColor& fill, const QColor& border)
{
    painter.setRenderHint(QPainter::Antialiasing);
    // The border is a 1-pixel line inside the bounds, so it is centred half a pixel in.
    const QRectF outline = bounds.adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal inner = std::max(0.0, radius - 0.5);
    QPainterPath path;
    path.addRoundedRect(outline, inner, inner);
    painter.fillPath(path, fill);
    painter.setPen(QPen(border, 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
}

// A small card (2c + 1 pixels square) whose corners, edges and middle are stretched to any larger card. Lists
// repaint every visible row on each scroll step; rasterising a large antialiased shape each time costs far more
// than copying these pieces.
QPixmap cardPatch(int corner, qreal radius, const QColor& fill, const QColor& border, qreal ratio)
{
    const QString key = QStringLiteral("quillora-card:%1:%2:%3:%4:%5")
                            .arg(corner)
                            .arg(radius)
                            .arg(fill.rgba(), 0, 16)
                            .arg(border.rgba(), 0, 16)
                            .arg(ratio);
    QPixmap patch;
    if (QPixmapCache::find(key, &patch)) {
        return patch;
    }
    const int side = 2 * corner + 1;
    QImage image(int(std::ceil(side * ratio)), int(std::ceil(side * ratio)), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        paintCardShape(painter, QRectF(0, 0, side, side), radius, fill, border);
    }
    patch = QPixmap::fromImage(image);
    QPixmapCache::insert(key, patch);
    return patch;
}

// Corners as they are, edges stretched from the patch's middle row or column, the inside a plain fill.
void paintPatched(
    QPainter& painter, const QRectF& bounds, int c, qreal radius, const QColor& fill, const QColor& border, qreal ratio)
{
    const QPixmap patch = cardPatch(c, radius, fill, border, ratio);
    const qreal x = bounds.left();
    const qreal y = bounds.top();
    const qreal w = bounds.width();
    const qreal h = bounds.height();
    const auto source = [ratio](qreal sx, qreal sy, qreal sw, qreal sh) {
        return QRectF(sx * ratio, sy * ratio, sw * ratio, sh * ratio);
    };
    painter.drawPixmap(QRectF(x, y, c, c), patch, source(0, 0, c, c));
    painter.drawPixmap(QRectF(x + w - c, y, c, c), patch, source(c + 1, 0, c, c));
    painter.drawPixmap(QRectF(x, y + h - c, c, c), patch, source(0, c + 1, c, c));
    painter.drawPixmap(QRectF(x + w - c, y + h - c, c, c), patch, source(c + 1, c + 1, c, c));
    painter.drawPixmap(QRectF(x + c, y, w - 2 * c, c), patch, source(c, 0, 1, c));
    painter.drawPixmap(QRectF(x + c, y + h - c, w - 2 * c, c), patch, source(c, c + 1, 1, c));
    painter.drawPixmap(QRectF(x, y + c, c, h - 2 * c), patch, source(0, c, c, 1));
    painter.drawPixmap(QRectF(x + w - c, y + c, c, h - 2 * c), patch, source(c + 1, c, c, 1));
    painter.fillRect(QRectF(x + c, y + c, w - 2 * c, h - 2 * c), fill);
}

} // namespace

void Card::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintShape(painter, QRectF(rect()), m_radius, currentFill(), Theme::hairline().resolved(this), devicePixelRatioF());
    if (m_showsFocusRing)
        FocusRing::paint(painter, QRectF(rect()), m_radius, palette());
}

void Card::setShowsFocusRing(bool shows)
{
    if (m_showsFocusRing != shows) {
        m_showsFocusRing = shows;
        update();
    }
}

namespace {
constexpr int maximumCachedHeight = 240;
}

void Card::paintShape(
    QPainter& painter, const QRectF& bounds, qreal radius, const QColor& fill, const QColor& border, qreal ratio)
{
    radius = std::min(radius, std::min(bounds.width(), bounds.height()) / 2.0);
    const int c = int(std::ceil(radius)) + 1;
    const QRect whole = bounds.toRect();
    if (QRectF(whole) != bounds || whole.width() < 2 * c + 1 || whole.height() < 2 * c + 1
        || ratio != std::round(ratio)) {
        painter.save();
        paintCardShape(painter, bounds, radius, fill, border);
        painter.restore();
        return;
    }
    // A list repaints the same few card sizes over and over: each is drawn whole once and then copied in one step.
    // Large cards (a window's grouped boxes, which change size as the window does) are pieced together instead.
    if (whole.height() > maximumCachedHeight) {
        paintPatched(painter, bounds, c, radius, fill, border, ratio);
        return;
    }
    const QString key = QStringLiteral("quillora-card-whole:%1x%2:%3:%4:%5:%6")
                            .arg(whole.width())
                            .arg(whole.height())
                            .arg(radius)
                            .arg(fill.rgba(), 0, 16)
                            .arg(border.rgba(), 0, 16)
                            .arg(ratio);
    QPixmap card;
    if (!QPixmapCache::find(key, &card)) {
        QImage image(int(whole.width() * ratio), int(whole.height() * ratio), QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        {
            QPainter imagePainter(&image);
            paintPatched(imagePainter, QRectF(0, 0, whole.width(), whole.height()), c, radius, fill, border, ratio);
        }
        card = QPixmap::fromImage(image);
        QPixmapCache::insert(key, card);
    }
    painter.drawPixmap(bounds.topLeft(), card);
}

void Card::enterEvent(QEnterEvent* event)
{
    // Like the rest of the desktop, cards only follow the pointer in the active window.
    if (tracksHover() && isActiveWindow()) {
        setHovering(true);
    }
    QWidget::enterEvent(event);
}

void Card::leaveEvent(QEvent* event)
{
    if (tracksHover()) {
        setHovering(false);
    }
    QWidget::leaveEvent(event);
}

void Card::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange) {
        update();
    }
    QWidget::changeEvent(event);
}

} // namespace quillora
