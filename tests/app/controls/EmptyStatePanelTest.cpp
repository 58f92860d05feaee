// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/QtApplicationEnvironment.h"

#include "controls/EmptyStatePanel.h"
#include "controls/IconTile.h"
#include "controls/Keycap.h"
#include "controls/ThemedLabel.h"

#include <QTest>

using namespace quillora;

TEST(KeycapTest, AKeyCapIsTwentyHighAndAtLeastTwentyTwoWide)
{
    // Must be the font the key cap uses, since the expected widths below are computed from it.
    const QFontMetricsF metrics(Theme::font(11, QFont::DemiBold));
    const QString keys[] = { QStringLiteral("↩"), QStringLiteral("V"), QStringLiteral("Ctrl"), QStringLiteral("Return"),
        QStringLiteral("Shift + Tab") };
    for (const QString& key : keys) {
        const Keycap cap(key);
        const int textWidth = int(std::ceil(metrics.horizontalAdvance(key)));
        EXPECT_EQ(cap.sizeHint().height(), 20);
        // The width is the text rounded up plus 12, but at least 22: text 8 wide would give 20 and
        // is raised to 22, while text 30 wide gives 42.
        EXPECT_EQ(cap.sizeHint().width(), std::max(22, textWidth + 12)) << key.toStdString();
    }
    EXPECT_EQ(Keycap(QStringLiteral("↩")).sizeHint().width(), 22);
    EXPECT_GT(Keycap(QStringLiteral("Return")).sizeHint().width(), 22);
}

TEST(EmptyStatePanelTest, HintsFollowTheMessageWithTheirKeyCaps)
{
    // The first hint has two keys and the second has one, which makes three key caps but only two
    // labels.
    EmptyStatePanel view(QStringLiteral("arrow.down"), QStringLiteral("Nothing in the queue"),
        QStringLiteral("Paste a link above and press Download."),
        { { { QStringLiteral("Ctrl"), QStringLiteral("V") }, QStringLiteral("Paste") },
            { { QStringLiteral("↩") }, QStringLiteral("Download") } });
    view.resize(600, 500);
    view.show();
    // Positions are read only once the view is on screen, when its layouts have been applied.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));

    ASSERT_NE(view.hintRow(), nullptr);
    const auto caps = view.hintRow()->findChildren<Keycap*>();
    ASSERT_EQ(caps.size(), 3);
    EXPECT_EQ(caps[0]->key(), QStringLiteral("Ctrl"));
    // Gaps are measured from the right edge of one widget to the left edge of the next: 4 between
    // caps of the same hint, and 7 from the last cap to its label.
    EXPECT_EQ(caps[1]->x() - (caps[0]->x() + caps[0]->width()), 4);
    const auto labels = view.hintRow()->findChildren<ThemedLabel*>();
    ASSERT_EQ(labels.size(), 2);
    EXPECT_EQ(labels[0]->x() - (caps[1]->x() + caps[1]->width()), 7);
    // Hint groups stand 14 apart; the second one starts with its key cap.
    EXPECT_EQ(caps[2]->x() - (labels[0]->x() + labels[0]->width()), 14);
    EXPECT_EQ(labels[1]->x() - (caps[2]->x() + caps[2]->width()), 7);

    // The tile is filled with the accent; the stack hangs 20 above the centre, centred horizontally.
    EXPECT_TRUE(view.tile()->isFilled());
    EXPECT_EQ(view.tile()->size(), QSize(72, 72));
    // The stack's geometry is in the view's coordinates, so it can be compared with the view's
    // centre. The tolerance of 1 absorbs integer rounding.
    const QRect content = view.content()->geometry();
    EXPECT_NEAR(content.center().x(), view.width() / 2, 1);
    EXPECT_NEAR(content.center().y(), view.height() / 2 - 20, 1);
    // Maps the label's bottom edge into the stack's coordinates, so that the gap to the hint row
    // is measured in one system.
    const int messageBottom = view.messageLabel()->mapTo(view.content(), QPoint(0, view.messageLabel()->height())).y();
    EXPECT_EQ(view.hintRow()->y() - messageBottom, 18);
    // 72 is the tile's height, so this is the gap between the tile's bottom and the title.
    EXPECT_EQ(view.titleLabel()->y() - (view.tile()->y() + 72), 20);
    EXPECT_EQ(view.messageLabel()->y() - (view.titleLabel()->y() + view.titleLabel()->height()), 10);
}

TEST(EmptyStatePanelTest, WithoutHintsThereIsNoHintRowAndNothingAfterTheMessage)
{
    EmptyStatePanel view(QStringLiteral("clock"), QStringLiteral("No downloads yet"),
        QStringLiteral("Finished downloads appear here. History stays on this computer and can be cleared in "
                       "Settings."),
        {});
    view.resize(600, 500);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    EXPECT_EQ(view.hintRow(), nullptr);
    EXPECT_TRUE(view.findChildren<Keycap*>().isEmpty());
    const QWidget* message = view.messageLabel();
    // The message ends exactly where the stack does, so no leftover spacing remains where the hint
    // row would have been.
    EXPECT_EQ(message->y() + message->height(), view.content()->height());
    // A long message wraps at 340.
    EXPECT_EQ(message->width(), 340);
    // Taller than a single line of its font, which shows that the text really wrapped.
    EXPECT_GT(message->height(), message->fontMetrics().height());
}

TEST(EmptyStatePanelTest, ANarrowViewShortensTheTitleInsteadOfCuttingIt)
{
    // This title is much wider than the 160 pixels the view gets, so its natural width cannot be
    // used.
    EmptyStatePanel view(QStringLiteral("clock"), QStringLiteral("A title far too long for a narrow window to show"),
        QStringLiteral("Short."), {});
    view.resize(160, 400);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    // A centred stack wider than the view would start at a negative x, so both edges are checked.
    EXPECT_GE(view.content()->x(), 0);
    EXPECT_LE(view.content()->x() + view.content()->width(), view.width());
    EXPECT_LE(view.titleLabel()->width(), view.width());
}
