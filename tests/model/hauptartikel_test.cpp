// The main-article update: after a write that changes a component's
// purchase price, VK1 or weight, the main articles whose part lists contain
// it take the lists' new totals where their flags ask for it, up through
// nested part lists, stopping at a cycle; the write and the updates it
// causes are one transaction. Rows are checked by SQL.

#include "articledb.h"

#include "model/btobj.h"

#include <gtest/gtest.h>

namespace {

class Hauptartikel : public ::testing::Test {
protected:
    void SetUp() override { Db.SteuersaetzeAnlegen(); }

    void NewPurchasePrice(int lfdnr, const TBcd &ekPreis)
    {
        TZNObjHandle<TArtikel> artikel = TArtikel::GetObjHandle();
        artikel->VKNeuberechnen = 2;
        ASSERT_TRUE(artikel->OpenLfdnr(lfdnr));
        artikel->Edit();
        artikel->EKPreisChangeValue(ekPreis);
        artikel->Post();
    }

    TBcd EK(int lfdnr) { return Db.ArtikelDecimal(lfdnr, QStringLiteral("EKPREIS")); }

    TArticleDatabase Db;
};

const QString kHauptartikelTakesEK = QStringLiteral("STUECKLISTE='J', STUECKLISTEEKUEBERN='J', EKPREIS=1");

} // namespace

// A component in two part lists: both main articles take the new total, and
// so does the main article one of them is a component of.
TEST_F(Hauptartikel, ANewPurchasePriceClimbsTwoLevels)
{
    const int schraube = Db.Artikel(QStringLiteral("SCHRAUBE"), QStringLiteral("EKPREIS=0.10"));
    const int duebel = Db.Artikel(QStringLiteral("DUEBEL"), QStringLiteral("EKPREIS=0.05"));
    const int set = Db.Artikel(QStringLiteral("SET"), kHauptartikelTakesEK);
    const int box = Db.Artikel(QStringLiteral("BOX"), kHauptartikelTakesEK + QStringLiteral(", STUECKLISTEVKUEBERN='J', "
                                                                                 "STUECKLISTEGEWICHTUEBERN='J'"));
    const int palette = Db.Artikel(QStringLiteral("PALETTE"), kHauptartikelTakesEK);
    const int unbeteiligt = Db.Artikel(QStringLiteral("LISTE"), QStringLiteral("STUECKLISTE='J', EKPREIS=3"));
    Db.Stuecklistenzeile(set, schraube, QStringLiteral("10"));
    Db.Stuecklistenzeile(set, duebel, QStringLiteral("10"));
    Db.Stuecklistenzeile(box, schraube, QStringLiteral("100"));
    Db.Stuecklistenzeile(palette, set, QStringLiteral("20"));
    Db.Stuecklistenzeile(unbeteiligt, schraube, QStringLiteral("1"));

    NewPurchasePrice(schraube, TBcd::Parse(QStringLiteral("0.12")));
    EXPECT_EQ(EK(set), TBcd::Parse(QStringLiteral("1.70")));       // 10 x 0.12 + 10 x 0.05
    EXPECT_EQ(EK(box), TBcd::Parse(QStringLiteral("12.00")));      // 100 x 0.12
    EXPECT_EQ(EK(palette), TBcd::Parse(QStringLiteral("34.00")));  // 20 x 1.70
    EXPECT_EQ(EK(unbeteiligt), TBcd(3));                          // takes nothing over
    EXPECT_EQ(Db.ArtikelDecimal(box, QStringLiteral("EKLETZTER")), TBcd(1));
    EXPECT_EQ(Db.ArtikelDecimal(box, QStringLiteral("VK1")), TBcd()); // the components have no VK1
}

TEST_F(Hauptartikel, ACycleOfPartListsEnds)
{
    const int a = Db.Artikel(QStringLiteral("KREIS-A"), kHauptartikelTakesEK);
    const int b = Db.Artikel(QStringLiteral("KREIS-B"), kHauptartikelTakesEK);
    const int teil = Db.Artikel(QStringLiteral("TEIL"), QStringLiteral("EKPREIS=1"));
    Db.Stuecklistenzeile(a, b, QStringLiteral("1"));
    Db.Stuecklistenzeile(b, a, QStringLiteral("1"));
    Db.Stuecklistenzeile(b, teil, QStringLiteral("2"));

    NewPurchasePrice(teil, TBcd(3));
    // B = A + 2 x TEIL, then A = B; the climb stops before B again.
    EXPECT_EQ(EK(b), TBcd(7));
    EXPECT_EQ(EK(a), TBcd(7));
}

// The write of the component and the updates of its main articles are one
// transaction: a main article that cannot be written takes the component's
// change back with it.
TEST_F(Hauptartikel, AFailingMainArticleUndoesTheWholeWrite)
{
    Db.Exec(QStringLiteral("create exception E_GESPERRT 'gesperrt';"
                           "create trigger TRG_GESPERRT for ARTIKEL before update as begin "
                           "if (new.ARTIKELNR = 'GESPERRT' and new.EKPREIS <> old.EKPREIS) then exception E_GESPERRT; end"));
    const int teil = Db.Artikel(QStringLiteral("TEIL"), QStringLiteral("EKPREIS=1"));
    const int frei = Db.Artikel(QStringLiteral("FREI"), kHauptartikelTakesEK);
    const int gesperrt = Db.Artikel(QStringLiteral("GESPERRT"), kHauptartikelTakesEK);
    Db.Stuecklistenzeile(frei, teil, QStringLiteral("1"), QStringLiteral("1"));
    Db.Stuecklistenzeile(gesperrt, teil, QStringLiteral("1"), QStringLiteral("2"));

    TZNObjHandle<TArtikel> artikel = TArtikel::GetObjHandle();
    artikel->VKNeuberechnen = 2;
    ASSERT_TRUE(artikel->OpenLfdnr(teil));
    artikel->Edit();
    artikel->EKPreisChangeValue(TBcd(5));
    EXPECT_THROW(artikel->Post(), EDatabaseError);
    EXPECT_EQ(artikel->State(), TDataSetState::dsEdit);
    EXPECT_TRUE(artikel->HauptartikelAktualisieren);
    EXPECT_FALSE(Db.Provider().Get_InTransaction());
    EXPECT_EQ(EK(teil), TBcd(1));
    EXPECT_EQ(EK(frei), TBcd(1));
    EXPECT_EQ(EK(gesperrt), TBcd(1));
    artikel->Cancel();
}
