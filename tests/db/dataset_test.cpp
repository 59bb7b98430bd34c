// The in-memory dataset: navigation flags, editing states, the change log,
// packets, field conversions and the order of the notifications.

#include "base/formatsettings.h"
#include "common/dbtestsupport.h"
#include "db/memorydataset.h"
#include "db/params.h"
#include "db/zndbfields.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <utility>

namespace {

// Builds a closed dataset; each test opens it itself, after setting options such as the packet
// size. Rows are keyed 1 to rows, and 0 gives the columns without a row, which the tests for empty
// datasets use. The test owns the result through the pointer.
std::unique_ptr<TMemoryDataSet> MakeArticles(int rows = 3)
{
    auto ds = std::make_unique<TMemoryDataSet>();
    ds->SetFieldDefs({{"LFDNR", TFieldType::ftInteger, 0, 0, true},
                      {"NAME", TFieldType::ftString, 40},
                      {"PREIS", TFieldType::ftFMTBcd, 2, 15},
                      {"DATUM", TFieldType::ftTimeStamp}});
    // PREIS is i * 10 / 4 in decimal arithmetic: 2.5, 5 and 7.5 for the first three rows. The row
    // number is also the day in December, so more than 31 rows would run out of real dates.
    for (int i = 1; i <= rows; ++i)
        ds->AddRow({i, QStringLiteral("Artikel %1").arg(i), QVariant::fromValue(TBcd(i * 10) / TBcd(4)),
                    QVariant::fromValue(TSQLTimeStamp{2026, 12, i, 0, 0, 0, 0})});
    return ds;
}

} // namespace

// Walks three rows to the end and one step back. Last sets Eof at once, without a further Next
// that fails, and Bof is true straight after the open.
TEST(DataSet, NavigationFlagsFollowThePlatform)
{
    auto ds = MakeArticles();
    ds->Open();
    EXPECT_TRUE(ds->Bof());
    EXPECT_FALSE(ds->Eof());
    EXPECT_EQ(ds->RecNo(), 1);
    ds->Last();
    EXPECT_TRUE(ds->Eof());
    EXPECT_EQ(ds->FieldByName("LFDNR").AsInteger(), 3);
    ds->Next(); // stays on the last row
    EXPECT_EQ(ds->RecNo(), 3);
    // One step back from row 3 must clear Eof as well as move; a flag left standing would end a
    // loop that tests Eof too early.
    ds->Prior();
    EXPECT_FALSE(ds->Eof());
    EXPECT_EQ(ds->RecNo(), 2);
    // The cursor stands on row 2 here, yet the list begins with 1: the keys are collected from the
    // first row, wherever the reader was.
    EXPECT_EQ(Keys(*ds), (std::vector<int>{1, 2, 3}));

    auto empty = MakeArticles(0);
    empty->Open();
    // Without rows both ends are reached at once and the row number is 0, not 1. Reading a field
    // is still allowed then and gives NULL instead of raising.
    EXPECT_TRUE(empty->Bof() && empty->Eof() && empty->IsEmpty());
    EXPECT_EQ(empty->RecNo(), 0);
    EXPECT_TRUE(empty->FieldByName("NAME").IsNull());
}

// Seven rows in packets of three arrive as 3, 3 and 1. The record count covers the rows fetched so
// far, so it is 3 after the open and no measure of the whole result.
TEST(DataSet, PacketsAreFetchedAsTheReaderMovesOn)
{
    auto ds = MakeArticles(7);
    ds->SetPacketRecords(3);
    ds->Open();
    EXPECT_EQ(ds->RecordCount(), 3);
    EXPECT_FALSE(ds->AllFetched());
    // Walking the rows is what draws the remaining packets; only after this pass may AllFetched be
    // true.
    EXPECT_EQ(Keys(*ds), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_TRUE(ds->AllFetched());

    // A forward-only dataset can be walked once from its start. Going back and searching by key
    // both need rows that are already passed, so they raise instead of giving a wrong row.
    auto ud = MakeArticles(4);
    ud->SetUnidirectional(true);
    ud->Open();
    EXPECT_EQ(Keys(*ud), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_THROW(ud->Prior(), EDatabaseError);
    EXPECT_THROW(ud->Locate("LFDNR", 2), EDatabaseError);
}

// One dataset goes through all the steps, and each expectation builds on the rows and the log the
// earlier steps left. Moving or dropping a step changes the later counts and positions.
TEST(DataSet, EditInsertCancelAndDeleteKeepTheChangeLog)
{
    auto ds = MakeArticles();
    ds->Open();
    EXPECT_THROW(ds->FieldByName("NAME").SetAsString("x"), EDatabaseError); // not editing

    // Edit keeps the value from before the change: OldValue still gives "Artikel 1" while the
    // field already holds "Neu".
    ds->Edit();
    EXPECT_EQ(ds->State(), TDataSetState::dsEdit);
    ds->FieldByName("NAME").SetAsString("Neu");
    EXPECT_EQ(ds->FieldByName("NAME").OldValue().toString(), "Artikel 1");
    ds->Post();
    EXPECT_EQ(ds->UpdateStatus(), TUpdateStatus::usModified);

    // The cancelled append must leave no trace: the count returns to 3 and the cursor to the row
    // it stood on before, key 3.
    ds->Last();
    ds->Append();
    ds->FieldByName("LFDNR").SetAsInteger(4);
    ds->Cancel();
    EXPECT_EQ(ds->RecordCount(), 3);
    EXPECT_EQ(ds->FieldByName("LFDNR").AsInteger(), 3);

    // Going to key 1 first decides where the new row lands: 9 ends up in front of 1, not at the
    // end as with Append.
    ds->First();
    ds->Insert(); // in front of the current row
    ds->FieldByName("LFDNR").SetAsInteger(9);
    ds->Post();
    EXPECT_EQ(Keys(*ds), (std::vector<int>{9, 1, 2, 3}));

    // After the delete the cursor stands on the row that followed, so key 3 is current without a
    // further move.
    ds->Locate("LFDNR", 2);
    ds->Delete();
    EXPECT_EQ(ds->FieldByName("LFDNR").AsInteger(), 3);
    EXPECT_EQ(ds->ChangeCount(), 3); // modified 1, inserted 9, deleted 2

    // Takes back all three entries at once: row 1 gets its old name, 9 disappears and 2 returns.
    // One row less and one more leave the count at 3.
    ds->CancelUpdates();
    EXPECT_EQ(ds->ChangeCount(), 0);
    ds->First();
    EXPECT_EQ(ds->FieldByName("NAME").AsString(), "Artikel 1");
    EXPECT_EQ(ds->RecordCount(), 3);
}

namespace {

// Notes the key and kind of every row applied; refuses the keys in Refused.
class TApplyLog : public TMemoryDataSet {
public:
    // Grows in the order of the calls and holds refused rows too, so it shows what was visited,
    // not what was accepted. Tests clear it between two applies.
    std::vector<std::pair<int, TUpdateKind>> Applied;
    // Empty means that every row is accepted.
    std::vector<int> Refused;

protected:
    // Called by the apply for a logged row; the answer goes back through the applied reference.
    // The key is taken from slot 0, so a test using this class must define LFDNR as its first
    // column.
    void DoUpdateRecord(TUpdateKind kind, const std::vector<QVariant> &values, bool &applied) override
    {
        const int key = values[0].toInt();
        Applied.emplace_back(key, kind);
        applied = std::find(Refused.begin(), Refused.end(), key) == Refused.end();
    }
};

} // namespace

// Changes are made in the order 4, 2, 4, 6, 7 on purpose, so that the order of the changes and the
// order of the rows differ and the log shows which one the apply follows.
TEST(DataSet, ApplyingVisitsEveryLoggedRowOnceInRowOrder)
{
    TApplyLog ds;
    ds.SetFieldDefs({{"LFDNR", TFieldType::ftInteger, 0, 0, true}, {"NAME", TFieldType::ftString, 40}});
    for (int i = 1; i <= 6; ++i)
        ds.AddRow({i, QStringLiteral("Zeile %1").arg(i)});
    ds.Open();
    // Leaves the cursor on the changed row. The later steps depend on that, as Insert and the last
    // apply work from the current row.
    const auto change = [&ds](int key) {
        ds.Locate("LFDNR", key);
        ds.Edit();
        ds.FieldByName("NAME").SetAsString(QStringLiteral("neu %1").arg(key));
        ds.Post();
    };
    change(4);
    change(2);
    change(4); // a second change of a logged row is one entry
    ds.Locate("LFDNR", 6);
    ds.Delete();
    // Standing on 3 puts the new row 7 between 2 and 3. The rows are then 1, 2, 7, 3, 4, 5, which
    // is why 7 is applied after 2 and before 4.
    ds.Locate("LFDNR", 3);
    ds.Insert();
    ds.FieldByName("LFDNR").SetAsInteger(7);
    ds.Post();
    ds.Insert();
    ds.FieldByName("LFDNR").SetAsInteger(8);
    ds.Cancel(); // never posted: not logged
    // The four entries are the changes of 2 and 4, the delete of 6 and the insert of 7.
    EXPECT_EQ(ds.ChangeCount(), 4);

    ds.Refused = {2};
    // Row 2 is the first one visited and is refused, yet with -1 the walk goes on to the others.
    // The result is the number of refused rows, here 1.
    EXPECT_EQ(ds.ApplyUpdates(-1), 1);
    using K = TUpdateKind;
    // Row 4 was changed first but comes third, since its place among the rows counts. The deleted
    // row 6 is handed over as well, with its key still in the values.
    EXPECT_EQ(ds.Applied, (std::vector<std::pair<int, K>>{{2, K::ukModify}, {7, K::ukInsert}, {4, K::ukModify},
                                                          {6, K::ukDelete}}));
    EXPECT_EQ(ds.ChangeCount(), 1); // the refused row stays logged

    // Two rows logged, the current one among them: still in row order; then
    // the current row alone.
    ds.Applied.clear();
    // Row 2 is still logged from the refused round; with the list empty it is accepted this time,
    // together with the new change of 5.
    ds.Refused.clear();
    change(5);
    ds.Locate("LFDNR", 2);
    EXPECT_EQ(ds.ApplyUpdates(0), 0);
    EXPECT_EQ(ds.Applied, (std::vector<std::pair<int, K>>{{2, K::ukModify}, {5, K::ukModify}}));
    EXPECT_EQ(ds.ChangeCount(), 0);

    ds.Applied.clear();
    // Row 1 is now the only logged row and also the current one.
    change(1);
    EXPECT_EQ(ds.ApplyUpdates(0), 0);
    EXPECT_EQ(ds.Applied, (std::vector<std::pair<int, K>>{{1, K::ukModify}}));
    // An accepted row starts afresh: its old value is the applied "neu 1", no longer "Zeile 1".
    EXPECT_EQ(ds.FieldByName("NAME").OldValue().toString(), "neu 1"); // merged
}

// Each post leaves the new row current, so the next Insert goes in front of it: 1, then 2 1, then
// 3 2 1. The log is emptied after each round, so a count above 1 would mean an entry survived the
// merge.
TEST(DataSet, RowsInsertedOneAfterTheOtherGoInFrontAndMergeWithoutAWalk)
{
    auto ds = MakeArticles(0);
    ds->Open();
    for (int key = 1; key <= 3; ++key) {
        ds->Insert();
        ds->FieldByName("LFDNR").SetAsInteger(key);
        ds->Post();
        EXPECT_EQ(ds->ChangeCount(), 1);
        ds->MergeChangeLog(); // what a table object does after each post
        EXPECT_EQ(ds->ChangeCount(), 0);
    }
    EXPECT_EQ(Keys(*ds), (std::vector<int>{3, 2, 1}));

    // Row 2 gets an entry as modified, so that it is a logged row by the time it is deleted below.
    // The last row, key 1, has none.
    ds->Locate("LFDNR", 2);
    ds->Edit();
    ds->FieldByName("NAME").SetAsString("zwei");
    ds->Post();
    ds->Last();
    ds->Delete(); // an unlogged row: the delete alone is logged
    EXPECT_EQ(ds->ChangeCount(), 2);
    // The entry for the change turns into one for the delete instead of being joined by a second,
    // so the count stays at 2.
    ds->Locate("LFDNR", 2);
    ds->Delete(); // a logged row leaves the rows for the deleted ones
    EXPECT_EQ(ds->ChangeCount(), 2);
    // The merge makes both deletes final. The cancel after it therefore brings back neither 1 nor
    // 2, and key 3 remains alone.
    ds->MergeChangeLog();
    EXPECT_EQ(ds->ChangeCount(), 0);
    ds->CancelUpdates(); // nothing is left to undo
    EXPECT_EQ(Keys(*ds), (std::vector<int>{3}));
}

namespace {

// A value as the fields hand it over, with its type and NULL-ness: a row
// must give back exactly what was posted, not just an equal-looking value.
QString Described(const QVariant &value)
{
    // A text "x" gives QString/0/x, a NULL text QString/1/ and a value without a type -/1/, so the
    // two kinds of NULL stay distinguishable. The text of the value goes in last, so that percent
    // signs in it are not taken for placeholders.
    return QStringLiteral("%1/%2/%3").arg(value.typeName() ? value.typeName() : "-").arg(value.isNull())
        .arg(value.toString());
}

// Describes the current row in field order, calculated fields included. The test below relies on
// that order when it picks entries by index.
QStringList RowDescribed(TDataSet &ds)
{
    QStringList values;
    for (int i = 0; i < ds.FieldCount(); ++i)
        values << Described(ds.Fields()[i].Value());
    return values;
}

} // namespace

// Rows that leave the change log are kept in a smaller form: every value
// read back, edited, restored and applied must still be the one posted.
TEST(DataSet, RowsLeavingTheChangeLogKeepEveryValue)
{
    // The applying class is used because the last part checks which key a deleted row hands over.
    TApplyLog ds;
    ds.SetFieldDefs({{"LFDNR", TFieldType::ftInteger, 0, 0, true},
                     {"NAME", TFieldType::ftString, 40},
                     {"BEMERKUNG", TFieldType::ftString, 40},
                     {"PREIS", TFieldType::ftFMTBcd, 2, 15},
                     {"DATUM", TFieldType::ftTimeStamp}});
    // The fields are added by hand because ANZEIGE has no column among the definitions. They
    // follow the order of the columns, which makes PREIS entry 3 and DATUM entry 4 of a described
    // row.
    ds.AddField<TIntegerField>("LFDNR");
    ds.AddField<TStringField>("NAME");
    ds.AddField<TStringField>("BEMERKUNG");
    ds.AddField<TFMTBCDField>("PREIS", 2);
    ds.AddField<TSQLTimeStampField>("DATUM");
    ds.AddField<TStringField>("ANZEIGE").SetFieldKind(TFieldKind::fkCalculated);
    // A NULL name reads as empty text, so ANZEIGE is " ü" in such a row and not NULL. The umlaut
    // puts a character outside ASCII into the calculated value as well.
    ds.OnCalcFields = [](TDataSet &d) {
        d.FieldByName("ANZEIGE").SetAsString(d.FieldByName("NAME").AsString() + QStringLiteral(" ü"));
    };
    // Holds a NULL that has the type text beside NULLs without any type, so that both forms must
    // come through.
    ds.AddRow({5, QVariant(QMetaType::fromType<QString>()), QVariant(), QVariant::fromValue(TBcd(7)), QVariant()});
    ds.Open();
    // Row 5 comes from AddRow and is described straight after the open; the others join after
    // their post. The map is the reference for all later comparisons and is not changed once the
    // loop is done.
    std::map<int, QStringList> posted{{5, RowDescribed(ds)}};
    for (int key = 1; key <= 4; ++key) {
        ds.Insert();
        ds.FieldByName("LFDNR").SetAsInteger(key);
        // Row 2 never has its name set, which gives a NULL from a field that was not touched.
        if (key != 2)
            ds.FieldByName("NAME").SetAsString(QStringLiteral("Müller %1").arg(key));
        // Here BEMERKUNG becomes NULL by being set and cleared again, another way than in row 2.
        // The price is typed with a decimal comma.
        if (key == 3) {
            ds.FieldByName("BEMERKUNG").SetAsString("weg");
            ds.FieldByName("BEMERKUNG").Clear();
            ds.FieldByName("PREIS").SetAsString("0,01");
        }
        // Wide values: a negative amount of thirteen digits and a time stamp down to the last
        // millisecond. Rounding, or a cut fraction, would show here.
        if (key == 4) {
            ds.FieldByName("PREIS").SetAsBcd(TBcd::Parse("-99999999999.99"));
            ds.FieldByName("DATUM").SetAsSQLTimeStamp(TSQLTimeStamp{2026, 12, 31, 23, 59, 59, 999});
        }
        ds.Post();
        // The description must be taken before the merge. Taken after it, the smaller form would
        // be compared with itself and a loss would go unnoticed.
        posted[key] = RowDescribed(ds);
        ds.MergeChangeLog();
    }
    // Key 3 has been merged once already, 5 came in through AddRow. Setting the key to the value
    // it has changes nothing in the row but still takes it through an edit and a post.
    for (int key : {3, 5}) {
        ds.Locate("LFDNR", key);
        ds.Edit();
        ds.FieldByName("LFDNR").SetAsInteger(key); // a second round through the change log
        ds.Post();
    }
    // Nothing is refused, so both rows leave the log again by way of an apply, where the loop
    // above used the merge.
    EXPECT_EQ(ds.ApplyUpdates(0), 0);

    // Rows are filed under their key, so the order they were inserted in plays no part in the
    // comparison. The walk ends behind the last row, hence the Locate before each further step.
    const auto readBack = [&ds] {
        std::map<int, QStringList> rows;
        for (ds.First(); !ds.Eof(); ds.Next())
            rows[ds.FieldByName("LFDNR").AsInteger()] = RowDescribed(ds);
        return rows;
    };
    EXPECT_EQ(readBack(), posted);

    // Changed again: the old values are the posted ones; undone, they are back.
    ds.Locate("LFDNR", 4);
    ds.Edit();
    ds.FieldByName("PREIS").SetAsString("1");
    ds.FieldByName("DATUM").Clear();
    ds.Post();
    EXPECT_EQ(Described(ds.FieldByName("PREIS").OldValue()), posted[4][3]);
    EXPECT_EQ(Described(ds.FieldByName("DATUM").OldValue()), posted[4][4]);
    // A delete joins the edit of row 4 in the log, so that the one cancel has to restore a changed
    // row and a missing one.
    ds.Locate("LFDNR", 1);
    ds.Delete();
    ds.CancelUpdates();
    EXPECT_EQ(readBack(), posted);

    // A deleted row hands its posted values to the apply.
    ds.Locate("LFDNR", 2);
    ds.Delete();
    ds.Applied.clear();
    EXPECT_EQ(ds.ApplyUpdates(0), 0);
    EXPECT_EQ(ds.Applied, (std::vector<std::pair<int, TUpdateKind>>{{2, TUpdateKind::ukDelete}}));
}

// Expects the complete list of calls, so a notification too many fails just as a missing one does.
TEST(DataSet, NotificationsComeInThePlatformsOrder)
{
    auto ds = MakeArticles(2);
    std::vector<std::string> log;
    // Makes a handler that appends its own name. The log is shared by reference, while the name is
    // copied into the handler, as the parameter is gone once this call returns.
    auto note = [&log](const char *what) { return [&log, what](TDataSet &) { log.push_back(what); }; };
    ds->AfterOpen = note("AfterOpen");
    ds->BeforeScroll = note("BeforeScroll");
    ds->AfterScroll = note("AfterScroll");
    ds->BeforeInsert = note("BeforeInsert");
    ds->OnNewRecord = note("OnNewRecord");
    ds->AfterInsert = note("AfterInsert");
    ds->BeforePost = note("BeforePost");
    ds->AfterPost = note("AfterPost");
    ds->BeforeEdit = note("BeforeEdit");
    ds->AfterEdit = note("AfterEdit");
    ds->Open();
    ds->Append();
    ds->FieldByName("LFDNR").SetAsInteger(3);
    ds->Edit(); // already inserting: nothing happens
    ds->Post();
    // The first two entries belong to the open, the next five to the append and the last two to
    // the post. BeforeEdit and AfterEdit have handlers too, so their absence shows that Edit did
    // nothing while inserting.
    EXPECT_EQ(log, (std::vector<std::string>{"AfterOpen", "AfterScroll", "BeforeInsert", "BeforeScroll",
                                             "OnNewRecord", "AfterInsert", "AfterScroll", "BeforePost",
                                             "AfterPost"}));

    // A failing before-post keeps the edit open with its values.
    ds->BeforePost = [](TDataSet &) { throw EDatabaseError("abgelehnt"); };
    ds->Edit();
    ds->FieldByName("NAME").SetAsString("X");
    // The exception passes through Post to the caller and the dataset stays in the edit state, so
    // the user could correct the value and post again.
    EXPECT_THROW(ds->Post(), EDatabaseError);
    EXPECT_EQ(ds->State(), TDataSetState::dsEdit);
    EXPECT_EQ(ds->FieldByName("NAME").AsString(), "X");
}

// A post first asks its links for what was typed into their controls and
// not yet written, so that whoever posts takes the whole edit along; with
// the controls disabled nobody is asked.
TEST(DataSet, APostTakesWhatTheControlsHoldAlong)
{
    auto ds = MakeArticles(1);
    struct TControl : TDataLink {
        TField *Feld = nullptr;
        QString Getippt;
        void DataEvent(TDataEvent event, TField *) override
        {
            // The text is taken out of Getippt before SetAsString runs. An event raised by the
            // setting finds it empty and writes nothing, and a later post does not write the same
            // text again.
            if (event == TDataEvent::deUpdateRecord && !Getippt.isEmpty())
                Feld->SetAsString(std::exchange(Getippt, QString()));
        }
    } control;
    ds->Open();
    // Taken after the open, because a dataset with default fields has none while it is closed.
    control.Feld = &ds->FieldByName("NAME");
    ds->AddDataLink(&control);
    ds->Edit();
    // The text is so far only in the control. The field has it after the post only if the post
    // asked the link first.
    control.Getippt = QStringLiteral("Kabel");
    ds->Post();
    EXPECT_EQ(ds->FieldByName("NAME").AsString(), "Kabel");

    ds->Edit();
    control.Getippt = QStringLiteral("Stecker");
    // With the controls disabled the post keeps "Kabel", and "Stecker" stays waiting in the
    // control. Enabling them again does not fetch it afterwards either, as both checks come after
    // that call.
    ds->DisableControls();
    ds->Post();
    ds->EnableControls();
    EXPECT_EQ(ds->FieldByName("NAME").AsString(), "Kabel");
    EXPECT_EQ(control.Getippt, "Stecker");
    // The link is declared after the dataset and is therefore destroyed before it, so it is taken
    // off the list while it still exists.
    ds->RemoveDataLink(&control);
}

TEST(DataSet, CalculatedFieldsFollowTheRow)
{
    TMemoryDataSet ds;
    ds.SetFieldDefs({{"MENGE", TFieldType::ftFMTBcd, 2, 15}, {"PREIS", TFieldType::ftFMTBcd, 2, 15}});
    ds.AddRow({QVariant::fromValue(TBcd(3)), QVariant::fromValue(TBcd::Parse("1.25"))});
    // Fields are made by hand, since SUMME is calculated and has no column behind it.
    ds.AddField<TFMTBCDField>("MENGE", 2);
    ds.AddField<TFMTBCDField>("PREIS", 2);
    ds.AddField<TFMTBCDField>("SUMME", 2).SetFieldKind(TFieldKind::fkCalculated);
    // Inside this handler SUMME may be set; the same field refuses a value from outside, even
    // during an edit, as the last check shows.
    ds.OnCalcFields = [](TDataSet &d) {
        d.FieldByName("SUMME").SetAsBcd(d.FieldByName("MENGE").AsBcd() * d.FieldByName("PREIS").AsBcd());
    };
    ds.Open();
    EXPECT_EQ(ds.FieldByName("SUMME").AsBcd().ToString(), "3.75");
    ds.Edit();
    // The sum follows before anything is posted: 4 * 1.25 is 5, and the text has no trailing zeros
    // although the field has two decimals.
    ds.FieldByName("MENGE").SetAsString("4");
    EXPECT_EQ(ds.FieldByName("SUMME").AsBcd().ToString(), "5");
    EXPECT_THROW(ds.FieldByName("SUMME").SetAsInteger(1), EDatabaseError);
}

// Calculated fields are computed when read or posted, not at each field set:
// every reader still sees the value of the fields as they stand - the
// dataset itself, a control told of each change, and the posted row.
TEST(DataSet, CalculatedFieldsOfANewRowFollowEachFieldSet)
{
    TMemoryDataSet ds;
    ds.SetFieldDefs({{"MENGE", TFieldType::ftFMTBcd, 2, 15}, {"PREIS", TFieldType::ftFMTBcd, 2, 15}});
    ds.AddField<TFMTBCDField>("MENGE", 2);
    ds.AddField<TFMTBCDField>("PREIS", 2);
    // The reference is kept for the whole test, so each read goes through the same field object
    // while the row beneath it changes.
    TField &summe = ds.AddField<TFMTBCDField>("SUMME", 2);
    summe.SetFieldKind(TFieldKind::fkCalculated);
    ds.OnCalcFields = [](TDataSet &d) {
        d.FieldByName("SUMME").SetAsBcd(d.FieldByName("MENGE").AsBcd() * d.FieldByName("PREIS").AsBcd());
    };
    // A control that reads the sum at each state change only.
    struct TWatch : TDataLink {
        TField *Summe = nullptr;
        QStringList Seen;
        void DataEvent(TDataEvent event, TField *) override
        {
            // Reading the sum here, in the middle of a state change, is the point of this link: a
            // value not yet recomputed at that moment would end up in the list.
            if (event == TDataEvent::deUpdateState)
                Seen << Summe->AsString();
        }
    } watch;
    watch.Summe = &summe;
    ds.Open();

    ds.Insert();
    // On the fresh row no field has been set yet, and the sum is NULL rather than 0.
    EXPECT_TRUE(summe.IsNull());
    ds.FieldByName("MENGE").SetAsString("2");
    ds.FieldByName("PREIS").SetAsString("1,5");
    EXPECT_EQ(summe.AsBcd().ToString(), "3");
    // Attached only now, so that the state change of the Insert above is not among the texts seen.
    ds.AddDataLink(&watch);
    // The sum becomes 3 * 1.5 = 4.5, and nobody reads it between this line and the post.
    ds.FieldByName("MENGE").SetAsString("3");
    ds.Post();
    EXPECT_EQ(summe.AsBcd().ToString(), "4.5");
    // The three texts seen come from the post above, this Edit and the Cancel. The sum of 6 that
    // the price 2 would give never shows, because no state change falls between setting it and
    // cancelling.
    ds.Edit();
    ds.FieldByName("PREIS").SetAsString("2");
    ds.Cancel();
    EXPECT_EQ(summe.AsBcd().ToString(), "4.5");
    ds.RemoveDataLink(&watch);
    // The post's state change shows the posted row, whose sum was never read
    // after the last set: it must be the new one already.
    EXPECT_EQ(watch.Seen, QStringList({"4,5", "4,5", "4,5"}));

    ds.Edit();
    ds.FieldByName("PREIS").SetAsString("3");
    ds.Post();
    EXPECT_EQ(summe.AsBcd().ToString(), "9");

    // A grid paints another row while the new one is typed in.
    ds.Insert();
    ds.FieldByName("MENGE").SetAsString("2");
    ds.FieldByName("PREIS").SetAsString("5");
    {
        // While this object lives the fields read the row at index 1, the posted one, as the new
        // row was inserted in front at index 0. Its sum is 3 * 3 = 9. When the block ends they
        // read the new row again, 2 * 5 = 10, so peeking must not leave the other row's sum
        // behind.
        const TDataSetPeek other(ds, 1);
        EXPECT_EQ(summe.AsBcd().ToString(), "9");
    }
    EXPECT_EQ(summe.AsBcd().ToString(), "10");
}

TEST(Field, NamesAreFoundInAnyCaseAndOnlyThere)
{
    TMemoryDataSet ds;
    ds.SetFieldDefs({{"LFDNR", TFieldType::ftInteger}, {"ÄNDERUNG", TFieldType::ftString, 10},
                     {"A@B", TFieldType::ftString, 10}, {"NAME_2", TFieldType::ftString, 10}});
    ds.AddRow({1, QStringLiteral("ä"), QStringLiteral("x"), QStringLiteral("y")});
    ds.Open();
    // A null found means that the name must not be found at all.
    struct Case { const char *name; const char *found; };
    // @ and `, like _ and 0x7f, differ in the bit that separates A from a, so a comparison that
    // just ignores this bit would accept them. The literal with \x7f is split because the 2 after
    // it would otherwise be read as part of the hexadecimal number.
    const Case cases[] = {
        {"lfdnr", "LFDNR"}, {"LfdNr", "LFDNR"}, {"änderung", "ÄNDERUNG"}, {"Änderung", "ÄNDERUNG"},
        {"a@b", "A@B"}, {"name_2", "NAME_2"},
        // characters one case bit apart that are no letters, and other lengths
        {"A`B", nullptr}, {"NAME\x7f" "2", nullptr}, {"LFDN", nullptr}, {"LFDNRX", nullptr}, {"ANDERUNG", nullptr},
    };
    for (const Case &c : cases) {
        const TField *field = ds.FindField(QString::fromUtf8(c.name));
        if (c.found)
            EXPECT_TRUE(field && field->FieldName() == QString::fromUtf8(c.found)) << c.name;
        else
            EXPECT_EQ(field, nullptr) << c.name;
    }
}

TEST(DataSet, ADatasetReopenedOnTheSameColumnsKeepsItsDefaultFieldsOnlyWhenAsked)
{
    std::unique_ptr<TMemoryDataSet> ds = MakeArticles(1);
    ds->SetKeepDefaultFields(true);
    ds->Open();
    // The address is kept to be compared after the reopening: finding the same one shows that the
    // field object was taken over.
    const TField *name = &ds->FieldByName(QStringLiteral("NAME"));
    ds->Close();
    EXPECT_EQ(ds->FieldCount(), 0); // closed, it has no fields as any other
    ds->Open();
    EXPECT_EQ(&ds->FieldByName(QStringLiteral("NAME")), name);
    EXPECT_EQ(ds->FieldByName(QStringLiteral("NAME")).AsString(), "Artikel 1");
    EXPECT_EQ(ds->FieldByName(QStringLiteral("PREIS")).AsBcd(), TBcd(10) / TBcd(4));

    // Other columns (a name, a size) get fields of their own, bound to the right slots.
    struct Case {
        // The first case swaps the two columns, the second keeps their order and changes only the
        // size from 40 to 20. Either difference must be enough to drop the kept fields.
        std::vector<TFieldDef> Defs;
        std::vector<QVariant> Row;
        const char *Field;
        int Size;
    } cases[] = {
        {{{"NAME", TFieldType::ftString, 40}, {"LFDNR", TFieldType::ftInteger}}, {QStringLiteral("vorn"), 7}, "NAME",
         40},
        {{{"LFDNR", TFieldType::ftInteger}, {"NAME", TFieldType::ftString, 20}}, {7, QStringLiteral("kurz")}, "NAME",
         20},
    };
    for (const Case &c : cases) {
        ds->Close();
        ds->SetFieldDefs(c.Defs);
        // The stored row still has the four values of the old columns and must go before one with
        // the new layout is added.
        ds->ClearRows();
        ds->AddRow(c.Row);
        ds->Open();
        ASSERT_EQ(ds->FieldCount(), 2);
        EXPECT_EQ(ds->FieldByName(QString::fromLatin1(c.Field)).Size(), c.Size);
        // LFDNR is in slot 1 in the first case and in slot 0 in the second. A field still bound to
        // its former slot would read the text instead of 7.
        EXPECT_EQ(ds->FieldByName(QStringLiteral("LFDNR")).AsInteger(), 7);
    }
}

TEST(Field, ConvertsTextAndNumbersInTheGermanLocale)
{
    auto ds = MakeArticles(1);
    ds->Open();
    TField &preis = ds->FieldByName("PREIS");
    EXPECT_EQ(preis.AsString(), "2,5");
    // The pattern is written with a comma for thousands and a point for decimals, while the output
    // uses the German signs. It affects only the displayed text; the value stays 1234.5.
    preis.SetDisplayFormat(",0.00");
    ds->Edit();
    preis.SetAsString("1234,5");
    EXPECT_EQ(preis.DisplayText(), "1.234,50");
    EXPECT_EQ(preis.AsBcd().ToString(), "1234.5");
    EXPECT_THROW(preis.SetAsString("12a"), EConvertError);
    // Blank text counts as no value and clears the field, unlike "12a", which is an error.
    preis.SetAsString("  ");
    EXPECT_TRUE(preis.IsNull());

    TField &datum = ds->FieldByName("DATUM");
    // The time of this row is midnight and is left out of the text.
    EXPECT_EQ(datum.AsString(), "01.12.2026");
    datum.SetAsString("24.12.2026");
    EXPECT_EQ(datum.AsDateTime().date(), QDate(2026, 12, 24));
    EXPECT_THROW(datum.SetAsString("31.02.2026"), EConvertError);
    // A two-digit year lies within fifty years of today, as typed dates do.
    const int jahr = QDate::currentDate().year();
    for (const auto &[getippt, tag] : {std::pair{QStringLiteral("28.02.80"), QDate(1980, 2, 28)},
                                       std::pair{QStringLiteral("1.3.26"), QDate(2026, 3, 1)},
                                       std::pair{QStringLiteral("24.12.2026 9:30"), QDate(2026, 12, 24)},
                                       std::pair{QStringLiteral("2026-12-24"), QDate(2026, 12, 24)}}) {
        // Skips dates the window no longer covers, so that the test does not begin to fail with
        // the years. In 2026 it runs from 1976 to 2075 and holds 1980; from 2031 on it starts at
        // 1981 or later and the first case drops out.
        if (tag.year() < jahr - 50 || tag.year() >= jahr + 50)
            continue;
        // One pair carries a time and one is written year first; both must be accepted, and only
        // the date is compared.
        datum.SetAsString(getippt);
        EXPECT_EQ(datum.AsDateTime().date(), tag) << getippt.toStdString();
    }
    EXPECT_THROW(datum.SetAsString("31.02.80"), EConvertError);

    TField &lfdnr = ds->FieldByName("LFDNR");
    // Eleven digits exceed a 32-bit integer, so the text is refused instead of being cut to a
    // wrong number.
    EXPECT_THROW(lfdnr.SetAsString("99999999999"), EConvertError);
    lfdnr.SetAsString("0x10");
    EXPECT_EQ(lfdnr.AsInteger(), 16);
}

TEST(Params, NamesOutsideLiteralsAndCommentsBecomePlaceholders)
{
    // The line break ends the comment after the two dashes, so the last :X counts again while :Z
    // does not. The name list has one entry per placeholder in order of appearance, with X in it
    // twice, because values are bound by position.
    const TParsedSQL parsed = ParseSQLParams(
        "select ':NOPARAM', \"A:B\" from T /* :C */ where X=:X and Y = :y_1 -- :Z\n or X=:X");
    EXPECT_EQ(parsed.SQL, "select ':NOPARAM', \"A:B\" from T /* :C */ where X=? and Y = ? -- :Z\n or X=?");
    EXPECT_EQ(parsed.ParamNames, (QStringList{"X", "y_1", "X"}));

    TParams params;
    params.Add("ID").SetAsLargeInt(5);
    EXPECT_EQ(params.ParamByName("id").AsInteger(), 5);
    EXPECT_THROW(params.ParamByName("X"), EDatabaseError);
}

TEST(Params, ALookUpAtAHintFollowsReplacedParameters)
{
    TParams params;
    params.Add("A").SetAsLargeInt(1);
    params.Add("B").SetAsLargeInt(2);
    // A caller keeps the hint between look-ups; -1 says there is no guess yet. The first look-up
    // searches and stores the index it found.
    int hint = -1;
    EXPECT_EQ(params.ParamByNameAt("b", hint).AsInteger(), 2);
    EXPECT_EQ(hint, 1);
    EXPECT_EQ(&params.ParamByNameAt("B", hint), &params[1]);
    // Replaced in another order: the hint names another parameter now.
    params.Clear();
    // The hint is still 1, where A stands now. The look-up has to compare the name at that place
    // before using it, then finds B at 0 and corrects the hint.
    params.Add("B").SetAsLargeInt(20);
    params.Add("A").SetAsLargeInt(10);
    EXPECT_EQ(params.ParamByNameAt("B", hint).AsInteger(), 20);
    EXPECT_EQ(hint, 0);
    // An index past the end of the two parameters must be noticed before it is used, and the
    // search then runs as without a hint.
    hint = 7;
    EXPECT_EQ(params.ParamByNameAt("a", hint).AsInteger(), 10);
    EXPECT_THROW(params.ParamByNameAt("C", hint), EDatabaseError);
}

TEST(FieldHelpers, AssignWritesOnlyWhatDiffers)
{
    TMemoryDataSet source;
    source.SetFieldDefs({{"D", TFieldType::ftDate}, {"T", TFieldType::ftTimeStamp},
                         {"B", TFieldType::ftFMTBcd, 4, 15}, {"S", TFieldType::ftString, 10}});
    // The number uses all 15 digits, so a detour that loses precision would show in the text
    // compared below.
    source.AddRow({QDate(2026, 12, 13), QVariant::fromValue(TSQLTimeStamp{2026, 12, 13, 14, 5, 0, 0}),
                   QVariant::fromValue(TBcd::Parse("99999999999.9999")), QVariant()});
    TMemoryDataSet target;
    target.SetFieldDefs({{"D", TFieldType::ftDateTime}, {"T", TFieldType::ftTimeStamp},
                         {"B", TFieldType::ftFMTBcd, 4, 15}, {"S", TFieldType::ftString, 10}});
    // Each column differs from the source in its own way: another date, NULL against a value
    // twice, and a text against NULL.
    target.AddRow({QDateTime(QDate(2020, 1, 1), QTime(8, 0)), QVariant(), QVariant(), QStringLiteral("voll")});
    source.Open();
    target.Open();
    int changes = 0;
    for (const auto &field : target.Fields())
        field->OnChange = [&changes](TField &) { ++changes; };
    target.Edit();
    for (int i = 0; i < source.FieldCount(); ++i)
        AssignFieldValue(target.Fields()[i], source.Fields()[i]);
    // One change per field. Writing NULL over "voll" counts like any other change.
    EXPECT_EQ(changes, 4);
    // The target column also has a time, so the plain date arrives as midnight and the former 8:00
    // is gone.
    EXPECT_EQ(target.FieldByName("D").AsDateTime(), QDateTime(QDate(2026, 12, 13), QTime(0, 0)));
    EXPECT_EQ(target.FieldByName("B").AsBcd().ToString(), "99999999999.9999");
    EXPECT_TRUE(target.FieldByName("S").IsNull());
    // The second pass must see a date and a date with time at midnight as equal, and NULL as equal
    // to NULL.
    for (int i = 0; i < source.FieldCount(); ++i)
        AssignFieldValue(target.Fields()[i], source.Fields()[i]);
    EXPECT_EQ(changes, 4); // equal values write nothing

    TMemoryDataSet memo;
    memo.SetFieldDefs({{"M", TFieldType::ftMemo, 300}});
    memo.AddRow({QStringLiteral("Text")});
    memo.Open();
    TParam param("M");
    // A memo field gives its parameter the type of a plain string, and the parameter counts as
    // bound afterwards.
    AssignParamValue(param, &memo.FieldByName("M"));
    EXPECT_EQ(param.DataType(), TFieldType::ftString);
    EXPECT_EQ(param.AsString(), "Text");
    EXPECT_TRUE(param.Bound());
}
