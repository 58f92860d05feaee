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
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace quillora {

// The job list in jobs.json, in the order the queue gives it. Loading never fails: a missing or
// undecodable file gives an empty list.
//
// The queue saves the whole list after every change, mostly a progress update of one job, so the store
// keeps each job's encoded text and re-encodes only jobs that changed since the last save. The file bytes
// are exactly what encoding the whole list would give.
//
// A long list makes a large file, and writing it can take a while on a slow disk, so the queue does not wait for it:
// saveChangedInBackground() hands the new version to the store's own writing thread.
class JobStore final {
public:
    static constexpr const char16_t* fileName = u"jobs.json";

    explicit JobStore(const QString& folder, FileSystem& files = FileSystem::real());
    // Waits for the versions handed to the writing thread to be written, then removes the version saveChanged kept
    // for reuse, if it kept one.
    ~JobStore();
    JobStore(const JobStore&) = delete;
    JobStore& operator=(const JobStore&) = delete;

    // The list as last saved, or as last handed over for saving.
    [[nodiscard]] std::vector<DownloadJob> load();
    // Errors are sentences naming the file; after one, load still returns the previous list.
    [[nodiscard]] Expected<void, QString> save(const std::vector<DownloadJob>& jobs);

    // For a caller that knows which jobs it changed since its last save (the queue, after every progress line):
    // writes the same bytes as save(jobs). When the list holds the same jobs in the same order as the last save,
    // only the jobs named in `changed` are encoded again and patched into the previous bytes, and the new version is
    // written into the disk space of the version it replaces (kept next to the file as "jobs.tmp-reuse") instead of
    // into newly allocated space. Otherwise, and whenever that fast write fails, it saves like save(). After a failed
    // write, load returns `jobs` all the same: they are the store's list, which the next save writes.
    [[nodiscard]] Expected<void, QString> saveChanged(const std::vector<DownloadJob>& jobs, const QSet<QUuid>& changed);

    // As saveChanged, without waiting for the disk: the list is the store's at once (load returns it) and its bytes
    // are ready; the writing thread writes them. It always writes the newest version it has been given, so a version
    // that a newer one replaced before its turn is never written, and a failed write is made good by the next one.
    // Only a list that cannot be encoded fails here; write errors are not reported.
    [[nodiscard]] Expected<void, QString> saveChangedInBackground(
        const std::vector<DownloadJob>& jobs, const QSet<QUuid>& changed);
    // Waits until every version handed over so far is on disk (or its write has failed).
    void flush();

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

    // One complete version of the file, waiting for the writing thread.
    struct Version {
        std::uint64_t number = 0;
        QByteArray bytes;
        std::vector<DownloadJob> jobs;
        // Not a patch of the previous version: it goes through the ordinary write (which sets aside a file that did
        // not decode, the first time), never into the previous version's disk space.
        bool ordinary = false;
    };

    [[nodiscard]] Expected<QByteArray, QString> encodedText(const DownloadJob& job);
    // The new version's bytes, with the cache and the layout brought up to it; called with m_lock held.
    [[nodiscard]] Expected<Version, QString> prepareLocked(
        const std::vector<DownloadJob>& jobs, const QSet<QUuid>& changed);
    // Queues `version` for the writing thread (replacing one still waiting) and returns its number.
    std::uint64_t handOver(Version version);
    [[nodiscard]] Expected<void, QString> waitForWrite(std::uint64_t number);
    void writeVersions();
    [[nodiscard]] Expected<void, QString> writeVersion(const Version& version);
    [[nodiscard]] bool writeReusingPrevious(const QByteArray& bytes);

    JSONStore<std::vector<DownloadJob>> m_store;
    std::mutex m_lock; // taken before the inner store's lock and m_fileLock, never after them
    std::optional<std::vector<DownloadJob>> m_cache;
    QHash<QUuid, EncodedJob> m_encoded;
    std::optional<Layout> m_layout; // absent until saveChanged has prepared a version, and after any other save
    bool m_keptVersion = false; // the file at reusePath() is this store's

    // Held while the file is written, by the writing thread or by save().
    std::mutex m_fileLock;
    bool m_reuseReady = false; // the file in place was written by this store; the next may reuse its space

    // The writing thread and what it is given. m_writeLock is taken after m_lock and before m_fileLock.
    std::mutex m_writeLock;
    std::condition_variable m_writeWake;
    std::condition_variable m_written;
    std::optional<Version> m_pending;
    std::uint64_t m_lastNumber = 0; // handed over
    std::uint64_t m_writtenNumber = 0; // written, or failed to be
    Expected<void, QString> m_lastWrite;
    bool m_stopping = false;
    std::thread m_writer; // started by the first version handed over
};

} // namespace quillora
