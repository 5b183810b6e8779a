// Thread services on the C++ library's own threads (every platform but the Windows cross build).
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>
#include <vector>

#include "workerthreads.h"

// Builds the monitor on a mutex with a condition variable, and the thread group on a vector of
// threads that its destructor joins, so destroying a group blocks until every body has returned.
struct Monitor::Impl {
    std::mutex mutex;
    std::condition_variable condition;
};

Monitor::Monitor() : m_impl(new Impl) {}
Monitor::~Monitor() = default;
void Monitor::Enter() { m_impl->mutex.lock(); }
void Monitor::Leave() { m_impl->mutex.unlock(); }
void Monitor::NotifyAll() { m_impl->condition.notify_all(); }

void Monitor::Wait(unsigned milliseconds) {
    // The caller must already be inside through Enter(), so the mutex is adopted, as locking it
    // twice on one thread is undefined. Waits can end spuriously, so callers must test their
    // condition again.
    std::unique_lock<std::mutex> lock(m_impl->mutex, std::adopt_lock);
    if (milliseconds == 0)
        m_impl->condition.wait(lock);
    else
        m_impl->condition.wait_for(lock, std::chrono::milliseconds(milliseconds));
    lock.release();  // still held, by the caller
}

struct ThreadGroup::Impl {
    std::function<void()> body;
    std::vector<std::thread> threads;
};

ThreadGroup::ThreadGroup(std::function<void()> body) : m_impl(new Impl) {
    m_impl->body = std::move(body);
}

ThreadGroup::~ThreadGroup() {
    for (std::thread& thread : m_impl->threads) thread.join();
}

bool ThreadGroup::Add() {
    try {
        m_impl->threads.reserve(m_impl->threads.size() + 1);
        m_impl->threads.emplace_back(m_impl->body);
    } catch (const std::system_error&) {
        return false;  // a limit of processes or memory: the run goes on with the threads it has
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

std::size_t ThreadGroup::Count() const { return m_impl->threads.size(); }

unsigned ProcessorCount() {
    // The library may return 0 when the number is unknown.
    unsigned count = std::thread::hardware_concurrency();
    return count != 0 ? count : 1;
}
