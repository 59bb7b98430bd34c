// The main window's "A&ktionen" menu: what the modules registered for it (a
// new customer, supplier, representative or article; the new documents in
// their submenus).

#include "mainwindow/mainfrm.h"

#include "forms/moduleregistry.h"

#include <QMenu>

void TfrmMain::CreateAktionenMenu()
{
    MainMenuAktionen = AddMainMenu(QStringLiteral("A&ktionen"), mmAktionen);
    AddRegisteredEntries(MainMenuAktionen, mmAktionen);
}
