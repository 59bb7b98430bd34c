#pragma once
// EZNControlException: an input error that belongs to one control. The
// window that catches it can put the focus back on the control and show the
// message next to it; the control may be gone by then, so it is held weakly.

#include "base/exceptions.h"

#include <QObject>
#include <QPointer>

class EZNControlException : public Exception {
public:
    EZNControlException(const QString &message, QObject *context) : Exception(message), FContext(context) {}

    // The control the message is about; null when it no longer exists.
    QObject *Context() const { return FContext.data(); }

private:
    QPointer<QObject> FContext;
};
