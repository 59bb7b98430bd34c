// The open-item objects: the accessors of the generated tier on OFFPOS, the
// search conditions word for word, the dunning level due, the open amount,
// the status, the period columns of a post, the write-back of the joined
// document and address columns, the kind classes out of the pool, and the
// light object without joins.

#include "documentfixture.h"

#include "base/zndb.h"
#include "common/prgdataguard.h"
#include "db/prgdata.h"
#include "model/btobj.h"
#include "model/filtersource.h"
#include "model/modelclock.h"

#include <QDate>

namespace {

// Gives midnight at the start of the day, so a date read back from a row compares equal to the
// expected one without any time of day getting in the way.
QDateTime OpDay(int year, int month, int day)
{
    return QDateTime(QDate(year, month, day), QTime(0, 0));
}

// Parses the decimal text directly, so an expected amount such as 10.10 does not pass through
// binary floating point before it is compared.
TBcd OpBcd(const char *text)
{
    return TBcd::Parse(QLatin1String(text));
}

class OpenItems : public TDocumentFixture {
protected:
    // An OFFPOS row; further columns and their SQL values may follow.
    void AddOffpos(int lfdnr, const char *art, const QString &columns = QString(), const QString &values = QString())
    {
        // The extra columns and values must match in number and order, and the values go in as raw
        // SQL, so texts bring their own quotes. The comma is added only when there is something to
        // follow: columns KUNDENLFDNR with value 1 give "(LFDNR, ART,KUNDENLFDNR) values (1,
        // 'A',1)".
        Exec(QStringLiteral("insert into OFFPOS (LFDNR, ART%1) values (%2, '%3'%4)")
                 .arg(columns.isEmpty() ? QString() : u',' + columns)
                 .arg(lfdnr)
                 .arg(QLatin1String(art), values.isEmpty() ? QString() : u',' + values));
    }
};

} // namespace

TEST_F(OpenItems, GeneratedAccessorsReadAndWriteEmptyValues)
{
    // The four switches cover the ways of not being "J": another letter, the empty text, a
    // lower-case j and NULL. The j shows that the comparison respects case.
    AddOffpos(1, "A", QStringLiteral("UNEINBRINGLICH, BARRECHNUNG, LASTSCHRIFTRETOUR, MARK"),
              QStringLiteral("'N', '', 'j', NULL"));
    TZNObjHandle<TQOffpos> op = TQOffpos::GetObjHandle();
    op->Open();
    ASSERT_TRUE(op->ExistsDS());
    // NULL reads as the empty value; J/N is true only on "J".
    EXPECT_EQ(op->Get_AUFTRAGLFDNR(), 0);
    EXPECT_TRUE(op->Get_BEMERKUNG().isEmpty());
    EXPECT_TRUE(op->Get_BCD_GEZAHLT().IsZero());
    EXPECT_FALSE(op->Get_DATUM().isValid());
    for (bool value : {op->Get_UNEINBRINGLICH(), op->Get_BARRECHNUNG(), op->Get_LASTSCHRIFTRETOUR(), op->Get_MARK()})
        EXPECT_FALSE(value);

    // 0 and empty write NULL on autonull columns; a BCD zero on a decimal writes "0".
    op->Edit();
    op->Set_AUFTRAGLFDNR(0);
    op->Set_KUNDENLFDNR(0);
    op->Set_ZAHLBARBIS(QDateTime());
    op->Set_BCD_GEZAHLT(TBcd());
    op->Set_UNEINBRINGLICH(true);
    op->Post();
    // In SQL one NULL makes a whole concatenation NULL, so the columns expected to be NULL are
    // wrapped in coalesce. The -1 also tells a NULL from a stored 0. GEZAHLT stands bare because
    // it must hold a real zero.
    EXPECT_EQ(Column(QStringLiteral("select coalesce(AUFTRAGLFDNR, -1) || '|' || coalesce(KUNDENLFDNR, -1) || '|' || "
                                    "coalesce(cast(ZAHLBARBIS as varchar(30)), 'null') || '|' || GEZAHLT || '|' || "
                                    "UNEINBRINGLICH from OFFPOS")),
              QStringList{QStringLiteral("-1|-1|null|0.000000|J")});
}

TEST_F(OpenItems, MissingColumnGivesNoField)
{
    // The callback drops the column in this test's own database, and the row is then inserted
    // there too. The object must still open, answer nullptr for the field it lacks and read the
    // remaining columns as usual.
    TTableClassDatabase data([](TSchemaTestDatabase &db) { db.Exec(QStringLiteral("alter table OFFPOS drop BEMERKUNG")); });
    data.Db.Exec(QStringLiteral("insert into OFFPOS (LFDNR, ART, MAHNSTUFE) values (1, 'A', 2)"));
    TZNObjHandle<TOffpos> op = TOffpos::GetObjHandle();
    op->Open();
    EXPECT_EQ(op->FindField(QStringLiteral("BEMERKUNG")), nullptr);
    EXPECT_EQ(op->Get_MAHNSTUFE(), 2);
}

TEST_F(OpenItems, ConditionsWordForWord)
{
    TZNObjHandle<TOffpos> op = TOffpos::GetObjHandle();
    op->Set_FltName(QStringLiteral("meier"));
    op->Set_FltMahnstufe1(true);
    op->Set_FltMahnstufe3(true);
    op->Set_FltZahlbarbisBis(OpDay(2025, 3, 1));
    op->Open();
    const QString &where = op->QuerySlave().Where;
    const QString name = QStringLiteral("((upper(ADR.NAME) like (:NAME)) or (upper(ATR.NAME) like (:ATRNAME)))");
    const QString due = QStringLiteral("OFFPOS.ZAHLBARBIS<=:BISZAHLBARBIS");
    const QString levels = QStringLiteral("(OFFPOS.MAHNSTUFE=1 or OFFPOS.MAHNSTUFE=3)");
    // Only the end of the text is compared, so conditions placed before these do not matter, but
    // the order of name, due date and levels does. The levels need their own parentheses: "and"
    // binds tighter than "or", so without them an item of level 3 would pass whatever its name and
    // date.
    EXPECT_TRUE(where.endsWith(name + QStringLiteral(" and ") + due + QStringLiteral(" and ") + levels))
        << where.toStdString();
    EXPECT_EQ(op->QuerySlave().OrderByText, QStringLiteral("ATR.AUFTRAGNR collate ISO8859_1"));

    // A containing search joins the wildcards in the SQL text.
    op->Set_Filterart(2);
    op->Open();
    EXPECT_TRUE(op->QuerySlave().Where.contains(QStringLiteral("upper(ADR.NAME) like '%'||(:NAME)||'%'")))
        << op->QuerySlave().Where.toStdString();
}

TEST_F(OpenItems, FiltersSelectRows)
{
    AddAdresse(1, "K", QStringLiteral("10001"), QStringLiteral("NAME"), QStringLiteral("'Meier'"));
    AddAuftrag(1, "A", 4, QStringLiteral("4712"), QStringLiteral("NAME"), QStringLiteral("'Schulze'"));
    // The first two dates are the first and last moments of 2005 and the third is the first moment
    // of 2006, so an error at either end of the year filter changes the selection.
    AddOffpos(1, "A", QStringLiteral("KUNDENLFDNR, DATUM, MAHNSTUFE, OFFENERBETRAG"),
              QStringLiteral("1, '2005-01-01 00:00:00', 1, 10.10"));
    // This item has a document but no address. Finding it by "schu" therefore needs the name
    // condition on the document as well, and joins that keep a row whose address is missing.
    AddOffpos(2, "A", QStringLiteral("AUFTRAGLFDNR, DATUM, MAHNSTUFE, OFFENERBETRAG"),
              QStringLiteral("1, '2005-12-31 23:59:59.999', 3, 10.11"));
    AddOffpos(3, "B", QStringLiteral("DATUM, MAHNSTUFE, OFFENERBETRAG"), QStringLiteral("'2006-01-01', 2, 0"));

    TZNObjHandle<TOffpos> op = TOffpos::GetObjHandle();
    op->Set_FltJahr(2005);
    EXPECT_EQ(Selected(*op), (QList<int>{1, 2}));
    // InitFilter has to drop the earlier conditions between the steps. Item 3 dates from 2006 and
    // has no name, so it could not appear in the dunning level selection below if the year or the
    // name still applied.
    op->InitFilter();
    op->Set_Filterart(1);
    op->Set_FltName(QStringLiteral("mei"));
    EXPECT_EQ(Selected(*op), QList<int>{1});
    op->Set_FltName(QStringLiteral("schu"));
    EXPECT_EQ(Selected(*op), QList<int>{2});
    op->InitFilter();
    op->Set_FltMahnstufe2(true);
    op->Set_FltMahnstufe3(true);
    EXPECT_EQ(Selected(*op), (QList<int>{2, 3}));
    // Exact decimal bounds: 10.10 up to 10.10 is the one item of 10.10.
    op->InitFilter();
    // Item 2 is off by a single cent at 10.11, which makes it the row that an inexact upper bound
    // would let in.
    op->Set_FltOffenerBetragVon(OpBcd("10.10"));
    op->Set_FltOffenerBetragBis(OpBcd("10.10"));
    EXPECT_EQ(Selected(*op).size(), 3); // the switch is off
    op->Set_FltOffenerBetragVB(true);
    EXPECT_EQ(Selected(*op), QList<int>{1});

    // The sales-side object out of the pool lists only sales items.
    {
        // The block ends the life of the handle while its kind filter is still emptied. The next
        // handle must list sales items again, so a changed filter must not travel through the pool
        // to the next user.
        TZNObjHandle<TOffposAtr> atr = TOffposAtr::GetObjHandle();
        EXPECT_EQ(Selected(*atr), (QList<int>{1, 2}));
        atr->Set_FltArt(QString());
        EXPECT_EQ(Selected(*atr).size(), 3);
    }
    TZNObjHandle<TOffposAtr> again = TOffposAtr::GetObjHandle();
    EXPECT_EQ(Selected(*again), (QList<int>{1, 2}));
    TZNObjHandle<TOffposBst> bst = TOffposBst::GetObjHandle();
    EXPECT_EQ(Selected(*bst), QList<int>{3});
    // Copying a filter from the light object is refused with an exception. The temporary handle
    // lives until the end of the full expression, so the source is still valid during the call.
    EXPECT_THROW(bst->CopyFilter(*TQOffpos::GetObjHandle()), EFilterSourceError);
}

TEST_F(OpenItems, DunningLevelDue)
{
    // Mahndaten holds the dates of letters 1 to 5 and Tage the terms in days for levels 1 to 4.
    // Level and Ab are the expected results, where level 0 with an invalid date means that no
    // letter is due. Dates left out of an initializer are invalid and stand for letters not yet
    // sent.
    struct Case {
        const char *Name;
        QDateTime ZahlbarBis;
        std::array<QDateTime, 5> Mahndaten;
        std::array<int, 4> Tage;
        QDateTime Today;
        int Level;
        QDateTime Ab;
    };
    const QDateTime none;
    // A term counts from the due date for the first letter and from the previous letter after
    // that, and must have passed completely. Due on 1 March with 10 days gives 11 March: level 0
    // on that day, level 1 on the 12th. The fifth letter has no term column and follows 14 days
    // after the fourth, so 1 June gives 15 June and the 99 days set for level 4 play no part.
    const Case cases[] = {
        {"T1 not yet passed", OpDay(2025, 3, 1), {}, {10, 0, 0, 0}, OpDay(2025, 3, 11), 0, none},
        {"T1 passed", OpDay(2025, 3, 1), {}, {10, 0, 0, 0}, OpDay(2025, 3, 12), 1, OpDay(2025, 3, 11)},
        {"T2 not yet passed", OpDay(2025, 4, 1), {OpDay(2025, 5, 1)}, {10, 14, 0, 0}, OpDay(2025, 5, 15), 0, none},
        {"T2 passed", OpDay(2025, 4, 1), {OpDay(2025, 5, 1)}, {10, 14, 0, 0}, OpDay(2025, 5, 16), 2, OpDay(2025, 5, 15)},
        {"fifth after 14 days", OpDay(2025, 1, 1),
         {OpDay(2025, 2, 1), OpDay(2025, 3, 1), OpDay(2025, 4, 1), OpDay(2025, 6, 1)}, {30, 99, 99, 99},
         OpDay(2025, 6, 16), 5, OpDay(2025, 6, 15)},
        {"fifth not yet", OpDay(2025, 1, 1),
         {OpDay(2025, 2, 1), OpDay(2025, 3, 1), OpDay(2025, 4, 1), OpDay(2025, 6, 1)}, {30, 99, 99, 99},
         OpDay(2025, 6, 15), 0, none},
        {"all five sent", OpDay(2025, 1, 1),
         {OpDay(2025, 2, 1), OpDay(2025, 3, 1), OpDay(2025, 4, 1), OpDay(2025, 5, 1), OpDay(2025, 6, 1)}, {},
         OpDay(2026, 1, 1), 0, none},
        {"no address: the day after", OpDay(2025, 3, 1), {}, {}, OpDay(2025, 3, 2), 1, OpDay(2025, 3, 1)},
    };
    TZNObjHandle<TOffpos> op = TOffpos::GetObjHandle();
    op->OpenEmpty();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        // The clock stands at ten in the morning, so a comparison that included the time of day
        // would find a term passed on its last day already. On 11 March the first case must still
        // answer 0.
        TModelClockScope clock([&c] { return c.Today.addSecs(3600 * 10); });
        op->Insert();
        op->Set_ZAHLBARBIS(c.ZahlbarBis);
        for (int level = 1; level <= 5; ++level)
            op->Set_Mahndatum(level, c.Mahndaten[size_t(level - 1)]);
        op->Set_ADRMAHNTAGE1(c.Tage[0]);
        op->Set_ADRMAHNTAGE2(c.Tage[1]);
        op->Set_ADRMAHNTAGE3(c.Tage[2]);
        op->Set_ADRMAHNTAGE4(c.Tage[3]);
        // Starts from a valid date that none of the cases expects. The comparison below thus also
        // proves that CalcMahnstufe resets the date to invalid when no letter is due, instead of
        // leaving the caller's value in place.
        QDateTime ab = OpDay(2000, 1, 1);
        EXPECT_EQ(op->CalcMahnstufe(ab), c.Level);
        EXPECT_EQ(ab, c.Ab);
        // Drops the inserted row, so each case starts from a fresh record and none reaches the
        // database.
        op->Cancel();
    }

    // A level outside 1 to 5 writes nothing.
    op->Insert();
    // The inner handler checks the message and rethrows, because EXPECT_THROW itself can only
    // judge the type of an exception that leaves the block.
    EXPECT_THROW(
        {
            try {
                op->Set_Mahndatum(6, OpDay(2025, 1, 1));
            } catch (const EOffposError &e) {
                EXPECT_EQ(e.Message(), QStringLiteral("Mahndatum[]: index 6 falsch"));
                throw;
            }
        },
        EOffposError);
    EXPECT_THROW(op->Set_Mahndatum(0, OpDay(2025, 1, 1)), EOffposError);
    // Levels 1 and 5 are the nearest valid neighbours of 0 and 6, so they would show an index that
    // was clamped into range instead of refused.
    for (const QDateTime &datum : {op->Get_MAHNDATUM1(), op->Get_MAHNDATUM5()})
        EXPECT_FALSE(datum.isValid());
    op->Cancel();
}

TEST_F(OpenItems, OpenAmountAndStatus)
{
    TZNObjHandle<TOffpos> op = TOffpos::GetObjHandle();
    op->OpenEmpty();
    op->Insert();
    op->Set_BCD_AUFTRAGSWERT(OpBcd("100.00"));
    op->Set_BCD_GEZAHLT(OpBcd("50.00"));
    op->Set_BCD_GUTSCHRIFT(OpBcd("10.00"));
    op->Set_BCD_SKONTOBETRAG(OpBcd("2.00"));
    // Payments, credit notes and cash discount all reduce the invoice: 100 - 50 - 10 - 2 = 38.
    EXPECT_EQ(op->CalcOffenerBetrag(), OpBcd("38.00"));
    op->Set_BCD_GEZAHLT(OpBcd("120.00"));
    op->Set_BCD_GUTSCHRIFT(TBcd());
    op->Set_BCD_SKONTOBETRAG(TBcd());
    op->CalcOP();
    // CalcOP stores the result in the row's own column. An overpayment stays negative, 100 - 120 =
    // -20, and is not cut off at zero.
    EXPECT_EQ(op->Get_BCD_OFFENERBETRAG(), OpBcd("-20.00"));
    op->Cancel();

    // Status by row: 0 purchase (even overdue), 4 uncollectable, 1 not yet
    // due, 2 overdue without a term, 3 a letter due, 2 overdue before it.
    AddAdresse(1, "K", QStringLiteral("10001"), QStringLiteral("MAHNTAGE1"), QStringLiteral("10"));
    // All six items share an address with a first term of 10 days, and today is 1 March 2025. Item
    // 3 falls due today and is therefore not overdue yet. Item 5 passed its term on 11 January, so
    // a letter is due, while item 6 is overdue since 25 February but has until 7 March. Items 1
    // and 2 show that the purchase kind and the uncollectable switch win over the dates.
    const QString cols = QStringLiteral("KUNDENLFDNR, ZAHLBARBIS, ZAHLUNGIN, UNEINBRINGLICH");
    AddOffpos(1, "B", cols, QStringLiteral("1, '2025-01-01', 14, 'N'"));
    AddOffpos(2, "A", cols, QStringLiteral("1, '2025-01-01', 14, 'J'"));
    AddOffpos(3, "A", cols, QStringLiteral("1, '2025-03-01', 14, 'N'"));
    AddOffpos(4, "A", cols, QStringLiteral("1, '2025-01-01', 0, 'N'"));
    AddOffpos(5, "A", cols, QStringLiteral("1, '2025-01-01', 14, 'N'"));
    AddOffpos(6, "A", cols, QStringLiteral("1, '2025-02-25', 14, 'N'"));
    TModelClockScope clock([] { return OpDay(2025, 3, 1); });
    op->Open();
    QMap<int, int> status;
    for (op->First(); !op->Eof(); op->Next())
        status[op->Get_LFDNR()] = op->Get_clcSTATUS();
    EXPECT_EQ(status, (QMap<int, int>{{1, 0}, {2, 4}, {3, 1}, {4, 2}, {5, 3}, {6, 2}}));
}

TEST_F(OpenItems, CalculatedAddressAndKind)
{
    AddAdresse(1, "K", QStringLiteral("10001"), QStringLiteral("NAME"), QStringLiteral("'Adresse'"));
    AddAuftrag(1, "A", 7, QStringLiteral("1"), QStringLiteral("NAME, KUNDENNR"), QStringLiteral("'Beleg', '20002'"));
    AddAuftrag(2, "A", 10, QStringLiteral("2"));
    AddAuftrag(3, "B", 3, QStringLiteral("3"));
    AddOffpos(1, "A", QStringLiteral("KUNDENLFDNR"), QStringLiteral("1"));
    AddOffpos(2, "A", QStringLiteral("KUNDENLFDNR, AUFTRAGLFDNR"), QStringLiteral("1, 1"));
    AddOffpos(3, "A", QStringLiteral("AUFTRAGLFDNR"), QStringLiteral("2"));
    AddOffpos(4, "B", QStringLiteral("AUFTRAGLFDNR"), QStringLiteral("3"));
    TZNObjHandle<TOffpos> op = TOffpos::GetObjHandle();
    op->Open();
    QMap<int, QString> rows;
    for (op->First(); !op->Eof(); op->Next())
        rows[op->Get_LFDNR()] = op->Get_clcNAME() + u'|' + op->Get_clcKUNDENNR() + u'|' + op->Get_clcATRART();
    // Item 1 has no document and takes name and number from the address; item 2 has both and the
    // document wins. Items 3 and 4 have neither a name in the document nor an address, so both
    // texts stay empty. The last part is "-" without a document, but also for the document created
    // with 10, and empty for the one created with 7.
    EXPECT_EQ(rows, (QMap<int, QString>{{1, QStringLiteral("Adresse|10001|-")},
                                         {2, QStringLiteral("Beleg|20002|")},
                                         {3, QStringLiteral("||-")},
                                         {4, QStringLiteral("||WE")}}));
}

TEST_F(OpenItems, PostDerivesPeriodAndDefaults)
{
    // ART is not set here: the sales object must supply the "A" itself, whereas the light object
    // below is given its kind by hand.
    TZNObjHandle<TOffposAtr> op = TOffposAtr::GetObjHandle();
    op->OpenEmpty();
    op->Insert();
    op->Set_DATUM(OpDay(2010, 1, 1));
    op->Post();
    TZNObjHandle<TQOffpos> q = TQOffpos::GetObjHandle();
    q->OpenEmpty();
    q->Insert();
    q->Set_ART(QStringLiteral("B"));
    q->Post();
    // 1 January 2010 is a Friday and belongs to ISO week 53 of the year before, yet JAHR stays the
    // calendar year, so 2010 stands beside week 53. The item without a date gets the period of
    // late December 1899. A default left NULL would turn the whole text into NULL and fail the
    // comparison.
    EXPECT_EQ(Column(QStringLiteral("select ART || JAHR || '|' || MONAT || '|' || WOCHE || '|' || QUARTAL || '|' || "
                                    "MAHNSTUFE || UNEINBRINGLICH || LASTSCHRIFTRETOUR from OFFPOS order by LFDNR")),
              (QStringList{QStringLiteral("A2010|1|53|1|0NN"), QStringLiteral("B1899|12|52|4|0NN")}));
}

TEST_F(OpenItems, PostWritesBackOnlyTheJoinedColumnsChanged)
{
    AddAdresse(1, "K", QStringLiteral("10001"), QStringLiteral("NAME, UMSATZ"), QStringLiteral("'Meier', 100"));
    AddAuftrag(1, "A", 4, QStringLiteral("1"), QStringLiteral("NAME, ERLEDIGT"), QStringLiteral("'Beleg', 'N'"));
    AddOffpos(1, "A", QStringLiteral("KUNDENLFDNR, AUFTRAGLFDNR"), QStringLiteral("1, 1"));
    TZNObjHandle<TOffpos> op = TOffpos::GetObjHandle();
    op->Open();
    ASSERT_TRUE(op->ExistsDS());
    // Another workstation saves both meanwhile (new names, new stamps); the post keeps what it saved.
    ExecOther(QStringLiteral("update ADRESSEN set NAME='Neu', GEAENDERTAM='2024-05-01 10:00:00' where LFDNR=1"));
    ExecOther(QStringLiteral("update AUFTRAG set NAME='Neu', GEAENDERTAM='2024-05-01 10:00:00' where LFDNR=1"));
    op->Edit();
    // One change goes to each joined table. The object still holds the old name of both records,
    // so writing back whole rows instead of changed columns would replace "Neu" with the names
    // loaded at Open.
    op->Set_ATRERLEDIGT(true);
    op->Set_BCD_ADRUMSATZ(OpBcd("150.5"));
    op->Post();
    EXPECT_EQ(Column(QStringLiteral("select NAME || '|' || UMSATZ from ADRESSEN")),
              QStringList{QStringLiteral("Neu|150.500000")});
    EXPECT_EQ(Column(QStringLiteral("select NAME || '|' || ERLEDIGT from AUFTRAG")), QStringList{QStringLiteral("Neu|J")});

    // The same column saved by the other workstation meanwhile is not
    // overwritten: the post fails, and in its transaction nothing is written.
    op->AutoTransaction = true;
    op->Edit();
    // This must come after Edit: the object then still knows 150.5 as the old value while the
    // database holds 175, and that difference is what the post has to notice.
    ExecOther(QStringLiteral("update ADRESSEN set UMSATZ=175 where LFDNR=1"));
    op->Set_BCD_ADRUMSATZ(OpBcd("200"));
    // A change to the second table that nobody else touched. It must disappear with the failed
    // post too, so ERLEDIGT is still J afterwards.
    op->Set_ATRERLEDIGT(false);
    EXPECT_THROW(op->Post(), EDSChangedException);
    op->Cancel();
    EXPECT_EQ(Column(QStringLiteral("select '' || UMSATZ from ADRESSEN")), QStringList{QStringLiteral("175.000000")});
    EXPECT_EQ(Column(QStringLiteral("select ERLEDIGT from AUFTRAG")), QStringList{QStringLiteral("J")});
}

TEST_F(OpenItems, LightObjectFilters)
{
    AddAdresse(1, "K", QStringLiteral("10001"));
    AddAdresse(2, "L", QStringLiteral("70001"));
    AddOffpos(1, "A", QStringLiteral("AUFTRAGLFDNR, KUNDENLFDNR"), QStringLiteral("NULL, 1"));
    AddOffpos(2, "B", QStringLiteral("KUNDENLFDNR"), QStringLiteral("2"));
    TZNObjHandle<TQOffpos> op = TQOffpos::GetObjHandle();
    EXPECT_EQ(Selected(*op), (QList<int>{1, 2}));
    op->Set_FltKundenLfdnr(1);
    EXPECT_EQ(Selected(*op), QList<int>{1});
    // The number is passed as a parameter and not written into the text, so setting the filter to
    // 2 afterwards only needs another value, and it replaces the 1 instead of adding a second
    // condition.
    EXPECT_TRUE(op->QuerySlave().Where.endsWith(QStringLiteral("OFFPOS.KUNDENLFDNR=:KUNDENLFDNR")));
    op->Set_FltKundenLfdnr(2);
    EXPECT_EQ(Selected(*op), QList<int>{2});
}

TEST_F(OpenItems, SingleRecordModeStepsByDocumentNumberWithinTheKind)
{
    // Documents numbered out of record order; a purchase document between them.
    AddAuftrag(1, "A", 4, QStringLiteral("30"));
    AddAuftrag(2, "A", 4, QStringLiteral("10"));
    AddAuftrag(3, "B", 2, QStringLiteral("20"));
    AddAuftrag(4, "A", 6, QStringLiteral("200"));
    for (int i = 1; i <= 4; ++i)
        AddOffpos(10 + i, i == 3 ? "B" : "A", QStringLiteral("AUFTRAGLFDNR"), QString::number(i));
    // Returns seven numbers: five from walking forward, one after Last and one after Prior. Five
    // steps are more than there are records, so the surplus calls of Next show that the object
    // stays on the last one. Trimming keeps any padding of the number out of the comparison.
    auto steps = [](TCustomOffpos &op) {
        op.EnableSingleDS();
        QStringList numbers;
        op.First();
        for (int i = 0; i < 5; ++i) {
            numbers << op.Get_ATRAUFTRAGNR().trimmed();
            op.Next();
        }
        op.Last();
        numbers << op.Get_ATRAUFTRAGNR().trimmed();
        op.Prior();
        numbers << op.Get_ATRAUFTRAGNR().trimmed();
        return numbers;
    };
    TZNObjHandle<TOffposAtr> sales = TOffposAtr::GetObjHandle();
    // The order is by numeric size: plain text order would put "200" before "30". The purchase
    // document 20 is skipped here, while the object for both kinds below stops at it.
    EXPECT_EQ(steps(*sales), (QStringList{QStringLiteral("10"), QStringLiteral("30"), QStringLiteral("200"),
                                          QStringLiteral("200"), QStringLiteral("200"), QStringLiteral("200"),
                                          QStringLiteral("30")}));
    TZNObjHandle<TOffpos> both = TOffpos::GetObjHandle();
    EXPECT_EQ(steps(*both), (QStringList{QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("30"),
                                         QStringLiteral("200"), QStringLiteral("200"), QStringLiteral("200"),
                                         QStringLiteral("30")}));
}

// The program INI's "UseFloatField" would turn the money columns into
// floating point: the finance objects keep exact decimals whatever it says.
TEST_F(OpenItems, MoneyStaysExactWhateverUseFloatFieldSays)
{
    // Declared outside the block so that the objects outlive the switch: they are fetched while it
    // is on and used after the block has put the old value back.
    TZNObjHandle<TOffpos> op;
    TZNObjHandle<TQUmsatz> zahlung;
    TZNObjHandle<TFibu> fibu;
    {
        const auto floatFields = TemporaryValue(PrgData().UseFloatField, true);
        op = TOffpos::GetObjHandle();
        zahlung = TQUmsatz::GetObjHandle();
        fibu = TFibu::GetObjHandle();
    }
    // The three classes differ, and a braced list in a range loop needs one element type, hence
    // the casts to the common base.
    for (const TZNDBObject *object : {static_cast<const TZNDBObject *>(op.get()),
                                      static_cast<const TZNDBObject *>(zahlung.get()),
                                      static_cast<const TZNDBObject *>(fibu.get())})
        for (const auto &field : object->WorkDataset().Fields())
            EXPECT_NE(field->DataType(), TFieldType::ftFloat) << field->FieldName().toStdString();
    op->OpenEmpty();
    op->Insert();
    op->Set_BCD_AUFTRAGSWERT(OpBcd("123456789.123456"));
    op->Set_BCD_GEZAHLT(OpBcd("0.1"));
    op->Set_BCD_GUTSCHRIFT(OpBcd("0.2"));
    op->CalcOP();
    op->Post();
    // The database subtracts exactly: 123456789.123456 - 0.1 - 0.2 = 123456788.823456.
    // OFFENERBETRAG comes back as 123456788.8235, the same amount rounded to four decimals and
    // printed with six.
    EXPECT_EQ(Column(QStringLiteral("select AUFTRAGSWERT || '|' || (AUFTRAGSWERT - GEZAHLT - GUTSCHRIFT) || '|' || "
                                    "OFFENERBETRAG from OFFPOS")),
              QStringList{QStringLiteral("123456789.123456|123456788.823456|123456788.823500")});
}

// GEZAHLT holds all money received, so a payment beyond the invoice leaves
// OFFENERBETRAG below zero by the dunning fee and interest it paid (the fee
// first): the open amount as the customer's account stands counts them as
// paid, on the row and in the list's sort order alike.
TEST_F(OpenItems, TheOpenAmountCountsTheFeeAndInterestThatPaymentsBeyondTheInvoicePaid)
{
    // Offen, Gebuehr and Zinsen are stored; the other three are the expected results. In row 3 the
    // 6.00 beyond the invoice pay the fee of 5.00 and 1.00 of the interest, leaving 0.53 and an
    // open amount of 0. In row 4 the 16.53 cover both charges, 6.53 together, and 10.00 remain as
    // credit. Lfdnr must stay the position plus one, because the loop below finds its case by it.
    const struct {
        int Lfdnr;
        const char *Offen, *Gebuehr, *Zinsen;
        const char *Gezeigt, *GebuehrOffen, *ZinsenOffen;
    } faelle[] = {
        {1, "119.00", "5.00", "1.53", "119.00", "5.00", "1.53"},   // nothing paid
        {2, "-3.00", "5.00", "1.53", "0.00", "2.00", "1.53"},      // part of the fee paid
        {3, "-6.00", "5.00", "1.53", "0.00", "0.00", "0.53"},      // the fee and part of the interest
        {4, "-16.53", "5.00", "1.53", "-10.00", "0.00", "0.00"},   // both, and 10,00 credit
        {5, "-11.00", "5.00", "0.00", "-6.00", "0.00", "0.00"},    // a fee only
        {6, "-20.00", "0.00", "0.00", "-20.00", "0.00", "0.00"},   // a credit without charges
    };
    for (const auto &f : faelle)
        AddOffpos(f.Lfdnr, "A", QStringLiteral("OFFENERBETRAG, MAHNGEBUEHR, MAHNZINSBETRAG"),
                  QStringLiteral("%1, %2, %3").arg(QLatin1String(f.Offen), QLatin1String(f.Gebuehr),
                                                   QLatin1String(f.Zinsen)));
    TZNObjHandle<TOffpos> op = TOffpos::GetObjHandle();
    // LFDNR as second key fixes the order of items 2 and 3, which both show 0.00.
    op->OrderBy(TOrderByData{TZNDBObject::OrderByFieldData(QStringLiteral("clcOFFENERBETRAG"), false),
                             TZNDBObject::OrderByFieldData(QStringLiteral("LFDNR"), false)});
    op->Open();
    QList<int> reihenfolge;
    for (op->First(); !op->Eof(); op->Next()) {
        const auto &f = faelle[op->Get_LFDNR() - 1];
        SCOPED_TRACE(f.Lfdnr);
        const TOpMahnkosten kosten = op->Mahnkosten();
        EXPECT_EQ(op->Get_BCD_clcOFFENERBETRAG(), OpBcd(f.Gezeigt));
        EXPECT_EQ(kosten.Offen, OpBcd(f.Gezeigt));
        EXPECT_EQ(kosten.GebuehrOffen, OpBcd(f.GebuehrOffen));
        EXPECT_EQ(kosten.ZinsenOffen, OpBcd(f.ZinsenOffen));
        reihenfolge << op->Get_LFDNR();
    }
    // The shown amounts run -20, -10, -6, 0, 0, 119. Sorting by the stored column would put item 3
    // with -6.00 before item 2 with -3.00, so this pair tells the two orders apart.
    EXPECT_EQ(reihenfolge, (QList<int>{6, 4, 5, 2, 3, 1})) << "sorted by the amount shown";
}
