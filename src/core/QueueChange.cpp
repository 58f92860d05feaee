// SPDX-License-Identifier: GPL-3.0-or-later
#include "QueueChange.h"

#include <QHash>

#include <algorithm>

namespace quillora {

// Indexes the held jobs by id, so each later job overwrites its earlier copy in place or goes to
// the end; removals are applied last.
void QueueChange::merge(QueueChange later)
{
    if (isEmpty()) {
        *this = std::move(later);
        return;
    }
    QHash<QUuid, std::size_t> positions;
    positions.reserve(qsizetype(jobs.size()));
    for (std::size_t i = 0; i < jobs.size(); ++i)
        positions.insert(jobs[i].id, i);
    for (DownloadJob& job : later.jobs) {
        if (const auto found = positions.constFind(job.id); found != positions.cend()) {
            jobs[*found] = std::move(job);
        } else {
            // Indexed as well, so a repeat of the same id in later.jobs overwrites this entry:
            // with two jobs held, the first new one gets index 2.
            positions.insert(job.id, jobs.size());
            jobs.push_back(std::move(job));
        }
    }
    if (!later.removed.empty()) {
        // Erasing shifts the indexes held in positions, so it must follow the last lookup.
        std::erase_if(jobs, [&](const DownloadJob& job) {
            return std::find(later.removed.cbegin(), later.removed.cend(), job.id) != later.removed.cend();
        });
        removed.insert(removed.end(), later.removed.cbegin(), later.removed.cend());
    }
    recorded.insert(
        recorded.end(), std::make_move_iterator(later.recorded.begin()), std::make_move_iterator(later.recorded.end()));
}

} // namespace quillora
