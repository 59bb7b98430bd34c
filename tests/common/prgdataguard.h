#pragma once
// Guards for tests that change the process-wide program data (PrgData()): what
// a test sets there goes again however the test leaves, a failed assertion
// or an exception included, so no later test runs on it.

#include "db/prgdata.h"

#include <QScopeGuard>
#include <utility>

// One field (of the program data, or any process-wide value) has the value
// for the rest of the scope; then the old one comes back. Declared after
// whatever ends the program data itself (a test database), so that it goes
// first.
template <class T, class V>
[[nodiscard]] auto TemporaryValue(T &field, V &&value)
{
    auto restore = qScopeGuard([&field, old = field] { field = old; });
    field = std::forward<V>(value);
    return restore;
}

// Ends the program data at the end of the scope: everything the test set
// there (product, login, switches) goes, and the next PrgData() is fresh.
[[nodiscard]] inline auto FreePrgDataOnExit()
{
    return qScopeGuard([] { FreePrgData(); });
}
