// SPDX-License-Identifier: GPL-3.0-or-later
#include "EngineEventStream.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

using namespace quillora;
using namespace Qt::StringLiterals;

namespace {

EngineEvent numbered(int i)
{
    return EngineEvent::status(QString::number(i));
}

TEST(EngineEventStreamTest, HandsEveryEventToTheConsumerInOrderThenEnds)
{
    EngineEventStream stream;
    constexpr int count = 20000;
    // The consumer starts late, so most events wait in the buffer; none may be lost or reordered.
    std::thread producer([&] {
        for (int i = 0; i < count; ++i)
            stream.yield(numbered(i));
        stream.yield(EngineEvent::finished({ u"/tmp/a.mp4"_s }));
        stream.finish();
        stream.yield(numbered(-1)); // after the end: dropped
    });
    int expected = 0;
    std::optional<EngineEvent> last;
    while (auto event = stream.next()) {
        if (event->kind() == EngineEvent::Kind::status) {
            EXPECT_EQ(std::get<EngineEvent::Status>(event->value).text, QString::number(expected++));
        }
        last = event;
    }
    producer.join();
    EXPECT_EQ(expected, count);
    EXPECT_EQ(last, EngineEvent::finished({ u"/tmp/a.mp4"_s }));
    EXPECT_TRUE(stream.isAtEnd());
    EXPECT_EQ(stream.next(), std::nullopt);
}

TEST(EngineEventStreamTest, WakesTheConsumerOnlyWhenSomethingArrivesAfterItRanDry)
{
    EngineEventStream stream;
    std::atomic<int> wakeups = 0;
    stream.yield(numbered(1));
    stream.setWakeup([&] { ++wakeups; });
    EXPECT_EQ(wakeups, 1) << "something was already waiting";

    stream.yield(numbered(2));
    EXPECT_EQ(wakeups, 1) << "the consumer has not drained yet";
    EXPECT_EQ(stream.tryNext(), numbered(1));
    EXPECT_EQ(stream.tryNext(), numbered(2));
    EXPECT_EQ(stream.tryNext(), std::nullopt);
    EXPECT_FALSE(stream.isAtEnd());

    stream.yield(numbered(3));
    EXPECT_EQ(wakeups, 2);
    EXPECT_EQ(stream.tryNext(), numbered(3));
    stream.finish();
    EXPECT_EQ(wakeups, 3) << "the end is news too";
    EXPECT_TRUE(stream.isAtEnd());
}

TEST(EngineEventStreamTest, ClosingHandsOutWhatIsBufferedAndReleasesAWaitingConsumer)
{
    EngineEventStream stream;
    stream.yield(numbered(1));
    stream.close();
    stream.yield(numbered(2));
    EXPECT_EQ(stream.next(), numbered(1));
    EXPECT_EQ(stream.next(), std::nullopt);

    EngineEventStream idle;
    std::optional<EngineEvent> received = numbered(0);
    std::thread consumer([&] { received = idle.next(); });
    idle.close();
    consumer.join();
    EXPECT_EQ(received, std::nullopt);
}

} // namespace
