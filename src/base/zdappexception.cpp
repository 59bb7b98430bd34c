/*
 * Brings exceptions caught by RunReportingErrors, or passed in directly, to one program-wide
 * handler, with an error box as the fallback. ApplicationHandleException filters out EAbort before
 * either of them sees the error.
 */
#include "base/zdappexception.h"

#include "base/exceptions.h"
#include "base/zdmsgbox.h"

namespace {

TApplicationExceptionHandler &InstalledHandler()
{
    static TApplicationExceptionHandler handler;
    return handler;
}

void ShowError(const std::exception_ptr &error)
{
    try {
        // Rethrowing is how the type behind an exception_ptr is found; Exception comes first so
        // that its own Message() is used.
        std::rethrow_exception(error);
    } catch (const Exception &e) {
        MsgError(e.Message());
    } catch (const std::exception &e) {
        MsgError(QString::fromUtf8(e.what()));
    } catch (...) {
        MsgError(QStringLiteral("Unbekannter Fehler"));
    }
}

} // namespace

TApplicationExceptionHandler SetApplicationExceptionHandler(TApplicationExceptionHandler handler)
{
    // The old handler is moved out to the caller, who can install it again later.
    return std::exchange(InstalledHandler(), std::move(handler));
}

void ApplicationHandleException(const std::exception_ptr &error)
{
    // Rethrowing a null exception_ptr is undefined, so it ends here.
    if (!error)
        return;
    try {
        std::rethrow_exception(error);
    } catch (const EAbort &) {
        return; // ended on purpose: whoever aborted has said why
    } catch (...) {
    }
    try {
        if (InstalledHandler())
            InstalledHandler()(error);
        else
            ShowError(error);
    } catch (...) {
        // The handler itself failed: there is nobody left to tell.
    }
}

void RunReportingErrors(const std::function<void()> &action)
{
    try {
        action();
    } catch (...) {
        ApplicationHandleException(std::current_exception());
    }
}
