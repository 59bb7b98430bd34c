// Table objects and their filters: the generated statements word for word,
// SQL text a user wrote only in read-only transactions and only when it
// calls no generator, procedure or EXECUTE, search terms that
// stay text, saved filter settings and the inherited-call check.

#include "objecttestdb.h"

#include "base/codepage.h"
#include "base/zdintlist.h"
#include "base/stringlist.h"
#include "base/zdmsgboxscript.h"
#include "db/znfiltervalues.h"
#include "db/znmetatable.h"
#include "db/rawcondition.h"
#include "db/znreadonlyselect.h"
#include "db/znsqlmonitor.h"

#include <QFile>
#include <functional>

namespace {

// Select list of TAdressen as generated, with the aliases of the joined group. The tests compare
// whole statements, so a new column or a changed blank in the model has to be repeated here.
const QString kFields = QStringLiteral(
    "ADRESSEN.LFDNR, ADRESSEN.KUNDENNR, ADRESSEN.NAME, ADRESSEN.ORT, ADRESSEN.GRUPPELFDNR, ADRESSEN.UMSATZ, "
    "ADRESSEN.NOTIZ, ADRESSEN.GEAENDERTAM, ADRESSEN.GEAENDERTVON, ADRESSEN.ANGELEGTAM, ADRESSEN.ANGELEGTVON, "
    "G.LFDNR GRLFDNR, G.BEZEICHNUNG GRBEZEICHNUNG");
// Ends in a blank. With " where " or " order by" behind it the statement has two blanks in a row,
// and the expected texts keep them.
const QString kFrom = QStringLiteral("ADRESSEN left outer join GRUPPE G on ADRESSEN.GRUPPELFDNR=G.LFDNR ");

// Takes null for a query that has not been created yet and gives an empty text, so a comparison
// fails instead of crashing. Blanks are trimmed at the ends alone; those inside count.
QString Statement(const TZNDBQuery *query)
{
    return query ? query->Get_Commandtext().trimmed() : QString();
}

// Fixture for the generated texts and the saved settings. It runs with one layer and an empty
// ADRESSEN; tests that need rows add them.
class ObjectSQL : public TPrgFolderTest {
protected:
    void SetUp() override
    {
        TPrgFolderTest::SetUp();
        Data = std::make_unique<TObjectTestDatabase>(QStringLiteral("IBObjects"));
    }
    void TearDown() override
    {
        // Reverse order of SetUp: the database goes before the base class clears up what it was
        // created on.
        Data.reset();
        TPrgFolderTest::TearDown();
    }
    std::unique_ptr<TObjectTestDatabase> Data;
};

// Fixture for conditions that run against rows, in both layers. In name order the keys are 3, 1, 2
// (Albers, Müller, O'Brien), which is how Keys() returns an unfiltered list. The table GRUPPE
// starts with one row and serves as a witness that nothing was written.
class ObjectFilter : public ObjectLayerTest {
protected:
    void SetUp() override
    {
        // The base has to run first; Data does not exist before it.
        ObjectLayerTest::SetUp();
        Data->AddGroup(7, QStringLiteral("Stammkunden"));
        Data->AddRow(1, QStringLiteral("Müller"), 10001, QStringLiteral("Berlin"), 7);
        // A quote, a semicolon and a comment mark in ordinary data, for the searches that must
        // treat them as text.
        Data->AddRow(2, QStringLiteral("O'Brien; --Kommentar"), 10002, QStringLiteral("Hamburg"));
        Data->AddRow(3, QStringLiteral("Albers"), QVariant(), QStringLiteral("Berlin"));
        // A procedure that writes, as a raw condition could call one.
        Data->Exec(QStringLiteral("create procedure SCHREIBT returns (X integer) as begin "
                                  "insert into GRUPPE (LFDNR, BEZEICHNUNG) values (99, 'geschrieben'); "
                                  "X = 1; suspend; end"));
    }

    QStringList Keys(TZNDBObject &object)
    {
        QStringList keys;
        // Moves the cursor to Eof. The keys come in the order of the result, so the expectations
        // also check the sorting.
        for (object.First(); !object.Eof(); object.Next())
            keys << QString::number(object.Get_LFDNR());
        return keys;
    }

    // Stays at 1 as long as SCHREIBT has not run; its insert of group 99 would make it 2.
    int Groups() { return Data->Value(QStringLiteral("select count(*) from GRUPPE")).toInt(); }
    // Names and towns in key order as one text, for example "Müller|Berlin;O'Brien;
    // --Kommentar|Hamburg;Albers|Berlin". Comparing it before and after a test shows a changed,
    // added or missing row.
    QString Contents()
    {
        std::unique_ptr<TZNDBQuery> query = Data->Provider().GetZNDBQuery(
            QStringLiteral("select LFDNR, NAME, ORT from ADRESSEN order by LFDNR"), false);
        QStringList rows;
        query->Dataset().Open();
        for (; !query->Dataset().Eof(); query->Dataset().Next())
            rows << query->Dataset().Fields()[1].AsString() + u'|' + query->Dataset().Fields()[2].AsString();
        query->Dataset().Close();
        return rows.join(u';');
    }
};

} // namespace

TEST_F(ObjectSQL, TheSelectOfEveryFilterWordForWord)
{
    TZNObjHandle<TAdressen> adressen = TAdressen::GetObjHandle();
    adressen->Open();
    EXPECT_EQ(Statement(&adressen->ZNDBQuery()),
              QStringLiteral("select ") + kFields + QStringLiteral(" from ") + kFrom + QStringLiteral(" order by ADRESSEN.NAME"));

    const QDateTime day(QDate(2026, 1, 5), QTime(0, 0));
    // From here on each filter gets a value, so that a single statement shows the order of the
    // conditions and the parameter name of each.
    adressen->Set_FltLFdnr(5);
    adressen->Set_FltInvLfdnr(6);
    adressen->Set_FltGeaendertAmVon(day);
    adressen->Set_FltGeaendertAmBis(day);
    adressen->Set_FltAngelegtAmVon(day);
    adressen->Set_FltAngelegtAmBis(day);
    // MaxRows becomes "first 10" and StartRow "skip 20": rows 21 to 30 of the result.
    adressen->Set_FltMaxRows(10);
    adressen->Set_FltStartRow(20);
    // Raw text, put into the statement in brackets. The line break before the closing bracket ends
    // a "--" comment in the text, which would otherwise swallow the bracket.
    adressen->Set_FltFilter(QStringLiteral("ADRESSEN.ORT='Berlin'"));
    TFilterItems items;
    TFilterItem &condition = items.Add();
    condition.TableName = QStringLiteral("ADRESSEN");
    condition.FieldName = QStringLiteral("KUNDENNR");
    condition.ValueType = vtInteger;
    condition.Op = foGt;
    condition.IValue = 10000;
    adressen->Set_FilterItems(items);
    adressen->Set_FltVolltext(QStringLiteral("Meier"));
    adressen->FltGEAENDERTVON()->Set_Value(QStringLiteral("tst"));
    adressen->Open();

    // The conditions are joined in a fixed order, whatever order they were set in. The text
    // columns share VOLLTEXT0, compared trimmed and in upper case; NOTIZ is compared as it is and
    // needs a parameter of its own, VOLLTEXT1.
    QString where =
        QStringLiteral("ADRESSEN.LFDNR=:LFDNR and ADRESSEN.LFDNR<>:INVLFDNR and ADRESSEN.GEAENDERTAM>=:GEAENDERTAMVON "
                       "and ADRESSEN.GEAENDERTAM<=:GEAENDERTAMBIS and ADRESSEN.ANGELEGTAM>=:ANGELEGTAMVON and "
                       "ADRESSEN.ANGELEGTAM<=:ANGELEGTAMBIS and (ADRESSEN.ORT='Berlin'\n) and (")
        + items.SQL()
        + QStringLiteral(") and (trim(coalesce(upper(ADRESSEN.NAME), ''))=:VOLLTEXT0 or trim(coalesce(upper(ADRESSEN.ORT), ''))="
                         ":VOLLTEXT0 or ADRESSEN.NOTIZ=:VOLLTEXT1 or trim(coalesce(upper(G.BEZEICHNUNG), ''))=:VOLLTEXT0) and ")
        + adressen->FilterList().getFilter(0);
    EXPECT_EQ(Statement(&adressen->ZNDBQuery()), QStringLiteral("select first 10 skip 20 ") + kFields
                                                     + QStringLiteral(" from ") + kFrom + QStringLiteral(" where ")
                                                     + QString(where).replace(QStringLiteral("\n)"), QStringLiteral("\r\n)"))
                                                     + QStringLiteral(" order by ADRESSEN.NAME"));
    // The slave keeps the bare "\n" while the finished statement has "\r\n"; that is why the
    // expectation above replaces it and this one does not.
    EXPECT_EQ(adressen->QuerySlave().Where, where);
    // The statements carry its line break as the program's texts do.
    where.replace(QStringLiteral("\n)"), QStringLiteral("\r\n)"));
    EXPECT_EQ(adressen->GetCount(), 0);
    // The count takes over the conditions but neither the order nor first/skip: it counts the
    // whole filtered list, not the page.
    EXPECT_EQ(Statement(adressen->CountQuery()),
              QStringLiteral("select count(*) from ") + kFrom + QStringLiteral(" where ") + where);
    TzdIntegerList keys;
    adressen->GetLfdnrList(keys);
    // The key list keeps the order, but like the count it leaves out first/skip.
    EXPECT_EQ(Statement(adressen->ListQuery()), QStringLiteral("select ADRESSEN.LFDNR from ") + kFrom
                                                    + QStringLiteral(" where ") + where
                                                    + QStringLiteral(" order by ADRESSEN.NAME"));
    adressen->GetLfdnrList(keys, QStringLiteral("GRUPPELFDNR"));
    // For a field other than the key, rows may repeat a value, hence the distinct. The two blanks
    // before it belong to the generated text.
    EXPECT_TRUE(Statement(adressen->ListQuery()).startsWith(QStringLiteral("select  distinct ADRESSEN.GRUPPELFDNR from ")));

    // Empty result: the condition on key 0.
    adressen->OpenEmpty();
    // None of the filters set above is left in the condition.
    EXPECT_EQ(adressen->QuerySlave().Where, "ADRESSEN.LFDNR=:LFDNR");
    // A text no column can hold finds nothing instead of failing.
    Data->Meta->FindTable(QStringLiteral("ADRESSEN"))->Fields.Find(QStringLiteral("NOTIZ"))->Ignore = true;
    adressen->Set_FltVolltext(QString(50, u'x'));
    adressen->Open();
    // With no column left to compare, leaving the condition out would show the whole table; a
    // false condition shows nothing.
    EXPECT_EQ(adressen->QuerySlave().Where, "(1=0)");
}

TEST_F(ObjectSQL, AMissingInheritedCallIsShownAndTheOpenGoesOn)
{
    TZNObjHandle<TAdressen> adressen = TAdressen::GetObjHandle();
    // The two switches make TAdressen leave out its inherited calls, as a forgotten call in a
    // derived class would.
    adressen->SkipInheritedFilterListe = true;
    adressen->SkipInheritedParameter = true;
    DGS().dbgNoMsgBox = true; // forced messages show all the same
    // Stands in for the user and answers the boxes in the order given here. Remaining() is 0 only
    // if both appeared.
    TScriptedAnswerer answers;
    answers.Answer(mrOk, QStringLiteral("Inherited bei PrepareFilterListe fehlt!"));
    answers.Answer(mrOk, QStringLiteral("Inherited bei PrepareParameter fehlt!"));
    adressen->Open();
    EXPECT_EQ(answers.Remaining(), 0);
    EXPECT_TRUE(adressen->Get_Active());
    // The message names the class, so the programmer knows where the call is missing.
    EXPECT_TRUE(answers.Asked()[0].Text.contains(QStringLiteral("Objekt: TAdressen")));
}

TEST_F(ObjectSQL, SavedSettingsAreLocaleIndependentAndTheOldFormIsRead)
{
    TZNObjHandle<TAdressen> adressen = TAdressen::GetObjHandle();
    // Day 13 cannot be taken for a month, so a date read in the wrong order could not pass
    // unnoticed.
    const QDateTime stamp(QDate(2026, 12, 13), QTime(14, 5, 9));
    adressen->Set_Filterart(2);
    // More than 32 bits can hold (4294967295 at most), so a key cut short on the way through the
    // text would show.
    adressen->Set_FltLFdnr(5000000000LL);
    adressen->Set_FltGeaendertAmVon(stamp);
    adressen->Set_FltMaxRows(25);
    adressen->Set_FltVolltext(QStringLiteral("Müller"));
    adressen->Set_FltFilter(QStringLiteral("ADRESSEN.ORT='Berlin'"));
    TFilterItems items;
    TFilterItem &condition = items.Add();
    condition.TableName = QStringLiteral("ADRESSEN");
    condition.FieldName = QStringLiteral("NAME");
    // Quotes in a value have to survive the way into the list and back unchanged.
    condition.SValue = QStringLiteral("x' or '1'='1");
    adressen->Set_FilterItems(items);
    adressen->FltName->Set_Value(QStringLiteral("Mei"));
    TStringList lines;
    adressen->WriteToFilterList(lines);
    EXPECT_EQ(lines.Values(QStringLiteral("Filterart")), "2");
    EXPECT_EQ(lines.Values(QStringLiteral("Lfdnr")), "5000000000");
    EXPECT_EQ(lines.Values(QStringLiteral("GeaendertAmVon")), "2026-12-13T14:05:09");
    EXPECT_EQ(lines.Values(QStringLiteral("MaxRows")), "25");
    EXPECT_EQ(lines.Values(QStringLiteral("Volltext")), "Müller");
    // Filters without a value are not written; their absence means "not set" when the list is
    // read.
    EXPECT_EQ(lines.IndexOfName(QStringLiteral("InvLfdnr")), -1);
    EXPECT_EQ(lines.IndexOfName(QStringLiteral("Empty")), -1);
    EXPECT_FALSE(lines.Values(QStringLiteral("FilterItems")).isEmpty());

    TZNObjHandle<TAdressen> copy = TAdressen::GetObjHandle();
    ASSERT_TRUE(copy->ReadFromFilterList(lines));
    EXPECT_EQ(copy->Get_Filterart(), 2);
    EXPECT_EQ(copy->FltLFdnr(), 5000000000LL);
    EXPECT_EQ(copy->FltGeaendertAmVon(), stamp);
    EXPECT_EQ(copy->FltMaxRows(), 25);
    EXPECT_EQ(copy->FltVolltext(), "Müller");
    EXPECT_EQ(copy->FltFilter(), "ADRESSEN.ORT='Berlin'");
    // The nested conditions are compared in their saved form, which covers their fields without
    // naming them one by one.
    EXPECT_EQ(copy->FilterItems().Data(), items.Data());
    EXPECT_EQ(copy->FltName->Value(), "Mei");

    // The German form of older versions: day numbers and texts.
    TStringList old;
    // Two old spellings of a time: a day number with a decimal comma and a German date. "Empty=J"
    // is the old form of yes.
    old.SetText(QStringLiteral("GeaendertAmVon=46000,5\r\nAngelegtAmBis=13.12.2026 14:05:09\r\nEmpty=J"));
    ASSERT_TRUE(copy->ReadFromFilterList(old));
    // The day number counts from 30 December 1899: 46000 days later is 9 December 2025, and the
    // half day is 12:00.
    EXPECT_EQ(copy->FltGeaendertAmVon(), QDateTime(QDate(1899, 12, 30).addDays(46000), QTime(12, 0)));
    EXPECT_EQ(copy->FltAngelegtAmBis(), stamp);
    EXPECT_TRUE(copy->FltEmpty());
    // The old list has no Lfdnr and no name. Reading replaces the settings as a whole, so the
    // values copied before must be gone.
    EXPECT_EQ(copy->FltLFdnr(), 0);
    EXPECT_EQ(copy->FltName->Value(), "");

    // Cloning takes filters and order along.
    adressen->OrderBy({&adressen->FieldByName(QStringLiteral("ORT"))}, true);
    // The cast is needed because Clone returns the base type; the new object has the class of its
    // source.
    TZNObjHandle<TAdressen> clone(static_cast<TAdressen *>(adressen->Clone()));
    EXPECT_EQ(clone->FltLFdnr(), 5000000000LL);
    EXPECT_EQ(clone->FltName->Value(), "Mei");
    EXPECT_EQ(clone->QuerySlave().OrderByText, "ADRESSEN.ORT desc");
}

TEST_F(ObjectSQL, UnreadableSettingsAreReportedAndLeaveTheListUnfiltered)
{
    Data->AddRow(1, QStringLiteral("Müller"), 10001, QStringLiteral("Berlin"));
    Data->AddRow(2, QStringLiteral("Meier"), 10002, QStringLiteral("Hamburg"));
    TZNObjHandle<TAdressen> adressen = TAdressen::GetObjHandle();
    // Four ways to be unreadable: no number, no date, a broken count inside the nested conditions,
    // and a number beyond 32 bits after a valid line.
    const QStringList broken{QStringLiteral("Lfdnr=zwei"), QStringLiteral("GeaendertAmVon=gestern"),
                             QStringLiteral("FilterItems=Count=viele"), QStringLiteral("NAME=ok\r\nMaxRows=9999999999")};
    for (const QString &text : broken) {
        // A filter from before. It has to be gone after the failed read, too, or the list would be
        // filtered by something the user no longer sees.
        adressen->Set_FltLFdnr(1);
        TStringList lines;
        // The valid Filter line comes first and may already have been read when the broken one is
        // met; the check on FltFilter below shows that it is not kept.
        lines.SetText(QStringLiteral("Filter=ADRESSEN.ORT='Berlin'\r\n") + text);
        TScriptedAnswerer answers;
        answers.Answer(mrOk, QStringLiteral("Die Liste wird ohne Filter"));
        EXPECT_FALSE(adressen->ReadFromFilterList(lines)) << text.toStdString();
        EXPECT_EQ(answers.Remaining(), 0) << text.toStdString();
        EXPECT_EQ(adressen->FltLFdnr(), 0);
        EXPECT_EQ(adressen->FltFilter(), "");
        adressen->Open();
        // Both rows appear, as the message told the user.
        EXPECT_EQ(adressen->WorkDataset().RecordCount(), 2) << text.toStdString();
    }

    // A ".flt" file that is no filter.
    const QString file = Dir->filePath(QStringLiteral("kaputt.flt"));
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(ToAnsi(QStringLiteral("Count=1\r\nOp0=99\r\n")));
    // Closed before loading, so that the buffered bytes are in the file.
    out.close();
    TScriptedAnswerer answers;
    answers.Answer(mrOk, QStringLiteral("Filterdatei"));
    // The failed load leaves no half-read condition behind: the items are empty and the open below
    // shows both rows.
    EXPECT_FALSE(adressen->LoadFilterItemsFromFile(file));
    EXPECT_TRUE(adressen->FilterItems().IsEmpty());
    adressen->Open();
    EXPECT_EQ(adressen->WorkDataset().RecordCount(), 2);
}

TEST_P(ObjectFilter, RawSQLConditionsRunOnlyInReadOnlyTransactions)
{
    TZNObjHandle<TAdressen> adressen = TAdressen::GetObjHandle();
    adressen->Set_FltFilter(QStringLiteral("ADRESSEN.ORT='Berlin'"));
    adressen->Open();
    EXPECT_EQ(Keys(*adressen), (QStringList{"3", "1"}));
    EXPECT_EQ(adressen->GetCount(), 2);
    // The read-only transaction ends with the read; one left open would become the transaction of
    // the next write.
    EXPECT_FALSE(Data->Provider().Get_InTransaction());

    // A condition that calls a writing procedure is refused before it runs.
    adressen->Set_FltFilter(QStringLiteral("exists (select X from SCHREIBT)"));
    try {
        adressen->Open();
        FAIL() << "the procedure ran";
    } catch (const EZNReadOnlySelect &e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("\"SCHREIBT\""))) << e.Message().toStdString();
        EXPECT_TRUE(e.Message().contains(QStringLiteral("Eine Filterbedingung darf nur lesen")))
            << e.Message().toStdString();
    }
    // Counting builds a statement of its own and has to refuse the condition just as Open does.
    EXPECT_THROW(adressen->GetCount(), EZNReadOnlySelect);
    EXPECT_EQ(Groups(), 1);

    // The same through a raw condition of the free filter.
    adressen->Set_FltFilter(QString());
    TFilterItems items;
    TFilterItem &raw = items.Add();
    raw.AsSQL = true;
    raw.SQLText = QStringList{QStringLiteral("exists (select X from SCHREIBT)")};
    adressen->Set_FilterItems(items);
    // HasRawSQL has to notice a raw condition among the free filter's items as well.
    ASSERT_TRUE(adressen->HasRawSQL());
    EXPECT_THROW(adressen->Open(), EZNReadOnlySelect);
    EXPECT_EQ(Groups(), 1);

    // Inside a read-write transaction such a select is refused.
    raw.SQLText = QStringList{QStringLiteral("ADRESSEN.ORT='Hamburg'")};
    adressen->Set_FilterItems(items);
    TZNObjHandle<TAdressen> writer = TAdressen::GetObjHandle();
    // The transaction belongs to the shared provider, so another object's transaction affects this
    // one's Open as well.
    writer->StartTransaction();
    try {
        adressen->Open();
        FAIL() << "a raw condition ran in a read-write transaction";
    } catch (const EZNReadOnlySelect &e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("außerhalb einer Transaktion"))) << e.Message().toStdString();
    }
    writer->Rollback();
    // The same condition on the same object runs once the transaction is over: the refusal was
    // about the moment, not about the text.
    adressen->Open();
    EXPECT_EQ(Keys(*adressen), (QStringList{"2"}));

    // A forward-only object reads it as well where the layer allows.
    TZNObjHandle<TAdressen> forward = TAdressen::GetUDObjHandle();
    forward->Set_FltFilter(QStringLiteral("ADRESSEN.ORT='Berlin'"));
    // A forward-only object has no cache and reads while its transaction is open. The native layer
    // can do that in a read-only one; the other layer has to refuse.
    if (Native()) {
        forward->Open();
        QStringList names;
        for (; !forward->Eof(); forward->Next())
            names << forward->NAME();
        EXPECT_EQ(names, (QStringList{"Albers", "Müller"}));
        // Reading to the end is enough to finish the transaction.
        EXPECT_FALSE(Data->Provider().Get_InTransaction());
    } else {
        EXPECT_THROW(forward->Open(), EZNReadOnlySelect);
    }
}

TEST_P(ObjectFilter, AConditionMayOnlyReadNoGeneratorProcedureOrExecute)
{
    Data->Exec(QStringLiteral("create generator GEN_TEST"));
    // A start value that a single step would change visibly.
    Data->Exec(QStringLiteral("set generator GEN_TEST to 4005"));
    const auto generator = [this] {
        // gen_id with step 0 reads the value without moving it.
        return Data->Value(QStringLiteral("select gen_id(GEN_TEST, 0) from RDB$DATABASE")).toInt();
    };
    TZNObjHandle<TAdressen> adressen = TAdressen::GetObjHandle();
    // Spellings the server would accept, with a comment, a line break, lower case or quotes in the
    // call or the name. The last entry is too long by construction: its repeated part has 22
    // characters and is repeated once per 20 characters of the limit, about a tenth more than
    // allowed.
    const QString refused[] = {
        QStringLiteral("gen_id(GEN_TEST, 100) > 0"),
        QStringLiteral("GEN_ID /* Kommentar */ (GEN_TEST, 1) > 0"),
        QStringLiteral("(next value\nfor GEN_TEST) > 0"),
        QStringLiteral("exists (select X from schreibt)"),
        QStringLiteral("exists (select X from \"SCHREIBT\")"),
        QStringLiteral("rdb$set_context('USER_SESSION', 'A', 'B') = 1"),
        // The server's string q'{'}' holds a quote: what follows it is code again.
        QStringLiteral("q'{'}' > '' and gen_id(GEN_TEST, 100) > 0"),
        // Brackets closed that it did not open would reach around the list's own conditions.
        QStringLiteral("1=1)) or ((1=1"),
        // The users', the settings' and the server's tables are no list's.
        QStringLiteral("exists (select 1 from BENUTZER where PASSWORT starting with 'a')"),
        QStringLiteral("ADRESSEN.NAME in (select \"WERT\" from \"SETUPBIN\")"),
        QStringLiteral("exists (select 1 from rdb$database)"),
        // Longer than anyone types.
        QStringLiteral("ADRESSEN.LFDNR > 0") + QStringLiteral(" or ADRESSEN.LFDNR > 0").repeated(kRawConditionMaxLength / 20),
    };
    for (const QString &condition : refused) {
        SCOPED_TRACE(condition.toStdString());
        adressen->Set_FltFilter(condition);
        EXPECT_THROW(adressen->Open(), EZNReadOnlySelect);
        // Checked after each condition because a rollback does not take back a generator step, and
        // a read-only transaction does not prevent one.
        EXPECT_EQ(generator(), 4005);
        EXPECT_EQ(Groups(), 1);
    }

    // What only looks alike stays a condition that reads.
    const struct {
        QString Condition;
        QStringList Keys;
    } allowed[] = {
        {QStringLiteral("ADRESSEN.NAME <> 'gen_id(GEN_TEST, 100) and execute'"), {"3", "1", "2"}},
        {QStringLiteral("ADRESSEN.NAME <> q'[it's gen_id(GEN_TEST, 1)]'"), {"3", "1", "2"}},
        {QStringLiteral("-- gen_id(GEN_TEST, 1)\nADRESSEN.ORT = 'Berlin' /* next value for GEN_TEST */"), {"3", "1"}},
        {QStringLiteral("exists (select 1 from GRUPPE GEN_X where GEN_X.LFDNR = ADRESSEN.GRUPPELFDNR)"), {"1"}},
        {QStringLiteral("upper(ADRESSEN.ORT) starting with 'HAM' and char_length(ADRESSEN.NAME) > 3"), {"2"}},
    };
    for (const auto &f : allowed) {
        SCOPED_TRACE(f.Condition.toStdString());
        adressen->Set_FltFilter(f.Condition);
        adressen->Open();
        // The keys show that the condition was really applied and not dropped as doubtful.
        EXPECT_EQ(Keys(*adressen), f.Keys);
    }
    EXPECT_EQ(generator(), 4005);
    // EXECUTE is refused as a word; the server could not prepare it in a condition anyway.
    EXPECT_NE(RawConditionProblem(QStringLiteral("1 = 1 or exists (execute block as begin end)"), {}), QString());
}

// Conditions that look harmless each on its own but step a generator once
// the select joins them: a quote or a comment left open in one hides the
// next from a check of each alone. They are checked as the select carries
// them, and a condition whose "--" comment ends it swallows nothing after.
TEST_P(ObjectFilter, ConditionsAreCheckedAsTheSelectJoinsThem)
{
    Data->Exec(QStringLiteral("create generator GEN_TEST"));
    // A new generator stands at 0, so 0 below means that it was never stepped.
    const auto generator = [this] {
        return Data->Value(QStringLiteral("select gen_id(GEN_TEST, 0) from RDB$DATABASE")).toInt();
    };
    // Read alone, the first quote opens a string that hides the gen_id call. Behind a condition
    // ending in 'x that same quote closes the string, and the call becomes code.
    const QString offenerText = QStringLiteral("' or gen_id(GEN_TEST, 1) > 0 or ADRESSEN.NAME = 'y'");
    const struct {
        const char *Fall;
        QString Filter;     // the list's own SQL condition
        QStringList Roh;    // raw conditions of the free filter
        bool Datei = false; // the free filter comes from a ".flt" file
    } faelle[] = {
        {"open quote", QString(), {QStringLiteral("ADRESSEN.NAME = 'x"), offenerText}},
        {"open comment", QString(), {QStringLiteral("1 = 1 /*"), QStringLiteral("'*/ or gen_id(GEN_TEST, 1) > 0 or 'x' = 'x'")}},
        {"raw filter and condition", QStringLiteral("ADRESSEN.NAME = 'x"),
         {QStringLiteral("' or gen_id(GEN_TEST, 1) > 0 or (ADRESSEN.NAME = 'y')")}},
        {"bare CR", QStringLiteral("ADRESSEN.ORT = 'Berlin' -- nur Berlin\r or gen_id(GEN_TEST, 1) > 0"), {}},
        {"filter file", QString(), {QStringLiteral("ADRESSEN.NAME = 'x"), offenerText}, true},
    };
    auto dir = MakeTestDir();
    TZNObjHandle<TAdressen> adressen = TAdressen::GetObjHandle();
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.Fall);
        TFilterItems items;
        for (const QString &roh : f.Roh) {
            TFilterItem &item = items.Add();
            item.AsSQL = true;
            // Evaluated after Add, so Count() is 1 for the first condition: it keeps flAnd, and in
            // the file case the second one gets flOr.
            item.Link = f.Datei && items.Count() > 1 ? flOr : flAnd;
            item.SQLText = QStringList{roh};
        }
        adressen->Set_FltFilter(f.Filter);
        if (f.Datei) {
            const QString datei = dir->filePath(QStringLiteral("zwei.flt"));
            const QString text = items.Data();
            EXPECT_EQ(text.count(QStringLiteral("\r\n")), 7) << text.toStdString();
            // Goes through a real file in the ANSI code page, to cover the way a saved filter
            // takes.
            WriteAll(datei, ToAnsi(text));
            // Loading succeeds; the conditions are judged when a statement is built from them, not
            // when they are read.
            ASSERT_TRUE(adressen->LoadFilterItemsFromFile(datei));
        } else {
            adressen->Set_FilterItems(items);
        }
        // Each text is handed over without complaint, so the refusal has to come from the check of
        // the joined select.
        EXPECT_THROW(adressen->Open(), EZNReadOnlySelect);
        EXPECT_EQ(generator(), 0);
    }

    // A comment at a condition's end ends with it.
    const struct {
        QString Filter;
        QStringList Roh;
        QStringList Keys;
    } kommentare[] = {
        {QStringLiteral("ADRESSEN.ORT = 'Berlin' -- nur Berliner"), {QStringLiteral("ADRESSEN.NAME = 'Albers'")}, {"3"}},
        {QString(), {QStringLiteral("ADRESSEN.ORT = 'Berlin' -- nur Berliner"), QStringLiteral("ADRESSEN.NAME = 'Müller'")}, {"1"}},
    };
    for (const auto &k : kommentare) {
        TFilterItems items;
        for (const QString &roh : k.Roh) {
            TFilterItem &item = items.Add();
            item.AsSQL = true;
            item.SQLText = QStringList{roh};
        }
        // Both are set in each round, so nothing is left over from the round before.
        adressen->Set_FltFilter(k.Filter);
        adressen->Set_FilterItems(items);
        adressen->Open();
        EXPECT_EQ(Keys(*adressen), k.Keys);
    }
    EXPECT_EQ(generator(), 0);
}

// A list counts its rows and reads its keys with the free filter's raw
// conditions as its select does. One that leaves a quote or a comment open
// is refused before the server sees a statement of it; one that reads a view
// whose select calls a procedure or steps a generator (itself or through
// another view) is refused as that procedure is, by name. The refusal is
// the German text alone, never the statement, and the generator stays.
TEST_P(ObjectFilter, CountsAndKeyListsRefuseAConditionBeforeTheServerReadsIt)
{
    Data->Exec(QStringLiteral("create generator GEN_TEST"));
    // Reading this procedure steps the generator, so a select is enough to change something.
    Data->Exec(QStringLiteral("create procedure ZAEHLT returns (X integer) as begin X = gen_id(GEN_TEST, 1); suspend; "
                              "end"));
    Data->Exec(QStringLiteral("create view V_ZAEHLT (X) as select X from ZAEHLT"));
    // Two steps away from the procedure: the check has to follow views into the views they read.
    Data->Exec(QStringLiteral("create view V_UEBER_ZAEHLT (X) as select X from V_ZAEHLT"));
    Data->Exec(QStringLiteral("create view V_GEN (X) as select gen_id(GEN_TEST, 1) from RDB$DATABASE"));
    // The harmless view for the end of the test: refusing views as such would be wrong.
    Data->Exec(QStringLiteral("create view V_GRUPPE (LFDNR) as select LFDNR from GRUPPE"));
    const auto generator = [this] {
        return Data->Value(QStringLiteral("select gen_id(GEN_TEST, 0) from RDB$DATABASE")).toInt();
    };
    // What the Qt driver's connection prepares (the native layer has no trace).
    QStringList vorbereitet;
    // Declared after the list its handler writes to, so it is destroyed first and the handler has
    // no dangling reference.
    TZNSQLMonitor monitor;
    monitor.OnTrace = [&vorbereitet](int category, const QString &text) {
        // Other trace categories are ignored; what matters is whether the statement reached the
        // server to be prepared.
        if (SQLTraceCategoryName(category) == u"Prepare")
            vorbereitet << text;
    };
    monitor.SetActive(true);
    // In the native layer nothing is attached, the list stays empty and the check on it below
    // proves nothing there; the generator and the message still do.
    if (!Native()) {
        ASSERT_TRUE(AttachSQLMonitor(monitor, *Data->Provider().ActiveFactory()));
    }

    TZNObjHandle<TAdressen> adressen = TAdressen::GetObjHandle();
    // Grund is what the message has to contain. For views it is the name of the one used in the
    // condition, in upper case even if typed in lower case, not the procedure behind it.
    const struct {
        const char *Fall;
        QString Bedingung;
        QString Grund;
    } faelle[] = {
        {"open quote", QStringLiteral("ADRESSEN.NAME = 'x"), QStringLiteral("nicht abgeschlossen")},
        {"open comment", QStringLiteral("ADRESSEN.ORT = 'Berlin' /* nur Berlin"), QStringLiteral("nicht abgeschlossen")},
        {"view over a procedure", QStringLiteral("exists (select X from V_ZAEHLT)"), QStringLiteral("\"V_ZAEHLT\"")},
        {"view over that view", QStringLiteral("exists (select X from v_ueber_zaehlt)"),
         QStringLiteral("\"V_UEBER_ZAEHLT\"")},
        {"view stepping a generator", QStringLiteral("(select X from V_GEN) > 0"), QStringLiteral("\"V_GEN\"")},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.Fall);
        TFilterItems items;
        TFilterItem &raw = items.Add();
        raw.AsSQL = true;
        raw.SQLText = QStringList{f.Bedingung};
        adressen->Set_FilterItems(items);
        // Emptied for each case, so a statement found later belongs to this condition.
        vorbereitet.clear();
        // The four ways a list sends its conditions to the server. They build different
        // statements, and a check in one would not cover the others.
        const std::pair<const char *, std::function<void()>> wege[] = {
            {"GetCount", [&] { adressen->GetCount(); }},
            {"CountUpTo", [&] { adressen->CountUpTo(100); }},
            {"GetLfdnrList", [&] {
                 TzdIntegerList keys;
                 adressen->GetLfdnrList(keys, QStringLiteral("LFDNR"), false);
             }},
            {"Open", [&] { adressen->Open(); }},
        };
        for (const auto &[weg, lauf] : wege) {
            SCOPED_TRACE(weg);
            try {
                lauf();
                ADD_FAILURE() << "the condition ran";
            } catch (const EZNReadOnlySelect &e) {
                EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Die Filterbedingung in SQL wird nicht ausgeführt")))
                    << e.Message().toStdString();
                EXPECT_TRUE(e.Message().contains(f.Grund)) << e.Message().toStdString();
                // Words from a statement or from the technical details of an error. Searched
                // without regard to case; the user is to see the reason and nothing else.
                for (const char *fremd : {"select", "Objekt:", "Fehler in", "PrepareDataset"})
                    EXPECT_FALSE(e.Message().contains(QLatin1String(fremd), Qt::CaseInsensitive))
                        << e.Message().toStdString();
            }
            // After each way and not once at the end, so a step can be traced to the call that
            // caused it.
            EXPECT_EQ(generator(), 0);
        }
        // Looks for prepared statements containing the condition. Others, such as look-ups the
        // check itself needs, may appear.
        EXPECT_EQ(vorbereitet.filter(f.Bedingung), QStringList());
    }

    // A view that only reads is a table like any other.
    TFilterItems items;
    TFilterItem &raw = items.Add();
    raw.AsSQL = true;
    // The alias G is also that of the joined GRUPPE in the list's select; inside the brackets it
    // means the view.
    raw.SQLText = QStringList{QStringLiteral("exists (select 1 from V_GRUPPE G where G.LFDNR = ADRESSEN.GRUPPELFDNR)")};
    adressen->Set_FilterItems(items);
    // Row 1 alone has a group, so exists holds for it and not for the two without one.
    EXPECT_EQ(adressen->GetCount(), 1);
    adressen->Open();
    EXPECT_EQ(Keys(*adressen), (QStringList{"1"}));
    EXPECT_EQ(generator(), 0);
}

// A text longer than its column, as a filter saved without the column's
// length (an older filter file, a list's stored filter) carries it: no row
// can hold it, so the list finds none, instead of the server refusing the
// value.
TEST_P(ObjectFilter, ATextLongerThanItsColumnFindsNoRows)
{
    const QString lang(300, u'M');
    TZNObjHandle<TAdressen> adressen = TAdressen::GetObjHandle();
    // Equal, begins with, and one of a list: three operators that build their parameters
    // differently but all carry the long text.
    for (const TFilterOP op : {foEq, foBegins, foIsIn}) {
        SCOPED_TRACE(int(op));
        TFilterItems items;
        TFilterItem &name = items.Add();
        name.TableName = QStringLiteral("ADRESSEN");
        name.FieldName = QStringLiteral("NAME");
        name.ValueType = vtString;
        name.Op = op;
        name.SValue = lang;
        TFilterItems gespeichert;
        // The round trip through the saved form loses the column's length, which is the state the
        // test is about.
        gespeichert.SetData(items.Data());
        // Makes sure of the precondition: with a length in the item the test would check something
        // else.
        ASSERT_EQ(gespeichert[0].MaxLength, 0);
        adressen->Set_FilterItems(gespeichert);
        // The database would reject a value of 300 characters for the shorter column, so the
        // length has to be noticed before the value is sent.
        EXPECT_NO_THROW(adressen->Open());
        EXPECT_EQ(Keys(*adressen), QStringList());
    }
}

TEST_P(ObjectFilter, SearchTermsAreFoundAsTextAndChangeNothing)
{
    const QString before = Contents();
    TZNObjHandle<TAdressen> adressen = TAdressen::GetObjHandle();
    for (int kind = 0; kind <= 3; ++kind) {
        // Clears the term of the round before, so each open has one search alone and an empty
        // result can be put down to it.
        adressen->InitFilter();
        adressen->Set_Filterart(kind);
        // Pasted between quotes, this would read ='x' or '1'='1' and be true for each row. As a
        // parameter it is a name nobody has, so the empty result is the proof.
        adressen->Set_FltVolltext(QStringLiteral("x' or '1'='1"));
        adressen->Open();
        EXPECT_TRUE(adressen->IsEmpty()) << kind;
        adressen->InitFilter();
        adressen->Set_Filterart(kind);
        adressen->FltName->Set_Value(QStringLiteral("x' or '1'='1"));
        adressen->Open();
        EXPECT_TRUE(adressen->IsEmpty()) << kind;
    }
    // The value of a free-filter condition is a parameter as well.
    adressen->InitFilter();
    TFilterItems items;
    TFilterItem &condition = items.Add();
    condition.TableName = QStringLiteral("ADRESSEN");
    condition.FieldName = QStringLiteral("NAME");
    condition.SValue = QStringLiteral("x' or '1'='1");
    adressen->Set_FilterItems(items);
    // A condition made of field, operator and value is not raw SQL, whatever its value contains,
    // and does not fall under the restrictions for such text.
    EXPECT_FALSE(adressen->HasRawSQL());
    adressen->Open();
    EXPECT_TRUE(adressen->IsEmpty());
    EXPECT_EQ(adressen->GetCount(), 0);
    EXPECT_EQ(Contents(), before);

    // Quotes, semicolons and comment marks are parts of the text searched for.
    adressen->InitFilter();
    // The whole name of row 2 in lower case, without a Filterart set after InitFilter: a search
    // for the complete text, ignoring case.
    adressen->Set_FltVolltext(QStringLiteral("o'brien; --kommentar"));
    adressen->Open();
    EXPECT_EQ(Keys(*adressen), (QStringList{"2"}));
    adressen->InitFilter();
    adressen->Set_Filterart(2);
    // Taken from the middle of the name, which Filterart 2 finds; the quote-free part still holds
    // the semicolon and the comment mark.
    adressen->Set_FltVolltext(QStringLiteral("Brien; --"));
    adressen->Open();
    EXPECT_EQ(Keys(*adressen), (QStringList{"2"}));
    adressen->InitFilter();
    adressen->Set_Filterart(2);
    // The same for the name field's own filter, this time beginning with the quote.
    adressen->FltName->Set_Value(QStringLiteral("'brien; --"));
    adressen->Open();
    EXPECT_EQ(Keys(*adressen), (QStringList{"2"}));
    // The joined table is searched too.
    adressen->InitFilter();
    // No column of ADRESSEN contains the word; row 1 is found through the name of its group.
    adressen->Set_FltVolltext(QStringLiteral("stammkunden"));
    adressen->Open();
    EXPECT_EQ(Keys(*adressen), (QStringList{"1"}));
    EXPECT_EQ(Contents(), before);
    EXPECT_EQ(Groups(), 1);
}

TEST_P(ObjectFilter, ALinkFollowsItsMasterFieldAndAMasterWithoutValueSelectsNothing)
{
    // KUNDENNR 2 is meant as a reference here: it equals the key of row 2, which the link has to
    // find.
    Data->AddRow(4, QStringLiteral("Verweis"), 2, QStringLiteral("Bremen"));
    TZNObjHandle<TAdressen> master = TAdressen::GetObjHandle();
    master->Open();
    TZNObjHandle<TAdressen> linked = TAdressen::GetObjHandle();
    // The link holds a field of the master, so the master has to live longer; it is declared first
    // and therefore destroyed last.
    linked->Set_Linkfield(master->FindField(QStringLiteral("KUNDENNR")));
    ASSERT_TRUE(master->FindLfdnr(4));
    // The master's value is read when the linked object opens. Moving the master alone is not
    // enough, hence the second Open below.
    linked->Open();
    EXPECT_EQ(Keys(*linked), (QStringList{"2"}));
    ASSERT_TRUE(master->FindLfdnr(3)); // KUNDENNR is NULL
    linked->Open();
    // Without a value the link must not simply fall away, or the linked list would show all rows.
    EXPECT_TRUE(linked->IsEmpty());
    // The count has to follow the same rule as the open, or a list would announce rows it does not
    // show.
    EXPECT_EQ(linked->GetCount(), 0);
}

// ObjectFilter runs in both layers because transactions and refusals may differ between them;
// ObjectSQL is not listed here and runs once.
INSTANTIATE_TEST_SUITE_P(BothLayers, ObjectFilter, ::testing::Values("IBObjects", "DBExpress"));
