#pragma once
// The base library's exceptions. Every failure of the library's own units
// raises one of these, so callers can tell them apart from the run-time's
// errors and still show every one of them through one handler.

#include "base/exceptions.h"
#include "base/format.h"

#include <QString>
#include <QVariantList>

class EzdException : public Exception {
public:
    using Exception::Exception;

    // The exception with a text of the library's text table filled in with
    // the arguments; the template gives the same for every derived class:
    //   throw EzdException::CreateResRecFmt<EzdRegistryError>(text, {name});
    template <typename E = EzdException>
    static E CreateResRecFmt(const QString &resourceText, const QVariantList &args)
    {
        return E(Format(resourceText, args));
    }
};

TESSARO_EXCEPTION(EzdFileCopyException, EzdException)
TESSARO_EXCEPTION(EzdShellExecError, EzdException)
TESSARO_EXCEPTION(EzdRegistryError, EzdException)
TESSARO_EXCEPTION(EzdGrandException, EzdException)
TESSARO_EXCEPTION(EzdStackError, EzdException)
TESSARO_EXCEPTION(EzdStackInitializationFailed, EzdStackError)
TESSARO_EXCEPTION(EzdStackSetSizeExceeded, EzdStackError)
TESSARO_EXCEPTION(EzdInvalidServiceName, EzdException)

// A socket failure keeps the error code of the call that failed.
class EzdSocketError : public EzdException {
public:
    using EzdException::EzdException;
    static EzdSocketError CreateError(qint32 errorCode, const QString &message)
    {
        EzdSocketError error(message);
        error.FErrorCode = errorCode;
        return error;
    }
    qint32 ErrorCode() const { return FErrorCode; }

private:
    qint32 FErrorCode = 0;
};
