// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

class QPainter;
class QPalette;
class QRectF;

namespace quillora {

// The one look of keyboard focus: a two-pixel ring in the accent colour, which stands out at least 3:1 from the
// window and the card behind it in both appearances. Drawn controls paint it themselves (paint); the standard
// widgets (buttons, pop-ups, number fields of the settings and the dialogs) get it from the style (FocusRingStyle),
// on top of what the desktop's style draws, while their focus came from the keyboard.
namespace FocusRing {

inline constexpr qreal width = 2.0;

// A ring just inside `bounds`, with corners of `radius`.
void paint(QPainter& painter, const QRectF& bounds, qreal radius, const QPalette& palette);

} // namespace FocusRing

class FocusRingStyle final : public QProxyStyle {
    Q_OBJECT

public:
    using QProxyStyle::QProxyStyle;

    // Wraps the application's style, once; a style set later replaces it, so call this after any such change.
    static void install();

    // QStyle
    void drawControl(
        ControlElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
        const QWidget* widget) const override;
};

} // namespace quillora
