// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DownloadProgress.h"
#include "FormatSelection.h"
#include "JobGroup.h"
#include "JobState.h"
#include "JsonCodec.h"
#include "ListItem.h"
#include "MediaMetadata.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <optional>
#include <vector>

namespace quillora {

// One link's download request and everything known about it while it waits, runs and after it ends.
// Lists of jobs use `id` as the identity; equality compares every field.
struct DownloadJob {
    QUuid id {};
    QString url {}; // as enqueued; normalised only when a command line is built
    std::optional<MediaMetadata> metadata {};
    FormatSelection format {};
    JobState state = JobState::queued;
    DownloadProgress progress {};
    QStringList outputFiles {}; // full paths of the files the download produced
    std::optional<QString> errorMessage {}; // plain-language explanation of the last failure
    std::optional<QString> errorDetail {}; // the downloader's raw error output for it
    // A plain-language note on a finished download that is not quite what was asked for (the best available format in
    // place of the chosen one, which the site did not offer).
    std::optional<QString> notice {};
    QDateTime createdAt {}; // sub-second in memory; files keep whole seconds
    std::optional<QDateTime> startedAt {};
    std::optional<QDateTime> completedAt {};
    int retryCount = 0;
    std::optional<QDateTime> lastAttemptAt {};
    // Set when the job downloads one item of the list at `url` that has no link of its own: its place in that list.
    std::optional<int> itemIndex {};
    // The items of a list that waits for the user to choose how many of them to download (awaitingChoice).
    std::vector<ListItem> pendingItems {};
    // Where this job's files go when it was given a folder of its own (from the command line); absent: the download
    // folder of the settings, with its folder per site.
    std::optional<QString> outputFolder {};
    // The list this job is an item of, when it came from one; the queue keeps a list's items in the list's order.
    std::optional<JobGroup> group {};

    // A new queued job: random id, waiting progress, created `now`.
    [[nodiscard]] static DownloadJob create(
        const QString& url, const FormatSelection& format, const QDateTime& now = QDateTime::currentDateTimeUtc());

    // The metadata title when there is one (even an empty one), else the link's host, else "Unknown title".
    [[nodiscard]] QString displayTitle() const;

    [[nodiscard]] static JsonResult<DownloadJob> fromJson(const QJsonValue& value);

    bool operator==(const DownloadJob&) const = default;
};

[[nodiscard]] QJsonObject toJson(const DownloadJob& job);

} // namespace quillora
