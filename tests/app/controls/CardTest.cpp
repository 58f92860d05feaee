// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/PointerEvents.h"
#include "support/QtApplicationEnvironment.h"

#include "controls/Card.h"

#include <QTest>

using namespace quillora;

namespace {

using test::sendEnter;
using test::sendLeave;

// Gives each test an active 200 x 120 window with a card covering x 20 to 179 and y 20 to 99,
// which leaves a margin of plain window around it. The pixel positions in the tests rely on this
// geometry.
class CardTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.resize(200, 120);
        card = new Card(&window);
        card->setGeometry(20, 20, 160, 80);
        window.show();
        window.activateWindow();
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with an
        // inactive window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // (100, 60) is the card's centre: 20 + 160 / 2 and 20 + 80 / 2. The window is grabbed instead
    // of the card so that a translucent fill is seen blended over its real background.
    QColor centrePixel() { return window.grab().toImage().pixelColor(100, 60); }

    QWidget window;
    // Owned by the window through Qt's parent link, so the fixture never deletes it.
    Card* card = nullptr;
};

} // namespace

TEST_F(CardTest, ACardWithoutHoverFillIgnoresThePointer)
{
    const QColor before = centrePixel();
    sendEnter(card);
    EXPECT_FALSE(card->tracksHover());
    EXPECT_FALSE(card->isHovering());
    EXPECT_EQ(centrePixel(), before);
}

TEST_F(CardTest, ACardWithHoverFillLightensUnderThePointerAndRecovers)
{
    card->setHoverFill(Theme::cardFillHover());
    // Sampled after the hover fill is set but before the pointer enters, so it also serves as the
    // colour to return to.
    const QColor resting = centrePixel();
    sendEnter(card);
    EXPECT_TRUE(card->isHovering());
    EXPECT_EQ(card->currentFill(), Theme::cardFillHover().resolved(card));
    EXPECT_GT(centrePixel().lightness(), resting.lightness());
    sendLeave(card);
    EXPECT_FALSE(card->isHovering());
    EXPECT_EQ(centrePixel(), resting);
}

TEST_F(CardTest, DroppingTheHoverFillEndsHoverTracking)
{
    card->setHoverFill(Theme::cardFillHover());
    // An empty optional removes the hover fill, after which entering must leave the ordinary fill
    // in place.
    card->setHoverFill(std::nullopt);
    sendEnter(card);
    EXPECT_EQ(card->currentFill(), Theme::cardFill().resolved(card));
}

TEST_F(CardTest, TheBorderIsAHairlineInsideTheCard)
{
    // White in both appearances makes the expected inside colour exact whatever the desktop theme
    // is.
    card->setFill(Theme::dynamic(Qt::white, Qt::white));
    const QImage image = window.grab().toImage();
    // The top edge (away from the corners) is the hairline drawn over the fill, darker than the inside.
    EXPECT_LT(image.pixelColor(100, 20).lightness(), image.pixelColor(100, 22).lightness());
    EXPECT_EQ(image.pixelColor(100, 22), QColor(Qt::white));
    // Corners are rounded: the very corner pixel shows the window, not the card.
    EXPECT_EQ(image.pixelColor(20, 20), window.palette().color(QPalette::Window));
}
