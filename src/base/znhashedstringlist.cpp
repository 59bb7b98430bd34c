/*
 * Adds integer access to the list by converting to and from the text that Values and SetValues
 * handle.
 */
#include "base/znhashedstringlist.h"

#include "base/zdstr.h"

int TZNHashedStringList::ReadInteger(const QString &name, int defaultValue) const
{
    return StrToIntDef(Values(name), defaultValue);
}

void TZNHashedStringList::WriteInteger(const QString &name, int value)
{
    SetValues(name, QString::number(value));
}
