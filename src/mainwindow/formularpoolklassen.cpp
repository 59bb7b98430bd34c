/*
 * Sets up the table objects and article marks that parked list windows hold.
 */
#include "mainwindow/formularpoolklassen.h"

#include "db/prgdata.h"

void PrepareListWindowObject(TZNDBObject &object)
{
    object.AutoTransaction = true;
    object.AutoLock = true;
    object.AutoRefresh = true;
}

// The base constructor has already set ZNDBObject; provider and user are read once, here.
TFPOArtikel::TFPOArtikel() : Marks(std::make_unique<TMark>(PrgData().Provider))
{
    Marks->Set_Benutzerkuerzel(PrgData().BenutzerKuerzel);
    Marks->Set_ListField(QStringLiteral("MARTIKELLFDNR"));
    Marks->BoundObject = ZNDBObject;
}
