// The rows the rights checker writes besides its stamps: the right rows of a
// user and new users.

#include "shell/usrrightchecker.h"

#include "base/assertion.h"
#include "base/diagnosissink.h"
#include "schema/btobj_system.h"
#include "schema/userpassword.h"

#include <QScopeGuard>

namespace {

// Rolls back what the object started when the scope is left early.
auto RollbackGuard(TZNDBObject &object)
{
    return qScopeGuard([&object] {
        // This runs in a scope guard's destructor, where an escaping exception would end the
        // program, so a failure of the clean-up itself is swallowed. Cancel drops the half-filled
        // row before the transaction is undone.
        try {
            object.Cancel();
            object.Rollback();
        } catch (const std::exception &) {
            // the error that left the scope is the one to report
        }
    });
}

} // namespace

// Made at first use and then kept, with its settings given once. DoInsertRights and
// AllRequiredRightsStored share it, so each must first set it to its own user.
TBenrecht &TUsrRightChecker::InsertObject()
{
    if (!FInsertObj) {
        FInsertObj = TBenrecht::GetObjHandle();
        FInsertObj->DisableFetchDynamic();
        FInsertObj->ShowHourglass = false;
        FInsertObj->AutoTransaction = true;
        FInsertObj->AutoRefresh = true;
        FInsertObj->AutoLock = true;
    }
    return *FInsertObj;
}

// Walks the right table and appends a row for each entry the user lacks. It raises on an error:
// InsertRights turns that into false, while CreateUser lets it pass so that the new user is undone
// as well.
void TUsrRightChecker::DoInsertRights(qint64 userId)
{
    // Filter 0 would be every user's rows.
    if (userId <= 0)
        throw EAssertionFailed(QStringLiteral("Rechte ohne Benutzer können nicht angelegt werden."));
    TBenrecht &rows = InsertObject();
    rows.Set_FltBenutzerLfdnr(userId);
    rows.Open();
    // Taken before the first Append, which would make the set non-empty. A user without any rows
    // thus needs no search per right.
    const bool hadRows = !rows.IsEmpty();
    rows.StartTransaction();
    // Armed only after the transaction has started and dismissed only after Commit, so a Commit
    // that raises is rolled back too.
    auto rollback = RollbackGuard(rows);
    const QDateTime now = QDateTime::currentDateTime();
    const QString noPassword = StoredPasswordForm(QString());
    for (const TUserRightEntry &entry : UserRightTable) {
        // Entries of no program get no row. AllRequiredRightsStored passes over the same ones,
        // otherwise a freshly filled user would count as incomplete.
        if (entry.Program == ProgNone)
            continue;
        if (hadRows && rows.FindIdent(entry.Ident)) {
            if (rows.Get_PROGRAMM() != entry.Program) {
                rows.Edit();
                rows.Set_PROGRAMM(entry.Program);
                rows.Post();
            }
            continue;
        }
        rows.Append();
        rows.Set_BENUTZERLFDNR(int(userId));
        rows.Set_PROGRAMM(entry.Program);
        rows.Set_IDENT(entry.Ident);
        rows.Set_PASSWORT(noPassword);
        rows.Set_SPERRE(RightInBarrier(entry.Ident));
        rows.Set_GEAENDERTAM(now);
        rows.Post();
    }
    rows.Commit();
    rollback.dismiss();
}

bool TUsrRightChecker::InsertRights(qint64 userId)
{
    try {
        DoInsertRights(userId);
        return true;
    } catch (const std::exception &e) {
        WriteDiagnosis(QStringLiteral("Benutzerrechte"),
                       QStringLiteral("Die Rechte des Benutzers %1 wurden nicht angelegt: %2")
                           .arg(userId)
                           .arg(QString::fromUtf8(e.what())));
        return false;
    }
}

bool TUsrRightChecker::InsertRights(int mode, qint64 data)
{
    switch (mode) {
    case 0:
        return InsertRights(LoggedUser().Get_ID());
    case 1:
        return InsertRights(data);
    case 2: {
        HRESULTS results;
        AllUsersFunc(0, results);
        return ResultsOK(results);
    }
    default:
        return false;
    }
}

void TUsrRightChecker::AllUsersFunc(int func, HRESULTS &results)
{
    results.clear();
    const QList<qint64> users = SelectAllUserIds(FUserObj->ZNDBProvider());
    if (users.isEmpty()) {
        results.append(urcNoUser);
        return;
    }
    // Each user is handled separately: if the second of three fails, the results are 0, 1, 0 and
    // the loop still reaches the third. A func other than 0 only checks.
    for (const qint64 user : users) {
        const bool done = func == 0 ? InsertRights(user) : AllRequiredRightsStored(user);
        results.append(done ? 0 : 1);
    }
}

bool TUsrRightChecker::AllRequiredRightsStored(qint64 userId)
{
    if (userId <= 0)
        return false;
    TBenrecht &rows = InsertObject();
    // After InsertRights for user 7 the shared object still has filter 7; its rows are then read
    // again instead of being taken as they stand.
    if (rows.Get_FltBenutzerLfdnr() == userId) {
        rows.RefreshOpen();
    } else {
        rows.Set_FltBenutzerLfdnr(userId);
        rows.Open();
    }
    if (rows.IsEmpty())
        return false;
    for (const TUserRightEntry &entry : UserRightTable)
        if (entry.Program != ProgNone && !rows.FindIdent(entry.Ident))
            return false;
    return true;
}

// ---- new users -------------------------------------------------------------------------------

qint64 TUsrRightChecker::InsertUser(const TUserData &userData, const QString &password)
{
    TBenutzer &user = *FUserObj;
    user.OpenEmpty();
    user.Append();
    user.Set_KUERZEL(userData.Initial);
    user.Set_ISADMIN(userData.IsAdmin);
    user.Set_PROGRAMM(ProgIdent());
    user.Set_VORNAME(userData.Vorname);
    user.Set_NAME(userData.Name);
    user.Set_PASSWORT(StoredPasswordForm(password));
    user.Set_PROTOKOLL(userData.Protokoll);
    user.Post();
    FUserRowStale = true; // the object no longer stands on the logged-in user's row
    return user.Get_LFDNR();
}

TUserData TUsrRightChecker::CreateUser(const TUserData &userData, const QString &password)
{
    TZNDBProvider &provider = FUserObj->ZNDBProvider();
    // One transaction on the provider spans the user row and his right rows: when DoInsertRights
    // raises, the BENUTZER row is rolled back too and no user without rights is left.
    provider.StartTransaction();
    auto rollback = qScopeGuard([&provider, this] {
        try {
            FUserObj->Cancel();
            provider.Rollback();
        } catch (const std::exception &) {
            // the error that left the scope is the one to report
        }
    });
    TUserData created = userData;
    created.ID = InsertUser(userData, password);
    DoInsertRights(created.ID);
    provider.Commit();
    rollback.dismiss();
    return created;
}

bool TUsrRightChecker::NewUser(const TUserData &userData, TUserData &newData)
{
    // Assigned first so that newData is filled on the failure path too; the line in the try
    // replaces it only when CreateUser has returned.
    newData = userData;
    try {
        newData = CreateUser(userData, QString());
        return true;
    } catch (const std::exception &e) {
        WriteDiagnosis(QStringLiteral("Benutzerrechte"),
                       QStringLiteral("Der Benutzer %1 wurde nicht angelegt: %2")
                           .arg(userData.Initial, QString::fromUtf8(e.what())));
        return false;
    }
}
