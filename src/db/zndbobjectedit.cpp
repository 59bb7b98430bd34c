// Table objects: editing, the dataset callbacks that write the row, locks,
// re-reading and the transactions an object owns.
//
// The object writes inside the dataset's before-post notification with the
// statements of its SQL builder; the dataset layers' own apply step only
// merges the cache. An automatic transaction (AutoTransaction) lives from the
// first edit, insert or delete of a row to its successful write (commit) or
// its cancel or failure (rollback); after a failed write a new one starts at
// once, so that a retried post runs in a transaction again.

#include "db/zndbobject.h"

#include "base/assertion.h"
#include "base/onerror.h"
#include "base/zndb.h"
#include "db/clientdataset.h"
#include "db/prgdata.h"
#include "db/sqlgenerator.h"
#include "db/sqlsingleds.h"
#include "db/storabletext.h"
#include "db/vavoraror.h"

#include <QHash>
#include <QMutex>
#include <QScopeGuard>
#include <ctime>
#include <utility>

namespace {

// The object that started each provider's running transaction.
struct TTransactionOwners {
    QMutex Lock;
    QHash<const TZNDBProvider *, QString> Owners;
};

TTransactionOwners &Owners()
{
    static TTransactionOwners owners;
    return owners;
}

void SetTransactionOwner(const TZNDBProvider &provider, const QString &owner)
{
    QMutexLocker lock(&Owners().Lock);
    if (owner.isEmpty())
        Owners().Owners.remove(&provider);
    else
        Owners().Owners.insert(&provider, owner);
}

bool IsEditing(TDataSetState state)
{
    return state == TDataSetState::dsEdit || state == TDataSetState::dsInsert;
}

// The stamps of a new row, from one reading of the clock. A local QDateTime
// looks at the system's time-zone file again each time it is made; when only
// stamp fields take the time, it is converted with the zone as the C library
// last loaded it, which each local QDateTime refreshes (the post of each row
// makes one): the same fields result.
class TEditNewRowStamp {
public:
    explicit TEditNewRowStamp(bool dateTimeFields)
    {
        if (dateTimeFields) {
            FDateTime = QDateTime::currentDateTime();
            FStamp = TSQLTimeStamp::FromDateTime(FDateTime);
            return;
        }
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        tm local{};
        localtime_r(&now.tv_sec, &local);
        FStamp = {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
                  int(now.tv_nsec / 1000000)};
    }

    static bool IsStamp(const TField *field) { return !field || field->DataType() == TFieldType::ftTimeStamp; }

    void Write(TField &field) const
    {
        if (IsStamp(&field))
            field.SetAsSQLTimeStamp(FStamp);
        else
            field.SetAsDateTime(FDateTime);
    }

private:
    TSQLTimeStamp FStamp;
    QDateTime FDateTime;
};

} // namespace

QString TZNDBObject::TransactionOwner(const TZNDBProvider &provider)
{
    QMutexLocker lock(&Owners().Lock);
    return Owners().Owners.value(&provider);
}

// ---- editing ---------------------------------------------------------------------------

void TZNDBObject::Edit()
{
    if (IsEditing(State()))
        return;
    if (ExistsDS())
        FWorkDataset->Edit();
    else
        Insert();
}

void TZNDBObject::Insert()
{
    Post();
    if (FSingleDS && !FWorkDataset->Active())
        OpenEmpty();
    FWorkDataset->Insert();
}

void TZNDBObject::Append()
{
    Post();
    if (FSingleDS && !FWorkDataset->Active())
        OpenEmpty();
    FWorkDataset->Append();
}

void TZNDBObject::Post()
{
    if (IsEditing(State()))
        FWorkDataset->Post();
}

void TZNDBObject::Cancel()
{
    if (FWorkDataset->Active())
        FWorkDataset->Cancel();
}

void TZNDBObject::Delete()
{
    if (!FSingleDS) {
        FWorkDataset->Delete();
        // The observers hear that a row left the rows (8): a window's count.
        NotifyObservers(8);
        return;
    }
    // The record to show next: the previous one, else the next one, else none.
    const qint64 current = Get_LFDNR();
    qint64 neighbour = FSingleDS->Prior();
    if (neighbour == current) {
        neighbour = FSingleDS->Next();
        if (neighbour == current)
            neighbour = 0;
    }
    FWorkDataset->Delete();
    OpenLfdnr(neighbour);
}

void TZNDBObject::KickOut()
{
    DisableDBWrite();
    const auto enable = qScopeGuard([this] { EnableDBWrite(); });
    Delete();
}

bool TZNDBObject::TakeIn(qint64 key)
{
    if (key == 0 || !FFldLFDNR || FSingleDS || !FWorkDataset->Active() || IsEditing(State()))
        return false;
    // A result opened by a key is no search to find the row by: it is looked for among the rows held.
    if (FOpenedByKey ? FWorkDataset->Locate(FFldLFDNR->FieldName(), qint32(key)) : FindLfdnr(key))
        return true;
    bool found = false;
    DisableControls();
    {
        TOnError enable([this] { EnableControls(); });
        DisableDBWrite();
        const auto writable = qScopeGuard([this] { EnableDBWrite(); });
        // As in a row refresh: the values read become the cached row unwritten.
        FRefreshingRow = true;
        const auto refreshed = qScopeGuard([this] { FRefreshingRow = false; });
        FWorkDataset->Append();
        FFldLFDNR->SetAsInteger(key);
        found = FQuerySlave->FetchRow(FFldLFDNR->FieldName(), key);
        if (found)
            FWorkDataset->Post();
        else
            FWorkDataset->Cancel();
    }
    EnableControls();
    DoOnData();
    return found;
}

bool TZNDBObject::BeginEdit()
{
    const bool wasEditing = IsEditing(State());
    if (!wasEditing)
        Edit();
    return wasEditing;
}

void TZNDBObject::EndEdit(bool wasEditing)
{
    if (!wasEditing)
        Post();
}

// ---- new rows and the notifications to events and observers ---------------------------------

void TZNDBObject::NotifyObservers(int code)
{
    if (FObservableDisabled == 0)
        FObservable.Notify(code, 0);
}

void TZNDBObject::cbOnNewRecord()
{
    // A stored row taken into the result (TakeIn) keeps its own values.
    if (FRefreshingRow)
        return;
    if (FFldLFDNR) {
        Assert(FGenerator, QStringLiteral("Kein Generator"));
        FFldLFDNR->SetAsInteger(FGenerator->GetID());
    }
    const TEditNewRowStamp now(!TEditNewRowStamp::IsStamp(FFldANGELEGTAM)
                               || !TEditNewRowStamp::IsStamp(FFldGEAENDERTAM));
    const QString kuerzel = PrgData().BenutzerKuerzel;
    if (FFldANGELEGTAM)
        now.Write(*FFldANGELEGTAM);
    if (FFldANGELEGTVON)
        Set_ANGELEGTVON(kuerzel);
    if (FFldGEAENDERTAM)
        now.Write(*FFldGEAENDERTAM);
    if (FFldGEAENDERTVON)
        Set_GEAENDERTVON(kuerzel);
    if (OnNewRecord)
        OnNewRecord(*this);
    NotifyObservers(2);
}

void TZNDBObject::cbCalcFields()
{
    if (OnCalcFields)
        OnCalcFields(*this);
    // A row a grid only looks at (TDataSet::BeginPeek) is no news to the
    // window: it is not the current one, and a grid peeks every cell.
    if (!FWorkDataset->Peeking())
        NotifyObservers(3);
}

void TZNDBObject::DoOnData()
{
    if (FOnDataSuppressed > 0)
        return;
    ++FInOnData;
    const auto done = qScopeGuard([this] { --FInOnData; });
    if (OnData)
        OnData(*this);
    NotifyObservers(1);
}

// ---- dataset callbacks ------------------------------------------------------------------------

void TZNDBObject::cbBeforeInsert()
{
    if (!DBWriteEnabled())
        return;
    LogEdit(QStringLiteral("cbBeforeInsert"));
    if (AutoTransaction && !FOwnTransaction)
        IntStartTransaction();
}

void TZNDBObject::cbBeforeEdit()
{
    if (!DBWriteEnabled() || FRefreshingRow)
        return;
    if (OnBeforeEdit)
        OnBeforeEdit(*this);
    NotifyObservers(4);
    LogEdit(QStringLiteral("cbBeforeEdit"));
    if (AutoTransaction && !FOwnTransaction)
        IntStartTransaction();
    if (!AutoLock)
        return;
    try {
        Lock();
    } catch (const std::exception &e) {
        LogException(e, QStringLiteral("In cbBeforeEdit"));
        if (AutoOwnTransaction())
            IntRollback();
        throw;
    }
}

void TZNDBObject::cbAfterEdit()
{
    if (!DBWriteEnabled() || FRefreshingRow)
        return;
    if (AutoRefresh) {
        RefreshRow();
        DoOnData();
    } else {
        FQuerySlave->SaveTime();
    }
    if (DGS().dbgActive && CheckRefreshAge && PrgData().DebugMode && FLastRefresh.isValid()) {
        const qint64 ms = FLastRefresh.msecsTo(QDateTime::currentDateTime());
        if (ms > 5000)
            MsgDebug(QStringLiteral("Refresh lag zu lange zurück: ")
                         + QTime(0, 0).addMSecs(int(ms % 86400000)).toString(QStringLiteral("hh:mm:ss")),
                     false);
    }
    if (OnAfterEdit)
        OnAfterEdit(*this);
    NotifyObservers(5);
}

void TZNDBObject::DoBeforePost()
{
    // One reading of the clock for the stamp and the refresh time: each
    // reading of the local time looks at the system's time zone again.
    QDateTime now;
    const auto readNow = [&now]() -> const QDateTime & {
        if (!now.isValid())
            now = QDateTime::currentDateTime();
        return now;
    };
    if (!NoChangeStamp) {
        if (FFldGEAENDERTAM)
            Set_GEAENDERTAM(readNow());
        if (FFldGEAENDERTVON)
            Set_GEAENDERTVON(PrgData().BenutzerKuerzel);
    }
    if (!DBWriteEnabled())
        return;
    if (DGS().dbgActive && WarnPostWithoutTransaction && !FProvider->Get_InTransaction())
        MsgDebug(QStringLiteral("Post ohne Transaktion"), false);
    FLastRefresh = readNow();
    if (OnBeforePost)
        OnBeforePost(*this);
    NotifyObservers(6);
}

void TZNDBObject::DoAfterDBWrite()
{
    if (OnAfterDBWrite)
        OnAfterDBWrite(*this);
    NotifyObservers(7);
}

void TZNDBObject::cbBeforePost()
{
    // The re-read values of a row refresh become the cached row unwritten.
    if (FRefreshingRow)
        return;
    FPostingInsert = State() == TDataSetState::dsInsert;
    DoBeforePost();
    LogEdit(QStringLiteral("cbBeforePost"));
    if (!DBWriteEnabled())
        return;
    // Refused before the write: the edit stays open for the user to change.
    CheckStorableText(*FWorkDataset);
    WriteRow();
}

void TZNDBObject::WriteRow()
{
    for (;;) {
        try {
            if (State() == TDataSetState::dsInsert) {
                InsertWithKeyRepair();
                ++ZNDBObjectCounters().Inserts;
            } else {
                FQuerySlave->Update();
                ++ZNDBObjectCounters().Updates;
            }
            DoAfterDBWrite();
            if (AutoOwnTransaction())
                IntCommit();
            return;
        } catch (const std::exception &e) {
            LogException(e, QStringLiteral("In cbBeforePost"));
            if (AutoOwnTransaction()) {
                IntRollback();
                IntStartTransaction();
            }
            const auto *databaseError = dynamic_cast<const EDatabaseError *>(&e);
            if (!databaseError || !FWorkDataset->OnPostError)
                throw;
            TDataAction action = TDataAction::daFail;
            EDatabaseError error = *databaseError;
            FWorkDataset->OnPostError(*FWorkDataset, error, action);
            if (action == TDataAction::daRetry)
                continue;
            if (action == TDataAction::daAbort)
                throw EAbort(QString());
            throw;
        }
    }
}

// A new LFDNR that already exists (the generator was behind the table) is
// repaired by moving the generator behind the largest key. The repair only
// helps when the violated key is LFDNR, so the tries are bounded.
void TZNDBObject::InsertWithKeyRepair()
{
    for (int attempt = 0;; ++attempt) {
        try {
            FQuerySlave->Insert();
            return;
        } catch (const std::exception &e) {
            if (!FFldLFDNR || !IsPrimaryKeyException(e))
                throw;
            if (attempt >= MaxKeyCollisionRetries)
                throw EZNKeyCollision(
                    QStringLiteral("Der Datensatz konnte nicht gespeichert werden: Der Schlüssel der Tabelle %1 "
                                   "war auch nach %2 neuen laufenden Nummern (LFDNR) noch vergeben.\r\n%3")
                        .arg(FMainTableName)
                        .arg(MaxKeyCollisionRetries)
                        .arg(QString::fromUtf8(e.what())));
            MoveGeneratorBehindLargestKey();
        }
    }
}

void TZNDBObject::MoveGeneratorBehindLargestKey()
{
    Assert(FGenerator, QStringLiteral("Kein Generator"));
    std::unique_ptr<TZNDBQuery> query =
        FProvider->GetZNDBQuery(QStringLiteral("select max(LFDNR) from ") + FMainTableName, false);
    TDataSet &result = query->Dataset();
    result.Open();
    const int largest = result.Eof() || result.Fields()[0].IsNull() ? 0 : result.Fields()[0].AsInteger();
    result.Close();
    {
        const auto restore = qScopeGuard([this, couldChange = FGenerator->CanChange] {
            FGenerator->CanChange = couldChange;
        });
        FGenerator->CanChange = true;
        FGenerator->SetID(largest + 1);
    }
    FFldLFDNR->SetAsInteger(FGenerator->GetID());
}

void TZNDBObject::cbAfterPost()
{
    // The row is written (cbBeforePost) and the cache's provider takes every
    // row as applied: merging the change log is all that applying would do,
    // without a copy of the row per post.
    if (FClientDataSet)
        FClientDataSet->MergeChangeLog();
    // The observers hear that a row joined the rows (9): a window's count.
    if (std::exchange(FPostingInsert, false))
        NotifyObservers(9);
}

void TZNDBObject::cbBeforeCancel()
{
    if (FRefreshingRow)
        return;
    LogEdit(QStringLiteral("cbBeforeCancel"));
    if (DBWriteEnabled() && AutoOwnTransaction())
        IntRollback();
}

void TZNDBObject::cbAfterCancel()
{
    DoOnData();
}

void TZNDBObject::cbBeforeDelete()
{
    if (!DBWriteEnabled())
        return;
    LogEdit(QStringLiteral("cbBeforeDelete"));
    if (State() == TDataSetState::dsInsert) {
        if (AutoOwnTransaction())
            IntCommit();
        return;
    }
    if (State() != TDataSetState::dsEdit && AutoTransaction && !FOwnTransaction)
        IntStartTransaction();
    TOnError rollback([this] {
        if (AutoOwnTransaction())
            IntRollback();
    });
    FQuerySlave->Delete();
    ++ZNDBObjectCounters().Deletes;
    if (AutoOwnTransaction())
        IntCommit();
}

void TZNDBObject::cbAfterOpen()
{
    // A non-empty result reports through the scroll that follows.
    if (FWorkDataset->IsEmpty())
        DoOnData();
}

void TZNDBObject::cbAfterScroll()
{
    DoOnData();
}

// ---- locks and re-reading ---------------------------------------------------------------------

bool TZNDBObject::Lock()
{
    if (DGS().dbgDBLock)
        DGS().LogXML(QStringLiteral("Lock"), MakeXMLObjAtr(),
                     QStringLiteral("Lfdnr: ") + QString::number(FFldLFDNR ? Get_LFDNR() : 0));
    return FQuerySlave->Lock();
}

bool TZNDBObject::QLock(qint64 key)
{
    if (DGS().dbgDBLock)
        DGS().LogXML(QStringLiteral("QLock"), MakeXMLObjAtr(), QStringLiteral("Lfdnr: ") + QString::number(key));
    return FQuerySlave->QLock(qint32(key));
}

void TZNDBObject::RefreshJoins()
{
    // The row is shown again afterwards: what the controls hold goes into
    // it first, or the new display would drop it.
    if (IsEditing(State()))
        FWorkDataset->UpdateRecord();
    DisableControls();
    {
        TOnError enable([this] { EnableControls(); });
        FQuerySlave->RefreshJoins();
    }
    EnableControls();
}

bool TZNDBObject::RefreshRow()
{
    if (FRefreshingRow || State() == TDataSetState::dsInsert)
        return true;
    Assert(FFldLFDNR, QStringLiteral("RefreshRow ohne Feld LFDNR"));
    const bool wasEditing = State() == TDataSetState::dsEdit;
    DisableControls();
    bool found = false;
    {
        TOnError enable([this] { EnableControls(); });
        FRefreshingRow = true;
        const auto refreshed = qScopeGuard([this] { FRefreshingRow = false; });
        TOnError cancel([this, wasEditing] {
            if (!wasEditing && State() == TDataSetState::dsEdit)
                FWorkDataset->Cancel();
        });
        if (!wasEditing)
            FWorkDataset->Edit();
        if (MarkByUser && FQuerySlave->RefreshQuery())
            if (TParam *param = FQuerySlave->RefreshQuery()->Params().FindParam(QStringLiteral("MARKBENUTZERKUERZEL")))
                param->SetValue(PrgData().BenutzerKuerzel);
        found = FQuerySlave->FetchRow(FFldLFDNR->FieldName(), Get_LFDNR());
        FLastRefresh = QDateTime::currentDateTime();
        FQuerySlave->SaveTime();
        // Still refreshing: the post writes nothing, the values become the cached row.
        if (!wasEditing)
            FWorkDataset->Post();
    }
    EnableControls();
    DoOnData();
    return found;
}

bool TZNDBObject::RefreshARow(qint64 key)
{
    if (!ExistsDS() || IsEditing(State()))
        return false;
    if (Get_LFDNR() == key) {
        RefreshRow();
        return true;
    }
    const qint64 current = Get_LFDNR();
    bool found = false;
    DisableControls();
    {
        TOnError enable([this] { EnableControls(); });
        {
            TOnError back([this, current] { FindLfdnr(current); });
            found = FindLfdnr(key);
            if (found)
                RefreshRow();
        }
        FindLfdnr(current);
    }
    EnableControls();
    return found;
}

void TZNDBObject::Refresh(bool keepPosition)
{
    if (!Get_Active() || IsEditing(State()))
        return;
    const qint64 key = keepPosition && ExistsDS() && FFldLFDNR ? Get_LFDNR() : 0;
    auto findKey = [this, key] {
        if (key != 0)
            FindLfdnr(key);
    };
    DisableControls();
    {
        TOnError enable([this] { EnableControls(); });
        {
            TOnError back(findKey);
            Open();
        }
        findKey();
    }
    EnableControls();
}

// ---- transactions -------------------------------------------------------------------------------

void TZNDBObject::LogTransaction(const QString &name, const QString &status) const
{
    if (DGS().dbgDBTransaction)
        DGS().LogXML(name, MakeXMLObjAtr(), XMLLogText(status));
}

void TZNDBObject::BeginTransaction(const QString &logName, bool automatic)
{
    if (FOwnTransaction) {
        MsgDebug(QStringLiteral("Transaktion schon aktiv"), true);
        return;
    }
    if (FProvider->Get_InTransaction()) {
        LogTransaction(logName, QStringLiteral("Status: Nicht ausgeführt, da schon aktiv"));
        return;
    }
    FProvider->StartTransaction();
    FOwnTransaction = true;
    FAutoStarted = automatic;
    SetTransactionOwner(*FProvider, ClassName() + u'(' + QString::number(FLogID) + u')');
    LogTransaction(logName, QStringLiteral("Status: Aktiv"));
}

void TZNDBObject::EndTransaction(const QString &logName, bool commit)
{
    if (!FOwnTransaction) {
        LogTransaction(logName, QStringLiteral("Status: Nicht ausgeführt, da nicht seine Transaktion!"));
        return;
    }
    LogTransaction(logName, QStringLiteral("Status: Beginning"));
    if (commit)
        FProvider->Commit();
    else
        FProvider->Rollback();
    LogTransaction(logName, QStringLiteral("Status: Done"));
    FOwnTransaction = false;
    FAutoStarted = false;
    SetTransactionOwner(*FProvider, QString());
}

void TZNDBObject::StartTransaction() { BeginTransaction(QStringLiteral("StartTransaction"), false); }
void TZNDBObject::IntStartTransaction() { BeginTransaction(QStringLiteral("IntStartTransaction"), true); }
void TZNDBObject::Commit() { EndTransaction(QStringLiteral("Commit"), true); }
void TZNDBObject::IntCommit() { EndTransaction(QStringLiteral("IntCommit"), true); }
void TZNDBObject::Rollback() { EndTransaction(QStringLiteral("Rollback"), false); }
void TZNDBObject::IntRollback() { EndTransaction(QStringLiteral("IntRollback"), false); }

// ---- end of use -----------------------------------------------------------------------------------

void TZNDBObject::Release()
{
    Cancel();
    // Whatever the transaction still holds was never confirmed: committing it
    // on the way back to the pool would write half-finished work.
    if (FOwnTransaction) {
        MsgDebug(QStringLiteral("Transaktion ist noch offen!\r\nDie Transaktion wird zurückgesetzt (Rollback); "
                                "ihre Änderungen werden nicht gespeichert."),
                 true);
        try {
            Rollback();
        } catch (const std::exception &e) {
            LogException(e, QStringLiteral("In Release: Rollback schlägt fehl."));
            FOwnTransaction = false;
            FAutoStarted = false;
            SetTransactionOwner(*FProvider, QString());
        }
    }
    Close();
}

void TZNDBObject::Close()
{
    if (DGS().dbgActive && FWorkDataset->Active())
        LogActive(QStringLiteral("Close"));
    if (IsEditing(State())) {
        DGS().LogXML(QStringLiteral("CloseError"), MakeXMLObjAtr(), QStringLiteral("Datenmenge im Editiermodus!"));
        try {
            Post();
        } catch (const std::exception &e) {
            // The edit stays in place and the caller hears of the failure.
            LogException(e, QStringLiteral("In Close: Post schlägt fehl."));
            throw;
        }
    }
    FWorkDataset->Close();
}
