/*
 * Sets or clears address marks by group membership. For each address Beginne resets the counters,
 * Zuordnung takes its groups one by one and Entscheide writes the mark. StartFastMark feeds these
 * steps from one sorted join over all addresses, StartNormalMark from the pages of a given address
 * object with a group query per address.
 */
#include "model/gruppenmarkierung.h"

#include "db/dataset.h"
#include "db/znprovider.h"
#include "model/adressenobj.h"
#include "model/btobj_addresses.h"
#include "schema/boundstatement.h"
#include "schema/markobj.h"

#include <QScopeGuard>

// The sorting keeps an address's rows together, which StartFastMark depends on; the outer join
// also brings addresses without a group.
const QString TGruppenMarkierung::FastSQL = QStringLiteral(
    "select ADRESSEN.LFDNR,GRZUORD.GRUPPELFDNR from ADRESSEN left outer join GRZUORD on "
    "ADRESSEN.LFDNR=GRZUORD.KUNDENLFDNR order by ADRESSEN.LFDNR,GRZUORD.GRUPPELFDNR");

TGruppenMarkierung::TGruppenMarkierung(TMark &marks, TGruppenMarkRegeln regeln)
    : FMarks(marks), FRegeln(std::move(regeln))
{
}

// The counters hold the hits still needed. Incl = {3, 7} gives 2 with InclAll and 1 without; -1
// switches a rule off.
void TGruppenMarkierung::Beginne()
{
    // Without include groups nothing can be included, whatever the rule.
    FNeedIn = FRegeln.Incl.isEmpty() ? -1 : FRegeln.InclAll ? int(FRegeln.Incl.size()) : 1;
    FNeedOut = FRegeln.Excl.isEmpty() ? -1 : FRegeln.ExclAll ? int(FRegeln.Excl.size()) : 1;
    FIn = FOut = false;
}

void TGruppenMarkierung::Zuordnung(qint64 gruppe)
{
    if (FNeedIn > 0 && FRegeln.Incl.contains(gruppe) && --FNeedIn == 0)
        FIn = true;
    if (FNeedOut > 0 && FRegeln.Excl.contains(gruppe) && --FNeedOut == 0)
        FOut = true;
}

// Exclusion beats inclusion. An address that meets neither rule keeps its mark unless CleanMarks
// is set.
void TGruppenMarkierung::Entscheide(qint64 adresse)
{
    if (!FIn && !FOut && FRegeln.CleanMarks)
        FOut = true;
    if (FIn && !FOut) {
        FMarks.SetMark(true, adresse);
        ++FMarkiert;
    } else if (FOut) {
        FMarks.SetMark(false, adresse);
    }
}

int TGruppenMarkierung::StartFastMark(TZNDBProvider &provider, qint64 anzahlAdressen)
{
    if (FortschrittStart)
        FortschrittStart(int(anzahlAdressen / Schrittweite) + 1);
    TBoundStatement statement(provider, FastSQL);
    TDataSet &rows = statement.Query().Dataset();
    rows.Open();
    const auto schliessen = qScopeGuard([&rows] { rows.Close(); });
    TField &lfdnr = rows.Fields()[0];
    TField &gruppe = rows.Fields()[1];
    qint64 adresse = 0;
    int gelesen = 0;
    for (; !rows.Eof(); rows.Next()) {
        // On a cancel the address being read stays undecided, while marks already written remain.
        if (++gelesen % Schrittweite == 0 && Fortschritt && !Fortschritt())
            return FMarkiert;
        const qint64 naechste = lfdnr.AsLargeInt();
        // A new number means the previous address is complete; 0 stands for none read yet.
        if (naechste != adresse) {
            if (adresse != 0)
                Entscheide(adresse);
            adresse = naechste;
            Beginne();
        }
        Zuordnung(gruppe.IsNull() ? 0 : gruppe.AsLargeInt());
    }
    // No further row follows the last address to trigger its decision.
    if (adresse != 0)
        Entscheide(adresse);
    return FMarkiert;
}

int TGruppenMarkierung::StartNormalMark(TCustomAdressen &adressen)
{
    const qint64 seiten = adressen.EnablePaging(Schrittweite);
    if (FortschrittStart)
        FortschrittStart(int(seiten) + 1);
    TZNObjHandle<TQGrZuord> zuordnungen = TQGrZuord::GetObjHandle();
    zuordnungen->DisableFetchDynamic();
    for (qint64 seite = 0; seite <= seiten; ++seite) {
        // Asked once per page, so a page that was begun is finished.
        if (Fortschritt && !Fortschritt())
            break;
        adressen.SetPage(seite);
        adressen.Open();
        for (adressen.First(); !adressen.Eof(); adressen.Next()) {
            const qint64 adresse = adressen.Get_LFDNR();
            Beginne();
            zuordnungen->Set_FltKundenLfdnr(adresse);
            zuordnungen->Open();
            for (zuordnungen->First(); !zuordnungen->Eof() && !Fertig(); zuordnungen->Next())
                Zuordnung(zuordnungen->Get_GRUPPELFDNR());
            Entscheide(adresse);
        }
    }
    return FMarkiert;
}
