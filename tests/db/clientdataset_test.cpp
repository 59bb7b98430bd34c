// The client dataset over any source dataset: packets, the source's life,
// applying changes through the provider, the object hooks.

#include "clientcache.h"

#include "base/dberror.h"
#include "db/clientdataset.h"
#include "db/datamodule.h"
#include "db/memorydataset.h"

#include <gtest/gtest.h>

namespace {

// A memory dataset that counts its openings and can fail at a given row.
class TSource : public TMemoryDataSet {
public:
    // FetchRow counts up before it compares, so the first row is number 1 and the default failAt
    // of 0 is never met: such a source does not fail.
    explicit TSource(int rows, int failAt = 0) : FFailAt(failAt)
    {
        SetFieldDefs({{"ID", TFieldType::ftInteger}, {"NAME", TFieldType::ftString, 20}});
        for (int i = 1; i <= rows; ++i)
            AddRow({i, QStringLiteral("Name %1").arg(i)});
    }
    int Opened = 0;

protected:
    void InternalOpen(std::vector<TFieldDef> &defs) override
    {
        ++Opened;
        // The count starts again with each opening, so failAt means a row of the current pass.
        // Without the reset a source opened a second time would go on counting from the last pass
        // and fail at another row, or not at all.
        FRow = 0;
        TMemoryDataSet::InternalOpen(defs);
    }
    bool FetchRow(std::vector<QVariant> &values) override
    {
        // The error is thrown before the base class is asked, so the failing row is not handed
        // out. With failAt 4, rows 1 to 3 arrive and the fourth call throws.
        if (++FRow == FFailAt)
            throw EDatabaseError(QStringLiteral("Lesefehler in Zeile %1").arg(FRow));
        return TMemoryDataSet::FetchRow(values);
    }

private:
    int FFailAt;
    int FRow = 0;
};

// Walks the dataset from its first row and leaves it at the end, so the caller's position is lost.
QList<int> Ids(TDataSet &data)
{
    QList<int> ids;
    for (data.First(); !data.Eof(); data.Next())
        ids << data.FieldByName("ID").AsInteger();
    return ids;
}

} // namespace

TEST(ClientDataSet, ReadsAllRowsAndClosesTheSourceItOpened)
{
    TSource source(3);
    TCache cache(source);
    cache.Client->Open();
    EXPECT_EQ(cache.Client->RecordCount(), 3);
    EXPECT_EQ(cache.Client->FieldDefs().size(), 2u);
    // No packet size is set, so Open has read all three rows; the client had opened the source
    // itself and closes it again.
    EXPECT_FALSE(source.Active());
    EXPECT_EQ(Ids(*cache.Client), QList<int>({1, 2, 3}));

    // A source the caller opened is read from its start and stays open.
    source.Open();
    // Moves the source off its first row: a client that read on from there would miss rows and not
    // count 3.
    source.Next();
    cache.Client->Close();
    cache.Client->Open();
    EXPECT_EQ(cache.Client->RecordCount(), 3);
    EXPECT_TRUE(source.Active());
}

TEST(ClientDataSet, FetchesInPacketsWhileTheReaderMovesOn)
{
    TSource source(5);
    source.SetUnidirectional(true);
    TCache cache(source);
    cache.Client->SetPacketRecords(2);
    cache.Client->Open();
    // The first packet holds rows 1 and 2 only, and the source has to stay open for the rest.
    EXPECT_EQ(cache.Client->RecordCount(), 2);
    EXPECT_TRUE(source.Active());
    // The first Next reaches row 2, which is already there. The second needs row 3 and fetches the
    // packet of rows 3 and 4, so the count is 4 while the reader stands on 3.
    cache.Client->Next();
    cache.Client->Next();
    EXPECT_EQ(cache.Client->RecordCount(), 4);
    EXPECT_EQ(cache.Client->FieldByName("ID").AsInteger(), 3);
    // Last has to know the end, so it fetches what remains, here row 5. With nothing left to read
    // the source is closed.
    cache.Client->Last();
    EXPECT_EQ(cache.Client->RecordCount(), 5);
    EXPECT_FALSE(source.Active());
    // The source is forward-only and closed by now, so this second walk is served from the rows
    // the client holds.
    EXPECT_EQ(Ids(*cache.Client), QList<int>({1, 2, 3, 4, 5}));

    // Refresh reads the source again.
    cache.Client->Refresh();
    // One opening for Open and one for Refresh; the walks in between needed none.
    EXPECT_EQ(source.Opened, 2);
    cache.Client->Close();
    EXPECT_FALSE(source.Active());
}

TEST(ClientDataSet, AFailedPacketPassesTheErrorOn)
{
    TSource source(5, 4); // fails while the second packet is read
    source.SetUnidirectional(true);
    TCache cache(source);
    cache.Client->SetPacketRecords(2);
    cache.Client->SetCommandText("select * from X");
    cache.Client->Open();
    EXPECT_EQ(cache.Client->RecordCount(), 2);
    // Still within the first packet. The next step asks for row 3, and its packet breaks off at
    // row 4.
    cache.Client->Next();
    EXPECT_THROW(cache.Client->Next(), EDatabaseError);
    cache.Client->Close();
    EXPECT_FALSE(source.Active());

    // Here the very first row fails, so the error comes out of Open itself, and neither the client
    // nor the source may be left open.
    TSource failing(5, 1);
    TCache other(failing);
    EXPECT_THROW(other.Client->Open(), EDatabaseError);
    EXPECT_FALSE(other.Client->Active());
    EXPECT_FALSE(failing.Active());
}

TEST(ClientDataSet, ApplyUpdatesMergesOnlyWhatTheProviderMarksApplied)
{
    TSource source(3);
    TCache cache(source);
    QStringList offered;
    // Called once for each logged change. What it leaves in `applied` decides whether the change
    // is merged or stays in the log.
    cache.Provider->BeforeUpdateRecord = [&](TDataSetProvider &, TDataSet &sourceDS, TDataSet &delta, TUpdateKind kind,
                                             bool &applied) {
        EXPECT_EQ(&sourceDS, &source);
        const QString name = delta.FieldByName("NAME").AsString();
        offered << QString::number(int(kind)) + u':' + name;
        applied = name != "Bleibt";
    };
    TDataSet &data = *cache.Client;
    data.Open();
    data.Edit();
    data.FieldByName("NAME").SetAsString("Geändert");
    data.Post();
    data.Next();
    data.Edit();
    data.FieldByName("NAME").SetAsString("Bleibt");
    data.Post();
    data.Last();
    data.Delete();
    ASSERT_EQ(data.ChangeCount(), 3);

    // With -1 a refusal does not end the run: row 2 is refused, yet row 3 is still offered. The
    // result is the number of changes refused.
    EXPECT_EQ(data.ApplyUpdates(-1), 1);
    // The number before the colon is the update kind, 0 for the edits and 2 for the deletion. A
    // deleted row is offered with the values it had, hence "Name 3".
    EXPECT_EQ(offered, QStringList({"0:Geändert", "0:Bleibt", "2:Name 3"}));
    EXPECT_EQ(data.ChangeCount(), 1); // the refused row stays in the change log
    EXPECT_EQ(data.RecordCount(), 2);

    // Without a handler the provider writes nothing, so nothing counts as applied.
    cache.Provider->BeforeUpdateRecord = nullptr;
    EXPECT_EQ(data.ApplyUpdates(0), 1);
    EXPECT_EQ(data.ChangeCount(), 1);
}

TEST(ClientDataSet, ObjectHooksRunAfterTheDatasetsOwnEvents)
{
    TSource source(2);
    TCache cache(source);
    TZNClientDataSet &data = *cache.Client;
    QStringList calls;
    // The returned lambda outlives the call that made it, so it copies the `name` pointer, while
    // `calls` is shared by reference. The prefix tells the dataset's own event (E) from the object
    // hook (H).
    auto event = [&](const char *name) { return [&calls, name](TDataSet &) { calls << QString("E:") + name; }; };
    auto hook = [&](const char *name) { return [&calls, name](TDataSet &) { calls << QString("H:") + name; }; };
    data.AfterOpen = event("AfterOpen");
    data.ObjAfterOpen = hook("AfterOpen");
    data.BeforeInsert = event("BeforeInsert");
    data.ObjBeforeInsert = hook("BeforeInsert");
    data.ObjBeforeEdit = hook("BeforeEdit");
    data.ObjAfterEdit = hook("AfterEdit");
    data.BeforePost = event("BeforePost");
    data.ObjBeforePost = hook("BeforePost");
    data.ObjAfterPost = hook("AfterPost");
    data.ObjBeforeCancel = hook("BeforeCancel");
    data.ObjAfterCancel = hook("AfterCancel");
    data.ObjBeforeDelete = hook("BeforeDelete");
    data.ObjAfterScroll = hook("AfterScroll");
    data.OnNewRecord = event("NewRecord");
    data.ObjOnNewRecord = hook("NewRecord");

    data.Open();
    EXPECT_EQ(calls, QStringList({"E:AfterOpen", "H:AfterOpen", "H:AfterScroll"}));
    calls.clear();
    data.Edit();
    data.FieldByName("NAME").SetAsString("x");
    data.Post();
    // Edit shows hooks alone because no events were assigned for it; BeforePost has both and shows
    // the order.
    EXPECT_EQ(calls, QStringList({"H:BeforeEdit", "H:AfterEdit", "E:BeforePost", "H:BeforePost", "H:AfterPost"}));
    calls.clear();
    data.Insert();
    data.Cancel();
    // AfterScroll belongs to the Insert, as the dataset moves to the new row; it comes before the
    // cancel begins.
    EXPECT_EQ(calls, QStringList({"E:BeforeInsert", "H:BeforeInsert", "E:NewRecord", "H:NewRecord", "H:AfterScroll",
                                  "H:BeforeCancel", "H:AfterCancel"}));
    calls.clear();
    data.Delete();
    EXPECT_EQ(calls.first(), "H:BeforeDelete");
}

TEST(ClientDataSet, CalculatedFieldsGoThroughTheObjectHook)
{
    TSource source(2);
    TCache cache(source);
    TZNClientDataSet &data = *cache.Client;
    // The hook finds ID by name, so ID is added as a field next to the calculated one, which the
    // source does not have.
    data.AddField<TIntegerField>("ID");
    data.AddField<TStringField>("NAME");
    TField &calc = data.AddField<TIntegerField>("DOPPELT");
    calc.SetFieldKind(TFieldKind::fkCalculated);
    data.ObjOnCalcFields = [](TDataSet &ds) {
        ds.FieldByName("DOPPELT").SetAsInteger(ds.FieldByName("ID").AsInteger() * 2);
    };
    data.Open();
    data.Next();
    EXPECT_EQ(calc.AsInteger(), 4);
}

// The rows stay packed while a reader walks them and a grid peeks them:
// their calculated values are kept beside the current and the peeked row,
// and become the row's own when it is edited.
TEST(ClientDataSet, CalculatedFieldsLeaveTheRowsPacked)
{
    TSource source(3);
    TCache cache(source);
    TZNClientDataSet &data = *cache.Client;
    TField &id = data.AddField<TIntegerField>("ID");
    data.AddField<TStringField>("NAME");
    TField &calc = data.AddField<TIntegerField>("DOPPELT");
    calc.SetFieldKind(TFieldKind::fkCalculated);
    int calculated = 0;
    data.ObjOnCalcFields = [&calculated](TDataSet &ds) {
        ++calculated;
        ds.FieldByName("DOPPELT").SetAsInteger(ds.FieldByName("ID").AsInteger() * 2);
    };
    data.Open();
    QList<int> doubled;
    for (data.First(); !data.Eof(); data.Next())
        doubled << calc.AsInteger();
    EXPECT_EQ(doubled, QList<int>({2, 4, 6}));
    data.First();
    TDirectValue packed(TDirectValue::TKind::Integer);
    EXPECT_TRUE(id.ReadDirect(packed)); // read from the packed record: the walk gave it no values
    EXPECT_EQ(packed.Integer, 1);
    {
        // The index counts from 0, so 2 is the third row: ID 3, doubled 6. The peek lasts until
        // the end of the block, after which the same field object reads the current row again.
        TDataSetPeek peek(data, 2);
        EXPECT_EQ(calc.AsInteger(), 6);
    }
    EXPECT_EQ(calc.AsInteger(), 2); // the current row's, not the peeked one's

    const int before = calculated;
    data.Edit();
    EXPECT_EQ(calc.AsInteger(), 2);
    data.FieldByName("ID").SetAsInteger(10);
    // Changing ID recalculates at once, before the post: 10 gives 20.
    EXPECT_EQ(calc.AsInteger(), 20);
    data.Post();
    EXPECT_GT(calculated, before);
    EXPECT_EQ(calc.AsInteger(), 20); // as calculated for the post
    // Leaving the row and coming back must give the value from the edited ID, 20, and not the 2 of
    // the source's row.
    data.Next();
    data.Prior();
    EXPECT_EQ(calc.AsInteger(), 20);
}

TEST(ClientDataSet, WithoutAProviderItSaysSo)
{
    TDataModule module;
    TClientDataSet &data = module.Add<TClientDataSet>(&module);
    // An unknown name is accepted here; the lookup fails only when the dataset is opened.
    data.SetProviderName("fehlt");
    try {
        data.Open();
        FAIL() << "opened without a provider";
    } catch (const EDatabaseError &e) {
        EXPECT_TRUE(e.Message().contains("fehlt")) << e.Message().toStdString();
    }
}
