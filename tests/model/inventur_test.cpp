// Inventory rows: the whole reference day, the defaults of a row inserted
// for a date, who entered a count and when (at the first post only), the
// refusal of a row without reference date, and difference and goods value
// in decimals.

#include "articledb.h"

#include "model/articleerrors.h"
#include "db/prgdata.h"
#include "model/btobj.h"

#include <gtest/gtest.h>

namespace {

// GoogleTest builds a new fixture for each test, so Db and the rows in it belong to one test
// alone. Artikel and Lager serve the tests that go through Insert and Post; the tests that need
// ready-made rows take them from Zeile.
class Inventur : public ::testing::Test {
protected:
    void SetUp() override
    {
        Artikel = Db.Artikel(QStringLiteral("I1"), QStringLiteral("EKMITTEL=0, EKPREIS=2.5, PREISEINHEIT=100"));
        Lager = Db.Lager(QStringLiteral("Hauptlager"));
    }

    // Writes the row by plain SQL and so passes by the defaults and stamps that Insert and Post
    // set. The counts go into the statement without quotes: the text "null" becomes a real NULL,
    // which is how a row not yet counted is made. Date and booked flag are quoted.
    int Zeile(const char *stichtag, const char *gezaehlt, const char *soll, const char *gebucht = "N")
    {
        // The row's number also goes into the article number, so rows made here do not share an
        // article.
        const int lfdnr = Db.NewLfdnr();
        const int artikel = Db.Artikel(QStringLiteral("Z%1").arg(lfdnr));
        Db.Exec(QStringLiteral("insert into INVENTUR (LFDNR, STICHTAG, ARTIKELLFDNR, LAGERLFDNR, BESTANDINVENTUR, "
                               "BESTANDSOLL, GEBUCHT) values (%1, '%2', %3, %4, %5, %6, '%7')")
                    .arg(lfdnr)
                    .arg(QLatin1String(stichtag))
                    .arg(artikel)
                    .arg(Lager)
                    .arg(QLatin1String(gezaehlt), QLatin1String(soll), QLatin1String(gebucht)));
        return lfdnr;
    }

    TArticleDatabase Db;
    int Artikel = 0, Lager = 0;
};

} // namespace

TEST_F(Inventur, TheReferenceDateFindsTheWholeDay)
{
    // The three rows mark the edges of the day: its first moment, a time within it, and the first
    // moment of the next day, which must stay out.
    Zeile("2025-12-31 00:00", "1", "1");
    Zeile("2025-12-31 17:45", "1", "1", "J");
    Zeile("2026-01-01 00:00", "1", "1");
    TZNObjHandle<TInventur> inventur = TInventur::GetObjHandle();
    // Noon equals neither of the two stored times, so a count of 2 can come only from comparing
    // the day and not the moment.
    inventur->Set_FltStichtag(QDateTime(QDate(2025, 12, 31), QTime(12, 0)));
    inventur->Open();
    EXPECT_EQ(inventur->GetCount(), 2);
    // The values 2 and 1 each leave one of the day's two rows, one open and one booked.
    inventur->Set_FltGebucht(2);
    inventur->Open();
    EXPECT_EQ(inventur->GetCount(), 1);
    inventur->Set_FltGebucht(1);
    inventur->Open();
    EXPECT_EQ(inventur->GetCount(), 1);
    // An invalid date lifts the day filter and 0 the booked filter, so the row of the next day
    // counts as well.
    inventur->Set_FltStichtag(QDateTime());
    inventur->Set_FltGebucht(0);
    inventur->Open();
    EXPECT_EQ(inventur->GetCount(), 3);
}

TEST_F(Inventur, ACountIsStampedAtItsFirstPostOnly)
{
    TZNObjHandle<TInventur> inventur = TInventur::GetObjHandle();
    inventur->Set_FltStichtag(QDateTime(QDate(2025, 12, 31), QTime(12, 0)));
    inventur->Open();
    inventur->Insert();
    // Insert takes the date from the filter but cuts the noon off: the row is stored with
    // midnight.
    EXPECT_EQ(inventur->Get_STICHTAG(), QDateTime(QDate(2025, 12, 31), QTime(0, 0)));
    EXPECT_FALSE(inventur->Get_GEBUCHT());
    inventur->Set_ARTIKELLFDNR(Artikel);
    inventur->Set_LAGERLFDNR(Lager);
    // Must reach the table as 0 and not as NULL, since NULL means not yet counted; the IsNull
    // check below holds this.
    inventur->Set_BCD_BESTANDINVENTUR(TBcd()); // a counted zero
    inventur->Post();
    const int lfdnr = inventur->Get_LFDNR();
    const QString row = QStringLiteral(" from INVENTUR where LFDNR = %1").arg(lfdnr);
    EXPECT_EQ(Db.Value(QStringLiteral("select ERFASSTVON") + row).toString(), QStringLiteral("TST"));
    EXPECT_EQ(Db.DateTime(QStringLiteral("select ERFASSTAM") + row), TArticleDatabase::Now());
    EXPECT_EQ(Db.Value(QStringLiteral("select GEBUCHT") + row).toString(), QStringLiteral("N"));
    EXPECT_FALSE(Db.IsNull(QStringLiteral("select BESTANDINVENTUR") + row));

    {
        // Clock and user both change for the second post, so a stamp written again would show in
        // either column. The clock goes back at the end of the block.
        TModelClockScope later([] { return TArticleDatabase::Now().addDays(2); });
        PrgData().BenutzerKuerzel = QStringLiteral("ABC");
        inventur->Edit();
        inventur->Set_BCD_BESTANDINVENTUR(TBcd(4));
        inventur->Post();
        // Unlike the clock, the user's short name has no scope object here and is set back by
        // hand.
        PrgData().BenutzerKuerzel = QStringLiteral("TST");
    }
    EXPECT_EQ(Db.Value(QStringLiteral("select ERFASSTVON") + row).toString(), QStringLiteral("TST"));
    EXPECT_EQ(Db.DateTime(QStringLiteral("select ERFASSTAM") + row), TArticleDatabase::Now());

    // A row an import entered keeps its own stamp.
    inventur->Insert();
    // The list is still open with its date filter, so this second Insert gets a reference date
    // again and Post does not refuse it.
    inventur->Set_ARTIKELLFDNR(Db.Artikel(QStringLiteral("I2")));
    inventur->Set_LAGERLFDNR(Lager);
    inventur->Set_ERFASSTVON(QStringLiteral("IMP"));
    inventur->Post();
    EXPECT_EQ(inventur->Get_ERFASSTVON(), QStringLiteral("IMP"));
}

TEST_F(Inventur, ARowWithoutReferenceDateIsRefused)
{
    TZNObjHandle<TInventur> inventur = TInventur::GetObjHandle();
    // Opened without a date filter, so Insert has no day to take over and leaves STICHTAG invalid.
    inventur->OpenEmpty();
    inventur->Insert();
    EXPECT_FALSE(inventur->Get_STICHTAG().isValid());
    inventur->Set_ARTIKELLFDNR(Artikel);
    inventur->Set_LAGERLFDNR(Lager);
    try {
        inventur->Post();
        FAIL() << "no error";
    } catch (const EMissingValue &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Bitte geben Sie den Stichtag der Inventur an."));
    }
    // The refused row stays in insert state with its values. Setting the missing date is enough to
    // post it, and the count of 1 shows that the first attempt wrote nothing.
    EXPECT_EQ(inventur->State(), TDataSetState::dsInsert);
    inventur->Set_STICHTAG(QDateTime(QDate(2025, 12, 31), QTime(0, 0)));
    inventur->Post();
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from INVENTUR")), 1);
}

TEST_F(Inventur, DifferenceAndGoodsValueInDecimals)
{
    // Differenz is counted less expected, for example 8 - 10 = -2. A nullptr stands for a field
    // that must be NULL, which is a different result from 0.
    struct TCase {
        const char *Gezaehlt, *Soll, *Differenz;
    };
    // A row not yet counted shows no difference.
    for (const TCase &c : {TCase{"8", "10", "-2"}, {"null", "10", nullptr}, {"10.333333", "10", "0.333333"}}) {
        SCOPED_TRACE(c.Gezaehlt);
        const int lfdnr = Zeile("2025-12-31", c.Gezaehlt, c.Soll);
        TZNObjHandle<TInventur> inventur = TInventur::GetObjHandle();
        ASSERT_TRUE(inventur->OpenLfdnr(lfdnr));
        if (c.Differenz)
            EXPECT_EQ(inventur->Get_BCD_clcDIFFERENZ(), TBcd::Parse(QLatin1String(c.Differenz)));
        else
            EXPECT_TRUE(inventur->FieldByName(QStringLiteral("clcDIFFERENZ")).IsNull());
    }

    const int lfdnr = Zeile("2025-12-31", "10", "10");
    // Zeile creates its article without prices, so they are set here. With EKMITTEL at 0 the value
    // rests on EKPREIS: 10 * 2.5 / 100 = 0.25.
    Db.Exec(QStringLiteral("update ARTIKEL set EKMITTEL=0, EKPREIS=2.5, PREISEINHEIT=100 where LFDNR = "
                           "(select ARTIKELLFDNR from INVENTUR where LFDNR = %1)")
                .arg(lfdnr));
    TZNObjHandle<TInventur> inventur = TInventur::GetObjHandle();
    ASSERT_TRUE(inventur->OpenLfdnr(lfdnr));
    EXPECT_EQ(inventur->Get_BCD_clcWARENWERT(), TBcd::Parse(QStringLiteral("0.25")));
    // With the flag set the division by PREISEINHEIT is left out: 10 * 2.5 = 25.
    inventur->DivPreiseinheit = true;
    ASSERT_TRUE(inventur->OpenLfdnr(lfdnr));
    EXPECT_EQ(inventur->Get_BCD_clcWARENWERT(), TBcd(25));
    Db.Exec(QStringLiteral("update ARTIKEL set EKMITTEL=3 where LFDNR = "
                           "(select ARTIKELLFDNR from INVENTUR where LFDNR = %1)")
                .arg(lfdnr));
    // A mean price other than 0 goes before EKPREIS: 10 * 3 = 30, still without the division.
    ASSERT_TRUE(inventur->OpenLfdnr(lfdnr));
    EXPECT_EQ(inventur->Get_BCD_clcWARENWERT(), TBcd(30));
    // Kept at six places, not at the decimals of total prices.
    Db.Exec(QStringLiteral("update ARTIKEL set PREISEINHEIT=7 where LFDNR = "
                           "(select ARTIKELLFDNR from INVENTUR where LFDNR = %1)")
                .arg(lfdnr));
    // The division is back: 10 * 3 / 7 = 4.2857142..., kept as 4.285714.
    inventur->DivPreiseinheit = false;
    ASSERT_TRUE(inventur->OpenLfdnr(lfdnr));
    EXPECT_EQ(inventur->Get_BCD_clcWARENWERT(), TBcd::Parse(QStringLiteral("4.285714")));
}
