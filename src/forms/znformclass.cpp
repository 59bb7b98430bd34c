/*
 * Keeps the window-class descriptions under their names in one shared registry.
 */
#include "forms/znformclass.h"

TFormClassRegistry &TFormClassRegistry::Instance()
{
    static TFormClassRegistry registry;
    return registry;
}

void TFormClassRegistry::Register(const TFormClass &cls)
{
    FClasses.insert(cls.Name, cls);
}

void TFormClassRegistry::Unregister(const QString &name)
{
    FClasses.remove(name);
}

const TFormClass *TFormClassRegistry::Find(const QString &name) const
{
    const auto found = FClasses.constFind(name);
    // Points into FClasses itself, so don't hold it across a later Register or Unregister.
    return found == FClasses.cend() ? nullptr : &found.value();
}
