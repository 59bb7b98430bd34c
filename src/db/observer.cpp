/*
 * Keeps callbacks in the order they were registered and calls them one after the other with the
 * subject, a code and a value. Adding and removing both go through FindObserver, which keeps each
 * pair of receiver and method unique.
 */
#include "db/observer.h"

TObservable::~TObservable() = default;

int TObservable::FindObserver(const void *receiver, int method) const
{
    for (size_t i = 0; i < FBoxes.size(); ++i)
        if (FBoxes[i].Receiver == receiver && FBoxes[i].Method == method)
            return int(i);
    return -1;
}

void TObservable::AddObserver(const void *receiver, int method, TCallback callback)
{
    // A repeated registration keeps the first callback and drops the new one.
    if (FindObserver(receiver, method) < 0)
        FBoxes.push_back({receiver, method, std::move(callback)});
}

void TObservable::RemoveObserver(const void *receiver, int method)
{
    const int index = FindObserver(receiver, method);
    if (index >= 0)
        FBoxes.erase(FBoxes.begin() + index);
}

void TObservable::Notify(int code, int value)
{
    // A copy: a callback may not change the list, but must not crash it either.
    const std::vector<TObserverNotifyBox> boxes = FBoxes;
    // A callback removed during this round is still called in it; one added waits for the next
    // round.
    for (const TObserverNotifyBox &box : boxes)
        box.Callback(FSubject, code, value);
}
