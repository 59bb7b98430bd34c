// The store stock rows: one written, all rebuilt from the bookings, and the
// repair of articles, bookings and positions without store.

#include "postingsupport/postingdb.h"

#include "base/zdmsgboxscript.h"
#include "posting/lagerbestand.h"
#include "posting/postingservices.h"

#include <gtest/gtest.h>

namespace {

// Runs the stock functions against a posting database and reads the result back by SQL. Buchung()
// inserts into ARTBUCH alone, so a test decides itself which stock rows exist before
// SetLagerBestand() or UpdateLagerBestand() is called. The repair tests use the derived fixture:
// first the stores, then Ohne(), then RepairLagerNULL(), whose questions a TScriptedAnswerer
// answers. GoogleTest makes a new fixture for each test, but the hooks in PostingServices()
// outlive it.
class LagerBestand : public ::testing::Test {
protected:
    // The rebuild test's StepProgress holds a reference to a local counter, so the hooks must be
    // emptied before another test can call them.
    void TearDown() override { PostingServices() = {}; }

    // A booking of the article (in the store, 0: none) with its store's stock after it.
    void Buchung(int artikel, int lager, const char *bewegung, const char *lagerNeu, const char *datum = "2026-01-10")
    {
        // %5 fills both BESTANDNEU and BESTANDLAGERNEU, so the article's total is just the store's
        // stock and no sum over stores. LFDNR rises with each insert; bookings of the same day are
        // told apart by the order of the calls.
        Db.Exec(QStringLiteral("insert into ARTBUCH (LFDNR, ARTIKELLFDNR, LAGERLFDNR, BUCHUNGSART, BUCHUNGSDATUM, "
                               "BEWEGUNG, BESTANDNEU, BESTANDLAGERNEU) values (gen_id(GEN_LFDNR, 1), %1, %2, 'AZ', "
                               "'%3', %4, %5, %5)")
                    .arg(artikel)
                    .arg(lager == 0 ? QStringLiteral("null") : QString::number(lager))
                    .arg(QLatin1String(datum), QLatin1String(bewegung), QLatin1String(lagerNeu)));
    }
    int Zeilen(int artikel)
    {
        return Db.Count(QStringLiteral("select count(*) from LAGERBESTAND where ARTIKELLFDNR = %1").arg(artikel));
    }

    TPostingDatabase Db;
};

TEST_F(LagerBestand, StockZeroMakesNoRowDeletesOneWithoutMinimumAndKeepsOneWithAMinimum)
{
    const int lager = Db.Lager(QStringLiteral("Hauptlager"));
    const struct {
        const char *Vorher; // "": no row; else "stock/minimum"
        const char *Bestand;
        int Zeilen;
        const char *Danach;
    } cases[] = {
        {"", "0", 0, ""},           {"4/0", "0", 0, ""},        {"4/5", "0", 1, "0.000000/5.000000"},
        {"", "7.5", 1, "7.500000/0.000000"}, {"4/5", "2", 1, "2.000000/5.000000"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.Vorher) + " -> " + c.Bestand);
        const int artikel = Db.Artikel(QStringLiteral("A%1").arg(Db.NewLfdnr()));
        // Only a text with a slash gives two parts and so a row to start from: "4/5" becomes stock
        // 4 with minimum 5.
        const QStringList vorher = QString::fromLatin1(c.Vorher).split(u'/');
        if (vorher.size() == 2)
            Db.Exec(QStringLiteral("insert into LAGERBESTAND (LFDNR, ARTIKELLFDNR, LAGERLFDNR, BESTAND, "
                                   "BESTANDMINDEST) values (gen_id(GEN_LFDNR, 1), %1, %2, %3, %4)")
                        .arg(artikel)
                        .arg(lager)
                        .arg(vorher[0], vorher[1]));
        SetLagerBestand(Bcd(c.Bestand), artikel, lager);
        EXPECT_EQ(Zeilen(artikel), c.Zeilen);
        // Danach is read only where a row is expected. The database writes six decimals, hence
        // "7.500000/0.000000" for a new row with 7.5, whose minimum starts at 0.
        if (c.Zeilen == 1) {
            EXPECT_EQ(Db.Value(QStringLiteral("select BESTAND || '/' || BESTANDMINDEST from LAGERBESTAND where "
                                              "ARTIKELLFDNR = %1")
                                   .arg(artikel))
                          .toString(),
                      QLatin1String(c.Danach));
        }
    }
    const int artikel = Db.Artikel(QStringLiteral("OHNE"));
    SetLagerBestand(Bcd("3"), artikel, 0); // store 0: nothing
    EXPECT_EQ(Zeilen(artikel), 0);
}

TEST_F(LagerBestand, TheRebuildBringsADeletedRowBackFromTheLatestBookingAndSkipsOneWithoutStore)
{
    const int nord = Db.Lager(QStringLiteral("Nord"));
    const int sued = Db.Lager(QStringLiteral("Süd"));
    const int a = Db.Artikel(QStringLiteral("A"));
    const int b = Db.Artikel(QStringLiteral("B"));
    Buchung(a, nord, "5", "5");
    Buchung(a, nord, "-2", "3");
    Buchung(a, sued, "4", "4");
    Buchung(b, 0, "9", "9");
    Buchung(b, sued, "1", "1");
    Buchung(b, sued, "-1", "0"); // latest is 0: its row goes
    // Two stale rows in Süd: a has 8 where its latest booking says 4, and b has 1 where the latest
    // says 0. The second must go since its minimum is 0.
    Db.Exec(QStringLiteral("insert into LAGERBESTAND (LFDNR, ARTIKELLFDNR, LAGERLFDNR, BESTAND, BESTANDMINDEST) values "
                           "(gen_id(GEN_LFDNR, 1), %1, %2, 8, 0);"
                           "insert into LAGERBESTAND (LFDNR, ARTIKELLFDNR, LAGERLFDNR, BESTAND, BESTANDMINDEST) values "
                           "(gen_id(GEN_LFDNR, 1), %3, %2, 1, 0)")
                .arg(a)
                .arg(sued)
                .arg(b));
    int schritte = 0;
    PostingServices().StartProgress = [](const QString &caption, int maximum) {
        EXPECT_EQ(caption, QStringLiteral("Lagerbestände werden aktualisiert"));
        // Six bookings but four steps, which matches the pairs of article and store: a/Nord,
        // a/Süd, b without store and b/Süd.
        EXPECT_EQ(maximum, 4);
    };
    PostingServices().StepProgress = [&schritte] { return ++schritte > 0; };
    UpdateLagerBestand();
    EXPECT_EQ(schritte, 4);
    EXPECT_EQ(Db.LagerBestand(a, nord), Bcd("3"));
    EXPECT_EQ(Db.LagerBestand(a, sued), Bcd("4"));
    EXPECT_EQ(Zeilen(b), 0);
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from LAGERBESTAND")), 2);

    // A cancel keeps what was written before it.
    Db.Exec(QStringLiteral("delete from LAGERBESTAND"));
    // The counter still stands at 4: the first step gives 3 and goes on, the second gives 2 and
    // returns false, which cancels. StartProgress stays set as well, so this run must announce 4
    // again.
    PostingServices().StepProgress = [&schritte] { return --schritte >= 3; };
    UpdateLagerBestand();
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from LAGERBESTAND")), 1);
}

// The repair's company: articles, bookings and positions without store.
class RepairLager : public LagerBestand {
protected:
    // Gives the repair an article, two bookings and a position to mend, and sets Artikel, which
    // Buchungen() filters by; that method is of use only after this call.
    void Ohne()
    {
        Artikel = Db.Artikel(QStringLiteral("OHNE"));
        Buchung(Artikel, 0, "5", "5", "2026-01-10");
        // 5 - 2 is 3, but 7 is stored. The difference shows which way the repair went:
        // recalculated stock ends at 3, untouched stock keeps 7.
        Buchung(Artikel, 0, "-2", "7", "2026-01-12"); // a store value that is wrong
        Beleg = Db.Beleg("A", 4, QStringLiteral("4000"));
        Db.Position(Beleg, Artikel, QStringLiteral("2"), QStringLiteral("10"));
    }
    QStringList Buchungen()
    {
        return Db.Column(QStringLiteral("select coalesce(LAGERLFDNR, 0) || ':' || BESTANDLAGERNEU from ARTBUCH where "
                                        "ARTIKELLFDNR = %1 order by LFDNR")
                             .arg(Artikel));
    }
    QVariant LagerVon(const char *table)
    {
        // 0 means that no row of the table has a store; otherwise it is the highest store number
        // found.
        return Db.Value(QStringLiteral("select max(coalesce(LAGERLFDNR, 0)) from %1").arg(QLatin1String(table)));
    }
    int Artikel = 0, Beleg = 0;
};

TEST_F(RepairLager, TheOnlyStoreIsTheMainStoreAndYesRewritesTheStoresRunningStock)
{
    const int lager = Db.Lager(QStringLiteral("Zentrale"));
    Ohne();
    TScriptedAnswerer answers;
    answers.Answer(mrYes, QStringLiteral("Es existieren Buchungen ohne Lagerzuweisung."));
    EXPECT_TRUE(RepairLagerNULL());
    EXPECT_EQ(answers.Remaining(), 0);
    const QString l = QString::number(lager);
    // The second booking goes from the wrong 7 to 5 - 2 = 3, as the stock is summed up again from
    // the movements.
    EXPECT_EQ(Buchungen(), (QStringList{l + QStringLiteral(":5.000000"), l + QStringLiteral(":3.000000")}));
    EXPECT_EQ(LagerVon("ARTIKEL").toInt(), lager);
    EXPECT_EQ(LagerVon("ATRPOS").toInt(), lager);
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from LAGER")), 1);
}

TEST_F(RepairLager, NoGivesTheBookingsASecondStoreAndCancelWritesNothing)
{
    const int lager = Db.Lager(QStringLiteral("Hauptlager"));
    Db.Lager(QStringLiteral("Außenlager"));
    Ohne();
    {
        // The block ends this answerer before the next one is made. Cancel must leave the data as
        // Ohne() made it, because the second call below works on the same rows.
        TScriptedAnswerer answers;
        answers.Answer(mrCancel, QStringLiteral("Zweitlager"));
        EXPECT_FALSE(RepairLagerNULL());
        EXPECT_EQ(LagerVon("ARTIKEL").toInt(), 0) << "asked before the first write";
        EXPECT_EQ(Buchungen(), (QStringList{QStringLiteral("0:5.000000"), QStringLiteral("0:7.000000")}));
    }
    TScriptedAnswerer answers;
    answers.Answer(mrNo, QStringLiteral("Soll dieses zum Hauptlager verrechnet werden?"));
    EXPECT_TRUE(RepairLagerNULL());
    const int zweit = Db.Value(QStringLiteral("select LFDNR from LAGER where LAGER = 'BT-Zweitlager'")).toInt();
    ASSERT_NE(zweit, 0);
    const QString z = QString::number(zweit);
    // With No the bookings only change their store; the stored 7 stays as it was.
    EXPECT_EQ(Buchungen(), (QStringList{z + QStringLiteral(":5.000000"), z + QStringLiteral(":7.000000")}));
    EXPECT_EQ(LagerVon("ATRPOS").toInt(), zweit);
    EXPECT_EQ(LagerVon("ARTIKEL").toInt(), lager);
}

TEST_F(RepairLager, WithoutMainStoreNothingIsAskedTheSecondStoreIsReusedAndArticlesGetTheFirstStore)
{
    const int erstes = Db.Lager(QStringLiteral("Nord"));
    Db.Lager(QStringLiteral("Süd"));
    const int zweit = Db.Lager(QStringLiteral("BT-Zweitlager"));
    Ohne();
    RepairLagerNULL(); // the strict answerer of the test program fails any question
    EXPECT_EQ(LagerVon("ARTIKEL").toInt(), erstes);
    EXPECT_EQ(LagerVon("ARTBUCH").toInt(), zweit);
    EXPECT_EQ(LagerVon("ATRPOS").toInt(), zweit);
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from LAGER")), 3);
    EXPECT_TRUE(RepairLagerNULL()) << "nothing left to repair";
}

TEST_F(RepairLager, AFailingStepLeavesEverythingAsItWas)
{
    Db.Lager(QStringLiteral("Nord"));
    Db.Lager(QStringLiteral("Süd"));
    Ohne();
    // The last step, the positions, fails.
    Db.Exec(QStringLiteral("create exception E_TEST 'Testfehler';"
                           "create trigger TRG_TEST_ATRPOS for ATRPOS before update as begin exception E_TEST; end"));
    // The trigger fires on ATRPOS, after the other steps have written, so the checks below hold
    // only if all of that is rolled back together.
    EXPECT_ANY_THROW(RepairLagerNULL());
    EXPECT_EQ(LagerVon("ARTIKEL").toInt(), 0);
    EXPECT_EQ(LagerVon("ARTBUCH").toInt(), 0);
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from LAGER")), 2) << "no second store made";
}

TEST_F(RepairLager, ACompanyWithoutStoreGetsItsMainStore)
{
    Db.Exec(QStringLiteral("delete from LAGER"));
    Ohne();
    TScriptedAnswerer answers;
    answers.Answer(mrYes, QStringLiteral("Hauptlager"));
    EXPECT_TRUE(RepairLagerNULL());
    // The repair makes this store itself, so its number has to be looked up by name.
    const int haupt = Db.Value(QStringLiteral("select LFDNR from LAGER where LAGER = 'Hauptlager'")).toInt();
    ASSERT_NE(haupt, 0);
    EXPECT_EQ(LagerVon("ARTBUCH").toInt(), haupt);
}

} // namespace
