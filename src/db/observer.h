#pragma once
// TObservable: windows follow a subject (a table object) through callbacks
// bound to themselves; the subject notifies them with an event code and value.

#include <functional>
#include <vector>

class TObservable {
public:
    using TCallback = std::function<int(void *subject, int code, int value)>;

    explicit TObservable(void *subject) : FSubject(subject) {}
    ~TObservable();
    TObservable(const TObservable &) = delete;
    TObservable &operator=(const TObservable &) = delete;

    // A registration is identified by its receiver (the observing object) and
    // a method id; the same pair registers once.
    void AddObserver(const void *receiver, int method, TCallback callback);
    void RemoveObserver(const void *receiver, int method);
    int FindObserver(const void *receiver, int method) const;
    int Count() const { return int(FBoxes.size()); }
    void Clear() { FBoxes.clear(); }
    void Notify(int code, int value);
    void *Subject() const { return FSubject; }

private:
    struct TObserverNotifyBox {
        const void *Receiver;
        int Method;
        TCallback Callback;
    };
    void *FSubject;
    std::vector<TObserverNotifyBox> FBoxes;
};
