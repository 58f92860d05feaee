// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "AppSettings.h"
#include "Command.h"
#include "DownloadJob.h"
#include "ExtractedInfo.h"
#include "FormatSelection.h"
#include "JobAction.h"
#include "QueueChange.h"
#include "SerialExecutor.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <QtGlobal>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace quillora {

class DownloadEngine;
class EngineEventStream;
class HistoryStore;
class JobStore;
class SettingsStore;
struct EngineEvent;

namespace test {
class DownloadQueueProbe;
}

// The single owner of all download jobs. It keeps every job's record, starts the oldest queued jobs while fewer
// than the configured number are active (holding back those of a site that has just turned a download away for too
// many requests), runs each through a DownloadEngine, applies the user's cancel, retry and remove, saves the whole
// job list after every change and tells one listener what changed.
//
// All of its state lives on its own SerialExecutor: every public operation is posted there and returns at once, and
// every engine event is moved there before it touches a job, so nothing here needs a lock and the caller's thread
// (the GUI thread, above all) never waits for the queue.
class DownloadQueue final {
public:
    // A minute: long enough for the limits of the usual sites to ease, short enough not to look stuck.
    static constexpr std::chrono::milliseconds defaultRateLimitPause { 60'000 };
    // Two: a new link is titled within seconds, and a site sees few requests of ours at once.
    static constexpr int defaultLookUpLane = 2;

    // The stores the queue reads and writes, bound to a folder by whoever owns them (the application, or a test).
    struct Dependencies {
        SettingsStore* settings; // non-owning, outlive the queue
        JobStore* jobs;
        HistoryStore* history;
        // Where each job keeps its unfinished data, in a folder named after the job's id, until the run has
        // finished and its files are moved into the download folder. Empty:
        // StorePaths::partialDownloadsDirectoryPath().
        QString workFolder {};
        // How long downloads from a site wait after it turned one away for too many requests.
        std::chrono::milliseconds rateLimitPause = defaultRateLimitPause;
        // How many links are looked up at once beside the downloads (see Run::lookUpOnly).
        int lookUpLane = defaultLookUpLane;
    };

    // Loading the settings and the saved jobs runs on the queue's own executor; the constructor returns at once.
    explicit DownloadQueue(Dependencies deps);
    // The end of the queue, as when the application quits: operations posted earlier finish (without starting new
    // runs); every downloader is stopped, with whatever it started (SIGKILL after
    // ProcessRunner::stopGraceMilliseconds), and waited for; what the runs reported up to their end is applied, so a
    // download that finished before it could be stopped is completed, with its history entry; the jobs still running
    // are saved as interrupted, their partial data kept for a resume. Returns once every change is in the job store
    // and no downloader is left.
    ~DownloadQueue();

    Q_DISABLE_COPY_MOVE(DownloadQueue)

    // Every operation is asynchronous: it is posted to the queue's serial executor and returns at once.
    // `done` (optional) runs on the executor thread when the operation has finished; callers on the GUI thread
    // hop back with QMetaObject::invokeMethod(context, ..., Qt::QueuedConnection).
    void enqueue(QStringList urls, FormatSelection format, std::function<void()> done = {});
    // The same, with the files going to `outputFolder` when there is one; `done` learns how many jobs were added.
    void enqueue(QStringList urls, FormatSelection format, std::optional<QString> outputFolder,
        std::function<void(int added)> done);
    // Carries out `action` on every job of `ids` that allows it in its state (canPerform), in one pass: one save, one
    // change for the listener. Jobs that do not allow it, or are gone, are left as they are. `done` learns how many
    // jobs acted. Only the actions that change the queue do anything here (see changesQueue), and chooseItems needs
    // chooseListItems for its count.
    void perform(JobAction action, QList<QUuid> ids, std::function<void(int acted)> done = {});
    // perform() for one job. Remove forgets a job with its unfinished data, stopping its downloader first.
    void remove(QUuid id, std::function<void()> done = {});
    // Forgets every completed job at once; their downloads live on in the history. `done` learns how many went.
    void clearFinished(std::function<void(int removed)> done = {});
    // Stops a job for good and deletes its unfinished data: a running one, a paused or interrupted one, or a list
    // waiting for the user's choice.
    void cancel(QUuid id, std::function<void()> done = {});
    void retry(QUuid id, std::function<void()> done = {});
    // Stops a running job and keeps what it has downloaded; resume() queues it again, and its next run continues
    // from there (where the server allows). Resume also takes interrupted jobs: cut off by a quit or a crash.
    void pause(QUuid id, std::function<void()> done = {});
    void resume(QUuid id, std::function<void()> done = {});
    // For a list waiting for the user's choice: makes jobs of its first `count` items (all of them when absent) in
    // place of the list.
    void chooseListItems(QUuid id, std::optional<int> count, std::function<void()> done = {});
    void snapshot(std::function<void(std::vector<DownloadJob>)> done); // oldest createdAt first, stable
    // The jobs as snapshot() gives them and the history as the history store holds it, read on the queue's thread.
    void snapshotWithHistory(std::function<void(QueueSnapshot)> done);
    void updateSettings(std::function<void()> done = {});
    // The handler runs on the executor after every change of the jobs, with what changed since its last call. Changes
    // made before it was set are not announced: a listener takes a snapshot() after setting it.
    void setUpdateHandler(std::function<void(QueueChange)> handler, std::function<void()> done = {});

    // Progress lines that change nothing but the figures are saved at most this often.
    static constexpr qint64 progressSaveIntervalMs = 1000;
    // A list of more items than this waits for the user to choose how many to download.
    static constexpr int listConfirmationThreshold = 50;

    // The folder a job keeps its unfinished data in.
    [[nodiscard]] QString workFolderFor(const QUuid& id) const;

private:
    // Tests and the benchmark deliver events of chosen runs at chosen moments through it.
    friend class test::DownloadQueueProbe;

    // The stream callbacks of runs reach the queue only through this, and only while the queue exists.
    struct Link {
        std::mutex mutex;
        DownloadQueue* queue = nullptr;
    };

    // One run of the downloader for one job. Runs are numbered, so the end or a late event of an earlier run of the
    // same job (after a cancel and retry, or a cookie-less restart) is recognised and never touches a newer run.
    struct Run {
        std::uint64_t id = 0;
        std::shared_ptr<DownloadEngine> engine;
        std::shared_ptr<EngineEventStream> events;
        // Where the run's files go when it has finished (its site's folder when organizing by site), fixed when it
        // starts, even if the settings change meanwhile.
        QString outputDirectory;
        // The entries and the list itself, when the run lists one.
        std::vector<ListItem> entries;
        std::optional<ExtractedList> list;
        // Only finds out what the link is (its title, or the items of its list) and downloads nothing: a look-up
        // lane of its own takes these, so a new link is known at once however many downloads wait.
        bool lookUpOnly = false;
    };

    // A run the queue has let go of (cancelled, paused, its job removed) whose downloader has not ended yet. The job
    // does not start again before it has, so two downloaders never write the same partial data.
    struct EndingRun {
        std::uint64_t id = 0;
        std::shared_ptr<DownloadEngine> engine;
        std::shared_ptr<EngineEventStream> events;
        bool discardWork = false; // delete the job's unfinished data once the downloader has ended
    };

    void post(std::function<void()> task);
    void performOne(JobAction action, const QUuid& id, std::function<void()> done);

    // Creation, on the executor.
    void load();
    // The end, on the executor, in two steps around the wait for the downloaders: asks every downloader to stop and
    // returns the streams whose end to wait for; then applies what the runs reported, saves the jobs still running as
    // interrupted and saves the list.
    std::vector<std::shared_ptr<EngineEventStream>> stopAllRuns();
    void endAllRuns();

    // Everything below runs on the executor only.
    [[nodiscard]] const DownloadJob* job(const QUuid& id) const;
    void addJob(DownloadJob job);
    void storeJob(const DownloadJob& job);
    void persistAndNotify();
    // Calls the update handler with everything it has not heard yet.
    void announce();
    void schedule();
    void stopConsuming(const QUuid& id);
    // Asks the job's running downloader to stop and lets go of its run (see EndingRun); its data is kept unless
    // discardWork() follows.
    void letGoOfRun(const QUuid& id);
    // Sends a stopped job back to the queue with its failure forgotten; a retry counts itself, a resume does not. The
    // caller saves and schedules.
    void requeue(const DownloadJob& job, bool countAsRetry);
    void runEnded(const QUuid& id, std::uint64_t runId);
    // Deletes the job's unfinished data now, or once its let-go run has ended.
    void discardWork(const QUuid& id);
    void eraseJob(const QUuid& id);
    // The same for many jobs, in one pass over the list.
    void eraseJobs(const QSet<QUuid>& ids);
    // Takes jobs out for good: stops their downloaders, deletes their unfinished data and erases them.
    void forgetJobs(const QSet<QUuid>& ids);
    // What a run that listed a list leaves: jobs for its items, a question to the user, or a failure.
    void resolveList(DownloadJob& job, Run& run);
    // Adds jobs for the first `count` of `items` in place of the list job `list`.
    void replaceListWithItems(const DownloadJob& list, const std::vector<ListItem>& items, std::size_t count);
    void startJob(const QUuid& id, bool lookUpOnly);
    // May make this run the job's run without cookies, when its cookies file can no longer be read.
    [[nodiscard]] Command buildCommand(const DownloadJob& job, const QString& outputDirectory, bool lookUpOnly);
    void handleEvent(const EngineEvent& event, const QUuid& id, std::uint64_t runId);
    void applyFailure(DownloadJob& job, const QString& text, const QStringList& warnings);
    // Holds back the queued jobs of `job`'s site for the rate-limit pause, and schedules again when it is over.
    void pauseSite(const DownloadJob& job);
    [[nodiscard]] bool isSitePaused(const DownloadJob& job) const;
    void finishJob(const QUuid& id, std::uint64_t runId);
    // Moves the finished files of the job's run into the download folder; false (and the job failed) when it could
    // not, with the files kept in the job's working folder.
    bool placeOutputFiles(DownloadJob& job, const Run& run);
    void recordHistory(const DownloadJob& job);
    [[nodiscard]] bool isCurrentRun(const QUuid& id, std::uint64_t runId) const;
    [[nodiscard]] QString expandedOutputDirectory() const;

    // Hands the events the run has buffered so far to handleEvent, in order, and ends the run once its stream is done.
    void drain(const std::shared_ptr<EngineEventStream>& events, const QUuid& id, std::uint64_t runId);

    const Dependencies m_deps;

    // Executor-only state. `m_jobs` keeps insertion order, which is the order the list is saved in and the tie-break
    // of the oldest-first sort; `m_index` finds a job in it by id.
    std::vector<DownloadJob> m_jobs;
    QHash<QUuid, std::size_t> m_index;
    QSet<QUuid> m_changed; // jobs added or changed since the last successful save
    QSet<QUuid> m_unannounced; // jobs added or changed since the update handler was last called
    QueueChange m_pendingChange; // what the handler has not heard yet besides those jobs: removals, history
    QHash<QUuid, Run> m_runs;
    QHash<QUuid, EndingRun> m_endingRuns;
    std::function<void(QueueChange)> m_updateHandler;
    AppSettings m_settings;
    QSet<QUuid> m_cookielessRetries;
    // Jobs whose chosen format the site did not offer, on their one run with the best available format instead.
    QSet<QUuid> m_formatFallbacks;
    // Sites that turned a download away for too many requests, and until when their queued jobs wait.
    QHash<QString, std::chrono::steady_clock::time_point> m_pausedSites;
    std::uint64_t m_lastRunId = 0;
    QElapsedTimer m_lastSave; // since the job list was last saved; invalid before the first save

    // Set by stopAllRuns(): a run's failure from then on is its being stopped, and the list is saved once, at the end.
    bool m_stopping = false;

    std::shared_ptr<Link> m_link;
    std::atomic<bool> m_closing { false };

    // Declared last so it is destroyed first: the tasks it still runs while draining use the members above.
    SerialExecutor m_executor;
};

} // namespace quillora
