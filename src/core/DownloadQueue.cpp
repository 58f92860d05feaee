// SPDX-License-Identifier: GPL-3.0-or-later
#include "DownloadQueue.h"

#include "DownloadEngine.h"
#include "EngineEventStream.h"
#include "FailureAdvisor.h"
#include "FileSnapshot.h"
#include "HistoryEntry.h"
#include "HistoryStore.h"
#include "JobAction.h"
#include "JobStore.h"
#include "JsRuntime.h"
#include "LinkNormalizer.h"
#include "MediaFileName.h"
#include "ProcessRunner.h"
#include "SettingsStore.h"
#include "SiteFolder.h"
#include "StorePaths.h"
#include "ToolLocator.h"
#include "ToolProbe.h"
#include "YtDlpCommandBuilder.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QStorageInfo>
#include <QUrl>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <future>
#include <tuple>
#include <utility>

namespace quillora {

namespace {

// The extension as the file manager sees it: the text after the last dot of the name, where a leading dot (a
// hidden file such as ".cache") and a trailing dot do not make one.
QString fileExtension(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot <= 0 || dot == name.size() - 1)
        return {};
    return name.mid(dot + 1);
}

QString expandTilde(const QString& path)
{
    if (path == u"~")
        return QDir::homePath();
    if (path.startsWith(u"~/"))
        return QDir::homePath() + path.mid(1);
    return path;
}

// The site a link belongs to, as far as its limits on requests go: its host, without "www.".
QString siteOf(const QString& url)
{
    QString host = QUrl(LinkNormalizer::normalize(url)).host().toLower();
    if (host.startsWith(u"www."))
        host.remove(0, 4);
    return host;
}

// The room left for an unprivileged user on the disk of `path`, or of its nearest existing parent.
std::optional<std::int64_t> freeBytes(const QString& path)
{
    QFileInfo folder(path);
    while (!folder.exists() && !folder.isRoot() && folder.absolutePath() != folder.absoluteFilePath())
        folder = QFileInfo(folder.absolutePath());
    const QStorageInfo storage(folder.absoluteFilePath());
    if (!storage.isValid())
        return std::nullopt;
    return storage.bytesAvailable();
}

// Whether what the link is has been found out: its title is known (a list's item may know it from the listing).
bool isKnown(const DownloadJob& job)
{
    return job.metadata && job.metadata->title;
}

void sortOldestFirst(std::vector<DownloadJob>& jobs)
{
    std::stable_sort(
        jobs.begin(), jobs.end(), [](const DownloadJob& a, const DownloadJob& b) { return a.createdAt < b.createdAt; });
}

} // namespace

DownloadQueue::DownloadQueue(Dependencies deps)
    : m_deps([&deps] {
        if (deps.workFolder.isEmpty())
            deps.workFolder = StorePaths::partialDownloadsDirectoryPath();
        return deps;
    }())
    , m_link(std::make_shared<Link>())
{
    m_link->queue = this;
    post([this] { load(); });
}

DownloadQueue::~DownloadQueue()
{
    {
        std::lock_guard lock(m_link->mutex);
        m_link->queue = nullptr;
    }
    // Operations already posted still run (their callers may wait for `done`), but none of them starts a child.
    m_closing = true;
    std::promise<std::vector<std::shared_ptr<EngineEventStream>>> stopped;
    post([this, &stopped] { stopped.set_value(stopAllRuns()); });
    // A run's stream ends once its downloader has been reaped and its last word read. SIGKILL follows SIGTERM after
    // the grace, so only a child stuck in the kernel outlasts the deadline; its job is interrupted all the same.
    const auto deadline = std::chrono::steady_clock::now()
        + std::chrono::milliseconds(ProcessRunner::stopGraceMilliseconds + ProcessRunner::drainGraceMilliseconds);
    for (const std::shared_ptr<EngineEventStream>& events : stopped.get_future().get())
        (void)events->waitForFinish(deadline);
    std::promise<void> ended;
    post([this, &ended] {
        endAllRuns();
        ended.set_value();
    });
    ended.get_future().wait();
}

void DownloadQueue::post(std::function<void()> task)
{
    m_executor.post(std::move(task));
}

// --- Public operations ---

void DownloadQueue::enqueue(QStringList urls, FormatSelection format, std::function<void()> done)
{
    enqueue(std::move(urls), std::move(format), std::nullopt, [done = std::move(done)](int) {
        if (done)
            done();
    });
}

void DownloadQueue::enqueue(
    QStringList urls, FormatSelection format, std::optional<QString> outputFolder, std::function<void(int added)> done)
{
    post([this, urls = std::move(urls), format = std::move(format), outputFolder = std::move(outputFolder),
             done = std::move(done)] {
        int added = 0;
        for (const QString& text : urls) {
            const QString url = text.trimmed();
            if (url.isEmpty())
                continue;
            // A link that already has an unfinished job is not added twice; jobs added earlier in this call count.
            const bool pending = std::any_of(m_jobs.begin(), m_jobs.end(),
                [&](const DownloadJob& each) { return each.url == url && !isTerminal(each.state); });
            if (pending)
                continue;
            DownloadJob job = DownloadJob::create(url, format);
            job.outputFolder = outputFolder;
            addJob(std::move(job));
            ++added;
        }
        persistAndNotify();
        schedule();
        if (done)
            done(added);
    });
}

void DownloadQueue::remove(QUuid id, std::function<void()> done)
{
    performOne(JobAction::remove, id, std::move(done));
}

void DownloadQueue::cancel(QUuid id, std::function<void()> done)
{
    performOne(JobAction::cancel, id, std::move(done));
}

void DownloadQueue::retry(QUuid id, std::function<void()> done)
{
    performOne(JobAction::retry, id, std::move(done));
}

void DownloadQueue::pause(QUuid id, std::function<void()> done)
{
    performOne(JobAction::pause, id, std::move(done));
}

void DownloadQueue::resume(QUuid id, std::function<void()> done)
{
    performOne(JobAction::resume, id, std::move(done));
}

void DownloadQueue::performOne(JobAction action, const QUuid& id, std::function<void()> done)
{
    perform(action, { id }, [done = std::move(done)](int) {
        if (done)
            done();
    });
}

void DownloadQueue::perform(JobAction action, QList<QUuid> ids, std::function<void(int acted)> done)
{
    post([this, action, ids = std::move(ids), done = std::move(done)] {
        // The other actions only read a job; a list's items are chosen with their count (chooseListItems).
        if (!changesQueue(action) || action == JobAction::chooseItems) {
            if (done)
                done(0);
            return;
        }
        int acted = 0;
        QSet<QUuid> removed;
        const QDateTime now = QDateTime::currentDateTimeUtc();
        for (const QUuid& id : ids) {
            const DownloadJob* found = job(id);
            if (found == nullptr || removed.contains(id) || !canPerform(action, *found))
                continue;
            ++acted;
            DownloadJob changed = *found;
            switch (action) {
            case JobAction::pause:
                changed.state = JobState::paused;
                storeJob(changed);
                letGoOfRun(id);
                break;
            case JobAction::resume:
                requeue(changed, false);
                break;
            case JobAction::retry:
                requeue(changed, true);
                break;
            case JobAction::cancel:
                changed.state = JobState::cancelled;
                changed.completedAt = now;
                changed.pendingItems.clear();
                storeJob(changed);
                letGoOfRun(id);
                discardWork(id);
                break;
            case JobAction::remove:
                removed.insert(id);
                break;
            default:
                break;
            }
        }
        if (!removed.isEmpty())
            forgetJobs(removed);
        if (acted > 0) {
            persistAndNotify();
            schedule();
        }
        if (done)
            done(acted);
    });
}

void DownloadQueue::clearFinished(std::function<void(int removed)> done)
{
    post([this, done = std::move(done)] {
        QSet<QUuid> finished;
        for (const DownloadJob& job : m_jobs) {
            if (job.state == JobState::completed)
                finished.insert(job.id);
        }
        if (!finished.isEmpty()) {
            forgetJobs(finished);
            persistAndNotify();
        }
        if (done)
            done(int(finished.size()));
    });
}

void DownloadQueue::requeue(const DownloadJob& job, bool countAsRetry)
{
    DownloadJob requeued = job;
    requeued.state = JobState::queued;
    requeued.errorMessage.reset();
    requeued.errorDetail.reset();
    requeued.completedAt.reset();
    requeued.notice.reset();
    if (countAsRetry) {
        requeued.retryCount += 1;
        // The user's retry asks for the chosen format again. A resume does not: its partial data is of the format the
        // run was downloading.
        m_formatFallbacks.remove(job.id);
    }
    // The next run uses the cookies of the settings again, and may again fall back without them.
    m_cookielessRetries.remove(job.id);
    storeJob(requeued);
}

void DownloadQueue::chooseListItems(QUuid id, std::optional<int> count, std::function<void()> done)
{
    post([this, id, count, done = std::move(done)] {
        if (const DownloadJob* found = job(id); found && canPerform(JobAction::chooseItems, *found)) {
            const DownloadJob list = *found;
            const std::size_t chosen = count ? std::size_t(std::max(0, *count)) : list.pendingItems.size();
            replaceListWithItems(list, list.pendingItems, std::min(chosen, list.pendingItems.size()));
            persistAndNotify();
            schedule();
        }
        if (done)
            done();
    });
}

void DownloadQueue::snapshot(std::function<void(std::vector<DownloadJob>)> done)
{
    post([this, done = std::move(done)] {
        std::vector<DownloadJob> jobs = m_jobs;
        sortOldestFirst(jobs);
        if (done)
            done(std::move(jobs));
    });
}

void DownloadQueue::snapshotWithHistory(std::function<void(QueueSnapshot)> done)
{
    post([this, done = std::move(done)] {
        QueueSnapshot snapshot { m_jobs, m_deps.history->load() };
        sortOldestFirst(snapshot.jobs);
        done(std::move(snapshot));
    });
}

void DownloadQueue::updateSettings(std::function<void()> done)
{
    post([this, done = std::move(done)] {
        m_settings = m_deps.settings->load();
        if (done)
            done();
    });
}

void DownloadQueue::setUpdateHandler(std::function<void(QueueChange)> handler, std::function<void()> done)
{
    post([this, handler = std::move(handler), done = std::move(done)] {
        m_updateHandler = handler;
        m_unannounced.clear();
        m_pendingChange = {};
        if (done)
            done();
    });
}

// --- State ---

void DownloadQueue::load()
{
    m_settings = m_deps.settings->load();
    std::vector<DownloadJob> saved = m_deps.jobs->load();
    m_jobs.reserve(saved.size());
    m_index.reserve(qsizetype(saved.size()));
    for (DownloadJob& each : saved) {
        // A job that was running when the application stopped has no child any more.
        if (isActive(each.state))
            each.state = JobState::interrupted;
        if (job(each.id))
            storeJob(each); // a later job with the same id replaces the earlier one
        else
            addJob(std::move(each));
    }
    // Nothing is saved, announced or started here: queued jobs wait for the next scheduling pass. Whoever listens
    // takes a snapshot first, so the loaded jobs are not announced one by one.
    m_unannounced.clear();
}

std::vector<std::shared_ptr<EngineEventStream>> DownloadQueue::stopAllRuns()
{
    m_stopping = true;
    std::vector<std::shared_ptr<EngineEventStream>> streams;
    for (const Run& run : std::as_const(m_runs)) {
        if (run.engine)
            run.engine->cancel();
        if (run.events)
            streams.push_back(run.events);
    }
    // Runs let go of earlier (cancelled, paused) are still stopping; they get their SIGKILL from their runners.
    for (const EndingRun& ending : std::as_const(m_endingRuns)) {
        if (ending.events)
            streams.push_back(ending.events);
    }
    return streams;
}

void DownloadQueue::endAllRuns()
{
    // What each run reported up to its end still counts: a download that finished before it could be stopped is
    // completed and recorded. Its failure from being stopped is not applied (see handleEvent).
    std::vector<std::tuple<QUuid, std::uint64_t, std::shared_ptr<EngineEventStream>>> current;
    QSet<QUuid> lookUps; // noted before draining, which lets go of the runs that have ended
    for (auto run = m_runs.cbegin(); run != m_runs.cend(); ++run) {
        current.emplace_back(run.key(), run->id, run->events);
        if (run->lookUpOnly)
            lookUps.insert(run.key());
    }
    for (const auto& [id, runId, events] : current) {
        if (events)
            drain(events, id, runId);
    }
    for (auto run = m_runs.cbegin(); run != m_runs.cend(); ++run) {
        if (run->events)
            run->events->close();
    }
    m_runs.clear();
    for (auto ending = m_endingRuns.cbegin(); ending != m_endingRuns.cend(); ++ending) {
        if (ending->discardWork)
            QDir(workFolderFor(ending.key())).removeRecursively();
    }
    m_endingRuns.clear();

    // Whatever did not finish was cut off, and resumes from its partial data next time. A look-up has downloaded
    // nothing and leaves nothing to resume: its job waits in the queue as it did before, and starts by itself.
    for (std::size_t i = 0; i < m_jobs.size(); ++i) {
        if (isActive(m_jobs[i].state)) {
            DownloadJob stopped = m_jobs[i];
            if (lookUps.contains(stopped.id)) {
                stopped.state = JobState::queued;
                stopped.progress = DownloadProgress {};
                stopped.startedAt.reset();
            } else {
                stopped.state = JobState::interrupted;
            }
            storeJob(stopped);
        }
    }
    // The last version, and every one before it, is on disk before the queue is gone.
    if (!m_changed.isEmpty() && m_deps.jobs->saveChanged(m_jobs, m_changed))
        m_changed.clear();
    m_deps.jobs->flush();
}

const DownloadJob* DownloadQueue::job(const QUuid& id) const
{
    const auto found = m_index.constFind(id);
    return found == m_index.cend() ? nullptr : &m_jobs[*found];
}

void DownloadQueue::addJob(DownloadJob job)
{
    const QUuid id = job.id;
    m_index.insert(id, m_jobs.size());
    m_jobs.push_back(std::move(job));
    m_changed.insert(id);
    m_unannounced.insert(id);
}

void DownloadQueue::eraseJobs(const QSet<QUuid>& ids)
{
    for (const QUuid& id : ids) {
        m_cookielessRetries.remove(id);
        m_formatFallbacks.remove(id);
        m_changed.remove(id);
        m_unannounced.remove(id);
        m_pendingChange.removed.push_back(id);
        m_index.remove(id);
    }
    std::erase_if(m_jobs, [&ids](const DownloadJob& job) { return ids.contains(job.id); });
    for (std::size_t i = 0; i < m_jobs.size(); ++i)
        m_index[m_jobs[i].id] = i;
}

void DownloadQueue::forgetJobs(const QSet<QUuid>& ids)
{
    for (const QUuid& id : ids) {
        // A running downloader is stopped first; the unfinished data goes once it has ended.
        letGoOfRun(id);
        discardWork(id);
    }
    eraseJobs(ids);
}

void DownloadQueue::eraseJob(const QUuid& id)
{
    eraseJobs({ id });
}

QString DownloadQueue::workFolderFor(const QUuid& id) const
{
    return m_deps.workFolder + u'/' + id.toString(QUuid::WithoutBraces);
}

void DownloadQueue::letGoOfRun(const QUuid& id)
{
    const auto run = m_runs.find(id);
    if (run == m_runs.end())
        return;
    if (run->engine)
        run->engine->cancel();
    // The stream stays open: its end tells when the downloader has really stopped. Its events are ignored meanwhile,
    // as the run is no longer the job's current one.
    m_endingRuns.insert(id, EndingRun { run->id, run->engine, run->events, false });
    m_runs.erase(run);
}

void DownloadQueue::runEnded(const QUuid& id, std::uint64_t runId)
{
    const auto ending = m_endingRuns.constFind(id);
    if (ending == m_endingRuns.cend() || ending->id != runId)
        return;
    const bool discard = ending->discardWork;
    m_endingRuns.erase(ending);
    if (discard)
        QDir(workFolderFor(id)).removeRecursively();
    // The job may have been resumed or retried meanwhile and waited for this.
    schedule();
}

void DownloadQueue::discardWork(const QUuid& id)
{
    if (const auto ending = m_endingRuns.find(id); ending != m_endingRuns.end())
        ending->discardWork = true; // the downloader may still be writing: once it has ended
    else
        QDir(workFolderFor(id)).removeRecursively();
}

void DownloadQueue::storeJob(const DownloadJob& job)
{
    if (const auto found = m_index.constFind(job.id); found != m_index.cend()) {
        m_jobs[*found] = job;
        m_changed.insert(job.id);
        m_unannounced.insert(job.id);
    }
}

void DownloadQueue::persistAndNotify()
{
    // While the queue ends, the list is saved once, when every run has ended (endAllRuns).
    if (m_stopping) {
        announce();
        return;
    }
    // Telling the store which jobs changed lets it re-encode only those, which keeps a save per progress line
    // affordable. The file is written on the store's own thread: a long list is a large file, and nothing here (a
    // finished download's history entry, the next event) waits for the disk. A failed write is made good by the next
    // one; only a list that cannot be encoded fails here, and then the next change tries again.
    if (m_deps.jobs->saveChangedInBackground(m_jobs, m_changed))
        m_changed.clear();
    m_lastSave.start();
    announce();
}

void DownloadQueue::announce()
{
    QueueChange change = std::exchange(m_pendingChange, {});
    if (!m_unannounced.isEmpty()) {
        // In the queue's order, so a listener that inserts new jobs one after the other keeps that order.
        std::vector<std::size_t> indexes;
        indexes.reserve(std::size_t(m_unannounced.size()));
        for (const QUuid& id : std::as_const(m_unannounced)) {
            if (const auto found = m_index.constFind(id); found != m_index.cend())
                indexes.push_back(*found);
        }
        std::sort(indexes.begin(), indexes.end());
        change.jobs.reserve(indexes.size());
        for (const std::size_t index : indexes)
            change.jobs.push_back(m_jobs[index]);
        m_unannounced.clear();
    }
    if (m_updateHandler)
        m_updateHandler(std::move(change));
}

void DownloadQueue::schedule()
{
    if (m_closing)
        return;
    // Downloads take the configured number of slots; look-ups have a small lane of their own beside them.
    std::ptrdiff_t downloads = 0;
    std::ptrdiff_t lookUps = 0;
    for (auto run = m_runs.cbegin(); run != m_runs.cend(); ++run) {
        const DownloadJob* running = job(run.key());
        if (running == nullptr || !isActive(running->state))
            continue;
        ++(run->lookUpOnly ? lookUps : downloads);
    }
    const std::ptrdiff_t slots = std::ptrdiff_t(m_settings.maxConcurrentDownloads);
    // A limit of no downloads at all holds every job where it is, look-ups included.
    if (slots <= 0 || (downloads >= slots && lookUps >= m_deps.lookUpLane))
        return;
    const auto now = std::chrono::steady_clock::now();
    m_pausedSites.removeIf([now](const auto& site) { return site.value() <= now; });
    std::vector<const DownloadJob*> queued;
    for (const DownloadJob& each : m_jobs) {
        // A job whose previous downloader is still stopping (or whose look-up is still ending) waits for it; it is
        // scheduled again when it has. A job of a site that is limiting requests waits for the pause to end, while
        // other sites' jobs go ahead.
        if (each.state == JobState::queued && !m_endingRuns.contains(each.id) && !m_runs.contains(each.id)
            && !isSitePaused(each))
            queued.push_back(&each);
    }
    std::stable_sort(queued.begin(), queued.end(),
        [](const DownloadJob* a, const DownloadJob* b) { return a->createdAt < b->createdAt; });
    std::vector<std::pair<QUuid, bool>> starts;
    for (const DownloadJob* each : queued) {
        if (downloads >= slots && lookUps >= m_deps.lookUpLane)
            break;
        if (downloads < slots) {
            // With a slot free, a link nobody has looked at yet is found out and downloaded in one run.
            starts.emplace_back(each->id, false);
            ++downloads;
        } else if (lookUps < m_deps.lookUpLane && !isKnown(*each)) {
            starts.emplace_back(each->id, true);
            ++lookUps;
        }
    }
    for (const auto& [id, lookUpOnly] : starts)
        startJob(id, lookUpOnly);
}

void DownloadQueue::stopConsuming(const QUuid& id)
{
    // Events already buffered are still handed over (and ignored, as the run is no longer current); nothing after.
    if (const auto run = m_runs.constFind(id); run != m_runs.cend() && run->events)
        run->events->close();
}

bool DownloadQueue::isCurrentRun(const QUuid& id, std::uint64_t runId) const
{
    const auto run = m_runs.constFind(id);
    return run != m_runs.cend() && run->id == runId;
}

QString DownloadQueue::expandedOutputDirectory() const
{
    return expandTilde(m_settings.outputDirectory);
}

// --- Runs ---

void DownloadQueue::startJob(const QUuid& id, bool lookUpOnly)
{
    const DownloadJob* found = job(id);
    if (!found || found->state != JobState::queued)
        return;
    DownloadJob started = *found;
    // A link nobody has looked at yet is being inspected until the downloader says what it is; an item of a list
    // already has its title and goes on to the download.
    started.state = isKnown(started) && !lookUpOnly ? JobState::preparing : JobState::inspecting;
    started.startedAt = QDateTime::currentDateTimeUtc();
    storeJob(started);
    persistAndNotify();

    Run run;
    run.id = ++m_lastRunId;
    run.lookUpOnly = lookUpOnly;
    run.outputDirectory = started.outputFolder
        ? *started.outputFolder
        : SiteFolder::directoryFor(expandedOutputDirectory(), QUrl(started.url), m_settings.organizeBySite);
    // The downloader writes into the job's own folder, where a paused or interrupted run left its partial data.
    const QString workFolder = workFolderFor(id);
    QDir().mkpath(workFolder);
    run.engine = DownloadEngine::create(buildCommand(started, workFolder, lookUpOnly));
    run.events = run.engine->start();
    // The stream says when it has something; the queue then drains it on its own executor. The callback holds the
    // queue and the stream weakly: a queue that is gone, or a run it has dropped, simply hears nothing more.
    run.events->setWakeup([link = std::weak_ptr<Link>(m_link), events = std::weak_ptr<EngineEventStream>(run.events),
                              id, runId = run.id] {
        const auto shared = link.lock();
        if (!shared)
            return;
        std::lock_guard lock(shared->mutex);
        if (DownloadQueue* queue = shared->queue) {
            queue->post([queue, events, id, runId] {
                if (const auto stream = events.lock())
                    queue->drain(stream, id, runId);
            });
        }
    });
    // A newer run replaces whatever an earlier run of this job left registered; that run's end is then ignored.
    m_runs.insert(id, std::move(run));
}

Command DownloadQueue::buildCommand(const DownloadJob& job, const QString& outputDirectory, bool lookUpOnly)
{
    std::optional<CookieSource> cookies
        = m_cookielessRetries.contains(job.id) ? std::nullopt : m_settings.cookieSource();
    std::shared_ptr<const FileSnapshot> cookiesFile;
    if (cookies && cookies->filePath()) {
        // The downloader writes its cookie jar back into the cookies file at the end of every run, truncating and
        // rewriting it in place: the user's export would change under them, and two runs at once could leave it
        // torn. So each run reads a snapshot of its own, in memory and gone with the run, never a second file.
        cookiesFile = FileSnapshot::of(expandTilde(*cookies->filePath()));
        if (cookiesFile) {
            cookies = CookieSource::file(FileSnapshot::childPath.toString());
        } else {
            // Gone or unreadable since it was chosen: this run is the job's one run without cookies, and a failure
            // says so, as after a browser whose cookies the downloader couldn't read.
            m_cookielessRetries.insert(job.id);
            cookies.reset();
        }
    }
    // The downloader as the settings choose it, and the JavaScript runtime for it: one installed on the computer, else
    // Quillora's own deno. Both questions are answered from memory after the first run of each program.
    const std::optional<QString> downloader
        = ToolLocator::locateDownloader(m_settings.ytDlpSource, m_settings.tools.ytDlp);
    std::optional<JsRuntime> runtime = JsRuntimes::findInstalled();
    if (!runtime)
        runtime = JsRuntimes::findOwn(ToolLocator::managedDirectory());
    const QStringList runtimeArguments
        = downloader && runtime ? JsRuntimes::arguments(runtime, ToolProbe::ytDlpVersion(*downloader)) : QStringList();
    Command command = YtDlpCommandBuilder::makeCommand(LinkNormalizer::normalize(job.url), job.format, outputDirectory,
        downloader ? downloader : m_settings.tools.ytDlp, cookies,
        ToolLocator::locate(QStringLiteral("ffmpeg"), m_settings.tools.ffmpeg), job.itemIndex, runtimeArguments,
        m_formatFallbacks.contains(job.id), lookUpOnly);
    command.handedFile = std::move(cookiesFile);
    return command;
}

void DownloadQueue::drain(const std::shared_ptr<EngineEventStream>& events, const QUuid& id, std::uint64_t runId)
{
    while (std::optional<EngineEvent> event = events->tryNext())
        handleEvent(*event, id, runId);
    // finishJob ignores a run that is no longer current, so a second drain that also sees the end does nothing.
    if (events->isAtEnd()) {
        if (isCurrentRun(id, runId))
            finishJob(id, runId);
        else
            runEnded(id, runId);
    }
}

void DownloadQueue::handleEvent(const EngineEvent& event, const QUuid& id, std::uint64_t runId)
{
    const DownloadJob* found = job(id);
    // Events of a run that is no longer the job's current one (cancelled, removed, replaced) change nothing.
    if (!found || isTerminal(found->state) || !isCurrentRun(id, runId))
        return;
    Run& run = m_runs[id];
    DownloadJob changed = *found;
    switch (event.kind()) {
    case EngineEvent::Kind::status:
        // Output beyond the machine-readable lines: the downloader is at work (a look-up only reads).
        if (!run.lookUpOnly && (changed.state == JobState::preparing || changed.state == JobState::inspecting))
            changed.state = JobState::downloading;
        break;
    case EngineEvent::Kind::progress: {
        const DownloadProgress& progress = std::get<EngineEvent::Progress>(event.value).progress;
        changed.progress = progress;
        changed.state = progress.isLive ? JobState::recording : JobState::downloading;
        break;
    }
    case EngineEvent::Kind::item: {
        const ExtractedItem& item = std::get<EngineEvent::Item>(event.value).item;
        if (item.playlistIndex && !changed.itemIndex) {
            // An entry of the list this run is listing: it becomes a job of its own when the listing is complete.
            ListItem entry { *item.playlistIndex, item.url, item.metadata };
            entry.metadata.formats.clear();
            run.entries.push_back(std::move(entry));
            return;
        }
        // The job's own media. What the listing knew and the download does not say (the list's title) stays, and
        // so does the title the list gave its item: a feed names its episodes, while their media files, asked
        // themselves, only know their file names.
        MediaMetadata metadata = item.metadata;
        if (changed.metadata) {
            if (!metadata.playlistTitle)
                metadata.playlistTitle = changed.metadata->playlistTitle;
            if (!metadata.thumbnail)
                metadata.thumbnail = changed.metadata->thumbnail;
            if (!metadata.title || (changed.metadata->playlistTitle && changed.metadata->title))
                metadata.title = changed.metadata->title;
        }
        changed.metadata = std::move(metadata);
        if (changed.state == JobState::inspecting && !run.lookUpOnly)
            changed.state = JobState::preparing;
        break;
    }
    case EngineEvent::Kind::listed:
        // A run fetching one item by its place still goes through its list, which is then no news.
        if (!changed.itemIndex)
            run.list = std::get<EngineEvent::Listed>(event.value).list;
        return;
    case EngineEvent::Kind::finished:
        if (run.list || !run.entries.empty()) {
            resolveList(changed, run);
            if (!job(id)) {
                // Replaced by its items, which may start now.
                persistAndNotify();
                schedule();
                return;
            }
            break;
        }
        if (run.lookUpOnly) {
            // Found out, not downloaded: it waits for a download slot like every other known job.
            changed.state = JobState::queued;
            changed.progress = DownloadProgress {};
            changed.startedAt.reset();
            break;
        }
        changed.state = JobState::completed;
        changed.completedAt = QDateTime::currentDateTimeUtc();
        // A download that succeeded carries no error, not even that of a first attempt without cookies.
        changed.errorMessage.reset();
        changed.errorDetail.reset();
        changed.outputFiles = std::get<EngineEvent::Finished>(event.value).files;
        // Done means the files are where the user looks for them. The history entry is written at once: it is small,
        // while the job list that is saved next may be large and slow to write, and an entry that waited for it
        // would be lost to a quit meanwhile.
        if (placeOutputFiles(changed, run)) {
            if (m_formatFallbacks.contains(id))
                changed.notice = QCoreApplication::translate("DownloadQueue",
                    "The chosen format wasn't offered, so Quillora downloaded the best available one.");
            recordHistory(changed);
        }
        break;
    case EngineEvent::Kind::failed: {
        // A run stopped because the queue ends fails for that reason alone: its job is saved as interrupted instead.
        if (m_stopping)
            return;
        const auto& failed = std::get<EngineEvent::Failed>(event.value);
        applyFailure(changed, failed.message, failed.warnings);
        break;
    }
    }
    // A progress line that leaves the state as it was is announced at once but saved at most once a second: a long
    // list costs a whole file per save, and lines come many times a second. Nothing is lost by a crash meanwhile: a
    // job that was running comes back interrupted, and an interrupted job shows no progress figures.
    // A line that changes nothing (a further status line while downloading) is neither saved nor announced.
    if (changed == *found)
        return;
    const bool progressOnly = event.kind() == EngineEvent::Kind::progress && changed.state == found->state;
    storeJob(changed);
    if (progressOnly && m_lastSave.isValid() && !m_lastSave.hasExpired(progressSaveIntervalMs)) {
        announce();
        return;
    }
    persistAndNotify();
}

void DownloadQueue::resolveList(DownloadJob& job, Run& run)
{
    std::vector<ListItem> items = std::move(run.entries);
    run.entries.clear();
    const std::optional<QString> listTitle = run.list ? run.list->title : std::nullopt;
    // Entries the list holds in full (videos embedded in one page) were not printed: they are reached by their place.
    const int count = std::max(run.list ? run.list->count : 0, int(items.size()));
    QSet<int> listed;
    for (const ListItem& item : items)
        listed.insert(item.index);
    for (int index = 1; index <= count && int(items.size()) < count; ++index) {
        if (!listed.contains(index))
            items.push_back(ListItem { index, std::nullopt, MediaMetadata {} });
    }
    std::stable_sort(
        items.begin(), items.end(), [](const ListItem& a, const ListItem& b) { return a.index < b.index; });
    for (ListItem& item : items) {
        if (!item.metadata.playlistTitle)
            item.metadata.playlistTitle = listTitle;
    }

    MediaMetadata listMetadata;
    listMetadata.title = listTitle;
    if (run.list) {
        listMetadata.service = run.list->service;
        listMetadata.uploader = run.list->uploader;
    }
    job.metadata = listMetadata;
    job.progress = DownloadProgress {};
    if (items.empty()) {
        job.state = JobState::failed;
        job.completedAt = QDateTime::currentDateTimeUtc();
        job.errorMessage = FailureAdvisor::message(FailureAdvisor::Kind::emptyList, std::nullopt);
        job.errorDetail.reset();
        return;
    }
    if (int(items.size()) > listConfirmationThreshold) {
        job.state = JobState::awaitingChoice;
        job.pendingItems = std::move(items);
        return;
    }
    replaceListWithItems(job, items, items.size());
}

void DownloadQueue::replaceListWithItems(const DownloadJob& list, const std::vector<ListItem>& items, std::size_t count)
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const JobGroup group { list.id, list.url, list.metadata ? list.metadata->title : std::nullopt };
    for (std::size_t i = 0; i < count && i < items.size(); ++i) {
        const ListItem& item = items[i];
        const QString url = item.url.value_or(list.url);
        const std::optional<int> index = item.url ? std::nullopt : std::optional<int>(item.index);
        // An item that already has an unfinished job (the same video in two lists) is not added twice.
        const bool pending = std::any_of(m_jobs.begin(), m_jobs.end(), [&](const DownloadJob& each) {
            return each.url == url && each.itemIndex == index && !isTerminal(each.state);
        });
        if (pending)
            continue;
        DownloadJob added = DownloadJob::create(url, list.format, now);
        added.itemIndex = index;
        added.outputFolder = list.outputFolder;
        added.group = group;
        added.metadata = item.metadata;
        if (!added.metadata->title)
            added.metadata.reset(); // nothing known yet but the list's title: the item is inspected when it starts
        if (!added.metadata && item.metadata.playlistTitle) {
            added.metadata = MediaMetadata {};
            added.metadata->playlistTitle = item.metadata.playlistTitle;
        }
        addJob(std::move(added));
    }
    stopConsuming(list.id);
    m_runs.remove(list.id);
    QDir(workFolderFor(list.id)).removeRecursively();
    eraseJob(list.id);
}

void DownloadQueue::applyFailure(DownloadJob& job, const QString& text, const QStringList& warnings)
{
    const bool cookieless = m_cookielessRetries.contains(job.id);
    const std::optional<CookieSource> inSettings = m_settings.cookieSource();
    const std::optional<CookieSource> cookies = cookieless ? std::nullopt : inSettings;
    FailureAdvisor::Diagnosis diagnosis
        = FailureAdvisor::diagnose(text, cookies, { LinkNormalizer::normalize(job.url), warnings });
    if (diagnosis.kind == FailureAdvisor::Kind::cookiesUnreadable && cookies) {
        // Unreadable cookies: try once more without them. The run that ends now schedules the next one.
        m_cookielessRetries.insert(job.id);
        job.state = JobState::queued;
        job.progress = DownloadProgress {};
        job.errorDetail = text;
        job.retryCount += 1; // a retry the queue made for the user
        return;
    }
    if (diagnosis.kind == FailureAdvisor::Kind::formatUnavailable && !m_formatFallbacks.contains(job.id)) {
        // Nothing the site offers matches the chosen format: once more with the best it has. Its notice says so.
        m_formatFallbacks.insert(job.id);
        job.state = JobState::queued;
        job.progress = DownloadProgress {};
        job.errorDetail = text;
        job.retryCount += 1;
        return;
    }
    switch (diagnosis.kind) {
    case FailureAdvisor::Kind::rateLimited:
        pauseSite(job);
        break;
    case FailureAdvisor::Kind::damagedFile:
        // The downloader takes the file it has for finished and would only read it again: Retry must fetch it anew.
        discardWork(job.id);
        break;
    case FailureAdvisor::Kind::diskFull:
        // The downloader writes into the job's working folder, which is where the room ran out.
        if (const std::optional<std::int64_t> free = freeBytes(m_deps.workFolder))
            diagnosis.message
                = FailureAdvisor::diskFullMessage({ FailureAdvisor::FullFolder::Role::work, m_deps.workFolder, *free });
        break;
    default:
        break;
    }
    job.state = JobState::failed;
    job.errorDetail = text;
    job.completedAt = QDateTime::currentDateTimeUtc();
    if (cookieless && inSettings) {
        const QString fallback = inSettings->filePath()
            ? QCoreApplication::translate(
                "DownloadQueue", "Couldn't read the cookies file “%1”, so Quillora tried without it.")
                  .arg(inSettings->fileName())
            : QCoreApplication::translate(
                "DownloadQueue", "Couldn't read %1's cookies, so Quillora tried without them.")
                  .arg(displayName(*inSettings->browser()));
        job.errorMessage = fallback + u' ' + diagnosis.message;
    } else {
        job.errorMessage = diagnosis.message;
    }
}

void DownloadQueue::pauseSite(const DownloadJob& job)
{
    const auto until = std::chrono::steady_clock::now() + m_deps.rateLimitPause;
    std::chrono::steady_clock::time_point& paused = m_pausedSites[siteOf(job.url)];
    paused = std::max(paused, until);
    // The queue's own thread wakes it when the pause is over; a later pause of the same site has a wake of its own.
    m_executor.postAfter(m_deps.rateLimitPause, [this] { schedule(); });
}

bool DownloadQueue::isSitePaused(const DownloadJob& job) const
{
    const auto paused = m_pausedSites.constFind(siteOf(job.url));
    return paused != m_pausedSites.cend() && std::chrono::steady_clock::now() < *paused;
}

void DownloadQueue::finishJob(const QUuid& id, std::uint64_t runId)
{
    // The end of an earlier run (the job was cancelled, removed or restarted since) leaves the current run alone.
    if (!isCurrentRun(id, runId))
        return;
    stopConsuming(id);
    m_runs.remove(id);
    // The job's last change was saved when it was applied; a large list is not written again for nothing.
    if (m_changed.isEmpty())
        announce();
    else
        persistAndNotify();
    schedule();
}

bool DownloadQueue::placeOutputFiles(DownloadJob& job, const Run& run)
{
    const QString workFolder = workFolderFor(job.id);
    const auto placed = MediaFileName::placeFiles(
        workFolder, job.displayTitle(), QUrl(job.url).host(), run.outputDirectory, job.outputFiles);
    if (!placed) {
        // The finished files stay in the working folder; a retry finds them there and moves them again.
        job.state = JobState::failed;
        job.outputFiles.clear();
        job.errorMessage = placed.error().message;
        job.errorDetail.reset();
        const int error = placed.error().error;
        if (error == ENOSPC || error == EDQUOT) {
            // Copied onto another disk, the files did not fit into the download folder.
            if (const std::optional<std::int64_t> free = freeBytes(run.outputDirectory)) {
                job.errorMessage = FailureAdvisor::diskFullMessage(
                    { FailureAdvisor::FullFolder::Role::destination, run.outputDirectory, *free });
                job.errorDetail = placed.error().message;
            }
        }
        return false;
    }
    job.outputFiles = *placed;
    QDir(workFolder).removeRecursively();
    return true;
}

void DownloadQueue::recordHistory(const DownloadJob& job)
{
    HistoryEntry history;
    history.id = QUuid::createUuid();
    history.url = job.url;
    history.displayTitle = job.displayTitle();
    history.outputFiles = job.outputFiles;
    if (!job.outputFiles.isEmpty()) {
        history.primaryFile = job.outputFiles.first();
        // A last file without an extension gives no extension rather than an empty one.
        if (const QString extension = fileExtension(job.outputFiles.last()); !extension.isEmpty())
            history.fileExtension = extension.toLower();
    }
    history.format = job.format;
    history.completedAt = job.completedAt.value_or(QDateTime::currentDateTimeUtc());
    if (job.metadata) {
        history.service = job.metadata->service;
        history.thumbnail = job.metadata->thumbnail;
    }
    m_deps.history->add(history);
    m_pendingChange.recorded.push_back(std::move(history));
}

} // namespace quillora
