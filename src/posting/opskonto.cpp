#include "posting/opskonto.h"

#include "base/format.h"
#include "base/formatsettings.h"
#include "base/zdmsgbox.h"
#include "base/znbcd.h"
#include "db/znprovider.h"
#include "model/btobj.h"
#include "model/debikredinr.h"
#include "model/modelclock.h"
#include "model/objecttransaction.h"
#include "posting/fibuzeile.h"
#include "posting/opbuchung.h"
#include "posting/opzahlung.h"
#include "posting/postingerrors.h"
#include "posting/postingservices.h"
#include "posting/zahlungruecknahme.h"
#include "schema/boundstatement.h"
#include "schema/btglobalsmod.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"

#include <array>

namespace {

// The accounting account of the item's address; empty when it has none.
QString SkAdressKontoOderLeer(const TCustomOffpos &op)
{
    TZNObjHandle<TAdressen> adresse = OpTake<TAdressen>(op);
    if (op.Get_KUNDENLFDNR() <= 0 || !adresse->OpenLfdnr(op.Get_KUNDENLFDNR()))
        return QString();
    return GetDebiKrediNr(*adresse);
}

QString SkAdressKonto(const TCustomOffpos &op)
{
    const QString konto = SkAdressKontoOderLeer(op);
    if (konto.isEmpty())
        throw EOpBuchung(QStringLiteral("Auftrag hat keine Kundennr!"));
    return konto;
}

// A payment-side line: sales from the other account to the customer's,
// purchase from the supplier's to the other account.
TFibuZeile SkZeile(const TCustomOffpos &op, bool verkauf, const QString &anderesKonto, const QString &adressKonto,
                   const QDateTime &datum, const QString &beleg)
{
    TFibuZeile z;
    z.Buchart = verkauf ? QStringLiteral("KD-ZE") : QStringLiteral("LFR-ZA");
    z.SollKto = verkauf ? anderesKonto : adressKonto;
    z.SollKtoArt = verkauf ? QStringLiteral("S") : QStringLiteral("K");
    z.HabenKto = verkauf ? adressKonto : anderesKonto;
    z.HabenKtoArt = verkauf ? QStringLiteral("D") : QStringLiteral("S");
    z.AuftragLfdnr = op.Get_AUFTRAGLFDNR();
    z.Datum = datum;
    z.Beleg = beleg;
    return z;
}

// The discount of a payment on the tax key would go to no account: what is
// missing, and where it is set ("Steuer-Konten für Fibu-Schnittstelle").
[[noreturn]] void SkKontoFehlt(int schluessel, const char *feld, const TBcd &betrag)
{
    throw EOpBuchung(Format(
        QStringLiteral("Für das Skonto dieser Zahlung auf den Steuersatz %s (%s %s) ist kein Konto eingetragen.\r\n"
                       "Bitte tragen Sie im Menü \"Einstellungen/Programmoptionen: Steuersätze\" beim Steuersatz "
                       "%s über \"Fibu-Konten\" bei \"%s\" ein Konto ein.\r\n\r\nDie Zahlung wurde nicht gebucht."),
        {QString::number(schluessel), MyPrintGPreis(betrag).trimmed(), FormatSettings().CurrencyString,
         QString::number(schluessel), QString::fromUtf8(feld)}));
}

// The document's total in its three tax parts: the taxed parts (keys " 1",
// " 2") are their net amounts with the tax of the key's rate, each rounded
// to the cent; the tax-free part (" 0") is what they leave of the total. The
// parts thus add up to the total exactly.
std::array<TBcd, 3> BruttoTeile(const TBcd &gesamt, const TBcd &netto1, const TBcd &netto2, const TBcd (&satz)[3])
{
    const TBcd brutto1 = MyRoundGPreis(netto1 * (TBcd(1) + satz[1] / TBcd(100)));
    const TBcd brutto2 = MyRoundGPreis(netto2 * (TBcd(1) + satz[2] / TBcd(100)));
    return {gesamt - brutto1 - brutto2, brutto1, brutto2};
}

// The amount split over the parts in proportion to them, each share rounded
// to the cent; the largest part takes what the rounding leaves, so that the
// shares add up to the amount to the cent. Nothing when the parts are zero.
std::array<TBcd, 3> AufTeile(const TBcd &betrag, const std::array<TBcd, 3> &teil)
{
    std::array<TBcd, 3> anteil;
    const TBcd summe = teil[0] + teil[1] + teil[2];
    if (summe.IsZero())
        return anteil;
    int groesster = 0;
    for (int i = 1; i < 3; ++i)
        if (teil[i].Abs() > teil[groesster].Abs())
            groesster = i;
    TBcd verteilt;
    for (int i = 0; i < 3; ++i)
        if (i != groesster) {
            anteil[i] = MyRoundGPreis(betrag * teil[i] / summe);
            verteilt += anteil[i];
        }
    anteil[groesster] = betrag - verteilt;
    return anteil;
}

// The net of a gross amount at the rate, to the cent; the tax is what it
// leaves of the gross, so net and tax add up to the gross.
TBcd NettoAus(const TBcd &brutto, const TBcd &satz)
{
    return MyRoundGPreis(brutto / (TBcd(1) + satz / TBcd(100)));
}

} // namespace

QString OpAusbuchenOhneKonto()
{
    return QStringLiteral("Zum Ausbuchen ist kein Konto eingetragen.\r\nBitte tragen Sie bei \"ausbuchen:\" unter "
                          "\"Konto\" das Konto der Forderungsverluste ein.");
}

void BucheSkonto(const TCustomOffpos &op, TFibuSchreiber &fibu, const QString &beleg, bool nurSkontierbar,
                 const QString &text, const QDateTime &datum)
{
    const bool verkauf = OpVerkauf(op);
    const QDateTime steuerDatum = FibuTag(op.Get_ATRDATUM());
    if (!ZahlungFibuZeilen(verkauf) || op.Get_SKONTOBETRAG().IsZero())
        return;
    const TBcd basis = nurSkontierbar ? op.Get_ATRENDBETRAGSKONTIERBAR() : op.Get_ATRENDBETRAG();
    const TBcd netto[3] = {TBcd(), nurSkontierbar ? op.Get_ATRENDBETRAG1NETTOSKONTIERBAR() : op.Get_ATRENDBETRAG1NETTO(),
                           nurSkontierbar ? op.Get_ATRENDBETRAG2NETTOSKONTIERBAR() : op.Get_ATRENDBETRAG2NETTO()};
    if (basis.IsZero()) {
        MsgBox(nullptr, QStringLiteral("Skonto kann nicht gebucht werden, da Auftragsumme=0!"),
               MB_OK | MB_ICONINFORMATION);
        return;
    }
    if (op.Get_AUFTRAGSWERT() != op.Get_ATRENDBETRAG())
        MsgBox(nullptr, QStringLiteral("Hinweis: Der Auftragswert weicht vom Auftragswert des offenen Postens ab!"),
               MB_OK | MB_ICONINFORMATION);
    const QString fehlt = QStringLiteral("Steuersatz %s in Steuersatztabelle nicht gefunden!");
    const TBTGStSatzItem *satz[3];
    TBcd satzProzent[3];
    for (int i = 0; i < 3; ++i) {
        satz[i] = &FibuSteuerSchluessel(i, fehlt);
        satzProzent[i] = satz[i]->SteuerAt(steuerDatum);
    }
    // The discount the customer kept, split over the tax parts in gross: the
    // lines add up to it to the cent, whatever percentage of the total it is.
    const std::array<TBcd, 3> skonto =
        AufTeile(op.Get_SKONTOBETRAG(), BruttoTeile(basis, netto[1], netto[2], satzProzent));
    // Without an address the payment has said that its lines are missing.
    const QString konto = SkAdressKontoOderLeer(op);
    if (konto.isEmpty())
        return;
    const bool mitSkonto = SysSetup().ReadBool(QStringLiteral("FibuBucheSkonto"));
    const bool ustSkonti = SysSetup().ReadBool(QStringLiteral("FibuBucheUstSkonti"));
    // Every line is checked for its account before the first is written.
    QList<TFibuZeile> zeilen;
    const auto zeile = [&](int i, const QString &steuerKonto, const char *feld, const TBcd &betrag,
                           const QString &vorsatz) {
        if (steuerKonto.trimmed().isEmpty())
            SkKontoFehlt(i, feld, betrag);
        TFibuZeile z = SkZeile(op, verkauf, steuerKonto, konto, datum, beleg);
        z.Brutto = z.Netto = betrag;
        z.Buchungstext = vorsatz + text;
        zeilen << z;
    };
    for (int i = 0; i < 3; ++i) {
        if (skonto[i].IsZero())
            continue;
        // A taxed part's discount is its net and the tax correction; without
        // a line of its own for that, the tax stays in the discount's line.
        const bool steuerZeile = i > 0 && ustSkonti;
        const TBcd ohneSteuer = steuerZeile ? NettoAus(skonto[i], satzProzent[i]) : skonto[i];
        if (mitSkonto && !ohneSteuer.IsZero())
            zeile(i, verkauf ? satz[i]->SKTUmsStKtoAt(steuerDatum) : satz[i]->SKTVorStKtoAt(steuerDatum),
                  verkauf ? "Skonto-Kto. Ums.St." : "Skonto-Kto. Vorst.", ohneSteuer, QStringLiteral("Skonto: "));
        if (steuerZeile && !(skonto[i] - ohneSteuer).IsZero())
            zeile(i, verkauf ? satz[i]->UmsStKtoAt(steuerDatum) : satz[i]->VorStKtoAt(steuerDatum),
                  verkauf ? "Umsatzsteuerkonto" : "Vorsteuerkonto", skonto[i] - ohneSteuer,
                  QStringLiteral("Skonto-Mwst: "));
    }
    for (const TFibuZeile &z : zeilen)
        fibu.Einfuegen(z);
}

void MahnKontenPruefen(const TCustomOffpos &op, const TBcd &gebuehr, const TBcd &zinsen)
{
    const bool verkauf = OpVerkauf(op);
    if (!ZahlungFibuZeilen(verkauf))
        return;
    const auto pruefen = [&](const TBcd &betrag, const char *kunKto, const char *lfrKto, const char *was) {
        if (betrag.IsZero() || !SysSetup().ReadString(QLatin1String(verkauf ? kunKto : lfrKto)).trimmed().isEmpty())
            return;
        throw EOpBuchung(
            Format(QStringLiteral("Für %s dieser Zahlung (%s %s) ist kein Konto eingetragen.\r\nBitte tragen Sie im "
                                  "Menü \"Einstellungen/Programmoptionen: Schnittstelle - Fibu\" auf der Seite "
                                  "\"Konten\" bei \"Konto %s\" für %s ein Konto ein.\r\n\r\nDie Zahlung wurde nicht "
                                  "gebucht."),
                   {QString::fromUtf8(was), MyPrintGPreis(betrag).trimmed(), FormatSettings().CurrencyString,
                    QString::fromUtf8(was).section(u' ', 1),
                    verkauf ? QStringLiteral("Kunden") : QStringLiteral("Lieferanten")}));
    };
    pruefen(gebuehr, "FibuKunKtoMahngebuehr", "FibuLfrKtoMahngebuehr", "die Mahngebühr");
    pruefen(zinsen, "FibuKunKtoMahnzinsen", "FibuLfrKtoMahnzinsen", "die Mahnzinsen");
}

void BucheMahngebuehr(const TCustomOffpos &op, TFibuSchreiber &fibu, const TBcd &gebuehr, const TBcd &zinsen,
                      const QDateTime &datum, const QString &beleg, const QString &text, const QString &geldKto)
{
    const bool verkauf = OpVerkauf(op);
    if (!ZahlungFibuZeilen(verkauf) || (gebuehr.IsZero() && zinsen.IsZero()))
        return;
    MahnKontenPruefen(op, gebuehr, zinsen);
    const auto zeile = [&](const TBcd &betrag, const char *kunKto, const char *lfrKto, const QString &vorsatz) {
        if (betrag.IsZero())
            return;
        // From the money account the payment went to, to the fee's or interest's account.
        const QString konto = SysSetup().ReadString(QLatin1String(verkauf ? kunKto : lfrKto)).trimmed();
        TFibuZeile z;
        z.Buchart = verkauf ? QStringLiteral("KD-ZE") : QStringLiteral("LFR-ZA");
        z.SollKto = verkauf ? geldKto : konto;
        z.HabenKto = verkauf ? konto : geldKto;
        z.SollKtoArt = z.HabenKtoArt = QStringLiteral("S");
        z.AuftragLfdnr = op.Get_AUFTRAGLFDNR();
        z.Datum = datum;
        z.Brutto = z.Netto = betrag;
        z.Beleg = beleg;
        z.Buchungstext = vorsatz + text;
        fibu.Einfuegen(z);
    };
    zeile(gebuehr, "FibuKunKtoMahngebuehr", "FibuLfrKtoMahngebuehr", QStringLiteral("Mahngebühr: "));
    zeile(zinsen, "FibuKunKtoMahnzinsen", "FibuLfrKtoMahnzinsen", QStringLiteral("Mahnzinsen: "));
}

void BucheOPAus(TCustomOffpos &op, TFibuSchreiber &fibu, const QString &konto, const QDateTime &datum)
{
    if (konto.trimmed().isEmpty())
        throw EOpBuchung(OpAusbuchenOhneKonto() + QStringLiteral("\r\n\r\nEs wurde nichts gebucht und nichts gelöscht."));
    const bool verkauf = OpVerkauf(op);
    // What the payments paid of the invoice: without the dunning fee and
    // interest they paid, which went to their own accounts, not to the
    // customer's.
    const TOpMahnkosten mahnkosten = op.Mahnkosten();
    const TBcd bezahlt = op.Get_GEZAHLT() - (op.Get_MAHNGEBUEHR() - mahnkosten.GebuehrOffen)
                         - (op.Get_MAHNZINSBETRAG() - mahnkosten.ZinsenOffen);
    const TBcd wert = op.Get_AUFTRAGSWERT();
    const TBcd gesamt = op.Get_ATRENDBETRAG();
    // What the customer's account still holds of the invoice, all of it written off.
    const TBcd rest = MyRoundGPreis(wert.IsZero() ? gesamt : gesamt - gesamt * bezahlt / wert);
    const QDateTime steuerDatum = op.Get_ATRDATUM().isValid() ? op.Get_ATRDATUM() : ModelNow();
    TBcd satz[3];
    for (int i = 0; i < 3; ++i)
        satz[i] = FibuSteuerSchluessel(i, QStringLiteral("Steuersatz %s nicht gefunden.")).SteuerAt(steuerDatum);
    const std::array<TBcd, 3> teil =
        AufTeile(rest, BruttoTeile(gesamt, op.Get_ATRENDBETRAG1NETTO(), op.Get_ATRENDBETRAG2NETTO(), satz));
    const QString adressKonto = SkAdressKonto(op);
    const QString beleg = GetBuchungsBeleg(op);
    const QString text =
        QStringLiteral("OP-Storno: ")
        + GetBuchungstext(SysSetup().ReadString(verkauf ? QStringLiteral("FibuRGBuchtext") : QStringLiteral("FibuBEBuchtext")),
                          op);
    for (int i = 0; i < 3; ++i) {
        if (teil[i].IsZero())
            continue;
        TFibuZeile z = SkZeile(op, verkauf, konto, adressKonto, datum, beleg);
        z.Steuersatz = QString::number(i);
        z.SteuerProzent = satz[i];
        z.Brutto = teil[i];
        z.Netto = NettoAus(z.Brutto, satz[i]);
        // The tax is what the net leaves of the gross, so the line adds up to the cent.
        z.SteuerBetrag = z.Brutto - z.Netto;
        z.Buchungstext = text;
        fibu.Einfuegen(z);
    }
    op.Edit();
    op.Set_FIBUAUSGEBUCHTAM(datum);
    op.Post();
}

bool OpoLoesch(TCustomOffpos &op)
{
    if (!op.ExistsDS())
        return false;
    const bool verkauf = OpVerkauf(op);
    const qint64 auftrag = op.Get_AUFTRAGLFDNR();
    const bool hatBeleg = auftrag != 0;
    const bool hatZahlungen =
        hatBeleg && SelectValue(op.ZNDBProvider(), QStringLiteral("select count(*) from UMSATZ where AUFTRAGLFDNR=:A"),
                                {{QStringLiteral("A"), auftrag}})
                            .toInt() > 0;
    TOPLoesch d;
    d.FibuAktiv = FibuAktiv() != QLatin1String("N");
    d.DarfAusbuchen = hatBeleg && !op.Get_FIBUAUSGEBUCHTAM().isValid();
    d.DarfStornieren = d.DarfAusbuchen && op.Get_ATRFIBUUEBERGAM().isValid();
    d.HatZahlungen = hatZahlungen;
    const QString kontoSchluessel = verkauf ? QStringLiteral("KunOPDelKonto") : QStringLiteral("LfrOPDelKonto");
    d.Konto = UserSetup().ReadStringDef(kontoSchluessel, QString());
    d.Datum = ModelNow();
    if (!ShowOPLoesch(d))
        return false;
    UserSetup().WriteString(kontoSchluessel, d.Konto);
    TObjectTransaction transaktion(op);
    op.QLock(op.Get_LFDNR());
    op.RefreshRow();
    TFibuSchreiber fibu(op.ZNDBProvider());
    if (d.DelOPFibu && d.DarfStornieren) {
        TZNObjHandle<TAtrBst> beleg = OpTake<TAtrBst>(op);
        if (beleg->OpenLfdnr(auftrag))
            StorniereRG(*beleg);
    }
    if (d.Ausbuchen && d.DarfAusbuchen)
        BucheOPAus(op, fibu, d.Konto, FibuTag(d.Datum));
    // Only a document's payments: without one there is no key to select them by.
    if (d.DelZahl && hatZahlungen) {
        TZNObjHandle<TQUmsatz> zahlungen = OpTake<TQUmsatz>(op);
        zahlungen->Set_FltAuftragLfdnr(auftrag);
        zahlungen->Open();
        const QString text = GetBuchungstext(ZahlungTextVorlage(verkauf), op);
        while (!zahlungen->IsEmpty()) {
            zahlungen->First();
            ZahlungEntfernen(*zahlungen, verkauf, d.DelZahlFibu && d.FibuAktiv, text);
        }
    }
    if (d.DelOP)
        op.Delete();
    transaktion.Commit();
    return true;
}
