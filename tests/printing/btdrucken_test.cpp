// The application print data on a real company database: a list of
// addresses printed to PDF over three pages, the company's items from the
// settings, the items of a table object's columns, the country names and
// the conversion rate.

#include "printtestsupport.h"
#include "schemasupport/tableclasstestdb.h"
#include "common/testsupport.h"

#include "base/assertion.h"
#include "model/btobj.h"
#include "model/modelcontext.h"
#include "printing/btdrucken.h"
#include "printing/llcomponent.h"
#include "printing/llconsts.h"
#include "printing/llitems.h"
#include "printing/lllanditem.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"

#include <gtest/gtest.h>

namespace {

// The addresses of the detail object as the rows of one list; "Summe"
// counts the rows printed.
class TAdressenDrucken : public TCustomBTDrucken {
public:
    // Items are added after the base constructor has run. The address object is held by plain
    // pointer, so it has to outlive the print object; the test declares its handle first for that
    // reason.
    explicit TAdressenDrucken(TAdressen *adressen) : TCustomBTDrucken(QStringLiteral("L"))
    {
        SingleMaster = true;
        DetailObj = adressen;
        // Registers each address column twice, as a variable for free objects and as a table
        // field. With -1 and an empty prefix the columns keep their own names, so ORT is found as
        // "ORT".
        AddZNDBObj(true, true, adressen, -1, false, QString(), false);
        // The item translates the code held in LAND into the country's name. It needs a real
        // column: a null field raises an assertion in the constructor, as the country test below
        // shows.
        Add<TLLLandItem>(false, true, QStringLiteral("LandName"), adressen->FindField(QStringLiteral("LAND")));
        FSumme = Add<TLLNumericItem>(true, false, QStringLiteral("Summe"), TBcd(), LL_NUMERIC);
    }
    void OpenDetail() override
    {
        TCustomBTDrucken::OpenDetail();
        // Counting starts at 1, not 0, because the first record is already current once the detail
        // is open. Setting it here also restarts the count when the same object prints again.
        FRow = 1;
    }
    void NextDetail() override
    {
        TCustomBTDrucken::NextDetail();
        ++FRow;
    }
    void Define() override
    {
        // The count has to be in the item before the base class defines the items, otherwise the
        // value handed on would lag one row behind.
        FSumme->Value = TBcd(FRow);
        TCustomBTDrucken::Define();
    }

private:
    TLLNumericItem *FSumme;
    int FRow = 1;
};

class BTDrucken : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The stores are built on the database's provider, so the database comes first. The
        // country codes are stored in capitals, while the addresses below use a small "d", which
        // makes the lookup cross the case.
        Data = std::make_unique<TTableClassDatabase>();
        CreateSetupStores(Data->Provider(), QStringLiteral("TST"));
        Data->Db.Exec(QStringLiteral("insert into LAENDER (LFDNR, LANDESKUERZEL, LAND) values (1, 'D', 'Deutschland');"
                                     "insert into LAENDER (LFDNR, LANDESKUERZEL, LAND) values (2, 'A', 'Österreich')"));
    }
    void TearDown() override
    {
        // Tear-down runs against the order of creation: whatever rests on the database goes before
        // the database does. The tax rates are released after every test, including those that
        // never created them.
        FreeDefaultStSatz();
        FreeSetupStores();
        Data.reset();
    }
    void Setting(const QString &key, const QString &value)
    {
        // The result of the key lookup is passed to the write along with the key, so one helper
        // serves both a new setting and one written a second time, as happens with Eurokurs and
        // BLZ1.
        SysSetup().WriteSchluessel(SysSetup().FindSchluessel(key, false), key, value);
    }
    QString Text(TCustomDrucken &drucken, const QString &name)
    {
        // Searches variables and fields alike. A missing item yields a marker text, so a test
        // expecting an empty string can't pass merely because the item is absent.
        const TLLBaseItem *item = drucken.FindItem(true, true, name);
        return item ? item->Get_TEXT() : QStringLiteral("<fehlt>");
    }

    std::unique_ptr<TTableClassDatabase> Data;
};

} // namespace

TEST_F(BTDrucken, AddressListPrintsThreePagesToPdf)
{
    QString script;
    // The padded argument gives numbers of three digits: i = 7 becomes NR "K007" with the name
    // "Müller-Lüdenscheidt 7". All rows go to the database as one script.
    for (int i = 1; i <= 60; ++i)
        script += QStringLiteral("insert into ADRESSEN (LFDNR, NR, ART, NAME, ORT, LAND) values "
                                 "(%1, 'K%2', 'K', 'Müller-Lüdenscheidt %1', 'Köln', 'd');")
                      .arg(i)
                      .arg(i, 3, 10, QLatin1Char('0'));
    Data->Db.Exec(script);
    TZNObjHandle<TAdressen> adressen = TAdressen::GetObjHandle();
    adressen->Open();

    TPrintTestHooks hooks;
    auto dir = MakeTestDir();
    const QString base = dir->filePath(QStringLiteral("adressen"));
    // With 25 rows to a page, 60 addresses fill two pages and put 10 rows on a third.
    TLLProject form = ListForm(25);
    for (TLLTableCell &cell : form.Objects[1].Table.Data[0].Cells)
        cell.WidthMm = 45; // room for the country on the page
    // Appended after the loop, so this column keeps its 40 mm instead of being set to 45.
    form.Objects[1].Table.Data[0].Cells.push_back({QStringLiteral("LandName"), 40, {}, TLLAlign::Left});
    // A free object outside the table reads the variable ORT, not the field of the same name.
    TLLObject ort;
    ort.RectMm = QRectF(120, 2, 60, 6);
    ort.Paragraphs.push_back({QStringLiteral("\"Ort:\" & ORT")});
    form.Objects.push_back(ort);
    WriteForm(base, form);
    hooks.ExportFile = dir->filePath(QStringLiteral("Adressen.pdf"));

    TLLComponent ll;
    TAdressenDrucken drucken(adressen.get());
    // Switches off only the variable. "Ort:" & ORT still prints its fixed part, which is why the
    // pages are expected to hold "Ort:" but not "Köln".
    static_cast<TLLFieldItem *>(drucken.FindItem(true, false, QStringLiteral("ORT")))->Enabled = false;
    drucken.LLComponent = &ll;
    drucken.Formularname = base;
    drucken.AusgabeArt = 6;
    drucken.Print();
    ASSERT_EQ(drucken.LetzterFehler, 0) << drucken.Fehlertexte.toStdString();
    ASSERT_TRUE(QFileInfo::exists(hooks.ExportFile));
    // The export itself is proven by now; only the checks of the text depend on the external tool,
    // so its absence skips the rest and does not fail the test.
    if (!PdfToTextInstalled())
        GTEST_SKIP() << "pdftotext fehlt";
    // pdftotext ends each page with a form feed, so a plain split would leave an empty part after
    // the last page.
    const QStringList pages = PdfText(hooks.ExportFile).split(u'\f', Qt::SkipEmptyParts);
    ASSERT_EQ(pages.size(), 3);
    // The integer division finds the page: 25 gives 24 / 25 = 0, 26 gives 1, 60 gives 2. The blank
    // after the number keeps "1" from matching 10 to 19.
    for (int i = 1; i <= 60; ++i)
        EXPECT_TRUE(pages[(i - 1) / 25].contains(QStringLiteral("Müller-Lüdenscheidt %1 ").arg(i))) << i;
    for (int p = 0; p < 3; ++p) {
        EXPECT_TRUE(pages[p].contains(QStringLiteral("Seite %1 Exemplar 1").arg(p + 1)));
        EXPECT_TRUE(pages[p].contains(QStringLiteral("Deutschland")));
        EXPECT_TRUE(pages[p].contains(QStringLiteral("Ort:")));
        EXPECT_FALSE(pages[p].contains(QStringLiteral("Köln")));
    }
    // The running count closes one page and opens the next: 25 ends page one and starts page two,
    // 50 ends page two and starts page three.
    EXPECT_EQ(pages[0].count(QStringLiteral("Übertrag 25")), 1);
    EXPECT_EQ(pages[1].count(QStringLiteral("Übertrag 25")), 1);
    EXPECT_EQ(pages[1].count(QStringLiteral("Übertrag 50")), 1);
    EXPECT_EQ(pages[2].count(QStringLiteral("Übertrag 50")), 1);
}

TEST_F(BTDrucken, CommonItemsComeFromTheSettings)
{
    // The settings are written before the print object is built, and the changed rate further down
    // is likewise checked on a new object.
    Setting(QStringLiteral("FirmaName"), QStringLiteral("Müller & Söhne GmbH"));
    Setting(QStringLiteral("DezStPreisDruck"), QStringLiteral("0"));
    Setting(QStringLiteral("DezStMengeDruck"), QStringLiteral("3"));
    // A text that is no number makes the rate fall back to 1.95583, the fixed rate between mark
    // and euro.
    Setting(QStringLiteral("Eurokurs"), QStringLiteral("kein Kurs"));
    Data->Db.Exec(QStringLiteral("insert into STSATZ (LFDNR, STEUERSATZ, STEUER, STEUERALT) values (1, ' 1', 19, 16)"));
    CreateDefaultStSatz();
    TCustomBTDrucken drucken(QStringLiteral("L"));
    EXPECT_EQ(drucken.Items().front()->Name, QStringLiteral("FirmenAbsender"));
    EXPECT_EQ(Text(drucken, QStringLiteral("Firma_Name")), QStringLiteral("Müller & Söhne GmbH"));
    // The number of decimals shapes the format: 0 leaves out the decimal part altogether, 3
    // appends ".###".
    EXPECT_EQ(Text(drucken, QStringLiteral("ZahlFormatPreis")), QStringLiteral("--,---,--&"));
    EXPECT_EQ(Text(drucken, QStringLiteral("ZahlFormatMenge")), QStringLiteral("--,---,--&.###"));
    EXPECT_EQ(drucken.FindItem(true, true, QStringLiteral("ZahlFormatPreisF"))->LLType, LL_TEXT | LL_TABLE_FOOTERFIELD);
    EXPECT_EQ(Text(drucken, QStringLiteral("WährungDM")), QStringLiteral("DM"));
    ASSERT_NE(drucken.SteuersatzVar1, nullptr);
    // The rate comes from STEUER (19), not from STEUERALT (16). The second rate has no row in the
    // table and reads "0" instead of being empty.
    EXPECT_EQ(drucken.SteuersatzVar1->Value, QStringLiteral("19"));
    EXPECT_EQ(drucken.SteuersatzFeld1->LLType, LL_NUMERIC | LL_TABLE_FOOTERFIELD);
    EXPECT_EQ(drucken.SteuersatzVar2->Value, QStringLiteral("0"));
    EXPECT_EQ(drucken.Eurokurs, TBcd::Parse(QStringLiteral("1.95583")));

    // A decimal comma is accepted: "2,5" is read as 2.5.
    Setting(QStringLiteral("Eurokurs"), QStringLiteral("2,5"));
    EXPECT_EQ(TCustomBTDrucken(QStringLiteral("L")).Eurokurs, TBcd::Parse(QStringLiteral("2.5")));
    EXPECT_EQ(DateToStrNull(QDateTime()), QStringLiteral("-"));
}

// The sample sender never reaches a document: empty until the company
// entered its own details, then made of them; a sender set by hand stays. The sample accounts that
// companies of earlier versions still hold never reach one at all; a new
// company has none.
TEST_F(BTDrucken, TheSampleSenderAndTheSampleAccountsGiveWayToTheCompanysOwnDetails)
{
    // Builds a new print object for each call, so a setting written just before is seen.
    const auto gedruckt = [this](const char *name) {
        TCustomBTDrucken drucken(QStringLiteral("L"));
        return Text(drucken, QString::fromUtf8(name));
    };
    // Nothing entered yet: no sender, no bank.
    EXPECT_EQ(gedruckt("FirmenAbsender"), QString());
    for (const char *leer : {"Bank1", "BLZ1", "KtoNr1", "Bank3", "IBAN1"})
        EXPECT_EQ(gedruckt(leer), QString()) << leer;

    // The company's details as the first start's "Firma" page saves them.
    Setting(QStringLiteral("FirmaName"), QStringLiteral("Holzbau Berg GmbH"));
    Setting(QStringLiteral("FirmaStrasse"), QStringLiteral("Lindenweg 3"));
    Setting(QStringLiteral("FirmaPLZ"), QStringLiteral("79098"));
    Setting(QStringLiteral("FirmaOrt"), QStringLiteral("Freiburg"));
    Setting(QStringLiteral("IBAN1"), QStringLiteral("DE02120300000000202051"));
    // Three blanks separate name, street and town, but only one stands between postcode and town.
    EXPECT_EQ(gedruckt("FirmenAbsender"), QStringLiteral("Holzbau Berg GmbH   Lindenweg 3   79098 Freiburg"));
    EXPECT_EQ(gedruckt("IBAN1"), QStringLiteral("DE02120300000000202051"));

    // The samples an older company still holds print empty, an account of
    // its own beside them as it stands.
    const std::pair<const char *, const char *> alt[] = {
        {"Bank1", "Deutsche Bank Musterhausen"}, {"BLZ1", "12345678901"}, {"KtoNr1", "123456789012"},
        {"Bank2", "Volksbank Schloß-Rabenstein"}, {"BLZ3", "234 123 12"}, {"KtoNr3", "123 9876 123"}};
    // All samples are stored before the first is checked, so each one has to be suppressed while
    // the others are present too.
    for (const auto &[key, wert] : alt)
        Setting(QLatin1String(key), QString::fromUtf8(wert));
    for (const auto &[key, wert] : alt)
        EXPECT_EQ(gedruckt(key), QString()) << key;
    Setting(QStringLiteral("Bank2"), QStringLiteral("Sparkasse Freiburg"));
    Setting(QStringLiteral("BLZ2"), QStringLiteral("68050101"));
    EXPECT_EQ(gedruckt("Bank2"), QStringLiteral("Sparkasse Freiburg"));
    EXPECT_EQ(gedruckt("BLZ2"), QStringLiteral("68050101"));
    // A sample of another account is no sample here.
    Setting(QStringLiteral("BLZ1"), QStringLiteral("987654321"));
    // Samples are recognised per key. BLZ1 already suppressed its own sample above, yet this other
    // value prints.
    EXPECT_EQ(gedruckt("BLZ1"), QStringLiteral("987654321"));

    // A sender set by hand is printed as it stands.
    Setting(QStringLiteral("FensterAbsender"), QStringLiteral("Berg · Lindenweg 3 · Freiburg"));
    // The company's details are still set at this point, so the result shows that the manual
    // sender wins over the composed one.
    EXPECT_EQ(gedruckt("FirmenAbsender"), QStringLiteral("Berg · Lindenweg 3 · Freiburg"));
}

TEST_F(BTDrucken, CountryCodeInAnyCaseFindsItsName)
{
    TCustomBTDrucken drucken(QStringLiteral("L"));
    // The codes are stored as "A" and "D"; a small letter finds the same row, and an unknown code
    // gives an empty name without an error.
    EXPECT_EQ(drucken.FindLand(QStringLiteral("a")), QStringLiteral("Österreich"));
    EXPECT_EQ(drucken.FindLand(QStringLiteral("D")), QStringLiteral("Deutschland"));
    EXPECT_EQ(drucken.FindLand(QStringLiteral("XX")), QString());
    EXPECT_THROW(TLLLandItem(&drucken, true, false, QStringLiteral("Land"), nullptr), EAssertionFailed);
}

TEST_F(BTDrucken, ColumnsOfAJoinedTableTakeTheirPrefix)
{
    TZNObjHandle<TAtrpos> positionen = TAtrpos::GetObjHandle();
    // Opened without rows, since only the columns matter here.
    positionen->OpenEmpty();
    TCustomBTDrucken drucken(QStringLiteral("L"));
    // The table's prefix is cut off and the new one put in front: ATRAUFTRAGNR becomes AUFTRAGNR
    // and then Auftrag_AUFTRAGNR. The item still points at the original column.
    drucken.AddZNDBObj(false, true, positionen.get(), positionen->FindPrefix(QStringLiteral("ATR")), true,
                       QStringLiteral("Auftrag_"), false);
    const auto *item = dynamic_cast<const TLLFieldItem *>(drucken.FindItem(false, true, QStringLiteral("Auftrag_AUFTRAGNR")));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Field(), positionen->FindField(QStringLiteral("ATRAUFTRAGNR")));
    // Only the joined table's columns.
    EXPECT_EQ(drucken.FindItem(false, true, QStringLiteral("Auftrag_MENGE")), nullptr);

    TCustomBTDrucken all(QStringLiteral("L"));
    // Without a table prefix the columns of both tables are added under their full names.
    all.AddZNDBObj(false, true, positionen.get(), -1, false, QString(), false);
    EXPECT_NE(all.FindItem(false, true, QStringLiteral("ATRAUFTRAGNR")), nullptr);
    EXPECT_NE(all.FindItem(false, true, QStringLiteral("MENGE")), nullptr);
}
