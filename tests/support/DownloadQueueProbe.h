// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DownloadEngine.h"
#include "DownloadQueue.h"

#include <cstdint>
#include <future>
#include <optional>
#include <utility>

namespace quillora::test {

// Reaches into a DownloadQueue the way its own run threads do: steps run on the queue's executor, and the probe waits
// for them. Lets tests deliver an earlier run's late events at a chosen moment, and lets the benchmark apply events
// without a downloader.
class DownloadQueueProbe final {
public:
    explicit DownloadQueueProbe(DownloadQueue& queue)
        : m_queue(queue)
    { }

    // Runs `step` on the queue's executor and returns its result once it has run.
    template <typename Step> auto onExecutor(Step step)
    {
        using Result = decltype(step());
        std::promise<Result> promise;
        m_queue.post([&] {
            if constexpr (std::is_void_v<Result>) {
                step();
                promise.set_value();
            } else {
                promise.set_value(step());
            }
        });
        return promise.get_future().get();
    }

    // The number of the job's current run, if it has one.
    std::optional<std::uint64_t> currentRun(const QUuid& id)
    {
        return onExecutor([&]() -> std::optional<std::uint64_t> {
            const auto run = m_queue.m_runs.constFind(id);
            if (run == m_queue.m_runs.cend())
                return std::nullopt;
            return run->id;
        });
    }

    void handleEvent(const EngineEvent& event, const QUuid& id, std::uint64_t runId)
    {
        onExecutor([&] { m_queue.handleEvent(event, id, runId); });
    }

    void finishJob(const QUuid& id, std::uint64_t runId)
    {
        onExecutor([&] { m_queue.finishJob(id, runId); });
    }

    // Registers a run for a job without starting anything, as startJob does just before the engine runs; the
    // benchmark uses it to apply events to a job without a child process.
    std::uint64_t registerRun(const QUuid& id)
    {
        return onExecutor([&] {
            DownloadQueue::Run run;
            run.id = ++m_queue.m_lastRunId;
            run.outputDirectory = m_queue.expandedOutputDirectory();
            m_queue.m_runs.insert(id, run);
            return run.id;
        });
    }

private:
    DownloadQueue& m_queue;
};

} // namespace quillora::test
