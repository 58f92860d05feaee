// How long the lists take to follow the model. Every progress event of a running download ends in a full reload of
// the queue pane, so with a long queue the reload must stay a small part of a frame; the history pane reloads at the
// same moments but keeps its rows. Built and shown offscreen, as in the running application.
#include "FileActions.h"
#include "HistoryPane.h"
#include "QueuePane.h"

#include <QApplication>
#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

using namespace Qt::StringLiterals;
using namespace quillora;

class NoFileActions final : public FileActions {
public:
    void open(const QString&) override { }
    void reveal(const QString&) override { }
};

std::vector<DownloadJob> manyJobs(int count)
{
    const JobState states[] = { JobState::completed, JobState::failed, JobState::queued, JobState::cancelled,
        JobState::downloading, JobState::interrupted };
    const QDateTime start = QDateTime::fromString(u"2026-01-01T00:00:00Z"_s, Qt::ISODate);
    std::vector<DownloadJob> jobs;
    for (int i = 0; i < count; ++i) {
        DownloadJob job = DownloadJob::create(
            u"https://www.youtube.com/watch?v="_s + QString::number(i), FormatSelection::bestVideo(), start.addSecs(i));
        job.state = states[i % std::size(states)];
        if (job.state == JobState::completed) {
            job.outputFiles = { u"/home/me/Downloads/clip"_s + QString::number(i) + u".mp4"_s };
        }
        if (job.state == JobState::failed) {
            job.errorMessage = u"ERROR: [youtube] abc: Video unavailable"_s;
        }
        jobs.push_back(job);
    }
    return jobs;
}

QList<HistoryEntry> manyEntries(int count)
{
    const QDateTime start = QDateTime::fromString(u"2026-01-01T00:00:00Z"_s, Qt::ISODate);
    QList<HistoryEntry> entries;
    for (int i = 0; i < count; ++i) {
        HistoryEntry entry;
        entry.id = QUuid::createUuid();
        entry.url = u"https://www.youtube.com/watch?v="_s + QString::number(i);
        entry.displayTitle = u"Finished clip "_s + QString::number(i);
        entry.completedAt = start.addSecs(i * 3600);
        entry.service = u"YouTube"_s;
        entry.fileExtension = u"mp4"_s;
        entry.primaryFile = u"/home/me/Downloads/clip"_s + QString::number(i) + u".mp4"_s;
        entries.append(entry);
    }
    return entries;
}

// One progress event of the one running job among a thousand: the queue pane reloads all of them.
void queueReloadAfterProgress(benchmark::State& state)
{
    NoFileActions files;
    QueuePane pane(files);
    pane.resize(860, 600);
    pane.show();
    std::vector<DownloadJob> jobs = manyJobs(int(state.range(0)));
    DownloadJob& running = jobs.back();
    running.state = JobState::downloading;
    running.progress.totalBytes = 1'000'000'000;
    pane.reload(jobs);
    QCoreApplication::processEvents();
    for (auto _ : state) {
        running.progress.downloadedBytes += 65'536;
        running.progress.speedBytesPerSecond = 2'500'000.0;
        running.progress.estimatedSecondsRemaining = 300;
        pane.reload(jobs);
    }
}
BENCHMARK(queueReloadAfterProgress)->Arg(1000)->Unit(benchmark::kMillisecond);

// The history pane at the same moment: the entries are the same, so every row is kept.
void historyReloadUnchanged(benchmark::State& state)
{
    NoFileActions files;
    HistoryPane pane(files);
    pane.resize(860, 600);
    pane.show();
    const QList<HistoryEntry> entries = manyEntries(int(state.range(0)));
    pane.reload(entries);
    QCoreApplication::processEvents();
    for (auto _ : state) {
        pane.reload(entries);
    }
}
BENCHMARK(historyReloadUnchanged)->Arg(500)->Unit(benchmark::kMillisecond);

// The first fill at start-up, up to its first paint: every row is built, with its relative time and full date.
void historyFirstFill(benchmark::State& state)
{
    NoFileActions files;
    const QList<HistoryEntry> entries = manyEntries(int(state.range(0)));
    for (auto _ : state) {
        auto* pane = new HistoryPane(files);
        pane->resize(860, 600);
        pane->reload(entries);
        pane->show();
        pane->grab();
        state.PauseTiming();
        delete pane;
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(historyFirstFill)->Arg(500)->Unit(benchmark::kMillisecond);

// The first fill of the queue pane at start-up, up to its first paint.
void queueFirstFill(benchmark::State& state)
{
    NoFileActions files;
    const std::vector<DownloadJob> jobs = manyJobs(int(state.range(0)));
    for (auto _ : state) {
        auto* pane = new QueuePane(files);
        pane->resize(860, 600);
        pane->reload(jobs);
        pane->show();
        pane->grab();
        state.PauseTiming();
        delete pane;
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(queueFirstFill)->Arg(1000)->Unit(benchmark::kMillisecond);

// At start the window is on screen before the model's first refresh brings the jobs: the rows arrive in a shown pane.
void queueFirstFillWhileShown(benchmark::State& state)
{
    NoFileActions files;
    const std::vector<DownloadJob> jobs = manyJobs(int(state.range(0)));
    for (auto _ : state) {
        auto* pane = new QueuePane(files);
        pane->resize(860, 600);
        pane->show();
        pane->reload(jobs);
        pane->grab();
        state.PauseTiming();
        delete pane;
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(queueFirstFillWhileShown)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Offscreen unless told otherwise, so the benchmark runs without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
