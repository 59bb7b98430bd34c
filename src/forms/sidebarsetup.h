#pragma once
// The look of the user's side bar in the settings: four keys of the user's
// store, read by the main window at every reload and by the options page,
// written by the options page.

#include "controls/zdsidebar.h"

#include <QStringList>

class TSetup;

// "SidebarFillStyleBT8", "SidebarBeginColorBT8", "SidebarEndColorBT8",
// "SidebarTextColorBT8": the order in which they are read and written.
const QStringList &SideBarLookKeys();
// The four keys; a missing one is defined with its default by the store.
TzdSideBarLook ReadSideBarLook(TSetup &setup);
void WriteSideBarLook(TSetup &setup, const TzdSideBarLook &look);
