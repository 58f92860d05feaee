// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "theme/Theme.h"

#include <QWidget>

#include <optional>

class QPainter;

namespace quillora {

class CardShadowEffect;

// A rounded card: translucent fill, hairline border, optional soft shadow, and a hover fill for cards that react
// to the pointer. The base of every row, key cap and grouped box of the interface.
class Card : public QWidget {
    Q_OBJECT

public:
    explicit Card(QWidget* parent = nullptr);

    [[nodiscard]] qreal radius() const { return m_radius; }
    void setRadius(qreal radius);

    [[nodiscard]] const ThemeColor& fill() const { return m_fill; }
    void setFill(const ThemeColor& fill);

    // Only a card with a hover fill follows the pointer at all.
    [[nodiscard]] const std::optional<ThemeColor>& hoverFill() const { return m_hoverFill; }
    void setHoverFill(std::optional<ThemeColor> hoverFill);
    [[nodiscard]] bool tracksHover() const { return m_hoverFill.has_value(); }

    [[nodiscard]] bool showsShadow() const { return m_showsShadow; }
    void setShowsShadow(bool shows);

    // The keyboard focus ring around the card, for a card that stands for the control inside it (the command bar
    // for its link field).
    [[nodiscard]] bool showsFocusRing() const { return m_showsFocusRing; }
    void setShowsFocusRing(bool shows);

    [[nodiscard]] bool isHovering() const { return m_hovering; }
    // Hover normally follows the pointer; this is for owners that mirror it (and for pictures of the states).
    void setHovering(bool hovering);

    // Paints a card's shape (fill and hairline border) at `bounds`, as cards and the list delegates draw it.
    static void paintShape(
        QPainter& painter, const QRectF& bounds, qreal radius, const QColor& fill, const QColor& border, qreal ratio);

    // The colour the background is painted with right now.
    [[nodiscard]] QColor currentFill() const;

protected:
    // QWidget
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void updateShadow();

    qreal m_radius = 14.0;
    ThemeColor m_fill = Theme::cardFill();
    std::optional<ThemeColor> m_hoverFill;
    bool m_showsShadow = false;
    bool m_hovering = false;
    bool m_showsFocusRing = false;
    CardShadowEffect* m_shadow = nullptr;
};

} // namespace quillora
