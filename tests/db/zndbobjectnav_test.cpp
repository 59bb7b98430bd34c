// Moving through a table object: single-record navigation by key, finding
// with packet fetching and a time limit, copying rows.

#include "objecttestdb.h"

#include "base/assertion.h"
#include "db/clientdataset.h"
#include "db/sqlsingleds.h"

namespace {

// Checks how a table object moves through ADRESSEN, from the generated SQL up to the object's own
// methods. SetUp loads three rows whose KUNDENNR order is not their LFDNR order, so a step that
// followed the wrong column would land on a different row. The first test asks the navigator for
// its statements and keys, the second runs the same kind of steps through the object, and the
// others cover finding by key in partly loaded data and copying a row. Each test starts from these
// three rows and adds what else it needs.
class ObjectNavigation : public ObjectLayerTest {
protected:
    void SetUp() override
    {
        ObjectLayerTest::SetUp();
        // The ID column KUNDENNR orders differently from the key.
        Data->AddRow(1, QStringLiteral("Müller"), 30, QStringLiteral("Berlin"));
        // Ascending KUNDENNR (10, 20, 30) visits the keys 2, 3, 1. With only Berlin allowed it
        // visits 3, then 1.
        Data->AddRow(2, QStringLiteral("Meier"), 10, QStringLiteral("Hamburg"));
        Data->AddRow(3, QStringLiteral("Albers"), 20, QStringLiteral("Berlin"));
    }
};

} // namespace

TEST_P(ObjectNavigation, TheStatementsOfSingleRecordNavigation)
{
    TSQLSingleDS navigator;
    navigator.SetZNDBProvider(&Data->Provider());
    navigator.SetKeyFeld(QStringLiteral("LFDNR"));
    navigator.SetTabellenname(QStringLiteral("ADRESSEN"));
    EXPECT_EQ(navigator.FirstSQL(), ""); // the ID column is still missing
    EXPECT_THROW(navigator.First(), Exception);
    try {
        // The key is already LFDNR, so this setter has to raise. FAIL() leaves the test body,
        // which means it is reached only if nothing was thrown.
        navigator.SetIDFeld(QStringLiteral("LFDNR"));
        FAIL();
    } catch (const EAssertionFailed &e) {
        EXPECT_EQ(e.Message(), "ID und Key dürfen nicht identisch sein!");
    }
    navigator.SetIDFeld(QStringLiteral("KUNDENNR"));
    navigator.SetFilter(QStringLiteral("ORT='Berlin'"));
    // The filter stands in both places for a reason: inside, it limits which KUNDENNR can be the
    // minimum; outside, it keeps out a row from another town that has the same KUNDENNR.
    EXPECT_EQ(navigator.FirstSQL(), "select ADRESSEN.LFDNR from ADRESSEN  where KUNDENNR=(select min(KUNDENNR) from "
                                    "ADRESSEN  where ORT='Berlin') and ORT='Berlin'");
    // The parameter :KUNDENNR carries the current row's value. Prior takes the largest value below
    // it, Next the smallest above it.
    EXPECT_EQ(navigator.PriorSQL(), "select ADRESSEN.LFDNR from ADRESSEN  where KUNDENNR=(select max(KUNDENNR) from "
                                    "ADRESSEN  where KUNDENNR<:KUNDENNR  and ORT='Berlin') and ORT='Berlin'");
    EXPECT_EQ(navigator.NextSQL(), "select ADRESSEN.LFDNR from ADRESSEN  where KUNDENNR=(select min(KUNDENNR) from "
                                   "ADRESSEN  where KUNDENNR>:KUNDENNR  and ORT='Berlin') and ORT='Berlin'");
    EXPECT_EQ(navigator.LastSQL(), "select ADRESSEN.LFDNR from ADRESSEN  where KUNDENNR=(select max(KUNDENNR) from "
                                   "ADRESSEN  where ORT='Berlin') and ORT='Berlin'");
    // Berlin has KUNDENNR 20 (key 3) and 30 (key 1). Meier's 10 would be the minimum of the whole
    // table, but the filter removes it.
    EXPECT_EQ(navigator.First(), 3);
    EXPECT_EQ(navigator.Last(), 1);
    // Without a current record: the first and the last row.
    EXPECT_EQ(navigator.Prior(), 3);
    EXPECT_EQ(navigator.Next(), 1);

    // A join orders by a column of the joined table; the current value comes from a field given.
    Data->AddGroup(1, QStringLiteral("B-Gruppe"));
    Data->AddGroup(2, QStringLiteral("A-Gruppe"));
    Data->AddGroup(3, QStringLiteral("C-Gruppe"));
    // Each address gets the group with its own number, so ordering by group name (A, B, C) visits
    // the keys 2, 1, 3.
    Data->Exec(QStringLiteral("update ADRESSEN set GRUPPELFDNR=LFDNR"));
    navigator.SetFilter(QString());
    navigator.SetFromAddon(QStringLiteral("left outer join GRUPPE G on G.LFDNR=ADRESSEN.GRUPPELFDNR"));
    navigator.SetIDFeld(QStringLiteral("BEZEICHNUNG"));
    // With an empty filter both conditions disappear, while the join is repeated in the subquery
    // because BEZEICHNUNG comes from GRUPPE.
    EXPECT_EQ(navigator.FirstSQL(), "select ADRESSEN.LFDNR from ADRESSEN left outer join GRUPPE G on "
                                    "G.LFDNR=ADRESSEN.GRUPPELFDNR where BEZEICHNUNG=(select min(BEZEICHNUNG) from "
                                    "ADRESSEN left outer join GRUPPE G on G.LFDNR=ADRESSEN.GRUPPELFDNR)");
    TZNObjHandle<TAdressen> adressen = TAdressen::GetObjHandle();
    ASSERT_TRUE(adressen->OpenLfdnr(2));
    navigator.WorkDataset = &adressen->WorkDataset();
    // The object calls the joined column GRBEZEICHNUNG, not BEZEICHNUNG, so the navigator must be
    // told which field holds the current value.
    navigator.IDSourceField = &adressen->FieldByName(QStringLiteral("GRBEZEICHNUNG"));
    EXPECT_EQ(navigator.Next(), 1);
    EXPECT_EQ(navigator.Prior(), 2); // no smaller name: the first row
    ASSERT_TRUE(adressen->OpenLfdnr(1));
    // The navigator only returns keys and does not move the object. From B-Gruppe, Next gives 3
    // and Prior gives 2; had Next moved the object to C-Gruppe, Prior would give 1.
    EXPECT_EQ(navigator.Next(), 3);
    EXPECT_EQ(navigator.Prior(), 2);
}

TEST_P(ObjectNavigation, SingleRecordModeMovesByKey)
{
    TZNObjHandle<TAdressen> adressen = TAdressen::GetObjHandle();
    adressen->EnableSingleDS();
    ASSERT_NE(adressen->SingleDS(), nullptr);
    // Switching the mode on loads no row; the first navigation call does that.
    EXPECT_FALSE(adressen->ExistsDS());
    EXPECT_TRUE(adressen->IsEmpty());
    // Next on an empty object gives the last row.
    adressen->Next();
    EXPECT_EQ(adressen->Get_LFDNR(), 1);
    adressen->First();
    EXPECT_EQ(adressen->Get_LFDNR(), 2);
    // Prior on the first row stays there.
    adressen->Prior();
    EXPECT_EQ(adressen->Get_LFDNR(), 2);
    adressen->Next();
    EXPECT_EQ(adressen->Get_LFDNR(), 3);
    // Only the current row is held, whatever the size of the table.
    EXPECT_EQ(adressen->WorkDataset().RecordCount(), 1);
    adressen->Last();
    EXPECT_EQ(adressen->Get_LFDNR(), 1);
    // With one row loaded, Eof and Bof cannot tell where the table ends, so they raise. A loop
    // that runs until Eof does not work in this mode.
    EXPECT_THROW(adressen->Eof(), EAssertionFailed);
    EXPECT_THROW(adressen->Bof(), EAssertionFailed);
    EXPECT_TRUE(adressen->FindLfdnr(3));
    EXPECT_EQ(adressen->NAME(), "Albers");

    // Deleting shows the previous record.
    adressen->Delete();
    // Albers had KUNDENNR 20; the next smaller value is 10, which is key 2.
    EXPECT_EQ(adressen->Get_LFDNR(), 2);
    EXPECT_EQ(Data->Value(QStringLiteral("select count(*) from ADRESSEN")).toInt(), 2);

    // Init leaves the mode.
    adressen->Init();
    EXPECT_EQ(adressen->SingleDS(), nullptr);
}

TEST_P(ObjectNavigation, FindingWithPacketsAndATimeLimit)
{
    // Together with SetUp this makes 60 rows, three packets of 20. The two-digit padding keeps the
    // names in numeric order when sorted as text.
    for (int i = 4; i <= 60; ++i)
        Data->AddRow(i, QStringLiteral("Zeile %1").arg(i, 2, 10, QChar(u'0')), 100 + i);
    TZNObjHandle<TAdressen> adressen = TAdressen::GetObjHandle();
    adressen->EnableFetchDynamic(5); // at least 20 a packet
    ASSERT_NE(adressen->ClientDataSet(), nullptr);
    EXPECT_EQ(adressen->ClientDataSet()->PacketRecords(), 20);
    adressen->Open();
    EXPECT_EQ(adressen->WorkDataset().RecordCount(), 20);
    int onData = 0;
    // Set after Open, so that the counter covers only the finds below.
    adressen->OnData = [&onData](TZNDBObject &) { ++onData; };
    // Row 55 is not in the first packet, so more must be fetched. OnData still fires once, for the
    // row found, and not once per packet.
    EXPECT_TRUE(adressen->FindLfdnr(55));
    EXPECT_EQ(onData, 1);
    EXPECT_EQ(adressen->NAME(), "Zeile 55");
    // Asking for the row that is already current leaves the counter at 1.
    EXPECT_TRUE(adressen->QFindLfdnr(55));
    EXPECT_EQ(onData, 1);
    EXPECT_FALSE(adressen->FindLfdnr(99));

    // The first row is found at once; any other row needs time.
    EXPECT_EQ(adressen->FindLfdnrTimeOut(3, 0), 0); // Albers comes first
    // The result is 0 for found, 1 for a key that does not exist and 2 when the time ran out
    // first. Code 2 therefore does not say that the row is missing.
    EXPECT_EQ(adressen->FindLfdnrTimeOut(60, 0), 2);
    EXPECT_EQ(adressen->FindLfdnrTimeOut(60, 30), 0);
    EXPECT_EQ(adressen->FindLfdnrTimeOut(99, 30), 1);

    adressen->DisableFetchDynamic();
    adressen->Open();
    EXPECT_EQ(adressen->WorkDataset().RecordCount(), 60);
}

TEST_P(ObjectNavigation, AssignCopiesTheRowFieldByField)
{
    TZNObjHandle<TAdressen> source = TAdressen::GetObjHandle();
    TZNObjHandle<TAdressen> target = TAdressen::GetObjHandle();
    ASSERT_TRUE(source->OpenLfdnr(3));
    target->OpenEmpty();
    target->Insert();
    // Insert has already assigned a key. It is saved here because Assign copies LFDNR too and
    // overwrites it with 3.
    const int newKey = target->Get_LFDNR();
    target->Assign(*source);
    EXPECT_EQ(target->NAME(), "Albers");
    EXPECT_EQ(target->Get_LFDNR(), 3);
    // Without this the new row would be posted under key 3, which the source row already uses.
    target->Set_LFDNR(newKey);
    target->Post(); // the generator was behind the table: the key is repaired
    // The key is read from the object again, since Post may have replaced newKey.
    EXPECT_EQ(Data->Value(QStringLiteral("select NAME from ADRESSEN where LFDNR=%1").arg(target->Get_LFDNR())).toString(),
              "Albers");
    EXPECT_EQ(Data->Value(QStringLiteral("select count(*) from ADRESSEN")).toInt(), 4);
}

INSTANTIATE_TEST_SUITE_P(BothLayers, ObjectNavigation, ::testing::Values("IBObjects", "DBExpress"));
