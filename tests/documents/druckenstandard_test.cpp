// The standard forms of the documents, the dunning letter and the payment
// list print rows of the database through their print data and the print
// window (every name a form uses is defined, else the engine refuses the
// expression); a long invoice with gross columns runs over two pages with
// its carry-over, numbers, subtotals and serial numbers; a dunning run of
// three items for two customers printed to a file stamps exactly those.

#include "druckensupport/druckensupport.h"

#include "base/zdmsgboxscript.h"
#include "documents/documentsmodule.h"
#include "documents/druckenbeleg.h"
#include "documents/druckenmahnung.h"
#include "documents/druckenzahlungen.h"
#include "forms/moduleregistry.h"
#include "printing/druckmodule.h"
#include "printing/llcomponent.h"
#include "printwindows/druckenfrm.h"
#include "printwindows/standardformulare/standardformulare.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

namespace {

// Stored documents for the form tests come from Beleg, and the base class does the printing. The
// tests check the result either in the text of the PDF or in the database rows a print has
// stamped.
class DruckenStandard : public TDruckenFensterTest {
protected:
    // Stores one document with three positions for a newly made address and returns its key. Kind
    // 'A' gets an address of type "K", every other kind one of type "L". The address number comes
    // from a fresh key, so repeated calls in a loop do not share a number.
    int Beleg(const char *art, int kind, const QString &nummer)
    {
        const int adresse = Db.Adresse(QString::number(Db.NewLfdnr()), QLatin1String(*art == 'A' ? "K" : "L"));
        Db.Exec(QStringLiteral("update ADRESSEN set NAME = 'Meier Bau' where LFDNR = %1").arg(adresse));
        // The totals are written by hand and have to agree with the rows below: three positions of
        // 10 make 30 net, 5.70 tax is 19 % of that, and together they give 35.70.
        const int beleg = Db.Beleg(art, kind, nummer,
                                   QStringLiteral("KUNDENLFDNR=%1, NAME='Meier Bau', ORT='Beispielstadt', ZAHLUNGIN=14, "
                                                  "ENDBETRAG1NETTO=30, STEUER1=5.70, ENDBETRAG=35.70")
                                       .arg(adresse));
        // The three figures are quantity, unit price and row total, here 1 x 10 = 10. The running
        // number goes into the text and the article number, so a test can look for one particular
        // position.
        for (int i = 1; i <= 3; ++i)
            Zeile(beleg, QStringLiteral("Pos"), QStringLiteral("Artikel %1").arg(i), "1", "10", "10",
                  QStringLiteral("ARTIKELNR='A-%1', MENGENEINHEIT='Stk'").arg(i));
        return beleg;
    }
};

} // namespace

// After the documents' registration every one of their 14 modules makes an
// object of its class.
TEST_F(DruckenStandard, TheModulesResolveToTheirClasses)
{
    RegisterDocumentsModule();
    const std::pair<const char *, const char *> module[] = {
        {"AtrLAN", "TDruckenAuftrag"},    {"AtrLAB", "TDruckenAuftrag"},    {"AtrLLS", "TDruckenAuftrag"},
        {"AtrLRG", "TDruckenAuftrag"},    {"AtrLRB", "TDruckenAuftrag"},    {"AtrLGS", "TDruckenAuftrag"},
        {"BstLBA", "TDruckenBestellung"}, {"BstLBE", "TDruckenBestellung"}, {"BstLWE", "TDruckenBestellung"},
        {"BstLST", "TDruckenBestellung"}, {"BstLSO", "TDruckenBestellung"}, {"Mahnung", "TDruckenMahnung"},
        {"Zahlungseingang", "TDruckenZahlungen"}, {"Zahlungsausgang", "TDruckenZahlungen"}};
    for (const auto &[modul, klasse] : module) {
        const TDruckModulItem *item = DruckModule().FindModul(QLatin1String(modul));
        // Stops the test at a missing module, because the next lines read the item and call its
        // factory.
        ASSERT_TRUE(item && item->DruckenClass) << modul;
        EXPECT_EQ(item->ClassName, QLatin1String(klasse));
        // ClassName is only a text beside the factory, so the object is really made and its type
        // checked with dynamic_cast. The last branch takes every name not compared before it: a
        // further class in the table needs its own branch, or it would be tested against
        // TDruckenZahlungen.
        const std::unique_ptr<TCustomBTDrucken> drucken = item->DruckenClass(QStringLiteral("L"));
        const bool passt = QLatin1String(klasse) == QLatin1String("TDruckenAuftrag")
                               ? dynamic_cast<TDruckenAuftrag *>(drucken.get()) != nullptr
                           : QLatin1String(klasse) == QLatin1String("TDruckenBestellung")
                               ? dynamic_cast<TDruckenBestellung *>(drucken.get()) != nullptr
                           : QLatin1String(klasse) == QLatin1String("TDruckenMahnung")
                               ? dynamic_cast<TDruckenMahnung *>(drucken.get()) != nullptr
                               : dynamic_cast<TDruckenZahlungen *>(drucken.get()) != nullptr;
        EXPECT_TRUE(passt) << modul;
    }
}

// Each standard form of the documents prints a stored document.
TEST_F(DruckenStandard, DocumentFormsPrintStoredDocuments)
{
    if (!PdfToTextInstalled())
        GTEST_SKIP() << "pdftotext fehlt";
    // Each row gives module, document type, kind and a text expected on paper. The numbers AN-1 to
    // AN-8 follow the order of the rows, so a row put in between shifts the expected numbers after
    // it. The invoice row looks for its payment date instead of its number.
    struct TFall {
        const char *Modul, *Art;
        int Kind;
        const char *Erwartet;
    } faelle[] = {{"AtrLAN", "A", 1, "Angebot AN-1"},      {"AtrLAB", "A", 2, "Auftragsbestätigung AN-2"},
                  {"AtrLLS", "A", 3, "Lieferschein AN-3"}, {"AtrLRG", "A", 4, "Zahlbar bis 26.12.2026"},
                  {"AtrLRB", "A", 5, "Barrechnung AN-5"},  {"AtrLGS", "A", 6, "Gutschrift AN-6"},
                  {"BstLBE", "B", 2, "Bestellung AN-7"},   {"BstLWE", "B", 3, "Wareneingang AN-8"}};
    int n = 0;
    for (const TFall &fall : faelle) {
        SCOPED_TRACE(fall.Modul);
        const int beleg = Beleg(fall.Art, fall.Kind, QStringLiteral("AN-%1").arg(++n));
        std::unique_ptr<TCustomDruckenBeleg> drucken;
        if (*fall.Art == 'A')
            drucken = std::make_unique<TDruckenAuftrag>();
        else
            drucken = std::make_unique<TDruckenBestellung>();
        // The print object works on the keys in this list; one key means one document. ExtInit
        // gets the same kind the document was stored with.
        drucken->LfdnrListe.Add(beleg);
        drucken->ExtInit(fall.Kind);
        // The print object is handed over here, so drucken must not be used after this call.
        const QString text = DruckeFenster(QLatin1String(fall.Modul), std::move(drucken));
        EXPECT_TRUE(text.contains(QString::fromUtf8(fall.Erwartet))) << text.toStdString();
        // Artikel 3 is the last position Beleg stores, so finding it shows that the rows were
        // printed to the end.
        EXPECT_TRUE(text.contains(QStringLiteral("Artikel 3"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Meier Bau")));
    }
}

// The invoice form with gross columns added: 40 positions over two pages,
// the carry-over equal at the foot of page 1 and the head of page 2, the
// printed numbers, the subtotal rows, the serial numbers under their
// position and both price columns.
TEST_F(DruckenStandard, ALongInvoiceWithGrossColumnsCarriesOver)
{
    if (!PdfToTextInstalled())
        GTEST_SKIP() << "pdftotext fehlt";
    // With STEUERINKL='N' the prices of the rows are net. The gross texts expected below follow
    // from that at 19 %: 10 becomes 11,90 and 20 becomes 23,80.
    const int beleg = Db.Beleg("A", 4, QStringLiteral("RG-40"), QStringLiteral("NAME='Meier Bau', STEUERINKL='N'"));
    for (int i = 1; i <= 40; ++i) {
        const int zeile = Zeile(beleg, QStringLiteral("Pos"), QStringLiteral("Artikel %1").arg(i), "2", "10", "20",
                                QStringLiteral("ARTIKELNR='A-%1'").arg(i));
        // The key of the row ties both serial numbers to position 3; they are expected joined on
        // one line as "A1, A2".
        if (i == 3) {
            Seriennummer(zeile, QStringLiteral("A1"));
            Seriennummer(zeile, QStringLiteral("A2"));
        }
        // The subtotal rows are stored inside the loop so that they fall right behind positions 10
        // and 20. They carry no amounts of their own and must not use up a position number: of 42
        // rows, the last one still has to print as 40.
        if (i == 10)
            Zeile(beleg, QStringLiteral("ZS"), QString(), "0", "0", "0");
        if (i == 20)
            Zeile(beleg, QStringLiteral("ZSB"), QString(), "0", "0", "0");
    }
    TBriefFormular rechnung = Standardformular(QStringLiteral("AtrLRG"));
    // Takes from one column the 36 mm that the two new columns of 18 mm need, so the table keeps
    // its total width.
    rechnung.Spalten[2].BreiteMm -= 36;
    // The rear column is inserted first, so that index 7 still counts in the unchanged form. The
    // second insertion at 6 then moves it to 8, and the former column 6 stands between the two
    // gross columns.
    rechnung.Spalten.insert(rechnung.Spalten.begin() + 7,
                            {QStringLiteral("Brutto"), QStringLiteral("FStr$(GPreis_Brutto, ZahlFormatGPreis)"), 18,
                             TLLAlign::Right});
    rechnung.Spalten.insert(rechnung.Spalten.begin() + 6,
                            {QStringLiteral("EP brutto"), QStringLiteral("FStr$(EPreis_Brutto, ZahlFormatPreis)"), 18,
                             TLLAlign::Right});
    TDruckenAuftrag drucken;
    drucken.LfdnrListe.Add(beleg);
    drucken.ExtInit(4);
    const QString pdf = Drucke(drucken, QStringLiteral("AtrLRG"), BriefProjekt(rechnung));
    ASSERT_FALSE(pdf.isEmpty());
    // pdftotext ends a page with a form feed; skipping empty parts keeps the piece after the last
    // feed from counting as a page.
    const QStringList pages = PdfText(pdf).split(u'\f', Qt::SkipEmptyParts);
    // Has to be an ASSERT, since pages[1] is read below.
    ASSERT_GE(pages.size(), 2);
    // Returns the first carry-over line of a page, or an empty string if there is none. Runs of
    // spaces are reduced to one, so a different indentation on the two pages does not disturb the
    // comparison.
    auto uebertrag = [](const QString &page) {
        for (const QString &line : page.split(u'\n'))
            if (line.contains(QStringLiteral("Übertrag")))
                return line.simplified();
        return QString();
    };
    // Without this check two pages lacking the line would compare equal as empty strings.
    EXPECT_FALSE(uebertrag(pages[0]).isEmpty()) << pages[0].toStdString();
    EXPECT_EQ(uebertrag(pages[0]), uebertrag(pages[1]));
    const QString alles = pages.join(u'\n');
    for (const char *text : {"Serien-Nr.: A1, A2", "Zwischensumme", "Blocksumme", "Artikel 40", "23,80", "11,90"})
        EXPECT_TRUE(alles.contains(QString::fromUtf8(text))) << text << "\n" << alles.toStdString();
    // The printed number of the last position.
    EXPECT_TRUE(alles.contains(QRegularExpression(QStringLiteral("(^|\\n)\\s*40\\s+A-40")))) << alles.toStdString();
}

// A dunning run of three items for two customers, printed to a file through
// the print window, stamps exactly those items; a cancelled run none.
TEST_F(DruckenStandard, ADunningRunToFileStampsItsItems)
{
    const int kunden[] = {Db.Adresse(QStringLiteral("10001"), QStringLiteral("K")),
                          Db.Adresse(QStringLiteral("10002"), QStringLiteral("K"))};
    std::vector<int> posten;
    // Items alternate between the customers: 0 and 2 belong to the first, 1 and 3 to the second.
    // The run takes items 0 to 2, which leaves item 3 as the control: same customer as item 1 and
    // open in the same way, but not part of the run.
    for (int i = 0; i < 4; ++i) {
        const int beleg = Db.Beleg("A", 4, QStringLiteral("RG-%1").arg(i + 1),
                                   QStringLiteral("KUNDENLFDNR=%1, NAME='Kunde %2'").arg(kunden[i % 2]).arg(i % 2));
        posten.push_back(Db.NewLfdnr());
        Db.Exec(QStringLiteral("insert into OFFPOS (LFDNR, ART, KUNDENLFDNR, AUFTRAGLFDNR, AUFTRAGSWERT, GEZAHLT, "
                               "GUTSCHRIFT, SKONTOBETRAG, OFFENERBETRAG, RGDATUM, ZAHLUNGIN, MAHNSTUFE) values (%1, "
                               "'A', %2, %3, 50, 0, 0, 0, 50, '2026-02-01', 14, 0)")
                    .arg(posten.back())
                    .arg(kunden[i % 2])
                    .arg(beleg));
    }
    // One whole run through the print window, ending either in a cancel or in a file. An ASSERT in
    // here leaves only the lambda; the test itself goes on with its counts.
    auto lauf = [&](bool abbrechen) {
        auto drucken = std::make_unique<TDruckenMahnung>();
        for (int i = 0; i < 3; ++i) {
            TOffposMaDetail *detail = drucken->Add(posten[size_t(i)]);
            detail->Mahnstufe = 1;
            detail->FaelligAm = QDateTime(QDate(2026, 3, 29), QTime(0, 0));
        }
        drucken->Init();
        // Set before the window prints: -99 makes the options step end as cancelled, 0 lets the
        // print go on.
        Hooks->OptionsResult = abbrechen ? -99 : 0;
        TScriptedAnswerer answers;
        // The question about a missing form is expected only while the table is empty, so the
        // answer is prepared only then. The count is taken anew for each run.
        if (Db.Count(QStringLiteral("select count(*) from DRUCKFORMULAR")) == 0)
            answers.Answer(mrYes, QStringLiteral("Für diesen Ausdruck ist noch kein Druckformular vorhanden."));
        TfrmDrucken *window = ShowDrucken(nullptr, QStringLiteral("Mahnung"), std::move(drucken), false);
        ASSERT_TRUE(window && window->HasForm());
        Hooks->ExportFile = Dir->filePath(QStringLiteral("mahnung.pdf"));
        window->rbtDatei->click();
        window->btnDrucken->click();
        window->close();
        // Carries out deletions that closing has only posted, so that the window of one run is
        // gone before the next begins.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    // Counts an item only if both the level and its date were written.
    auto gestempelt = [&] {
        return Db.Count(QStringLiteral("select count(*) from OFFPOS where MAHNSTUFE = 1 and MAHNDATUM1 is not null"));
    };
    // The cancelled run has to come first: after a real one the items would already be stamped and
    // a count of 0 impossible.
    lauf(true);
    EXPECT_EQ(gestempelt(), 0);
    lauf(false);
    EXPECT_EQ(gestempelt(), 3);
    // The count of 3 does not tell which items were stamped; the untouched fourth one settles it.
    EXPECT_EQ(Db.Count(QStringLiteral("select MAHNSTUFE from OFFPOS where LFDNR = %1").arg(posten[3])), 0);
}
