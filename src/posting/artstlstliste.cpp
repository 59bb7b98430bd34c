/*
 * Walks an article's part list recursively and gathers needed quantities, stock, price and
 * blocking marks per article number. Build clears the former result and keeps date and customer in
 * the object for the whole walk; Visit does one article and calls itself for its components. The
 * colour is worked out afterwards from a finished entry.
 */
#include "posting/artstlstliste.h"

#include "base/zdmsgbox.h"
#include "model/btobj.h"
#include "posting/lagerbuchung.h"
#include "schema/btglobalsmod.h"

void ArtstlstZyklusMeldung(const QString &artikelnr)
{
    MsgBoxFmt(nullptr,
              QStringLiteral("Ein Stücklisteneintrag des Artikels %s benutzt eine Stückliste, die diesen Artikel "
                             "verwendet."),
              {artikelnr.trimmed()}, MB_OK);
}

bool TArtstlstListe::Build(qint64 artikelLfdnr, const TBcd &menge, const QDateTime &datum, qint64 kundenLfdnr)
{
    FEntries.clear();
    FPassiv = FSperre = false;
    FDatum = datum;
    FKunde = kundenLfdnr;
    return Visit(artikelLfdnr, menge);
}

bool TArtstlstListe::Visit(qint64 artikelLfdnr, const TBcd &menge)
{
    TZNObjHandle<TQArtikel> artikel = TQArtikel::GetObjHandle();
    // An article that cannot be opened is left out without failing the build, so its siblings are
    // still visited.
    if (!artikel->OpenLfdnr(artikelLfdnr))
        return true;
    const QString nr = artikel->Get_ARTIKELNR();
    qsizetype index = -1;
    for (qsizetype i = 0; i < FEntries.size(); ++i)
        if (FEntries[i].Artikelnr == nr)
            index = i;
    if (index < 0) {
        TArtstlstdata e;
        e.Artikelnr = nr;
        e.Bezeichnung = artikel->Get_BEZEICHNUNG();
        e.Einheit = artikel->Get_MENGENEINHEIT();
        e.Bestand = artikel->Get_BCD_BESTAND();
        e.Reserviert = artikel->Get_BCD_RESERVIERT();
        e.BestandMindest = artikel->Get_BCD_BESTANDMINDEST();
        const qint64 lager = artikel->Get_LAGERLFDNR();
        e.HatLager = lager > 0;
        if (e.HatLager) {
            const TBTGLagerItem *item = BTGLager().FindLfdnr(lager);
            e.Lager = item ? item->LAGER : QString();
            e.LagerBestand = TLagerbuchung().ArtikelLagerBestand(artikelLfdnr, lager);
        }
        e.BestandFuehren = artikel->Get_BESTANDFUEHREN();
        e.Passiv = artikel->Get_PASSIVERARTIKEL();
        FPassiv = FPassiv || e.Passiv;
        if (FKunde != 0) {
            TZNObjHandle<TArtikelpreise> preise = TArtikelpreise::GetObjHandle();
            preise->Set_FltArtikelLfdnr(artikelLfdnr);
            preise->Set_FltKunLfrLfdnr(FKunde);
            preise->Open();
            // Without a price row for this customer, the entry keeps no price and is not blocked.
            if (preise->ExistsDS()) {
                // A row without a price shows none.
                if (preise->SearchPreis(menge, FDatum) && !preise->Get_BCD_PREIS().IsZero()) {
                    e.Preis = preise->Get_BCD_PREIS();
                    e.HatPreis = true;
                }
                e.Gesperrt = preise->Get_ARTIKELSPERRE();
                FSperre = FSperre || e.Gesperrt;
            }
        }
        FEntries.append(e);
        index = FEntries.size() - 1;
    } else if (FEntries[index].InArbeit) {
        // InArbeit marks the path from the root to here, not everything seen. If B and C both
        // contain D, D is finished when met again and only adds up; A in B in A meets A still
        // open.
        ArtstlstZyklusMeldung(nr);
        return false;
    }
    // Reached through the index, because entries appended during the recursion can move the list's
    // storage.
    FEntries[index].Menge += menge;
    if (!artikel->Get_STUECKLISTE())
        return true;
    FEntries[index].InArbeit = true;
    TZNObjHandle<TArtstlst> stueckliste = TArtstlst::GetObjHandle();
    stueckliste->Set_FltOArtikelLfdnr(artikelLfdnr);
    stueckliste->DisableFetchDynamic();
    stueckliste->Open();
    bool ok = true;
    // Multiplies by this visit's quantity, not the entry's sum, which would count earlier visits
    // again. 2 A with 3 B each, and 4 D per B, need 24 D.
    for (stueckliste->First(); ok && !stueckliste->Eof(); stueckliste->Next())
        ok = Visit(stueckliste->Get_ARTIKELLFDNR(), stueckliste->Get_BCD_MENGE() * menge);
    FEntries[index].InArbeit = false;
    return ok;
}

TArtstlstFarbe TArtstlstListe::Farbe(const TArtstlstdata &e)
{
    // Later tests override earlier ones. Stock 10, reserved 4 and minimum 3 leave 3, so a need of
    // 5 is red even if the store holds 10.
    TArtstlstFarbe farbe = TArtstlstFarbe::Keine;
    if (e.BestandFuehren && e.LagerBestand < e.Menge)
        farbe = TArtstlstFarbe::Orange;
    if (e.BestandFuehren && e.Bestand - e.Reserviert - e.BestandMindest < e.Menge)
        farbe = TArtstlstFarbe::Rot;
    if (e.Passiv || e.Gesperrt)
        farbe = TArtstlstFarbe::Gelb;
    return farbe;
}
