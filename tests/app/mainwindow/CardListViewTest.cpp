#include "support/QtApplicationEnvironment.h"

#include "controls/Card.h"
#include "mainwindow/CardListView.h"

#include <QChildEvent>
#include <QLayout>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QTest>

using namespace quillora;

namespace {

// Records every row the stack gains or loses, so a test sees whether a call re-created anything.
class ChildWatcher final : public QObject {
public:
    int added = 0;
    int removed = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::ChildAdded && static_cast<QChildEvent*>(event)->child()->isWidgetType()) {
            ++added;
        } else if (event->type() == QEvent::ChildRemoved && static_cast<QChildEvent*>(event)->child()->isWidgetType()) {
            ++removed;
        }
        return false;
    }
};

class CardListViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        list.resize(500, 400);
        for (int i = 0; i < 4; ++i) {
            auto* row = new Card;
            row->setFixedHeight(60);
            row->setObjectName(QStringLiteral("row%1").arg(i));
            rows.append(row);
        }
        list.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    }

    void TearDown() override
    {
        // Rows the list dropped belong to the test.
        for (QWidget* row : rows) {
            if (row->parent() == nullptr) {
                delete row;
            }
        }
    }

    // The rows in the order they stand on screen.
    QList<QWidget*> onScreenOrder()
    {
        list.stack()->layout()->activate();
        QList<QWidget*> visible;
        for (QWidget* row : rows) {
            if (row->parent() != nullptr && row->isVisible()) {
                visible.append(row);
            }
        }
        std::sort(visible.begin(), visible.end(), [](QWidget* a, QWidget* b) { return a->y() < b->y(); });
        return visible;
    }

    CardListView list;
    QList<QWidget*> rows;
};

} // namespace

TEST_F(CardListViewTest, RowsStackFromTheTopInsetAndSpaced)
{
    list.setRows(rows);
    EXPECT_EQ(onScreenOrder(), rows);
    const int viewportWidth = list.scrollArea()->viewport()->width();
    for (int i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i]->geometry(), QRect(24, 2 + i * 70, viewportWidth - 48, 60)) << i;
    }
}

TEST_F(CardListViewTest, TheSameRowsInTheSameOrderChangeNothing)
{
    list.setRows(rows);
    ChildWatcher watcher;
    list.stack()->installEventFilter(&watcher);
    const auto geometries = [&] {
        QList<QRect> result;
        for (QWidget* row : rows) {
            result.append(row->geometry());
        }
        return result;
    };
    const QList<QRect> before = geometries();
    list.setRows(QList<QWidget*>(rows));
    QCoreApplication::processEvents();
    EXPECT_EQ(watcher.added + watcher.removed, 0);
    EXPECT_EQ(geometries(), before);
}

TEST_F(CardListViewTest, ReversingReordersTheSameWidgetsWithoutCreatingOrRemovingAny)
{
    list.setRows(rows);
    ChildWatcher watcher;
    list.stack()->installEventFilter(&watcher);
    QList<QWidget*> reversed(rows.crbegin(), rows.crend());
    list.setRows(reversed);
    EXPECT_EQ(list.rows(), reversed);
    EXPECT_EQ(onScreenOrder(), reversed);
    EXPECT_EQ(watcher.added, 0);
    EXPECT_EQ(watcher.removed, 0);
}

TEST_F(CardListViewTest, RowsNotListedAreRemovedAndNewOnesInsertedInPlace)
{
    list.setRows({ rows[0], rows[1], rows[2] });
    list.setRows({ rows[3], rows[1] });
    EXPECT_EQ(list.rows(), (QList<QWidget*> { rows[3], rows[1] }));
    EXPECT_EQ(onScreenOrder(), (QList<QWidget*> { rows[3], rows[1] }));
    EXPECT_EQ(rows[0]->parent(), nullptr);
    EXPECT_FALSE(rows[0]->isVisible());
    EXPECT_EQ(rows[2]->parent(), nullptr);

    // A dropped row can come back later, as a filter being cleared would bring it.
    list.setRows(rows);
    EXPECT_EQ(onScreenOrder(), rows);
}

TEST_F(CardListViewTest, AnEmptyListRemovesEveryRow)
{
    list.setRows(rows);
    list.setRows({});
    EXPECT_TRUE(list.rows().isEmpty());
    for (QWidget* row : rows) {
        EXPECT_EQ(row->parent(), nullptr);
        EXPECT_FALSE(row->isVisible());
    }
}

TEST_F(CardListViewTest, RepeatedAndNullEntriesAreShownOnce)
{
    list.setRows({ rows[0], nullptr, rows[1], rows[0] });
    EXPECT_EQ(list.rows(), (QList<QWidget*> { rows[0], rows[1] }));
    EXPECT_EQ(list.stack()->layout()->count(), 2);
}

TEST_F(CardListViewTest, RowsKeepTheirStateWhenMoved)
{
    auto* card = static_cast<Card*>(rows[2]);
    card->setHoverFill(Theme::cardFillHover());
    card->setHovering(true);
    const QPointer<QWidget> guard(card);
    list.setRows(rows);
    list.setRows({ rows[2], rows[0] });
    ASSERT_FALSE(guard.isNull());
    EXPECT_TRUE(card->isHovering());
    EXPECT_EQ(list.rows().first(), card);
}

namespace {

// Paints itself in a colour that is not in any palette, as the window backdrop does.
class PaintedBackdrop final : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), QColor(10, 200, 30)); }
};

} // namespace

TEST(CardListViewBackgroundTest, TheListIsDrawnOverWhatLiesBehindIt)
{
    PaintedBackdrop window;
    window.resize(300, 200);
    auto* list = new CardListView(&window);
    list->setGeometry(window.rect());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QImage image = window.grab().toImage();
    for (const QPoint point : { QPoint(5, 5), QPoint(150, 100), QPoint(290, 190) }) {
        EXPECT_EQ(image.pixelColor(point), QColor(10, 200, 30));
    }
}
