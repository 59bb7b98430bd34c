// Customer and supplier prices: the price a position takes for a quantity
// at a date, the look-ups by address and by from-quantity, the filters and
// the master links with what a new row takes from them.

#include "articledb.h"

#include "model/btobj.h"

#include <gtest/gtest.h>

namespace {

// Each test starts with one article, one customer and one supplier, whose LFDNRs SetUp keeps in
// the members. Price rows go in by plain SQL through Preis and are read back through a
// TArtikelpreise from Open, so insertion does not depend on the class under test.
class Artikelpreise : public ::testing::Test {
protected:
    void SetUp() override
    {
        Artikel = Db.Artikel(QStringLiteral("A1"));
        Kunde = Db.Adresse(QStringLiteral("K1"), QStringLiteral("K"));
        Lieferant = Db.Adresse(QStringLiteral("L1"), QStringLiteral("L"));
    }

    // A price row; the dates as SQL literals or "null".
    int Preis(int adresse, const char *abMenge, const char *preis, const char *ab = "null", const char *bis = "null")
    {
        const int lfdnr = Db.NewLfdnr();
        // The chained arg calls fill %1 to %3 with the numbers, the last one %4 to %7 with the
        // texts. The texts land in the SQL unquoted, so a date must bring its own quotes, as
        // "'2026-03-15'", while null stands bare.
        Db.Exec(QStringLiteral("insert into ARTIKELPREISE (LFDNR, KUNLFRLFDNR, ARTIKELLFDNR, ABMEN, PREIS, GUELTIGAB, "
                               "GUELTIGBIS) values (%1, %2, %3, %4, %5, %6, %7)")
                    .arg(lfdnr)
                    .arg(adresse)
                    .arg(Artikel)
                    .arg(QLatin1String(abMenge), QLatin1String(preis), QLatin1String(ab), QLatin1String(bis)));
        return lfdnr;
    }

    // Both filters are set before Open, so the set holds just the rows of the test article and
    // this address. An address without rows gives an open but empty set.
    TZNObjHandle<TArtikelpreise> Open(int adresse)
    {
        TZNObjHandle<TArtikelpreise> preise = TArtikelpreise::GetObjHandle();
        preise->Set_FltArtikelLfdnr(Artikel);
        preise->Set_FltKunLfrLfdnr(adresse);
        preise->Open();
        return preise;
    }

    // Decimal text is parsed straight to TBcd, so a value such as 0.5 never passes through a
    // binary floating-point number.
    static TBcd D(const char *text) { return TBcd::Parse(QLatin1String(text)); }

    TArticleDatabase Db;
    int Artikel = 0, Kunde = 0, Lieferant = 0;
};

} // namespace

TEST_F(Artikelpreise, TheHighestReachedFromQuantityApplies)
{
    // The rows go in as 100, 0, 10, so the search cannot lean on the order of insertion.
    Preis(Kunde, "100", "7");
    Preis(Kunde, "0", "9");
    Preis(Kunde, "10", "8");
    TZNObjHandle<TArtikelpreise> preise = Open(Kunde);
    const QDateTime datum(QDate(2026, 3, 15), QTime(9, 0));
    // A from-quantity is reached when it is equal to or below the quantity: 50 reaches 0 and 10
    // but not 100 and costs 8, and 100 itself already costs 7. Only the first pair names its type;
    // the braces after it have none of their own.
    for (const auto &[menge, preis] : {std::pair{"50", "8"}, {"10", "8"}, {"100", "7"}, {"1000", "7"}, {"0", "9"}}) {
        SCOPED_TRACE(menge);
        ASSERT_TRUE(preise->SearchPreis(D(menge), datum));
        EXPECT_EQ(preise->Get_BCD_PREIS(), D(preis));
    }
}

TEST_F(Artikelpreise, WithoutAReachedRowTheFirstIsCurrent)
{
    Preis(Kunde, "20", "7");
    // This row goes in second but has the lower from-quantity, so the check below tells "first by
    // quantity" from "first inserted".
    const int zehn = Preis(Kunde, "10", "8");
    TZNObjHandle<TArtikelpreise> preise = Open(Kunde);
    // Quantity 5 reaches neither 10 nor 20. The search returns false yet leaves the row from 10
    // current, so a caller that ignores the result would read its price 8.
    EXPECT_FALSE(preise->SearchPreis(D("5"), QDateTime(QDate(2026, 3, 15), QTime(9, 0))));
    EXPECT_EQ(preise->Get_LFDNR(), zehn);

    TZNObjHandle<TArtikelpreise> leer = Open(Lieferant);
    EXPECT_FALSE(leer->SearchPreis(D("5"), QDateTime(QDate(2026, 3, 15), QTime(9, 0))));
    EXPECT_FALSE(leer->FindKunLfr(Lieferant));
    EXPECT_FALSE(leer->FindArtikelpreise(TBcd(), Lieferant, Artikel));
}

TEST_F(Artikelpreise, TheValidityBoundsAreInclusiveToTheMoment)
{
    Preis(Kunde, "0", "9");
    // This row ends on 15 March and the row from 20 begins on 16 March, both at midnight, while
    // the row from 0 has no bounds. At 9:00 on 15 March neither dated row is valid, so even a
    // quantity of 10 falls back to price 9.
    Preis(Kunde, "10", "8", "null", "'2026-03-15'");
    Preis(Kunde, "20", "7", "'2026-03-16'");
    TZNObjHandle<TArtikelpreise> preise = Open(Kunde);
    struct TCase {
        QDateTime Datum;
        const char *Menge, *Preis;
    };
    const TCase cases[] = {
        {QDateTime(QDate(2026, 3, 15), QTime(0, 0)), "10", "8"},  // GUELTIGBIS is that day
        {QDateTime(QDate(2026, 3, 16), QTime(0, 0)), "10", "9"},  // the day after: the lower row
        {QDateTime(QDate(2026, 3, 15), QTime(9, 0)), "10", "9"},  // later that day than midnight
        {QDateTime(QDate(2026, 3, 15), QTime(0, 0)), "20", "8"},  // GUELTIGAB after the date
        {QDateTime(QDate(2026, 3, 16), QTime(0, 0)), "25", "7"},
    };
    // All cases search the same open object, so each search has to work from whatever row the one
    // before it left current.
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Datum.toString(Qt::ISODate).toStdString() + " " + c.Menge);
        ASSERT_TRUE(preise->SearchPreis(D(c.Menge), c.Datum));
        EXPECT_EQ(preise->Get_BCD_PREIS(), D(c.Preis));
    }
}

TEST_F(Artikelpreise, LookUpsFiltersAndLinks)
{
    // The row from 0.5 goes in before the row from 0, so finding the lowest from-quantity cannot
    // be an accident of insertion order.
    const int halb = Preis(Kunde, "0.5", "9");
    const int null = Preis(Kunde, "0", "8");
    const int lieferant = Preis(Lieferant, "5", "4");
    Db.Exec(QStringLiteral("update ARTIKELPREISE set LIEFERANTARTIKELNR = 'Lf-77' where LFDNR = %1").arg(lieferant));

    TZNObjHandle<TArtikelpreise> preise = TArtikelpreise::GetObjHandle();
    // With the article filter alone the set holds the rows of both addresses, and the look-ups
    // have to pick out the right address themselves.
    preise->Set_FltArtikelLfdnr(Artikel);
    preise->Open();
    // The arguments are from-quantity, address and article. The empty TBcd is 0 and must find the
    // row from 0, not the one from 0.5.
    ASSERT_TRUE(preise->FindArtikelpreise(TBcd(), Kunde, Artikel));
    EXPECT_EQ(preise->Get_LFDNR(), null);
    ASSERT_TRUE(preise->FindKunLfr(Kunde)); // the lowest from-quantity of the address
    EXPECT_EQ(preise->Get_LFDNR(), null);
    EXPECT_NE(preise->Get_LFDNR(), halb);

    preise->Set_FltArt(QStringLiteral("L"));
    preise->Open();
    ASSERT_EQ(preise->GetCount(), 1);
    EXPECT_EQ(preise->Get_LFDNR(), lieferant);
    preise->InitFilter();
    // The stored number is 'Lf-77'; the filter text differs in case and has blanks around it and
    // must still match.
    preise->Set_FltLieferantArtikelnr(QStringLiteral(" lf-77 "));
    preise->Open();
    EXPECT_EQ(preise->Get_LFDNR(), lieferant);

    // Links: the rows of the masters' current rows; a new row takes both.
    TZNObjHandle<TArtikel> artikel = TArtikel::GetObjHandle();
    TZNObjHandle<TKunde> kunde = TKunde::GetObjHandle();
    ASSERT_TRUE(artikel->OpenLfdnr(Artikel));
    ASSERT_TRUE(kunde->OpenLfdnr(Kunde));
    TZNObjHandle<TArtikelpreise> verknuepft = TArtikelpreise::GetObjHandle();
    // The links take plain pointers, so the two master handles stay in scope while the linked
    // object is used.
    verknuepft->Set_LinkArtikel(artikel.get());
    verknuepft->Set_LinkAdressen(kunde.get());
    verknuepft->Open();
    // Two of the three price rows belong to this customer; the supplier's row must not appear.
    EXPECT_EQ(verknuepft->GetCount(), 2);
    verknuepft->Insert();
    EXPECT_EQ(verknuepft->Get_ARTIKELLFDNR(), Artikel);
    EXPECT_EQ(verknuepft->Get_KUNLFRLFDNR(), Kunde);
    EXPECT_EQ(verknuepft->Get_BCD_ABMEN(), TBcd());
    EXPECT_FALSE(verknuepft->Get_ARTIKELSPERRE());
    verknuepft->Cancel();
}
