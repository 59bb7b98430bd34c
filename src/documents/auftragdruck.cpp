/*
 * Gives the shared print run its sales-side answers: what may be printed as which kind, which
 * dates are filled, how a cash payment is settled, and what the user is asked or told. The run
 * calls these overrides with a kind from 1 to 6, and the name and abbreviation arrays are read at
 * kind - 1. Most methods only decide or build text; Datieren changes the document,
 * NachOffenemPosten books a payment and can stop the run by an exception, and Uebergeben passes
 * the print data to the Drucken callback.
 */
#include "documents/auftragdruck.h"

#include "base/format.h"
#include "base/zdmsgbox.h"
#include "db/prgdata.h"
#include "documents/auftragfilter.h"
#include "documents/druckenbeleg.h"
#include "model/btobj_documents.h"
#include "model/btobj_openitems.h"
#include "model/modelclock.h"
#include "model/offposobj.h"
#include "posting/gutschriftpruefung.h"
#include "posting/opzahlung.h"
#include "schema/btsetupobj.h"
#include "schema/miscdbmod.h"
#include "schema/setupstores.h"

namespace {

// Guards the lookups at kind - 1: kind 0 would otherwise turn into a huge unsigned index.
bool AuftragArtGueltig(int kind) { return kind >= 1 && kind <= 6; }

// Fills an empty date and leaves an existing one alone, so printing again later keeps the first
// date.
void DatumWennLeer(TCustomAtrBst &beleg, const char *spalte)
{
    TField &feld = beleg.FieldByName(QLatin1String(spalte));
    if (BelegTagLeer(feld.AsDateTime()))
        feld.SetAsDateTime(ModelToday());
}

} // namespace

// Both arguments are kept as references. They must outlive this object, and changes made to them
// show at the next call.
TAuftragDruckLauf::TAuftragDruckLauf(const TAuftragEinstellungen &einstellungen, const TAtrBstNamen &namen)
    : FEinstellungen(einstellungen), FNamen(namen)
{
}

QString TAuftragDruckLauf::ModulCode(int kind)
{
    // A kind outside 1 to 6 yields an empty code instead of reading past the array.
    return AuftragArtGueltig(kind) ? QStringLiteral("AtrL") + kAuftragArtKuerzel[std::size_t(kind - 1)] : QString();
}

QString TAuftragDruckLauf::SelektionCaption(int printSelektion)
{
    // Values other than 1 and 2 count as the current document.
    const QString wahl = printSelektion == 1   ? QStringLiteral("markierte Aufträge")
                         : printSelektion == 2 ? QStringLiteral("alle aufgelisteten Aufträge")
                                               : QStringLiteral("aktueller Auftrag");
    return Format(QStringLiteral("Selektion: %s"), {wahl});
}

QString TAuftragDruckLauf::MenBuchen(int kind) const { return FEinstellungen.MenBuchenModus(kind); }
QString TAuftragDruckLauf::OPBuchen(int kind) const { return FEinstellungen.OPBuchenModus(kind); }
bool TAuftragDruckLauf::SernrBuchen(int kind) const { return FEinstellungen.SernrBuchen(kind); }
bool TAuftragDruckLauf::SkontoArtikel() const { return FEinstellungen.SkontoArtikel; }

// The out parameter and the returned handle refer to the same object. The raw pointer carries no
// ownership, so use it only while the handle is held.
TZNObjHandle<TZNDBObject> TAuftragDruckLauf::NeuerBeleg(TCustomAtrBst *&beleg) const
{
    TAuftrag *auftrag = TAuftrag::GetObj();
    beleg = auftrag;
    return TZNObjHandle<TZNDBObject>(auftrag);
}

std::unique_ptr<TCustomDruckenBeleg> TAuftragDruckLauf::NeueDruckdaten() const
{
    // Uebergeben casts the print data back to TDruckenAuftrag without a check, so the class made
    // here and the cast there must change together.
    return std::make_unique<TDruckenAuftrag>(QStringLiteral("L"));
}

bool TAuftragDruckLauf::AktuelleDruckbar(const TCustomAtrBst &beleg, int kind) const
{
    // Kind 9 ranks as an invoice, kind 4: it passes for kinds 1 to 4 and is refused for 5 and 6
    // while the lock is on.
    const int eigene = beleg.Get_AUFTRAGART() == 9 ? 4 : beleg.Get_AUFTRAGART();
    // A document may be printed as its own kind or an earlier one. A delivery note (3) printed as
    // an invoice (4) fails 3 >= 4 and gets the message, while an invoice printed as a delivery
    // note passes.
    if (SysSetup().ReadBoolDef(QStringLiteral("AtrHoehereAtrDrucken"), true) || eigene == 0 || eigene >= kind)
        return true;
    const QString eigenerName = AuftragArtGueltig(eigene) ? FNamen.Atr[std::size_t(eigene - 1)] : QString();
    // The requested kind is not checked here, unlike the document's own, so the caller must pass 1
    // to 6.
    const QString name = FNamen.Atr[std::size_t(kind - 1)];
    MsgBox(nullptr,
           Format(QStringLiteral("Ein(e) %s darf nicht als %s gedruckt werden.\r\n\r\nWählen Sie ggfs. "
                                 "\"Aktionen > Fortführen als\", um den vorhandenen Auftrag als %s "
                                 "fortzuführen!\r\n\r\n(Diese Sperre kann unter \"Einstellungen/Programmoptionen\" "
                                 "deaktiviert werden.)"),
                  {eigenerName, name, name}),
           MB_OK | MB_ICONERROR);
    return false;
}

// A cash invoice and a credit note are dated as invoices: their forms print
// the invoice date (and the date of delivery falls back on it), so an
// invoice printed as a cash invoice would otherwise go out and stay undated.
void TAuftragDruckLauf::Datieren(TCustomAtrBst &beleg, int kind) const
{
    // Indexed by kind - 1. Printing as kind 3 fills LSDATUM, and kinds 4, 5 and 6 share RGDATUM.
    static const char *const datum[] = {"ANDATUM", "ABDATUM", "LSDATUM", "RGDATUM", "RGDATUM", "RGDATUM"};
    if (AuftragArtGueltig(kind))
        DatumWennLeer(beleg, datum[kind - 1]);
    // Runs for every kind, even one outside the table.
    DatumWennLeer(beleg, "DATUM");
}

// A cash payment: the open item just made is paid through the payment
// dialog, in the document's transaction. A paid item is gone and the
// document finished, so printing it again pays nothing twice. A cash
// invoice says "Betrag dankend erhalten.": left unpaid (the dialog
// cancelled, part of the amount paid) it is neither posted nor printed.
void TAuftragDruckLauf::NachOffenemPosten(TCustomAtrBst &beleg, int kind, bool) const
{
    // Applies to invoices and cash invoices in open-item mode "B"; other cases leave the open item
    // untouched.
    if ((kind != 4 && kind != 5) || OPBuchen(kind) != u"B")
        return;
    TZNObjHandle<TOffposAtr> op = TOffposAtr::GetObjHandle();
    op->Set_FltAuftragLfdnr(beleg.Get_LFDNR());
    op->Open();
    if (op->IsEmpty())
        return;
    // Taken before the payment, which works on this same item. A cash invoice with nothing to pay
    // may keep its open item and still be printed.
    const bool nichtsOffen = OpGesamt(*op).IsZero() && op->Get_SKONTOBETRAG().IsZero();
    OpoZahlungEinzeln(*op, true, SkontoArtikel(), kind == 5);
    // An invoice may stay unpaid. For a cash invoice the open items are counted afresh by document
    // number after the dialog: 0 means fully paid, while a cancelled or partial payment leaves one
    // and leads to the exception.
    if (kind != 5 || nichtsOffen || CountOffposByAuftragLfdnr(beleg.Get_LFDNR()) == 0)
        return;
    // The method returns nothing, so the exception is what tells the run to stop. Only kind 5 gets
    // here, hence the fixed name index 4.
    throw EBarzahlungOffen(Format(QStringLiteral("Die %s %s wurde weder gebucht noch gedruckt: ihre Zahlung wurde "
                                                 "nicht oder nicht in voller Höhe gebucht, und gedruckt bestätigte sie "
                                                 "den Empfang des ganzen Betrags.\r\n\r\nDrucken Sie sie erneut, um "
                                                 "die Zahlung zu buchen."),
                                  {FNamen.Atr[4], beleg.Get_AUFTRAGNR().trimmed()}));
}

QString TAuftragDruckLauf::FortgefuehrtFrage(const TCustomAtrBst &beleg) const
{
    return Format(QStringLiteral("Der Auftrag %s wurde unter der Nr. %s fortgeführt. Das Buchen dieses Auftrages "
                                 "kann zur Doppelbuchung führen, wenn der fortgeführte Auftrag ebenfalls gebucht "
                                 "wird/ist.\r\n\r\nMöchten Sie diesen Auftrag jetzt buchen? (Bei \"Nein\" wird der "
                                 "Auftrag nicht ausgedruckt)"),
                  {beleg.Get_AUFTRAGNR().trimmed(), beleg.Get_FATRAUFTRAGNR().trimmed()});
}

QString TAuftragDruckLauf::FehltText(qint64 lfdnr) const
{
    return Format(QStringLiteral("Der Auftrag mit der laufenden Nummer %s ist nicht mehr vorhanden und wird "
                                 "nicht gedruckt."),
                  {QString::number(lfdnr)});
}

QString TAuftragDruckLauf::AndereArtenFrage(int anzahl, int kind) const
{
    // The kind must be 1 to 6. The name fills both text slots, after the count.
    const QString art = FNamen.Atr[std::size_t(kind - 1)];
    return Format(QStringLiteral("%d der gewählten Aufträge haben eine andere Auftragsart als \"%s\".\r\n\r\nSollen "
                                 "diese Aufträge trotzdem als \"%s\" gebucht und gedruckt werden? (Bei \"Nein\" werden "
                                 "sie weder gebucht noch gedruckt)"),
                  {anzahl, art, art});
}

QString TAuftragDruckLauf::KeineBelegeText(QChar selektion) const
{
    // 'M' stands for the marked documents; other characters get the text for an empty list.
    return selektion == u'M' ? QStringLiteral("Es wird nichts gedruckt: keiner der aufgelisteten Aufträge ist markiert.")
                             : QStringLiteral("Es wird nichts gedruckt: es sind keine Aufträge aufgelistet.");
}

bool TAuftragDruckLauf::BelegPasst(int kind, const TLaufBeleg &beleg) const
{
    // Kinds other than 6 pass without a database query. The check uses the list's own provider
    // when a list is set, and the program's provider otherwise.
    return kind != 6 || GutschriftSchreibtGut(Liste ? Liste->ZNDBProvider() : *PrgData().Provider, beleg.Lfdnr,
                                              beleg.Endbetrag);
}

QString TAuftragDruckLauf::BelegPasstNichtText(int kind, const QList<TLaufBeleg> &belege) const
{
    // Lists the refused documents by kind name and number, as in "Rechnung 1001" if kind 4 bears
    // that name. A kind outside 1 to 6, such as 9, is listed by number alone.
    QStringList namen;
    for (const TLaufBeleg &beleg : belege)
        namen << (AuftragArtGueltig(beleg.Art) ? FNamen.Atr[std::size_t(beleg.Art - 1)] + u' ' : QString())
                     + beleg.Auftragnr;
    const QString art = FNamen.Atr[std::size_t(kind - 1)];
    return Format(QStringLiteral("Ein Beleg mit einem Endbetrag über 0 oder mit einer Position, die eine positive "
                                 "Menge hat, ist keine Gutschrift: als \"%s\" gedruckt stünde der Betrag mit "
                                 "umgekehrtem Vorzeichen darauf, und gebucht würde er wie eine Rechnung. Nicht "
                                 "gedruckt: %s.\r\n\r\nGeben Sie die Mengen einer Gutschrift als Negativwert ein "
                                 "(z. B. -1), oder wählen Sie \"Aktionen > Fortführen als\", um eine Rechnung als "
                                 "\"%s\" fortzuführen!"),
                  {art, namen.join(QStringLiteral(", ")), art});
}

// Ownership moves through release() into a pointer of the derived class, so the data has one owner
// throughout. If no callback is set, the print data is destroyed on return and nothing is handed
// on.
void TAuftragDruckLauf::Uebergeben(const QString &modul, std::unique_ptr<TCustomDruckenBeleg> drucken, bool mail)
{
    if (Drucken)
        Drucken(modul, std::unique_ptr<TDruckenAuftrag>(static_cast<TDruckenAuftrag *>(drucken.release())), mail);
}
