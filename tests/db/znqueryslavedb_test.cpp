// The per-object SQL builder on a real embedded database through both access
// layers: the select with its row window, the writes of a row of a main table
// with a joined, written-back table (optimistic time-stamp check, stamps that
// are NULL, joined rows that are gone), locks, re-reading joined columns and
// whole rows, statements of a background thread's provider, and the
// full-text search with its words as parameters.

#include "base/assertion.h"
#include "base/zndb.h"
#include "db/clientdataset.h"
#include "db/datamodule.h"
#include "db/memorydataset.h"
#include "db/znfields.h"
#include "db/znmetaconnection.h"
#include "db/znmetadata.h"
#include "db/znmetatable.h"
#include "db/znqueryslave.h"
#include "metatestdb.h"

#include <gtest/gtest.h>

namespace {

// ltrim and rtrim come from the UDF library, declared as the program declares them.
const char *const kSlaveSchema =
    "declare external function ltrim cstring(32767) returns cstring(32767) free_it "
    "  entry_point 'IB_UDF_ltrim' module_name 'ib_udf';"
    "declare external function rtrim cstring(32767) returns cstring(32767) free_it "
    "  entry_point 'IB_UDF_rtrim' module_name 'ib_udf';"
    "create table ARTIKEL (LFDNR integer not null primary key, BEZEICHNUNG varchar(40), NOTIZ blob sub_type 1, "
    "  KURZTEXT varchar(40), INTERN varchar(40), AKTIV smallint, GEAENDERTAM timestamp);"
    "create table ARTEAN (LFDNR integer not null primary key, ARTIKELLFDNR integer, EAN varchar(20), "
    "  GEAENDERTAM timestamp);"
    "insert into ARTIKEL values (1, 'Schraube M4', 'verzinkt und gehärtet', 'Schr', 'Schraube', 1, "
    "  '2024-03-01 10:00:00');"
    "insert into ARTIKEL values (2, 'Mutter M4', null, null, null, 1, null);"
    "insert into ARTEAN values (10, 1, '4001', '2024-03-02 11:00:00');"
    "insert into ARTEAN values (11, 2, '4002', null);"
    "insert into ARTEAN values (12, null, '4003', '2024-03-03 12:00:00');";

// EAN codes with their article, whose columns are written back.
void BuildModel(TZNQuery &q)
{
    // The table added first becomes table 0, the main table that owns the row: Insert and Delete
    // write to it alone. The tests reach it as Tables()[0] and the article as Tables()[1], so the
    // order of these calls matters.
    TZNQueryTable &ean = q.AddTable(QStringLiteral("ARTEAN"));
    ean.AddKeyField(QStringLiteral("LFDNR"));
    ean.AddFields({QStringLiteral("ARTIKELLFDNR"), QStringLiteral("EAN")});
    // The time field takes part in the check for changed rows. With it the model's update ends in
    // "where LFDNR=:Old_LFDNR and GEAENDERTAM=:Old_GEAENDERTAM", so a row stamped anew since it
    // was read is no longer found.
    ean.AddTimeField(QStringLiteral("GEAENDERTAM"));
    TZNQueryTable &art = q.AddJoin(TZNSelectType::stLeftOuterJoin, QStringLiteral("ARTIKEL"), QStringLiteral("ART"),
                                   QStringLiteral("ARTEAN"), QStringLiteral("ARTIKELLFDNR"), QStringLiteral("ART"),
                                   QStringLiteral("LFDNR"));
    // Both tables have LFDNR and GEAENDERTAM. The prefix makes the article's identifiers ARTLFDNR
    // and ARTGEAENDERTAM, which are the names CreateArtEanFields has to use.
    art.Prefix = QStringLiteral("ART");
    art.WriteBack = true;
    art.FillBack = 1;
    art.AddKeyField(QStringLiteral("LFDNR"));
    art.AddFields({QStringLiteral("BEZEICHNUNG"), QStringLiteral("NOTIZ")});
    art.AddTimeField(QStringLiteral("GEAENDERTAM"));
}

void Declare(TZNMetaTable &table, const QString &name, TZNFieldTypes type, int size = 0)
{
    // Size stays 0 for types without a length. For character columns it matters to the full-text
    // search, which leaves out a column shorter than the word: 21 letters cannot occur in an EAN
    // declared with 20.
    TZNField &field = table.Fields.Add();
    field.SetFieldname(name);
    field.Fieldtype = type;
    field.Size = size;
}

// The persistent fields of the model's columns, named by their identifiers.
void CreateArtEanFields(TDataSet &data)
{
    // The fields stand in the order in which BuildModel adds the columns, the main table first and
    // the prefixed article columns after it. A column added to the model needs its field here too,
    // because FetchRow asserts when the dataset has fewer fields than the row it reads back.
    data.AddField<TIntegerField>("LFDNR");
    data.AddField<TIntegerField>("ARTIKELLFDNR");
    data.AddField<TStringField>("EAN", 20);
    data.AddField<TZNSQLTimeStampField>("GEAENDERTAM");
    data.AddField<TIntegerField>("ARTLFDNR");
    data.AddField<TStringField>("ARTBEZEICHNUNG", 40);
    data.AddField<TMemoField>("ARTNOTIZ");
    data.AddField<TZNSQLTimeStampField>("ARTGEAENDERTAM");
}

// What a table object is made of, as far as its slave is concerned: a query
// wrapper, a client-dataset cache with the persistent fields of the model's
// columns, and the slave loaded from the model.
struct TObject {
    // LoadFromQuery builds the slave's tables from the model and therefore comes last, after the
    // query, the dataset, the model and the thread provider are set. Without a thread provider the
    // slave runs the model's own statements; with one it makes copies on that connection. The
    // default field function fits BuildModel only, so a test with another model passes its own.
    TObject(TZNQuery &model, TZNDBProvider &provider, TZNDBProvider *threadProvider = nullptr,
            const std::function<void(TDataSet &)> &createFields = CreateArtEanFields)
        : Query(provider.GetZNDBQuery(QString(), false))
    {
        TDataSetProvider &cache = Module.Add<TDataSetProvider>(&Module, QStringLiteral("prov"));
        cache.SetDataSet(&Query->Dataset());
        // Setting applied to true tells the provider that the record has been dealt with, so it
        // generates no SQL for it. The row reaches the database through the slave's Insert, Update
        // or Delete, which the tests call before the dataset is posted or the row is deleted from
        // it.
        cache.BeforeUpdateRecord = [](TDataSetProvider &, TDataSet &, TDataSet &, TUpdateKind, bool &applied) {
            applied = true; // the object writes its own SQL
        };
        Data = &Module.Add<TZNClientDataSet>(&Module);
        Data->SetProviderName(QStringLiteral("prov"));
        createFields(*Data);
        Slave.SetZNDBQuery(Query.get());
        Slave.SetFieldDataset(Data);
        Slave.SetZNQuery(&model);
        Slave.SetThreadZNDBProvider(threadProvider);
        Slave.LoadFromQuery();
    }

    TField &operator[](const char *name) const { return Data->FieldByName(QString::fromLatin1(name)); }
    void Reopen()
    {
        // The dataset is closed while the select is replaced. GenerateSelect puts the current
        // filter, order and row window into the query, and opening runs it. Parameter values have
        // to be bound between those two steps, so tests whose filter has parameters write the
        // three steps out instead of calling this.
        Data->Close();
        Slave.GenerateSelect();
        Data->Open();
    }
    void Edit(int key)
    {
        ASSERT_TRUE(Data->Locate(QStringLiteral("LFDNR"), key));
        Data->Edit();
        // Has to run while the row still holds what was read. The stamp kept here as SavedTime is
        // what the next Update compares with the database, so a stamp typed into the field
        // afterwards does not disturb the check.
        Slave.SaveTime(); // what the object does when editing begins
    }
    QList<int> Keys() const
    {
        // Walks the dataset to its end and leaves it there, so a test that needs a certain row
        // calls Locate afterwards. The keys are listed as delivered, which means that comparing
        // the list checks the sort order along with the content.
        QList<int> keys;
        for (Data->First(); !Data->Eof(); Data->Next())
            keys << Data->FieldByName(QStringLiteral("LFDNR")).AsInteger();
        return keys;
    }

    // Members are destroyed from the bottom up: first the slave, then the module with its
    // datasets, last the query whose dataset the provider reads. With Query declared below Module,
    // the provider would still point to that dataset after it is gone.
    std::unique_ptr<TZNDBQuery> Query;
    TDataModule Module;
    TZNClientDataSet *Data = nullptr;
    TZNQuerySlave Slave;
};

class QuerySlaveDB : public ::testing::TestWithParam<const char *> {
protected:
    void SetUp() override
    {
        // The steps build on each other. The tables must exist before a select can be opened, the
        // meta connection needs the provider, and the model needs its tables and fields before the
        // object loads its slave from it. GetParam names the access layer under test.
        Db = std::make_unique<TMetaTestDatabase>(QString::fromLatin1(GetParam()));
        Db->Exec(QString::fromUtf8(kSlaveSchema));
        Meta.SetZNDBProvider(&Db->Provider());
        Model = new TZNQuery(QStringLiteral("znqArtEan")); // the meta connection frees it
        BuildModel(*Model);
        Model->SetZNMetaConnection(&Meta);
        Object = std::make_unique<TObject>(*Model, Db->Provider());
        // Sorting by key makes the expected key lists independent of the order in which the server
        // happens to deliver rows. The order text stays in the slave, so later calls of Reopen
        // keep it.
        Object->Slave.OrderBy({{&(*Object)["LFDNR"], false}}, QString());
        Object->Reopen();
    }

    // Another user's statement, committed at once.
    void Other(const QString &sql) { Db->Exec(sql); }
    QVariant Value(const QString &sql) { return Db->Value(sql); }

    // Teardown runs from the bottom here as well: the object goes first, then the meta connection
    // together with the model it frees, and the database last, since the others use its provider.
    // Model is a plain pointer because it does not own the query.
    std::unique_ptr<TMetaTestDatabase> Db;
    TZNMetaConnection Meta;
    TZNQuery *Model = nullptr;
    std::unique_ptr<TObject> Object;
};

} // namespace

TEST_P(QuerySlaveDB, SelectsJoinedRowsInTheirWindow)
{
    TObject &o = *Object;
    // The two blanks before "order by" belong to the expected text; between them is the place
    // where a where clause goes once a filter is generated.
    EXPECT_EQ(o.Query->Get_Commandtext().trimmed(),
              "select " + Model->FieldsText() + " from ARTEAN left outer join ARTIKEL ART on "
              "ARTEAN.ARTIKELLFDNR=ART.LFDNR  order by ARTEAN.LFDNR");
    EXPECT_EQ(o.Keys(), QList<int>({10, 11, 12}));
    ASSERT_TRUE(o.Data->Locate(QStringLiteral("LFDNR"), 10));
    EXPECT_EQ(o["ARTBEZEICHNUNG"].AsString(), "Schraube M4");
    EXPECT_EQ(o["ARTNOTIZ"].AsString(), "verzinkt und gehärtet");
    ASSERT_TRUE(o.Data->Locate(QStringLiteral("LFDNR"), 12));
    // EAN row 12 has no article. The left outer join still delivers it, with the article's columns
    // null, and a null ARTLFDNR is how a missing article shows in the dataset.
    EXPECT_TRUE(o["ARTLFDNR"].IsNull());

    // Both window forms skip StartRow rows and return at most MaxRows.
    struct Case {
        TDBaseType Kind;
        qint64 StartRow;
        const char *Head;
        const char *Tail;
        QList<int> Keys;
    } cases[] = {
        {TDBaseType::dbtFirebird, 1, "select first 2 skip 1 ARTEAN.LFDNR", "order by ARTEAN.LFDNR", {11, 12}},
        {TDBaseType::dbtInterbase, 1, "select ARTEAN.LFDNR", "order by ARTEAN.LFDNR rows 2 to 3 ", {11, 12}},
        {TDBaseType::dbtFirebird, 0, "select first 2 ARTEAN.LFDNR", "order by ARTEAN.LFDNR", {10, 11}},
        {TDBaseType::dbtInterbase, 0, "select ARTEAN.LFDNR", "order by ARTEAN.LFDNR rows 2 ", {10, 11}},
    };
    o.Slave.MaxRows = 2;
    for (const Case &c : cases) {
        // Only the type that the provider reports is switched, while the embedded database behind
        // it stays the same. Both forms of the window therefore run against the same three rows
        // and must return the same keys.
        Db->Provider().SetDBaseType(c.Kind);
        o.Slave.StartRow = c.StartRow;
        const QString text = o.Slave.GenerateSelectCommand();
        EXPECT_TRUE(text.startsWith(QString::fromLatin1(c.Head))) << text.toStdString();
        EXPECT_TRUE(text.endsWith(QString::fromLatin1(c.Tail))) << text.toStdString();
        o.Reopen(); // Firebird also reads the ROWS form
        EXPECT_EQ(o.Keys(), c.Keys) << text.toStdString();
    }
    Db->Provider().SetDBaseType(TDBaseType::dbtFirebird);
    o.Slave.MaxRows = 10;
    o.Slave.StartRow = 20;
    EXPECT_TRUE(o.Slave.GenerateSelectCommand().startsWith("select first 10 skip 20 ARTEAN.LFDNR"));
    Db->Provider().SetDBaseType(TDBaseType::dbtInterbase);
    // The ROWS form names the first and the last row, counted from 1, instead of a number to skip.
    // With StartRow 20 and MaxRows 10 the first is 20+1=21 and the last 20+10=30. When StartRow is
    // 0, the limit alone is enough, as in "rows 2" above.
    EXPECT_TRUE(o.Slave.GenerateSelectCommand().endsWith(" rows 21 to 30 "));

    // Filters and distinct.
    Db->Provider().SetDBaseType(TDBaseType::dbtFirebird);
    // MaxRows 0 switches the window off: the select then starts with "select distinct" and has
    // neither first nor skip in it.
    o.Slave.MaxRows = 0;
    o.Slave.StartRow = 0;
    o.Slave.Distinct = true;
    o.Slave.AddAndTabFilter(QStringLiteral("ARTEAN"), QStringLiteral("LFDNR"), QStringLiteral(">=:VON"));
    o.Slave.GenFilter();
    o.Data->Close();
    o.Slave.GenerateSelect();
    EXPECT_TRUE(o.Query->Get_Commandtext().startsWith("select distinct ARTEAN.LFDNR"));
    EXPECT_TRUE(o.Query->Get_Commandtext().contains(" where ARTEAN.LFDNR>=:VON order by "));
    // Bound after GenerateSelect, because the parameter VON comes with the new text, and before
    // Open, because opening runs the select. With 11 as the lower bound, row 10 drops out and 11
    // and 12 remain.
    o.Query->Params().ParamByName(QStringLiteral("VON")).SetAsInteger(11);
    o.Data->Open();
    EXPECT_EQ(o.Keys(), QList<int>({11, 12}));
}

TEST_P(QuerySlaveDB, UpdateWritesTheRowAndTheJoinedTableAndDetectsChangedRows)
{
    TObject &o = *Object;
    o.Edit(10);
    o["EAN"].SetAsString(QStringLiteral("4001-neu"));
    o["ARTBEZEICHNUNG"].SetAsString(QStringLiteral("Schraube M5 €"));
    // The new stamp is written as a value, while the condition still uses the one saved by Edit,
    // 2024-03-02 11:00. Were the condition filled from the field, it would look for 2024-04-01
    // 09:00 and find no row.
    o["GEAENDERTAM"].SetAsDateTime(QDateTime(QDate(2024, 4, 1), QTime(9, 0)));
    // The database is written first and the cache posted afterwards. If Update throws, the dataset
    // is still in edit mode and Cancel brings back the values read before, so cache and database
    // do not drift apart.
    o.Slave.Update();
    o.Data->Post();
    EXPECT_EQ(Value(QStringLiteral("select EAN from ARTEAN where LFDNR=10")).toString(), "4001-neu");
    EXPECT_EQ(Value(QStringLiteral("select BEZEICHNUNG from ARTIKEL where LFDNR=1")).toString(), "Schraube M5 €");
    EXPECT_EQ(Value(QStringLiteral("select NOTIZ from ARTIKEL where LFDNR=1")).toString(), "verzinkt und gehärtet");

    // Another user saved the row meanwhile: our update must not overwrite it.
    o.Edit(10);
    // The foreign statement also moves the stamp. Our update then looks for LFDNR 10 with the
    // stamp saved at Edit, matches no row, and that is what raises EDSChangedException.
    Other(QStringLiteral("update ARTEAN set EAN='fremd', GEAENDERTAM='2024-04-02 08:00:00' where LFDNR=10"));
    o["EAN"].SetAsString(QStringLiteral("meins"));
    try {
        o.Slave.Update();
        FAIL() << "lost update not detected";
    } catch (const EDSChangedException &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Die Änderung wurde nicht gespeichert: Der Datensatz wurde inzwischen von "
                                              "einem anderen Benutzer geändert oder gelöscht.\r\n(Dataset changed)"));
    }
    o.Data->Cancel();
    EXPECT_EQ(Value(QStringLiteral("select EAN from ARTEAN where LFDNR=10")).toString(), "fremd");

    // Without a stamp a row deleted by another user is reported all the same.
    auto *plain = new TZNQuery(QStringLiteral("znqOhneStempel"));
    TZNQueryTable &table = plain->AddTable(QStringLiteral("ARTEAN"));
    // With a key and no time field the update's condition is the key alone. A foreign change would
    // then go unnoticed, but a deleted row still shows, because the update matches no row.
    table.AddKeyField(QStringLiteral("LFDNR"));
    table.AddField(QStringLiteral("EAN"));
    plain->SetZNMetaConnection(&Meta);
    TObject p(*plain, Db->Provider(), nullptr, [](TDataSet &data) {
        data.AddField<TIntegerField>("LFDNR");
        data.AddField<TStringField>("EAN", 20);
    });
    p.Reopen();
    p.Edit(12);
    Other(QStringLiteral("delete from ARTEAN where LFDNR=12"));
    p["EAN"].SetAsString(QStringLiteral("ins Leere"));
    try {
        p.Slave.Update();
        FAIL() << "the update of a deleted row was not reported";
    } catch (const EDSChangedException &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Die Änderung wurde nicht gespeichert: Der Datensatz wurde inzwischen von "
                                              "einem anderen Benutzer geändert oder gelöscht.\r\n(Dataset changed)"));
    }
    p.Data->Cancel();
}

TEST_P(QuerySlaveDB, RowsWhoseStampIsNullAreStillSavedAndStillChecked)
{
    TObject &o = *Object;
    o.Edit(11); // neither ARTEAN 11 nor its article 2 has a stamp
    // In SQL a comparison with null by "=" is never true, so an unstamped row would look changed
    // on each save. For a null SavedTime the slave's condition reads "GEAENDERTAM is null"
    // instead.
    EXPECT_TRUE(o.Slave.SlaveTables()[0].SavedTime.isNull());
    o["EAN"].SetAsString(QStringLiteral("4002-neu"));
    o["ARTBEZEICHNUNG"].SetAsString(QStringLiteral("Mutter M5"));
    o.Slave.Update();
    o.Data->Post();
    EXPECT_EQ(Value(QStringLiteral("select EAN from ARTEAN where LFDNR=11")).toString(), "4002-neu");
    EXPECT_EQ(Value(QStringLiteral("select BEZEICHNUNG from ARTIKEL where LFDNR=2")).toString(), "Mutter M5");

    // The model's own statement stays as designed.
    EXPECT_TRUE(Model->Tables()[0].UpdateSQL().endsWith("where LFDNR=:Old_LFDNR and GEAENDERTAM=:Old_GEAENDERTAM"));

    // A stamp set by another user since editing began is still a change.
    o.Edit(11);
    Other(QStringLiteral("update ARTEAN set GEAENDERTAM='2024-04-02 08:00:00' where LFDNR=11"));
    o["EAN"].SetAsString(QStringLiteral("meins"));
    // Here the null test works the other way round: the update looks for a row without a stamp,
    // the row has one by now, and no match means that someone else has saved it.
    EXPECT_THROW(o.Slave.Update(), EDSChangedException);
    o.Data->Cancel();
    EXPECT_EQ(Value(QStringLiteral("select EAN from ARTEAN where LFDNR=11")).toString(), "4002-neu");
}

TEST_P(QuerySlaveDB, AJoinedWriteBackThatFindsNoRowIsReported)
{
    TObject &o = *Object;
    // The article was deleted by another user.
    o.Edit(10);
    Other(QStringLiteral("delete from ARTIKEL where LFDNR=1"));
    o["ARTBEZEICHNUNG"].SetAsString(QStringLiteral("verloren?"));
    // One Update covers two tables and throws when the article is no longer found. Running it in a
    // transaction lets Rollback take back whatever had been written to ARTEAN by then.
    Db->Provider().StartTransaction();
    try {
        o.Slave.Update();
        FAIL() << "the lost write-back was not reported";
    } catch (const EDSChangedException &e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("ARTIKEL"))) << e.Message().toStdString();
    }
    Db->Provider().Rollback();
    o.Data->Cancel();

    // A row without article has nothing to write back.
    o.Edit(12);
    // Only a column of the main table is changed. With no article joined and no article column
    // touched, there is nothing to write to ARTIKEL, and the update goes through.
    o["EAN"].SetAsString(QStringLiteral("4003-neu"));
    o.Slave.Update();
    o.Data->Post();
    EXPECT_EQ(Value(QStringLiteral("select EAN from ARTEAN where LFDNR=12")).toString(), "4003-neu");
    // ... but what was typed into the missing article's columns would be lost.
    o.Edit(12);
    // ARTLFDNR is null in this row, so there is no key under which the name could be stored.
    // Update reports that with a message of its own, different from the one for a row changed by
    // another user.
    o["ARTBEZEICHNUNG"].SetAsString(QStringLiteral("ohne Artikel"));
    try {
        o.Slave.Update();
        FAIL() << "the typed values would be lost";
    } catch (const EDSChangedException &e) {
        EXPECT_EQ(e.Message(), "Die Änderung der Tabelle ARTIKEL wurde nicht gespeichert: Zu dieser Zeile gibt es "
                               "keinen Datensatz der Tabelle ARTIKEL.");
    }
    o.Data->Cancel();
}

TEST_P(QuerySlaveDB, InsertAndDeleteTouchTheMainTableOnly)
{
    TObject &o = *Object;
    o.Data->Append();
    o["LFDNR"].SetAsInteger(20);
    o["ARTIKELLFDNR"].SetAsInteger(2);
    o["EAN"].SetAsString(QStringLiteral("4020"));
    // On insert a value in a joined column creates no article: the count of ARTIKEL is still 2 at
    // the end. An update of a row without article raises an exception for such a value instead.
    o["ARTBEZEICHNUNG"].SetAsString(QStringLiteral("nicht neu anlegen"));
    o.Slave.Insert();
    o.Data->Post();
    EXPECT_EQ(Value(QStringLiteral("select EAN from ARTEAN where LFDNR=20")).toString(), "4020");
    // The new row was posted without a stamp and arrives as null, so the slave adds none by
    // itself. Setting GEAENDERTAM is up to whoever fills the dataset.
    EXPECT_TRUE(Value(QStringLiteral("select GEAENDERTAM from ARTEAN where LFDNR=20")).isNull());
    EXPECT_EQ(Value(QStringLiteral("select count(*) from ARTIKEL")).toInt(), 2);

    ASSERT_TRUE(o.Data->Locate(QStringLiteral("LFDNR"), 20));
    // The slave deletes the row the dataset stands on, so it has to run before the dataset drops
    // that row and moves to another one.
    o.Slave.Delete();
    o.Data->Delete();
    EXPECT_EQ(Value(QStringLiteral("select count(*) from ARTEAN where LFDNR=20")).toInt(), 0);
    EXPECT_EQ(Value(QStringLiteral("select count(*) from ARTIKEL")).toInt(), 2);
}

// An object that only reads prepares none of its writing statements: each
// is prepared by the server on its first run, or all at once on request.
TEST_P(QuerySlaveDB, StatementsArePreparedOnTheirFirstRun)
{
    TObject &o = *Object;
    const TZNQueryTable &main = Model->Tables()[0];
    // The statements hang on the model, and an object without a thread provider runs these very
    // ones. The model's tables therefore show what the object has caused to be prepared.
    const auto prepared = [&main](TZNStatementKind kind) { return main.Statement(kind)->Get_Prepared(); };
    for (TZNStatementKind kind : {skInsert, skUpdate, skDelete, skLock, skRefresh})
        EXPECT_FALSE(prepared(kind)) << int(kind);
    // Asserted, not just expected, because the next line dereferences the pointer.
    ASSERT_TRUE(Model->RefreshQuery());
    EXPECT_FALSE(Model->RefreshQuery()->Get_Prepared());

    o.Data->Append();
    o["LFDNR"].SetAsInteger(21);
    o["ARTIKELLFDNR"].SetAsInteger(2);
    o["EAN"].SetAsString(QStringLiteral("4021"));
    o.Slave.Insert();
    o.Data->Post();
    EXPECT_EQ(Value(QStringLiteral("select EAN from ARTEAN where LFDNR=21")).toString(), "4021");
    EXPECT_TRUE(prepared(skInsert));
    // Running the insert prepared that statement alone; the delete of the same table is still
    // untouched.
    EXPECT_FALSE(prepared(skDelete));

    // Asks the server for all statements of the model at once, including those no object has run
    // yet and the query that re-reads a row.
    Model->PrepareOnServer();
    for (TZNStatementKind kind : {skInsert, skUpdate, skDelete, skLock, skRefresh})
        EXPECT_TRUE(prepared(kind)) << int(kind);
    EXPECT_TRUE(Model->RefreshQuery()->Get_Prepared());

    // A text the database refuses is reported when the server is asked.
    auto *wrong = new TZNQuery(QStringLiteral("znqFalsch"));
    TZNQueryTable &ean = wrong->AddTable(QStringLiteral("ARTEAN"));
    ean.AddKeyField(QStringLiteral("LFDNR"));
    ean.AddField(QStringLiteral("GIBTESNICHT"));
    wrong->SetZNMetaConnection(&Meta);
    // Prepare goes through although ARTEAN has no such column: the server is not asked at this
    // point. The unknown column comes to light only when PrepareOnServer sends the text.
    wrong->Prepare();
    EXPECT_THROW(wrong->PrepareOnServer(), EDatabaseError);
}

TEST_P(QuerySlaveDB, LocksHoldTheRowsUntilTheTransactionEnds)
{
    TObject &o = *Object;
    // A second user on the native layer, whose lock conflicts come at once.
    TZNConnectionSet other;
    other.Configure(Db->Login);
    // The second user stays on this layer whichever layer the fixture tests, so a conflict is
    // raised at once in both runs instead of leaving the test waiting for the lock.
    other.Activate(QStringLiteral("IBObjects"));
    other.Provider().Open();
    // Returns true when the statement went through and false when a database error stopped it. The
    // expectation inside makes sure that false stands for a lock: a mistake in the SQL would be
    // recorded as a failure instead of passing for one.
    auto tryUpdate = [&other](const QString &sql) {
        try {
            other.Provider().GetZNDBQuery(sql, false)->ExecSQL();
            return true;
        } catch (const EDatabaseError &e) {
            EXPECT_TRUE(IsLockException(e)) << e.Message().toStdString();
            return false;
        }
    };

    Db->Provider().StartTransaction();
    ASSERT_TRUE(o.Data->Locate(QStringLiteral("LFDNR"), 10));
    // Lock works on the row the dataset stands on, here 10, and takes the joined article 1 along.
    // QLock needs only a key and leaves the position alone. Row 11 is locked by neither, which is
    // why its update succeeds below.
    o.Slave.Lock(); // the row and its article
    o.Slave.QLock(12);
    EXPECT_FALSE(tryUpdate(QStringLiteral("update ARTEAN set EAN='x' where LFDNR=10")));
    EXPECT_FALSE(tryUpdate(QStringLiteral("update ARTIKEL set KURZTEXT='x' where LFDNR=1")));
    EXPECT_FALSE(tryUpdate(QStringLiteral("update ARTEAN set EAN='x' where LFDNR=12")));
    EXPECT_TRUE(tryUpdate(QStringLiteral("update ARTEAN set EAN='x' where LFDNR=11")));
    // The locks last as long as the transaction. After the rollback the very statement that was
    // refused for row 10 goes through.
    Db->Provider().Rollback();
    EXPECT_TRUE(tryUpdate(QStringLiteral("update ARTEAN set EAN='x' where LFDNR=10")));
    // The locks changed nothing.
    EXPECT_EQ(Value(QStringLiteral("select EAN from ARTEAN where LFDNR=12")).toString(), "4003");
}

TEST_P(QuerySlaveDB, AJoinedWriteBackKeepsOtherUsersColumnsAndNeverOverwritesTheirs)
{
    TObject &o = *Object;
    // Another user saved the article meanwhile (a new stamp, another column):
    // the name written back keeps both.
    o.Edit(10);
    Other(QStringLiteral("update ARTIKEL set NOTIZ='fremd', GEAENDERTAM='2024-05-01 00:00:00' where LFDNR=1"));
    o["ARTBEZEICHNUNG"].SetAsString(QStringLiteral("meins"));
    // The foreign stamp on the article does not stop the write-back. For a joined table, what
    // counts is whether the columns about to be written still hold the values that were read;
    // NOTIZ and the stamp are not among them and keep the other user's values.
    o.Slave.Update();
    o.Data->Post();
    EXPECT_EQ(Value(QStringLiteral("select BEZEICHNUNG || '|' || NOTIZ || '|' || GEAENDERTAM from ARTIKEL "
                                   "where LFDNR=1")).toString(),
              "meins|fremd|2024-05-01 00:00:00.0000");

    // The same column changed by another user (from NULL, from a value) is
    // not overwritten.
    struct Case {
        int Ean;
        const char *Column;
        const char *Field;
    };
    // Row 11 leads to article 2, whose NOTIZ was null when read. The check must treat null to
    // 'fremd' as a change too, which a plain "=" comparison could not tell. Row 10 covers the
    // change from one value to another.
    for (const Case &c : {Case{11, "NOTIZ", "ARTNOTIZ"}, Case{10, "BEZEICHNUNG", "ARTBEZEICHNUNG"}}) {
        o.Edit(c.Ean);
        Other(QStringLiteral("update ARTIKEL set %1='fremd' where LFDNR=%2")
                  .arg(QLatin1String(c.Column), c.Ean == 10 ? "1" : "2"));
        o[c.Field].SetAsString(QStringLiteral("überschrieben?"));
        Db->Provider().StartTransaction();
        try {
            o.Slave.Update();
            // ADD_FAILURE records the failure and goes on, whereas FAIL would leave the test at
            // once and skip the Rollback and Cancel that the next case depends on.
            ADD_FAILURE() << c.Column << ": the other user's value was overwritten";
        } catch (const EDSChangedException &e) {
            EXPECT_TRUE(e.Message().contains(QStringLiteral("ARTIKEL"))) << e.Message().toStdString();
        }
        Db->Provider().Rollback();
        o.Data->Cancel();
        EXPECT_EQ(Value(QStringLiteral("select %1 from ARTIKEL where LFDNR=%2")
                            .arg(QLatin1String(c.Column), c.Ean == 10 ? "1" : "2"))
                      .toString(),
                  "fremd");
    }

    // Read again since editing began: what was read last is what is checked.
    o.Edit(10);
    Other(QStringLiteral("update ARTIKEL set BEZEICHNUNG='neu gelesen' where LFDNR=1"));
    ASSERT_TRUE(o.Slave.FetchRow(QStringLiteral("LFDNR"), 10));
    // Editing began with the old name, but FetchRow has since brought "neu gelesen" into the row.
    // Saving the state again makes that the value to compare with, so the update finds what it
    // expects.
    o.Slave.SaveTime();
    o["ARTBEZEICHNUNG"].SetAsString(QStringLiteral("nach dem Lesen"));
    o.Slave.Update();
    o.Data->Post();
    EXPECT_EQ(Value(QStringLiteral("select BEZEICHNUNG from ARTIKEL where LFDNR=1")).toString(), "nach dem Lesen");
}

TEST_P(QuerySlaveDB, AnUpdateWritesOnlyTheChangedColumnsAndKeepsWhatOthersWroteMeanwhile)
{
    auto *articles = new TZNQuery(QStringLiteral("znqArtikelSpalten"));
    TZNQueryTable &table = articles->AddTable(QStringLiteral("ARTIKEL"));
    table.AddKeyField(QStringLiteral("LFDNR"));
    table.AddFields({QStringLiteral("BEZEICHNUNG"), QStringLiteral("NOTIZ"), QStringLiteral("KURZTEXT"),
                     QStringLiteral("AKTIV")});
    table.AddTimeField(QStringLiteral("GEAENDERTAM"));
    articles->SetZNMetaConnection(&Meta);
    TObject o(*articles, Db->Provider(), nullptr, [](TDataSet &data) {
        data.AddField<TIntegerField>("LFDNR");
        data.AddField<TStringField>("BEZEICHNUNG", 40);
        data.AddField<TMemoField>("NOTIZ");
        data.AddField<TStringField>("KURZTEXT", 40);
        data.AddField<TIntegerField>("AKTIV");
        data.AddField<TZNSQLTimeStampField>("GEAENDERTAM");
    });

    // The condition shared by the expected statements for a stamped row. The values to write are
    // numbered C0, C1 and so on, apart from OLD_KEY and OLD_TIME, so a column can be written and
    // checked in the same statement.
    const QString where = QStringLiteral(" where LFDNR=:OLD_KEY and GEAENDERTAM=:OLD_TIME");
    struct Case {
        const char *Name;
        int Key;
        const char *Meanwhile; // another user's statement after editing began
        std::function<void(TObject &)> Change;
        QString Update;
        const char *Row;
    } cases[] = {
        {"one column; another user's column stays", 1, "update ARTIKEL set KURZTEXT='fremd' where LFDNR=1",
         [](TObject &a) { a["BEZEICHNUNG"].SetAsString(QStringLiteral("Schraube M5")); },
         "update ARTIKEL set BEZEICHNUNG=:C0" + where,
         "Schraube M5|verzinkt und gehärtet|fremd|1|2024-03-01 10:00:00.0000"},
        {"the stamp set on saving is written with the column", 1, nullptr,
         [](TObject &a) {
             a["KURZTEXT"].SetAsString(QStringLiteral("Schr5"));
             a["GEAENDERTAM"].SetAsDateTime(QDateTime(QDate(2024, 4, 1), QTime(9, 0)));
         },
         "update ARTIKEL set KURZTEXT=:C0, GEAENDERTAM=:C1" + where,
         "Schraube M4|verzinkt und gehärtet|Schr5|1|2024-04-01 09:00:00.0000"},
        {"a memo written and a column emptied", 1, nullptr,
         [](TObject &a) {
             a["NOTIZ"].SetAsString(QStringLiteral("blank"));
             a["AKTIV"].Clear();
         },
         "update ARTIKEL set NOTIZ=:C0, AKTIV=:C1" + where, "Schraube M4|blank|Schr|-|2024-03-01 10:00:00.0000"},
        {"changed back: nothing written, the row still checked", 1,
         "update ARTIKEL set KURZTEXT='fremd' where LFDNR=1",
         [](TObject &a) {
             // What counts is the value at the end, not the number of assignments: the name is
             // "Schraube M4" again, so no column has changed. The statement then sets the key to
             // itself, which alters nothing but still shows whether the row exists with its old
             // stamp.
             a["BEZEICHNUNG"].SetAsString(QStringLiteral("anders"));
             a["BEZEICHNUNG"].SetAsString(QStringLiteral("Schraube M4"));
         },
         "update ARTIKEL set LFDNR=:C0" + where,
         "Schraube M4|verzinkt und gehärtet|fremd|1|2024-03-01 10:00:00.0000"},
        {"a row without stamp", 2, "update ARTIKEL set NOTIZ='fremd' where LFDNR=2",
         [](TObject &a) { a["BEZEICHNUNG"].SetAsString(QStringLiteral("Mutter M5")); },
         QStringLiteral("update ARTIKEL set BEZEICHNUNG=:C0 where LFDNR=:OLD_KEY and GEAENDERTAM is null"),
         "Mutter M5|fremd|-|1|-"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        // Puts both articles back to their starting values, because each case expects a complete
        // row and would otherwise see what the case before left. Both statements go through one
        // call, separated by a semicolon.
        Other(QStringLiteral("update ARTIKEL set BEZEICHNUNG='Schraube M4', NOTIZ='verzinkt und gehärtet', "
                             "KURZTEXT='Schr', AKTIV=1, GEAENDERTAM='2024-03-01 10:00:00' where LFDNR=1; "
                             "update ARTIKEL set BEZEICHNUNG='Mutter M4', NOTIZ=null, KURZTEXT=null, AKTIV=1, "
                             "GEAENDERTAM=null where LFDNR=2"));
        o.Reopen();
        // The order makes the conflict: the row is read and editing begins, then the other user's
        // statement runs, and only then is our value typed and saved.
        o.Edit(c.Key);
        if (c.Meanwhile)
            Other(QString::fromUtf8(c.Meanwhile));
        c.Change(o);
        o.Slave.Update();
        o.Data->Post();
        // The texts pile up over the cases because they belong to the model's table, so this asks
        // whether the expected one is among them.
        EXPECT_TRUE(table.ColumnUpdates().Texts().contains(c.Update)) << table.ColumnUpdates().Texts().join(u'\n').toStdString();
        // One null operand would turn the whole concatenation into null, so the columns that can
        // be empty are replaced by '-'. The blob is cast to varchar for the same purpose, which
        // its short test values allow.
        EXPECT_EQ(Value(QStringLiteral("select BEZEICHNUNG || '|' || coalesce(cast(NOTIZ as varchar(40)), '-') || '|' "
                                       "|| coalesce(KURZTEXT, '-') || '|' || coalesce(AKTIV, '-') || '|' || "
                                       "coalesce(GEAENDERTAM, '-') from ARTIKEL where LFDNR=%1")
                            .arg(c.Key))
                      .toString(),
                  QString::fromUtf8(c.Row));
    }
    // Each set of columns was prepared once, on the model, for every object on its connection.
    EXPECT_EQ(table.ColumnUpdates().Texts().size(), 5);
    EXPECT_TRUE(o.Slave.SlaveTables()[0].Provider() == nullptr);
}

TEST_P(QuerySlaveDB, RefreshJoinsFollowsTheLinkAndFetchRowRereadsTheRow)
{
    TObject &o = *Object;
    o.Edit(10);
    o["ARTIKELLFDNR"].SetAsInteger(2);
    // Reads the article the link field points to now, although the row is still being edited and
    // nothing is saved. Article 2 has no note, so NOTIZ must become null and not keep the text of
    // article 1.
    o.Slave.RefreshJoins();
    EXPECT_EQ(o["ARTLFDNR"].AsInteger(), 2);
    EXPECT_EQ(o["ARTBEZEICHNUNG"].AsString(), "Mutter M4");
    EXPECT_TRUE(o["ARTNOTIZ"].IsNull());
    o["ARTIKELLFDNR"].SetAsInteger(1);
    o.Slave.RefreshJoins();
    EXPECT_EQ(o["ARTNOTIZ"].AsString(), "verzinkt und gehärtet");
    // A null link and one to an article that does not exist end the same way: the joined columns
    // are emptied, so the former article's values cannot be taken for the new one's or written
    // back.
    for (const QVariant &link : {QVariant(), QVariant(99)}) {
        o["ARTIKELLFDNR"].SetAsVariant(link);
        o.Slave.RefreshJoins();
        EXPECT_TRUE(o["ARTLFDNR"].IsNull());
        EXPECT_TRUE(o["ARTBEZEICHNUNG"].IsNull());
        EXPECT_TRUE(o["ARTGEAENDERTAM"].IsNull());
    }
    o.Data->Cancel();

    Other(QStringLiteral("update ARTEAN set EAN='fremd', GEAENDERTAM='2024-06-01 07:30:00' where LFDNR=10;"
                         "update ARTIKEL set BEZEICHNUNG='Schraube neu' where LFDNR=1"));
    o.Edit(10);
    EXPECT_TRUE(o.Slave.FetchRow(QStringLiteral("LFDNR"), 10));
    // The cached row still carried the stamp 2024-03-02 11:00 when Edit saved it. Saving again
    // after FetchRow takes over 2024-06-01 07:30, the stamp the database holds, and so the update
    // below matches its row.
    o.Slave.SaveTime();
    EXPECT_EQ(o["EAN"].AsString(), "fremd");
    EXPECT_EQ(o["ARTBEZEICHNUNG"].AsString(), "Schraube neu");
    EXPECT_EQ(o.Slave.SlaveTables()[0].SavedTime, QDateTime(QDate(2024, 6, 1), QTime(7, 30)));
    // With the fresh stamp the next update goes through.
    o["EAN"].SetAsString(QStringLiteral("wieder meins"));
    o.Slave.Update();
    o.Data->Post();
    EXPECT_EQ(Value(QStringLiteral("select EAN from ARTEAN where LFDNR=10")).toString(), "wieder meins");
    // A key that is not there is answered with false, not with an exception, so a caller has to
    // look at the result.
    EXPECT_FALSE(o.Slave.FetchRow(QStringLiteral("LFDNR"), 999));
}

TEST_P(QuerySlaveDB, DesignErrorsAreAssertionFailures)
{
    // A dataset with fewer fields than the row re-read delivers.
    std::unique_ptr<TZNDBQuery> query = Db->Provider().GetZNDBQuery(QString(), false);
    TMemoryDataSet few;
    few.AddField<TIntegerField>("LFDNR");
    // One field stands against the eight columns that the model's row re-read delivers. FetchRow
    // has to notice this and raise the assertion instead of filling the fields it has.
    few.SetFieldDefs({{QStringLiteral("LFDNR"), TFieldType::ftInteger}});
    TZNQuerySlave slave;
    slave.SetZNDBQuery(query.get());
    slave.SetFieldDataset(&few);
    slave.SetZNQuery(Model);
    slave.LoadFromQuery();
    try {
        slave.FetchRow(QStringLiteral("LFDNR"), 10);
        FAIL();
    } catch (const EAssertionFailed &e) {
        EXPECT_EQ(e.Message(), "Feldanzahl des Dataset ist gegenüber FetchRow-Dataset zu klein");
    }

    // A field ignored after the statements were prepared: the update is made
    // from the object's own fields, so nothing shifts and the ignored column
    // is left alone.
    auto *late = new TZNQuery(QStringLiteral("znqSpaet"));
    TZNQueryTable &ean = late->AddTable(QStringLiteral("ARTEAN"));
    ean.AddKeyField(QStringLiteral("LFDNR"));
    ean.AddField(QStringLiteral("EAN"));
    ean.AddTimeField(QStringLiteral("GEAENDERTAM"));
    late->SetZNMetaConnection(&Meta);
    late->Prepare();
    // Fields()[1] is EAN. The flag is set after Prepare, so the model's own update text already
    // exists when the slave is loaded from it.
    ean.Fields()[1].Ignore = true;
    TMemoryDataSet rows;
    rows.AddField<TIntegerField>("LFDNR");
    rows.AddField<TZNSQLTimeStampField>("GEAENDERTAM");
    rows.SetFieldDefs({{QStringLiteral("LFDNR"), TFieldType::ftInteger},
                       {QStringLiteral("GEAENDERTAM"), TFieldType::ftTimeStamp}});
    // The stamp has to equal the one of ARTEAN 10 in the schema. With any other value the update
    // would find no row and throw before the EAN could be compared.
    rows.AddRow({10, QVariant::fromValue(TSQLTimeStamp{2024, 3, 2, 11, 0, 0, 0})});
    rows.Open();
    TZNQuerySlave stamped;
    stamped.SetZNDBQuery(query.get());
    stamped.SetFieldDataset(&rows);
    stamped.SetZNQuery(late);
    stamped.LoadFromQuery();
    stamped.SaveTime();
    stamped.Update();
    EXPECT_EQ(Value(QStringLiteral("select EAN from ARTEAN where LFDNR=10")).toString(), "4001");

    // A written table without key would have its update change every row.
    auto *keyless = new TZNQuery(QStringLiteral("znqOhneSchluessel"));
    keyless->AddTable(QStringLiteral("ARTEAN")).AddField(QStringLiteral("EAN"));
    keyless->SetZNMetaConnection(&Meta);
    TMemoryDataSet eans;
    eans.AddField<TStringField>("EAN", 20);
    eans.SetFieldDefs({{QStringLiteral("EAN"), TFieldType::ftString, 20}});
    eans.AddRow({QStringLiteral("alle gleich")});
    eans.Open();
    TZNQuerySlave everyRow;
    everyRow.SetZNDBQuery(query.get());
    everyRow.SetFieldDataset(&eans);
    everyRow.SetZNQuery(keyless);
    everyRow.LoadFromQuery();
    // The assertion comes before any SQL runs. The text "alle gleich" occurs nowhere else, so a
    // count of 0 shows that not a single row was changed.
    EXPECT_THROW(everyRow.Update(), EAssertionFailed);
    EXPECT_EQ(Value(QStringLiteral("select count(*) from ARTEAN where EAN='alle gleich'")).toInt(), 0);
    EXPECT_EQ(Value(QStringLiteral("select EAN from ARTEAN where LFDNR=10")).toString(), "4001");
}

TEST_P(QuerySlaveDB, AThreadsObjectRunsCopiesOnItsOwnConnection)
{
    TZNDBProvider thread;
    // The clone gives the second provider a connection with the same settings but its own
    // transactions, so work done on it stays apart from the fixture's connection until it is
    // committed.
    thread.AddFactory(Db->Provider().ActiveFactory()->Clone());
    thread.Set_ActiveFactory(thread.Factory(0));
    thread.Open();
    {
        TObject o(*Model, thread, &thread);
        const TZNQuerySlaveTable &main = o.Slave.SlaveTables()[0];
        EXPECT_EQ(main.Provider(), &thread);
        // With a thread provider the slave table holds its own copy of each statement, equal in
        // text to the model's but bound to the thread's connection. The fixture's object has none
        // and shares the model's statement, as the last comparison of this group shows.
        EXPECT_NE(main.Statement(skUpdate), Model->Tables()[0].Statement(skUpdate));
        EXPECT_EQ(main.Statement(skUpdate)->Get_Commandtext().trimmed(), Model->Tables()[0].UpdateSQL());
        EXPECT_NE(o.Slave.RefreshQuery(), Model->RefreshQuery());
        EXPECT_EQ(Object->Slave.SlaveTables()[0].Statement(skUpdate), Model->Tables()[0].Statement(skUpdate));

        o.Reopen();
        o.Data->Append();
        o["LFDNR"].SetAsInteger(30);
        o["EAN"].SetAsString(QStringLiteral("4030"));
        // With the transaction open, Insert has written the row, but the count on the main
        // connection stays 0. Commit makes it visible there.
        thread.StartTransaction();
        o.Slave.Insert();
        o.Data->Post();
        // Not yet visible on the main connection.
        EXPECT_EQ(Value(QStringLiteral("select count(*) from ARTEAN where LFDNR=30")).toInt(), 0);
        thread.Commit();
        EXPECT_EQ(Value(QStringLiteral("select EAN from ARTEAN where LFDNR=30")).toString(), "4030");
        o.Edit(10);
        EXPECT_TRUE(o.Slave.FetchRow(QStringLiteral("LFDNR"), 10));
        o.Data->Cancel();
    }

    // A slave forgets a thread provider that goes away, with the copies made on it.
    TZNQuerySlave slave;
    {
        TZNDBProvider shortLived;
        slave.SetZNQuery(Model);
        slave.SetThreadZNDBProvider(&shortLived);
        // The table is added by hand because LoadFromQuery is not called here. Without it the list
        // would be empty from the start, and the check at the end would prove nothing.
        slave.SlaveTables().Add();
    }
    EXPECT_EQ(slave.ThreadZNDBProvider(), nullptr);
    EXPECT_TRUE(slave.SlaveTables().IsEmpty());
}

TEST_P(QuerySlaveDB, FullTextSearchBindsTheWordsAsParameters)
{
    auto *artikel = new TZNMetaTable(&Meta);
    artikel->TableName = QStringLiteral("ARTIKEL");
    Declare(*artikel, QStringLiteral("LFDNR"), znftInteger);
    Declare(*artikel, QStringLiteral("BEZEICHNUNG"), znftVarchar, 40);
    Declare(*artikel, QStringLiteral("NOTIZ"), znftMemo);
    Declare(*artikel, QStringLiteral("KURZTEXT"), znftVarchar, 40); // not in the model
    Declare(*artikel, QStringLiteral("INTERN"), znftVarchar, 40);
    artikel->Fields.Find(QStringLiteral("INTERN"))->Ignore = true;
    Declare(*artikel, QStringLiteral("AKTIV"), znftVarchar, 1);
    artikel->Fields.Find(QStringLiteral("AKTIV"))->isBoolean = true;
    Declare(*artikel, QStringLiteral("GEAENDERTAM"), znftTimestamp);
    auto *ean = new TZNMetaTable(&Meta);
    ean->TableName = QStringLiteral("ARTEAN");
    Declare(*ean, QStringLiteral("LFDNR"), znftInteger);
    Declare(*ean, QStringLiteral("EAN"), znftVarchar, 20);
    Declare(*ean, QStringLiteral("GEAENDERTAM"), znftTimestamp);

    TZNVolltextsuche search = Model->GenVolltextsuche(QStringLiteral(" Schraube "), true, QStringLiteral("%"),
                                                      QStringLiteral("%"), -1);
    // Both varchar columns share VOLLTEXT0, since they need the same value: trimmed, upper-cased
    // and set between wildcards. The memo gets a parameter of its own with the word as typed,
    // because "containing" ignores case and finds parts of a text without wildcards.
    EXPECT_EQ(search.Condition, "trim(coalesce(upper(ARTEAN.EAN), '')) like :VOLLTEXT0 or "
                                "trim(coalesce(upper(ART.BEZEICHNUNG), '')) like :VOLLTEXT0 or "
                                "ART.NOTIZ containing :VOLLTEXT1");
    ASSERT_EQ(search.Params.size(), 2);
    EXPECT_EQ(search.Params[0].second.toString(), "%SCHRAUBE%");
    EXPECT_EQ(search.Params[1].second.toString(), " Schraube ");

    TObject &o = *Object;
    auto find = [&o](const TZNVolltextsuche &s) {
        // Drops the conditions of the search before; otherwise they would be joined with the new
        // one by "and", and later searches would find too little.
        o.Slave.DeleteFilter();
        // The condition is a chain of "or". The parentheses hold it together when further filters
        // are joined to it by "and".
        o.Slave.AddAndFilter(u'(' + s.Condition + u')');
        o.Slave.GenFilter();
        o.Data->Close();
        o.Slave.GenerateSelect();
        // The values are assigned after GenerateSelect, when the query has the text with the
        // VOLLTEXT parameters, and before Open runs it.
        s.AssignTo(o.Query->Params());
        o.Data->Open();
        return o.Keys();
    };
    EXPECT_EQ(find(search), QList<int>({10}));
    EXPECT_EQ(find(Model->GenVolltextsuche(QStringLiteral("gehärtet"), true, QStringLiteral("%"), QStringLiteral("%"), 1)),
              QList<int>({10}));
    // Without wildcards the whole column has to equal the word. "mutter m4" still finds "Mutter
    // M4", because both sides are compared in upper case.
    EXPECT_EQ(find(Model->GenVolltextsuche(QStringLiteral("mutter m4"), true, QString(), QString(), -1)),
              QList<int>({11}));

    // A word as long as the column, with the wildcards around it, and a blank inside a word.
    EXPECT_EQ(find(Model->GenVolltextsuche(QString(20, u'4'), true, QStringLiteral("%"), QStringLiteral("%"), 0)),
              QList<int>());
    // "Schraube M4" contains "E M" in upper case and "Mutter M4" has "R M" in that place, so just
    // row 10 is found. Only blanks at the ends of a word are trimmed.
    EXPECT_EQ(find(Model->GenVolltextsuche(QStringLiteral("e m"), true, QStringLiteral("%"), QStringLiteral("%"), -1)),
              QList<int>({10}));

    // Dates are searched in the time-stamp columns.
    const TZNVolltextsuche byDate =
        Model->GenVolltextsuche(QStringLiteral("2.3.2024 11:00"), true, QString(), QString(), 0);
    // The typed time is dropped and the stamp cast to a date, so any time on that day matches. The
    // text columns are still searched for the typed word. With 0 as the last argument the
    // condition names ARTEAN alone, whereas -1 in the first search covered both tables.
    EXPECT_EQ(byDate.Condition, "trim(coalesce(upper(ARTEAN.EAN), ''))=:VOLLTEXT0 or "
                                "cast(ARTEAN.GEAENDERTAM as date)=:VOLLTEXT1");
    EXPECT_EQ(byDate.Params[1].second.toDate(), QDate(2024, 3, 2));
    EXPECT_EQ(find(byDate), QList<int>({10}));

    // Columns outside the model count only when asked; longer words skip shorter columns.
    EXPECT_FALSE(Model->GenVolltextsuche(QStringLiteral("x"), true, {}, {}, 1).Condition.contains("KURZTEXT"));
    EXPECT_TRUE(Model->GenVolltextsuche(QStringLiteral("x"), false, {}, {}, 1).Condition.contains("ART.KURZTEXT"));
    // 21 letters exceed the 20 of the EAN column, while BEZEICHNUNG with its 40 could still hold
    // them. As "ARTEAN" contains "EAN" too, the check rules out any column of that table.
    EXPECT_FALSE(Model->GenVolltextsuche(QString(21, u'x'), true, {}, {}, -1).Condition.contains("EAN"));

    // Whatever the user types stays a value.
    for (const QString &attack : {QStringLiteral("x' or '1'='1"), QStringLiteral("x'; delete from ARTEAN; --"),
                                  QStringLiteral("%' or ''='")}) {
        for (const QString &wildcard : {QString(), QStringLiteral("%")}) {
            const TZNVolltextsuche s = Model->GenVolltextsuche(attack, true, wildcard, wildcard, -1);
            // The quotes the builder itself writes are those of the empty default in coalesce.
            // Once these are removed no quote may be left, which shows that the typed text is in
            // the parameters and not in the condition.
            EXPECT_FALSE(QString(s.Condition).remove(QStringLiteral(", '')")).contains(u'\'')) << s.Condition.toStdString();
            EXPECT_EQ(find(s), QList<int>()) << attack.toStdString();
        }
    }
    // The row counts are those of the schema, so none of the typed statements has run.
    EXPECT_EQ(Value(QStringLiteral("select count(*) from ARTEAN")).toInt(), 3);
    EXPECT_EQ(Value(QStringLiteral("select count(*) from ARTIKEL")).toInt(), 2);
}

TEST_P(QuerySlaveDB, ModelLinksItsFieldsToTheDeclaredColumnsAndChecksItsTables)
{
    auto *artikel = new TZNMetaTable(&Meta);
    artikel->TableName = QStringLiteral("ARTIKEL");
    Declare(*artikel, QStringLiteral("BEZEICHNUNG"), znftVarchar, 40);
    Model->LinkTablefields();
    EXPECT_TRUE(Model->FieldsLinked());
    // Index 1 is BEZEICHNUNG, since the key was added first. Only this column is declared: the
    // article's key and all of ARTEAN stay without a meta field, and the model nevertheless counts
    // as linked.
    EXPECT_EQ(Model->Tables()[1].Fields()[1].MetaField(), artikel->Fields.Find(QStringLiteral("BEZEICHNUNG")));
    EXPECT_EQ(Model->Tables()[1].Fields()[0].MetaField(), nullptr);
    EXPECT_EQ(Model->Tables()[0].Fields()[0].MetaField(), nullptr);

    auto *missing = new TZNQuery(QStringLiteral("znqFehlt"));
    missing->AddTable(QStringLiteral("GIBTESNICHT")).AddKeyField(QStringLiteral("LFDNR"));
    missing->SetZNMetaConnection(&Meta);
    TZNMetaData live(&Db->Provider());
    Meta.SetZNMetaData(&live);
    Meta.CheckExistsTables();
    EXPECT_TRUE(Model->Tables()[0].TableExists());
    EXPECT_TRUE(Model->Tables()[1].TableExists());
    EXPECT_FALSE(missing->Tables()[0].TableExists());
    // The meta data object is a local of this test, while Meta belongs to the fixture and lives
    // longer, so the pointer is taken back before the test ends.
    Meta.SetZNMetaData(nullptr);

    // The names are given in lower case and still find ARTIKEL and NOTIZ. The call reaches the
    // fields of the models attached to the meta connection, here index 2 of the article.
    Meta.IgnoreQueryFields(QStringLiteral("artikel"), QStringLiteral("notiz"));
    EXPECT_TRUE(Model->Tables()[1].Fields()[2].Ignore);
    EXPECT_EQ(Meta.Get_ZNQueries(0), Model);
}

// Runs each test of the fixture once per access layer. The string reaches SetUp through GetParam,
// so a further layer needs only its name here.
INSTANTIATE_TEST_SUITE_P(BothLayers, QuerySlaveDB, ::testing::Values("IBObjects", "DBExpress"));
