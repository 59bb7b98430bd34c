/*
 * Builds the password texts from the base library's password character.
 */
#include "shell/userconsts.h"

#include "controls/zdctrlhelpers.h"

QChar C_PASS()
{
    return C_PASSWORDCHAR();
}

QString S_DUMMYPASS()
{
    return QString(7, C_PASS());
}
