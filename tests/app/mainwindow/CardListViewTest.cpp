// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/QtApplicationEnvironment.h"

#include "mainwindow/CardListView.h"

#include <QPainter>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTest>

using namespace quillora;

namespace {

// Rows 60 high plus the list's spacing below each.
class FixedDelegate final : public QStyledItemDelegate {
public:
    // The row includes the gap below the card, and cardRect() takes it off again: rows lie 70
    // apart while the cards are 60 high.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override
    {
        return { option.rect.width(), 60 + CardListView::rowSpacing };
    }
    void paint(QPainter*, const QStyleOptionViewItem&, const QModelIndex&) const override { }
};

// Fills itself with one vivid colour, so a background painted by the list on top of it would show
// in the pixels.
class PaintedBackdrop final : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(10, 200, 30));
    }
};

struct ShownList {
    explicit ShownList(int rows)
    {
        for (int i = 0; i < rows; ++i)
            model.appendRow(new QStandardItem(QString::number(i)));
        list.setItemDelegate(&delegate);
        list.setModel(&model);
        // A fixed height decides which rows are in view: at 70 a row only the first few of a long
        // list fit into 400.
        list.resize(500, 400);
        list.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&list));
    }

    // The list owns neither its model nor its delegate. Both are declared before it, so they are
    // destroyed after it and it never points at something gone.
    QStandardItemModel model;
    FixedDelegate delegate;
    CardListView list;
};

} // namespace

TEST(CardListViewTest, CardsStackFromTheTopInsetAndSpaced)
{
    ShownList shown(3);
    for (int row = 0; row < 3; ++row) {
        const QRect card = CardListView::cardRect(shown.list.visualRect(shown.model.index(row, 0)));
        // cardRect() works in the viewport's coordinates; mapping to the list adds the margin
        // around the viewport, which is part of the inset being checked.
        const QPoint topLeft = shown.list.viewport()->mapTo(&shown.list, card.topLeft());
        // Row 2, for example, starts 140 below the top inset.
        EXPECT_EQ(topLeft, QPoint(CardListView::insets.left(), CardListView::insets.top() + row * 70)) << row;
        EXPECT_EQ(card.width(), shown.list.viewport()->width() - 48);
        EXPECT_EQ(card.height(), 60);
    }
}

TEST(CardListViewTest, TheClockRunsOnlyWhileAMovingRowIsInViewAndTheWindowIsNotMinimised)
{
    ShownList shown(100);
    int moving = 50;
    // The callback reads the variable afresh each time, so the test can change which row moves
    // without telling the list.
    shown.list.setAnimated([&](const QModelIndex& index) { return index.row() == moving; });
    // Row 50 starts about 3500 down in a view 400 high.
    EXPECT_FALSE(shown.list.isAnimating()) << "the moving row is far below";

    shown.list.scrollTo(shown.model.index(50, 0));
    EXPECT_TRUE(shown.list.isAnimating());

    shown.list.showMinimized();
    // The change of window state reaches the list as an event, which has to be processed before
    // the clock can react. Hiding and showing below take effect within the call.
    QCoreApplication::processEvents();
    EXPECT_FALSE(shown.list.isAnimating());
    shown.list.showNormal();
    QCoreApplication::processEvents();
    EXPECT_TRUE(shown.list.isAnimating());

    shown.list.hide();
    EXPECT_FALSE(shown.list.isAnimating());
    shown.list.show();
    EXPECT_TRUE(shown.list.isAnimating());

    // When the reason ends, the next frame finds nothing to move and the clock stops.
    moving = -1;
    // Three intervals leave room for at least one frame, which is when the list asks again and
    // finds no moving row.
    QTest::qWait(3 * CardListView::frameIntervalMs);
    EXPECT_FALSE(shown.list.isAnimating());
}

TEST(CardListViewTest, TheListIsDrawnOverWhatLiesBehindIt)
{
    PaintedBackdrop window;
    window.resize(300, 200);
    // Owned by the window as its child, so the test does not delete it.
    auto* list = new CardListView(&window);
    list->setGeometry(window.rect());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QImage image = window.grab().toImage();
    // Two points near opposite corners and the middle, to catch a background painted over only
    // part of the area.
    for (const QPoint point : { QPoint(5, 5), QPoint(150, 100), QPoint(290, 190) })
        EXPECT_EQ(image.pixelColor(point), QColor(10, 200, 30));
}
