// Runs numbered tasks on worker threads and hands their results back in task order, whatever
// order the workers finish in.
#pragma once

#include <cstddef>
#include <functional>

// The worker threads a run had: started (0: the calling thread did the work itself, one task
// after another), and whether the system refused one that was wanted.
struct WorkThreads {
    unsigned started = 0;
    bool refused = false;
};

struct WorkProgress {
    std::size_t done = 0;   // tasks finished, in any order
    std::size_t total = 0;  // tasks known so far
    bool allKnown = true;   // false while more tasks may come
};

// Calls work(i) for i in [0, count) on up to jobs threads (never more than there are tasks, and
// as many as the system grants), and deliver(i) on the calling thread
// for i = 0, 1, ... as soon as task i and all before it are done. tick is called on the calling
// thread a few times a second while it waits (may be empty). work must not throw. window, when
// not 0, bounds how far the workers run ahead: task i starts only once fewer than window tasks
// before it wait to be delivered (or are being delivered).
WorkThreads RunOrdered(std::size_t count, unsigned jobs,
                       const std::function<void(std::size_t)>& work,
                       const std::function<void(std::size_t)>& deliver,
                       const std::function<void(const WorkProgress&)>& tick,
                       std::size_t window = 0);

// The same for tasks not counted beforehand: take(i) is called for i = 0, 1, ... just before
// task i would start, one call at a time, until it returns false (there is no task i). window
// must not be 0; a task's results may live in slot i % window, which is free again once it is
// delivered. A thread is started for each task taken until there are jobs of them.
WorkThreads RunOrderedTaken(const std::function<bool(std::size_t)>& take, unsigned jobs,
                            const std::function<void(std::size_t)>& work,
                            const std::function<void(std::size_t)>& deliver,
                            const std::function<void(const WorkProgress&)>& tick,
                            std::size_t window);
