// SPDX-License-Identifier: GPL-3.0-or-later
#include "DownloadJob.h"

#include <QCoreApplication>
#include <QUrl>

namespace quillora {

// Builds new jobs, finds a name to show for them and converts them to and from JSON. A new job
// gets a random id and otherwise keeps the defaults of the struct, which make it a queued one.
// toJson and fromJson must agree on the key names and on which keys may be absent, so a new field
// has to be added to both. The displayed title is worked out on each call from the metadata or the
// link and is not stored.
DownloadJob DownloadJob::create(const QString& url, const FormatSelection& format, const QDateTime& now)
{
    DownloadJob job;
    job.id = QUuid::createUuid();
    job.url = url;
    job.format = format;
    job.createdAt = now;
    return job;
}

QString DownloadJob::displayTitle() const
{
    if (metadata && metadata->title)
        return *metadata->title;
    // The host exactly as written in the link (QUrl::host() would lower-case it and decode IDNs).
    const QUrl parsed(url, QUrl::StrictMode);
    // A link that strict parsing rejects, or one without a host, gets the generic title below.
    if (parsed.isValid() && !parsed.host().isEmpty()) {
        const QString host = parsed.host(QUrl::FullyEncoded);
        const qsizetype at = url.indexOf(host, 0, Qt::CaseInsensitive);
        if (at >= 0)
            return url.mid(at, host.size());
        // Reached when the encoded host does not occur in the link, as with an international name
        // typed in its own script, whose encoded form starts with "xn--".
        return parsed.host();
    }
    return QCoreApplication::translate("DownloadJob", "Unknown title");
}

QJsonObject toJson(const DownloadJob& job)
{
    JsonObjectWriter writer;
    writer.put(u"id", job.id);
    writer.put(u"url", job.url);
    writer.put(u"metadata", job.metadata);
    writer.put(u"format", job.format);
    writer.put(u"state", job.state);
    writer.put(u"progress", job.progress);
    writer.put(u"outputFiles", job.outputFiles);
    writer.put(u"errorMessage", job.errorMessage);
    writer.put(u"errorDetail", job.errorDetail);
    writer.put(u"notice", job.notice);
    writer.put(u"createdAt", job.createdAt);
    writer.put(u"startedAt", job.startedAt);
    writer.put(u"completedAt", job.completedAt);
    writer.put(u"retryCount", job.retryCount);
    writer.put(u"lastAttemptAt", job.lastAttemptAt);
    writer.put(u"itemIndex", job.itemIndex);
    writer.put(u"outputFolder", job.outputFolder);
    // An empty list writes no key at all; fromJson then leaves pendingItems empty, so the job
    // reads back the same.
    if (!job.pendingItems.empty())
        writer.put(u"pendingItems", job.pendingItems);
    if (job.group)
        writer.put(u"group", *job.group);
    return writer.take();
}

JsonResult<DownloadJob> DownloadJob::fromJson(const QJsonValue& value)
{
    // The calls below don't check results one by one; finish() decides whether the caller gets the
    // job or an error. A field added later should be read as optional, or job files saved before
    // it existed will lack a required key.
    JsonObjectReader reader(value);
    DownloadJob job;
    reader.required(u"id", job.id);
    reader.required(u"url", job.url);
    reader.optional(u"metadata", job.metadata);
    reader.required(u"format", job.format);
    reader.required(u"state", job.state);
    reader.required(u"progress", job.progress);
    reader.required(u"outputFiles", job.outputFiles);
    reader.optional(u"errorMessage", job.errorMessage);
    reader.optional(u"errorDetail", job.errorDetail);
    reader.optional(u"notice", job.notice);
    reader.required(u"createdAt", job.createdAt);
    reader.optional(u"startedAt", job.startedAt);
    reader.optional(u"completedAt", job.completedAt);
    reader.required(u"retryCount", job.retryCount);
    reader.optional(u"lastAttemptAt", job.lastAttemptAt);
    reader.optional(u"itemIndex", job.itemIndex);
    reader.optional(u"outputFolder", job.outputFolder);
    // The field is a plain vector, so a temporary optional takes the value and an absent key
    // leaves the vector empty.
    std::optional<std::vector<ListItem>> pendingItems;
    reader.optional(u"pendingItems", pendingItems);
    if (pendingItems)
        job.pendingItems = std::move(*pendingItems);
    reader.optional(u"group", job.group);
    return reader.finish(std::move(job));
}

} // namespace quillora
