// SPDX-License-Identifier: GPL-3.0-or-later
// What one applied progress event costs the queue with 1,000 jobs in its list. Every applied event saves the whole
// job list, so the save dominates: the queue's path (the job store re-encodes only the job that changed) is measured
// against re-encoding and writing the whole list for every event. Figures: median real time per event, including
// the hop onto the queue's executor and the atomic file replacement.
#include "DownloadQueue.h"
#include "DownloadQueueProbe.h"
#include "HistoryStore.h"
#include "JSONFile.h"
#include "JobStore.h"
#include "RecordSamples.h"
#include "SettingsStore.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace quillora;

namespace {

// Jobs as a busy queue holds them: progress figures, two output files, error texts, every timestamp. No metadata:
// the download flow never fills it. The job in the middle is the one that is downloading.
std::vector<DownloadJob> realisticJobs(int count)
{
    std::vector<DownloadJob> jobs;
    jobs.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i) {
        DownloadJob job = test::fullJob(i);
        job.metadata.reset();
        jobs.push_back(std::move(job));
    }
    jobs[jobs.size() / 2].state = JobState::downloading;
    return jobs;
}

DownloadProgress progressAt(std::int64_t bytes)
{
    DownloadProgress progress;
    progress.downloadedBytes = bytes;
    progress.totalBytes = 734'003'200;
    progress.speedBytesPerSecond = 2'450'000.5;
    progress.estimatedSecondsRemaining = 120;
    progress.stage = QStringLiteral("Downloading Video.f137.mp4");
    return progress;
}

void BM_QueueAppliesProgressEvent(benchmark::State& state)
{
    QTemporaryDir folder;
    SettingsStore settingsStore(folder.path());
    JobStore jobStore(folder.path());
    HistoryStore historyStore(folder.path());
    AppSettings settings;
    settings.maxConcurrentDownloads = 0; // nothing starts: the events come from the benchmark, not a downloader
    const std::vector<DownloadJob> jobs = realisticJobs(int(state.range(0)));
    if (!settingsStore.save(settings) || !jobStore.save(jobs)) {
        state.SkipWithError("could not prepare the stores");
        return;
    }
    const QUuid id = jobs[jobs.size() / 2].id;

    DownloadQueue queue({ &settingsStore, &jobStore, &historyStore });
    test::DownloadQueueProbe probe(queue);
    const std::uint64_t run = probe.registerRun(id);
    std::int64_t bytes = 0;
    probe.handleEvent(EngineEvent::progress(progressAt(bytes)), id, run); // the store's per-job texts are now warm
    for (auto _ : state) {
        bytes += 65536;
        probe.handleEvent(EngineEvent::progress(progressAt(bytes)), id, run);
        jobStore.flush(); // the file is written on the store's own thread; its write counts here
    }
    if (jobStore.load()[jobs.size() / 2].progress.downloadedBytes != bytes)
        state.SkipWithError("the events were not applied");
    state.counters["bytes"] = double(QFileInfo(jobStore.path()).size());
}

// The naive way: the same change, then the whole list encoded and written again.
void BM_FullReencodeProgressEvent(benchmark::State& state)
{
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("jobs.json"));
    std::vector<DownloadJob> jobs = realisticJobs(int(state.range(0)));
    DownloadJob& downloading = jobs[jobs.size() / 2];
    std::int64_t bytes = 0;
    for (auto _ : state) {
        bytes += 65536;
        downloading.progress = progressAt(bytes);
        if (!JSONFile::writeEncodable(jobs, path)) {
            state.SkipWithError("a save failed");
            break;
        }
    }
    state.counters["bytes"] = double(QFileInfo(path).size());
}

} // namespace

BENCHMARK(BM_QueueAppliesProgressEvent)
    ->Arg(1000)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime()
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_FullReencodeProgressEvent)
    ->Arg(1000)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime()
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
