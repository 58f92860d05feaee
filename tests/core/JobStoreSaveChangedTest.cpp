// SPDX-License-Identifier: GPL-3.0-or-later
#include "JobStore.h"

#include "JsonCodec.h"
#include "RecordSamples.h"
#include "TempHome.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

// Readable failure messages for Qt's texts.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

using namespace quillora;
using namespace Qt::StringLiterals;

namespace {

QByteArray fullEncoding(const std::vector<DownloadJob>& jobs)
{
    return JsonCodec::encodeFile(JsonCoding<std::vector<DownloadJob>>::encode(jobs)).value();
}

// The queue's way of saving: it names the jobs it changed, and the store patches only those into the previous bytes.
// Whatever the sequence of changes, the file must be exactly what encoding the whole list gives, and load() the list.
TEST(JobStoreSaveChangedTest, WritesExactlyWhatAFullEncodeWritesThroughEveryKindOfChange)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    JobStore store(folder.path());
    std::vector<DownloadJob> jobs;
    for (int i = 0; i < 4; ++i)
        jobs.push_back(test::fullJob(i));

    const struct {
        const char* name;
        std::function<QSet<QUuid>(std::vector<DownloadJob>&)> change;
    } steps[] = {
        { "first save", [](auto& list) { return QSet<QUuid> { list[0].id }; } },
        { "one job grows",
            [](auto& list) {
                list[1].progress.stage = u"Downloading a much longer file name than before.mp4"_s;
                return QSet<QUuid> { list[1].id };
            } },
        { "one job shrinks, another grows",
            [](auto& list) {
                list[1].outputFiles.clear();
                list[2].errorDetail = list[2].errorDetail.value_or(u""_s) + u" and more"_s;
                return QSet<QUuid> { list[1].id, list[2].id };
            } },
        { "last job changes",
            [](auto& list) {
                list[3].progress.downloadedBytes += 1;
                return QSet<QUuid> { list[3].id };
            } },
        { "nothing changes", [](auto&) { return QSet<QUuid> {}; } },
        { "a job is added",
            [](auto& list) {
                list.push_back(test::minimalJob(9));
                return QSet<QUuid> { list.back().id };
            } },
        { "a job is removed",
            [](auto& list) {
                list.erase(list.begin() + 1);
                return QSet<QUuid> {};
            } },
        { "then changes again",
            [](auto& list) {
                list[0].state = JobState::completed;
                return QSet<QUuid> { list[0].id };
            } },
    };
    for (const auto& step : steps) {
        const QSet<QUuid> changed = step.change(jobs);
        ASSERT_TRUE(store.saveChanged(jobs, changed)) << step.name;
        EXPECT_EQ(test::readFile(store.path()), fullEncoding(jobs)) << step.name;
        EXPECT_EQ(store.load(), jobs) << step.name;
        JobStore reader(folder.path());
        EXPECT_EQ(reader.load(), jobs) << step.name;
    }
    // Only the file and the replaced version kept for reuse: no temporary files left behind.
    EXPECT_EQ(test::folderEntries(folder.path()), (QStringList { u"jobs.json"_s, u"jobs.tmp-reuse"_s }));
    EXPECT_EQ(store.reusePath(), QDir(folder.path()).filePath(u"jobs.tmp-reuse"_s));
}

// The version kept for reuse serves only the store that kept it: it goes with that store, and a store that kept
// none (one that only read the list) leaves another's alone.
TEST(JobStoreSaveChangedTest, TheKeptVersionGoesWithTheStoreThatKeptIt)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    std::vector<DownloadJob> jobs { test::fullJob(1), test::fullJob(2) };
    {
        JobStore store(folder.path());
        ASSERT_TRUE(store.saveChanged(jobs, { jobs[0].id, jobs[1].id }));
        jobs[1].retryCount += 1;
        ASSERT_TRUE(store.saveChanged(jobs, { jobs[1].id })); // the reusing write
        {
            JobStore reader(folder.path());
            EXPECT_EQ(reader.load(), jobs);
        }
        EXPECT_EQ(test::folderEntries(folder.path()), (QStringList { u"jobs.json"_s, u"jobs.tmp-reuse"_s }));
        jobs[0].retryCount += 1;
        ASSERT_TRUE(store.saveChanged(jobs, { jobs[0].id }));
    }
    EXPECT_EQ(test::folderEntries(folder.path()), QStringList { u"jobs.json"_s });
    EXPECT_EQ(test::readFile(QDir(folder.path()).filePath(u"jobs.json"_s)), fullEncoding(jobs));
}

// A job that cannot be written (a speed JSON cannot hold) fails the save like save() does, and leaves the file and
// load() at the last good list; the next good save patches from there correctly.
TEST(JobStoreSaveChangedTest, AnUnencodableJobFailsTheSaveAndLeavesTheLastGoodVersion)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    JobStore store(folder.path());
    std::vector<DownloadJob> jobs { test::fullJob(1), test::fullJob(2) };
    ASSERT_TRUE(store.saveChanged(jobs, { jobs[0].id, jobs[1].id }));
    ASSERT_TRUE(store.saveChanged(jobs, { jobs[0].id })); // now on the patching path
    const std::vector<DownloadJob> good = jobs;

    jobs[1].progress.speedBytesPerSecond = std::numeric_limits<double>::infinity();
    const Expected<void, QString> failed = store.saveChanged(jobs, { jobs[1].id });
    ASSERT_FALSE(failed);
    EXPECT_TRUE(failed.error().contains(u"jobs.json"_s)) << failed.error().toStdString();
    EXPECT_EQ(test::readFile(store.path()), fullEncoding(good));
    EXPECT_EQ(store.load(), good);

    jobs[1].progress.speedBytesPerSecond = 1000.0;
    ASSERT_TRUE(store.saveChanged(jobs, { jobs[1].id }));
    EXPECT_EQ(test::readFile(store.path()), fullEncoding(jobs));
    EXPECT_EQ(store.load(), jobs);
}

// save() and saveChanged() can be mixed: a save the patching path did not make never leaves it patching stale bytes.
TEST(JobStoreSaveChangedTest, FollowsASaveItDidNotMake)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    JobStore store(folder.path());
    std::vector<DownloadJob> jobs { test::fullJob(1), test::fullJob(2) };
    ASSERT_TRUE(store.saveChanged(jobs, { jobs[0].id, jobs[1].id }));
    jobs[0].retryCount += 5;
    ASSERT_TRUE(store.save(jobs));
    jobs[1].retryCount += 1; // only this one is named
    ASSERT_TRUE(store.saveChanged(jobs, { jobs[1].id }));
    EXPECT_EQ(test::readFile(store.path()), fullEncoding(jobs));
}

} // namespace
