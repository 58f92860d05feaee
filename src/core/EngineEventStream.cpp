// SPDX-License-Identifier: GPL-3.0-or-later
#include "EngineEventStream.h"

namespace quillora {

// Buffers events in a queue guarded by m_mutex and hands them out in order until the stream has
// ended and the queue is empty. yield() and finish() note under that lock whether the queue was
// empty, release it, then notify waiting threads and run the callback through wake() only in that
// case. close() sets the same end flag and notifies waiters, but doesn't run the callback.
void EngineEventStream::wake()
{
    std::lock_guard guard(m_wakeupMutex);
    // A copy: the callback may replace itself while it runs.
    if (const std::function<void()> wakeup = m_wakeup)
        wakeup();
}

void EngineEventStream::yield(EngineEvent event)
{
    bool wasIdle = false;
    {
        std::lock_guard guard(m_mutex);
        if (m_finished)
            return;
        // The consumer only needs telling when it had run dry; otherwise it is still draining.
        wasIdle = m_events.empty();
        m_events.push_back(std::move(event));
    }
    m_arrived.notify_one();
    if (wasIdle)
        wake();
}

void EngineEventStream::finish()
{
    bool wasIdle = false;
    {
        std::lock_guard guard(m_mutex);
        if (m_finished)
            return;
        m_finished = true;
        wasIdle = m_events.empty();
    }
    m_arrived.notify_all();
    m_ended.notify_all();
    if (wasIdle)
        wake();
}

std::optional<EngineEvent> EngineEventStream::next()
{
    std::unique_lock guard(m_mutex);
    // The predicate covers events or an end that came before the wait began, as well as spurious
    // wake-ups. Testing for emptiness afterwards lets buffered events out before the end is
    // reported.
    m_arrived.wait(guard, [this] { return !m_events.empty() || m_finished; });
    if (m_events.empty())
        return std::nullopt;
    EngineEvent event = std::move(m_events.front());
    m_events.pop_front();
    return event;
}

std::optional<EngineEvent> EngineEventStream::tryNext()
{
    std::lock_guard guard(m_mutex);
    if (m_events.empty())
        return std::nullopt;
    EngineEvent event = std::move(m_events.front());
    m_events.pop_front();
    return event;
}

bool EngineEventStream::isAtEnd() const
{
    std::lock_guard guard(m_mutex);
    return m_finished && m_events.empty();
}

bool EngineEventStream::waitForFinish(std::chrono::steady_clock::time_point deadline) const
{
    std::unique_lock guard(m_mutex);
    return m_ended.wait_until(guard, deadline, [this] { return m_finished; });
}

void EngineEventStream::close()
{
    {
        std::lock_guard guard(m_mutex);
        m_finished = true;
    }
    m_arrived.notify_all();
    m_ended.notify_all();
}

void EngineEventStream::setWakeup(std::function<void()> wakeup)
{
    std::lock_guard wakeupGuard(m_wakeupMutex);
    m_wakeup = std::move(wakeup);
    bool somethingWaiting = false;
    {
        std::lock_guard guard(m_mutex);
        somethingWaiting = !m_events.empty() || m_finished;
    }
    // wake() locks m_wakeupMutex again on this thread, which the recursive type allows. A yield()
    // racing with this call can cause a second callback, so a drain may find nothing.
    if (somethingWaiting)
        wake();
}

} // namespace quillora
