#pragma once

#include "DownloadJob.h"

#include <QHash>
#include <QUuid>
#include <QWidget>

#include <vector>

namespace quillora {

class CardListView;
class EmptyStatePanel;
class FileActions;
class JobRowView;

// The queue pane of the main window: every job as a card, newest on top, or an invitation to paste a link when
// there are none. Rows are kept per job and reused on every reload, so a running row keeps its animations and
// buttons while its job changes.
class QueuePane final : public QWidget {
    Q_OBJECT

public:
    // Shows whatever it is given through reload(); the row requests come out as this pane's signals.
    explicit QueuePane(FileActions& files, QWidget* parent = nullptr);

    // Shows `jobs`, which are oldest first (as the queue keeps them): the newest row comes first.
    void reload(const std::vector<DownloadJob>& jobs);

    [[nodiscard]] CardListView* list() const { return m_list; }
    [[nodiscard]] EmptyStatePanel* emptyView() const { return m_emptyView; }
    [[nodiscard]] JobRowView* row(const QUuid& id) const { return m_rowsByID.value(id); }
    [[nodiscard]] QList<JobRowView*> rows() const;

Q_SIGNALS:
    void cancelRequested(const QUuid& id);
    void retryRequested(const QUuid& id);
    void removeRequested(const QUuid& id);

private:
    FileActions& m_files;
    CardListView* m_list = nullptr;
    EmptyStatePanel* m_emptyView = nullptr;
    QHash<QUuid, JobRowView*> m_rowsByID;
};

} // namespace quillora
