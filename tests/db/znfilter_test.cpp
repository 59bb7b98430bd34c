// The free filter: the SQL and parameters of its conditions, brackets by
// level, the text form with its old German values, unreadable texts and
// files, and the fields it offers.

#include "base/dberror.h"
#include "common/testsupport.h"
#include "db/sqltimestamp.h"
#include "db/znfilter.h"
#include "db/znfiltererror.h"
#include "db/znfiltervalues.h"
#include "db/znmetaconnection.h"
#include "db/znmetatable.h"
#include "db/znquery.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// Appends a condition and returns it by reference, so the caller sets only the value and flags it
// needs. Tests keep several of these references while adding more conditions, so the list must
// leave its items in place as it grows.
TFilterItem &AddCondition(TFilterItems &items, const QString &table, const QString &field, TFilterValueType type,
                          TFilterOP op)
{
    TFilterItem &item = items.Add();
    item.TableName = table;
    item.FieldName = field;
    item.ValueType = type;
    item.Op = op;
    return item;
}

TFilterItem &AddRawSQL(TFilterItems &items, const QString &sql, int level = 0, TFilterLink link = flAnd)
{
    TFilterItem &item = items.Add();
    item.AsSQL = true;
    item.SQLText = sql.split(u'\n');
    item.Level = level;
    item.Link = link;
    return item;
}

// The parameters of the select the table object would generate.
void MakeParams(const TFilterItems &items, TParams &params)
{
    // The order matters: the parameters have to exist before SetParams fills them, since it throws
    // on a name it doesn't find. Clearing first lets a test call this again after it has changed a
    // value.
    params.Clear();
    for (const QString &name : ParseSQLParams(QStringLiteral("select * from T where (") + items.SQL() + u')').ParamNames)
        if (!params.FindParam(name))
            params.Add(name);
    items.SetParams(params);
}

TSQLTimeStamp Stamp(const TParam &param) { return param.Value().value<TSQLTimeStamp>(); }

} // namespace

TEST(FreeFilter, BeginsWithUpperAndTrim)
{
    TFilterItems items;
    TFilterItem &item = AddCondition(items, "ADRESSEN", "NAME", vtString, foBegins);
    // coalesce sits innermost, so a NULL name becomes the empty text before trim and upper see it.
    item.UpperField = true;
    item.TrimField = true;
    item.SValue = "Mei";
    EXPECT_EQ(items.SQL(), "upper(trim(coalesce(ADRESSEN.NAME, ''))) starting with :ZNFilter0");
    TParams params;
    MakeParams(items, params);
    EXPECT_EQ(params.ParamByName("ZNFilter0").AsString(), "Mei");
    EXPECT_EQ(item.GetDisplayName(), "upper(trim(ADRESSEN.NAME)) beginnt mit Mei");
    // The user's own wildcards keep "like".
    item.SValue = "M_i";
    EXPECT_EQ(items.SQL(), "upper(trim(coalesce(ADRESSEN.NAME, ''))) like :ZNFilter0");
    // The name ZNFilter0 stays the same but its value doesn't: "M_i" now goes out as "M_i%". After
    // a change of value the parameters have to be filled again.
    MakeParams(items, params);
    EXPECT_EQ(params.ParamByName("ZNFilter0").AsString(), "M_i%");
}

TEST(FreeFilter, LevelsBecomeBrackets)
{
    TFilterItems items;
    AddRawSQL(items, "a");
    AddRawSQL(items, "b", 1, flOr);
    AddRawSQL(items, "c", 1, flAnd);
    AddRawSQL(items, "d", 0, flAnd);
    // Each raw condition keeps brackets of its own, closed on a line of their own.
    const auto sql = [&items] {
        // A raw condition ends in a line feed and a bracket. That pair must be replaced first;
        // once the plain brackets are gone it would no longer match and the line feeds would stay
        // in the text.
        return items.SQL().replace(QStringLiteral("\n)"), QStringLiteral("]")).replace(u'(', u'[').replace(u')', u']');
    };
    EXPECT_EQ(sql(), "[a] or [[b] and [c]] and [d]");

    // Going from level 1 to 2 opens one more bracket. Nothing follows d, so three close at the
    // end: its own, that of level 2 and that of level 1.
    items[3].Level = 2;
    EXPECT_EQ(sql(), "[a] or [[b] and [c] and [[d]]]");

    // An incomplete condition is left out with its link; a bracket it opened
    // keeps that link.
    items[3].Level = 0;
    items[1].AsSQL = false; // no field: incomplete
    // c has the link "and", but the bracket before it was opened by b and so keeps b's "or".
    EXPECT_EQ(sql(), "[a] or [[c]] and [d]");
    items[1].AsSQL = true;
    items[2].SQLText = QStringList{" "};
    EXPECT_EQ(sql(), "[a] or [[b]] and [d]");
    items[0].SQLText.clear();
    EXPECT_EQ(sql(), "[[b]] and [d]");

    TFilterItems empty;
    AddCondition(empty, "", "NAME", vtString, foEq);
    EXPECT_EQ(empty.SQL(), "");
    EXPECT_EQ(empty[0].GetDisplayName(), "NAME=");
    empty[0].FieldName.clear();
    EXPECT_EQ(empty[0].GetDisplayName(), "<kein Feld>=");
}

TEST(FreeFilter, EveryValueIsAParameter)
{
    TFilterItems items;
    // Equality on a date means the whole day. The 14:30 plays no part in the parameters, which run
    // from 00:00:00.000 to 23:59:59.999 as Von and Bis.
    TFilterItem &datum = AddCondition(items, "A", "DATUM", vtDateTime, foEq);
    datum.DValue = QDateTime(QDate(2026, 1, 5), QTime(14, 30));
    TFilterItem &bis = AddCondition(items, "A", "DATUM", vtDateTime, foLE);
    // "Up to" a date without a time includes that day, so midnight is moved to 23:59:59.999. The
    // lower limit below keeps its 08:15 as it is.
    bis.DValue = QDateTime(QDate(2026, 1, 5), QTime(0, 0));
    TFilterItem &ab = AddCondition(items, "A", "DATUM", vtDateTime, foGE);
    ab.DValue = QDateTime(QDate(2026, 1, 5), QTime(8, 15));
    TFilterItem &notiz = AddCondition(items, "A", "NOTIZ", vtMemo, foIsIn);
    // UpperValue turns the value into "AB'; --" and foIsIn puts "%" on both sides. The quote isn't
    // doubled, because the text travels as a parameter and isn't part of the SQL.
    notiz.UpperValue = true;
    notiz.SValue = "ab'; --";
    TFilterItem &aktiv = AddCondition(items, "A", "AKTIV", vtBoolean, foEq);
    aktiv.BValue = true;
    TFilterItem &betrag = AddCondition(items, "A", "BETRAG", vtNumeric, foGt);
    betrag.NValue = TBcd::Parse("1234.56");
    TFilterItem &nummer = AddCondition(items, "A", "NUMMER", vtInteger, foNE);
    nummer.IValue = 5000000000LL;
    TFilterItem &leer = AddCondition(items, "A", "ORT", vtString, foIsNull);
    // A null test needs no parameter but still uses up its number: this is condition 7 and the
    // blob is 8, so the next name is ZNFilter9. NotOp is written behind the link, as "or not".
    leer.NotOp = true;
    leer.Link = flOr;
    AddCondition(items, "A", "BILD", vtBlob, foIsNull);
    TFilterItem &kurz = AddCondition(items, "A", "KURZ", vtString, foBegins);
    kurz.SValue = "a_c";
    // The underscore forces "like", and the added "%" makes four characters for a column of three.
    // The cast to varchar(4) gives the parameter room for them.
    kurz.MaxLength = 3; // "a_c%" does not fit: cast

    EXPECT_EQ(items.SQL(), "A.DATUM between :ZNFilterVon0 and :ZNFilterBis0 and A.DATUM<=:ZNFilter1"
                           " and A.DATUM>=:ZNFilter2 and A.NOTIZ like :ZNFilter3 and A.AKTIV=:ZNFilter4"
                           " and A.BETRAG>:ZNFilter5 and A.NUMMER<>:ZNFilter6 or not A.ORT is null"
                           " and A.BILD is null and A.KURZ like cast(:ZNFilter9 as varchar(4))");
    TParams params;
    MakeParams(items, params);
    // Ten conditions give nine parameters: two for the day of condition 0, one each for 1 to 6,
    // none for the two null tests and one for 9.
    EXPECT_EQ(params.Count(), 9);
    EXPECT_EQ(params.ParamByName("ZNFilter9").AsString(), "a_c%");
    kurz.MaxLength = 4;
    EXPECT_TRUE(items.SQL().endsWith(" and A.KURZ like :ZNFilter9"));
    EXPECT_EQ(Stamp(params.ParamByName("ZNFilterVon0")), (TSQLTimeStamp{2026, 1, 5, 0, 0, 0, 0}));
    EXPECT_EQ(Stamp(params.ParamByName("ZNFilterBis0")), (TSQLTimeStamp{2026, 1, 5, 23, 59, 59, 999}));
    EXPECT_EQ(Stamp(params.ParamByName("ZNFilter1")), (TSQLTimeStamp{2026, 1, 5, 23, 59, 59, 999}));
    EXPECT_EQ(Stamp(params.ParamByName("ZNFilter2")), (TSQLTimeStamp{2026, 1, 5, 8, 15, 0, 0}));
    EXPECT_EQ(params.ParamByName("ZNFilter3").AsString(), "%AB'; --%");
    EXPECT_EQ(params.ParamByName("ZNFilter4").AsString(), "J");
    EXPECT_EQ(params.ParamByName("ZNFilter5").AsBcd(), TBcd::Parse("1234.56"));
    EXPECT_EQ(params.ParamByName("ZNFilter6").AsLargeInt(), 5000000000LL);

    EXPECT_EQ(notiz.GetDisplayName(), "A.NOTIZ enthält upper(ab'; --)");
    EXPECT_EQ(datum.GetDisplayName(), "A.DATUM=05.01.2026 14:30:00");
    EXPECT_EQ(bis.GetDisplayName(), "A.DATUM<=05.01.2026");
    EXPECT_EQ(betrag.GetDisplayName(), "A.BETRAG>1234,56");
    EXPECT_EQ(leer.GetDisplayName(), "Not A.ORT ist Null");

    // A statement generated from other conditions lacks the parameters.
    TParams stale;
    // This has one of the nine names needed. SetParams throws for a missing one instead of leaving
    // the statement to run with part of its values.
    stale.Add("ZNFilterVon0");
    EXPECT_THROW(items.SetParams(stale), EDatabaseError);
}

TEST(FreeFilter, SwitchedOffGivesNoSQLButKeepsItsConditions)
{
    TFilterItems items;
    AddCondition(items, "A", "NAME", vtString, foEq).SValue = "x";
    AddRawSQL(items, "A.LFDNR > 10");
    EXPECT_TRUE(items.HasRawSQL());
    items.SetActive(false);
    EXPECT_EQ(items.SQL(), "");
    EXPECT_FALSE(items.HasRawSQL());
    TParams params;
    // The name matches condition 0, so only the switched-off state can keep SetParams from binding
    // a value to it.
    params.Add("ZNFilter0");
    items.SetParams(params);
    EXPECT_FALSE(params[0].Bound());
    EXPECT_TRUE(items.Data().startsWith("Count=2\r\nActive=N\r\n"));

    TFilterItems copy = items;
    EXPECT_EQ(copy.Count(), 2);
    EXPECT_FALSE(copy.Active());
    EXPECT_EQ(copy[1].Index(), 1);

    TZNFilter filter;
    filter.SetFilterItems(items);
    EXPECT_FALSE(filter.Active());
    // The filter follows the switch of its own list: off after SetFilterItems has taken over the
    // list above, on again through FilterItems.
    filter.FilterItems().SetActive(true);
    EXPECT_TRUE(filter.Active());
}

TEST(FreeFilterText, WritesLocaleIndependentAndReadsBack)
{
    TFilterItems items;
    TFilterItem &name = AddCondition(items, "ADRESSEN", "NAME", vtString, foIsIn);
    // Comma, quotes and a second "=" stand unescaped in the text. A line is therefore split at its
    // first "=" and the rest belongs to the value.
    name.SValue = "Müller, \"Söhne\" = 1";
    name.UpperField = name.UpperValue = true;
    name.MaxLength = 40;
    TFilterItem &datum = AddCondition(items, "ADRESSEN", "ANGELEGTAM", vtDateTime, foLE);
    datum.DValue = QDateTime(QDate(2026, 12, 13), QTime(14, 5, 9));
    datum.Level = 1;
    datum.Link = flOr;
    TFilterItem &betrag = AddCondition(items, "ADRESSEN", "UMSATZ", vtNumeric, foGE);
    betrag.NValue = TBcd::Parse("-1234.5");
    betrag.Level = 1;
    // Two lines, a comma and leading blanks: the list form puts each line in quotes so that
    // neither the comma in 'a, b' nor the indent is lost on reading.
    TFilterItem &sql = AddRawSQL(items, "ADRESSEN.LFDNR in (select X from Y where Z = 'a, b')\n  and 1=1");
    sql.NotOp = true;
    items.SetActive(false);

    const QString text = items.Data();
    // Defaults are left out: condition 0 has no Level, Link or ValueType line. Enums are written
    // as their numbers, such as Op0=9 for foIsIn and Op1=5 for foLE, so changing the order of an
    // enum would change the meaning of saved filters.
    EXPECT_EQ(text, "Count=4\r\nActive=N\r\n"
                    "Fieldname0=NAME\r\nTablename0=ADRESSEN\r\nUpperField0=1\r\nOp0=9\r\n"
                    "SValue0=Müller, \"Söhne\" = 1\r\nUpperValue0=1\r\nMaxLength0=40\r\n"
                    "Level1=1\r\nLink1=1\r\nFieldname1=ANGELEGTAM\r\nTablename1=ADRESSEN\r\nValueType1=1\r\nOp1=5\r\n"
                    "DValue1=2026-12-13T14:05:09\r\n"
                    "Level2=1\r\nFieldname2=UMSATZ\r\nTablename2=ADRESSEN\r\nValueType2=3\r\nOp2=4\r\nNValue2=-1234.5\r\n"
                    "AsSQL3=1\r\nNot3=1\r\n"
                    "SQLText3=\"ADRESSEN.LFDNR in (select X from Y where Z = 'a, b')\",\"  and 1=1\"\r\n");

    TFilterItems again;
    again.SetData(text);
    EXPECT_EQ(again.Data(), text);
    EXPECT_FALSE(again.Active());
    EXPECT_EQ(again[3].SQLText, sql.SQLText);

    // One line for a value of name=value settings.
    const QString line = items.DataLine();
    EXPECT_FALSE(line.contains(u'\n'));
    TFilterItems fromLine;
    fromLine.SetDataLine(line);
    EXPECT_EQ(fromLine.Data(), text);
    fromLine.SetDataLine(text); // the multi-line form is taken as well
    EXPECT_EQ(fromLine.Data(), text);

    TFilterItems none;
    EXPECT_EQ(none.Data(), "");
    // Empty text is valid and clears the list, whereas text that has lines but no Count is an
    // error.
    again.SetData("");
    EXPECT_EQ(again.Count(), 0);
}

TEST(FreeFilterText, ReadsOldTextsAndNamesInAnyCase)
{
    TFilterItems items;
    items.SetData("count=4\r\n"
                  "FIELDNAME0=NAME\r\ntablename0=A\r\nValueType0=1\r\nDValue0=05.01.2026 14:30:00\r\n"
                  "Link1=3\r\nFieldname1=UMSATZ\r\nTablename1=A\r\nValueType1=3\r\nNValue1=1.234,5\r\n"
                  "Link2=2\r\nFieldname2=NR\r\nTablename2=A\r\nValueType2=6\r\nIValue2=-7\r\n"
                  "ValueType3=1\r\nDValue3=13.12.2026\r\n");
    ASSERT_EQ(items.Count(), 4);
    EXPECT_TRUE(items.Active());
    EXPECT_EQ(items[0].DValue, QDateTime(QDate(2026, 1, 5), QTime(14, 30)));
    // Older texts keep the negation in the link: 2 is "and not", 3 is "or not". Reading splits
    // that into NotOp and Link, so 3 gives flOr with NotOp set.
    EXPECT_TRUE(items[1].NotOp);
    EXPECT_EQ(items[1].Link, flOr);
    EXPECT_EQ(items[1].NValue, TBcd::Parse("1234.5"));
    EXPECT_TRUE(items[2].NotOp);
    EXPECT_EQ(items[2].Link, flAnd);
    EXPECT_EQ(items[2].IValue, -7);
    EXPECT_EQ(items[3].DValue, QDateTime(QDate(2026, 12, 13), QTime(0, 0)));
}

TEST(FreeFilterText, UnreadableTextsLeaveTheFilterAsItWas)
{
    struct TCase {
        const char *Text;
        const char *Detail;
    };
    // Keys match in any case, yet the message quotes them as typed, as with level0. An index must
    // be written without leading zeros and lie below Count: with Count=1 only 0 is allowed, so
    // Fieldname1 belongs to no condition.
    const TCase cases[] = {
        {"Active=J\r\nLevel0=1", "Die Anzahl der Bedingungen (Count) fehlt."},
        {"Count=zwei", "Count=zwei ist ungültig, erwartet wird eine Anzahl von 0 bis 9999"},
        {"Count=-1", "Count=-1 ist ungültig"},
        {"Count=100000", "Count=100000 ist ungültig"},
        {"Count=1\r\nActive=vielleicht", "Active=vielleicht ist ungültig, erwartet wird J oder N"},
        {"Count=1\r\nFarbe0=rot", "Die Angabe Farbe0 ist unbekannt."},
        {"Count=1\r\nLevel=1", "Die Angabe Level ist unbekannt."},
        {"Count=1\r\nLevel00=1", "Die Angabe Level00 ist unbekannt."},
        {"Count=1\r\nLevel0=1\r\nlevel0=2", "Die Angabe level0 kommt mehrfach vor."},
        {"Count=1\r\nCount=1", "Die Angabe Count kommt mehrfach vor."},
        {"Count=1\r\nFieldname1=NAME", "Die Angabe Fieldname1 gehört zu keiner Bedingung (Count=1)."},
        {"Count=1\r\nLevel0=50", "Level0=50 ist ungültig, erwartet wird eine Zahl von 0 bis 49"},
        {"Count=1\r\nLevel0=-1", "Level0=-1 ist ungültig"},
        {"Count=1\r\nLevel0=", "Level0= ist ungültig"},
        {"Count=1\r\nLink0=4", "Link0=4 ist ungültig, erwartet wird eine Zahl von 0 bis 3"},
        {"Count=1\r\nValueType0=7", "ValueType0=7 ist ungültig"},
        {"Count=1\r\nOp0=11", "Op0=11 ist ungültig"},
        {"Count=1\r\nAsSQL0=ja", "AsSQL0=ja ist ungültig, erwartet wird 1 oder 0"},
        {"Count=1\r\nDValue0=31.02.2026", "DValue0=31.02.2026 ist ungültig, erwartet wird ein Datum"},
        {"Count=1\r\nNValue0=1,234.5", "NValue0=1,234.5 ist ungültig, erwartet wird eine Zahl"},
        {"Count=1\r\nIValue0=1e3", "IValue0=1e3 ist ungültig, erwartet wird eine ganze Zahl"},
        {"Count=1\r\nFieldname0=NAME) or (1=1", "Fieldname0=NAME) or (1=1 ist ungültig, erwartet wird ein Tabellen- oder Feldname"},
        {"Count=1\r\nTablename0=A B", "Tablename0=A B ist ungültig"},
        {"Count=2\r\nFieldname0=NAME\r\nTablena", "Zeile 3 (Tablena) ist keine Angabe der Form Name=Wert."},
        {"\x01\x02garbage\xff", "Zeile 1"},
        {"=1", "Zeile 1 (=1) ist keine Angabe der Form Name=Wert."},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Text);
        TFilterItems items;
        // Something to lose: SetData must check the whole text before it replaces anything, or the
        // comparison at the end of the loop fails.
        AddCondition(items, "A", "NAME", vtString, foEq).SValue = "vorher";
        const QString before = items.Data();
        try {
            items.SetData(QString::fromUtf8(c.Text));
            ADD_FAILURE() << "no error";
        } catch (const EFilterError &e) {
            EXPECT_TRUE(e.Message().startsWith("Der Filter kann nicht gelesen werden: ")) << e.Message().toStdString();
            EXPECT_TRUE(e.Message().contains(QString::fromUtf8(c.Detail))) << e.Message().toStdString();
        }
        EXPECT_EQ(items.Data(), before);
    }
}

TEST(FreeFilterText, FilterFiles)
{
    const auto dir = MakeTestDir();
    const QString fileName = dir->filePath("kunden.flt");
    TFilterItems items;
    AddCondition(items, "ADRESSEN", "ORT", vtString, foEq).SValue = "Köln";
    items.SaveToFile(fileName);
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The ö is the single byte F6, where UTF-8 would take two, so filter files aren't written as
    // UTF-8.
    EXPECT_EQ(file.readAll(), QByteArray("Count=1\r\nActive=J\r\nFieldname0=ORT\r\nTablename0=ADRESSEN\r\nSValue0=K\xf6ln\r\n"));
    file.close();

    TFilterItems loaded;
    loaded.LoadFromFile(fileName);
    EXPECT_EQ(loaded.Data(), items.Data());

    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The first two lines are valid and come before the bad one, so a loader that applied values
    // as it read them would show up below as a changed list.
    file.write("Count=1\r\nSValue0=abc\r\nOp0=99\r\n");
    file.close();
    try {
        loaded.LoadFromFile(fileName);
        ADD_FAILURE() << "no error";
    } catch (const EFilterError &e) {
        EXPECT_EQ(e.Message(), "Die Filterdatei " + fileName +
                                   " kann nicht gelesen werden. Der Filter kann nicht gelesen werden: Der Wert in "
                                   "Op0=99 ist ungültig, erwartet wird eine Zahl von 0 bis 10.");
    }
    EXPECT_EQ(loaded.Data(), items.Data());
    EXPECT_THROW(loaded.LoadFromFile(dir->filePath("fehlt.flt")), EFOpenError);
}

TEST(FilterValues, LocaleIndependentWithTheOldForms)
{
    // The text grows with the value: the date alone at midnight, then the time to the second, then
    // milliseconds if there are any.
    EXPECT_EQ(FilterDateTimeToText(QDateTime(QDate(2026, 12, 13), QTime(0, 0))), "2026-12-13");
    EXPECT_EQ(FilterDateTimeToText(QDateTime(QDate(2026, 12, 13), QTime(14, 5, 9))), "2026-12-13T14:05:09");
    EXPECT_EQ(FilterDateTimeToText(QDateTime(QDate(2026, 12, 13), QTime(23, 59, 59, 999))), "2026-12-13T23:59:59.999");
    EXPECT_EQ(FilterDateTimeToText(QDateTime()), "");
    EXPECT_EQ(FilterNumberToText(TBcd::Parse("-0.001")), "-0.001");

    struct TDate {
        const char *Text;
        QDateTime Value;
    };
    // A bare number counts days from 30 December 1899, with the fraction as time of day: 46004,75
    // is 13 December 2025 at 18:00. For a negative number the fraction still counts forward from
    // midnight, so -1,25 is 29 December at 06:00 and not 28 December at 18:00.
    const TDate dates[] = {
        {"2026-12-13", QDateTime(QDate(2026, 12, 13), QTime(0, 0))},
        {"2026-12-13T14:05", QDateTime(QDate(2026, 12, 13), QTime(14, 5))},
        {"2026-12-13T14:05:09.5", QDateTime(QDate(2026, 12, 13), QTime(14, 5, 9, 500))},
        {"13.12.2026", QDateTime(QDate(2026, 12, 13), QTime(0, 0))},
        {"1.2.2026 8:05", QDateTime(QDate(2026, 2, 1), QTime(8, 5))},
        {"46004,75", QDateTime(QDate(2025, 12, 13), QTime(18, 0))},
        {"46004", QDateTime(QDate(2025, 12, 13), QTime(0, 0))},
        {"-1,25", QDateTime(QDate(1899, 12, 29), QTime(6, 0))},
    };
    for (const TDate &d : dates) {
        QDateTime value;
        EXPECT_TRUE(FilterTextToDateTime(QString::fromLatin1(d.Text), value)) << d.Text;
        EXPECT_EQ(value, d.Value) << d.Text;
    }
    for (const char *bad : {"", "2026-13-01", "13.12.26", "12/13/2026", "heute", "46004,5,5", "2026-12-13T24:00"}) {
        QDateTime value;
        EXPECT_FALSE(FilterTextToDateTime(QString::fromLatin1(bad), value)) << bad;
    }

    struct TNumber {
        const char *Text;
        const char *Value;
    };
    // A comma decides how dots are read. Without one, the dot is the decimal point and 1.234 stays
    // just above one; with one, dots group thousands, so 1.234,5 is 1234.5.
    const TNumber numbers[] = {{"1234.5", "1234.5"}, {"1.234", "1.234"}, {"1.234,5", "1234.5"},
                               {"1234,5", "1234.5"}, {"-0,01", "-0.01"}, {"12.345.678,9", "12345678.9"},
                               {"1,5E3", "1500"}};
    for (const TNumber &n : numbers) {
        TBcd value;
        EXPECT_TRUE(FilterTextToNumber(QString::fromLatin1(n.Text), value)) << n.Text;
        EXPECT_EQ(value, TBcd::Parse(QString::fromLatin1(n.Value))) << n.Text;
    }
    // Groups must have three digits, so 12.34,5 fails, and a dot behind the comma, as in 1,234.5,
    // is refused too.
    for (const char *bad : {"", "1,234.5", "12.34,5", "1,2,3", "zwölf", "1.2.3"}) {
        TBcd value;
        EXPECT_FALSE(FilterTextToNumber(QString::fromUtf8(bad), value)) << bad;
    }
}

namespace {

// A query model of two tables as the free filter sees it.
class TFakeModel : public IZNFilterFieldSource {
public:
    explicit TFakeModel(TZNMetaConnection &connection) : FConnection(connection) {}
    TZNMetaConnection *MetaConnection() const override { return &FConnection; }
    int TableCount() const override { return 3; }
    QString TableName(int table) const override
    {
        return QStringList{"ADRESSEN", "GRUPPEN", "UNBEKANNT"}[table];
    }
    QString Aliasname(int table) const override { return table == 1 ? QStringLiteral("G") : QString(); }
    QString Nickname(int table) const override { return table == 1 ? QStringLiteral("Gruppe") : QString(); }
    // No result means that the query doesn't mention the column. Such a column is still offered,
    // with the label and type from the schema: AKTIV and UMSATZ come in this way.
    std::optional<TQueryField> FindField(int table, const QString &fieldName) const override
    {
        if (table == 0 && fieldName.compare("name", Qt::CaseInsensitive) == 0)
            return TQueryField{"Name", {}, false, false};
        // A label of "-" counts as none, and the second text, Wohnort, is used instead.
        if (table == 0 && fieldName == "ORT")
            return TQueryField{"-", "Wohnort", false, false};
        // This flag keeps ALT out of the offer, and the fourth one does the same for KURZBEZ.
        if (table == 0 && fieldName == "ALT")
            return TQueryField{{}, {}, true, false};
        if (table == 1 && fieldName == "KURZBEZ")
            return TQueryField{{}, {}, false, true};
        return std::nullopt;
    }

private:
    TZNMetaConnection &FConnection;
};

TZNField &Declare(TZNMetaTable &table, const char *name, TZNFieldTypes type, int size = 0)
{
    TZNField &field = table.Fields.Add();
    field.SetFieldname(QString::fromLatin1(name));
    field.Fieldtype = type;
    field.Size = size;
    return field;
}

} // namespace

TEST(FilterFields, OfferedFromTheQueryModelAndTheSchema)
{
    TZNMetaConnection connection;
    auto *adressen = new TZNMetaTable(&connection); // the connection frees what is registered
    adressen->TableName = "ADRESSEN";
    Declare(*adressen, "NAME", znftVarchar, 40).Displaylabel = "Firmenname";
    Declare(*adressen, "ORT", znftChar, 30);
    Declare(*adressen, "ALT", znftInteger);
    Declare(*adressen, "INTERN", znftInteger).Ignore = true;
    // A char(1) marked as boolean is offered with value type 2 and no length; its size of 1 isn't
    // passed on.
    Declare(*adressen, "AKTIV", znftChar, 1).isBoolean = true;
    Declare(*adressen, "UMSATZ", znftNumeric);
    Declare(*adressen, "NOTIZ", znftMemo).Displaylabel = "Notiz";
    Declare(*adressen, "ANGELEGTAM", znftTimestamp);
    auto *gruppen = new TZNMetaTable(&connection);
    gruppen->TableName = "GRUPPEN";
    Declare(*gruppen, "KURZBEZ", znftVarchar, 25);
    Declare(*gruppen, "BILD", znftBlob);

    TFakeModel model(connection);
    TFilterFieldItems fields;
    fields.AddFromZNQuery(model, -1);
    QStringList offered;
    for (int i = 0; i < fields.Count(); ++i) {
        const TFilterFieldItem &f = fields[i];
        offered << QStringLiteral("%1.%2 %3 %4 %5 %6")
                       .arg(f.TableName, f.FieldName, f.Displaylabel, f.TableOrNickname())
                       .arg(int(f.ValueType))
                       .arg(f.MaxLength);
    }
    EXPECT_EQ(offered, QStringList({"ADRESSEN.NAME Name ADRESSEN 0 40", "ADRESSEN.ORT Wohnort ADRESSEN 0 30",
                                    "ADRESSEN.AKTIV AKTIV ADRESSEN 2 0", "ADRESSEN.UMSATZ UMSATZ ADRESSEN 3 0",
                                    "ADRESSEN.NOTIZ Notiz ADRESSEN 4 0", "ADRESSEN.ANGELEGTAM ANGELEGTAM ADRESSEN 1 0",
                                    "G.BILD BILD Gruppe 5 0"}));

    TFilterFieldItems second;
    second.AddFromZNQuery(model, 1);
    ASSERT_EQ(second.Count(), 1);
    EXPECT_EQ(second[0].GetDisplayName(), "BILD");
    second[0].Displaylabel.clear();
    EXPECT_EQ(second[0].GetDisplayName(), "G.BILD");

    TFilterItems conditions;
    AddCondition(conditions, "ADRESSEN", "NAME", vtString, foEq);
    AddCondition(conditions, "X", "NAME", vtString, foEq).MaxLength = 7;
    // The first condition matches an offered field and gets its 40. X.NAME matches none and must
    // keep its 7.
    fields.ApplyLengths(conditions);
    EXPECT_EQ(conditions[0].MaxLength, 40);
    EXPECT_EQ(conditions[1].MaxLength, 7);

    // Table and field are compared in any case, and both must match: notiz is offered for ADRESSEN
    // but not under the alias G.
    TFilterItem condition;
    condition.TableName = "adressen";
    condition.FieldName = "notiz";
    EXPECT_EQ(fields.FindFieldItem(condition), &fields[4]);
    condition.TableName = "G";
    EXPECT_EQ(fields.FindFieldItem(condition), nullptr);
}

TEST(FilterFields, OfferedFromAQueryModel)
{
    TZNMetaConnection connection;
    auto *adressen = new TZNMetaTable(&connection);
    adressen->TableName = "ADRESSEN";
    Declare(*adressen, "NAME", znftVarchar, 40);
    Declare(*adressen, "ALT", znftInteger);
    Declare(*adressen, "GRUPPENLFDNR", znftInteger);
    auto *gruppen = new TZNMetaTable(&connection);
    gruppen->TableName = "GRUPPEN";
    Declare(*gruppen, "KURZBEZ", znftVarchar, 25).Displaylabel = "Gruppe";

    auto *query = new TZNQuery("znqAdressen"); // freed with the connection
    query->SetZNMetaConnection(&connection);
    TZNQueryTable &main = query->AddTable("ADRESSEN");
    main.AddField("NAME").Displaylabel = "Name";
    // Inaktiv takes ALT out of the offer although the schema has it.
    main.AddField("ALT").Inaktiv = true;
    TZNQueryTable &join = query->AddJoin(TZNSelectType::stLeftOuterJoin, "GRUPPEN", "G", "ADRESSEN", "GRUPPENLFDNR",
                                         "G", "LFDNR");
    // The nickname is shown as the table's name, while the offered field still carries the alias
    // G. In the expected "G.KURZBEZ Gruppe Gruppe" the first Gruppe is the schema's label and the
    // second this nickname.
    join.Nickname = "Gruppe";
    join.AddField("KURZBEZ");

    TFilterFieldItems fields;
    fields.AddFromZNQuery(*query, -1);
    QStringList offered;
    for (int i = 0; i < fields.Count(); ++i)
        offered << fields[i].TableName + u'.' + fields[i].FieldName + u' ' + fields[i].Displaylabel + u' ' +
                       fields[i].TableOrNickname();
    EXPECT_EQ(offered, QStringList({"ADRESSEN.NAME Name ADRESSEN", "ADRESSEN.GRUPPENLFDNR GRUPPENLFDNR ADRESSEN",
                                    "G.KURZBEZ Gruppe Gruppe"}));
}

TEST(FilterFields, ExecuteNeedsOfferedFieldsAndAnEditor)
{
    TZNFilter filter;
    int runs = 0;
    // The editor is set for the class, not for one filter, and the lambda refers to the local
    // runs. It therefore has to be removed before the test ends, or a later Execute would call it
    // with a dangling reference.
    TZNFilter::SetEditorRun([&runs](TZNFilter &f, bool readOnly) {
        ++runs;
        if (!readOnly)
            f.FilterItems().Add();
        // The return value is what Execute hands back. The read-only run changes nothing, so one
        // condition remains after two runs.
        return !readOnly;
    });
    EXPECT_FALSE(filter.Execute(false)); // nothing offered: no editor
    EXPECT_EQ(runs, 0);
    filter.FieldItems().Add().FieldName = "NAME";
    EXPECT_TRUE(filter.Execute(false));
    EXPECT_FALSE(filter.Execute(true));
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(filter.FilterItems().Count(), 1);
    TZNFilter::SetEditorRun(nullptr);
    EXPECT_FALSE(filter.Execute(false));
}
