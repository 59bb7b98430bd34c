/*
 * Starts the user's article marks with the database provider, then binds them to this state's
 * object.
 */
#include "articles/formularpoolartikel.h"

#include "db/prgdata.h"

TFPOArtikel::TFPOArtikel() : Marks(std::make_unique<TMark>(PrgData().Provider))
{
    Marks->Set_Benutzerkuerzel(PrgData().BenutzerKuerzel);
    Marks->Set_ListField(QStringLiteral("MARTIKELLFDNR"));
    Marks->BoundObject = ZNDBObject;
}
