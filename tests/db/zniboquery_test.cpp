// The native query dataset: parameters by name, preparing, live edits that
// stay in the dataset, packets from the open cursor and the object hooks.

#include "fbtestdatabase.h"

#include "common/dbtestsupport.h"
#include "db/zniboquery.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

void InsertArticles(TFBTestDatabase &t, int count)
{
    for (int i = 1; i <= count; ++i)
        t.Exec("INSERT INTO ARTIKEL (LFDNR, NAME, PREIS) VALUES (?, ?, ?)",
               {i, QStringLiteral("Artikel %1").arg(i), QVariant::fromValue(TBcd(i) / TBcd(4))});
}

} // namespace

TEST(ZNIBOQuery, ParametersByNameFollowTheText)
{
    TFBTestDatabase t;
    InsertArticles(t, 5);
    TZNIBOQuery q(&t.Db);
    q.SQL().Add("SELECT LFDNR FROM ARTIKEL");
    q.SQL().Add("WHERE LFDNR >= :VON AND LFDNR <= :BIS OR LFDNR = :VON * 10 -- :KOMMENTAR");
    q.SQL().Add("ORDER BY LFDNR");
    ASSERT_EQ(q.Params().Count(), 2); // a repeated name is one parameter; comments hold none
    EXPECT_EQ(q.Params()[0].Name(), "VON");
    q.ParamByName("VON").SetAsInteger(2);
    q.ParamByName("BIS").SetAsInteger(3);
    q.Open();
    EXPECT_EQ(Keys(q), (std::vector<int>{2, 3}));
    EXPECT_TRUE(q.Prepared());
    EXPECT_EQ(q.Params()[0].DataType(), TFieldType::ftInteger);

    // New values, same statement: closing and opening runs it again.
    q.Close();
    q.ParamByName("BIS").SetAsInteger(5);
    q.Open();
    EXPECT_EQ(Keys(q), (std::vector<int>{2, 3, 4, 5}));

    // Another text unprepares; parameters that keep their name keep their value.
    q.SetSQLText("SELECT LFDNR FROM ARTIKEL WHERE LFDNR > :VON ORDER BY LFDNR");
    EXPECT_FALSE(q.Active());
    EXPECT_FALSE(q.Prepared());
    ASSERT_EQ(q.Params().Count(), 1);
    EXPECT_EQ(q.ParamByName("VON").AsInteger(), 2);
    q.Open();
    EXPECT_EQ(Keys(q), (std::vector<int>{3, 4, 5}));
    EXPECT_THROW(q.ParamByName("BIS"), EDatabaseError);

    // The same text again only closes: the statement stays prepared and the
    // next open reads the rows as they are now.
    q.SetSQLText("SELECT LFDNR FROM ARTIKEL WHERE LFDNR > :VON ORDER BY LFDNR");
    EXPECT_FALSE(q.Active());
    EXPECT_TRUE(q.Prepared());
    t.Exec("DELETE FROM ARTIKEL WHERE LFDNR = 4", {});
    q.Open();
    EXPECT_EQ(Keys(q), (std::vector<int>{3, 5}));
    q.SQL().SetText("SELECT LFDNR FROM ARTIKEL WHERE LFDNR > :VON ORDER BY LFDNR");
    EXPECT_FALSE(q.Prepared()); // changed through its lines: prepared anew
    q.SetSQLText("SELECT LFDNR FROM ARTIKEL WHERE LFDNR > :VON ORDER BY LFDNR");
    q.Open();
    EXPECT_EQ(Keys(q), (std::vector<int>{3, 5}));
    t.Exec("INSERT INTO ARTIKEL (LFDNR, NAME, PREIS) VALUES (4, 'Artikel 4', 1)", {});

    // A parameter that is also only tested for NULL (its first place has no type).
    q.SetSQLText("SELECT COUNT(*) FROM ARTIKEL WHERE :NAME IS NULL OR NAME = :NAME");
    for (const auto &[value, count] : std::vector<std::pair<QVariant, int>>{
             {QVariant(), 5}, {QStringLiteral("Artikel 4"), 1}, {QStringLiteral("keiner"), 0}}) {
        q.ParamByName("NAME").SetValue(value);
        q.Open();
        EXPECT_EQ(q.Fields()[0].AsInteger(), count);
        q.Close();
    }
}

TEST(ZNIBOQuery, ParametersReplacedAfterARunAreFoundByNameAgain)
{
    TFBTestDatabase t;
    InsertArticles(t, 5);
    TZNIBOQuery q(&t.Db);
    q.SetSQLText("SELECT COUNT(*) FROM ARTIKEL WHERE LFDNR >= :VON AND LFDNR <= :BIS");
    const auto count = [&q] {
        q.Open();
        const int rows = q.Fields()[0].AsInteger();
        q.Close();
        return rows;
    };
    q.ParamByName("VON").SetAsInteger(2);
    q.ParamByName("BIS").SetAsInteger(3);
    EXPECT_EQ(count(), 2);
    // The same names in another order, and in another case.
    q.Params().Clear();
    q.Params().Add("bis").SetAsInteger(5);
    q.Params().Add("von").SetAsInteger(4);
    EXPECT_EQ(count(), 2);
    q.Params().Clear();
    q.Params().Add("VON").SetAsInteger(1);
    EXPECT_THROW(count(), EDatabaseError); // BIS is gone
}

TEST(ZNIBOQuery, ParamCheckOffSendsTheTextAsItStands)
{
    TFBTestDatabase t;
    TZNIBOQuery q(&t.Db);
    q.SetParamCheck(false);
    q.SetSQLText("CREATE PROCEDURE VERDOPPELN (X INTEGER) RETURNS (Y INTEGER) AS BEGIN Y = :X * 2; SUSPEND; END");
    EXPECT_EQ(q.Params().Count(), 0);
    q.ExecSQL();
    // "?" placeholders take the parameters by position.
    q.SetSQLText("SELECT Y FROM VERDOPPELN(?)");
    q.Params().Add("EINS").SetAsInteger(21);
    q.Open();
    EXPECT_EQ(q.Fields()[0].AsInteger(), 42);
}

TEST(ZNIBOQuery, EditsStayInTheDatasetAndNothingIsWritten)
{
    TFBTestDatabase t;
    InsertArticles(t, 3);
    TZNIBOQuery q(&t.Db);
    q.SetSQLText("SELECT LFDNR, NAME FROM ARTIKEL ORDER BY LFDNR");
    q.Open();
    EXPECT_THROW(q.Edit(), EDatabaseError); // results are read-only unless live
    q.Close();
    q.SetRequestLive(true);
    q.Open();
    q.Edit();
    q.FieldByName("NAME").SetAsString("geändert");
    q.Post();
    q.Append();
    q.FieldByName("LFDNR").SetAsInteger(9);
    q.Post();
    EXPECT_EQ(q.ChangeCount(), 2);
    EXPECT_EQ(q.ApplyUpdates(0), 0);
    EXPECT_EQ(q.ChangeCount(), 0);
    EXPECT_EQ(q.RecordCount(), 4);
    EXPECT_EQ(t.Value("SELECT COUNT(*) FROM ARTIKEL").toInt(), 3);
    EXPECT_EQ(t.Value("SELECT NAME FROM ARTIKEL WHERE LFDNR = 1").toString(), "Artikel 1");
}

TEST(ZNIBOQuery, PacketsComeFromTheOpenCursorAlsoAcrossACommit)
{
    TFBTestDatabase t;
    InsertArticles(t, 7);
    for (bool inTransaction : {false, true}) {
        TZNIBOQuery q(&t.Db);
        q.SetPacketRecords(2);
        q.SetSQLText("SELECT LFDNR FROM ARTIKEL ORDER BY LFDNR");
        if (inTransaction)
            t.Db.StartTransaction();
        q.Open();
        EXPECT_EQ(q.RecordCount(), 2);
        q.Next();
        q.Next();
        EXPECT_EQ(q.RecordCount(), 4);
        // The cursor dies with its transaction: the rest is read before.
        t.Db.Commit();
        EXPECT_EQ(Keys(q), (std::vector<int>{1, 2, 3, 4, 5, 6, 7})) << inTransaction;
    }
}

// Rows are packed in batches: a result of several batches, read whole or in
// packets that end inside a batch, comes complete and in order.
TEST(ZNIBOQuery, RowsOfManyBatchesComeCompleteInOrder)
{
    TFBTestDatabase t;
    InsertArticles(t, 150);
    t.Exec("UPDATE ARTIKEL SET NAME = NULL, PREIS = NULL WHERE LFDNR = 130");
    std::vector<int> all(150);
    std::iota(all.begin(), all.end(), 1);
    for (int packet : {-1, 100}) {
        TZNIBOQuery q(&t.Db);
        q.SetPacketRecords(packet);
        q.SetSQLText("SELECT LFDNR, NAME, PREIS FROM ARTIKEL ORDER BY LFDNR");
        q.Open();
        EXPECT_EQ(q.RecordCount(), packet < 0 ? 150 : 100) << packet;
        if (packet > 0) {
            EXPECT_TRUE(q.FetchNextPacket());
            EXPECT_FALSE(q.FetchNextPacket());
        }
        EXPECT_EQ(Keys(q), all) << packet;
        q.SetRecNo(130);
        EXPECT_TRUE(q.FieldByName("NAME").IsNull());
        EXPECT_EQ(q.FieldByName("PREIS").AsBcd(), TBcd());
        q.SetRecNo(150);
        EXPECT_EQ(q.FieldByName("NAME").AsString(), "Artikel 150");
        EXPECT_EQ(q.FieldByName("PREIS").AsBcd(), TBcd::Parse("37.5"));
    }
}

TEST(ZNIBOQuery, AStatementWithoutRowsCannotBeOpened)
{
    TFBTestDatabase t;
    TZNIBOQuery q(&t.Db);
    q.SetSQLText("DELETE FROM ARTIKEL");
    EXPECT_THROW(q.Open(), EDatabaseError);
    EXPECT_FALSE(q.Active());
    q.SetSQLText("SELECT * FROM ARTIKEL");
    q.Open();
    EXPECT_THROW(q.ExecSQL(), EDatabaseError); // would pull the cursor from under the dataset
}

TEST(ZNIBOQuery, ObjectHooksRunAfterTheDatasetsOwnEvents)
{
    TFBTestDatabase t;
    InsertArticles(t, 2);
    TZNIBOQuery q(&t.Db);
    q.SetRequestLive(true);
    q.SetSQLText("SELECT LFDNR, NAME FROM ARTIKEL ORDER BY LFDNR");
    q.AddField<TIntegerField>("LFDNR");
    q.AddField<TStringField>("NAME", 40);
    q.AddField<TStringField>("ANZEIGE", 50).SetFieldKind(TFieldKind::fkCalculated);

    QStringList log;
    auto both = [&](TDataSet::TNotify &event, TDataSet::TNotify &hook, const QString &name) {
        event = [&log, name](TDataSet &) { log << name; };
        hook = [&log, name](TDataSet &) { log << "Obj" + name; };
    };
    both(q.AfterOpen, q.ObjAfterOpen, "AfterOpen");
    both(q.BeforeInsert, q.ObjBeforeInsert, "BeforeInsert");
    both(q.BeforeEdit, q.ObjBeforeEdit, "BeforeEdit");
    both(q.AfterEdit, q.ObjAfterEdit, "AfterEdit");
    both(q.BeforePost, q.ObjBeforePost, "BeforePost");
    both(q.AfterPost, q.ObjAfterPost, "AfterPost");
    both(q.BeforeCancel, q.ObjBeforeCancel, "BeforeCancel");
    both(q.AfterCancel, q.ObjAfterCancel, "AfterCancel");
    both(q.BeforeDelete, q.ObjBeforeDelete, "BeforeDelete");
    both(q.AfterScroll, q.ObjAfterScroll, "AfterScroll");
    both(q.OnNewRecord, q.ObjOnNewRecord, "OnNewRecord");
    both(q.OnCalcFields, q.ObjOnCalcFields, "OnCalcFields");

    q.Open();
    q.Edit();
    q.Post();
    q.Insert();
    q.Cancel();
    q.Delete();
    q.Next();

    const QStringList names = {"AfterOpen", "BeforeInsert", "BeforeEdit", "AfterEdit", "BeforePost", "AfterPost",
                               "BeforeCancel", "AfterCancel", "BeforeDelete", "AfterScroll", "OnNewRecord",
                               "OnCalcFields"};
    for (const QString &name : names) {
        const qsizetype event = log.indexOf(name);
        ASSERT_GE(event, 0) << name.toStdString();
        EXPECT_EQ(log.value(event + 1), "Obj" + name);
    }
    EXPECT_EQ(log.count("ObjBeforePost"), log.count("BeforePost"));
}

// The rows of a cursor without blobs stay packed until a field reads them;
// edits, the change log, calculated fields and bookmarks work on them as on
// any row.
TEST(ZNIBOQuery, PackedRowsAreEditedDeletedAndRestoredLikeAnyRow)
{
    TFBTestDatabase t;
    InsertArticles(t, 4);
    TZNIBOQuery q(&t.Db);
    q.SetRequestLive(true);
    q.SetSQLText("SELECT LFDNR, NAME, PREIS FROM ARTIKEL ORDER BY LFDNR");
    q.AddField<TIntegerField>("LFDNR");
    q.AddField<TStringField>("NAME", 40);
    q.AddField<TFMTBCDField>("PREIS", 2);
    q.AddField<TFMTBCDField>("DOPPELT", 2).SetFieldKind(TFieldKind::fkCalculated);
    q.OnCalcFields = [](TDataSet &d) {
        d.FieldByName("DOPPELT").SetAsBcd(d.FieldByName("PREIS").AsBcd() * TBcd(2));
    };
    q.Open();

    ASSERT_TRUE(q.Locate("NAME", QStringLiteral("Artikel 2")));
    EXPECT_EQ(q.FieldByName("DOPPELT").AsBcd(), TBcd::Parse("1"));
    q.Edit();
    q.FieldByName("NAME").SetAsString("geändert");
    q.FieldByName("PREIS").SetAsBcd(TBcd::Parse("3.25"));
    q.Post();
    EXPECT_EQ(q.FieldByName("NAME").OldValue(), QVariant(QStringLiteral("Artikel 2")));
    EXPECT_EQ(q.FieldByName("DOPPELT").AsBcd(), TBcd::Parse("6.5"));
    {
        TDataSetPeek peek(q, 2);
        EXPECT_EQ(q.FieldByName("NAME").AsString(), "Artikel 3");
        EXPECT_EQ(q.FieldByName("DOPPELT").AsBcd(), TBcd::Parse("1.5"));
    }

    q.Next();
    const TBookmark third = q.Bookmark();
    q.Delete();
    EXPECT_EQ(Keys(q), (std::vector<int>{1, 2, 4}));
    EXPECT_EQ(q.ChangeCount(), 2);
    q.CancelUpdates();
    EXPECT_EQ(Keys(q), (std::vector<int>{1, 2, 4, 3}));
    q.GotoBookmark(third);
    EXPECT_EQ(q.FieldByName("NAME").AsString(), "Artikel 3");
    ASSERT_TRUE(q.Locate("LFDNR", 2));
    EXPECT_EQ(q.FieldByName("NAME").AsString(), "Artikel 2");
    EXPECT_EQ(q.FieldByName("PREIS").AsBcd(), TBcd::Parse("0.5"));

    // Forward only: each row replaces the one before; at the end the last
    // row stays readable.
    TZNIBOQuery forward(&t.Db);
    forward.SetUnidirectional(true);
    forward.SetSQLText("SELECT LFDNR, NAME FROM ARTIKEL ORDER BY LFDNR");
    forward.Open();
    QStringList names;
    for (; !forward.Eof(); forward.Next())
        names << forward.FieldByName("NAME").AsString();
    EXPECT_EQ(names, (QStringList{"Artikel 1", "Artikel 2", "Artikel 3", "Artikel 4"}));
    EXPECT_EQ(forward.FieldByName("LFDNR").AsInteger(), 4);
}
