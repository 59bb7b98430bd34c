// Table objects on an embedded database through both access layers: opening,
// counting, paging, finding by key, the writes of a row, re-reading, locks,
// lost updates, key collisions and transactions.

#include "objecttestdb.h"

#include "base/zdintlist.h"
#include "base/zdmsgboxscript.h"
#include "base/zndb.h"
#include "db/fbstatement.h"
#include "db/fbtransaction.h"
#include "db/zndefaultgenerator.h"

namespace {

// Fixture for tests that run once per access layer, "IBObjects" and "DBExpress". The helpers read
// and write through Data's own queries, not through the object under test, so an expectation about
// the table does not depend on the result that object has cached.
class TableObject : public ObjectLayerTest {
protected:
    // The rows of ADRESSEN as "LFDNR:NAME" in key order.
    QStringList Rows()
    {
        // A fresh query each call, so what comes back is the table's present content and not an
        // earlier result.
        std::unique_ptr<TZNDBQuery> query =
            Data->Provider().GetZNDBQuery(QStringLiteral("select LFDNR, NAME from ADRESSEN order by LFDNR"), false);
        QStringList rows;
        query->Dataset().Open();
        for (; !query->Dataset().Eof(); query->Dataset().Next())
            rows << query->Dataset().Fields()[0].AsString() + u':' + query->Dataset().Fields()[1].AsString();
        query->Dataset().Close();
        return rows;
    }

    // The names of the object's result, in its order.
    static QStringList Names(TZNDBObject &object)
    {
        QStringList names;
        // Walks the result and leaves the cursor at Eof. A test that wants a row's values
        // afterwards has to position the object again, for instance with FindLfdnr.
        for (object.First(); !object.Eof(); object.Next())
            names << object.FieldByName(QStringLiteral("NAME")).AsString();
        return names;
    }

    // Inserts keys 1 to count with KUNDENNR 1001 onwards. Key order and name order are the same
    // here, which lets the paging test tell from a name where a page begins.
    void AddManyRows(int count)
    {
        // One transaction around the whole loop; the rows are committed together after the last
        // insert.
        Data->Provider().StartTransaction();
        std::unique_ptr<TZNDBQuery> insert = Data->Provider().GetZNDBQuery(
            QStringLiteral("insert into ADRESSEN (LFDNR, KUNDENNR, NAME) values (:LFDNR, :KUNDENNR, :NAME)"), false);
        for (int i = 1; i <= count; ++i) {
            insert->Params()[0].SetValue(i);
            insert->Params()[1].SetValue(1000 + i);
            // Padded to three digits: 7 becomes "Name 007". Unpadded, "Name 10" would sort before
            // "Name 2" and the pages would start on other names.
            insert->Params()[2].SetValue(QStringLiteral("Name %1").arg(i, 3, 10, QChar(u'0')));
            insert->ExecSQL();
        }
        Data->Provider().Commit();
    }

    // Three rows whose name order (3, 2, 1) is the reverse of their key order, so a result in the
    // wrong order shows. Two rows share the town Berlin, which gives sorting by ORT a tie to
    // break.
    void AddThreeRows()
    {
        Data->AddGroup(7, QStringLiteral("Stammkunden"));
        // The one row with a group; the other two have none and still have to appear through the
        // outer join.
        Data->AddRow(1, QStringLiteral("Müller"), 10001, QStringLiteral("Berlin"), 7);
        Data->AddRow(2, QStringLiteral("Meier"), 10002, QStringLiteral("Hamburg"));
        // The empty QVariant leaves KUNDENNR null. The customer class at the end of the first test
        // loses exactly this row.
        Data->AddRow(3, QStringLiteral("Albers"), QVariant(), QStringLiteral("Berlin"));
    }
};

} // namespace

TEST_P(TableObject, OpensCountsFindsAndReopensByKey)
{
    AddThreeRows();
    TZNObjHandle<TAdressen> adressen = TAdressen::GetObjHandle();
    EXPECT_FALSE(adressen->ExistsDS());
    adressen->Open();
    // No order was set, so this is the default one, by NAME.
    EXPECT_EQ(Names(*adressen), (QStringList{"Albers", "Meier", "Müller"}));
    EXPECT_EQ(adressen->GetCount(), 3);
    // The joined group comes along.
    ASSERT_TRUE(adressen->FindLfdnr(1));
    EXPECT_EQ(adressen->FieldByName(QStringLiteral("GRBEZEICHNUNG")).AsString(), "Stammkunden");
    EXPECT_FALSE(adressen->FindLfdnr(99));

    // A lower-case "m" has to find "Meier" and "Müller": the name filter ignores case.
    adressen->FltName->Set_Value(QStringLiteral("m"));
    adressen->Set_Filterart(1);
    adressen->Open();
    EXPECT_EQ(Names(*adressen), (QStringList{"Meier", "Müller"}));
    EXPECT_EQ(adressen->GetCount(), 2);

    // Key 0 opens nothing and leaves the result as it was.
    EXPECT_FALSE(adressen->OpenLfdnr(0));
    EXPECT_EQ(adressen->WorkDataset().RecordCount(), 2);

    // Repeated key opens generate the select once and change only the parameter.
    ASSERT_TRUE(adressen->OpenLfdnr(2));
    // Taken after the first key open, so that the opens with 3, 42 and 1 below can be held against
    // it.
    const int generations = adressen->SelectGenerations();
    EXPECT_EQ(adressen->NAME(), "Meier");
    // The name filter "m" is still set, yet "Albers" is found: a key open goes by the key and
    // leaves the name filter out.
    ASSERT_TRUE(adressen->OpenLfdnr(3));
    EXPECT_EQ(adressen->NAME(), "Albers");
    // A key without a row returns false, but it too runs the prepared select with a new parameter
    // and must not raise the count of generations.
    EXPECT_FALSE(adressen->OpenLfdnr(42));
    // Finding after a key open reopens by key instead of scanning.
    EXPECT_TRUE(adressen->FindLfdnr(1));
    EXPECT_EQ(adressen->NAME(), "Müller");
    EXPECT_EQ(adressen->SelectGenerations(), generations);
    EXPECT_TRUE(adressen->OpenedByKey());
    // Counting after a key open counts with the key; the next open regenerates.
    EXPECT_EQ(adressen->GetCount(), 1);
    adressen->Open();
    // The key select does not fit a list, so the open has to build a new one. How many generations
    // that takes is left open.
    EXPECT_GT(adressen->SelectGenerations(), generations);

    // The customer class adds its own condition to the same model.
    TZNObjHandle<TKunde> kunden = TKunde::GetObjHandle();
    kunden->Open();
    // "Albers" has no KUNDENNR and drops out.
    EXPECT_EQ(Names(*kunden), (QStringList{"Meier", "Müller"}));
}

TEST_P(TableObject, EmptyOpenAndOrder)
{
    AddThreeRows();
    TZNObjHandle<TAdressen> adressen = TAdressen::GetObjHandle();
    // The dataset is open and has its fields but no rows, so a form can start an insert without
    // loading the list.
    adressen->OpenEmpty();
    EXPECT_TRUE(adressen->Get_Active());
    EXPECT_TRUE(adressen->IsEmpty());
    EXPECT_FALSE(adressen->ExistsDS());
    // In insert state an empty result holds a row.
    adressen->Insert();
    EXPECT_TRUE(adressen->ExistsDS());
    adressen->Cancel();
    const int generations = adressen->SelectGenerations();
    adressen->Open();
    // The select of the empty open carries its own condition and cannot be used again; one new
    // generation has to be enough.
    EXPECT_EQ(adressen->SelectGenerations(), generations + 1);
    EXPECT_EQ(adressen->WorkDataset().RecordCount(), 3);

    // The descending flag applies to both fields. Hamburg (2) comes first, then the two Berlin
    // rows by falling key: 3, then 1.
    adressen->OrderBy({&adressen->FieldByName(QStringLiteral("ORT")), &adressen->FieldByName(QStringLiteral("LFDNR"))},
                      true);
    EXPECT_EQ(adressen->QuerySlave().OrderByText, "ADRESSEN.ORT desc,ADRESSEN.LFDNR desc");
    // There is no Open in between: the changed order reaches the result by itself.
    EXPECT_EQ(Names(*adressen), (QStringList{"Meier", "Albers", "Müller"}));
    // An empty field list brings back the default order. The type is written out because OrderBy
    // also takes a TOrderByData.
    adressen->OrderBy(std::vector<TField *>{}, false);
    EXPECT_EQ(adressen->QuerySlave().OrderByText, "ADRESSEN.NAME");
    EXPECT_EQ(Names(*adressen), (QStringList{"Albers", "Meier", "Müller"}));
    // GRBEZEICHNUNG is an alias in the result; the order text has to name the column behind it,
    // G.BEZEICHNUNG.
    adressen->OrderBy(TOrderByData{TZNDBObject::OrderByFieldData(QStringLiteral("GRBEZEICHNUNG"), false)});
    EXPECT_EQ(adressen->QuerySlave().OrderByText, "G.BEZEICHNUNG");
}

TEST_P(TableObject, PagesOfTwentyFive)
{
    AddManyRows(60);
    TZNObjHandle<TAdressen> adressen = TAdressen::GetObjHandle();
    EXPECT_TRUE(adressen->Get_CanPaging());
    // The return value is the index of the last page, counted from 0: 60 rows / 25 = 2, so there
    // are pages 0, 1 and 2.
    EXPECT_EQ(adressen->EnablePaging(25), 2);
    QList<int> sizes;
    QStringList firstNames;
    for (int page = 0; page <= 2; ++page) {
        adressen->SetPage(page);
        adressen->Open();
        sizes << adressen->WorkDataset().RecordCount();
        // Read straight after Open, which leaves the cursor on the first row of the page.
        firstNames << adressen->NAME();
    }
    EXPECT_EQ(sizes, (QList<int>{25, 25, 10}));
    EXPECT_EQ(firstNames, (QStringList{"Name 001", "Name 026", "Name 051"}));

    // With 50 rows the last page is empty.
    Data->Exec(QStringLiteral("delete from ADRESSEN where LFDNR > 50"));
    // 50 / 25 is 2 again, with pages 0 and 1 already holding all rows. The division is not
    // corrected for an exact multiple, so callers have to cope with an empty last page.
    EXPECT_EQ(adressen->EnablePaging(25), 2);
    adressen->SetPage(2);
    adressen->Open();
    EXPECT_TRUE(adressen->IsEmpty());
}

// The paging decision reads no further than it needs and is exact below it.
TEST_P(TableObject, CountUpToStopsBehindTheLimit)
{
    AddManyRows(60);
    TZNObjHandle<TAdressen> adressen = TAdressen::GetObjHandle();
    // The result is the smaller of the row count and Limit + 1. With 60 rows, limit 25 gives 26,
    // which means "more than 25", while limit 60 gives the exact 60.
    const struct {
        qint64 Limit, Expected;
    } cases[] = {{0, 1}, {25, 26}, {59, 60}, {60, 60}, {200, 60}};
    for (const auto &c : cases)
        EXPECT_EQ(adressen->CountUpTo(c.Limit), c.Expected) << c.Limit;
    adressen->Set_FltLFdnr(7); // the filter in force counts
    EXPECT_EQ(adressen->CountUpTo(200), 1);
    EXPECT_EQ(adressen->GetCount(), 1);
}

TEST_P(TableObject, KeyListsFollowFilterAndOrder)
{
    AddThreeRows();
    TZNObjHandle<TAdressen> adressen = TAdressen::GetObjHandle();
    adressen->Set_FltInvLfdnr(2);
    TzdIntegerList keys;
    adressen->GetLfdnrList(keys);
    // Row 2 is excluded and the rest follows the name order: Albers (3), Müller (1).
    EXPECT_EQ(keys.GetDelimText(), "3,1");
    // With true the values are added behind the keys already in the list. Müller's group 7
    // arrives; the null group of Albers adds no entry.
    adressen->GetLfdnrList(keys, QStringLiteral("GRUPPELFDNR"), true);
    EXPECT_EQ(keys.GetDelimText(), "3,1,7");
}

TEST_P(TableObject, AForwardOnlyObjectReadsWithoutCache)
{
    AddThreeRows();
    TZNObjHandle<TAdressen> forward = TAdressen::GetUDObjHandle();
    EXPECT_EQ(forward->ClientDataSet(), nullptr);
    forward->FltName->Set_Value(QStringLiteral("m"));
    forward->Set_Filterart(1);
    int onData = 0;
    forward->OnData = [&onData](TZNDBObject &) { ++onData; };
    forward->Open();
    QStringList names;
    // No First() here, unlike in Names(): without a cache the rows can be read in one direction,
    // from where Open left the cursor.
    for (; !forward->Eof(); forward->Next())
        names << forward->NAME();
    EXPECT_EQ(names, (QStringList{"Meier", "Müller"}));
    EXPECT_GE(onData, 2); // the wired dataset events reach the object
    // Counted after the result was read to its end, so the number cannot come from the cursor; the
    // filter still applies.
    EXPECT_EQ(forward->GetCount(), 2);
}

TEST_P(TableObject, InsertEditPostDeleteAndKickOut)
{
    AddThreeRows();
    Data->Generator->CanChange = true;
    // Makes 100 the key that the next Insert draws, well away from the three keys in the table.
    Data->Generator->SetID(100);
    TZNObjHandle<TAdressen> adressen = TAdressen::GetObjHandle();
    adressen->Open();

    // The clock is read before and after Insert, because the stamp is set inside it; the test can
    // then demand a range without knowing the exact time.
    const QDateTime beforeInsert = QDateTime::currentDateTime();
    adressen->Insert();
    const QDateTime afterInsert = QDateTime::currentDateTime();
    // The key is there as soon as Insert returns, before Post, so dependent rows could already
    // refer to it.
    EXPECT_EQ(adressen->Get_LFDNR(), 100);
    EXPECT_EQ(adressen->Get_ANGELEGTVON(), "TST");
    // Both stamps of the new row: the local time of one reading (stamp
    // fields in one layer, date-time fields in the other).
    const QDateTime angelegt = adressen->Get_ANGELEGTAM();
    EXPECT_TRUE(beforeInsert <= angelegt && angelegt <= afterInsert)
        << angelegt.toString(Qt::ISODateWithMs).toStdString();
    // Equal to the millisecond: both fields take the same reading, and a new row does not look
    // changed after its creation.
    EXPECT_EQ(adressen->Get_GEAENDERTAM(), angelegt);
    adressen->SetNAME(QStringLiteral("Neu"));
    adressen->Post();
    EXPECT_EQ(adressen->State(), TDataSetState::dsBrowse);
    EXPECT_EQ(Rows(), (QStringList{"1:Müller", "2:Meier", "3:Albers", "100:Neu"}));
    EXPECT_GE(adressen->Get_GEAENDERTAM(), angelegt);
    EXPECT_LE(adressen->Get_GEAENDERTAM(), QDateTime::currentDateTime());

    ASSERT_TRUE(adressen->FindLfdnr(2));
    adressen->Edit();
    adressen->SetNAME(QStringLiteral("Meyer"));
    adressen->Post();
    EXPECT_EQ(Data->Value(QStringLiteral("select NAME from ADRESSEN where LFDNR=2")).toString(), "Meyer");
    EXPECT_EQ(Data->Value(QStringLiteral("select GEAENDERTVON from ADRESSEN where LFDNR=2")).toString(), "TST");
    EXPECT_EQ(adressen->WorkDataset().ChangeCount(), 0); // the cache took the posted row

    ASSERT_TRUE(adressen->FindLfdnr(3));
    // Delete writes at once; no Post follows.
    adressen->Delete();
    EXPECT_EQ(Rows(), (QStringList{"1:Müller", "2:Meyer", "100:Neu"}));

    // KickOut takes the row out of the result only.
    ASSERT_TRUE(adressen->FindLfdnr(1));
    adressen->KickOut();
    EXPECT_FALSE(adressen->FindLfdnr(1));
    EXPECT_EQ(Rows(), (QStringList{"1:Müller", "2:Meyer", "100:Neu"}));
    // Three rows, one inserted, one deleted, one kicked out: two are left in the result while the
    // table has three.
    EXPECT_EQ(adressen->WorkDataset().RecordCount(), 2);
}

// Letters the database's character set lacks are refused before the
// write, each text field named with its letters; the row stays in its edit
// and is written once they are changed ("€" and "ó" it holds).
TEST_P(TableObject, TextTheCharacterSetCannotHoldIsRefusedAndTheEditStays)
{
    AddThreeRows();
    TZNObjHandle<TAdressen> adressen = TAdressen::GetObjHandle();
    adressen->Open();
    ASSERT_TRUE(adressen->FindLfdnr(2));
    adressen->Edit();
    // "Ł" and "ź" occur twice but are listed once, in the order they first appear. "ó" is in the
    // character set and must not be named.
    adressen->SetNAME(QStringLiteral("Łódź Ωmega Łódź"));
    try {
        adressen->Post();
        // Records the failure without leaving the test, so the state checks below still run.
        ADD_FAILURE() << "posted";
    } catch (const EUserMessage &e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral(": Ł, ź, Ω\r\n"))) << e.Message().toStdString();
        EXPECT_FALSE(e.Message().contains(QStringLiteral("ó"))) << e.Message().toStdString();
    }
    EXPECT_EQ(adressen->State(), TDataSetState::dsEdit);
    EXPECT_EQ(Data->Value(QStringLiteral("select NAME from ADRESSEN where LFDNR=2")).toString(), "Meier");
    adressen->SetNAME(QStringLiteral("Lódz 5 €"));
    adressen->Post();
    EXPECT_EQ(Data->Value(QStringLiteral("select NAME from ADRESSEN where LFDNR=2")).toString(), "Lódz 5 €");
}

TEST_P(TableObject, RefreshShowsAnotherUsersChangeWithoutWritingIt)
{
    AddThreeRows();
    TZNObjHandle<TAdressen> adressen = TAdressen::GetObjHandle();
    adressen->Open();
    ASSERT_TRUE(adressen->FindLfdnr(2));
    // A connection of its own plays the other user; its updates bypass the object and its stamps.
    std::unique_ptr<TFBDatabase> other = Data->SecondConnection();
    auto update = [&other](const QString &sql) { ExecOn(*other, sql); };
    // Plain SQL sets no stamp by itself, so the statement changes GEAENDERTAM explicitly, as
    // another user's Post would.
    update(QStringLiteral("update ADRESSEN set ORT='Bremen', GEAENDERTAM='2026-02-02 12:00:00' "
                                           "where LFDNR=2"));
    EXPECT_TRUE(adressen->RefreshRow());
    EXPECT_EQ(adressen->ORT(), "Bremen");
    EXPECT_EQ(adressen->State(), TDataSetState::dsBrowse);
    EXPECT_EQ(adressen->Get_GEAENDERTAM(), QDateTime(QDate(2026, 2, 2), QTime(12, 0)));
    // A Post would have written "TST" here. That "SQL" is still there shows that the re-read wrote
    // nothing.
    EXPECT_EQ(Data->Value(QStringLiteral("select GEAENDERTVON from ADRESSEN where LFDNR=2")).toString(), "SQL");
    // The re-read stamp is the one the next update checks.
    adressen->Edit();
    adressen->SetNAME(QStringLiteral("Meier-Bremen"));
    adressen->Post();
    EXPECT_EQ(Data->Value(QStringLiteral("select NAME from ADRESSEN where LFDNR=2")).toString(), "Meier-Bremen");

    // Re-reading another row returns to the current one.
    update(QStringLiteral("update ADRESSEN set ORT='Kiel' where LFDNR=1"));
    EXPECT_TRUE(adressen->RefreshARow(1));
    EXPECT_EQ(adressen->Get_LFDNR(), 2);
    ASSERT_TRUE(adressen->FindLfdnr(1));
    EXPECT_EQ(adressen->ORT(), "Kiel");

    // A whole refresh keeps the position.
    update(QStringLiteral("update ADRESSEN set ORT='Lübeck' where LFDNR=3"));
    ASSERT_TRUE(adressen->FindLfdnr(3));
    adressen->Refresh(true);
    EXPECT_EQ(adressen->Get_LFDNR(), 3);
    EXPECT_EQ(adressen->ORT(), "Lübeck");

    // A row deleted meanwhile is not found again.
    update(QStringLiteral("delete from ADRESSEN where LFDNR=3"));
    // A row that has gone is reported by the return value, not by an exception.
    EXPECT_FALSE(adressen->RefreshRow());
    other->Disconnect();
}

TEST_P(TableObject, ARowChangedByAnotherConnectionRaisesDatasetChanged)
{
    AddThreeRows();
    TZNObjHandle<TAdressen> adressen = TAdressen::GetObjHandle();
    adressen->Open();
    ASSERT_TRUE(adressen->FindLfdnr(2));
    // Edit starts before the other connection writes, so the object holds the old stamp when it
    // posts.
    adressen->Edit();
    adressen->SetNAME(QStringLiteral("Mine"));
    {
        std::unique_ptr<TFBDatabase> other = Data->SecondConnection();
        ExecOn(*other, 
            QStringLiteral("update ADRESSEN set NAME='Theirs', GEAENDERTAM='2026-03-03 09:00:00' where LFDNR=2"));
        other->Disconnect();
    }
    try {
        adressen->Post();
        FAIL() << "the lost update went unnoticed";
    } catch (const EDSChangedException &e) {
        // The whole text is compared, including the "(Dataset changed)" on its second line.
        EXPECT_EQ(e.Message(), QStringLiteral("Die Änderung wurde nicht gespeichert: Der Datensatz wurde inzwischen von "
                                              "einem anderen Benutzer geändert oder gelöscht.\r\n(Dataset changed)"));
    }
    // The edit is still there; nothing was overwritten.
    EXPECT_EQ(adressen->State(), TDataSetState::dsEdit);
    EXPECT_EQ(Data->Value(QStringLiteral("select NAME from ADRESSEN where LFDNR=2")).toString(), "Theirs");
    adressen->Cancel();
}

TEST_P(TableObject, ARowWithoutTimeStampCanBeSaved)
{
    // The trailing empty values leave the row without change stamp and user.
    Data->AddRow(5, QStringLiteral("Ohne Stempel"), QVariant(), QString(), QVariant(), QString());
    TZNObjHandle<TAdressen> adressen = TAdressen::GetObjHandle();
    ASSERT_TRUE(adressen->OpenLfdnr(5));
    EXPECT_FALSE(adressen->Get_GEAENDERTAM().isValid());
    adressen->Edit();
    adressen->SetORT(QStringLiteral("Köln"));
    // In SQL null equals nothing, so checking the stamp with a plain "=" would match no row and
    // report a conflict that never happened.
    adressen->Post();
    EXPECT_EQ(Data->Value(QStringLiteral("select ORT from ADRESSEN where LFDNR=5")).toString(), "Köln");
}

TEST_P(TableObject, AJoinedWriteBackThatFindsNoRowIsReported)
{
    AddThreeRows();
    TZNObjHandle<TAdressen> adressen = TAdressen::GetObjHandle();
    ASSERT_TRUE(adressen->OpenLfdnr(1));
    adressen->Edit();
    // The field belongs to the joined table, so Post has to update GRUPPE as well as ADRESSEN.
    adressen->FieldByName(QStringLiteral("GRBEZEICHNUNG")).SetAsString(QStringLiteral("Umbenannt"));
    // Deleted between the edit and Post: the update of GRUPPE then hits no row, which has to count
    // as a conflict and not pass silently.
    Data->Exec(QStringLiteral("delete from GRUPPE where LFDNR=7"));
    EXPECT_THROW(adressen->Post(), EDSChangedException);
    adressen->Cancel();
}

TEST_P(TableObject, AKeyCollisionMovesTheGeneratorBehindTheLargestKey)
{
    AddThreeRows(); // keys 1..3, the generator still at 0
    TZNObjHandle<TAdressen> adressen = TAdressen::GetObjHandle();
    adressen->Open();
    adressen->Insert();
    EXPECT_EQ(adressen->Get_LFDNR(), 1);
    adressen->SetNAME(QStringLiteral("Kollision"));
    // Key 1 is taken. Post looks up the largest key, 3, moves the generator behind it and writes
    // the row with key 4, without the caller noticing.
    adressen->Post();
    EXPECT_EQ(adressen->Get_LFDNR(), 4);
    // The next number is 5, so the following insert does not collide again.
    EXPECT_EQ(Data->Generator->GetFreezeID(), 5);
    EXPECT_FALSE(Data->Generator->CanChange);
    EXPECT_EQ(Data->Value(QStringLiteral("select NAME from ADRESSEN where LFDNR=4")).toString(), "Kollision");
}

TEST_P(TableObject, TheKeyCollisionRetryIsBounded)
{
    AddThreeRows();
    // A second key whose name marks it as primary: a new LFDNR cannot help.
    Data->Exec(QStringLiteral("alter table ADRESSEN add constraint ADRESSEN_NAME_PK unique (NAME)"));
    TZNObjHandle<TAdressen> adressen = TAdressen::GetObjHandle();
    adressen->Open();
    adressen->Insert();
    // The name is already in the table. Post takes the violated constraint for a key collision,
    // but a new LFDNR leaves the name as it is, so each further attempt would fail too.
    adressen->SetNAME(QStringLiteral("Meier"));
    try {
        adressen->Post();
        FAIL() << "an endless retry or a silent failure";
    } catch (const EZNKeyCollision &e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Der Datensatz konnte nicht gespeichert werden")))
            << e.Message().toStdString();
    }
    // The row is still in its insert after the failure; the user can correct it or cancel.
    EXPECT_EQ(adressen->State(), TDataSetState::dsInsert);
    adressen->Cancel();
    EXPECT_EQ(Data->Value(QStringLiteral("select count(*) from ADRESSEN")).toInt(), 3);
}

INSTANTIATE_TEST_SUITE_P(BothLayers, TableObject, ::testing::Values("IBObjects", "DBExpress"));
