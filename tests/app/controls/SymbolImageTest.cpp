// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/QtApplicationEnvironment.h"

#include "controls/SymbolImage.h"

#include <QImage>

using namespace quillora;

namespace {

// Pixels of `image` within a small distance of `color`.
int pixelsOf(const QImage& image, QColor color)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // The comparison adds 0 or 1 to the count. For the colour (200, 0, 0), a pixel (198,
            // 2, 1) is off by 2 + 2 + 1 = 5 and counts; (196, 2, 1) is off by 7 and does not.
            count += std::abs(pixel.red() - color.red()) + std::abs(pixel.green() - color.green())
                    + std::abs(pixel.blue() - color.blue())
                <= 6;
        }
    }
    return count;
}

} // namespace

TEST(SymbolImageTest, PaintsItsSymbolInTheColourOfTheCurrentAppearance)
{
    const ThemeColor tint = Theme::dynamic(QColor(200, 0, 0), QColor(0, 0, 200));
    SymbolImage image(QStringLiteral("link"), 18, tint);
    EXPECT_EQ(image.size(), QSize(18, 18));

    image.setPalette(test::desktopPalette(false));
    const QImage light = image.grab().toImage();
    // Edge pixels blend with the background and miss the tolerance, so only a modest number of
    // solid pixels is asked for.
    EXPECT_GT(pixelsOf(light, QColor(200, 0, 0)), 10);
    EXPECT_EQ(pixelsOf(light, QColor(0, 0, 200)), 0);

    // The same widget, after the appearance changed: the colour is looked up again.
    image.setPalette(test::desktopPalette(true));
    const QImage dark = image.grab().toImage();
    EXPECT_GT(pixelsOf(dark, QColor(0, 0, 200)), 10);
    EXPECT_EQ(pixelsOf(dark, QColor(200, 0, 0)), 0);
}

TEST(SymbolImageTest, ClicksReachWhatLiesUnderIt)
{
    QWidget bar;
    bar.resize(100, 40);
    auto* image = new SymbolImage(QStringLiteral("link"), 18, Theme::hint(), &bar);
    image->move(10, 10);
    // The image covers x and y from 10 to 27, so a child that took mouse events would be found at
    // this point.
    EXPECT_EQ(bar.childAt(19, 19), nullptr);
}
