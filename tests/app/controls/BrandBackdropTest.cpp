// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/QtApplicationEnvironment.h"

#include "controls/BrandBackdrop.h"
#include "theme/Theme.h"

using namespace quillora;

namespace {

// Sums the absolute red, green and blue differences between one pixel and the window colour. The
// result is 0 where no glow reaches and grows with its strength, so it can be compared between
// appearances with different backgrounds.
int glowStrength(bool dark, QPoint where)
{
    BrandBackdrop view;
    view.setPalette(test::desktopPalette(dark));
    view.resize(400, 300);
    const QColor window = view.palette().color(QPalette::Window);
    const QColor pixel = view.grab().toImage().pixelColor(where);
    return std::abs(pixel.red() - window.red()) + std::abs(pixel.green() - window.green())
        + std::abs(pixel.blue() - window.blue());
}

} // namespace

TEST(BrandBackdropTest, TheGlowIsStrongerInTheDarkAppearance)
{
    BrandBackdrop view;
    view.setPalette(test::desktopPalette(false));
    const auto light = view.glowColors();
    // The same view is asked again after a palette change, so glow colours kept from the light
    // palette would fail here.
    view.setPalette(test::desktopPalette(true));
    const auto dark = view.glowColors();
    EXPECT_NEAR(light[0].alphaF(), 0.13, 0.005);
    EXPECT_NEAR(light[1].alphaF(), 0.04, 0.005);
    EXPECT_NEAR(dark[0].alphaF(), 0.2, 0.005);
    EXPECT_NEAR(dark[1].alphaF(), 0.07, 0.005);
    // The last colour is fully transparent, which lets the glow end without a visible edge.
    EXPECT_EQ(dark[2].alpha(), 0);

    EXPECT_GT(glowStrength(true, { 200, 2 }), glowStrength(false, { 200, 2 }));
}

TEST(BrandBackdropTest, TheGlowFadesFromTheTopCentreToTheWindowColour)
{
    for (const bool dark : { false, true }) {
        const int centre = glowStrength(dark, { 200, 2 });
        EXPECT_GT(centre, 10);
        EXPECT_LT(glowStrength(dark, { 200, 150 }), centre);
        EXPECT_LT(glowStrength(dark, { 10, 2 }), centre);
        // The view is 300 high, so 0.85 of it is row 255, and row 299 must match the window colour
        // exactly.
        EXPECT_EQ(glowStrength(dark, { 200, 299 }), 0); // beyond 0.85 of the height there is no glow
    }
}
