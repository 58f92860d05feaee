// SPDX-License-Identifier: GPL-3.0-or-later
#include "theme/SymbolIcon.h"

#include <QFile>
#include <QHash>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QSvgRenderer>
#include <QtGlobal>

#include <cmath>
#include <memory>

namespace quillora::SymbolIcon {

namespace {

// Painting asks for the same few symbols at the same sizes again and again (every row of a list); rendering SVG
// each time would dominate scrolling, so tinted bitmaps are kept. The set is small: ~20 symbols × a few sizes.
struct Caches {
    QHash<QString, std::shared_ptr<QSvgRenderer>> renderers;
    QHash<QString, QPixmap> pixmaps;
};

Caches& caches()
{
    static Caches instance;
    return instance;
}

QSvgRenderer* renderer(const QString& name)
{
    auto& renderers = caches().renderers;
    auto it = renderers.find(name);
    if (it == renderers.end()) {
        auto loaded = exists(name) ? std::make_shared<QSvgRenderer>(resourcePath(name)) : nullptr;
        if (loaded == nullptr || !loaded->isValid()) {
            qWarning("Quillora has no symbol named \"%s\".", qUtf8Printable(name));
            loaded.reset();
        }
        it = renderers.insert(name, loaded);
    }
    return it->get();
}

} // namespace

QString resourcePath(const QString& name)
{
    return QStringLiteral(":/icons/") + name + QStringLiteral(".svg");
}

bool exists(const QString& name)
{
    return !name.isEmpty() && QFile::exists(resourcePath(name));
}

int sideForPointSize(qreal pointSize)
{
    return int(std::lround(pointSize * 1.15));
}

QPixmap pixmap(const QString& name, int side, const QColor& color, qreal devicePixelRatio)
{
    if (side <= 0 || name.isEmpty()) {
        return {};
    }
    const QString key = name + u'|' + QString::number(side) + u'|' + QString::number(color.rgba(), 16) + u'|'
        + QString::number(devicePixelRatio);
    auto& pixmaps = caches().pixmaps;
    if (const auto found = pixmaps.constFind(key); found != pixmaps.constEnd()) {
        return *found;
    }

    QSvgRenderer* svg = renderer(name);
    if (svg == nullptr) {
        return {};
    }
    const int pixels = int(std::ceil(side * devicePixelRatio));
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        svg->render(&painter, QRectF(0, 0, pixels, pixels));
        // The drawing only supplies the shape; its own colour is replaced by the tint.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(image.rect(), color);
    }
    QPixmap result = QPixmap::fromImage(image);
    result.setDevicePixelRatio(devicePixelRatio);
    pixmaps.insert(key, result);
    return result;
}

void paint(QPainter& painter, const QRectF& rect, const QString& name, const QColor& color)
{
    const qreal side = std::min(rect.width(), rect.height());
    const qreal ratio = painter.device() != nullptr ? painter.device()->devicePixelRatioF() : 1.0;
    const QPixmap image = pixmap(name, int(std::lround(side)), color, ratio);
    if (image.isNull()) {
        return;
    }
    // Whole device pixels keep the strokes sharp.
    const auto snap = [ratio](qreal value) { return std::round(value * ratio) / ratio; };
    const QRectF target(snap(rect.center().x() - side / 2.0), snap(rect.center().y() - side / 2.0), side, side);
    painter.drawPixmap(target, image, QRectF(image.rect()));
}

} // namespace quillora::SymbolIcon
