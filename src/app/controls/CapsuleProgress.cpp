// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/CapsuleProgress.h"

#include "theme/Theme.h"

#include <QEasingCurve>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace quillora::CapsuleProgress {

std::optional<qreal> clamped(std::optional<qreal> fraction)
{
    // NaN is tested first because std::clamp would hand it back unchanged. An empty fraction
    // passes through and keeps meaning indeterminate.
    if (fraction)
        fraction = std::isnan(*fraction) ? 0.0 : std::clamp(*fraction, 0.0, 1.0);
    return fraction;
}

QRectF fillRect(const QRectF& track, std::optional<qreal> fraction)
{
    fraction = clamped(fraction);
    // On a track 100 wide and 6 tall, 0.5 gives 50, while 0.03 would give 3 and is raised to 6,
    // where the rounded ends form a circle.
    if (fraction)
        return { track.left(), track.top(), std::max(track.height(), track.width() * *fraction), track.height() };
    return { track.left(), track.top(), sweepBandRatio * track.width(), track.height() };
}

qreal sweepCentreAt(const QRectF& track, qint64 elapsedMs)
{
    // For a track 100 wide starting at 0 the band is 28, so the centre runs from -14 towards 114,
    // and the remainder begins a new pass every 1400 ms.
    const qreal band = sweepBandRatio * track.width();
    const qreal progress
        = Theme::easeInEaseOut().valueForProgress(qreal(std::abs(elapsedMs) % sweepDurationMs) / sweepDurationMs);
    return track.left() - band / 2.0 + progress * (track.width() + band);
}

void paint(
    QPainter& painter, const QRectF& track, std::optional<qreal> fraction, qint64 elapsedMs, const QWidget* palette)
{
    fraction = clamped(fraction);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Right to left, the bar fills from the right.
    if (painter.layoutDirection() == Qt::RightToLeft) {
        // Mirrors about the track's own centre, so the code below can go on reckoning from the
        // left: a point x lands on 2 * middle - x.
        const qreal middle = track.center().x();
        painter.translate(middle, 0);
        painter.scale(-1, 1);
        painter.translate(-middle, 0);
    }
    const qreal radius = track.height() / 2.0;
    QPainterPath trackShape;
    trackShape.addRoundedRect(track, radius, radius);
    painter.fillPath(trackShape, Theme::recessed().resolved(palette));
    // The clip hides the parts of the sweeping band that lie outside the track.
    painter.setClipPath(trackShape);

    QRectF fill = fillRect(track, fraction);
    if (!fraction)
        fill.moveLeft(sweepCentreAt(track, elapsedMs) - fill.width() / 2.0);
    QPainterPath fillShape;
    fillShape.addRoundedRect(fill, radius, radius);
    QLinearGradient gradient(fill.topLeft(), fill.topRight());
    gradient.setColorAt(0.0, Theme::accent().resolved(palette));
    gradient.setColorAt(1.0, Theme::accentDeep().resolved(palette));
    painter.fillPath(fillShape, gradient);
    painter.restore();
}

} // namespace quillora::CapsuleProgress
