// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "mainwindow/JobCardDelegate.h"
#include "model/JobListModel.h"

#include <QRectF>
#include <QStyleOptionViewItem>

#include <vector>

class QPainter;

namespace quillora {

// The header row of a list's items in the queue: the list's title, how many items it has and how many are running,
// done and failed, one bar for all of them, and the buttons that act on all of them (fold or unfold, pause, resume,
// stop, retry the failed ones, remove).
namespace GroupCard {

struct Layout {
    QRectF card;
    QRectF tile;
    QRectF title;
    QRectF subtitle;
    QRectF buttons;
    QRectF bar;
    QRectF detail;
};

// The buttons in order; each names its action for all the group's items that allow it.
[[nodiscard]] std::vector<JobCardDelegate::Button> buttonsFor(const JobListModel::Group& group);
// The context menu: the same actions, worded with their counts, and folding.
[[nodiscard]] std::vector<JobCardDelegate::MenuItem> menuFor(const JobListModel::Group& group);
[[nodiscard]] Layout layoutFor(const QRect& itemRect, const JobListModel::Group& group);
// Where the combined bar and its figure stand; it does not depend on what the row says.
[[nodiscard]] QRectF progressRowRect(const QRect& itemRect);
[[nodiscard]] int height();
void paint(
    QPainter& painter, const QStyleOptionViewItem& option, const QModelIndex& index, const JobListModel::Group& group);

} // namespace GroupCard

} // namespace quillora
