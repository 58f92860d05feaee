// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/BrandBackdrop.h"

#include "theme/Theme.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace quillora {

BrandBackdrop::BrandBackdrop(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

std::array<QColor, 3> BrandBackdrop::glowColors() const
{
    const bool dark = Theme::isDark(this);
    return {
        Theme::withAlpha(Theme::accent().resolved(this), dark ? 0.2 : 0.13),
        Theme::withAlpha(Theme::accentDeep().resolved(this), dark ? 0.07 : 0.04),
        QColor(Qt::transparent),
    };
}

// The glow is an ellipse centred on the middle of the top edge, reaching 0.6 of the width sideways and 0.85 of the
// height downwards, over stops at 0, 0.45 and 1 of that radius. It is so faint that an 8-bit gradient shows rings
// of visibly different hue, so it is computed here in floating point, composited over the window colour, and
// rounded to 8 bits with an ordered dither.
QImage BrandBackdrop::renderBackdrop(QSize pixels, qreal ratio) const
{
    struct Premultiplied {
        float r, g, b, a;
    };
    const auto premultiply = [](const QColor& c) {
        const QColor rgb = c.toRgb();
        const float a = rgb.alphaF();
        return Premultiplied { rgb.redF() * a, rgb.greenF() * a, rgb.blueF() * a, a };
    };
    const auto colors = glowColors();
    const Premultiplied stops[3] = { premultiply(colors[0]), premultiply(colors[1]), premultiply(colors[2]) };
    constexpr float positions[3] = { 0.0f, 0.45f, 1.0f };
    const QColor window = palette().color(QPalette::Window).toRgb();
    const float wr = window.redF(), wg = window.greenF(), wb = window.blueF();

    static constexpr float bayer[4][4] = {
        { 0.0f, 8.0f, 2.0f, 10.0f },
        { 12.0f, 4.0f, 14.0f, 6.0f },
        { 3.0f, 11.0f, 1.0f, 9.0f },
        { 15.0f, 7.0f, 13.0f, 5.0f },
    };

    QImage image(pixels, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    const float centreX = pixels.width() / 2.0f;
    const float radiusX = std::max(1.0f, 0.6f * pixels.width());
    const float radiusY = std::max(1.0f, 0.85f * pixels.height());
    const QRgb plain = qRgb(window.red(), window.green(), window.blue());
    for (int y = 0; y < pixels.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const float dy = (y + 0.5f) / radiusY;
        if (dy >= 1.0f) {
            std::fill(line, line + pixels.width(), plain);
            continue;
        }
        for (int x = 0; x < pixels.width(); ++x) {
            const float dx = (x + 0.5f - centreX) / radiusX;
            const float t = std::sqrt(dx * dx + dy * dy);
            if (t >= 1.0f) {
                line[x] = plain;
                continue;
            }
            const int segment = t < positions[1] ? 0 : 1;
            const float f = (t - positions[segment]) / (positions[segment + 1] - positions[segment]);
            const Premultiplied& a = stops[segment];
            const Premultiplied& b = stops[segment + 1];
            const float ga = a.a + (b.a - a.a) * f;
            const float dither = (bayer[y & 3][x & 3] + 0.5f) / 16.0f;
            const auto channel = [&](float from, float to, float under) {
                const float value = (from + (to - from) * f + under * (1.0f - ga)) * 255.0f;
                return std::clamp(int(value + dither), 0, 255);
            };
            line[x] = qRgb(channel(a.r, b.r, wr), channel(a.g, b.g, wg), channel(a.b, b.b, wb));
        }
    }
    return image;
}

void BrandBackdrop::paintEvent(QPaintEvent* event)
{
    const qreal ratio = devicePixelRatioF();
    const QSize pixels(int(std::ceil(width() * ratio)), int(std::ceil(height() * ratio)));
    const auto colors = glowColors();
    const QRgb window = palette().color(QPalette::Window).rgba();
    const std::array<QRgb, 3> glow { colors[0].rgba(), colors[1].rgba(), colors[2].rgba() };
    // Rendering costs a few milliseconds, so it happens only when the size or the colours change.
    if (m_cache.size() != pixels || m_cache.devicePixelRatio() != ratio || m_cachedWindow != window
        || m_cachedGlow != glow) {
        m_cache = renderBackdrop(pixels, ratio);
        m_cachedWindow = window;
        m_cachedGlow = glow;
    }
    QPainter painter(this);
    const QRect area = event->rect();
    const QRectF source(area.x() * ratio, area.y() * ratio, area.width() * ratio, area.height() * ratio);
    painter.drawImage(QRectF(area), m_cache, source);
}

void BrandBackdrop::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange) {
        update();
    }
    QWidget::changeEvent(event);
}

} // namespace quillora
