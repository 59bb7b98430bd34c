#pragma once
// Design errors of the program itself (a query model without a key where one
// is needed, a statement whose parameters do not line up) stop the action with
// EAssertionFailed. Unlike the checks of the C library they stay in release
// builds: a broken design must never write to the database.

#include "base/exceptions.h"

TESSARO_EXCEPTION(EAssertionFailed, Exception)

inline void Assert(bool condition, const QString &message)
{
    if (!condition)
        throw EAssertionFailed(message);
}
