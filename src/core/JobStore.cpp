// SPDX-License-Identifier: GPL-3.0-or-later
#include "JobStore.h"

#include "JSONFile.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <pthread.h>
#include <system_error>
#include <unistd.h>

namespace quillora {

JobStore::JobStore(const QString& folder, FileSystem& files)
    : m_store(folder + u'/' + QString::fromUtf16(fileName), files)
{ }

JobStore::~JobStore()
{
    {
        std::lock_guard guard(m_writeLock);
        m_stopping = true;
    }
    m_writeWake.notify_one();
    // The writer writes what it still has before it stops.
    if (m_writer.joinable())
        m_writer.join();
    // The kept version is only of use to this store's next write; a folder left by a store that is gone holds
    // jobs.json alone. (One left by a process that never got here goes at the next start.)
    if (m_keptVersion)
        (void)FileSystem::real().remove(reusePath());
}

std::vector<DownloadJob> JobStore::load()
{
    const std::lock_guard lock(m_lock);
    if (!m_cache)
        m_cache = m_store.load().value_or(std::vector<DownloadJob> {});
    return *m_cache;
}

Expected<void, QString> JobStore::save(const std::vector<DownloadJob>& jobs)
{
    flush(); // versions handed over earlier go first
    const std::lock_guard lock(m_lock);
    m_layout.reset(); // saveChanged starts from scratch after a save it did not make

    // The top-level array as JsonCodec::encodeFile writes it, from per-job texts at depth 1. Comparing a job
    // with its cached copy costs far less than encoding it again.
    QHash<QUuid, EncodedJob> encoded;
    encoded.reserve(static_cast<qsizetype>(jobs.size()));
    QByteArray bytes = jobs.empty() ? QByteArray("[]") : QByteArray("[\n");
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        const DownloadJob& job = jobs[i];
        const auto cached = m_encoded.constFind(job.id);
        QByteArray text;
        if (cached != m_encoded.cend() && cached->job == job) {
            text = cached->text;
        } else {
            Expected<QByteArray, QString> fresh = JsonCodec::encodeFragment(toJson(job), 1);
            if (!fresh)
                return Unexpected { JSONFile::encodingErrorMessage(m_store.path()) };
            text = std::move(fresh).value();
        }
        bytes += "  ";
        bytes += text;
        bytes += i + 1 < jobs.size() ? ",\n" : "\n";
        encoded.insert(job.id, EncodedJob { job, std::move(text) });
    }
    if (!jobs.empty())
        bytes += ']';
    bytes += '\n';
    // The encodings are right whatever happens to the file, so they are kept either way.
    m_encoded = std::move(encoded);

    Expected<void, QString> saved;
    {
        const std::lock_guard file(m_fileLock);
        saved = m_store.saveEncoded(jobs, bytes);
        m_reuseReady = saved.has_value();
    }
    if (saved)
        m_cache = jobs;
    return saved;
}

QString JobStore::reusePath() const
{
    return JSONFile::reusePath(m_store.path());
}

Expected<QByteArray, QString> JobStore::encodedText(const DownloadJob& job)
{
    const auto cached = m_encoded.constFind(job.id);
    if (cached != m_encoded.cend() && cached->job == job)
        return cached->text;
    Expected<QByteArray, QString> fresh = JsonCodec::encodeFragment(toJson(job), 1);
    if (!fresh)
        return Unexpected { JSONFile::encodingErrorMessage(m_store.path()) };
    m_encoded.insert(job.id, EncodedJob { job, *fresh });
    return fresh;
}

Expected<void, QString> JobStore::saveChanged(const std::vector<DownloadJob>& jobs, const QSet<QUuid>& changed)
{
    std::uint64_t number = 0;
    {
        const std::lock_guard lock(m_lock);
        Expected<Version, QString> version = prepareLocked(jobs, changed);
        if (!version)
            return Unexpected { version.error() };
        number = handOver(std::move(version).value());
    }
    return waitForWrite(number);
}

Expected<void, QString> JobStore::saveChangedInBackground(
    const std::vector<DownloadJob>& jobs, const QSet<QUuid>& changed)
{
    const std::lock_guard lock(m_lock);
    Expected<Version, QString> version = prepareLocked(jobs, changed);
    if (!version)
        return Unexpected { version.error() };
    handOver(std::move(version).value());
    return {};
}

void JobStore::flush()
{
    std::uint64_t number = 0;
    {
        std::lock_guard guard(m_writeLock);
        number = m_lastNumber;
    }
    (void)waitForWrite(number);
}

Expected<JobStore::Version, QString> JobStore::prepareLocked(
    const std::vector<DownloadJob>& jobs, const QSet<QUuid>& changed)
{
    const bool sameJobs = m_layout && m_cache && m_layout->ids.size() == jobs.size()
        && std::equal(jobs.begin(), jobs.end(), m_layout->ids.begin(),
            [](const DownloadJob& job, const QUuid& id) { return job.id == id; });
    if (sameJobs) {
        // Patch the changed jobs' texts into the previous bytes; the texts after each one move by the difference.
        Layout& layout = *m_layout;
        for (std::size_t i = 0; i < jobs.size(); ++i) {
            if (!changed.contains(jobs[i].id))
                continue;
            Expected<QByteArray, QString> text = encodedText(jobs[i]);
            if (!text) {
                m_layout.reset();
                return Unexpected { text.error() };
            }
            const qsizetype delta = text->size() - layout.lengths[i];
            layout.bytes.replace(layout.starts[i], layout.lengths[i], *text);
            layout.lengths[i] = text->size();
            if (delta != 0) {
                for (std::size_t later = i + 1; later < jobs.size(); ++later)
                    layout.starts[later] += delta;
            }
            (*m_cache)[i] = jobs[i];
        }
        return Version { 0, layout.bytes, jobs, false };
    }

    // The whole list, as encodeFile writes it, built from per-job texts at depth 1.
    Layout layout;
    layout.ids.reserve(jobs.size());
    layout.starts.reserve(jobs.size());
    layout.lengths.reserve(jobs.size());
    std::vector<QByteArray> texts;
    texts.reserve(jobs.size());
    qsizetype total = 8;
    for (const DownloadJob& job : jobs) {
        Expected<QByteArray, QString> text = encodedText(job);
        if (!text) {
            m_layout.reset();
            return Unexpected { text.error() };
        }
        total += text->size() + 4;
        texts.push_back(std::move(text).value());
    }
    layout.bytes.reserve(total);
    layout.bytes += jobs.empty() ? "[]" : "[\n";
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        layout.bytes += "  ";
        layout.ids.push_back(jobs[i].id);
        layout.starts.push_back(layout.bytes.size());
        layout.lengths.push_back(texts[i].size());
        layout.bytes += texts[i];
        layout.bytes += i + 1 < jobs.size() ? ",\n" : "\n";
    }
    if (!jobs.empty())
        layout.bytes += ']';
    layout.bytes += '\n';
    if (m_encoded.size() > qsizetype(jobs.size()) * 2) {
        // Forget the texts of jobs that left the list long ago.
        QHash<QUuid, EncodedJob> kept;
        for (const DownloadJob& job : jobs)
            kept.insert(job.id, m_encoded.value(job.id));
        m_encoded = std::move(kept);
    }
    m_cache = jobs;
    m_layout = std::move(layout);
    return Version { 0, m_layout->bytes, jobs, true };
}

std::uint64_t JobStore::handOver(Version version)
{
    std::lock_guard guard(m_writeLock);
    version.number = ++m_lastNumber;
    // A version still waiting is replaced; if it had to take the ordinary way, so does its replacement.
    if (m_pending)
        version.ordinary = version.ordinary || m_pending->ordinary;
    m_pending = std::move(version);
    if (!m_writer.joinable()) {
        try {
            m_writer = std::thread([this] { writeVersions(); });
        } catch (const std::system_error&) {
            // No thread to write on: this version is written here and now.
            Version now = std::move(*m_pending);
            m_pending.reset();
            m_lastWrite = writeVersion(now);
            m_writtenNumber = now.number;
            m_written.notify_all();
            return now.number;
        }
    }
    m_writeWake.notify_one();
    return m_lastNumber;
}

Expected<void, QString> JobStore::waitForWrite(std::uint64_t number)
{
    std::unique_lock guard(m_writeLock);
    m_written.wait(guard, [&] { return m_writtenNumber >= number; });
    return m_lastWrite;
}

void JobStore::writeVersions()
{
#if defined(__linux__)
    pthread_setname_np(pthread_self(), "jobs.writer");
#endif
    std::unique_lock guard(m_writeLock);
    for (;;) {
        m_writeWake.wait(guard, [this] { return m_pending.has_value() || m_stopping; });
        if (!m_pending)
            return; // stopping, and everything is written
        const Version version = std::move(*m_pending);
        m_pending.reset();
        guard.unlock();
        Expected<void, QString> written = writeVersion(version);
        guard.lock();
        m_lastWrite = std::move(written);
        m_writtenNumber = version.number;
        m_written.notify_all();
    }
}

Expected<void, QString> JobStore::writeVersion(const Version& version)
{
    const std::lock_guard file(m_fileLock);
    if (!version.ordinary && m_reuseReady && writeReusingPrevious(version.bytes))
        return {};
    // The ordinary write: a new file, so a file that did not decode is set aside first, as with every save. The
    // fast write failing ends here too: it says why, if it fails as well.
    Expected<void, QString> saved = m_store.saveEncoded(version.jobs, version.bytes);
    m_reuseReady = saved.has_value();
    return saved;
}

// Writes `bytes` into the file of the version the last save replaced (or a new file), then puts it in place with one
// rename and keeps the version it replaces for the next write. Writing over disk space the file system has already
// allocated costs a fraction of allocating new space for every version, which matters at one save per progress line.
// As with every save, the file in place is at every moment one complete version.
bool JobStore::writeReusingPrevious(const QByteArray& bytes)
{
    const QString target = m_store.path();
    const QByteArray targetPath = QFile::encodeName(target);
    const QByteArray reuse = QFile::encodeName(reusePath());
    const QByteArray temporary = QFile::encodeName(JSONFile::temporaryPath(target, QUuid::createUuid()));

    int fd = -1;
    if (::rename(reuse.constData(), temporary.constData()) == 0)
        fd = ::open(temporary.constData(), O_WRONLY | O_CLOEXEC);
    else
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        ::unlink(temporary.constData());
        return false;
    }
    bool written = true;
    qsizetype done = 0;
    while (written && done < bytes.size()) {
        const ssize_t count = ::pwrite(fd, bytes.constData() + done, std::size_t(bytes.size() - done), off_t(done));
        if (count < 0 && errno != EINTR)
            written = false;
        else if (count > 0)
            done += count;
    }
    written = written && ::ftruncate(fd, off_t(bytes.size())) == 0;
    written = ::close(fd) == 0 && written;
    if (!written) {
        ::unlink(temporary.constData());
        return false;
    }
    // A second name for the version about to be replaced keeps its disk space for the next write. Without it (no
    // earlier version, or a file system without hard links) the next write simply allocates anew.
    ::unlink(reuse.constData());
    m_keptVersion = ::link(targetPath.constData(), reuse.constData()) == 0;
    if (::rename(temporary.constData(), targetPath.constData()) != 0) {
        ::unlink(temporary.constData());
        return false;
    }
    return true;
}

} // namespace quillora
