// SPDX-License-Identifier: GPL-3.0-or-later
// How quickly a line written by a child reaches the runner's output callback. A download's progress bar is only as
// live as this delay, and several downloads run at once, so four children write 1,000 lines a second each (far more
// than the downloader prints) and every line's delay is measured from the child's write to the callback. The aim is a
// 99th percentile under 5 ms.
#include "ProcessRunner.h"
#include "TestPaths.h"

#include <QString>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <condition_variable>
#include <ctime>
#include <mutex>
#include <vector>

namespace {

using namespace quillora;
using namespace Qt::StringLiterals;

std::int64_t monotonicNanoseconds()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec;
}

// One child's delays. Only its standard-output thread writes them, and they are read after its exit report.
struct Child {
    std::shared_ptr<ProcessRunner> runner;
    std::vector<std::int64_t> delays;
};

void BM_LineLatencyFourChildren(benchmark::State& state)
{
    const int children = static_cast<int>(state.range(0));
    const int linesPerSecond = static_cast<int>(state.range(1));
    const int lines = linesPerSecond; // one second of output per child
    const QString ticker = quillora::test::testProgramsDir() + u"/line_ticker"_s;
    std::vector<std::int64_t> all;

    for (auto _ : state) {
        std::mutex mutex;
        std::condition_variable ended;
        int running = children;
        std::vector<Child> runs(static_cast<std::size_t>(children));
        for (Child& child : runs) {
            child.delays.reserve(static_cast<std::size_t>(lines));
            child.runner = ProcessRunner::create(
                Command { ticker, { QString::number(lines), QString::number(linesPerSecond) } });
            child.runner->setOnOutput([&child](const ProcessRunner::Output& output) {
                const std::int64_t received = monotonicNanoseconds();
                if (!output.isStderr)
                    child.delays.push_back(received - output.line.section(u' ', 0, 0).toLongLong());
            });
            child.runner->setOnExit([&](std::int32_t) {
                std::lock_guard guard(mutex);
                if (--running == 0)
                    ended.notify_all();
            });
        }
        for (Child& child : runs) {
            if (auto error = child.runner->start()) {
                state.SkipWithError(
                    qPrintable(u"cannot start line_ticker (build the tests first): "_s + error->description));
                return;
            }
        }
        {
            std::unique_lock guard(mutex);
            ended.wait(guard, [&] { return running == 0; });
        }
        for (const Child& child : runs)
            all.insert(all.end(), child.delays.begin(), child.delays.end());
    }

    std::sort(all.begin(), all.end());
    const auto at = [&](double fraction) {
        return all.empty()
            ? 0.0
            : static_cast<double>(all[std::min(all.size() - 1, static_cast<std::size_t>(fraction * all.size()))])
                / 1000.0;
    };
    state.counters["lines"] = static_cast<double>(all.size());
    state.counters["median_us"] = at(0.5);
    state.counters["p99_us"] = at(0.99);
    state.counters["max_us"] = all.empty() ? 0.0 : static_cast<double>(all.back()) / 1000.0;
}

BENCHMARK(BM_LineLatencyFourChildren)->Args({ 4, 1000 })->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
