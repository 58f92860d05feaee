// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/QtApplicationEnvironment.h"

#include "controls/Card.h"
#include "theme/Theme.h"

#include <QPointer>
#include <QTest>

using namespace quillora;

namespace {

// Starts from the light desktop palette and replaces just the window colour and its text, so a
// test can choose the lightness it wants while the other roles stay the same.
QPalette paletteWithWindow(QColor window, QColor text = Qt::black)
{
    QPalette palette = test::desktopPalette(false);
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    return palette;
}

// Counts paint events as an event filter, so a test can see that a widget was repainted without
// subclassing it.
class PaintCounter final : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            ++paints;
        }
        // Returning false lets the event go on to the widget, which still paints as usual.
        return false;
    }
};

} // namespace

TEST(ThemeTest, PairsResolveByTheLightnessOfTheWindowColour)
{
    const ThemeColor color = Theme::dynamic(QColor(1, 2, 3), QColor(4, 5, 6));
    struct Case {
        QColor window;
        QColor expected;
    };
    const Case cases[] = {
        { QColor(255, 255, 255), QColor(1, 2, 3) },
        { QColor(128, 128, 128), QColor(1, 2, 3) }, // lightness 128 is still light
        { QColor(127, 127, 127), QColor(4, 5, 6) }, { QColor(0, 0, 0), QColor(4, 5, 6) },
        { QColor(20, 40, 90), QColor(4, 5, 6) }, // a dark blue window is dark although its blue is high
    };
    // Lightness here is the mean of the largest and smallest component. For (20, 40, 90) that is
    // (90 + 20) / 2 = 55, well under 128, so the second colour of the pair is expected.
    for (const auto& c : cases) {
        EXPECT_EQ(color.resolved(paletteWithWindow(c.window)), c.expected) << c.window.name().toStdString();
    }
}

TEST(ThemeTest, LabelColoursAreTheWindowTextAtFallingStrength)
{
    const QPalette palette = paletteWithWindow(QColor(30, 30, 30), QColor(240, 230, 220));
    const std::pair<const ThemeColor*, qreal> cases[] = {
        { &Theme::label(), 1.0 },
        { &Theme::secondaryLabel(), 0.55 },
        { &Theme::neutral(), 0.55 },
        { &Theme::tertiaryLabel(), 0.3 },
    };
    for (const auto& [color, alpha] : cases) {
        const QColor resolved = color->resolved(palette);
        // rgb() reports every colour as opaque, so this compares the colour alone; the strength is
        // checked separately through alpha.
        EXPECT_EQ(resolved.rgb(), QColor(240, 230, 220).rgb());
        EXPECT_NEAR(resolved.alphaF(), alpha, 0.005);
    }
}

TEST(ThemeTest, EveryPairedColourDiffersBetweenLightAndDark)
{
    const QPalette light = test::desktopPalette(false);
    const QPalette dark = test::desktopPalette(true);
    const ThemeColor* colors[] = { &Theme::accent(), &Theme::accentDeep(), &Theme::cardFill(), &Theme::cardFillHover(),
        &Theme::hairline(), &Theme::recessed(), &Theme::success(), &Theme::danger(), &Theme::warning(), &Theme::info(),
        &Theme::hint(), &Theme::neutral() };
    for (const ThemeColor* color : colors) {
        EXPECT_NE(color->resolved(light), color->resolved(dark));
    }
}

TEST(ThemeTest, BlendMixesEveryComponentIncludingAlpha)
{
    // Each component is mixed on its own, without weighting by alpha: red is 0 + (200 - 0) * 0.5 =
    // 100 although the first colour is fully transparent. A blend weighted by alpha would give
    // 200.
    const QColor mixed = Theme::blend(QColor(0, 0, 0, 0), QColor(200, 100, 50, 255), 0.5);
    EXPECT_EQ(mixed.red(), 100);
    EXPECT_EQ(mixed.green(), 50);
    EXPECT_EQ(mixed.blue(), 25);
    EXPECT_NEAR(mixed.alphaF(), 0.5, 0.01);
}

TEST(ThemeTest, ChangingTheApplicationPaletteRepaintsShownControlsInTheNewColours)
{
    QWidget window;
    window.resize(200, 100);
    // The card keeps its default fill and the badge is given one, so both ways of getting a colour
    // have to follow the palette. The window owns both as their parent.
    auto* card = new Card(&window);
    card->setGeometry(10, 10, 120, 60);
    auto* badge = new Card(&window);
    badge->setFill(Theme::danger());
    badge->setGeometry(10, 75, 60, 20);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Handles the events left from showing the window before the counters go in, so that those
    // first paints aren't taken for a reaction to the palette.
    QCoreApplication::processEvents();

    PaintCounter cardPaints;
    PaintCounter badgePaints;
    card->installEventFilter(&cardPaints);
    badge->installEventFilter(&badgePaints);
    QApplication::setPalette(test::desktopPalette(true));
    EXPECT_TRUE(QTest::qWaitFor([&] { return cardPaints.paints > 0 && badgePaints.paints > 0; }));
    EXPECT_EQ(card->currentFill(), Theme::cardFill().resolved(test::desktopPalette(true)));
    // The palette belongs to the whole application, so it goes back to light here for the tests
    // that run after this one. The check above is an EXPECT, so a failed wait still reaches this
    // line.
    QApplication::setPalette(test::desktopPalette(false));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return card->currentFill() == Theme::cardFill().resolved(test::desktopPalette(false)); }));
}
