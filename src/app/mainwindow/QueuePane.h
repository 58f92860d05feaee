// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DownloadJob.h"
#include "mainwindow/JobCardDelegate.h"

#include <QUuid>
#include <QWidget>
#include <optional>

#include <memory>

class QMenu;

namespace quillora {

class CardListView;
class EmptyStatePanel;
class FileActions;
class JobListModel;
class JobRowOverlay;

// The queue pane of the main window: every job as a card, newest on top, or an invitation to paste a link when there
// are none. The cards are painted by a delegate from the job list model; the row under the pointer or the keyboard
// gets the overlay's real buttons. Stop, retry and remove are requests for whoever owns the jobs.
class QueuePane final : public QWidget {
    Q_OBJECT

public:
    QueuePane(JobListModel& jobs, FileActions& files, QWidget* parent = nullptr);
    ~QueuePane() override;

    [[nodiscard]] CardListView* list() const { return m_list; }
    [[nodiscard]] EmptyStatePanel* emptyView() const { return m_emptyView; }
    [[nodiscard]] JobRowOverlay* overlay() const { return m_overlay.get(); }
    [[nodiscard]] JobCardDelegate* delegate() const { return m_delegate; }
    [[nodiscard]] JobListModel& jobs() const { return m_jobs; }

    // The context menu for a job as it stands; its actions are carried out by this pane.
    [[nodiscard]] std::unique_ptr<QMenu> makeContextMenu(const DownloadJob& job);
    // Carries out a row's action for the job with `id` (nothing when the job is gone).
    void perform(JobCardDelegate::Action action, const QUuid& id);

Q_SIGNALS:
    // "Clear Finished" from the context menu: the completed jobs are to leave the queue.
    void clearFinishedRequested();
    void cancelRequested(const QUuid& id);
    void retryRequested(const QUuid& id);
    void pauseRequested(const QUuid& id);
    void resumeRequested(const QUuid& id);
    // `count` items of a list waiting for the choice; all of them when absent.
    void listItemsChosen(const QUuid& id, std::optional<int> count);
    void removeRequested(const QUuid& id);

private:
    // Asks how many of a waiting list's items to download, from the first on.
    void askHowMany(const DownloadJob& job);

    JobListModel& m_jobs;
    FileActions& m_files;
    CardListView* m_list = nullptr;
    EmptyStatePanel* m_emptyView = nullptr;
    JobCardDelegate* m_delegate = nullptr;
    std::unique_ptr<JobRowOverlay> m_overlay;
};

} // namespace quillora
