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

} // namespace

void StartWait(Qt::CursorShape cursor)
{
    // Qt keeps the cursor from before on its own stack of override cursors.
    if (WaitCounter().loadRelaxed() == 0)
        QGuiApplication::setOverrideCursor(QCursor(cursor));
    WaitCounter().ref();
}

void StopWait()
{
    if (WaitCounter().loadRelaxed() <= 0)
        return;
    if (!WaitCounter().deref())
        QGuiApplication::restoreOverrideCursor();
}

int WaitLevel()
{
    return WaitCounter().loadRelaxed();
}
