// Booking the counts of a stock-taking: where the count and the difference
// are placed (count date, reference date, today), the third booking over
// newer bookings, rows passed over, an error undoing its row only, a stop
// keeping what was booked; the expected stock at a count date (also after a
// receipt entered with an earlier date); and taking articles over into the
// list.

#include "postingsupport/postingdb.h"

#include "base/zdmsgboxscript.h"
#include "model/btobj_articles.h"
#include "model/inventurobj.h"
#include "posting/inventurbuchung.h"
#include "posting/inventuruebernahme.h"
#include "posting/postingservices.h"
#include "schema/btglobalsmod.h"

#include <gtest/gtest.h>

namespace {

// Articles, earlier movements and counting rows are written by plain SQL, the booking or the
// taking-over then runs on the object from Liste(), and the outcome is read back by SQL.
// GoogleTest builds a new fixture for each test, so Db and Lager start afresh every time. The
// booking tests insert their rows before they call Liste(), because that opens the list.
class InventurBuchung : public ::testing::Test {
protected:
    void SetUp() override
    {
        Lager = Db.Lager(QStringLiteral("Hauptlager"));
        // The store was inserted by SQL, so a list of stores loaded earlier would lack it. A test
        // that adds another store has to do the same.
        BTGLager().MustReload();
    }
    // The callbacks are kept outside the fixture, and a test may set lambdas that refer to its own
    // local variables. Clearing them here keeps a later test from calling into variables that are
    // gone.
    void TearDown() override { PostingServices() = {}; }

    // A receipt or issue of the article in the store: movement and store stock after it.
    void Buchung(int artikel, const char *datum, const char *bewegung, const char *lagerNeu, int lager = 0)
    {
        // lagerNeu goes into both BESTANDNEU and BESTANDLAGERNEU, so the helper fits only articles
        // with stock in a single store. Nothing is added up here: the caller passes the running
        // stock in the order of entry, as 10, then 15 after a receipt of 5. With lager left at 0
        // the main store is used.
        Db.Exec(QStringLiteral("insert into ARTBUCH (LFDNR, ARTIKELLFDNR, LAGERLFDNR, BUCHUNGSART, BUCHUNGSDATUM, "
                               "BEWEGUNG, BESTANDNEU, BESTANDLAGERNEU) values (gen_id(GEN_LFDNR, 1), %1, %2, 'AZ', "
                               "'%3', %4, %5, %5)")
                    .arg(artikel)
                    .arg(lager ? lager : Lager)
                    .arg(QLatin1String(datum), QLatin1String(bewegung), QLatin1String(lagerNeu)));
        // The article's total has to follow the last booking entered, even one with an earlier
        // date, since the expected stock is counted back from the current one.
        Db.Exec(QStringLiteral("update ARTIKEL set BESTAND=%1 where LFDNR=%2").arg(QLatin1String(lagerNeu)).arg(artikel));
    }
    // A counting row of 31.12.2025; "" leaves count or count date empty.
    int Zeile(int artikel, const char *gezaehlt, const char *zaehldatum, const char *gebucht = "N")
    {
        const int lfdnr = Db.NewLfdnr();
        // Gives the SQL text of a value: null for "", a date in quotes, a number as it stands. The
        // statement therefore has no quotes of its own around the count and the count date.
        const auto wert = [](const char *text, bool datum) {
            return *text == 0 ? QStringLiteral("null")
                              : datum ? QStringLiteral("'%1'").arg(QLatin1String(text)) : QLatin1String(text);
        };
        Db.Exec(QStringLiteral("insert into INVENTUR (LFDNR, STICHTAG, ARTIKELLFDNR, LAGERLFDNR, BESTANDINVENTUR, "
                               "ZAEHLDATUM, BESTANDSOLL, GEBUCHT) values (%1, '2025-12-31', %2, %3, %4, %5, 0, '%6')")
                    .arg(lfdnr)
                    .arg(artikel)
                    .arg(Lager)
                    .arg(wert(gezaehlt, false), wert(zaehldatum, true), QLatin1String(gebucht)));
        return lfdnr;
    }
    // Opens the counting rows of 31.12.2025, the reference date that Zeile() writes. Filter and
    // order must be set before Open().
    TZNObjHandle<TInventur> Liste()
    {
        TZNObjHandle<TInventur> inventur = TInventur::GetObjHandle();
        inventur->AutoLock = inventur->AutoRefresh = inventur->AutoTransaction = true;
        inventur->Set_FltStichtag(QDateTime(QDate(2025, 12, 31), QTime(0, 0)));
        // Rows come in the order they were inserted. The tests on errors and on stopping depend on
        // it, as they expect certain rows to be reached first.
        inventur->OrderBy({&inventur->FieldByName(QStringLiteral("LFDNR"))}, false);
        inventur->Open();
        return inventur;
    }
    // The inventory bookings of the article in their order: "date/movement/store stock/total".
    QStringList InvBuchungen(int artikel)
    {
        // The casts drop the time of day and the decimals, so that a booking compares as plain
        // text such as "2025-12-31/-7/3/3"; the tests keep to whole quantities for this. 'Inv'
        // leaves out the 'AZ' rows that Buchung() writes.
        return Db.Column(QStringLiteral("select cast(cast(BUCHUNGSDATUM as date) as varchar(10)) || '/' || "
                                        "cast(BEWEGUNG as numeric(15,0)) || '/' || cast(BESTANDLAGERNEU as "
                                        "numeric(15,0)) || '/' || cast(BESTANDNEU as numeric(15,0)) from ARTBUCH where "
                                        "ARTIKELLFDNR=%1 and BUCHUNGSART='Inv' order by LFDNR")
                             .arg(artikel));
    }
    QString Spalte(int zeile, const char *spalte)
    {
        return Db.Value(QStringLiteral("select %1 from INVENTUR where LFDNR=%2").arg(QLatin1String(spalte)).arg(zeile))
            .toString();
    }

    TPostingDatabase Db;
    int Lager = 0;
};

} // namespace

// With the count on the reference date, the count is booked there with movement 0 and the
// difference today (2026-03-15): 8 counted against 10 gives -2. With a later count date, the
// difference goes to the reference date: 8 - 15 = -7 turns 10 into 3, and the receipt of 5 brings
// it to the 8 counted. If a booking is newer than the count date, a third one with movement 0
// restates today's stock, 16 - 7 = 9.
TEST_F(InventurBuchung, TheCountStandsAtItsDateAndTheDifferenceAtTheReferenceDateOrToday)
{
    const struct {
        const char *Name;
        std::vector<std::array<const char *, 3>> Vorher; // date, movement, store stock
        const char *Zaehldatum;
        // Expected result of InvBuchungen(), in the order of writing.
        QStringList Buchungen;
        const char *Lagerbestand;
        // The stock expected on the count date, which the booking writes to BESTANDSOLL; Zeile()
        // starts it at 0.
        const char *Soll;
    } cases[] = {
        {"counted on the reference date", {{"2025-12-20", "10", "10"}}, "2025-12-31",
         {"2025-12-31/0/8/8", "2026-03-15/-2/8/8"}, "8", "10"},
        {"counted after a later receipt", {{"2025-12-31", "10", "10"}, {"2026-01-02", "5", "15"}}, "2026-01-03",
         {"2025-12-31/-7/3/3", "2026-01-03/0/8/8"}, "8", "15"},
        {"bookings newer than both", {{"2025-12-31", "10", "10"}, {"2026-01-02", "5", "15"}, {"2026-02-01", "1", "16"}},
         "2026-01-03", {"2025-12-31/-7/3/3", "2026-01-03/0/8/8", "2026-03-15/0/9/9"}, "9", "15"},
        {"no booking at all", {}, "2025-12-31", {"2025-12-31/0/8/8", "2026-03-15/8/8/8"}, "8", "0"},
        {"only receipts after the reference date", {{"2026-01-02", "5", "5"}}, "2026-01-03",
         {"2025-12-31/3/3/3", "2026-01-03/0/8/8"}, "8", "5"},
        {"a receipt entered after a later booking, dated before it", {{"2025-12-20", "20", "20"},
         {"2025-12-15", "5", "25"}}, "2025-12-31", {"2025-12-31/0/8/8", "2026-03-15/-17/8/8"}, "8", "25"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        // A fresh number in the name keeps the article numbers of the cases apart, as they share
        // one database.
        const int artikel = Db.Artikel(QStringLiteral("B%1").arg(Db.NewLfdnr()), QStringLiteral("LAGERLFDNR=%1").arg(Lager));
        for (const auto &[datum, bewegung, bestand] : c.Vorher)
            Buchung(artikel, datum, bewegung, bestand);
        const int zeile = Zeile(artikel, "8", c.Zaehldatum);
        TZNObjHandle<TInventur> liste = Liste();
        const TInventurBuchungErgebnis ergebnis = InventurAlleBuchen(*liste);
        EXPECT_EQ(ergebnis.Gebucht, 1);
        EXPECT_EQ(InvBuchungen(artikel), c.Buchungen);
        EXPECT_EQ(Db.LagerBestand(artikel, Lager), Bcd(c.Lagerbestand));
        EXPECT_EQ(Db.ArtikelDecimal(artikel, QStringLiteral("BESTAND")), Bcd(c.Lagerbestand));
        EXPECT_EQ(Db.Decimal(QStringLiteral("select BESTANDSOLL from INVENTUR where LFDNR=%1").arg(zeile)), Bcd(c.Soll));
        EXPECT_EQ(Spalte(zeile, "GEBUCHT"), QStringLiteral("J"));
        // The next case opens the list on the same reference date; without this its list would
        // hold this row too.
        Db.Exec(QStringLiteral("delete from INVENTUR"));
    }
}

// An empty count or an empty count date makes a row incomplete, and that goes for c as well
// although it is marked booked. So a, b and c give 3, e is the one booked, and d, complete but
// already booked, appears in neither number.
TEST_F(InventurBuchung, IncompleteAndBookedRowsArePassedOverAndCounted)
{
    const int a = Db.Artikel(QStringLiteral("A"));
    const int b = Db.Artikel(QStringLiteral("B"));
    const int c = Db.Artikel(QStringLiteral("C"));
    const int d = Db.Artikel(QStringLiteral("D"));
    const int e = Db.Artikel(QStringLiteral("E"));
    Zeile(a, "", "2025-12-31");
    Zeile(b, "4", "");
    Zeile(c, "", "", "J");
    const int gebucht = Zeile(d, "4", "2025-12-31", "J");
    const int offen = Zeile(e, "4", "2025-12-31");
    TZNObjHandle<TInventur> liste = Liste();
    const TInventurBuchungErgebnis ergebnis = InventurAlleBuchen(*liste);
    EXPECT_EQ(ergebnis.Gebucht, 1);
    EXPECT_EQ(ergebnis.Unvollstaendig, 3);
    EXPECT_FALSE(ergebnis.Abgebrochen);
    // The rows passed over must leave no movement behind, d included: booking it again would count
    // its difference twice.
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from ARTBUCH where ARTIKELLFDNR<>%1").arg(e)), 0);
    EXPECT_EQ(Spalte(gebucht, "GEBUCHT"), QStringLiteral("J"));
    EXPECT_EQ(Spalte(offen, "GEBUCHT"), QStringLiteral("J"));
    EXPECT_EQ(InventurBuchungMeldung(ergebnis),
              QStringLiteral("Inventur durchgeführt.\r\nEs wurden 1 Inventureinträge bearbeitet.\r\n\r\n3 Einträge "
                             "konnten nicht ausgewertet werden, da sie nicht vollständig waren.\r\nBitte überprüfen "
                             "Sie, ob die verbleibenden Inventurbuchungen einen Inventurbestand,\r\nund ein Zähldatum "
                             "besitzen."));
}

// The blocked row has the lower LFDNR and is reached first, so whether the second row gets booked
// depends on the answer alone: mrOk gives 1 booked, mrCancel gives 0 and Abgebrochen.
TEST_F(InventurBuchung, AnErrorUndoesItsRowAndAsksWhetherToGoOn)
{
    for (const int antwort : {mrOk, mrCancel}) {
        SCOPED_TRACE(antwort);
        const int gesperrt = Db.Artikel(QStringLiteral("G%1").arg(antwort));
        const int danach = Db.Artikel(QStringLiteral("H%1").arg(antwort));
        Buchung(gesperrt, "2025-12-01", "6", "6");
        const int fehler = Zeile(gesperrt, "4", "2025-12-31");
        const int weiter = Zeile(danach, "4", "2025-12-31");
        // The update changes no value, but its open transaction holds the article's record.
        // Booking has to write the new stock to that record and fails.
        TAndererBenutzer andere(Db, QStringLiteral("update ARTIKEL set BEZEICHNUNG = BEZEICHNUNG where LFDNR = %1")
                                        .arg(gesperrt));
        TScriptedAnswerer answers;
        answers.Answer(antwort, QStringLiteral("Bei der Inventur für den Artikel G%1 ist ein Fehler aufgetreten").arg(antwort));
        TZNObjHandle<TInventur> liste = Liste();
        const TInventurBuchungErgebnis ergebnis = InventurAlleBuchen(*liste);
        // Shows that the question was really put; an error passed over in silence would leave the
        // answer unused.
        EXPECT_EQ(answers.Remaining(), 0);
        EXPECT_EQ(ergebnis.Abgebrochen, antwort == mrCancel);
        EXPECT_EQ(ergebnis.Gebucht, antwort == mrOk ? 1 : 0);
        EXPECT_EQ(Spalte(fehler, "GEBUCHT"), QStringLiteral("N"));
        // Neither of the row's bookings may survive the error, and the store stock stays at the 6
        // from before.
        EXPECT_TRUE(InvBuchungen(gesperrt).isEmpty());
        EXPECT_EQ(Db.LagerBestand(gesperrt, Lager), Bcd("6"));
        EXPECT_EQ(Spalte(weiter, "GEBUCHT"), antwort == mrOk ? QStringLiteral("J") : QStringLiteral("N"));
        andere.Rollback();
        Db.Exec(QStringLiteral("delete from INVENTUR"));
    }
}

TEST_F(InventurBuchung, StoppingKeepsTheRowsBookedSoFar)
{
    QList<int> zeilen;
    for (int i = 0; i < 4; ++i)
        zeilen << Zeile(Db.Artikel(QStringLiteral("S%1").arg(i)), "1", "2025-12-31");
    int schritte = 0;
    QString titel;
    PostingServices().StartProgress = [&titel](const QString &caption, int) { titel = caption; };
    // Returns true twice and false at the third call. As exactly two rows must be booked, the step
    // has to be asked before a row is booked, not after it.
    PostingServices().StepProgress = [&schritte] { return ++schritte <= 2; };
    TZNObjHandle<TInventur> liste = Liste();
    const TInventurBuchungErgebnis ergebnis = InventurAlleBuchen(*liste);
    EXPECT_EQ(titel, QStringLiteral("Inventur wird verbucht"));
    EXPECT_TRUE(ergebnis.Abgebrochen);
    EXPECT_EQ(ergebnis.Gebucht, 2);
    EXPECT_EQ(Db.Column(QStringLiteral("select GEBUCHT from INVENTUR order by LFDNR")),
              (QStringList{"J", "J", "N", "N"}));
}

// The stock at the end of the count date, as the booking counts from it:
// the current stock less what is dated later, whatever order the bookings
// were entered in; before the first booking nothing was there.
TEST_F(InventurBuchung, TheExpectedStockIsTheStockAtTheEndOfTheCountDate)
{
    // The current stock is 19, the sum of all four movements. For 25.12. the later 3 and 2 come
    // off, which leaves 14. The store stock of the last booking dated up to then would be wrong:
    // it reads 19, because that booking was entered last.
    const int artikel = Db.Artikel(QStringLiteral("SOLL"));
    Buchung(artikel, "2025-12-20 08:00", "10", "10");
    // The time of day matters: compared with 31.12. at midnight this booking would be later, yet
    // the count date includes its whole day, so 19 - 3 = 16.
    Buchung(artikel, "2025-12-31 17:00", "2", "12");
    Buchung(artikel, "2026-01-05", "3", "15");
    Buchung(artikel, "2025-12-22", "4", "19"); // entered last
    const struct {
        QDate Zaehldatum;
        const char *Soll;
    } tage[] = {{QDate(2025, 12, 31), "16"}, {QDate(2025, 12, 25), "14"}, {QDate(2025, 12, 21), "10"},
                {QDate(2025, 12, 1), "0"}, {QDate(2026, 1, 5), "19"}};
    for (const auto &t : tage)
        EXPECT_EQ(InventurBestandSoll(artikel, Lager, QDateTime(t.Zaehldatum, QTime(0, 0))), Bcd(t.Soll))
            << t.Zaehldatum.toString().toStdString();
    // Without a count date nothing is taken off, and the result is the current stock.
    EXPECT_EQ(InventurBestandSoll(artikel, Lager, QDateTime()), Bcd("19"));
}

// Three articles in two stores make 6 rows. OHNE keeps no stock and is left out, while T1 is taken
// although it has no group. The second call adds nothing, since each article and store already has
// its row for that reference date.
TEST_F(InventurBuchung, TakingOverAddsARowPerArticleAndStoreOnce)
{
    const int sued = Db.Lager(QStringLiteral("Süd"));
    BTGLager().MustReload();
    const int a = Db.Artikel(QStringLiteral("T1"), QStringLiteral("GRUPPELFDNR=null"));
    Db.Artikel(QStringLiteral("T2"));
    Db.Artikel(QStringLiteral("T3"));
    Db.Artikel(QStringLiteral("OHNE"), QStringLiteral("BESTANDFUEHREN='N'"));
    Buchung(a, "2025-12-01", "7", "7", sued);
    TInventurUebernahme auftrag;
    auftrag.Stichtag = QDateTime(QDate(2025, 12, 31), QTime(0, 0));
    auftrag.Zaehldatum = QDateTime(QDate(2026, 1, 2), QTime(0, 0));
    auftrag.BestandUebernehmen = true;
    TZNObjHandle<TInventur> liste = Liste();
    EXPECT_EQ(InventurArtikelUebernehmen(auftrag, *liste), 6);
    EXPECT_EQ(InventurArtikelUebernehmen(auftrag, *liste), 0);
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from INVENTUR where ZAEHLDATUM='2026-01-02' and GEBUCHT='N'")), 6);
    EXPECT_EQ(Db.Decimal(QStringLiteral("select BESTANDSOLL from INVENTUR where ARTIKELLFDNR=%1 and LAGERLFDNR=%2")
                             .arg(a)
                             .arg(sued)),
              Bcd("7"));
    // BestandUebernehmen fills in the expected stock as the count, so both columns hold 7.
    EXPECT_EQ(Db.Decimal(QStringLiteral("select BESTANDINVENTUR from INVENTUR where ARTIKELLFDNR=%1 and LAGERLFDNR=%2")
                             .arg(a)
                             .arg(sued)),
              Bcd("7"));

    // One store, one article, the count set to 0 ("Bestand auf 0 setzen"), another day.
    auftrag.Stichtag = QDateTime(QDate(2026, 6, 30), QTime(0, 0));
    auftrag.LagerLfdnr = sued;
    // The lower-case spelling must still find T1. Its row for 31.12.2025 does not stand in the
    // way, as the reference date is now another.
    auftrag.Artikelnr = QStringLiteral("t1");
    auftrag.BestandUebernehmen = false;
    auftrag.BestandNull = true;
    EXPECT_EQ(InventurArtikelUebernehmen(auftrag, *liste), 1);
    EXPECT_EQ(Db.Decimal(QStringLiteral("select BESTANDINVENTUR from INVENTUR where STICHTAG='2026-06-30'")), Bcd("0"));
    // A count of 0 is a real count and an empty one makes the row incomplete, so the two must be
    // told apart.
    EXPECT_FALSE(Db.IsNull(QStringLiteral("select BESTANDINVENTUR from INVENTUR where STICHTAG='2026-06-30'")));

    // Neither box: the count stays empty.
    auftrag.Artikelnr = QStringLiteral("T2");
    auftrag.BestandNull = false;
    EXPECT_EQ(InventurArtikelUebernehmen(auftrag, *liste), 1);
    // The reference date now has two rows, T1 and T2, so the query has to name the article.
    EXPECT_TRUE(Db.IsNull(QStringLiteral("select i.BESTANDINVENTUR from INVENTUR i join ARTIKEL a on "
                                         "a.LFDNR=i.ARTIKELLFDNR where a.ARTIKELNR='T2' and STICHTAG='2026-06-30'")));
}
