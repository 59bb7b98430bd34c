/*
 * Keeps the program-wide window names behind one mutex. A creation scope sets the current name and
 * empties it at its end; a reader gets that name first and otherwise asks the installed function.
 */
#include "db/zncurrentwindow.h"

#include <QMutex>

namespace {

struct TWindowNames {
    QMutex Lock;
    QString Current;
    TZNActiveFormName ActiveForm;
};

TWindowNames &Names()
{
    static TWindowNames names;
    return names;
}

} // namespace

QString ZNCurrentWindowName()
{
    QMutexLocker lock(&Names().Lock);
    return Names().Current;
}

void SetZNCurrentWindowName(const QString &name)
{
    QMutexLocker lock(&Names().Lock);
    Names().Current = name;
}

void SetZNActiveFormNameFunc(TZNActiveFormName function)
{
    QMutexLocker lock(&Names().Lock);
    Names().ActiveForm = std::move(function);
}

QString ZNActiveWindowName()
{
    // The function is copied under the lock but called after its release: QMutex is not recursive,
    // so a function that reads the current name would otherwise block itself.
    TZNActiveFormName activeForm;
    {
        QMutexLocker lock(&Names().Lock);
        if (!Names().Current.isEmpty())
            return Names().Current;
        activeForm = Names().ActiveForm;
    }
    return activeForm ? activeForm() : QString();
}

TZNWindowCreation::TZNWindowCreation(const QString &className) : FClassName(className)
{
    SetZNCurrentWindowName(FClassName + QStringLiteral(".StartCreate"));
}

TZNWindowCreation::~TZNWindowCreation()
{
    SetZNCurrentWindowName(QString());
}

void TZNWindowCreation::AfterCreate()
{
    SetZNCurrentWindowName(FClassName + QStringLiteral(".AfterCreate"));
}
