// Serial numbers: the list of free serial numbers together with those of the
// position in hand, the document and part-number filters, the release of a
// deleted position's serial numbers and the master links.

#include "articledb.h"

#include "model/btobj.h"

#include <gtest/gtest.h>

namespace {

// Sets up two articles, two customers and a supplier, plus a sales document with two positions and
// a purchase document with one. Each has a counterpart, or a position of its own, that a filter or
// release must leave alone.
class Seriennummern : public ::testing::Test {
protected:
    void SetUp() override
    {
        Artikel = Db.Artikel(QStringLiteral("S"));
        Anderer = Db.Artikel(QStringLiteral("T"));
        Kunde = Db.Adresse(QStringLiteral("K1"), QStringLiteral("K"));
        Fremder = Db.Adresse(QStringLiteral("K2"), QStringLiteral("K"));
        Lieferant = Db.Adresse(QStringLiteral("L1"), QStringLiteral("L"));
        Auftrag = Db.NewLfdnr();
        Bestellung = Db.NewLfdnr();
        Position = Db.NewLfdnr();
        AnderePosition = Db.NewLfdnr();
        Bestellposition = Db.NewLfdnr();
        // The keys are drawn beforehand because the positions refer to their documents, whose rows
        // are inserted first. Both documents bear the number 1 and differ in ART.
        Db.Exec(QStringLiteral("insert into AUFTRAG (LFDNR, ART, AUFTRAGNR, AUFTRAGART) values (%1, 'A', '1', 4);"
                               "insert into AUFTRAG (LFDNR, ART, AUFTRAGNR, AUFTRAGART) values (%2, 'B', '1', 3);"
                               "insert into ATRPOS (LFDNR, AUFTRAGLFDNR, POS) values (%3, %1, 1);"
                               "insert into ATRPOS (LFDNR, AUFTRAGLFDNR, POS) values (%4, %1, 2);"
                               "insert into ATRPOS (LFDNR, AUFTRAGLFDNR, POS) values (%5, %2, 1)")
                    .arg(Auftrag)
                    .arg(Bestellung)
                    .arg(Position)
                    .arg(AnderePosition)
                    .arg(Bestellposition));
    }

    void Nummer(const QString &seriennr, int artikel, int kunde = 0, int position = 0, int lieferant = 0,
                int bestellposition = 0)
    {
        // Zero means "not assigned" and becomes NULL, the state the free-number filter and the
        // release checks look for.
        auto value = [](int lfdnr) { return lfdnr ? QString::number(lfdnr) : QStringLiteral("null"); };
        // The sale, warranty and purchase dates are filled even for a number without a customer or
        // supplier, so a later NULL can only come from a release. Apostrophes are doubled because
        // the number is pasted into the SQL text. The last four values go in with one arg call, so
        // a percent sign in the number is not taken for a placeholder.
        Db.Exec(QStringLiteral("insert into ARTSERNR (LFDNR, ARTIKELLFDNR, SERIENNR, KUNDENLFDNR, ATRPOSLFDNR, "
                               "LIEFERANTENLFDNR, BSTPOSLFDNR, DATUMVERKAUF, GARANTIEVERKAUF, DATUMEINKAUF) values "
                               "(%1, %2, '%3', %4, %5, %6, %7, '2026-01-01', '2028-01-01', '2025-12-01')")
                    .arg(Db.NewLfdnr())
                    .arg(artikel)
                    .arg(QString(seriennr).replace(u'\'', QStringLiteral("''")), value(kunde), value(position),
                         value(lieferant), value(bestellposition)));
    }

    static QStringList List(TArtsernr &serien)
    {
        QStringList nummern;
        // Opening anew on each call makes filters and links changed since the last call take
        // effect. The order of the numbers counts too, as the tests compare whole lists.
        for (serien.Open(); !serien.Eof(); serien.Next())
            nummern << serien.Get_SERIENNR();
        return nummern;
    }

    TArticleDatabase Db;
    int Artikel = 0, Anderer = 0, Kunde = 0, Fremder = 0, Lieferant = 0;
    int Auftrag = 0, Bestellung = 0, Position = 0, AnderePosition = 0, Bestellposition = 0;
};

} // namespace

// With FltOrAtrposKundeEmpty a number qualifies if position and customer are both empty or both
// match. A passes by the first way, B by the second. D and E fill only one of the two, C has
// another position, F another customer and G another article.
TEST_F(Seriennummern, FreeOnesAndThoseOfThePositionInHand)
{
    Nummer(QStringLiteral("A-frei"), Artikel);
    Nummer(QStringLiteral("B-eigen"), Artikel, Kunde, Position);
    Nummer(QStringLiteral("C-andere-position"), Artikel, Kunde, AnderePosition);
    Nummer(QStringLiteral("D-nur-position"), Artikel, 0, Position);
    Nummer(QStringLiteral("E-nur-kunde"), Artikel, Kunde);
    Nummer(QStringLiteral("F-fremd"), Artikel, Fremder, Position);
    Nummer(QStringLiteral("G-anderer-artikel"), Anderer);

    TZNObjHandle<TArtsernr> serien = TArtsernr::GetObjHandle();
    serien->Set_FltArtikelLfdnr(Artikel);
    serien->Set_FltAtrposLfdnr(Position);
    serien->Set_FltKundenLfdnr(Kunde);
    serien->Set_FltOrAtrposKundeEmpty(true);
    EXPECT_EQ(List(*serien), (QStringList{QStringLiteral("A-frei"), QStringLiteral("B-eigen")}));
    // Without a customer the second way is closed altogether: D, which has the position but no
    // customer, does not slip in.
    serien->Set_FltKundenLfdnr(0); // no customer given: only the free ones
    EXPECT_EQ(List(*serien), QStringList{QStringLiteral("A-frei")});

    serien->InitFilter();
    serien->Set_FltAuftragLfdnr(Auftrag);
    // The document is reached through its positions: B, C, D and F sit on position 1 or 2 of it,
    // while A, E and G have none.
    EXPECT_EQ(List(*serien).size(), 4);
    // The part-number filter narrows the document filter instead of replacing it, and matches in
    // the middle of the number.
    serien->Set_FltTeilSeriennr(QStringLiteral("-posi"));
    EXPECT_EQ(List(*serien), (QStringList{QStringLiteral("C-andere-position"), QStringLiteral("D-nur-position")}));
    serien->Set_FltTeilSeriennr(QStringLiteral("o'brien"));
    EXPECT_TRUE(List(*serien).isEmpty());
    // An empty part lifts the condition, so the four numbers of the document are back.
    serien->Set_FltTeilSeriennr(QString());
    EXPECT_EQ(List(*serien).size(), 4);
}

// The search ignores letter case, also for the umlaut, and an apostrophe in the searched text must
// neither break the statement nor appear in it.
TEST_F(Seriennummern, ThePartOfTheNumberIsAValueNotSQL)
{
    Nummer(QStringLiteral("X-O'BRIEN-1"), Artikel);
    Nummer(QStringLiteral("ÄRA-7"), Artikel);
    TZNObjHandle<TArtsernr> serien = TArtsernr::GetObjHandle();
    serien->Set_FltTeilSeriennr(QStringLiteral("o'brien"));
    EXPECT_EQ(List(*serien), QStringList{QStringLiteral("X-O'BRIEN-1")});
    // The searched text must not be part of the generated statement, which is what makes its
    // apostrophe harmless to the syntax.
    EXPECT_FALSE(serien->QuerySlave().GenerateSelectCommand().contains(QStringLiteral("BRIEN")));
    serien->Set_FltTeilSeriennr(QStringLiteral("ära"));
    EXPECT_EQ(List(*serien), QStringList{QStringLiteral("ÄRA-7")});
    // The percent sign spans the characters between the X and the final 1; ÄRA-7 has neither.
    serien->Set_FltTeilSeriennr(QStringLiteral("x%1")); // a wildcard stays one
    EXPECT_EQ(List(*serien), QStringList{QStringLiteral("X-O'BRIEN-1")});
}

// P1 to P3 are tied to a sale and to a purchase, and the two releases each clear their own half.
// Q1 belongs to another position and is the control that must survive both.
TEST_F(Seriennummern, ReleasingADeletedPositionsNumbers)
{
    for (const char *nummer : {"P1", "P2", "P3"})
        Nummer(QLatin1String(nummer), Artikel, Kunde, Position, Lieferant, Bestellposition);
    Nummer(QStringLiteral("Q1"), Artikel, Kunde, AnderePosition);
    TZNObjHandle<TArtsernr> serien = TArtsernr::GetObjHandle();
    serien->ClearAtrpos(Position);
    // After the first release the customer and both sale dates are gone, while purchase position,
    // supplier and purchase date remain.
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from ARTSERNR where ATRPOSLFDNR is null and KUNDENLFDNR is "
                                      "null and DATUMVERKAUF is null and GARANTIEVERKAUF is null and BSTPOSLFDNR = %1 "
                                      "and LIEFERANTENLFDNR = %2 and DATUMEINKAUF is not null")
                          .arg(Bestellposition)
                          .arg(Lieferant)),
              3);
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from ARTSERNR where ATRPOSLFDNR = %1").arg(AnderePosition)), 1);
    // A release that finds no rows has to pass quietly.
    serien->ClearAtrpos(Position); // nothing left to release
    serien->ClearBstpos(Bestellposition);
    // Q1 never had a purchase position or supplier, so only its purchase date keeps it out of this
    // count. Were ClearBstpos to touch rows with an empty position, the count would be 4.
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from ARTSERNR where BSTPOSLFDNR is null and LIEFERANTENLFDNR "
                                      "is null and DATUMEINKAUF is null")),
              3);
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from ARTSERNR where SERIENNR = 'Q1' and ATRPOSLFDNR = %1 and "
                                      "DATUMEINKAUF is not null")
                           .arg(AnderePosition)),
              1);
}

TEST_F(Seriennummern, LinksFollowTheMastersCurrentRow)
{
    Nummer(QStringLiteral("K1-A"), Artikel, Kunde, Position);
    Nummer(QStringLiteral("K1-B"), Anderer, Kunde, AnderePosition);
    Nummer(QStringLiteral("K2-A"), Artikel, Fremder);
    TZNObjHandle<TKunde> kunde = TKunde::GetObjHandle();
    // The links take their value from the master's current row, so without an open master the
    // lists below would mean nothing. The masters are declared before the serial number object and
    // thus outlive it, which matters as it is handed plain pointers.
    ASSERT_TRUE(kunde->OpenLfdnr(Kunde));
    TZNObjHandle<TArtikel> artikel = TArtikel::GetObjHandle();
    ASSERT_TRUE(artikel->OpenLfdnr(Artikel));
    TZNObjHandle<TArtsernr> serien = TArtsernr::GetObjHandle();
    serien->Set_LinkKunde(kunde.get());
    EXPECT_EQ(List(*serien), (QStringList{QStringLiteral("K1-A"), QStringLiteral("K1-B")}));
    // Links on different columns add up: of the customer's two numbers only the one of this
    // article remains.
    serien->Set_LinkArtikel(artikel.get());
    EXPECT_EQ(List(*serien), QStringList{QStringLiteral("K1-A")});
    // Were link and filter both applied, no number could belong to two articles and the list would
    // be empty.
    serien->Set_FltArtikelLfdnr(Anderer); // one condition, the filter's value
    EXPECT_EQ(List(*serien), QStringList{QStringLiteral("K1-B")});
    serien->InitFilter(); // keeps the links
    // InitFilter has dropped the article filter, so the article link counts again. Together with
    // the customer link, which now follows the master to its new row, it leaves K2-A.
    ASSERT_TRUE(kunde->OpenLfdnr(Fremder));
    EXPECT_EQ(List(*serien), QStringList{QStringLiteral("K2-A")});
}
