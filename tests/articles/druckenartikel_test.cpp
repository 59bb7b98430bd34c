// The print data of the article windows over rows of a real company: the
// stock value summed over the printed articles, a label by key, the part
// list's sums, the stock list per article and the inventory's day.

#include "druckensupport/druckensupport.h"

#include "articles/druckenartikel.h"
#include "model/btobj.h"
#include "printing/llitems.h"

namespace {

class DruckenArtikel : public TDruckenTest {
protected:
    static TBcd Wert(TCustomDrucken &drucken, const QString &name)
    {
        const auto *item = dynamic_cast<const TLLNumericItem *>(Item(drucken, name));
        return item ? item->Value : TBcd(-999);
    }
};

} // namespace

// "SummeInventur" runs over stock times purchase price of the rows printed
// (stock 0 adds nothing); a label by key ignores the list's filter and
// carries the supplier's items.
TEST_F(DruckenArtikel, StockValueAndLabelByKey)
{
    const int lieferant = Db.Adresse(QStringLiteral("70001"), QStringLiteral("L"));
    Db.Artikel(QStringLiteral("A-1"), QStringLiteral("BESTAND=2, EKPREIS=10"));
    Db.Artikel(QStringLiteral("A-2"), QStringLiteral("BESTAND=0, EKPREIS=99"));
    const int dritter =
        Db.Artikel(QStringLiteral("A-3"), QStringLiteral("BESTAND=3, EKPREIS=1.5, LIEFERANTLFDNR=%1").arg(lieferant));
    TDruckenArtikel liste(QStringLiteral("L"));
    liste.Init(nullptr, {}, 0);
    std::vector<TBcd> summen;
    for (liste.OpenDetail(); !liste.EOFDetail(); liste.NextDetail())
        summen.push_back(Wert(liste, QStringLiteral("SummeInventur")));
    EXPECT_EQ(summen, (std::vector<TBcd>{TBcd(20), TBcd(20), TBcd::Parse(QStringLiteral("24.5"))}));
    EXPECT_TRUE(liste.EMailToVoreinstellung.isEmpty());

    auto filter = TArtikel::GetObjHandle();
    filter->InitFilter();
    filter->Set_FltArtikelnr(QStringLiteral("A-1"));
    TDruckenArtikel etikett(QStringLiteral("E"));
    etikett.Init(filter.get(), {}, dritter);
    etikett.FirstMaster();
    ASSERT_FALSE(etikett.EOFMaster());
    EXPECT_EQ(Text(etikett, QStringLiteral("ARTIKELNR")), QStringLiteral("A-3"));
    EXPECT_EQ(Text(etikett, QStringLiteral("Lieferant_NR")), QStringLiteral("70001"));
    EXPECT_EQ(Wert(etikett, QStringLiteral("SummeInventur")), TBcd::Parse(QStringLiteral("4.5")));
    EXPECT_EQ(etikett.EMailToVoreinstellung, QStringLiteral("#Lieferant_EMail"));
    for (const char *name : {"Lieferant_Land-Name", "Lieferant_Gruppe", "Mark", "HTML-Text", "VK1BruttoEuro"})
        EXPECT_NE(etikett.FindItem(true, false, QLatin1String(name)), nullptr) << name;
    etikett.NextMaster();
    EXPECT_TRUE(etikett.EOFMaster());
}

// The part-list sums are rounded to 4 places after every row and start
// afresh for every main article.
TEST_F(DruckenArtikel, PartListSumsRoundPerRowAndRestart)
{
    const int teil = Db.Artikel(QStringLiteral("T"), QStringLiteral("EKPREIS=2, VK1=3"));
    const int haupt1 = Db.Artikel(QStringLiteral("H-1"));
    const int haupt2 = Db.Artikel(QStringLiteral("H-2"));
    Db.Stuecklistenzeile(haupt1, teil, QStringLiteral("0.12345"));
    Db.Stuecklistenzeile(haupt1, teil, QStringLiteral("0.12345"));
    Db.Stuecklistenzeile(haupt2, teil, QStringLiteral("1"));
    TDruckenArtstlst drucken(QStringLiteral("L"));
    drucken.Init(nullptr, {}, 0);
    std::vector<std::pair<QString, TBcd>> mengen;
    for (drucken.FirstMaster(); !drucken.EOFMaster(); drucken.NextMaster())
        for (drucken.OpenDetail(); !drucken.EOFDetail(); drucken.NextDetail())
            mengen.emplace_back(Text(drucken, QStringLiteral("ARTIKELNR")), Wert(drucken, QStringLiteral("SummeMenge")));
    // Exact would be 0.2469; rounded after each row it is 0.1235 + 0.12345 = 0.2470.
    const std::vector<std::pair<QString, TBcd>> erwartet = {
        {QStringLiteral("H-1"), TBcd::Parse(QStringLiteral("0.1235"))},
        {QStringLiteral("H-1"), TBcd::Parse(QStringLiteral("0.247"))},
        {QStringLiteral("H-2"), TBcd(1)}};
    EXPECT_EQ(mengen, erwartet);
}

// The stock list per article leaves out articles without a stock row; the
// inventory shows its reference day, and nothing without one.
TEST_F(DruckenArtikel, StockPerArticleAndInventoryDay)
{
    const int lager = Db.Lager(QStringLiteral("Halle"));
    const int mit = Db.Artikel(QStringLiteral("MIT"));
    Db.Artikel(QStringLiteral("OHNE"));
    Db.Exec(QStringLiteral("insert into LAGERBESTAND (LFDNR, ARTIKELLFDNR, LAGERLFDNR, BESTAND) values (%1, %2, %3, 4)")
                .arg(Db.NewLfdnr())
                .arg(mit)
                .arg(lager));
    auto bestand = TLagerBestand::GetObjHandle();
    bestand->InitFilter();
    TDruckenLagerBestandArt proArtikel(QStringLiteral("L"));
    proArtikel.Init(bestand.get(), {}, 0);
    QStringList artikel;
    for (proArtikel.FirstMaster(); !proArtikel.EOFMaster(); proArtikel.NextMaster())
        artikel << Text(proArtikel, QStringLiteral("ARTIKELNR"));
    EXPECT_EQ(artikel, QStringList({"MIT"}));

    Db.Exec(QStringLiteral("insert into INVENTUR (LFDNR, STICHTAG, ARTIKELLFDNR, LAGERLFDNR) values (%1, "
                           "'2025-12-31', %2, %3)")
                .arg(Db.NewLfdnr())
                .arg(mit)
                .arg(lager));
    auto inventur = TInventur::GetObjHandle();
    inventur->InitFilter();
    TDruckenInventur ohneTag(QStringLiteral("L"));
    ohneTag.Init(inventur.get(), {}, 0);
    EXPECT_EQ(Text(ohneTag, QStringLiteral("InventurVom")), QString());
    inventur->Set_FltStichtag(QDateTime(QDate(2025, 12, 31), QTime(15, 0)));
    TDruckenInventur mitTag(QStringLiteral("L"));
    mitTag.Init(inventur.get(), {}, 0);
    EXPECT_EQ(Text(mitTag, QStringLiteral("InventurVom")), QStringLiteral("31.12.2025"));
    EXPECT_EQ(Zeilen(mitTag, {QStringLiteral("STICHTAG")}).size(), 1U);
}
