// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHashFunctions>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace quillora {

// One progress line of the downloader, read back into numbers. A figure the downloader did not know ("NA"), or
// printed in a form we do not accept, is absent; the other figures of the line still count.
struct ParsedProgress {
    QString status; // "downloading", "finished", "error", ...
    std::optional<qint64> downloadedBytes;
    std::optional<qint64> totalBytes;
    std::optional<double> speedBytesPerSecond;
    std::optional<qint64> estimatedSecondsRemaining;
    std::optional<QString> outputFilename; // an optional sixth field and anything after it

    [[nodiscard]] bool isFinished() const { return status == u"finished"; }
    [[nodiscard]] bool isError() const { return status == u"error"; }

    bool operator==(const ParsedProgress&) const = default;
};

[[nodiscard]] size_t qHash(const ParsedProgress& progress, size_t seed = 0);

} // namespace quillora
