// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/CardShadowEffect.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPixmapCache>

#include <cmath>
#include <vector>

namespace quillora {

namespace {

// One pass of a box blur over the alpha of a premultiplied single-colour image, along rows or columns. Three passes
// come close to a Gaussian.
void boxBlurAlpha(std::vector<float>& alpha, int width, int height, int radius, bool alongRows)
{
    const int lines = alongRows ? height : width;
    const int length = alongRows ? width : height;
    std::vector<float> line(static_cast<std::size_t>(length));
    // Samples beyond either end count as zero but the divisor stays the full window, so alpha
    // fades near the image's edges.
    const float scale = 1.0f / float(2 * radius + 1);
    for (int l = 0; l < lines; ++l) {
        const auto at = [&](int i) -> float& {
            return alongRows ? alpha[std::size_t(l * width + i)] : alpha[std::size_t(i * width + l)];
        };
        float sum = 0.0f;
        for (int i = -radius; i <= radius; ++i)
            sum += (i >= 0 && i < length) ? at(i) : 0.0f;
        for (int i = 0; i < length; ++i) {
            line[std::size_t(i)] = sum * scale;
            const int out = i - radius;
            const int in = i + radius + 1;
            sum += (in < length ? at(in) : 0.0f) - (out >= 0 ? at(out) : 0.0f);
        }
        // Copied back only now, because the sliding sum still has to subtract unblurred values it
        // passed earlier.
        for (int i = 0; i < length; ++i)
            at(i) = line[std::size_t(i)];
    }
}

} // namespace

CardShadowEffect::CardShadowEffect(qreal cornerRadius, qreal blurRadius, QPointF offset, QColor color, QObject* parent)
    : QGraphicsEffect(parent)
    , m_cornerRadius(cornerRadius)
    , m_blurRadius(blurRadius)
    , m_offset(offset)
    , m_color(color)
{ }

// The radius is part of the pixmap cache key in draw(), so the requested repaint finds or blurs a
// matching shadow.
void CardShadowEffect::setCornerRadius(qreal radius)
{
    if (radius != m_cornerRadius) {
        m_cornerRadius = radius;
        update();
    }
}

void CardShadowEffect::setColor(const QColor& color)
{
    if (color != m_color) {
        m_color = color;
        update();
    }
}

// Rounded up to whole logical pixels. The image margin, the bounding rectangle and the drawing
// position all use this value and must agree, or the shadow shifts or is cut off.
int CardShadowEffect::reach() const
{
    return int(std::ceil(m_blurRadius));
}

// Must cover all that draw() paints. A 100x40 card at the origin with offset (0, 4) and reach 10
// gives (-10, -6) to (110, 54).
QRectF CardShadowEffect::boundingRectFor(const QRectF& rect) const
{
    const qreal r = reach();
    return rect.united(rect.translated(m_offset).adjusted(-r, -r, r, r));
}

// Draws the rounded shape as plain coverage, blurs that, then tints it. The image is in device
// pixels: 100x40 with reach 10 at ratio 1.5 becomes 180x90.
QImage CardShadowEffect::shadowImage(const QSize& size, qreal ratio) const
{
    const int r = reach();
    const int width = int(std::ceil((size.width() + 2 * r) * ratio));
    const int height = int(std::ceil((size.height() + 2 * r) * ratio));
    QImage shape(width, height, QImage::Format_Alpha8);
    shape.fill(0);
    {
        // The inner block ends the painter before the pixels are read below. Only alpha is stored,
        // so the black is just an opaque brush.
        QPainter painter(&shape);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(ratio, ratio);
        QPainterPath path;
        path.addRoundedRect(QRectF(r, r, size.width(), size.height()), m_cornerRadius, m_cornerRadius);
        painter.fillPath(path, Qt::black);
    }
    std::vector<float> alpha(std::size_t(width) * std::size_t(height));
    for (int y = 0; y < height; ++y) {
        const uchar* line = shape.constScanLine(y);
        for (int x = 0; x < width; ++x)
            alpha[std::size_t(y * width + x)] = float(line[x]) / 255.0f;
    }
    // The blur radius is the shadow's reach; three box passes of a third of it each spread about that far.
    const int box = std::max(1, int(std::lround(m_blurRadius * ratio / 3.0)));
    // A blur radius of 24 at ratio 1 gives a box of 8 and a half-width of 5, so three passes carry
    // alpha at most 15 pixels, within the margin of 24.
    for (int pass = 0; pass < 3; ++pass) {
        boxBlurAlpha(alpha, width, height, box / 2 + 1, true);
        boxBlurAlpha(alpha, width, height, box / 2 + 1, false);
    }
    QImage shadow(width, height, QImage::Format_ARGB32_Premultiplied);
    shadow.setDevicePixelRatio(ratio);
    const float red = float(m_color.redF()), green = float(m_color.greenF()), blue = float(m_color.blueF());
    const float opacity = float(m_color.alphaF());
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(shadow.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // The clamp absorbs rounding drift from the running sums. Colours are multiplied by
            // the alpha because the format is premultiplied: full red at alpha 0.5 is stored as
            // 128, not 255.
            const float a = std::clamp(alpha[std::size_t(y * width + x)], 0.0f, 1.0f) * opacity;
            line[x] = qRgba(int(red * a * 255.0f + 0.5f), int(green * a * 255.0f + 0.5f), int(blue * a * 255.0f + 0.5f),
                int(a * 255.0f + 0.5f));
        }
    }
    return shadow;
}

void CardShadowEffect::draw(QPainter* painter)
{
    const QRectF bounds = sourceBoundingRect(Qt::LogicalCoordinates);
    const qreal ratio = painter->device() != nullptr ? painter->device()->devicePixelRatioF() : 1.0;
    const QSize size = bounds.size().toSize();
    if (!size.isEmpty() && m_color.alpha() > 0) {
        // The key holds every input of shadowImage(), so cards that look alike share one pixmap.
        // The offset is left out because it only moves the finished picture; a new input to the
        // image must be added here.
        const QString key = QStringLiteral("quillora-card-shadow:%1x%2:%3:%4:%5:%6")
                                .arg(size.width())
                                .arg(size.height())
                                .arg(m_cornerRadius)
                                .arg(m_blurRadius)
                                .arg(m_color.rgba(), 0, 16)
                                .arg(ratio);
        QPixmap shadow;
        // On a miss the local pixmap is drawn whether or not the cache keeps it.
        if (!QPixmapCache::find(key, &shadow)) {
            shadow = QPixmap::fromImage(shadowImage(size, ratio));
            QPixmapCache::insert(key, shadow);
        }
        const qreal r = reach();
        // The card's shape starts one reach inside the image, so the reach is taken off again to
        // line it up with the card.
        painter->drawPixmap(bounds.topLeft() + m_offset - QPointF(r, r), shadow);
    }
    // Drawn last to lie over the shadow, and outside the condition so the card appears even
    // without one.
    drawSource(painter);
}

} // namespace quillora
