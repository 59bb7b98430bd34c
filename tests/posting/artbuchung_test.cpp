// The stock posting of documents: a company's whole round of postings with
// the invariants after each step, and the rules of prices, turnover,
// service articles, line kinds and customer groups.

#include "postingsupport/postingdb.h"

#include "base/zdmsgboxscript.h"
#include "model/btobj.h"
#include "posting/artbuchung.h"
#include "posting/belegbuchung.h"
#include "posting/lagerbestand.h"
#include "posting/postingerrors.h"
#include "posting/stuecklistebuchung.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"

#include <gtest/gtest.h>

namespace {

// Seeds a database with one store, a customer and a supplier, posts documents into it and reads
// the resulting columns back. Ware creates articles bound to the store, Buchen sends a document
// through the posting entry, and Nochmals calls the engine behind that entry. Mode "R" reserves or
// marks as ordered, mode "B" moves stock. The first test is one long chain whose later figures
// build on the earlier postings, so a step inserted there shifts the numbers after it. The other
// tests check single rules on articles of their own.
class Artbuchung : public ::testing::Test {
protected:
    void SetUp() override
    {
        Haupt = Db.Lager(QStringLiteral("Hauptlager"));
        Kunde = Db.Adresse(QStringLiteral("10001"), QStringLiteral("K"));
        Lieferant = Db.Adresse(QStringLiteral("70001"), QStringLiteral("L"));
    }
    // The price test switches this setting on for one of its cases. Resetting it here covers a
    // test that ends by an exception too, so divided quantities are not handed on to the next
    // test.
    void TearDown() override { SysSetup().WriteBool(QStringLiteral("ArtBestDivPreiseinheit"), false); }

    // The extra assignments are appended to the store's with a comma, so they must be a plain SQL
    // list such as "EKPREIS=8". An empty list leaves the comma out, which would otherwise break
    // the statement.
    int Ware(const QString &nr, const QString &assignments = QString())
    {
        const QString lager = QStringLiteral("LAGERLFDNR=%1").arg(Haupt);
        return Db.Artikel(nr, assignments.isEmpty() ? lager : lager + u',' + assignments);
    }
    // Posts the document through the posting entry (no serial-number check).
    void Buchen(int beleg, const char *modus)
    {
        TZNObjHandle<TAtrBst> objekt = TAtrBst::GetObjHandle();
        // A failed ASSERT leaves this helper but not the calling test, which then goes on to its
        // own expectations. It also requires the helper to return void.
        ASSERT_TRUE(objekt->OpenLfdnr(beleg));
        ASSERT_TRUE(BelegBuchen(*objekt, QLatin1String(modus), false));
    }
    // The engine itself, without the entry's refusal of a posted document.
    void Nochmals(int beleg, const char *modus)
    {
        // Opened afresh, so that lines added by SQL since the last posting are there for the
        // engine.
        TZNObjHandle<TAtrBst> objekt = TAtrBst::GetObjHandle();
        ASSERT_TRUE(objekt->OpenLfdnr(beleg));
        AtrArtBuchen(*objekt, QLatin1String(modus));
    }
    // Several columns are joined into one value by passing an SQL expression with "||". A NULL in
    // one of them makes the whole expression NULL and the result an empty text, so columns that
    // may be NULL need a coalesce.
    QString Spalten(int lfdnr, const char *table, const char *columns)
    {
        return Db.Value(QStringLiteral("select %1 from %2 where LFDNR = %3")
                            .arg(QLatin1String(columns), QLatin1String(table))
                            .arg(lfdnr))
            .toString();
    }

    // gtest builds a new fixture object for each test, so this member is constructed anew before
    // SetUp puts the store and the addresses into it.
    TPostingDatabase Db;
    int Haupt = 0, Kunde = 0, Lieferant = 0;
};

TEST_F(Artbuchung, ARoundOfPostingsPartListsRepairAndRebuildKeepTheInvariants)
{
    const int a = Ware(QStringLiteral("A"), QStringLiteral("EKPREIS=8"));
    const int dienst = Db.Artikel(QStringLiteral("MONTAGE"), QStringLiteral("BESTANDFUEHREN='N'"));

    // Goods receipt: stock in, moving average, stock date, last purchase order.
    const int we = Db.Beleg("B", 3, QStringLiteral("4000"), QStringLiteral("KUNDENLFDNR=%1").arg(Lieferant));
    // The first movement of the article: 10 units at 8 on an empty stock, so the average is the
    // receipt's own price, 8.
    Db.Position(we, a, QStringLiteral("10"), QStringLiteral("8"));
    Buchen(we, "B");
    EXPECT_EQ(Db.Invariants(), QStringList());
    EXPECT_EQ(Db.ArtikelDecimal(a, QStringLiteral("BESTAND")), Bcd("10"));
    EXPECT_EQ(Db.ArtikelDecimal(a, QStringLiteral("EKMITTEL")), Bcd("8"));
    // The stock date is 2026-03-15 although the documents are dated 12.12.2026, so it does not
    // follow the document. The key after the bar is that of the goods receipt itself.
    EXPECT_EQ(Spalten(a, "ARTIKEL", "BESTANDDATUM || '|' || LETZTEBESTELLUNGLFDNR"),
              QStringLiteral("2026-03-15 00:00:00.0000|%1").arg(we));
    EXPECT_EQ(Spalten(we, "AUFTRAG", "GEBUCHT || RESERVIERT"), QStringLiteral("JN"));

    // Purchase order and order confirmation mark and reserve.
    const int be = Db.Beleg("B", 2, QStringLiteral("2000"));
    Db.Position(be, a, QStringLiteral("5"), QStringLiteral("8"));
    // The same mode "R" feeds two different columns: the purchase side raises BESTELLT by 5, the
    // sales side below raises RESERVIERT by 3.
    Buchen(be, "R");
    const int ab = Db.Beleg("A", 2, QStringLiteral("2000"), QStringLiteral("KUNDENLFDNR=%1").arg(Kunde));
    const int abZeile = Db.Position(ab, a, QStringLiteral("3"), QStringLiteral("12"));
    Buchen(ab, "R");
    EXPECT_EQ(Db.Invariants(), QStringList());
    EXPECT_EQ(Db.ArtikelDecimal(a, QStringLiteral("BESTELLT")), Bcd("5"));
    EXPECT_EQ(Db.ArtikelDecimal(a, QStringLiteral("RESERVIERT")), Bcd("3"));
    EXPECT_EQ(Spalten(ab, "AUFTRAG", "GEBUCHT || RESERVIERT"), QStringLiteral("NJ"));

    // The reserved confirmation posted: the reservation goes with the stock.
    Buchen(ab, "B");
    EXPECT_EQ(Db.Invariants(), QStringList());
    // Back from 3 to 0. The stock fell by the same 3 units, to 7, which shows in the sum checked
    // after the invoice.
    EXPECT_EQ(Db.ArtikelDecimal(a, QStringLiteral("RESERVIERT")), Bcd("0"));
    EXPECT_EQ(Spalten(ab, "AUFTRAG", "GEBUCHT || RESERVIERT"), QStringLiteral("JN"));
    // Month, year, week and quarter are those of 12.12.2026: December, calendar week 50, fourth
    // quarter.
    EXPECT_EQ(Spalten(abZeile, "ATRPOS", "ARTGEBUCHT || ARTRESERVIERT || MONAT || '/' || JAHR || '/' || WOCHE || "
                                         "'/' || QUARTAL"),
              QStringLiteral("JN12/2026/50/4"));

    // Delivery note and invoice 4712 with a service line.
    const int ls = Db.Beleg("A", 3, QStringLiteral("3000"), QStringLiteral("KUNDENLFDNR=%1").arg(Kunde));
    Db.Position(ls, a, QStringLiteral("2"), QStringLiteral("12"));
    Buchen(ls, "B");
    const int rg = Db.Beleg("A", 4, QStringLiteral("4712"), QStringLiteral("KUNDENLFDNR=%1").arg(Kunde));
    Db.Position(rg, a, QStringLiteral("1"), QStringLiteral("12"));
    const int dienstZeile = Db.Position(rg, dienst, QStringLiteral("2"), QStringLiteral("30"));
    Buchen(rg, "B");
    EXPECT_EQ(Db.Invariants(), QStringList());
    // 10 received less 3 confirmed, 2 delivered and 1 invoiced leaves 4.
    EXPECT_EQ(Db.ArtikelDecimal(a, QStringLiteral("BESTAND")), Bcd("4"));
    // The three sales together: 3 + 2 + 1 = 6 units, and at 12 apiece a turnover of 72. The
    // confirmation counts here as well, since it was posted and not just reserved.
    EXPECT_EQ(Db.ArtikelDecimal(a, QStringLiteral("UMSATZMENGE")), Bcd("6"));
    EXPECT_EQ(Db.ArtikelDecimal(a, QStringLiteral("UMSATZ")), Bcd("72"));
    EXPECT_EQ(Db.ArtikelDecimal(dienst, QStringLiteral("UMSATZ")), Bcd("60"));
    // The query may expect a single row although the invoice has two lines, because the service
    // line writes no booking.
    EXPECT_EQ(Db.Value(QStringLiteral("select BEMERKUNG from ARTBUCH where ATRBSTLFDNR = %1").arg(rg)).toString(),
              QStringLiteral("<Rechnung> 4712, vom 12.12.2026"));
    // The service line gets its period but no posted mark. Its 2 x 30 = 60 of turnover would not
    // be protected by the line's own state, so the refusal of the whole document matters below.
    EXPECT_EQ(Spalten(dienstZeile, "ATRPOS", "ARTGEBUCHT || MONAT"), QStringLiteral("N12"));
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from ARTBUCH where ARTIKELLFDNR = %1").arg(dienst)), 0);
    EXPECT_EQ(Spalten(dienst, "ARTIKEL", "'' || LETZTERVERKAUF"), QStringLiteral("2026-03-15 00:00:00.0000"));

    // A second run: the entry refuses it, the service's turnover stays.
    TZNObjHandle<TAtrBst> nochmal = TAtrBst::GetObjHandle();
    // A new object reads the posted mark from the database; the refusal must come from the stored
    // state.
    ASSERT_TRUE(nochmal->OpenLfdnr(rg));
    EXPECT_THROW(BelegBuchen(*nochmal, QStringLiteral("B"), false), EBelegGebucht);
    EXPECT_EQ(Db.ArtikelDecimal(dienst, QStringLiteral("UMSATZ")), Bcd("60"));
    // The engine itself posts only the line added since.
    Db.Position(rg, a, QStringLiteral("1"), QStringLiteral("12"));
    Nochmals(rg, "B");
    // 4 less the new unit is 3. Had the invoice's first line been posted again, it would be 2.
    EXPECT_EQ(Db.ArtikelDecimal(a, QStringLiteral("BESTAND")), Bcd("3"));
    EXPECT_EQ(Db.Invariants(), QStringList());

    // A part list moved in and transferred.
    const int zweit = Db.Lager(QStringLiteral("Außenlager"));
    // With both flags set, movements of the set are carried out on its components. The set itself
    // holds 2 units of the article.
    const int set = Db.Artikel(QStringLiteral("SET"), QStringLiteral("STUECKLISTE='J', STUECKLISTEBUCHEN='J'"));
    Db.Stuecklistenzeile(set, a, QStringLiteral("2"));
    const QDateTime datum(QDate(2026, 12, 13), QTime(0, 0));
    // Two sets of 2 bring 4 units in. The two calls take the set and the date in opposite order,
    // and the second one ends with the source and the target store.
    ArtstlstAddBewegung(Bcd("2"), QStringLiteral("Zugang"), datum, set);
    ArtstlstLagerBewegung(Bcd("1"), QStringLiteral("Umlagerung"), set, datum, Haupt, zweit);
    EXPECT_EQ(Db.Invariants(), QStringList());
    // One set moved means 2 units of the component in the second store.
    EXPECT_EQ(Db.LagerBestand(a, zweit), Bcd("2"));

    // Bookings of an older version without store, repaired and rebuilt.
    const int alt = Db.Artikel(QStringLiteral("ALT"));
    // The article loses its store first, then gets one booking of 6 without a store and a matching
    // total, so article and booking agree while no store is named.
    Db.Exec(QStringLiteral("update ARTIKEL set LAGERLFDNR = null where LFDNR = %1;"
                           "insert into ARTBUCH (LFDNR, ARTIKELLFDNR, BUCHUNGSART, BUCHUNGSDATUM, BEWEGUNG, "
                           "BESTANDNEU, BESTANDLAGERNEU) values (gen_id(GEN_LFDNR, 1), %1, 'AZ', '2025-01-01', "
                           "6, 6, 6);"
                           "update ARTIKEL set BESTAND = 6 where LFDNR = %1")
                .arg(alt));
    TScriptedAnswerer answers;
    // The answerer has to exist before the repair asks. Yes to the question naming the main store
    // puts the booking there.
    answers.Answer(mrYes, QStringLiteral("Hauptlager"));
    RepairLagerNULL();
    // The rebuild comes second because it needs the store that the repair has just filled in; only
    // then can the 6 units appear in the main store.
    UpdateLagerBestand();
    // Nothing left over proves that the question was really put.
    EXPECT_EQ(answers.Remaining(), 0);
    EXPECT_EQ(Db.LagerBestand(alt, Haupt), Bcd("6"));
    EXPECT_EQ(Db.Invariants(), QStringList());
}

TEST_F(Artbuchung, PricesTurnoverAndPriceUnits)
{
    // Quantities and prices are kept as text, so they reach the database and the comparison as
    // exact decimals and not as rounded binary fractions.
    const struct {
        const char *Name;
        const char *Art;          // side
        const char *Steuerinkl;
        bool DivPreiseinheit;
        const char *Menge, *EPreis, *Rabatt, *Preiseinheit;
        const char *Bestand, *EKBuchung, *EKMittel, *Umsatz, *Umsatzmenge;
    } cases[] = {
        // A purchase with 10 % discount books and averages the discounted price.
        {"Einkauf mit Rabatt", "B", "N", false, "4", "50", "10", "1", "4", "45", "45", "0", "0"},
        // Stock in price units: 250 at 100 per price unit moves 2.5.
        {"Preiseinheit", "A", "N", true, "250", "30", "0", "100", "-2.5", "30", "0", "75", "2.5"},
        {"ohne Teilung", "A", "N", false, "250", "30", "0", "100", "-250", "30", "0", "75", "250"},
        // Prices with tax: the booking keeps the gross price, the turnover is net.
        {"brutto", "A", "J", false, "2", "119", "0", "1", "-2", "119", "0", "200", "2"},
        {"Verkauf mit Rabatt", "A", "N", false, "2", "50", "10", "1", "-2", "50", "0", "90", "2"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        // Set before the posting of each case, also when false, so that a case does not inherit
        // the value of the one before it.
        SysSetup().WriteBool(QStringLiteral("ArtBestDivPreiseinheit"), c.DivPreiseinheit);
        // The cases share one database. The new key at the end keeps the article numbers apart
        // even where two names begin alike, and a fresh article lets the expected values start
        // from zero.
        const int artikel = Ware(QString::fromLatin1(c.Name).left(10) + QString::number(Db.NewLfdnr()));
        // Comparing with a QLatin1String compares the characters; two plain char pointers would be
        // compared by address. Whether prices include tax is a property of the document, not of
        // its line.
        const int beleg = Db.Beleg(c.Art, c.Art == QLatin1String("A") ? 4 : 3, QString::number(Db.NewLfdnr()),
                                   QStringLiteral("STEUERINKL='%1'").arg(QLatin1String(c.Steuerinkl)));
        Db.Position(beleg, artikel, QLatin1String(c.Menge), QLatin1String(c.EPreis),
                    QStringLiteral("RABATT=%1, PREISEINHEIT=%2")
                        .arg(QLatin1String(c.Rabatt), QLatin1String(c.Preiseinheit)));
        Buchen(beleg, "B");
        EXPECT_EQ(Db.ArtikelDecimal(artikel, QStringLiteral("BESTAND")), Bcd(c.Bestand));
        // For a sale this column holds the undiscounted line price: 50 with 10 % discount stays
        // 50, whereas the purchase books 45.
        EXPECT_EQ(Db.Decimal(QStringLiteral("select EKPREIS from ARTBUCH where ARTIKELLFDNR = %1").arg(artikel)),
                  Bcd(c.EKBuchung));
        // Sales leave the average at 0, as these articles were never bought.
        EXPECT_EQ(Db.ArtikelDecimal(artikel, QStringLiteral("EKMITTEL")), Bcd(c.EKMittel));
        // Turnover is net and discounted: 2 x 119 with tax gives 200, 2 x 50 less 10 % gives 90.
        // With a price unit of 100, 250 units at 30 give 75 whether or not the stock quantity is
        // divided.
        EXPECT_EQ(Db.ArtikelDecimal(artikel, QStringLiteral("UMSATZ")), Bcd(c.Umsatz));
        EXPECT_EQ(Db.ArtikelDecimal(artikel, QStringLiteral("UMSATZMENGE")), Bcd(c.Umsatzmenge));
    }
    EXPECT_EQ(Db.Invariants(), QStringList());
}

TEST_F(Artbuchung, LineKindsModesAndVanishedArticles)
{
    const int a = Ware(QStringLiteral("A"));
    const int weg = Ware(QStringLiteral("WEG"));
    const int beleg = Db.Beleg("A", 4, QStringLiteral("4800"));
    QList<int> zeilen;
    // The order matters: zeilen[0] is the "Pos" line and zeilen[1] the "Text" line in the checks
    // below.
    for (const char *art : {"Pos", "Text", "Bem", "ZS", "ZSB", "AP"})
        zeilen << Db.Position(beleg, a, QStringLiteral("1"), QStringLiteral("5"),
                              QStringLiteral("ART='%1'").arg(QLatin1String(art)));
    const int ohneArt = Db.Position(beleg, a, QStringLiteral("1"), QStringLiteral("5"), QStringLiteral("ART=null"));
    const int nichtBuchen =
        Db.Position(beleg, a, QStringLiteral("1"), QStringLiteral("5"), QStringLiteral("POSITIONBUCHEN='N'"));
    const int verschwunden = Db.Position(beleg, weg, QStringLiteral("1"), QStringLiteral("5"));
    // Gone as in a company whose positions do not hold on to their articles.
    Db.Exec(QStringLiteral("alter table ATRPOS drop constraint ATRPOS_ARTIKELLFDNR_FK;"
                           "delete from ARTIKEL where LFDNR = %1")
                .arg(weg));

    // Mode "R": every kind with an article and POSITIONBUCHEN reserves.
    Buchen(beleg, "R");
    // The six kinds and the line without a kind make 7. The line with POSITIONBUCHEN='N' is left
    // out, and the vanished article's line does not belong to this article.
    EXPECT_EQ(Db.ArtikelDecimal(a, QStringLiteral("RESERVIERT")), Bcd("7"));
    EXPECT_EQ(Spalten(nichtBuchen, "ATRPOS", "ARTRESERVIERT"), QStringLiteral("N"));
    // Mode "B": only "Pos" and lines without kind move stock; each releases its reservation.
    Buchen(beleg, "B");
    // Two lines of 1 unit each move stock. Nothing was received before, so the stock goes below
    // zero. The same two lines bring the reservation from 7 down to 5.
    EXPECT_EQ(Db.ArtikelDecimal(a, QStringLiteral("BESTAND")), Bcd("-2"));
    EXPECT_EQ(Db.ArtikelDecimal(a, QStringLiteral("RESERVIERT")), Bcd("5"));
    EXPECT_EQ(Spalten(zeilen[0], "ATRPOS", "ARTGEBUCHT"), QStringLiteral("J"));
    EXPECT_EQ(Spalten(ohneArt, "ATRPOS", "ARTGEBUCHT"), QStringLiteral("J"));
    // A text line keeps its reservation when the document is posted.
    EXPECT_EQ(Spalten(zeilen[1], "ATRPOS", "ARTGEBUCHT || ARTRESERVIERT"), QStringLiteral("NJ"));
    // A line whose article is gone gets its period and nothing else.
    EXPECT_EQ(Spalten(verschwunden, "ATRPOS", "ARTGEBUCHT || coalesce(MONAT, 0) || '/' || coalesce(JAHR, 0)"),
              QStringLiteral("N12/2026"));
    EXPECT_EQ(Db.Invariants(), QStringList());
}

TEST_F(Artbuchung, TheCustomerGroupIsAssignedOnceAndThePurchaseKeepsTheLaterStockDate)
{
    // The lowest key picks a group that is already in the database, so the test does not depend on
    // a particular one.
    const int gruppe = Db.Value(QStringLiteral("select min(LFDNR) from GRUPPEN")).toInt();
    const QString kurz =
        Db.Value(QStringLiteral("select KURZBEZ from GRUPPEN where LFDNR = %1").arg(gruppe)).toString();
    const int a = Ware(QStringLiteral("A"), QStringLiteral("KUNDENGRUPPELFDNR=%1").arg(gruppe));
    // The stock date lies after both postings and the last sale long before them, so the check at
    // the end can tell which of the two dates was used.
    const int b = Ware(QStringLiteral("B"), QStringLiteral("KUNDENGRUPPELFDNR=%1, BESTANDDATUM='2027-01-01', "
                                                           "LETZTERVERKAUF='2020-01-01'")
                                                .arg(gruppe));
    const int rg = Db.Beleg("A", 4, QStringLiteral("4900"), QStringLiteral("KUNDENLFDNR=%1").arg(Kunde));
    Db.Position(rg, a, QStringLiteral("1"), QStringLiteral("5"));
    Db.Position(rg, b, QStringLiteral("1"), QStringLiteral("5"));
    Buchen(rg, "B");
    // Both articles name the same group and are sold on one invoice, yet the customer gets a
    // single assignment.
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from GRZUORD where KUNDENLFDNR = %1").arg(Kunde)), 1);
    // Trimmed because the stored short name may carry trailing blanks that the address does not.
    EXPECT_EQ(Spalten(Kunde, "ADRESSEN", "GRUPPE"), kurz.trimmed());

    const int we = Db.Beleg("B", 3, QStringLiteral("4900"));
    Db.Position(we, b, QStringLiteral("1"), QStringLiteral("5"));
    Buchen(we, "B");
    // Stock dated later stays so; the last sale is no stock date.
    EXPECT_EQ(Spalten(b, "ARTIKEL", "'' || BESTANDDATUM"), QStringLiteral("2027-01-01 00:00:00.0000"));
}

} // namespace
