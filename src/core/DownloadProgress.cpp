// SPDX-License-Identifier: GPL-3.0-or-later
#include "DownloadProgress.h"

#include "ByteCountFormatter.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <limits>

namespace quillora {

// Turns raw progress figures into a share for a progress bar and a text for the user, and converts
// them to and from JSON. Since the figures are stored unchecked, both display methods guard
// against missing, zero or negative totals themselves. They differ in one point: the share falls
// back to the estimated total, while the text names only an exact one, so a bar can move beside a
// text that shows just the received bytes.
std::optional<double> DownloadProgress::fraction() const
{
    if (isLive)
        return std::nullopt;
    // The choice goes by presence, not value: an exact total of 0 still hides an estimate of 5000,
    // and the result is then absent.
    const std::optional<std::int64_t> total = totalBytes ? totalBytes : totalBytesEstimate;
    if (!total || *total <= 0 || downloadedBytes <= 0)
        return std::nullopt;
    // The casts avoid integer division: 250 of 1000 gives 0.25, not 0. The cap covers more bytes
    // than announced, so 1200 of 1000 gives 1.0.
    return std::min(1.0, static_cast<double>(downloadedBytes) / static_cast<double>(*total));
}

namespace {

// Drops the fraction of a speed; a value from a hand-edited file beyond the integer range is pinned
// to it instead of overflowing.
std::int64_t wholeBytes(double speed)
{
    // As a double this literal rounds up to 2^63, one more than the integer maximum. The test
    // therefore has to be >=, as 2^63 itself no longer fits; every smaller positive double does.
    constexpr double limit = 9223372036854775807.0;
    return speed >= limit ? std::numeric_limits<std::int64_t>::max() : static_cast<std::int64_t>(speed);
}

} // namespace

QString DownloadProgress::displayedValue() const
{
    const QString received = ByteCountFormatter::format(downloadedBytes);
    if (isLive) {
        // Requiring a speed above zero also keeps NaN and negative values away from the integer
        // cast in wholeBytes.
        if (speedBytesPerSecond && *speedBytesPerSecond > 0)
            return received + u" \u2022 " + ByteCountFormatter::format(wholeBytes(*speedBytesPerSecond)) + u"/s";
        return received;
    }
    if (totalBytes && *totalBytes >= 1)
        return QCoreApplication::translate("DownloadProgress", "%1 of %2")
            .arg(received, ByteCountFormatter::format(*totalBytes));
    return received;
}

QJsonObject toJson(const DownloadProgress& progress)
{
    JsonObjectWriter writer;
    writer.put(u"downloadedBytes", progress.downloadedBytes);
    writer.put(u"totalBytes", progress.totalBytes);
    writer.put(u"totalBytesEstimate", progress.totalBytesEstimate);
    writer.put(u"speedBytesPerSecond", progress.speedBytesPerSecond);
    writer.put(u"estimatedSecondsRemaining", progress.estimatedSecondsRemaining);
    writer.put(u"stage", progress.stage);
    writer.put(u"elapsedSeconds", progress.elapsedSeconds);
    writer.put(u"isLive", progress.isLive);
    writer.put(u"finalExtension", progress.finalExtension);
    writer.put(u"processing", progress.processing);
    return writer.take();
}

JsonResult<DownloadProgress> DownloadProgress::fromJson(const QJsonValue& value)
{
    // Required keys are the four fields that are not std::optional. Ranges are not checked here,
    // so a negative count can get through to the display methods.
    JsonObjectReader reader(value);
    DownloadProgress progress;
    reader.required(u"downloadedBytes", progress.downloadedBytes);
    reader.optional(u"totalBytes", progress.totalBytes);
    reader.optional(u"totalBytesEstimate", progress.totalBytesEstimate);
    reader.optional(u"speedBytesPerSecond", progress.speedBytesPerSecond);
    reader.optional(u"estimatedSecondsRemaining", progress.estimatedSecondsRemaining);
    reader.required(u"stage", progress.stage);
    reader.optional(u"elapsedSeconds", progress.elapsedSeconds);
    reader.required(u"isLive", progress.isLive);
    reader.optional(u"finalExtension", progress.finalExtension);
    reader.required(u"processing", progress.processing);
    return reader.finish(std::move(progress));
}

} // namespace quillora
