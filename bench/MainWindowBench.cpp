// SPDX-License-Identifier: GPL-3.0-or-later
// How fast the window follows the queue, and how fast Quillora opens.
//
//   BM_RefreshAndReload   one model refresh (queue snapshot of 1,000 jobs, history of 500 entries) and the reload
//                         of both panes, as after every progress event; the goal is a median under 5 ms
//   BM_AdoptSnapshot      the GUI-thread half of it alone: applying a change in which one job made progress
//   BM_ColdStart          from starting a process to the first paint of the main window (the process does what
//                         main() does); the goal is under 0.5 s
#include "DownloadQueue.h"
#include "HistoryStore.h"
#include "JobStore.h"
#include "SettingsStore.h"
#include "StorePaths.h"
#include "mainwindow/MainContent.h"
#include "mainwindow/MainWindow.h"
#include "model/AppModel.h"
#include "shell/AppOwner.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

using namespace quillora;
using namespace Qt::StringLiterals;

namespace {

constexpr int jobCount = 1000;

// Runs the event loop until the model's next didChange (benchmarks do not link Qt Test).
void waitForChange(AppModel& model, int timeoutMs = 60000)
{
    QEventLoop loop;
    QObject::connect(&model, &AppModel::didChange, &loop, &QEventLoop::quit);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
}
constexpr int historyCount = 500;

DownloadJob benchJob(int i)
{
    static const JobState states[] = { JobState::queued, JobState::completed, JobState::failed, JobState::cancelled,
        JobState::interrupted, JobState::downloading };
    DownloadJob job = DownloadJob::create(u"https://www.example.com/watch?v=%1"_s.arg(i), FormatSelection::bestVideo(),
        QDateTime::currentDateTimeUtc().addSecs(i - jobCount));
    job.state = states[i % 6];
    job.progress.downloadedBytes = 1000 * i;
    job.progress.totalBytes = 2'000'000;
    if (job.state == JobState::completed)
        job.outputFiles = { u"/tmp/bench/video-%1.mp4"_s.arg(i) };
    if (job.state == JobState::failed)
        job.errorMessage = u"The site refused the download. Try again later."_s;
    return job;
}

// A support folder with 1,000 jobs and 500 history entries, and the application running on it.
struct LoadedApplication {
    QTemporaryDir dir;
    std::unique_ptr<SettingsStore> settings;
    std::unique_ptr<JobStore> jobs;
    std::unique_ptr<HistoryStore> history;
    std::unique_ptr<DownloadQueue> queue;
    std::unique_ptr<AppModel> model;
    std::unique_ptr<MainWindow> window;

    LoadedApplication()
    {
        settings = std::make_unique<SettingsStore>(dir.path());
        jobs = std::make_unique<JobStore>(dir.path());
        history = std::make_unique<HistoryStore>(dir.path());
        AppSettings limits;
        limits.maxConcurrentDownloads = 0; // nothing runs: the figures are the window's alone
        limits.outputDirectory = dir.path();
        (void)settings->save(limits);
        std::vector<DownloadJob> list;
        for (int i = 0; i < jobCount; ++i)
            list.push_back(benchJob(i));
        (void)jobs->save(list);
        for (int i = 0; i < historyCount; ++i) {
            HistoryEntry entry;
            entry.id = QUuid::createUuid();
            entry.url = u"https://vimeo.com/%1"_s.arg(i);
            entry.displayTitle = u"Finished download %1"_s.arg(i);
            entry.format = FormatSelection::bestVideo();
            entry.completedAt = QDateTime::currentDateTimeUtc().addSecs(-60 * i);
            entry.service = u"Vimeo"_s;
            entry.fileExtension = u"mp4"_s;
            history->add(entry);
        }
        queue = std::make_unique<DownloadQueue>(
            DownloadQueue::Dependencies { settings.get(), jobs.get(), history.get() });
        model = std::make_unique<AppModel>(AppModel::Dependencies { queue.get(), settings.get(), history.get() });
        window = std::make_unique<MainWindow>(*model);
        window->show();
        waitForChange(*model);
    }
};

// Built on first use and destroyed by main() while the QApplication still exists: the window and the model must
// not outlive it.
std::unique_ptr<LoadedApplication> loadedApplication;

LoadedApplication& loaded()
{
    if (!loadedApplication)
        loadedApplication = std::make_unique<LoadedApplication>();
    return *loadedApplication;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

void BM_RefreshAndReload(benchmark::State& state)
{
    LoadedApplication& app = loaded();
    std::vector<double> times;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        app.model->refresh();
        waitForChange(*app.model, 10000);
        const double seconds = double(timer.nsecsElapsed()) / 1e9;
        state.SetIterationTime(seconds);
        times.push_back(seconds * 1e3);
    }
    state.counters["median_ms"] = median(times);
    state.counters["jobs"] = double(app.model->jobs().size());
    state.counters["history"] = double(app.model->history().size());
}
BENCHMARK(BM_RefreshAndReload)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);

void BM_AdoptSnapshot(benchmark::State& state)
{
    LoadedApplication& app = loaded();
    QueueChange change { { app.model->jobs()[app.model->jobs().size() / 2] }, {}, {} };
    std::vector<double> times;
    qint64 bytes = 0;
    for (auto _ : state) {
        change.jobs[0].progress.downloadedBytes = (bytes += 65536);
        QElapsedTimer timer;
        timer.start();
        app.model->applyChange(change);
        const double seconds = double(timer.nsecsElapsed()) / 1e9;
        state.SetIterationTime(seconds);
        times.push_back(seconds * 1e3);
    }
    state.counters["median_ms"] = median(times);
}
BENCHMARK(BM_AdoptSnapshot)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);

// The child: the application's start-up, ended by the first paint of the main view.
class FirstPaint final : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            std::printf("painted\n");
            std::fflush(stdout);
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }
};

int coldStartChild(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(u"Quillora"_s);
    QApplication::setApplicationName(u"Quillora"_s);
    // The application's objects on the support folder as main() builds them; the window is this benchmark's own (the
    // delegate would also start the update check), and goes before them.
    AppOwner owner(StorePaths::supportDirectory());
    MainWindow window(owner.model());
    FirstPaint firstPaint;
    window.content()->installEventFilter(&firstPaint);
    window.show();
    return app.exec();
}

void BM_ColdStart(benchmark::State& state)
{
    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"HOME"_s, home.path());
    environment.insert(u"XDG_DATA_HOME"_s, home.filePath(u"data"_s));
    environment.insert(u"XDG_CONFIG_HOME"_s, home.filePath(u"config"_s));
    environment.insert(u"XDG_STATE_HOME"_s, home.filePath(u"state"_s));
    if (!environment.contains(u"QT_QPA_PLATFORM"_s))
        environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    for (auto _ : state) {
        QProcess child;
        child.setProcessEnvironment(environment);
        QElapsedTimer timer;
        timer.start();
        child.start(QCoreApplication::applicationFilePath(), { u"--cold-start-child"_s });
        while (!child.canReadLine() && child.state() != QProcess::NotRunning)
            child.waitForReadyRead(10000);
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        if (child.readLine().trimmed() != "painted")
            state.SkipWithError("the child did not paint its window");
        child.waitForFinished(10000);
    }
}
BENCHMARK(BM_ColdStart)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && qstrcmp(argv[1], "--cold-start-child") == 0)
        return coldStartChild(argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    loadedApplication.reset();
    return 0;
}
