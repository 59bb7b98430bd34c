#include "documents/belegdrucklauf.h"

#include "base/format.h"
#include "base/zdmsgbox.h"
#include "db/prgdata.h"
#include "db/vavoraror.h"
#include "documents/druckenbeleg.h"
#include "forms/btpoolmod.h"
#include "forms/moduleregistry.h"
#include "forms/znbasefrm.h"
#include "forms/znformrights.h"
#include "model/atrbstobj.h"
#include "posting/belegbuchung.h"
#include "posting/opbuchung.h"
#include "posting/postingerrors.h"
#include "posting/sernrcheck.h"
#include "schema/boundstatement.h"
#include "schema/markobj.h"

#include <QScopeGuard>
#include <cstdlib>

namespace {

constexpr int FormMessageListeAktualisieren = 103;

qint64 AktuelleLfdnr(const TCustomAtrBst *liste)
{
    return liste && liste->Get_Active() && !liste->IsEmpty() ? liste->Get_LFDNR() : 0;
}

void OffeneBearbeitungSpeichern(TCustomAtrBst *liste)
{
    if (liste && (liste->State() == TDataSetState::dsEdit || liste->State() == TDataSetState::dsInsert))
        liste->Post();
}

TLaufBeleg LaufBeleg(const TCustomAtrBst &beleg)
{
    return {beleg.Get_LFDNR(), beleg.Get_AUFTRAGART(), beleg.Get_AUFTRAGNR().trimmed(), beleg.Get_ENDBETRAG()};
}

// The documents of a marked or listed run: the rows the window's list
// shows, in their order (a document made or continued since its search
// among them), for a marked run those the user marked. The list's filter
// is no guide: it need not hold every row the list shows. The list stays
// on its current row.
QList<TLaufBeleg> AngezeigteBelege(TCustomAtrBst *liste, bool nurMarkierte)
{
    QList<TLaufBeleg> belege;
    if (!liste || !liste->Get_Active() || liste->IsEmpty())
        return belege;
    TMark marken(&liste->ZNDBProvider());
    if (nurMarkierte) {
        marken.Set_Benutzerkuerzel(PrgData().BenutzerKuerzel);
        marken.Set_ListField(QStringLiteral("MATRBSTLFDNR"));
        marken.Open();
    }
    TDataSet &zeilen = liste->WorkDataset();
    const TBookmark aktuell = zeilen.Bookmark();
    liste->DisableControls();
    const auto zurueck = qScopeGuard([&] {
        zeilen.GotoBookmark(aktuell);
        liste->EnableControls();
    });
    for (zeilen.First(); !zeilen.Eof(); zeilen.Next())
        if (!nurMarkierte || marken.isMark(liste->Get_LFDNR()))
            belege.push_back(LaufBeleg(*liste));
    return belege;
}

// The documents that do not fit the kind leave the run, named in one message.
void UnpassendeAussondern(const TBelegDruckLauf &seite, QList<TLaufBeleg> &belege, int kind)
{
    QList<TLaufBeleg> unpassend;
    for (qsizetype i = belege.size() - 1; i >= 0; --i)
        if (!seite.BelegPasst(kind, belege[i]))
            unpassend.prepend(belege.takeAt(i));
    if (!unpassend.isEmpty())
        MsgBox(nullptr, seite.BelegPasstNichtText(kind, unpassend), MB_OK | MB_ICONERROR);
}

// A document without positions has nothing to deliver or to charge: it is
// neither dated, posted nor printed (an invoice would ask for an amount it
// does not name). One message names such documents.
void LeereAussondern(const TBelegDruckLauf &seite, QList<TLaufBeleg> &belege, TZNDBProvider &provider)
{
    TBoundStatement positionen(provider,
                               QStringLiteral("select count(*) from ATRPOS where AUFTRAGLFDNR = :LFDNR"));
    QStringList leer;
    for (qsizetype i = belege.size() - 1; i >= 0; --i)
        if (positionen.Value({{QStringLiteral("LFDNR"), belege[i].Lfdnr}}).toInt() == 0)
            leer.prepend(seite.BelegName() + u' ' + belege.takeAt(i).Auftragnr);
    if (!leer.isEmpty())
        MsgBox(nullptr,
               Format(QStringLiteral("Ein Beleg ohne Positionen wird weder gebucht noch gedruckt: %s."),
                      {leer.join(QStringLiteral(", "))}),
               MB_OK | MB_ICONINFORMATION);
}

// Whether the run asks about continued documents, or the tick answered for all.
enum class TFortgefuehrt { Fragen, AlleJa, AlleNein };

bool FortgefuehrtBuchen(const TBelegDruckLauf &seite, const TCustomAtrBst &beleg, TFortgefuehrt &antwort)
{
    if (antwort != TFortgefuehrt::Fragen)
        return antwort == TFortgefuehrt::AlleJa;
    // Yes may post the goods a second time: without a person the document
    // stays unposted.
    const int ergebnis = MsgBoxKeepingData(nullptr, seite.FortgefuehrtFrage(beleg),
                                           MB_YESNO | MB_ICONQUESTION | MB_NEVERSHOWAGAIN, mrNo);
    const bool ja = std::abs(ergebnis) == mrYes;
    if (ergebnis < 0)
        antwort = ja ? TFortgefuehrt::AlleJa : TFortgefuehrt::AlleNein;
    return ja;
}

// A marked or listed run posts every document as the printed kind: an
// order in a run of delivery notes would move its goods. That is asked
// once, before anything is posted.
bool AndereArtenBuchen(const TBelegDruckLauf &seite, const QList<TLaufBeleg> &belege, int kind)
{
    int anzahl = 0;
    for (const TLaufBeleg &beleg : belege)
        anzahl += beleg.Art != kind ? 1 : 0;
    if (anzahl == 0)
        return true;
    return MsgBoxKeepingData(nullptr, seite.AndereArtenFrage(anzahl, kind),
                             MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, mrNo)
           == mrYes;
}

// The documents of one run: which are kept, and the posting of each in a
// transaction of its own.
class TPostenLauf {
public:
    TPostenLauf(const TBelegDruckLauf &seite, int kind, QChar selektion)
        : FSeite(seite), FKind(kind), FSelektion(selektion), FModus(seite.MenBuchen(kind))
    {
    }

    // Each document opened alone on the run's object; one deleted meanwhile is left out.
    void Alle(TCustomAtrBst &beleg, const QList<TLaufBeleg> &belege, TCustomDruckenBeleg &drucken)
    {
        const bool andereArten = FSelektion == u'E' || AndereArtenBuchen(FSeite, belege, FKind);
        for (const TLaufBeleg &lauf : belege) {
            if (!andereArten && lauf.Art != FKind)
                continue;
            if (!beleg.OpenLfdnr(lauf.Lfdnr))
                continue;
            if (BelegBuchenNoetig(beleg, FModus) && beleg.Get_FORTGEFUEHRTLFDNR() != 0
                && !FortgefuehrtBuchen(FSeite, beleg, FFortgefuehrt))
                continue;
            if (Buchen(beleg))
                drucken.LfdnrListe.Add(beleg.Get_LFDNR());
        }
    }

private:
    // False when the document stays out of the print (its cash payment was not booked).
    bool Buchen(TCustomAtrBst &beleg)
    {
        // The check asks and may open dialogs: before the transaction. Its
        // answer does not keep the document from being printed.
        if (FSeite.SernrBuchen(beleg.Get_AUFTRAGART()))
            SernrCheckAtrpos(beleg);
        const bool bestand = FModus != u"N" && BelegBuchenNoetig(beleg, FModus) && !beleg.Get_ERLEDIGT();
        const bool offenerPosten = FModus == u"B" && FSeite.OPBuchen(FKind) != u"N";
        const bool still = FSelektion != u'E';
        try {
            BelegBuchen(beleg, bestand ? FModus : QStringLiteral("N"), false, [&] {
                Kennzeichnen(beleg);
                if (offenerPosten) {
                    AtrOpoBuchen(beleg, still, FSeite.SkontoArtikel());
                    FSeite.NachOffenemPosten(beleg, FKind, still);
                }
            });
        } catch (const EBarzahlungOffen &offen) {
            // Rolled back whole: nothing of the document was written.
            MsgBox(nullptr, offen.Message(), MB_OK | MB_ICONINFORMATION);
            return false;
        } catch (const ELagerSperre &) {
            // Another user holds an article still after the retries: the
            // posting was rolled back whole, so no stock write of this
            // document stays, and the next print of it posts it. The run
            // goes on with the document dated, flagged and printed.
            MsgBox(nullptr,
                   Format(QStringLiteral("Artikelbestand kann nicht gebucht werden!\r\n\r\n%s %s"),
                          {FSeite.BelegName(), beleg.Get_AUFTRAGNR().trimmed()}),
                   QStringLiteral("Druck"), MB_OK | MB_ICONINFORMATION);
            TBelegBuchung nurKennzeichen(beleg);
            Kennzeichnen(beleg);
            nurKennzeichen.Commit();
        }
        return true;
    }

    // The kind's dates and its printed flag in one write, before the open
    // item, which takes the invoice date; all in the document's transaction.
    void Kennzeichnen(TCustomAtrBst &beleg) const
    {
        beleg.Edit();
        FSeite.Datieren(beleg, FKind);
        BelegGedrucktSetzen(beleg, FKind);
        beleg.Post();
    }

    const TBelegDruckLauf &FSeite;
    const int FKind;
    const QChar FSelektion;
    const QString FModus;
    TFortgefuehrt FFortgefuehrt = TFortgefuehrt::Fragen;
};

// Stock may have changed: the open article windows and the parked article
// list read their rows again. Runs at the end of every print run, also
// after an error, so it must not raise itself.
void ArtikelAktualisieren()
{
    try {
        if (const TFormClass *cls = ModuleRegistry().FindWindowClass(QStringLiteral("TfrmArtikel")))
            SendFormClassMessage(nullptr, *cls, FormMessageListeAktualisieren);
        if (const int slot = ModuleRegistry().FormPoolSlot(QStringLiteral("TFPOArtikel")); slot > 0)
            RefreshParkedFPO(slot);
    } catch (const std::exception &e) {
        DGS().LogException(e, QStringLiteral("TBelegDruckLauf: Artikel nicht aktualisiert."));
    }
}

} // namespace

bool BelegBuchenNoetig(const TCustomAtrBst &beleg, const QString &modus)
{
    const bool gebucht = beleg.Get_GEBUCHT() && (modus == u"B" || modus == u"R");
    const bool reserviert = beleg.Get_RESERVIERT() && modus == u"R";
    return !gebucht && !reserviert;
}

bool BelegTagLeer(const QDateTime &datum) { return !datum.isValid() || datum.date() == QDate(1899, 12, 30); }

void BelegGedrucktSetzen(TCustomAtrBst &beleg, int kind)
{
    switch (kind) {
    case 1: beleg.Set_ATRTYP1(true); break;
    case 2: beleg.Set_ATRTYP2(true); break;
    case 3: beleg.Set_ATRTYP3(true); break;
    case 4: beleg.Set_ATRTYP4(true); break;
    case 5: beleg.Set_ATRTYP5(true); break;
    case 6: beleg.Set_ATRTYP6(true); break;
    default: break;
    }
}

QChar TBelegDruckLauf::SelektionsBuchstabe(int printSelektion)
{
    return printSelektion == 1 ? u'M' : printSelektion == 2 ? u'A' : u'E';
}

void TBelegDruckLauf::DruckePos(int kind, bool mail)
{
    if (kind < 1 || kind > ArtAnzahl())
        return;
    OffeneBearbeitungSpeichern(Liste);
    if (!FormPasswordOK(RechtDrucken()) || !FormPasswordOK(RechtBuchen()))
        return;
    const QChar selektion = SelektionsBuchstabe(PrintSelektion);
    const qint64 aktuell = AktuelleLfdnr(Liste);
    const auto nachlauf = qScopeGuard(ArtikelAktualisieren);
    TCustomAtrBst *beleg = nullptr;
    // Every write of the run is bracketed by a document's own transaction,
    // which locks and re-reads the row first: the object's edit switches stay off.
    const TZNObjHandle<TZNDBObject> handle = NeuerBeleg(beleg);
    std::unique_ptr<TCustomDruckenBeleg> drucken = NeueDruckdaten();
    QList<TLaufBeleg> belege;
    if (selektion == u'E') {
        if (aktuell == 0)
            return;
        if (!beleg->OpenLfdnr(aktuell)) {
            MsgBox(nullptr, FehltText(aktuell), MB_OK | MB_ICONINFORMATION);
            return;
        }
        if (!AktuelleDruckbar(*beleg, kind))
            return;
        belege = {LaufBeleg(*beleg)};
    } else {
        belege = AngezeigteBelege(Liste, selektion == u'M');
        if (belege.isEmpty()) {
            MsgBox(nullptr, KeineBelegeText(selektion), MB_OK | MB_ICONINFORMATION);
            return;
        }
    }
    UnpassendeAussondern(*this, belege, kind);
    LeereAussondern(*this, belege, beleg->ZNDBProvider());
    TPostenLauf(*this, kind, selektion).Alle(*beleg, belege, *drucken);
    // Nothing kept: no empty print dialog.
    if (drucken->LfdnrListe.GetCount() == 0)
        return;
    drucken->ExtInit(kind);
    Uebergeben(Modul(kind), std::move(drucken), mail);
    if (Aktualisieren)
        Aktualisieren(aktuell);
}

void TBelegDruckLauf::DruckeAktuelle(bool mail)
{
    if (AktuelleLfdnr(Liste) == 0)
        return;
    const int vorher = PrintSelektion;
    const auto zurueck = qScopeGuard([this, vorher] { PrintSelektion = vorher; });
    PrintSelektion = 0;
    // A collective invoice prints as an invoice.
    const int kind = Liste->Get_AUFTRAGART() == 9 ? 4 : Liste->Get_AUFTRAGART();
    DruckePos(kind, mail);
}
