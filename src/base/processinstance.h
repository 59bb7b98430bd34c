#pragma once
// The holder of a process-wide instance (the program data, the diagnosis
// log): made at the first use by whichever thread comes first, exactly once,
// and ended on request (at program end, between tests), after which the next
// use makes a new one.
//
//   TPrgData &PrgData() { return PrgDataHolder().Get(); }
//
// Reading the instance once it exists costs one atomic load. Whoever ends it
// makes sure that nobody still uses it, as with any object.

#include <atomic>
#include <memory>
#include <mutex>

template <class T>
class TProcessInstance {
public:
    TProcessInstance() = default;
    TProcessInstance(const TProcessInstance &) = delete;
    TProcessInstance &operator=(const TProcessInstance &) = delete;

    T &Get()
    {
        return Get([](T &) {});
    }

    // The same; `made` runs once for a new instance, before any other thread
    // waiting for it goes on (it may use the instance and the holder).
    template <class OnMade>
    T &Get(OnMade made)
    {
        if (T *instance = FInstance.load(std::memory_order_acquire))
            return *instance;
        std::lock_guard lock(FMutex);
        T *instance = FInstance.load(std::memory_order_relaxed);
        if (!instance) {
            instance = new T();
            FInstance.store(instance, std::memory_order_release);
            made(*instance);
        }
        return *instance;
    }

    bool Exists() const { return FInstance.load(std::memory_order_acquire) != nullptr; }

    // Takes the instance out of the holder (none when there is none); the
    // caller ends it, outside the holder's lock, so that ending it may use
    // the holder again.
    std::unique_ptr<T> Take()
    {
        std::lock_guard lock(FMutex);
        return std::unique_ptr<T>(FInstance.exchange(nullptr, std::memory_order_acq_rel));
    }

private:
    std::mutex FMutex;
    std::atomic<T *> FInstance{nullptr};
};
