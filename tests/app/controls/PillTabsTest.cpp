// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/PillTabs.h"
#include "support/QtApplicationEnvironment.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QPropertyAnimation>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace quillora;
using namespace Qt::StringLiterals;

TEST(PillTabsTest, CountsShowInTheSegmentsOnlyAboveZero)
{
    PillTabs tabs({ u"Queue"_s, u"History"_s });
    EXPECT_EQ(tabs.button(0)->accessibleName(), u"Queue"_s);
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(tabs.button(0))->state().selected);
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(tabs.button(1))->state().selected);
    const int plainWidth = tabs.button(0)->sizeHint().width();

    tabs.setCount(3, 0);
    EXPECT_EQ(tabs.count(0), 3);
    EXPECT_EQ(tabs.button(0)->accessibleName(), u"Queue, 3"_s);
    EXPECT_GT(tabs.button(0)->sizeHint().width(), plainWidth) << "the number takes room";

    tabs.setCount(0, 0);
    EXPECT_EQ(tabs.button(0)->accessibleName(), u"Queue"_s);
    EXPECT_EQ(tabs.button(0)->sizeHint().width(), plainWidth);

    // Indices out of range change nothing.
    tabs.setCount(5, 2);
    tabs.setCount(5, -1);
    EXPECT_EQ(tabs.count(0), 0);
    EXPECT_EQ(tabs.count(1), 0);
}

TEST(PillTabsTest, SelectingMovesTheThumbAndReportsTheIndex)
{
    PillTabs tabs({ u"Queue"_s, u"History"_s });
    tabs.setCount(12, 1);
    tabs.resize(tabs.sizeHint());
    tabs.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tabs));
    EXPECT_EQ(tabs.thumb()->geometry(), tabs.button(0)->geometry());

    QSignalSpy changes(&tabs, &PillTabs::onChange);
    QTest::mouseClick(tabs.button(1), Qt::LeftButton);
    EXPECT_EQ(tabs.selectedIndex(), 1);
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes.at(0).at(0).toInt(), 1);
    EXPECT_EQ(tabs.button(1)->accessibleName(), u"History, 12"_s);
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(tabs.button(1))->state().selected);
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(tabs.button(0))->state().selected);

    // The thumb slides over; when the slide is over it covers the selected segment.
    QSignalSpy moved(tabs.findChild<QPropertyAnimation*>(), &QAbstractAnimation::finished);
    ASSERT_TRUE(moved.wait());
    EXPECT_EQ(tabs.thumb()->geometry(), tabs.button(1)->geometry());

    // Clicking the selected segment does nothing; select() out of range does nothing.
    QTest::mouseClick(tabs.button(1), Qt::LeftButton);
    tabs.select(2);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(tabs.selectedIndex(), 1);

    // select() with the current index still reports it (the window relies on that to show the pane).
    tabs.select(1);
    EXPECT_EQ(changes.count(), 2);
}
