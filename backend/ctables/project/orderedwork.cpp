// Workers take the next task number under one monitor; the caller waits for the lowest number
// not yet delivered. Results live wherever work(i) puts them, so the only shared state is the
// task counters and a done flag for each task in the window, under that monitor. A worker wakes
// the caller only when it has a run of results to deliver: a wake-up costs more than a file.
// The caller starts the threads, one more whenever a task waits for one; a thread the system
// refuses ends the growth, and with none at all the caller does the work itself.
#include "orderedwork.h"

#include <algorithm>
#include <vector>

#include "workerthreads.h"

namespace {

constexpr std::size_t kWakeRun = 16;

}  // namespace

namespace {

// No worker thread could be started: the calling thread takes, runs and delivers each task.
void RunHere(const std::function<bool(std::size_t)>& take,
             const std::function<void(std::size_t)>& work,
             const std::function<void(std::size_t)>& deliver,
             const std::function<void(const WorkProgress&)>& tick) {
    std::size_t i = 0;
    for (; take(i); ++i) {
        work(i);
        deliver(i);
        if (tick) tick(WorkProgress{i + 1, i + 1, false});
    }
    if (tick) tick(WorkProgress{i, i, true});
}

}  // namespace

WorkThreads RunOrderedTaken(const std::function<bool(std::size_t)>& take, unsigned jobs,
                            const std::function<void(std::size_t)>& work,
                            const std::function<void(std::size_t)>& deliver,
                            const std::function<void(const WorkProgress&)>& tick,
                            std::size_t window) {
    Monitor monitor;
    std::vector<char> done(window, 0);
    std::size_t taken = 0;    // tasks taken
    std::size_t started = 0;  // tasks begun: at most one taken task waits for a thread
    bool exhausted = false;
    std::size_t finished = 0;
    std::size_t delivered = 0;
    // A worker that begins a task takes the next one too, if there is one; that waiting task
    // asks the calling thread for one more thread, up to jobs. So a run never starts more threads
    // than it has tasks, whatever jobs says.
    const std::size_t most = std::max(jobs, 1u);
    std::size_t wanted = 1;
    bool refused = false;

    // The caller is woken for a run of results rather than for each: once the task it waits
    // for and the one wakeRun - 1 after it are done, or every task is.
    const std::size_t wakeRun = std::min<std::size_t>(kWakeRun, window);
    auto ReadyToDeliver = [&] {
        return done[delivered % window] &&
               (done[(delivered + wakeRun - 1) % window] || (exhausted && finished == taken));
    };
    // Inside the monitor: takes task `taken` if its slot is free; false when there is none.
    auto TakeOne = [&] {
        if (!take(taken)) {
            exhausted = true;
            monitor.NotifyAll();  // the caller may wait for one more task, or be done
            return false;
        }
        ++taken;
        return true;
    };
    auto worker = [&] {
        for (;;) {
            std::size_t task;
            bool grow = false;
            {
                MonitorLock lock(monitor);
                while (started == taken) {
                    if (exhausted) return;
                    if (taken < delivered + window) {
                        if (!TakeOne()) return;
                    } else {
                        monitor.Wait(0);
                    }
                }
                task = started++;
                if (!exhausted && taken < delivered + window) TakeOne();
                if (started < taken && wanted < most && !refused) {
                    ++wanted;
                    grow = true;
                }
            }
            if (grow) monitor.NotifyAll();  // the caller starts the thread
            work(task);
            monitor.Enter();
            done[task % window] = 1;
            ++finished;
            const bool wake = ReadyToDeliver();
            monitor.Leave();
            // Woken after the lock is free, the caller need not wait for it again.
            if (wake) monitor.NotifyAll();
        }
    };

    ThreadGroup threads(worker);
    // Starts the threads wanted so far, outside the monitor; the first refusal ends the growth.
    auto Grow = [&] {
        for (;;) {
            {
                MonitorLock lock(monitor);
                if (refused || threads.Count() >= wanted) return;
            }
            if (!threads.Add()) {
                MonitorLock lock(monitor);
                refused = true;
                return;
            }
        }
    };
    Grow();
    if (threads.Count() == 0) {
        RunHere(take, work, deliver, tick);
        return WorkThreads{0, true};
    }
    for (std::size_t i = 0;; ++i) {
        monitor.Enter();
        while (!done[i % window] && !(exhausted && i == taken)) {
            if (!refused && threads.Count() < wanted) {
                monitor.Leave();
                Grow();
                monitor.Enter();
                continue;
            }
            if (tick) {
                monitor.Wait(250);
                WorkProgress progress{finished, taken, exhausted};
                monitor.Leave();
                tick(progress);
                monitor.Enter();
            } else {
                monitor.Wait(0);
            }
        }
        if (!done[i % window]) {
            monitor.Leave();
            break;
        }
        done[i % window] = 0;
        monitor.Leave();
        deliver(i);
        MonitorLock lock(monitor);
        delivered = i + 1;
        monitor.NotifyAll();
    }
    if (tick) tick(WorkProgress{taken, taken, true});  // every task taken is delivered
    return WorkThreads{static_cast<unsigned>(threads.Count()), refused};
}

WorkThreads RunOrdered(std::size_t count, unsigned jobs,
                       const std::function<void(std::size_t)>& work,
                       const std::function<void(std::size_t)>& deliver,
                       const std::function<void(const WorkProgress&)>& tick, std::size_t window) {
    if (count == 0) return WorkThreads{};
    std::function<void(const WorkProgress&)> counted;
    if (tick) counted = [&](const WorkProgress& p) { tick(WorkProgress{p.done, count, true}); };
    const auto threads = static_cast<unsigned>(std::min<std::size_t>(std::max(jobs, 1u), count));
    return RunOrderedTaken([&](std::size_t i) { return i < count; }, threads, work, deliver,
                           counted, window != 0 ? std::min(window, count) : count);
}
