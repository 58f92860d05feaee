// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/QtApplicationEnvironment.h"

#include "controls/CaretBlinkTimeout.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTest>

using namespace quillora;

TEST(CaretBlinkTimeoutTest, AFieldLeftAloneStopsBlinkingUntilItIsUsedAgain)
{
    QLineEdit field;
    const int flashTime = QGuiApplication::styleHints()->cursorFlashTime();
    // With a flash time of 0 the caret would not blink at all, and the later switch to 0 could not
    // be observed.
    ASSERT_GT(flashTime, 0);
    // A 50 ms timeout keeps the test short; the waits of up to 2000 ms leave room for slow
    // machines.
    auto* timeout = new CaretBlinkTimeout(&field, 50);
    field.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&field));
    field.setFocus();

    QSignalSpy changes(QGuiApplication::styleHints(), &QStyleHints::cursorFlashTimeChanged);
    ASSERT_TRUE(changes.wait(2000));
    EXPECT_FALSE(timeout->isBlinking());
    EXPECT_EQ(QGuiApplication::styleHints()->cursorFlashTime(), 0);

    // The key press has to do two things: restart the blinking and still reach the field as text.
    QTest::keyClick(&field, Qt::Key_A);
    EXPECT_TRUE(timeout->isBlinking());
    EXPECT_EQ(QGuiApplication::styleHints()->cursorFlashTime(), flashTime);
    EXPECT_EQ(field.text(), QStringLiteral("a"));

    // Waits for the blinking to stop again, so that the deletion happens while the
    // application-wide flash time is 0 and has to be restored.
    ASSERT_TRUE(changes.wait(2000));
    delete timeout; // going away leaves the caret blinking as it found it
    EXPECT_EQ(QGuiApplication::styleHints()->cursorFlashTime(), flashTime);
}
