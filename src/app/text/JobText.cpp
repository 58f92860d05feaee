// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/JobText.h"

#include "ByteCountFormatter.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace quillora::JobText {

namespace {

// A speed worth showing, in whole bytes per second: positive, finite and within what a byte count can hold.
std::optional<std::int64_t> shownSpeed(const std::optional<double>& speed)
{
    // Below 1.0 the cast would give 0, so such a speed counts as none. The upper test needs >=
    // because the largest 64-bit integer rounds up to 2^63 as a double, and casting that value
    // back would overflow.
    if (!speed || !std::isfinite(*speed) || *speed < 1.0
        || *speed >= double(std::numeric_limits<std::int64_t>::max())) {
        return std::nullopt;
    }
    return std::int64_t(*speed);
}

} // namespace

// The parts are joined by a dot with single spaces, not by partSeparator, so the name still reads
// as one part when subtitle() joins it to others.
QString formatName(const FormatSelection& selection)
{
    if (selection.mode == FormatSelection::Mode::audio) {
        QString label;
        // A selection without an audio format counts as the original one. The format names are the
        // same in every language; only "Original" goes through the translations.
        switch (selection.audioFormat.value_or(AudioFormat::original)) {
        case AudioFormat::mp3:
            label = QStringLiteral("MP3");
            break;
        case AudioFormat::m4a:
            label = QStringLiteral("M4A");
            break;
        case AudioFormat::flac:
            label = QStringLiteral("FLAC");
            break;
        case AudioFormat::opus:
            label = QStringLiteral("Opus");
            break;
        case AudioFormat::wav:
            label = QStringLiteral("WAV");
            break;
        case AudioFormat::aiff:
            label = QStringLiteral("AIFF");
            break;
        case AudioFormat::original:
            label = QCoreApplication::translate("JobText", "Original");
            break;
        }
        return QCoreApplication::translate("JobText", "Audio") + u" \u00B7 " + label;
    }
    // No height limit, or one below 1, reads as "Best quality", so a height such as "0p" is never
    // shown.
    if (!selection.maxVideoHeight || *selection.maxVideoHeight < 1) {
        return QCoreApplication::translate("JobText", "Video") + u" \u00B7 "
            + QCoreApplication::translate("JobText", "Best quality");
    }
    return QCoreApplication::translate("JobText", "Video") + u" \u00B7 " + QString::number(*selection.maxVideoHeight)
        + u'p';
}

QString clock(std::int64_t seconds)
{
    // A negative figure can only come from a confused report; it reads as nothing elapsed.
    seconds = std::max<std::int64_t>(0, seconds);
    // 3725 seconds leave 125 past the hour, which is 2 minutes, and 5 seconds: "1:02:05".
    const std::int64_t minutes = seconds % 3600 / 60;
    const std::int64_t secs = seconds % 60;
    // In the interface language's digits (Arabic has its own), always two of them after a colon.
    const QLocale locale;
    // The values passed in run from 0 to 59, so one leading zero is enough: 5 becomes "05". The
    // zero is the locale's own, to match the digits beside it.
    const auto twoDigits = [&locale](std::int64_t value) {
        const QString digits = locale.toString(qlonglong(value));
        return value < 10 ? locale.zeroDigit() + digits : digits;
    };
    // Under an hour the minutes lead and are not padded: 75 gives "1:15". From 3600 on the hours
    // lead and are not folded into days: 90000 gives "25:00:00".
    if (seconds < 3600)
        return locale.toString(qlonglong(minutes)) + u':' + twoDigits(secs);
    return locale.toString(qlonglong(seconds / 3600)) + u':' + twoDigits(minutes) + u':' + twoDigits(secs);
}

// Each division rounds down, so 119 seconds read as "1 min left" and 3725 as "1 h 2 min left".
// Unlike clock(), this does not clamp negative figures; detail() calls it only with positive ones.
QString remaining(std::int64_t seconds)
{
    if (seconds < 60) {
        return QCoreApplication::translate("JobText", "%L1s left").arg(seconds);
    }
    if (seconds < 3600) {
        return QCoreApplication::translate("JobText", "%L1 min left").arg(seconds / 60);
    }
    return QCoreApplication::translate("JobText", "%L1 h %L2 min left").arg(seconds / 3600).arg(seconds % 3600 / 60);
}

// The first matching case decides the line, so the order of the tests matters: live, then
// finishing, then looking up, then starting, and only then the ordinary progress.
QString detail(const DownloadJob& job)
{
    const DownloadProgress& progress = job.progress;
    const std::optional<std::int64_t> speed = shownSpeed(progress.speedBytesPerSecond);
    QStringList parts;
    // Tested first, so a live job keeps its clock and size even before the first byte or while it
    // is processing. No time left is shown for it.
    if (job.state == JobState::recording || progress.isLive) {
        if (progress.elapsedSeconds) {
            parts.append(clock(*progress.elapsedSeconds));
        }
        parts.append(ByteCountFormatter::format(progress.downloadedBytes));
        if (speed) {
            parts.append(QCoreApplication::translate("JobText", "%1/s").arg(ByteCountFormatter::format(*speed)));
        }
        return parts.join(QStringView(partSeparator));
    }
    // This must come before the test for downloaded bytes, or a job that is processing with a
    // count of zero would read "Starting…".
    if (job.state == JobState::merging || job.state == JobState::converting || progress.processing) {
        return QCoreApplication::translate("JobText", "Finishing up\u2026");
    }
    if (job.state == JobState::inspecting) {
        return QCoreApplication::translate("JobText", "Looking up the link\u2026");
    }
    // A job that is already downloading also reads as starting until its first bytes are counted.
    if (job.state == JobState::preparing || progress.downloadedBytes <= 0) {
        return QCoreApplication::translate("JobText", "Starting\u2026");
    }
    parts.append(progress.displayedValue());
    if (speed) {
        parts.append(QCoreApplication::translate("JobText", "%1/s").arg(ByteCountFormatter::format(*speed)));
    }
    // An estimate that is missing or not above zero is left out, so the line never says "0s left".
    if (progress.estimatedSecondsRemaining && *progress.estimatedSecondsRemaining > 0) {
        parts.append(remaining(*progress.estimatedSecondsRemaining));
    }
    return parts.join(QStringView(partSeparator));
}

// Works inwards from the front, then cuts the tail: "ERROR: [site] abc123: Private video (caused
// by X)" loses "ERROR: ", then "[site]", then "abc123:", then everything from " (caused by",
// leaving "Private video".
QString cleanError(const QString& text)
{
    const auto trimmed = [](QStringView view) {
        while (!view.isEmpty() && (view.front() == u' ' || view.front() == u'\t')) {
            view = view.mid(1);
        }
        while (!view.isEmpty() && (view.back() == u' ' || view.back() == u'\t')) {
            view.chop(1);
        }
        return view;
    };

    // The view points into `text`, so the steps below only move its ends; the characters are
    // copied once, on return.
    QStringView result(text);
    if (result.startsWith(u"ERROR: ")) {
        result = result.mid(7);
    }
    // The video code is looked for only after a tag. A message without one keeps its words before
    // a colon.
    if (result.startsWith(u'[') && result.contains(u']')) {
        result = trimmed(result.mid(result.indexOf(u']') + 1));
        const qsizetype colon = result.indexOf(u':');
        // A code is short and has no spaces: "abc123: Private video" has its colon at 6 and is
        // cut, while "Unable to connect: timed out" has spaces before the colon and stays whole.
        if (colon >= 0 && colon <= 39 && !result.left(colon).contains(u' ')) {
            result = trimmed(result.mid(colon + 1));
        }
    }
    const qsizetype causedBy = result.indexOf(u" (caused by");
    if (causedBy >= 0) {
        result = result.left(causedBy);
    }
    // Taking the tags off a message that is nothing but tags would leave an empty box; the raw line says more.
    if (trimmed(result).isEmpty()) {
        return text.trimmed();
    }
    return result.toString();
}

QString subtitle(const DownloadJob& job)
{
    QStringList parts;
    const std::optional<MediaMetadata>& metadata = job.metadata;
    // A list waiting for a choice shows how many items it has, even when its title is known.
    if (job.state == JobState::awaitingChoice)
        parts.append(QCoreApplication::translate("JobText", "List of %n items", nullptr, int(job.pendingItems.size())));
    else if (metadata && metadata->playlistTitle && !metadata->playlistTitle->isEmpty())
        parts.append(*metadata->playlistTitle);
    // Who made it, else where it is from.
    if (metadata && metadata->uploader && !metadata->uploader->isEmpty()) {
        parts.append(*metadata->uploader);
    } else if (metadata && metadata->service && !metadata->service->isEmpty()) {
        parts.append(*metadata->service);
    } else {
        // Without an uploader or a service the host of the link stands in; a link that is invalid
        // or has no host adds nothing.
        const QUrl url(job.url);
        if (url.isValid() && !url.host().isEmpty())
            parts.append(url.host().remove(QStringLiteral("www.")));
    }
    // A length is shown only when it is known and above zero, and never for a live stream.
    if (metadata && metadata->durationSeconds && *metadata->durationSeconds > 0 && !metadata->isLive)
        parts.append(clock(*metadata->durationSeconds));
    // Added in every case, so the subtitle is never empty.
    parts.append(formatName(job.format));
    return parts.join(QStringView(partSeparator));
}

// The switch has no default, so compilers that check enum switches can point out a state added
// without a label.
QString stateLabel(const DownloadJob& job)
{
    switch (job.state) {
    case JobState::inspecting:
        return QCoreApplication::translate("JobText", "Checking");
    case JobState::queued:
        return QCoreApplication::translate("JobText", "Queued");
    case JobState::preparing:
        return QCoreApplication::translate("JobText", "Starting");
    case JobState::downloading:
        return QCoreApplication::translate("JobText", "Downloading");
    case JobState::recording:
        return QCoreApplication::translate("JobText", "Live");
    case JobState::merging:
    case JobState::converting:
        return QCoreApplication::translate("JobText", "Finishing");
    case JobState::completed:
        return QCoreApplication::translate("JobText", "Done");
    case JobState::cancelled:
        return QCoreApplication::translate("JobText", "Stopped");
    case JobState::interrupted:
        return QCoreApplication::translate("JobText", "Interrupted");
    case JobState::paused:
        return QCoreApplication::translate("JobText", "Paused");
    case JobState::awaitingChoice:
        return QCoreApplication::translate("JobText", "Choose");
    case JobState::failed:
        return QCoreApplication::translate("JobText", "Failed");
    case JobState::skipped:
        return QCoreApplication::translate("JobText", "Skipped");
    }
    // Reached only with a value that none of the cases names.
    return QCoreApplication::translate("JobText", "Queued");
}

QString accessibleText(const DownloadJob& job)
{
    // The detail line is added only for active jobs; for the others it would fall through to texts
    // such as "Starting…", which contradict the state.
    QString text = job.displayTitle() + u", " + stateLabel(job);
    if (isActive(job.state))
        text += u", " + detail(job);
    return text;
}

QString groupSummary(int count, int completed, int failed, int active)
{
    // The total is there even when it is zero, and its number picks the plural form. The parts
    // need not add up to it: items that are neither running, done nor failed get no part of their
    // own.
    QStringList parts { QCoreApplication::translate("JobText", "%n items", nullptr, count) };
    if (active > 0)
        parts.append(QCoreApplication::translate("JobText", "%n running", nullptr, active));
    if (completed > 0)
        parts.append(QCoreApplication::translate("JobText", "%n done", nullptr, completed));
    if (failed > 0)
        parts.append(QCoreApplication::translate("JobText", "%n failed", nullptr, failed));
    return parts.join(QString::fromUtf16(partSeparator));
}

} // namespace quillora::JobText
