// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/QtApplicationEnvironment.h"

#include "controls/GradientButton.h"
#include "theme/Theme.h"

#include <QTest>

using namespace quillora;

namespace {

// Grabbing renders the button afresh in its current state, so no window has to be shown and no
// repaint awaited.
QColor pixelAt(GradientButton& button, QPoint point)
{
    return button.grab().toImage().pixelColor(point);
}

} // namespace

TEST(GradientButtonTest, ASymbolAddsEighteenToTheNaturalWidthAndTheHeightIsFixed)
{
    const QString titles[] = { QStringLiteral("Download"), QStringLiteral("Go"), QStringLiteral("Add to the queue") };
    for (const QString& title : titles) {
        GradientButton plain(title);
        GradientButton withSymbol(title, QStringLiteral("arrow.down"));
        // A symbol name that cannot be found counts as no symbol, so it must not reserve the extra
        // 18 pixels.
        GradientButton unknownSymbol(title, QStringLiteral("no.such.symbol"));
        EXPECT_EQ(withSymbol.sizeHint().width() - plain.sizeHint().width(), 18);
        EXPECT_EQ(unknownSymbol.sizeHint(), plain.sizeHint());
        EXPECT_FALSE(unknownSymbol.hasSymbol());
        EXPECT_EQ(plain.sizeHint().height(), 34);
        EXPECT_EQ(withSymbol.sizeHint().height(), 34);
        // The width must exceed 36 even for the shortest title, so the text always adds to it.
        EXPECT_GT(plain.sizeHint().width(), 36);
    }
    // Guards against a fixed width: the size must follow the length of the title.
    EXPECT_LT(GradientButton(QStringLiteral("Go")).sizeHint().width(),
        GradientButton(QStringLiteral("Add to the queue")).sizeHint().width());
}

TEST(GradientButtonTest, HoverLightensPressingDarkensDisablingFades)
{
    GradientButton button(QStringLiteral("Download"), QStringLiteral("arrow.down"));
    button.resize(button.sizeHint());
    // A point of the capsule's fill, clear of the title and the symbol.
    const QPoint probe(button.width() - 12, 6);
    const QColor normal = pixelAt(button, probe);

    // The states are set directly and one at a time, each undone before the next, so that every
    // sample shows a single effect. Hovering left on, for example, would lighten the pressed
    // sample.
    button.setHovering(true);
    const QColor hovered = pixelAt(button, probe);
    button.setHovering(false);
    button.setDown(true);
    const QColor pressed = pixelAt(button, probe);
    button.setDown(false);
    button.setEnabled(false);
    const QColor disabled = pixelAt(button, probe);
    const QColor window = button.palette().color(QPalette::Window);

    EXPECT_GT(hovered.lightness(), normal.lightness());
    EXPECT_LT(pressed.lightness(), normal.lightness());
    // Disabled: the window shows through, so the colour moves towards the window's.
    const auto distance = [](QColor a, QColor b) {
        // Adds up the differences of the three channels, so 0 means the same colour; alpha plays
        // no part.
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
    };
    // Compared by distance and not by lightness, because fading towards the window lightens the
    // button in a light appearance and may darken it in a dark one.
    EXPECT_LT(distance(disabled, window), distance(normal, window));
}

TEST(GradientButtonTest, TheGradientRunsFromAccentOnTheLeftToAccentDeepOnTheRight)
{
    GradientButton button(QStringLiteral("Download"));
    button.resize(200, 34);
    const QImage image = button.grab().toImage();
    // The samples lie 18 in from each end of the 200 wide button, at half its height of 34. The
    // gradient has already moved a little by then, hence the tolerance of 16.
    const QColor left = image.pixelColor(18, 17);
    const QColor right = image.pixelColor(182, 17);
    const QColor accent = Theme::accent().resolved(&button);
    const QColor accentDeep = Theme::accentDeep().resolved(&button);
    EXPECT_NEAR(left.red(), accent.red(), 16);
    EXPECT_NEAR(left.blue(), accent.blue(), 16);
    EXPECT_NEAR(right.red(), accentDeep.red(), 16);
    EXPECT_NEAR(right.blue(), accentDeep.blue(), 16);
}

TEST(GradientButtonTest, ClickingEmitsClicked)
{
    GradientButton button(QStringLiteral("Download"));
    button.resize(button.sizeHint());
    int clicks = 0;
    QObject::connect(&button, &QAbstractButton::clicked, [&] { ++clicks; });
    // Sends a press and a release to the middle of the button, which must add up to exactly one
    // click.
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
}
