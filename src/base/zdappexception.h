#pragma once
// The application's exception handler: where errors go that escape event
// handlers run by timers, page changes, clicks and the like. They are shown
// to the user and the program goes on; nothing is raised further.
//
// By default the error's text goes to an error box (MsgError); the program
// shell installs a handler of its own that also writes the diagnosis log.

#include <exception>
#include <functional>

using TApplicationExceptionHandler = std::function<void(const std::exception_ptr &error)>;

// Installs the handler (an empty function restores the default); returns the
// previous one.
TApplicationExceptionHandler SetApplicationExceptionHandler(TApplicationExceptionHandler handler);
// Reports the error through the installed handler; never raises. EAbort,
// the silent end of an action, is not reported.
void ApplicationHandleException(const std::exception_ptr &error);
// Runs action and reports whatever it raises.
void RunReportingErrors(const std::function<void()> &action);
