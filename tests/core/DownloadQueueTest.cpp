// SPDX-License-Identifier: GPL-3.0-or-later
#include "DownloadQueue.h"
#include "DownloaderStatus.h"
#include "JsRuntime.h"
#include "ProcessEnd.h"

#include "DownloadQueueProbe.h"
#include "EngineEvent.h"
#include "FailureAdvisor.h"
#include "HistoryStore.h"
#include "JobStore.h"
#include "JsonCodec.h"
#include "LocalMediaServer.h"
#include "ReleaseServer.h"
#include "SettingsStore.h"
#include "TempHome.h"
#include "TestSigner.h"
#include "ToolLocator.h"
#include "YtDlpUpdater.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QScopeGuard>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <future>
#include <iostream>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

// Readable failure messages for Qt's texts.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

using namespace quillora;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Only reached when something is broken; a failing assertion then beats a hung test.
constexpr auto patience = 120s;

bool waitForExit(pid_t pid)
{
    return test::hasEnded(pid, std::chrono::duration_cast<std::chrono::milliseconds>(patience));
}

bool waitUntilGone(const QString& path)
{
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (QFileInfo::exists(path)) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(20ms);
    }
    return true;
}

// Every process whose command line mentions `marker`, and their descendants: the processes of one download run.
std::vector<pid_t> processesMentioning(const QString& marker)
{
    QHash<pid_t, pid_t> parents;
    std::vector<pid_t> found;
    const QStringList entries = QDir(u"/proc"_s).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& name : entries) {
        bool numeric = false;
        const pid_t pid = pid_t(name.toInt(&numeric));
        if (!numeric)
            continue;
        QFile cmdline(u"/proc/"_s + name + u"/cmdline"_s);
        if (cmdline.open(QIODevice::ReadOnly) && cmdline.readAll().contains(marker.toUtf8()))
            found.push_back(pid);
        QFile stat(u"/proc/"_s + name + u"/stat"_s);
        if (stat.open(QIODevice::ReadOnly)) {
            // "pid (comm) state ppid ...": the name may hold spaces, so read after its closing parenthesis.
            const QByteArray text = stat.readAll();
            const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
            if (fields.size() > 1)
                parents.insert(pid, pid_t(fields[1].toInt()));
        }
    }
    for (std::size_t i = 0; i < found.size(); ++i) {
        for (auto it = parents.cbegin(); it != parents.cend(); ++it) {
            if (it.value() == found[i] && std::find(found.begin(), found.end(), it.key()) == found.end())
                found.push_back(it.key());
        }
    }
    return found;
}

const DownloadJob* findJob(const std::vector<DownloadJob>& jobs, const QString& url)
{
    const auto found = std::find_if(jobs.begin(), jobs.end(), [&](const DownloadJob& job) { return job.url == url; });
    return found == jobs.end() ? nullptr : &*found;
}

ino_t inodeOf(const QString& path)
{
    struct stat info { };
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

// A shell script that plays the downloader, for runs whose outcome the test must control exactly.
QString writeScript(const QString& path, const QString& body)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return {};
    file.write("#!/bin/sh\n" + body.toUtf8());
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

class DownloadQueueTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(storeDir.isValid() && output.isValid() && scratch.isValid());
        settings.outputDirectory = output.path();
    }

    void TearDown() override
    {
        queue.reset(); // before the stores it points at
    }

    // Saves `settings` and creates the queue over the stores, with a handler that records what the job store holds
    // at every notification (the handler runs right after the save) and the change it was told.
    void startQueue(std::chrono::milliseconds rateLimitPause = DownloadQueue::defaultRateLimitPause)
    {
        ASSERT_TRUE(settingsStore.save(settings));
        queue = std::make_unique<DownloadQueue>(DownloadQueue::Dependencies {
            &settingsStore, &jobStore, &historyStore, QString(), rateLimitPause, lookUpLane });
        await([&](auto done) {
            queue->setUpdateHandler(
                [this](QueueChange change) {
                    std::vector<DownloadJob> saved = jobStore.load();
                    std::lock_guard lock(mutex);
                    saves.push_back(std::move(saved));
                    changes.push_back(std::move(change));
                    changed.notify_all();
                },
                done);
        });
    }

    // Runs a queue operation and waits for its completion callback.
    template <typename Operation> void await(Operation operation)
    {
        std::promise<void> finished;
        operation([&finished] { finished.set_value(); });
        finished.get_future().get();
    }

    std::vector<DownloadJob> snapshot()
    {
        std::promise<std::vector<DownloadJob>> result;
        queue->snapshot([&result](std::vector<DownloadJob> jobs) { result.set_value(std::move(jobs)); });
        return result.get_future().get();
    }

    // Waits until the list saved at the latest notification satisfies `condition`.
    bool waitUntil(const std::function<bool(const std::vector<DownloadJob>&)>& condition)
    {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, patience, [&] { return !saves.empty() && condition(saves.back()); });
    }

    bool waitForState(const QString& url, JobState state)
    {
        return waitUntil([&](const std::vector<DownloadJob>& jobs) {
            const DownloadJob* job = findJob(jobs, url);
            return job && job->state == state;
        });
    }

    std::vector<std::vector<DownloadJob>> savedSoFar()
    {
        std::lock_guard lock(mutex);
        return saves;
    }

    QString jobsFile() const { return QDir(storeDir.path()).filePath(u"jobs.json"_s); }

    test::TempHome home; // HOME and the XDG folders point into a fresh folder: no browser profile, no real files
    QTemporaryDir storeDir;
    QTemporaryDir output;
    QTemporaryDir scratch;
    AppSettings settings;
    int lookUpLane = DownloadQueue::defaultLookUpLane;
    SettingsStore settingsStore { storeDir.path() };
    JobStore jobStore { storeDir.path() };
    HistoryStore historyStore { storeDir.path() };
    std::unique_ptr<DownloadQueue> queue;

    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::vector<DownloadJob>> saves;
    std::vector<QueueChange> changes;
};

// What a listener holds after applying `changes` in order to `jobs`: changed jobs replaced in place, new ones
// appended, removed ones dropped.
std::vector<DownloadJob> applied(std::vector<DownloadJob> jobs, const std::vector<QueueChange>& changes)
{
    for (const QueueChange& change : changes) {
        for (const DownloadJob& job : change.jobs) {
            auto found
                = std::find_if(jobs.begin(), jobs.end(), [&](const DownloadJob& each) { return each.id == job.id; });
            if (found != jobs.end())
                *found = job;
            else
                jobs.push_back(job);
        }
        std::erase_if(jobs, [&](const DownloadJob& job) {
            return std::find(change.removed.begin(), change.removed.end(), job.id) != change.removed.end();
        });
    }
    return jobs;
}

// --- Without a downloader ---

TEST_F(DownloadQueueTest, CreationInterruptsActiveJobsWithoutSavingNotifyingOrScheduling)
{
    DownloadJob running = DownloadJob::create(u"https://example.com/a"_s, FormatSelection::bestVideo());
    running.state = JobState::downloading;
    DownloadJob waiting = DownloadJob::create(u"https://example.com/b"_s, FormatSelection::bestVideo());
    DownloadJob replaced = DownloadJob::create(u"https://example.com/c"_s, FormatSelection::bestVideo());
    DownloadJob replacement = replaced;
    replacement.state = JobState::failed;
    ASSERT_TRUE(jobStore.save({ running, waiting, replaced, replacement }));
    const ino_t before = inodeOf(jobsFile());

    startQueue();
    const std::vector<DownloadJob> jobs = snapshot();

    ASSERT_EQ(jobs.size(), 3u);
    EXPECT_EQ(findJob(jobs, running.url)->state, JobState::interrupted);
    EXPECT_EQ(findJob(jobs, waiting.url)->state, JobState::queued); // a free slot, but no scheduling pass yet
    EXPECT_EQ(findJob(jobs, replaced.url)->state, JobState::failed); // the later job with the same id wins
    jobStore.flush();
    EXPECT_EQ(inodeOf(jobsFile()), before);
    EXPECT_TRUE(savedSoFar().empty());
}

TEST_F(DownloadQueueTest, EnqueueTrimsSkipsUnfinishedDuplicatesAndStillSavesAndNotifies)
{
    settings.maxConcurrentDownloads = 0; // nothing ever starts
    DownloadJob done = DownloadJob::create(u"https://example.com/done"_s, FormatSelection::bestVideo());
    done.state = JobState::completed;
    ASSERT_TRUE(jobStore.save({ done }));
    startQueue();

    FormatSelection audio;
    audio.mode = FormatSelection::Mode::audio;
    await([&](auto finished) {
        queue->enqueue({ u"  https://example.com/a \n"_s, u"https://example.com/a"_s, u" \t"_s, u""_s,
                           u"https://example.com/done"_s },
            audio, finished);
    });
    std::vector<DownloadJob> jobs = snapshot();
    ASSERT_EQ(jobs.size(), 3u);
    EXPECT_EQ(jobs[0].url, done.url); // oldest first
    EXPECT_EQ(jobs[1].url, u"https://example.com/a"_s);
    EXPECT_EQ(jobs[1].state, JobState::queued);
    EXPECT_EQ(jobs[1].format, audio);
    EXPECT_EQ(jobs[2].url, u"https://example.com/done"_s); // its earlier job had finished
    EXPECT_EQ(jobs[2].state, JobState::queued);
    EXPECT_EQ(jobStore.load().size(), 3u);

    // The listener heard of the two new jobs only: the loaded job came with the snapshot.
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(applied({ done }, changes), jobs);

    jobStore.flush();
    const ino_t before = inodeOf(jobsFile());
    await([&](auto finished) { queue->enqueue({ u" https://example.com/a "_s }, audio, finished); });
    EXPECT_EQ(snapshot().size(), 3u);
    jobStore.flush();
    EXPECT_NE(inodeOf(jobsFile()), before) << "an enqueue that adds nothing still saves";
    EXPECT_EQ(savedSoFar().size(), 2u);
}

TEST_F(DownloadQueueTest, ProgressLinesAreToldAtOnceButSavedAtMostOnceASecondAndEverythingByTheEnd)
{
    DownloadJob running = DownloadJob::create(u"https://example.com/a"_s, FormatSelection::bestVideo());
    running.state = JobState::interrupted;
    ASSERT_TRUE(jobStore.save({ running }));
    startQueue();
    test::DownloadQueueProbe probe(*queue);
    const std::uint64_t run = probe.registerRun(running.id);
    DownloadProgress progress;
    progress.totalBytes = 1000;

    // The first line changes the state: saved. The next ones, within the second, only told.
    for (std::int64_t bytes : { 100, 200, 300 }) {
        progress.downloadedBytes = bytes;
        probe.handleEvent(EngineEvent::progress(progress), running.id, run);
    }
    {
        std::lock_guard lock(mutex);
        ASSERT_EQ(changes.size(), 3u);
        EXPECT_EQ(changes.back().jobs.at(0).progress.downloadedBytes, 300);
    }
    jobStore.flush(); // the queue's store writes on a thread of its own
    const std::vector<DownloadJob> onDisk = JobStore(storeDir.path()).load();
    ASSERT_EQ(onDisk.size(), 1u);
    EXPECT_EQ(onDisk[0].state, JobState::downloading);
    EXPECT_EQ(onDisk[0].progress.downloadedBytes, 100);

    // A line that changes the state is saved at once, and the end of the queue saves what was held back.
    progress.isLive = true;
    progress.downloadedBytes = 400;
    probe.handleEvent(EngineEvent::progress(progress), running.id, run);
    jobStore.flush();
    EXPECT_EQ(JobStore(storeDir.path()).load().at(0).state, JobState::recording);
    progress.downloadedBytes = 500;
    probe.handleEvent(EngineEvent::progress(progress), running.id, run);
    queue.reset();
    EXPECT_EQ(JobStore(storeDir.path()).load().at(0).progress.downloadedBytes, 500);
}

// --- With a downloader played by a script ---

class DownloadQueueScriptedTest : public DownloadQueueTest {
protected:
    // A downloader that records its process id, says one line and then waits until it is terminated.
    void useWaitingDownloader()
    {
        pidFile = QDir(scratch.path()).filePath(u"pids"_s);
        settings.tools.ytDlp = writeScript(QDir(scratch.path()).filePath(u"yt-dlp"_s),
            u"echo $$ >> '"_s + pidFile + u"'\necho 'fake downloader started'\nexec sleep 600\n"_s);
    }

    std::vector<pid_t> startedProcesses()
    {
        QFile file(pidFile);
        std::vector<pid_t> pids;
        if (file.open(QIODevice::ReadOnly)) {
            for (const QByteArray& line : file.readAll().split('\n')) {
                if (!line.isEmpty())
                    pids.push_back(pid_t(line.toInt()));
            }
        }
        return pids;
    }

    QString pidFile;
};

TEST_F(DownloadQueueScriptedTest, OperationsOnIdsOrStatesTheyDoNotAcceptChangeAndSaveNothing)
{
    useWaitingDownloader();
    settings.maxConcurrentDownloads = 1;
    lookUpLane = 0; // the waiting job stays queued
    DownloadJob completed = DownloadJob::create(u"https://example.com/completed"_s, FormatSelection::bestVideo());
    completed.state = JobState::completed;
    // Created later than anything enqueued below, so it waits behind the running job.
    DownloadJob queued = DownloadJob::create(
        u"https://example.com/queued"_s, FormatSelection::bestVideo(), QDateTime::currentDateTimeUtc().addDays(1));
    ASSERT_TRUE(jobStore.save({ completed, queued }));
    startQueue();
    await([&](auto done) { queue->enqueue({ u"https://example.com/active"_s }, FormatSelection::bestVideo(), done); });
    ASSERT_TRUE(waitForState(u"https://example.com/active"_s, JobState::downloading));
    const QUuid active = findJob(snapshot(), u"https://example.com/active"_s)->id;
    const QUuid unknown = QUuid::createUuid();

    using Operation = void (DownloadQueue::*)(QUuid, std::function<void()>);
    const struct {
        const char* name;
        Operation operation;
        QUuid id;
    } cases[] = {
        { "cancel completed", &DownloadQueue::cancel, completed.id },
        { "cancel unknown", &DownloadQueue::cancel, unknown },
        { "remove unknown", &DownloadQueue::remove, unknown },
        { "retry completed", &DownloadQueue::retry, completed.id },
        { "retry queued", &DownloadQueue::retry, queued.id },
        { "retry active", &DownloadQueue::retry, active },
        { "retry unknown", &DownloadQueue::retry, unknown },
        { "resume queued", &DownloadQueue::resume, queued.id },
        { "pause completed", &DownloadQueue::pause, completed.id },
    };
    for (const auto& each : cases) {
        const std::vector<DownloadJob> jobsBefore = snapshot();
        jobStore.flush();
        const ino_t fileBefore = inodeOf(jobsFile());
        const std::size_t notificationsBefore = savedSoFar().size();
        await([&](auto done) { (queue.get()->*each.operation)(each.id, done); });
        EXPECT_EQ(snapshot(), jobsBefore) << each.name;
        jobStore.flush();
        EXPECT_EQ(inodeOf(jobsFile()), fileBefore) << each.name;
        EXPECT_EQ(savedSoFar().size(), notificationsBefore) << each.name;
    }

    // Removing the waiting job first keeps the next scheduling pass from starting another child. Removing the running
    // one stops its downloader.
    await([&](auto done) { queue->remove(queued.id, done); });
    await([&](auto done) { queue->remove(active, done); });
    EXPECT_EQ(snapshot().size(), 1u);
    {
        std::lock_guard lock(mutex);
        ASSERT_GE(changes.size(), 2u);
        EXPECT_EQ(changes[changes.size() - 2].removed, std::vector<QUuid> { queued.id });
        EXPECT_TRUE(changes[changes.size() - 2].jobs.empty());
        EXPECT_EQ(changes.back().removed, std::vector<QUuid> { active });
    }
    const std::vector<pid_t> pids = startedProcesses();
    ASSERT_EQ(pids.size(), 1u);
    EXPECT_TRUE(waitForExit(pids[0]));
    EXPECT_TRUE(waitUntilGone(queue->workFolderFor(active))) << "the removed job's unfinished data goes with it";
}

TEST_F(DownloadQueueScriptedTest, TheQueueAcceptsAnActionExactlyWhenTheJobAllowsItInItsState)
{
    useWaitingDownloader();
    lookUpLane = 0;
    const JobState states[] = { JobState::queued, JobState::downloading, JobState::completed, JobState::cancelled,
        JobState::interrupted, JobState::failed, JobState::skipped, JobState::paused, JobState::awaitingChoice };
    const JobAction actions[]
        = { JobAction::pause, JobAction::resume, JobAction::cancel, JobAction::retry, JobAction::remove };
    for (const JobState state : states) {
        for (const JobAction action : actions) {
            queue.reset();
            DownloadJob job = DownloadJob::create(u"https://example.com/job"_s, FormatSelection::bestVideo());
            job.state = state == JobState::downloading ? JobState::queued : state;
            if (state == JobState::awaitingChoice)
                job.pendingItems = { ListItem { 1, u"https://example.com/item"_s, {} } };
            // A running job is the only one a downloader is started for.
            settings.maxConcurrentDownloads = state == JobState::downloading ? 1 : 0;
            ASSERT_TRUE(jobStore.save({ job }));
            startQueue();
            if (state == JobState::downloading) {
                await([&](auto done) { queue->updateSettings(done); });
                await([&](auto done) { queue->enqueue({}, FormatSelection::bestVideo(), done); }); // schedules
                ASSERT_TRUE(waitForState(job.url, JobState::downloading));
            }
            job = snapshot().at(0);
            ASSERT_EQ(job.state, state);
            std::promise<int> acted;
            queue->perform(action, { job.id }, [&acted](int count) { acted.set_value(count); });
            EXPECT_EQ(acted.get_future().get(), int(canPerform(action, job)))
                << "state " << int(state) << ", action " << int(action);
        }
    }
}

TEST_F(DownloadQueueScriptedTest, ManyJobsAreActedOnInOnePassWithOneChange)
{
    useWaitingDownloader();
    settings.maxConcurrentDownloads = 1;
    lookUpLane = 0;
    startQueue();
    const QStringList urls { u"https://example.com/1"_s, u"https://example.com/2"_s, u"https://example.com/3"_s };
    await([&](auto done) { queue->enqueue(urls, FormatSelection::bestVideo(), done); });
    ASSERT_TRUE(waitForState(urls[0], JobState::downloading));
    QList<QUuid> ids { QUuid::createUuid() };
    for (const DownloadJob& job : snapshot())
        ids.push_back(job.id);
    const auto perform = [&](JobAction action) {
        std::promise<int> acted;
        const std::size_t before = savedSoFar().size();
        queue->perform(action, ids, [&acted](int count) { acted.set_value(count); });
        const int count = acted.get_future().get();
        std::lock_guard lock(mutex);
        EXPECT_GT(changes.size(), before);
        if (changes.size() > before) {
            EXPECT_EQ(int(changes[before].jobs.size() + changes[before].removed.size()), count)
                << "one change for the whole selection";
        }
        return count;
    };

    EXPECT_EQ(perform(JobAction::pause), 3) << "the running job and both waiting ones";
    for (const DownloadJob& job : snapshot())
        EXPECT_EQ(job.state, JobState::paused);
    ASSERT_EQ(startedProcesses().size(), 1u);
    EXPECT_TRUE(waitForExit(startedProcesses()[0]));

    EXPECT_EQ(perform(JobAction::resume), 3);
    // The oldest whose earlier downloader has ended starts again; the others wait.
    ASSERT_TRUE(waitUntil([](const std::vector<DownloadJob>& jobs) {
        return std::count_if(jobs.begin(), jobs.end(), [](const DownloadJob& job) {
            return job.state == JobState::downloading;
        }) == 1;
    }));
    EXPECT_EQ(findJob(snapshot(), urls[2])->state, JobState::queued);

    EXPECT_EQ(perform(JobAction::remove), 3);
    EXPECT_TRUE(snapshot().empty());
    {
        std::lock_guard lock(mutex);
        EXPECT_EQ(changes.back().removed.size(), 3u);
    }
    ASSERT_EQ(startedProcesses().size(), 2u);
    EXPECT_TRUE(waitForExit(startedProcesses()[1]));
}

// Cancel and an immediate retry: the second run starts only once the first downloader has ended (two downloaders
// never write the same partial data), and the first run's late events and its end leave the second run alone: no
// failure applied to the job, its engine still the one that a cancel reaches.
TEST_F(DownloadQueueScriptedTest, AnEarlierRunsLateEventsAndEndNeverTouchTheNewerRun)
{
    useWaitingDownloader();
    settings.maxConcurrentDownloads = 1;
    startQueue();
    const QString url = u"https://example.com/clip"_s;
    await([&](auto done) { queue->enqueue({ url }, FormatSelection::bestVideo(), done); });
    ASSERT_TRUE(waitForState(url, JobState::downloading));
    const QUuid id = findJob(snapshot(), url)->id;
    test::DownloadQueueProbe probe(*queue);
    const std::optional<std::uint64_t> firstRun = probe.currentRun(id);
    ASSERT_TRUE(firstRun);

    await([&](auto done) { queue->cancel(id, done); });
    await([&](auto done) { queue->retry(id, done); });
    ASSERT_TRUE(waitForState(url, JobState::downloading));
    const std::vector<pid_t> started = startedProcesses();
    ASSERT_EQ(started.size(), 2u);
    EXPECT_TRUE(waitForExit(started[0]));
    const std::optional<std::uint64_t> secondRun = probe.currentRun(id);
    ASSERT_TRUE(secondRun);
    ASSERT_NE(*secondRun, *firstRun);

    probe.handleEvent(EngineEvent::status(u"late line"_s), id, *firstRun);
    probe.handleEvent(EngineEvent::failed(u"ERROR: terminated"_s), id, *firstRun);
    probe.finishJob(id, *firstRun);

    const std::vector<DownloadJob> jobs = snapshot();
    const DownloadJob* job = findJob(jobs, url);
    ASSERT_TRUE(job);
    EXPECT_TRUE(isActive(job->state)) << rawValue(job->state).toStdString();
    EXPECT_FALSE(job->errorDetail);
    EXPECT_EQ(job->retryCount, 1);
    EXPECT_EQ(probe.currentRun(id), secondRun);

    // The second run's child is still reachable: cancelling ends both processes.
    ASSERT_TRUE(waitForState(url, JobState::downloading));
    await([&](auto done) { queue->cancel(id, done); });
    const std::vector<pid_t> pids = startedProcesses();
    ASSERT_EQ(pids.size(), 2u);
    for (pid_t pid : pids)
        EXPECT_TRUE(waitForExit(pid));
    EXPECT_EQ(findJob(snapshot(), url)->state, JobState::cancelled);
}

// A downloader that cannot read the browser's cookies: the job runs once more without them, and when that run fails
// as well the message says both. A manual retry uses the cookies again, with its own one fallback.
TEST_F(DownloadQueueScriptedTest, ACookieFailureRetriesOnceWithoutCookiesAndAManualRetryUsesThemAgain)
{
    const QString argumentsFile = QDir(scratch.path()).filePath(u"arguments"_s);
    settings.tools.ytDlp = writeScript(QDir(scratch.path()).filePath(u"yt-dlp"_s),
        u"echo \"$*\" >> '"_s + argumentsFile
            + u"'\n"
              "case \" $* \" in *' --cookies-from-browser '*)\n"
              "  echo 'FileNotFoundError: could not find firefox cookies database in /nowhere' >&2; exit 1;;\n"
              "esac\n"
              "echo 'ERROR: Unsupported URL: https://example.com/page' >&2\n"
              "exit 1\n"_s);
    settings.cookiesFromBrowser = CookieBrowser::firefox;
    startQueue();
    const QString url = u"https://example.com/page"_s;
    await([&](auto done) { queue->enqueue({ url }, FormatSelection::bestVideo(), done); });
    ASSERT_TRUE(waitForState(url, JobState::failed));
    const DownloadJob failed = *findJob(snapshot(), url);
    const QString plainMessage
        = FailureAdvisor::diagnose(u"ERROR: Unsupported URL: https://example.com/page"_s, std::nullopt).message;
    EXPECT_EQ(
        failed.errorMessage, u"Couldn't read Firefox's cookies, so Quillora tried without them. "_s + plainMessage);
    EXPECT_EQ(failed.errorDetail, u"ERROR: Unsupported URL: https://example.com/page"_s);
    EXPECT_EQ(failed.retryCount, 1) << "the run without cookies counts as a retry";

    // The user's retry counts, and so does its own run without cookies.
    await([&](auto done) { queue->retry(failed.id, done); });
    ASSERT_TRUE(waitUntil([&](const std::vector<DownloadJob>& jobs) {
        const DownloadJob* job = findJob(jobs, url);
        return job && job->state == JobState::failed && job->retryCount == 3;
    }));
    QFile file(argumentsFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> runs = file.readAll().trimmed().split('\n');
    ASSERT_EQ(runs.size(), 4);
    const bool expectCookies[] = { true, false, true, false };
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(runs[i].contains("--cookies-from-browser firefox"), expectCookies[i]) << runs[i].toStdString();
}

// A cookies file is read from a snapshot: the downloader, which writes its cookie jar back into whatever file it was
// given, rewrites only that, and the user's export stays as it is. A file that can no longer be read when a run starts
// makes that run the one without cookies, and its failure says so.
TEST_F(DownloadQueueScriptedTest, ACookiesFileReachesTheDownloaderUnalteredAndAMissingOneIsDownloadedWithout)
{
    const QString argumentsFile = QDir(scratch.path()).filePath(u"arguments"_s);
    const QString seenFile = QDir(scratch.path()).filePath(u"seen"_s);
    settings.tools.ytDlp = writeScript(QDir(scratch.path()).filePath(u"yt-dlp"_s),
        u"echo \"$*\" >> '"_s + argumentsFile
            + u"'\n"
              "case \" $* \" in *' --cookies /dev/fd/3 '*)\n"
              "  cat /dev/fd/3 > '"_s
            + seenFile
            + u"'; printf '# Netscape HTTP Cookie File\\n# This file is generated by yt-dlp.\\n' > /dev/fd/3;;\n"
              "esac\n"
              "echo 'ERROR: Unsupported URL: https://example.com/page' >&2\n"
              "exit 1\n"_s);
    const QString cookies = QDir(scratch.path()).filePath(u"my cookies.txt"_s);
    const QByteArray exported = "# Netscape HTTP Cookie File\n# exported by hand\n"
                                ".example.com\tTRUE\t/\tTRUE\t1900000000\tsession\tabc\n";
    test::writeFile(cookies, exported);
    settings.setCookieSource(CookieSource::file(cookies));
    startQueue();
    const QString url = u"https://example.com/page"_s;
    const QString plainMessage
        = FailureAdvisor::diagnose(u"ERROR: Unsupported URL: https://example.com/page"_s, std::nullopt).message;

    await([&](auto done) { queue->enqueue({ url }, FormatSelection::bestVideo(), done); });
    ASSERT_TRUE(waitForState(url, JobState::failed));
    EXPECT_EQ(test::readFile(seenFile), exported) << "the downloader read the export";
    EXPECT_EQ(test::readFile(cookies), exported) << "and left it as it was";
    EXPECT_EQ(findJob(snapshot(), url)->errorMessage, plainMessage);

    ASSERT_TRUE(QFile::remove(cookies));
    await([&](auto done) { queue->retry(findJob(snapshot(), url)->id, done); });
    ASSERT_TRUE(waitUntil([&](const std::vector<DownloadJob>& jobs) {
        const DownloadJob* job = findJob(jobs, url);
        return job && job->state == JobState::failed && job->retryCount == 1;
    }));
    EXPECT_EQ(findJob(snapshot(), url)->errorMessage,
        u"Couldn't read the cookies file “my cookies.txt”, so Quillora tried without it. "_s + plainMessage);
    QFile file(argumentsFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> runs = file.readAll().trimmed().split('\n');
    ASSERT_EQ(runs.size(), 2) << "a missing file costs no run of its own";
    EXPECT_TRUE(runs[0].contains("--cookies /dev/fd/3 --")) << runs[0].toStdString();
    EXPECT_FALSE(runs[1].contains("--cookies")) << runs[1].toStdString();
    EXPECT_FALSE(QFileInfo::exists(cookies)) << "nothing was written where the file was";
}

// A missing JavaScript runtime is only a warning of the downloader's; the run then fails for want of the formats the
// runtime would have unlocked. The job says what to do about the runtime, and is not retried in another format, which
// would fail the same way or quietly bring a worse one.
TEST_F(DownloadQueueScriptedTest, AWarningOfAMissingJavaScriptRuntimeExplainsTheFailure)
{
    const QString argumentsFile = QDir(scratch.path()).filePath(u"arguments"_s);
    settings.tools.ytDlp = writeScript(QDir(scratch.path()).filePath(u"yt-dlp"_s),
        u"echo \"$*\" >> '"_s + argumentsFile
            + u"'\n"
              "echo 'WARNING: [youtube] No supported JavaScript runtime could be found. Only deno is enabled by "
              "default; to use another runtime add  --js-runtimes RUNTIME[:PATH]  to your command/config.' >&2\n"
              "echo 'ERROR: [youtube] dQw4w9WgXcQ: Requested format is not available. Use --list-formats for a list "
              "of available formats' >&2\n"
              "exit 1\n"_s);
    startQueue();
    const QString url = u"https://www.youtube.com/watch?v=dQw4w9WgXcQ"_s;
    await([&](auto done) { queue->enqueue({ url }, FormatSelection::bestVideo(), done); });
    ASSERT_TRUE(waitForState(url, JobState::failed));
    const DownloadJob failed = *findJob(snapshot(), url);
    EXPECT_EQ(failed.errorMessage, FailureAdvisor::message(FailureAdvisor::Kind::javascriptRuntime, std::nullopt));
    EXPECT_TRUE(failed.errorDetail->startsWith(u"ERROR: [youtube] dQw4w9WgXcQ: Requested format"_s))
        << "the warning is no part of the detail: " << failed.errorDetail->toStdString();
    QFile file(argumentsFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().trimmed().split('\n').size(), 1);
}

// A full disk: the downloader writes into the job's working folder, so that is the folder the message names, with
// the room left on its disk.
TEST_F(DownloadQueueScriptedTest, AFullDiskNamesTheWorkingFoldersDiskAndItsFreeSpace)
{
    settings.tools.ytDlp = writeScript(QDir(scratch.path()).filePath(u"yt-dlp"_s),
        u"echo '[download] Destination: media.mp4'\n"
        "echo 'ERROR: unable to write data: [Errno 28] No space left on device' >&2\n"
        "exit 1\n"_s);
    const QString partial = home.cacheHome() + u"/Quillora/partial"_s;
    QDir().mkpath(partial);
    const auto messageWith = [&] {
        return FailureAdvisor::diskFullMessage(
            { FailureAdvisor::FullFolder::Role::work, partial, QStorageInfo(partial).bytesAvailable() });
    };
    const QString before = messageWith();
    startQueue();
    const QString url = u"https://example.com/clip"_s;
    await([&](auto done) { queue->enqueue({ url }, FormatSelection::bestVideo(), done); });
    ASSERT_TRUE(waitForState(url, JobState::failed));
    const DownloadJob failed = *findJob(snapshot(), url);
    // The disk's other users may change its free space meanwhile, but hardly twice past a rounding step.
    EXPECT_TRUE(failed.errorMessage == before || failed.errorMessage == messageWith())
        << failed.errorMessage.value_or(QString()).toStdString();
    EXPECT_TRUE(failed.errorMessage->contains(partial));
}

// A run that reports no file: everything finished in its own working folder is its own and is moved into the
// download folder under the media's name, and nothing else there is claimed: not a file another program writes into
// the download folder meanwhile, not the partial data a download leaves behind.
TEST_F(DownloadQueueScriptedTest, ARunWithoutAFileReportKeepsExactlyTheFilesOfItsOwnWorkingFolder)
{
    const QDir out(output.path());
    settings.tools.ytDlp = writeScript(QDir(scratch.path()).filePath(u"yt-dlp"_s),
        u"dir=; previous=\n"
        "for argument in \"$@\"; do [ \"$previous\" = -P ] && dir=$argument; previous=$argument; done\n"
        "cd \"$dir\" || exit 9\n"
        "mkdir -p sub\n"
        "printf video > media.mp4\n"
        "printf subs > sub/media.en.srt\n"
        "printf partial > media.f1.mp4.part\n"
        "printf other > '"_s
            + out.filePath(u"other.mp4"_s)
            + u"'\n"
              "echo 'wrote the files'\n"_s);
    startQueue();
    const QString url = u"https://example.com/clip"_s;
    await([&](auto done) { queue->enqueue({ url }, FormatSelection::bestVideo(), done); });
    ASSERT_TRUE(waitUntil([&](const std::vector<DownloadJob>& jobs) {
        const DownloadJob* job = findJob(jobs, url);
        return job && job->state == JobState::completed && !job->outputFiles.isEmpty();
    }));

    // The media file first, then what goes with it.
    const QStringList expected { out.filePath(u"example.com.mp4"_s), out.filePath(u"example.com.en.srt"_s) };
    const DownloadJob job = *findJob(snapshot(), url);
    EXPECT_EQ(job.outputFiles, expected);
    EXPECT_EQ(test::readFile(expected[0]), QByteArray("video"));
    EXPECT_FALSE(QFileInfo::exists(queue->workFolderFor(job.id)));
    EXPECT_EQ(test::folderEntries(output.path()),
        (QStringList { u"example.com.en.srt"_s, u"example.com.mp4"_s, u"other.mp4"_s }));
    const std::vector<HistoryEntry> history = historyStore.load();
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(history[0].outputFiles, expected);
    EXPECT_EQ(history[0].primaryFile, expected.first());
    EXPECT_EQ(history[0].displayTitle, u"example.com"_s);
}

TEST_F(DownloadQueueScriptedTest, OrganizingBySiteWritesToAndScansTheSitesFolderChosenWhenTheRunStarted)
{
    const QDir scratchDir(scratch.path());
    const QString argumentsFile = scratchDir.filePath(u"arguments"_s);
    const QString go = scratchDir.filePath(u"go"_s);
    ASSERT_EQ(::mkfifo(QFile::encodeName(go).constData(), 0600), 0);
    // Writes into the folder it was given with -P once the test opens the gate, and drops a file of some other
    // program's at the top of the output folder at the same time.
    settings.tools.ytDlp = writeScript(scratchDir.filePath(u"yt-dlp"_s),
        u"echo \"$*\" > '"_s + argumentsFile
            + u"'\n"
              "dir=; previous=\n"
              "for argument in \"$@\"; do [ \"$previous\" = -P ] && dir=$argument; previous=$argument; done\n"
              "echo 'fake downloader started'\n"
              "read line < '"_s
            + go + u"'\nmkdir -p \"$dir\" && printf x > \"$dir/clip.mp4\"\nprintf x > '"_s + output.path()
            + u"/stray.mp4'\n"_s);
    settings.organizeBySite = true;
    startQueue();
    const QString url = u"https://www.Example.com:8443/watch?v=1"_s;
    await([&](auto done) { queue->enqueue({ url }, FormatSelection::bestVideo(), done); });
    ASSERT_TRUE(waitForState(url, JobState::downloading));

    // Turned off mid-run: this run still wrote into the site's folder, so that is where its files are.
    settings.organizeBySite = false;
    ASSERT_TRUE(settingsStore.save(settings));
    await([&](auto done) { queue->updateSettings(done); });
    {
        QFile gate(go);
        ASSERT_TRUE(gate.open(QIODevice::WriteOnly));
        gate.write("go\n");
    }
    ASSERT_TRUE(waitUntil([&](const std::vector<DownloadJob>& jobs) {
        const DownloadJob* job = findJob(jobs, url);
        return job && job->state == JobState::completed && !job->outputFiles.isEmpty();
    }));

    const QString siteFolder = QDir(output.path()).filePath(u"example.com"_s);
    EXPECT_EQ(findJob(snapshot(), url)->outputFiles, QStringList { siteFolder + u"/clip.mp4"_s });
}

// The end of the queue, as a quit ends it, while a download runs: the downloader is stopped with the process it
// started (here one that ignores SIGTERM, as an ffmpeg in the middle of its work may), the job is saved as
// interrupted without a failure, and its partial data stays for the resume.
TEST_F(DownloadQueueScriptedTest, EndingTheQueueStopsItsDownloadersWithWhatTheyStartedAndSavesThemInterrupted)
{
    pidFile = QDir(scratch.path()).filePath(u"pids"_s);
    settings.tools.ytDlp = writeScript(QDir(scratch.path()).filePath(u"yt-dlp"_s),
        u"dir=; previous=\n"
        "for argument in \"$@\"; do [ \"$previous\" = -P ] && dir=$argument; previous=$argument; done\n"
        "(trap '' TERM; exec sleep 600) &\n"
        "echo $! >> '"_s
            + pidFile + u"'\necho $$ >> '"_s + pidFile
            + u"'\nprintf partial > \"$dir/media.mp4.part\"\n"
              "echo 'fake downloader started'\n"
              "wait\n"_s);
    startQueue();
    const QString url = u"https://example.com/clip"_s;
    await([&](auto done) { queue->enqueue({ url }, FormatSelection::bestVideo(), done); });
    ASSERT_TRUE(waitForState(url, JobState::downloading));
    const QUuid id = findJob(snapshot(), url)->id;
    const QString workFolder = queue->workFolderFor(id);
    const std::vector<pid_t> pids = startedProcesses();
    ASSERT_EQ(pids.size(), 2u) << "the downloader and the process it started";

    queue.reset();

    for (const pid_t pid : pids)
        EXPECT_TRUE(waitForExit(pid)) << "process " << pid << " outlived the queue";
    const std::vector<DownloadJob> saved = JobStore(storeDir.path()).load();
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].state, JobState::interrupted);
    EXPECT_FALSE(saved[0].errorMessage);
    EXPECT_FALSE(saved[0].errorDetail);
    EXPECT_EQ(test::readFile(workFolder + u"/media.mp4.part"_s), QByteArray("partial"));
    EXPECT_TRUE(HistoryStore(storeDir.path()).load().empty());
}

// The end of the queue while links are being looked up beside a download: a look-up has downloaded nothing and
// leaves nothing to resume, so its job is saved waiting in the queue as before its look-up, and starts again by itself;
// only the download is interrupted.
TEST_F(DownloadQueueScriptedTest, EndingTheQueueDuringLookUpsSavesTheirJobsQueued)
{
    useWaitingDownloader();
    settings.maxConcurrentDownloads = 1;
    startQueue();
    const QStringList urls { u"https://example.com/1"_s, u"https://example.com/2"_s, u"https://example.com/3"_s };
    await([&](auto done) { queue->enqueue(urls, FormatSelection::bestVideo(), done); });
    ASSERT_TRUE(waitUntil([&](const std::vector<DownloadJob>& jobs) {
        const DownloadJob* downloading = findJob(jobs, urls[0]);
        return downloading && downloading->state == JobState::downloading
            && std::all_of(urls.begin() + 1, urls.end(), [&](const QString& url) {
                   const DownloadJob* job = findJob(jobs, url);
                   return job && job->state == JobState::inspecting;
               });
    }));

    queue.reset();

    const std::vector<DownloadJob> saved = JobStore(storeDir.path()).load();
    ASSERT_EQ(saved.size(), 3u);
    EXPECT_EQ(findJob(saved, urls[0])->state, JobState::interrupted);
    for (const QString& url : urls.mid(1)) {
        SCOPED_TRACE(url.toStdString());
        const DownloadJob* job = findJob(saved, url);
        EXPECT_EQ(job->state, JobState::queued);
        EXPECT_FALSE(job->startedAt);
        EXPECT_FALSE(job->errorMessage || job->errorDetail);
    }
}

// The queue ends just after a downloader finished but before its end reached the queue (here a process it left
// behind holds its output open for a few seconds): the download still counts, completed and in the history.
TEST_F(DownloadQueueScriptedTest, EndingTheQueueRightAfterADownloadFinishedKeepsItCompletedAndInTheHistory)
{
    pidFile = QDir(scratch.path()).filePath(u"pids"_s);
    settings.tools.ytDlp = writeScript(QDir(scratch.path()).filePath(u"yt-dlp"_s),
        u"dir=; previous=\n"
        "for argument in \"$@\"; do [ \"$previous\" = -P ] && dir=$argument; previous=$argument; done\n"
        "echo $$ >> '"_s
            + pidFile
            + u"'\necho 'fake downloader started'\n"
              "printf video > \"$dir/media.mp4\"\n"
              "echo \"BRFILE|$dir/media.mp4\"\n"
              "sleep 4 &\n"_s);
    startQueue();
    const QString url = u"https://example.com/clip"_s;
    await([&](auto done) { queue->enqueue({ url }, FormatSelection::bestVideo(), done); });
    ASSERT_TRUE(waitForState(url, JobState::downloading));
    const std::vector<pid_t> pids = startedProcesses();
    ASSERT_EQ(pids.size(), 1u);
    ASSERT_TRUE(waitForExit(pids[0]));

    queue.reset();

    const std::vector<DownloadJob> saved = JobStore(storeDir.path()).load();
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].state, JobState::completed);
    const std::vector<HistoryEntry> history = HistoryStore(storeDir.path()).load();
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(history[0].url, url);
    EXPECT_EQ(history[0].outputFiles, saved[0].outputFiles);
    EXPECT_EQ(test::readFile(history[0].primaryFile.value_or(QString())), QByteArray("video"));
}

// --- With the real downloader ---

class DownloadQueueRealTest : public DownloadQueueTest {
protected:
    void SetUp() override
    {
        DownloadQueueTest::SetUp();
        ASSERT_TRUE(server.isRunning()) << server.errorString().toStdString();
    }

    test::LocalMediaServer server;
};

TEST_F(DownloadQueueRealTest, FiveLinksWithALimitOfTwoRunTwoAtATimeOldestFirstAndEndInTheHistory)
{
    settings.maxConcurrentDownloads = 2;
    lookUpLane = 0; // every run downloads
    startQueue();
    // Five different files, so no two runs write the same name.
    const QStringList links { server.videoUrl(), server.url(u"/hls/seg0.ts"_s), server.url(u"/hls/seg1.ts"_s),
        server.url(u"/hls/seg2.ts"_s), server.url(u"/hls/seg3.ts"_s) };
    await([&](auto done) { queue->enqueue(links, FormatSelection::bestVideo(), done); });
    // The history entry is written when a run ends, after its last event: wait for all five.
    ASSERT_TRUE(waitUntil([&](const std::vector<DownloadJob>& jobs) {
        return jobs.size() == 5
            && std::all_of(jobs.begin(), jobs.end(), [](const DownloadJob& job) { return isTerminal(job.state); })
            && historyStore.load().size() == 5;
    }));

    QStringList startOrder;
    QStringList completionOrder;
    for (const std::vector<DownloadJob>& jobs : savedSoFar()) {
        const auto active
            = std::count_if(jobs.begin(), jobs.end(), [](const DownloadJob& j) { return isActive(j.state); });
        EXPECT_LE(active, 2);
        for (const DownloadJob& job : jobs) {
            if (job.state != JobState::queued && !startOrder.contains(job.url))
                startOrder.append(job.url);
            if (job.state == JobState::completed && !completionOrder.contains(job.url))
                completionOrder.append(job.url);
        }
    }
    EXPECT_EQ(startOrder, links);

    const std::vector<DownloadJob> jobs = snapshot();
    for (const DownloadJob& job : jobs) {
        EXPECT_EQ(job.state, JobState::completed)
            << job.url.toStdString() << " " << job.errorDetail.value_or(u""_s).toStdString();
        ASSERT_EQ(job.outputFiles.size(), 1);
        EXPECT_TRUE(QFileInfo(job.outputFiles[0]).isFile());
        EXPECT_EQ(QFileInfo(job.outputFiles[0]).absolutePath(), output.path());
    }

    const std::vector<HistoryEntry> history = historyStore.load();
    ASSERT_EQ(history.size(), 5u);
    for (std::size_t i = 0; i < history.size(); ++i) {
        // Newest first: the reverse of the order the jobs completed in.
        EXPECT_EQ(history[i].url, completionOrder[qsizetype(completionOrder.size() - 1 - i)]);
        const DownloadJob* job = findJob(jobs, history[i].url);
        ASSERT_TRUE(job);
        EXPECT_EQ(history[i].outputFiles, job->outputFiles);
        EXPECT_EQ(history[i].primaryFile, job->outputFiles.first());
        EXPECT_EQ(history[i].fileExtension, job->url.endsWith(u".mp4"_s) ? u"mp4"_s : u"ts"_s);
        // Named after the media, which for a bare file is its name without the extension.
        EXPECT_EQ(history[i].displayTitle, QFileInfo(QUrl(history[i].url).path()).completeBaseName());
    }
    // A listener that started empty and applied every change holds the same list, and heard of every entry.
    std::vector<QueueChange> told;
    {
        std::lock_guard lock(mutex);
        told = changes;
    }
    std::vector<DownloadJob> followed = applied({}, told);
    std::sort(followed.begin(), followed.end(),
        [&](const DownloadJob& a, const DownloadJob& b) { return links.indexOf(a.url) < links.indexOf(b.url); });
    EXPECT_EQ(followed, jobs);
    std::vector<HistoryEntry> heard;
    for (const QueueChange& change : told) {
        EXPECT_LE(change.jobs.size(), 5u);
        heard.insert(heard.begin(), change.recorded.begin(), change.recorded.end());
    }
    EXPECT_EQ(heard, history);
    // Patched one job at a time through all those events, the file is still what encoding the whole list gives.
    jobStore.flush();
    EXPECT_EQ(test::readFile(jobsFile()),
        JsonCodec::encodeFile(JsonCoding<std::vector<DownloadJob>>::encode(jobStore.load())).value());
}

TEST_F(DownloadQueueRealTest, UnreadableBrowserCookiesRetryOnceWithoutThemAndComplete)
{
    settings.cookiesFromBrowser = CookieBrowser::firefox; // the fresh home has no Firefox profile
    startQueue();
    const QString url = server.videoUrl();
    await([&](auto done) { queue->enqueue({ url }, FormatSelection::bestVideo(), done); });
    ASSERT_TRUE(waitUntil([&](const std::vector<DownloadJob>& jobs) {
        const DownloadJob* job = findJob(jobs, url);
        return job && isTerminal(job->state);
    }));

    const std::vector<DownloadJob> jobs = snapshot();
    const DownloadJob* job = findJob(jobs, url);
    ASSERT_EQ(job->state, JobState::completed) << job->errorDetail.value_or(u""_s).toStdString();
    EXPECT_FALSE(job->errorMessage);
    EXPECT_FALSE(job->errorDetail) << "a finished download carries no error of its first attempt";
    EXPECT_EQ(job->retryCount, 1) << "the run without cookies was a retry";
    // Between the two runs the job waited in the queue with the downloader's text as its detail.
    int starts = 0;
    bool requeuedWithDetail = false;
    JobState previous = JobState::queued;
    for (const std::vector<DownloadJob>& saved : savedSoFar()) {
        const DownloadJob* seen = findJob(saved, url);
        if (isActive(seen->state) && !isActive(previous))
            ++starts;
        if (starts == 1 && seen->state == JobState::queued) {
            requeuedWithDetail = seen->errorDetail
                && seen->errorDetail->contains(u"could not find firefox cookies database"_s) && !seen->errorMessage;
        }
        previous = seen->state;
    }
    EXPECT_EQ(starts, 2);
    EXPECT_TRUE(requeuedWithDetail);
}

// A site that serves only a signed-in visitor, with the real downloader: the cookies of a cookies file, and those of
// a Firefox profile in the place a Flatpak Firefox keeps it (where the downloader of Debian 12 would never look by
// itself), get the download through. The export is left exactly as it was.
TEST_F(DownloadQueueRealTest, CookiesFromAFileOrAFlatpakFirefoxProfileSignTheDownloaderIn)
{
    const QString url = server.url(u"/members/video.mp4"_s);
    const QString cookies = QDir(scratch.path()).filePath(u"cookies.txt"_s);
    const QByteArray exported = "# Netscape HTTP Cookie File\n127.0.0.1\tFALSE\t/\tFALSE\t0\tmember\tyes\n";
    test::writeFile(cookies, exported);
    const QString profile = home.home() + u"/.var/app/org.mozilla.firefox/.mozilla/firefox/p.default-release"_s;
    ASSERT_TRUE(QDir().mkpath(profile));
    QProcess sqlite;
    sqlite.start(u"python3"_s,
        { u"-c"_s,
            u"import sqlite3, sys\n"
            "db = sqlite3.connect(sys.argv[1])\n"
            "db.execute('CREATE TABLE moz_cookies (id INTEGER PRIMARY KEY, originAttributes TEXT NOT NULL DEFAULT "
            "\"\", "
            "name TEXT, value TEXT, host TEXT, path TEXT, expiry INTEGER, isSecure INTEGER)')\n"
            "db.execute(\"INSERT INTO moz_cookies (name, value, host, path, expiry, isSecure) "
            "VALUES ('member', 'yes', '127.0.0.1', '/', 4102444800, 0)\")\n"
            "db.commit()\n"_s,
            profile + u"/cookies.sqlite"_s });
    ASSERT_TRUE(sqlite.waitForFinished(60000) && sqlite.exitCode() == 0) << sqlite.readAllStandardError().toStdString();

    const std::pair<const char*, std::optional<CookieSource>> sources[] = {
        { "none", std::nullopt },
        { "cookies file", CookieSource::file(cookies) },
        { "Flatpak Firefox", CookieSource(CookieBrowser::firefox, profile) },
    };
    settings.maxConcurrentDownloads = 1;
    startQueue();
    for (const auto& [name, source] : sources) {
        SCOPED_TRACE(name);
        settings.setCookieSource(source);
        ASSERT_TRUE(settingsStore.save(settings));
        await([&](auto done) { queue->updateSettings(done); });
        await([&](auto done) { queue->enqueue({ url }, FormatSelection::bestVideo(), done); });
        ASSERT_TRUE(waitUntil([&](const std::vector<DownloadJob>& jobs) {
            const DownloadJob* job = findJob(jobs, url);
            return job && isTerminal(job->state);
        }));
        const DownloadJob job = *findJob(snapshot(), url);
        EXPECT_EQ(job.state, source ? JobState::completed : JobState::failed)
            << job.errorDetail.value_or(QString()).toStdString();
        await([&](auto done) { queue->remove(job.id, done); });
    }
    EXPECT_EQ(test::readFile(cookies), exported);
}

// Safari exists only on macOS: asked for its cookies here, the downloader stops with a traceback of its own. That too
// is a cookie failure, retried without them, never shown raw.
TEST_F(DownloadQueueRealTest, ABrowserThisSystemLacksIsRetriedWithoutCookiesToo)
{
    settings.cookiesFromBrowser = CookieBrowser::safari;
    startQueue();
    const QString url = server.videoUrl();
    await([&](auto done) { queue->enqueue({ url }, FormatSelection::bestVideo(), done); });
    ASSERT_TRUE(waitUntil([&](const std::vector<DownloadJob>& jobs) {
        const DownloadJob* job = findJob(jobs, url);
        return job && isTerminal(job->state);
    }));
    const DownloadJob job = *findJob(snapshot(), url);
    ASSERT_EQ(job.state, JobState::completed) << job.errorMessage.value_or(u""_s).toStdString();
    EXPECT_EQ(job.retryCount, 1);
    const std::vector<std::vector<DownloadJob>> versions = savedSoFar();
    const bool sawTraceback = std::any_of(versions.begin(), versions.end(), [&](const auto& saved) {
        const DownloadJob* seen = findJob(saved, url);
        return seen->errorDetail && seen->errorDetail->contains(u"unsupported platform"_s);
    });
    EXPECT_TRUE(sawTraceback) << "the first run did ask for Safari's cookies";
}

TEST_F(DownloadQueueRealTest, AMissingPageFailsWithTheAdvisorsMessageAndTheNextJobStarts)
{
    settings.maxConcurrentDownloads = 1;
    startQueue();
    const QString missing = server.missingUrl();
    const QString video = server.videoUrl();
    await([&](auto done) { queue->enqueue({ missing, video }, FormatSelection::bestVideo(), done); });
    ASSERT_TRUE(waitForState(video, JobState::completed));

    const std::vector<DownloadJob> jobs = snapshot();
    const DownloadJob* failed = findJob(jobs, missing);
    ASSERT_EQ(failed->state, JobState::failed);
    EXPECT_EQ(failed->errorMessage,
        u"The video couldn't be found. It may have been removed or made private, or the link may be incomplete."_s);
    ASSERT_TRUE(failed->errorDetail);
    EXPECT_TRUE(failed->errorDetail->contains(u"HTTP Error 404"_s)) << failed->errorDetail->toStdString();
    EXPECT_TRUE(failed->completedAt);
    EXPECT_GE(*findJob(jobs, video)->startedAt, *failed->completedAt);

    // A retry clears the failure, counts itself and runs the job again.
    const std::size_t before = savedSoFar().size();
    await([&](auto done) { queue->retry(failed->id, done); });
    const std::vector<DownloadJob> requeued = savedSoFar().at(before);
    const DownloadJob* retried = findJob(requeued, missing);
    EXPECT_EQ(retried->state, JobState::queued);
    EXPECT_FALSE(retried->errorMessage);
    EXPECT_FALSE(retried->errorDetail);
    EXPECT_FALSE(retried->completedAt);
    EXPECT_EQ(retried->retryCount, 1);
    ASSERT_TRUE(waitForState(missing, JobState::failed));
}

std::string describe(const std::vector<DownloadJob>& jobs)
{
    std::string text;
    for (const DownloadJob& job : jobs) {
        text += job.url.toStdString() + " " + rawValue(job.state).toStdString() + " "
            + job.errorDetail.value_or(job.errorMessage.value_or(QString())).toStdString() + "\n";
    }
    return text;
}

// The start of the byte range asked for in each request for `path`, in order ("-" when no range was asked).
QStringList rangeStarts(const test::LocalMediaServer& server, const QString& path)
{
    QStringList starts;
    for (const QString& line : server.requests()) {
        if (line.startsWith(u"GET "_s + path))
            starts.append(
                line.contains(u"range=bytes="_s) ? line.section(u"range=bytes="_s, 1).section(u'-', 0, 0) : u"-"_s);
    }
    return starts;
}

// Pause keeps the partial data in the job's own folder and frees the slot; resume asks the server for the remaining
// bytes only and ends with the served file byte for byte. Cancel deletes the partial data. Nothing partial is ever
// in the download folder.
TEST_F(DownloadQueueRealTest, PauseKeepsThePartialDataResumeAsksForTheRestAndCancelDeletesIt)
{
    settings.maxConcurrentDownloads = 1;
    startQueue();
    // Nothing embedded, so the finished file is the served file byte for byte.
    FormatSelection plain = FormatSelection::bestVideo();
    plain.embedMetadata = false;
    plain.embedThumbnail = false;
    // Slow enough that a slow build (the sanitizers) still pauses it halfway.
    const QString slow = server.slowVideoUrl(1024, 200);
    const QString next = server.url(u"/hls/seg0.ts"_s);
    await([&](auto done) { queue->enqueue({ slow, next }, plain, done); });
    // The downloader writes through an 8 KiB buffer: past 16 KiB the partial file surely holds bytes.
    const auto downloading = [&](const QString& url) {
        return waitUntil([&](const std::vector<DownloadJob>& jobs) {
            const DownloadJob* job = findJob(jobs, url);
            return job && job->state == JobState::downloading && job->progress.downloadedBytes >= 16384;
        });
    };
    ASSERT_TRUE(downloading(slow));
    const std::vector<pid_t> runProcesses = processesMentioning(slow);
    ASSERT_FALSE(runProcesses.empty());
    const QUuid id = findJob(snapshot(), slow)->id;

    await([&](auto done) { queue->pause(id, done); });
    EXPECT_EQ(findJob(snapshot(), slow)->state, JobState::paused);
    for (pid_t pid : runProcesses)
        EXPECT_TRUE(waitForExit(pid)) << pid;
    ASSERT_TRUE(waitForState(next, JobState::completed));
    EXPECT_EQ(findJob(snapshot(), slow)->state, JobState::paused);
    const QDir work(queue->workFolderFor(id));
    const QStringList partial = work.entryList({ u"*.part"_s }, QDir::Files);
    ASSERT_EQ(partial.size(), 1) << work.entryList().join(u", "_s).toStdString();
    const qint64 kept = QFileInfo(work.filePath(partial[0])).size();
    EXPECT_GE(kept, 8192);
    EXPECT_TRUE(QDir(output.path()).entryList({ u"*.part"_s }, QDir::Files | QDir::Hidden).isEmpty());

    await([&](auto done) { queue->resume(id, done); });
    ASSERT_TRUE(waitUntil([&](const std::vector<DownloadJob>& jobs) {
        const DownloadJob* job = findJob(jobs, slow);
        return job && isTerminal(job->state);
    }));
    const DownloadJob resumed = *findJob(snapshot(), slow);
    ASSERT_EQ(resumed.state, JobState::completed) << resumed.errorDetail.value_or(u""_s).toStdString();
    EXPECT_EQ(resumed.retryCount, 0);
    ASSERT_EQ(resumed.outputFiles.size(), 1);
    QFile served(QDir(test::LocalMediaServer::mediaDirectory()).filePath(u"video.mp4"_s));
    QFile downloaded(resumed.outputFiles[0]);
    ASSERT_TRUE(served.open(QIODevice::ReadOnly) && downloaded.open(QIODevice::ReadOnly));
    EXPECT_EQ(downloaded.readAll(), served.readAll());
    const QStringList starts = rangeStarts(server, u"/slow/video.mp4"_s);
    ASSERT_GE(starts.size(), 2) << server.requests().join(u'\n').toStdString();
    EXPECT_EQ(starts.last().toLongLong(), kept);
    EXPECT_FALSE(work.exists());

    // Cancel: the downloader stops and its partial data goes.
    const QString another = server.slowVideoUrl(2048, 101);
    await([&](auto done) { queue->enqueue({ another }, plain, done); });
    ASSERT_TRUE(downloading(another));
    const QUuid cancelledId = findJob(snapshot(), another)->id;
    const std::vector<pid_t> cancelledRun = processesMentioning(another);
    await([&](auto done) { queue->cancel(cancelledId, done); });
    EXPECT_EQ(findJob(snapshot(), another)->state, JobState::cancelled);
    for (pid_t pid : cancelledRun)
        EXPECT_TRUE(waitForExit(pid)) << pid;
    const QString cancelledWork = queue->workFolderFor(cancelledId);
    // The folder goes once the queue has seen the downloader end.
    for (int i = 0; i < 200 && QFileInfo::exists(cancelledWork); ++i)
        std::this_thread::sleep_for(25ms);
    EXPECT_FALSE(QFileInfo::exists(cancelledWork));
    EXPECT_TRUE(QDir(output.path()).entryList({ u"*.part"_s }, QDir::Files | QDir::Hidden).isEmpty());
}

// The application is killed mid-download (its downloader with it): at the next start the job is interrupted, and
// resuming it continues the partial file.
TEST_F(DownloadQueueRealTest, AKilledDownloadComesBackInterruptedAndResumesFromItsPartialData)
{
    FormatSelection plain = FormatSelection::bestVideo();
    plain.embedMetadata = false;
    plain.embedThumbnail = false;
    startQueue();
    const QString slow = server.slowVideoUrl(2048, 100);
    await([&](auto done) { queue->enqueue({ slow }, plain, done); });
    ASSERT_TRUE(waitUntil([&](const std::vector<DownloadJob>& jobs) {
        const DownloadJob* job = findJob(jobs, slow);
        return job && job->state == JobState::downloading && job->progress.downloadedBytes >= 16384;
    }));
    const QUuid id = findJob(snapshot(), slow)->id;
    const std::vector<pid_t> runProcesses = processesMentioning(slow);
    queue.reset();
    for (pid_t pid : runProcesses)
        ::kill(pid, SIGKILL);
    for (pid_t pid : runProcesses)
        EXPECT_TRUE(waitForExit(pid));

    startQueue();
    EXPECT_EQ(findJob(snapshot(), slow)->state, JobState::interrupted);
    await([&](auto done) { queue->resume(id, done); });
    ASSERT_TRUE(waitUntil([&](const std::vector<DownloadJob>& jobs) {
        const DownloadJob* job = findJob(jobs, slow);
        return job && isTerminal(job->state);
    }));
    const DownloadJob resumed = *findJob(snapshot(), slow);
    ASSERT_EQ(resumed.state, JobState::completed) << resumed.errorDetail.value_or(u""_s).toStdString();
    EXPECT_EQ(QFileInfo(resumed.outputFiles.value(0)).size(), test::LocalMediaServer::videoSize());
    const QStringList starts = rangeStarts(server, u"/slow/video.mp4"_s);
    ASSERT_GE(starts.size(), 2);
    EXPECT_GT(starts.last().toLongLong(), 0) << server.requests().join(u'\n').toStdString();
}

// A titled page: the job knows what it downloads before the download starts, and the file, the history entry and
// the job all carry the title, unchanged, non-ASCII included.
TEST_F(DownloadQueueRealTest, APageIsInspectedInTheDownloadingRunAndItsFileIsNamedAfterItsTitle)
{
    const QString argumentsFile = QDir(scratch.path()).filePath(u"runs"_s);
    const std::optional<QString> realDownloader = ToolLocator::locate(u"yt-dlp"_s, std::nullopt);
    ASSERT_TRUE(realDownloader);
    settings.tools.ytDlp = writeScript(QDir(scratch.path()).filePath(u"yt-dlp"_s),
        u"echo run >> '"_s + argumentsFile + u"'\nexec '"_s + *realDownloader + u"' \"$@\"\n"_s);
    startQueue();
    const QString title = u"Ünïcode 日本語 — a/b: \"test\""_s;
    const QString url = server.titledPageUrl(title);
    await([&](auto done) { queue->enqueue({ url }, FormatSelection::bestVideo(), done); });
    ASSERT_TRUE(waitForState(url, JobState::completed));

    const DownloadJob job = *findJob(snapshot(), url);
    ASSERT_TRUE(job.metadata);
    EXPECT_EQ(job.metadata->title, title);
    EXPECT_EQ(job.metadata->service, u"127.0.0.1"_s);
    EXPECT_EQ(job.metadata->durationSeconds, 2);
    EXPECT_EQ(job.metadata->thumbnail, server.thumbnailUrl());
    EXPECT_FALSE(job.metadata->formats.empty());
    EXPECT_EQ(job.displayTitle(), title);
    EXPECT_EQ(job.outputFiles, QStringList { QDir(output.path()).filePath(u"Ünïcode 日本語 — a⧸b: \"test\".mp4"_s) });
    EXPECT_TRUE(QFileInfo::exists(job.outputFiles.value(0)));
    // Checking first, then the download.
    std::vector<JobState> states;
    for (const std::vector<DownloadJob>& saved : savedSoFar()) {
        if (const DownloadJob* seen = findJob(saved, url); seen && (states.empty() || states.back() != seen->state))
            states.push_back(seen->state);
    }
    ASSERT_GE(states.size(), 3u);
    EXPECT_EQ(states[1], JobState::inspecting);
    EXPECT_EQ(states.back(), JobState::completed);
    const std::vector<HistoryEntry> history = historyStore.load();
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(history[0].displayTitle, title);
    EXPECT_EQ(history[0].service, u"127.0.0.1"_s);
    EXPECT_EQ(history[0].thumbnail, server.thumbnailUrl());
    // One downloader process for the whole job.
    EXPECT_EQ(test::readFile(argumentsFile), QByteArray("run\n"));
}

// Links whose media share a title, and a title far longer than a file name may be: every job completes with a file
// of its own, none overwritten, and the long name is cut to fit.
TEST_F(DownloadQueueRealTest, SameTitlesGetNumberedNamesAndALongTitleIsCutToFit)
{
    settings.maxConcurrentDownloads = 3;
    startQueue();
    const QString longTitle = QString(u"Долгое название "_s).repeated(21).left(330);
    const QStringList links { server.titledPageUrl(u"Same"_s, u"/video.mp4"_s, u"n=1"_s),
        server.titledPageUrl(u"Same"_s, u"/video.mp4"_s, u"n=2"_s), server.titledPageUrl(longTitle) };
    await([&](auto done) { queue->enqueue(links, FormatSelection::bestVideo(), done); });
    ASSERT_TRUE(waitUntil([&](const std::vector<DownloadJob>& jobs) {
        return jobs.size() == 3
            && std::all_of(jobs.begin(), jobs.end(), [](const DownloadJob& job) { return isTerminal(job.state); });
    }));
    QStringList files;
    for (const DownloadJob& job : snapshot()) {
        ASSERT_EQ(job.state, JobState::completed)
            << job.errorDetail.value_or(job.errorMessage.value_or(u""_s)).toStdString();
        ASSERT_EQ(job.outputFiles.size(), 1);
        files.append(QFileInfo(job.outputFiles[0]).fileName());
    }
    files.sort();
    ASSERT_EQ(files.size(), 3);
    EXPECT_EQ(files[0], u"Same (2).mp4"_s);
    EXPECT_EQ(files[1], u"Same.mp4"_s);
    EXPECT_TRUE(files[2].startsWith(longTitle.left(100))) << files[2].toStdString();
    EXPECT_LE(files[2].toUtf8().size(), 255);
    EXPECT_TRUE(files[2].endsWith(u".mp4"_s));
    EXPECT_EQ(test::folderEntries(output.path()).size(), 3);
}

// Titles that read like paths or hidden names, or whose first character alone is longer than a file name may be: the
// real downloader reports them as they are, and no file lands outside the download folder or starts with a dot.
TEST_F(DownloadQueueRealTest, NoTitleGivesAHiddenFileOrAPathOutOfTheDownloadFolder)
{
    settings.maxConcurrentDownloads = 3;
    startQueue();
    const QString zalgo = u"Z"_s + QString(300, QChar(0x0301));
    const QStringList titles { u"../../evil"_s, u".hidden"_s, zalgo };
    QStringList links;
    for (const QString& title : titles)
        links.append(server.titledPageUrl(title));
    await([&](auto done) { queue->enqueue(links, FormatSelection::bestVideo(), done); });
    ASSERT_TRUE(waitUntil([&](const std::vector<DownloadJob>& jobs) {
        return jobs.size() == 3
            && std::all_of(jobs.begin(), jobs.end(), [](const DownloadJob& job) { return isTerminal(job.state); });
    }));
    for (qsizetype i = 0; i < links.size(); ++i) {
        const DownloadJob job = *findJob(snapshot(), links[i]);
        ASSERT_EQ(job.state, JobState::completed) << job.errorDetail.value_or(u""_s).toStdString();
        EXPECT_EQ(job.displayTitle(), titles[i]);
        ASSERT_EQ(job.outputFiles.size(), 1);
        EXPECT_EQ(QFileInfo(job.outputFiles[0]).absolutePath(), QDir(output.path()).absolutePath());
    }
    EXPECT_EQ(findJob(snapshot(), links[0])->outputFiles[0], QDir(output.path()).filePath(u"⧸..⧸evil.mp4"_s));
    EXPECT_EQ(findJob(snapshot(), links[1])->outputFiles[0], QDir(output.path()).filePath(u"hidden.mp4"_s));
    const QStringList names = test::folderEntries(output.path());
    EXPECT_EQ(names.size(), 3) << names.join(u", "_s).toStdString();
    for (const QString& name : names) {
        EXPECT_FALSE(name.startsWith(u'.')) << name.toStdString();
        EXPECT_LE(name.toUtf8().size(), 255);
    }
    for (const QString& outside : { u"../evil.mp4"_s, u"../../evil.mp4"_s })
        EXPECT_FALSE(QFileInfo::exists(QDir(output.path()).filePath(outside))) << outside.toStdString();
}

// A feed becomes one job per item, each carrying the feed's title; a dead item fails alone. A page with several
// videos lists them as items too, reached by their place on the page. An empty feed fails in plain words.
TEST_F(DownloadQueueRealTest, FeedsAndPagesWithSeveralVideosBecomeOneJobPerItem)
{
    settings.maxConcurrentDownloads = 2;
    startQueue();
    const QString feed = server.feedUrl(3, 2, u"Weekly Clips"_s);
    const QString page = server.multiVideoPageUrl(2);
    const QString empty = server.feedUrl(0);
    await([&](auto done) { queue->enqueue({ feed, page, empty }, FormatSelection::bestVideo(), done); });
    ASSERT_TRUE(waitUntil([&](const std::vector<DownloadJob>& jobs) {
        return jobs.size() == 6
            && std::all_of(jobs.begin(), jobs.end(), [](const DownloadJob& job) { return isTerminal(job.state); });
    })) << describe(snapshot());
    const std::vector<DownloadJob> jobs = snapshot();
    int completed = 0;
    for (const DownloadJob& job : jobs) {
        SCOPED_TRACE(job.url.toStdString());
        if (job.url == empty) {
            EXPECT_EQ(job.state, JobState::failed);
            EXPECT_EQ(job.errorMessage, u"This list has no videos to download."_s);
            continue;
        }
        ASSERT_TRUE(job.metadata);
        if (job.url == page) {
            EXPECT_EQ(job.metadata->playlistTitle, u"Several Clips"_s);
            EXPECT_TRUE(job.itemIndex);
        } else {
            EXPECT_EQ(job.metadata->playlistTitle, u"Weekly Clips"_s);
            EXPECT_FALSE(job.itemIndex);
        }
        if (job.metadata->title == u"Item 2"_s) {
            EXPECT_EQ(job.state, JobState::failed);
            EXPECT_TRUE(job.errorDetail && job.errorDetail->contains(u"404"_s));
            continue;
        }
        EXPECT_EQ(job.state, JobState::completed) << job.errorDetail.value_or(u""_s).toStdString();
        EXPECT_EQ(job.outputFiles.size(), 1);
        ++completed;
    }
    EXPECT_EQ(completed, 4);
    QStringList titles;
    for (const HistoryEntry& entry : historyStore.load())
        titles.append(entry.displayTitle);
    titles.sort();
    EXPECT_EQ(titles, (QStringList { u"Item 1"_s, u"Item 3"_s, u"Several Clips (1)"_s, u"Several Clips (2)"_s }));
    EXPECT_EQ(test::folderEntries(output.path()),
        (QStringList { u"Item 1.mp4"_s, u"Item 3.mp4"_s, u"Several Clips (1).mp4"_s, u"Several Clips (2).mp4"_s }));
}

// A list longer than the queue adds unasked waits for the user; choosing the first two adds exactly those.
TEST_F(DownloadQueueRealTest, AListOfMoreThanFiftyItemsWaitsForTheUsersChoice)
{
    settings.maxConcurrentDownloads = 1;
    startQueue();
    const QString feed = server.feedUrl(60);
    await([&](auto done) { queue->enqueue({ feed }, FormatSelection::bestVideo(), done); });
    ASSERT_TRUE(waitForState(feed, JobState::awaitingChoice));
    const DownloadJob list = *findJob(snapshot(), feed);
    ASSERT_EQ(list.pendingItems.size(), 60u);
    EXPECT_EQ(list.metadata->title, u"Test Feed"_s);
    EXPECT_EQ(list.pendingItems[59].metadata.title, u"Item 60"_s);
    // It survives a restart as it is.
    queue.reset();
    startQueue();
    EXPECT_EQ(*findJob(snapshot(), feed), list);

    await([&](auto done) { queue->chooseListItems(list.id, 2, done); });
    const std::vector<DownloadJob> jobs = snapshot();
    ASSERT_EQ(jobs.size(), 2u);
    EXPECT_EQ(jobs[0].metadata->title, u"Item 1"_s);
    EXPECT_EQ(jobs[1].metadata->title, u"Item 2"_s);
    ASSERT_TRUE(waitUntil([&](const std::vector<DownloadJob>& saved) {
        return saved.size() == 2
            && std::all_of(saved.begin(), saved.end(), [](const DownloadJob& job) { return isTerminal(job.state); });
    }));
}

// A feed of a hundred and twenty items, all of them chosen, becomes one group: every item names the list's former
// job, its link and its title, and the items stand and download in the feed's order, one after the other. A restart
// keeps both. Every item is a run of the downloader, so the first few show the order and the rest are removed.
TEST_F(DownloadQueueRealTest, AFeedOfAHundredAndTwentyItemsBecomesOneGroupDownloadedInTheFeedsOrder)
{
    constexpr int itemCount = 120;
    constexpr int enough = 4; // downloads that show the order
    settings.maxConcurrentDownloads = 1;
    startQueue();
    FormatSelection plain = FormatSelection::bestVideo();
    plain.embedMetadata = false;
    plain.embedThumbnail = false;
    const QString feed = server.feedUrl(itemCount, 0, u"Long Feed"_s);
    await([&](auto done) { queue->enqueue({ feed }, plain, done); });
    ASSERT_TRUE(waitForState(feed, JobState::awaitingChoice)) << describe(snapshot());
    const QUuid listId = findJob(snapshot(), feed)->id;
    await([&](auto done) { queue->chooseListItems(listId, std::nullopt, done); });

    const JobGroup group { listId, feed, u"Long Feed"_s };
    const auto expectTheFeedInOrder = [&](const std::vector<DownloadJob>& jobs) {
        ASSERT_EQ(jobs.size(), std::size_t(itemCount)) << describe(jobs);
        for (int i = 0; i < itemCount; ++i) {
            SCOPED_TRACE(i + 1);
            EXPECT_EQ(jobs[i].group, group);
            ASSERT_TRUE(jobs[i].metadata);
            EXPECT_EQ(jobs[i].metadata->title, u"Item "_s + QString::number(i + 1));
            EXPECT_EQ(QUrl(jobs[i].url).query(), u"item="_s + QString::number(i + 1)) << jobs[i].url.toStdString();
        }
    };
    const std::vector<DownloadJob> items = snapshot();
    expectTheFeedInOrder(items);

    ASSERT_TRUE(waitUntil([&](const std::vector<DownloadJob>&) { return historyStore.load().size() >= enough; }));
    // One slot: each item starts after the one before it has finished, Item 1 first.
    std::promise<QueueSnapshot> taken;
    queue->snapshotWithHistory([&taken](QueueSnapshot both) { taken.set_value(std::move(both)); });
    auto [jobs, history] = taken.get_future().get();
    for (std::size_t i = 0; i < history.size(); ++i) {
        const DownloadJob& done = jobs[i];
        EXPECT_EQ(done.state, JobState::completed) << describe(jobs);
        EXPECT_EQ(history[history.size() - 1 - i].displayTitle, u"Item "_s + QString::number(i + 1)); // newest first
        if (i > 0) {
            ASSERT_TRUE(done.startedAt && jobs[i - 1].completedAt);
            EXPECT_GE(*done.startedAt, *jobs[i - 1].completedAt) << "Item " << i + 1;
        }
    }
    for (std::size_t i = history.size(); i < jobs.size(); ++i)
        EXPECT_NE(jobs[i].state, JobState::completed) << "Item " << i + 1 << " before an earlier one";

    // Back from a restart: the same jobs in the same order, each still in its group.
    queue.reset();
    startQueue();
    jobs = snapshot();
    expectTheFeedInOrder(jobs);
    for (std::size_t i = 0; i < jobs.size(); ++i)
        EXPECT_EQ(jobs[i].id, items[i].id);

    QList<QUuid> unfinished;
    for (const DownloadJob& job : jobs) {
        if (job.state != JobState::completed)
            unfinished.push_back(job.id);
    }
    std::promise<int> removed;
    queue->perform(JobAction::remove, unfinished, [&removed](int count) { removed.set_value(count); });
    EXPECT_EQ(removed.get_future().get(), int(unfinished.size()));
    EXPECT_EQ(snapshot().size(), std::size_t(itemCount - unfinished.size()));
}

// With the one download slot busy and a hundred known jobs waiting, a new link is titled within seconds all the same:
// a look-up beside the downloads finds it out and downloads nothing, and a feed added the same way is listed into its
// items. However many unknown links wait, at most two look-ups run at once.
TEST_F(DownloadQueueRealTest, LinksAddedBehindAHundredWaitingJobsAreLookedUpBesideTheBusySlotTwoAtATime)
{
    using Clock = std::chrono::steady_clock;
    settings.maxConcurrentDownloads = 1;
    const QDateTime earlier = QDateTime::currentDateTimeUtc().addSecs(-3600);
    // Half a kilobyte a second: the clip takes a minute and a half, far longer than the test. A smaller chunk would
    // hold the downloader back from its first progress line, which waits for a whole kilobyte.
    const DownloadJob busy
        = DownloadJob::create(server.slowVideoUrl(1024, 2000), FormatSelection::bestVideo(), earlier);
    std::vector<DownloadJob> saved { busy };
    for (int k = 1; k <= 100; ++k) {
        DownloadJob waiting = DownloadJob::create(server.url(u"/video.mp4?waiting="_s + QString::number(k)),
            FormatSelection::bestVideo(), earlier.addSecs(k));
        waiting.metadata = MediaMetadata { .id = QString::number(k), .title = u"Waiting "_s + QString::number(k) };
        saved.push_back(std::move(waiting));
    }
    ASSERT_TRUE(jobStore.save(saved));
    startQueue();
    await([&](auto done) { queue->enqueue({}, FormatSelection::bestVideo(), done); }); // a scheduling pass
    ASSERT_TRUE(waitForState(busy.url, JobState::downloading)) << describe(snapshot());

    const QString page = server.videoPageUrl();
    const Clock::time_point added = Clock::now();
    await([&](auto done) { queue->enqueue({ page }, FormatSelection::bestVideo(), done); });
    ASSERT_TRUE(waitUntil([&](const std::vector<DownloadJob>& jobs) {
        const DownloadJob* job = findJob(jobs, page);
        return job && job->metadata && job->metadata->title;
    })) << describe(snapshot());
    const auto timeToTitle = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - added);
    std::cout << "[          ] titled behind 100 waiting jobs in " << timeToTitle.count() << " ms\n";
    const DownloadJob titled = *findJob(savedSoFar().back(), page);
    EXPECT_EQ(titled.metadata->title, u"Test Pattern Clip"_s);
    EXPECT_TRUE(titled.state == JobState::queued || titled.state == JobState::inspecting)
        << rawValue(titled.state).toStdString();
    ASSERT_TRUE(waitForState(page, JobState::queued)) << "found out, it waits for the slot";

    const QString feed = server.feedUrl(3, 0, u"Side Feed"_s);
    await([&](auto done) { queue->enqueue({ feed }, FormatSelection::bestVideo(), done); });
    const auto inFeed = [&](const DownloadJob& job) { return job.group && job.group->url == feed; };
    ASSERT_TRUE(waitUntil([&](const std::vector<DownloadJob>& jobs) {
        return std::count_if(jobs.begin(), jobs.end(), inFeed) == 3;
    })) << describe(snapshot());
    QUuid feedId;
    for (const std::vector<DownloadJob>& jobs : savedSoFar()) {
        if (const DownloadJob* list = findJob(jobs, feed); list && feedId.isNull())
            feedId = list->id;
    }
    ASSERT_FALSE(feedId.isNull());
    std::vector<DownloadJob> items;
    for (const DownloadJob& job : snapshot()) {
        if (inFeed(job))
            items.push_back(job);
    }
    ASSERT_EQ(items.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(items[i].group, (JobGroup { feedId, feed, u"Side Feed"_s }));
        EXPECT_EQ(items[i].metadata->title, u"Item "_s + QString::number(i + 1));
        EXPECT_EQ(items[i].state, JobState::queued);
    }
    EXPECT_FALSE(findJob(snapshot(), feed)) << "the list gave way to its items";

    QStringList unknown;
    for (int k = 1; k <= 5; ++k)
        unknown.append(server.titledPageUrl(u"Behind "_s + QString::number(k)));
    await([&](auto done) { queue->enqueue(unknown, FormatSelection::bestVideo(), done); });
    ASSERT_TRUE(waitUntil([&](const std::vector<DownloadJob>& jobs) {
        return std::all_of(unknown.begin(), unknown.end(), [&](const QString& url) {
            const DownloadJob* job = findJob(jobs, url);
            return job && job->state == JobState::queued && job->metadata && job->metadata->title;
        });
    })) << describe(snapshot());

    // In every saved list: at most two look-ups, and two side by side when five links wait; the slot never given to
    // anything but the busy job.
    std::ptrdiff_t mostLookUps = 0;
    for (const std::vector<DownloadJob>& jobs : savedSoFar()) {
        const std::ptrdiff_t lookUps = std::count_if(
            jobs.begin(), jobs.end(), [](const DownloadJob& job) { return job.state == JobState::inspecting; });
        EXPECT_LE(lookUps, 2);
        mostLookUps = std::max(mostLookUps, lookUps);
        for (const DownloadJob& job : jobs) {
            if (job.url != busy.url) {
                EXPECT_TRUE(job.state == JobState::queued || job.state == JobState::inspecting)
                    << job.url.toStdString() << " " << rawValue(job.state).toStdString();
            }
        }
    }
    EXPECT_EQ(mostLookUps, 2);
    EXPECT_EQ(findJob(snapshot(), busy.url)->state, JobState::downloading);
    EXPECT_TRUE(test::folderEntries(output.path()).isEmpty());
}

TEST_F(DownloadQueueRealTest, AJobSavedWhileDownloadingComesBackInterruptedAndRetryRunsItToTheEnd)
{
    DownloadJob saved = DownloadJob::create(server.videoUrl(), FormatSelection::bestVideo());
    saved.state = JobState::downloading;
    DownloadJob waiting = DownloadJob::create(server.url(u"/hls/seg1.ts"_s), FormatSelection::bestVideo());
    ASSERT_TRUE(jobStore.save({ saved, waiting }));
    startQueue();
    EXPECT_EQ(findJob(snapshot(), saved.url)->state, JobState::interrupted);

    // The retry's scheduling pass also starts the job that was saved as queued.
    await([&](auto done) { queue->retry(saved.id, done); });
    ASSERT_TRUE(waitUntil([&](const std::vector<DownloadJob>& jobs) {
        return std::all_of(jobs.begin(), jobs.end(), [](const DownloadJob& job) { return isTerminal(job.state); })
            && historyStore.load().size() == 2;
    }));
    for (const DownloadJob& job : snapshot()) {
        EXPECT_EQ(job.state, JobState::completed) << job.errorDetail.value_or(u""_s).toStdString();
        EXPECT_EQ(job.outputFiles.size(), 1);
    }
    EXPECT_EQ(historyStore.load().size(), 2u);
}

// A site that offers nothing in the chosen format: the job runs once more with the best the site has, and its
// notice says so when that works. When it does not, the job fails with the plain sentence; a manual retry asks for
// the chosen format again first.
TEST_F(DownloadQueueRealTest, AFormatTheSiteDoesNotOfferIsRetriedOnceWithTheBestAvailable)
{
    const std::optional<QString> realDownloader = ToolLocator::locate(u"yt-dlp"_s, std::nullopt);
    ASSERT_TRUE(realDownloader);
    const QString argumentsFile = QDir(scratch.path()).filePath(u"arguments"_s);
    const QString fallbackWorks = QDir(scratch.path()).filePath(u"fallback-works"_s);
    // The site of the test offers everything, so a script stands in front of the real downloader: it refuses the
    // chosen format as the downloader would, and hands the best available over to it once the test allows.
    settings.tools.ytDlp = writeScript(QDir(scratch.path()).filePath(u"yt-dlp"_s),
        u"echo \"$*\" >> '"_s + argumentsFile + u"'\ncase \" $* \" in *' bv*+ba/b* '*) [ -e '"_s + fallbackWorks
            + u"' ] && exec '"_s + *realDownloader
            + u"' \"$@\";; esac\n"
              "echo 'ERROR: [generic] video: Requested format is not available. Use --list-formats for a list of "
              "available formats' >&2\n"
              "exit 1\n"_s);
    startQueue();
    FormatSelection format = FormatSelection::bestVideo();
    format.maxVideoHeight = 720;
    const QString url = server.videoPageUrl();
    await([&](auto done) { queue->enqueue({ url }, format, done); });
    ASSERT_TRUE(waitForState(url, JobState::failed));
    const DownloadJob failed = *findJob(snapshot(), url);
    EXPECT_EQ(failed.errorMessage, FailureAdvisor::message(FailureAdvisor::Kind::formatUnavailable, std::nullopt));
    EXPECT_EQ(failed.retryCount, 1) << "the run in the best available format counts as a retry";
    EXPECT_FALSE(failed.notice);

    test::writeFile(fallbackWorks, "yes");
    await([&](auto done) { queue->retry(failed.id, done); });
    ASSERT_TRUE(waitForState(url, JobState::completed));
    const DownloadJob completed = *findJob(snapshot(), url);
    EXPECT_EQ(completed.notice, u"The chosen format wasn't offered, so Quillora downloaded the best available one."_s);
    EXPECT_FALSE(completed.errorMessage);
    EXPECT_FALSE(completed.errorDetail);
    EXPECT_EQ(completed.retryCount, 3);
    ASSERT_EQ(completed.outputFiles.size(), 1);
    EXPECT_TRUE(QFileInfo(completed.outputFiles[0]).isFile());

    QFile file(argumentsFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> runs = file.readAll().trimmed().split('\n');
    ASSERT_EQ(runs.size(), 4);
    const bool bestAvailable[] = { false, true, false, true };
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(runs[i].contains(" -f bv*+ba/b* "), bestAvailable[i]) << runs[i].toStdString();
        EXPECT_EQ(runs[i].contains("[height<=720]"), !bestAvailable[i]) << runs[i].toStdString();
    }
}

// A site that turns requests away (HTTP 429): the job fails saying so, the site's next queued download waits for the
// pause while another site's goes ahead, and it starts by itself when the pause is over.
TEST_F(DownloadQueueRealTest, ASiteThatLimitsRequestsIsLeftAloneForAWhileAndOtherSitesGoOn)
{
    using Clock = std::chrono::steady_clock;
    constexpr auto pause = 3s;
    settings.maxConcurrentDownloads = 1;
    startQueue(pause);
    const QString limited = server.url(u"/status/429"_s);
    const QString sameSite = server.videoUrl();
    QString otherSite = server.url(u"/hls/seg0.ts"_s);
    otherSite.replace(u"127.0.0.1"_s, u"localhost"_s);
    const Clock::time_point enqueued = Clock::now();
    await([&](auto done) { queue->enqueue({ limited, sameSite, otherSite }, FormatSelection::bestVideo(), done); });
    ASSERT_TRUE(waitForState(sameSite, JobState::completed));
    EXPECT_GE(Clock::now() - enqueued, pause);

    const std::vector<DownloadJob> jobs = snapshot();
    const DownloadJob* failed = findJob(jobs, limited);
    ASSERT_EQ(failed->state, JobState::failed);
    EXPECT_EQ(failed->errorMessage, FailureAdvisor::message(FailureAdvisor::Kind::rateLimited, std::nullopt));
    EXPECT_EQ(findJob(jobs, otherSite)->state, JobState::completed);
    // The other site's job, though younger, started first; the waiting one no earlier than the pause allowed.
    EXPECT_LT(*findJob(jobs, otherSite)->startedAt, *findJob(jobs, sameSite)->startedAt);
    EXPECT_GE(findJob(jobs, sameSite)->startedAt->toMSecsSinceEpoch() - failed->completedAt->toMSecsSinceEpoch(),
        std::chrono::milliseconds(pause).count() - 1000); // timestamps in files keep whole seconds
}

// Servers that break off: one that sends no data, and one that stops after a part of every answer. Each gets its own
// sentence, and Retry continues where the download stopped: two retries bring the whole clip from the second server.
TEST_F(DownloadQueueRealTest, AServerThatStopsSendingIsNamedAndRetryContinuesTheDownload)
{
    settings.maxConcurrentDownloads = 2;
    startQueue();
    const QString noData = server.url(u"/cut/0/video.mp4"_s);
    const QString cutShort = server.url(u"/cut/2000/video.mp4"_s);
    await([&](auto done) { queue->enqueue({ noData, cutShort }, FormatSelection::bestVideo(), done); });
    ASSERT_TRUE(waitForState(noData, JobState::failed));
    ASSERT_TRUE(waitForState(cutShort, JobState::failed));
    EXPECT_EQ(
        findJob(snapshot(), noData)->errorMessage, FailureAdvisor::message(FailureAdvisor::Kind::noData, std::nullopt));
    const DownloadJob first = *findJob(snapshot(), cutShort);
    EXPECT_EQ(first.errorMessage, FailureAdvisor::message(FailureAdvisor::Kind::cutShort, std::nullopt));

    for (int attempt = 1; attempt <= 2; ++attempt) {
        await([&](auto done) { queue->retry(first.id, done); });
        ASSERT_TRUE(waitUntil([&](const std::vector<DownloadJob>& jobs) {
            const DownloadJob* job = findJob(jobs, cutShort);
            return job && isTerminal(job->state) && job->retryCount == attempt;
        }));
    }
    const DownloadJob done = *findJob(snapshot(), cutShort);
    ASSERT_EQ(done.state, JobState::completed) << done.errorDetail.value_or(QString()).toStdString();
    ASSERT_EQ(done.outputFiles.size(), 1);
    // The whole clip, with the metadata written into it.
    EXPECT_GE(QFileInfo(done.outputFiles[0]).size(), test::LocalMediaServer::videoSize());
    const QStringList requests = server.requests();
    for (const QString& resumed : { u"range=bytes=22000-"_s, u"range=bytes=44000-"_s })
        EXPECT_TRUE(requests.contains(u"GET /cut/2000/video.mp4 "_s + resumed)) << requests.join(u'\n').toStdString();
}

// A file that arrived without its end looks finished to the downloader until ffmpeg reads it. Kept, it would be taken
// for finished again by every retry; it is deleted, so that Retry downloads it anew.
TEST_F(DownloadQueueRealTest, AFileCutShortUnnoticedIsDownloadedAnewByRetry)
{
    startQueue();
    const QString url = server.url(u"/unsized/20/video.mp4"_s);
    const auto fetches = [&] { return server.requests().filter(u"/unsized/20/video.mp4"_s).size(); };
    await([&](auto done) { queue->enqueue({ url }, FormatSelection::bestVideo(), done); });
    ASSERT_TRUE(waitForState(url, JobState::failed));
    const DownloadJob failed = *findJob(snapshot(), url);
    EXPECT_EQ(failed.errorMessage, FailureAdvisor::message(FailureAdvisor::Kind::damagedFile, std::nullopt))
        << failed.errorDetail.value_or(QString()).toStdString();
    EXPECT_FALSE(QFileInfo::exists(queue->workFolderFor(failed.id) + u"/media.mp4"_s));
    const qsizetype firstRun = fetches();

    await([&](auto done) { queue->retry(failed.id, done); });
    ASSERT_TRUE(waitUntil([&](const std::vector<DownloadJob>& jobs) {
        const DownloadJob* job = findJob(jobs, url);
        return job && job->state == JobState::failed && job->retryCount == 1;
    }));
    EXPECT_EQ(fetches(), 2 * firstRun) << "the second run fetched the file again";
}

} // namespace

// A fresh profile on a computer whose yt-dlp is years old: the launch check fetches Quillora's own yt-dlp (its checksum
// list signed with the release key, here a test key named through the environment) and, with no JavaScript runtime
// on the computer, Quillora's own deno; the next download runs that yt-dlp and names deno with --js-runtimes.
TEST_F(DownloadQueueRealTest, AFreshProfileDownloadsWithItsOwnVerifiedYtDlpAndDeno)
{
    if (JsRuntimes::findInstalled())
        GTEST_SKIP() << "a JavaScript runtime yt-dlp accepts is installed here, so Quillora fetches no deno";
    // The release service is reached through Qt's network access, which needs the application object.
    int argc = 1;
    char name[] = "DownloadQueueTest";
    char* argv[] = { name, nullptr };
    const QCoreApplication application(argc, argv);
    const QString release = u"2025.12.08"_s;
    // Quillora's "own" yt-dlp: reports the release's version and records its command line, then lets the system's
    // yt-dlp (which predates the runtime option) do the download.
    const QString log = QDir(scratch.path()).filePath(u"arguments.log"_s);
    const QByteArray downloader = "#!/bin/sh\n"
                                  "if [ \"$1\" = --version ]; then echo "
        + release.toUtf8()
        + "; exit 0; fi\n"
          "printf '%s\\n' \"$@\" > '"
        + QFile::encodeName(log)
        + "'\n"
          "for a; do shift; if [ \"$skip\" ]; then skip=; continue; fi\n"
          "  if [ \"$a\" = --js-runtimes ]; then skip=1; continue; fi; set -- \"$@\" \"$a\"; done\n"
          "exec /usr/bin/yt-dlp \"$@\"\n";
    const QByteArray deno = "#!/bin/sh\necho 'deno 2.5.6 (stable, release, x86_64-unknown-linux-gnu)'\n";
    QProcess zipper;
    zipper.start(u"python3"_s,
        { u"-c"_s,
            u"import sys, zipfile\n"
            "with zipfile.ZipFile(sys.argv[1], 'w') as z:\n"
            "    z.writestr(zipfile.ZipInfo('deno'), sys.stdin.buffer.read())\n"_s,
            QDir(scratch.path()).filePath(u"deno.zip"_s) });
    zipper.write(deno);
    zipper.closeWriteChannel();
    ASSERT_TRUE(zipper.waitForFinished() && zipper.exitCode() == 0);
    QFile zipFile(QDir(scratch.path()).filePath(u"deno.zip"_s));
    ASSERT_TRUE(zipFile.open(QIODevice::ReadOnly));
    const QByteArray zip = zipFile.readAll();

    const auto sha
        = [](const QByteArray& bytes) { return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex(); };
    const auto asset = [](const QString& name, const QUrl& link) {
        return QJsonObject { { u"name"_s, name }, { u"browser_download_url"_s, link.toString() } };
    };
    test::ReleaseServer releases;
    const QByteArray sums = sha(downloader) + "  yt-dlp_linux\n";
    releases.answer(u"/yt-dlp/latest"_s,
        { 200,
            QJsonDocument(QJsonObject { { u"tag_name"_s, release },
                              { u"assets"_s,
                                  QJsonArray { asset(u"yt-dlp_linux"_s, releases.url(u"/yt-dlp/yt-dlp_linux"_s)),
                                      asset(u"SHA2-256SUMS"_s, releases.url(u"/yt-dlp/SHA2-256SUMS"_s)),
                                      asset(u"SHA2-256SUMS.sig"_s, releases.url(u"/yt-dlp/SHA2-256SUMS.sig"_s)) } } })
                .toJson(),
            {} });
    releases.answer(u"/yt-dlp/yt-dlp_linux"_s, { 200, downloader, {} });
    releases.answer(u"/yt-dlp/SHA2-256SUMS"_s, { 200, sums, {} });
    releases.answer(u"/yt-dlp/SHA2-256SUMS.sig"_s, { 200, test::TestSigner::trusted().sign(sums), {} });
    const QString denoAsset = u"deno-x86_64-unknown-linux-gnu.zip"_s;
    releases.answer(u"/deno/latest"_s,
        { 200,
            QJsonDocument(QJsonObject { { u"tag_name"_s, u"v2.5.6"_s },
                              { u"assets"_s,
                                  QJsonArray { asset(denoAsset, releases.url(u"/deno/zip"_s)),
                                      asset(denoAsset + u".sha256sum"_s, releases.url(u"/deno/sum"_s)) } } })
                .toJson(),
            {} });
    releases.answer(u"/deno/zip"_s, { 200, zip, {} });
    releases.answer(u"/deno/sum"_s, { 200, sha(zip) + "  " + denoAsset.toUtf8() + "\n", {} });

    const QString keyFile = QDir(scratch.path()).filePath(u"key.asc"_s);
    test::writeFile(keyFile, test::TestSigner::trusted().publicKey());
    const QByteArray saved[] = { qgetenv("QUILLORA_YTDLP_RELEASE_URL"), qgetenv("QUILLORA_DENO_RELEASE_URL") };
    const auto restore = qScopeGuard([&] {
        qputenv("QUILLORA_YTDLP_RELEASE_URL", saved[0]);
        qputenv("QUILLORA_DENO_RELEASE_URL", saved[1]);
        qunsetenv("QUILLORA_YTDLP_SIGNING_KEY");
    });
    qputenv("QUILLORA_YTDLP_RELEASE_URL", releases.url(u"/yt-dlp/latest"_s).toEncoded());
    qputenv("QUILLORA_DENO_RELEASE_URL", releases.url(u"/deno/latest"_s).toEncoded());
    qputenv("QUILLORA_YTDLP_SIGNING_KEY", QFile::encodeName(keyFile));
    if (YtDlpUpdater::assetNameForCpu(YtDlpUpdater::currentCpuArchitecture()) != u"yt-dlp_linux"_s)
        GTEST_SKIP() << "the test release is built for x86_64";

    // Before: the system's old yt-dlp, nothing of our own.
    DownloaderStatus before = DownloaderStatus::inspect(settings);
    EXPECT_EQ(before.origin, DownloaderStatus::Origin::system);
    EXPECT_TRUE(before.ownMissing);

    QByteArray lines;
    const YtDlpUpdater::Outcome outcome = std::async(std::launch::async, [&] {
        return DownloaderStatus::check(settings, false, [&](const QByteArray& line) { lines += line; });
    }).get();
    EXPECT_EQ(outcome, YtDlpUpdater::Outcome::installed(release));
    EXPECT_EQ(lines, "deno update check: installed(version: \"2.5.6\")\n");

    const DownloaderStatus after
        = std::async(std::launch::async, [&] { return DownloaderStatus::inspect(settings); }).get();
    EXPECT_EQ(after.origin, DownloaderStatus::Origin::own);
    EXPECT_FALSE(after.ownMissing);
    EXPECT_EQ(after.ytDlpVersion, release);
    ASSERT_TRUE(after.jsRuntime.has_value());
    EXPECT_TRUE(after.jsRuntime->own);
    EXPECT_EQ(after.lastCheckText, u"Installed 2025.12.08."_s);

    startQueue();
    await([&](auto done) { queue->enqueue({ server.videoUrl() }, FormatSelection::bestVideo(), done); });
    ASSERT_TRUE(waitForState(server.videoUrl(), JobState::completed));
    const QStringList arguments = QString::fromUtf8(test::readFile(log).value_or(QByteArray())).split(u'\n');
    const QString ownDeno = ToolLocator::managedDirectory() + u"/deno"_s;
    const qsizetype option = arguments.indexOf(u"--js-runtimes"_s);
    ASSERT_GE(option, 0) << arguments.join(u' ').toStdString();
    EXPECT_EQ(arguments.value(option + 1), u"deno:"_s + ownDeno);
}

// Clear Finished takes out the completed jobs only, in one save, however many there are; the waiting, the failed, the
// cancelled and the paused ones stay, in their order.
TEST_F(DownloadQueueScriptedTest, ClearFinishedTakesOutTheCompletedJobsOnly)
{
    std::vector<DownloadJob> stored;
    const QDateTime start = QDateTime::currentDateTimeUtc().addDays(-1);
    const JobState states[] = { JobState::completed, JobState::failed, JobState::completed, JobState::paused,
        JobState::completed, JobState::queued, JobState::cancelled };
    for (int i = 0; i < int(std::size(states)); ++i) {
        DownloadJob job
            = DownloadJob::create(u"https://example.com/%1"_s.arg(i), FormatSelection::bestVideo(), start.addSecs(i));
        job.state = states[i];
        stored.push_back(job);
    }
    ASSERT_TRUE(jobStore.save(stored));
    startQueue();

    std::promise<int> removed;
    queue->clearFinished([&removed](int count) { removed.set_value(count); });
    EXPECT_EQ(removed.get_future().get(), 3);
    QStringList left;
    for (const DownloadJob& job : snapshot())
        left.append(job.url);
    EXPECT_EQ(left,
        (QStringList { u"https://example.com/1"_s, u"https://example.com/3"_s, u"https://example.com/5"_s,
            u"https://example.com/6"_s }));
    ASSERT_TRUE(waitUntil([](const std::vector<DownloadJob>& jobs) { return jobs.size() == 4; }));
    EXPECT_EQ(jobStore.load().size(), 4u);

    // Nothing finished is left: nothing changes and nothing is saved.
    const std::size_t savesBefore = savedSoFar().size();
    std::promise<int> none;
    queue->clearFinished([&none](int count) { none.set_value(count); });
    EXPECT_EQ(none.get_future().get(), 0);
    EXPECT_EQ(savedSoFar().size(), savesBefore);
}
