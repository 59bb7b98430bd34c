#pragma once
// The run-time's exception family: every error the program raises carries a
// German message text and derives from Exception, so one handler can show any
// of them.

#include <QString>
#include <QByteArray>
#include <exception>

class Exception : public std::exception {
public:
    explicit Exception(const QString &message) : FMessage(message), FUtf8(message.toUtf8()) {}
    const QString &Message() const noexcept { return FMessage; }
    const char *what() const noexcept override { return FUtf8.constData(); }
private:
    QString FMessage;
    QByteArray FUtf8;
};

#define TESSARO_EXCEPTION(Name, Parent) \
    class Name : public Parent { public: using Parent::Parent; };

TESSARO_EXCEPTION(EConvertError, Exception)    // text that is not a number, date, ...
TESSARO_EXCEPTION(ERangeError, Exception)      // index or value outside its range
TESSARO_EXCEPTION(EIntOverflow, Exception)     // integer arithmetic overflowed
TESSARO_EXCEPTION(EStreamError, Exception)
TESSARO_EXCEPTION(EFOpenError, EStreamError)   // a file could not be opened
TESSARO_EXCEPTION(EFCreateError, EStreamError) // a file could not be created
TESSARO_EXCEPTION(EReadError, EStreamError)
TESSARO_EXCEPTION(EWriteError, EStreamError)
TESSARO_EXCEPTION(EStringListError, Exception)
TESSARO_EXCEPTION(EResNotFound, Exception)     // a resource of the program is missing
TESSARO_EXCEPTION(EOSError, Exception)         // an operating-system call failed
TESSARO_EXCEPTION(EAbort, Exception)           // silent abort: ends an action without a message
// An error whose German message tells the user all he needs to act on it (a
// row another user holds, a document cancelled meanwhile, letters a field
// cannot hold): shown as it is,
// never as an error report.
TESSARO_EXCEPTION(EUserMessage, Exception)
