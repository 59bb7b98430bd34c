/*
 * Moves the side bar's look between a settings store and a struct as four integers. Reading and
 * writing both pick keys by position in one shared list, so a key's position decides which field
 * it belongs to.
 */
#include "forms/sidebarsetup.h"

#include "schema/setupobj.h"

const QStringList &SideBarLookKeys()
{
    // Built on the first call and kept, so the returned reference stays valid.
    static const QStringList keys = {QStringLiteral("SidebarFillStyleBT8"), QStringLiteral("SidebarBeginColorBT8"),
                                     QStringLiteral("SidebarEndColorBT8"), QStringLiteral("SidebarTextColorBT8")};
    return keys;
}

TzdSideBarLook ReadSideBarLook(TSetup &setup)
{
    const QStringList &keys = SideBarLookKeys();
    TzdSideBarLook look;
    look.FillStyle = setup.ReadInteger(keys[0]);
    look.BeginColor = TColor(setup.ReadInteger(keys[1]));
    look.EndColor = TColor(setup.ReadInteger(keys[2]));
    look.TextColor = TColor(setup.ReadInteger(keys[3]));
    return look;
}

void WriteSideBarLook(TSetup &setup, const TzdSideBarLook &look)
{
    const QStringList &keys = SideBarLookKeys();
    setup.WriteInteger(keys[0], look.FillStyle);
    setup.WriteInteger(keys[1], int(look.BeginColor));
    setup.WriteInteger(keys[2], int(look.EndColor));
    setup.WriteInteger(keys[3], int(look.TextColor));
}
