#include "controls/IconTile.h"

#include "theme/SymbolIcon.h"

#include <QEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>

#include <cmath>

namespace quillora {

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
    return m_filled ? QColor(Qt::white) : m_color.resolved(this);
}

void IconTile::paintEvent(QPaintEvent*)
{
    const QColor accent = Theme::accent().resolved(this);
    const QColor accentDeep = Theme::accentDeep().resolved(this);
    const QColor color = m_color.resolved(this);
    const qreal ratio = devicePixelRatioF();
    // Rows of a list show the same few tiles over and over; each look is drawn once and then copied.
    const QString key = QStringLiteral("quillora-tile:%1:%2:%3:%4:%5:%6:%7")
                            .arg(m_size)
                            .arg(m_symbol)
                            .arg(m_filled ? 1 : 0)
                            .arg(m_filled ? accent.rgba() : color.rgba(), 0, 16)
                            .arg(m_filled ? accentDeep.rgba() : 0u, 0, 16)
                            .arg(ratio)
                            .arg(height());
    QPixmap tile;
    if (!QPixmapCache::find(key, &tile)) {
        QImage image(
            int(std::ceil(width() * ratio)), int(std::ceil(height() * ratio)), QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            const QRectF bounds(rect());
            QPainterPath shape;
            shape.addRoundedRect(bounds, cornerRadius, cornerRadius);
            if (m_filled) {
                // A filled tile is always the brand gradient, whatever its state colour: it marks the
                // application itself.
                QLinearGradient gradient(bounds.topLeft(), bounds.bottomRight());
                gradient.setColorAt(0.0, accent);
                gradient.setColorAt(1.0, accentDeep);
                painter.fillPath(shape, gradient);
            } else {
                painter.fillPath(shape, Theme::withAlpha(color, 0.14));
            }
            const qreal side = SymbolIcon::sideForPointSize(symbolPointSize);
            const QRectF symbolRect((bounds.width() - side) / 2.0, (bounds.height() - side) / 2.0, side, side);
            SymbolIcon::paint(painter, symbolRect, m_symbol, currentSymbolColor());
        }
        tile = QPixmap::fromImage(image);
        QPixmapCache::insert(key, tile);
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, tile);
}

void IconTile::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange) {
        update();
    }
    QWidget::changeEvent(event);
}

} // namespace quillora
