// SPDX-License-Identifier: GPL-3.0-or-later
#include "SerialExecutor.h"

namespace quillora {

SerialExecutor::SerialExecutor()
    : m_thread([this] { run(); })
{ }

SerialExecutor::~SerialExecutor()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

bool SerialExecutor::post(std::function<void()> task)
{
    {
        std::lock_guard lock(m_mutex);
        if (m_stopping)
            return false;
        m_tasks.push_back(std::move(task));
    }
    m_wake.notify_one();
    return true;
}

bool SerialExecutor::postAfter(std::chrono::milliseconds delay, std::function<void()> task)
{
    {
        std::lock_guard lock(m_mutex);
        if (m_stopping)
            return false;
        m_delayed.emplace(std::chrono::steady_clock::now() + delay, std::move(task));
    }
    // The thread may be asleep until a later moment, or for good.
    m_wake.notify_one();
    return true;
}

void SerialExecutor::run()
{
    for (;;) {
        std::function<void()> task;
        {
            std::unique_lock lock(m_mutex);
            for (;;) {
                // Delayed tasks that are due join the queue behind what is already there.
                const auto now = std::chrono::steady_clock::now();
                while (!m_delayed.empty() && m_delayed.begin()->first <= now) {
                    m_tasks.push_back(std::move(m_delayed.begin()->second));
                    m_delayed.erase(m_delayed.begin());
                }
                if (m_stopping || !m_tasks.empty())
                    break;
                if (m_delayed.empty())
                    m_wake.wait(lock);
                else
                    m_wake.wait_until(lock, m_delayed.begin()->first);
            }
            if (m_tasks.empty())
                return; // stopping and drained
            task = std::move(m_tasks.front());
            m_tasks.pop_front();
        }
        // The lock is released while the task runs, so a task may post further work (it runs after this one).
        if (task)
            task();
    }
}

} // namespace quillora
