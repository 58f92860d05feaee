// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/IconTile.h"

#include "theme/SymbolIcon.h"

#include <QEvent>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>

#include <algorithm>
#include <cmath>

namespace quillora {

// Draws a rounded tile, either as a widget or straight into another painter. configure() stores
// the look and asks for a repaint; paintEvent() then hands it to the static paintTile(), which
// resolves the theme colours, looks for a finished pixmap in QPixmapCache and renders one only on
// a miss. paintImage() shares the corner radius but draws its picture directly, without that
// cache.
IconTile::IconTile(int size, QWidget* parent)
    : QWidget(parent)
    , m_size(size)
{
    setFixedSize(size, size);
}

void IconTile::configure(const QString& symbol, const ThemeColor& color, bool filled)
{
    if (!SymbolIcon::exists(symbol)) {
        qWarning("Quillora has no symbol named \"%s\" for an icon tile.", qUtf8Printable(symbol));
    }
    m_symbol = symbol;
    m_color = color;
    m_filled = filled;
    update();
}

QColor IconTile::currentSymbolColor() const
{
    // Has to agree with the symbol colour chosen in paintTile(), which works it out separately.
    return m_filled ? QColor(Qt::white) : m_color.resolved(this);
}

void IconTile::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintTile(painter, QRectF(rect()), m_symbol, m_color, m_filled, this);
}

void IconTile::paintImage(QPainter& painter, const QRectF& bounds, const QImage& image)
{
    // A null image has no width or height to divide by below.
    if (image.isNull() || bounds.isEmpty())
        return;
    // The larger ratio makes the picture cover the bounds on both axes. A 160 × 90 image in 40 ×
    // 40 bounds gives max(0.25, 0.444), so 90 × 90 source pixels are shown, starting at x = 35 and
    // y = 0.
    const qreal scale = std::max(bounds.width() / image.width(), bounds.height() / image.height());
    const QSizeF shown(bounds.width() / scale, bounds.height() / scale);
    const QRectF source(QPointF((image.width() - shown.width()) / 2.0, (image.height() - shown.height()) / 2.0), shown);
    QPainterPath shape;
    shape.addRoundedRect(bounds, cornerRadius, cornerRadius);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Intersecting keeps the caller's own clip in force, for example that of a list viewport;
    // restore() then takes the rounded shape off again.
    painter.setClipPath(shape, Qt::IntersectClip);
    painter.drawImage(bounds, image, source);
    painter.restore();
}

void IconTile::paintTile(QPainter& painter, const QRectF& bounds, const QString& symbol, const ThemeColor& color,
    bool filled, const QWidget* palette)
{
    const QColor accent = Theme::accent().resolved(palette);
    const QColor accentDeep = Theme::accentDeep().resolved(palette);
    const QColor tint = color.resolved(palette);
    // Without a widget there is no screen to ask, so the tile is rendered at one pixel per unit.
    const qreal ratio = palette != nullptr ? palette->devicePixelRatioF() : 1.0;
    // Rows of a list show the same few tiles over and over; each look is drawn once and then copied.
    const QString key = QStringLiteral("quillora-tile:%1:%2:%3:%4:%5:%6:%7")
                            .arg(bounds.width())
                            .arg(symbol)
                            .arg(filled ? 1 : 0)
                            .arg(filled ? accent.rgba() : tint.rgba(), 0, 16)
                            .arg(filled ? accentDeep.rgba() : 0u, 0, 16)
                            .arg(ratio)
                            .arg(bounds.height());
    // The key has to name everything that changes the pixels, so a new input to the drawing below
    // belongs in it too. The position is left out, which lets one pixmap serve every row. A filled
    // tile is keyed by the two accent colours instead of its tint, so filled tiles with different
    // state colours share an entry.
    QPixmap tile;
    if (!QPixmapCache::find(key, &tile)) {
        // Rounded up so that a fraction of a pixel is not cut off: 41 units at a ratio of 1.5 need
        // 61.5 pixels and get 62.
        QImage image(int(std::ceil(bounds.width() * ratio)), int(std::ceil(bounds.height() * ratio)),
            QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        {
            // The inner scope ends this painter before the image is turned into a pixmap.
            QPainter imagePainter(&image);
            imagePainter.setRenderHint(QPainter::Antialiasing);
            const QRectF local(0, 0, bounds.width(), bounds.height());
            QPainterPath shape;
            shape.addRoundedRect(local, cornerRadius, cornerRadius);
            if (filled) {
                // A filled tile is always the brand gradient, whatever its state colour: it marks the
                // application itself.
                QLinearGradient gradient(local.topLeft(), local.bottomRight());
                gradient.setColorAt(0.0, accent);
                gradient.setColorAt(1.0, accentDeep);
                imagePainter.fillPath(shape, gradient);
            } else {
                imagePainter.fillPath(shape, Theme::withAlpha(tint, 0.14));
            }
            const qreal side = SymbolIcon::sideForPointSize(symbolPointSize);
            const QRectF symbolRect((local.width() - side) / 2.0, (local.height() - side) / 2.0, side, side);
            SymbolIcon::paint(imagePainter, symbolRect, symbol, filled ? QColor(Qt::white) : tint);
        }
        tile = QPixmap::fromImage(image);
        QPixmapCache::insert(key, tile);
    }
    painter.drawPixmap(bounds.topLeft(), tile);
}

void IconTile::changeEvent(QEvent* event)
{
    // The colours are resolved while painting, so a repaint is enough to pick up a new palette.
    if (event->type() == QEvent::PaletteChange) {
        update();
    }
    QWidget::changeEvent(event);
}

} // namespace quillora
