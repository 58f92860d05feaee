// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/QtApplicationEnvironment.h"

#include "controls/VerticalListDocument.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

using namespace quillora;

// Checks how a scroll area lays out content given to it as a vertical list: short content stays at
// the top in its own height, long content scrolls up and down, and both take the full width of the
// viewport.
TEST(VerticalListDocumentTest, ShortContentSitsAtTheTopAtFullWidth)
{
    QScrollArea area;
    area.resize(300, 400);
    auto* content = new QWidget;
    content->setMinimumHeight(100);
    // Equal minimum and maximum fix the height at 100, so the space left in the 400-pixel area
    // must stay empty below the content.
    content->setMaximumHeight(100);
    setVerticalListContent(&area, content);
    area.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));

    EXPECT_EQ(content->mapTo(area.viewport(), QPoint(0, 0)), QPoint(0, 0));
    EXPECT_EQ(content->width(), area.viewport()->width());
    EXPECT_EQ(content->height(), 100);
    EXPECT_EQ(area.verticalScrollBar()->maximum(), 0);
}

TEST(VerticalListDocumentTest, LongContentScrollsOnlyVertically)
{
    QScrollArea area;
    area.resize(300, 400);
    auto* content = new QWidget;
    content->setMinimumSize(200, 1000);
    setVerticalListContent(&area, content);
    area.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));

    EXPECT_EQ(content->width(), area.viewport()->width());
    EXPECT_EQ(area.horizontalScrollBar()->maximum(), 0);
    EXPECT_GT(area.verticalScrollBar()->maximum(), 0);
    area.verticalScrollBar()->setValue(area.verticalScrollBar()->maximum());
    // The y just below the content's last row must meet the bottom of the viewport, so the end can
    // be reached and no gap follows it.
    EXPECT_EQ(content->mapTo(area.viewport(), QPoint(0, content->height())).y(), area.viewport()->height());
}
