#include "documents/bestellungdruck.h"

#include "base/format.h"
#include "base/zdmsgbox.h"
#include "base/znbcd.h"
#include "db/prgdata.h"
#include "db/vavoraror.h"
#include "documents/bestellungfilter.h"
#include "documents/druckenbeleg.h"
#include "forms/btpoolmod.h"
#include "forms/formularpoolklassen.h"
#include "forms/moduleregistry.h"
#include "forms/znbasefrm.h"
#include "forms/znformrights.h"
#include "model/btobj_documents.h"
#include "model/modelclock.h"
#include "posting/belegbuchung.h"
#include "posting/opbuchung.h"
#include "posting/postingerrors.h"
#include "posting/sernrcheck.h"

#include <QScopeGuard>
#include <cstdlib>

namespace {

constexpr int RechtDrucken = 57350;
constexpr int RechtBuchen = 57351;
constexpr int FormMessageListeAktualisieren = 103;

bool BestellArtGueltig(int kind) { return kind >= 1 && kind <= 5; }

qint64 AktuelleLfdnr(const TCustomAtrBst *liste)
{
    return liste && liste->Get_Active() && !liste->IsEmpty() ? liste->Get_LFDNR() : 0;
}

void OffeneBearbeitungSpeichern(TCustomAtrBst *liste)
{
    if (liste && (liste->State() == TDataSetState::dsEdit || liste->State() == TDataSetState::dsInsert))
        liste->Post();
}

// A date that was never set: NULL, or the zero day of imported rows.
bool TagLeer(const QDateTime &datum) { return !datum.isValid() || datum.date() == QDate(1899, 12, 30); }

// The stock of the document still has to be posted in the mode: neither
// posted already under "B" or "R", nor reserved already under "R".
bool BuchenNoetig(const TCustomAtrBst &beleg, const QString &modus)
{
    const bool gebucht = beleg.Get_GEBUCHT() && (modus == u"B" || modus == u"R");
    const bool reserviert = beleg.Get_RESERVIERT() && modus == u"R";
    return !gebucht && !reserviert;
}

void SetzeGedruckt(TCustomAtrBst &beleg, int kind)
{
    switch (kind) {
    case 1: beleg.Set_ATRTYP1(true); break;
    case 2: beleg.Set_ATRTYP2(true); break;
    case 3: beleg.Set_ATRTYP3(true); break;
    case 4: beleg.Set_ATRTYP4(true); break;
    case 5: beleg.Set_ATRTYP5(true); break;
    default: break;
    }
}

// The printed flag of the kind, the order date of a purchase order, the
// cancellation date of a cancellation and a missing document date.
void Kennzeichnen(TCustomAtrBst &beleg, int kind)
{
    beleg.Edit();
    SetzeGedruckt(beleg, kind);
    if (kind == 2 && TagLeer(beleg.Get_BESTELLDATUM()))
        beleg.Set_BESTELLDATUM(ModelNow());
    if (kind == 4 && TagLeer(beleg.Get_STORNIERTAM()))
        beleg.Set_STORNIERTAM(ModelNow());
    if (TagLeer(beleg.Get_DATUM()))
        beleg.Set_DATUM(ModelToday());
    beleg.Post();
}

void MindestbestellwertPruefen(const TCustomAtrBst &beleg)
{
    if (beleg.Get_AUFTRAGART() != 2 || beleg.Get_KUNDENLFDNR() <= 0)
        return;
    const TBcd netto = MyRoundGPreis(beleg.Get_ENDBETRAG() - beleg.Get_STEUER1() - beleg.Get_STEUER2());
    const TBcd minimum = beleg.Get_KADRMINDESTBESTELLWERT();
    if (minimum <= TBcd() || netto >= minimum)
        return;
    MsgBox(nullptr,
           Format(QStringLiteral("Der Nettowert der Bestellung (%s %s ) ist geringer als der "
                                 "in\r\nden "
                                 "Lieferantenstammdaten eingetragene Mindestbestellwert (%s)!"),
                  {MyPrintPreis(netto).trimmed(), PrgData().Waehrung, MyPrintPreis(minimum).trimmed()}),
           QStringLiteral("Warnung"), MB_OK | MB_ICONINFORMATION);
}

// The current document alone; false when there is none (any more).
bool AktuelleOeffnen(TCustomAtrBst &beleg, qint64 aktuell)
{
    if (aktuell == 0)
        return false;
    if (!beleg.OpenLfdnr(aktuell)) {
        MsgBoxFmt(nullptr,
                  QStringLiteral("Die Bestellung mit der laufenden Nummer %s ist "
                                 "nicht mehr vorhanden und wird nicht "
                                 "gedruckt."),
                  {QString::number(aktuell)}, MB_OK | MB_ICONINFORMATION);
        return false;
    }
    MindestbestellwertPruefen(beleg);
    return true;
}

void ListeOeffnen(TCustomAtrBst &beleg, QChar selektion, TCustomAtrBst *liste, const TOrderByData &sortierung)
{
    if (liste)
        beleg.CopyFilter(*liste);
    TCustomBTDrucken::ApplyOrder(beleg, sortierung);
    if (selektion == u'M')
        beleg.Set_FltMark(1);
    beleg.Open();
}

// Whether the run asks about continued documents, or the tick answered for all.
enum class TFortgefuehrt { Fragen, AlleJa, AlleNein };

bool FortgefuehrtBuchen(const TCustomAtrBst &beleg, TFortgefuehrt &antwort)
{
    if (antwort != TFortgefuehrt::Fragen)
        return antwort == TFortgefuehrt::AlleJa;
    const QString text = Format(QStringLiteral("Die Bestellung %s wurde unter der Nr. %s fortgeführt. Das Buchen "
                                               "dieser Bestellung kann zur Doppelbuchung führen, wenn die fortgeführte "
                                               "Bestellung ebenfalls gebucht wird/ist.\r\n\r\nMöchten Sie diese "
                                               "Bestellung jetzt buchen? (Bei \"Nein\" wird die Bestellung nicht "
                                               "ausgedruckt)"),
                                {beleg.Get_AUFTRAGNR().trimmed(), beleg.Get_FATRAUFTRAGNR().trimmed()});
    // Yes may post the goods a second time: without a person the document
    // stays unposted.
    const int ergebnis = MsgBoxKeepingData(nullptr, text, MB_YESNO | MB_ICONQUESTION | MB_NEVERSHOWAGAIN, mrNo);
    const bool ja = std::abs(ergebnis) == mrYes;
    if (ergebnis < 0)
        antwort = ja ? TFortgefuehrt::AlleJa : TFortgefuehrt::AlleNein;
    return ja;
}

int AndereArten(TCustomAtrBst &beleg, int kind)
{
    int anzahl = 0;
    for (beleg.First(); !beleg.Eof(); beleg.Next())
        anzahl += beleg.Get_AUFTRAGART() != kind ? 1 : 0;
    return anzahl;
}

// A marked or listed run posts every document as the printed kind: a
// purchase order in a run of goods receipts would move its goods into
// stock. That is asked once, before anything is posted.
bool AndereArtenBuchen(TCustomAtrBst &beleg, int kind)
{
    const int anzahl = AndereArten(beleg, kind);
    if (anzahl == 0)
        return true;
    const QString art = kBestellArtHinweise[std::size_t(kind - 1)];
    const QString text = Format(QStringLiteral("%d der gewählten Bestellungen haben eine andere Bestellart als "
                                               "\"%s\".\r\n\r\nSollen diese Bestellungen trotzdem als \"%s\" gebucht "
                                               "und gedruckt werden? (Bei \"Nein\" werden sie weder gebucht noch "
                                               "gedruckt)"),
                                {anzahl, art, art});
    return MsgBoxKeepingData(nullptr, text, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, mrNo) == mrYes;
}

// The documents of one run: which are kept, and the posting of each in a
// transaction of its own.
class TPostenLauf {
public:
    TPostenLauf(const TBestellungEinstellungen &einstellungen, int kind, QChar selektion)
        : FEinstellungen(einstellungen), FKind(kind), FSelektion(selektion), FModus(einstellungen.MenBuchenModus(kind))
    {
    }

    void Alle(TCustomAtrBst &beleg, TDruckenBestellung &drucken)
    {
        const bool andereArten = FSelektion == u'E' || AndereArtenBuchen(beleg, FKind);
        for (beleg.First(); !beleg.Eof(); beleg.Next()) {
            if (!andereArten && beleg.Get_AUFTRAGART() != FKind)
                continue;
            if (BuchenNoetig(beleg, FModus) && beleg.Get_FORTGEFUEHRTLFDNR() != 0
                && !FortgefuehrtBuchen(beleg, FFortgefuehrt))
                continue;
            Buchen(beleg);
            drucken.LfdnrListe.Add(beleg.Get_LFDNR());
        }
    }

private:
    void Buchen(TCustomAtrBst &beleg)
    {
        // The check asks and may open dialogs: before the transaction. Its
        // answer does not keep the document from being printed.
        if (FEinstellungen.SernrBuchen(beleg.Get_AUFTRAGART()))
            SernrCheckAtrpos(beleg);
        const bool bestand = FModus != u"N" && BuchenNoetig(beleg, FModus) && !beleg.Get_ERLEDIGT();
        try {
            BelegBuchen(beleg, bestand ? FModus : QStringLiteral("N"), false, [&] {
                if (FModus == u"B" && FEinstellungen.OPBuchenModus(FKind) != u"N")
                    AtrOpoBuchen(beleg, FSelektion != u'E', FEinstellungen.SkontoArtikel);
                Kennzeichnen(beleg, FKind);
            });
        } catch (const ELagerSperre &) {
            // Another user holds an article still after the retries: the
            // posting was rolled back whole, and the next print of the
            // document posts it. The run goes on with the document printed.
            MsgBox(nullptr, QStringLiteral("Artikelbestand kann nicht gebucht werden!"), QStringLiteral("Druck"),
                   MB_OK | MB_ICONINFORMATION);
            TBelegBuchung nurKennzeichen(beleg);
            Kennzeichnen(beleg, FKind);
            nurKennzeichen.Commit();
        }
    }

    const TBestellungEinstellungen &FEinstellungen;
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
        DGS().LogException(e, QStringLiteral("TBestellungDruckLauf: Artikel nicht aktualisiert."));
    }
}

} // namespace

TBestellungDruckLauf::TBestellungDruckLauf(const TBestellungEinstellungen &einstellungen)
    : FEinstellungen(einstellungen)
{
}

QString TBestellungDruckLauf::ModulCode(int kind)
{
    return BestellArtGueltig(kind) ? QStringLiteral("BstL") + kBestellArtKuerzel[std::size_t(kind - 1)] : QString();
}

QChar TBestellungDruckLauf::SelektionsBuchstabe(int printSelektion)
{
    return printSelektion == 1 ? u'M' : printSelektion == 2 ? u'A' : u'E';
}

QString TBestellungDruckLauf::SelektionCaption(int printSelektion)
{
    const QString wahl = printSelektion == 1   ? QStringLiteral("markierte Bestellungen")
                         : printSelektion == 2 ? QStringLiteral("alle aufgelisteten Bestellungen")
                                               : QStringLiteral("aktuelle Bestellung");
    return Format(QStringLiteral("Selektion: %s"), {wahl});
}

void TBestellungDruckLauf::DruckePos(int kind, bool mail)
{
    if (!BestellArtGueltig(kind))
        return;
    OffeneBearbeitungSpeichern(Liste);
    if (!FormPasswordOK(RechtDrucken) || !FormPasswordOK(RechtBuchen))
        return;
    const QChar selektion = SelektionsBuchstabe(PrintSelektion);
    const qint64 aktuell = AktuelleLfdnr(Liste);
    const auto nachlauf = qScopeGuard(ArtikelAktualisieren);
    TZNObjHandle<TBestellung> beleg = TBestellung::GetObjHandle();
    PrepareListWindowObject(*beleg);
    auto drucken = std::make_unique<TDruckenBestellung>(QStringLiteral("L"));
    if (selektion == u'E') {
        if (!AktuelleOeffnen(*beleg, aktuell))
            return;
    } else {
        ListeOeffnen(*beleg, selektion, Liste, Sortierung);
    }
    TPostenLauf(FEinstellungen, kind, selektion).Alle(*beleg, *drucken);
    // Nothing kept: no empty print dialog.
    if (drucken->LfdnrListe.GetCount() == 0 || !Drucken)
        return;
    drucken->ExtInit(kind);
    Drucken(ModulCode(kind), std::move(drucken), mail);
    if (Aktualisieren)
        Aktualisieren(aktuell);
}

void TBestellungDruckLauf::DruckeAktuelle(bool mail)
{
    if (AktuelleLfdnr(Liste) == 0)
        return;
    const int vorher = PrintSelektion;
    const auto zurueck = qScopeGuard([this, vorher] { PrintSelektion = vorher; });
    PrintSelektion = 0;
    DruckePos(Liste->Get_AUFTRAGART(), mail);
}
