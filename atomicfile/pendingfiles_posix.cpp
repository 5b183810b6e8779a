// The list of temporary files to remove on SIGINT, SIGTERM and SIGHUP. The handler may run on
// any thread while others add and remove entries, and may only make async-signal-safe calls:
// the list is a fixed array of slots, each guarded by a sequence number that the handler reads
// before and after copying the path, so it never acts on a path that changed under it.
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstring>
#include <mutex>
#include <type_traits>

#include "pendingfiles.h"

namespace atomicfile {
namespace {

// Room for a durable batch of staged outputs (DurableBatch::kMaxFiles, 256), the outputs written
// ahead of it (512) and the files beside them; as many again for longer paths.
constexpr int kSlots = 1024;
// Most paths fit a short slot, sixteen to a page; only a long path takes a slot of the longest.
constexpr std::size_t kShortPathSize = 256;
constexpr std::size_t kPathSize = 4096;
const int kSignals[] = {SIGINT, SIGTERM, SIGHUP};

enum SlotState : int { kFree, kBusy, kLive };

// No initializers: the arrays are then zero (every slot kFree, sequence 0) without a constructor
// that would touch a page of every slot at start-up.
template <std::size_t Size>
struct Slot {
    std::atomic<int> state;
    std::atomic<unsigned> sequence;  // odd while the path is being changed
    std::atomic<char> path[Size];
};
static_assert(kFree == 0, "a zeroed slot is free");
static_assert(std::is_trivially_default_constructible<Slot<kPathSize>>::value, "slots are zeroed, not constructed");

Slot<kShortPathSize> g_shortSlots[kSlots];  // slot numbers 0 to kSlots - 1
Slot<kPathSize> g_longSlots[kSlots];        // kSlots and up
std::once_flag g_handlersOnce;
// Threads between BeginPendingFile and EndPendingFile, and whether a handler is ending the
// process: together they keep a file created on one thread from escaping a handler that runs
// on another.
std::atomic<int> g_creating{0};
std::atomic<bool> g_ending{false};
// How long a handler waits for files being created to be listed: 2000 x 1 ms.
constexpr int kCreationWaits = 2000;

template <std::size_t Size>
void RemoveListed(Slot<Size> (&slots)[kSlots]) {
    char path[Size];
    for (Slot<Size>& slot : slots) {
        const unsigned before = slot.sequence.load(std::memory_order_acquire);
        if ((before & 1u) != 0 || slot.state.load(std::memory_order_acquire) != kLive) continue;
        std::size_t i = 0;
        for (; i + 1 < Size; ++i) {
            // Acquire: the second reading of the sequence cannot move before these.
            path[i] = slot.path[i].load(std::memory_order_acquire);
            if (path[i] == '\0') break;
        }
        path[i] = '\0';
        if (slot.sequence.load(std::memory_order_relaxed) == before) unlink(path);
    }
}

void RemovePendingFiles() {
    RemoveListed(g_shortSlots);
    RemoveListed(g_longSlots);
}

// The first free slot of slots given path (shorter than Size): its index, or -1 when all are taken.
template <std::size_t Size>
int Remember(Slot<Size> (&slots)[kSlots], const char* path, std::size_t length) {
    for (int index = 0; index < kSlots; ++index) {
        Slot<Size>& slot = slots[index];
        int expected = kFree;
        if (!slot.state.compare_exchange_strong(expected, kBusy, std::memory_order_acquire))
            continue;
        slot.sequence.fetch_add(1, std::memory_order_acq_rel);
        for (std::size_t i = 0; i <= length; ++i)
            slot.path[i].store(path[i], std::memory_order_relaxed);
        slot.sequence.fetch_add(1, std::memory_order_release);
        slot.state.store(kLive, std::memory_order_release);
        return index;
    }
    return -1;
}

template <std::size_t Size>
void Forget(Slot<Size>& entry) {
    entry.state.store(kBusy, std::memory_order_release);
    // A handler that copied the path before this point sees the sequence change and skips it.
    entry.sequence.fetch_add(2, std::memory_order_acq_rel);
    entry.state.store(kFree, std::memory_order_release);
}

void OnSignal(int signal) {
    const int savedErrno = errno;
    g_ending.store(true);
    for (int i = 0; i < kCreationWaits && g_creating.load() > 0; ++i) {
        struct timespec pause {0, 1000000};
        nanosleep(&pause, nullptr);
    }
    RemovePendingFiles();
    // The default action follows as soon as the handler returns (the signal is blocked until then).
    struct sigaction defaultAction {};
    defaultAction.sa_handler = SIG_DFL;
    sigemptyset(&defaultAction.sa_mask);
    sigaction(signal, &defaultAction, nullptr);
    raise(signal);
    errno = savedErrno;
}

void InstallHandlers() {
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    for (int signal : kSignals) sigaddset(&action.sa_mask, signal);
    for (int signal : kSignals) {
        struct sigaction current {};
        if (sigaction(signal, nullptr, &current) != 0) continue;
        if ((current.sa_flags & SA_SIGINFO) == 0 && current.sa_handler == SIG_DFL) {
            sigaction(signal, &action, nullptr);
        }
    }
}

}  // namespace

void BeginPendingFile() {
    g_creating.fetch_add(1);
    if (g_ending.load()) {
        // The process is ending and its handler has gathered the list; a file made now would
        // be left behind. This thread waits for the end, its clean-up signals blocked.
        g_creating.fetch_sub(1);
        for (;;) pause();
    }
}

void EndPendingFile() { g_creating.fetch_sub(1); }

int RememberPendingFile(const char* path) {
    std::call_once(g_handlersOnce, InstallHandlers);
    const std::size_t length = std::strlen(path);
    if (length >= kPathSize) return -1;
    if (length < kShortPathSize) {
        const int index = Remember(g_shortSlots, path, length);
        if (index >= 0) return index;
    }
    const int index = Remember(g_longSlots, path, length);
    return index < 0 ? -1 : kSlots + index;
}

void ForgetPendingFile(int slot) {
    if (slot >= 0 && slot < kSlots)
        Forget(g_shortSlots[slot]);
    else if (slot >= kSlots && slot < 2 * kSlots)
        Forget(g_longSlots[slot - kSlots]);
}

}  // namespace atomicfile
