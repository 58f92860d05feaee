// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/AppModel.h"
#include "support/AppTestFixture.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace quillora;
using namespace Qt::StringLiterals;

namespace {

// Drives an AppModel through the stores and queue of the fixture and checks what it holds, its
// status message and how often it signals didChange. Most tests write the store files first, since
// settings are read during creation, then create the queue and model and wait for the first
// refresh before they act. Changes made by the queue arrive later, so expectations on them follow
// a wait. Saving settings and clearing history take effect within the call and are checked
// straight after it.
QStringList urlsOf(const std::vector<DownloadJob>& jobs)
{
    QStringList urls;
    for (const DownloadJob& job : jobs)
        urls.append(job.url);
    return urls;
}

// The state is set after creation, so a job can start in one it would normally reach only by
// running. The URL ends in the state's raw value, which keeps jobs of different states apart.
DownloadJob jobIn(JobState state)
{
    DownloadJob job = DownloadJob::create(u"https://example.com/"_s + rawValue(state), FormatSelection::bestVideo());
    job.state = state;
    return job;
}

} // namespace

class AppModelTest : public test::AppTestFixture { };

TEST_F(AppModelTest, CreationLoadsSettingsAtOnceAndJobsAndHistoryOffTheGuiThreadWithTheFirstRefresh)
{
    writeSettingsWithLimit(0);
    // With a limit of 0 the queued job stays queued after loading, while the one saved as
    // downloading has to come back as interrupted.
    writeJobs({ jobIn(JobState::queued), jobIn(JobState::downloading) });
    writeHistory(3);

    createQueueAndModel();
    EXPECT_TRUE(model().jobs().empty()) << "jobs arrive with the refresh at the end of creation";
    EXPECT_TRUE(model().history().empty()) << "so does the history";
    EXPECT_EQ(model().settings().maxConcurrentDownloads, 0);

    // Waiting runs the event loop, which is what lets the loaded jobs and history reach the model;
    // until here both lists must still be empty.
    ASSERT_TRUE(waitForChange());
    EXPECT_EQ(model().history().size(), 3u);
    EXPECT_EQ(model().historyList().rowCount(), 3);
    ASSERT_EQ(model().jobs().size(), 2u);
    EXPECT_EQ(model().jobs().at(0).state, JobState::queued);
    EXPECT_EQ(model().jobs().at(1).state, JobState::interrupted) << "the queue interrupts what was running";
}

// A settings file from a Mac names Safari, whose cookies Linux does not have: the model holds no browser, and the
// status line says why from the start.
TEST_F(AppModelTest, ABrowserOfAnotherSystemInTheSettingsFileIsDroppedAndTheStatusSaysSo)
{
    AppSettings mac;
    mac.outputDirectory = downloadsDirectory();
    mac.maxConcurrentDownloads = 0;
    mac.cookiesFromBrowser = CookieBrowser::safari;
    QFile file(QDir(supportDirectory()).filePath(u"settings.json"_s));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(JsonCodec::encodeFile(toJson(mac)).value());
    // Closing flushes the buffered bytes to disk. The model reads the file during creation, so it
    // has to be complete by then.
    file.close();

    createQueueAndModel();
    EXPECT_EQ(model().settings().cookiesFromBrowser, std::nullopt);
    EXPECT_EQ(model().settings().maxConcurrentDownloads, 0) << "the rest of the file is taken as it is";
    EXPECT_EQ(model().statusMessage().value_or(QString()),
        u"Safari's cookies can't be read on Linux, so Quillora downloads without cookies. If a site needs you signed "
        u"in, pick another browser under Settings › Use cookies from."_s);
}

TEST_F(AppModelTest, AddKeepsHttpAndHttpsLinksAndSaysWhatItDid)
{
    // `enqueued` lists only what this input adds, in input order and in its completed form;
    // `status` is compared word for word.
    struct Case {
        const char* name;
        QStringList input;
        QString status;
        QStringList enqueued;
    };
    const Case cases[] = {
        { "three links", { u"http://a.test/1"_s, u"https://b.test/2"_s, u"http://c.test/3"_s }, u"Adding 3 items."_s,
            { u"http://a.test/1"_s, u"https://b.test/2"_s, u"http://c.test/3"_s } },
        { "scheme in capitals passes unchanged", { u"HTTPS://d.test/Video"_s }, u"Adding 1 item."_s,
            { u"HTTPS://d.test/Video"_s } },
        { "other schemes and non-links are skipped",
            { u"ftp://e.test/f"_s, u"http://e.test/1"_s, u"not a link"_s, u"https://e.test/2"_s, u"mailto:x@y.z"_s },
            u"Adding 2 items. Skipped 3 unsupported or invalid links."_s,
            { u"http://e.test/1"_s, u"https://e.test/2"_s } },
        { "a link without its scheme or in brackets is completed",
            { u"www.g.test/no-scheme"_s, u"<https://g.test/2>"_s }, u"Adding 2 items."_s,
            { u"https://www.g.test/no-scheme"_s, u"https://g.test/2"_s } },
        { "only unacceptable texts", { u"ftp://g.test/x"_s, u"http:--exec=x"_s },
            u"No valid URLs found in the input."_s, {} },
        { "nothing at all", {}, u"No valid URLs found in the input."_s, {} },
    };

    writeSettingsWithLimit(0); // jobs stay queued: no downloader runs
    createQueueAndModel();
    ASSERT_TRUE(waitForFirstRefresh());

    // One model serves all cases and keeps its jobs, so the expected list accumulates: it grows to
    // 3, 4, 6 and 8 URLs, and the last two cases leave it at 8.
    QStringList expectedUrls;
    for (const Case& c : cases) {
        model().add(c.input, FormatSelection::bestVideo());
        EXPECT_EQ(model().statusMessage().value_or(QString()), c.status) << c.name;
        expectedUrls += c.enqueued;
        // The status is there as soon as add returns, but the jobs come back from the queue later,
        // so this polls until the whole list matches in order.
        ASSERT_TRUE(waitForModel([&] { return urlsOf(model().jobs()) == expectedUrls; })) << c.name;
    }
}

TEST_F(AppModelTest, AddWithoutAcceptableLinksNeitherEnqueuesNorNotifies)
{
    writeSettingsWithLimit(0);
    createQueueAndModel();
    ASSERT_TRUE(waitForFirstRefresh());

    QSignalSpy changes(&model(), &AppModel::didChange);
    model().add({ u"file:///etc/passwd"_s }, FormatSelection::bestVideo());
    // The refresh supplies one notification that is sure to come, so the wait has an end. One sent
    // by add would be counted too and make the total 2.
    model().refresh();
    ASSERT_TRUE(changes.wait());
    EXPECT_EQ(changes.count(), 1) << "only the refresh notified";
    EXPECT_TRUE(model().jobs().empty());
}

TEST_F(AppModelTest, CountsOnlyActiveJobs)
{
    createQueueAndModel();
    ASSERT_TRUE(waitForFirstRefresh());

    struct Case {
        std::vector<JobState> states;
        int active;
    };
    // Waiting, paused, interrupted and finished jobs don't count. In the last case four of the
    // five jobs are at work and the failed one is left out, which gives 4.
    const Case cases[] = {
        { {}, 0 },
        { { JobState::queued, JobState::completed, JobState::paused, JobState::interrupted }, 0 },
        { { JobState::inspecting }, 1 },
        { { JobState::recording }, 1 },
        { { JobState::preparing, JobState::downloading, JobState::merging, JobState::converting, JobState::failed },
            4 },
    };
    for (const Case& c : cases) {
        std::vector<DownloadJob> jobs;
        for (JobState state : c.states)
            jobs.push_back(jobIn(state));
        // Handing over a snapshot sets the jobs directly, without the queue, so states that need a
        // running downloader can be tested. The history is passed back as it was.
        model().adoptSnapshot({ jobs, model().history() });
        EXPECT_EQ(model().activeJobCount(), c.active);
    }
}

TEST_F(AppModelTest, SavedSettingsAreAdoptedAtOnceAndAFailedSaveKeepsTheOldOnes)
{
    writeSettingsWithLimit(0);
    createQueueAndModel();
    ASSERT_TRUE(waitForFirstRefresh());

    // Starting from the model's own settings leaves organizeBySite as the field that matters in
    // both saves.
    AppSettings changed = model().settings();
    changed.maxConcurrentDownloads = 0;
    changed.organizeBySite = true;
    model().saveSettings(changed);
    EXPECT_EQ(model().settings(), changed);
    EXPECT_EQ(settingsStore().load(), changed);
    EXPECT_FALSE(model().statusMessage().has_value());

    // From here on the settings file can't be written. The model must then still hold `changed`,
    // not `refused`, so that memory and disk agree.
    blockStoreFile(u"settings.json"_s);
    AppSettings refused = changed;
    refused.organizeBySite = false;
    model().saveSettings(refused);
    EXPECT_EQ(model().settings(), changed);
    EXPECT_EQ(model().statusMessage().value_or(QString()), u"Couldn't save settings."_s);
}

TEST_F(AppModelTest, ClearHistoryEmptiesTheHeldListAndTellsTheViewsAtOnce)
{
    writeSettingsWithLimit(0);
    writeHistory(4);
    createQueueAndModel();
    ASSERT_TRUE(waitForFirstRefresh());
    ASSERT_EQ(model().history().size(), 4u);

    // The spy is created after the first refresh, so that notification isn't counted. Clearing
    // changes the list, the status and the rows, yet must signal just once.
    QSignalSpy changes(&model(), &AppModel::didChange);
    model().clearHistory();
    EXPECT_TRUE(model().history().empty());
    EXPECT_EQ(model().statusMessage().value_or(QString()), u"History cleared."_s);
    EXPECT_TRUE(historyStore().load().empty());
    EXPECT_EQ(model().historyList().rowCount(), 0);
    EXPECT_EQ(changes.count(), 1);
}

TEST_F(AppModelTest, AFailedClearKeepsTheHistory)
{
    writeSettingsWithLimit(0);
    writeHistory(2);
    createQueueAndModel();
    ASSERT_TRUE(waitForFirstRefresh());

    // Blocked only after loading, so the two entries are already in memory and the failed write
    // must not take them away.
    blockStoreFile(u"history.json"_s);
    model().clearHistory();
    EXPECT_EQ(model().history().size(), 2u);
    EXPECT_EQ(model().statusMessage().value_or(QString()), u"Couldn't clear history."_s);
}

TEST_F(AppModelTest, QueueChangesComeBackThroughTheUpdateHandler)
{
    writeSettingsWithLimit(0);
    // The failed job is the one to retry and the completed one the one to remove. The limit of 0
    // holds the retried job at queued instead of letting it start.
    writeJobs({ jobIn(JobState::failed), jobIn(JobState::completed) });
    createQueueAndModel();
    ASSERT_TRUE(waitForFirstRefresh());
    ASSERT_EQ(model().jobs().size(), 2u);

    // Neither retry nor remove refreshes by itself: the changes arrive through the queue's update handler.
    model().retry(model().jobs().at(0).id);
    ASSERT_TRUE(waitForChange());
    EXPECT_EQ(model().jobs().at(0).state, JobState::queued);
    EXPECT_EQ(model().jobs().at(0).retryCount, 1);

    model().remove(model().jobs().at(1).id);
    ASSERT_TRUE(waitForChange());
    EXPECT_EQ(model().jobs().size(), 1u);
}

// The order of teardown is the point: the model goes first while answers to it are still on their
// way, then the queue. Swapping the two would leave no late answers to test.
TEST_F(AppModelTest, AModelDestroyedWhileTheQueueStillWorksIsNeverCalled)
{
    writeSettingsWithLimit(0);
    createQueueAndModel();
    ASSERT_TRUE(waitForFirstRefresh());
    model().add({ u"https://h.test/1"_s }, FormatSelection::bestVideo());
    model().refresh();
    destroyModel(); // the queue still answers the add and the refreshes, and calls its handler
    destroyQueue(); // drains the queue's executor: every answer has been posted by now
    // Delivers what is still posted to this thread. A call into the destroyed model would happen
    // here, inside the test, so getting past this line is the result.
    QCoreApplication::sendPostedEvents(); // nothing is left that could reach the destroyed model
    SUCCEED();
}
