/*
 * Asks ValueExists before each read and returns the caller's default when it says no.
 */
#include "base/znregistry.h"

bool TZNRegistry::ReadBoolDef(const QString &name, bool defaultValue)
{
    return ValueExists(name) ? ReadBool(name) : defaultValue;
}

QString TZNRegistry::ReadStringDef(const QString &name, const QString &defaultValue)
{
    return ValueExists(name) ? ReadString(name) : defaultValue;
}
