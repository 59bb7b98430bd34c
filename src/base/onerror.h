#pragma once
// Clean-up for the way out of an error: a rollback, freeing what was not
// handed out, putting a state back that only the failed step left behind.
//
//   provider.StartTransaction();
//   TOnError rollback([&] { provider.Rollback(); });
//   ... statements ...
//   provider.Commit();
//
// The clean-up runs only when an exception leaves the guard's scope; a normal
// way out (a return included) leaves everything as it is. An error of the
// clean-up itself is dropped: the caller gets the error that made the
// clean-up necessary, which says why, and a second exception while the first
// is on its way would end the program.
//
// Clean-up that has to run on every way out and cannot fail (a counter, a
// flag) takes QScopeGuard instead.

#include <exception>
#include <utility>

template <class F>
class TOnError {
public:
    explicit TOnError(F cleanUp) : FCleanUp(std::move(cleanUp)) {}
    ~TOnError()
    {
        if (std::uncaught_exceptions() <= FExceptionsAtStart)
            return;
        try {
            FCleanUp();
        } catch (...) {
            // the error that is on its way is the one to report
        }
    }
    TOnError(const TOnError &) = delete;
    TOnError &operator=(const TOnError &) = delete;

private:
    F FCleanUp;
    int FExceptionsAtStart = std::uncaught_exceptions();
};
