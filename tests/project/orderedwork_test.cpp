// Ordered delivery under uneven worker timing: each task runs once, results come back in
// task order, and a delivered result is complete (the threads part is run under ThreadSanitizer).
#include "orderedwork.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

// The same 200 tasks run with one to 64 workers. Work fills results from the workers, and delivery
// checks each entry and records its index, so a lost, repeated or misplaced task shows up in
// delivered or runs.
TEST(OrderedWork, DeliversEveryTaskOnceInOrderWhateverFinishesFirst) {
    for (unsigned jobs : {1u, 2u, 8u, 64u}) {
        const std::size_t count = 200;
        std::vector<std::string> results(count);
        std::vector<std::atomic<int>> runs(count);
        std::vector<std::size_t> delivered;
        // Neither delivered nor lastDone is atomic or locked, so the test relies on RunOrdered
        // never overlapping two deliveries or two progress calls.
        std::size_t lastDone = 0;
        // Every seventh task sleeps 200 * (count - i) / count microseconds: 200 for task 0, but
        // only 4 for task 196.
        RunOrdered(
            count, jobs,
            [&](std::size_t i) {
                // Early tasks take longest, so later ones finish first.
                if (i % 7 == 0) std::this_thread::sleep_for(std::chrono::microseconds(200 * (count - i) / count));
                // Atomic, so that a task wrongly run on two threads at once would still be counted
                // twice.
                ++runs[i];
                results[i] = "result " + std::to_string(i);
            },
            [&](std::size_t i) {
                EXPECT_EQ(results[i], "result " + std::to_string(i));
                delivered.push_back(i);
            },
            [&](const WorkProgress& p) {
                EXPECT_EQ(p.total, count);
                EXPECT_GE(p.done, lastDone);
                lastDone = p.done;
            });
        // An assertion that stops the test, because the loop below indexes delivered up to count.
        ASSERT_EQ(delivered.size(), count) << "jobs " << jobs;
        for (std::size_t i = 0; i < count; ++i) {
            EXPECT_EQ(delivered[i], i) << "jobs " << jobs;
            EXPECT_EQ(runs[i].load(), 1) << "task " << i << ", jobs " << jobs;
        }
        EXPECT_EQ(lastDone, count);
    }
}

TEST(OrderedWork, NoTasksDeliversNothing) {
    bool called = false;
    // With no tasks neither callback may run, and a null progress callback is accepted.
    RunOrdered(0, 4, [&](std::size_t) { called = true; }, [&](std::size_t) { called = true; }, nullptr);
    EXPECT_FALSE(called);
}

TEST(OrderedWork, WindowKeepsWorkersCloseBehindASlowDelivery) {
    for (unsigned jobs : {1u, 2u, 8u}) {
        const std::size_t count = 300, window = 16;
        std::atomic<std::size_t> deliveredCount{0};
        std::atomic<bool> tooFarAhead{false};
        std::vector<std::size_t> delivered;
        RunOrdered(
            count, jobs,
            [&](std::size_t i) {
                // Task i may run only while fewer than window tasks separate it from the
                // deliveries: with 10 delivered, task 25 is allowed and task 26 sets the flag.
                if (i >= deliveredCount.load() + window) tooFarAhead = true;
            },
            [&](std::size_t i) {
                // A batch flush now and then: the workers would race ahead meanwhile.
                if (i % 50 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
                delivered.push_back(i);
                // Counted after the sleep, so a worker let past the window while this delivery is
                // still running is caught.
                ++deliveredCount;
            },
            nullptr, window);
        EXPECT_FALSE(tooFarAhead.load()) << "jobs " << jobs;
        ASSERT_EQ(delivered.size(), count);
        for (std::size_t i = 0; i < count; ++i) EXPECT_EQ(delivered[i], i);
    }
}

// Tasks not counted beforehand: every task taken runs once and is delivered in order from its
// window slot, and the progress says when the last task is known.
TEST(OrderedWork, TakenTasksComeBackInOrderFromTheirSlots) {
    for (unsigned jobs : {1u, 2u, 8u}) {
        // Against a window of 4 these counts give no task, a part-filled window, one reused slot,
        // and 64 full rounds plus one task.
        for (std::size_t count : {std::size_t{0}, std::size_t{1}, std::size_t{5}, std::size_t{257}}) {
            const std::size_t window = 4;
            std::vector<std::string> slots(window);
            std::vector<std::size_t> delivered;
            std::atomic<std::size_t> taken{0};
            bool sawAllKnown = false;
            RunOrderedTaken(
                [&](std::size_t i) {
                    // Indexes must be asked for in turn, so i always equals the number of tasks
                    // accepted so far; returning false ends the supply.
                    EXPECT_EQ(i, taken.load());
                    if (i == count) return false;
                    ++taken;
                    return true;
                },
                jobs,
                [&](std::size_t i) {
                    if (i % 3 == 0) std::this_thread::sleep_for(std::chrono::microseconds(50));
                    // Tasks 1 and 5 share slot 1, so task 5 must not start before task 1 has been
                    // delivered.
                    slots[i % window] = "result " + std::to_string(i);
                },
                [&](std::size_t i) {
                    EXPECT_EQ(slots[i % window], "result " + std::to_string(i));
                    // Clearing here would wipe the next task's result if the slot were handed on
                    // before this callback returns.
                    slots[i % window].clear();
                    delivered.push_back(i);
                },
                [&](const WorkProgress& p) {
                    EXPECT_LE(p.done, p.total);
                    // Each report with allKnown set overwrites the flag, so the last one decides;
                    // even a count of 0 needs such a report.
                    if (p.allKnown) sawAllKnown = p.total == count;
                },
                window);
            ASSERT_EQ(delivered.size(), count) << "jobs " << jobs;
            for (std::size_t i = 0; i < count; ++i) EXPECT_EQ(delivered[i], i);
            EXPECT_TRUE(sawAllKnown) << "jobs " << jobs << ", count " << count;
        }
    }
}

// A -j far above the tasks starts no more threads than there are tasks, counted or taken.
TEST(OrderedWork, NeverMoreThreadsThanTasks) {
    for (std::size_t count : {std::size_t{1}, std::size_t{3}, std::size_t{20}}) {
        std::mutex mutex;
        std::set<std::thread::id> threads;
        auto work = [&](std::size_t) {
            // The pause keeps one quick thread from finishing all the tasks before others have
            // joined in.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            std::lock_guard<std::mutex> lock(mutex);
            threads.insert(std::this_thread::get_id());
        };
        const WorkThreads counted = RunOrdered(
            count, 40000, work, [](std::size_t) {}, nullptr);
        EXPECT_LE(counted.started, count);
        EXPECT_FALSE(counted.refused);
        EXPECT_LE(threads.size(), count);
        // The second run may use threads with other ids, which would otherwise add to those of the
        // first.
        threads.clear();
        // The total is not given here: for a count of 3, tasks 0 to 2 are accepted and the call
        // with 3 ends the supply. The window of 1024 exceeds every count, so it is not what limits
        // the threads.
        const WorkThreads taken = RunOrderedTaken([&](std::size_t i) { return i < count; }, 40000,
                                                  work, [](std::size_t) {}, nullptr, 1024);
        EXPECT_LE(taken.started, count);
        EXPECT_GE(taken.started, 1u);
        EXPECT_LE(threads.size(), count);
    }
}
