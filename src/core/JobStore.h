// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DownloadJob.h"
#include "Expected.h"
#include "FileSystem.h"
#include "JSONStore.h"

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>
#include <QUuid>
#include <mutex>
#include <optional>
#include <vector>

namespace quillora {

// The job list in jobs.json, in the order the queue gives it. Loading never fails: a missing or
// undecodable file gives an empty list.
//
// The queue saves the whole list after every change, mostly a progress update of one job, so the store
// keeps each job's encoded text and re-encodes only jobs that changed since the last save. The file bytes
// are exactly what encoding the whole list would give.
class JobStore final {
public:
    static constexpr const char16_t* fileName = u"jobs.json";

    explicit JobStore(const QString& folder, FileSystem& files = FileSystem::real());
    // Removes the version saveChanged kept for reuse, if it kept one.
    ~JobStore();
    JobStore(const JobStore&) = delete;
    JobStore& operator=(const JobStore&) = delete;

    [[nodiscard]] std::vector<DownloadJob> load();
    // Errors are sentences naming the file; after one, load still returns the previous list.
    [[nodiscard]] Expected<void, QString> save(const std::vector<DownloadJob>& jobs);

    // For a caller that knows which jobs it changed since its last save (the queue, after every progress line):
    // writes the same bytes as save(jobs). When the list holds the same jobs in the same order as the last save,
    // only the jobs named in `changed` are encoded again and patched into the previous bytes, and the new version is
    // written into the disk space of the version it replaces (kept next to the file as "jobs.tmp-reuse") instead of
    // into newly allocated space. Otherwise, and whenever that fast write fails, it saves like save().
    [[nodiscard]] Expected<void, QString> saveChanged(const std::vector<DownloadJob>& jobs, const QSet<QUuid>& changed);

    [[nodiscard]] const QString& path() const { return m_store.path(); }
    // Where saveChanged keeps the replaced version's file for the next write to reuse, while the store exists.
    [[nodiscard]] QString reusePath() const;

private:
    struct EncodedJob {
        DownloadJob job;
        QByteArray text; // the job as an element of the file's top-level array
    };

    // The last saved bytes and where each job's text stands in them, so saveChanged can patch one job.
    struct Layout {
        QByteArray bytes;
        std::vector<QUuid> ids;
        std::vector<qsizetype> starts;
        std::vector<qsizetype> lengths;
    };

    [[nodiscard]] Expected<QByteArray, QString> encodedText(const DownloadJob& job);
    [[nodiscard]] bool writeReusingPrevious(const QByteArray& bytes);

    JSONStore<std::vector<DownloadJob>> m_store;
    std::mutex m_lock; // taken before the inner store's lock, never after it
    std::optional<std::vector<DownloadJob>> m_cache;
    QHash<QUuid, EncodedJob> m_encoded;
    std::optional<Layout> m_layout; // absent until saveChanged has saved, and after any other save
    bool m_keptVersion = false; // the file at reusePath() is this store's
};

} // namespace quillora
