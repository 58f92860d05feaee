// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/QtApplicationEnvironment.h"

#include "controls/ThemedLabel.h"
#include "settings/SettingsGroup.h"
#include "settings/SettingsRow.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

using namespace quillora;
using namespace Qt::StringLiterals;

namespace {

// A card of rows as the settings window holds it: in a column of a fixed width.
struct Sheet {
    // Builds the card in the width a test needs: 560 by default, while 400 and 300 make long texts
    // wrap. Geometry can be read as soon as the constructor returns, because it waits until the
    // window is exposed.
    explicit Sheet(const QList<SettingsRow*>& rows, int width = 560)
        : group(new SettingsGroup(rows))
    {
        // The layout puts the group into the window as a child, so the window destroys it; `group`
        // is a plain pointer that is never deleted here.
        auto* column = new QVBoxLayout(&window);
        column->setContentsMargins(0, 0, 0, 0);
        column->addWidget(group);
        // The stretch takes the spare part of the 900 pixel height. Without it the card itself
        // would be stretched, and the exact height checks would fail.
        column->addStretch(1);
        window.resize(width, 900);
        window.show();
        // EXPECT and not ASSERT, because a fatal assertion returns from the function, which does
        // not compile in a constructor.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    QWidget window;
    SettingsGroup* group;
};

QWidget* button(const QString& title)
{
    return new QPushButton(title);
}

} // namespace

TEST(SettingsRowTest, PlacesTitleControlAndDetail)
{
    auto* withDetail = new SettingsRow(u"Default format"_s,
        u"Video downloads are merged into MP4. Audio keeps its original format unless you choose one."_s,
        button(u"Best video"_s));
    auto* plain = new SettingsRow(u"Simultaneous downloads"_s, {}, button(u"2 at a time"_s));
    Sheet sheet({ withDetail, plain }, 400);

    for (SettingsRow* row : { withDetail, plain }) {
        const QRect title = row->titleLabel()->geometry();
        const QRect control = row->control()->geometry();
        EXPECT_EQ(title.topLeft(), QPoint(16, 13));
        // QRect::right() is left + width - 1, hence the extra 1: in a row 400 wide a control
        // ending at 385 leaves 400 - 385 - 1 = 14.
        EXPECT_EQ(row->width() - control.right() - 1, 14) << "control 14 in from the trailing edge";
        EXPECT_EQ(control.width(), row->control()->sizeHint().width()) << "the control keeps its width";
        // One pixel of play, since center() rounds to whole pixels when a height is even.
        EXPECT_LE(std::abs(control.center().y() - title.center().y()), 1) << "control centred on the title";
        EXPECT_GE(control.left() - title.right() - 1, 16) << "the title ends 16 before the control";
        EXPECT_GE(row->height(), 44);
    }

    const QRect title = withDetail->titleLabel()->geometry();
    const QRect detail = withDetail->detailLabel()->geometry();
    EXPECT_EQ(detail.left(), 16);
    // bottom() + 1 is the first pixel below the title; the gap of 3 starts there.
    EXPECT_EQ(detail.top(), title.bottom() + 1 + 3);
    EXPECT_EQ(withDetail->width() - detail.right() - 1, 16);
    EXPECT_GT(detail.height(), QFontMetrics(withDetail->detailLabel()->font()).lineSpacing())
        << "the explanation wraps in a narrow row instead of being cut";
    EXPECT_EQ(withDetail->height(), detail.bottom() + 1 + 12);

    // An empty explanation creates no label at all, so the height comes from the title alone, with
    // 44 as the floor. A title from 13 to 29 gives 29 + 1 + 13 = 43, raised to 44; one ending at
    // 32 gives 46.
    EXPECT_EQ(plain->detailLabel(), nullptr);
    EXPECT_EQ(plain->height(), std::max(44, plain->titleLabel()->geometry().bottom() + 1 + 13));
}

TEST(SettingsRowTest, ARightToLeftRowIsTheMirrorImage)
{
    auto* row = new SettingsRow(u"Default format"_s, u"An explanation."_s, button(u"Best video"_s));
    Sheet sheet({ row }, 400);
    // Copies, not references: they must keep the left-to-right positions after the direction
    // changes.
    const QRect title = row->titleLabel()->geometry();
    const QRect control = row->control()->geometry();
    const QRect detail = row->detailLabel()->geometry();

    sheet.window.setLayoutDirection(Qt::RightToLeft);
    QApplication::processEvents();
    // Swaps the distances to the two edges. In a row 400 wide, a rectangle from 16 to 115 moves to
    // 400 - 1 - 115 = 284 and ends at 383, again 16 from an edge.
    const auto mirrored
        = [&](const QRect& r) { return QRect(row->width() - 1 - r.right(), r.top(), r.width(), r.height()); };
    EXPECT_EQ(row->titleLabel()->geometry(), mirrored(title));
    EXPECT_EQ(row->control()->geometry(), mirrored(control));
    EXPECT_EQ(row->detailLabel()->geometry(), mirrored(detail));
    EXPECT_LT(row->control()->geometry().right(), row->titleLabel()->geometry().left()) << "the control on the left";
}

TEST(SettingsRowTest, LongTitleWrapsOntoTwoLinesAtMostAndNeverPushesTheControl)
{
    auto* row = new SettingsRow(
        u"A title long enough to need more than two lines in a row this narrow, and then some more words"_s, {},
        button(u"Choose…"_s));
    Sheet sheet({ row }, 300);

    // The title has to be taller than one line, so it did wrap, and no taller than two, so the
    // rest of the text adds no height.
    const int line = QFontMetrics(row->titleLabel()->font()).lineSpacing();
    EXPECT_GT(row->titleLabel()->height(), line);
    EXPECT_LE(row->titleLabel()->height(), 2 * line);
    EXPECT_EQ(row->control()->width(), row->control()->sizeHint().width());
    EXPECT_EQ(row->width() - row->control()->geometry().right() - 1, 14);
}

TEST(SettingsRowTest, ControlThatGrowsIsLaidOutAgain)
{
    auto* label = new ThemedLabel(u"~/Movies"_s);
    auto* row = new SettingsRow(u"Save to"_s, {}, label);
    Sheet sheet({ row });
    const int before = label->width();

    label->setText(u"~/Movies/A much longer folder name"_s);
    QCoreApplication::processEvents(); // the posted layout request

    EXPECT_GT(label->width(), before);
    // Growing is not enough: the control must get the full width it now asks for, and its trailing
    // edge must stay 14 in, so it grows toward the title.
    EXPECT_EQ(label->width(), label->sizeHint().width());
    EXPECT_EQ(row->width() - label->geometry().right() - 1, 14);
}

TEST(SettingsGroupTest, StacksRowsWithHairlinesBetweenThem)
{
    QList<SettingsRow*> rows;
    for (const QString& title : { u"One"_s, u"Two"_s, u"Three"_s }) {
        // Just the middle row has an explanation, so the rows may differ in height and each line
        // has to follow the real bottom of the row above it.
        rows.append(new SettingsRow(title, title == u"Two"_s ? u"With an explanation."_s : QString(), button(title)));
    }
    Sheet sheet(rows);
    const SettingsGroup& group = *sheet.group;

    EXPECT_EQ(group.radius(), 12.0);
    // Three rows have two gaps. This must be fatal, because the loop below reads separators 0 and
    // 1.
    ASSERT_EQ(group.separators().size(), 2);
    EXPECT_EQ(rows.first()->y(), 0);
    EXPECT_EQ(rows.last()->geometry().bottom(), group.height() - 1);
    for (int i = 0; i < 2; ++i) {
        const QRect line = group.separators().at(i)->geometry();
        SCOPED_TRACE(i);
        EXPECT_EQ(line.height(), 1);
        EXPECT_EQ(line.left(), 16);
        EXPECT_EQ(line.right(), group.width() - 1);
        // Row, line and next row touch without a gap: if a row ends at 43, the line is at 44 and
        // the next row starts at 45.
        EXPECT_EQ(line.top(), rows.at(i)->geometry().bottom() + 1);
        EXPECT_EQ(rows.at(i + 1)->y(), line.bottom() + 1);
        EXPECT_EQ(rows.at(i)->width(), group.width());
    }
}

TEST(SettingsGroupTest, SingleRowHasNoSeparator)
{
    Sheet sheet({ new SettingsRow(
        u"Use cookies from"_s, u"Some sites only serve video to a signed-in visitor."_s, button(u"No browser"_s)) });
    EXPECT_TRUE(sheet.group->separators().isEmpty());
    EXPECT_EQ(sheet.group->height(), sheet.group->rows().first()->height());
}
