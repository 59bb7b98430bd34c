#include "base/zdvclutils.h"

#include <QAtomicInt>
#include <QCursor>
#include <QGuiApplication>

namespace {

QAtomicInt &WaitCounter()
{
    static QAtomicInt counter;
    return counter;
}

// Runs without a GUI (a console tool, a benchmark) have no cursor to change:
// Qt's cursor stack exists only in a QGuiApplication.
bool HasGuiApplication()
{
    return qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr;
}

} // namespace

void StartWait(Qt::CursorShape cursor)
{
    // Qt keeps the cursor from before on its own stack of override cursors.
    if (WaitCounter().loadRelaxed() == 0 && HasGuiApplication())
        QGuiApplication::setOverrideCursor(QCursor(cursor));
    WaitCounter().ref();
}

void StopWait()
{
    if (WaitCounter().loadRelaxed() <= 0)
        return;
    if (!WaitCounter().deref() && HasGuiApplication())
        QGuiApplication::restoreOverrideCursor();
}

int WaitLevel()
{
    return WaitCounter().loadRelaxed();
}
