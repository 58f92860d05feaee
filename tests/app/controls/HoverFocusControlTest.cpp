// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/PointerEvents.h"
#include "support/QtApplicationEnvironment.h"

#include "controls/HoverFocusControl.h"

#include <QAbstractButton>
#include <QTest>

using namespace quillora;

namespace {

// Makes protected members of the template public so the tests can call them, and inherits its
// constructors. QAbstractButton is the base because the template needs a real widget to extend.
class Probe final : public HoverFocusControl<QAbstractButton> {
public:
    using HoverFocusControl::hasKeyboardFocus;
    using HoverFocusControl::HoverFocusControl;
    using HoverFocusControl::setHoverInInactiveWindow;

protected:
    // paintEvent is pure virtual in QAbstractButton, so an empty body is needed before a Probe can
    // be created.
    void paintEvent(QPaintEvent*) override { }
};

} // namespace

TEST(HoverFocusControlTest, OnlyFocusFromTheKeyboardCounts)
{
    QWidget window;
    auto* probe = new Probe(&window);
    probe->setFocusPolicy(Qt::StrongFocus);
    auto* other = new Probe(&window);
    other->setFocusPolicy(Qt::StrongFocus);
    window.show();
    window.activateWindow();
    // Keyboard focus belongs to the active window, so the hasFocus checks below would fail without
    // this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    const struct {
        Qt::FocusReason reason;
        bool keyboard;
    } cases[] = {
        { Qt::TabFocusReason, true },
        { Qt::BacktabFocusReason, true },
        { Qt::ShortcutFocusReason, true },
        { Qt::MouseFocusReason, false },
        { Qt::OtherFocusReason, false },
    };
    for (const auto& c : cases) {
        // Focus is moved away first, because setting it on a widget that already has it sends no
        // new focus event and the reason under test would go unseen.
        other->setFocus(Qt::OtherFocusReason);
        probe->setFocus(c.reason);
        // Makes sure that focus arrived, so a false answer from hasKeyboardFocus can only come
        // from the reason.
        ASSERT_TRUE(probe->hasFocus());
        EXPECT_EQ(probe->hasKeyboardFocus(), c.keyboard) << "focus reason " << int(c.reason);
    }
    // Focus that moved on leaves no ring behind.
    probe->setFocus(Qt::TabFocusReason);
    // The second move also uses the Tab reason, so the flag must be cleared by losing focus and
    // not by a different reason.
    other->setFocus(Qt::TabFocusReason);
    EXPECT_FALSE(probe->hasKeyboardFocus());
}

TEST(HoverFocusControlTest, ThePointerHoversOnlyInTheActiveWindowUnlessToldOtherwise)
{
    QWidget window;
    auto* probe = new Probe(&window);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    test::sendEnter(probe);
    EXPECT_TRUE(probe->isHovering());
    test::sendLeave(probe);
    EXPECT_FALSE(probe->isHovering());

    Probe background; // never shown, so never in the active window
    test::sendEnter(&background);
    EXPECT_FALSE(background.isHovering());
    background.setHoverInInactiveWindow(true);
    // A new enter event is sent after the setting changes, since the earlier one was already
    // turned down.
    test::sendEnter(&background);
    EXPECT_TRUE(background.isHovering());
    test::sendLeave(&background);
    EXPECT_FALSE(background.isHovering());
}
