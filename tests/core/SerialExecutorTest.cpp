// SPDX-License-Identifier: GPL-3.0-or-later
#include "SerialExecutor.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>
#include <vector>

using namespace quillora;

// Several threads post numbered tasks at once: every task runs on the executor's one thread, never two at a time, and
// each poster's tasks run in the order that poster sent them.
TEST(SerialExecutorTest, RunsTasksOneAtATimeInPostingOrderOnItsOwnThread)
{
    constexpr int posters = 4;
    constexpr int tasksPerPoster = 2000;
    std::vector<std::vector<int>> seen(posters);
    std::atomic<int> inside { 0 };
    std::atomic<bool> overlapped { false };
    std::atomic<bool> offThread { false };
    std::thread::id executorThread;
    {
        SerialExecutor executor;
        std::promise<std::thread::id> idPromise;
        ASSERT_TRUE(executor.post([&] { idPromise.set_value(std::this_thread::get_id()); }));
        executorThread = idPromise.get_future().get();
        EXPECT_NE(executorThread, std::this_thread::get_id());
        EXPECT_FALSE(executor.isCurrent());

        std::vector<std::thread> threads;
        for (int poster = 0; poster < posters; ++poster) {
            threads.emplace_back([&, poster] {
                for (int i = 0; i < tasksPerPoster; ++i) {
                    executor.post([&, poster, i] {
                        if (inside.fetch_add(1) != 0)
                            overlapped = true;
                        if (!executor.isCurrent() || std::this_thread::get_id() != executorThread)
                            offThread = true;
                        seen[poster].push_back(i); // unsynchronised on purpose: only safe if tasks never overlap
                        inside.fetch_sub(1);
                    });
                }
            });
        }
        for (auto& thread : threads)
            thread.join();
    } // destruction runs what is still pending

    EXPECT_FALSE(overlapped);
    EXPECT_FALSE(offThread);
    for (const auto& sequence : seen) {
        ASSERT_EQ(sequence.size(), std::size_t(tasksPerPoster));
        for (int i = 0; i < tasksPerPoster; ++i)
            ASSERT_EQ(sequence[std::size_t(i)], i);
    }
}

// Posting never waits for a running task, and destruction still runs the work that was posted before it.
TEST(SerialExecutorTest, PostReturnsAtOnceAndDestructionRunsPendingWork)
{
    std::promise<void> release;
    auto released = release.get_future().share();
    std::vector<int> order;
    {
        SerialExecutor executor;
        executor.post([released] { released.wait(); });
        // The executor is blocked in the first task; these posts must still return.
        for (int i = 0; i < 3; ++i)
            EXPECT_TRUE(executor.post([&order, i] { order.push_back(i); }));
        release.set_value();
    }
    EXPECT_EQ(order, (std::vector<int> { 0, 1, 2 }));
}

// A delayed task runs once its time has come, behind what was posted before that, never earlier; one that is not due
// when the executor ends is dropped, and the end does not wait for it.
TEST(SerialExecutorTest, DelayedTasksRunWhenDueAndAreDroppedAtTheEnd)
{
    using namespace std::chrono_literals;
    using Clock = std::chrono::steady_clock;
    std::vector<int> order;
    std::promise<Clock::time_point> lastRan;
    std::atomic<bool> farRan { false };
    Clock::time_point ending;
    const Clock::time_point posted = Clock::now();
    {
        SerialExecutor executor;
        ASSERT_TRUE(executor.postAfter(300ms, [&] {
            order.push_back(2);
            lastRan.set_value(Clock::now());
        }));
        ASSERT_TRUE(executor.postAfter(100ms, [&] { order.push_back(1); }));
        ASSERT_TRUE(executor.post([&] { order.push_back(0); }));
        EXPECT_GE(lastRan.get_future().get() - posted, 300ms);
        ASSERT_TRUE(executor.postAfter(1h, [&] { farRan = true; }));
        ending = Clock::now();
    }
    EXPECT_LT(Clock::now() - ending, 10s);
    EXPECT_FALSE(farRan);
    EXPECT_EQ(order, (std::vector<int> { 0, 1, 2 }));
}
