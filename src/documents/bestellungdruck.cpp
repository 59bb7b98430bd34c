/*
 * Supplies the purchase side's answers to the shared print run: module codes, posting modes,
 * message texts, date stamps and a new document object with its print data. The modes come
 * straight from the window's settings. At the end of a run Uebergeben turns the print data back
 * into its purchase type and gives it to the window's Drucken hook.
 */
#include "documents/bestellungdruck.h"

#include "base/format.h"
#include "base/zdmsgbox.h"
#include "base/znbcd.h"
#include "db/prgdata.h"
#include "documents/bestellungfilter.h"
#include "documents/druckenbeleg.h"
#include "model/btobj_documents.h"
#include "model/modelclock.h"

namespace {

// The same range as the five entries of kBestellArtKuerzel and kBestellArtHinweise, which are
// indexed with kind - 1.
bool BestellArtGueltig(int kind) { return kind >= 1 && kind <= 5; }

// Applies to kind 2, "Bestellung", and needs a linked supplier, since the minimum is read from the
// supplier's data.
void MindestbestellwertPruefen(const TCustomAtrBst &beleg)
{
    if (beleg.Get_AUFTRAGART() != 2 || beleg.Get_KUNDENLFDNR() <= 0)
        return;
    // The net value is the total less both taxes: 119.00 - 19.00 - 0.00 = 100.00. A minimum of
    // 150.00 then brings up the message, one of 100.00 does not, and a minimum of zero or less
    // counts as none set.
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

} // namespace

// Keeps a reference, not a copy: the settings must outlive the run, and values the window reloads
// apply to the next print.
TBestellungDruckLauf::TBestellungDruckLauf(const TBestellungEinstellungen &einstellungen)
    : FEinstellungen(einstellungen)
{
}

QString TBestellungDruckLauf::ModulCode(int kind)
{
    // Kind 3 gives "BstLWE"; a kind outside 1 to 5 gives an empty string.
    return BestellArtGueltig(kind) ? QStringLiteral("BstL") + kBestellArtKuerzel[std::size_t(kind - 1)] : QString();
}

QString TBestellungDruckLauf::SelektionCaption(int printSelektion)
{
    // Any value other than 1 and 2 reads as the current document, matching the window's start
    // value 0.
    const QString wahl = printSelektion == 1   ? QStringLiteral("markierte Bestellungen")
                         : printSelektion == 2 ? QStringLiteral("alle aufgelisteten Bestellungen")
                                               : QStringLiteral("aktuelle Bestellung");
    return Format(QStringLiteral("Selektion: %s"), {wahl});
}

QString TBestellungDruckLauf::MenBuchen(int kind) const { return FEinstellungen.MenBuchenModus(kind); }
QString TBestellungDruckLauf::OPBuchen(int kind) const { return FEinstellungen.OPBuchenModus(kind); }
bool TBestellungDruckLauf::SernrBuchen(int kind) const { return FEinstellungen.SernrBuchen(kind); }
bool TBestellungDruckLauf::SkontoArtikel() const { return FEinstellungen.SkontoArtikel; }

TZNObjHandle<TZNDBObject> TBestellungDruckLauf::NeuerBeleg(TCustomAtrBst *&beleg) const
{
    TBestellung *bestellung = TBestellung::GetObj();
    // beleg is a plain pointer to the very object the returned handle holds, typed for access to
    // the document fields.
    beleg = bestellung;
    return TZNObjHandle<TZNDBObject>(bestellung);
}

std::unique_ptr<TCustomDruckenBeleg> TBestellungDruckLauf::NeueDruckdaten() const
{
    return std::make_unique<TDruckenBestellung>(QStringLiteral("L"));
}

bool TBestellungDruckLauf::AktuelleDruckbar(const TCustomAtrBst &beleg, int) const
{
    MindestbestellwertPruefen(beleg);
    // The minimum order value informs but does not stop the print, so the answer is true in every
    // case.
    return true;
}

// The order date of a purchase order, the cancellation date of a
// cancellation and a missing document date.
void TBestellungDruckLauf::Datieren(TCustomAtrBst &beleg, int kind) const
{
    // Only empty dates are filled, so printing again keeps the first stamp. The printed kind
    // decides here, not the kind stored in the document.
    if (kind == 2 && BelegTagLeer(beleg.Get_BESTELLDATUM()))
        beleg.Set_BESTELLDATUM(ModelNow());
    if (kind == 4 && BelegTagLeer(beleg.Get_STORNIERTAM()))
        beleg.Set_STORNIERTAM(ModelNow());
    if (BelegTagLeer(beleg.Get_DATUM()))
        beleg.Set_DATUM(ModelToday());
}

QString TBestellungDruckLauf::FortgefuehrtFrage(const TCustomAtrBst &beleg) const
{
    return Format(QStringLiteral("Die Bestellung %s wurde unter der Nr. %s fortgeführt. Das Buchen "
                                 "dieser Bestellung kann zur Doppelbuchung führen, wenn die fortgeführte "
                                 "Bestellung ebenfalls gebucht wird/ist.\r\n\r\nMöchten Sie diese "
                                 "Bestellung jetzt buchen? (Bei \"Nein\" wird die Bestellung nicht "
                                 "ausgedruckt)"),
                  {beleg.Get_AUFTRAGNR().trimmed(), beleg.Get_FATRAUFTRAGNR().trimmed()});
}

QString TBestellungDruckLauf::FehltText(qint64 lfdnr) const
{
    return Format(QStringLiteral("Die Bestellung mit der laufenden Nummer %s ist nicht mehr vorhanden und wird "
                                 "nicht gedruckt."),
                  {QString::number(lfdnr)});
}

QString TBestellungDruckLauf::AndereArtenFrage(int anzahl, int kind) const
{
    // kind must be 1 to 5, because it indexes the array directly. The name goes into the question
    // twice, for the differing kind and for the one to be printed.
    const QString art = kBestellArtHinweise[std::size_t(kind - 1)];
    return Format(QStringLiteral("%d der gewählten Bestellungen haben eine andere Bestellart als "
                                 "\"%s\".\r\n\r\nSollen diese Bestellungen trotzdem als \"%s\" gebucht "
                                 "und gedruckt werden? (Bei \"Nein\" werden sie weder gebucht noch "
                                 "gedruckt)"),
                  {anzahl, art, art});
}

QString TBestellungDruckLauf::KeineBelegeText(QChar selektion) const
{
    return selektion == u'M' ? QStringLiteral("Es wird nichts gedruckt: keine der aufgelisteten Bestellungen ist markiert.")
                             : QStringLiteral("Es wird nichts gedruckt: es sind keine Bestellungen aufgelistet.");
}

void TBestellungDruckLauf::Uebergeben(const QString &modul, std::unique_ptr<TCustomDruckenBeleg> drucken, bool mail)
{
    // The cast relies on NeueDruckdaten creating a TDruckenBestellung; change both together.
    // Ownership moves on to the hook, and if no hook is set the print data is freed on return.
    if (Drucken)
        Drucken(modul, std::unique_ptr<TDruckenBestellung>(static_cast<TDruckenBestellung *>(drucken.release())), mail);
}
