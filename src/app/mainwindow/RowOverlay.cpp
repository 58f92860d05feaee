// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/RowOverlay.h"

#include <QHBoxLayout>
#include <QWidget>

namespace quillora {

// Builds a margin-free button row as the viewport's child; the explicit hide keeps it hidden when
// the viewport itself is shown.
QWidget* RowOverlay::makeButtonRow(QWidget* viewport)
{
    auto* row = new QWidget(viewport);
    row->setObjectName(QStringLiteral("actions"));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    row->hide();
    return row;
}

} // namespace quillora
