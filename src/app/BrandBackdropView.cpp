#include "BrandBackdropView.h"

#include "Theme.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRadialGradient>

namespace quillora {

BrandBackdropView::BrandBackdropView(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

std::array<QColor, 3> BrandBackdropView::glowColors() const
{
    const bool dark = Theme::isDark(this);
    return {
        Theme::withAlpha(Theme::accent().resolved(this), dark ? 0.2 : 0.13),
        Theme::withAlpha(Theme::accentDeep().resolved(this), dark ? 0.07 : 0.04),
        QColor(Qt::transparent),
    };
}

void BrandBackdropView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), palette().color(QPalette::Window));

    // An elliptical glow centred on the middle of the top edge, reaching 0.6 of the width sideways and 0.85 of the
    // height downwards. The gradient is drawn on a unit circle stretched to that ellipse.
    const qreal radiusX = 0.6 * width();
    const qreal radiusY = 0.85 * height();
    if (radiusX <= 0 || radiusY <= 0) {
        return;
    }
    const auto colors = glowColors();
    QRadialGradient glow(QPointF(0, 0), 1.0);
    glow.setColorAt(0.0, colors[0]);
    glow.setColorAt(0.45, colors[1]);
    glow.setColorAt(1.0, colors[2]);
    painter.translate(width() / 2.0, 0.0);
    painter.scale(radiusX, radiusY);
    painter.fillRect(QRectF(-1.0, 0.0, 2.0, 1.0), glow);
}

void BrandBackdropView::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange) {
        update();
    }
    QWidget::changeEvent(event);
}

} // namespace quillora
