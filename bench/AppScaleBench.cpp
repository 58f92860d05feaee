// SPDX-License-Identifier: GPL-3.0-or-later
// How the whole application copes with a long job list, and what it costs next to the downloader while downloads
// run. One run prints one table; bench/README.md says what each figure means and what it should be.
//
//   AppScaleBench [--only load,progress,scroll,groups,download] [--jobs 0,1000,10000] [--history 500]
//                 [--groups 100] [--inprocess-jobs 10000] [--idle-seconds 10] [--settle-limit 120] [--verbose]
//
// Load and download figures come from the application running in a child process (this program started again with
// --child-app), so CPU time and memory are the application's own. Progress and scroll figures are taken in this
// process, on the same application assembly. Everything runs offscreen unless QT_QPA_PLATFORM says otherwise.
#include "DownloadQueue.h"
#include "DownloadQueueProbe.h"
#include "EngineEvent.h"
#include "HistoryStore.h"
#include "JobStore.h"
#include "LocalMediaServer.h"
#include "SettingsStore.h"
#include "StorePaths.h"
#include "YtDlpUpdater.h"
#include "controls/CaretBlinkTimeout.h"
#include "model/AppModel.h"
#include "model/JobListModel.h"
#include "shell/AppDelegate.h"
#include "shell/AppOwner.h"
#include "shell/QuilloraApplication.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLocale>
#include <QMainWindow>
#include <QPaintEvent>
#include <QProcess>
#include <QScrollBar>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <unistd.h>
#include <vector>

namespace {

using namespace quillora;
using namespace Qt::StringLiterals;

// =====================================================================================================================
// THE APPLICATION'S ASSEMBLY
//
// The one place that knows how Quillora is put together (src/app/main.cpp and shell/AppOwner). When that changes, adapt
// this function and nothing else: the rest of the benchmark only uses what it returns, finds the queue list by its
// object name "queueList" and talks to the queue through DownloadQueue.
//
// The only departures from main(): no single-instance claim (each benchmark child has its own folders and must not
// hand over to a running Quillora), and no update check of the managed downloader (the benchmark is offline, and the
// check's thread and child processes would be counted as the application's).
// =====================================================================================================================
struct AssembledApp {
    std::unique_ptr<QObject> owner; // keeps the windows and everything behind them; destroyed before the QApplication
    DownloadQueue* queue = nullptr;
    // As if the links were pasted and Download pressed, with the default format.
    std::function<void(const QStringList& urls)> enqueue;
    // The states of the jobs as the windows know them, oldest first.
    std::function<std::vector<JobState>()> jobStates;
    // Quits the way the Quit command does.
    std::function<void()> quit;
};

AssembledApp assembleApplication()
{
    auto owner = std::make_unique<AppOwner>(StorePaths::supportDirectory(), [](AppDelegate::Parts& parts) {
        parts.updateIfDue = [](const std::optional<QString>&, bool) { return YtDlpUpdater::Outcome::notDue(); };
    });
    owner->launch();
    AppOwner* raw = owner.get();
    return {
        .owner = std::move(owner),
        .queue = &raw->queue(),
        .enqueue = [raw](const QStringList& urls) { raw->model().add(urls, raw->model().settings().defaultFormat); },
        .jobStates =
            [raw] {
                std::vector<JobState> states;
                for (const DownloadJob& job : raw->model().jobs())
                    states.push_back(job.state);
                return states;
            },
        .quit = [raw] { raw->delegate().quit(); },
    };
}
// ============================================ end of the application's assembly ======================================

constexpr const char* marker = "APPSCALE";

qint64 monotonicNs()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

double seconds(qint64 ns)
{
    return double(ns) / 1e9;
}

// ---------------------------------------------------------------------------------------------------------------------
// What the application shows: the first paint of the main window, and the first paint of the queue list while it
// shows rows. The list is whatever widget is named "queueList" (with everything inside it); it counts while it is
// visible and, when it is an item view, while its model has rows.
// ---------------------------------------------------------------------------------------------------------------------
class PaintWatcher final : public QObject {
public:
    std::function<void(const char* what)> onFirst;
    bool windowPainted = false;
    bool rowsPainted = false;
    qint64 lastListPaintNs = 0;

    static QWidget* queueListAround(QWidget* widget)
    {
        for (QWidget* each = widget; each; each = each->parentWidget()) {
            if (each->objectName() == u"queueList")
                return each;
        }
        return nullptr;
    }

    static bool showsRows(QWidget* list)
    {
        if (!list->isVisible())
            return false;
        if (const auto* view = qobject_cast<QAbstractItemView*>(list))
            return view->model() && view->model()->rowCount() > 0;
        return true;
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || !watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        if (!windowPainted && qobject_cast<QMainWindow*>(widget->window())) {
            windowPainted = true;
            if (onFirst)
                onFirst("window");
        }
        if (QWidget* list = queueListAround(widget); list && showsRows(list)) {
            lastListPaintNs = monotonicNs();
            if (!rowsPainted) {
                rowsPainted = true;
                if (onFirst)
                    onFirst("rows");
            }
        }
        return false;
    }
};

void say(const QByteArray& line)
{
    std::printf("%s %s\n", marker, line.constData());
    std::fflush(stdout);
}

// ---------------------------------------------------------------------------------------------------------------------
// The child: the application as main() builds it, reporting its first paints on standard output. It quits when its
// standard input closes. With --download URL..., it adds those links once its window is painted and says when every
// one of them has reached an end.
// ---------------------------------------------------------------------------------------------------------------------
int runChild(int argc, char** argv)
{
    QStringList downloads;
    for (int i = 2; i < argc; ++i) {
        if (qstrcmp(argv[i], "--download") == 0 && i + 1 < argc)
            downloads.append(QString::fromLocal8Bit(argv[++i]));
    }
    QuilloraApplication application(argc, argv);
    PaintWatcher watcher;
    application.installEventFilter(&watcher);

    AssembledApp app;
    QTimer watchDownloads;
    watcher.onFirst = [&](const char* what) {
        say(QByteArray(what) + ' ' + QByteArray::number(monotonicNs()));
        if (qstrcmp(what, "window") != 0 || downloads.isEmpty())
            return;
        // A moment for the start-up to finish, then the links, all at once.
        QTimer::singleShot(1000, &application, [&] {
            say("start " + QByteArray::number(monotonicNs()));
            app.enqueue(downloads);
            watchDownloads.start(250);
        });
    };
    QObject::connect(&watchDownloads, &QTimer::timeout, &application, [&] {
        const std::vector<JobState> states = app.jobStates();
        if (states.size() < std::size_t(downloads.size())
            || !std::all_of(states.begin(), states.end(), [](JobState state) { return isTerminal(state); }))
            return;
        watchDownloads.stop();
        QByteArray names;
        for (JobState state : states)
            names += ' ' + rawValue(state).toUtf8();
        say("done " + QByteArray::number(monotonicNs()) + names);
    });

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &application, [&] {
        char buffer[256];
        if (::read(STDIN_FILENO, buffer, sizeof buffer) <= 0) {
            input.setEnabled(false);
            app.quit();
        }
    });

    app = assembleApplication();
    const int status = QApplication::exec();
    app.owner.reset();
    return status;
}

// ---------------------------------------------------------------------------------------------------------------------
// The support folder: the project's own stores write exactly the files the application reads.
// ---------------------------------------------------------------------------------------------------------------------
// The jobs in `groups` lists, as a feed or a playlist leaves them: at 10,000 jobs or more, the newest 1,000 are one
// list and the others are shared out between the rest; with fewer jobs, every list gets an equal share.
void groupJobs(std::vector<DownloadJob>& jobs, int groups)
{
    if (groups <= 0 || jobs.empty())
        return;
    const int count = int(jobs.size());
    std::vector<int> sizes;
    if (count >= 10000 && groups > 1) {
        sizes.push_back(1000);
        for (int i = 1; i < groups; ++i)
            sizes.push_back((count - 1000) / (groups - 1));
    } else {
        sizes.assign(std::size_t(groups), std::max(1, count / groups));
    }
    int next = count; // from the newest down
    for (std::size_t g = 0; g < sizes.size() && next > 0; ++g) {
        const JobGroup group { QUuid::createUuid(), u"https://www.youtube.com/playlist?list=PL"_s + QString::number(g),
            u"Playlist "_s + QString::number(g + 1) };
        for (int i = 0; i < sizes[g] && next > 0; ++i)
            jobs[std::size_t(--next)].group = group;
    }
}

std::vector<DownloadJob> realisticJobs(int count, const QString& downloads)
{
    static const QString sites[] = { u"https://www.youtube.com/watch?v=clip"_s, u"https://vimeo.com/"_s,
        u"https://www.dailymotion.com/video/x"_s, u"https://soundcloud.com/artist/track-"_s,
        u"https://www.twitch.tv/videos/"_s };
    const QDateTime newest = QDateTime::currentDateTimeUtc().addSecs(-120);
    std::vector<DownloadJob> jobs;
    jobs.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i) {
        const QDateTime created = newest.addSecs(-qint64(count - 1 - i) * 600); // oldest first, ten minutes apart
        FormatSelection format = FormatSelection::bestVideo();
        DownloadJob job = DownloadJob::create(sites[i % 5] + QString::number(100000 + i), format, created);
        job.startedAt = created.addSecs(2);
        job.lastAttemptAt = job.startedAt;
        job.progress.totalBytes = 40'000'000 + qint64(i % 97) * 1'000'000;
        // Of every fifty: one queued, two interrupted, three cancelled, four failed, the rest completed.
        const int kind = i % 50;
        if (kind == 0) {
            job.state = JobState::queued;
            job.startedAt.reset();
            job.lastAttemptAt.reset();
            job.progress = DownloadProgress {};
        } else if (kind < 3) {
            job.state = JobState::interrupted;
            job.progress.downloadedBytes = *job.progress.totalBytes / 3;
            job.progress.stage = u"Downloading"_s;
        } else if (kind < 6) {
            job.state = JobState::cancelled;
            job.progress.downloadedBytes = *job.progress.totalBytes / 2;
            job.progress.stage = u"Downloading"_s;
            job.completedAt = created.addSecs(40);
        } else if (kind < 10) {
            job.state = JobState::failed;
            job.errorMessage = u"This video is unavailable. It may have been removed or made private."_s;
            job.errorDetail = u"ERROR: [generic] clip"_s + QString::number(i) + u": Video unavailable"_s;
            job.retryCount = i % 3;
            job.completedAt = created.addSecs(5);
        } else {
            job.state = JobState::completed;
            job.progress.downloadedBytes = *job.progress.totalBytes;
            job.progress.stage = u"Done"_s;
            job.progress.finalExtension = u"mp4"_s;
            job.outputFiles
                = { downloads + u"/Clip_"_s + QString::number(i) + u"-clip"_s + QString::number(i) + u".mp4"_s };
            job.completedAt = created.addSecs(90);
        }
        jobs.push_back(std::move(job));
    }
    return jobs;
}

struct Folders {
    QString home;
    QString support; // $XDG_DATA_HOME/Quillora
    QString downloads;
};

Folders foldersIn(const QString& home)
{
    return { home, home + u"/data/Quillora"_s, home + u"/Downloads"_s };
}

// The environment that puts a process's every folder under `home`.
void pointAt(QProcessEnvironment& environment, const QString& home)
{
    environment.insert(u"HOME"_s, home);
    environment.insert(u"XDG_DATA_HOME"_s, home + u"/data"_s);
    environment.insert(u"XDG_CONFIG_HOME"_s, home + u"/config"_s);
    environment.insert(u"XDG_STATE_HOME"_s, home + u"/state"_s);
    environment.insert(u"XDG_CACHE_HOME"_s, home + u"/cache"_s);
}

// Returns the jobs written; `newestInterrupted` makes the newest job one that a progress event can continue.
std::vector<DownloadJob> writeSupportFolder(const Folders& folders, int jobCount, int historyCount, int maxConcurrent,
    bool newestInterrupted = false, int groups = 0)
{
    QDir().mkpath(folders.support);
    QDir().mkpath(folders.downloads);
    AppSettings settings;
    settings.outputDirectory = folders.downloads;
    settings.maxConcurrentDownloads = maxConcurrent; // 0: the queued jobs wait, nothing is downloaded
    settings.preventSleep = false;
    std::vector<DownloadJob> jobs = realisticJobs(jobCount, folders.downloads);
    if (newestInterrupted && !jobs.empty())
        jobs.back().state = JobState::interrupted;
    groupJobs(jobs, groups);
    SettingsStore settingsStore(folders.support);
    JobStore jobStore(folders.support);
    if (!settingsStore.save(settings) || !jobStore.save(jobs))
        qFatal("could not write the support folder %s", qPrintable(folders.support));
    HistoryStore history(folders.support);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (int i = historyCount - 1; i >= 0; --i) { // added oldest first: the newest ends up on top
        HistoryEntry entry;
        entry.id = QUuid::createUuid();
        entry.url = u"https://vimeo.com/"_s + QString::number(500000 + i);
        entry.displayTitle = u"Finished download "_s + QString::number(i);
        entry.primaryFile = folders.downloads + u"/Finished_download_"_s + QString::number(i) + u".mp4"_s;
        entry.outputFiles = { *entry.primaryFile };
        entry.fileExtension = u"mp4"_s;
        entry.format = FormatSelection::bestVideo();
        entry.completedAt = now.addSecs(-qint64(i) * 3600);
        entry.service = u"Vimeo"_s;
        history.add(entry);
    }
    return jobs;
}

// ---------------------------------------------------------------------------------------------------------------------
// A child process's own figures from /proc.
// ---------------------------------------------------------------------------------------------------------------------
struct CpuTimes {
    double own = 0; // utime + stime of every thread, seconds
    double children = 0; // cutime + cstime: children that were waited for, with what they waited for in turn
};

std::optional<CpuTimes> cpuTimes(qint64 pid)
{
    QFile file(u"/proc/%1/stat"_s.arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray text = file.readAll();
    // The command name may hold spaces and parentheses; the fields start after its last ')'.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 15)
        return std::nullopt;
    static const double ticks = double(sysconf(_SC_CLK_TCK));
    // fields[0] is field 3 (state): utime is field 14, stime 15, cutime 16, cstime 17.
    return CpuTimes { double(fields[11].toLongLong() + fields[12].toLongLong()) / ticks,
        double(fields[13].toLongLong() + fields[14].toLongLong()) / ticks };
}

double residentMB(qint64 pid)
{
    QFile file(u"/proc/%1/status"_s.arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return NAN;
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return NAN;
}

struct Options {
    QStringList only { u"load"_s, u"progress"_s, u"scroll"_s, u"groups"_s, u"download"_s };
    QList<int> jobCounts { 0, 1000, 10000 };
    int historyCount = 500;
    int groups = 100; // the lists the jobs are items of; 0: none
    int inProcessJobs = 10000;
    double idleSeconds = 10;
    double settleLimit = 120;
    int downloadSeconds = 6; // how long each download should take at the server's pace
    bool verbose = false;

    [[nodiscard]] bool runs(const QString& part) const { return only.contains(part); }
};

// One application child, its output lines and its /proc figures.
class AppChild {
public:
    AppChild(const QString& home, const QStringList& arguments, bool verbose)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        pointAt(environment, home);
        m_process.setProcessEnvironment(environment);
        if (verbose)
            m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        else
            m_process.setStandardErrorFile(home + u"/child-stderr.log"_s);
        m_startNs = monotonicNs();
        m_process.start(QCoreApplication::applicationFilePath(), QStringList { u"--child-app"_s } + arguments);
        m_process.waitForStarted(30'000);
    }

    ~AppChild()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.closeWriteChannel(); // the child's signal to quit the way the Quit command does
        if (!m_process.waitForFinished(30'000)) {
            std::fprintf(stderr, "the application child did not quit; killing it\n");
            m_process.kill();
            m_process.waitForFinished(5'000);
        } else if (m_process.exitStatus() != QProcess::NormalExit || m_process.exitCode() != 0) {
            std::fprintf(stderr, "the application child ended badly at quit (status %d)\n", m_process.exitCode());
        }
    }

    AppChild(const AppChild&) = delete;
    AppChild& operator=(const AppChild&) = delete;

    [[nodiscard]] qint64 pid() const { return m_process.processId(); }
    [[nodiscard]] qint64 startNs() const { return m_startNs; }
    [[nodiscard]] bool running() const { return m_process.state() == QProcess::Running; }

    // Waits up to `ms` for output and returns the benchmark lines that came, split into words.
    std::vector<QList<QByteArray>> poll(int ms)
    {
        std::vector<QList<QByteArray>> lines;
        if (!m_process.canReadLine())
            m_process.waitForReadyRead(ms);
        while (m_process.canReadLine()) {
            const QByteArray line = m_process.readLine().trimmed();
            if (line.startsWith(marker))
                lines.push_back(line.mid(qstrlen(marker) + 1).split(' '));
        }
        return lines;
    }

private:
    QProcess m_process;
    qint64 m_startNs = 0;
};

struct LoadFigures {
    double window = NAN; // s after the start
    double rows = NAN; // s after the window
    double settledAfter = NAN; // s after the window
    double cpuUntilSettled = NAN;
    double rss = NAN;
    double idle = NAN; // % of a core
    bool settled = false;
    QString problem;
};

// Starts the application on a support folder of `jobCount` jobs and `historyCount` history entries and follows it
// until it is settled (CPU over the last second below 2 % of a core), then measures its idle CPU.
LoadFigures measureLoad(int jobCount, int historyCount, const Options& options)
{
    LoadFigures figures;
    QTemporaryDir home;
    const Folders folders = foldersIn(home.path());
    writeSupportFolder(folders, jobCount, historyCount, 0, false, options.groups);

    AppChild child(home.path(), {}, options.verbose);
    const qint64 pid = child.pid();
    if (pid <= 0) {
        figures.problem = u"the child did not start"_s;
        return figures;
    }
    qint64 windowNs = 0;
    qint64 rowsNs = 0;
    std::deque<std::pair<qint64, double>> samples; // (time, CPU seconds)
    const bool expectRows = jobCount > 0;
    const qint64 limitNs = child.startNs() + qint64(options.settleLimit * 1e9);
    while (child.running()) {
        for (const QList<QByteArray>& words : child.poll(100)) {
            if (words.size() >= 2 && words[0] == "window")
                windowNs = words[1].toLongLong();
            else if (words.size() >= 2 && words[0] == "rows")
                rowsNs = words[1].toLongLong();
        }
        const qint64 now = monotonicNs();
        const std::optional<CpuTimes> cpu = cpuTimes(pid);
        if (!cpu)
            break;
        samples.emplace_back(now, cpu->own);
        while (samples.size() > 2 && samples[1].first <= now - 1'000'000'000)
            samples.pop_front();
        const qint64 shownNs = expectRows ? rowsNs : windowNs;
        if (shownNs > 0 && now - shownNs >= 1'000'000'000 && now - samples.front().first >= 1'000'000'000) {
            const double rate = (cpu->own - samples.front().second) / seconds(now - samples.front().first);
            if (rate < 0.02) {
                figures.settled = true;
                figures.settledAfter = windowNs > 0 ? seconds(now - windowNs) : NAN;
                figures.cpuUntilSettled = cpu->own;
                figures.rss = residentMB(pid);
                break;
            }
        }
        if (now >= limitNs) {
            // Never settled: the figures at the limit, marked as such in the table.
            figures.settledAfter = windowNs > 0 ? seconds(now - windowNs) : NAN;
            figures.cpuUntilSettled = cpu->own;
            figures.rss = residentMB(pid);
            break;
        }
    }
    if (windowNs > 0)
        figures.window = seconds(windowNs - child.startNs());
    if (rowsNs > 0 && windowNs > 0)
        figures.rows = seconds(rowsNs - windowNs);
    if (!child.running()) {
        figures.problem = u"the child ended early (see child-stderr.log with --verbose)"_s;
        return figures;
    }

    // Idle is what the window costs once nobody uses it: the link field's caret stops blinking after ten seconds
    // without input (as on GNOME), so idle is measured from then on.
    const qint64 caretStops = windowNs + qint64((CaretBlinkTimeout::defaultTimeoutMs + 1000) * 1'000'000LL);
    while (child.running() && windowNs > 0 && monotonicNs() < caretStops)
        child.poll(200);
    const std::optional<CpuTimes> before = cpuTimes(pid);
    const qint64 idleStart = monotonicNs();
    while (child.running() && monotonicNs() - idleStart < qint64(options.idleSeconds * 1e9))
        child.poll(200);
    const std::optional<CpuTimes> after = cpuTimes(pid);
    if (before && after)
        figures.idle = 100.0 * (after->own - before->own) / seconds(monotonicNs() - idleStart);
    return figures;
}

struct DownloadFigures {
    double appCpu = NAN;
    double downloaderCpu = NAN;
    double wall = NAN;
    QString problem;
};

// Four links at once, four at a time, each paced so that it lasts about `downloadSeconds`: the application's own CPU
// against its downloader children's (yt-dlp, and the ffmpeg runs it waits for, counted once yt-dlp is reaped).
DownloadFigures measureDownloads(bool segmented, const Options& options)
{
    DownloadFigures figures;
    constexpr int clipSeconds = 20;
    if (const QString error = test::LocalMediaServer::makeLongMedia(clipSeconds); !error.isEmpty()) {
        figures.problem = error;
        return figures;
    }
    test::LocalMediaServer server;
    if (!server.isRunning()) {
        figures.problem = server.errorString();
        return figures;
    }
    const qint64 size = QFileInfo(test::LocalMediaServer::mediaDirectory() + u"/long/video.mp4"_s).size();
    const int rate = int(std::max<qint64>(10'000, size / options.downloadSeconds));
    QStringList arguments;
    for (int k = 1; k <= 4; ++k) {
        const QString path = segmented ? u"/long/hls/stream-%1.m3u8"_s.arg(k) : u"/long/video-%1.mp4"_s.arg(k);
        arguments << u"--download"_s << server.pacedUrl(path, rate);
    }

    QTemporaryDir home;
    writeSupportFolder(foldersIn(home.path()), 0, 0, 4);
    AppChild child(home.path(), arguments, options.verbose);
    const qint64 pid = child.pid();
    std::optional<CpuTimes> start;
    qint64 startNs = 0;
    const qint64 limitNs = monotonicNs() + 300'000'000'000;
    while (child.running() && monotonicNs() < limitNs) {
        for (const QList<QByteArray>& words : child.poll(200)) {
            if (words.value(0) == "start") {
                start = cpuTimes(pid);
                startNs = monotonicNs();
            } else if (words.value(0) == "done" && start) {
                const std::optional<CpuTimes> end = cpuTimes(pid);
                figures.wall = seconds(monotonicNs() - startNs);
                // The last runs' exit watchers reap their children just after the jobs end.
                QThread::msleep(500);
                const std::optional<CpuTimes> reaped = cpuTimes(pid);
                if (end && reaped) {
                    figures.appCpu = end->own - start->own;
                    figures.downloaderCpu = reaped->children - start->children;
                }
                for (qsizetype i = 2; i < words.size(); ++i) {
                    if (words[i] != "completed")
                        figures.problem = u"a download ended as "_s + QString::fromUtf8(words[i]);
                }
                return figures;
            }
        }
    }
    figures.problem = u"the downloads did not all end within 300 s"_s;
    return figures;
}

// ---------------------------------------------------------------------------------------------------------------------
// In this process: one progress event at a time to the newest job of a long list, and scrolling that list.
// ---------------------------------------------------------------------------------------------------------------------
struct InProcessFigures {
    std::vector<double> eventMs; // apply + save + the GUI's taking it, to the end of its repaint
    std::vector<double> applyMs; // the queue's part alone
    std::vector<double> frameMs;
    std::vector<double> foldMs; // folding the largest list, to the end of the repaint
    std::vector<double> unfoldMs;
    double removeAllCpu = NAN; // Ctrl+A then Delete: CPU seconds of the whole process until the list is empty
    double removeAllWall = NAN;
    int removedJobs = 0;
    QString problem;
};

double processCpuSeconds()
{
    timespec now {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

void sendKey(QWidget* widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QCoreApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QCoreApplication::sendEvent(widget, &release);
}

double percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return NAN;
    std::sort(values.begin(), values.end());
    const auto index = std::size_t(std::ceil(p / 100.0 * double(values.size()))) - 1;
    return values[std::min(index, values.size() - 1)];
}

QWidget* findQueueList()
{
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->objectName() == u"queueList")
            return top;
        if (auto* list = top->findChild<QWidget*>(u"queueList"_s))
            return list;
    }
    return nullptr;
}

void runEventsFor(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

InProcessFigures measureInProcess(const QString& home, int jobCount, int historyCount, const Options& options)
{
    InProcessFigures figures;
    const std::vector<DownloadJob> jobs
        = writeSupportFolder(foldersIn(home), jobCount, historyCount, 0, /*newestInterrupted=*/true, options.groups);
    if (jobs.empty()) {
        figures.problem = u"no jobs"_s;
        return figures;
    }
    PaintWatcher watcher;
    qApp->installEventFilter(&watcher);
    AssembledApp app = assembleApplication();
    QElapsedTimer waited;
    waited.start();
    while (!watcher.rowsPainted && waited.elapsed() < qint64(options.settleLimit * 1000))
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    if (!watcher.rowsPainted) {
        figures.problem = u"the list never showed its rows"_s;
        return figures;
    }
    runEventsFor(2000);

    // One progress event: the queue applies it (and saves it, when it saves), the GUI thread takes the change, and the
    // window paints what became dirty. The paint is asked for at once rather than at the platform's next frame, so
    // the figure is the work one event costs, not the wait for a frame.
    if (options.runs(u"progress"_s)) {
        test::DownloadQueueProbe probe(*app.queue);
        const QUuid id = jobs.back().id;
        const std::uint64_t run = probe.registerRun(id);
        QWidget* list = findQueueList();
        QWindow* window = list != nullptr ? list->window()->windowHandle() : nullptr;
        DownloadProgress progress;
        progress.totalBytes = 734'003'200;
        progress.speedBytesPerSecond = 2'450'000.5;
        progress.stage = u"Downloading"_s;
        for (int i = 0; i < 60; ++i) {
            progress.downloadedBytes += 65'536;
            progress.estimatedSecondsRemaining = 300 - i;
            const qint64 paintsBefore = watcher.lastListPaintNs;
            const qint64 startNs = monotonicNs();
            probe.handleEvent(EngineEvent::progress(progress), id, run);
            const qint64 appliedNs = monotonicNs();
            QCoreApplication::sendPostedEvents(); // the change reaches the model and the list
            if (window != nullptr) {
                QEvent paint(QEvent::UpdateRequest);
                QCoreApplication::sendEvent(window, &paint);
            }

            const qint64 endNs = monotonicNs();
            if (watcher.lastListPaintNs == paintsBefore && i >= 10)
                figures.problem = u"a progress event did not repaint the list"_s;
            if (i >= 10) { // the first ones warm the caches
                figures.applyMs.push_back(double(appliedNs - startNs) / 1e6);
                figures.eventMs.push_back(double(endNs - startNs) / 1e6);
            }
            runEventsFor(110); // longer than the model waits between two deliveries to the window
        }
    }

    // Scrolling: one screen a step from the top, each step until its repaint is done.
    if (options.runs(u"scroll"_s)) {
        QWidget* list = findQueueList();
        auto* area = qobject_cast<QAbstractScrollArea*>(list);
        if (!area && list)
            area = list->findChild<QAbstractScrollArea*>();
        if (!area) {
            figures.problem = u"no scroll area in the queue list"_s;
        } else {
            QScrollBar* bar = area->verticalScrollBar();
            const int step = std::max(1, area->viewport()->height());
            bar->setValue(0);
            runEventsFor(200);
            QElapsedTimer budget;
            budget.start();
            for (int i = 0; i < 20'000 && budget.elapsed() < 60'000; ++i) {
                const int next = bar->value() + step > bar->maximum() ? 0 : bar->value() + step;
                const qint64 startNs = monotonicNs();
                bar->setValue(next);
                QCoreApplication::sendPostedEvents();
                area->viewport()->repaint();
                figures.frameMs.push_back(double(monotonicNs() - startNs) / 1e6);
                QCoreApplication::processEvents();
                if (next == 0 && i > 0)
                    break; // one pass through the whole list
            }
        }
    }
    // The largest list folded and unfolded, five times each, and then every job chosen and removed from the keyboard.
    if (options.runs(u"groups"_s)) {
        auto* list = qobject_cast<QAbstractItemView*>(findQueueList());
        auto* model = list != nullptr ? qobject_cast<JobListModel*>(list->model()) : nullptr;
        const JobListModel::Group* largest = nullptr;
        for (const DownloadJob& job : jobs) {
            const JobListModel::Group* group = job.group && model ? model->group(job.group->id) : nullptr;
            if (group != nullptr && (largest == nullptr || group->count() > largest->count()))
                largest = group;
        }
        if (largest == nullptr) {
            figures.problem = u"no list among the jobs (--groups 0?)"_s;
        } else {
            const QUuid id = largest->group.id;
            list->scrollToTop();
            runEventsFor(200);
            for (int i = 0; i < 5; ++i) {
                for (const bool fold : { true, false }) {
                    const qint64 startNs = monotonicNs();
                    model->setFolded(id, fold);
                    QCoreApplication::sendPostedEvents();
                    list->viewport()->repaint();
                    (fold ? figures.foldMs : figures.unfoldMs).push_back(double(monotonicNs() - startNs) / 1e6);
                    runEventsFor(100);
                }
            }
            list->setFocus();
            runEventsFor(200);
            figures.removedJobs = int(model->jobs().size());
            const double cpuBefore = processCpuSeconds();
            const qint64 startNs = monotonicNs();
            sendKey(list, Qt::Key_A, Qt::ControlModifier);
            sendKey(list, Qt::Key_Delete);
            // Nothing was running, so no question: the queue removes them all and the list follows.
            QElapsedTimer waited;
            waited.start();
            while (!model->jobs().empty() && waited.elapsed() < 60'000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            QCoreApplication::sendPostedEvents();
            list->viewport()->repaint();
            figures.removeAllWall = double(monotonicNs() - startNs) / 1e9;
            figures.removeAllCpu = processCpuSeconds() - cpuBefore;
            if (!model->jobs().empty())
                figures.problem = u"Ctrl+A and Delete left %1 jobs"_s.arg(model->jobs().size());
        }
    }
    qApp->removeEventFilter(&watcher);
    app.owner.reset();
    QCoreApplication::processEvents();
    return figures;
}

// ---------------------------------------------------------------------------------------------------------------------
// The table.
// ---------------------------------------------------------------------------------------------------------------------
QString number(double value, int decimals)
{
    return std::isnan(value) ? u"–"_s : QString::number(value, 'f', decimals);
}

QString jobsLabel(int count)
{
    return count == 0 ? u"empty queue"_s : QLocale(QLocale::English).toString(count) + u" jobs"_s;
}

void printRow(const QString& label, const QStringList& cells, const QString& target)
{
    QString line = label.leftJustified(60);
    for (const QString& cell : cells)
        line += cell.rightJustified(15);
    line += u"   "_s + target;
    std::printf("%s\n", qPrintable(line.trimmed()));
}

std::optional<QList<int>> parseCounts(const QString& text)
{
    QList<int> counts;
    for (const QString& part : text.split(u',', Qt::SkipEmptyParts)) {
        bool ok = false;
        const int count = part.toInt(&ok);
        if (!ok || count < 0)
            return std::nullopt;
        counts.append(count);
    }
    return counts;
}

QString loadAverage()
{
    QFile file(u"/proc/loadavg"_s);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).section(u' ', 0, 2) : u"?"_s;
}

int runParent(int argc, char** argv, const Options& options)
{
    // This process's own application (progress and scroll) lives in folders of its own, set before anything reads
    // them.
    QTemporaryDir inProcessHome;
    for (const auto& [name, sub] :
        std::map<const char*, QString> { { "HOME", u""_s }, { "XDG_DATA_HOME", u"/data"_s },
            { "XDG_CONFIG_HOME", u"/config"_s }, { "XDG_STATE_HOME", u"/state"_s }, { "XDG_CACHE_HOME", u"/cache"_s } })
        qputenv(name, (inProcessHome.path() + sub).toLocal8Bit());
    QuilloraApplication application(argc, argv);

    std::printf("Quillora at scale: %s, %d cores, load average %s at the start\n",
        qPrintable(QGuiApplication::platformName()), QThread::idealThreadCount(), qPrintable(loadAverage()));
    std::fflush(stdout);

    std::vector<LoadFigures> loads;
    if (options.runs(u"load"_s)) {
        for (int count : options.jobCounts) {
            std::fprintf(stderr, "load: %d jobs...\n", count);
            loads.push_back(measureLoad(count, count == 0 ? 0 : options.historyCount, options));
        }
    }
    std::optional<DownloadFigures> whole;
    std::optional<DownloadFigures> segmented;
    if (options.runs(u"download"_s)) {
        std::fprintf(stderr, "downloads: whole files...\n");
        whole = measureDownloads(false, options);
        std::fprintf(stderr, "downloads: segmented HLS...\n");
        segmented = measureDownloads(true, options);
    }
    std::optional<InProcessFigures> inProcess;
    if (options.runs(u"progress"_s) || options.runs(u"scroll"_s) || options.runs(u"groups"_s)) {
        std::fprintf(stderr, "progress, scroll and lists at %d jobs...\n", options.inProcessJobs);
        inProcess = measureInProcess(inProcessHome.path(), options.inProcessJobs, options.historyCount, options);
    }

    std::printf("\n");
    QStringList problems;
    if (!loads.empty()) {
        QStringList headers;
        for (int count : options.jobCounts)
            headers << jobsLabel(count);
        printRow(u"start-up (each + %1 history; empty: none)"_s.arg(options.historyCount), headers, u"target"_s);
        const auto row = [&](const QString& label, auto cell, const QString& target) {
            QStringList cells;
            for (const LoadFigures& each : loads)
                cells << cell(each);
            printRow(label, cells, target);
        };
        const QString limit = u">"_s + number(options.settleLimit, 0);
        row(u"window shown (s after start)"_s, [](const LoadFigures& f) -> QString { return number(f.window, 2); }, {});
        row(
            u"first rows (s after window)"_s, [](const LoadFigures& f) -> QString { return number(f.rows, 2); },
            u"<= 0.5 at 10,000"_s);
        row(u"settled (s after window)"_s,
            [&](const LoadFigures& f) -> QString { return f.settled ? number(f.settledAfter, 1) : limit; }, {});
        row(
            u"CPU until settled (s)"_s,
            [](const LoadFigures& f) -> QString { return (f.settled ? u""_s : u">"_s) + number(f.cpuUntilSettled, 2); },
            u"<= 3 at 10,000"_s);
        row(
            u"RSS settled (MB)"_s, [](const LoadFigures& f) -> QString { return number(f.rss, 0); },
            u"<= 150 at 10,000"_s);
        row(
            u"idle CPU (% of a core, over %1 s, caret still)"_s.arg(options.idleSeconds),
            [](const LoadFigures& f) -> QString { return number(f.idle, 2); }, u"<= 0.3 empty, <= 1 at 10,000"_s);
        const auto at = [&](int count) -> const LoadFigures* {
            const auto index = options.jobCounts.indexOf(count);
            return index < 0 ? nullptr : &loads[std::size_t(index)];
        };
        if (const LoadFigures* small = at(1000), *large = at(10000); small && large) {
            printRow(u"CPU until settled, 10,000 / 1,000 jobs"_s,
                { u""_s, u""_s,
                    (large->settled && small->settled ? u""_s : u">"_s)
                        + number(large->cpuUntilSettled / small->cpuUntilSettled, 1) + u"x"_s },
                u"<= 12x"_s);
        }
        for (std::size_t i = 0; i < loads.size(); ++i) {
            if (!loads[i].problem.isEmpty())
                problems << jobsLabel(options.jobCounts[qsizetype(i)]) + u": "_s + loads[i].problem;
            if (!loads[i].settled && loads[i].problem.isEmpty())
                problems << jobsLabel(options.jobCounts[qsizetype(i)])
                        + u": never below 2 % of a core over a second within the limit; RSS and CPU are at the limit"_s;
        }
        std::printf("\n");
    }
    const QString atJobs = QLocale(QLocale::English).toString(options.inProcessJobs);
    if (inProcess) {
        if (options.runs(u"progress"_s)) {
            printRow(u"one progress event at %1 jobs, apply + save + repaint"_s.arg(atJobs),
                { number(percentile(inProcess->eventMs, 50), 2) + u" / "_s
                    + number(percentile(inProcess->eventMs, 95), 2) },
                u"median / p95 ms; <= 1"_s);
            printRow(u"  of which the queue's apply + save"_s,
                { number(percentile(inProcess->applyMs, 50), 2) + u" / "_s
                    + number(percentile(inProcess->applyMs, 95), 2) },
                u"median / p95 ms"_s);
        }
        if (options.runs(u"scroll"_s)) {
            printRow(u"scroll %1 rows, a screen a step (%2 frames)"_s.arg(atJobs).arg(inProcess->frameMs.size()),
                { number(percentile(inProcess->frameMs, 100), 1) + u" / "_s
                    + number(percentile(inProcess->frameMs, 99), 1) },
                u"max / p99 frame ms; <= 16"_s);
        }
        if (options.runs(u"groups"_s)) {
            printRow(u"fold / unfold the largest list (%1 groups)"_s.arg(options.groups),
                { number(percentile(inProcess->foldMs, 50), 1) + u" / "_s
                    + number(percentile(inProcess->unfoldMs, 50), 1) },
                u"median ms, to the end of the repaint; <= 50"_s);
            printRow(u"Ctrl+A then Delete, %1 jobs: CPU s (wall s)"_s.arg(inProcess->removedJobs),
                { number(inProcess->removeAllCpu, 2) + u" ("_s + number(inProcess->removeAllWall, 2) + u")"_s },
                u"CPU of every thread until the list is empty; <= 1"_s);
        }
        if (!inProcess->problem.isEmpty())
            problems << u"in-process: "_s + inProcess->problem;
    }
    const auto downloadRow = [&](const QString& label, const DownloadFigures& f) {
        const QString detail = u"  (app %1 s, downloader %2 s, %3 s)"_s.arg(
            number(f.appCpu, 2), number(f.downloaderCpu, 2), number(f.wall, 1));
        printRow(label, { number(100.0 * f.appCpu / f.downloaderCpu, 1) }, u"<= 3"_s + detail);
        if (!f.problem.isEmpty())
            problems << label.trimmed() + u": "_s + f.problem;
    };
    if (whole)
        downloadRow(u"4 concurrent downloads, whole files: app / dl CPU %"_s, *whole);
    if (segmented)
        downloadRow(u"4 concurrent downloads, segmented HLS: app / dl CPU %"_s, *segmented);
    for (const QString& problem : problems)
        std::printf("note: %s\n", qPrintable(problem));
    std::printf("load average %s at the end\n", qPrintable(loadAverage()));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // Offscreen unless told otherwise, for this process and the children alike.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc > 1 && qstrcmp(argv[1], "--child-app") == 0)
        return runChild(argc, argv);

    Options options;
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg = argv[i];
        const QString value = i + 1 < argc ? QString::fromLocal8Bit(argv[i + 1]) : QString();
        bool ok = true;
        if (arg == "--only") {
            options.only = value.split(u',', Qt::SkipEmptyParts);
            ++i;
        } else if (arg == "--jobs") {
            const std::optional<QList<int>> counts = parseCounts(value);
            ok = counts.has_value();
            if (counts)
                options.jobCounts = *counts;
            ++i;
        } else if (arg == "--history") {
            options.historyCount = value.toInt(&ok);
            ++i;
        } else if (arg == "--groups") {
            options.groups = value.toInt(&ok);
            ++i;
        } else if (arg == "--inprocess-jobs") {
            options.inProcessJobs = value.toInt(&ok);
            ok = ok && options.inProcessJobs > 0;
            ++i;
        } else if (arg == "--idle-seconds") {
            options.idleSeconds = value.toDouble(&ok);
            ++i;
        } else if (arg == "--settle-limit") {
            options.settleLimit = value.toDouble(&ok);
            ++i;
        } else if (arg == "--verbose") {
            options.verbose = true;
        } else {
            ok = false;
        }
        if (!ok) {
            std::fprintf(stderr,
                "usage: %s [--only load,progress,scroll,groups,download] [--jobs 0,1000,10000] [--history 500] "
                "[--groups 100]\n"
                "       [--inprocess-jobs 10000] [--idle-seconds 10] [--settle-limit 120] [--verbose]\n",
                argv[0]);
            return 2;
        }
    }
    return runParent(argc, argv, options);
}
