// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "EngineEvent.h"

#include <QtGlobal>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>

namespace quillora {

// The ordered events of one download run, from the threads that produce them to one consumer. The buffer is
// unbounded: nothing is dropped however late or slowly the consumer reads. Shared between producer and consumer
// (hold it in a std::shared_ptr); every operation may be called from any thread.
//
// A consumer either blocks in next(), or drains with tryNext() on a thread of its own choosing after the wake-up
// callback told it that something has arrived.
class EngineEventStream final {
public:
    EngineEventStream() = default;
    Q_DISABLE_COPY_MOVE(EngineEventStream)

    // Producer side. Events after finish() (or after the consumer has closed the stream) are dropped.
    void yield(EngineEvent event);
    void finish();

    // The next event, waiting for one if needed; nothing once the stream has ended and every event has been taken.
    [[nodiscard]] std::optional<EngineEvent> next();

    // The next event if one is buffered, without waiting.
    [[nodiscard]] std::optional<EngineEvent> tryNext();

    // Whether the stream has ended and every event has been taken: the consumer is done.
    [[nodiscard]] bool isAtEnd() const;

    // Waits, taking nothing, until the producer has finished (or the consumer closed the stream), or until
    // `deadline`; true when it has.
    bool waitForFinish(std::chrono::steady_clock::time_point deadline) const;

    // The consumer stops listening: events buffered now are still handed out, then the stream ends; later events
    // are dropped. A consumer blocked in next() wakes up.
    void close();

    // Called, on the producing thread and outside the event lock, whenever the stream goes from having nothing to
    // hand out to having something (an event, or its end). The consumer then drains with tryNext() until it returns
    // nothing and checks isAtEnd(); the next call comes when more arrives. Called at once if something is already
    // waiting. It must not block (typically it posts a drain task to the consumer's thread). Once setWakeup() has
    // returned, the previous callback is neither running nor called again, so it may refer to things the consumer is
    // about to destroy.
    void setWakeup(std::function<void()> wakeup);

private:
    void wake();

    mutable std::mutex m_mutex;
    std::condition_variable m_arrived;
    mutable std::condition_variable m_ended; // for waitForFinish(), apart from the consumer's m_arrived
    std::deque<EngineEvent> m_events;
    bool m_finished = false; // no more events will be buffered
    // Held while the wake-up callback runs, so replacing it waits for a call in progress. Recursive so the callback
    // itself may replace or clear it. Taken before m_mutex when both are needed, never after.
    std::recursive_mutex m_wakeupMutex;
    std::function<void()> m_wakeup;
};

} // namespace quillora
