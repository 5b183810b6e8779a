// The two thread services the project mode needs, over the platform's own: a monitor (a lock
// with a condition to wait on) and a group of threads running one body. The Windows cross
// compiler's C++ library has no std::thread or std::mutex.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>

class Monitor {
public:
    Monitor();
    ~Monitor();
    Monitor(const Monitor&) = delete;
    Monitor& operator=(const Monitor&) = delete;

    void Enter();
    void Leave();
    // Inside: leaves, waits until NotifyAll or at most milliseconds (0: no limit), enters again.
    void Wait(unsigned milliseconds);
    void NotifyAll();

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

// Enter() now, Leave() at the end of the scope.
class MonitorLock {
public:
    explicit MonitorLock(Monitor& monitor) : m_monitor(monitor) { m_monitor.Enter(); }
    ~MonitorLock() { m_monitor.Leave(); }
    MonitorLock(const MonitorLock&) = delete;
    MonitorLock& operator=(const MonitorLock&) = delete;

private:
    Monitor& m_monitor;
};

// The number of processors; at least 1.
unsigned ProcessorCount();

// Threads running one body, started one at a time as they are wanted; the destructor waits for
// all of them.
class ThreadGroup {
public:
  explicit ThreadGroup(std::function<void()> body);
  ~ThreadGroup();
  ThreadGroup(const ThreadGroup&) = delete;
  ThreadGroup& operator=(const ThreadGroup&) = delete;

  // Starts one more thread running the body; false when the system grants no more.
  bool Add();
  std::size_t Count() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};
