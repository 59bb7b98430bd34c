// Failing statements: each shows its message and the run goes on as far as
// it can; a failing write costs only its own row.

#include "statistikdb.h"

#include "base/dberror.h"
#include "base/zdfilectrl.h"
#include "common/testsupport.h"
#include "db/vavoraror.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// Two customers with sales in 2025 and 2024, two groups, two articles.
class StatistikFehler : public ::testing::Test {
protected:
    TStatistikDatabase Db;
    // Keys of the two customers; the test with the trigger needs that of Schulz to refuse his row.
    int Meier = 0, Schulz = 0;

    void SetUp() override
    {
        // Only the assignments and documents laid out below may count, otherwise the expected
        // numbers of rows would depend on the company's own data.
        Db.Exec(QStringLiteral("delete from AUFTRAG; delete from GRZUORD"));
        Meier = Db.Kunde("1", "Meier"), Schulz = Db.Kunde("2", "Schulz");
        Db.Zuordnen(Meier, Db.Gruppe("G1", "Gruppe eins"));
        Db.Zuordnen(Schulz, Db.Gruppe("G2", "Gruppe zwei"));
        const int gruppe = Db.Artikelgruppe("AG1", "Gruppe");
        const int a1 = Db.Artikel("ART1", "Artikel eins", gruppe), a2 = Db.Artikel("ART2", "Artikel zwei", gruppe);
        // Both years are alike, so Meier has 300 of 400, a share of 75, and every difference is 0.
        // Each document has one position of the same amount, which lets customers and articles
        // give the same sums.
        for (int jahr : {2024, 2025}) {
            const int b1 = Db.Beleg(Meier, 4, QDate(jahr, 3, 1), "300");
            Db.Position(b1, a1, "1", "300");
            const int b2 = Db.Beleg(Schulz, 4, QDate(jahr, 3, 1), "100");
            Db.Position(b2, a2, "1", "100");
        }
        TStatistikEinstellungen &e = Db.Statistik->Einstellungen;
        // With one place shown and the others summed up, a run leaves two rows: the first place
        // and the rest.
        e.Zeitraum = Jahr(2025), e.Vergleich = true, e.Vergleichszeitraum = Jahr(2024);
        e.ZeigeDie = true, e.Anzahl = 1, e.MitSonstigen = true;
    }
    // The first statement that holds the fragment fails as the database would fail it.
    void FailFirst(const QString &fragment)
    {
        // The flag lives in the closure, so each call of FailFirst arms a new failure and replaces
        // the former hook. Only the first match throws; later statements of the same kind run,
        // which shows that the run goes on. The fragment is compared with regard to case and with
        // line breaks kept, so it must lie within one line of the statement. It is captured by
        // value because the hook outlives the call.
        Db.Statistik->OnStatement = [fragment, failed = false](const TStatistikSQL &sql) mutable {
            if (!failed && sql.Lines.Text().contains(fragment)) {
                failed = true;
                throw EDatabaseError(QStringLiteral("lock conflict on no wait transaction"));
            }
        };
    }
};

TEST_F(StatistikFehler, EachFailingStepShowsItsMessageAndTheRunGoesOn)
{
    struct TCase {
        TStatistikOption option;
        const char *fragment;
        const char *message;
        TMsgBoxFlags icon;
        int rows; // STATISTIK rows the result window sees
    };
    // The number of rows tells what a failure costs. A failing delete, update or comparison query
    // leaves both rows, since they are already there or do not depend on it. A failing insert
    // loses its own row, and a failing main query or a failing fill of STATAUSWAHL leaves one row.
    // An icon of 0 means that the message carries none. The texts stop at "lock conflict" although
    // the thrown message goes on.
    const TCase cases[] = {
        {TStatistikOption::Kunden, "delete from STATISTIK", "Fehler : ArtikelStatistik -> DeleteStatistik!", 0, 2},
        {TStatistikOption::Kunden, "DELETE FROM STATAUSWAHL", "ClearArtikelMark\nEDatabaseError - lock conflict", MB_ICONERROR, 2},
        {TStatistikOption::Kunden, "insert into statistik", "Fehler : StatistikArtKunGruppen -> InsertStatistik!", 0, 1},
        {TStatistikOption::Kunden, "set Z1MENGE", "Fehler : ArtikelStatistik -> UpdateStatistik!", 0, 2},
        {TStatistikOption::Kunden, "AD.LFDNR, AD.NAME , AD.VORNAME ,AD.NR AS KUNDENNR",
         "dmStatistik.qryKunden.Active := true\nEDatabaseError - lock conflict", MB_ICONERROR, 1},
        {TStatistikOption::Kunden, "INSERT INTO STATAUSWAHL", "Fehler : frm Statistik, proc KundenAuswertung open Dataset",
         MB_ICONSTOP, 1},
        {TStatistikOption::Kunden, "IN (SELECT LFDNR FROM STATAUSWAHL",
         "dmStatistik.qryVerglKunden.Active := true\nEDatabaseError", MB_ICONERROR, 2},
        {TStatistikOption::Kundengruppen, "GR.LFDNR, GR.KURZBEZ",
         "Fehler : frm Statistik,proc KundenGruppenAuswertungMain\nEDatabaseError", MB_ICONERROR, 1},
        {TStatistikOption::Kundengruppen, "IN (SELECT LFDNR FROM STATAUSWAHL",
         "Fehler : frm Statistik, proc KundenGruppenAuswertungVergl\nEDatabaseError", MB_ICONERROR, 2},
        {TStatistikOption::Artikel, "A.BEZEICHNUNG,A.LFDNR,A.ARTIKELNR",
         "Fehler : frm Statistik, proc ArtikelAuswertung qryArtikelAuswertung.open", MB_ICONSTOP, 1},
        {TStatistikOption::Artikel, "IN (SELECT LFDNR FROM STATAUSWAHL",
         "Fehler : frm Statistik, proc ArtikelAuswertung qryVerglArtikelAuswertung.open", MB_ICONSTOP, 2},
        {TStatistikOption::Artikelgruppen, "AG.BEZEICHNUNG,AG.LFDNR,AG.GRUPPE",
         "Fehler : frm Statistik, proc ArtikelGruppenAuswertung qryArtikelAuswertung.open", MB_ICONSTOP, 1},
        {TStatistikOption::Artikelgruppen, "IN (SELECT LFDNR FROM STATAUSWAHL",
         "Fehler : frm Statistik, proc ArtikelGruppenAuswertung qryVerglArtikelAuswertung.open", MB_ICONSTOP, 2},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.fragment);
        // All cases share one database and one window, so the counter starts again for each.
        Db.Fenster.Shown = 0;
        Db.Statistik->Einstellungen.Option = c.option;
        FailFirst(QString::fromUtf8(c.fragment));
        Db.Answers.Answer(mrOk, QString::fromUtf8(c.message));
        Db.Statistik->Auswerten();
        // Checked in each case and not only in the destructor, as an unused answer would otherwise
        // be left for the next case.
        EXPECT_EQ(Db.Answers.Remaining(), 0);
        // Has to stop the test, because last() on an empty list is not allowed.
        ASSERT_FALSE(Db.Answers.Asked().isEmpty());
        // The flags also hold the buttons; the mask leaves the icon alone.
        EXPECT_EQ(Db.Answers.Asked().last().Flags & MB_ICONMASK, c.icon);
        EXPECT_EQ(Db.Fenster.Shown, 1);
        EXPECT_EQ(Db.Fenster.Rows.size(), c.rows) << Db.Fenster.Rows.join(u'\n').toStdString();
        // The run leaves its rows behind. Without this the next case would count them too, above
        // all one whose own delete is made to fail.
        Db.Exec(QStringLiteral("delete from STATAUSWAHL; delete from STATISTIK"));
    }
}

// Two messages in this order: the query that does not open, then the division, as without the base
// statement there is no total to divide by. The result window stays closed.
TEST_F(StatistikFehler, FailingBaseStatementOfCustomersEndsWithTheDivisionMessage)
{
    FailFirst(QStringLiteral("AS ERTRAG"));
    Db.Answers.Answer(mrOk, QStringLiteral("dmStatistik.qryKunden.Open\nEDatabaseError - lock conflict"));
    Db.Answers.Answer(mrOk, QStringLiteral("Division durch Null"));
    Db.Statistik->KundenAuswertung();
    EXPECT_EQ(Db.Fenster.Shown, 0);
}

// No answer is scripted, since the exception leaves ArtikelAuswertung instead of becoming a
// message there. The transaction must be closed by then, so that the caller gets the connection
// back free.
TEST_F(StatistikFehler, FailingBaseStatementOfTheOthersGoesToTheCaller)
{
    FailFirst(QStringLiteral("AS GESSUMME"));
    EXPECT_THROW(Db.Statistik->ArtikelAuswertung(), EDatabaseError);
    EXPECT_EQ(Db.Fenster.Shown, 0);
    EXPECT_FALSE(Db.Data.Module().ibodMain.InTransaction());
}

// The count reports twice, first with the statement itself, then with the failed step, and returns
// an empty string. The check returns false, the same value as for left-over rows, so a failure
// also counts as "not clear".
TEST_F(StatistikFehler, CountAndCheckReportTheirFailure)
{
    FailFirst(QStringLiteral("SELECT COUNT(LFDNR) AS ANZ"));
    Db.Answers.Answer(mrOk, QStringLiteral("SELECT COUNT(LFDNR) AS ANZ"));
    Db.Answers.Answer(mrOk, QStringLiteral("Fehler : StatistikArtKunGruppen -> CntAuftraege "));
    EXPECT_EQ(Db.Statistik->CountAuftraege(), QString());
    // Arms a new failure; the one above is already used up.
    FailFirst(QStringLiteral("SELECT COUNT(*) as anz"));
    Db.Answers.Answer(mrOk, QStringLiteral("Fehler : frmArtikelStat -> CheckTempTables"));
    EXPECT_FALSE(Db.Statistik->CheckTempTables());
}

TEST_F(StatistikFehler, RejectedRowIsMissingAndTheOthersAreKept)
{
    // The database itself refuses Schulz's row; the run's other writes stay.
    Db.Exec(QStringLiteral("create exception STATISTIK_TEST 'abgelehnt'"));
    // The trigger body holds semicolons of its own, which part the statements in a script for
    // Exec, so it is sent as one statement. The exception has to exist first because the trigger
    // names it.
    Db.Data.Provider().ExecDDLSQL(QStringLiteral("create trigger STATISTIK_TEST_BI for STATISTIK before insert as begin "
                           "if (new.LFDNR_FK = %1) then exception STATISTIK_TEST; end")
                .arg(Schulz));
    // Without the limit each customer gets a row of his own, so an insert for Schulz is really
    // tried.
    Db.Statistik->Einstellungen.ZeigeDie = false;
    Db.Answers.Answer(mrOk, QStringLiteral("Fehler : StatistikArtKunGruppen -> InsertStatistik!"));
    Db.Statistik->KundenAuswertung();
    // Meier keeps his share of 75, 300 of 400: the total still includes the sales of Schulz, whose
    // row is missing.
    EXPECT_EQ(Db.Fenster.Rows, QStringList({"1 1 Meier | 1 300 0 75 | 1 300 0 75 | 0 0 0 0"}));
}

TEST_F(StatistikFehler, ComparisonStatementOfGroupsIsWrittenOnlyWithTheDiagnosisLog)
{
    const auto dir = MakeTestDir();
    // The log path and the diagnosis flag are global and outlive this test, so both are kept and
    // put back.
    const QString old = ApplicationLogPath();
    SetApplicationLogPath(dir->path());
    const QString file = QDir(dir->path()).filePath(QString::fromUtf16(VerglKundenGrSQLFile));
    const bool active = DGS().dbgActive;
    // Off has to come first: once the file has been written, its presence would say nothing about
    // the run without the log.
    for (bool on : {false, true}) {
        DGS().dbgActive = on;
        Db.Statistik->KundenGruppenAuswertung();
        EXPECT_EQ(QFile::exists(file), on);
    }
    // The loop uses EXPECT only, so a failed comparison still gets here and the globals are
    // restored.
    DGS().dbgActive = active;
    SetApplicationLogPath(old);
    // The full path was formed earlier, so the file is found although the log path is already
    // reset; dir keeps the directory until the end of the test.
    const QString text = QString::fromLatin1(ReadAll(file));
    EXPECT_TRUE(text.contains(QStringLiteral("AND GR.LFDNR IN (SELECT LFDNR FROM STATAUSWAHL WHERE BENUTZERKUERZEL = "
                                             ":BENUTZERKUERZEL)")))
        << text.toStdString();
    // The statement keeps its placeholder, and the value follows as an SQL comment.
    EXPECT_TRUE(text.contains(QStringLiteral("-- :BENUTZERKUERZEL = TST")));
}

} // namespace
