// Movements and transfers of a part-list article carried into its
// components, each as one transaction.

#include "postingsupport/postingdb.h"

#include "db/znprovider.h"
#include "posting/postingservices.h"
#include "posting/stuecklistebuchung.h"

#include <gtest/gtest.h>

namespace {

// Books movements and transfers of a part-list article and checks what arrives at its components.
// The fixture's article SET consists of two T1, kept in Nord, and half a T2, kept in Süd; a
// quantity given for SET is multiplied by these factors. The tests then compare the bookings in
// ARTBUCH, the total stock on the article and the stock in each store. The last two cover the
// rollback after an error and the request for serial numbers. The booking calls share this date.
const QDateTime kStuecklistenDatum(QDate(2026, 2, 1), QTime(0, 0));

class Stueckliste : public ::testing::Test {
protected:
    void SetUp() override
    {
        Nord = Db.Lager(QStringLiteral("Nord"));
        Sued = Db.Lager(QStringLiteral("Süd"));
        // STUECKLISTEBUCHEN decides whether a movement goes on into a nested list's components;
        // the nested list below is tried with both values.
        Haupt = Db.Artikel(QStringLiteral("SET"), QStringLiteral("STUECKLISTE='J', STUECKLISTEBUCHEN='J'"));
        Teil1 = Db.Artikel(QStringLiteral("T1"), QStringLiteral("LAGERLFDNR=%1, EKPREIS=3").arg(Nord));
        Teil2 = Db.Artikel(QStringLiteral("T2"), QStringLiteral("LAGERLFDNR=%1").arg(Sued));
        Db.Stuecklistenzeile(Haupt, Teil1, QStringLiteral("2"));
        Db.Stuecklistenzeile(Haupt, Teil2, QStringLiteral("0.5"));
    }
    // The callback set in the last test captures that test's locals by reference, so it must not
    // outlive the test.
    void TearDown() override { PostingServices() = {}; }

    QStringList Buchungen(int artikel)
    {
        // Kind, quantity, new total stock, new stock in the store, store, other store of a
        // transfer (0 if none) and remark, in the order of LFDNR.
        return Db.Column(QStringLiteral("select BUCHUNGSART || ' ' || BEWEGUNG || ' ' || BESTANDNEU || ' ' || "
                                        "BESTANDLAGERNEU || ' ' || LAGERLFDNR || ' ' || "
                                        "coalesce(LAGERLFDNRUMBUCHUNG, 0) || ' ' || BEMERKUNG from ARTBUCH where "
                                        "ARTIKELLFDNR = %1 order by LFDNR")
                             .arg(artikel));
    }

    TPostingDatabase Db;
    int Nord = 0, Sued = 0, Haupt = 0, Teil1 = 0, Teil2 = 0;
};

TEST_F(Stueckliste, AMovementOfTenBooksTwentyAndFiveEachInItsOwnStore)
{
    // 10 x 2 = 20 of T1 go to Nord and 10 x 0.5 = 5 of T2 to Süd. Both start at nothing, so total
    // and store stock equal the quantity.
    EXPECT_TRUE(ArtstlstAddBewegung(Bcd("10"), QStringLiteral("Fertigung"), kStuecklistenDatum, Haupt));
    EXPECT_EQ(Buchungen(Teil1),
              QStringList{QStringLiteral("AZ 20.000000 20.000000 20.000000 %1 0 Fertigung").arg(Nord)});
    EXPECT_EQ(Buchungen(Teil2), QStringList{QStringLiteral("AZ 5.000000 5.000000 5.000000 %1 0 Fertigung").arg(Sued)});
    EXPECT_EQ(Db.LagerBestand(Teil1, Nord), Bcd("20"));
    EXPECT_EQ(Db.LagerBestand(Teil2, Sued), Bcd("5"));
    // The booking carries the purchase price of the component.
    EXPECT_EQ(Db.Decimal(QStringLiteral("select EKPREIS from ARTBUCH where ARTIKELLFDNR = %1").arg(Teil1)), Bcd("3"));
    EXPECT_TRUE(Buchungen(Haupt).isEmpty()) << "the main article is booked by its caller";
    EXPECT_EQ(Db.Invariants(), QStringList());
}

TEST_F(Stueckliste, ANestedPartListIsEnteredOnlyWhenItCarriesItsMovements)
{
    const int unter = Db.Artikel(QStringLiteral("UNTER"), QStringLiteral("STUECKLISTE='J', STUECKLISTEBUCHEN='N', "
                                                                          "LAGERLFDNR=%1")
                                                               .arg(Nord));
    const int schraube = Db.Artikel(QStringLiteral("SCHRAUBE"), QStringLiteral("LAGERLFDNR=%1").arg(Nord));
    Db.Stuecklistenzeile(Haupt, unter, QStringLiteral("1"));
    Db.Stuecklistenzeile(unter, schraube, QStringLiteral("4"));
    // With the flag at 'N' the nested list itself gets 2 x 1 = 2, and the screws below it stay at
    // 0.
    ArtstlstAddBewegung(Bcd("2"), QStringLiteral("ohne"), kStuecklistenDatum, Haupt);
    EXPECT_EQ(Db.ArtikelDecimal(unter, QStringLiteral("BESTAND")), Bcd("2"));
    EXPECT_EQ(Db.ArtikelDecimal(schraube, QStringLiteral("BESTAND")), Bcd("0"));

    Db.Exec(QStringLiteral("update ARTIKEL set STUECKLISTEBUCHEN = 'J' where LFDNR = %1").arg(unter));
    // A part list that contains the main article again is not entered a second time.
    Db.Stuecklistenzeile(unter, Haupt, QStringLiteral("1"));
    // Now the screws get 2 x 1 x 4 = 8, while the nested list goes from 2 to 4.
    ArtstlstAddBewegung(Bcd("2"), QStringLiteral("mit"), kStuecklistenDatum, Haupt);
    EXPECT_EQ(Db.ArtikelDecimal(unter, QStringLiteral("BESTAND")), Bcd("4"));
    EXPECT_EQ(Db.ArtikelDecimal(schraube, QStringLiteral("BESTAND")), Bcd("8"));
    EXPECT_EQ(Db.ArtikelDecimal(Haupt, QStringLiteral("BESTAND")), Bcd("0"));
    EXPECT_EQ(Db.Invariants(), QStringList());
}

TEST_F(Stueckliste, ATransferMovesEachComponentBetweenTheStoresAndKeepsItsStock)
{
    ArtstlstAddBewegung(Bcd("10"), QStringLiteral("Zugang"), kStuecklistenDatum, Haupt); // T1 20 in Nord, T2 5 in Süd
    // T2 changes its home store, so its next 4 x 0.5 = 2 go to Nord while the earlier 5 stay in
    // Süd.
    Db.Exec(QStringLiteral("update ARTIKEL set LAGERLFDNR = %1 where LFDNR = %2").arg(Nord).arg(Teil2));
    ArtstlstAddBewegung(Bcd("4"), QStringLiteral("Zugang"), kStuecklistenDatum, Haupt); // T2 2 in Nord
    EXPECT_TRUE(ArtstlstLagerBewegung(Bcd("3"), QStringLiteral("Umlagerung"), Haupt, kStuecklistenDatum, Nord, Sued));
    // mid(2) skips the two receipts of 20 and 8. Moving 3 x 2 = 6 takes Nord from 28 to 22 and
    // brings Süd to 6. Both rows show the total of 28, because a transfer does not change it, and
    // they name the two stores in opposite order.
    EXPECT_EQ(Buchungen(Teil1).mid(2),
              (QStringList{QStringLiteral("Umb -6.000000 28.000000 22.000000 %1 %2 Umlagerung").arg(Nord).arg(Sued),
                           QStringLiteral("Umb 6.000000 28.000000 6.000000 %2 %1 Umlagerung").arg(Nord).arg(Sued)}));
    EXPECT_EQ(Db.ArtikelDecimal(Teil1, QStringLiteral("BESTAND")), Bcd("28"));
    EXPECT_EQ(Db.ArtikelDecimal(Teil2, QStringLiteral("BESTAND")), Bcd("7"));
    EXPECT_EQ(Db.LagerBestand(Teil1, Nord), Bcd("22"));
    EXPECT_EQ(Db.LagerBestand(Teil1, Sued), Bcd("6"));
    // 3 x 0.5 = 1.5 leave the 2 in Nord and join the 5 in Süd.
    EXPECT_EQ(Db.LagerBestand(Teil2, Nord), Bcd("0.5"));
    EXPECT_EQ(Db.LagerBestand(Teil2, Sued), Bcd("6.5"));
    EXPECT_EQ(Db.Invariants(), QStringList());
}

TEST_F(Stueckliste, AFailingComponentLeavesNoneBooked)
{
    // Fails for T2 alone, so whatever the same call booked for T1 has to be rolled back with it.
    Db.Exec(QStringLiteral("create exception E_TEST 'Testfehler';"
                           "create trigger TRG_TEST_ARTBUCH for ARTBUCH before insert as begin "
                           "if (new.ARTIKELLFDNR = %1) then exception E_TEST; end")
                .arg(Teil2));
    EXPECT_ANY_THROW(ArtstlstAddBewegung(Bcd("10"), QStringLiteral("x"), kStuecklistenDatum, Haupt));
    EXPECT_ANY_THROW(ArtstlstLagerBewegung(Bcd("1"), QStringLiteral("x"), Haupt, kStuecklistenDatum, Nord, Sued));
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from ARTBUCH")), 0);
    EXPECT_EQ(Db.ArtikelDecimal(Teil1, QStringLiteral("BESTAND")), Bcd("0"));
    // Not even a stock row with quantity 0 may be left behind.
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from LAGERBESTAND")), 0);
}

TEST_F(Stueckliste, SerialNumbersOfWhatCameInAreAskedForAfterTheCommit)
{
    Db.Exec(QStringLiteral("update ARTIKEL set SERIENNRAKTIV = 'J' where LFDNR = %1").arg(Teil2));
    QList<TArtsernrgenAuftrag> gefragt;
    PostingServices().Artsernrgen = [&](const TArtsernrgenAuftrag &auftrag, QStringList &) {
        EXPECT_FALSE(Db.Provider().Get_InTransaction());
        // The movement is committed: another connection would see it.
        EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from ARTBUCH where LFDNR = %1").arg(auftrag.ArtbuchLfdnr)),
                  1);
        gefragt << auftrag;
        return false;
    };
    ArtstlstAddBewegung(Bcd("5"), QStringLiteral("Zugang"), kStuecklistenDatum, Haupt); // T2: 2.5, two whole pieces
    ArtstlstAddBewegung(Bcd("-4"), QStringLiteral("Abgang"), kStuecklistenDatum, Haupt); // nothing came in
    // T1 came in as well but is not asked for, because serial numbers are active for T2 alone.
    ASSERT_EQ(gefragt.size(), 1);
    EXPECT_EQ(gefragt[0].Anzahl, 2);
    EXPECT_TRUE(gefragt[0].Speichern);
    EXPECT_EQ(gefragt[0].ArtikelLfdnr, Teil2);
    EXPECT_EQ(gefragt[0].LagerLfdnr, Sued);
}

} // namespace
