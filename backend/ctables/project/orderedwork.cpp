// Workers take the next task number from a shared counter; the caller waits for the lowest
// number not yet delivered. Results live wherever work(i) puts them, one slot per task, so the
// only shared state is the counter and the done flags, under one monitor.
#include "orderedwork.h"

#include <algorithm>
#include <vector>

#include "workerthreads.h"

void RunOrdered(std::size_t count, unsigned jobs, const std::function<void(std::size_t)>& work,
                const std::function<void(std::size_t)>& deliver,
                const std::function<void(const WorkProgress&)>& tick, std::size_t window) {
    if (count == 0) return;
    Monitor monitor;
    std::vector<char> done(count, 0);
    std::size_t next = 0;
    std::size_t finished = 0;
    std::size_t delivered = 0;

    auto worker = [&] {
        for (;;) {
            std::size_t task;
            {
                MonitorLock lock(monitor);
                while (window != 0 && next < count && next >= delivered + window) monitor.Wait(0);
                if (next == count) return;
                task = next++;
            }
            work(task);
            MonitorLock lock(monitor);
            done[task] = 1;
            ++finished;
            monitor.NotifyAll();
        }
    };

    ThreadGroup threads(std::min<std::size_t>(std::max(jobs, 1u), count), worker);
    for (std::size_t i = 0; i < count; ++i) {
        monitor.Enter();
        while (!done[i]) {
            if (tick) {
                monitor.Wait(250);
                WorkProgress progress{finished, count};
                monitor.Leave();
                tick(progress);
                monitor.Enter();
            } else {
                monitor.Wait(0);
            }
        }
        monitor.Leave();
        deliver(i);
        if (window != 0) {
            MonitorLock lock(monitor);
            delivered = i + 1;
            monitor.NotifyAll();
        }
    }
    if (tick) tick(WorkProgress{count, count});
}
