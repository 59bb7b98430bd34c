#pragma once
// How long the program waits for the database engine in its own process.
//
// The embedded engine answers an attach, a create or a service attach within
// milliseconds. One that has not answered after the limit (30 seconds) waits
// for a lock that another program on the same lock folder does not give back
// (one that hangs, or one killed while it held the engine's mutex), and
// would wait for ever: no message, a window that is never painted, an end
// that never comes. So such a call runs on a thread of its own, and the
// caller stops waiting at the limit with EEngineNoAnswer, whose German
// message names what it waited for and the lock folder.
//
// From then on the engine of this process counts as stopped: the thread
// that waits inside it is lost, and whatever calls into the engine next
// would wait on the same lock. Every further call through RunEngineCall
// fails at once with the same message, and the program ends without
// calling into the engine again (TEngineEndLimit). A program whose engine
// stops at its end (a detach, the engine's own clean-up) ends anyway once
// the limit has passed.
//
// The environment variable TESSARO_ENGINE_WAIT (seconds) sets another limit,
// for a machine that is slow, or a test that wants a hung engine in seconds.

#include "base/dberror.h"

#include <QString>
#include <functional>

class EEngineNoAnswer : public EDatabaseError {
public:
    using EDatabaseError::EDatabaseError;
};

// The limit in seconds.
int EngineWaitSeconds();
// Another limit for this process (tests); 0 restores the environment's.
void SetEngineWaitSeconds(int seconds);

// True once a call through RunEngineCall did not answer in time.
bool EngineStopped();

// The message of a call that did not answer; `what` says what was waited
// for ("das Öffnen der Datenbank /x/tessaro.fdb").
QString EngineNoAnswerText(const QString &what);

// Runs `call` on a thread of its own and waits for it up to the limit; what
// it raises is raised here. At the limit raises EEngineNoAnswer: `call` then
// goes on alone, so it must own all it uses (it may outlive the caller's
// frame), and `late`, when given, runs after it on that thread if it
// returns after all, to give back what it got (a connection). Raises
// EEngineNoAnswer at once when the engine already stopped.
void RunEngineCall(const QString &what, std::function<void()> call, std::function<void()> late = {});

// For what gives a connection back (a detach): runs `call` as RunEngineCall
// does. When the engine does not answer within the limit the program cannot
// go on (its engine is stuck, and each next call would wait on the same
// lock): the German message says what it waited for and that the program
// ends, on stderr and, on the program's main thread, in a box; then the
// process ends (exit code 1). Calls nothing when the engine already stopped.
void EndUnlessEngineAnswers(const QString &what, std::function<void()> call);

// Over a program's end, from the point where it leaves its work to the end
// of the process: with a stopped engine the process ends at once (exit code
// 1, no clean-up that would call into the engine); otherwise its clean-up
// may take the limit, then the process ends anyway (exit code 1).
//
//   TMainProgram program;
//   TEngineEndLimit endLimit; // goes first, so the limit covers the program's end
class TEngineEndLimit {
public:
    TEngineEndLimit() = default;
    ~TEngineEndLimit();
    TEngineEndLimit(const TEngineEndLimit &) = delete;
    TEngineEndLimit &operator=(const TEngineEndLimit &) = delete;
};
