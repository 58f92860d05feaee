// SPDX-License-Identifier: GPL-3.0-or-later
#include "QueueChange.h"

#include <gtest/gtest.h>

using namespace quillora;
using namespace Qt::StringLiterals;

namespace {

DownloadJob jobAt(const QString& path, JobState state)
{
    DownloadJob job = DownloadJob::create(u"https://example.com/"_s + path, FormatSelection::bestVideo());
    job.state = state;
    return job;
}

// Takes the job by value, so the caller's job keeps its state and the copy keeps everything else,
// including its id.
DownloadJob withState(DownloadJob job, JobState state)
{
    job.state = state;
    return job;
}

// Each call makes a new id and reads the clock, so two entries for the same job are not equal. The
// test therefore builds each entry once and uses it in both the input and the expected result.
HistoryEntry entryFor(const DownloadJob& job)
{
    HistoryEntry entry;
    entry.id = QUuid::createUuid();
    entry.url = job.url;
    entry.displayTitle = job.displayTitle();
    entry.format = job.format;
    entry.completedAt = QDateTime::currentDateTimeUtc();
    return entry;
}

} // namespace

TEST(QueueChangeTest, MergingKeepsPlacesTakesLaterCopiesAndDropsWhatWasRemovedLater)
{
    const DownloadJob a = jobAt(u"a"_s, JobState::queued);
    const DownloadJob b = jobAt(u"b"_s, JobState::queued);
    const DownloadJob c = jobAt(u"c"_s, JobState::queued);
    const HistoryEntry first = entryFor(a);
    const HistoryEntry second = entryFor(c);

    // In the third row {a, b} meets {completed a, c}: a is replaced where it stands and c goes to
    // the end, giving {completed a, b, c}. In the last row removing a leaves only b as changed,
    // records a's id, and appends the later history entry after the earlier one.
    const struct {
        const char* name;
        QueueChange earlier;
        QueueChange later;
        QueueChange expected;
    } cases[] = {
        { "into nothing", {}, { { a }, { b.id }, { first } }, { { a }, { b.id }, { first } } },
        { "nothing later", { { a }, {}, {} }, {}, { { a }, {}, {} } },
        { "a job changed again keeps its place", { { a, b }, {}, {} },
            { { withState(a, JobState::completed), c }, {}, {} },
            { { withState(a, JobState::completed), b, c }, {}, {} } },
        { "a job removed later is no longer changed", { { a, b }, {}, { first } }, { {}, { a.id }, { second } },
            { { b }, { a.id }, { first, second } } },
    };
    for (const auto& each : cases) {
        // merge changes its object in place, so it works on a copy of the constant row.
        QueueChange merged = each.earlier;
        merged.merge(each.later);
        EXPECT_EQ(merged, each.expected) << each.name;
    }
}
