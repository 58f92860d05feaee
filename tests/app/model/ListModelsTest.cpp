// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/HistoryListModel.h"
#include "model/JobListModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace quillora;
using namespace Qt::StringLiterals;

namespace {

// Checks that the job and history list models keep their rows newest first and announce exactly
// the rows that change. The helpers build jobs and entries at fixed minutes, which decide the
// order, and titlesOf reads the rows back as a view would. RowSignals records what a model
// announced, so a test can compare the resulting rows with the signals that led to them. The last
// test covers the wording of an entry's age, with a clock it moves itself.
QDateTime at(int minute)
{
    return QDateTime(QDate(2024, 3, 5), QTime(10, minute), Qt::UTC);
}

// The name goes into the metadata title, which is what the rows show. The default state isn't an
// active one, so only jobs given another state can affect the active count.
DownloadJob jobCreatedAt(int minute, const QString& name, JobState state = JobState::completed)
{
    DownloadJob job = DownloadJob::create(u"https://example.com/"_s + name, FormatSelection::bestVideo(), at(minute));
    MediaMetadata metadata;
    metadata.title = name;
    job.metadata = metadata;
    job.state = state;
    return job;
}

// Works on a copy that keeps the id, so the model takes the result as a change to the same job and
// not as a new one.
DownloadJob withState(DownloadJob job, JobState state)
{
    job.state = state;
    return job;
}

QStringList titlesOf(const JobListModel& model)
{
    QStringList titles;
    for (int row = 0; row < model.rowCount(); ++row)
        titles.append(model.index(row).data().toString());
    return titles;
}

// Each entry gets its own id, even when time and title repeat. The service and file extension are
// there for the meta text.
HistoryEntry entryAt(int minute, const QString& title)
{
    HistoryEntry entry;
    entry.id = QUuid::createUuid();
    entry.url = u"https://vimeo.com/"_s + title;
    entry.displayTitle = title;
    entry.completedAt = at(minute);
    entry.service = u"Vimeo"_s;
    entry.fileExtension = u"mp4"_s;
    return entry;
}

QStringList titlesOf(const HistoryListModel& model)
{
    QStringList titles;
    for (int row = 0; row < model.rowCount(); ++row)
        titles.append(model.index(row).data().toString());
    return titles;
}

// The rows a model said it inserted, removed or changed, as "+row", "-row" and "~row".
class RowSignals {
public:
    // The connections last as long as the model and point back to this object, so the model must
    // not signal after it is gone. The tests declare it after the model, which means it is
    // destroyed first.
    explicit RowSignals(QAbstractItemModel& model)
    {
        // Both ends of the range are included: an insertion from 2 to 4 is recorded as +2, +3, +4.
        QObject::connect(&model, &QAbstractItemModel::rowsInserted, [this](const QModelIndex&, int first, int last) {
            for (int row = first; row <= last; ++row)
                seen.append(u"+"_s + QString::number(row));
        });
        // The rows are numbered as they were before the removal, so -3 means the row that used to
        // be at 3.
        QObject::connect(&model, &QAbstractItemModel::rowsRemoved, [this](const QModelIndex&, int first, int last) {
            for (int row = first; row <= last; ++row)
                seen.append(u"-"_s + QString::number(row));
        });
        QObject::connect(
            &model, &QAbstractItemModel::dataChanged, [this](const QModelIndex& from, const QModelIndex& to) {
                for (int row = from.row(); row <= to.row(); ++row)
                    seen.append(u"~"_s + QString::number(row));
            });
        QObject::connect(&model, &QAbstractItemModel::modelReset, [this] { seen.append(u"reset"_s); });
    }
    QStringList seen;
};

} // namespace

TEST(JobListModelTest, ChangesTouchJustTheRowsTheyName)
{
    JobListModel model;
    // Checks the model's signals and indexes against Qt's rules at every change and aborts the run
    // on a breach.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    const DownloadJob a = jobCreatedAt(0, u"a"_s);
    const DownloadJob b = jobCreatedAt(1, u"b"_s, JobState::downloading);
    const DownloadJob c = jobCreatedAt(2, u"c"_s);
    RowSignals rows(model);
    model.reset({ c, a, b, a });
    EXPECT_EQ(titlesOf(model), (QStringList { u"c"_s, u"b"_s, u"a"_s })) << "newest first, each job once";
    EXPECT_EQ(model.activeCount(), 1);

    DownloadJob bDone = b;
    bDone.state = JobState::completed;
    const DownloadJob d = jobCreatedAt(3, u"d"_s, JobState::queued);
    // Shares minute 1 with b but arrives later. It goes in above b and below c, at row 2.
    const DownloadJob older = jobCreatedAt(1, u"older"_s);
    // The steps build on each other: each one's titles describe the list left by all before it. A
    // change names new or altered jobs first, then the ids to remove.
    const struct {
        const char* name;
        QueueChange change;
        QStringList titles;
        QStringList signalled;
        int active;
    } steps[] = {
        { "progress of one job", { { bDone }, {}, {} }, { u"c"_s, u"b"_s, u"a"_s }, { u"~1"_s }, 0 },
        { "a new job lands on top", { { d }, {}, {} }, { u"d"_s, u"c"_s, u"b"_s, u"a"_s }, { u"+0"_s }, 0 },
        { "a job of an earlier moment goes after those of its moment", { { older }, {}, {} },
            { u"d"_s, u"c"_s, u"older"_s, u"b"_s, u"a"_s }, { u"+2"_s }, 0 },
        { "removed jobs go, unknown ids change nothing", { {}, { b.id, QUuid::createUuid() }, {} },
            { u"d"_s, u"c"_s, u"older"_s, u"a"_s }, { u"-3"_s }, 0 },
        { "changed and removed in one", { { withState(d, JobState::downloading) }, { a.id }, {} },
            { u"d"_s, u"c"_s, u"older"_s }, { u"~0"_s, u"-3"_s }, 1 },
    };
    for (const auto& step : steps) {
        rows.seen.clear();
        model.apply(step.change);
        EXPECT_EQ(titlesOf(model), step.titles) << step.name;
        EXPECT_EQ(rows.seen, step.signalled) << step.name;
        EXPECT_EQ(model.activeCount(), step.active) << step.name;
        for (int row = 0; row < model.rowCount(); ++row) {
            // A reference, because the job role must hand out the address of the very job the
            // model holds, not of a copy. rowOf is checked for every row, since an insertion or
            // removal shifts those below it.
            const DownloadJob& job = model.jobAt(row);
            EXPECT_EQ(model.rowOf(job.id), row) << step.name;
            EXPECT_EQ(model.index(row).data(JobListModel::JobRole).value<const DownloadJob*>(), &job) << step.name;
        }
    }
    EXPECT_EQ(model.rowOf(a.id), -1);
    EXPECT_EQ(model.job(a.id), nullptr);
}

TEST(HistoryListModelTest, LatestFirstTiesInGivenOrderNewEntriesInPlaceAndAtMostTheStoredNumber)
{
    HistoryListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    RowSignals rows(model);
    // Two entries share minute 10 and must stay in the order given here.
    model.reset(
        { entryAt(10, u"ten"_s), entryAt(20, u"twenty"_s), entryAt(5, u"five"_s), entryAt(10, u"ten again"_s) });
    EXPECT_EQ(titlesOf(model), (QStringList { u"twenty"_s, u"ten"_s, u"ten again"_s, u"five"_s }));

    rows.seen.clear();
    // An added entry goes ahead of those already held for the same minute, so "ten, later" lands
    // at row 2, behind "thirty" and "twenty".
    model.add({ entryAt(30, u"thirty"_s), entryAt(10, u"ten, later"_s) });
    EXPECT_EQ(titlesOf(model),
        (QStringList { u"thirty"_s, u"twenty"_s, u"ten, later"_s, u"ten"_s, u"ten again"_s, u"five"_s }));
    EXPECT_EQ(rows.seen, (QStringList { u"+0"_s, u"+2"_s }));

    std::vector<HistoryEntry> full;
    for (int i = 0; i < int(HistoryListModel::maximumEntries); ++i)
        full.push_back(entryAt(0, QString::number(i)));
    model.reset(full);
    rows.seen.clear();
    // The list is full with 500 entries. The new one goes in at row 0 first, making 501, and then
    // the last row, 500, is removed.
    model.add({ entryAt(1, u"newest"_s) });
    EXPECT_EQ(model.rowCount(), int(HistoryListModel::maximumEntries));
    EXPECT_EQ(model.index(0).data().toString(), u"newest"_s);
    EXPECT_EQ(rows.seen, (QStringList { u"+0"_s, u"-500"_s })) << "the oldest entry falls off the end";

    rows.seen.clear();
    model.clear();
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(rows.seen, QStringList { u"reset"_s });
}

TEST(HistoryListModelTest, HowLongAgoIsWordedWhenFirstShownAndKept)
{
    HistoryListModel model;
    // Three hours after the entry was completed. The clock below captures this variable by
    // reference, so assigning to it moves the model's time.
    QDateTime now = at(0).addSecs(3 * 3600);
    model.setClock([&] { return now; });
    model.reset({ entryAt(0, u"clip"_s) });
    const QString first = model.index(0).data(HistoryListModel::MetaTextRole).toString();
    EXPECT_TRUE(first.startsWith(u"Vimeo  \u00B7  "_s)) << first.toStdString();
    EXPECT_TRUE(first.endsWith(u"  \u00B7  MP4"_s)) << first.toStdString();
    // Three days on, a freshly worded age would differ. The same text shows that the wording from
    // the first read is kept.
    now = now.addDays(3);
    EXPECT_EQ(model.index(0).data(HistoryListModel::MetaTextRole).toString(), first);
    // The accessible text must use the kept wording too, so the expected parts are computed for
    // the original moment, three hours after completion.
    EXPECT_EQ(model.index(0).data(Qt::AccessibleTextRole).toString(),
        u"clip, "_s + HistoryListModel::metaParts(model.entryAt(0), at(0).addSecs(3 * 3600)).join(u", "_s));
}
