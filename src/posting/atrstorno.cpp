/*
 * Takes back what a posted or reserved document moved, together with its payments and open items.
 * AtrStornieren does the work inside a transaction: payments first, then the paid flags, then the
 * positions through StornoGebucht or StornoReserviert, which share one article object. The flag
 * weitergegeben runs through all of these and decides whether quantities move or only flags are
 * cleared. Payments have to come first, because StornoGebucht clears GEBUCHT and deletes the open
 * items that the payment step still reads. BelegStornieren puts the row lock, the retry and the
 * accounting reversal around it.
 */
#include "posting/atrstorno.h"

#include "base/znbcd.h"
#include "db/znprovider.h"
#include "model/btobj.h"
#include "model/datumsteile.h"
#include "model/modelclock.h"
#include "model/objecttransaction.h"
#include "model/prglib.h"
#include "posting/artbuchung.h"
#include "posting/belegbuchung.h"
#include "posting/fibuzeile.h"
#include "posting/opbuchung.h"
#include "posting/opzahlung.h"
#include "posting/postingerrors.h"
#include "posting/zahlungruecknahme.h"
#include "schema/boundstatement.h"

namespace {

bool StornoArtikel(TCustomQArtikel &artikel, qint64 lfdnr)
{
    // Key 0 marks a position without an article. False tells the callers to leave stock and
    // turnover alone.
    if (lfdnr == 0)
        return false;
    // Locked before it is read, so the row opened next is not one that another user is still
    // changing.
    artikel.QLock(lfdnr);
    return artikel.OpenLfdnr(lfdnr);
}

// No payment stays on a cancelled document: each is taken back with its
// accounting lines. What they came to: the money the firm now owes back.
TBcd StornoZahlungen(TCustomAtrBst &beleg)
{
    TZNObjHandle<TQUmsatz> zahlungen = OpTake<TQUmsatz>(beleg);
    zahlungen->Set_FltAuftragLfdnr(beleg.Get_LFDNR());
    zahlungen->Open();
    if (zahlungen->IsEmpty())
        return {};
    TZNObjHandle<TOffpos> op = OpTake<TOffpos>(beleg);
    op->Set_FltAuftragLfdnr(beleg.Get_LFDNR());
    op->Open();
    // Built once, before the loop, while the open items can still be read.
    const QString text = ZahlungStornoText(beleg, *op);
    TBcd summe;
    // Ends when the set is empty, not at Eof: ZahlungEntfernen must take the row out of this set,
    // and First then finds the next payment. A row left in the set would keep the loop running
    // forever.
    while (!zahlungen->IsEmpty()) {
        zahlungen->First();
        summe += ZahlungEntfernen(*zahlungen, beleg.isAuftrag(), FibuAktiv() != QLatin1String("N"), text);
    }
    return summe;
}

// A document whose payment settled it is neither paid nor done any more
// (done stays when it was continued as another document).
void StornoBezahltZuruecksetzen(TCustomAtrBst &beleg)
{
    if (!beleg.Get_ALSBEZAHLTGEBUCHT())
        return;
    beleg.Set_ALSBEZAHLTGEBUCHT(false);
    if (beleg.Get_FORTGEFUEHRTLFDNR() == 0)
        beleg.Set_ERLEDIGT(false);
}

// Filter for SperreArtikel: text lines and other positions with key 0 have no article row to lock.
bool StornoMitArtikel(const TCustomQAtrpos &pos) { return pos.Get_ARTIKELLFDNR() != 0; }

// Moves back what the position's posting moved.
void StornoPosition(TCustomAtrBst &beleg, TCustomQAtrpos &pos, TCustomQArtikel &artikel, bool weitergegeben,
                    const QDateTime &datum)
{
    const bool verkauf = beleg.isAuftrag();
    const bool gefunden = StornoArtikel(artikel, pos.Get_ARTIKELLFDNR());
    const TBcd menge = pos.Get_BCD_MENGE();
    const TBcd ePreis = pos.Get_BCD_EPREIS();
    TBcd netto = ePreis;
    if (beleg.Get_STEUERINKL() == QLatin1String("J"))
        netto = MyRoundPreis(Netto(ePreis, pos.Get_STEUERSATZ(), datum));
    const bool normal = pos.isPosition() || pos.Get_ART().trimmed().isEmpty();
    // Quantities move only when the article still exists, the document did not hand its movements
    // on, and the position takes part in posting at all.
    const bool bewegen = gefunden && !weitergegeben && pos.Get_POSITIONBUCHEN();
    // Stands before the flag test below, because a position that moved no stock can still have
    // counted in the turnover. An empty ART counts as a normal position.
    if (verkauf && bewegen && normal)
        ArtUpdateUmsatz(artikel, menge, netto, pos.Get_BCD_RABATT(), pos.Get_BCD_PREISEINHEIT());
    if (!pos.Get_ARTGEBUCHT() && !pos.Get_ARTRESERVIERT())
        return;
    pos.Edit();
    // The sign follows the side: a posted sale of 5 puts +5 back into stock, a posted purchase of
    // 5 takes 5 out. Reserved and ordered quantities are released with -5 on both sides.
    if (bewegen && pos.Get_ARTGEBUCHT())
        ArtUpdateBestand(beleg, artikel, verkauf ? menge : -menge, netto, ePreis, pos.Get_BCD_RABATT(),
                         pos.Get_BCD_PREISEINHEIT(), pos.Get_LFDNR(), pos.Get_LAGERLFDNR());
    else if (bewegen && verkauf)
        ArtUpdateReserviert(beleg, artikel, -menge, pos.Get_BCD_PREISEINHEIT());
    else if (bewegen)
        ArtUpdateBestellt(beleg, artikel, -menge, pos.Get_BCD_PREISEINHEIT());
    SetDatumsteile(pos, datum);
    pos.Set_ARTGEBUCHT(false);
    pos.Set_ARTRESERVIERT(false);
    pos.Post();
}

void StornoGebucht(TCustomAtrBst &beleg, TCustomQAtrpos &pos, TCustomQArtikel &artikel, bool weitergegeben)
{
    const QDateTime datum = FibuTag(beleg.Get_DATUM());
    for (pos.First(); !pos.Eof(); pos.Next())
        AnPosition(pos, TSperrVorgang::Stornierung,
                   [&] { StornoPosition(beleg, pos, artikel, weitergegeben, datum); });
    beleg.Set_GEBUCHT(false);
    beleg.Set_STORNIERTAM(ModelToday());
    // Runs on the document's own connection, so an error later in the cancellation brings the open
    // items back with the rollback.
    ExecBound(beleg.ZNDBProvider(), QStringLiteral("delete from OFFPOS where AUFTRAGLFDNR=:LFDNR"),
              {{QStringLiteral("LFDNR"), beleg.Get_LFDNR()}});
    beleg.Set_OPANGELEGT(false);
}

void StornoReserviert(TCustomAtrBst &beleg, TCustomQAtrpos &pos, TCustomQArtikel &artikel, bool weitergegeben)
{
    for (pos.First(); !pos.Eof(); pos.Next()) {
        // When the document was both posted and reserved, StornoGebucht has run before and cleared
        // this flag on its positions. They are skipped here, so no quantity is released twice.
        if (!pos.Get_ARTRESERVIERT() || pos.Get_ARTIKELLFDNR() == 0)
            continue;
        AnPosition(pos, TSperrVorgang::Stornierung, [&] {
            pos.Edit();
            pos.Set_ARTRESERVIERT(false);
            if (!weitergegeben && StornoArtikel(artikel, pos.Get_ARTIKELLFDNR())) {
                if (beleg.isAuftrag())
                    ArtUpdateReserviert(beleg, artikel, -pos.Get_BCD_MENGE(), pos.Get_BCD_PREISEINHEIT());
                else
                    ArtUpdateBestellt(beleg, artikel, -pos.Get_BCD_MENGE(), pos.Get_BCD_PREISEINHEIT());
            }
            pos.Post();
        });
    }
    beleg.Set_RESERVIERT(false);
    beleg.Set_STORNIERTAM(ModelToday());
}

} // namespace

TBcd AtrStornieren(TCustomAtrBst &beleg)
{
    TObjectTransaction transaktion(beleg);
    // The open items go with the posting: so do the payments on them.
    const TBcd zahlungen = beleg.Get_GEBUCHT() ? StornoZahlungen(beleg) : TBcd();
    // Only a continuation on the same side takes the movements over. A sale continued as a
    // purchase has FATRART different from ART, so its own quantities still have to go back.
    const bool weitergegeben = beleg.Get_FORTGEFUEHRTLFDNR() != 0 && beleg.Get_FATRART() == beleg.Get_ART();
    // One edit spans all flag changes of the helpers below, and the single Post near the end
    // stores them together.
    beleg.Edit();
    if (beleg.Get_GEBUCHT())
        StornoBezahltZuruecksetzen(beleg);
    if (beleg.Get_GEBUCHT() || beleg.Get_RESERVIERT()) {
        TZNObjHandle<TQAtrpos> pos = OpTake<TQAtrpos>(beleg);
        pos->Set_FltAuftragLfdnr(beleg.Get_LFDNR());
        pos->DisableFetchDynamic();
        pos->Open();
        // Taking the locks up front in one fixed order keeps two runs that share articles from
        // each holding what the other waits for.
        if (!weitergegeben)
            SperreArtikel(beleg, *pos, &StornoMitArtikel, TSperrVorgang::Stornierung);
        TZNObjHandle<TQArtikel> artikel = OpTake<TQArtikel>(beleg);
        artikel->AutoRefresh = true;
        if (beleg.Get_GEBUCHT())
            StornoGebucht(beleg, *pos, *artikel, weitergegeben);
        if (beleg.Get_RESERVIERT())
            StornoReserviert(beleg, *pos, *artikel, weitergegeben);
    }
    beleg.Post();
    transaktion.Commit();
    return zahlungen;
}

TBcd BelegStornieren(TCustomAtrBst &beleg)
{
    // The flags are read here, before BelegVersuchen locks the row and reads it again. Read later,
    // they could not reveal a cancellation by someone else.
    return BelegStornieren(beleg, beleg.Get_GEBUCHT() || beleg.Get_RESERVIERT());
}

TBcd BelegStornieren(TCustomAtrBst &beleg, bool gebuchtGesehen)
{
    TBcd zahlungen;
    BelegVersuchen(beleg, TSperrVorgang::Stornierung, [&] {
        // The row is locked and read again: posted or reserved when the user
        // saw it, and neither now, it was cancelled by someone else meanwhile.
        if (gebuchtGesehen && !beleg.Get_GEBUCHT() && !beleg.Get_RESERVIERT())
            throw EBelegStorniert(BelegStorniertText(beleg.Get_AUFTRAGNR()));
        // Assigned, not added: after a lock conflict these steps run again from the start, and the
        // sum of the attempt that was rolled back must not count.
        zahlungen = AtrStornieren(beleg);
        StorniereRG(beleg);
    });
    return zahlungen;
}
