// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "HistoryEntry.h"

#include <QWidget>

#include <memory>

class QMenu;

namespace quillora {

class CardListView;
class EmptyStatePanel;
class FileActions;
class HistoryListModel;
class HistoryRowOverlay;

// The history pane of the main window: finished downloads, most recently finished first, each of which can be
// opened (also with a double-click or Return), shown in its folder or have its link copied; or a short note while
// there are none. It only reads.
class HistoryPane final : public QWidget {
    Q_OBJECT

public:
    HistoryPane(HistoryListModel& history, FileActions& files, QWidget* parent = nullptr);
    ~HistoryPane() override;

    [[nodiscard]] CardListView* list() const { return m_list; }
    [[nodiscard]] EmptyStatePanel* emptyView() const { return m_emptyView; }
    [[nodiscard]] HistoryRowOverlay* overlay() const { return m_overlay.get(); }

    [[nodiscard]] std::unique_ptr<QMenu> makeContextMenu(int row);
    void openFile(int row);
    void showInFolder(int row);
    void copyLink(int row);

private:
    HistoryListModel& m_history;
    FileActions& m_files;
    CardListView* m_list = nullptr;
    EmptyStatePanel* m_emptyView = nullptr;
    std::unique_ptr<HistoryRowOverlay> m_overlay;
};

} // namespace quillora
