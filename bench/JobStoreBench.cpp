// SPDX-License-Identifier: GPL-3.0-or-later
// What saving the job list costs. The queue saves the whole list after every change, most often a progress
// update of one job, so both the full save and the one-job-changed save are measured. Figures: median real
// time (the write waits for the disk) and the bytes of jobs.json.
#include "JobStore.h"
#include "RecordSamples.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace quillora;

namespace {

// Jobs as a busy queue holds them: progress figures, two output files, error texts, every timestamp.
// No metadata: the download flow never fills it.
std::vector<DownloadJob> realisticJobs(int count)
{
    std::vector<DownloadJob> jobs;
    jobs.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        DownloadJob job = quillora::test::fullJob(i);
        job.metadata.reset();
        jobs.push_back(std::move(job));
    }
    return jobs;
}

void saveAll(benchmark::State& state, bool everyJobChanges)
{
    QTemporaryDir folder;
    JobStore store(folder.path());
    std::vector<DownloadJob> jobs = realisticJobs(static_cast<int>(state.range(0)));
    if (!store.save(jobs))
        state.SkipWithError("the first save failed");
    std::size_t next = 0;
    for (auto _ : state) {
        if (everyJobChanges) {
            for (DownloadJob& job : jobs)
                job.progress.downloadedBytes += 1;
        } else {
            jobs[next++ % jobs.size()].progress.downloadedBytes += 65536;
        }
        if (!store.save(jobs)) {
            state.SkipWithError("a save failed");
            break;
        }
    }
    state.counters["bytes"] = static_cast<double>(QFileInfo(store.path()).size());
}

void BM_JobStoreSaveEveryJobChanged(benchmark::State& state)
{
    saveAll(state, true);
}
void BM_JobStoreSaveOneJobChanged(benchmark::State& state)
{
    saveAll(state, false);
}

// The encoding alone, without the file: the part the per-job cache saves.
void BM_EncodeJobList(benchmark::State& state)
{
    const std::vector<DownloadJob> jobs = realisticJobs(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        Expected<QByteArray, QString> bytes = JsonCodec::encodeFile(JsonCoding<std::vector<DownloadJob>>::encode(jobs));
        benchmark::DoNotOptimize(bytes);
    }
}

// Reading the list back, as the queue does once at start: decoding is what stands between a start and the first rows.
void BM_JobStoreLoad(benchmark::State& state)
{
    QTemporaryDir folder;
    if (!JobStore(folder.path()).save(realisticJobs(static_cast<int>(state.range(0)))))
        state.SkipWithError("the save failed");
    for (auto _ : state) {
        JobStore store(folder.path()); // a new store each time: nothing cached
        benchmark::DoNotOptimize(store.load());
    }
}

} // namespace

BENCHMARK(BM_JobStoreSaveEveryJobChanged)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_JobStoreSaveOneJobChanged)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_EncodeJobList)->Arg(1000)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

BENCHMARK(BM_JobStoreLoad)->Arg(1000)->Arg(3000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
