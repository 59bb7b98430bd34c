#pragma once
// A critical section: one thread at a time, re-entrant for the thread that
// holds it. Usable with std::lock_guard.

#include <mutex>

class TzdCriticalSection {
public:
    TzdCriticalSection() = default;
    virtual ~TzdCriticalSection() = default;
    TzdCriticalSection(const TzdCriticalSection &) = delete;
    TzdCriticalSection &operator=(const TzdCriticalSection &) = delete;

    void Enter() { FMutex.lock(); }
    void Leave() { FMutex.unlock(); }
    bool TryEnter() { return FMutex.try_lock(); }
    void lock() { Enter(); }
    void unlock() { Leave(); }

private:
    std::recursive_mutex FMutex;
};
