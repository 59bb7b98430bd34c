// The standard forms that come with the program, each printed with fixture
// data under the names its print data offers: a fresh company loads them
// from the bundled catalogue, the address lies in the window of the
// envelope, long documents and lists carry their total over to the next
// page, subtotal rows show the total so far, and each prints to a PDF file.

#include "printwindowsfixture.h"

#include "../common/prgdataguard.h"
#include "../printing/printtestsupport.h"
#include "base/zdmsgboxscript.h"
#include "forms/znformrights.h"
#include "printing/llconsts.h"
#include "printing/llitems.h"
#include "printing/llprojectfile.h"
#include "printwindows/druckenfrm.h"

#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>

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
            {"Firma_Strasse", "Hauptstr. 1"}, {"Firma_PLZ", "12345"}, {"Firma_Ort", "Musterstadt"},
            {"Firma_UstIdNr", "DE123456789"}, {"Firma_Telefon", "0123 4567"}, {"Firma_EMail", "info@muster.example"},
            {"Bank1", "Musterbank"}, {"IBAN1", "DE00 1234 5678 9012 3456 78"}, {"BIC1", "MUSTDEFF"},
            {"Währung", "EUR"}, {"SteuerBezeichnung", "USt."}, {"Steuersatz1", "19"}, {"Steuersatz2", "7"},
        };
        for (const auto &[name, value] : firma)
            Add<TLLConstItem>(true, false, name, value, LL_TEXT);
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
        {"ANREDE", "Firma"}, {"VORNAME", ""}, {"NAME", "Meier Bau"}, {"NAME2", "z. Hd. Frau Meier"}, {"NAME3", ""},
        {"STRASSE", "Gartenweg 5"}, {"PLZ", "54321"}, {"ORT", "Beispielstadt"}, {"AUFTRAGNR", "B-1001"},
        {"KUNDENNR", "10001"}, {"DATUM", "13.12.2026"}, {"ANDATUM", "13.12.2026"}, {"ABDATUM", "13.12.2026"},
        {"LSDATUM", "13.12.2026"}, {"RGDATUM", "13.12.2026"}, {"KOPFTEXT", "#Briefanrede, wie folgt:"},
        {"Kopftext_1", "Sehr geehrte Frau Meier, wie folgt:"}, {"ZahlbarBisDatum", "27.12.2026"},
    };
    const int summe = anzahl * 20;
    daten.Zahlvariablen = {
        {"ENDBETRAG0NETTO", "0"}, {"ENDBETRAG1NETTO", QString::number(summe)}, {"ENDBETRAG2NETTO", "0"},
        {"STEUER1", (TBcd(summe) * TBcd::Parse(QStringLiteral("0.19"))).ToString()}, {"STEUER2", "0"},
        {"ENDBETRAG", (TBcd(summe) * TBcd::Parse(QStringLiteral("1.19"))).ToString()},
    };
    daten.Zahlen = {"MENGE", "EPreis_Netto", "GPreis_Netto", "EPREIS", "GPREIS",
                    "Übertrag", "ÜbertragBlock", "SummeMenge", "SummeMengeBlock"};
    daten.AuchVariablen = {"Übertrag", "SummeMenge"};
    int uebertrag = 0, menge = 0;
    auto zeile = [&](int pos, const QString &bezeichnung, bool textPos, int m) {
        uebertrag += m * 10;
        menge += m;
        const QString preis = QString::number(m ? 10 : 0), gesamt = QString::number(m * 10);
        daten.Zeilen.push_back({{"PosDruck", QString::number(pos)}, {"Artikelnr", m ? QStringLiteral("A-%1").arg(pos) : ""},
                                {"Bezeichnung", bezeichnung}, {"Text", pos == 2 && m ? "Farbe: blau" : ""}, {"TextPos", textPos ? "true" : "false"},
                                {"MENGE", QString::number(m)}, {"MENGENEINHEIT", m ? "Stk" : ""},
                                {"EPreis_Netto", preis}, {"GPreis_Netto", gesamt}, {"EPREIS", preis}, {"GPREIS", gesamt},
                                {"Übertrag", QString::number(uebertrag)}, {"ÜbertragBlock", QString::number(uebertrag)},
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

// Open items of 100,00 each, 40,00 of them still open, with the running
// sums of the open items' print data.
TStdDaten StdOffenePosten(int anzahl)
{
    TStdDaten daten;
    daten.Zahlen = {"AUFTRAGSWERT", "OFFENERBETRAG", "SummeOffenerBetrag", "SummeAuftragswert"};
    daten.Fussfelder = {"SummeOffenerBetrag", "SummeAuftragswert"};
    for (int i = 1; i <= anzahl; ++i)
        daten.Zeilen.push_back({{"Auftrag_AUFTRAGNR", QStringLiteral("RG-%1").arg(i)}, {"Kunde_NR", "10001"},
                                {"Kunde_NAME", "Meier Bau"}, {"RGDATUM", "01.11.2026"}, {"FAELLIGAM", "01.12.2026"},
                                {"AUFTRAGSWERT", "100"}, {"OFFENERBETRAG", "40"},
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
    daten.Variablen = {{"RGAdr_Anrede", "Firma"}, {"RGAdr_Vorname", ""}, {"RGAdr_Name", "Meier Bau"},
                       {"RGAdr_Name2", "z. Hd. Frau Meier"}, {"RGAdr_Name3", ""}, {"RGAdr_Strasse", "Gartenweg 5"},
                       {"RGAdr_PLZ", "54321"}, {"RGAdr_Ort", "Beispielstadt"}, {"Kunde_NR", "10001"},
                       {"MAHNTITEL", "1. Mahnung"}, {"Mahntext", "Sehr geehrte Frau Meier, bitte zahlen Sie."}};
    daten.Zahlvariablen = {{"Summe_OffenerBetrag", QString::number(40 * anzahl)},
                           {"Summe_Verzugszinsen", "1.5"}, {"Mahngebühr", "5"}};
    daten.Zahlen = {"AUFTRAGSWERT", "OFFENERBETRAG"};
    for (int i = 1; i <= anzahl; ++i)
        daten.Zeilen.push_back({{"ATRAUFTRAGNR", QStringLiteral("RG-%1").arg(i)}, {"RGDATUM", "01.11.2026"},
                                {"FAELLIGAM", "01.12.2026"}, {"MAHNSTUFE", "1"}, {"AUFTRAGSWERT", "100"},
                                {"OFFENERBETRAG", "40"}});
    return daten;
}

struct TStdFall {
    const char *Modul, *Bezeichnung;
    TStdDaten (*Daten)(int);
    QStringList Anschrift;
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
const QString StdMengeZw = QStringLiteral("Zwischensumme\t10,00");

const TStdFall StdFaelle[] = {
    {"AtrLAN", "Angebot", StdBeleg, StdBriefAnschrift,
     {"Angebot B-1001", "Angebotssumme EUR", "47,60", "Sehr geehrte Frau Meier"}, {"Zahlbar"}, true, StdPreisZw},
    {"AtrLAB", "Auftragsbestätigung", StdBeleg, StdBriefAnschrift,
     {"Auftragsbestätigung B-1001", "Auftragssumme EUR", "zzgl. 19 % USt. auf 40,00"}, {}, true, StdPreisZw},
    {"AtrLLS", "Lieferschein", StdBeleg, StdBriefAnschrift, {"Lieferschein B-1001", "Gesamtmenge", "Stk"},
     {"Einzelpreis", "20,00", "EUR"}, true, StdMengeZw},
    {"AtrLRG", "Rechnung", StdBeleg, StdBriefAnschrift,
     {"Rechnung B-1001", "Rechnungsbetrag EUR", "47,60", "Zahlbar bis 27.12.2026", "Vielen Dank"}, {}, true,
     StdPreisZw},
    {"AtrLRB", "Barrechnung", StdBeleg, StdBriefAnschrift, {"Barrechnung B-1001", "Betrag dankend erhalten."},
     {"Zahlbar"}, true, StdPreisZw},
    {"AtrLGS", "Gutschrift", StdBeleg, StdBriefAnschrift, {"Gutschrift B-1001", "Gutschriftsbetrag EUR"},
     {"Zahlbar"}, true, StdPreisZw},
    {"BstLBE", "Bestellung", StdBeleg, StdBriefAnschrift,
     {"Bestellung B-1001", "Lieferanten-Nr.: 10001", "Bestellsumme EUR", "A-2"}, {}, true, StdPreisZw},
    {"BstLWE", "Wareneingang", StdBeleg, StdBriefAnschrift, {"Wareneingang B-1001", "Gesamtmenge"},
     {"Einzelpreis", "EUR"}, true, StdMengeZw},
    {"Mahnung", "Mahnung", StdMahnung, StdBriefAnschrift,
     {"1. Mahnung", "bitte zahlen Sie", "RG-2", "Mahngebühr", "Gesamtbetrag EUR", "86,50"}, {}, false, {}},
    {"OpoLAtr", "Offene Posten Aufträge", StdOffenePosten, StdFirmenAnschrift,
     {"Posten Aufträge", "RG-2", "200,00", "80,00"}, {}, true, {}},
    {"Zahlungseingang", "Zahlungseingang", StdZahlungen, StdFirmenAnschrift,
     {"Zeitraum: 01.12.2026 bis 31.12.2026", "K-2", "50,00"}, {}, true, {}},
};

class TStdFormularTest : public TPrintWindowsFixture {
protected:
    // The print window of the module on a fresh company: its standard form
    // comes from the bundled catalogue.
    TfrmDrucken *Oeffne(const char *modul, TStdDaten daten)
    {
        TScriptedAnswerer answers;
        answers.Answer(mrYes, QStringLiteral("Für diesen Ausdruck ist noch kein Druckformular vorhanden."));
        TfrmDrucken *window = ShowDrucken(nullptr, QLatin1String(modul),
                                          std::make_unique<TStdFixtureDrucken>(std::move(daten)), false);
        EXPECT_EQ(answers.Remaining(), 0);
        return window;
    }
};

class StandardFormulare : public TStdFormularTest, public ::testing::WithParamInterface<TStdFall> {
protected:
    TfrmDrucken *Oeffne(int zeilen) { return TStdFormularTest::Oeffne(GetParam().Modul, GetParam().Daten(zeilen)); }
    const TLLPages &Vorschau(TfrmDrucken *window)
    {
        window->btnVorschau->click();
        EXPECT_EQ(Hooks.Previews.size(), 1U);
        return Hooks.Previews.back();
    }
};

class StandardKatalog : public TStdFormularTest {};

QString StdZeile(const QStringList &lines, const QString &start)
{
    for (const QString &line : lines)
        if (line.startsWith(start))
            return line;
    return QString();
}

} // namespace

TEST_P(StandardFormulare, ComesFromTheCatalogueWithTheAddressInTheWindow)
{
    TfrmDrucken *window = Oeffne(3);
    ASSERT_TRUE(window && window->HasForm());
    EXPECT_EQ(window->Formulare().Get_BEZEICHNUNG(), QString::fromUtf8(GetParam().Bezeichnung));
    const TLLPages &pages = Vorschau(window);
    ASSERT_EQ(pages.size(), 1U);
    // DIN 5008 form B: the window lies 20 mm from the left, 45 mm from the top, 85 x 45 mm.
    const QRectF fenster(20, 45, 85, 45);
    QStringList lines = GetParam().Anschrift;
    lines << QStringLiteral("Muster GmbH · Hauptstr. 1 · 12345 Musterstadt");
    for (const QString &line : lines) {
        bool inside = false;
        for (const TLLDisplayItem &item : pages[0].Items)
            inside = inside || (item.Kind == TLLDisplayItem::TKind::Text && item.Text == line &&
                                fenster.contains(item.RectMm));
        EXPECT_TRUE(inside) << line.toStdString() << "\n" << LLPageDump(pages[0]).toStdString();
    }
}

TEST_P(StandardFormulare, PrintsItsFixtureToAPdfFile)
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

TEST_P(StandardFormulare, FortyRowsGoOnToTheSecondPageWithTheTotalCarriedOver)
{
    TfrmDrucken *window = Oeffne(40);
    ASSERT_TRUE(window && window->HasForm());
    const TLLPages &pages = Vorschau(window);
    ASSERT_EQ(pages.size(), 2U);
    const std::vector<QStringList> texts = PageTexts(pages);
    EXPECT_TRUE(texts[1].join(u'\n').contains(QStringLiteral(" - Seite 2"))) << texts[1].join(u'\n').toStdString();
    // Page 2 has no letter head: its table starts below the short head.
    double tabelle = 297;
    for (const TLLDisplayItem &item : pages[1].Items)
        if (item.Kind == TLLDisplayItem::TKind::Text && item.RectMm.left() >= 25 && item.RectMm.top() > 26.5)
            tabelle = qMin(tabelle, item.RectMm.top());
    EXPECT_DOUBLE_EQ(tabelle, 30) << LLPageDump(pages[1]).toStdString();
    // The foot of page 1 and the head of page 2 carry the same total.
    const QString fuss = StdZeile(texts[0], QStringLiteral("Übertrag"));
    if (!GetParam().Uebertrag) {
        EXPECT_TRUE(fuss.isEmpty()) << fuss.toStdString();
        return;
    }
    ASSERT_FALSE(fuss.isEmpty()) << texts[0].join(u'\n').toStdString();
    EXPECT_EQ(fuss, StdZeile(texts[1], QStringLiteral("Übertrag")));
    if (GetParam().Zwischensumme.isEmpty())
        return;
    // A position's long text under its description, the subtotal after five
    // positions, the text row across the table.
    EXPECT_EQ(StdZeile(texts[0], QStringLiteral("Farbe")), QStringLiteral("Farbe: blau"));
    EXPECT_EQ(StdZeile(texts[0], QStringLiteral("Zwischensumme")), GetParam().Zwischensumme);
    EXPECT_EQ(StdZeile(texts[0], QStringLiteral("Lieferung")), QStringLiteral("Lieferung in zwei Teilen"));
}

INSTANTIATE_TEST_SUITE_P(Katalog, StandardFormulare, ::testing::ValuesIn(StdFaelle),
                         [](const ::testing::TestParamInfo<TStdFall> &fall) {
                             return std::string(fall.param.Modul);
                         });

TEST_F(StandardKatalog, HoldsEveryStandardFormWithItsSketch)
{
    ASSERT_TRUE(Oeffne("AtrLRG", StdBeleg(1)));
    Host->CloseAll();
    EXPECT_EQ(Count(QStringLiteral("select count(*) from DRUCKFORMULAR where TYP = 'L'")), int(std::size(StdFaelle)));
    for (const TStdFall &fall : StdFaelle) {
        const QString where = QStringLiteral(" from DRUCKFORMULAR where MODUL = '%1'").arg(QLatin1String(fall.Modul));
        TLLProject project;
        EXPECT_EQ(ParseLLProject(Value(QStringLiteral("select LLDATA") + where).toByteArray(), project), LL_OK)
            << fall.Modul;
        EXPECT_EQ(project.Description, QString::fromUtf8(fall.Bezeichnung));
        const QImage sketch = QImage::fromData(Value(QStringLiteral("select LLSKETCH") + where).toByteArray(), "PNG");
        EXPECT_FALSE(sketch.isNull()) << fall.Modul;
    }
}
