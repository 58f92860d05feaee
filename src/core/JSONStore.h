// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Expected.h"
#include "FileSystem.h"
#include "JSONFile.h"

#include <QDateTime>
#include <QString>
#include <mutex>
#include <optional>

namespace quillora {

namespace JSONStoreDetail {

// Renames a file that exists but did not decode to "<name>.unreadable-<UTC time>.json" next to it, so the
// save about to replace it destroys nothing the user had. Errors are sentences naming the file.
[[nodiscard]] Expected<void, QString> setAside(const QString& path, const QDateTime& now, FileSystem& files);
// jobs.json at 2026-12-17 18:30:00 UTC -> jobs.unreadable-20261217T183000Z.json, in the same folder.
[[nodiscard]] QString unreadableName(const QString& path, const QDateTime& now);

} // namespace JSONStoreDetail

// Binds one file to one value type and caches the last value read from or written to it. All operations
// may be called from any thread; one lock guards the cache and every access to the file.
template <typename T> class JSONStore final {
public:
    explicit JSONStore(QString path, FileSystem& files = FileSystem::real())
        : m_path(std::move(path))
        , m_files(files)
    { }
    JSONStore(const JSONStore&) = delete;
    JSONStore& operator=(const JSONStore&) = delete;

    [[nodiscard]] const QString& path() const { return m_path; }

    // The cached value, or the file's; nothing when the file is missing or does not decode (then the next
    // load reads the file again).
    [[nodiscard]] std::optional<T> load()
    {
        const std::lock_guard lock(m_lock);
        if (!m_cache) {
            m_cache = JSONFile::read<T>(m_path, m_files);
            if (m_cache)
                m_fileIsOurs = true;
        }
        return m_cache;
    }

    // Writes the value; on success it becomes the cache, on failure the cache keeps its previous value.
    [[nodiscard]] Expected<void, QString> save(const T& value)
    {
        const std::lock_guard lock(m_lock);
        const Expected<QByteArray, QString> encoded = JsonCodec::encodeFile(JsonCoding<T>::encode(value));
        if (!encoded)
            return Unexpected { JSONFile::encodingErrorMessage(m_path) };
        return saveLocked(value, *encoded);
    }

    // As `save`, for a caller that already holds the value's encoding with the stored-file conventions
    // (a cache of the unchanged parts of a large value, for instance). `encoded` must be exactly what
    // `save(value)` would write.
    [[nodiscard]] Expected<void, QString> saveEncoded(const T& value, const QByteArray& encoded)
    {
        const std::lock_guard lock(m_lock);
        return saveLocked(value, encoded);
    }

private:
    Expected<void, QString> saveLocked(const T& value, const QByteArray& encoded)
    {
        // A file that exists but did not decode may be all the user has of a job list or of settings that a
        // newer or older version wrote; it is kept aside before the first save replaces it.
        if (!m_fileIsOurs && m_files.exists(m_path) && !JSONFile::read<T>(m_path, m_files)) {
            const Expected<void, QString> kept
                = JSONStoreDetail::setAside(m_path, QDateTime::currentDateTimeUtc(), m_files);
            if (!kept)
                return kept;
        }
        const Expected<void, QString> written = JSONFile::write(encoded, m_path, m_files);
        if (written) {
            m_cache = value;
            m_fileIsOurs = true;
        }
        return written;
    }

    const QString m_path;
    FileSystem& m_files;
    std::mutex m_lock;
    std::optional<T> m_cache;
    bool m_fileIsOurs = false; // the file decoded, or was written by this store
};

} // namespace quillora
