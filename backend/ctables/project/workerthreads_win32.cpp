// Thread services on Win32: a slim reader/writer lock with a condition variable, and threads
// started with _beginthreadex so the C runtime is set up in each.
#include "workerthreads.h"

#include <windows.h>
#include <process.h>

#include <cstdlib>
#include <vector>

// Implements Monitor on a slim lock with a condition variable, and ThreadGroup on thread handles
// that all run one stored body. Add starts the threads and keeps their handles; the destructor
// waits for each, so the body has to return by itself.
struct Monitor::Impl {
    SRWLOCK lock = SRWLOCK_INIT;
    CONDITION_VARIABLE condition = CONDITION_VARIABLE_INIT;
};

Monitor::Monitor() : m_impl(new Impl) {}
Monitor::~Monitor() = default;
// A slim lock is not recursive: a thread already inside that enters again deadlocks.
void Monitor::Enter() { AcquireSRWLockExclusive(&m_impl->lock); }
void Monitor::Leave() { ReleaseSRWLockExclusive(&m_impl->lock); }
void Monitor::NotifyAll() { WakeAllConditionVariable(&m_impl->condition); }

void Monitor::Wait(unsigned milliseconds) {
    // The final 0 means exclusive mode, matching Enter. Waking may be spurious or by timeout,
    // which is not reported, so callers recheck their condition.
    SleepConditionVariableSRW(&m_impl->condition, &m_impl->lock, milliseconds == 0 ? INFINITE : milliseconds, 0);
}

struct ThreadGroup::Impl {
    std::function<void()> body;
    std::vector<HANDLE> threads;
};

namespace {

// The argument points to the group's own body, not a copy, so the threads call one shared object,
// which must outlive them.
unsigned __stdcall RunBody(void* argument) {
    (*static_cast<std::function<void()>*>(argument))();
    return 0;
}

}  // namespace

ThreadGroup::ThreadGroup(std::function<void()> body) : m_impl(new Impl) {
    m_impl->body = std::move(body);
}

ThreadGroup::~ThreadGroup() {
    for (HANDLE handle : m_impl->threads) {
        WaitForSingleObject(handle, INFINITE);
        // _beginthreadex leaves closing the handle to its caller.
        CloseHandle(handle);
    }
}

bool ThreadGroup::Add() {
    m_impl->threads.reserve(m_impl->threads.size() + 1);  // no failure once the thread runs
    auto handle =
        reinterpret_cast<HANDLE>(_beginthreadex(nullptr, 0, RunBody, &m_impl->body, 0, nullptr));
    if (handle == nullptr) return false;
    m_impl->threads.push_back(handle);
    return true;
}

std::size_t ThreadGroup::Count() const { return m_impl->threads.size(); }

unsigned ProcessorCount() {
    SYSTEM_INFO info;
    GetSystemInfo(&info);
    return info.dwNumberOfProcessors != 0 ? static_cast<unsigned>(info.dwNumberOfProcessors) : 1;
}
