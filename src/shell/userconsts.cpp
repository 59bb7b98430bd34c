#include "shell/userconsts.h"

#include "base/zdctrlhelpers.h"

QChar C_PASS()
{
    return C_PASSWORDCHAR();
}

QString S_DUMMYPASS()
{
    return QString(7, C_PASS());
}
