// Table objects and transactions through both access layers: automatic
// transactions and row locks, objects sharing one provider, what happens to
// a transaction and a pending edit when an object is released or closed, and
// the notifications in their order.

#include "objecttestdb.h"

#include "base/zdmsgboxscript.h"
#include "base/zndb.h"
#include "db/fbtransaction.h"
#include "db/vavoraror.h"

namespace {

// Checks who starts, owns and ends a transaction when table objects edit rows, and what is left
// after a failure. A test typically opens a TAdressen, moves to a row, edits and posts or cancels,
// then compares the object's state with the provider's and with the table. Second connections play
// the other user: they probe for locks, hold a lock or change a row behind the object's back.
// Messages are answered by a script that has to be filled before the call that shows them.
class ObjectTransaction : public ObjectLayerTest {
protected:
    void SetUp() override
    {
        ObjectLayerTest::SetUp();
        Data->AddRow(1, QStringLiteral("Müller"), 10001, QStringLiteral("Berlin"));
        Data->AddRow(2, QStringLiteral("Meier"), 10002, QStringLiteral("Hamburg"));
    }

    // Reads the name from the table and not from the object's loaded row, so it shows what was
    // really written.
    QString NameOf(int lfdnr)
    {
        return Data->Value(QStringLiteral("select NAME from ADRESSEN where LFDNR=%1").arg(lfdnr)).toString();
    }

    // Tries to change the row on a native connection of its own (no wait):
    // true when it could, false when the row was locked.
    bool OtherCanUpdate(int lfdnr)
    {
        // The probe needs a separate connection because a lock only stops other transactions.
        std::unique_ptr<TFBDatabase> other = Data->SecondConnection();
        other->StartTransaction();
        bool updated = true;
        try {
            // Setting ORT to itself changes no value but still needs the row's write lock, so it
            // fails exactly when someone else holds the row.
            ExecOn(*other, QStringLiteral("update ADRESSEN set ORT=ORT where LFDNR=%1").arg(lfdnr));
        } catch (const EDatabaseError &e) {
            // Any database error other than a lock conflict fails the test here, so it cannot pass
            // unnoticed as a locked row.
            EXPECT_TRUE(IsLockException(e)) << e.Message().toStdString();
            updated = false;
        }
        // Runs in both cases, so that the probe itself never leaves a lock or a change behind.
        other->Rollback();
        other->Disconnect();
        return updated;
    }

    QString LogText() const
    {
        QFile file(DGS().LogFileName());
        // A log that cannot be opened gives an empty text, and the contains checks on it then
        // fail.
        return file.open(QIODevice::ReadOnly) ? FromAnsi(file.readAll()) : QString();
    }
};

} // namespace

TEST_P(ObjectTransaction, AutoTransactionAndLockHoldTheRowUntilPostOrCancel)
{
    TZNObjHandle<TAdressen> adressen = TAdressen::GetObjHandle();
    adressen->Open();
    adressen->AutoTransaction = true;
    adressen->AutoLock = true;
    ASSERT_TRUE(adressen->FindLfdnr(2));

    // With both switches on, Edit alone starts the transaction and locks the row; there is no
    // explicit StartTransaction in this test.
    adressen->Edit();
    EXPECT_TRUE(adressen->OwnTransaction());
    EXPECT_TRUE(adressen->AutoStarted());
    EXPECT_TRUE(Data->Provider().Get_InTransaction());
    EXPECT_TRUE(adressen->MakeXMLObjAtr().contains(QStringLiteral("TR=\"Auto\" ST=\"E\" AT=\"X\" AL=\"X\" AR=\"-\"")))
        << adressen->MakeXMLObjAtr().toStdString();
    EXPECT_FALSE(OtherCanUpdate(2)) << "the edited row is not locked";
    // The lock covers the edited row only; row 1 stays free for others.
    EXPECT_TRUE(OtherCanUpdate(1));
    adressen->SetNAME(QStringLiteral("Meier neu"));
    adressen->Post();
    // Post also commits, because the transaction was started automatically. The row is free again
    // from here on.
    EXPECT_FALSE(adressen->OwnTransaction());
    EXPECT_FALSE(Data->Provider().Get_InTransaction());
    EXPECT_EQ(NameOf(2), "Meier neu");
    EXPECT_TRUE(OtherCanUpdate(2));

    // A cancel rolls back and frees the row.
    adressen->Edit();
    adressen->SetNAME(QStringLiteral("verworfen"));
    adressen->Cancel();
    EXPECT_FALSE(Data->Provider().Get_InTransaction());
    EXPECT_EQ(adressen->NAME(), "Meier neu");
    EXPECT_TRUE(OtherCanUpdate(2));
}

// The native layer does not wait: the lock conflict comes at once and the
// edit does not start. (The Qt driver waits for a lock; no test may block.)
TEST_P(ObjectTransaction, ARowLockedByAnotherConnectionStopsTheEdit)
{
    if (!Native())
        return; // the Qt driver would wait for the lock
    TZNObjHandle<TAdressen> adressen = TAdressen::GetObjHandle();
    adressen->Open();
    adressen->AutoTransaction = true;
    adressen->AutoLock = true;
    ASSERT_TRUE(adressen->FindLfdnr(2));

    std::unique_ptr<TFBDatabase> other = Data->SecondConnection();
    // This update stays uncommitted and so holds row 2 until the Rollback below.
    other->StartTransaction();
    ExecOn(*other, QStringLiteral("update ADRESSEN set ORT='gesperrt' where LFDNR=2"));
    try {
        adressen->Edit();
        FAIL() << "the locked row was edited";
    } catch (const EDatabaseError &e) {
        EXPECT_TRUE(IsLockException(e)) << e.Message().toStdString();
    }
    // The transaction is started for the edit, so a failed lock must end it again. Otherwise the
    // object would stay in browse state with a transaction nobody closes.
    EXPECT_EQ(adressen->State(), TDataSetState::dsBrowse);
    EXPECT_FALSE(adressen->OwnTransaction());
    EXPECT_FALSE(Data->Provider().Get_InTransaction());
    other->Rollback();
    other->Disconnect();

    // The same call succeeds once the other side has rolled back: the failed attempt left the
    // object usable.
    adressen->Edit();
    EXPECT_EQ(adressen->State(), TDataSetState::dsEdit);
    adressen->Cancel();
}

TEST_P(ObjectTransaction, OnlyTheObjectThatStartedATransactionEndsIt)
{
    TZNObjHandle<TAdressen> first = TAdressen::GetObjHandle();
    TZNObjHandle<TAdressen> second = TAdressen::GetObjHandle();
    DGS().dbgDBTransaction = true;
    first->StartTransaction();
    EXPECT_TRUE(first->OwnTransaction());
    // Starting while another object's transaction runs is no error. The second object works inside
    // it but does not become its owner.
    second->StartTransaction();
    EXPECT_FALSE(second->OwnTransaction());
    EXPECT_TRUE(second->MakeXMLObjAtr().contains(
        QStringLiteral("TR=\"Provider(TAdressen(%1))\"").arg(first->LogID())));
    // A commit by an object that is not the owner has no effect on the transaction. Otherwise
    // second could end first's work halfway through.
    second->Commit();
    EXPECT_TRUE(Data->Provider().Get_InTransaction());
    first->Commit();
    EXPECT_FALSE(Data->Provider().Get_InTransaction());
    EXPECT_EQ(TZNDBObject::TransactionOwner(Data->Provider()), "");

    const QString log = LogText();
    EXPECT_TRUE(log.contains(QStringLiteral("da schon aktiv"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("da nicht seine Transaktion!")));

    // A second start of one's own transaction is a programming error, shown.
    TScriptedAnswerer answers;
    // Queued before the second start, which shows the message. Remaining() being 0 afterwards
    // proves that it appeared.
    answers.Answer(mrOk, QStringLiteral("Transaktion schon aktiv"));
    first->StartTransaction();
    first->StartTransaction();
    EXPECT_EQ(answers.Remaining(), 0);
    first->Rollback();
}

TEST_P(ObjectTransaction, ReleasingAnObjectWithItsTransactionOpenRollsBackAndSaysSo)
{
    // A plain pointer and not a handle, because the test itself releases the object; DropPool also
    // sets the pointer to nullptr.
    TAdressen *adressen = TAdressen::GetObj();
    adressen->Open();
    adressen->StartTransaction();
    ASSERT_TRUE(adressen->FindLfdnr(1));
    adressen->Edit();
    adressen->SetNAME(QStringLiteral("nie bestätigt"));
    adressen->Post();
    // Unlike an automatic transaction, one started by hand stays open after Post. The new name is
    // written but not yet confirmed.
    EXPECT_TRUE(adressen->OwnTransaction());

    TScriptedAnswerer answers;
    answers.Answer(mrOk, QStringLiteral("Transaktion ist noch offen!"));
    DropPool(adressen);
    EXPECT_EQ(adressen, nullptr);
    EXPECT_EQ(answers.Remaining(), 0);
    ASSERT_EQ(answers.Asked().size(), 1);
    EXPECT_TRUE(answers.Asked()[0].Text.contains(QStringLiteral("Rollback"))) << answers.Asked()[0].Text.toStdString();
    EXPECT_FALSE(Data->Provider().Get_InTransaction());
    // The posted name is gone, since the release rolled back the transaction it was written in.
    EXPECT_EQ(NameOf(1), "Müller");
    EXPECT_TRUE(LogText().contains(QStringLiteral("<MsgDebug ")));
}

TEST_P(ObjectTransaction, CloseDoesNotSwallowAFailedPost)
{
    TZNObjHandle<TAdressen> adressen = TAdressen::GetObjHandle();
    adressen->Open();
    ASSERT_TRUE(adressen->FindLfdnr(2));
    adressen->Edit();
    adressen->SetNAME(QStringLiteral("Meine Änderung"));
    {
        std::unique_ptr<TFBDatabase> other = Data->SecondConnection();
        // Changing GEAENDERTAM after the object has loaded the row makes its copy stale. Post
        // notices this by the stamp, even though no other column differs.
        ExecOn(*other, QStringLiteral("update ADRESSEN set GEAENDERTAM='2026-04-04 04:04:04' where LFDNR=2"));
        other->Disconnect();
    }
    // Close first posts the pending edit. When that fails, the exception reaches the caller and
    // the dataset stays open, so the typed text is not lost.
    EXPECT_THROW(adressen->Close(), EDSChangedException);
    // The edit is kept for the user to decide.
    EXPECT_TRUE(adressen->Get_Active());
    EXPECT_EQ(adressen->State(), TDataSetState::dsEdit);
    EXPECT_EQ(adressen->NAME(), "Meine Änderung");
    EXPECT_TRUE(LogText().contains(QStringLiteral("In Close: Post schl")));
    // Cancel drops the edit, which leaves Close nothing to post; calling Close again without it
    // would meet the same conflict.
    adressen->Cancel();
    adressen->Close();
    EXPECT_FALSE(adressen->Get_Active());

    // A pending edit that can be written is written by Close.
    adressen->Open();
    ASSERT_TRUE(adressen->FindLfdnr(1));
    adressen->Edit();
    adressen->SetNAME(QStringLiteral("Beim Schließen"));
    adressen->Close();
    EXPECT_EQ(NameOf(1), "Beim Schließen");
}

TEST_P(ObjectTransaction, AutoRefreshEditsTheRowAsItIsNow)
{
    TZNObjHandle<TAdressen> adressen = TAdressen::GetObjHandle();
    adressen->Open();
    ASSERT_TRUE(adressen->FindLfdnr(2));
    {
        std::unique_ptr<TFBDatabase> other = Data->SecondConnection();
        // Both a visible column and the stamp change here, while the object still holds the old
        // row with Hamburg.
        ExecOn(*other, QStringLiteral("update ADRESSEN set ORT='Bremen', GEAENDERTAM='2026-05-05 05:05:05' "
                                      "where LFDNR=2"));
        other->Disconnect();
    }
    adressen->AutoRefresh = true;
    // Edit reads the row again before editing, so ORT is already Bremen. Without the refresh, Post
    // would meet the old stamp and fail as in the Close test.
    adressen->Edit();
    EXPECT_EQ(adressen->ORT(), "Bremen");
    adressen->SetNAME(QStringLiteral("Meier, aktuell"));
    adressen->Post(); // no lost update: the stamp was read again
    EXPECT_EQ(NameOf(2), "Meier, aktuell");
    // The row ends up with both changes: the name from this object and the town from the other
    // connection.
    EXPECT_EQ(Data->Value(QStringLiteral("select ORT from ADRESSEN where LFDNR=2")).toString(), "Bremen");
}

TEST_P(ObjectTransaction, EventsAndObserversHearEachStepInOrder)
{
    TZNObjHandle<TAdressen> adressen = TAdressen::GetObjHandle();
    QStringList heard;
    int receiver = 0;
    // The address of receiver only identifies the observer. Codes and handler names go into one
    // list, so their relative order can be compared.
    adressen->Observable().AddObserver(&receiver, 1, [&heard](void *, int code, int) {
        heard << QString::number(code);
        return 0;
    });
    adressen->OnBeforeEdit = [&heard](TZNDBObject &) { heard << QStringLiteral("BeforeEdit"); };
    adressen->OnBeforePost = [&heard](TZNDBObject &) { heard << QStringLiteral("BeforePost"); };
    adressen->OnAfterDBWrite = [&heard](TZNDBObject &) { heard << QStringLiteral("AfterDBWrite"); };
    adressen->OnNewRecord = [&heard](TZNDBObject &) { heard << QStringLiteral("NewRecord"); };

    adressen->Open();
    EXPECT_EQ(heard, (QStringList{"1", "1"})); // the scroll onto the first row, the end of Open
    heard.clear();
    adressen->Edit();
    adressen->SetORT(QStringLiteral("Bonn"));
    adressen->Post();
    // BeforePost comes ahead of code 6, and AfterDBWrite falls between 6 and 7.
    EXPECT_EQ(heard, (QStringList{"BeforeEdit", "4", "5", "BeforePost", "6", "AfterDBWrite", "7"}));
    heard.clear();
    adressen->Insert();
    // The OnNewRecord handler runs before the observers hear of the insert.
    EXPECT_EQ(heard, (QStringList{"NewRecord", "2", "1"}));
    adressen->Cancel();
    heard.clear();

    // Suppressed observers hear nothing; the pool's Init forgets them.
    adressen->DisableObservable();
    adressen->Edit();
    adressen->Cancel();
    adressen->EnableObservable();
    // Disabling silences the observers only; handlers such as OnBeforeEdit still run.
    EXPECT_EQ(heard, (QStringList{"BeforeEdit"}));
    // The callbacks refer to the local list heard, which is destroyed before the handle. Init
    // drops them while the list still exists.
    adressen->Init();
    EXPECT_EQ(adressen->Observable().Count(), 0);
    EXPECT_FALSE(adressen->OnBeforeEdit);
}

TEST_P(ObjectTransaction, AWindowsPostErrorHandlerDecidesAfterAFailedWrite)
{
    TZNObjHandle<TAdressen> adressen = TAdressen::GetObjHandle();
    adressen->Open();
    ASSERT_TRUE(adressen->FindLfdnr(1));
    int calls = 0;
    adressen->WorkDataset().OnPostError = [&](TDataSet &, EDatabaseError &, TDataAction &action) {
        ++calls;
        // daAbort replaces the database error with EAbort, so the caller of Post sees that
        // exception and not the original one.
        action = TDataAction::daAbort;
    };
    adressen->Edit();
    adressen->SetNAME(QString(50, u'x')); // longer than the column
    EXPECT_THROW(adressen->Post(), EAbort);
    EXPECT_EQ(calls, 1);
    // The aborted Post leaves the edit pending, so it has to be discarded here.
    adressen->Cancel();
}

// Runs each test once per access layer. The test for a row locked elsewhere returns at once on the
// layer that is not native and checks nothing there.
INSTANTIATE_TEST_SUITE_P(BothLayers, ObjectTransaction, ::testing::Values("IBObjects", "DBExpress"));
