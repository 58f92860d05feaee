// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/Badge.h"

#include "theme/Theme.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>

#include <cmath>

namespace quillora::Badge {

namespace {
constexpr qreal dotLeading = 8.0;
constexpr qreal dotSide = 6.0;
// The label starts 8 + 6 + 5 = 19 from the left edge. width() and paint() both build on this sum,
// so a badge sized by one has room for the text drawn by the other.
constexpr qreal labelLeading = dotLeading + dotSide + 5.0;
constexpr qreal labelTrailing = 9.0;
} // namespace

QFont font()
{
    return Theme::font(11, QFont::DemiBold);
}

qreal width(const QString& text)
{
    // Badges say one of a dozen words; each is measured once (again only when the application's font changes).
    static QFont measuredWith;
    static QHash<QString, qreal> widths;
    const QFont current = font();
    // The map is keyed by text alone, so its widths hold for a single font and have to go as soon
    // as that font differs.
    if (current != measuredWith) {
        measuredWith = current;
        widths.clear();
    }
    auto found = widths.constFind(text);
    // Rounded up so the text keeps its last fraction of a pixel: an advance of 40.3 gives 19 +
    // 40.3 + 9 = 68.3, stored as 69.
    if (found == widths.cend())
        found = widths.insert(
            text, std::ceil(labelLeading + QFontMetricsF(current).horizontalAdvance(text) + labelTrailing));
    return *found;
}

qreal dotOpacityAt(qint64 elapsedMs)
{
    // Straight down to a quarter over the first half period, straight back up over the second.
    const qreal phase = qreal(std::abs(elapsedMs) % (2 * pulseHalfPeriodMs)) / pulseHalfPeriodMs; // 0…2
    // At 1350 ms the phase is 1350 / 900 = 1.5, which folds back to 0.5, so the opacity is 1 -
    // 0.75 * 0.5 = 0.625.
    const qreal towardsQuarter = phase <= 1.0 ? phase : 2.0 - phase;
    return 1.0 - 0.75 * towardsQuarter;
}

QRectF dotRect(const QRectF& bounds)
{
    return { bounds.left() + dotLeading, bounds.top() + (bounds.height() - dotSide) / 2.0, dotSide, dotSide };
}

void paint(QPainter& painter, const QRectF& bounds, const QString& text, const QColor& color, qreal dotOpacity)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Theme::withAlpha(color, 0.14));
    painter.drawRoundedRect(bounds, bounds.height() / 2.0, bounds.height() / 2.0);

    painter.save();
    // Multiplying respects an opacity the caller has already set, and the inner save and restore
    // confine the fade to the dot.
    painter.setOpacity(painter.opacity() * dotOpacity);
    painter.setBrush(color);
    painter.drawEllipse(dotRect(bounds));
    painter.restore();

    const QRectF textRect(bounds.left() + labelLeading, bounds.top(),
        std::max(0.0, bounds.width() - labelLeading - labelTrailing), bounds.height());
    painter.setPen(color);
    painter.setFont(font());
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, text);
    painter.restore();
}

} // namespace quillora::Badge
