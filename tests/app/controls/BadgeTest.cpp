// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/QtApplicationEnvironment.h"

#include "controls/Badge.h"
#include "theme/Theme.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

using namespace quillora;

TEST(BadgeTest, ThePulseFadesTheDotToAQuarterAndBackOverNinetyHundredthsOfASecondEachWay)
{
    // Halfway through a fade, at 450 ms, the opacity is (1.0 + 0.25) / 2 = 0.625. The last sample,
    // 2700 = 1800 + 900, checks that the cycle repeats.
    const std::pair<int, qreal> samples[]
        = { { 0, 1.0 }, { 450, 0.625 }, { 900, 0.25 }, { 1350, 0.625 }, { 1800, 1.0 }, { 2700, 0.25 } };
    for (const auto& [milliseconds, opacity] : samples)
        EXPECT_NEAR(Badge::dotOpacityAt(milliseconds), opacity, 1e-9) << milliseconds;
}

TEST(BadgeTest, TheBadgeHugsItsTextAndPaintsDotLabelAndWashInItsColour)
{
    const qreal shortWidth = Badge::width(QStringLiteral("Live"));
    const qreal longWidth = Badge::width(QStringLiteral("Downloading"));
    // Subtracting the two widths cancels whatever both badges have in common, so only the
    // difference in text advance counts; the tolerance leaves a pixel for rounding.
    EXPECT_NEAR(longWidth - shortWidth,
        QFontMetricsF(Badge::font()).horizontalAdvance(QStringLiteral("Downloading"))
            - QFontMetricsF(Badge::font()).horizontalAdvance(QStringLiteral("Live")),
        1.0);

    QImage image(int(longWidth), int(Badge::height), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    const QColor red(220, 30, 30);
    {
        // The scope ends the painter before the image's pixels are read.
        QPainter painter(&image);
        Badge::paint(painter, QRectF(0, 0, longWidth, Badge::height), QStringLiteral("Downloading"), red);
    }
    const QPoint dot = Badge::dotRect(QRectF(0, 0, longWidth, Badge::height)).center().toPoint();
    EXPECT_EQ(image.pixelColor(dot), red);
    const QColor wash = image.pixelColor(3, int(Badge::height) / 2);
    // Untinted white would have equal red and green, and fail here.
    EXPECT_GT(wash.red(), wash.green()) << "a faint wash of the same colour";
    // Over white, green is 255 - 225 * alpha, so passing 150 needs an alpha below about 0.47.
    EXPECT_GT(wash.green(), 150);
}
