// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/BrandLogo.h"

#include "shell/AppAssets.h"
#include "theme/Theme.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>

namespace quillora {

BrandLogo::BrandLogo(QWidget* parent)
    : QWidget(parent)
{
    setAccessibleName(tr("Quillora logo"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    updateImage();
}

void BrandLogo::setCornerRadius(qreal radius)
{
    m_cornerRadius = radius;
    update();
}

void BrandLogo::updateImage()
{
    const QImage& dark = AppAssets::darkLogo();
    // With a dark palette but no dark picture, the regular logo is used.
    const QImage& next = Theme::isDark(this) && !dark.isNull() ? dark : AppAssets::logo();
    // Copies of a QImage share their pixels and their cache key, so equal keys mean the picture is
    // already shown and no repaint is needed.
    if (next.cacheKey() == m_image.cacheKey())
        return;
    m_image = next;
    update();
}

// QWidget

void BrandLogo::paintEvent(QPaintEvent*)
{
    if (m_image.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QSizeF size = m_image.deviceIndependentSize();
    // A 200 x 100 picture in a 64 x 64 widget becomes 64 x 32 and is centred with 16 free above
    // and below.
    size.scale(QSizeF(width(), height()), Qt::KeepAspectRatio);
    const QRectF target(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), size);
    if (m_cornerRadius > 0) {
        QPainterPath clip;
        clip.addRoundedRect(QRectF(rect()), m_cornerRadius, m_cornerRadius);
        painter.setClipPath(clip);
    }
    painter.drawImage(target, m_image);
}

void BrandLogo::changeEvent(QEvent* event)
{
    // paintEvent() draws the stored picture without looking at the palette, so a change of
    // appearance has to pass through updateImage() to be seen.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange
        || event->type() == QEvent::StyleChange)
        updateImage();
    QWidget::changeEvent(event);
}

} // namespace quillora
