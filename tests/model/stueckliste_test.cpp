// Part lists: the values of each line (quantity times the component's price
// or weight over its price unit, rounded once), the totals of a list, the
// order of the sort keys, the component's price by group, the where-used
// view and the master link.

#include "articledb.h"

#include "model/btobj.h"

#include <gtest/gtest.h>

namespace {

// Amounts are read from text as exact decimals; a floating-point literal could already differ from
// the value meant.
TBcd StuecklisteD(const char *text)
{
    return TBcd::Parse(QLatin1String(text));
}

class Stueckliste : public ::testing::Test {
protected:
    // The filter is set before Open, so the object reads the lines of this one main article and
    // stands on the first of them.
    TZNObjHandle<TArtstlst> OpenList(int haupt)
    {
        TZNObjHandle<TArtstlst> liste = TArtstlst::GetObjHandle();
        liste->Set_FltOArtikelLfdnr(haupt);
        liste->Open();
        return liste;
    }

    TArticleDatabase Db;
};

} // namespace

TEST_F(Stueckliste, LineValuesDivideByThePriceUnit)
{
    const int haupt = Db.Artikel(QStringLiteral("H"));
    struct TCase {
        const char *Komponente, *Menge, *Ek, *Sum, *Gewicht;
    };
    // The first case gives 5 × 12 / 100 = 0.60, 5 × 15 / 100 = 0.75 and a weight of 5 × 1 / 100 =
    // 0.05. A price unit of 0 counts as 1, so the second case gives 5 × 12 = 60, and an article
    // without weight adds 0. The third divides the weight as well: 3 × 2 / 10 = 0.60.
    const TCase cases[] = {
        {"EKPREIS=12, PREISEINHEIT=100, VK1=15, GEWICHT=1", "5", "0.60", "0.75", "0.05"},
        {"EKPREIS=12, PREISEINHEIT=0, VK1=15", "5", "60.00", "75.00", "0"},
        {"EKPREIS=1, PREISEINHEIT=10, VK1=2, GEWICHT=2", "3", "0.30", "0.60", "0.60"}, // weight over the unit too
    };
    int nummer = 0;
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Komponente);
        const int teil = Db.Artikel(QStringLiteral("T%1").arg(++nummer), QLatin1String(c.Komponente));
        // The line of the case before is removed, so the list holds a single line and the getters
        // read the one under test.
        Db.Exec(QStringLiteral("delete from ARTSTLST"));
        Db.Stuecklistenzeile(haupt, teil, QLatin1String(c.Menge));
        TZNObjHandle<TArtstlst> liste = OpenList(haupt);
        EXPECT_EQ(liste->Get_BCD_clcSUMEKPREIS(), StuecklisteD(c.Ek));
        EXPECT_EQ(liste->Get_BCD_clcSUMVKPREIS(), StuecklisteD(c.Sum));
        EXPECT_EQ(liste->Get_BCD_clcSUMGEWICHT(), StuecklisteD(c.Gewicht));
        // The yield is the difference of the two rounded sums, so the three amounts of a line
        // always agree with each other.
        EXPECT_EQ(liste->Get_BCD_clcSUMERTRAG(), StuecklisteD(c.Sum) - StuecklisteD(c.Ek));
    }
}

TEST_F(Stueckliste, TotalsAddTheRoundedLinesAndKeepTheCurrentRow)
{
    const int haupt = Db.Artikel(QStringLiteral("H"));
    // The price is chosen to show where rounding happens: each line gives 0.33 and three of them
    // 0.99, while adding first would give 0.999 and then 1.00.
    const int teil = Db.Artikel(QStringLiteral("T"), QStringLiteral("EKPREIS=0.333, VK1=0.5"));
    const int erste = Db.Stuecklistenzeile(haupt, teil, QStringLiteral("1"), QStringLiteral("1"));
    const int zweite = Db.Stuecklistenzeile(haupt, teil, QStringLiteral("1"), QStringLiteral("10"));
    Db.Stuecklistenzeile(haupt, teil, QStringLiteral("1"), QStringLiteral("2"));
    TZNObjHandle<TArtstlst> liste = OpenList(haupt);
    EXPECT_EQ(liste->Get_BCD_clcSUMEKPREIS(), StuecklisteD("0.33"));
    // By the sort keys the second line added stands in the middle of the list, so a calculation
    // that left the object on the first or last row would be noticed.
    ASSERT_TRUE(liste->FindLfdnr(zweite));
    liste->BerechneSumme();
    EXPECT_EQ(liste->Get_LFDNR(), zweite);
    EXPECT_EQ(liste->GesamtEK, StuecklisteD("0.99"));
    EXPECT_EQ(liste->GesamtVK, StuecklisteD("1.50"));
    EXPECT_EQ(liste->GesamtMenge, TBcd(3));
    EXPECT_EQ(liste->GesamtErtrag, StuecklisteD("0.51"));
    // The percentage refers to the purchase total, not to the sales total. It has no finite
    // decimal form, so the expected value is calculated with the same steps instead of being
    // written down.
    EXPECT_EQ(liste->GesamtErtragProzent, StuecklisteD("0.51") / StuecklisteD("0.99") * TBcd(100));

    // Sort keys are text: 1, 10, 2.
    QStringList keys;
    for (liste->First(); !liste->Eof(); liste->Next())
        keys << liste->Get_SORTIERUNG();
    EXPECT_EQ(keys, (QStringList{QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("2")}));
    // The loop has run to the end of the list; the look-up still finds a row from there.
    EXPECT_TRUE(liste->FindLfdnr(erste));

    // A list without lines, and a closed object, total zero.
    TZNObjHandle<TArtstlst> leer = OpenList(teil);
    // The component has no lines of its own. The purchase total is then 0, and the percentage must
    // be 0 too instead of a division by it.
    leer->BerechneSumme();
    EXPECT_EQ(leer->GesamtEK, TBcd());
    EXPECT_EQ(leer->GesamtErtragProzent, TBcd());
}

TEST_F(Stueckliste, LossAndEqualPrices)
{
    const int haupt = Db.Artikel(QStringLiteral("H"));
    const int teil = Db.Artikel(QStringLiteral("T"), QStringLiteral("EKPREIS=100, VK1=150"));
    const int gleich = Db.Artikel(QStringLiteral("G"), QStringLiteral("EKPREIS=100, VK1=100"));
    Db.Stuecklistenzeile(haupt, teil, QStringLiteral("1"));
    TZNObjHandle<TArtstlst> liste = OpenList(haupt);
    liste->BerechneSumme();
    EXPECT_EQ(liste->GesamtErtrag, TBcd(50));
    EXPECT_EQ(liste->GesamtErtragProzent, TBcd(50));
    // The price belongs to the article, not to the line, so the list has to be opened again before
    // the new one counts: 80 − 100 = −20, and −20 percent of 100.
    Db.Exec(QStringLiteral("update ARTIKEL set VK1 = 80 where LFDNR = %1").arg(teil));
    liste->Open();
    liste->BerechneSumme();
    EXPECT_EQ(liste->GesamtErtrag, TBcd(-20));
    EXPECT_EQ(liste->GesamtErtragProzent, TBcd(-20));
    Db.Exec(QStringLiteral("delete from ARTSTLST"));
    Db.Stuecklistenzeile(haupt, gleich, QStringLiteral("1"));
    liste->Open();
    liste->BerechneSumme();
    // Equal prices give a yield of 100 − 100 = 0 and so 0 percent, although the purchase total is
    // not zero.
    EXPECT_EQ(liste->GesamtErtragProzent, TBcd());
}

TEST_F(Stueckliste, ComponentPricesWhereUsedAndLink)
{
    const int haupt = Db.Artikel(QStringLiteral("H"));
    // VK1, VK2 and VK8 are prices, the ABMENGE values the quantities from which groups 2 to 5
    // begin; the set includes a zero and is not in rising order.
    const int teil = Db.Artikel(QStringLiteral("T"),
                                QStringLiteral("VK1=10, VK2=9, VK8=2, VK3ABMENGE=0, VK4ABMENGE=20, VK2ABMENGE=100, "
                                               "VK5ABMENGE=5"));
    Db.Stuecklistenzeile(haupt, teil, QStringLiteral("1"));
    TZNObjHandle<TArtstlst> liste = OpenList(haupt);
    // Groups 0 and 9 lie outside the groups 1 to 8 and fall back to the first price, 10.
    for (const auto &[gruppe, vk] : {std::pair{0, 10}, {1, 10}, {2, 9}, {8, 2}, {9, 10}})
        EXPECT_EQ(liste->BCD_GetVKvonPreisgruppe(gruppe), TBcd(vk)) << gruppe;
    // A quantity of 25 reaches group 4 (from 20) and group 5 (from 5), and the higher group number
    // wins, not the higher threshold. A quantity of 4 reaches none of them; the 0 of group 3 means
    // no threshold, so group 1 remains.
    EXPECT_EQ(liste->GetPreisgruppefuerMenge(TBcd(25)), 5);
    EXPECT_EQ(liste->GetPreisgruppefuerMenge(TBcd(4)), 1);

    TZNObjHandle<TArtstlstenth> enthalten = TArtstlstenth::GetObjHandle();
    // The reverse view: the filter names the component, and the rows found name the main articles
    // that contain it.
    enthalten->Set_FltArtikelLfdnr(teil);
    enthalten->Open();
    ASSERT_TRUE(enthalten->ExistsDS());
    EXPECT_EQ(enthalten->Get_OARTIKELLFDNR(), haupt);
    EXPECT_EQ(enthalten->Get_ARTARTIKELNR(), QStringLiteral("H")); // the main article's columns

    TZNObjHandle<TArtikel> artikel = TArtikel::GetObjHandle();
    ASSERT_TRUE(artikel->OpenLfdnr(haupt));
    TZNObjHandle<TArtstlst> verknuepft = TArtstlst::GetObjHandle();
    // The link is a plain pointer to the master. The master's handle is declared before the linked
    // list and is therefore released after it.
    verknuepft->Set_LinkArtikel(artikel.get());
    verknuepft->Open();
    EXPECT_EQ(verknuepft->GetCount(), 1);
    ASSERT_TRUE(artikel->OpenLfdnr(teil)); // the master moved: its own, empty list
    // Moving the master does not refill the list; the next Open takes over the new record number.
    verknuepft->Open();
    EXPECT_FALSE(verknuepft->ExistsDS());
    verknuepft->Set_LinkArtikel(nullptr);
    verknuepft->Open();
    EXPECT_EQ(verknuepft->GetCount(), 1); // all lines again
}
