#include "JobStore.h"

#include "StorePaths.h"

namespace quillora {

JobStore::JobStore(const QString& folder, FileSystem& files)
    : m_store(folder + u'/' + QString::fromUtf16(fileName), files)
{ }

JobStore& JobStore::shared()
{
    static JobStore* const instance = new JobStore(StorePaths::supportDirectory());
    return *instance;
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
    const std::lock_guard lock(m_lock);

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

    Expected<void, QString> saved = m_store.saveEncoded(jobs, bytes);
    if (saved)
        m_cache = jobs;
    return saved;
}

} // namespace quillora
