/*
 * Paints a rounded square with a symbol centred on it, either in the tile's own colour over a pale
 * tint of it or in white over a gradient. configure() stores the choice and asks for a repaint.
 * Colours are resolved against the widget while painting, so a palette change needs no more than
 * another repaint.
 */
#include "IconTileView.h"

#include "SymbolIcon.h"

#include <QEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace quillora {

IconTileView::IconTileView(int size, QWidget* parent)
    : QWidget(parent)
    , m_size(size)
{
    setFixedSize(size, size);
}

void IconTileView::configure(const QString& symbol, const ThemeColor& color, bool filled)
{
    // An unknown name is only reported; it is still stored and handed to SymbolIcon when painting.
    if (!SymbolIcon::exists(symbol)) {
        qWarning("Quillora has no symbol named \"%s\" for an icon tile.", qUtf8Printable(symbol));
    }
    m_symbol = symbol;
    m_color = color;
    m_filled = filled;
    update();
}

QColor IconTileView::currentSymbolColor() const
{
    return m_filled ? QColor(Qt::white) : m_color.resolved(this);
}

void IconTileView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds(rect());
    QPainterPath tile;
    tile.addRoundedRect(bounds, cornerRadius, cornerRadius);
    if (m_filled) {
        // A filled tile is always the brand gradient, whatever its state colour: it marks the application itself.
        QLinearGradient gradient(bounds.topLeft(), bounds.bottomRight());
        gradient.setColorAt(0.0, Theme::accent().resolved(this));
        gradient.setColorAt(1.0, Theme::accentDeep().resolved(this));
        painter.fillPath(tile, gradient);
    } else {
        painter.fillPath(tile, Theme::withAlpha(m_color.resolved(this), 0.14));
    }
    const qreal side = SymbolIcon::sideForPointSize(symbolPointSize);
    // Half the leftover space goes on each side: in a 40-pixel tile, a 20-pixel symbol starts at
    // 10.
    const QRectF symbolRect((bounds.width() - side) / 2.0, (bounds.height() - side) / 2.0, side, side);
    SymbolIcon::paint(painter, symbolRect, m_symbol, currentSymbolColor());
}

void IconTileView::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange) {
        update();
    }
    QWidget::changeEvent(event);
}

} // namespace quillora
