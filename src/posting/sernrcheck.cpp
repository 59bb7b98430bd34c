/*
 * Finds the positions of a document whose serial-number count does not fit the quantity and lets
 * the user put them right before a posting. One walk over the positions serves two passes: the
 * first only counts and decides whether to ask at all, the second follows a Yes and handles each
 * differing position. Both passes open the positions anew, so the second works on the rows as they
 * are after the question.
 */
#include "posting/sernrcheck.h"

#include "base/assertion.h"
#include "base/format.h"
#include "base/zdmsgbox.h"
#include "db/znprovider.h"
#include "model/btobj.h"
#include "posting/lagerbuchung.h"
#include "posting/postingservices.h"

#include <functional>

namespace {

// A quantity of -2.5 is compared as 2, so two assigned numbers match it.
bool SernrAbweichend(const TCustomQAtrpos &position)
{
    return position.Get_SERIENNRAKTIV()
           && position.Get_SERIENNRANZ() != position.Get_BCD_MENGE().Trunc().Abs().ToInt64();
}

// Calls schritt while the query stands on the differing row, so the step can edit that row
// directly.
void SernrJedeAbweichung(TCustomAtrBst &beleg, const std::function<void(TCustomQAtrpos &position)> &schritt)
{
    TLagerbuchung verbindung(beleg);
    TZNObjHandle<TQAtrpos> positionen = verbindung.Take<TQAtrpos>();
    positionen->AutoTransaction = true;
    positionen->AutoLock = true;
    positionen->AutoRefresh = true;
    positionen->Set_FltAuftragLfdnr(beleg.Get_LFDNR());
    positionen->DisableFetchDynamic();
    positionen->Open();
    for (positionen->First(); !positionen->Eof(); positionen->Next())
        if (SernrAbweichend(*positionen))
            schritt(*positionen);
}

} // namespace

int SernrAbweichungen(TCustomAtrBst &beleg)
{
    int anzahl = 0;
    SernrJedeAbweichung(beleg, [&anzahl](TCustomQAtrpos &) { ++anzahl; });
    return anzahl;
}

bool SernrCheckAtrpos(TCustomAtrBst &beleg)
{
    // Tested before the counting, so it fires even for a document without differences.
    Assert(!beleg.ZNDBProvider().Get_InTransaction(),
           QStringLiteral("Die Seriennummernprüfung fragt den Benutzer: sie läuft vor der Buchung, nicht in ihrer "
                          "Transaktion."));
    const int anzahl = SernrAbweichungen(beleg);
    if (anzahl == 0)
        return true;
    const int antwort = MsgBoxKeepingData(
        nullptr,
        Format(QStringLiteral("%s Artikel haben zu viele oder zu wenige Seriennummern zugeordnet.\r\nWollen Sie "
                              "die Seriennummern jetzt zuordnen?"),
               {QString::number(anzahl)}),
        MB_YESNOCANCEL | MB_ICONQUESTION, mrCancel);
    if (antwort == mrCancel)
        return false;
    if (antwort != mrYes)
        return true;
    SernrJedeAbweichung(beleg, [&beleg](TCustomQAtrpos &position) {
        TSernrAuswahl auswahl;
        auswahl.Menge = position.Get_BCD_MENGE();
        auswahl.Anzahl = position.Get_SERIENNRANZ();
        auswahl.AuftragLfdnr = beleg.Get_LFDNR();
        auswahl.ArtikelLfdnr = position.Get_ARTIKELLFDNR();
        auswahl.AdressenLfdnr = beleg.Get_KUNDENLFDNR();
        auswahl.AtrposLfdnr = position.Get_LFDNR();
        auswahl.LagerLfdnr = position.Get_LAGERLFDNR();
        // An unchanged count returns before Edit, so the row is not written needlessly.
        if (!ShowSernrAuswahl(auswahl) || auswahl.Anzahl == position.Get_SERIENNRANZ())
            return;
        position.Edit();
        position.Set_SERIENNRANZ(auswahl.Anzahl);
        position.Post();
    });
    // Also true when differences remain after the dialogs; only Cancel stops the posting.
    return true;
}
