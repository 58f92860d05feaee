// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DownloadJob.h"
#include "QueueChange.h"

#include <QAbstractListModel>
#include <QHash>
#include <QUuid>

#include <vector>

namespace quillora {

// The queue's jobs as a list model, newest first (the order the queue list shows), keyed by job id. It holds the one
// copy of the jobs the windows see: the application model resets it with the queue's snapshot and applies every
// change the queue reports after it, so views hear of exactly the rows that were inserted, removed or changed.
class JobListModel final : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role {
        // The job itself, as a `const DownloadJob*` valid until the model next changes.
        JobRole = Qt::UserRole + 1,
        // Named alone by dataChanged when nothing but a job's progress figures changed.
        ProgressRole,
    };

    explicit JobListModel(QObject* parent = nullptr);

    // The jobs oldest first (by creation; jobs created at the same moment keep the order they came in).
    [[nodiscard]] const std::vector<DownloadJob>& jobs() const { return m_jobs; }
    [[nodiscard]] const DownloadJob* job(const QUuid& id) const;
    [[nodiscard]] const DownloadJob& jobAt(int row) const { return m_jobs[m_jobs.size() - 1 - std::size_t(row)]; }
    // The row of the job, or -1.
    [[nodiscard]] int rowOf(const QUuid& id) const;
    [[nodiscard]] int activeCount() const { return m_activeCount; }

    // Replaces every job (one reset for the views). `jobs` need not be sorted.
    void reset(std::vector<DownloadJob> jobs);
    // Takes the changed and new jobs of `change` and drops its removed ones; ids it does not know are ignored.
    void apply(const QueueChange& change);

    // QAbstractItemModel
    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;

private:
    void insert(const DownloadJob& job);
    void replace(std::size_t position, const DownloadJob& job);
    void erase(const QUuid& id);
    void reindexFrom(std::size_t position);
    [[nodiscard]] int rowAt(std::size_t position) const { return int(m_jobs.size() - 1 - position); }

    std::vector<DownloadJob> m_jobs; // oldest first; row r is m_jobs[size - 1 - r]
    QHash<QUuid, std::size_t> m_positions;
    int m_activeCount = 0;
};

} // namespace quillora

Q_DECLARE_METATYPE(const quillora::DownloadJob*)
