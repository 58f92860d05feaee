// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>

class QPainter;

namespace quillora::Badge {

// A status pill: a coloured dot and a short label on a faint wash of the same colour. Cards paint it; the dot of a
// pulsing badge fades to a quarter and back, 0.9 s each way, for as long as its card is on screen.

inline constexpr qreal height = 20.0;
inline constexpr int pulseHalfPeriodMs = 900;

[[nodiscard]] QFont font();
// The width that hugs `text`.
[[nodiscard]] qreal width(const QString& text);
// The dot's opacity `elapsedMs` into the pulse: 1 at the start of each period, a quarter halfway.
[[nodiscard]] qreal dotOpacityAt(qint64 elapsedMs);
// The rectangle of the dot inside a badge at `bounds` (the part that changes while it pulses).
[[nodiscard]] QRectF dotRect(const QRectF& bounds);
void paint(QPainter& painter, const QRectF& bounds, const QString& text, const QColor& color, qreal dotOpacity = 1.0);

} // namespace quillora::Badge
