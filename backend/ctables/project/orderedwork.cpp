// Workers take the next task number under one monitor; the caller waits for the lowest number
// not yet delivered. Results live wherever work(i) puts them, so the only shared state is the
// task counter and a done flag for each task in the window, under that monitor. A worker wakes
// the caller only when it has a run of results to deliver: a wake-up costs more than a file.
#include "orderedwork.h"

#include <algorithm>
#include <vector>

#include "workerthreads.h"

namespace {

constexpr std::size_t kWakeRun = 16;

}  // namespace

void RunOrderedTaken(const std::function<bool(std::size_t)>& take, unsigned jobs,
                     const std::function<void(std::size_t)>& work, const std::function<void(std::size_t)>& deliver,
                     const std::function<void(const WorkProgress&)>& tick, std::size_t window) {
    Monitor monitor;
    std::vector<char> done(window, 0);
    std::size_t next = 0;  // tasks taken
    bool exhausted = false;
    std::size_t finished = 0;
    std::size_t delivered = 0;

    // The caller is woken for a run of results rather than for each: once the task it waits
    // for and the one wakeRun - 1 after it are done, or every task is.
    const std::size_t wakeRun = std::min<std::size_t>(kWakeRun, window);
    auto ReadyToDeliver = [&] {
        return done[delivered % window] &&
               (done[(delivered + wakeRun - 1) % window] || (exhausted && finished == next));
    };
    auto worker = [&] {
        for (;;) {
            std::size_t task;
            {
                MonitorLock lock(monitor);
                while (!exhausted && next >= delivered + window) monitor.Wait(0);
                if (exhausted) return;
                if (!take(next)) {
                    exhausted = true;
                    monitor.NotifyAll();  // the caller may wait for one more task, or be done
                    return;
                }
                task = next++;
            }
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

    ThreadGroup threads(std::max(jobs, 1u), worker);
    for (std::size_t i = 0;; ++i) {
        monitor.Enter();
        while (!done[i % window] && !(exhausted && i == next)) {
            if (tick) {
                monitor.Wait(250);
                WorkProgress progress{finished, next, exhausted};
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
    if (tick) tick(WorkProgress{next, next, true});  // every task taken is delivered
}

void RunOrdered(std::size_t count, unsigned jobs, const std::function<void(std::size_t)>& work,
                const std::function<void(std::size_t)>& deliver,
                const std::function<void(const WorkProgress&)>& tick, std::size_t window) {
    if (count == 0) return;
    std::function<void(const WorkProgress&)> counted;
    if (tick) counted = [&](const WorkProgress& p) { tick(WorkProgress{p.done, count, true}); };
    const auto threads = static_cast<unsigned>(std::min<std::size_t>(std::max(jobs, 1u), count));
    RunOrderedTaken([&](std::size_t i) { return i < count; }, threads, work, deliver, counted,
                    window != 0 ? std::min(window, count) : count);
}
