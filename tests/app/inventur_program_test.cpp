// In the started program with its own registration a user opens the
// article window from the side bar and its "&Inventur": the empty counting
// table starts the wizard, which takes both articles over for 31.12.2025;
// counts and count dates are typed into the grid and "alle &buchen" books
// them: one article counted on the reference date, one counted on 3
// January after a receipt. Then the list is exported, one open row changed
// and the file imported back: only that open row changes.

#include "programtest.h"

#include "articles/artikelfrm.h"
#include "articles/artinventuraddartikelfrm.h"
#include "articles/artinventurfrm.h"
#include "articles/gridqg3inventurfra.h"
#include "base/zdmsgboxscript.h"
#include "controls/zddateedit.h"
#include "formssupport/gridtyping.h"
#include "forms/zngridmodel.h"
#include "mainwindow/mainprogram.h"
#include "model/modelclock.h"
#include "schema/boundstatement.h"

#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>


namespace {

// Helpers for the one test below. They reach the counting list through the window's grid and its
// model, and read the resulting bookings from the database, so the window and the tables are
// checked apart from each other.
class InventurProgram : public TProgramTest {
protected:
    // Changes in the grid arrive as posted events, so they have to be run before the model is
    // read.
    static void Warten() { RunPostedGridEvents(); }
    // Types through the cell's real editor. A cell that opens none is reported with its row and
    // column, and the test goes on.
    static void Tippe(TfrmArtInventur &w, int row, int column, const QString &text)
    {
        EXPECT_TRUE(TypeIntoCell(*w.fraGrid->GridControl(), w.fraGrid->Model().index(row, column), text))
            << "no editor in " << row << "/" << column;
    }
    // The row is looked up by article number for every entry, so the test does not rest on the
    // sort order of the list. Returns -1 if no row matches.
    static int Zeile(TfrmArtInventur &w, const QString &artikelnr)
    {
        TZNGridModel &m = w.fraGrid->Model();
        for (int row = 0; row < m.rowCount(); ++row)
            if (m.Text(row, TfraGridQG3Inventur::spArtikelnr).trimmed() == artikelnr)
                return row;
        return -1;
    }
    // "date/movement/store stock/total" of the article's inventory bookings in their order.
    static QStringList Buchungen(const QString &artikelnr)
    {
        // Casting to date and integer drops times and decimals, so a booking compares as plain
        // text such as "2025-12-31/-7/3/3". The order is that of LFDNR, not of the date, and the
        // filter on 'Inv' leaves out the 'AZ' bookings the test inserts itself.
        return Spalte(QStringLiteral("select cast(cast(B.BUCHUNGSDATUM as date) as varchar(10)) || '/' || cast(B.BEWEGUNG "
                                     "as integer) || '/' || cast(B.BESTANDLAGERNEU as integer) || '/' || "
                                     "cast(B.BESTANDNEU as integer) from ARTBUCH B join ARTIKEL A on "
                                     "A.LFDNR=B.ARTIKELLFDNR where A.ARTIKELNR='%1' and B.BUCHUNGSART='Inv' order by "
                                     "B.LFDNR")
                          .arg(artikelnr));
    }
};

} // namespace

TEST_F(InventurProgram, CountsTypedInAreBookedAndAnExportComesBackIntoOpenRowsOnly)
{
    TScriptedAnswerer answers;
    // Answers are queued before the step that raises the message box; this one is for a box during
    // Start.
    answers.Answer(mrNo, QStringLiteral("Es wurde noch keine Datenbanküberprüfung durchgeführt."));
    TMainProgram program;
    ASSERT_TRUE(program.Start({}));
    Exec(QStringLiteral("insert into LAGER (LFDNR, LAGER) values (1001, 'Hauptlager')"));
    // Every article starts with stock 0 in store 1001, which therefore has to be inserted first.
    // "%2" stands twice in the statement and one arg fills both.
    const auto artikel = [](int lfdnr, const char *nummer) {
        Exec(QStringLiteral("insert into ARTIKEL (LFDNR, ARTIKELNR, BEZEICHNUNG, STEUERSATZ, BESTANDFUEHREN, "
                            "UMSATZFUEHREN, BESTAND, RESERVIERT, BESTELLT, SERIENNRAKTIV, LAGERLFDNR) values (%1, '%2', "
                            "'Artikel %2', ' 1', 'J', 'J', 0, 0, 0, 'N', 1001)")
                 .arg(lfdnr)
                 .arg(QLatin1String(nummer)));
    };
    // The stock after the movement is passed in, not calculated. The same figure goes into the
    // store stock and the total, which agree because there is only one store.
    const auto buchung = [](int artikelLfdnr, const char *datum, int bewegung, int bestand) {
        Exec(QStringLiteral("insert into ARTBUCH (LFDNR, ARTIKELLFDNR, LAGERLFDNR, BUCHUNGSART, BUCHUNGSDATUM, BEWEGUNG, "
                            "BESTANDNEU, BESTANDLAGERNEU) values (gen_id(GEN_LFDNR, 1), %1, 1001, 'AZ', '%2', %3, %4, "
                            "%4)")
                 .arg(artikelLfdnr)
                 .arg(QLatin1String(datum))
                 .arg(bewegung)
                 .arg(bestand));
        // The article keeps the stock of the last call, so the bookings of an article must be made
        // in date order: JANUAR goes to 10, then to 15.
        Exec(QStringLiteral("update ARTIKEL set BESTAND=%1 where LFDNR=%2").arg(bestand).arg(artikelLfdnr));
    };
    artikel(2001, "STICHTAG");
    artikel(2002, "JANUAR");
    buchung(2001, "2025-12-20", 10, 10);
    buchung(2002, "2025-12-31", 10, 10);
    buchung(2002, "2026-01-02", 5, 15);

    // The article window from the side bar, its "&Inventur" in "E&xtras".
    TfrmMain &main = program.Main();
    QToolButton *seite = nullptr;
    for (QToolButton *item : main.SideBarItems)
        if (item->text() == u"Artikel")
            seite = item;
    ASSERT_TRUE(seite);
    seite->click();
    auto *artikelfenster = Fenster<TfrmArtikel>();
    ASSERT_TRUE(artikelfenster);
    ASSERT_TRUE(artikelfenster->actInventur);
    EXPECT_TRUE(artikelfenster->actInventur->isVisible());
    // The counting table is still empty, so this one trigger brings up the counting window and the
    // wizard as well.
    artikelfenster->actInventur->trigger();
    auto *w = Fenster<TfrmArtInventur>();
    ASSERT_TRUE(w);

    // The empty table: the wizard takes both articles over for 31.12.2025.
    auto *a = Fenster<TfrmArtInventurAddArtikel>();
    ASSERT_TRUE(a);
    a->edtStichtag->SetDatum(QDate(2025, 12, 31));
    a->btnWeiter->click();
    answers.Answer(mrOk, QStringLiteral("Es wurden 2 Artikel übernommen."));
    a->btnAusfuehren->click();
    // Objects given to deleteLater go only when their DeferredDelete event is handled. No event
    // loop runs here, so the test sends these events itself.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Warten();
    EXPECT_TRUE(w->isEnabled()) << "the wizard gives the window back";
    EXPECT_EQ(w->Stichtag().date(), QDate(2025, 12, 31));
    ASSERT_EQ(w->fraGrid->Model().rowCount(), 2);

    using S = TfraGridQG3Inventur;
    Tippe(*w, Zeile(*w, QStringLiteral("STICHTAG")), S::spZaehldatum, QStringLiteral("31.12.2025"));
    Tippe(*w, Zeile(*w, QStringLiteral("STICHTAG")), S::spBestandInventur, QStringLiteral("8"));
    // Counted after the receipt of 2 January, so the count of 8 stands against 15 and not against
    // the 10 of the reference date.
    Tippe(*w, Zeile(*w, QStringLiteral("JANUAR")), S::spZaehldatum, QStringLiteral("03.01.2026"));
    Tippe(*w, Zeile(*w, QStringLiteral("JANUAR")), S::spBestandInventur, QStringLiteral("8"));

    answers.Answer(mrYes, QStringLiteral("Sollen jetzt alle aufgelisteten Inventurbuchungen verbucht werden?"));
    answers.Answer(mrOk, QStringLiteral("Es wurden 2 Inventureinträge bearbeitet."));
    w->actAlleBuchen->trigger();
    // The difference of STICHTAG is expected on the program's current day, so the date comes from
    // the model clock and is not written out.
    const QString heute = ModelToday().date().toString(Qt::ISODate);
    // Counted 8 against 10 gives -2. The first booking marks the reference date with movement 0,
    // the second carries the -2; both show the new stock of 8.
    EXPECT_EQ(Buchungen(QStringLiteral("STICHTAG")), (QStringList{"2025-12-31/0/8/8", heute + "/-2/8/8"}));
    // Counted 8 against 15 gives -7, booked back on the reference date: 10 - 7 = 3. The receipt of
    // 5 from 2 January then leads to 3 + 5 = 8, which the second booking confirms on the count
    // date with movement 0.
    EXPECT_EQ(Buchungen(QStringLiteral("JANUAR")), (QStringList{"2025-12-31/-7/3/3", "2026-01-03/0/8/8"}));
    EXPECT_EQ(Spalte(QStringLiteral("select cast(BESTAND as integer) from LAGERBESTAND order by ARTIKELLFDNR")),
              (QStringList{"8", "8"}));
    EXPECT_EQ(Spalte(QStringLiteral("select cast(BESTAND as integer) from ARTIKEL where LFDNR in (2001, 2002) order by "
                                    "LFDNR")),
              (QStringList{"8", "8"}));
    // The expected stock stays as it was before booking, 10 and 15, and both rows are marked as
    // booked.
    EXPECT_EQ(Spalte(QStringLiteral("select cast(BESTANDSOLL as integer) || GEBUCHT from INVENTUR order by ARTIKELLFDNR")),
              (QStringList{"10J", "15J"}));

    // An open third row; exported, changed here, imported back: only the open row changes.
    artikel(2003, "OFFEN");
    // Written straight into the table with GEBUCHT 'N', as the wizard has already run. The count
    // of 5 is the value the import has to bring back.
    Exec(QStringLiteral("insert into INVENTUR (LFDNR, STICHTAG, ARTIKELLFDNR, LAGERLFDNR, BESTANDINVENTUR, ZAEHLDATUM, "
                        "BESTANDSOLL, GEBUCHT) values (3001, '2025-12-31', 2003, 1001, 5, '2025-12-31', 0, 'N')"));
    // The row was inserted past the window, so the list is searched again before it is exported.
    w->Suche();
    QTemporaryDir dir;
    const QString datei = dir.filePath(QStringLiteral("inventur.xml"));
    answers.AnswerFile(datei);
    w->actExport->trigger();
    // Without a where clause this changes all three rows: the counts go from 8, 8 and 5 to 9, 9
    // and 6, and no row matches the exported file any more.
    Exec(QStringLiteral("update INVENTUR set BESTANDINVENTUR=BESTANDINVENTUR+1, ZAEHLDATUM='2025-12-30'"));
    answers.AnswerFile(datei);
    // All three records of the file are processed, but only one is counted as changed, since two
    // belong to booked rows.
    answers.Answer(mrOk, QStringLiteral("Es wurden 3 Importdatensätze bearbeitet:\r\n0 Inventurdatensätze wurden "
                                        "angelegt,\r\n1 Inventurdatensätze wurden geändert,"));
    w->actImport->trigger();
    // The booked rows keep the 9 set after the export; the open row goes from 6 back to the
    // exported 5.
    EXPECT_EQ(Spalte(QStringLiteral("select cast(BESTANDINVENTUR as integer) || GEBUCHT from INVENTUR order by "
                                    "ARTIKELLFDNR")),
              (QStringList{"9J", "9J", "5N"}));
    // An answer left over would mean that an expected message box or file dialog never came up.
    EXPECT_EQ(answers.Remaining(), 0);
}
