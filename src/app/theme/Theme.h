// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QEasingCurve>
#include <QFont>

class QPalette;
class QWidget;

namespace quillora {

// A colour of the interface that is only decided when it is drawn: either a pair of light and dark values, or the
// palette's window-text colour at a fixed alpha (the label colours, which must follow whatever palette the desktop
// uses). Widgets keep ThemeColors, never resolved QColors, so a palette change takes effect at the next paint.
class ThemeColor {
public:
    constexpr ThemeColor() = default;

    [[nodiscard]] static constexpr ThemeColor pair(QColor light, QColor dark) { return ThemeColor(light, dark, -1.0); }
    [[nodiscard]] static constexpr ThemeColor windowText(qreal alpha) { return ThemeColor({}, {}, alpha); }

    [[nodiscard]] QColor resolved(const QPalette& palette) const;
    [[nodiscard]] QColor resolved(const QWidget* widget) const;
    [[nodiscard]] QColor light() const { return m_light; }
    [[nodiscard]] QColor dark() const { return m_dark; }

    bool operator==(const ThemeColor&) const = default;

private:
    constexpr ThemeColor(QColor light, QColor dark, qreal textAlpha)
        : m_light(light)
        , m_dark(dark)
        , m_textAlpha(textAlpha)
    { }

    QColor m_light;
    QColor m_dark;
    qreal m_textAlpha = -1.0; // >= 0 for the window-text colours
};

// The one look of the application: its named colours and the fonts of the design.
namespace Theme {

[[nodiscard]] ThemeColor dynamic(QColor light, QColor dark);

[[nodiscard]] const ThemeColor& accent();
[[nodiscard]] const ThemeColor& accentDeep();
// Keyboard focus (FocusRing): the accent, opaque, so it stands out 3:1 from the window and the cards.
[[nodiscard]] const ThemeColor& focusRing();
[[nodiscard]] const ThemeColor& cardFill();
[[nodiscard]] const ThemeColor& cardFillHover();
[[nodiscard]] const ThemeColor& hairline();
[[nodiscard]] const ThemeColor& recessed();
[[nodiscard]] const ThemeColor& success();
[[nodiscard]] const ThemeColor& danger();
[[nodiscard]] const ThemeColor& warning();
[[nodiscard]] const ThemeColor& info();
[[nodiscard]] const ThemeColor& neutral();
[[nodiscard]] const ThemeColor& hint();

// Label colours: the palette's window text at full strength, secondary and tertiary.
[[nodiscard]] const ThemeColor& label();
[[nodiscard]] const ThemeColor& secondaryLabel();
[[nodiscard]] const ThemeColor& tertiaryLabel();

// Track of a switch that is off: clearly visible against cards, unlike `recessed`.
[[nodiscard]] const ThemeColor& switchTrack();

// Dark appearance: the palette's window colour has a lightness below 128.
[[nodiscard]] bool isDark(const QPalette& palette);
[[nodiscard]] bool isDark(const QWidget* widget);

// The application's own palettes, for when the appearance to show is not the one of the desktop's palette (the user
// chose the other one, or the desktop prefers it without handing Qt a matching palette). Every role of every colour
// group is set, so nothing of the desktop's palette shows through; the window and label colours are those the cards
// and controls were drawn against.
[[nodiscard]] QPalette palette(bool dark);

// Mixes two colours component by component (alpha included): fraction 0 gives `from`, 1 gives `to`.
[[nodiscard]] QColor blend(const QColor& from, const QColor& to, qreal fraction);
[[nodiscard]] QColor withAlpha(QColor color, qreal alpha);

// The desktop's UI font at one of the design's sizes. Design sizes are in device-independent pixels, like every
// other measure of the layout, so text keeps its proportions to the fixed control heights it sits in.
[[nodiscard]] QFont font(int size, QFont::Weight weight = QFont::Normal);

// The design's "ease in, ease out" curve (cubic Bézier 0.42, 0, 0.58, 1).
[[nodiscard]] QEasingCurve easeInEaseOut();

} // namespace Theme

} // namespace quillora
