/*
 * Exercises a status badge through its reported state, its accessible interface and a grabbed
 * image. The two pulse tests give the badge a parent window, because the animation depends on the
 * badge being on screen as well as on its configuration. The other two use parentless badges,
 * since size, role and painting need no shown window. In each test a call to configure comes
 * before the checks on what it set: text, colour and whether to pulse.
 */
#include "support/QtApplicationEnvironment.h"

#include "controls/BadgeView.h"

#include <QAccessible>
#include <QTest>
#include <QVariantAnimation>

using namespace quillora;

TEST(BadgeViewTest, ThePulseRunsOnlyWhileThePulsingBadgeIsShownInAWindow)
{
    QWidget window;
    auto* badge = new BadgeView(&window);
    // Asking for a pulse and running one are separate states: before the window is shown,
    // isPulsing is already true while isPulseRunning is still false.
    badge->configure(QStringLiteral("Downloading"), Theme::success(), true);
    EXPECT_TRUE(badge->isPulsing());
    EXPECT_FALSE(badge->isPulseRunning());

    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(badge->isPulseRunning());

    badge->configure(QStringLiteral("Completed"), Theme::success(), false);
    EXPECT_FALSE(badge->isPulseRunning());
    // Stopping has to put the dot back to full opacity; otherwise a badge stopped halfway through
    // a fade would keep a dimmed dot.
    EXPECT_DOUBLE_EQ(badge->dotOpacity(), 1.0);

    badge->configure(QStringLiteral("Downloading"), Theme::success(), true);
    EXPECT_TRUE(badge->isPulseRunning());
    window.hide();
    EXPECT_FALSE(badge->isPulseRunning());
    window.show();
    EXPECT_TRUE(badge->isPulseRunning());

    // Taken out of its window (as a list does with a row it drops), it stops.
    badge->hide();
    // Clearing the parent also takes the badge out of the window's ownership, so the test has to
    // delete it itself.
    badge->setParent(nullptr);
    EXPECT_FALSE(badge->isPulseRunning());
    delete badge;
}

TEST(BadgeViewTest, ThePulseFadesTheDotToAQuarterAndBackOverNinetyHundredthsOfASecondEachWay)
{
    QWidget window;
    auto* badge = new BadgeView(&window);
    window.show();
    badge->configure(QStringLiteral("Live"), Theme::danger(), true);
    auto* pulse = badge->findChild<QVariantAnimation*>();
    ASSERT_NE(pulse, nullptr);
    EXPECT_EQ(pulse->loopCount(), -1);
    // The fade is linear: 450 of 900 ms covers half of the 0.75 drop, giving 1.0 - 0.375 = 0.625,
    // and 1350 ms is the same point on the way back.
    const std::pair<int, qreal> samples[] = { { 0, 1.0 }, { 450, 0.625 }, { 900, 0.25 }, { 1350, 0.625 } };
    for (const auto& [milliseconds, opacity] : samples) {
        // Setting the animation's time directly samples exact moments without waiting on a real
        // clock.
        pulse->setCurrentTime(milliseconds);
        EXPECT_NEAR(badge->dotOpacity(), opacity, 1e-9) << milliseconds;
    }
}

TEST(BadgeViewTest, TheBadgeHugsItsTextAndReadsAsStaticText)
{
    BadgeView shortBadge;
    shortBadge.configure(QStringLiteral("Live"), Theme::info(), false);
    BadgeView longBadge;
    longBadge.configure(QStringLiteral("Interrupted by the system"), Theme::warning(), false);
    EXPECT_EQ(shortBadge.sizeHint().height(), 20);
    EXPECT_LT(shortBadge.sizeHint().width(), longBadge.sizeHint().width());
    EXPECT_EQ(shortBadge.sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);

    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&longBadge);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::StaticText);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Interrupted by the system"));
}

TEST(BadgeViewTest, DotLabelAndWashAreDrawnInTheBadgeColour)
{
    BadgeView badge;
    badge.configure(QStringLiteral("Failed"), Theme::danger(), false);
    badge.resize(badge.sizeHint());
    const QImage image = badge.grab().toImage();
    const QColor danger = Theme::danger().resolved(&badge);
    EXPECT_EQ(image.pixelColor(11, 10).rgb(), danger.rgb()); // the dot's centre
    // Four pixels in from the right edge lies past the text, so only the background wash is
    // sampled.
    const QColor wash = image.pixelColor(badge.width() - 4, 10);
    EXPECT_GT(wash.red(), wash.green()); // a faint red, neither the window nor the full colour
    EXPECT_NE(wash.rgb(), danger.rgb());
}
