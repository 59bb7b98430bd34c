#include "shell/usrrightchecker.h"

#include "base/assertion.h"
#include "base/zdinputdlg.h"
#include "base/zdmsgbox.h"
#include "schema/btobj_system.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"
#include "shell/passwordcheck.h"

#include <QDateTime>
#include <cstdlib>
#include <limits>

namespace {

const QString kRefused = QStringLiteral("Der Zugriff auf diese Funktion wurde verweigert.");

} // namespace

TUsrRightChecker::TUsrRightChecker()
    : FCheckObj(TBenrecht::GetObjHandle()), FUserObj(TBenutzer::GetObjHandle())
{
    // All rows at once and no hourglass: a check must not flicker. A
    // protocol stamp is written at once, locking its row meanwhile, and is
    // no change of the right (GEAENDERTAM stays).
    FCheckObj->DisableFetchDynamic();
    FCheckObj->ShowHourglass = false;
    FCheckObj->AutoTransaction = true;
    FCheckObj->AutoLock = true;
    FCheckObj->NoChangeStamp = true;
    FUserObj->ShowHourglass = false;
    LoggedUser().AddOnChangeObj(this);
}

TUsrRightChecker::~TUsrRightChecker()
{
    if (LoggedUserAssigned())
        LoggedUser().RemoveOnChangeObj(this);
}

void TUsrRightChecker::OnUserDataChanged(TLoggedUser &)
{
    // The protocol flag may have changed: read the user's row at the next check.
    FUserRowStale = true;
}

void TUsrRightChecker::ForceRefresh()
{
    FRowsStale = true;
    FUserRowStale = true;
}

// ---- reading the rows --------------------------------------------------------------------

void TUsrRightChecker::SyncRows(qint64 userId)
{
    // The usual case costs no clock of the day and no look at the dataset.
    if (userId == FRowsUser && !FRowsStale && FRowsAge.isValid() && FRowsAge.elapsed() < RefreshInterval.count())
        return;
    TBenrecht &rights = *FCheckObj;
    rights.Set_FltBenutzerLfdnr(userId);
    rights.Open();
    ReadRows();
    FRowsUser = userId;
    FUserRowStale = true; // read with the rights: a deleted user or a new protocol flag arrives with them
}

void TUsrRightChecker::ReadRows()
{
    TBenrecht &rights = *FCheckObj;
    FRows.clear();
    for (rights.First(); !rights.Eof(); rights.Next())
        FRows.insert(rights.Get_IDENT(), TRightRow{rights.Get_SPERRE(), rights.Get_PASSWORT()});
    FRowsAge.start();
    FRowsStale = false;
}

void TUsrRightChecker::ReadUserRow(qint64 userId)
{
    FUserExists = FUserObj->OpenLfdnr(userId);
    FUserProtokoll = FUserExists && FUserObj->Get_PROTOKOLL();
    FUserRowStale = false;
}

// The logged-in user with his rows read; urcNoUser without his BENUTZER row.
TRightResult TUsrRightChecker::BeginCheck()
{
    const qint64 userId = LoggedUser().Get_ID();
    // Record numbers are 32-bit; no user (0) must never read every user's rows.
    if (userId <= 0 || userId > std::numeric_limits<qint32>::max())
        return urcNoUser;
    SyncRows(userId);
    if (FUserRowStale)
        ReadUserRow(userId);
    return FUserExists ? urcOK : urcNoUser;
}

const TUserRightEntry &TUsrRightChecker::RequireRight(int ident) const
{
    const TUserRightEntry *entry = FindUserRight(ident);
    if (!entry)
        throw EAssertionFailed(QStringLiteral("Die Benutzerrechtkonstante %1 ist nicht definiert.").arg(ident));
    return *entry;
}

const TUsrRightChecker::TRightRow *TUsrRightChecker::FindRight(int ident)
{
    if (const auto found = FRows.constFind(ident); found != FRows.constEnd())
        return &*found;
    // Not among the rows read: perhaps made meanwhile (another workstation,
    // the missing rows just created). Read once more.
    FCheckObj->Open();
    ReadRows();
    const auto found = FRows.constFind(ident);
    return found != FRows.constEnd() ? &*found : nullptr;
}

// The user's row of the right; at the first miss of the checker's life all
// missing rows of the user are created and the right is looked up again.
const TUsrRightChecker::TRightRow *TUsrRightChecker::LocateRight(int ident, TRightResult &code)
{
    if (const TRightRow *row = FindRight(ident))
        return row;
    code = urcNotFound;
    if (!FCreateMissingRights)
        return nullptr;
    FCreateMissingRights = false;
    InsertRights(FRowsUser);
    const TRightRow *row = FindRight(ident);
    if (row)
        code = urcOK;
    return row;
}

// ---- the checks ----------------------------------------------------------------------------

bool TUsrRightChecker::PasswordOK(int ident)
{
    TRightResult code = BeginCheck();
    if (code != urcOK)
        return false;
    code = ChainBarrier(ident);
    if (code == urcOK)
        code = OwnPassword(ident);
    ShowRefusal(code);
    return code == urcOK;
}

TRightResult TUsrRightChecker::AnyBarrier(int ident)
{
    const TRightResult code = BeginCheck();
    return code == urcOK ? ChainBarrier(ident) : code;
}

// The right and each of its ancestors: stamped when the protocol is on,
// refused when barred.
TRightResult TUsrRightChecker::ChainBarrier(int ident)
{
    const TUserRightEntry &entry = RequireRight(ident);
    TRightResult code = urcOK;
    const TRightRow *row = LocateRight(ident, code);
    if (!row)
        return code;
    const bool barred = row->Sperre;
    if (FUserProtokoll)
        Stamp(ident);
    if (barred)
        return urcBarred;
    return entry.HasParent() ? ChainBarrier(entry.Parent) : urcOK;
}

void TUsrRightChecker::Stamp(int ident)
{
    TBenrecht &rights = *FCheckObj;
    if (!rights.FindIdent(ident))
        return;
    rights.Edit();
    rights.Set_LETZTERAUFRUF(QDateTime::currentDateTime());
    rights.Post();
}

TRightResult TUsrRightChecker::CheckPassword(int ident)
{
    const TRightResult code = BeginCheck();
    return code == urcOK ? OwnPassword(ident) : code;
}

// The right's own function password, asked unless it has none or it was verified.
TRightResult TUsrRightChecker::OwnPassword(int ident)
{
    RequireRight(ident);
    TRightResult code = urcOK;
    const TRightRow *row = LocateRight(ident, code);
    if (!row)
        return code;
    const QString stored = row->Passwort;
    // A right without a password of its own passes; its parents' barring
    // was checked before, their passwords are not asked.
    if (StoredPasswordIsEmpty(stored))
        return urcOK;
    const qint64 user = FRowsUser;
    if (FVerified.IsVerified(user, ident, stored))
        return urcOK;
    QString typed;
    code = PasswordInput(ident, typed);
    if (code != urcOK)
        return code;
    if (!StoredPasswordMatches(stored, typed, QStringLiteral("Recht %1").arg(ident))) {
        FVerified.Forget(user, ident);
        return urcWrongPassword;
    }
    if (SavePassInput)
        FVerified.Remember(user, ident, stored);
    else
        FVerified.Forget(user, ident);
    return urcOK;
}

TRightResult TUsrRightChecker::PasswordInput(int ident, QString &typed)
{
    typed.clear();
    if (!FindUserRight(ident))
        return urcNotDefined;
    const TMsgBoxFlags flags = MB_ICONPASSWORD | IQ_PASSWORD | (SavePassInput ? IQ_SAVEBOX_CHECKED : IQ_SAVEBOX_UNCHECKED);
    const int result = InputQry(nullptr, QStringLiteral("Bitte geben Sie das Passwort für diese Funktion ein:"), flags,
                                typed);
    // The tick counts whether the dialog was confirmed or not.
    SavePassInput = result < 0;
    if (SetupStoresExist())
        UserSetup().WriteBool(QString::fromLatin1(SavePWInputSetupKey), SavePassInput);
    return std::abs(result) == mrOk ? urcOK : urcCancelled;
}

void TUsrRightChecker::ShowRefusal(TRightResult code)
{
    QString text;
    switch (code) {
    case urcBarred:
        text = QStringLiteral("Diese Funktion ist bei Ihnen gesperrt\r\n(siehe Benutzerrechte).");
        break;
    case urcWrongPassword:
        text = QStringLiteral("Das von Ihnen eingegebene Passwort ist falsch.\r\n"
                              "Bitte beachten Sie die Groß-/Kleinschreibung.");
        break;
    case urcNotFound:
        text = QStringLiteral("Das Benutzerrecht konnte nicht in der Benutzerrecht-Tabelle gefunden werden.");
        break;
    default:
        return;
    }
    MsgBoxEx(nullptr, kRefused, text, QString(), MB_ICONERROR, TPoint{-1, -1}, 0);
}
