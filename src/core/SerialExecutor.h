// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

namespace quillora {

// One dedicated thread that runs posted tasks one at a time, in the order they were posted. Whatever lives "on" the
// executor is touched only by its tasks, so it needs no lock of its own, and a caller never waits for a task to run.
class SerialExecutor final {
public:
    SerialExecutor();
    // Runs every task that was posted before destruction began, then joins the thread; a task posted with postAfter()
    // whose time has not come by then is dropped. Must not be called from a task.
    ~SerialExecutor();

    Q_DISABLE_COPY_MOVE(SerialExecutor)

    // Appends a task and returns at once. Returns false, and drops the task, once the executor is shutting down.
    bool post(std::function<void()> task);
    // Appends a task once `delay` has passed: it runs after whatever was posted before that moment. Returns false,
    // and drops the task, once the executor is shutting down.
    bool postAfter(std::chrono::milliseconds delay, std::function<void()> task);

    // True on the executor's own thread, so code can assert where it runs.
    [[nodiscard]] bool isCurrent() const { return std::this_thread::get_id() == m_thread.get_id(); }

private:
    void run();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_tasks;
    std::multimap<std::chrono::steady_clock::time_point, std::function<void()>> m_delayed; // by when they are due
    bool m_stopping = false;
    std::thread m_thread;
};

} // namespace quillora
