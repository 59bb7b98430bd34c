/*
 * Deletes a serial number at the end of a chain of early returns, so the row goes only when it
 * exists, hangs on no position and the user said yes.
 */
#include "forms/artsernrloeschen.h"

#include "base/zdmsgbox.h"
#include "model/artsernrobj.h"

bool ArtsernrLoeschen(QWidget *owner, TCustomArtsernr &seriennummer)
{
    if (!seriennummer.Get_Active() || !seriennummer.ExistsDS())
        return false;
    // A position number of 0 or below counts as not bound.
    if (seriennummer.Get_ATRPOSLFDNR() > 0) {
        MsgError(owner, QStringLiteral("Die Seriennummer ist einem Auftrag zugeordnet,\r\nund kann daher nicht "
                                       "gelöscht werden."));
        return false;
    }
    if (seriennummer.Get_BSTPOSLFDNR() > 0) {
        MsgError(owner, QStringLiteral("Die Seriennummer ist einer Bestellung zugeordnet,\r\nund kann daher nicht "
                                       "gelöscht werden."));
        return false;
    }
    // Every answer other than mrYes leaves the row in place.
    if (MsgBoxKeepingData(owner, QStringLiteral("Soll diese Seriennummer wirklich gelöscht werden?"),
                          MB_YESNO | MB_ICONQUESTION, mrNo)
        != mrYes)
        return false;
    seriennummer.Delete();
    return true;
}
