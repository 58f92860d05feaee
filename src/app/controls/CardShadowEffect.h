// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QGraphicsEffect>
#include <QPointF>

namespace quillora {

// The soft shadow under a raised card. The shadow follows the card's rounded shape, not what the card holds, so it is
// blurred once per size and colour and then only copied: a card whose content repaints often (the blinking caret of
// the link field) does not blur its shadow again at every repaint, as a drop-shadow effect over its pixels would.
class CardShadowEffect final : public QGraphicsEffect {
    Q_OBJECT

public:
    CardShadowEffect(qreal cornerRadius, qreal blurRadius, QPointF offset, QColor color, QObject* parent = nullptr);

    void setCornerRadius(qreal radius);
    void setColor(const QColor& color);
    [[nodiscard]] const QColor& color() const { return m_color; }

    // The shadow alone, for a card of `size`: transparent around it by the blur's reach on every side.
    [[nodiscard]] QImage shadowImage(const QSize& size, qreal ratio) const;

    // QGraphicsEffect
    [[nodiscard]] QRectF boundingRectFor(const QRectF& rect) const override;

protected:
    // QGraphicsEffect
    void draw(QPainter* painter) override;

private:
    [[nodiscard]] int reach() const;

    qreal m_cornerRadius;
    qreal m_blurRadius;
    QPointF m_offset;
    QColor m_color;
};

} // namespace quillora
