// The tiers of the article and document table objects on a real company
// database: the pool kinds of the document families, the pool's limit, the
// overridable stock accessors the article rules read through, the decimal
// and date rules of the generated setters, and the upper case of the finds
// next to the database's own UPPER.

#include "articledb.h"

#include "db/znpoolobject.h"
#include "db/znquery.h"
#include "db/znquerypool.h"
#include "model/btobj.h"
#include "model/latin1upper.h"
#include "schema/schemamodels.h"

#include <gtest/gtest.h>

namespace {

class ArticleTiers : public ::testing::Test {
protected:
    TArticleDatabase Db;
};

// An article object whose stock comes from elsewhere: the rules must read it
// through the overridable accessor.
class TArtikelMitFremdbestand : public TArtikel {
public:
    using TArtikel::TArtikel;
    TBcd Get_BCD_BESTAND() const override { return TBcd(100); }
};

} // namespace

TEST_F(ArticleTiers, DocumentFamiliesNeverShareAPooledObject)
{
    TAtrBst *alle = TAtrBst::GetObj();
    TBestellung *bestellung = TBestellung::GetObj();
    TAuftrag *auftrag = TAuftrag::GetObj();
    EXPECT_EQ(alle->PoolKind, 0);
    EXPECT_EQ(auftrag->PoolKind, 1);
    EXPECT_EQ(bestellung->PoolKind, 2);
    const TZNDBObject *idleAlle = alle, *idleBestellung = bestellung, *idleAuftrag = auftrag;
    DropPool(alle);
    DropPool(bestellung);
    DropPool(auftrag);

    TAuftrag *again = TAuftrag::GetObj();
    EXPECT_EQ(static_cast<const TZNDBObject *>(again), idleAuftrag);
    TAuftrag *second = TAuftrag::GetObj(); // neither the idle purchase order nor the idle document
    EXPECT_NE(static_cast<const TZNDBObject *>(second), idleAlle);
    EXPECT_NE(static_cast<const TZNDBObject *>(second), idleBestellung);
    EXPECT_EQ(TBestellung::GetObjHandle().get(), idleBestellung);
    DropPool(second);
    DropPool(again);
}

TEST_F(ArticleTiers, APooledObjectComesBackResetAndTheFiftyFirstIsFreed)
{
    TArtikel *first = TArtikel::GetObj();
    TArtikel *other = TArtikel::GetObj();
    EXPECT_NE(first, other);
    first->VKNeuberechnen = 1;
    first->HauptartikelAktualisieren = true;
    first->Set_FltArtikelnr(QStringLiteral("A1"));
    const TArtikel *idle = first;
    DropPool(first);
    TArtikel *reused = TArtikel::GetObj();
    EXPECT_EQ(reused, idle);
    EXPECT_EQ(reused->VKNeuberechnen, 0);
    EXPECT_FALSE(reused->HauptartikelAktualisieren);
    EXPECT_FALSE(reused->FilterList().FindFilter(QStringLiteral("ARTIKELNR"))->IsSet());
    EXPECT_EQ(reused->QuerySlave().OrderByText, QStringLiteral("ART.ARTIKELNR collate ISO8859_1"));
    DropPool(reused);
    DropPool(other);

    TZNQueryPool &pool = SchemaModel(QStringLiteral("znqArtgrup")).Pool();
    const int live = LiveObjectCount();
    std::vector<TArtgrup *> taken;
    for (int i = 0; i < TZNQueryPool::SlotCount + 1; ++i)
        taken.push_back(TArtgrup::GetObj());
    for (TArtgrup *&object : taken)
        DropPool(object);
    EXPECT_EQ(pool.Count(0), TZNQueryPool::SlotCount);
    EXPECT_EQ(LiveObjectCount(), live);
}

TEST_F(ArticleTiers, TheRulesReadStockThroughTheOverridableAccessor)
{
    const int lfdnr = Db.Artikel(QStringLiteral("V1"), QStringLiteral("BESTAND=5, RESERVIERT=2, BESTELLT=1"));
    std::unique_ptr<TArtikelMitFremdbestand> artikel = TZNDBObject::Create<TArtikelMitFremdbestand>(
        SchemaModel(QStringLiteral("znqArtikel")), nullptr, nullptr, false);
    ASSERT_TRUE(artikel->OpenLfdnr(lfdnr));
    EXPECT_EQ(artikel->Get_BCD_clcVERFUEGBAR(), TBcd(99));

    TZNObjHandle<TArtikel> plain = TArtikel::GetObjHandle();
    ASSERT_TRUE(plain->OpenLfdnr(lfdnr));
    EXPECT_EQ(plain->Get_BCD_clcVERFUEGBAR(), TBcd(4));
}

TEST_F(ArticleTiers, DecimalsAreStoredToSixPlacesAndTheZeroDateIsEmpty)
{
    TZNObjHandle<TArtikel> artikel = TArtikel::GetObjHandle();
    artikel->OpenEmpty();
    artikel->Insert();
    artikel->Set_ARTIKELNR(QStringLiteral("D1"));
    artikel->Set_BCD_VK2(TBcd::Parse(QStringLiteral("0.0000001")));   // null for empty: zero to six places
    artikel->Set_BCD_EKPREIS(TBcd::Parse(QStringLiteral("0.0000001"))); // kept: stored as 0
    artikel->Set_BCD_VK3(TBcd::Parse(QStringLiteral("12.5")));
    artikel->Set_BCD_VK4(TBcd::Parse(QStringLiteral("-1.2345675")));
    artikel->Set_VORLAGEAM(QDateTime(QDate(1899, 12, 30), QTime(0, 0)));
    artikel->Set_LETZTERVERKAUF(QDateTime(QDate(1899, 12, 30), QTime(8, 15)));
    artikel->Post();
    const QString row = QStringLiteral(" from ARTIKEL where LFDNR = %1").arg(artikel->Get_LFDNR());
    EXPECT_TRUE(Db.IsNull(QStringLiteral("select VK2") + row));
    EXPECT_EQ(Db.Value(QStringLiteral("select cast(EKPREIS as varchar(30))") + row).toString(), QStringLiteral("0.000000"));
    EXPECT_EQ(Db.Value(QStringLiteral("select cast(VK3 as varchar(30))") + row).toString(), QStringLiteral("12.500000"));
    EXPECT_EQ(Db.Value(QStringLiteral("select cast(VK4 as varchar(30))") + row).toString(), QStringLiteral("-1.234568"));
    EXPECT_TRUE(Db.IsNull(QStringLiteral("select VORLAGEAM") + row));
    EXPECT_EQ(Db.DateTime(QStringLiteral("select LETZTERVERKAUF") + row), QDateTime(QDate(1899, 12, 30), QTime(8, 15)));
}

// The finds that compare names without regard to case fold exactly as the
// database does: every character of the code page, through UPPER.
TEST_F(ArticleTiers, FindsFoldLikeTheDatabasesUpper)
{
    QString all;
    for (int code = 32; code < 256; ++code) {
        const QChar c = QChar(char16_t(code));
        if (c != u'\'' && (code < 127 || code >= 160))
            all += c;
    }
    // The code page's own characters of 0x80-0x9F as well.
    all += QStringLiteral("€šœžŠŒŽŸ");
    const QString upper =
        Db.Value(QStringLiteral("select upper('%1') from RDB$DATABASE").arg(all)).toString();
    ASSERT_EQ(upper.size(), all.size());
    for (qsizetype i = 0; i < all.size(); ++i)
        EXPECT_EQ(Latin1Upper(all.mid(i, 1)), upper.mid(i, 1)) << "U+" << QString::number(all[i].unicode(), 16).toStdString();
}
