// The price rules of both article objects (the article object and the
// article query object share them): surcharges, a new purchase price in the
// three recalculation modes, net and gross price at the tax key's
// percentage, the price group of a quantity, the moving average purchase
// price and the defaults of a new article. Rows are checked by SQL.

#include "articledb.h"

#include "base/assertion.h"
#include "model/btobj.h"

#include <gtest/gtest.h>

namespace {

// Parses the decimal text, so expected prices such as 13.20 are exact and never pass through a
// binary floating-point number.
TBcd PriceD(const char *text)
{
    return TBcd::Parse(QLatin1String(text));
}

// Holds what the tests need for either article class. As the base depends on the type parameter,
// the test bodies must reach its members through this->.
template <class T>
class PriceRules : public ::testing::Test {
protected:
    // The gross price tests look up their percentage by tax key, so the rates have to exist before
    // an article is opened.
    void SetUp() override { Db.SteuersaetzeAnlegen(); }

    // The article, open and in edit state, recalculating in mode.
    TZNObjHandle<T> Edit(int lfdnr, int mode)
    {
        TZNObjHandle<T> artikel = T::GetObjHandle();
        // The mode is set before the row is opened and edited, so the price changes that follow
        // already find it.
        artikel->VKNeuberechnen = mode;
        // A fatal ASSERT_TRUE needs a function returning void, so a failed open is only recorded
        // here and the helper carries on.
        EXPECT_TRUE(artikel->OpenLfdnr(lfdnr));
        artikel->Edit();
        return artikel;
    }

    TArticleDatabase Db;
};

using PriceRuleArticleClasses = ::testing::Types<TArtikel, TQArtikel>;
TYPED_TEST_SUITE(PriceRules, PriceRuleArticleClasses);

} // namespace

// Mode 1 keeps the percentage, not the amount. From 10 to 12 is 20 percent, so a purchase price of
// 11 gives 11 x 1.20 = 13.20. Groups 2 and 8 have no price and hence no surcharge, and take the
// purchase price itself. The old purchase price moves to EKLETZTER.
TYPED_TEST(PriceRules, ANewPurchasePriceRecalculatesTheSalesPricesFromTheirSurcharges)
{
    const int lfdnr = this->Db.Artikel(QStringLiteral("P1"), QStringLiteral("EKPREIS=10, VK1=12, STEUERSATZ=' 1'"));
    auto artikel = this->Edit(lfdnr, 1);
    EXPECT_EQ(artikel->Get_BCD_clcPLUS(), TBcd(20));
    // An unset VK2 yields an empty surcharge rather than minus 100 percent.
    EXPECT_TRUE(artikel->FindField(QStringLiteral("clcPLUS2"))->IsNull());
    EXPECT_EQ(artikel->Get_STEUERSATZ(), QStringLiteral(" 1"));

    artikel->EKPreisChangeValue(TBcd(11));
    artikel->Post();
    EXPECT_EQ(this->Db.ArtikelDecimal(lfdnr, QStringLiteral("VK1")), PriceD("13.20"));
    EXPECT_EQ(this->Db.ArtikelDecimal(lfdnr, QStringLiteral("VK1BRUTTO")), PriceD("15.71")); // 13.20 x 1.19 = 15.708
    EXPECT_EQ(this->Db.ArtikelDecimal(lfdnr, QStringLiteral("VK2")), PriceD("11.00"));
    EXPECT_EQ(this->Db.ArtikelDecimal(lfdnr, QStringLiteral("VK8")), PriceD("11.00"));
    EXPECT_EQ(this->Db.ArtikelDecimal(lfdnr, QStringLiteral("EKLETZTER")), TBcd(10));
    EXPECT_EQ(this->Db.ArtikelDecimal(lfdnr, QStringLiteral("EKPREIS")), TBcd(11));
    // The change stamp holds the day only, with the time at midnight.
    EXPECT_EQ(this->Db.DateTime(QStringLiteral("select VKGEAENDERTAM from ARTIKEL where LFDNR = %1").arg(lfdnr)),
              QDateTime(QDate(2026, 3, 15), QTime(0, 0)));
}

// In mode 2 the purchase price goes from 10 to 8 and EKLETZTER takes the 10, while VK1 and VK3
// stay. VKGEAENDERTAM therefore stays NULL, yet HauptartikelAktualisieren is raised, because the
// row did change.
TYPED_TEST(PriceRules, ModeTwoKeepsTheSalesPricesAndModeZeroChangesNothing)
{
    const int lfdnr = this->Db.Artikel(QStringLiteral("P2"), QStringLiteral("EKPREIS=10, VK1=12.50, VK3=12"));
    {
        // The block releases this object before the same row is opened again below.
        auto artikel = this->Edit(lfdnr, 2);
        artikel->EKPreisChangeValue(TBcd(8));
        EXPECT_TRUE(artikel->HauptartikelAktualisieren);
        artikel->Post();
    }
    EXPECT_EQ(this->Db.ArtikelDecimal(lfdnr, QStringLiteral("EKPREIS")), TBcd(8));
    EXPECT_EQ(this->Db.ArtikelDecimal(lfdnr, QStringLiteral("EKLETZTER")), TBcd(10));
    EXPECT_EQ(this->Db.ArtikelDecimal(lfdnr, QStringLiteral("VK1")), PriceD("12.50"));
    EXPECT_EQ(this->Db.ArtikelDecimal(lfdnr, QStringLiteral("VK3")), TBcd(12));
    EXPECT_TRUE(this->Db.IsNull(QStringLiteral("select VKGEAENDERTAM from ARTIKEL where LFDNR = %1").arg(lfdnr)));

    // Mode 0 is a caller's mistake: refused before the row changes.
    auto artikel = this->Edit(lfdnr, 0);
    try {
        artikel->EKPreisChangeValue(TBcd(5));
        FAIL() << "no error";
    } catch (const EAssertionFailed &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("VKNeuberechnen nicht gesetzt"));
    }
    // Had the assertion come after the assignments, these would read 5 and 8 instead of 8 and 10.
    EXPECT_EQ(artikel->Get_BCD_EKPREIS(), TBcd(8));
    EXPECT_EQ(artikel->Get_BCD_EKLETZTER(), TBcd(10));
    EXPECT_FALSE(artikel->HauptartikelAktualisieren);
}

// A surcharge on a purchase price of zero would divide by zero, so it is left empty even for
// groups 1 and 4, which have prices. With no percentage to keep, the 5 and the 7 are replaced by
// 3.50 just like the empty groups.
TYPED_TEST(PriceRules, WithoutAPurchasePriceEveryGroupTakesTheNewOne)
{
    const int lfdnr = this->Db.Artikel(QStringLiteral("P3"), QStringLiteral("EKPREIS=0, VK1=5, VK4=7"));
    auto artikel = this->Edit(lfdnr, 1);
    for (const char *field : {"clcPLUS", "clcPLUS2", "clcPLUS4", "clcPLUS8"})
        EXPECT_TRUE(artikel->FindField(QLatin1String(field))->IsNull()) << field;
    artikel->EKPreisChangeValue(PriceD("3.50"));
    for (int gruppe = 1; gruppe <= 8; ++gruppe)
        EXPECT_EQ(artikel->Get_BCD_VK(gruppe), PriceD("3.50")) << gruppe;
}

// Group 1 shows a surcharge of zero as a value, whereas group 2 at the same price shows nothing.
// Group 3 at 12.50 on 10 gives 25 percent.
TYPED_TEST(PriceRules, SurchargesOfGroupsTwoToEightAreEmptyAtZeroPercent)
{
    const int lfdnr = this->Db.Artikel(QStringLiteral("P4"), QStringLiteral("EKPREIS=10, VK1=10, VK2=10, VK3=12.50"));
    auto artikel = this->Edit(lfdnr, 1);
    EXPECT_FALSE(artikel->FindField(QStringLiteral("clcPLUS"))->IsNull());
    // A zero alone would not tell a real value from an empty field, hence the IsNull check before
    // it.
    EXPECT_EQ(artikel->Get_BCD_clcPLUS(), TBcd());
    EXPECT_TRUE(artikel->FindField(QStringLiteral("clcPLUS2"))->IsNull());
    EXPECT_EQ(artikel->Get_BCD_clcPLUS3(), TBcd(25));
}

// The steps build on one another in a single edit, so each starts from the prices the previous one
// left behind; reordering them changes the expected numbers.
TYPED_TEST(PriceRules, NetAndGrossFollowEachOtherAtTheKeysPercentage)
{
    const int lfdnr = this->Db.Artikel(QStringLiteral("P5"), QStringLiteral("STEUERSATZ=' 1', VK1=1, VK1BRUTTO=1"));
    auto artikel = this->Edit(lfdnr, 1);
    // The flag asks for the other price to be recalculated: 11.90 / 1.19 = 10.00.
    artikel->VK1BruttoChangeValue(PriceD("11.90"), true);
    EXPECT_EQ(artikel->Get_BCD_VK1(), PriceD("10.00"));
    EXPECT_TRUE(artikel->HauptartikelAktualisieren);
    EXPECT_EQ(artikel->Get_VKGEAENDERTAM(), QDateTime(QDate(2026, 3, 15), QTime(0, 0)));
    artikel->VK1BruttoChangeValue(PriceD("10.00"), true);
    EXPECT_EQ(artikel->Get_BCD_VK1(), PriceD("8.40")); // 8.4033
    artikel->VK1ChangeValue(PriceD("10.00"), true);
    EXPECT_EQ(artikel->Get_BCD_VK1BRUTTO(), PriceD("11.90"));
    // Without the flag only the net price moves, so the gross price keeps the 11.90 of the step
    // before.
    artikel->VK1ChangeValue(PriceD("20.00"), false);
    EXPECT_EQ(artikel->Get_BCD_VK1BRUTTO(), PriceD("11.90"));
    // A change of key holds the net price and recalculates the gross one: 20.00 x 1.07 = 21.40.
    artikel->SteuersatzChangeValue(QStringLiteral(" 2"));
    EXPECT_EQ(artikel->Get_BCD_VK1BRUTTO(), PriceD("21.40"));
    artikel->SteuersatzChangeValue(QString()); // without key both prices are equal
    EXPECT_EQ(artikel->Get_BCD_VK1BRUTTO(), PriceD("20.00"));
    artikel->VK1BruttoChangeValue(PriceD("7.77"), true);
    EXPECT_EQ(artikel->Get_BCD_VK1(), PriceD("7.77"));
    artikel->Set_BCD_VK(9, PriceD("10.00")); // every other group is group 1, with its gross price
    EXPECT_EQ(artikel->Get_BCD_VK1(), PriceD("10.00"));
    // Reading maps an unknown group to group 1 just as writing does, here with 0 instead of 9.
    EXPECT_EQ(artikel->Get_BCD_VK(0), PriceD("10.00"));
    artikel->Set_BCD_VK(3, PriceD("4.00"));
    EXPECT_EQ(artikel->Get_BCD_VK3(), PriceD("4.00"));
    artikel->VK3ChangeValue(TBcd()); // empty again: NULL
    artikel->Post();
    EXPECT_TRUE(this->Db.IsNull(QStringLiteral("select VK3 from ARTIKEL where LFDNR = %1").arg(lfdnr)));
}

// Thresholds are inclusive: 10 already reaches group 2, while 49.99 falls short of group 3. They
// need not ascend: with 100 for group 2 and 5 for group 5, a quantity of 10 lands in group 5. A
// negative quantity counts as below each threshold, not by its absolute value.
TYPED_TEST(PriceRules, TheHighestReachedGroupWinsAndEmptyThresholdsAreSkipped)
{
    struct TCase {
        const char *Schwellen, *Menge;
        int Gruppe;
    };
    const TCase cases[] = {
        {"VK2ABMENGE=10, VK3ABMENGE=50", "9", 1},  {"VK2ABMENGE=10, VK3ABMENGE=50", "10", 2},
        {"VK2ABMENGE=10, VK3ABMENGE=50", "49.99", 2}, {"VK2ABMENGE=10, VK3ABMENGE=50", "50", 3},
        {"VK4ABMENGE=5", "5", 4},                   {"VK2ABMENGE=100, VK5ABMENGE=5", "10", 5},
        {"VK2ABMENGE=10", "-20", 1},
    };
    int nummer = 0;
    for (const TCase &c : cases) {
        SCOPED_TRACE(std::string(c.Schwellen) + " / " + c.Menge);
        // A fresh article per case keeps the thresholds of one case out of the next.
        const int lfdnr = this->Db.Artikel(QStringLiteral("G%1").arg(++nummer), QLatin1String(c.Schwellen));
        auto artikel = this->Edit(lfdnr, 1);
        EXPECT_EQ(artikel->GetPreisgruppefuerMenge(PriceD(c.Menge)), c.Gruppe);
    }
}

// The average weighs stock and receipt by quantity: (10 x 2 + 5 x 3.50) / 15 = 2.50. The purchase
// price of 9 in the first case must not enter, as an average exists. From -5, a receipt of 5 ends
// at zero and changes nothing, while one of 10 ends at 5 and takes 4.123, rounded to 4.12. An
// empty stock gives the old average of 7 no weight.
TYPED_TEST(PriceRules, TheMovingAveragePurchasePrice)
{
    struct TCase {
        const char *Zeile, *Menge, *Preis, *EKMittel;
    };
    const TCase cases[] = {
        {"BESTAND=10, EKMITTEL=2, EKPREIS=9", "5", "3.50", "2.50"},
        {"BESTAND=10, EKPREIS=2", "5", "3.50", "2.50"},          // no average yet: the purchase price stands in
        {"BESTAND=-5, EKMITTEL=2", "5", "3.50", "2.00"},          // nothing in stock afterwards: unchanged
        {"BESTAND=-5, EKMITTEL=2", "10", "4.123", "4.12"},        // from below zero: the receipt's price
        {"BESTAND=0, EKMITTEL=7", "3", "1.50", "1.50"},
    };
    int nummer = 0;
    for (const TCase &c : cases) {
        SCOPED_TRACE(std::string(c.Zeile) + " + " + c.Menge + " x " + c.Preis);
        const int lfdnr = this->Db.Artikel(QStringLiteral("M%1").arg(++nummer), QLatin1String(c.Zeile));
        auto artikel = this->Edit(lfdnr, 1);
        artikel->CalcEKMittel(PriceD(c.Menge), PriceD(c.Preis));
        artikel->Post();
        EXPECT_EQ(this->Db.ArtikelDecimal(lfdnr, QStringLiteral("EKMITTEL")), PriceD(c.EKMittel));
    }
}

TYPED_TEST(PriceRules, ANewArticleHasTheDefaults)
{
    TZNObjHandle<TypeParam> artikel = TypeParam::GetObjHandle();
    artikel->OpenEmpty();
    artikel->Insert();
    artikel->Set_ARTIKELNR(QStringLiteral("NEU"));
    // A commission of zero on a new article must not disturb the default: PROVISIONMOEGLICH is
    // still J in the letters checked below.
    artikel->ProvisionChangeValue(TBcd());
    artikel->Post();
    const int lfdnr = artikel->Get_LFDNR();
    auto text = [&](const char *column) { return this->Db.ArtikelValue(lfdnr, QLatin1String(column)).toString(); };
    EXPECT_EQ(text("STEUERSATZ"), QStringLiteral(" 1"));
    EXPECT_EQ(text("KTOVERWENDEN"), QStringLiteral("U"));
    EXPECT_EQ(text("ART"), QStringLiteral("M"));
    EXPECT_EQ(text("BILDANZEIGE"), QStringLiteral("100"));
    EXPECT_EQ(text("SHOPLIEFERSTATUS"), QStringLiteral("1"));
    // The nine switches are joined in this order, so a wrong letter's position tells which column
    // failed. J stands for BESTANDFUEHREN's neighbours UMSATZFUEHREN and PROVISIONMOEGLICH, and
    // for SKONTIERBAR.
    const QString jn = text("BESTANDFUEHREN") + text("UMSATZFUEHREN") + text("PROVISIONMOEGLICH")
                       + text("PASSIVERARTIKEL") + text("SHOPARTIKEL") + text("SHOPREMOVE") + text("SHOPREMOVED")
                       + text("SKONTIERBAR") + text("SERIENNRAKTIV");
    EXPECT_EQ(jn, QStringLiteral("NJJNNNNJN"));
    for (const char *column : {"BESTAND", "RESERVIERT", "BESTELLT"}) {
        // The quantities must be stored as zero, so the presence of a value is checked apart from
        // its amount.
        EXPECT_TRUE(this->Db.ArtikelValue(lfdnr, QLatin1String(column)).isValid()) << column;
        EXPECT_EQ(this->Db.ArtikelDecimal(lfdnr, QLatin1String(column)), TBcd()) << column;
    }
    EXPECT_EQ(text("ANGELEGTVON"), QStringLiteral("TST"));

    artikel->Edit();
    artikel->ProvisionChangeValue(PriceD("2.5"));
    EXPECT_TRUE(artikel->Get_PROVISIONMOEGLICH());
    // Switched off by hand first, so the next call shows that zero does not turn the switch back
    // on either.
    artikel->Set_PROVISIONMOEGLICH(false);
    artikel->ProvisionChangeValue(TBcd()); // zero leaves the switch
    EXPECT_FALSE(artikel->Get_PROVISIONMOEGLICH());
    artikel->Cancel();
}
