#include "posting/opzahlung.h"

#include "base/format.h"
#include "base/formatsettings.h"
#include "base/zdmsgbox.h"
#include "base/zndb.h"
#include "base/znbcd.h"
#include "db/znprovider.h"
#include "model/atrlib.h"
#include "model/btobj.h"
#include "model/debikredinr.h"
#include "model/modelclock.h"
#include "model/objecttransaction.h"
#include "model/replacefields.h"
#include "posting/buchungstext.h"
#include "posting/fibuzeile.h"
#include "posting/opskonto.h"
#include "posting/opsperre.h"
#include "posting/postingerrors.h"
#include "posting/postingservices.h"
#include "schema/boundstatement.h"
#include "schema/btglobalsmod.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"

#include <QRegularExpression>
#include <QSet>

namespace {

bool OpHalvex() { return FibuAktiv() == QLatin1String("HX"); }

// The item of a document made as a cash invoice. (An item's BARRECHNUNG
// says the document was printed as one at some time, not that this item's
// money goes into the till: an invoice printed as a cash invoice is paid as
// such while it is printed, OpoZahlungEinzeln's barZahlung.)
bool OpBarrechnung(const TCustomOffpos &op)
{
    return op.Get_AUFTRAGLFDNR() != 0 && op.Get_ATRAUFTRAGART() == 5 && OpVerkauf(op);
}

QString OpSetting(const char *key) { return SysSetup().ReadString(QLatin1String(key)); }

// bar: the payment of a cash invoice (OpBarrechnung, or paid as one is printed).
QString OpGeldKto(const TCustomOffpos &op, bool bar)
{
    if (!OpVerkauf(op))
        return OpSetting("Bu_AufwGeldKto");
    return bar ? OpSetting("Bu_GeldKtoBar") : OpSetting("Bu_GeldKto");
}

QString OpErloesKtoEinzeln(const TCustomOffpos &op, bool bar)
{
    if (!OpHalvex())
        return op.Get_ADRNRKTO();
    if (!OpVerkauf(op))
        return GetErloesKto(OpSetting("Bu_AufwKto"), op);
    return GetErloesKto(OpSetting(bar ? "Bu_ErlKtoBar" : "Bu_ErlKto"), op);
}

// ---- the accounting line of a payment ----------------------------------------------------

void BucheZahlEingFibu(const TCustomOffpos &op, TFibuSchreiber &fibu, const TZahlung &z)
{
    const bool verkauf = OpVerkauf(op);
    if (!ZahlungFibuZeilen(verkauf))
        return;
    const qint64 kunde = op.Get_AUFTRAGLFDNR() != 0 ? op.Get_ATRKUNDENLFDNR() : op.Get_KUNDENLFDNR();
    TZNObjHandle<TAdressen> adresse = OpTake<TAdressen>(op);
    if (kunde <= 0 || !adresse->OpenLfdnr(kunde)) {
        // A walk-in customer's payment stands; only its line has no account to go to.
        MsgBox(nullptr,
               QStringLiteral("Auftrag hat keine Kundennr!\r\n\r\nDie Zahlung über %1 %2 wurde gebucht, doch ihre "
                              "Buchung für die Fibu fehlt: Ohne %3 gibt es kein Konto, gegen das sie gebucht werden "
                              "könnte.")
                   .arg(MyPrintGPreis(z.Gesamt).trimmed(), FormatSettings().CurrencyString,
                        verkauf ? QStringLiteral("Kunden") : QStringLiteral("Lieferanten")),
               MB_OK | MB_ICONWARNING);
        return;
    }
    const QString konto = GetDebiKrediNr(*adresse);
    TFibuZeile zeile;
    zeile.Buchart = verkauf ? QStringLiteral("KD-ZE") : QStringLiteral("LFR-ZA");
    zeile.SollKto = verkauf ? z.GeldKto : konto;
    zeile.SollKtoArt = verkauf ? QStringLiteral("S") : QStringLiteral("K");
    zeile.HabenKto = verkauf ? konto : z.GeldKto;
    zeile.HabenKtoArt = verkauf ? QStringLiteral("D") : QStringLiteral("S");
    zeile.AuftragLfdnr = op.Get_AUFTRAGLFDNR();
    zeile.Datum = z.Datum;
    zeile.Brutto = z.Betrag;
    zeile.Netto = z.Betrag;
    zeile.SkontoProzent = z.SkontoProzent;
    zeile.Skonto = z.Skonto;
    zeile.Beleg = z.Beleg;
    zeile.Buchungstext = z.Buchungstext;
    fibu.Einfuegen(zeile);
}

// ---- the Halvex cash book ------------------------------------------------------------------

void BucheZahlEingHalvex(const TCustomOffpos &op, TFibuSchreiber &fibu, const TZahlung &z, const TBcd &betrag,
                         const QString &code, const QString &text)
{
    const bool verkauf = OpVerkauf(op);
    TFibuZeile zeile;
    zeile.Buchart = verkauf ? QStringLiteral("KD-ZE") : QStringLiteral("LFR-ZA");
    zeile.Datum = z.Datum;
    zeile.Brutto = betrag;
    zeile.Netto = betrag;
    zeile.Beleg = z.Beleg;
    zeile.SollKto = z.ErloesKto;
    zeile.HabenKto = z.GeldKto;
    zeile.SollKtoArt = zeile.HabenKtoArt = verkauf ? QStringLiteral("E") : QStringLiteral("A");
    zeile.AuftragLfdnr = op.Get_AUFTRAGLFDNR();
    zeile.Buchungstext = text;
    zeile.Steuersatz = code;
    fibu.Einfuegen(zeile);
}

void HalvexZeilen(const TCustomOffpos &op, TFibuSchreiber &fibu, const TZahlung &z)
{
    const QDateTime steuerDatum = op.Get_ATRDATUM().isValid() ? op.Get_ATRDATUM() : op.Get_RGDATUM();
    QString code[3];
    for (int i = 0; i < 3; ++i) {
        const TBTGStSatzItem *satz = FibuSteuern().FindSteuerSatz(QStringLiteral(" %1").arg(i));
        if (satz && satz->GUELTIGAB.isValid())
            code[i] = satz->StSatzHalvexAt(steuerDatum).trimmed();
        if (code[i].isEmpty())
            code[i] = QString::number(i);
    }
    const TBcd pay = z.Betrag;
    const TBcd netto1 = op.Get_ATRENDBETRAG1NETTO(), netto2 = op.Get_ATRENDBETRAG2NETTO();
    if (netto1.IsZero() || netto2.IsZero()) {
        const QString c = !op.Get_ATRSTEUER2().IsZero() && op.Get_ATRSTEUER1().IsZero() ? code[2]
                          : !op.Get_ATRSTEUER1().IsZero()                               ? code[1]
                                                                                         : code[0];
        BucheZahlEingHalvex(op, fibu, z, pay, c, z.Buchungstext);
        return;
    }
    const TBcd brutto1 = netto1 + op.Get_ATRSTEUER1(), brutto2 = netto2 + op.Get_ATRSTEUER2();
    if (MyRoundGPreis(pay) == MyRoundGPreis(op.Get_ATRENDBETRAG())) {
        BucheZahlEingHalvex(op, fibu, z, brutto1, code[1], z.Buchungstext);
        BucheZahlEingHalvex(op, fibu, z, brutto2, code[2], z.Buchungstext);
        // The tax-free part of the document belongs to the payment as well.
        const TBcd steuerfrei = pay - brutto1 - brutto2;
        if (!steuerfrei.IsZero())
            BucheZahlEingHalvex(op, fibu, z, steuerfrei, code[0], z.Buchungstext);
        return;
    }
    const bool ersterGroesser = brutto1 >= brutto2;
    const QString groesser = ersterGroesser ? code[1] : code[2];
    const TBcd klein = ersterGroesser ? brutto2 : brutto1;
    const TBcd teil1 = ersterGroesser ? pay - brutto2 : brutto1;
    const TBcd teil2 = ersterGroesser ? brutto2 : pay - brutto1;
    const bool nochNichtsBezahlt = op.Get_GEZAHLT().IsZero();
    if (pay >= klein && nochNichtsBezahlt) {
        BucheZahlEingHalvex(op, fibu, z, teil1, code[1], z.Buchungstext);
        BucheZahlEingHalvex(op, fibu, z, teil2, code[2], z.Buchungstext);
        return;
    }
    const bool markiert = nochNichtsBezahlt || op.Get_GEZAHLT() < klein;
    BucheZahlEingHalvex(op, fibu, z, pay, groesser,
                        markiert ? (QStringLiteral("> ") + z.Buchungstext).left(FibuBuchungstextBreite)
                                 : z.Buchungstext);
}

// ---- the payment row -----------------------------------------------------------------------

// The payment row's LFDNR.
qint64 ZahlungBuchen(TCustomOffpos &op, const TZahlung &z)
{
    TZNObjHandle<TQUmsatz> umsatz = OpTake<TQUmsatz>(op);
    const qint64 auftrag = op.Get_AUFTRAGLFDNR();
    const qint64 kunde = op.Get_KUNDENLFDNR();
    const int zahlnr =
        SelectValue(op.ZNDBProvider(),
                    auftrag != 0 ? QStringLiteral("select max(ZAHLNR) from UMSATZ where KUNDENLFDNR=:KUNDE and "
                                                  "AUFTRAGLFDNR=:AUFTRAG")
                                 : QStringLiteral("select max(ZAHLNR) from UMSATZ where KUNDENLFDNR=:KUNDE and "
                                                  "AUFTRAGLFDNR is null"),
                    {{QStringLiteral("KUNDE"), kunde}, {QStringLiteral("AUFTRAG"), auftrag}})
            .toInt();
    umsatz->OpenEmpty();
    umsatz->Insert();
    umsatz->Set_AUFTRAGLFDNR(int(auftrag));
    umsatz->Set_KUNDENLFDNR(int(kunde));
    umsatz->Set_ART(op.Get_ART());
    umsatz->Set_ZAHLNR(zahlnr + 1);
    // The money received: the row, the item's GEZAHLT and the accounting
    // lines (the payment's with its fee and interest lines) agree.
    umsatz->Set_ZAHLBETRAG(z.Gesamt);
    umsatz->Set_ZAHLDATUM(z.Datum);
    umsatz->Set_GELDKTO(z.GeldKto);
    umsatz->Set_ERLOESKTO(z.ErloesKto);
    umsatz->Set_BELEG(z.Beleg);
    umsatz->Post();
    if (kunde > 0)
        ExecBound(op.ZNDBProvider(),
                  QStringLiteral("update ADRESSEN set UMSATZ=coalesce(UMSATZ, 0)+:BETRAG where LFDNR=:LFDNR"),
                  {{QStringLiteral("BETRAG"), QVariant::fromValue(z.Gesamt)}, {QStringLiteral("LFDNR"), kunde}});
    return umsatz->Get_LFDNR();
}

bool OpSkontoVerfallen(const TCustomOffpos &op, const QDateTime &datum)
{
    return op.Get_SKONTOBIS().isValid() && datum.date() > op.Get_SKONTOBIS().date();
}

// What the item owes of its amount when the cash discount is not taken.
TBcd OpOffenOhneSkonto(const TCustomOffpos &op)
{
    return MyRoundGPreis(op.Get_AUFTRAGSWERT() - op.Get_GEZAHLT() - op.Get_GUTSCHRIFT());
}

// The open amount on the payment day: without the cash discount once its deadline has passed.
TBcd OpOffenAm(const TCustomOffpos &op, const QDateTime &datum)
{
    if (OpSkontoVerfallen(op, datum))
        return OpOffenOhneSkonto(op);
    return MyRoundGPreis(op.Get_AUFTRAGSWERT() - op.Get_GEZAHLT() - op.Get_GUTSCHRIFT() - op.Get_SKONTOBETRAG());
}

// The open amount of the payment day stored, before a payment is split
// against it: after the discount's deadline the discount is open again.
void OpOffenAmZahltag(TCustomOffpos &op, const QDateTime &datum)
{
    op.Edit();
    op.Set_OFFENERBETRAG(OpOffenAm(op, datum));
    op.Post();
}

// What a charge or the discount of the item takes of the rest of a
// payment: at most all of it, and nothing of a rest of the other sign.
TBcd OpAnteil(const TBcd &rest, const TBcd &betrag)
{
    if (rest.IsZero() || betrag.IsZero() || (rest < TBcd()) != (betrag < TBcd()))
        return TBcd();
    return rest.Abs() < betrag.Abs() ? rest : betrag;
}

// Inside the deadline the part of a payment beyond the discounted amount
// is discount not taken: the item's discount shrinks by it, at most to
// nothing, and its open amount grows by it. After the deadline the
// discount is open again already.
void OpSkontoNichtGenommen(TCustomOffpos &op, const TBcd &rest, const QDateTime &datum)
{
    if (OpSkontoVerfallen(op, datum))
        return;
    const TBcd teil = OpAnteil(rest, op.Get_SKONTOBETRAG());
    if (teil.IsZero())
        return;
    op.Edit();
    op.Set_BCD_SKONTOBETRAG(op.Get_SKONTOBETRAG() - teil);
    op.CalcSkontoProzent();
    op.Set_OFFENERBETRAG(OpOffenAm(op, datum));
    op.Post();
}

// An item of a negative amount, a credit note: the marked items of its
// customer are settled against it and take no cash discount, as no money
// comes in for it.
bool OpGutschrift(const TCustomOffpos &op)
{
    return op.Get_AUFTRAGSWERT() < TBcd();
}

// Less than a cent left settles the item.
bool OpBeglichen(const TBcd &rest)
{
    const TBcd gerundet = MyRoundGPreis(rest);
    return gerundet.IsZero() || gerundet.Abs() < TBcd::Parse(QStringLiteral("0.01"));
}

// What to say when the item's payment has no money account although its
// accounting line needs one: not for a walk-in customer's item, whose
// payment writes no line.
QString GeldKontoFehltFuer(const TCustomOffpos &op, bool bar)
{
    const qint64 kunde = op.Get_AUFTRAGLFDNR() != 0 ? op.Get_ATRKUNDENLFDNR() : op.Get_KUNDENLFDNR();
    return kunde > 0 ? OpGeldKontoFehlt(OpVerkauf(op), bar) : QString();
}

// A payment whose accounting line would have no money account books nothing.
void GeldKontoPruefen(const TCustomOffpos &op, const QString &geldKto, bool bar)
{
    const QString fehlt = GeldKontoFehltFuer(op, bar);
    if (!fehlt.isEmpty() && geldKto.trimmed().isEmpty())
        throw EOpBuchung(fehlt + QStringLiteral("\r\n\r\nDie Zahlung wurde nicht gebucht."));
}

// Splits the payment: beyond the open amount it pays the dunning fee, then
// the dunning interest the item holds, each at most that, then the cash
// discount the customer did not take; what is left beyond them is a
// payment as well (the customer's credit, a negative open amount), never
// interest the item does not hold. Books it, and settles the item when less
// than a cent is left.
void OpBezahlen(TCustomOffpos &op, TFibuSchreiber &fibu, TZahlung z, bool nurSkontierbar, bool absolut, bool bar)
{
    // What earlier payments paid of the fee and interest is paid: only what
    // is still open of them is split off, after what the invoice still owes.
    const TOpMahnkosten mahnkosten = op.Mahnkosten();
    const TBcd offen = mahnkosten.Offen;
    TBcd gebuehr, zinsen;
    if (absolut ? z.Gesamt.Abs() > offen.Abs() : z.Gesamt > offen) {
        const TBcd ueber = z.Gesamt - offen;
        gebuehr = OpAnteil(ueber, mahnkosten.GebuehrOffen);
        zinsen = OpAnteil(ueber - gebuehr, mahnkosten.ZinsenOffen);
        OpSkontoNichtGenommen(op, ueber - gebuehr - zinsen, z.Datum);
    }
    z.Betrag = z.Gesamt - gebuehr - zinsen;
    const bool halvex = OpHalvex();
    if (!halvex) {
        GeldKontoPruefen(op, z.GeldKto, bar);
        MahnKontenPruefen(op, gebuehr, zinsen);
    }
    // The discount this payment takes: the item's, when it settles the item inside the deadline.
    if (OpBeglichen(OpGesamt(op) - z.Gesamt) && !OpSkontoVerfallen(op, z.Datum)) {
        z.Skonto = op.Get_SKONTOBETRAG();
        z.SkontoProzent = op.Get_SKONTO();
    }
    OpoZahlung(op, fibu, z);
    if (!halvex)
        BucheMahngebuehr(op, fibu, gebuehr, zinsen, z.Datum, z.Beleg, z.Buchungstext, z.GeldKto);
    if (!OpBeglichen(OpGesamt(op)))
        return;
    if (op.Get_AUFTRAGLFDNR() != 0)
        ExecBound(op.ZNDBProvider(),
                  QStringLiteral("update AUFTRAG set ERLEDIGT='J', ALSBEZAHLTGEBUCHT='J' where LFDNR=:LFDNR"),
                  {{QStringLiteral("LFDNR"), op.Get_AUFTRAGLFDNR()}});
    // A discount whose deadline had passed was not granted: the payment
    // covered it, so there is nothing to book.
    if (!halvex && !OpSkontoVerfallen(op, z.Datum))
        BucheSkonto(op, fibu, z.Beleg, nurSkontierbar, z.Buchungstext, z.Datum);
    op.Delete();
}

// The dialog when asked for, before any transaction; its date is remembered
// for the next one. A payment needs a day: without one it is booked today.
// False when the dialog was cancelled.
bool OpZahlungsDaten(TOPZahlE &d, bool mitDialog)
{
    if (mitDialog) {
        if (!ShowOPZahlE(d))
            return false;
        LetztesZahlungsdatum() = d.Datum;
    }
    if (!d.Datum.isValid())
        d.Datum = ModelToday();
    return true;
}

void OpMarkierteBezahlen(TCustomOffpos &op, const QList<qint64> &posten, const TOPZahlE &d, bool verkauf,
                         bool nurSkontierbar)
{
    // Every item is locked before the first is paid: a conflict leaves all
    // unpaid. An item another user settled or deleted meanwhile is left out.
    QList<qint64> da;
    QSet<qint64> mitGutschrift;
    for (qint64 lfdnr : posten)
        if (op.OpenLfdnr(lfdnr) && OpZeilenSperren(op, TSperrVorgang::Zahlung)) {
            da << lfdnr;
            if (OpGutschrift(op))
                mitGutschrift << op.Get_KUNDENLFDNR();
        }
    TFibuSchreiber fibu(op.ZNDBProvider());
    for (qint64 lfdnr : da) {
        if (!op.OpenLfdnr(lfdnr))
            continue;
        TZahlung z;
        z.Datum = d.Datum;
        z.GeldKto = d.GeldKto;
        z.ErloesKto = d.ErloesKto;
        z.Beleg = d.Beleg.isEmpty() ? GetBuchungsBeleg(op) : d.Beleg;
        z.Buchungstext = GetBuchungstext(ZahlungTextVorlage(verkauf), op).left(FibuBuchungstextBreite);
        // Paid in full: after the discount's deadline that is the amount without it.
        OpOffenAmZahltag(op, z.Datum);
        if (mitGutschrift.contains(op.Get_KUNDENLFDNR()))
            OpSkontoNichtGenommen(op, op.Get_SKONTOBETRAG(), z.Datum);
        z.Gesamt = OpGesamt(op);
        OpBezahlen(op, fibu, z, nurSkontierbar, false, OpBarrechnung(op));
    }
}

// What is left of a payment's text names a field it has not, a position's
// ("#ARTIKELNR" of the standard template): a payment has no position, so
// the placeholder goes, with the blank before it.
QString OhnePlatzhalter(QString text)
{
    static const QRegularExpression uebrig(QStringLiteral("\\s?(\\[#[^\\]\\s]+\\]|#[^#\\s\\[\\]]+)(?=\\s|$)"));
    return text.remove(uebrig);
}

} // namespace

bool ZahlungFibuZeilen(bool verkauf)
{
    const QString aktiv = FibuAktiv();
    return aktiv != QLatin1String("N") && aktiv != QLatin1String("HX")
           && SysSetup().ReadBool(verkauf ? QStringLiteral("FibuZEUebergabe") : QStringLiteral("FibuZAUebergabe"));
}

QString OpGeldKontoFehlt(bool verkauf, bool barrechnung)
{
    if (!ZahlungFibuZeilen(verkauf))
        return QString();
    const QString einstellung = !verkauf     ? QStringLiteral("Zahl.ausgang")
                                : barrechnung ? QStringLiteral("Geldkonto Zahlungseingang\" - \"dito. für Barrechnungen")
                                              : QStringLiteral("Geldkonto Zahlungseingang");
    return Format(QStringLiteral("Für diese Zahlung ist kein Geldkonto eingetragen.\r\nBitte tragen Sie bei "
                                 "\"Geldkonto\" das Konto ein, über das die Zahlung geht. Vorgegeben wird es im Menü "
                                 "\"Einstellungen/Programmoptionen: Schnittstelle - Fibu\" auf der Seite \"Konten\" bei "
                                 "\"%s\"."),
                  {einstellung});
}

bool OpVerkauf(const TCustomOffpos &op)
{
    if (op.Get_AUFTRAGLFDNR() != 0 && !op.Get_ATRART().isEmpty())
        return op.Get_ATRART() == QLatin1String("A");
    return op.Get_ART() != QLatin1String("B");
}

TBcd OpGesamt(const TCustomOffpos &op)
{
    return op.Get_OFFENERBETRAG() + op.Get_MAHNGEBUEHR() + op.Get_MAHNZINSBETRAG();
}

QString ZahlungTextVorlage(bool verkauf)
{
    return OpSetting(verkauf ? "FibuZEBuchtext" : "FibuZABuchtext");
}

QString GetBuchungsBeleg(const TCustomOffpos &op)
{
    return StringReplaceFields(OpSetting(OpVerkauf(op) ? "FibuZEBeleg" : "FibuZABeleg"), op, TReplaceValue::Trimmed);
}

QString GetBuchungstext(const QString &vorlage, const TCustomOffpos &op)
{
    // The item of a document names the document's date, as the document's own lines do.
    const QDateTime datum = op.Get_AUFTRAGLFDNR() != 0 ? op.Get_ATRDATUM() : op.Get_RGDATUM();
    QString text = StringReplaceFields(BuchungstextDaten(vorlage, datum, op.Get_ATRRGDATUM()), op,
                                       TReplaceValue::Trimmed);
    const QString nummer = op.Get_ATRAUFTRAGNR().trimmed();
    const QString kunde = op.Get_ATRKUNDENNR().trimmed();
    text.replace(QStringLiteral("#RGNR"), nummer, Qt::CaseInsensitive);
    text.replace(QStringLiteral("#BESTNR"), nummer, Qt::CaseInsensitive);
    text.replace(QStringLiteral("#KDNR"), kunde, Qt::CaseInsensitive);
    text.replace(QStringLiteral("#LFRNR"), kunde, Qt::CaseInsensitive);
    return OhnePlatzhalter(text);
}

QString GetBuchungstext(const QString &vorlage, const TCustomAtrBst &beleg)
{
    return OhnePlatzhalter(StringReplaceFields(BuchungstextDaten(vorlage, beleg.Get_DATUM(), beleg.Get_RGDATUM()),
                                               beleg, TReplaceValue::Trimmed));
}

QString GetErloesKto(const QString &einstellung, const TCustomOffpos &op)
{
    QString wert = einstellung;
    const QString gross = wert.toUpper();
    if (gross == QLatin1String("#KDKTO") || gross == QLatin1String("#KDNR"))
        wert = gross;
    if (!wert.startsWith(u'#'))
        return wert;
    QString konto = op.Get_ADRNR();
    if (wert.toUpper() == QLatin1String("#KDKTO") && !op.Get_ADRNRKTO().trimmed().isEmpty())
        konto = op.Get_ADRNRKTO();
    konto = konto.trimmed().left(6);
    return wert.replace(wert.toUpper(), konto, Qt::CaseSensitive);
}

void OpoZahlung(TCustomOffpos &op, TFibuSchreiber &fibu, const TZahlung &z)
{
    // The payment row first: every accounting line written from here on
    // (its own, its fee and interest, the discount it settles) names it.
    fibu.Zahlung = ZahlungBuchen(op, z);
    const QString aktiv = FibuAktiv();
    if (aktiv == QLatin1String("HX"))
        HalvexZeilen(op, fibu, z);
    else if (aktiv != QLatin1String("N"))
        BucheZahlEingFibu(op, fibu, z);
    op.Edit();
    op.Set_GEZAHLT(op.Get_GEZAHLT() + z.Gesamt);
    op.Set_OFFENERBETRAG(OpOffenAm(op, z.Datum));
    op.Post();
}

bool OpoZahlungEinzeln(TCustomOffpos &op, bool mitDialog, bool nurSkontierbar, bool barZahlung)
{
    if (!op.ExistsDS())
        return false;
    const TBcd gesamt = OpGesamt(op);
    if (gesamt.IsZero() && op.Get_SKONTOBETRAG().IsZero()) {
        MsgBox(nullptr, QStringLiteral("Es ist kein Betrag mehr offen. Löschen Sie den offenen Posten deshalb bitte "
                                       "manuell!"),
               QStringLiteral("Zahlung unmöglich"), MB_OK | MB_ICONINFORMATION);
        return false;
    }
    const bool verkauf = OpVerkauf(op);
    TOPZahlE d;
    d.OffenerBetrag = gesamt;
    d.OffenOhneSkonto = OpOffenOhneSkonto(op) + op.Get_MAHNGEBUEHR() + op.Get_MAHNZINSBETRAG();
    d.Zahlbetrag = gesamt;
    d.SkontoBis = op.Get_SKONTOBIS();
    d.SkontoBetrag = op.Get_SKONTOBETRAG();
    d.Verkauf = verkauf;
    // A cash invoice is paid in cash on the day, into the till.
    const bool bar = barZahlung || OpBarrechnung(op);
    d.Datum = bar ? ModelToday() : LetztesZahlungsdatum();
    d.ErloesKto = OpErloesKtoEinzeln(op, bar);
    d.Beleg = GetBuchungsBeleg(op);
    d.Buchungstext = GetBuchungstext(ZahlungTextVorlage(verkauf), op).left(FibuBuchungstextBreite);
    d.GeldKto = OpGeldKto(op, bar);
    d.GeldKtoFehlt = GeldKontoFehltFuer(op, bar);
    if (!OpZahlungsDaten(d, mitDialog))
        return false;
    OpVersuchen(op, [&] {
        if (!OpZeilenSperren(op, TSperrVorgang::Zahlung))
            throw EOpBuchung(OpWegText(op));
        // The amount was chosen against what the item owed then.
        if (OpGesamt(op) != gesamt)
            throw EOpBuchung(OpGeaendertText(op, gesamt));
        OpOffenAmZahltag(op, d.Datum);
        TFibuSchreiber fibu(op.ZNDBProvider());
        TZahlung z;
        z.Gesamt = d.Zahlbetrag;
        z.Datum = d.Datum;
        z.Beleg = d.Beleg;
        z.ErloesKto = d.ErloesKto;
        z.GeldKto = d.GeldKto;
        z.Buchungstext = d.Buchungstext;
        OpBezahlen(op, fibu, z, nurSkontierbar, true, bar);
    });
    return true;
}

bool OpoZahlungMarkierte(TCustomOffpos &op, bool verkauf, bool nurSkontierbar)
{
    QList<qint64> posten;
    QSet<qint64> mitGutschrift;
    for (op.First(); !op.Eof(); op.Next()) {
        posten << op.Get_LFDNR();
        if (OpGutschrift(op))
            mitGutschrift << op.Get_KUNDENLFDNR();
    }
    // The sum the dialog shows is what the items are paid with.
    TBcd summe;
    for (op.First(); !op.Eof(); op.Next())
        summe += mitGutschrift.contains(op.Get_KUNDENLFDNR())
                     ? OpOffenOhneSkonto(op) + op.Get_MAHNGEBUEHR() + op.Get_MAHNZINSBETRAG()
                     : OpGesamt(op);
    if (posten.isEmpty())
        return false;
    op.First();
    TOPZahlE d;
    d.Verkauf = verkauf;
    d.SummeMarkierte = summe;
    d.AnzahlMarkierte = int(posten.size());
    d.Datum = LetztesZahlungsdatum();
    d.ErloesKto = OpHalvex() ? GetErloesKto(OpSetting(verkauf ? "Bu_ErlKto" : "Bu_AufwKto"), op) : op.Get_ADRNRKTO();
    d.Buchungstext = ZahlungTextVorlage(verkauf);
    d.GeldKto = OpSetting(verkauf ? "Bu_GeldKto" : "Bu_AufwGeldKto");
    d.GeldKtoFehlt = OpGeldKontoFehlt(verkauf, false);
    if (!OpZahlungsDaten(d, true))
        return false;
    OpVersuchen(op, [&] { OpMarkierteBezahlen(op, posten, d, verkauf, nurSkontierbar); });
    return true;
}
