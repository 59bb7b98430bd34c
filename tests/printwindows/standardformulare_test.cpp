// The standard forms that come with the program, printed with fixture
// data of the names their print data offers: the invoice of a fresh company
// comes from the bundled catalogue, its address lies in the window of the
// envelope, long documents carry the total over, subtotal rows show it.

#include "printwindowsfixture.h"

#include "../common/prgdataguard.h"
#include "../printing/printtestsupport.h"
#include "base/zdmsgboxscript.h"
#include "db/znpoolobject.h"
#include "forms/znformrights.h"
#include "model/btobj.h"
#include "printing/llconsts.h"
#include "printing/llitems.h"
#include "printwindows/druckenfrm.h"
#include "printwindows/druckenwebdownload.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

namespace {

// An invoice of one customer with its positions, under the names of the
// sales documents' print data.
class TRechnungFixture : public TCustomDrucken {
public:
    struct TPosition {
        QString Artikelnr, Bezeichnung;
        int Menge = 0;
        int Preis = 0;
        bool Zwischensumme = false;
    };
    explicit TRechnungFixture(std::vector<TPosition> positionen)
        : TCustomDrucken(QStringLiteral("L")), FPositionen(std::move(positionen))
    {
        const std::pair<const char *, const char *> kopf[] = {
            {"FirmenAbsender", "Muster GmbH · Hauptstr. 1 · 12345 Musterstadt"},
            {"ANREDE", "Firma"}, {"VORNAME", ""}, {"NAME", "Meier Bau"}, {"NAME2", "z. Hd. Frau Meier"},
            {"STRASSE", "Gartenweg 5"}, {"PLZ", "54321"}, {"ORT", "Beispielstadt"}, {"AUFTRAGNR", "RG-1001"},
            {"KUNDENNR", "10001"}, {"DATUM", "13.12.2026"}, {"Kopftext", "Wir berechnen Ihnen hiermit wie folgt:"},
            {"ZahlbarBisDatum", "27.12.2026"}, {"Firma_Name", "Muster GmbH"}, {"Firma_Strasse", "Hauptstr. 1"},
            {"Firma_PLZ", "12345"}, {"Firma_Ort", "Musterstadt"}, {"Firma_UstIdNr", "DE123456789"},
            {"Firma_Telefon", "0123 4567"}, {"Bank1", "Musterbank"}, {"IBAN1", "DE00 1234 5678 9012 3456 78"},
            {"BIC1", "MUSTDEFF"}, {"Währung", "EUR"}, {"Steuersatz1", "19"}, {"Steuersatz2", "7"},
        };
        for (const auto &[name, value] : kopf)
            Add<TLLConstItem>(true, false, QString::fromUtf8(name), QString::fromUtf8(value), LL_TEXT);
        Add<TLLConstItem>(true, true, QStringLiteral("Fusszeile"), QStringLiteral("Vielen Dank für Ihren Auftrag."),
                          LL_TEXT);
        for (const char *format : {"ZahlFormatMenge", "ZahlFormatPreis", "ZahlFormatGPreis"})
            Add<TLLConstItem>(true, true, QLatin1String(format), QStringLiteral("--,---,--&.##"), LL_TEXT);
        int summe = 0;
        for (const TPosition &position : FPositionen)
            summe += position.Menge * position.Preis;
        Summe = TBcd(summe);
        const std::pair<const char *, TBcd> betraege[] = {
            {"ENDBETRAG0NETTO", TBcd()}, {"ENDBETRAG1NETTO", Summe}, {"ENDBETRAG2NETTO", TBcd()},
            {"STEUER1", Summe * TBcd::Parse(QStringLiteral("0.19"))}, {"STEUER2", TBcd()},
            {"ENDBETRAG", Summe * TBcd::Parse(QStringLiteral("1.19"))},
        };
        for (const auto &[name, value] : betraege)
            Add<TLLNumericItem>(true, false, QLatin1String(name), value, LL_NUMERIC);
        FPosDruck = Add<TLLConstItem>(false, true, QStringLiteral("PosDruck"), QString(), LL_TEXT);
        FArtikelnr = Add<TLLConstItem>(false, true, QStringLiteral("Artikelnr"), QString(), LL_TEXT);
        FBezeichnung = Add<TLLConstItem>(false, true, QStringLiteral("BEZEICHNUNG"), QString(), LL_TEXT);
        FTextPos = Add<TLLConstItem>(false, true, QStringLiteral("TextPos"), QStringLiteral("true"), LL_BOOLEAN);
        FMenge = Add<TLLNumericItem>(false, true, QStringLiteral("MENGE"), TBcd(), LL_NUMERIC);
        FEPreis = Add<TLLNumericItem>(false, true, QStringLiteral("EPreis_Netto"), TBcd(), LL_NUMERIC);
        FGPreis = Add<TLLNumericItem>(false, true, QStringLiteral("GPreis_Netto"), TBcd(), LL_NUMERIC);
        FUebertrag = Add<TLLNumericItem>(true, true, QStringLiteral("Übertrag"), TBcd(), LL_NUMERIC);
        FUebertragBlock = Add<TLLNumericItem>(false, true, QStringLiteral("ÜbertragBlock"), TBcd(), LL_NUMERIC);
    }

    void FirstMaster() override { FMaster = 0; }
    void NextMaster() override { ++FMaster; }
    bool EOFMaster() override { return FMaster >= 1; }
    int RecordCountMaster() override { return 1; }
    void OpenDetail() override
    {
        FDetail = 0;
        FSumme = 0;
        FPos = 0;
        Calc();
    }
    void NextDetail() override
    {
        ++FDetail;
        Calc();
    }
    bool EOFDetail() override { return FDetail >= int(FPositionen.size()); }
    int RecordCountDetail() override { return int(FPositionen.size()); }

    TBcd Summe;

private:
    // The running totals of the position, as the print loop moves onto it.
    void Calc()
    {
        if (EOFDetail())
            return;
        const TPosition &p = FPositionen[FDetail];
        const bool text = !p.Zwischensumme && p.Menge == 0;
        if (!p.Zwischensumme && !text) {
            FSumme += p.Menge * p.Preis;
            ++FPos;
        }
        FPosDruck->Value = text || p.Zwischensumme ? QString() : QString::number(FPos);
        FArtikelnr->Value = p.Artikelnr;
        FBezeichnung->Value = p.Zwischensumme ? QStringLiteral("#zw") : p.Bezeichnung;
        FTextPos->Value = text ? QStringLiteral("true") : QStringLiteral("false");
        FMenge->Value = TBcd(p.Menge);
        FEPreis->Value = TBcd(p.Preis);
        FGPreis->Value = TBcd(p.Menge * p.Preis);
        FUebertrag->Value = TBcd(FSumme);
        FUebertragBlock->Value = TBcd(FSumme);
    }

    std::vector<TPosition> FPositionen;
    int FMaster = 0, FDetail = 0, FSumme = 0, FPos = 0;
    TLLConstItem *FPosDruck, *FArtikelnr, *FBezeichnung, *FTextPos;
    TLLNumericItem *FMenge, *FEPreis, *FGPreis, *FUebertrag, *FUebertragBlock;
};

std::vector<TRechnungFixture::TPosition> FixturePositionen(int count)
{
    std::vector<TRechnungFixture::TPosition> positionen;
    for (int i = 1; i <= count; ++i)
        positionen.push_back({QStringLiteral("A-%1").arg(i), QStringLiteral("Artikel %1").arg(i), 2, 10});
    return positionen;
}

class StandardFormulare : public TPrintWindowsFixture {
protected:
    void SetUp() override
    {
        TPrintWindowsFixture::SetUp();
        Host->AddUser(7, QStringLiteral("TST"));
        SetFormRightCheck([](int) { return true; });
    }
    void TearDown() override
    {
        Host->CloseAll();
        TPrintWindowsFixture::TearDown();
    }
    // The print window for the invoice module of a fresh company: the
    // standard form comes from the bundled catalogue.
    TfrmDrucken *OpenRechnung(std::vector<TRechnungFixture::TPosition> positionen)
    {
        TScriptedAnswerer answers;
        answers.Answer(mrYes, QStringLiteral("Für diesen Ausdruck ist noch kein Druckformular vorhanden."));
        TfrmDrucken *window = ShowDrucken(nullptr, QStringLiteral("AtrLRG"),
                                          std::make_unique<TRechnungFixture>(std::move(positionen)), false);
        EXPECT_EQ(answers.Remaining(), 0);
        return window;
    }
    const TLLPages &Vorschau(TfrmDrucken *window)
    {
        window->btnVorschau->click();
        EXPECT_EQ(Hooks.Previews.size(), 1U);
        return Hooks.Previews.back();
    }

    TPrintTestHooks Hooks;
    decltype(TemporaryValue(PrgData().BenutzerID, 7)) User = TemporaryValue(PrgData().BenutzerID, 7);
};

} // namespace

TEST_F(StandardFormulare, TheInvoiceComesFromTheCatalogueWithTheAddressInTheWindow)
{
    TfrmDrucken *window = OpenRechnung(FixturePositionen(3));
    ASSERT_TRUE(window && window->HasForm());
    EXPECT_EQ(window->Formulare().Get_BEZEICHNUNG(), QStringLiteral("Rechnung"));
    const TLLPages &pages = Vorschau(window);
    ASSERT_EQ(pages.size(), 1U);
    // DIN 5008 form B: the window lies 20 mm from the left, 45 mm from the top, 85 x 45 mm.
    const QRectF fenster(20, 45, 85, 45);
    int inside = 0;
    for (const TLLDisplayItem &item : pages[0].Items) {
        if (item.Kind != TLLDisplayItem::TKind::Text)
            continue;
        for (const char *line : {"Meier Bau", "Gartenweg 5", "54321 Beispielstadt", "Muster GmbH · Hauptstr. 1 · 12345 Musterstadt"})
            if (item.Text == QString::fromUtf8(line)) {
                EXPECT_TRUE(fenster.contains(item.RectMm)) << line;
                ++inside;
            }
    }
    EXPECT_EQ(inside, 4) << LLPageDump(pages[0]).toStdString();
    const QString text = PageTexts(pages)[0].join(u'\n');
    EXPECT_TRUE(text.contains(QStringLiteral("Rechnungsbetrag EUR"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Zahlbar bis 27.12.2026"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("DE00 1234 5678 9012 3456 78"))) << text.toStdString();
}

TEST_F(StandardFormulare, FortyPositionsCarryTheTotalOverToTheSecondPage)
{
    auto positionen = FixturePositionen(40);
    positionen.insert(positionen.begin() + 5, {QString(), QString(), 0, 0, true});
    positionen.insert(positionen.begin() + 6, {QString(), QStringLiteral("Lieferung in zwei Teilen"), 0, 0, false});
    TfrmDrucken *window = OpenRechnung(positionen);
    ASSERT_TRUE(window && window->HasForm());
    const TLLPages &pages = Vorschau(window);
    ASSERT_EQ(pages.size(), 2U);
    const std::vector<QStringList> texts = PageTexts(pages);
    auto line = [](const QStringList &lines, const QString &start) {
        for (const QString &l : lines)
            if (l.startsWith(start))
                return l;
        return QString();
    };
    // The footer of page 1 and the head of page 2 carry the same total.
    const QString fuss = line(texts[0], QStringLiteral("Übertrag"));
    const QString kopf = line(texts[1], QStringLiteral("Übertrag"));
    ASSERT_FALSE(fuss.isEmpty());
    EXPECT_EQ(fuss, kopf);
    // The subtotal after five positions of 20,00.
    EXPECT_EQ(line(texts[0], QStringLiteral("Zwischensumme")), QStringLiteral("Zwischensumme\t100,00"));
    EXPECT_FALSE(line(texts[0], QStringLiteral("Lieferung in zwei Teilen")).isEmpty());
}

TEST_F(StandardFormulare, TheInvoicePrintsToAPdfFile)
{
    if (!PdfToTextInstalled())
        GTEST_SKIP() << "pdftotext fehlt";
    QTemporaryDir dir;
    Hooks.ExportFile = dir.filePath(QStringLiteral("rechnung.pdf"));
    TfrmDrucken *window = OpenRechnung(FixturePositionen(2));
    ASSERT_TRUE(window && window->HasForm());
    window->rbtDatei->click();
    TScriptedAnswerer answers;
    window->btnDrucken->click();
    EXPECT_EQ(answers.Remaining(), 0);
    const QString text = PdfText(Hooks.ExportFile);
    for (const char *expected : {"Meier Bau", "Rechnung RG-1001", "Artikel 2", "Rechnungsbetrag EUR", "47,60"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
}
