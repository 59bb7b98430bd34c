#pragma once
// A simple stopwatch for finding slow spots: StartProfiler, then StopProfiler
// reports the time since then to the diagnosis log (tag "Profiler") and, when
// asked, in a message box. One stopwatch for the whole program.

#include <chrono>

void StartProfiler();
// The time since StartProfiler (zero when it was never started), written as
// "hh:mm:ss'ms"; with show also shown to the user.
std::chrono::milliseconds StopProfiler(bool show);
