/*
 * Assigns, releases, creates and deletes the serial numbers of one position and derives the counts
 * and the status text from them. Init opens the document, the article and the filtered number list
 * and settles the side and the rights; the methods that touch rows rely on these handles, so it
 * must have succeeded first. From then on FVerkauf picks the sales or the purchase columns.
 * Changes to existing rows share one loop that finds each key, runs the step and counts again.
 */
#include "posting/sernrzuordnung.h"

#include "base/format.h"
#include "model/btobj.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"

#include <QScopeGuard>
#include <cstdlib>

namespace {

// The sign survives, so -2.5 gives -2; the comparisons further down take the absolute value
// themselves.
int SernrGanzeZahl(const TBcd &menge)
{
    return int(menge.Trunc().ToInt64());
}

// The setting's name is the side's prefix plus was: "GebuchteAenderbar" becomes
// AtrGebuchteAenderbar for sales and BstGebuchteAenderbar for purchases. Without setup stores the
// answer is no, which keeps a done or posted document locked.
bool SernrBenutzerErlaubt(bool verkauf, const char *was)
{
    if (!SetupStoresExist())
        return false;
    return UserSetup().ReadBool((verkauf ? QStringLiteral("Atr") : QStringLiteral("Bst")) + QLatin1String(was));
}

} // namespace

// Defined here because the header only forward-declares the classes held by the handles, while
// this file includes their definitions.
TSernrZuordnung::TSernrZuordnung() = default;
TSernrZuordnung::~TSernrZuordnung() = default;

bool TSernrZuordnung::Init(const TSernrAuswahl &aufruf)
{
    FAufruf = aufruf;
    FBenoetigt = SernrGanzeZahl(aufruf.Menge);
    FBeleg = TAtrBst::GetObjHandle();
    if (!FBeleg->OpenLfdnr(aufruf.AuftragLfdnr)) {
        FBeleg.reset();
        return false;
    }
    FVerkauf = FBeleg->isAuftrag();
    FGebucht = FBeleg->Get_GEBUCHT();
    FAenderungenErlaubt = true;
    // A document that is both done and posted needs both settings: the second is read only if the
    // first said yes, and it cannot lift a refusal.
    if (FBeleg->Get_ERLEDIGT())
        FAenderungenErlaubt = SernrBenutzerErlaubt(FVerkauf, "ErledigteAenderbar");
    if (FGebucht && FAenderungenErlaubt)
        FAenderungenErlaubt = SernrBenutzerErlaubt(FVerkauf, "GebuchteAenderbar");
    FMengeEditierbar = aufruf.MengeAenderbar && FAenderungenErlaubt;
    FArtikel = TArtikel::GetObjHandle();
    if (!FArtikel->OpenLfdnr(aufruf.ArtikelLfdnr)) {
        FArtikel.reset();
        FBeleg.reset();
        return false;
    }
    FSeriennummern = TArtsernr::GetObjHandle();
    FSeriennummern->AutoTransaction = true;
    FSeriennummern->AutoLock = true;
    FSeriennummern->AutoRefresh = true;
    FSeriennummern->Set_FltArtikelLfdnr(aufruf.ArtikelLfdnr);
    // Numbers bound to another position or address stay out of the list, so its row count is what
    // this position has or could still take.
    if (FVerkauf) {
        FSeriennummern->Set_FltAtrposLfdnr(aufruf.AtrposLfdnr);
        FSeriennummern->Set_FltKundenLfdnr(aufruf.AdressenLfdnr);
        FSeriennummern->Set_FltOrAtrposKundeEmpty(true);
    } else {
        FSeriennummern->Set_FltBstposLfdnr(aufruf.AtrposLfdnr);
        FSeriennummern->Set_FltLieferantenLfdnr(aufruf.AdressenLfdnr);
        FSeriennummern->Set_FltOrBstposLieferantEmpty(true);
    }
    FSeriennummern->DisableFetchDynamic();
    FSeriennummern->Open();
    Zaehlen();
    return true;
}

// " 3 " gives 3 and "-3" keeps its sign, while "2,5", an empty text or a number too large for int
// gives 1. Only the required count held here changes; the position itself is not written.
void TSernrZuordnung::SetMengeText(const QString &text)
{
    bool ganz = false;
    const int menge = text.trimmed().toInt(&ganz);
    FBenoetigt = ganz ? menge : 1;
}

// The count walks the whole list and so moves the cursor; the key of the current row is noted
// first and looked up again afterwards. An empty list is noted as 0 and ends at First.
void TSernrZuordnung::Zaehlen()
{
    TArtsernr &serien = *FSeriennummern;
    const qint64 aktuell = serien.ExistsDS() ? serien.Get_LFDNR() : 0;
    int zugeordnet = 0;
    for (serien.First(); !serien.Eof(); serien.Next())
        zugeordnet += (FVerkauf ? serien.Get_ATRPOSLFDNR() : serien.Get_BSTPOSLFDNR()) > 0 ? 1 : 0;
    if (aktuell != 0)
        serien.FindLfdnr(aktuell);
    else
        serien.First();
    FZugeordnet = zugeordnet;
}

int TSernrZuordnung::Vorhanden()
{
    return FSeriennummern->GetCount();
}

// Free numbers count as present: 5 required with 3 in the list proposes 2, and 3 required with 4
// in the list still proposes 1.
int TSernrZuordnung::NeuVorschlag()
{
    return qMax(1, std::abs(FBenoetigt) - Vorhanden());
}

QString TSernrZuordnung::Status()
{
    if (FGebucht && !FAenderungenErlaubt)
        return QStringLiteral("Auftrag bereits gebucht, es sind keine weiteren Änderungen mehr möglich.");
    const int benoetigt = std::abs(FBenoetigt);
    QString status;
    // Too few assigned has two cases. With 5 required and 2 assigned, a list of 4 asks for 1 new
    // number, while a list of 6 asks to assign 3 more.
    if (FZugeordnet < benoetigt) {
        const int vorhanden = Vorhanden();
        status = vorhanden < benoetigt
                     ? Format(QStringLiteral("Die Seriennummern reichen nicht aus. Bitte erzeugen Sie %s neue "
                                             "Seriennummern."),
                              {QString::number(benoetigt - vorhanden)})
                     : Format(QStringLiteral("Bitte ordnen Sie noch %s Seriennummern zu."),
                              {QString::number(benoetigt - FZugeordnet)});
    } else if (FZugeordnet > benoetigt) {
        status = Format(QStringLiteral("Bitte entfernen Sie %s Zuordnungen."),
                        {QString::number(FZugeordnet - benoetigt)});
    }
    if (FMengeEditierbar)
        status += QStringLiteral("\r\nSie können die benötigte Menge über Artikelmenge ändern.");
    return status;
}

// The step runs with the cursor on the row of the key; keys no longer in the list are skipped
// silently. If a step throws, the remaining keys and the recount are left out, so FZugeordnet
// keeps its earlier value.
void TSernrZuordnung::JedeZeile(const QList<qint64> &seriennummern, const std::function<void()> &schritt)
{
    TArtsernr &serien = *FSeriennummern;
    if (!serien.ExistsDS())
        return;
    serien.DisableControls();
    {
        // Switches the controls back on even when a step throws; otherwise they would stay
        // disabled.
        const auto enable = qScopeGuard([&serien] { serien.EnableControls(); });
        for (const qint64 lfdnr : seriennummern)
            if (serien.FindLfdnr(lfdnr))
                schritt();
    }
    Zaehlen();
}

// Expects the row to be in Edit or Insert already and leaves the Post to the caller. A document
// date of 15 March 2024 and 24 months give a warranty until 15 March 2026. Without a valid date or
// with 0 months the warranty is emptied, replacing an older value.
void TSernrZuordnung::SchreibeDatum()
{
    TArtsernr &serien = *FSeriennummern;
    const QDateTime datum = FBeleg->Get_DATUM();
    const int monate = FVerkauf ? FArtikel->Get_GARANTIEVERKAUFMONATE() : FArtikel->Get_GARANTIEEINKAUFMONATE();
    const QDateTime garantie = datum.isValid() && monate != 0 ? datum.addMonths(monate) : QDateTime();
    if (FVerkauf) {
        serien.Set_DATUMVERKAUF(datum);
        serien.Set_GARANTIEVERKAUF(garantie);
    } else {
        serien.Set_DATUMEINKAUF(datum);
        serien.Set_GARANTIEEINKAUF(garantie);
    }
}

// Writes only the document's side, so the data of the other side stay. The required count is no
// limit here: a surplus is accepted, and Status then asks for its removal.
void TSernrZuordnung::Zuordnen(const QList<qint64> &seriennummern)
{
    TArtsernr &serien = *FSeriennummern;
    JedeZeile(seriennummern, [this, &serien] {
        serien.Edit();
        if (FVerkauf) {
            serien.Set_ATRPOSLFDNR(int(FAufruf.AtrposLfdnr));
            serien.Set_KUNDENLFDNR(int(FAufruf.AdressenLfdnr));
        } else {
            serien.Set_BSTPOSLFDNR(int(FAufruf.AtrposLfdnr));
            serien.Set_LIEFERANTENLFDNR(int(FAufruf.AdressenLfdnr));
        }
        serien.RefreshJoins();
        SchreibeDatum();
        serien.Post();
    });
}

// Position and address must be emptied together: a number that kept its customer or supplier would
// not count as free on this side.
void TSernrZuordnung::Aufheben(const QList<qint64> &seriennummern)
{
    TArtsernr &serien = *FSeriennummern;
    JedeZeile(seriennummern, [this, &serien] {
        serien.Edit();
        if (FVerkauf) {
            serien.Set_ATRPOSLFDNR(0);
            serien.Set_KUNDENLFDNR(0);
            serien.Set_DATUMVERKAUF(QDateTime());
            serien.Set_GARANTIEVERKAUF(QDateTime());
        } else {
            serien.Set_BSTPOSLFDNR(0);
            serien.Set_LIEFERANTENLFDNR(0);
            serien.Set_DATUMEINKAUF(QDateTime());
            serien.Set_GARANTIEEINKAUF(QDateTime());
        }
        serien.RefreshJoins();
        serien.Post();
    });
}

// Each number is posted before the next is inserted, so after an error the earlier ones remain,
// but the recount is not reached.
void TSernrZuordnung::Neu(const QStringList &nummern)
{
    TArtsernr &serien = *FSeriennummern;
    for (const QString &nummer : nummern) {
        serien.Insert();
        serien.Set_SERIENNR(nummer);
        serien.Set_ARTIKELLFDNR(int(FAufruf.ArtikelLfdnr));
        if (FVerkauf) {
            serien.Set_KUNDENLFDNR(int(FAufruf.AdressenLfdnr));
            serien.Set_ATRPOSLFDNR(int(FAufruf.AtrposLfdnr));
        } else {
            serien.Set_LIEFERANTENLFDNR(int(FAufruf.AdressenLfdnr));
            serien.Set_BSTPOSLFDNR(int(FAufruf.AtrposLfdnr));
        }
        serien.Set_LAGERLFDNR(int(FAufruf.LagerLfdnr));
        serien.RefreshJoins();
        SchreibeDatum();
        serien.Post();
    }
    Zaehlen();
}

// Removes the whole record, including the data of the other side, unlike Aufheben. Each key is
// looked up afresh, so the cursor's move after a deletion skips nothing.
void TSernrZuordnung::Loeschen(const QList<qint64> &seriennummern)
{
    TArtsernr &serien = *FSeriennummern;
    JedeZeile(seriennummern, [&serien] { serien.Delete(); });
}
