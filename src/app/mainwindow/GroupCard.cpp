// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/GroupCard.h"

#include "controls/CapsuleProgress.h"
#include "controls/IconButton.h"
#include "controls/IconTile.h"
#include "controls/TextLine.h"
#include "mainwindow/CardListView.h"
#include "text/JobText.h"
#include "theme/Theme.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLocale>
#include <QPainter>

#include <cmath>

namespace quillora::GroupCard {

namespace {

// The text column, the progress row and the card height are all derived from this side, so
// changing it moves them together.
constexpr int tileSide = 42;
constexpr qreal cardRadius = 14.0;

// The folded arrow points the way the text runs, so it turns left in a right-to-left interface;
// the unfolded one points down in both.
QString foldSymbol(const JobListModel::Group& group)
{
    if (!group.folded)
        return QStringLiteral("chevron.down");
    return QGuiApplication::isRightToLeft() ? QStringLiteral("chevron.left") : QStringLiteral("chevron.right");
}

// Rounds down, so 0.996 gives 99 and the full figure is not shown before the fraction reaches 1.
QString percent(double fraction)
{
    return QLocale().toString(int(std::floor(fraction * 100.0))) + QLocale().percent();
}

} // namespace

// Fold and remove are there for every group, the rest only when at least one item can take the
// action. A group with 3 pausable and 2 resumable items and nothing to stop or retry gets four:
// fold, pause, resume, remove. layoutFor() sizes the button strip from this list and paint() draws
// its symbols in this order, so both follow a change made here.
std::vector<JobCardDelegate::Button> buttonsFor(const JobListModel::Group& group)
{
    using Action = JobCardDelegate::Action;
    std::vector<JobCardDelegate::Button> buttons;
    buttons.push_back({ Action::toggleFold, foldSymbol(group),
        group.folded ? QCoreApplication::translate("GroupCard", "Show the %n items", nullptr, group.count())
                     : QCoreApplication::translate("GroupCard", "Hide the items"),
        QStringLiteral("foldButton") });
    if (group.pausable > 0)
        buttons.push_back({ Action::pause, QStringLiteral("pause.fill"),
            QCoreApplication::translate("GroupCard", "Pause All"), QStringLiteral("pauseAllButton") });
    if (group.resumable > 0)
        buttons.push_back({ Action::resume, QStringLiteral("play.fill"),
            QCoreApplication::translate("GroupCard", "Resume All"), QStringLiteral("resumeAllButton") });
    if (group.cancellable > 0)
        buttons.push_back({ Action::cancel, QStringLiteral("stop.fill"),
            QCoreApplication::translate("GroupCard", "Stop All"), QStringLiteral("stopAllButton") });
    if (group.retryable > 0)
        buttons.push_back({ Action::retry, QStringLiteral("arrow.clockwise"),
            QCoreApplication::translate("GroupCard", "Retry Failed"), QStringLiteral("retryFailedButton") });
    buttons.push_back({ Action::remove, QStringLiteral("xmark"), QCoreApplication::translate("GroupCard", "Remove All"),
        QStringLiteral("removeAllButton") });
    return buttons;
}

// Uses the same conditions as buttonsFor(), so keep the two in step. Here each count also goes
// into the text, so the entry says how many items it will touch rather than how many the group
// holds.
std::vector<JobCardDelegate::MenuItem> menuFor(const JobListModel::Group& group)
{
    using Action = JobCardDelegate::Action;
    std::vector<JobCardDelegate::MenuItem> items;
    items.push_back({ Action::toggleFold,
        group.folded ? QCoreApplication::translate("GroupCard", "Show Items")
                     : QCoreApplication::translate("GroupCard", "Hide Items") });
    if (group.pausable > 0)
        items.push_back(
            { Action::pause, QCoreApplication::translate("GroupCard", "Pause %n Item(s)", nullptr, group.pausable) });
    if (group.resumable > 0)
        items.push_back({ Action::resume,
            QCoreApplication::translate("GroupCard", "Resume %n Item(s)", nullptr, group.resumable) });
    if (group.cancellable > 0)
        items.push_back({ Action::cancel,
            QCoreApplication::translate("GroupCard", "Stop %n Item(s)", nullptr, group.cancellable) });
    if (group.retryable > 0)
        items.push_back({ Action::retry,
            QCoreApplication::translate("GroupCard", "Retry %n Failed Item(s)", nullptr, group.retryable) });
    items.push_back({ Action::copyLink, QCoreApplication::translate("GroupCard", "Copy List Link") });
    items.push_back(
        { Action::remove, QCoreApplication::translate("GroupCard", "Remove All %n Item(s)", nullptr, group.count()) });
    return items;
}

// The strip under the tile that holds bar and figure, starting at the text column. In a card 600
// wide it begins 68 from the left (14 + 42 + 12) and is 516 wide; a card too narrow gives width 0,
// not a negative one. The result is in left-to-right coordinates: layoutFor() mirrors the parts it
// cuts from it.
QRectF progressRowRect(const QRect& itemRect)
{
    const QRectF card(CardListView::cardRect(itemRect));
    const qreal left = card.left() + 14 + tileSide + 12;
    return { left, card.top() + 14 + tileSide + 10, std::max(0.0, card.right() - 16 - left), 16 };
}

// Top margin, tile, gap, progress row and bottom margin: 14 + 42 + 10 + 16 + 14 = 96. The first
// four must match progressRowRect(), whose row ends 82 below the card's top. The list's spacing
// between rows is not included.
int height()
{
    return 14 + tileSide + 10 + 16 + 14;
}

// Places everything left to right first and mirrors it at the end, so the sums exist in one
// direction only. The buttons are placed before the text because their number decides how much
// width the title and subtitle keep.
Layout layoutFor(const QRect& itemRect, const JobListModel::Group& group)
{
    Layout layout;
    layout.card = QRectF(CardListView::cardRect(itemRect));
    const QRectF& card = layout.card;
    layout.tile = QRectF(card.left() + 14, card.top() + 14, tileSide, tileSide);
    const qreal count = qreal(buttonsFor(group).size());
    // Gaps of 2 lie only between buttons, hence one fewer than their count; the list never has
    // fewer than two.
    const qreal width = count * IconButton::side + (count - 1) * 2.0;
    layout.buttons
        = QRectF(card.right() - 10 - width, layout.tile.center().y() - IconButton::side / 2.0, width, IconButton::side);
    const qreal textLeft = layout.tile.right() + 12;
    // In a narrow card the buttons may reach over the text column; the text then gets width 0
    // instead of a negative one.
    const qreal textRight = std::max(textLeft, layout.buttons.left() - 10);
    const qreal titleHeight = QFontMetricsF(JobCardDelegate::titleFont()).height();
    layout.title = QRectF(textLeft, layout.tile.top() + 3, textRight - textLeft, titleHeight);
    layout.subtitle = QRectF(textLeft, layout.title.bottom() + 3, textRight - textLeft,
        QFontMetricsF(JobCardDelegate::subtitleFont()).height());
    const QRectF row = progressRowRect(itemRect);
    // Measured on the widest figure, 100 percent, so the bar keeps its length while the number
    // grows from one digit to three.
    const qreal detailWidth
        = std::ceil(QFontMetricsF(JobCardDelegate::detailFont()).horizontalAdvance(percent(1.0))) + 2;
    layout.detail = QRectF(row.right() - detailWidth, row.top(), detailWidth, row.height());
    layout.bar = QRectF(row.left(), row.center().y() - CapsuleProgress::height / 2.0,
        std::max(0.0, layout.detail.left() - 12 - row.left()), CapsuleProgress::height);
    // The card is the mirror's frame and stays put. With a card from 0 to 600, the tile at 14 to
    // 56 moves to 544 to 586.
    if (QGuiApplication::isRightToLeft()) {
        for (QRectF* part :
            { &layout.tile, &layout.title, &layout.subtitle, &layout.buttons, &layout.bar, &layout.detail })
            *part = CardListView::mirrored(*part, card);
    }
    return layout;
}

void paint(
    QPainter& painter, const QStyleOptionViewItem& option, const QModelIndex& index, const JobListModel::Group& group)
{
    const QWidget* widget = option.widget;
    const auto* list = qobject_cast<const CardListView*>(widget);
    // Outside a CardListView the cast gives null and the row counts as not overlaid, so its
    // buttons are painted.
    const bool overlaid = list != nullptr && list->overlaidIndex() == index;
    const Layout layout = layoutFor(option.rect, group);
    painter.save();
    // Comes first because it fills the card; the other parts are drawn on top of it.
    CardListView::paintCard(painter, option, index, layout.card, cardRadius);
    IconTile::paintTile(painter, layout.tile, QStringLiteral("list.bullet"), Theme::info(), false, widget);

    painter.setPen(Theme::label().resolved(widget));
    painter.setFont(JobCardDelegate::titleFont());
    paintTextLine(painter, layout.title,
        painter.fontMetrics().elidedText(group.title(), Qt::ElideRight, int(layout.title.width())),
        Qt::AlignLeft | Qt::AlignTop);
    painter.setPen(Theme::secondaryLabel().resolved(widget));
    painter.setFont(JobCardDelegate::subtitleFont());
    paintTextLine(painter, layout.subtitle,
        painter.fontMetrics().elidedText(
            JobText::groupSummary(group.count(), group.completed, group.failed, group.active), Qt::ElideRight,
            int(layout.subtitle.width())),
        Qt::AlignLeft | Qt::AlignTop);

    // On the overlaid row the real buttons stand in this place, so painting faces too would show
    // them twice.
    if (!overlaid) {
        QStringList symbols;
        for (const JobCardDelegate::Button& each : buttonsFor(group))
            symbols.append(each.symbol);
        CardListView::paintButtonFaces(painter, layout.buttons.topLeft(), symbols, widget);
    }
    CapsuleProgress::paint(painter, layout.bar, group.progress, 0, widget);
    painter.setPen(Theme::secondaryLabel().resolved(widget));
    painter.setFont(JobCardDelegate::detailFont());
    paintTextLine(painter, layout.detail, percent(group.progress), Qt::AlignRight | Qt::AlignVCenter);
    painter.restore();
}

} // namespace quillora::GroupCard
