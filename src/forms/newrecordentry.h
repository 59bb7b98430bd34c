#pragma once
// The main window's "A&ktionen" entries that make a new record ("Neuen
// Kunden anlegen"): each opens its subject's list window, or brings it to
// the front, through the window factory (which checks the window's right)
// and runs that window's own toolbar action for a new record. A subject
// registers the entries of its windows; the menu is offered each one while
// its window class is registered.
//
//   registry.AddMenuEntry(NewRecordEntry("Neuen Kunden anlegen", "TfrmKunden", 1));

#include "forms/moduleregistry.h"

// caption UTF-8; order among the menu's entries (the documents' submenus follow).
TMenuEntry NewRecordEntry(const char *caption, const char *windowClass, int order);
