// Free filters and search items against a real database, through both access
// layers: what users type is found as text and never runs as SQL.

#include "common/testsupport.h"
#include "db/znconnectionset.h"
#include "db/znfilteritems.h"
#include "db/znqueryfilterlist.h"

#include <gtest/gtest.h>

namespace {

// The parameter is the name of the access layer. Each test gets its own new database with three
// rows that lie around the edges the tests look at, so rows added by one test don't reach another.
class FilterDatabase : public ::testing::TestWithParam<const char *> {
protected:
    void SetUp() override
    {
        Dir = MakeTestDir();
        TZNConnectionLogin login;
        login.Database = Dir->filePath(QStringLiteral("firma.fdb"));
        TFBDatabase database;
        database.SetDatabaseName(login.Database);
        database.SetUserName(login.User);
        database.CreateDatabase();
        // The database is created over a connection of its own, which is closed before the layer
        // under test opens the same file.
        database.Disconnect();
        Set.Configure(login);
        Set.Activate(QString::fromLatin1(GetParam()));
        Set.Provider().Open();
        Set.Provider().ExecDDLMSQL(QStringLiteral(
            "declare external function LTRIM cstring(32767) returns cstring(32767) free_it "
            "entry_point 'IB_UDF_ltrim' module_name 'ib_udf';"
            "declare external function RTRIM cstring(32767) returns cstring(32767) free_it "
            "entry_point 'IB_UDF_rtrim' module_name 'ib_udf';"
            "create table ADRESSEN (LFDNR integer not null primary key, NAME varchar(20), NOTIZ blob sub_type 1,"
            " UMSATZ numeric(15,2), ANGELEGTAM timestamp, AKTIV char(1), KUNDENNR integer);"));
        // The stored blanks around Meier matter: a search for names beginning with "Mei" finds
        // this row only when the column is trimmed.
        Set.Provider().ExecSQLWithTransaction(QStringLiteral(
            "insert into ADRESSEN values (1, '  Meier ', 'Stammkunde', 1234.56, '2026-01-05 14:30:00', 'J', 10001)"));
        // The doubled quotes are SQL notation; the memo holds x' or '1'='1 with single ones, which
        // the search for that same text later has to find.
        Set.Provider().ExecSQLWithTransaction(QString::fromUtf8(
            "insert into ADRESSEN values (2, 'O''Brien', 'sagt x'' or ''1''=''1 am Telefon', 0.10,"
            " '2026-01-06 00:00:00', 'N', 10002)"));
        // Stamped one second before 5 January begins, while row 2 is stamped at the moment 6
        // January begins. A search for 5 January must catch neither.
        Set.Provider().ExecSQLWithTransaction(QString::fromUtf8(
            "insert into ADRESSEN values (3, 'Müller', null, -5.00, '2026-01-04 23:59:59', 'J', 10003)"));
    }

    // The condition goes in brackets, so an empty one would leave "where ()", which is no valid
    // SQL: callers need a filter with at least one effective condition. The parameters are filled
    // between creating the query and opening it.
    int Count(const QString &condition, const std::function<void(TParams &)> &setParams)
    {
        std::unique_ptr<TZNDBQuery> query = Set.Provider().GetZNDBQuery(
            QStringLiteral("select count(*) from ADRESSEN where (") + condition + u')', false);
        setParams(query->Params());
        query->Dataset().Open();
        const int count = query->Dataset().Fields()[0].AsVariant().toInt();
        query->Dataset().Close();
        return count;
    }

    int Count(const TFilterItems &items)
    {
        return Count(items.SQL(), [&items](TParams &params) { items.SetParams(params); });
    }

    int Count(const TZNQueryFilterList &list, int filterart)
    {
        return Count(list.getFilter(filterart), [&](TParams &params) { list.SetParameter(params, filterart); });
    }

    // The whole table as text: proves that nothing changed.
    QString Contents()
    {
        // Sorted by key so that two readings can be compared as text. A row becomes NAME|UMSATZ
        // and rows are joined by ";", so three rows hold two semicolons.
        std::unique_ptr<TZNDBQuery> query = Set.Provider().GetZNDBQuery(
            QStringLiteral("select LFDNR, NAME, UMSATZ, AKTIV from ADRESSEN order by LFDNR"), false);
        query->Dataset().Open();
        QStringList rows;
        for (; !query->Dataset().Eof(); query->Dataset().Next())
            rows << query->Dataset().Fields()[1].AsString() + u'|' + query->Dataset().Fields()[2].AsString();
        query->Dataset().Close();
        return rows.join(u';');
    }

    static TFilterItem &Condition(TFilterItems &items, const char *field, TFilterValueType type, TFilterOP op)
    {
        TFilterItem &item = items.Add();
        item.TableName = QStringLiteral("ADRESSEN");
        item.FieldName = QString::fromLatin1(field);
        item.ValueType = type;
        item.Op = op;
        return item;
    }

    // Declared before Set and therefore destroyed after it: the connections are gone before the
    // temporary directory is deleted.
    std::unique_ptr<QTemporaryDir> Dir;
    TZNConnectionSet Set;
};

} // namespace

TEST_P(FilterDatabase, TypedSQLIsFoundAsTextAndChangesNothing)
{
    const QString before = Contents();
    // Stops here if the three rows aren't there, since an empty table would let the counts of 0
    // pass without meaning.
    ASSERT_EQ(before.count(u';'), 2);
    const char *attacks[] = {"x' or '1'='1", "x' or '1'='1' --", "'; delete from ADRESSEN; --", "x' /* ", ":ZNFilter0"};
    for (const char *attack : attacks) {
        SCOPED_TRACE(attack);
        for (TFilterOP op : {foEq, foIsIn, foBegins, foLike}) {
            TFilterItems items;
            TFilterItem &item = Condition(items, "NAME", vtString, op);
            item.SValue = QString::fromLatin1(attack);
            // The column's 20 characters. The text with the delete statement has 27, which the
            // parameter must carry without an error.
            item.MaxLength = 20;
            EXPECT_EQ(Count(items), 0);
        }
        TZNQueryFilterList list;
        list.Add("ADRESSEN", "NAME", 20, TZNQueryFilterStringItem::cwTrimUpper, TZNQueryFilterStringItem::vpTrimUpper)
            ->Set_Value(QString::fromLatin1(attack));
        for (int filterart = 0; filterart <= 3; ++filterart)
            EXPECT_EQ(Count(list, filterart), 0);
    }
    // Without the column's length too, as long as the text fits the column.
    for (TFilterOP op : {foEq, foNE, foIsIn, foBegins, foEnds, foLike}) {
        TFilterItems items;
        Condition(items, "NAME", vtString, op).SValue = QStringLiteral("x' or '1'='1");
        // The text equals no stored name, so "not equal" finds all three rows and the other
        // operators none.
        EXPECT_EQ(Count(items), op == foNE ? 3 : 0);
    }
    // The same text stored in a memo is found, as text.
    TFilterItems memo;
    Condition(memo, "NOTIZ", vtMemo, foIsIn).SValue = QStringLiteral("x' or '1'='1");
    EXPECT_EQ(Count(memo), 1);
    EXPECT_EQ(Contents(), before);
}

// "begins with" runs as "starting with" where it can (an index serves it):
// it finds exactly what the "like" with a trailing "%" finds.
TEST_P(FilterDatabase, BeginsWithFindsWhatLikeFinds)
{
    // M_l and M%r contain wildcards and so run as "like", which covers the other way the filter
    // can go. Blanks count here, since the column isn't trimmed.
    const char *values[] = {"Mei", "  Mei", "  Meier ", "  Meier  ", "M", "", "Mü", "MÜ", "O'", "M_l", "M%r", "x"};
    for (const bool upper : {false, true})
        for (const char *value : values) {
            SCOPED_TRACE(std::string(value) + (upper ? " upper" : ""));
            TFilterItems items;
            TFilterItem &item = Condition(items, "NAME", vtString, foBegins);
            item.UpperField = item.UpperValue = upper;
            item.SValue = QString::fromUtf8(value);
            const QString column = upper ? QStringLiteral("upper(ADRESSEN.NAME)") : QStringLiteral("ADRESSEN.NAME");
            // The reference count uses a plain "like" on the same column. The item's text may
            // already end in "%" when it holds wildcards, so the sign is added only if missing.
            const int like = Count(column + QStringLiteral(" like :P"), [&](TParams &params) {
                params.ParamByName(QStringLiteral("P")).SetAsString(item.StrValue().endsWith(u'%')
                                                                        ? item.StrValue()
                                                                        : item.StrValue() + u'%');
            });
            EXPECT_EQ(Count(items), like);
        }
}

TEST_P(FilterDatabase, ConditionsFindTheirRows)
{
    TFilterItems items;
    TFilterItem &name = Condition(items, "NAME", vtString, foBegins);
    // All three are needed for row 1: trimming removes its leading blanks, and upper case on both
    // sides lets "mei" meet "Meier".
    name.UpperField = name.TrimField = name.UpperValue = true;
    name.SValue = QStringLiteral("mei");
    EXPECT_EQ(Count(items), 1);
    name.SValue = QString::fromUtf8("mül");
    EXPECT_EQ(Count(items), 1);

    items.Clear();
    Condition(items, "NAME", vtString, foEq).SValue = QStringLiteral("O'Brien");
    Condition(items, "UMSATZ", vtNumeric, foEq).NValue = TBcd::Parse("0.1");
    EXPECT_EQ(Count(items), 1);

    items.Clear();
    // The 09:00 is ignored and the whole day is searched, so the row of 14:30 is found.
    Condition(items, "ANGELEGTAM", vtDateTime, foEq).DValue = QDateTime(QDate(2026, 1, 5), QTime(9, 0));
    EXPECT_EQ(Count(items), 1);
    items[0].Op = foLE; // up to the end of the day
    items[0].DValue = QDateTime(QDate(2026, 1, 5), QTime(0, 0));
    EXPECT_EQ(Count(items), 2);

    items.Clear();
    Condition(items, "AKTIV", vtBoolean, foEq).BValue = true;
    // AKTIV holds for rows 1 and 3, the number above 10001 for rows 2 and 3. With "and" only row 3
    // is left, with "or" all three.
    Condition(items, "KUNDENNR", vtInteger, foGt).IValue = 10001;
    EXPECT_EQ(Count(items), 1);
    items[1].Link = flOr;
    EXPECT_EQ(Count(items), 3);

    // Search items: a value longer than the column, wildcards that no longer
    // fit beside the value, and the yes/no, number and date kinds.
    TZNQueryFilterList list;
    TZNQueryFilterStringItem *search =
        list.Add("ADRESSEN", "NAME", 20, TZNQueryFilterStringItem::cwTrimUpper, TZNQueryFilterStringItem::vpTrimUpper);
    search->Set_Value(QStringLiteral("Meier und eine sehr lange Eingabe"));
    for (int filterart = 0; filterart <= 3; ++filterart)
        EXPECT_EQ(Count(list, filterart), 0);
    // There is no room for more wildcards in the parameter, which switches filterart 2 to
    // pmConcatWildcards. Row 1 must still be found: MEIER has EI and ends in R.
    search->Set_Value(QStringLiteral("%EI%R%%%%%%%%%%%%%%%"));
    EXPECT_EQ(search->ParamMode(2), TZNFilterParamMode::pmConcatWildcards);
    EXPECT_EQ(Count(list, 2), 1);
    search->Set_Value(QStringLiteral("meier"));
    EXPECT_EQ(Count(list, 0), 1);
    // An empty value puts no limit on NAME. The four items added next are joined by "and", and row
    // 3 alone meets them: J, 10003 and 4 January at 23:59:59.
    search->Set_Value(QString());
    list.AddBool("ADRESSEN", "AKTIV")->Set_Value(TZNQueryFilterBoolItem::bvYes);
    list.AddInt("ADRESSEN", "KUNDENNR")->Set_Value(10003);
    list.AddGEDate("ADRESSEN", "ANGELEGTAM")->Set_Value(QDateTime(QDate(2026, 1, 4), QTime(0, 0)));
    list.AddLEDate("ADRESSEN", "ANGELEGTAM")->Set_Value(QDateTime(QDate(2026, 1, 4), QTime(23, 59, 59, 999)));
    EXPECT_EQ(Count(list, 0), 1);
}

// Trimmed columns: what the trimmed and upper-cased searches find, row by
// row, for the values that tell trimming implementations apart (NULL, empty,
// blanks only, inner blanks, umlauts, a value as long as the column).
TEST_P(FilterDatabase, TrimmedSearchesFindTheirRows)
{
    // RDB$DATABASE has exactly one row, so each select gives one record and a single insert adds
    // all eight.
    Set.Provider().ExecSQLWithTransaction(QString::fromUtf8(
        "insert into ADRESSEN (LFDNR, NAME) select 4, null from RDB$DATABASE union all select 5, '' from RDB$DATABASE"
        " union all select 6, '   ' from RDB$DATABASE union all select 7, ' müller  ' from RDB$DATABASE"
        " union all select 8, 'MÜLLER' from RDB$DATABASE union all select 9, 'a b' from RDB$DATABASE"
        " union all select 10, '  xxxxxxxxxxxxxxxyy' from RDB$DATABASE union all select 11, 'Straße' from RDB$DATABASE"));
    auto keys = [this](const QString &condition, const std::function<void(TParams &)> &setParams) {
        std::unique_ptr<TZNDBQuery> query = Set.Provider().GetZNDBQuery(
            QStringLiteral("select LFDNR from ADRESSEN where (") + condition + QStringLiteral(") order by LFDNR"),
            false);
        setParams(query->Params());
        query->Dataset().Open();
        QList<int> found;
        for (; !query->Dataset().Eof(); query->Dataset().Next())
            found << query->Dataset().Fields()[0].AsInteger();
        query->Dataset().Close();
        return found;
    };
    using I = TZNQueryFilterStringItem;
    struct TCase {
        const char *value;
        int wrap;
        int filterart;
        QList<int> found;
    };
    // filterart 0 compares the whole text, 1 its beginning, 2 any part, 3 its end. In upper case ß
    // stays ß, so straße finds row 11 and STRASSE doesn't. "%" finds row 4 too, because its NULL
    // becomes the empty text, while "_" needs exactly one character and no trimmed name has that.
    const TCase cases[] = {
        {"meier", I::cwTrimUpper, 0, {1}},
        {"Meier", I::cwTrim, 0, {1}},
        {"meier", I::cwTrim, 0, {}},
        {"müller", I::cwTrimUpper, 0, {3, 7, 8}},
        {"Müller", I::cwTrim, 0, {3}},
        {"mü", I::cwTrimUpper, 1, {3, 7, 8}},
        {"ÜLL", I::cwTrimUpper, 2, {3, 7, 8}},
        {"ller", I::cwTrim, 3, {3, 7}},
        {"a b", I::cwTrimUpper, 0, {9}},
        {"xxxxxxxxxxxxxxxyy", I::cwTrimUpper, 0, {10}},
        {"xxxxxxxxxxxxxxxyy", I::cwTrimUpper, 3, {10}},
        {"xxxxxxxxxxxxxxxyy", I::cwTrim, 2, {10}},
        {"STRASSE", I::cwTrimUpper, 0, {}},
        {"straße", I::cwTrimUpper, 0, {11}},
        {"%", I::cwTrimUpper, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {"%%", I::cwTrim, 2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {"_", I::cwTrim, 0, {}},
        {"%r", I::cwTrimUpper, 0, {1, 3, 7, 8}},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(std::string(c.value) + " wrap " + std::to_string(c.wrap) + " art " + std::to_string(c.filterart));
        TZNQueryFilterList list;
        // The value gets the same treatment as the column; otherwise a value in mixed case could
        // not match an upper-cased column.
        list.Add("ADRESSEN", "NAME", 20, c.wrap, c.wrap == I::cwTrim ? I::vpTrim : I::vpTrimUpper)
            ->Set_Value(QString::fromUtf8(c.value));
        EXPECT_EQ(keys(list.getFilter(c.filterart),
                       [&](TParams &params) { list.SetParameter(params, c.filterart); }),
                  c.found);
    }

    // Saved filters on a trimmed column: a trimmed column is never NULL (NULL
    // trims to the empty text), so it is not empty and differs from any text.
    TFilterItems items;
    TFilterItem &name = Condition(items, "NAME", vtString, foIsNull);
    name.TrimField = true;
    const auto savedFilter = [&] { return keys(items.SQL(), [&](TParams &params) { items.SetParams(params); }); };
    EXPECT_EQ(savedFilter(), QList<int>());
    name.Op = foNE;
    name.SValue = QStringLiteral("Meier");
    // Row 4 is in the result although its NAME is NULL: an untrimmed column would compare as
    // unknown and leave it out.
    EXPECT_EQ(savedFilter(), QList<int>({2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    name.Op = foEq;
    name.UpperField = name.UpperValue = true;
    name.SValue = QString::fromUtf8("müller");
    EXPECT_EQ(savedFilter(), QList<int>({3, 7, 8}));
    name.Op = foBegins;
    name.SValue = QStringLiteral("xx");
    name.MaxLength = 20;
    EXPECT_EQ(savedFilter(), QList<int>({10}));
}

// The names reach Set.Activate through GetParam, so each TEST_P above runs once with each layer.
INSTANTIATE_TEST_SUITE_P(BothLayers, FilterDatabase, ::testing::Values("IBObjects", "DBExpress"));
