// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DownloadJob.h"
#include "HistoryEntry.h"

#include <QUuid>

#include <vector>

namespace quillora {

// What changed in the download queue since its listener was last told: the jobs that were added or changed (each
// once, as it stands now, in the queue's order), the ids of the jobs that were removed, and the history entries the
// queue recorded for jobs that completed. A listener that applies every change in order holds the queue's list.
struct QueueChange {
    std::vector<DownloadJob> jobs;
    std::vector<QUuid> removed;
    std::vector<HistoryEntry> recorded;

    [[nodiscard]] bool isEmpty() const { return jobs.empty() && removed.empty() && recorded.empty(); }

    // Folds a later change into this one, so that applying the result equals applying both in order: a job changed
    // again keeps its place and takes the later copy, a job removed later is dropped from the changed jobs.
    void merge(QueueChange later);

    bool operator==(const QueueChange&) const = default;
};

// Everything a listener needs to start from: the queue's jobs (oldest first) and the recorded history (newest first),
// taken at one moment, so the changes that follow apply to exactly this.
struct QueueSnapshot {
    std::vector<DownloadJob> jobs;
    std::vector<HistoryEntry> history;
};

} // namespace quillora
