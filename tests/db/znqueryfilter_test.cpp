// The search items of a table object: the conditions and parameters they
// produce, their saved lines, copying between objects and unreadable lines.

#include "base/dberror.h"
#include "base/stringlist.h"
#include "base/zdmsgboxscript.h"
#include "db/sqltimestamp.h"
#include "db/znfiltererror.h"
#include "db/znqueryfilterlist.h"

#include <gtest/gtest.h>

namespace {

// The parameters a statement with this condition would have.
void MakeParams(const QString &condition, TParams &params)
{
    params.Clear();
    for (const QString &name : ParseSQLParams(QStringLiteral("select * from T where ") + condition).ParamNames)
        if (!params.FindParam(name))
            params.Add(name);
}

// A search text, the column's length (0 if unknown), how the column is wrapped, how the text is
// prepared and the search kind: 0 equal, 1 at the beginning, 2 anywhere, 3 at the end; then the
// expected SQL and parameter value.
struct TStringCase {
    const char *Value;
    int Size;
    int Wrap;
    int Prep;
    int Filterart;
    const char *Condition;
    const char *Param;
};

} // namespace

TEST(ZNQueryFilterString, ConditionAndParameterByFilterKind)
{
    using I = TZNQueryFilterStringItem;
    // Two lengths decide the form: that of the text and that of the pattern with its added
    // wildcards. In a column of 5, a%cde fits but %a%cde% has 7 characters, so the outer wildcards
    // move into the SQL. The text abcdef does not fit itself, so the parameter is cast to the
    // length of the finished pattern, 7 for %abcdef. A user's % or _ turns the search into like,
    // and the kind still adds its own wildcards: M_er as kind 2 becomes %M_ER%.
    const TStringCase cases[] = {
        {"Mei", 40, I::cwTrimUpper, I::vpTrimUpper, 0, "trim(coalesce(upper(ADRESSEN.NAME), ''))=:NAME", "MEI"},
        {" Mei ", 40, I::cwTrimUpper, I::vpTrimUpper, 1, "trim(coalesce(upper(ADRESSEN.NAME), '')) starting with :NAME", "MEI"},
        // "containing" ignores case already: the upper() around the column goes.
        {"Mei", 40, I::cwTrimUpper, I::vpTrimUpper, 2, "trim(coalesce(ADRESSEN.NAME, '')) containing :NAME", "MEI"},
        {"Mei", 40, I::cwUpper, I::vpAsEntered, 2, "ADRESSEN.NAME containing :NAME", "Mei"},
        {"Mei", 40, I::cwTrim, I::vpTrim, 3, "trim(coalesce(ADRESSEN.NAME, '')) like :NAME", "%Mei"},
        // The user's own wildcards make it a like search that keeps upper().
        {"M%er", 40, I::cwTrimUpper, I::vpUpper, 0, "trim(coalesce(upper(ADRESSEN.NAME), '')) like :NAME", "M%ER"},
        {"M_er", 40, I::cwTrimUpper, I::vpUpper, 2, "trim(coalesce(upper(ADRESSEN.NAME), '')) like :NAME", "%M_ER%"},
        {"M%er", 40, I::cwNone, I::vpAsEntered, 1, "ADRESSEN.NAME like :NAME", "M%er%"},
        {"M%er", 40, I::cwNone, I::vpAsEntered, 3, "ADRESSEN.NAME like :NAME", "%M%er"},
        // Quotes, colons, comment marks stay in the parameter.
        {"O'Brien", 40, I::cwNone, I::vpAsEntered, 0, "ADRESSEN.NAME=:NAME", "O'Brien"},
        {"x' or '1'='1", 40, I::cwNone, I::vpAsEntered, 1, "ADRESSEN.NAME starting with :NAME", "x' or '1'='1"},
        {"a:b; --c", 40, I::cwNone, I::vpAsEntered, 2, "ADRESSEN.NAME containing :NAME", "a:b; --c"},
        // The value fits the column, its wildcards do not: they go into SQL.
        {"a%cde", 5, I::cwNone, I::vpAsEntered, 2, "ADRESSEN.NAME like '%'||(:NAME)||'%'", "a%cde"},
        {"abcde", 5, I::cwNone, I::vpAsEntered, 3, "ADRESSEN.NAME like '%'||(:NAME)", "abcde"},
        {"ab%de", 5, I::cwNone, I::vpAsEntered, 1, "ADRESSEN.NAME like (:NAME)||'%'", "ab%de"},
        // Longer than the column, or the column's length unknown: a cast.
        {"abcdefgh", 5, I::cwNone, I::vpAsEntered, 0, "ADRESSEN.NAME=cast(:NAME as varchar(8))", "abcdefgh"},
        {"abcdef", 5, I::cwNone, I::vpAsEntered, 3, "ADRESSEN.NAME like cast(:NAME as varchar(7))", "%abcdef"},
        {"abc", 0, I::cwNone, I::vpAsEntered, 0, "ADRESSEN.NAME=cast(:NAME as varchar(3))", "abc"},
    };
    for (const TStringCase &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 kind %2").arg(QString::fromUtf8(c.Value)).arg(c.Filterart).toStdString());
        TZNQueryFilterList list;
        TZNQueryFilterStringItem *item = list.Add(QStringLiteral("ADRESSEN"), QStringLiteral("NAME"), c.Size, c.Wrap, c.Prep);
        item->Set_Value(QString::fromUtf8(c.Value));
        // The kind is an argument and not part of the item, so getFilter and SetParameter must be
        // given the same one: kind 3 puts %Mei into the parameter, which would be wrong for an =
        // condition.
        const QString condition = list.getFilter(c.Filterart);
        EXPECT_EQ(condition, QString::fromUtf8(c.Condition));
        // No quote but the program's own literals (the empty text a trimmed NULL becomes, the wildcards).
        EXPECT_FALSE(QString(condition).remove(QStringLiteral(", '')")).remove(QStringLiteral("'%'")).contains(u'\''));
        TParams params;
        // SetParameter fills parameters that exist already, so they are built from the condition
        // first.
        MakeParams(condition, params);
        list.SetParameter(params, c.Filterart);
        ASSERT_EQ(params.Count(), 1);
        EXPECT_EQ(params[0].AsString(), QString::fromUtf8(c.Param));
    }
}

TEST(ZNQueryFilterList, KindsJoinedWithAndOnlyWhenSet)
{
    TZNQueryFilterList list;
    TZNQueryFilterStringItem *name = list.Add("ADRESSEN", "NAME", 40, 3, 3);
    // The fourth argument names the parameter, and FindFilter searches by that name: POSTLEITZAHL
    // is found below, the column name PLZ is not.
    TZNQueryFilterSimpleStringItem *plz = list.AddSimple("ADRESSEN", "PLZ", 10, "POSTLEITZAHL");
    TZNQueryFilterIntItem *nummer = list.AddInt("ADRESSEN", "KUNDENNR");
    TZNQueryFilterBoolItem *mark = list.AddBool("MARK", "MARK");
    // Both bounds lie on the same column; the prefixes VON and BIS keep their parameters apart.
    TZNQueryFilterGEDateItem *von = list.AddGEDate("ADRESSEN", "GEAENDERTAM", "GEAENDERTAM");
    TZNQueryFilterLEDateItem *bis = list.AddLEDate("ADRESSEN", "GEAENDERTAM", "GEAENDERTAM");
    TZNQueryFilterLinkObjItem *link = list.AddLinkObj("ADRESSEN", "VERTRETERLFDNR");
    // With no item set there is no condition at all. Once some are set, their conditions appear in
    // the order in which the items were added.
    EXPECT_EQ(list.getFilter(0), "");

    plz->Set_Value("12'345");
    nummer->Set_Value(5000000000LL);
    mark->Set_Value(TZNQueryFilterBoolItem::bvNo);
    von->Set_Value(QDateTime(QDate(2026, 1, 5), QTime(0, 0)));
    // The upper bound is compared with <=, so it needs the last millisecond of the day to take in
    // all of 5 January.
    bis->Set_Value(QDateTime(QDate(2026, 1, 5), QTime(23, 59, 59, 999)));
    // A link item holds a function that yields the key, not the key itself; the parameter gets its
    // result, 77.
    link->Set_Value([] { return qint64(77); });
    // Kind 2 leaves these items alone: even the simple string keeps its =, and the one item that
    // would follow the kind, name, is not set.
    const QString condition = list.getFilter(2);
    EXPECT_EQ(condition, "ADRESSEN.PLZ=:POSTLEITZAHL and ADRESSEN.KUNDENNR=:KUNDENNR and MARK.MARK=:MARK"
                         " and ADRESSEN.GEAENDERTAM>=:VONGEAENDERTAM and ADRESSEN.GEAENDERTAM<=:BISGEAENDERTAM"
                         " and ADRESSEN.VERTRETERLFDNR=:VERTRETERLFDNR");
    TParams params;
    MakeParams(condition, params);
    list.SetParameter(params, 2);
    EXPECT_EQ(params.ParamByName("POSTLEITZAHL").AsString(), "12'345");
    EXPECT_EQ(params.ParamByName("KUNDENNR").AsLargeInt(), 5000000000LL);
    EXPECT_EQ(params.ParamByName("MARK").AsString(), "N");
    EXPECT_EQ(params.ParamByName("VONGEAENDERTAM").Value().value<TSQLTimeStamp>(), (TSQLTimeStamp{2026, 1, 5, 0, 0, 0, 0}));
    EXPECT_EQ(params.ParamByName("BISGEAENDERTAM").Value().value<TSQLTimeStamp>(), (TSQLTimeStamp{2026, 1, 5, 23, 59, 59, 999}));
    EXPECT_EQ(params.ParamByName("VERTRETERLFDNR").AsLargeInt(), 77);

    // Value 0 is "not set" for integers and "any" for yes/no; a date bound
    // on day 0 is none.
    name->Set_Value("");
    nummer->Set_Value(0);
    mark->Set_Value(TZNQueryFilterBoolItem::bvAny);
    // Day 0 of the day count is 30 December 1899. The time makes no difference: 12:00 on that day
    // still counts as no bound.
    von->Set_Value(QDateTime(QDate(1899, 12, 30), QTime(12, 0)));
    EXPECT_FALSE(von->IsSet());
    EXPECT_EQ(list.getFilter(0), "ADRESSEN.PLZ=:POSTLEITZAHL and ADRESSEN.GEAENDERTAM<=:BISGEAENDERTAM"
                                 " and ADRESSEN.VERTRETERLFDNR=:VERTRETERLFDNR");

    // A statement generated without the items lacks their parameters.
    TParams stale;
    // The conditions now in force also need BISGEAENDERTAM and VERTRETERLFDNR; a missing parameter
    // has to raise an error, or the search would silently run without its value.
    stale.Add("POSTLEITZAHL");
    EXPECT_THROW(list.SetParameter(stale, 0), EDatabaseError);

    EXPECT_EQ(list.FindFilter("postleitzahl"), plz);
    EXPECT_EQ(list.FindFilter("PLZ"), nullptr);
    EXPECT_EQ(list.count(), 7);
    EXPECT_EQ(list.GetItems(6), link);
}

TEST(ZNQueryFilterList, ChangedFollowsTheSQLText)
{
    TZNQueryFilterList list;
    TZNQueryFilterStringItem *name = list.Add("A", "NAME", 40, 0, 0);
    TZNQueryFilterGEDateItem *von = list.AddGEDate("A", "ANGELEGTAM");
    EXPECT_FALSE(list.Changed());
    name->Set_Value("x");
    EXPECT_TRUE(list.Changed());

    list.SetChanged(false);
    von->Set_Value(QDateTime(QDate(2026, 3, 1), QTime(0, 0)));
    EXPECT_TRUE(list.Changed());
    list.SetChanged(false);
    // The first date added a condition and so changed the SQL; going from 1 March to 1 April
    // changes the parameter value alone. An unset date, as in the next step, takes the condition
    // away again.
    von->Set_Value(QDateTime(QDate(2026, 4, 1), QTime(0, 0))); // same SQL text
    EXPECT_FALSE(list.Changed());
    von->Set_Value(QDateTime());
    EXPECT_TRUE(list.Changed());

    list.SetChanged(false);
    // The date is already unset here, so the change comes from name losing its value x.
    list.ClearValues();
    EXPECT_TRUE(list.Changed());
    EXPECT_EQ(name->Value(), "");
    EXPECT_FALSE(name->IsSet());
}

TEST(ZNQueryFilterList, SavedLinesAreLocaleIndependentAndRestoreEveryValue)
{
    // Source and target are declared by the same function because the casts below rely on the
    // places: 0 the text, 2 the number, 3 yes or no, 4 and 5 the dates, 6 the link.
    auto declare = [](TZNQueryFilterList &list) {
        list.Add("A", "NAME", 40, 3, 3);
        list.AddSimple("A", "PLZ", 10);
        list.AddInt("A", "KUNDENNR");
        list.AddBool("MARK", "MARK");
        list.AddGEDate("A", "GEAENDERTAM");
        list.AddLEDate("A", "GEAENDERTAM");
        list.AddLinkObj("A", "VERTRETER");
    };
    TZNQueryFilterList source;
    declare(source);
    // The value holds an equals sign itself; a line has to be split at the first one so that the
    // rest comes back whole.
    static_cast<TZNQueryFilterStringItem *>(source.GetItems(0))->Set_Value("Müller = Meier");
    static_cast<TZNQueryFilterIntItem *>(source.GetItems(2))->Set_Value(-5000000000LL);
    static_cast<TZNQueryFilterBoolItem *>(source.GetItems(3))->Set_Value(1);
    // Midnight is saved as a bare date, while the other bound is written with T, its time and the
    // milliseconds.
    static_cast<TZNQueryFilterDateItem *>(source.GetItems(4))->Set_Value(QDateTime(QDate(2026, 12, 13), QTime(0, 0)));
    static_cast<TZNQueryFilterDateItem *>(source.GetItems(5))
        ->Set_Value(QDateTime(QDate(2026, 12, 13), QTime(23, 59, 59, 999)));
    static_cast<TZNQueryFilterLinkObjItem *>(source.GetItems(6))->Set_Value([] { return qint64(1); });

    TStringList lines;
    source.WriteToFilterList(lines);
    // PLZ has no value and gets no line; neither does the link, although it is set.
    EXPECT_EQ(lines.ToQStringList(), QStringList({"NAME=Müller = Meier", "KUNDENNR=-5000000000", "MARK=J",
                                                  "GEAENDERTAMVon=2026-12-13",
                                                  "GEAENDERTAMBis=2026-12-13T23:59:59.999"}));

    TZNQueryFilterList target;
    declare(target);
    static_cast<TZNQueryFilterSimpleStringItem *>(target.GetItems(1))->Set_Value("99999"); // no line: cleared
    target.ReadFromFilterList(lines);
    TStringList again;
    target.WriteToFilterList(again);
    EXPECT_EQ(again.Text(), lines.Text());
    EXPECT_FALSE(target.GetItems(1)->IsSet());
    EXPECT_FALSE(target.GetItems(6)->IsSet()); // links are not saved
}

TEST(ZNQueryFilterList, ReadsTheOldGermanForms)
{
    TZNQueryFilterList list;
    TZNQueryFilterGEDateItem *von = list.AddGEDate("A", "ANGELEGTAM");
    TZNQueryFilterLEDateItem *bis = list.AddLEDate("A", "ANGELEGTAM");
    TStringList lines;
    // The comma is the German decimal sign: 46004 days after 30 December 1899 is 13 December 2025,
    // and ,5 is half a day.
    lines.Add("ANGELEGTAMVon=46004,5"); // day number: 13.12.2025 12:00
    // A date without a time means 0:00, for the upper bound too; it is not moved to the end of the
    // day.
    lines.Add("ANGELEGTAMBis=13.12.2026");
    list.ReadFromFilterList(lines);
    EXPECT_EQ(von->Value(), QDateTime(QDate(2025, 12, 13), QTime(12, 0)));
    EXPECT_EQ(bis->Value(), QDateTime(QDate(2026, 12, 13), QTime(0, 0)));
    lines.Clear();
    // There is no line for the upper bound this time. Reading replaces the whole state, so bis
    // loses the value it got above.
    lines.Add("ANGELEGTAMVon=13.12.2026 14:05:09");
    list.ReadFromFilterList(lines);
    EXPECT_EQ(von->Value(), QDateTime(QDate(2026, 12, 13), QTime(14, 5, 9)));
    EXPECT_FALSE(bis->IsSet());
}

TEST(ZNQueryFilterList, UnreadableLinesChangeNothing)
{
    // The lines fail for different reasons: twenty nines exceed 64 bits, a small j is not the J
    // that is written, 30 February does not exist, and 1,2,3 has a comma too many for a day
    // number.
    const char *bad[] = {
        "KUNDENNR=12a", "KUNDENNR=1.5", "KUNDENNR=99999999999999999999", "MARK=X", "MARK=j",
        "ANGELEGTAMVon=32.13.2026", "ANGELEGTAMVon=2026-02-30", "ANGELEGTAMVon=2026-12-13T25:00:00",
        "ANGELEGTAMVon=gestern", "ANGELEGTAMVon=1,2,3", "ANGELEGTAMVon=99999999999,5",
    };
    for (const char *line : bad) {
        SCOPED_TRACE(line);
        TZNQueryFilterList list;
        TZNQueryFilterStringItem *name = list.Add("A", "NAME", 40, 0, 0);
        TZNQueryFilterIntItem *nummer = list.AddInt("A", "KUNDENNR");
        TZNQueryFilterBoolItem *mark = list.AddBool("MARK", "MARK");
        TZNQueryFilterGEDateItem *von = list.AddGEDate("A", "ANGELEGTAM");
        name->Set_Value("alt");
        nummer->Set_Value(3);
        TStringList lines;
        // The readable line comes first. If values were applied line by line, name would already
        // be neu when the second line fails; so all lines must be read before one takes effect.
        lines.Add("NAME=neu");
        lines.Add(QString::fromUtf8(line));
        try {
            list.ReadFromFilterList(lines);
            ADD_FAILURE() << "no error";
        } catch (const EFilterError &e) {
            // The text before the first equals sign is the key with its suffix, such as
            // ANGELEGTAMVon, and the message must name that same key.
            const QString key = QString::fromUtf8(line).section(u'=', 0, 0);
            EXPECT_TRUE(e.Message().startsWith("Die gespeicherte Sucheinstellung " + key + "=")) << e.Message().toStdString();
        }
        EXPECT_EQ(name->Value(), "alt");
        EXPECT_EQ(nummer->Value(), 3);
        EXPECT_FALSE(mark->IsSet());
        EXPECT_FALSE(von->IsSet());
    }
}

TEST(ZNQueryFilterList, CopyFilterByPlaceOrName)
{
    TZNQueryFilterList source, target;
    source.Add("A", "NAME", 40, 0, 0)->Set_Value("Meier");
    source.AddInt("A", "KUNDENNR")->Set_Value(12);
    source.AddLinkObj("A", "VERTRETER")->Set_Value([] { return qint64(9); });
    TZNQueryFilterIntItem *nummer = target.AddInt("A", "KUNDENNR"); // another place: found by name
    TZNQueryFilterStringItem *name = target.Add("A", "NAME", 40, 0, 0);
    TZNQueryFilterLinkObjItem *link = target.AddLinkObj("A", "VERTRETER");
    EXPECT_TRUE(target.CopyFilter(source));
    EXPECT_TRUE(target.Changed());
    EXPECT_EQ(name->Value(), "Meier");
    EXPECT_EQ(nummer->Value(), 12);
    // The next check calls the function, and calling an empty one would throw, so the test stops
    // here if the link was not copied.
    ASSERT_TRUE(link->IsSet());
    EXPECT_EQ(link->Value()(), 9);

    // A set item the target does not have ends the copy with a message; an
    // unset one is skipped.
    TZNQueryFilterList wider;
    wider.AddBool("MARK", "MARK");
    wider.Add("A", "ORT", 40, 0, 0)->Set_Value("Bonn");
    TScriptedAnswerer answers;
    // The expected text is set up before the call, because the message appears while CopyFilter
    // runs.
    answers.Answer(mrOk, "CopyFilter: ORT nicht gefunden.");
    EXPECT_FALSE(target.CopyFilter(wider));
    // No answer left over means that the message was really shown.
    EXPECT_EQ(answers.Remaining(), 0);
}
