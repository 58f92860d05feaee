// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/AppAssets.h"

#include <QPainter>

using namespace Qt::StringLiterals;

namespace quillora::AppAssets {

namespace {
// Finds the logo by trying candidate paths in order, and derives a dark variant by painting over
// its bottom strip. Both accessors build their image on the first call and keep it, a failed
// search included, so a file that appears later is not picked up.
const QString logoFileName = QStringLiteral("quillora-logo.png");
constexpr qreal shelfShare = 0.205;
} // namespace

QStringList logoSearchPaths()
{
    return {
        u":/"_s + logoFileName,
        QStringLiteral(QUILLORA_INSTALLED_DATA_DIR) + u'/' + logoFileName,
        QStringLiteral(QUILLORA_SOURCE_RESOURCES_DIR) + u'/' + logoFileName,
    };
}

QImage loadFirstImage(const QStringList& paths)
{
    for (const QString& path : paths) {
        QImage image(path);
        if (!image.isNull())
            return image;
    }
    return {};
}

QImage makeDarkLogo(const QImage& logo)
{
    if (logo.isNull())
        return {};
    QImage dark = logo.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&dark);
    // Source-atop keeps the alpha of what is already there: only the shelf's own pixels turn white,
    // the transparent corners around it stay transparent.
    painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    // The painter works in logical units, hence the division: 400 pixels at ratio 2 give a height
    // of 200, a shelf of 41 and a strip starting at 159.
    const qreal height = dark.height() / dark.devicePixelRatio();
    const qreal width = dark.width() / dark.devicePixelRatio();
    const qreal shelfHeight = shelfShare * height;
    painter.fillRect(QRectF(0, height - shelfHeight, width, shelfHeight), Qt::white);
    // Ended before the return, so no painter is active on the image handed out.
    painter.end();
    return dark;
}

const QImage& logo()
{
    static const QImage image = loadFirstImage(logoSearchPaths());
    return image;
}

const QImage& darkLogo()
{
    static const QImage image = makeDarkLogo(logo());
    return image;
}

} // namespace quillora::AppAssets
