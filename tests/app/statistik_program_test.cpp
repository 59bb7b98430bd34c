// The statistics in the started program with its own registration: the
// window classes the main window's statistics entries open by name, on the
// native connection; a top-10 customer evaluation with comparison from the
// statistics window, and the invoices and payments of a year with the
// marking of its invoices.

#include "mainwindow/mainwindowfixture.h"

#include "app/programmodules.h"
#include "base/zdmsgboxscript.h"
#include "controls/zdcheckbox.h"
#include "db/fbdatabase.h"
#include "db/zniboquery.h"
#include "forms/moduleregistry.h"
#include "forms/zngridmodel.h"
#include "statistics/rezastatistik.h"
#include "statistics/rezastatistikfrm.h"
#include "statistics/statistikauswertungfrm.h"
#include "statistics/statistikfrm.h"

#include <QDateEdit>
#include <QLabel>
#include <QPieSeries>
#include <QSpinBox>
#include <QTimer>

namespace {

// Fills the main window fixture with made-up sales and checks the statistics on them. Verkaeufe
// writes and commits the orders, the windows are then looked up by class name in the registry and
// driven through their controls, and Anzahl reads back what they left in the database. The
// registry has to be filled by RegisterProgramModules before a lookup, and the connection opened
// before Verkaeufe.
class StatistikProgram : public TMainWindowFixture {
protected:
    // 25 customers: customer i bought for 100 * i in 2025 and 10 * i in 2024.
    static void Verkaeufe(TFBDatabase &db)
    {
        TZNIBOQuery block(&db);
        // The block's :i is a variable of its own, not a parameter to be bound, so the parameter
        // search has to be off.
        block.SetParamCheck(false);
        block.SQL().SetText(QStringLiteral(
            "execute block as declare i integer = 1; begin "
            "while (i <= 25) do begin "
            "insert into ADRESSEN (LFDNR, NR, ART, NAME, SUCHBEGRIFF) values (900000 + :i, 'P' || :i, 'K', "
            "'Kunde ' || :i, 'KUNDE' || :i); "
            "insert into AUFTRAG (LFDNR, AUFTRAGNR, ART, AUFTRAGART, KUNDENLFDNR, DATUM, JAHR, MONAT, GEBUCHT, "
            "ERLEDIGT, ENDBETRAG0NETTO, ENDBETRAG1NETTO, ENDBETRAG2NETTO, ENDBETRAG3NETTO, ERTRAG) values "
            "(910000 + :i, 'S' || :i, 'A', 4, 900000 + :i, date '2025-03-10', 2025, 3, 'J', 'N', 0, 100 * :i, 0, "
            "0, :i); "
            "insert into AUFTRAG (LFDNR, AUFTRAGNR, ART, AUFTRAGART, KUNDENLFDNR, DATUM, JAHR, MONAT, GEBUCHT, "
            "ERLEDIGT, ENDBETRAG0NETTO, ENDBETRAG1NETTO, ENDBETRAG2NETTO, ENDBETRAG3NETTO, ERTRAG) values "
            "(920000 + :i, 'T' || :i, 'A', 4, 900000 + :i, date '2024-03-10', 2024, 3, 'J', 'N', 0, 10 * :i, 0, "
            "0, :i); "
            "i = i + 1; end end"));
        db.StartTransaction();
        block.ExecSQL();
        db.Commit();
    }

    // Returns the first column of the first row as a number, so the statement must yield a row, as
    // count(*) does even on an empty table.
    static int Anzahl(TFBDatabase &db, const QString &sql)
    {
        TZNIBOQuery query(&db);
        query.SQL().SetText(sql);
        query.Open();
        const int anzahl = query.Fields()[0].AsInteger();
        query.Close();
        return anzahl;
    }
};

} // namespace

TEST_F(StatistikProgram, TheProgramRegistersBothStatisticsWindowsByClassName)
{
    RegisterProgramModules();
    const TFormClass *statistik = ModuleRegistry().FindWindowClass(QStringLiteral("TfrmStatistik"));
    const TFormClass *reza = ModuleRegistry().FindWindowClass(QStringLiteral("TfrmReZaStatistik"));
    // Ends the test here if a class is missing, because both pointers are dereferenced below.
    ASSERT_TRUE(statistik && reza);
    EXPECT_EQ(statistik->GetRightIdent(), 55);
    EXPECT_EQ(reza->GetRightIdent(), 52);
}

TEST_F(StatistikProgram, ATopTenCustomerEvaluationAndTheMonthlyFiguresOnTheNativeConnection)
{
    // Written before the start, which is when the setting has to be in place.
    IniWriteString(PrgIni(), PrgComputerName(), QStringLiteral("NoSplash"), QStringLiteral("1"));
    TfrmMain main(Hooks());
    ASSERT_TRUE(main.Start({}));
    RegisterProgramModules();
    TFBDatabase &ibo = main.Module().ibodMain;
    if (!ibo.Connected())
        ibo.Connect();
    Verkaeufe(ibo);
    TScriptedAnswerer answers;

    auto fenster = CreateBaseForm(*ModuleRegistry().FindWindowClass(QStringLiteral("TfrmStatistik")));
    auto *statistik = qobject_cast<TfrmStatistik *>(fenster.get());
    ASSERT_TRUE(statistik);
    statistik->show();
    statistik->rbKunden->Click();
    statistik->rbZeigeDie->Click();
    statistik->sedTopTen->setValue(10);
    // Click toggles, so a box that is already checked must be left alone.
    if (!statistik->cbxSonstige->Checked())
        statistik->cbxSonstige->Click();
    if (!statistik->cbxUmsatzRG->Checked())
        statistik->cbxUmsatzRG->Click();
    if (!statistik->cbxPeriodenvergleich->Checked())
        statistik->cbxPeriodenvergleich->Click();
    statistik->Zeitraum.rbJahr->Click();
    statistik->Zeitraum.sedJahr->setValue(2025);
    statistik->Vergleich.sedJahr->setValue(2024);
    TfrmStatistikAuswertung &auswertung = *statistik->Auswertung;
    // Starting values that differ from the expected ones, so the checks fail if the callback below
    // never runs.
    int zeilen = 0, wahl = -2, scheiben = 0;
    // Queued before Starten, so that it runs while the evaluation is open; it reads the results
    // and closes the window, which lets Starten return.
    QTimer::singleShot(0, &auswertung, [&] {
        zeilen = auswertung.fraGrid->Model().rowCount();
        wahl = auswertung.ChartWahl();
        scheiben = int(auswertung.Series1->count());
        auswertung.reject();
    });
    EXPECT_TRUE(statistik->Starten());
    // Ten customers and one row for the other fifteen; the pie has the same eleven slices.
    EXPECT_EQ(zeilen, 11);
    EXPECT_EQ(wahl, 0);
    EXPECT_EQ(scheiben, 11);
    statistik->reject();
    fenster.reset();

    auto reza = CreateBaseForm(*ModuleRegistry().FindWindowClass(QStringLiteral("TfrmReZaStatistik")));
    auto *monate = qobject_cast<TfrmReZaStatistik *>(reza.get());
    ASSERT_TRUE(monate);
    monate->Anzeigen();
    // No further call follows, so the change of year alone has to refresh the figures.
    monate->sedJahr->setValue(2025);
    EXPECT_EQ(monate->lblAnzahl->text(), "Anzahl der Rechnungen : 25");
    // Sales of 32.500 against 3.250 the year before: (32.500 - 3.250) / 3.250 = 900 %.
    EXPECT_EQ(monate->Grids[0]->Model().Text(2, 5), "900,00 %");
    monate->MarkAuftrExecute();
    // The second run must neither double the marks nor take them away: the count stays 25.
    monate->MarkAuftrExecute();
    EXPECT_EQ(Anzahl(ibo, QStringLiteral("select count(*) from MARK where MATRBSTLFDNR between 910001 and 910025")), 25);
    monate->reject();
    // Checked before the window is destroyed, so closing it must already have emptied the table.
    EXPECT_EQ(Anzahl(ibo, QStringLiteral("select count(*) from REZASTATISTIK")), 0);
    reza.reset();
    main.Finalize();
}
