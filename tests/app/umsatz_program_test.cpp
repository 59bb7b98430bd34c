// In the started program with its own registration a user reaches the
// turnover and purchase views: "Kunden" from the side bar, then "$" (the
// overview of the customer's posted invoices, open items and payments, and
// its three prints) and "A&rtikel" (the articles he bought: footer sums
// and summary as the database sums them, the print with its period);
// "Lieferanten" with "$" (purchase orders and cancellations, printed as
// "BstLBL") and "A&rtikel"; "Artikel" with "K&unden" and "Ei&nkauf" (the
// article's sales and purchases, printed with their period). The print
// window is checked for the module and what its print data holds.

#include "programtest.h"

#include "../printing/printtestsupport.h"
#include "addresses/kundenfrm.h"
#include "addresses/kunartfrm.h"
#include "addresses/kunartdruckfrm.h"
#include "addresses/kunartsumme.h"
#include "addresses/kunumsatzfrm.h"
#include "addresses/lieferantenfrm.h"
#include "articles/artikelfrm.h"
#include "articles/artkundruckfrm.h"
#include "articles/artkunfrm.h"
#include "base/zdmsgboxscript.h"
#include "forms/zeitraumbox.h"
#include "forms/zngridbasefra.h"
#include "forms/zngridmodel.h"
#include "mainwindow/mainprogram.h"
#include "model/btobj.h"
#include "printing/btdrucken.h"
#include "printing/llbaseitem.h"
#include "printwindows/druckenfrm.h"
#include "schema/boundstatement.h"

#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QToolButton>


using namespace Qt::StringLiterals;

namespace {

// Fixture for both tests. Seed fills the four record numbers at the bottom of the class, and the
// tests use them to open the records and to build their SQL; until then they are 0. The static
// helpers drive the windows and read them back.
class UmsatzProgram : public TProgramTest {
protected:
    // Draws the next value of the generator, so each call gives a new number. The rows written
    // here thereby cannot share an LFDNR with each other or with rows numbered from the same
    // generator.
    static int Lfdnr() { return SelectValue(Provider(), QStringLiteral("select gen_id(GEN_LFDNR, 1) from RDB$DATABASE")).toInt(); }
    // Looks the entry up by its exact text and clicks it by index. A missing or disabled entry is
    // recorded as a failure but leaves only this helper, so the tests check next that the expected
    // window is there.
    static void SideBar(TfrmMain &main, const QString &text)
    {
        for (int i = 0; i < main.SideBarItems.size(); ++i)
            if (main.SideBarItems[i]->text() == text) {
                ASSERT_TRUE(main.SideBarItems[i]->isEnabled()) << text.toStdString();
                main.SideBarClick(i);
                return;
            }
        ADD_FAILURE() << "no side-bar entry " << text.toStdString();
    }
    // The toolbar command of the window, visible and run.
    static void Befehl(QAction *action)
    {
        ASSERT_TRUE(action->isVisible()) << action->text().toStdString();
        action->trigger();
    }
    // The open print window's module and its print data; the window closes afterwards.
    struct TGedruckt {
        // The defaults are what a caller gets when no print window is open: an empty module and 0
        // rows, which fail its comparisons instead of crashing the test.
        QString Modul;
        int Zeilen = 0;
        QString DatumVon, DatumBis;
    };
    // Copies all values into the result before the window is closed, as the print data is reached
    // through that window. Each print in the tests is followed by one call, so that the next call
    // finds the next print.
    static TGedruckt Gedruckt()
    {
        TGedruckt g;
        TfrmDrucken *drucken = Fenster<TfrmDrucken>();
        if (!drucken)
            return g;
        g.Modul = drucken->Formulare().Get_FltModul();
        TCustomDrucken &daten = *drucken->DruckenObj();
        daten.FirstMaster();
        // Rows are counted in one of two ways. Print data with a main record set is counted record
        // by record; other print data is walked through its details, where a detail with a
        // PrintDetailCount of 0 adds nothing.
        if (auto *haupt = dynamic_cast<TCustomBTHauptDrucken *>(&daten)) {
            for (haupt->Haupt()->First(); !haupt->Haupt()->Eof(); haupt->Haupt()->Next())
                ++g.Zeilen;
        } else {
            for (daten.OpenDetail(); !daten.EOFDetail(); daten.NextDetail())
                g.Zeilen += daten.PrintDetailCount() > 0 ? 1 : 0;
        }
        const auto text = [&daten](const char *name) {
            // Print data without an item of this name gives an empty text, so modules that carry
            // no period can be read the same way.
            const TLLBaseItem *item = daten.FindItem(true, false, QLatin1String(name));
            return item ? item->Get_TEXT() : QString();
        };
        g.DatumVon = text("DatumVon");
        g.DatumBis = text("DatumBis");
        drucken->close();
        Aufraeumen();
        return g;
    }
    // A document of the address with one line of the article.
    int Beleg(const char *art, int kind, const char *nr, int adresse, const char *gebucht, const char *menge,
              const char *gpreis)
    {
        // The number is kept because the line inserted below refers to it through AUFTRAGLFDNR,
        // and Seed needs it for the open item and the payment.
        const int beleg = Lfdnr();
        // The number is padded on the left to 12 characters, "101" getting nine blanks in front;
        // Nummern trims them again. The fixed time of 16:00 matters to the period tests: a period
        // ending on 04.04.2025 has to take in the whole day.
        Exec(QStringLiteral("insert into AUFTRAG (LFDNR, ART, AUFTRAGART, AUFTRAGNR, KUNDENLFDNR, DATUM, JAHR, GEBUCHT, "
                            "RESERVIERT, ERLEDIGT, ENDBETRAG) values (%1, '%2', %3, '%4', %5, '2025-04-04 16:00:00', 2025, "
                            "'%6', 'N', 'N', %7)")
                 .arg(beleg)
                 .arg(QLatin1String(art))
                 .arg(kind)
                 .arg(QString::fromLatin1(nr).rightJustified(12))
                 .arg(adresse)
                 .arg(QLatin1String(gebucht), QLatin1String(gpreis)));
        // The line takes its article from the member Artikel, so that must be set before the first
        // call. gpreis is written twice, as the document's ENDBETRAG above and as the line's
        // GPREISNETTO here.
        Exec(QStringLiteral("insert into ATRPOS (LFDNR, AUFTRAGLFDNR, POS, ART, ARTIKELLFDNR, ARTIKELNR, BEZEICHNUNG, "
                            "MENGE, EPREIS, GPREISNETTO, ERTRAG, JAHR, POSITIONANZEIGEN, PREISANZEIGEN) values (%1, %2, "
                            "1, 'Pos', %3, 'A1', 'Kabel', %4, 10, %5, 1, 2025, 'J', 'J')")
                 .arg(Lfdnr())
                 .arg(beleg)
                 .arg(Artikel)
                 .arg(QLatin1String(menge), QLatin1String(gpreis)));
        return beleg;
    }
    // Both tests call this after the program has started. The order inside matters too: the
    // addresses and the article get their numbers first, then the documents that refer to them,
    // and last the open item and payment that refer to the invoice.
    void Seed()
    {
        // A list form of every module printed here, so that no form is offered for download.
        int formular = 990;
        for (const char *modul : {"AtrLAL", "BstLBL", "OpoLAtr", "Zahlungseingang", "KunArt", "ArtKun", "ArtLfr"})
            Exec(QStringLiteral("insert into DRUCKFORMULAR (LFDNR, MODUL, TYP, BEZEICHNUNG) values (%1, '%2', 'L', 'Liste')")
                     .arg(formular++)
                     .arg(QLatin1String(modul)));
        Kunde = Lfdnr();
        Lieferant = Lfdnr();
        Artikel = Lfdnr();
        Exec(QStringLiteral("insert into ADRESSEN (LFDNR, NR, ART, NAME) values (%1, 'K1', 'K', 'Meier')").arg(Kunde));
        Exec(QStringLiteral("insert into ADRESSEN (LFDNR, NR, ART, NAME) values (%1, 'L1', 'L', 'Holz')").arg(Lieferant));
        Exec(QStringLiteral("insert into ARTIKEL (LFDNR, ARTIKELNR, BEZEICHNUNG, STEUERSATZ, BESTANDFUEHREN, UMSATZFUEHREN, "
                            "BESTAND, RESERVIERT, BESTELLT, SERIENNRAKTIV) values (%1, 'A1', 'Kabel', ' 1', 'N', 'J', 0, "
                            "0, 0, 'N')")
                 .arg(Artikel));
        // Each customer document tests one condition: 101 (kind 4) and 103 (kind 6, negative) are
        // posted, 102 is an invoice not posted, and 104 is posted but of kind 1. The overview must
        // show 101 and 103, the article views 101, 102 and 103.
        Rechnung = Beleg("A", 4, "101", Kunde, "J", "2", "20");
        Beleg("A", 4, "102", Kunde, "N", "3", "30");
        Beleg("A", 6, "103", Kunde, "J", "-1", "-10");
        Beleg("A", 1, "104", Kunde, "J", "9", "90");
        // The supplier's documents differ in kind only, as all are posted: the overview must show
        // 301 and 303 but not 302, the purchase views 303 alone.
        Beleg("B", 2, "301", Lieferant, "J", "5", "25");
        Beleg("B", 3, "302", Lieferant, "J", "5", "25");
        Beleg("B", 4, "303", Lieferant, "J", "-1", "-5");
        // The amounts fit together: of the invoice's 20 the payment inserted below covers 5, which
        // leaves 15 open.
        Exec(QStringLiteral("insert into OFFPOS (LFDNR, ART, AUFTRAGLFDNR, KUNDENLFDNR, DATUM, AUFTRAGSWERT, OFFENERBETRAG, "
                            "GEZAHLT, GUTSCHRIFT, SKONTOBETRAG) values (%1, 'A', %2, %3, '2025-04-04', 20, 15, 5, 0, 0)")
                 .arg(Lfdnr())
                 .arg(Rechnung)
                 .arg(Kunde));
        Exec(QStringLiteral("insert into UMSATZ (LFDNR, ART, AUFTRAGLFDNR, KUNDENLFDNR, ZAHLNR, ZAHLBETRAG, ZAHLDATUM) "
                            "values (%1, 'A', %2, %3, 1, 5, '2025-05-05')")
                 .arg(Lfdnr())
                 .arg(Rechnung)
                 .arg(Kunde));
    }
    // Walks the list from its first row to the end and leaves it there. The values keep the list's
    // order, so a comparison with a QStringList checks the sorting as well as the content.
    static QStringList Nummern(TZNDBObject &liste, const char *spalte)
    {
        QStringList werte;
        for (liste.First(); !liste.Eof(); liste.Next())
            werte << liste.FieldByName(QLatin1String(spalte)).AsString().trimmed();
        return werte;
    }
    // A footer text ("1.234,50") as a decimal.
    static TBcd Betrag(QString text) { return TBcd::Parse(text.remove(u'.').replace(u',', u'.')); }
    // The grid's columns are named "col" plus the field, so "MENGE" is looked up as "colMENGE" and
    // its index selects the footer.
    static QString Fuss(TfraGridBase &grid, const char *feld)
    {
        return grid.FooterText(grid.View()->IndexOf(QStringLiteral("col") + QLatin1String(feld)));
    }

    int Kunde = 0, Lieferant = 0, Artikel = 0, Rechnung = 0;
};

} // namespace

// Takes one customer through the overview with its three prints, then through the article window
// with its sums and its print. The expected values rest on the documents of Seed.
TEST_F(UmsatzProgram, TheCustomersTurnoverAndPurchasesFromTheCustomerWindow)
{
    // Hooks and answers are declared before the program, so they are destroyed after it. The
    // answer is queued before Start, so that it is ready when the question comes.
    TPrintTestHooks hooks;
    TScriptedAnswerer answers;
    answers.Answer(mrNo, QStringLiteral("Es wurde noch keine Datenbanküberprüfung durchgeführt."));
    TMainProgram program;
    ASSERT_TRUE(program.Start({}));
    Seed();
    TfrmMain &main = program.Main();
    SideBar(main, QStringLiteral("Kunden"));
    TfrmKunden *kunden = Fenster<TfrmKunden>();
    ASSERT_TRUE(kunden);
    kunden->OpenActiveZNDBObj(false, 0, Kunde);
    ASSERT_EQ(kunden->GetAdressenLfdnr(), Kunde);

    // "$": exactly the posted invoices and credit notes, the open item and the payment.
    Befehl(kunden->actTBUmsatz);
    auto *umsatz = Fenster<TfrmKunUmsatz>();
    ASSERT_TRUE(umsatz);
    // 102 is missing because it is not posted, 104 because of its kind.
    EXPECT_EQ(Nummern(*umsatz->Belege(), "AUFTRAGNR"), (QStringList{u"101"_s, u"103"_s}));
    EXPECT_EQ(Nummern(*umsatz->OffenePosten(), "ATRAUFTRAGNR"), QStringList{u"101"_s});
    EXPECT_EQ(Nummern(*umsatz->Zahlungen(), "ATRAUFTRAGNR"), QStringList{u"101"_s});
    umsatz->actRechnungsliste->trigger();
    TGedruckt g = Gedruckt();
    EXPECT_EQ(g.Modul, u"AtrLAL");
    EXPECT_EQ(g.Zeilen, 2);
    umsatz->actOPListe->trigger();
    g = Gedruckt();
    EXPECT_EQ(g.Modul, u"OpoLAtr");
    EXPECT_EQ(g.Zeilen, 1);
    umsatz->actZahlungsliste->trigger();
    g = Gedruckt();
    EXPECT_EQ(g.Modul, u"Zahlungseingang");
    EXPECT_EQ(g.Zeilen, 1);
    // Open items but no document in the filter: nothing to print.
    umsatz->edtJahr->setText(QStringLiteral("2030"));
    umsatz->actTBSuche->trigger();
    // Moves only the open item to 2030 and leaves the documents in 2025. The second search is
    // needed to read the changed date; after it the filter holds an open item but no document.
    Exec(QStringLiteral("update OFFPOS set DATUM='2030-01-01'"));
    umsatz->actTBSuche->trigger();
    ASSERT_EQ(Nummern(*umsatz->OffenePosten(), "ATRAUFTRAGNR").size(), 1);
    ASSERT_TRUE(Nummern(*umsatz->Belege(), "AUFTRAGNR").isEmpty());
    umsatz->actOPListe->trigger();
    EXPECT_FALSE(Fenster<TfrmDrucken>());
    umsatz->close();
    Aufraeumen();

    // "A&rtikel": the footer and the summary sum what the database sums for the preset filter.
    Befehl(kunden->actTBArtikel);
    auto *artikel = Fenster<TfrmKunart>();
    ASSERT_TRUE(artikel);
    // The condition asks for the kind but not for GEBUCHT, so 102 counts here although the
    // overview leaves it out. By hand: quantity 2 + 3 - 1 = 4, net 20 + 30 - 10 = 40.
    const QString bedingung = QStringLiteral("from ATRPOS P join AUFTRAG A on A.LFDNR=P.AUFTRAGLFDNR where "
                                             "A.KUNDENLFDNR=%1 and A.AUFTRAGART in (4, 5, 6)")
                                  .arg(Kunde);
    const auto dbSumme = [&](const char *spalte) {
        return BcdOf(SelectValue(Provider(), QStringLiteral("select sum(P.%1) ").arg(QLatin1String(spalte)) + bedingung));
    };
    // The footer is turned back into a decimal first, so the comparison does not depend on
    // thousands points or trailing zeros.
    EXPECT_EQ(Betrag(Fuss(*artikel->ActiveGridFrame, "MENGE")), dbSumme("MENGE"));
    EXPECT_EQ(Betrag(Fuss(*artikel->ActiveGridFrame, "GPREISNETTO")), dbSumme("GPREISNETTO"));
    artikel->ZeigeZusammenfassung();
    // The three documents hold the same article, so the summary folds them into one row whose
    // values equal the footer's.
    ASSERT_EQ(artikel->Summen().rowCount(), 1);
    EXPECT_EQ(artikel->Summen().Zeile(0).Menge, dbSumme("MENGE"));
    EXPECT_EQ(artikel->Summen().Zeile(0).GPreisNetto, dbSumme("GPREISNETTO"));
    artikel->ZeigeListe();
    artikel->actTBDrucken->trigger();
    auto *dialog = Fenster<TfrmKunArtDruck>();
    ASSERT_TRUE(dialog);
    // Start and end are the same day. An end taken as midnight would lose the documents of 16:00,
    // and the print would have no rows instead of 3.
    dialog->Zeitraum->SetVon(QDate(2025, 4, 4));
    dialog->Zeitraum->SetBis(QDate(2025, 4, 4));
    dialog->actTBDrucken->trigger();
    g = Gedruckt();
    EXPECT_EQ(g.Modul, u"KunArt");
    EXPECT_EQ(g.Zeilen, 3) << "the documents of 04.04.2025 16:00 lie within the whole day";
    EXPECT_EQ(g.DatumVon, u"04.04.2025");
    EXPECT_EQ(g.DatumBis, u"04.04.2025");
    EXPECT_EQ(answers.Remaining(), 0);
    // Closing one form may delete another one of the list; its QPointer is then null and is
    // skipped.
    for (const QPointer<TfrmZNBase> &form : OpenBaseForms())
        if (form)
            form->close();
    Aufraeumen();
    main.SetSessionEnding();
}

// Follows the seeded purchases from the supplier's side and then from the article's side, where
// the customer's sales appear as well.
TEST_F(UmsatzProgram, TheSuppliersAndTheArticlesViewsFromTheirWindows)
{
    TPrintTestHooks hooks;
    TScriptedAnswerer answers;
    answers.Answer(mrNo, QStringLiteral("Es wurde noch keine Datenbanküberprüfung durchgeführt."));
    TMainProgram program;
    ASSERT_TRUE(program.Start({}));
    Seed();
    TfrmMain &main = program.Main();
    SideBar(main, QStringLiteral("Lieferanten"));
    TfrmLieferanten *lieferanten = Fenster<TfrmLieferanten>();
    ASSERT_TRUE(lieferanten);
    lieferanten->OpenActiveZNDBObj(false, 0, Lieferant);
    Befehl(lieferanten->actTBUmsatz);
    auto *umsatz = Fenster<TfrmKunUmsatz>();
    ASSERT_TRUE(umsatz);
    // The customers' overview uses the same window class, so the title shows that it was opened
    // for suppliers.
    EXPECT_EQ(umsatz->windowTitle(), u"Lieferanten-Umsatzübersicht");
    EXPECT_EQ(Nummern(*umsatz->Belege(), "AUFTRAGNR"), (QStringList{u"301"_s, u"303"_s}));
    umsatz->actRechnungsliste->trigger();
    TGedruckt g = Gedruckt();
    EXPECT_EQ(g.Modul, u"BstLBL");
    EXPECT_EQ(g.Zeilen, 2);
    umsatz->close();
    Aufraeumen();
    Befehl(lieferanten->actTBArtikel);
    auto *lfrart = Fenster<TfrmLfrart>();
    ASSERT_TRUE(lfrart);
    // The purchase order 301 appears in the overview but not here; of the supplier's documents
    // only 303, of kind 4, is expected.
    EXPECT_EQ(Nummern(*lfrart->Positionen(), "ATRAUFTRAGNR"), QStringList{u"303"_s});
    lfrart->close();
    Aufraeumen();

    SideBar(main, QStringLiteral("Artikel"));
    TfrmArtikel *artikel = Fenster<TfrmArtikel>();
    ASSERT_TRUE(artikel);
    artikel->OpenActiveZNDBObj(false, 0, Artikel);
    ASSERT_EQ(artikel->GetArtikelLfdnr(), Artikel);
    Befehl(artikel->actTBKunden);
    auto *verkauf = Fenster<TfrmArtKun>();
    ASSERT_TRUE(verkauf);
    // As in the customer's article window, the unposted 102 is included and 104 is not.
    EXPECT_EQ(Nummern(*verkauf->Positionen(), "ATRAUFTRAGNR"), (QStringList{u"101"_s, u"102"_s, u"103"_s}));
    verkauf->actTBDrucken->trigger();
    auto *dialog = Fenster<TfrmArtKunDruck>();
    ASSERT_TRUE(dialog);
    // Only the end is set and the start keeps its preset, which is why DatumBis is compared below
    // and DatumVon is not.
    dialog->Zeitraum->SetBis(QDate(2025, 4, 4));
    dialog->actTBDrucken->trigger();
    g = Gedruckt();
    EXPECT_EQ(g.Modul, u"ArtKun");
    EXPECT_EQ(g.Zeilen, 3);
    EXPECT_EQ(g.DatumBis, u"04.04.2025");
    dialog->close();
    verkauf->close();
    Aufraeumen();
    Befehl(artikel->actTBEinkauf);
    auto *einkauf = Fenster<TfrmArtLfr>();
    ASSERT_TRUE(einkauf);
    EXPECT_EQ(Nummern(*einkauf->Positionen(), "ATRAUFTRAGNR"), QStringList{u"303"_s});
    einkauf->actTBDrucken->trigger();
    Fenster<TfrmArtLfrDruck>()->actTBDrucken->trigger();
    EXPECT_EQ(Gedruckt().Modul, u"ArtLfr");
    // Nothing left over means that the question scripted at the top was really asked.
    EXPECT_EQ(answers.Remaining(), 0);
    for (const QPointer<TfrmZNBase> &form : OpenBaseForms())
        if (form)
            form->close();
    Aufraeumen();
    main.SetSessionEnding();
}
