// SPDX-License-Identifier: GPL-3.0-or-later
// jobs.json as the job store reads and writes it, whatever the file holds.
#include "StoreRoundTrip.h"

#include "DownloadJob.h"

using namespace quillora;
using fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::optional<std::vector<DownloadJob>> jobs
        = fuzz::checkStoreFile<std::vector<DownloadJob>>(fuzz::bytes(data, size));
    if (!jobs)
        return 0;

    // The store writes the list from each job's own text at depth 1 (so that it can re-encode only the jobs that
    // changed); the result must be the bytes of encoding the whole list.
    QByteArray assembled = jobs->empty() ? QByteArray("[]") : QByteArray("[\n");
    for (std::size_t i = 0; i < jobs->size(); ++i) {
        const Expected<QByteArray, QString> text = JsonCodec::encodeFragment(toJson((*jobs)[i]), 1);
        require(text.has_value(), "every job that was read can be written");
        assembled += "  " + *text + (i + 1 < jobs->size() ? ",\n" : "\n");
    }
    if (!jobs->empty())
        assembled += ']';
    assembled += '\n';
    const Expected<QByteArray, QString> whole
        = JsonCodec::encodeFile(JsonCoding<std::vector<DownloadJob>>::encode(*jobs));
    require(whole.has_value() && *whole == assembled, "a list written job by job is the list written whole",
        QString::fromUtf8(assembled));
    return 0;
}
