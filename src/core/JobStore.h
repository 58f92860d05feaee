#pragma once

#include "DownloadJob.h"
#include "Expected.h"
#include "FileSystem.h"
#include "JSONStore.h"

#include <QByteArray>
#include <QHash>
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
    JobStore(const JobStore&) = delete;
    JobStore& operator=(const JobStore&) = delete;

    [[nodiscard]] static JobStore& shared();

    [[nodiscard]] std::vector<DownloadJob> load();
    // Errors are sentences naming the file; after one, load still returns the previous list.
    [[nodiscard]] Expected<void, QString> save(const std::vector<DownloadJob>& jobs);

    [[nodiscard]] const QString& path() const { return m_store.path(); }

private:
    struct EncodedJob {
        DownloadJob job;
        QByteArray text; // the job as an element of the file's top-level array
    };

    JSONStore<std::vector<DownloadJob>> m_store;
    std::mutex m_lock; // taken before the inner store's lock, never after it
    std::optional<std::vector<DownloadJob>> m_cache;
    QHash<QUuid, EncodedJob> m_encoded;
};

} // namespace quillora
