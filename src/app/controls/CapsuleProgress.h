// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRectF>

#include <optional>

class QPainter;
class QWidget;

namespace quillora::CapsuleProgress {

// A thin capsule progress bar. With a fraction it fills from the left (never narrower than it is tall, so even 0 %
// shows a round dot); without one it is indeterminate and a short band sweeps across it, 1.4 s a pass.

inline constexpr qreal height = 6.0;
inline constexpr qreal sweepBandRatio = 0.28;
inline constexpr int sweepDurationMs = 1400;

// Values outside 0…1 (and NaN) are clamped: a misreported total must not draw past the track.
[[nodiscard]] std::optional<qreal> clamped(std::optional<qreal> fraction);
// The fill band in `track`'s coordinates; for the indeterminate band, where it is at rest (at the left edge).
[[nodiscard]] QRectF fillRect(const QRectF& track, std::optional<qreal> fraction);
// Where the indeterminate band's centre is `elapsedMs` into the sweep: from half a band left of the track to half a
// band right of it, so it enters and leaves completely, easing in and out.
[[nodiscard]] qreal sweepCentreAt(const QRectF& track, qint64 elapsedMs);
// Paints the track and its fill, the gradient resolved in `palette`'s appearance.
void paint(
    QPainter& painter, const QRectF& track, std::optional<qreal> fraction, qint64 elapsedMs, const QWidget* palette);

} // namespace quillora::CapsuleProgress
