// The standard forms that come with the program, each printed with fixture
// data under the names its print data offers: a fresh company loads them
// from the bundled catalogue, the address lies in the window of the
// envelope (the lists have none), long documents and lists carry their
// total over to the next page, subtotal rows show the total so far, and each
// prints to a PDF file. An invoice as a firm sends it (long texts, a foreign
// address, discounts, two tax rates, many pages) keeps every glyph of its
// PDF inside its frame.

#include "printwindowsfixture.h"

#include "../common/prgdataguard.h"
#include "../printing/printtestsupport.h"
#include "base/zdmsgboxscript.h"
#include "forms/znformrights.h"
#include "printing/llconsts.h"
#include "printing/llitems.h"
#include "printing/llprojectfile.h"
#include "printing/lltextflow.h"
#include "printwindows/druckenfrm.h"
#include "printwindows/druckenwebdownload.h"
#include "printwindows/standardformulare/standardformulare.h"
#include "printing/druckmodule.h"

#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTemporaryDir>

namespace {

using TStdWerte = std::vector<std::pair<QString, QString>>;
using TStdZeile = QHash<QString, QString>;

// How the print data of one module offers its names: the page's variables,
// the table rows, which of the row names are numbers, which are variables
// too (their Kopf_/Fuss_ copies carry over) and which carry the footer bit.
struct TStdDaten {
    TStdWerte Variablen;
    TStdWerte Zahlvariablen;
    std::vector<TStdZeile> Zeilen;
    QSet<QString> Zahlen, AuchVariablen, Fussfelder;
};

// A print over the rows in memory: one master, a detail row per row.
class TStdFixtureDrucken : public TCustomDrucken {
public:
    explicit TStdFixtureDrucken(TStdDaten daten) : TCustomDrucken(QStringLiteral("L")), FDaten(std::move(daten))
    {
        const TStdWerte firma = {
            {"FirmenAbsender", "Muster GmbH · Hauptstr. 1 · 12345 Musterstadt"}, {"Firma_Name", "Muster GmbH"},
            {"Firma_Strasse", "Hauptstr. 1"}, {"Firma_PLZ", "12345"}, {"Firma_Ort", "Musterstadt"}, {"Firma_Land", "D"},
            {"Firma_UstIdNr", "DE123456789"}, {"Firma_Telefon", "0123 4567"}, {"Firma_EMail", "info@muster.example"},
            {"Bank1", "Musterbank"}, {"IBAN1", "DE00 1234 5678 9012 3456 78"}, {"BIC1", "MUSTDEFF"},
            {"BLZ1", "12030000"}, {"KtoNr1", "4711"},
            {"Währung", "EUR"}, {"SteuerBezeichnung", "USt."}, {"Steuersatz1", "19"}, {"Steuersatz2", "7"},
        };
        for (const auto &[name, value] : firma)
            Add<TLLConstItem>(true, false, name, value, LL_TEXT);
        Logo = Add<TLLGrafikItem>(true, false, QStringLiteral("FirmenLogoBild"), nullptr);
        for (const auto &[name, value] : FDaten.Variablen)
            Add<TLLConstItem>(true, false, name, value, LL_TEXT);
        for (const auto &[name, value] : FDaten.Zahlvariablen)
            Add<TLLNumericItem>(true, false, name, TBcd::Parse(value), LL_NUMERIC);
        for (const char *format : {"ZahlFormatMenge", "ZahlFormatPreis", "ZahlFormatGPreis"})
            Add<TLLConstItem>(true, true, QLatin1String(format), QStringLiteral("--,---,--&.##"), LL_TEXT);
        Add<TLLConstItem>(true, true, QStringLiteral("Fusszeile"), QStringLiteral("Vielen Dank für Ihren Auftrag."),
                          LL_TEXT | LL_TABLE_FOOTERFIELD);
        if (FDaten.Zeilen.empty())
            return;
        for (auto it = FDaten.Zeilen.front().cbegin(); it != FDaten.Zeilen.front().cend(); ++it) {
            const QString &name = it.key();
            const bool variable = FDaten.AuchVariablen.contains(name);
            const qint32 fuss = FDaten.Fussfelder.contains(name) ? LL_TABLE_FOOTERFIELD : 0;
            if (FDaten.Zahlen.contains(name))
                FZahlen[name] = Add<TLLNumericItem>(variable, true, name, TBcd(), LL_NUMERIC | fuss);
            else
                FTexte[name] = Add<TLLConstItem>(variable, true, name, QString(),
                                                  name == QLatin1String("TextPos") ? LL_BOOLEAN : LL_TEXT | fuss);
        }
    }

    void FirstMaster() override { FMaster = 0; }
    void NextMaster() override { ++FMaster; }
    bool EOFMaster() override { return FMaster >= 1; }
    int RecordCountMaster() override { return 1; }
    void OpenDetail() override
    {
        FDetail = 0;
        Zeile();
    }
    void NextDetail() override
    {
        ++FDetail;
        Zeile();
    }
    bool EOFDetail() override { return FDetail >= int(FDaten.Zeilen.size()); }
    int RecordCountDetail() override { return int(FDaten.Zeilen.size()); }

    TLLGrafikItem *Logo;

private:
    void Zeile()
    {
        if (EOFDetail())
            return;
        const TStdZeile &zeile = FDaten.Zeilen[size_t(FDetail)];
        for (auto it = FTexte.begin(); it != FTexte.end(); ++it)
            it.value()->Value = zeile.value(it.key());
        for (auto it = FZahlen.begin(); it != FZahlen.end(); ++it)
            it.value()->Value = TBcd::Parse(zeile.value(it.key()));
    }

    TStdDaten FDaten;
    int FMaster = 0, FDetail = 0;
    QHash<QString, TLLConstItem *> FTexte;
    QHash<QString, TLLNumericItem *> FZahlen;
};

const QStringList StdBriefAnschrift = {QStringLiteral("Meier Bau"), QStringLiteral("z. Hd. Frau Meier"),
                                       QStringLiteral("Gartenweg 5"), QStringLiteral("54321 Beispielstadt")};
const QStringList StdFirmenAnschrift = {QStringLiteral("Muster GmbH"), QStringLiteral("Hauptstr. 1"),
                                        QStringLiteral("12345 Musterstadt")};

// Positions of 2 x 10,00; with six or more a subtotal after the fifth and a
// text row after it. The running totals as the sales and purchase print
// data keep them.
TStdDaten StdBeleg(int anzahl)
{
    TStdDaten daten;
    daten.Variablen = {
        {"ANREDE", "Firma"}, {"TITEL", ""}, {"VORNAME", ""}, {"NAME", "Meier Bau"}, {"NAME2", "z. Hd. Frau Meier"},
        {"NAME3", ""}, {"STRASSE", "Gartenweg 5"}, {"PLZ", "54321"}, {"ORT", "Beispielstadt"}, {"LAND", "D"},
        {"Land_Name", "Deutschland"}, {"AUFTRAGNR", "B-1001"}, {"KUNDENNR", "10001"}, {"DATUM", "13.12.2026"},
        {"ANDATUM", "13.12.2026"}, {"ABDATUM", "13.12.2026"}, {"LSDATUM", "10.12.2026"}, {"RGDATUM", "13.12.2026"},
        {"KOPFTEXT", "#Briefanrede, wie folgt:"}, {"Kopftext_1", "Sehr geehrte Frau Meier, wie folgt:"},
        {"Kopfzeile", "Wir berechnen Ihnen hiermit gemäß Ihrer Bestellung wie folgt:"},
        {"ZahlbarBisDatum", "27.12.2026"}, {"Land_Art", "I"}, {"Kunde_USTIDNR", ""},
        {"VALUTA", ""}, {"SkontoBisDatum", ""}, {"FUSSTEXT", ""}, {"Fusstext_Zahlweise", ""}, {"Steuerfrei_Text", ""},
        {"Kunde_ZAHLBEDINGUNGEN", ""}, {"ALSBEZAHLTGEBUCHT", "N"},
    };
    const int summe = anzahl * 20;
    daten.Zahlvariablen = {
        {"ENDBETRAG0NETTO", "0"}, {"ENDBETRAG1NETTO", QString::number(summe)}, {"ENDBETRAG2NETTO", "0"},
        {"STEUER1", (TBcd(summe) * TBcd::Parse(QStringLiteral("0.19"))).ToString()}, {"STEUER2", "0"},
        {"ENDBETRAG", (TBcd(summe) * TBcd::Parse(QStringLiteral("1.19"))).ToString()},
        {"SKONTO", "0"}, {"SKONTOTAGE", "0"}, {"Skontobetrag", "0"}, {"Zahlbetrag", "0"},
    };
    daten.Zahlen = {"MENGE", "EPreis_Netto", "GPreis_Netto", "EPREIS", "GPREIS", "RABATT", "PREISEINHEIT",
                    "Übertrag", "ÜbertragBlock", "Übertrag_Netto", "ÜbertragBlock_Netto", "SummeMenge",
                    "SummeMengeBlock", "SteuerProzent"};
    daten.AuchVariablen = {"Übertrag", "Übertrag_Netto", "SummeMenge"};
    int uebertrag = 0, menge = 0;
    auto zeile = [&](int pos, const QString &bezeichnung, bool textPos, int m) {
        uebertrag += m * 10;
        menge += m;
        const QString preis = QString::number(m ? 10 : 0), gesamt = QString::number(m * 10);
        daten.Zeilen.push_back({{"PosDruck", QString::number(pos)}, {"Artikelnr", m ? QStringLiteral("A-%1").arg(pos) : ""},
                                {"Bezeichnung", bezeichnung}, {"Text", pos == 2 && m ? "Farbe: blau" : ""}, {"TextPos", textPos ? "true" : "false"},
                                {"MENGE", QString::number(m)}, {"MENGENEINHEIT", m ? "Stk" : ""},
                                {"EPreis_Netto", preis}, {"GPreis_Netto", gesamt}, {"EPREIS", preis}, {"GPREIS", gesamt},
                                {"RABATT", "0"}, {"PREISEINHEIT", "1"}, {"STEUERSATZ", m ? " 1" : ""},
                                {"ART", textPos ? "Text" : "Pos"}, {"SteuerProzent", "19"},
                                {"Übertrag", QString::number(uebertrag)}, {"ÜbertragBlock", QString::number(uebertrag)},
                                {"Übertrag_Netto", QString::number(uebertrag)},
                                {"ÜbertragBlock_Netto", QString::number(uebertrag)},
                                {"SummeMenge", QString::number(menge)}, {"SummeMengeBlock", QString::number(menge)}});
    };
    for (int pos = 1; pos <= anzahl; ++pos) {
        zeile(pos, QStringLiteral("Artikel %1").arg(pos), false, 2);
        if (pos == 5 && anzahl > 5) {
            zeile(pos, QStringLiteral("#zw"), false, 0);
            zeile(pos, QStringLiteral("Lieferung in zwei Teilen"), true, 0);
        }
    }
    return daten;
}

// A credit note stores what it credits negative: the same positions with
// their quantities and amounts turned.
TStdDaten StdGutschrift(int anzahl)
{
    TStdDaten daten = StdBeleg(anzahl);
    const auto negativ = [](QString &wert) {
        if (!wert.isEmpty() && wert != QLatin1String("0"))
            wert = (TBcd() - TBcd::Parse(wert)).ToString();
    };
    for (auto &[name, wert] : daten.Zahlvariablen)
        negativ(wert);
    for (TStdZeile &zeile : daten.Zeilen)
        for (const char *name : {"MENGE", "GPreis_Netto", "GPREIS", "Übertrag", "ÜbertragBlock", "Übertrag_Netto",
                                 "ÜbertragBlock_Netto", "SummeMenge", "SummeMengeBlock"})
            negativ(zeile[QString::fromUtf8(name)]);
    return daten;
}

const QString StdLangeBezeichnung =
    QStringLiteral("Kaffeevollautomat mit Milchaufschäumer, Edelstahl, 15 bar, inklusive Entkalkungsset");
const QString StdLangerText = QStringLiteral(
    "Lieferung frei Haus an die Offene Posten Abteilung; Aufstellung und Einweisung durch unseren Kundendienst "
    "nach Terminabsprache. Garantie 24 Monate ab Lieferdatum, Verlängerung auf 36 Monate gegen Aufpreis möglich. "
    "Zubehör: Reinigungstabletten, Milchschlauch, Wasserfilter.");

// An invoice as a firm sends it: a customer abroad with a name too long for
// the window, a head text of four lines, long descriptions and long texts,
// every third position at the reduced rate, every fourth with 10 % discount.
TStdDaten StdVersandBeleg(int anzahl)
{
    TStdDaten daten = StdBeleg(0);
    for (auto &[name, value] : daten.Variablen) {
        if (name == QLatin1String("NAME"))
            value = QStringLiteral("Internationale Handelsgesellschaft für Büro- und Objekteinrichtungen");
        else if (name == QLatin1String("NAME2"))
            value = QString();
        else if (name == QLatin1String("STRASSE"))
            value = QStringLiteral("Mariahilfer Straße 120");
        else if (name == QLatin1String("PLZ"))
            value = QStringLiteral("1070");
        else if (name == QLatin1String("ORT"))
            value = QStringLiteral("Wien");
        else if (name == QLatin1String("LAND"))
            value = QStringLiteral("A");
        else if (name == QLatin1String("Land_Name"))
            value = QStringLiteral("Österreich");
        else if (name == QLatin1String("Kopftext_1"))
            value = QStringLiteral("Sehr geehrte Damen und Herren,¶wir danken für Ihren Auftrag vom 1. Dezember.¶"
                                   "Wie vereinbart berechnen wir Ihnen die folgenden Leistungen:¶"
                                   "(Lieferung nach Österreich, innergemeinschaftlich)");
    }
    TBcd netto[3], uebertrag;
    for (int pos = 1; pos <= anzahl; ++pos) {
        const int satz = pos % 3 == 0 ? 2 : 1;
        const TBcd menge(pos % 4 + 1), preis = TBcd::Parse(QStringLiteral("123.45"));
        const TBcd rabatt(pos % 4 == 0 ? 10 : 0);
        const TBcd gesamt = (menge * preis * (TBcd(100) - rabatt) / TBcd(100)).Round(2);
        netto[satz] = netto[satz] + gesamt;
        uebertrag = uebertrag + gesamt;
        daten.Zeilen.push_back({{"PosDruck", QString::number(pos)}, {"Artikelnr", QStringLiteral("KV-%1-XL").arg(pos)},
                                {"Bezeichnung", pos % 2 ? StdLangeBezeichnung : QStringLiteral("Kaffee, 1 kg")},
                                {"Text", pos % 5 == 1 ? StdLangerText : QString()}, {"TextPos", "false"},
                                {"MENGE", menge.ToString()}, {"MENGENEINHEIT", "Stk"},
                                {"EPreis_Netto", preis.ToString()}, {"GPreis_Netto", gesamt.ToString()},
                                {"EPREIS", preis.ToString()}, {"GPREIS", gesamt.ToString()},
                                {"RABATT", rabatt.ToString()}, {"PREISEINHEIT", "1"},
                                {"STEUERSATZ", QStringLiteral(" %1").arg(satz)}, {"ART", "Pos"},
                                {"SteuerProzent", satz == 2 ? "7" : "19"},
                                {"Übertrag", uebertrag.ToString()}, {"ÜbertragBlock", uebertrag.ToString()},
                                {"Übertrag_Netto", uebertrag.ToString()},
                                {"ÜbertragBlock_Netto", uebertrag.ToString()},
                                {"SummeMenge", "0"}, {"SummeMengeBlock", "0"}});
    }
    const TBcd steuer1 = (netto[1] * TBcd::Parse(QStringLiteral("0.19"))).Round(2);
    const TBcd steuer2 = (netto[2] * TBcd::Parse(QStringLiteral("0.07"))).Round(2);
    daten.Zahlvariablen = {{"ENDBETRAG0NETTO", "0"}, {"ENDBETRAG1NETTO", netto[1].ToString()},
                           {"ENDBETRAG2NETTO", netto[2].ToString()}, {"STEUER1", steuer1.ToString()},
                           {"STEUER2", steuer2.ToString()},
                           {"ENDBETRAG", (netto[1] + netto[2] + steuer1 + steuer2).ToString()},
                           {"SKONTO", "0"}, {"SKONTOTAGE", "0"}, {"Skontobetrag", "0"}, {"Zahlbetrag", "0"}};
    return daten;
}

// Open items of 100,00 each, 40,00 of them still open, with the running
// sums of the open items' print data.
TStdDaten StdOffenePosten(int anzahl)
{
    TStdDaten daten;
    daten.Zahlen = {"AUFTRAGSWERT", "OFFENERBETRAG", "SummeOffenerBetrag", "SummeAuftragswert"};
    daten.Fussfelder = {"SummeOffenerBetrag", "SummeAuftragswert"};
    for (int i = 1; i <= anzahl; ++i)
        daten.Zeilen.push_back({{"Auftrag_AUFTRAGNR", QStringLiteral("RG-%1").arg(i)}, {"Kunde_NR", "10001"},
                                {"Kunde_NAME", "Meier Bau"}, {"RGDATUM", "01.11.2026"}, {"ZAHLBARBIS", "25.11.2026"},
                                {"FAELLIGAM", "01.12.2026"}, {"AUFTRAGSWERT", "100"}, {"OFFENERBETRAG", "40"},
                                {"SummeOffenerBetrag", QString::number(40 * i)},
                                {"SummeAuftragswert", QString::number(100 * i)}});
    return daten;
}

TStdDaten StdZahlungen(int anzahl)
{
    TStdDaten daten;
    daten.Variablen = {{"DatumVon", "01.12.2026"}, {"DatumBis", "31.12.2026"}};
    daten.Zahlen = {"ZAHLBETRAG", "SummeZahlbetrag"};
    daten.AuchVariablen = {"SummeZahlbetrag"};
    daten.Fussfelder = {"SummeZahlbetrag"};
    for (int i = 1; i <= anzahl; ++i)
        daten.Zeilen.push_back({{"ZAHLDATUM", "05.12.2026"}, {"BELEG", QStringLiteral("K-%1").arg(i)},
                                {"Auftrag_AUFTRAGNR", QStringLiteral("RG-%1").arg(i)}, {"Kunde_NR", "10001"},
                                {"Kunde_NAME", "Meier Bau"}, {"ZAHLBETRAG", "25"},
                                {"SummeZahlbetrag", QString::number(25 * i)}});
    return daten;
}

TStdDaten StdMahnung(int anzahl)
{
    TStdDaten daten;
    daten.Variablen = {{"RGAdr_Anrede", "Firma"}, {"RGAdr_Titel", ""}, {"RGAdr_Vorname", ""},
                       {"RGAdr_Name", "Meier Bau"}, {"RGAdr_Name2", "z. Hd. Frau Meier"}, {"RGAdr_Name3", ""},
                       {"RGAdr_Strasse", "Gartenweg 5"}, {"RGAdr_PLZ", "54321"}, {"RGAdr_Ort", "Beispielstadt"},
                       {"RGAdr_Land", "D"}, {"Kunde_LAND", "D"}, {"Kunde_Land_Name", "Deutschland"},
                       {"Kunde_NR", "10001"}, {"MAHNTITEL", "1. Mahnung"},
                       {"Mahntext", "Sehr geehrte Frau Meier, bitte zahlen Sie.\r\n\r\nMit freundlichen Grüßen,"},
                       {"Mahntext_OhneGruss", "Sehr geehrte Frau Meier, bitte zahlen Sie."},
                       {"Mahntext_Gruss", "Mit freundlichen Grüßen,"}};
    daten.Zahlvariablen = {{"Summe_OffenerBetrag", QString::number(40 * anzahl)},
                           {"Summe_Verzugszinsen", "1.5"}, {"Mahngebühr", "5"}};
    daten.Zahlen = {"AUFTRAGSWERT", "OFFENERBETRAG", "MAHNZINSEN", "MAHNZINSTAGE", "MAHNZINSBETRAG"};
    for (int i = 1; i <= anzahl; ++i)
        daten.Zeilen.push_back({{"ATRAUFTRAGNR", QStringLiteral("RG-%1").arg(i)}, {"RGDATUM", "01.11.2026"},
                                {"ZAHLBARBIS", "15.11.2026"}, {"MAHNSTUFE", "1"}, {"AUFTRAGSWERT", "100"},
                                {"OFFENERBETRAG", "40"}, {"MAHNZINSEN", "5"}, {"MAHNZINSTAGE", "10"},
                                {"MAHNZINSBETRAG", i <= 2 ? "0.75" : "0"}});
    return daten;
}

struct TStdFall {
    const char *Modul, *Bezeichnung;
    TStdDaten (*Daten)(int);
    QStringList Anschrift;       // in the window of the envelope; none for the lists
    QStringList Erwartet, Fehlt; // in the PDF of two rows; never in it
    bool Uebertrag;              // the page foot carries a running total over
    QString Zwischensumme;       // the "#zw" row of a document, empty for the others
};

// The module names the case in GoogleTest's messages.
void PrintTo(const TStdFall &fall, std::ostream *os)
{
    *os << fall.Modul;
}

const QString StdPreisZw = QStringLiteral("Zwischensumme\t100,00");

const TStdFall StdFaelle[] = {
    {"AtrLAN", "Angebot", StdBeleg, StdBriefAnschrift,
     {"Angebot B-1001", "Angebotssumme EUR", "47,60", "Sehr geehrte Frau Meier", "Seite 1 von 1"},
     {"Zahlbar", "Leistungsdatum", "Rabatt"}, true, StdPreisZw},
    {"AtrLAB", "Auftragsbestätigung", StdBeleg, StdBriefAnschrift,
     {"Auftragsbestätigung B-1001", "Auftragssumme EUR", "zzgl. 19 % USt. auf 40,00"}, {}, true, StdPreisZw},
    // Positions may come in different units: a delivery note sums no quantities.
    {"AtrLLS", "Lieferschein", StdBeleg, StdBriefAnschrift, {"Lieferschein B-1001", "Stk"},
     {"Einzelpreis", "20,00", "EUR", "Gesamtmenge", "Zwischensumme"}, false, {}},
    {"AtrLRG", "Rechnung", StdBeleg, StdBriefAnschrift,
     {"Rechnung B-1001", "Rechnungsbetrag EUR", "47,60", "Zahlbar bis 27.12.2026", "Vielen Dank",
      "Leistungsdatum: 10.12.2026", "Wir berechnen Ihnen hiermit gemäß Ihrer Bestellung wie folgt:"},
     {}, true, StdPreisZw},
    {"AtrLRB", "Barrechnung", StdBeleg, StdBriefAnschrift,
     {"Barrechnung B-1001", "Betrag dankend erhalten.", "Leistungsdatum: 10.12.2026"}, {"Zahlbar"}, true,
     StdPreisZw},
    {"AtrLGS", "Gutschrift", StdGutschrift, StdBriefAnschrift,
     {"Gutschrift B-1001", "Gutschriftsbetrag EUR", "47,60", "zzgl. 19 % USt. auf 40,00"},
     {"Zahlbar", "-47,60", "-20,00"}, true, StdPreisZw},
    {"BstLBE", "Bestellung", StdBeleg, StdBriefAnschrift,
     {"Bestellung B-1001", "Lieferanten-Nr.: 10001", "Bestellsumme EUR", "A-2"}, {}, true, StdPreisZw},
    {"BstLWE", "Wareneingang", StdBeleg, StdBriefAnschrift, {"Wareneingang B-1001"},
     {"Einzelpreis", "EUR", "Gesamtmenge"}, false, {}},
    {"Mahnung", "Mahnung", StdMahnung, StdBriefAnschrift,
     {"1. Mahnung", "bitte zahlen Sie", "RG-2", "Mahngebühr", "Gesamtbetrag EUR", "86,50", "15.11.2026",
      "Verzugszinsen 5 % p. a. für 10 Tage: 0,75 EUR", "Mit freundlichen Grüßen,"},
     {"01.12.2026"}, false, {}},
    {"OpoLAtr", "Offene Posten Aufträge", StdOffenePosten, {},
     {"Offene Posten Aufträge", "Muster GmbH", "RG-2", "200,00", "80,00", "Seite 1 von 1"}, {"Hauptstr."}, true, {}},
    {"Zahlungseingang", "Zahlungseingang", StdZahlungen, {},
     {"Zeitraum: 01.12.2026 bis 31.12.2026", "K-2", "50,00", "Seite 1 von 1"}, {"Hauptstr."}, true, {}},
};

class TStdFormularTest : public TPrintWindowsFixture {
protected:
    // The print window of the module on a fresh company: its standard form
    // comes from the bundled catalogue.
    TfrmDrucken *Oeffne(const char *modul, TStdDaten daten)
    {
        TScriptedAnswerer answers;
        if (Count(QStringLiteral("select count(*) from DRUCKFORMULAR where MODUL = '%1'").arg(QLatin1String(modul))) == 0)
            answers.Answer(mrYes, QStringLiteral("Für diesen Ausdruck ist noch kein Druckformular vorhanden."));
        auto drucken = std::make_unique<TStdFixtureDrucken>(std::move(daten));
        Drucken = drucken.get();
        TfrmDrucken *window = ShowDrucken(nullptr, QLatin1String(modul), std::move(drucken), false);
        EXPECT_EQ(answers.Remaining(), 0);
        return window;
    }
    const TLLPages &Vorschau(TfrmDrucken *window)
    {
        window->btnVorschau->click();
        EXPECT_FALSE(Hooks.Previews.empty());
        return Hooks.Previews.back();
    }

    TStdFixtureDrucken *Drucken = nullptr;
};

class StandardBriefe : public TStdFormularTest, public ::testing::WithParamInterface<TStdFall> {
protected:
    TfrmDrucken *Oeffne(int zeilen) { return TStdFormularTest::Oeffne(GetParam().Modul, GetParam().Daten(zeilen)); }
};

class Formularkatalog : public TStdFormularTest {};
class StandardRechnung : public TStdFormularTest {};

QString StdZeile(const QStringList &lines, const QString &start)
{
    for (const QString &line : lines)
        if (line.startsWith(start))
            return line;
    return QString();
}

qsizetype StdZeilenIndex(const QStringList &lines, const QString &start)
{
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (lines[i].startsWith(start))
            return i;
    return -1;
}

std::vector<const TLLDisplayItem *> StdTexte(const TLLPage &page, const QRectF &bereich)
{
    std::vector<const TLLDisplayItem *> texte;
    for (const TLLDisplayItem &item : page.Items)
        if (item.Kind == TLLDisplayItem::TKind::Text && bereich.contains(item.RectMm))
            texte.push_back(&item);
    return texte;
}

const TLLDisplayItem *StdText(const TLLPage &page, const QString &text)
{
    for (const TLLDisplayItem &item : page.Items)
        if (item.Kind == TLLDisplayItem::TKind::Text && item.Text == text)
            return &item;
    return nullptr;
}

} // namespace

TEST_P(StandardBriefe, ComesFromTheCatalogueWithTheAddressInTheWindow)
{
    TfrmDrucken *window = Oeffne(3);
    ASSERT_TRUE(window && window->HasForm());
    EXPECT_EQ(window->Formulare().Get_BEZEICHNUNG(), QString::fromUtf8(GetParam().Bezeichnung));
    const TLLPages &pages = Vorschau(window);
    ASSERT_EQ(pages.size(), 1U);
    // DIN 5008 form B: the window lies 20 mm from the left, 45 mm from the top, 85 x 45 mm.
    const QRectF fenster(20, 45, 85, 45);
    if (GetParam().Anschrift.isEmpty()) {
        // A list: its title at the top, nothing in the window.
        EXPECT_TRUE(StdTexte(pages[0], fenster).empty()) << LLPageDump(pages[0]).toStdString();
        const TLLDisplayItem *titel = StdText(pages[0], QString::fromUtf8(GetParam().Bezeichnung));
        ASSERT_TRUE(titel);
        EXPECT_LT(titel->RectMm.top(), 15);
        return;
    }
    QStringList lines = GetParam().Anschrift;
    lines << QStringLiteral("Muster GmbH · Hauptstr. 1 · 12345 Musterstadt");
    for (const QString &line : lines) {
        const TLLDisplayItem *item = StdText(pages[0], line);
        ASSERT_TRUE(item) << line.toStdString() << "\n" << LLPageDump(pages[0]).toStdString();
        EXPECT_TRUE(fenster.contains(item->RectMm)) << line.toStdString();
        // On the text's left line.
        EXPECT_DOUBLE_EQ(item->RectMm.left(), 25) << line.toStdString();
    }
}

TEST_P(StandardBriefe, PrintsItsFixtureToAPdfFile)
{
    if (!PdfToTextInstalled())
        GTEST_SKIP() << "pdftotext fehlt";
    TfrmDrucken *window = Oeffne(2);
    ASSERT_TRUE(window && window->HasForm());
    const QString text = PrintToPdfText(*window);
    for (const QString &expected : GetParam().Erwartet)
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n" << text.toStdString();
    // One page carries nothing over.
    for (const QString &missing : GetParam().Fehlt + QStringList{QStringLiteral("Übertrag")})
        EXPECT_FALSE(text.contains(missing)) << missing.toStdString() << "\n" << text.toStdString();
}

TEST_P(StandardBriefe, SixtyRowsGoOnToTheSecondPageWithTheTotalCarriedOver)
{
    TfrmDrucken *window = Oeffne(60);
    ASSERT_TRUE(window && window->HasForm());
    const TLLPages &pages = Vorschau(window);
    ASSERT_EQ(pages.size(), 2U);
    const std::vector<QStringList> texts = PageTexts(pages);
    for (int p = 0; p < 2; ++p)
        EXPECT_TRUE(texts[size_t(p)].join(u'\n').contains(QStringLiteral("Seite %1 von 2").arg(p + 1)))
            << texts[size_t(p)].join(u'\n').toStdString();
    // Page 2 has no letter head: its table starts below the short head.
    const bool liste = GetParam().Anschrift.isEmpty();
    double tabelle = 297;
    for (const TLLDisplayItem &item : pages[1].Items)
        if (item.Kind == TLLDisplayItem::TKind::Text && item.RectMm.left() >= 25 && item.RectMm.top() > 26.5)
            tabelle = qMin(tabelle, item.RectMm.top());
    EXPECT_DOUBLE_EQ(tabelle, liste ? 29 : 30) << LLPageDump(pages[1]).toStdString();
    // The foot of page 1 and the head of page 2, below its column titles, carry the same total.
    const QString fuss = StdZeile(texts[0], QStringLiteral("Übertrag"));
    if (!GetParam().Uebertrag) {
        EXPECT_TRUE(fuss.isEmpty()) << fuss.toStdString();
        return;
    }
    ASSERT_FALSE(fuss.isEmpty()) << texts[0].join(u'\n').toStdString();
    EXPECT_EQ(fuss, StdZeile(texts[1], QStringLiteral("Übertrag")));
    const QString ersteSpalte = liste ? (texts[1].join(u'\n').contains(QStringLiteral("Beleg")) ? QStringLiteral("Beleg")
                                                                                               : QStringLiteral("Datum"))
                                      : QStringLiteral("Pos.");
    EXPECT_GT(StdZeilenIndex(texts[1], QStringLiteral("Übertrag")), StdZeilenIndex(texts[1], ersteSpalte))
        << texts[1].join(u'\n').toStdString();
    if (GetParam().Zwischensumme.isEmpty())
        return;
    // A position's long text under its description, the subtotal after five
    // positions, the text row across the table.
    EXPECT_EQ(StdZeile(texts[0], QStringLiteral("Farbe")), QStringLiteral("Farbe: blau"));
    EXPECT_EQ(StdZeile(texts[0], QStringLiteral("Zwischensumme")), GetParam().Zwischensumme);
    EXPECT_EQ(StdZeile(texts[0], QStringLiteral("Lieferung")), QStringLiteral("Lieferung in zwei Teilen"));
}

INSTANTIATE_TEST_SUITE_P(Katalog, StandardBriefe, ::testing::ValuesIn(StdFaelle),
                         [](const ::testing::TestParamInfo<TStdFall> &fall) {
                             return std::string(fall.param.Modul);
                         });

// The catalogue the program brings is the one its forms make, and a
// company takes every form of it: project and sketch readable, one form for
// each of the print modules, the labels as labels.
TEST_F(Formularkatalog, HoldsEveryStandardFormWithItsSketch)
{
    QFile gebracht(DruckformularKatalogOrdner() + QStringLiteral("/_formulare.xml"));
    ASSERT_TRUE(gebracht.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(gebracht.readAll()), QString::fromUtf8(StandardKatalog()))
        << "resources/formulare/_formulare.xml: tessaro-formulare --katalog";
    ASSERT_TRUE(Oeffne("AtrLRG", StdBeleg(1)));
    Host->CloseAll();
    const std::vector<TBriefFormular> formulare = StandardFormulare();
    EXPECT_EQ(Count(QStringLiteral("select count(*) from DRUCKFORMULAR")), int(formulare.size()));
    QSet<QString> module;
    for (const TBriefFormular &formular : formulare) {
        const QString typ = formular.Etikett ? QStringLiteral("E") : QStringLiteral("L");
        module.insert(formular.Modul.toLower());
        const QString where =
            QStringLiteral(" from DRUCKFORMULAR where MODUL = '%1' and TYP = '%2'").arg(formular.Modul, typ);
        TLLProject project;
        EXPECT_EQ(ParseLLProject(Value(QStringLiteral("select LLDATA") + where).toByteArray(), project), LL_OK)
            << formular.Modul.toStdString();
        EXPECT_EQ(project.Description, formular.Bezeichnung);
        EXPECT_EQ(project.Kind, formular.Etikett ? LL_PROJECT_LABEL : LL_PROJECT_LIST) << formular.Modul.toStdString();
        const QImage sketch = QImage::fromData(Value(QStringLiteral("select LLSKETCH") + where).toByteArray(), "PNG");
        EXPECT_FALSE(sketch.isNull()) << formular.Modul.toStdString();
    }
    for (int i = 0; i < DruckModule().count(); ++i)
        EXPECT_TRUE(module.contains(DruckModule().Get_Items(i).Modul.toLower()))
            << DruckModule().Get_Items(i).Modul.toStdString();
}

// DIN 5008 form B: the return line closes the window's upper zone (17.7 mm),
// the address follows without a blank line for an empty field, a name too
// long for the 85 mm field stays inside it, and an address abroad ends with
// the country in capitals; a domestic one has no country line.
TEST_F(StandardRechnung, AddressFieldAfterDin5008)
{
    TfrmDrucken *window = Oeffne("AtrLRG", StdVersandBeleg(3));
    ASSERT_TRUE(window && window->HasForm());
    const TLLPage page = Vorschau(window).front();
    const QRectF fenster(20, 45, 85, 45);
    const TLLDisplayItem *absender = StdText(page, QStringLiteral("Muster GmbH · Hauptstr. 1 · 12345 Musterstadt"));
    ASSERT_TRUE(absender);
    EXPECT_NEAR(absender->RectMm.bottom(), 45 + 17.7, 0.01);
    std::vector<const TLLDisplayItem *> anschrift = StdTexte(page, QRectF(20, 45 + 17.7, 85, 27.3));
    QStringList zeilen;
    for (size_t i = 0; i < anschrift.size(); ++i) {
        zeilen << anschrift[i]->Text;
        EXPECT_DOUBLE_EQ(anschrift[i]->RectMm.left(), 25);
        EXPECT_LE(LLTextWidthMm(anschrift[i]->Font, anschrift[i]->Text), 80);
        if (i > 0) { // no blank line: each line right below the one before
            EXPECT_NEAR(anschrift[i]->RectMm.top(), anschrift[i - 1]->RectMm.bottom(), 0.01)
                << zeilen.join(u'|').toStdString();
        }
    }
    EXPECT_EQ(zeilen.first(), QStringLiteral("Firma"));
    EXPECT_TRUE(zeilen.join(u' ').contains(QStringLiteral("Internationale Handelsgesellschaft")));
    EXPECT_EQ(zeilen.mid(zeilen.size() - 3),
              (QStringList{QStringLiteral("Mariahilfer Straße 120"), QStringLiteral("1070 Wien"),
                           QStringLiteral("ÖSTERREICH")}));

    const TLLPage inland = Vorschau(TStdFormularTest::Oeffne("AtrLRG", StdBeleg(3))).front();
    QStringList inlandZeilen;
    for (const TLLDisplayItem *item : StdTexte(inland, fenster))
        inlandZeilen << item->Text;
    EXPECT_EQ(inlandZeilen.last(), QStringLiteral("54321 Beispielstadt")) << inlandZeilen.join(u'|').toStdString();
}

// What a firm's invoice shows: the letterhead, the date of service, the rate
// of each position where there are two, a discount as an amount under its
// position (quantity x price - discount = amount), a head text of four lines
// that pushes the table down, and "Seite n von m".
TEST_F(StandardRechnung, ShowsWhatAFirmSends)
{
    TfrmDrucken *window = Oeffne("AtrLRG", StdVersandBeleg(8));
    ASSERT_TRUE(window && window->HasForm());
    const TLLPages &pages = Vorschau(window);
    ASSERT_GE(pages.size(), 1U);
    const QStringList text = PageTexts(pages)[0];
    const QString alles = text.join(u'\n');
    const TLLDisplayItem *firma = StdText(pages[0], QStringLiteral("Muster GmbH"));
    ASSERT_TRUE(firma) << alles.toStdString();
    EXPECT_LT(firma->RectMm.bottom(), 45);
    EXPECT_EQ(firma->Font.SizePt, 16);
    EXPECT_TRUE(alles.contains(QStringLiteral("Leistungsdatum: 10.12.2026")));
    EXPECT_TRUE(alles.contains(QStringLiteral("Seite 1 von %1").arg(pages.size()))) << alles.toStdString();
    // Position 3 at 7 %, position 4 (1 x 123,45) with 10 % discount.
    EXPECT_NE(StdZeilenIndex(text, QStringLiteral("Pos.\tArtikel\tBezeichnung\tMenge\tEinh.\tUSt.")), -1)
        << alles.toStdString();
    EXPECT_NE(StdZeilenIndex(text, QStringLiteral("3\tKV-3-XL")), -1);
    EXPECT_TRUE(StdZeile(text, QStringLiteral("3\tKV-3-XL")).contains(QStringLiteral("\t7 %\t")));
    EXPECT_TRUE(StdZeile(text, QStringLiteral("4\tKV-4-XL")).contains(QStringLiteral("\t19 %\t123,45\t123,45")))
        << alles.toStdString();
    EXPECT_EQ(text[StdZeilenIndex(text, QStringLiteral("4\tKV-4-XL")) + 1],
              QStringLiteral("abzüglich 10,00 % Rabatt\t-12,34"));
    // The head text's four lines all print, the table starts below them.
    const TLLDisplayItem *letzteKopfzeile = StdText(pages[0], QStringLiteral("(Lieferung nach Österreich, innergemeinschaftlich)"));
    const TLLDisplayItem *spalte = StdText(pages[0], QStringLiteral("Pos."));
    ASSERT_TRUE(letzteKopfzeile && spalte);
    EXPECT_GT(spalte->RectMm.top(), letzteKopfzeile->RectMm.bottom());

    // A logo in the company data takes the place of the name in large type.
    QImage logo(400, 100, QImage::Format_RGB32);
    logo.fill(Qt::darkBlue);
    Drucken->Logo->Bitmap = logo;
    const TLLPage mitLogo = Vorschau(window).front();
    const TLLDisplayItem *name = StdText(mitLogo, QStringLiteral("Muster GmbH"));
    EXPECT_TRUE(name && name->RectMm.top() > 270); // in the foot only
    bool bild = false;
    for (const TLLDisplayItem &item : mitLogo.Items)
        bild = bild || (item.Kind == TLLDisplayItem::TKind::Image && item.RectMm.right() <= 190.01 &&
                        item.RectMm.bottom() < 45);
    EXPECT_TRUE(bild) << LLPageDump(mitLogo).toStdString();
}

// An amount a little too wide for its column is set smaller, never broken
// between its digits.
TEST_F(StandardRechnung, ALargeAmountStaysWholeInItsColumn)
{
    TStdDaten daten = StdVersandBeleg(3);
    for (auto &[name, value] : daten.Zahlvariablen)
        if (name == QLatin1String("ENDBETRAG"))
            value = QStringLiteral("12345678.90");
    TfrmDrucken *window = Oeffne("AtrLRG", std::move(daten));
    ASSERT_TRUE(window && window->HasForm());
    const TLLPage page = Vorschau(window).back();
    const TLLDisplayItem *betrag = StdText(page, QStringLiteral("12.345.678,90"));
    ASSERT_TRUE(betrag) << LLPageDump(page).toStdString();
    EXPECT_TRUE(betrag->Font.Bold);
    EXPECT_LT(betrag->Font.SizePt, 9);
    EXPECT_LE(LLTextWidthMm(betrag->Font, betrag->Text), betrag->RectMm.width());
}

// Done when: the invoice with 3 and with 60 positions, long texts and a
// foreign address prints no glyph outside its frame and none over another,
// read back from the PDF; and nothing of the table runs into the foot.
TEST_F(StandardRechnung, EveryGlyphOfThePdfStaysInItsFrame)
{
    if (!PdfToTextInstalled())
        GTEST_SKIP() << "pdftotext fehlt";
    for (int positionen : {3, 60}) {
        SCOPED_TRACE(positionen);
        TfrmDrucken *window = Oeffne("AtrLRG", StdVersandBeleg(positionen));
        ASSERT_TRUE(window && window->HasForm());
        const TLLPages pages = Vorschau(window);
        EXPECT_EQ(pages.size() > 1, positionen == 60);
        for (const TLLPage &page : pages) {
            for (const TLLDisplayItem &item : page.Items) {
                const bool tabelle = item.RectMm.top() > 120 && item.RectMm.top() < 275;
                if (item.Kind == TLLDisplayItem::TKind::Text && tabelle) {
                    EXPECT_LE(item.RectMm.bottom(), 270.01) << item.Text.toStdString();
                }
            }
        }
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("rechnung.pdf"));
        PrintToPdf(*window, pdf);
        const QStringList faults = PdfGlyphFaults(pages, PdfWords(pdf));
        EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
        // No ligature hides a word from search and copy.
        EXPECT_TRUE(PdfText(pdf).contains(QStringLiteral("Kaffeevollautomat")));
        EXPECT_TRUE(PdfText(pdf).contains(QStringLiteral("Offene Posten")));
        Host->CloseAll();
        Hooks.Previews.clear();
    }
}

// A position taller than a page goes on over the next pages, split between
// its text lines, with the column titles and the carry-over on each; no
// line is lost or printed twice and none runs below the table.
TEST_F(StandardRechnung, APositionTallerThanAPageSplitsBetweenItsLines)
{
    TStdDaten daten = StdVersandBeleg(3);
    QStringList lang;
    for (int i = 1; i <= 70; ++i)
        lang << QStringLiteral("Arbeitsschritt %1").arg(i);
    daten.Zeilen[1]["Text"] = lang.join(QChar(0xB6));
    TfrmDrucken *window = Oeffne("AtrLRG", std::move(daten));
    ASSERT_TRUE(window && window->HasForm());
    const TLLPages &pages = Vorschau(window);
    ASSERT_GE(pages.size(), 2U);
    QStringList gedruckt;
    for (size_t p = 0; p < pages.size(); ++p) {
        for (const TLLDisplayItem &item : pages[p].Items)
            if (item.Kind == TLLDisplayItem::TKind::Text && item.Text.startsWith(QStringLiteral("Arbeitsschritt"))) {
                gedruckt << item.Text;
                EXPECT_LE(item.RectMm.bottom(), 270.01) << item.Text.toStdString();
            }
        const QStringList texte = LLPageTextLines(pages[p]);
        EXPECT_NE(StdZeilenIndex(texte, QStringLiteral("Pos.")), -1) << p;
        if (p + 1 < pages.size()) {
            EXPECT_NE(StdZeilenIndex(texte, QStringLiteral("Übertrag")), -1) << p;
        }
    }
    EXPECT_EQ(gedruckt, lang);
}

// A dunning text longer than its frame wraps inside the text column and
// pushes the table down instead of running off the paper.
TEST_F(StandardRechnung, ALongDunningTextWrapsAndPushesTheTable)
{
    TStdDaten daten = StdMahnung(2);
    for (auto &[name, value] : daten.Variablen)
        if (name == QLatin1String("Mahntext_OhneGruss"))
            value = QStringLiteral("Sehr geehrte Frau Meier, trotz unserer Rechnungen und der Zahlungserinnerung "
                                   "konnten wir bis heute keinen Zahlungseingang feststellen. Wir bitten Sie, den "
                                   "offenen Betrag zuzüglich der Mahngebühr innerhalb von zehn Tagen auf eines "
                                   "unserer Konten zu überweisen. Sollten Sie die Zahlung inzwischen veranlasst "
                                   "haben, betrachten Sie dieses Schreiben bitte als gegenstandslos.");
    TfrmDrucken *window = Oeffne("Mahnung", std::move(daten));
    ASSERT_TRUE(window && window->HasForm());
    const TLLPage page = Vorschau(window).front();
    double textUnten = 0;
    QStringList text;
    for (const TLLDisplayItem &item : page.Items)
        if (item.Kind == TLLDisplayItem::TKind::Text && item.RectMm.top() >= 106 && item.RectMm.top() < 130 &&
            item.Font.SizePt == 10) {
            text << item.Text;
            EXPECT_LE(item.RectMm.left() + LLTextWidthMm(item.Font, item.Text), 190) << item.Text.toStdString();
            textUnten = qMax(textUnten, item.RectMm.bottom());
        }
    EXPECT_TRUE(text.join(u' ').endsWith(QStringLiteral("als gegenstandslos."))) << text.join(u'|').toStdString();
    const TLLDisplayItem *spalte = StdText(page, QStringLiteral("Rechnung"));
    ASSERT_TRUE(spalte);
    EXPECT_GT(spalte->RectMm.top(), textUnten);
}
