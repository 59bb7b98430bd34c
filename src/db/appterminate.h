#pragma once
// Telling the application to end, as the program does when its start-up data
// is unusable (no database name, a tampered diagnosis file). The application
// ends its event loop once the current event is done; the caller stops its own
// work itself (usually with EAbort). Tests install a handler that only records
// the request.

#include <functional>

using TTerminateHandler = std::function<void()>;

// An empty handler restores the default (quit the application's event loop).
// Returns the handler installed before.
TTerminateHandler SetTerminateHandler(TTerminateHandler handler);
void TerminateApplication();
