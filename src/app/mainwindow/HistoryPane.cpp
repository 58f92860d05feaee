// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/HistoryPane.h"

#include "controls/EmptyStatePanel.h"
#include "desktop/FileActions.h"
#include "mainwindow/CardListView.h"
#include "mainwindow/HistoryCardDelegate.h"
#include "mainwindow/HistoryRowOverlay.h"
#include "model/HistoryListModel.h"

#include <QMenu>

#include <algorithm>

namespace quillora {

HistoryPane::HistoryPane(HistoryListModel& history, FileActions& files, QWidget* parent)
    : QWidget(parent)
    , m_history(history)
    , m_files(files)
{
    setObjectName(QStringLiteral("historyPane"));
    m_emptyView = new EmptyStatePanel(QStringLiteral("clock.arrow.circlepath"), tr("No downloads yet"),
        tr("Finished downloads appear here. History stays on this computer and can be cleared in Settings."), {});
    m_emptyView->setObjectName(QStringLiteral("historyEmptyView"));

    m_list = new CardListView;
    m_list->setObjectName(QStringLiteral("historyList"));
    m_list->setAccessibleName(tr("Finished downloads"));
    // A view does not take ownership of its delegate, so the list is made its parent and deletes
    // it.
    m_list->setItemDelegate(new HistoryCardDelegate(m_list));
    m_list->setModel(&m_history);
    // The overlay puts its buttons into the list's viewport, so the list has to exist first. The
    // pane owns the overlay; the list is only told about it.
    m_overlay = std::make_unique<HistoryRowOverlay>(*m_list);
    m_list->setOverlay(m_overlay.get());
    connect(m_overlay.get(), &HistoryRowOverlay::openRequested, this, &HistoryPane::openFile);
    connect(m_overlay.get(), &HistoryRowOverlay::showRequested, this, &HistoryPane::showInFolder);
    // A double-click, or Return on the keyboard's row, opens the file.
    connect(m_list, &QAbstractItemView::activated, this, [this](const QModelIndex& index) { openFile(index.row()); });
    connect(m_list, &CardListView::contextMenuRequested, this, [this](const QModelIndex& index, const QPoint& at) {
        // exec() returns when the menu closes, and the menu is deleted right after that.
        const std::unique_ptr<QMenu> menu = makeContextMenu(index.row());
        menu->exec(at);
    });

    m_list->placeInWithEmptyPanel(*this, *m_emptyView);
}

HistoryPane::~HistoryPane()
{
    // m_overlay is a member and is destroyed before the QWidget base deletes the child widgets.
    // Without this the list would keep a pointer to a deleted overlay in between.
    m_list->setOverlay(nullptr);
}

// Builds either the menu for the whole selection or the one for a single row; the caller owns the
// result. The actions remember row numbers, not entries, and look the entries up when they are
// triggered.
std::unique_ptr<QMenu> HistoryPane::makeContextMenu(int row)
{
    auto menu = std::make_unique<QMenu>(tr("Actions"));
    // A row among several chosen ones: the menu acts on all of them.
    QList<int> rows;
    for (const QModelIndex& index : m_list->selectionModel()->selectedIndexes())
        rows.append(index.row());
    // The selection reports its rows in no promised order; sorting makes the files and links
    // follow the list.
    std::sort(rows.begin(), rows.end());
    // With rows 1, 3 and 4 chosen, a menu on row 3 is for all three, while one on row 5 is for row
    // 5 alone.
    if (rows.size() > 1 && rows.contains(row)) {
        QAction* show = menu->addAction(tr("Show %n File(s) in Folder", nullptr, int(rows.size())), this, [this, rows] {
            QStringList files;
            for (const int each : rows) {
                // The history may have become shorter while the menu was open, so each row is
                // checked again before it is read.
                if (each >= m_history.rowCount())
                    continue;
                // Entries that name no file are passed over, so fewer files may be shown than the
                // action's text counts.
                if (const std::optional<QString> file = HistoryListModel::fileOf(m_history.entryAt(each)))
                    files.append(*file);
            }
            m_files.revealEach(files);
        });
        show->setObjectName(QStringLiteral("revealSelectionAction"));
        QAction* copy = menu->addAction(tr("Copy %n Link(s)", nullptr, int(rows.size())), this, [this, rows] {
            QStringList links;
            for (const int each : rows) {
                if (each < m_history.rowCount())
                    links.append(m_history.entryAt(each).url);
            }
            // One link per line, in the order of the list.
            FileActions::copyPlainText(links.join(u'\n'));
        });
        copy->setObjectName(QStringLiteral("copyLinksAction"));
        return menu;
    }
    menu->addAction(tr("Open"), this, [this, row] { openFile(row); });
    menu->addAction(tr("Show in Folder"), this, [this, row] { showInFolder(row); });
    menu->addAction(tr("Copy Link"), this, [this, row] { copyLink(row); });
    return menu;
}

void HistoryPane::openFile(int row)
{
    // The overlay's row is -1 while it is dismissed and a menu's row may be gone by now; both end
    // here without effect.
    if (row < 0 || row >= m_history.rowCount())
        return;
    // An entry that names no file does nothing, and no message is shown from here.
    if (const std::optional<QString> file = HistoryListModel::fileOf(m_history.entryAt(row)))
        m_files.open(*file);
}

void HistoryPane::showInFolder(int row)
{
    if (row < 0 || row >= m_history.rowCount())
        return;
    if (const std::optional<QString> file = HistoryListModel::fileOf(m_history.entryAt(row)))
        m_files.reveal(*file);
}

void HistoryPane::copyLink(int row)
{
    // The link comes from the entry itself, so it can be copied even when the entry names no file.
    if (row >= 0 && row < m_history.rowCount())
        FileActions::copyPlainText(m_history.entryAt(row).url);
}

} // namespace quillora
