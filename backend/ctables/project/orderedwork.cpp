// Workers take the next task number from a shared counter; the caller waits for the lowest
// number not yet delivered. Results live wherever work(i) puts them, one slot per task, so the
// only shared state is the counter and the done flags under one mutex.
#include "orderedwork.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

void RunOrdered(std::size_t count, unsigned jobs, const std::function<void(std::size_t)>& work,
                const std::function<void(std::size_t)>& deliver,
                const std::function<void(const WorkProgress&)>& tick) {
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<char> done(count, 0);
    std::size_t next = 0;
    std::size_t finished = 0;

    auto worker = [&] {
        for (;;) {
            std::size_t task;
            {
                std::lock_guard<std::mutex> lock(mutex);
                if (next == count) return;
                task = next++;
            }
            work(task);
            {
                std::lock_guard<std::mutex> lock(mutex);
                done[task] = 1;
                ++finished;
            }
            changed.notify_all();
        }
    };

    std::size_t threads = std::min<std::size_t>(std::max(jobs, 1u), count);
    std::vector<std::thread> pool;
    pool.reserve(threads);
    for (std::size_t i = 0; i < threads; ++i) pool.emplace_back(worker);

    for (std::size_t i = 0; i < count; ++i) {
        std::unique_lock<std::mutex> lock(mutex);
        while (!done[i]) {
            if (tick) {
                changed.wait_for(lock, std::chrono::milliseconds(250));
                WorkProgress progress{finished, count};
                lock.unlock();
                tick(progress);
                lock.lock();
            } else {
                changed.wait(lock);
            }
        }
        lock.unlock();
        deliver(i);
    }
    for (std::thread& t : pool) t.join();
    if (tick) tick(WorkProgress{count, count});
}
