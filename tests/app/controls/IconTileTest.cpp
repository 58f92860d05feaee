// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/QtApplicationEnvironment.h"

#include "controls/IconTile.h"

#include <QTest>

using namespace quillora;

namespace {

// Sum of the absolute channel differences, from 0 for equal colours to 765 between black and
// white. Alpha is ignored.
int distance(QColor a, QColor b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

} // namespace

TEST(IconTileTest, AFilledTileIsAlwaysTheAccentGradientWithAWhiteSymbol)
{
    for (const bool dark : { false, true }) {
        IconTile tile(42);
        tile.setPalette(test::desktopPalette(dark));
        // A danger tint is passed together with the filled flag to show that filling overrides it;
        // the last check in the loop confirms that no danger colour reaches the corner.
        tile.configure(QStringLiteral("stop.fill"), Theme::danger(), true);
        EXPECT_EQ(tile.currentSymbolColor(), QColor(Qt::white));
        const QImage image = tile.grab().toImage();
        const QColor accent = Theme::accent().resolved(&tile);
        const QColor accentDeep = Theme::accentDeep().resolved(&tile);
        // Top-left corner area leans to accent, bottom-right to accentDeep; the middle holds the white symbol.
        EXPECT_LT(distance(image.pixelColor(6, 6), accent), distance(image.pixelColor(6, 6), accentDeep));
        // The corners are judged by which end of the gradient they are nearer to, since neither
        // sample sits exactly on an end colour.
        EXPECT_LT(distance(image.pixelColor(35, 35), accentDeep), distance(image.pixelColor(35, 35), accent));
        EXPECT_EQ(image.pixelColor(21, 21), QColor(Qt::white));
        EXPECT_GT(distance(image.pixelColor(6, 6), Theme::danger().resolved(&tile)), 60);
    }
}

TEST(IconTileTest, ATintedTileIsAFaintWashWithTheSymbolInItsColour)
{
    IconTile tile(38);
    tile.configure(QStringLiteral("stop.fill"), Theme::danger(), false);
    EXPECT_EQ(tile.size(), QSize(38, 38));
    const QImage image = tile.grab().toImage();
    const QColor danger = Theme::danger().resolved(&tile);
    // 19 is half of 38, so this is the centre of the tile, covered by the solid symbol.
    EXPECT_EQ(image.pixelColor(19, 19).rgb(), danger.rgb());
    // Five pixels from the left edge at half height is inside the tile but clear of the symbol, so
    // only the wash is seen.
    const QColor wash = image.pixelColor(5, 19);
    const QColor window = tile.palette().color(QPalette::Window);
    EXPECT_GT(distance(wash, window), 10);
    // The two limits bracket the wash: more than 10 away from the window so it can be seen, yet
    // under a quarter of the way to full danger so it stays faint.
    EXPECT_LT(distance(wash, window), distance(danger, window) / 4);
}
