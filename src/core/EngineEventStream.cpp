#include "EngineEventStream.h"

namespace quillora {

std::function<void()> EngineEventStream::wakeupIfIdleLocked(bool wasIdle) const
{
    return wasIdle ? m_wakeup : std::function<void()> {};
}

void EngineEventStream::yield(EngineEvent event)
{
    std::function<void()> wakeup;
    {
        std::lock_guard guard(m_mutex);
        if (m_finished)
            return;
        wakeup = wakeupIfIdleLocked(m_events.empty());
        m_events.push_back(std::move(event));
    }
    m_arrived.notify_one();
    if (wakeup)
        wakeup();
}

void EngineEventStream::finish()
{
    std::function<void()> wakeup;
    {
        std::lock_guard guard(m_mutex);
        if (m_finished)
            return;
        m_finished = true;
        wakeup = wakeupIfIdleLocked(m_events.empty());
    }
    m_arrived.notify_all();
    if (wakeup)
        wakeup();
}

std::optional<EngineEvent> EngineEventStream::next()
{
    std::unique_lock guard(m_mutex);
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

void EngineEventStream::close()
{
    {
        std::lock_guard guard(m_mutex);
        m_finished = true;
    }
    m_arrived.notify_all();
}

void EngineEventStream::setWakeup(std::function<void()> wakeup)
{
    std::function<void()> now;
    {
        std::lock_guard guard(m_mutex);
        m_wakeup = std::move(wakeup);
        if (!m_events.empty() || m_finished)
            now = m_wakeup;
    }
    if (now)
        now();
}

} // namespace quillora
