// Stores, stock per store and stock bookings: the main store, the finds by
// name, the goods value in decimals, the stock filters and links, the order
// of the bookings and a transfer that is written whole or not at all.

#include "articledb.h"

#include "model/btobj.h"
#include "model/objecttransaction.h"

#include <gtest/gtest.h>

namespace {

// Reads the expected value from text, so that it is an exact decimal and does not pass through a
// double.
TBcd LagerD(const char *text)
{
    return TBcd::Parse(QLatin1String(text));
}

// There is no SetUp on purpose of the tests' needs: the test of the main store has to begin with
// no store at all, so each test creates its own stores and articles.
class Lager : public ::testing::Test {
protected:
    // Stock and minimum go into the SQL without quotes. Left out, the minimum is NULL, which means
    // a row without a minimum and not one with a minimum of 0.
    int Bestand(int artikel, int lager, const char *bestand, const char *mindest = "null")
    {
        const int lfdnr = Db.NewLfdnr();
        Db.Exec(QStringLiteral("insert into LAGERBESTAND (LFDNR, ARTIKELLFDNR, LAGERLFDNR, BESTAND, BESTANDMINDEST) "
                               "values (%1, %2, %3, %4, %5)")
                    .arg(lfdnr)
                    .arg(artikel)
                    .arg(lager)
                    .arg(QLatin1String(bestand), QLatin1String(mindest)));
        return lfdnr;
    }

    TArticleDatabase Db;
};

} // namespace

TEST_F(Lager, TheMainStoreIsCreatedOnlyInAnEmptyTable)
{
    TZNObjHandle<TLager> lager = TLager::GetObjHandle();
    // Works without a prior Open and leaves the object on the new row, as the name read below
    // shows. The second call finds a store and adds nothing.
    lager->SetDefaults();
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from LAGER")), 1);
    EXPECT_EQ(lager->Get_LAGER(), QStringLiteral("Hauptlager"));
    lager->SetDefaults();
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from LAGER")), 1);

    // What counts is whether the table is empty, not whether a main store exists: with Nord and
    // Süd present none is added, and FindHauptLager finds nothing.
    Db.Exec(QStringLiteral("delete from LAGER"));
    Db.Lager(QStringLiteral("Nord"));
    Db.Lager(QStringLiteral("Süd"));
    lager->SetDefaults();
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from LAGER")), 2);
    EXPECT_FALSE(lager->FindHauptLager());
}

TEST_F(Lager, TheMainStoreIsFoundByItsWholeNameInAnyCase)
{
    TZNObjHandle<TLager> lager = TLager::GetObjHandle();
    // Three near misses and one match: a leading space, an addition at the end and another name
    // must not be taken for the main store, while a different case must.
    for (const char *name : {" Hauptlager", "Hauptlager 2", "Außenlager", "hauptlager"})
        Db.Lager(QString::fromUtf8(name));
    lager->Open();
    ASSERT_TRUE(lager->FindHauptLager());
    EXPECT_EQ(lager->Get_LAGER(), QStringLiteral("hauptlager"));
    ASSERT_TRUE(lager->FindLager(QStringLiteral("AUßENLAGER")));
    // The beginning of a name is not enough for a find.
    EXPECT_FALSE(lager->FindLager(QStringLiteral("Außen")));
    EXPECT_EQ(lager->Get_LAGER(), QStringLiteral("Außenlager")); // the current row stays

    // On a closed object the search answers false and does not throw.
    lager->Close();
    EXPECT_FALSE(lager->FindHauptLager());
}

TEST_F(Lager, StoresWithStockAndTheNameFilter)
{
    const int artikel = Db.Artikel(QStringLiteral("A"));
    const int voll = Db.Lager(QStringLiteral("Hauptlager"));
    Db.Lager(QStringLiteral("Leer"));
    Bestand(artikel, voll, "3");
    TZNObjHandle<TLager> lager = TLager::GetObjHandle();
    // Keeps the stores that have a row in LAGERBESTAND; "Leer" has none and drops out.
    lager->Set_FltInLagerBestand(true);
    lager->Open();
    EXPECT_EQ(lager->GetCount(), 1);
    // Resetting the filter shows in the result after the next Open.
    lager->InitFilter();
    lager->Open();
    EXPECT_EQ(lager->GetCount(), 2);

    TZNObjHandle<TLagerBestand> bestand = TLagerBestand::GetObjHandle();
    bestand->Set_Filterart(1);
    bestand->Set_FltLager(QStringLiteral("haupt"));
    bestand->Open();
    EXPECT_EQ(bestand->GetCount(), 1);
    // The getter gives the text back as it was set, without any sign of the pattern used for the
    // search.
    EXPECT_EQ(bestand->Get_FltLager(), QStringLiteral("haupt"));
    bestand->InitFilter();
    // Finds article "A": spaces around the text and its case do not matter.
    bestand->Set_FltArtikelnr(QStringLiteral(" a "));
    bestand->Open();
    EXPECT_EQ(bestand->GetCount(), 1);
}

TEST_F(Lager, TheGoodsValueOfAStockRow)
{
    const int lager = Db.Lager(QStringLiteral("L"));
    struct TCase {
        const char *Artikel;
        bool Div;
        const char *Wert;
    };
    // The stock is 10 in every case, so the first is 10 * 2.5 / 100 = 0.25. Div leaves the
    // division out, and a price unit of 0 does not divide either; both give 25. The sixth is
    // 3.3333 / 7 = 0.4761857..., rounded to 0.476186. In the last, a mean price taken for 0 would
    // fall back to EKPREIS and give 25 instead of 0.0005.
    const TCase cases[] = {
        {"EKMITTEL=0, EKPREIS=2.5, PREISEINHEIT=100", false, "0.25"},
        {"EKMITTEL=0, EKPREIS=2.5, PREISEINHEIT=100", true, "25"},
        {"EKMITTEL=0, EKPREIS=2.5, PREISEINHEIT=0", false, "25"},
        {"EKMITTEL=0, EKPREIS=2.5, PREISEINHEIT=0", true, "25"},
        {"EKMITTEL=3, EKPREIS=2.5, PREISEINHEIT=100", false, "0.30"},
        {"EKMITTEL=0.33333, EKPREIS=2.5, PREISEINHEIT=7", false, "0.476186"}, // the column's six places
        {"EKMITTEL=0.00005, EKPREIS=2.5, PREISEINHEIT=0", false, "0.0005"},   // not zero at six places
    };
    int nummer = 0;
    for (const TCase &c : cases) {
        SCOPED_TRACE(std::string(c.Artikel) + (c.Div ? " / in price units" : ""));
        const int artikel = Db.Artikel(QStringLiteral("W%1").arg(++nummer), QLatin1String(c.Artikel));
        Bestand(artikel, lager, "10");
        TZNObjHandle<TLagerBestand> bestand = TLagerBestand::GetObjHandle();
        bestand->DivPreiseinheit = c.Div;
        // All cases put their stock into the same store, so the article filter is what leaves just
        // the row of this case.
        bestand->Set_FltArtikelLfdnr(artikel);
        bestand->Open();
        EXPECT_EQ(bestand->Get_BCD_clcWARENWERT(), LagerD(c.Wert));
    }
}

TEST_F(Lager, BelowMinimumStockAndTheMasterLinks)
{
    const int lager = Db.Lager(QStringLiteral("L1"));
    const int zweites = Db.Lager(QStringLiteral("L2"));
    const int knapp = Db.Artikel(QStringLiteral("KNAPP"));
    const int genug = Db.Artikel(QStringLiteral("GENUG"));
    const int ohne = Db.Artikel(QStringLiteral("OHNE"));
    // Only the first row is below its minimum, 2 against 5. A stock equal to the minimum is not
    // below it, and a row without a minimum is not reported. KNAPP has 7 more in the second store,
    // which does not help: each row is compared for itself.
    Bestand(knapp, lager, "2", "5");
    Bestand(genug, lager, "5", "5");
    Bestand(ohne, lager, "1");
    Bestand(knapp, zweites, "7", "1");
    TZNObjHandle<TLagerBestand> bestand = TLagerBestand::GetObjHandle();
    bestand->Set_FltKleinerMindestbestand(true);
    bestand->Open();
    ASSERT_EQ(bestand->GetCount(), 1);
    EXPECT_EQ(bestand->Get_ARTIKELLFDNR(), knapp);
    EXPECT_EQ(bestand->Get_BCD_BESTAND(), TBcd(2));

    TZNObjHandle<TLager> lagerObjekt = TLager::GetObjHandle();
    lagerObjekt->Open();
    ASSERT_TRUE(lagerObjekt->FindLager(QStringLiteral("L2")));
    TZNObjHandle<TLagerBestand> verknuepft = TLagerBestand::GetObjHandle();
    // The link takes a plain pointer and is used again at later opens, so the master has to
    // outlive it; being declared first, it is destroyed last.
    verknuepft->Set_LinkLager(lagerObjekt.get());
    verknuepft->Open();
    EXPECT_EQ(verknuepft->GetCount(), 1);
    // Moving the master changes the result at the next Open, from the one row of L2 to the three
    // of L1. The link need not be set again.
    ASSERT_TRUE(lagerObjekt->FindLager(QStringLiteral("L1")));
    verknuepft->Open();
    EXPECT_EQ(verknuepft->GetCount(), 3);
}

TEST_F(Lager, BookingsComeInTheOrderTheyWereWritten)
{
    const int artikel = Db.Artikel(QStringLiteral("B"));
    const int lager = Db.Lager(QStringLiteral("L"));
    QList<int> geschrieben;
    for (const char *art : {"AZ", "Inv", "AZ"}) {
        // The number is added before the insert, so the size is 1 while the first row is written.
        // That row gets the latest date, and writing order and date order differ.
        geschrieben << Db.NewLfdnr();
        Db.Exec(QStringLiteral("insert into ARTBUCH (LFDNR, ARTIKELLFDNR, LAGERLFDNR, BUCHUNGSART, BEWEGUNG, "
                               "BUCHUNGSDATUM) values (%1, %2, %3, '%4', 1, '%5')")
                    .arg(geschrieben.last())
                    .arg(artikel)
                    .arg(lager)
                    .arg(QLatin1String(art))
                    .arg(geschrieben.size() == 1 ? QStringLiteral("2026-03-01") : QStringLiteral("2025-01-01")));
    }
    // Opens the object anew at each call, so the sort and the filters set just before take effect.
    auto order = [](TArtbuch &buchung) {
        QList<int> result;
        for (buchung.Open(); !buchung.Eof(); buchung.Next())
            result << buchung.Get_LFDNR();
        return result;
    };
    // Taken as a plain pointer, not a handle, so that the test itself decides when the object goes
    // back to the pool.
    TArtbuch *buchung = TArtbuch::GetObj();
    EXPECT_EQ(order(*buchung), geschrieben);
    buchung->OrderBy({buchung->FindField(QStringLiteral("BUCHUNGSDATUM"))}, false);
    // Only the difference is checked, because two rows share a date and their order among
    // themselves is not fixed.
    EXPECT_NE(order(*buchung), geschrieben);
    const TArtbuch *idle = buchung;
    DropPool(buchung);
    TZNObjHandle<TArtbuch> again = TArtbuch::GetObjHandle();
    // Must be the very object that was sorted by date; with another one the next check would say
    // nothing about the sort being reset.
    ASSERT_EQ(again.get(), idle);
    EXPECT_EQ(order(*again), geschrieben);

    again->Set_Filterart(2); // containing: the kind still compares exactly
    again->Set_FltBuchungsArt(QStringLiteral("Inv"));
    EXPECT_EQ(order(*again), QList<int>{geschrieben[1]});
    // "In" is contained in "Inv" and would find the row if the kind were searched like other
    // texts.
    again->Set_FltBuchungsArt(QStringLiteral("In"));
    EXPECT_TRUE(order(*again).isEmpty());
}

// A transfer is two rows in one transaction: when the second cannot be
// written, the first goes too.
TEST_F(Lager, ATransferIsWrittenWholeOrNotAtAll)
{
    const int artikel = Db.Artikel(QStringLiteral("U"));
    const int von = Db.Lager(QStringLiteral("Von"));
    const int nach = Db.Lager(QStringLiteral("Nach"));
    // The target of the second row is a parameter, so the failing and the successful transfer run
    // through the same code.
    auto transfer = [&](int ziel) {
        TZNObjHandle<TArtbuch> buchung = TArtbuch::GetObjHandle();
        buchung->OpenEmpty();
        // Declared after the object it works on and therefore destroyed before it. When Post
        // throws, the block is left without Commit and the rows written so far are taken back.
        TObjectTransaction transaction(*buchung);
        // The first row takes 2 out of the source, the second brings 2 into the target, and each
        // names the other store as its counterpart.
        for (const auto &[lager, anderes, bewegung] : {std::tuple{von, nach, -2}, {ziel, von, 2}}) {
            buchung->Insert();
            buchung->Set_ARTIKELLFDNR(artikel);
            buchung->Set_BUCHUNGSART(QStringLiteral("Umb"));
            buchung->Set_LAGERLFDNR(lager);
            buchung->Set_LAGERLFDNRUMBUCHUNG(anderes);
            buchung->Set_BCD_BEWEGUNG(TBcd(bewegung));
            buchung->Post();
        }
        transaction.Commit();
    };
    // The first row names two existing stores and is posted; the error comes with the second. A
    // count of 0 thus shows that a row already written was undone.
    EXPECT_THROW(transfer(von + nach + 1000), EDatabaseError); // no such store
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from ARTBUCH")), 0);
    // After the failure no transaction may be left open, so that the next transfer starts one of
    // its own.
    EXPECT_FALSE(Db.Provider().Get_InTransaction());
    transfer(nach);
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from ARTBUCH where BUCHUNGSART = 'Umb'")), 2);

    TZNObjHandle<TArtbuch> buchung = TArtbuch::GetObjHandle();
    // Both rows mention this store, but the filter looks at the booking's own store and not at
    // LAGERLFDNRUMBUCHUNG. That leaves the row with +2.
    buchung->Set_FltLagerLfdnr(nach); // the row into the target store
    buchung->Open();
    ASSERT_EQ(buchung->GetCount(), 1);
    EXPECT_EQ(buchung->Get_BCD_BEWEGUNG(), TBcd(2));

    TZNObjHandle<TArtikel> master = TArtikel::GetObjHandle();
    ASSERT_TRUE(master->OpenLfdnr(artikel));
    TZNObjHandle<TArtbuch> verknuepft = TArtbuch::GetObjHandle();
    // Linked by article, both halves of the transfer appear, whatever their store.
    verknuepft->Set_LinkArtikel(master.get());
    verknuepft->Open();
    EXPECT_EQ(verknuepft->GetCount(), 2);
}
