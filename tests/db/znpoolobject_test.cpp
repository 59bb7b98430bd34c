// The pool of idle table objects on their model, the leak list and the
// handle that gives an object back.

#include "objecttestdb.h"

#include "base/zdmsgboxscript.h"
#include "db/prgdata.h"
#include "db/vavoraror.h"
#include "db/zncurrentwindow.h"
#include "db/znquery.h"
#include "db/znquerypool.h"

#include <set>

namespace {

// These tests take table objects from the model's pool, return them with DropPool or a handle, and
// check what the pool, the count of live objects and the log say afterwards. Each test gets a
// database of its own, and the fixture demands a live count of zero before and after it, so a test
// must give back what it took. Idle() counts the waiting objects of one kind, while
// LiveObjectCount() counts those handed out; a return moves a poolable object from the second
// number to the first.
class ObjectPool : public TPrgFolderTest {
protected:
    void SetUp() override
    {
        TPrgFolderTest::SetUp();
        Data = std::make_unique<TObjectTestDatabase>(QStringLiteral("IBObjects"));
        ASSERT_EQ(LiveObjectCount(), 0);
    }
    void TearDown() override
    {
        // Checked before Data goes, because the pool belongs to the model of that database.
        EXPECT_EQ(LiveObjectCount(), 0) << "a test left an object out of the pool";
        Data.reset();
        TPrgFolderTest::TearDown();
    }
    int Idle(int kind) { return Data->Model().Pool().Count(kind); }
    QString LogText() const
    {
        QFile file(DGS().LogFileName());
        // A log that cannot be opened reads as empty text, so a check for an entry fails instead
        // of the helper.
        return file.open(QIODevice::ReadOnly) ? FromAnsi(file.readAll()) : QString();
    }

    std::unique_ptr<TObjectTestDatabase> Data;
};

} // namespace

// One object is changed in its filter, transaction flag, handler, sort order and open state; the
// other stays untouched. Both must come back in the same initial state.
TEST_F(ObjectPool, ReturnedObjectsAreHandedOutAgainReset)
{
    TAdressen *first = TAdressen::GetObj();
    TAdressen *second = TAdressen::GetObj();
    EXPECT_NE(first, second);
    EXPECT_EQ(LiveObjectCount(), 2);
    first->FltName->Set_Value(QStringLiteral("Mei"));
    first->AutoTransaction = true;
    first->OnData = [](TZNDBObject &) {};
    first->OrderBy({&first->FieldByName(QStringLiteral("ORT"))}, false);
    first->Open();
    // The addresses are saved here because DropPool sets the caller's pointer to null. A set also
    // leaves open in which order the pool hands the two out.
    const std::set<TZNDBObject *> handedOut{first, second};
    DropPool(first);
    DropPool(second);
    EXPECT_EQ(first, nullptr);
    EXPECT_EQ(Idle(0), 2);
    EXPECT_EQ(LiveObjectCount(), 0);

    TAdressen *again = TAdressen::GetObj();
    TAdressen *another = TAdressen::GetObj();
    EXPECT_EQ((std::set<TZNDBObject *>{again, another}), handedOut);
    EXPECT_EQ(Idle(0), 0);
    for (TAdressen *object : {again, another}) {
        EXPECT_FALSE(object->Get_Active());
        EXPECT_EQ(object->FltName->Value(), "");
        EXPECT_FALSE(object->AutoTransaction);
        EXPECT_FALSE(object->OnData);
        // The sort by ORT must be gone from the current query text as well as from the default
        // order.
        EXPECT_EQ(object->QuerySlave().OrderByText, "ADRESSEN.NAME");
        EXPECT_EQ(object->DefaultOrderBy(), "ADRESSEN.NAME");
    }
    DropPool(again);
    DropPool(another);
}

// A listener hears of the return while the object is still open, once;
// a removed one hears nothing.
TEST_F(ObjectPool, ReturnListenersHearOfTheReturnOnceBeforeTheRelease)
{
    TAdressen *object = TAdressen::GetObj();
    object->Open();
    int heard = 0;
    bool openWhenHeard = false;
    AddReturnListener(object, [&](TZNDBObject &returned) {
        ++heard;
        openWhenHeard = returned.Get_Active();
    });
    // The 100 makes a wrong call visible: had the removed listener run, heard would be 101 and not
    // 1.
    const int removed = AddReturnListener(object, [&](TZNDBObject &) { heard += 100; });
    RemoveReturnListener(removed);
    DropPool(object);
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(openWhenHeard);

    TAdressen *again = TAdressen::GetObj(); // the same object from the pool
    // The listener was not removed by hand, yet heard stays 1: a registration ends with the first
    // return and does not pass to the next user of the pooled object.
    DropPool(again);
    EXPECT_EQ(heard, 1);
}

// The kind is the pool's index within a model: TAdressen uses 0 and TKunde 1. A returned TKunde
// must therefore leave Idle(0) unchanged.
TEST_F(ObjectPool, KindsKeepTheClassesOfOneModelApart)
{
    TKunde *kunde = TKunde::GetObj();
    EXPECT_EQ(kunde->PoolKind, 1);
    DropPool(kunde);
    EXPECT_EQ(Idle(1), 1);
    EXPECT_EQ(Idle(0), 0);
    TAdressen *adressen = TAdressen::GetObj();
    EXPECT_EQ(Idle(1), 1); // not taken for another class
    DropPool(adressen);
    EXPECT_EQ(Idle(0), 1);
    // 5 and -1 lie outside the model's kinds. The request must throw and leave no live object
    // behind, which the last check proves.
    EXPECT_THROW(GetPoolObject<TAdressen>(Data->Model(), nullptr, nullptr, 5, false), ERangeError);
    EXPECT_THROW(GetPoolObject<TAdressen>(Data->Model(), nullptr, nullptr, -1, false), ERangeError);
    EXPECT_EQ(LiveObjectCount(), 0);
}

// A kind has 50 slots. Of 51 returned objects 50 wait in the pool and the last one is freed, so
// the live count still falls to 0.
TEST_F(ObjectPool, TheFiftyFirstObjectIsFreed)
{
    // Set before the first object is taken, so that the log covers all 51 creations.
    DGS().dbgObjects = true;
    std::vector<TAdressen *> objects;
    for (int i = 0; i < TZNQueryPool::SlotCount + 1; ++i)
        objects.push_back(TAdressen::GetObj());
    EXPECT_EQ(LiveObjectCount(), 51);
    // The reference matters: DropPool nulls the vector's own entry, not a copy of it.
    for (TAdressen *&object : objects)
        DropPool(object);
    EXPECT_EQ(Idle(0), 50);
    EXPECT_EQ(LiveObjectCount(), 0);
    const QString log = LogText();
    EXPECT_EQ(log.count(QStringLiteral("Art: Im Pool")), 50);
    EXPECT_EQ(log.count(QStringLiteral("Art: Freigabe")), 1);
    EXPECT_EQ(log.count(QStringLiteral("Art: Neu")), 51);
    TAdressen *pooled = TAdressen::GetObj();
    EXPECT_TRUE(LogText().contains(QStringLiteral("Art: Aus Pool")));
    DropPool(pooled);
}

TEST_F(ObjectPool, UnidirectionalObjectsAreNeverPooled)
{
    TAdressen *forward = TAdressen::GetUDObj();
    EXPECT_TRUE(forward->Unidirectional());
    EXPECT_EQ(forward->ClientDataSet(), nullptr);
    EXPECT_TRUE(forward->WorkDataset().Unidirectional());
    // The log ID is kept instead of the address, since the allocator may give a new object the
    // address of the freed one.
    const int firstID = forward->LogID();
    DropPool(forward);
    EXPECT_EQ(Idle(0), 0);
    TAdressen *next = TAdressen::GetUDObj();
    EXPECT_NE(next->LogID(), firstID);
    DropPool(next);
    EXPECT_EQ(LiveObjectCount(), 0);
}

TEST_F(ObjectPool, TheHandleGivesTheObjectBack)
{
    TZNDBObject *seen = nullptr;
    {
        TZNObjHandle<TAdressen> adressen = TAdressen::GetObjHandle();
        seen = adressen.get();
        // After the move only the target owns the object, so leaving the block returns it once:
        // one idle object, none live.
        TZNObjHandle<TAdressen> moved = std::move(adressen);
        EXPECT_FALSE(adressen);
        EXPECT_EQ(moved.get(), seen);
        EXPECT_EQ(LiveObjectCount(), 1);
    }
    EXPECT_EQ(LiveObjectCount(), 0);
    EXPECT_EQ(Idle(0), 1);
    TZNObjHandle<TAdressen> again = TAdressen::GetObjHandle();
    EXPECT_EQ(again.get(), seen);
    EXPECT_EQ(ZNDBObjectFromDataset(&again->WorkDataset()), seen);
    again.reset();
    // The raw pointer may still be used here, because the pool keeps the returned object alive.
    // The lookup by data set finds an object only while it is handed out.
    EXPECT_EQ(ZNDBObjectFromDataset(&seen->WorkDataset()), nullptr);
}

TEST_F(ObjectPool, AnObjectNeverReturnedIsReportedAtTheEnd)
{
    TAdressen *leaked = nullptr;
    {
        // While this guard lives, new objects note the window's name in CreatedBy; AfterCreate()
        // adds the phase to it. When the block ends, the current window name is empty again.
        TZNWindowCreation creation(QStringLiteral("TfrmAdressen"));
        creation.AfterCreate();
        leaked = TAdressen::GetObj();
    }
    EXPECT_EQ(leaked->CreatedBy, "TfrmAdressen.AfterCreate");
    EXPECT_EQ(ZNCurrentWindowName(), "");

    TScriptedAnswerer answers;
    // The answer has to be queued before TestLeak(), which shows its report as a message.
    answers.Answer(mrOk, QStringLiteral("Memoryleak im Objektpool:"));
    TestLeak();
    ASSERT_EQ(answers.Asked().size(), 1);
    EXPECT_EQ(answers.Asked()[0].Text,
              QStringLiteral("Memoryleak im Objektpool:\r\nTAdressen (von: TfrmAdressen.AfterCreate  ID: %1)")
                  .arg(leaked->LogID()));
    EXPECT_EQ(answers.Asked()[0].Caption, "Memoryleak");
    EXPECT_TRUE(LogText().contains(QStringLiteral("<MemoryLeak")));
    // Reporting takes the object off the live list without destroying it, so the second TestLeak()
    // finds nothing and DropPool can still return it.
    EXPECT_EQ(LiveObjectCount(), 0);
    TestLeak(); // nothing left to report
    DropPool(leaked);
}

TEST_F(ObjectPool, DisplayFormatsFollowTheProgramsFormats)
{
    TZNObjHandle<TAdressen> adressen = TAdressen::GetObjHandle();
    // Taken while the handle holds another object, then returned with the old formats. The test
    // thus has one object in use and one idle when the formats change.
    TAdressen *idle = TAdressen::GetObj();
    TField &umsatz = adressen->FieldByName(QStringLiteral("UMSATZ"));
    EXPECT_EQ(umsatz.DisplayFormat(), PrgData().FormatGPreis());
    EXPECT_EQ(adressen->FieldByName(QStringLiteral("ANGELEGTAM")).DisplayFormat(), PrgData().FormatDatum);
    EXPECT_EQ(adressen->FieldByName(QStringLiteral("GEAENDERTAM")).DisplayFormat(), PrgData().FormatDatumZeit);
    DropPool(idle);

    PrgData().Set_DezStGPreis(3);
    PrgData().FormatDatum = QStringLiteral("dd.MM.yy");
    // Two calls are needed: this one reaches the objects handed out, the next one those idle in
    // the pool.
    LeakLoadDisplayformat();
    Data->Model().PoolLoadDisplayformat();
    EXPECT_EQ(umsatz.DisplayFormat(), PrgData().FormatGPreis());
    EXPECT_EQ(adressen->FieldByName(QStringLiteral("ANGELEGTAM")).DisplayFormat(), "dd.MM.yy");
    TAdressen *reused = TAdressen::GetObj();
    EXPECT_EQ(reused->FieldByName(QStringLiteral("ANGELEGTAM")).DisplayFormat(), "dd.MM.yy");
    DropPool(reused);

    // Typed thousands separators are not part of the number.
    Data->AddRow(1, QStringLiteral("Müller"));
    adressen->OpenLfdnr(1);
    adressen->Edit();
    // The dots are dropped and the comma becomes the decimal point: "1.234.567,89" is stored as
    // 1234567.89.
    umsatz.SetText(QStringLiteral("1.234.567,89"));
    EXPECT_EQ(umsatz.AsBcd(), TBcd::Parse(QStringLiteral("1234567.89"), u'.'));
    adressen->Post();
    EXPECT_EQ(Data->Value(QStringLiteral("select UMSATZ from ADRESSEN where LFDNR=1")).value<TBcd>(),
              TBcd::Parse(QStringLiteral("1234567.89"), u'.'));
}

// Pooled objects remain tied to the connection they were created on, even though they share the
// count of their kind with those of the main connection.
TEST_F(ObjectPool, ObjectsOfABackgroundThreadStayOnTheirConnection)
{
    auto thread = std::make_unique<TZNConnectionSet>();
    thread->Configure(Data->Login);
    thread->Activate(QStringLiteral("IBObjects"));
    thread->Provider().Open();
    TSQLGenerator generator(&thread->Provider(), QStringLiteral("GEN_LFDNR"));

    TAdressen *worker = TAdressen::GetThreadObj(&thread->Provider(), &generator);
    EXPECT_TRUE(worker->ThreadMode());
    EXPECT_EQ(&worker->ZNDBProvider(), &thread->Provider());
    EXPECT_EQ(worker->Generator(), &generator);
    worker->Open();
    worker->Insert();
    worker->SetNAME(QStringLiteral("Hintergrund"));
    worker->Post();
    EXPECT_EQ(Data->Value(QStringLiteral("select count(*) from ADRESSEN where NAME='Hintergrund'")).toInt(), 1);
    // Clone() returns the base type, hence the cast. The handle then owns the clone and returns it
    // on reset().
    TZNObjHandle<TAdressen> clone(static_cast<TAdressen *>(worker->Clone()));
    EXPECT_EQ(&clone->ZNDBProvider(), &thread->Provider());
    clone.reset();
    DropPool(worker);
    // The worker and its clone both wait under kind 0.
    EXPECT_EQ(Idle(0), 2);

    // The main thread never receives them.
    TAdressen *main = TAdressen::GetObj();
    EXPECT_EQ(&main->ZNDBProvider(), &Data->Provider());
    // Still 2: the main thread got a new object although two were idle. Its return makes 3.
    EXPECT_EQ(Idle(0), 2);
    DropPool(main);
    EXPECT_EQ(Idle(0), 3);

    // When the connection goes, its idle objects go with it.
    thread.reset();
    // Of the three idle objects the two on the thread's connection are gone, and the main thread's
    // one remains.
    EXPECT_EQ(Idle(0), 1);
    TZNObjHandle<TAdressen> after = TAdressen::GetObjHandle();
    after->Open();
    EXPECT_EQ(after->WorkDataset().RecordCount(), 1);
}
