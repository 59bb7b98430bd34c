// The dunning parameters (the five levels created when missing, an existing
// level kept) and the payments: their search conditions and order word for
// word, the year of the paid document, the payments without document, and
// the period columns of a post through either payment object.

#include "documentfixture.h"

#include "base/zndb.h"
#include "model/btobj.h"

#include <QDate>

namespace {

// Adds one row-building helper to the document fixture, whose Exec, Column, Count, Selected and
// Add... helpers the tests use directly.
class Payments : public TDocumentFixture {
protected:
    // The text arguments go into the statement unquoted, so the caller passes finished SQL: a date
    // brings its own quotes, and NULL makes a payment without a document. Each payment has the
    // amount 1.
    void AddUmsatz(int lfdnr, const QString &auftrag, const QString &kunde, const QString &zahldatum)
    {
        // The first arg fills %1 and the second call replaces the three remaining places together,
        // so a percent sign inside a value is not taken for a placeholder.
        Exec(QStringLiteral("insert into UMSATZ (LFDNR, AUFTRAGLFDNR, KUNDENLFDNR, ZAHLDATUM, ZAHLBETRAG) "
                            "values (%1, %2, %3, %4, 1)")
                 .arg(lfdnr)
                 .arg(auftrag, kunde, zahldatum));
    }
};

} // namespace

TEST_F(Payments, CheckMahnparaCreatesMissingLevels)
{
    // Level 3 exists beforehand with its interest, term and minimum amount left null, so a level
    // that was overwritten or filled up would show in the comparison below.
    Exec(QStringLiteral("insert into MAHNPARA (LFDNR, NR, MAHNTITEL, MAHNGEBUEHR) values (1, 3, 'Eigen', 9.99)"));
    TZNObjHandle<TMahnPara> mahn = TMahnPara::GetObjHandle();
    mahn->CheckMahnpara();
    // Joining a null with || gives null in SQL, so without coalesce the whole line of level 3
    // would be lost. Its three empty ends show that the columns stayed null.
    EXPECT_EQ(Column(QStringLiteral("select NR || '|' || MAHNTITEL || '|' || MAHNGEBUEHR || '|' || "
                                    "coalesce(MAHNZINSEN, '') || '|' || coalesce(ZAHLFRIST, '') || '|' || "
                                    "coalesce(MINDESTBETRAG, '') from MAHNPARA order by NR")),
              (QStringList{QStringLiteral("1|1. Mahnung|0.000000|0.000000|8|0.000000"),
                           QStringLiteral("2|2. Mahnung|2.560000|12.000000|8|6.010000"),
                           QStringLiteral("3|Eigen|9.990000|||"),
                           QStringLiteral("4|4. Mahnung|6.140000|0.000000|8|0.000000"),
                           QStringLiteral("5|Schreiben an Rechtsanwalt.|0.000000|0.000000|8|0.000000")}));
    // FindNr moves the object to the level found, and the text getters below read that record.
    EXPECT_TRUE(mahn->FindNr(1));
    EXPECT_TRUE(mahn->Get_MAHNTEXT().startsWith(QStringLiteral("#Briefanrede\r\n\r\nLeider ergab")));
    EXPECT_TRUE(mahn->Get_MAHNTEXT().endsWith(QStringLiteral("nachzuholen.\r\n\r\nMit freundlichen Grüßen,")));
    EXPECT_FALSE(mahn->FindNr(6));
    EXPECT_EQ(mahn->Get_NR(), 1); // the position stays

    // A second run on the complete table changes nothing.
    mahn->CheckMahnpara();
    EXPECT_EQ(Count(QStringLiteral("select count(*) from MAHNPARA")), 5);
    mahn->Set_FltNr(2);
    mahn->Open();
    EXPECT_EQ(mahn->Get_BCD_MINDESTBETRAG(), TBcd::Parse(QStringLiteral("6.01")));
}

TEST_F(Payments, ConditionsAndOrderWordForWord)
{
    // Only the wording is under test. The conditions demand AUFTRAGLFDNR to equal a value and to
    // be null at once, so no row could match them.
    TZNObjHandle<TUmsatz> umsatz = TUmsatz::GetObjHandle();
    umsatz->Set_FltArt(QStringLiteral("A"));
    umsatz->Set_FltAuftragLfdnr(1);
    umsatz->Set_FltOhneAuftrag(true);
    umsatz->Set_FltJahr(2009);
    umsatz->Set_FltKundenLfdnr(2);
    umsatz->Set_FltZahldatumBis(QDateTime(QDate(2010, 1, 31), QTime(0, 0)));
    umsatz->Set_FltZahldatumVon(QDateTime(QDate(2010, 1, 1), QTime(0, 0)));
    umsatz->Open();
    // The whole string is compared, so the order counts too, with the upper payment date before
    // the lower. The year turns into a range on the document's date, while the payment date has
    // its own two bounds.
    EXPECT_EQ(umsatz->QuerySlave().Where,
              QStringLiteral("ATR.ART=:ART and UMSATZ.AUFTRAGLFDNR=:AUFTRAGLFDNR and UMSATZ.AUFTRAGLFDNR is null and "
                             "ATR.DATUM between :VONJAHR and :BISJAHR and UMSATZ.KUNDENLFDNR=:KUNDENLFDNR and "
                             "UMSATZ.ZAHLDATUM<=:BISZAHLDATUM and UMSATZ.ZAHLDATUM>=:VONZAHLDATUM"));
    EXPECT_EQ(umsatz->QuerySlave().OrderByText, QStringLiteral("ATR.AUFTRAGNR collate ISO8859_1,UMSATZ.LFDNR"));
}

TEST_F(Payments, FiltersSelectRows)
{
    AddAdresse(1, "K", QStringLiteral("10001"));
    // Document 1 has the higher number 20 and document 2 the lower 10, so sorting by number runs
    // against the keys. Document 1 is also dated 2009 but paid in 2010, which separates the two
    // years.
    AddAuftrag(1, "A", 4, QStringLiteral("20"), QStringLiteral("DATUM"), QStringLiteral("'2009-12-20'"));
    AddAuftrag(2, "A", 4, QStringLiteral("10"), QStringLiteral("DATUM"), QStringLiteral("'2010-01-05'"));
    AddUmsatz(1, QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("'2010-01-10'"));
    AddUmsatz(2, QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("'2010-01-31 12:00'"));
    AddUmsatz(3, QStringLiteral("NULL"), QStringLiteral("1"), QStringLiteral("'2009-06-01'"));

    TZNObjHandle<TUmsatz> umsatz = TUmsatz::GetObjHandle();
    QList<int> order;
    umsatz->Open();
    for (umsatz->First(); !umsatz->Eof(); umsatz->Next())
        order << umsatz->Get_LFDNR();
    EXPECT_EQ(order, (QList<int>{3, 2, 1})); // no document first, then by number
    // The year is the paid document's, never the payment's.
    umsatz->Set_FltJahr(2009);
    // Payment 1 is from 2010 but pays a document of 2009. Payment 3 is itself from 2009 but has no
    // document date to compare, so it drops out.
    EXPECT_EQ(Selected(*umsatz), QList<int>{1});
    // Without this reset the year condition would stay and shut out payment 3, which has no
    // document.
    umsatz->InitFilter();
    umsatz->Set_FltKundenLfdnr(1);
    umsatz->Set_FltOhneAuftrag(true);
    EXPECT_EQ(Selected(*umsatz), QList<int>{3});
    // The filter for payments without document is still set, and both conditions together exclude
    // each other.
    umsatz->Set_FltAuftragLfdnr(1);
    EXPECT_TRUE(Selected(*umsatz).isEmpty());
    // The upper bound is exact: noon of the 31st is after its midnight.
    umsatz->InitFilter();
    umsatz->Set_FltZahldatumBis(QDateTime(QDate(2010, 1, 31), QTime(0, 0)));
    // Selected does not give the query's order, in which payment 3 without document would precede
    // payment 1.
    EXPECT_EQ(Selected(*umsatz), (QList<int>{1, 3}));
}

TEST_F(Payments, PostDerivesPaymentPeriod)
{
    TZNObjHandle<TQUmsatz> q = TQUmsatz::GetObjHandle();
    q->OpenEmpty();
    q->Insert();
    q->Set_ZAHLDATUM(QDateTime(QDate(2010, 1, 1), QTime(0, 0))); // a Friday
    // A wrong year on purpose: Post has to replace it with 2010 from the payment date.
    q->Set_ZAHLJAHR(1);
    q->Set_BCD_ZAHLBETRAG(TBcd());
    q->Post();
    TZNObjHandle<TUmsatz> umsatz = TUmsatz::GetObjHandle();
    umsatz->OpenEmpty();
    umsatz->Insert();
    // Posted without any field set. The missing date still yields period columns, 1899, month 12,
    // week 52, quarter 4, which fit 30 December 1899, and the amount stays null, unlike the zero
    // set explicitly above.
    umsatz->Post();
    // 1 January 2010 lies in ISO week 53 of 2009, yet the year column keeps the calendar year, so
    // 2010 stands beside week 53.
    EXPECT_EQ(Column(QStringLiteral("select ZAHLJAHR || '|' || ZAHLMONAT || '|' || ZAHLWOCHE || '|' || ZAHLQUARTAL "
                                    "|| '|' || coalesce(ZAHLBETRAG, 'null') from UMSATZ order by LFDNR")),
              (QStringList{QStringLiteral("2010|1|53|1|0.000000"), QStringLiteral("1899|12|52|4|null")}));
    // Neither row posted above was given a document, so the filter on 7 finds nothing.
    q->Set_FltAuftragLfdnr(7);
    q->Open();
    EXPECT_EQ(q->QuerySlave().Where, QStringLiteral("UMSATZ.AUFTRAGLFDNR=:AUFTRAGLFDNR"));
    EXPECT_FALSE(q->ExistsDS());
}
