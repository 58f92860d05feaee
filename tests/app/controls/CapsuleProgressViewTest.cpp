/*
 * Tests the progress bar as a widget: the fill geometry for a given fraction, the sweep shown when
 * there is no fraction, the painted colours and what assistive technology reads. An empty optional
 * stands for indeterminate progress throughout, and setFraction switches between the two modes.
 * The sweep needs both that mode and a visible bar, so its test changes each condition in turn.
 * The remaining tests work on a bar that is never shown.
 */
#include "support/QtApplicationEnvironment.h"

#include "controls/CapsuleProgressView.h"
#include "theme/Theme.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QTest>

#include <cmath>
#include <limits>

using namespace quillora;

TEST(CapsuleProgressViewTest, TheFillIsNeverNarrowerThanItIsTall)
{
    struct Case {
        std::optional<qreal> fraction;
        QRectF expected;
    };
    // The track is 200 x 6, so 0.5 gives 100, while 0.01 gives 2 and is raised to 6. Without a
    // fraction the fill is the 56 wide band, 0.28 of the track.
    const Case cases[] = {
        { 0.0, QRectF(0, 0, 6, 6) },
        { 0.01, QRectF(0, 0, 6, 6) },
        { 0.5, QRectF(0, 0, 100, 6) },
        { 1.0, QRectF(0, 0, 200, 6) },
        { std::nullopt, QRectF(0, 0, 56, 6) },
        // Out-of-range figures are held to the track.
        { 1.7, QRectF(0, 0, 200, 6) },
        { -0.3, QRectF(0, 0, 6, 6) },
        { std::numeric_limits<qreal>::quiet_NaN(), QRectF(0, 0, 6, 6) },
    };
    CapsuleProgressView view;
    view.resize(200, 6);
    for (const auto& c : cases) {
        view.setFraction(c.fraction);
        // The failure message prints -1 for the indeterminate case, which has no number of its
        // own.
        EXPECT_EQ(view.fillRect(), c.expected) << (c.fraction ? *c.fraction : -1.0);
    }
    EXPECT_EQ(view.height(), 6);
}

TEST(CapsuleProgressViewTest, OnlyAShownIndeterminateBarSweepsAcrossTheWholeTrack)
{
    QWidget window;
    auto* view = new CapsuleProgressView(&window);
    view->setGeometry(0, 0, 200, 6);
    EXPECT_FALSE(view->isSweeping()); // not shown yet

    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_TRUE(view->isSweeping());
    const auto range = view->sweepRange();
    ASSERT_TRUE(range.has_value());
    // The band is 56 wide, so its centre runs from -28 to 200 + 28 = 228 and the band starts and
    // ends wholly off the track.
    EXPECT_DOUBLE_EQ(range->first, -28.0);
    EXPECT_DOUBLE_EQ(range->second, 228.0);

    view->resize(100, 6);
    ASSERT_TRUE(view->sweepRange().has_value());
    // Resizing during a sweep must recompute its range: at 100 wide the band is 28, so the end is
    // 100 + 14 = 114.
    EXPECT_DOUBLE_EQ(view->sweepRange()->second, 114.0);

    view->setFraction(0.5);
    EXPECT_FALSE(view->isSweeping());
    // Dropping the fraction on a visible bar has to restart the sweep by itself, with no new show
    // event.
    view->setFraction(std::nullopt);
    EXPECT_TRUE(view->isSweeping());
    window.hide();
    EXPECT_FALSE(view->isSweeping());
}

TEST(CapsuleProgressViewTest, TheFillIsTheAccentGradientOverTheRecessedTrack)
{
    CapsuleProgressView view;
    view.resize(200, 6);
    view.setFraction(0.5);
    const QImage image = view.grab().toImage();
    const QColor left = image.pixelColor(4, 3);
    // The fill ends at x = 100, so x = 96 is near its right end. Finding the deep accent there
    // shows that the gradient spans the fill and not the whole track.
    const QColor right = image.pixelColor(96, 3);
    const QColor track = image.pixelColor(150, 3);
    EXPECT_NEAR(left.red(), Theme::accent().resolved(&view).red(), 12);
    EXPECT_NEAR(right.blue(), Theme::accentDeep().resolved(&view).blue(), 12);
    // The track is only a slight shade off the window, so its lightness must stay within 20 of the
    // window's.
    EXPECT_LT(std::abs(track.lightness() - view.palette().color(QPalette::Window).lightness()), 20);
}

TEST(CapsuleProgressViewTest, AssistiveTechnologyReadsAProgressBarWithItsValue)
{
    CapsuleProgressView view;
    view.setFraction(0.25);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&view);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::ProgressBar);
    ASSERT_NE(accessible->valueInterface(), nullptr);
    EXPECT_DOUBLE_EQ(accessible->valueInterface()->currentValue().toDouble(), 0.25);
    EXPECT_DOUBLE_EQ(accessible->valueInterface()->maximumValue().toDouble(), 1.0);
    view.setFraction(std::nullopt);
    // Indeterminate progress reads as an invalid variant instead of 0, which would be announced as
    // a real value. The interface obtained earlier has to reflect the change.
    EXPECT_FALSE(accessible->valueInterface()->currentValue().isValid());
}
