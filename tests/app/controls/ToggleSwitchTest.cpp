// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/QtApplicationEnvironment.h"

#include "controls/ToggleSwitch.h"
#include "theme/Theme.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QSignalSpy>
#include <QTest>

using namespace quillora;

// Drives a switch the way a user, assistive technology and code do, and checks its state, its
// animation and its painted pixels. The fixture puts a fresh switch, off at first, into an active
// window for each test. Clicks, keys and accessibility actions are followed through the toggled
// signal and isChecked(). The painting tests set the state from code, which moves the knob without
// a slide, so an image grabbed right afterwards shows the final position.
class ToggleSwitchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        toggle = new ToggleSwitch(&window);
        window.show();
        window.activateWindow();
        // Keyboard focus needs an active window. A failed assertion in SetUp keeps the test body
        // from running.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    QWidget window;
    // The window is its parent and deletes it, so the fixture must not.
    ToggleSwitch* toggle = nullptr;
};

TEST_F(ToggleSwitchTest, ClickSpaceAndAccessibilityEachFlipTheSwitchOnce)
{
    QSignalSpy toggled(toggle, &QAbstractButton::toggled);
    QTest::mouseClick(toggle, Qt::LeftButton);
    EXPECT_TRUE(toggle->isChecked());

    toggle->setFocus(Qt::TabFocusReason);
    QTest::keyClick(toggle, Qt::Key_Space);
    EXPECT_FALSE(toggle->isChecked());

    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(toggle);
    ASSERT_NE(accessible, nullptr);
    ASSERT_NE(accessible->actionInterface(), nullptr);
    // Goes through the same interface a screen reader uses, so the switch must offer the standard
    // toggle action.
    accessible->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(toggle->isChecked());

    // Exactly three signals, one for each kind of input; a control that handled a press twice
    // would give more. The size is asserted first because at() needs valid indices.
    ASSERT_EQ(toggled.size(), 3);
    EXPECT_EQ(toggled.at(0).at(0).toBool(), true);
    EXPECT_EQ(toggled.at(1).at(0).toBool(), false);
    EXPECT_EQ(toggled.at(2).at(0).toBool(), true);
}

TEST_F(ToggleSwitchTest, AssistiveTechnologySeesACheckBoxWithItsState)
{
    toggle->setAccessibleName(QStringLiteral("Organize into a folder per site"));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(toggle);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::CheckBox);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Organize into a folder per site"));
    EXPECT_TRUE(accessible->state().checkable);
    EXPECT_FALSE(accessible->state().checked);
    toggle->setChecked(true);
    // The interface fetched before the change is asked again, so the state has to be read from the
    // switch at each call.
    EXPECT_TRUE(accessible->state().checked);
}

TEST_F(ToggleSwitchTest, TheKnobSlidesWhenTheUserFlipsItAndJumpsWhenCodeSetsIt)
{
    // This puts the knob at 1.0 at once, so the click below has the full way back to 0.0 to slide.
    toggle->setChecked(true);
    EXPECT_FALSE(toggle->isSliding());
    EXPECT_DOUBLE_EQ(toggle->knobPosition(), 1.0);

    QTest::mouseClick(toggle, Qt::LeftButton);
    EXPECT_FALSE(toggle->isChecked());
    EXPECT_TRUE(toggle->isSliding());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !toggle->isSliding(); }));
    EXPECT_DOUBLE_EQ(toggle->knobPosition(), 0.0);
}

TEST_F(ToggleSwitchTest, TheTrackTakesTheAccentWhenOn)
{
    // A point 6 pixels into the track at half its height. With the switch on, the knob is at the
    // other end and the track shows here.
    const QPoint trackPoint(ToggleSwitch::margin + 6, ToggleSwitch::margin + ToggleSwitch::trackHeight / 2);
    const QColor off = toggle->grab().toImage().pixelColor(trackPoint);
    toggle->setChecked(true);
    const QColor on = toggle->grab().toImage().pixelColor(trackPoint);
    // The gradient runs over the track from accent to accentDeep.
    const QColor expected = Theme::blend(Theme::accent().resolved(toggle), Theme::accentDeep().resolved(toggle),
        (trackPoint.x() + 0.5 - ToggleSwitch::margin) / ToggleSwitch::trackWidth);
    // The blend uses the middle of the pixel, 6.5 pixels into the track, and the tolerance of 6
    // per channel leaves room for rounding in the gradient.
    EXPECT_NEAR(on.red(), expected.red(), 6);
    EXPECT_NEAR(on.green(), expected.green(), 6);
    EXPECT_NEAR(on.blue(), expected.blue(), 6);
    EXPECT_GT(std::abs(off.green() - on.green()), 60);
}

TEST_F(ToggleSwitchTest, RightToLeftTheKnobOfASwitchThatIsOnIsOnTheLeft)
{
    // The knob is white; the track under it is not, on or off.
    const auto knobOnLeft = [&] {
        const QImage image = toggle->grab().toImage();
        const int y = ToggleSwitch::margin + ToggleSwitch::trackHeight / 2;
        const QColor left = image.pixelColor(ToggleSwitch::margin + 8, y);
        // Mirrors the left point: the last pixel of the track is at trackWidth - 1, and 8 pixels
        // further in is trackWidth - 9.
        const QColor right = image.pixelColor(ToggleSwitch::margin + ToggleSwitch::trackWidth - 9, y);
        return left.lightness() > right.lightness();
    };
    struct Case {
        Qt::LayoutDirection direction;
        bool checked;
        bool knobOnLeft;
    };
    // Off rests at the leading edge and on at the trailing one, so the knob is on the left for off
    // left to right and for on right to left.
    const Case cases[] = { { Qt::LeftToRight, false, true }, { Qt::LeftToRight, true, false },
        { Qt::RightToLeft, false, false }, { Qt::RightToLeft, true, true } };
    for (const Case& c : cases) {
        toggle->setLayoutDirection(c.direction);
        toggle->setChecked(c.checked);
        EXPECT_EQ(knobOnLeft(), c.knobOnLeft)
            << (c.direction == Qt::RightToLeft ? "right to left, " : "left to right, ") << (c.checked ? "on" : "off");
    }
}
