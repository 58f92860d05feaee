// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DownloadJob.h"
#include "QueueChange.h"

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QModelIndexList>
#include <QSet>
#include <QUuid>

#include <vector>

namespace quillora {

// The queue's jobs as a list model, keyed by job id: newest first, except that the items of one list (a playlist, a
// feed) sit together under a header row of their own, in the list's order, item 1 first. A group can be folded,
// leaving its header alone. It holds the one copy of the jobs the windows see: the application model resets it with
// the queue's snapshot and applies every change the queue reports after it, so views hear of exactly the rows that
// were inserted, removed or changed.
class JobListModel final : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role {
        // The job itself, as a `const DownloadJob*` valid until the model next changes; null on a header row.
        JobRole = Qt::UserRole + 1,
        // Named alone by dataChanged when nothing but a job's progress figures changed (on a header row: its
        // combined bar).
        ProgressRole,
        // A header row's group, as a `const JobListModel::Group*` valid until the model next changes; null on a job.
        GroupRole,
    };

    // A list's items as the header row sums them up.
    struct Group {
        JobGroup group;
        std::vector<QUuid> items; // in the list's order
        int completed = 0;
        int failed = 0;
        int active = 0;
        int waiting = 0; // queued
        int stopped = 0; // paused, interrupted or cancelled
        // How many items allow each action for all of them (canPerform); retryable counts the failed ones only.
        int pausable = 0;
        int resumable = 0;
        int cancellable = 0;
        int retryable = 0;
        double progress = 0.0; // the completed items and the running ones' fractions, over all items
        bool folded = false;

        [[nodiscard]] int count() const { return int(items.size()); }
        // The list's title, else its link.
        [[nodiscard]] QString title() const;
    };

    explicit JobListModel(QObject* parent = nullptr);

    // The jobs oldest first (by creation; jobs created at the same moment keep the order they came in).
    [[nodiscard]] const std::vector<DownloadJob>& jobs() const { return m_jobs; }
    [[nodiscard]] const DownloadJob* job(const QUuid& id) const;
    // The job of a job row (not a header row).
    [[nodiscard]] const DownloadJob& jobAt(int row) const { return *job(m_rows[std::size_t(row)].id); }
    // The row of the job, or -1 (also while its group is folded).
    [[nodiscard]] int rowOf(const QUuid& id) const;
    [[nodiscard]] int activeCount() const { return m_activeCount; }

    [[nodiscard]] const Group* group(const QUuid& id) const;
    // The row of a group's header, or -1.
    [[nodiscard]] int rowOfGroup(const QUuid& id) const;
    [[nodiscard]] bool isHeader(int row) const { return m_rows[std::size_t(row)].header; }
    // Folds a group down to its header, or opens it again; its rows go or come in one step.
    // `group` is taken by value: callers pass the id held by a Group this replaces.
    void setFolded(QUuid group, bool folded);
    // The jobs the rows at `indexes` stand for, each once, in the list's order: a job row its job, a header row every
    // item of its group, folded or not.
    [[nodiscard]] QList<QUuid> jobIdsOf(const QModelIndexList& indexes) const;

    // Replaces every job (one reset for the views). `jobs` need not be sorted.
    void reset(std::vector<DownloadJob> jobs);
    // Takes the changed and new jobs of `change` and drops its removed ones; ids it does not know are ignored.
    void apply(const QueueChange& change);

    // QAbstractItemModel
    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;

private:
    struct Row {
        QUuid id;
        bool header = false;
        bool operator==(const Row&) const = default;
    };

    // The rows as the jobs and the folded groups make them, and every group's sums.
    [[nodiscard]] std::vector<Row> buildRows();
    // Moves from the rows shown to `rows` by removing and inserting runs of rows, or by a reset when the rows that
    // stay changed their order.
    void showRows(std::vector<Row> rows);
    void reindexRows();
    void reindexJobs();
    void summarize(Group& group) const;
    // Tells the views the header of `group` changed.
    void headerChanged(const QUuid& group);

    std::vector<DownloadJob> m_jobs; // oldest first
    QHash<QUuid, std::size_t> m_positions;
    std::vector<Row> m_rows;
    QHash<QUuid, int> m_jobRows;
    QHash<QUuid, int> m_headerRows;
    QHash<QUuid, Group> m_groups;
    QSet<QUuid> m_folded;
    int m_activeCount = 0;
};

} // namespace quillora

Q_DECLARE_METATYPE(const quillora::DownloadJob*)
Q_DECLARE_METATYPE(const quillora::JobListModel::Group*)
