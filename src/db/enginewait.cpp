/*
 * Runs a call into the engine on a detached thread and lets the caller wait for it only up to a
 * limit. The first wait that runs out sets a process-wide flag that nothing here clears: from then
 * on RunEngineCall raises at once, EndUnlessEngineAnswers does nothing and TEngineEndLimit ends
 * the process without clean-up. Caller and thread share one state behind a mutex, which settles
 * which of them deals with a result that arrives around the limit.
 */
#include "db/enginewait.h"

#include "base/zdmsgbox.h"

#include <QCoreApplication>
#include <QThread>
#include <QTextStream>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>

namespace {

constexpr int kDefaultSeconds = 30;

std::atomic<int> &OwnSeconds()
{
    static std::atomic<int> seconds{0};
    return seconds;
}

std::atomic<bool> &Stopped()
{
    static std::atomic<bool> stopped{false};
    return stopped;
}

// What the caller and the thread of one call share; the thread may outlive
// the caller.
struct TCallState {
    std::mutex Mutex;
    std::condition_variable Done;
    bool Finished = false;
    bool Abandoned = false;
    std::exception_ptr Error;
};

// Without a desktop the message would not be seen: the end goes to stderr.
[[noreturn]] void EndNow()
{
    // _Exit runs no destructors and no exit handlers, which could call into the engine; it need
    // not flush the streams either, so that comes first.
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(1);
}

} // namespace

// The first positive value counts: the one set for this process, then the environment's, then the
// default. With none set for the process, TESSARO_ENGINE_WAIT=5 gives 5, while 0 or abc gives 30.
int EngineWaitSeconds()
{
    if (const int own = OwnSeconds().load(); own > 0)
        return own;
    bool ok = false;
    const int configured = qEnvironmentVariableIntValue("TESSARO_ENGINE_WAIT", &ok);
    return ok && configured > 0 ? configured : kDefaultSeconds;
}

void SetEngineWaitSeconds(int seconds)
{
    OwnSeconds() = seconds;
}

bool EngineStopped()
{
    return Stopped().load();
}

QString EngineNoAnswerText(const QString &what)
{
    const QString folder = qEnvironmentVariable("FIREBIRD_LOCK");
    return QStringLiteral("Die Datenbank-Engine antwortet nicht: Seit %1 Sekunden wartet das Programm auf %2.\r\n"
                          "Vermutlich hält ein anderes Programm dieses Benutzers, das hängt, ihre Sperren im Ordner "
                          "%3. Beenden Sie es (notfalls melden Sie sich ab und wieder an) und starten Sie dann neu.")
        .arg(EngineWaitSeconds())
        .arg(what, folder.isEmpty() ? QStringLiteral("/tmp/firebird") : folder);
}

void RunEngineCall(const QString &what, std::function<void()> call, std::function<void()> late)
{
    if (EngineStopped())
        throw EEngineNoAnswer(EngineNoAnswerText(what));
    auto state = std::make_shared<TCallState>();
    std::thread([state, call = std::move(call), late = std::move(late)] {
        std::exception_ptr error;
        try {
            call();
        } catch (...) {
            error = std::current_exception();
        }
        std::unique_lock lock(state->Mutex);
        state->Finished = true;
        state->Error = error;
        // Abandoned and Finished change under the same mutex: either the caller sees Finished and
        // takes the result, or this thread sees Abandoned and gives it back through `late`.
        if (!state->Abandoned) {
            state->Done.notify_all();
            return;
        }
        lock.unlock();
        if (!error && late) {
            try {
                late();
            } catch (...) {
                // nobody waits for it any more
            }
        }
    }).detach();
    std::unique_lock lock(state->Mutex);
    // The predicate is checked once more when the time is up, so a call that finished just then
    // still counts as answered.
    if (!state->Done.wait_for(lock, std::chrono::seconds(EngineWaitSeconds()), [&state] { return state->Finished; })) {
        state->Abandoned = true;
        Stopped() = true;
        throw EEngineNoAnswer(EngineNoAnswerText(what));
    }
    if (state->Error)
        std::rethrow_exception(state->Error);
}

void EndUnlessEngineAnswers(const QString &what, std::function<void()> call)
{
    if (EngineStopped())
        return;
    try {
        RunEngineCall(what, std::move(call));
    } catch (const EEngineNoAnswer &e) {
        const QString text = e.Message() + QStringLiteral("\r\nDas Programm wird beendet.");
        QTextStream(stderr) << text << Qt::endl;
        const QCoreApplication *app = QCoreApplication::instance();
        if (app && QThread::currentThread() == app->thread())
            MsgBox(text, MB_OK | MB_ICONERROR);
        EndNow();
    }
}

// Does not wait itself: the detached thread sleeps while the rest of the clean-up runs, and
// vanishes with the process if that ends sooner.
TEngineEndLimit::~TEngineEndLimit()
{
    if (EngineStopped())
        EndNow();
    const int seconds = EngineWaitSeconds();
    std::thread([seconds] {
        std::this_thread::sleep_for(std::chrono::seconds(seconds));
        QTextStream(stderr) << "Das Programm endet nicht von selbst: die Datenbank-Engine antwortet seit " << seconds
                            << " Sekunden nicht. Es wird jetzt beendet.\n";
        EndNow();
    }).detach();
}
