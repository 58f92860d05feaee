// SPDX-License-Identifier: GPL-3.0-or-later
#include "theme/Theme.h"

#include <QApplication>
#include <QEasingCurve>
#include <QPalette>
#include <QWidget>

namespace quillora {

// Turns the design's named colours into concrete QColors at paint time, and supplies the palettes,
// fonts and easing curve that go with them. The pairs and label colours sit in function-local
// statics, built on first use, so the references handed out stay valid. resolved() takes the
// palette's window text for label colours and otherwise lets isDark() choose between the two
// values. palette() closes the circle: the window colour it sets is what isDark() later measures.
QColor ThemeColor::resolved(const QPalette& palette) const
{
    if (m_textAlpha >= 0.0) {
        // Active is named outright, so an inactive window or a disabled widget gets the same
        // colour. The alpha replaces the palette's own: secondaryLabel() is the window text at
        // 0.55.
        return Theme::withAlpha(palette.color(QPalette::Active, QPalette::WindowText), m_textAlpha);
    }
    return Theme::isDark(palette) ? m_dark : m_light;
}

QColor ThemeColor::resolved(const QWidget* widget) const
{
    return resolved(widget != nullptr ? widget->palette() : QApplication::palette());
}

namespace Theme {

namespace {
QColor rgb(int r, int g, int b)
{
    return QColor(r, g, b);
}
QColor white(qreal alpha)
{
    return QColor::fromRgbF(1.0f, 1.0f, 1.0f, float(alpha));
}
QColor black(qreal alpha)
{
    return QColor::fromRgbF(0.0f, 0.0f, 0.0f, float(alpha));
}
} // namespace

ThemeColor dynamic(QColor light, QColor dark)
{
    return ThemeColor::pair(light, dark);
}

const ThemeColor& accent()
{
    static const ThemeColor color = dynamic(rgb(219, 39, 119), rgb(244, 114, 182));
    return color;
}

const ThemeColor& accentDeep()
{
    static const ThemeColor color = dynamic(rgb(124, 58, 237), rgb(167, 139, 250));
    return color;
}

const ThemeColor& focusRing()
{
    return accent();
}

const ThemeColor& cardFill()
{
    // Translucent, so the result depends on what lies beneath: over the window red of palette(),
    // 243 becomes about 252 in light and 30 about 42 in dark.
    static const ThemeColor color = dynamic(white(0.72), white(0.055));
    return color;
}

const ThemeColor& cardFillHover()
{
    static const ThemeColor color = dynamic(white(0.92), white(0.085));
    return color;
}

const ThemeColor& hairline()
{
    static const ThemeColor color = dynamic(black(0.07), white(0.09));
    return color;
}

const ThemeColor& recessed()
{
    static const ThemeColor color = dynamic(black(0.055), white(0.08));
    return color;
}

const ThemeColor& success()
{
    static const ThemeColor color = dynamic(rgb(22, 163, 74), rgb(74, 222, 128));
    return color;
}

const ThemeColor& danger()
{
    static const ThemeColor color = dynamic(rgb(220, 38, 38), rgb(248, 113, 113));
    return color;
}

const ThemeColor& warning()
{
    static const ThemeColor color = dynamic(rgb(217, 119, 6), rgb(251, 191, 36));
    return color;
}

const ThemeColor& info()
{
    static const ThemeColor color = dynamic(rgb(37, 99, 235), rgb(96, 165, 250));
    return color;
}

const ThemeColor& neutral()
{
    // A window-text colour, not a pair: light() and dark() return invalid colours for it, so it
    // has to go through resolved().
    return secondaryLabel();
}

const ThemeColor& hint()
{
    static const ThemeColor color = dynamic(black(0.36), white(0.4));
    return color;
}

const ThemeColor& label()
{
    static const ThemeColor color = ThemeColor::windowText(1.0);
    return color;
}

const ThemeColor& secondaryLabel()
{
    static const ThemeColor color = ThemeColor::windowText(0.55);
    return color;
}

const ThemeColor& tertiaryLabel()
{
    static const ThemeColor color = ThemeColor::windowText(0.3);
    return color;
}

const ThemeColor& switchTrack()
{
    static const ThemeColor color = dynamic(black(0.14), white(0.16));
    return color;
}

bool isDark(const QPalette& palette)
{
    // HSL lightness is the mean of the largest and smallest component: palette(true) has (30 + 34)
    // / 2 = 32, palette(false) about 244. A changed window colour must stay on its side of 128, or
    // pairs resolve to the wrong appearance.
    return palette.color(QPalette::Active, QPalette::Window).lightness() < 128;
}

bool isDark(const QWidget* widget)
{
    return isDark(widget != nullptr ? widget->palette() : QApplication::palette());
}

QPalette palette(bool dark)
{
    const QColor window = dark ? rgb(30, 30, 34) : rgb(243, 243, 246);
    const QColor text = dark ? rgb(242, 242, 245) : rgb(29, 29, 31);
    const QColor base = dark ? rgb(22, 22, 25) : rgb(255, 255, 255);
    const QColor button = dark ? rgb(52, 52, 58) : rgb(252, 252, 253);
    const QColor disabledText = dark ? rgb(120, 120, 126) : rgb(160, 160, 166);
    // Selections in the accent, dark enough in both appearances for white text on it.
    const QColor highlight = accent().light();

    QPalette result;
    for (const QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled }) {
        const bool disabled = group == QPalette::Disabled;
        const QColor foreground = disabled ? disabledText : text;
        result.setColor(group, QPalette::Window, window);
        result.setColor(group, QPalette::WindowText, foreground);
        // A disabled field takes the window colour, so it looks flat instead of editable.
        result.setColor(group, QPalette::Base, disabled ? window : base);
        result.setColor(group, QPalette::AlternateBase, dark ? rgb(28, 28, 32) : rgb(246, 246, 248));
        result.setColor(group, QPalette::Text, foreground);
        result.setColor(group, QPalette::PlaceholderText, withAlpha(text, dark ? 0.4 : 0.36));
        result.setColor(group, QPalette::Button, button);
        result.setColor(group, QPalette::ButtonText, foreground);
        result.setColor(group, QPalette::BrightText, dark ? rgb(255, 255, 255) : rgb(0, 0, 0));
        // The bevel shades styles draw frames and handles with, derived from the button as QPalette itself does.
        result.setColor(group, QPalette::Light, dark ? button.lighter(140) : rgb(255, 255, 255));
        // The factors are percentages of the HSV value. In dark, the button's 58 gives about 81
        // for Light, 70 for Midlight, 45 for Mid and 32 for Dark, so the shades keep their order
        // around the button.
        result.setColor(group, QPalette::Midlight, dark ? button.lighter(120) : button.darker(105));
        result.setColor(group, QPalette::Mid, dark ? button.darker(130) : button.darker(135));
        result.setColor(group, QPalette::Dark, dark ? button.darker(180) : button.darker(160));
        result.setColor(group, QPalette::Shadow, rgb(0, 0, 0));
        result.setColor(
            group, QPalette::Highlight, disabled ? (dark ? rgb(80, 80, 86) : rgb(190, 190, 196)) : highlight);
        result.setColor(group, QPalette::HighlightedText, rgb(255, 255, 255));
        // A palette holds plain QColors, so the value is picked by `dark` here. This works because
        // info() and accentDeep() are pairs.
        result.setColor(group, QPalette::Link, dark ? info().dark() : info().light());
        result.setColor(group, QPalette::LinkVisited, dark ? accentDeep().dark() : accentDeep().light());
        result.setColor(group, QPalette::ToolTipBase, dark ? rgb(48, 48, 54) : rgb(255, 255, 255));
        result.setColor(group, QPalette::ToolTipText, text);
    }
    return result;
}

// Both colours are converted to RGB first, so that one given as HSV mixes correctly. Alpha is not
// premultiplied: transparent black to opaque white at 0.5 gives mid-grey at half alpha. The
// fraction is not clamped; callers keep it within 0 to 1.
QColor blend(const QColor& from, const QColor& to, qreal fraction)
{
    const QColor a = from.toRgb();
    const QColor b = to.toRgb();
    const auto mix = [fraction](float x, float y) { return float(x + (y - x) * fraction); };
    return QColor::fromRgbF(
        mix(a.redF(), b.redF()), mix(a.greenF(), b.greenF()), mix(a.blueF(), b.blueF()), mix(a.alphaF(), b.alphaF()));
}

QColor withAlpha(QColor color, qreal alpha)
{
    color.setAlphaF(float(alpha));
    return color;
}

QFont font(int size, QFont::Weight weight)
{
    QFont result = QApplication::font();
    // Works on a copy, so the application's font is untouched. The pixel size replaces its point
    // size and must be above zero.
    result.setPixelSize(size);
    result.setWeight(weight);
    return result;
}

QEasingCurve easeInEaseOut()
{
    QEasingCurve curve(QEasingCurve::BezierSpline);
    // The spline starts at (0, 0) implicitly, and its last point must be (1, 1) for the curve to
    // be complete.
    curve.addCubicBezierSegment(QPointF(0.42, 0.0), QPointF(0.58, 1.0), QPointF(1.0, 1.0));
    return curve;
}

} // namespace Theme

} // namespace quillora
