// Workers take the next task number under one monitor; the caller waits for the lowest number
// not yet delivered. Results live wherever work(i) puts them, so the only shared state is the
// task counter and a done flag for each task in the window, under that monitor. A worker wakes
// the caller only for the task it waits for.
#include "orderedwork.h"

#include <algorithm>
#include <vector>

#include "workerthreads.h"

void RunOrderedTaken(const std::function<bool(std::size_t)>& take, unsigned jobs,
                     const std::function<void(std::size_t)>& work, const std::function<void(std::size_t)>& deliver,
                     const std::function<void(const WorkProgress&)>& tick, std::size_t window) {
    Monitor monitor;
    std::vector<char> done(window, 0);
    std::size_t next = 0;  // tasks taken
    bool exhausted = false;
    std::size_t finished = 0;
    std::size_t delivered = 0;

    auto worker = [&] {
        for (;;) {
            std::size_t task;
            {
                MonitorLock lock(monitor);
                while (!exhausted && next >= delivered + window) monitor.Wait(0);
                if (exhausted) return;
                if (!take(next)) {
                    exhausted = true;
                    monitor.NotifyAll();
                    return;
                }
                task = next++;
            }
            work(task);
            MonitorLock lock(monitor);
            done[task % window] = 1;
            ++finished;
            if (task == delivered) monitor.NotifyAll();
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
    RunOrderedTaken([&](std::size_t i) { return i < count; }, static_cast<unsigned>(std::min<std::size_t>(std::max(jobs, 1u), count)),
                    work, deliver, counted, window != 0 ? std::min(window, count) : count);
}
