// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's event stream under a downloader that talks much faster than any real one: 100,000 progress lines
// printed as fast as a pipe takes them. How many events a second reach a consumer, and how much memory the stream
// holds when nobody reads it for a while (the queue's thread may be busy; the stream must buffer, never drop).
#include "DownloadEngine.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>
#include <condition_variable>
#include <malloc.h>
#include <mutex>
#include <thread>

namespace {

using namespace quillora;
using namespace Qt::StringLiterals;

constexpr int lineCount = 100'000;

Command fakeDownloader(const QString& marker = {})
{
    QString script
        = u"yes 'BRPROG|downloading|1048576|4294967296|10485760.5|307|Some_Video-[abc123].mp4' | head -n %1"_s.arg(
            lineCount);
    if (!marker.isEmpty())
        script += u"; echo done > '"_s + marker + u'\'';
    return Command { u"/bin/sh"_s, { u"-c"_s, script } };
}

void BM_EngineEventsPerSecond(benchmark::State& state)
{
    std::int64_t events = 0;
    for (auto _ : state) {
        auto engine = DownloadEngine::create(fakeDownloader());
        auto stream = engine->start();
        while (auto event = stream->next()) {
            benchmark::DoNotOptimize(event);
            ++events;
        }
    }
    state.SetItemsProcessed(events);
    state.counters["events"] = benchmark::Counter(static_cast<double>(events), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_EngineEventsPerSecond)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// The way the download queue consumes: woken when the stream has something after running dry, then draining all
// that is buffered, so a busy producer does not pay for one thread switch per event.
void BM_EngineEventsPerSecondDrained(benchmark::State& state)
{
    std::int64_t events = 0;
    for (auto _ : state) {
        auto engine = DownloadEngine::create(fakeDownloader());
        auto stream = engine->start();
        std::mutex mutex;
        std::condition_variable woken;
        bool pending = false;
        stream->setWakeup([&] {
            std::lock_guard guard(mutex);
            pending = true;
            woken.notify_one();
        });
        for (;;) {
            while (auto event = stream->tryNext()) {
                benchmark::DoNotOptimize(event);
                ++events;
            }
            if (stream->isAtEnd())
                break;
            std::unique_lock guard(mutex);
            woken.wait(guard, [&] { return pending; });
            pending = false;
        }
        stream->setWakeup({});
    }
    state.SetItemsProcessed(events);
}
BENCHMARK(BM_EngineEventsPerSecondDrained)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

void BM_UnconsumedStreamMemory(benchmark::State& state)
{
    QTemporaryDir folder;
    for (auto _ : state) {
        const QString marker = folder.filePath(u"done"_s);
        QFile::remove(marker);
        malloc_trim(0);
        const std::size_t before = mallinfo2().uordblks;

        auto engine = DownloadEngine::create(fakeDownloader(marker));
        auto stream = engine->start();
        // Nobody reads until the downloader is done and its last lines have gone through the pipe.
        while (!QFile::exists(marker))
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        const std::size_t held = mallinfo2().uordblks - before;

        std::int64_t events = 0;
        while (stream->next())
            ++events;
        state.counters["events"] = static_cast<double>(events);
        state.counters["held_MB"] = static_cast<double>(held) / 1e6;
        state.counters["bytes_per_event"] = events ? static_cast<double>(held) / static_cast<double>(events) : 0.0;
    }
}
BENCHMARK(BM_UnconsumedStreamMemory)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace

BENCHMARK_MAIN();
