#include "standardformulare.h"
#include "standardausdruecke.h"

#include <QXmlStreamWriter>

namespace {

// The address of a document as written on it.
std::vector<QString> StdBelegAnschrift()
{
    return {QStringLiteral("ANREDE"), QStringLiteral("Trim(TITEL & \" \" & VORNAME & \" \" & NAME)"),
            QStringLiteral("NAME2"), QStringLiteral("NAME3"), QStringLiteral("STRASSE"),
            QStringLiteral("Trim(PLZ & \" \" & ORT)"), StdLandzeile(QStringLiteral("LAND"), QStringLiteral("Land_Name"))};
}

// The page foot carries a running total to the head of the next page
// (below the column titles): the copies of its name for the table's footer
// and header. The last page carries nothing over.
void StdUebertrag(TBriefFormular &formular, int spalte, const QString &fuss, const QString &kopf)
{
    formular.Seitenfuss.push_back(
        StdSumme(StdQuote(QStringLiteral("Übertrag")), {{spalte, fuss}}, QStringLiteral("not LastPage()"), true));
    formular.Zeilenkopf.push_back(
        StdSumme(StdQuote(QStringLiteral("Übertrag")), {{spalte, kopf}}, QStringLiteral("Page() > 1"), true));
}

// The column of a document's amounts, which its sums stand under.
constexpr int kSummenSpalte = 6;

struct TStdBeleg {
    const char *Modul, *Bezeichnung;
    // The date of the kind: printed as its own kind, a sales document shows
    // its document date under it; purchase documents show DATUM.
    const char *Datum;
    const char *Partner;    // "Kunden-Nr." or "Lieferanten-Nr."
    bool Preise;            // delivery note and goods received show none
    const char *Endsumme;   // caption of the total
    // The payment line, empty for none; "Bedingungen" for the invoice's
    // terms, "Quittung" for the cash invoice's receipt.
    const char *Zahlung;
    // Purchase documents offer their prices as stored, without the split
    // into net and gross. "Artikelnr" is the supplier's article number there
    // and the position's own (ARTIKELNR, names are read in any case) in sales.
    bool Einkauf;
    bool Leistungsdatum;    // invoices name the date of delivery or service
    // A credit note stores what it credits as negative quantities and
    // amounts: it prints them as what the customer is credited.
    bool Gutschrift = false;
    // Invoices name a delivery to another EU country that is free of tax,
    // with the customer's VAT number.
    bool Innergemeinschaftlich = false;
};

// The value as the document shows it: a credit note's amounts turned.
QString StdVorzeichen(const TStdBeleg &beleg, const QString &wert)
{
    return beleg.Gutschrift ? QStringLiteral("-(%1)").arg(wert) : wert;
}

// An amount of a position: empty where the position shows no prices (a
// part list's component), else the value of the expression.
QString StdPositionsbetrag(const TStdBeleg &beleg, const QString &feld, const QString &wert,
                           const QString &format = QStringLiteral("ZahlFormatGPreis"))
{
    return QStringLiteral("If(Empty(%1), \"\", FStr$(%2, %3))").arg(feld, StdVorzeichen(beleg, wert), format);
}

// The lines under a position: its discount as an amount, or, for an
// alternative position, that it is one, with its amount, which the total
// leaves out.
void StdPositionszusatz(TBriefFormular &f, const TStdBeleg &beleg, int summe, const QString &gpreis,
                        const QString &brutto)
{
    const QString alternativ = QStringLiteral("Trim(ART) = \"AP\"");
    f.Belegzeilen.Rabatt = StdSumme(QStringLiteral("\"abzüglich \" & FStr$(RABATT, \"--&.##\") & \" % Rabatt\""),
                                    {{summe, StdBetrag(StdVorzeichen(beleg, QStringLiteral("%1 - %2").arg(gpreis, brutto)))}},
                                    QStringLiteral("RABATT <> 0 and not Empty(%1) and not %2").arg(gpreis, alternativ));
    f.Belegzeilen.Alternativ = StdSumme(QStringLiteral("\"Alternativposition: \" & ") +
                                            StdBetrag(StdVorzeichen(beleg, gpreis)) +
                                            QStringLiteral(" & \" \" & Währung & \", nicht in der Summe enthalten\""),
                                        {}, QStringLiteral("%1 and not Empty(%2)").arg(alternativ, gpreis));
}

// The priced columns of a document. A discounted position shows its total
// before the discount and, in the line below, the discount as an amount, so
// that quantity times price less discount reads as the amount it adds. An
// alternative position shows its unit price; its amount stays out of the
// column that adds up to the total.
void StdPreisspalten(TBriefFormular &f, const TStdBeleg &beleg)
{
    const QString epreis = beleg.Einkauf ? QStringLiteral("EPREIS") : QStringLiteral("EPreis_Netto");
    const QString gpreis = beleg.Einkauf ? QStringLiteral("GPREIS") : QStringLiteral("GPreis_Netto");
    const QString brutto =
        QStringLiteral("MENGE * %1 / If(PREISEINHEIT > 1, PREISEINHEIT, 1)").arg(epreis); // before the discount
    f.Spalten.push_back({QStringLiteral("Einzelpreis"),
                         QStringLiteral("If(Empty(%1), \"\", FStr$(%1, ZahlFormatPreis))").arg(epreis), 22,
                         TLLAlign::Right});
    f.Spalten.push_back({QStringLiteral("Gesamt"),
                         QStringLiteral("If(Trim(ART) = \"AP\", \"\", If(RABATT <> 0, %1, %2))")
                             .arg(StdPositionsbetrag(beleg, gpreis, brutto), StdPositionsbetrag(beleg, gpreis, gpreis)),
                         22, TLLAlign::Right});
    const int summe = kSummenSpalte;
    StdPositionszusatz(f, beleg, summe, gpreis, brutto);
    // The rate of each position's own key, where the document has more than one.
    f.Belegzeilen.Steuersatz = QStringLiteral("If(Empty(SteuerProzent), \"\", SteuerProzent & \" %\")");
    f.Belegzeilen.MehrereSteuersaetze = QStringLiteral("If(ENDBETRAG0NETTO <> 0, 1, 0) + If(ENDBETRAG1NETTO <> 0, 1, 0) "
                                                       "+ If(ENDBETRAG2NETTO <> 0, 1, 0) > 1");
    const auto betrag = [&beleg](const QString &wert) { return StdBetrag(StdVorzeichen(beleg, wert)); };
    // The subtotals and the carry-over add up the column above them: the
    // net totals of a sales document, also where its prices include tax.
    const QString uebertrag = beleg.Einkauf ? QStringLiteral("Übertrag") : QStringLiteral("Übertrag_Netto");
    const QString block = beleg.Einkauf ? QStringLiteral("ÜbertragBlock") : QStringLiteral("ÜbertragBlock_Netto");
    f.Belegzeilen.Zwischensumme = {{summe, betrag(uebertrag)}};
    f.Belegzeilen.Blocksumme = {{summe, betrag(block)}};
    StdUebertrag(f, summe, betrag(QStringLiteral("Fuss_") + uebertrag), betrag(QStringLiteral("Kopf_") + uebertrag));
    // The net amount as the document window shows it: the total less its
    // taxes, so that net and taxes add up to the total printed below them.
    const QString netto = QStringLiteral("ENDBETRAG - STEUER1 - STEUER2");
    f.Ende = {StdSumme(StdQuote(QStringLiteral("Nettobetrag")), {{summe, betrag(netto)}})};
    // The totals per tax rate, each only when the document has one.
    for (const QString &satz : {QStringLiteral("1"), QStringLiteral("2")})
        f.Ende.push_back(StdSumme(QStringLiteral("\"zzgl. \" & Steuersatz%1 & \" % \" & SteuerBezeichnung & "
                                                 "\" auf \" & ")
                                          .arg(satz) +
                                      betrag(QStringLiteral("ENDBETRAG%1NETTO").arg(satz)),
                                  {{summe, betrag(QStringLiteral("STEUER") + satz)}},
                                  QStringLiteral("ENDBETRAG%1NETTO <> 0").arg(satz)));
    // The part without tax, named by the text of its tax key ("Steuerfrei").
    f.Ende.push_back(StdSumme(QStringLiteral("If(Empty(Steuerfrei_Text), \"steuerfrei\", Steuerfrei_Text) & "
                                             "\", 0 % \" & SteuerBezeichnung & \" auf \" & ") +
                                  betrag(QStringLiteral("ENDBETRAG0NETTO")),
                              {{summe, betrag(QStringLiteral("0"))}}, QStringLiteral("ENDBETRAG0NETTO <> 0")));
    f.Ende.push_back(StdSumme(StdQuote(QString::fromUtf8(beleg.Endsumme) + u' ') + QStringLiteral(" & Währung"),
                              {{summe, betrag(QStringLiteral("ENDBETRAG"))}}, QString(), true));
}

// A cash invoice confirms as received what its payment booked when it was
// printed: its amount less the discount the customer took, or more where
// he paid more. A company that books no payment for cash invoices gets
// the plain confirmation of the amount.
std::vector<TBriefSummenzeile> StdQuittung(int spalte)
{
    const QString gebucht = QStringLiteral("Zahlbetrag <> 0");
    return {
        StdSumme(StdQuote(QStringLiteral("abzüglich Skonto")), {{spalte, StdBetrag(QStringLiteral("Zahlbetrag - ENDBETRAG"))}},
                 gebucht + QStringLiteral(" and Zahlbetrag < ENDBETRAG and ALSBEZAHLTGEBUCHT = \"J\"")),
        StdSumme(QStringLiteral("\"Betrag dankend erhalten \" & Währung"), {{spalte, StdBetrag(QStringLiteral("Zahlbetrag"))}},
                 gebucht, true),
        StdSumme(StdQuote(QStringLiteral("Betrag dankend erhalten.")), {}, QStringLiteral("Zahlbetrag = 0")),
    };
}

// The terms of an invoice as its open item holds them: the cash discount
// with its date, rate and amount when the document grants one, and the
// date by which it is due (its value date when it has one).
std::vector<TBriefSummenzeile> StdZahlungsbedingungen()
{
    const QString faellig = QStringLiteral("If(Empty(VALUTA), ZahlbarBisDatum, VALUTA)");
    const QString skonto = QStringLiteral("Skontobetrag <> 0 and SKONTOTAGE > 0");
    return {
        StdSumme(QStringLiteral("\"Bei Zahlung bis \" & SkontoBisDatum & \" abzüglich \" & FStr$(SKONTO, \"--&.##\") & "
                                "\" % Skonto (\" & ") +
                     StdBetrag(QStringLiteral("Skontobetrag")) + QStringLiteral(" & \" \" & Währung & \"): \" & ") +
                     StdBetrag(QStringLiteral("ENDBETRAG - Skontobetrag")) + QStringLiteral(" & \" \" & Währung & \".\""),
                 {}, skonto),
        StdSumme(QStringLiteral("\"Zahlbar bis \" & %1 & \" ohne Abzug.\"").arg(faellig)),
    };
}

// What the document and its payment method add below the terms: the
// method's foot text, then the document's own (once when both are the same).
// A credit note asks for no payment: neither the method's text nor the
// customer's terms of payment, which the document took into its foot text;
// a foot text of its own it keeps.
std::vector<TBriefSummenzeile> StdFusstexte(bool zahlweise, bool gutschrift)
{
    std::vector<TBriefSummenzeile> zeilen;
    if (gutschrift) {
        zeilen.push_back(StdSumme(QStringLiteral("FUSSTEXT"), {},
                                  QStringLiteral("not Empty(FUSSTEXT) and Trim(FUSSTEXT) <> Trim(Kunde_ZAHLBEDINGUNGEN)")));
        return zeilen;
    }
    if (zahlweise)
        zeilen.push_back(StdSumme(QStringLiteral("Fusstext_Zahlweise"), {}, QStringLiteral("not Empty(Fusstext_Zahlweise)")));
    zeilen.push_back(StdSumme(QStringLiteral("FUSSTEXT"), {},
                              zahlweise ? QStringLiteral("not Empty(FUSSTEXT) and Trim(FUSSTEXT) <> Trim(Fusstext_Zahlweise)")
                                        : QStringLiteral("not Empty(FUSSTEXT)")));
    return zeilen;
}

// A delivery to a customer in another EU country with a VAT number, on
// which the document charges no tax.
const QString StdInnergemeinschaftlich =
    QStringLiteral("Land_Art = \"E\" and not Empty(Kunde_USTIDNR) and STEUER1 = 0 and STEUER2 = 0 and ENDBETRAG <> 0");

// Sales and purchase documents: positions, subtotal rows, carry-over and
// totals per tax rate. Documents without prices (delivery note, goods
// received) sum nothing: their positions may come in different units.
TBriefFormular StdBeleg(const TStdBeleg &beleg)
{
    TBriefFormular f;
    f.Modul = QString::fromUtf8(beleg.Modul);
    f.Bezeichnung = QString::fromUtf8(beleg.Bezeichnung);
    f.Beleg = true;
    f.Logo = true;
    // Numbers are stored right-aligned in their column: printed without the blanks.
    f.Titel = StdQuote(f.Bezeichnung + u' ') + QStringLiteral(" & Trim(AUFTRAGNR)");
    f.Folgekopf = StdQuote(f.Bezeichnung + u' ') + QStringLiteral(" & Trim(AUFTRAGNR)");
    f.Anschrift = StdBelegAnschrift();
    f.Infoblock = {StdQuote(f.Bezeichnung + QStringLiteral(" Nr.: ")) + QStringLiteral(" & Trim(AUFTRAGNR)"),
                   StdQuote(QString::fromUtf8(beleg.Partner) + QStringLiteral(": ")) + QStringLiteral(" & KUNDENNR"),
                   QStringLiteral("\"Datum: \" & ") + QLatin1String(beleg.Datum)};
    if (beleg.Leistungsdatum)
        f.Infoblock.push_back(QStringLiteral("\"Leistungsdatum: \" & If(Empty(LSDATUM), %1, LSDATUM)")
                                  .arg(QLatin1String(beleg.Datum)));
    if (beleg.Innergemeinschaftlich)
        f.Infoblock.push_back(QStringLiteral("If(%1, \"Ihre USt-IdNr.: \" & Trim(Kunde_USTIDNR), \"\")")
                                  .arg(StdInnergemeinschaftlich));
    // The document's KOPFTEXT column comes first; the head text with its
    // salutation filled in follows under the next free name. Then the
    // opening line of the kind from the settings.
    f.Kopftext = {QStringLiteral("Kopftext_1"), QStringLiteral("Kopfzeile")};
    f.Spalten = {
        {QStringLiteral("Pos."), QStringLiteral("PosDruck"), 10},
        {QStringLiteral("Artikel"), QStringLiteral("Artikelnr"), 25},
        {QStringLiteral("Bezeichnung"), QStringLiteral("Bezeichnung"), 54},
        {QStringLiteral("Menge"), StdMenge(StdVorzeichen(beleg, QStringLiteral("MENGE"))), 18, TLLAlign::Right},
        {QStringLiteral("Einh."), QStringLiteral("MENGENEINHEIT"), 14, TLLAlign::Center},
    };
    if (beleg.Preise)
        StdPreisspalten(f, beleg);
    else
        f.Spalten[2].BreiteMm += 44; // the room of the two price columns
    if (beleg.Innergemeinschaftlich)
        f.Ende.push_back(StdSumme(StdQuote(QStringLiteral("Steuerfreie innergemeinschaftliche Lieferung "
                                                          "(§ 4 Nr. 1b UStG).")),
                                  {}, StdInnergemeinschaftlich));
    if (QLatin1String(beleg.Zahlung) == QLatin1String("Bedingungen")) {
        for (const TBriefSummenzeile &zeile : StdZahlungsbedingungen())
            f.Ende.push_back(zeile);
    } else if (QLatin1String(beleg.Zahlung) == QLatin1String("Quittung")) {
        for (const TBriefSummenzeile &zeile : StdQuittung(kSummenSpalte))
            f.Ende.push_back(zeile);
    } else if (*beleg.Zahlung) {
        f.Ende.push_back(StdSumme(QString::fromUtf8(beleg.Zahlung)));
    }
    for (const TBriefSummenzeile &zeile : StdFusstexte(beleg.Preise, beleg.Gutschrift))
        f.Ende.push_back(zeile);
    f.Ende.push_back(StdSumme(QStringLiteral("Fusszeile")));
    return f;
}

std::vector<TBriefFormular> StdBelege()
{
    const TStdBeleg belege[] = {
        {"AtrLAN", "Angebot", "ANDATUM", "Kunden-Nr.", true, "Angebotssumme", "", false, false},
        {"AtrLAB", "Auftragsbestätigung", "ABDATUM", "Kunden-Nr.", true, "Auftragssumme", "", false, false},
        {"AtrLLS", "Lieferschein", "LSDATUM", "Kunden-Nr.", false, "", "", false, false},
        {"AtrLRG", "Rechnung", "RGDATUM", "Kunden-Nr.", true, "Rechnungsbetrag", "Bedingungen", false, true, false,
         true},
        {"AtrLRB", "Barrechnung", "RGDATUM", "Kunden-Nr.", true, "Rechnungsbetrag", "Quittung", false, true, false,
         true},
        {"AtrLGS", "Gutschrift", "RGDATUM", "Kunden-Nr.", true, "Gutschriftsbetrag",
         "\"Diesen Betrag schreiben wir Ihnen gut.\"", false, false, true},
        {"BstLBA", "Bestellanfrage", "DATUM", "Lieferanten-Nr.", false, "", "", true, false},
        {"BstLBE", "Bestellung", "DATUM", "Lieferanten-Nr.", true, "Bestellsumme", "", true, false},
        {"BstLWE", "Wareneingang", "DATUM", "Lieferanten-Nr.", false, "", "", true, false},
        {"BstLST", "Bestell-Storno", "DATUM", "Lieferanten-Nr.", true, "Gesamtbetrag", "", true, false},
        {"BstLSO", "Sonstiges", "DATUM", "Lieferanten-Nr.", true, "Gesamtbetrag", "", true, false},
    };
    std::vector<TBriefFormular> formulare;
    for (const TStdBeleg &beleg : belege)
        formulare.push_back(StdBeleg(beleg));
    return formulare;
}

// One letter per customer: the dunning level's title and text, the open
// items with each invoice's own due date and its interest, the sums, fee
// and total, and after them the closing of the level's text.
TBriefFormular StdMahnung()
{
    TBriefFormular f;
    f.Modul = f.Bezeichnung = QStringLiteral("Mahnung");
    f.Logo = true;
    f.Titel = QStringLiteral("MAHNTITEL");
    f.Folgekopf = QStringLiteral("MAHNTITEL");
    // The invoice address's country by name where it is the customer's, else by its code.
    f.Anschrift = {QStringLiteral("RGAdr_Anrede"),
                   QStringLiteral("Trim(RGAdr_Titel & \" \" & RGAdr_Vorname & \" \" & RGAdr_Name)"),
                   QStringLiteral("RGAdr_Name2"), QStringLiteral("RGAdr_Name3"), QStringLiteral("RGAdr_Strasse"),
                   QStringLiteral("Trim(RGAdr_PLZ & \" \" & RGAdr_Ort)"),
                   StdLandzeile(QStringLiteral("RGAdr_Land"),
                                QStringLiteral("If(Upper$(Trim(RGAdr_Land)) = Upper$(Trim(Kunde_LAND)), "
                                               "Kunde_Land_Name, \"\")"))};
    f.Infoblock = {QStringLiteral("\"Kunden-Nr.: \" & Kunde_NR"), QStringLiteral("\"Datum: \" & ") + StdHeute()};
    f.Kopftext = {QStringLiteral("Mahntext_OhneGruss")};
    f.Spalten = {
        {QStringLiteral("Rechnung"), QStringLiteral("Trim(ATRAUFTRAGNR)"), 30},
        {QStringLiteral("Datum"), QStringLiteral("RGDATUM"), 25},
        {QStringLiteral("Fällig am"), QStringLiteral("ZAHLBARBIS"), 25},
        {QStringLiteral("Stufe"), QStringLiteral("MAHNSTUFE"), 20, TLLAlign::Right},
        {QStringLiteral("Betrag"), StdBetrag(QStringLiteral("AUFTRAGSWERT")), 32, TLLAlign::Right},
        {QStringLiteral("Offen"), StdBetrag(QStringLiteral("OFFENERBETRAG")), 33, TLLAlign::Right},
    };
    // The interest of an invoice, with the rate and the days it runs for.
    f.Zeilenzusatz = {StdSumme(QStringLiteral("\"Verzugszinsen \" & MAHNZINSEN & \" % p. a. für \" & MAHNZINSTAGE & "
                                              "\" Tage: \" & ") +
                                   StdBetrag(QStringLiteral("MAHNZINSBETRAG")) + QStringLiteral(" & \" \" & Währung"),
                               {}, QStringLiteral("MAHNZINSBETRAG <> 0"))};
    const int offen = 5;
    f.Ende = {
        StdSumme(StdQuote(QStringLiteral("Summe offene Posten")),
                 {{offen, StdBetrag(QStringLiteral("Summe_OffenerBetrag"))}}),
        StdSumme(StdQuote(QStringLiteral("Verzugszinsen")), {{offen, StdBetrag(QStringLiteral("Summe_Verzugszinsen"))}},
                 QStringLiteral("Summe_Verzugszinsen <> 0")),
        StdSumme(StdQuote(QStringLiteral("Mahngebühr")), {{offen, StdBetrag(QStringLiteral("Mahngebühr"))}},
                 QStringLiteral("Mahngebühr <> 0")),
        StdSumme(QStringLiteral("\"Gesamtbetrag \" & Währung"),
                 {{offen, StdBetrag(QStringLiteral("Summe_OffenerBetrag + Summe_Verzugszinsen + Mahngebühr"))}},
                 QString(), true),
        StdSumme(QStringLiteral("\"\""), {}, QStringLiteral("not Empty(Mahntext_Gruss)")),
        StdSumme(QStringLiteral("Mahntext_Gruss"), {}, QStringLiteral("not Empty(Mahntext_Gruss)")),
        StdSumme(QStringLiteral("Firma_Name"), {}, QStringLiteral("not Empty(Mahntext_Gruss)")),
    };
    return f;
}


// The open items of sales documents (or purchase documents), with the
// running sums of the print data carried from page to page.
TBriefFormular StdOffenePosten(bool einkauf)
{
    TBriefFormular f = einkauf ? StdListe(QStringLiteral("OpoLBst"), QStringLiteral("Offene Posten Bestellungen"))
                               : StdListe(QStringLiteral("OpoLAtr"), QStringLiteral("Offene Posten Aufträge"));
    f.Infoblock = {QStringLiteral("\"Stand: \" & ") + StdHeute()};
    f.Spalten = {
        {QStringLiteral("Beleg"), QStringLiteral("Trim(Auftrag_AUFTRAGNR)"), 22},
        {einkauf ? QStringLiteral("Lieferant") : QStringLiteral("Kunde"), QStringLiteral("Trim(Kunde_NR)"), 16},
        {QStringLiteral("Name"), QStringLiteral("Kunde_NAME"), 58},
        {QStringLiteral("Datum"), QStringLiteral("RGDATUM"), 20},
        // The date a dunning set, else the terms' date.
        {QStringLiteral("Fällig am"), QStringLiteral("If(Empty(FAELLIGAM), ZAHLBARBIS, FAELLIGAM)"), 20},
        {QStringLiteral("Betrag"), StdBetrag(QStringLiteral("AUFTRAGSWERT")), 22, TLLAlign::Right},
        {QStringLiteral("Offen"), StdBetrag(QStringLiteral("OFFENERBETRAG")), 22, TLLAlign::Right},
    };
    const QString summe = StdBetrag(QStringLiteral("SummeOffenerBetrag"));
    StdUebertrag(f, 6, summe, summe);
    f.Ende = {StdSumme(StdQuote(QStringLiteral("Summe")),
                       {{5, StdBetrag(QStringLiteral("SummeAuftragswert"))}, {6, summe}}, QString(), true)};
    return f;
}

// Payments received (or made) in a period, with their running sum.
TBriefFormular StdZahlungen(bool ausgang)
{
    const QString modul = ausgang ? QStringLiteral("Zahlungsausgang") : QStringLiteral("Zahlungseingang");
    TBriefFormular f = StdListe(modul, modul);
    f.Infoblock = {QStringLiteral("\"Zeitraum: \" & DatumVon & \" bis \" & DatumBis"),
                   QStringLiteral("\"Stand: \" & ") + StdHeute()};
    const QString beleg = ausgang ? QStringLiteral("Bestell_") : QStringLiteral("Auftrag_");
    const QString partner = ausgang ? QStringLiteral("Lieferant_") : QStringLiteral("Kunde_");
    f.Spalten = {
        {QStringLiteral("Datum"), QStringLiteral("ZAHLDATUM"), 22},
        {QStringLiteral("Beleg"), QStringLiteral("BELEG"), 25},
        {ausgang ? QStringLiteral("Bestellung") : QStringLiteral("Auftrag"),
         QStringLiteral("Trim(%1AUFTRAGNR)").arg(beleg), 25},
        {ausgang ? QStringLiteral("Lieferant") : QStringLiteral("Kunde"), QStringLiteral("Trim(%1NR)").arg(partner), 18},
        {QStringLiteral("Name"), partner + QStringLiteral("NAME"), 65},
        {QStringLiteral("Betrag"), StdBetrag(QStringLiteral("ZAHLBETRAG")), 25, TLLAlign::Right},
    };
    const QString summe = StdBetrag(QStringLiteral("SummeZahlbetrag"));
    StdUebertrag(f, 5, summe, summe);
    f.Ende = {StdSumme(StdQuote(QStringLiteral("Summe")), {{5, summe}}, QString(), true)};
    return f;
}

} // namespace

std::vector<TBriefFormular> StandardFormulare()
{
    std::vector<TBriefFormular> formulare = StdBelege();
    formulare.push_back(StdMahnung());
    for (bool einkauf : {false, true})
        formulare.push_back(StdOffenePosten(einkauf));
    for (bool ausgang : {false, true})
        formulare.push_back(StdZahlungen(ausgang));
    for (TBriefFormular &liste : StandardListen())
        formulare.push_back(std::move(liste));
    for (TBriefFormular &etikett : StandardEtiketten())
        formulare.push_back(std::move(etikett));
    return formulare;
}

QByteArray StandardKatalog()
{
    QByteArray xml;
    QXmlStreamWriter writer(&xml);
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(2);
    writer.writeStartDocument();
    writer.writeStartElement(QStringLiteral("Formulare"));
    for (const TBriefFormular &formular : StandardFormulare()) {
        const QString datei = BriefDateiname(formular);
        writer.writeStartElement(QStringLiteral("Formular"));
        writer.writeTextElement(QStringLiteral("Modul"), formular.Modul);
        writer.writeTextElement(QStringLiteral("Typ"), formular.Etikett ? QStringLiteral("E") : QStringLiteral("L"));
        writer.writeTextElement(QStringLiteral("Bezeichnung"), formular.Bezeichnung);
        writer.writeTextElement(QStringLiteral("Data"), datei + QStringLiteral(".lld"));
        writer.writeTextElement(QStringLiteral("Sketch"), datei + QStringLiteral(".lls"));
        writer.writeTextElement(QStringLiteral("Bemerkung"), BriefBemerkung(formular));
        writer.writeEndElement();
    }
    writer.writeEndElement();
    writer.writeEndDocument();
    return xml;
}
