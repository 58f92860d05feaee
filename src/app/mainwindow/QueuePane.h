// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DownloadJob.h"
#include "mainwindow/JobCardDelegate.h"
#include "model/JobListModel.h"

#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QUuid>
#include <QWidget>
#include <optional>

#include <memory>

class QMenu;

namespace quillora {

class CardListView;
class EmptyStatePanel;
class FileActions;
class JobRowOverlay;

// The queue pane of the main window: every job as a card, newest on top, or an invitation to paste a link when there
// are none. The cards are painted by a delegate from the job list model; the row under the pointer or the keyboard
// gets the overlay's real buttons. Rows can be chosen several at a time; the menu and the Delete key act on all of
// them. Pause, stop, retry and remove are requests for whoever owns the jobs.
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
    // The context menu for the row at `index`: a list's header gets its group's menu; a row among several chosen
    // ones gets the menu for all of them, each item with the number of jobs it acts on; any other row its job's.
    [[nodiscard]] std::unique_ptr<QMenu> makeContextMenu(const QModelIndex& index);
    // Carries out a row's action for the job with `id`, or for every item of the list's group with `id` that allows
    // it (nothing when neither is there).
    void perform(JobCardDelegate::Action action, const QUuid& id);
    // The jobs of the chosen rows, a header's standing for all its items, in the queue's order.
    [[nodiscard]] QList<QUuid> selectedJobIds() const;
    // What the Delete key does: removes the chosen jobs. Running ones are stopped first; when more than one runs, a
    // question comes first, with Remove as its default button and Escape keeping them.
    void removeSelection();
    // The question removeSelection asks while it is open (for tests), else null.
    [[nodiscard]] QMessageBox* removeConfirmation() const { return m_removeConfirmation; }

Q_SIGNALS:
    // "Clear Finished" from the context menu: the completed jobs are to leave the queue.
    void clearFinishedRequested();
    // A queue action for the jobs of `ids`, each of which allows it.
    void actionRequested(quillora::JobAction action, const QList<QUuid>& ids);
    // `count` items of a list waiting for the choice; all of them when absent.
    void listItemsChosen(const QUuid& id, std::optional<int> count);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Asks how many of a waiting list's items to download, from the first on.
    void askHowMany(const DownloadJob& job);
    // The jobs of `ids` that allow `action`, for the queue or for the desktop's file actions.
    void act(JobAction action, const QList<QUuid>& ids);
    void performOnGroup(JobCardDelegate::Action action, const JobListModel::Group& group);
    // Removes the jobs of `ids`, asking first when more than one of them is running.
    void removeJobs(const QList<QUuid>& ids);
    [[nodiscard]] std::unique_ptr<QMenu> makeSelectionMenu(const QList<QUuid>& ids);
    void addClearFinished(QMenu& menu);

    JobListModel& m_jobs;
    FileActions& m_files;
    CardListView* m_list = nullptr;
    EmptyStatePanel* m_emptyView = nullptr;
    JobCardDelegate* m_delegate = nullptr;
    std::unique_ptr<JobRowOverlay> m_overlay;
    QPointer<QMessageBox> m_removeConfirmation;
};

} // namespace quillora
