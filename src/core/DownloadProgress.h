// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "JsonCodec.h"

#include <QJsonObject>
#include <QString>
#include <cstdint>
#include <optional>

namespace quillora {

// The latest progress figures of one job. The all-defaults value (nothing received, stage "Queued") is the
// progress of a job waiting in the queue. Fields are stored as reported, never checked against each other.
struct DownloadProgress {
    std::int64_t downloadedBytes = 0;
    std::optional<std::int64_t> totalBytes {};
    std::optional<std::int64_t> totalBytesEstimate {}; // used for the fraction when no exact total is known
    std::optional<double> speedBytesPerSecond {};
    std::optional<std::int64_t> estimatedSecondsRemaining {};
    QString stage = QStringLiteral("Queued"); // short label of the current phase, shown to the user
    std::optional<std::int64_t> elapsedSeconds {};
    bool isLive = false; // recording a live stream: totals and a fraction mean nothing
    std::optional<QString> finalExtension {};
    bool processing = false; // post-processing is under way

    // Share done, 0 to 1, for a progress bar; absent when live, when no positive total is known or when
    // nothing has arrived yet (so an idle bar shows "unknown" rather than an empty one).
    [[nodiscard]] std::optional<double> fraction() const;
    // "1.5 MB of 2.5 GB", or only the received bytes ("1.5 MB • 2.5 MB/s" while live).
    [[nodiscard]] QString displayedValue() const;

    [[nodiscard]] static JsonResult<DownloadProgress> fromJson(const QJsonValue& value);

    bool operator==(const DownloadProgress&) const = default;
};

[[nodiscard]] QJsonObject toJson(const DownloadProgress& progress);

} // namespace quillora
