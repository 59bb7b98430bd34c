// The Qt driver layer on a real embedded database: statements with
// parameters by name, the column types of the schema, NULLs, stored
// procedures, affected rows.

#include "dbxtestdb.h"
#include "common/localzone.h"

#include "base/bcd.h"
#include "base/dberror.h"
#include "db/sqldataset.h"
#include "db/sqltimestamp.h"


namespace {

// Runs one statement in a dataset of its own and returns the number of rows affected. A name in
// the map that the statement does not contain raises, so a mistyped parameter cannot go unnoticed.
int Exec(TSQLConnection &connection, const QString &sql, const QVariantMap &params = {})
{
    TSQLDataSet dataSet(&connection);
    // Must come before the values are set, because the parameters are derived from the text.
    dataSet.SetCommandText(sql);
    for (auto it = params.begin(); it != params.end(); ++it)
        dataSet.Params().ParamByName(it.key()).SetValue(it.value());
    return dataSet.ExecSQL();
}

} // namespace

TEST_F(DbxTest, StatementsWithParametersByNameReportTheRowsTheyAffect)
{
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(Exec(*Connection, "insert into ADRESSEN (LFDNR, NAME, ORT) values (:LFDNR, :NAME, :ORT)",
                       {{"LFDNR", i}, {"NAME", QString("Name %1").arg(i)}, {"ORT", "Köln"}}),
                  1);
    // A name used twice is one parameter bound at both places.
    EXPECT_EQ(Exec(*Connection, "update ADRESSEN set ORT = :ORT where ORT = :ALT or NAME = :ALT",
                   {{"ORT", "Düsseldorf"}, {"ALT", "Köln"}}),
              3);
    // Removes rows 2 and 3, so the select below has exactly one row to find.
    EXPECT_EQ(Exec(*Connection, "delete from ADRESSEN where LFDNR > :AB", {{"AB", 1}}), 2);
    // A statement that matches nothing is no error; it reports 0.
    EXPECT_EQ(Exec(*Connection, "update ADRESSEN set ORT = 'x' where LFDNR = 99"), 0);

    TSQLDataSet select(Connection.get());
    select.SetCommandText("select LFDNR, NAME, ORT from ADRESSEN where ORT = :ORT order by LFDNR");
    ASSERT_EQ(select.Params().Count(), 1);
    // The parameter is written :ORT in the statement and still found in lower case.
    select.Params().ParamByName("ort").SetValue("Düsseldorf");
    select.Open();
    EXPECT_TRUE(select.Unidirectional());
    EXPECT_FALSE(select.CanModify());
    ASSERT_FALSE(select.Eof());
    EXPECT_EQ(select.FieldByName("LFDNR").AsInteger(), 1);
    EXPECT_EQ(select.FieldByName("ORT").AsString(), "Düsseldorf");
    select.Next();
    EXPECT_TRUE(select.Eof());
    select.Close();

    // New text: parameters derived again, values of names that stay are kept.
    select.SetCommandText("select count(*) from ADRESSEN where ORT = :ORT and LFDNR >= :AB");
    ASSERT_EQ(select.Params().Count(), 2);
    EXPECT_EQ(select.Params().ParamByName("ORT").AsString(), "Düsseldorf");
    // A parameter without a value stops the open instead of being sent as NULL. The failed attempt
    // leaves the dataset usable: it opens once :AB is set.
    EXPECT_THROW(select.Open(), EDatabaseError); // :AB has no value
    select.Params().ParamByName("AB").SetValue(0);
    select.Open();
    EXPECT_EQ(select.Fields()[0].AsInteger(), 1);
}

// Writes one row with values at the limits of their types, reads it back through the fields and
// then has the server itself describe what it stored. N2 is left out of the insert and must come
// back as NULL.
TEST_F(DbxTest, ColumnTypesOfTheSchemaRoundTrip)
{
    // Contains the euro sign and the en dash, which Windows-1252 has and Latin-1 lacks. Each
    // character takes one byte there, so the length in bytes can be compared with the length of
    // the text further down.
    const QString text = QStringLiteral("Größe 5 € – «ÄÖÜ» ß");
    // The length is given because the first byte is zero, which would otherwise end the literal at
    // once.
    const QByteArray binary("\x00\x01\x7f\x80\xfe\xff", 6);
    const QString memo = QStringLiteral("Zeile 1 mit €\r\nZeile 2 mit Ä");
    TSQLDataSet insert(Connection.get());
    insert.SetCommandText("insert into TYPEN (ID, SI, BI, VC, CH, D, T, TS, MEMO, BIN) "
                          "values (1, :SI, :BI, :VC, :CH, :D, :T, :TS, :MEMO, :BIN)");
    // The smallest value of a 16-bit column; the next line has the largest of a 64-bit one.
    insert.Params().ParamByName("SI").SetValue(-32768);
    insert.Params().ParamByName("BI").SetAsLargeInt(Q_INT64_C(9223372036854775807));
    insert.Params().ParamByName("VC").SetAsString(text);
    insert.Params().ParamByName("CH").SetAsString("€ä");
    insert.Params().ParamByName("D").SetAsDate(QDate(2024, 2, 29));
    insert.Params().ParamByName("T").SetValue(QTime(23, 59, 58, 123));
    // In Central Europe this time was skipped when summer time began. It must be stored as
    // written, without being moved by an hour.
    insert.Params().ParamByName("TS").SetAsSQLTimeStamp({2023, 3, 26, 2, 30, 15, 250});
    insert.Params().ParamByName("MEMO").SetAsString(memo);
    insert.Params().ParamByName("BIN").SetAsBlob(binary);
    EXPECT_EQ(insert.ExecSQL(), 1);

    TSQLDataSet select(Connection.get());
    select.SetCommandText("select ID, SI, BI, N2, VC, CH, D, T, TS, MEMO, BIN from TYPEN");
    select.Open();
    // Listed in the order of the select, since the loop compares by index. For N2 the size is the
    // number of decimals, for the text columns the number of characters.
    struct {
        const char *Name;
        TFieldType Type;
        int Size;
    } const defs[] = {
        {"ID", TFieldType::ftInteger, 0},     {"SI", TFieldType::ftSmallint, 0}, {"BI", TFieldType::ftLargeint, 0},
        {"N2", TFieldType::ftFMTBcd, 2},      {"VC", TFieldType::ftString, 40},  {"CH", TFieldType::ftFixedChar, 5},
        {"D", TFieldType::ftDate, 0},         {"T", TFieldType::ftTime, 0},      {"TS", TFieldType::ftTimeStamp, 0},
        {"MEMO", TFieldType::ftMemo, 0},      {"BIN", TFieldType::ftBlob, 0},
    };
    // Ends the test if the counts differ, as the loop below would otherwise read past the shorter
    // list.
    ASSERT_EQ(select.FieldDefs().size(), std::size(defs));
    for (size_t i = 0; i < std::size(defs); ++i) {
        SCOPED_TRACE(defs[i].Name);
        EXPECT_EQ(select.FieldDefs()[i].Name, defs[i].Name);
        EXPECT_EQ(select.FieldDefs()[i].DataType, defs[i].Type);
        EXPECT_EQ(select.FieldDefs()[i].Size, defs[i].Size);
    }
    EXPECT_TRUE(select.FieldDefs()[0].Required);
    EXPECT_EQ(select.FieldDefs()[3].Precision, 15);

    EXPECT_EQ(select.FieldByName("SI").AsInteger(), -32768);
    EXPECT_EQ(select.FieldByName("BI").AsLargeInt(), Q_INT64_C(9223372036854775807));
    EXPECT_TRUE(select.FieldByName("N2").IsNull());
    EXPECT_EQ(select.FieldByName("VC").AsString(), text);
    EXPECT_EQ(select.FieldByName("CH").AsString(), "€ä   "); // CHAR keeps its padding to 5
    EXPECT_EQ(select.FieldByName("D").Value().toDate(), QDate(2024, 2, 29));
    EXPECT_EQ(select.FieldByName("T").Value().toTime(), QTime(23, 59, 58, 123));
    const TSQLTimeStamp stamp{2023, 3, 26, 2, 30, 15, 250};
    EXPECT_EQ(select.FieldByName("TS").Value().value<TSQLTimeStamp>(), stamp);
    EXPECT_EQ(select.FieldByName("MEMO").AsString(), memo);
    EXPECT_EQ(select.FieldByName("BIN").AsBytes(), binary);
    select.Close();

    // The bytes in the database are Windows-1252: euro 0x80, en dash 0x96.
    EXPECT_EQ(Scalar("select octet_length(VC) from TYPEN").toInt(), text.size());
    // The server counts positions from 1 and indexOf from 0, hence the + 1.
    EXPECT_EQ(Scalar("select position(ascii_char(128) in VC) from TYPEN").toInt(), text.indexOf(u'€') + 1);
    const int dash = int(text.indexOf(QChar(0x2013))) + 1;
    EXPECT_EQ(Scalar(QString("select ascii_val(substring(VC from %1 for 1)) from TYPEN").arg(dash)).toInt(), 0x96);
    EXPECT_EQ(Scalar("select octet_length(MEMO) from TYPEN").toInt(), memo.size());
    // The server prints the fraction in four digits, so 250 milliseconds appear as .2500.
    EXPECT_EQ(Scalar("select cast(TS as varchar(30)) from TYPEN").toString(), "2023-03-26 02:30:15.2500");
}

TEST_F(DbxTest, TimeStampsInsideADaylightSavingGapSurvive)
{
    TLocalZone berlin("Europe/Berlin");
    // On this day the clock in Berlin went from 2:00 straight to 3:00, so 2:30 must be invalid. If
    // it is valid, the zone is not in force and the test would pass without testing anything.
    if (QDateTime(QDate(2023, 3, 26), QTime(2, 30)).isValid())
        GTEST_SKIP() << "the machine knows no zone Europe/Berlin (tzdata)";
    TSQLDataSet insert(Connection.get());
    insert.SetCommandText("insert into TYPEN (ID, TS) values (:ID, :TS)");
    insert.Params().ParamByName("ID").SetValue(1);
    insert.Params().ParamByName("TS").SetAsSQLTimeStamp({2023, 3, 26, 2, 30, 15, 250});
    insert.ExecSQL();
    // The second row reuses the statement and gives its time as text, which takes a different way
    // into the parameter than the time stamp of the first.
    insert.Params().ParamByName("ID").SetValue(2);
    insert.Params().ParamByName("TS").SetValue("2023-03-26 02:05:00");
    insert.ExecSQL();

    TSQLDataSet select(Connection.get());
    // The cast returns the text the server makes of the stored value. Two shifts that cancel each
    // other out on writing and reading would stay hidden in the first column but not in this one.
    select.SetCommandText("select TS, cast(TS as varchar(30)) from TYPEN order by ID");
    select.Open();
    EXPECT_EQ(select.Fields()[0].Value().value<TSQLTimeStamp>(), TSQLTimeStamp({2023, 3, 26, 2, 30, 15, 250}));
    EXPECT_EQ(select.Fields()[1].AsString(), "2023-03-26 02:30:15.2500");
    select.Next();
    EXPECT_EQ(select.Fields()[1].AsString(), "2023-03-26 02:05:00.0000");
}

TEST_F(DbxTest, NullsAndEmptyTextStayApart)
{
    TSQLDataSet insert(Connection.get());
    insert.SetCommandText("insert into TYPEN (ID, SI, N2, VC, D, TS, MEMO, BIN) values (:ID, :SI, :N2, :VC, :D, :TS, :MEMO, :BIN)");
    insert.Params().ParamByName("ID").SetValue(1);
    for (const char *name : {"SI", "N2", "VC", "D", "TS", "MEMO", "BIN"})
        insert.Params().ParamByName(name).Clear();
    insert.ExecSQL();
    // Only the key and VC are set again; the other parameters keep their NULL from the first run.
    // The rows therefore differ in nothing but NULL against empty text.
    insert.Params().ParamByName("ID").SetValue(2);
    insert.Params().ParamByName("VC").SetAsString("");
    insert.ExecSQL();

    EXPECT_EQ(Scalar("select count(*) from TYPEN where SI is null and N2 is null and D is null and TS is null "
                     "and MEMO is null and BIN is null").toInt(),
              2);
    // Each form is found in exactly one row, NULL in the first and the empty text in the second.
    EXPECT_EQ(Scalar("select count(*) from TYPEN where VC is null").toInt(), 1);
    EXPECT_EQ(Scalar("select ID from TYPEN where VC = ''").toInt(), 2);

    TSQLDataSet select(Connection.get());
    select.SetCommandText("select SI, N2, VC, D, TS, MEMO, BIN from TYPEN where ID = 1");
    select.Open();
    for (int i = 0; i < select.FieldCount(); ++i)
        EXPECT_TRUE(select.Fields()[i].IsNull()) << select.Fields()[i].FieldName().toStdString();
}

// A forward-only row keeps its values: the typed reads take them in place
// and must give what the field's conversion gives, NULL included.
TEST_F(DbxTest, TypedReadsOfAForwardOnlyRowGiveItsValuesAndNulls)
{
    ASSERT_EQ(Exec(*Connection, "insert into TYPEN (ID, SI, BI, N2, VC, TS) values "
                                "(1, -7, 5000000000, -12.34, 'Köln', '2024-02-29 13:14:15.5')"),
              1);
    Exec(*Connection, "insert into TYPEN (ID) values (2)");
    TSQLDataSet select(Connection.get());
    select.SetCommandText("select ID, SI, BI, N2, VC, TS from TYPEN order by ID");
    select.Open();
    ASSERT_TRUE(select.Unidirectional());
    // The references are taken once and used on both rows: after Next the same fields must give
    // the values of the new row, with nothing left over from the first.
    const TField &si = select.FieldByName("SI");
    const TField &bi = select.FieldByName("BI");
    const TField &n2 = select.FieldByName("N2");
    const TField &vc = select.FieldByName("VC");
    const TField &ts = select.FieldByName("TS");
    EXPECT_EQ(si.AsInteger(), -7);
    EXPECT_EQ(si.AsLargeInt(), -7);
    EXPECT_EQ(bi.AsLargeInt(), Q_INT64_C(5000000000));
    EXPECT_EQ(n2.AsBcd(), TBcd::Parse("-12.34"));
    EXPECT_EQ(vc.AsString(), "Köln");
    // The fraction .5 is half a second, so 500 in milliseconds.
    EXPECT_EQ(ts.AsSQLTimeStamp(), TSQLTimeStamp({2024, 2, 29, 13, 14, 15, 500}));
    select.Next();
    EXPECT_EQ(select.FieldByName("ID").AsInteger(), 2);
    // The typed reads turn NULL into the zero or empty value of their type and do not raise. A
    // caller that must tell NULL from 0 has to ask IsNull.
    EXPECT_EQ(si.AsInteger(), 0);
    EXPECT_EQ(bi.AsLargeInt(), 0);
    EXPECT_EQ(n2.AsBcd(), TBcd());
    EXPECT_EQ(vc.AsString(), QString());
    EXPECT_EQ(ts.AsSQLTimeStamp(), TSQLTimeStamp());
}

TEST_F(DbxTest, StoredProcedureTakesAndGivesParametersByPosition)
{
    // The name is given in lower case. The parameters are known as soon as the object exists,
    // before it is prepared.
    auto proc = Factory->GetZNDBStoredProc("verdopple");
    ASSERT_EQ(proc->Params().Count(), 5); // A, B in; X, Y, Z out
    EXPECT_EQ(proc->Params()[0].Name(), "A");
    EXPECT_EQ(proc->Params()[1].DataType(), TFieldType::ftFMTBcd);
    EXPECT_EQ(proc->Params()[2].ParamType(), TParamType::ptOutput);
    proc->Params()[0].SetValue(21);
    // Doubled, this is -9999999999999.98, fifteen digits that must come back exactly.
    proc->Params()[1].SetAsBcd(TBcd::Parse("-4999999999999.99"));
    proc->Set_Prepared(true);
    EXPECT_TRUE(proc->Get_Prepared());
    // The call reports 0 affected rows; its results arrive in the same parameter list, behind the
    // inputs.
    EXPECT_EQ(proc->ExecSQL(), 0);
    EXPECT_EQ(proc->Params()[2].AsInteger(), 42);
    EXPECT_EQ(proc->Params()[3].AsBcd(), TBcd::Parse("-9999999999999.98"));
    EXPECT_EQ(proc->Params()[4].AsString(), "ok");

    // Asking for an unknown procedure does not raise yet and only gives an empty parameter list.
    // The error comes with the execution and must name the procedure.
    auto missing = Factory->GetZNDBStoredProc("GIBTSNICHT");
    EXPECT_EQ(missing->Params().Count(), 0);
    try {
        missing->ExecSQL();
        FAIL() << "a missing procedure must raise";
    } catch (const EDatabaseError &e) {
        EXPECT_TRUE(e.Message().contains("GIBTSNICHT")) << e.Message().toStdString();
    }
}

TEST_F(DbxTest, ParameterValuesAreCheckedBeforeTheyReachTheDriver)
{
    // The driver would cut these silently (toInt, a double beyond 64 bits).
    struct {
        const char *Sql;
        QVariant Value;
    } const cases[] = {
        {"insert into TYPEN (ID, SI) values (1, :P)", 32768},
        {"insert into TYPEN (ID) values (:P)", Q_INT64_C(2147483648)},
        {"insert into TYPEN (ID, N6) values (1, :P)", QVariant::fromValue(TBcd::Parse("99999999999999"))},
        {"insert into TYPEN (ID, N2) values (1, :P)", "1.5x"},
        {"insert into TYPEN (ID, D) values (1, :P)", "31.02.2024"},
    };
    // The first two values lie one above the limits of 16 and 32 bits, and the last two are texts
    // that are no number and no real date. Each case gets a dataset of its own, so no value
    // carries over.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Sql);
        TSQLDataSet dataSet(Connection.get());
        dataSet.SetCommandText(c.Sql);
        dataSet.Params().ParamByName("P").SetValue(c.Value);
        try {
            dataSet.ExecSQL();
            // Records the failure and goes on, so that one wrong case does not hide the others.
            ADD_FAILURE() << "no error";
        } catch (const EDatabaseError &e) {
            // With several parameters in a statement the user must learn which one is wrong, so
            // the message has to contain its name.
            EXPECT_TRUE(e.Message().contains("'P'")) << e.Message().toStdString();
        }
    }
    // No case may have left a row behind, not even one with a shortened value.
    EXPECT_EQ(Scalar("select count(*) from TYPEN").toInt(), 0);
}

TEST_F(DbxTest, TextWithoutParameterCheckGoesToTheServerAsItStands)
{
    // A procedure body uses ":NAME" for its own variables, also in comments.
    auto query = Factory->GetZNDBQuery(QString(), false);
    // Switched off before the text is set, since that is when parameters are looked for. Otherwise
    // :A in the body would become a placeholder and the server would receive a broken procedure.
    query->Set_ParamCheck(false);
    query->Set_Commandtext("create procedure HALBIERE (A integer) returns (X integer) as "
                           "begin /* :A halbieren */ X = :A / 2; suspend; end");
    EXPECT_EQ(query->Params().Count(), 0);
    // The new procedure is committed before the select below calls it.
    Factory->StartTransaction();
    query->ExecSQL();
    Factory->Commit();

    TSQLDataSet select(Connection.get());
    // With the check on, as by default, the first :WERT becomes a parameter and the one in the
    // comment stays text. One value is therefore enough, and 84 / 2 gives 42.
    select.SetCommandText("select X from HALBIERE(:WERT) -- :WERT ist die Eingabe");
    select.Params().ParamByName("WERT").SetValue(84);
    select.Open();
    EXPECT_EQ(select.FieldByName("X").AsInteger(), 42);
}

// The first column keeps its name and the repeated ones become A_1 and A_2, so each can be reached
// by name.
TEST_F(DbxTest, DuplicateColumnNamesGetASuffix)
{
    TSQLDataSet select(Connection.get());
    select.SetCommandText("select 1 as A, 2 as A, 3 as A from RDB$DATABASE");
    select.Open();
    EXPECT_EQ(select.Fields()[1].FieldName(), "A_1");
    EXPECT_EQ(select.FieldByName("A_2").AsInteger(), 3);
}

TEST_F(DbxTest, ClosingTheConnectionClosesItsDatasetsAndRollsBack)
{
    std::unique_ptr<TSQLConnection> second = SecondConnection();
    // The transaction is left open on purpose, so that the close has something to roll back.
    second->StartTransaction({});
    second->ExecuteDirect("insert into ADRESSEN (LFDNR, NAME) values (1, 'Offen')");
    TSQLDataSet dataSet(second.get());
    dataSet.SetCommandText("select LFDNR from ADRESSEN");
    dataSet.Open();
    EXPECT_FALSE(dataSet.Eof());
    // The close must end three things at once: the open dataset, the transaction and the row
    // inserted in it, which is not found afterwards.
    second->Close();
    EXPECT_FALSE(dataSet.Active());
    EXPECT_FALSE(second->InTransaction());
    EXPECT_EQ(Scalar("select count(*) from ADRESSEN").toInt(), 0);

    second->Open();
    // The dataset can be opened again on the reopened connection without setting its text anew,
    // and finds the table empty.
    dataSet.Open();
    EXPECT_TRUE(dataSet.Eof());
    // Destroying the connection closes the dataset and clears its pointer to it. Further use then
    // raises an error instead of reaching a destroyed object.
    second.reset(); // the dataset outlives its connection
    EXPECT_FALSE(dataSet.Active());
    EXPECT_EQ(dataSet.SQLConnection(), nullptr);
    EXPECT_THROW(dataSet.Open(), EDatabaseError);
    EXPECT_THROW(dataSet.ExecSQL(), EDatabaseError);
}
