#pragma once
// A function that a higher layer installs at start-up for a lower one to call
// (where the base library's diagnosis entries go, what the program data does
// about a missing database name): installed, replaced and called from any
// thread. Calling it while none is installed does nothing.
//
//   THook<void(const QString &)> &Sink() { static THook<void(const QString &)> hook; return hook; }
//   Sink().Set([](const QString &text) { ... });   // the higher layer, at start
//   Sink()(text);                                   // the lower layer

#include <QMutex>
#include <QMutexLocker>
#include <functional>
#include <utility>

template <class Signature>
class THook;

template <class... Args>
class THook<void(Args...)> {
public:
    using TFunction = std::function<void(Args...)>;

    // Installs the function (an empty one removes it); returns the one before.
    TFunction Set(TFunction function)
    {
        QMutexLocker lock(&FMutex);
        std::swap(FFunction, function);
        return function;
    }

    // Called outside the lock, so that the function may install another.
    void operator()(Args... args) const
    {
        TFunction function;
        {
            QMutexLocker lock(&FMutex);
            function = FFunction;
        }
        if (function)
            function(std::forward<Args>(args)...);
    }

private:
    mutable QMutex FMutex;
    TFunction FFunction;
};
