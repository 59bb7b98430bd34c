#pragma once
// The rights check of the guarded functions. Every guarded function asks
// PasswordOK with its right id (userrighttable.h) before it runs; the one
// TUsrRightChecker behind it answers for the logged-in user (loggeduser.h)
// from his BENRECHT rows:
//
//   if (!PasswordOK(4099)) return;            // "Markierte Adressen löschen"
//   if (UsrRightBarred(35)) ...               // silent: no message, no password
//
// A right is refused when it or any right of its parent chain is barred
// (SPERRE); a right with a function password of its own asks for it (a
// right without one passes without its parent's). A correct password is
// remembered for the run while "&Passwort speichern" stays ticked. With the
// user's PROTOKOLL set, every right of the chain gets LETZTERAUFRUF stamped.
// A user who lacks right rows gets all missing rows at the first miss.
//
// The rows are read once and kept: they are read again when the user
// changes, after five minutes (so that rights changed at another
// workstation arrive), on a miss, after RefreshURC and - for the user's own
// row - when the logged-in user's data changes. A check then costs no
// database round trip.
//
// The checker lives while a company is open (AssignURC after the login,
// ReleaseURC at a company switch or shutdown). Main thread only.

#include "db/znpoolobject.h"
#include "shell/loggeduser.h"
#include "shell/userrighttable.h"
#include "shell/verifiedpasswords.h"

#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QString>
#include <chrono>

class TBenrecht;
class TBenutzer;
class TZNDBProvider;

// Result codes of the checks.
using TRightResult = quint32;
inline constexpr TRightResult urcOK = 0;
inline constexpr TRightResult urcNoUser = 0x80010001;        // no BENUTZER row (no user of this program)
inline constexpr TRightResult urcBarred = 0x80010002;        // the right or a parent is barred
inline constexpr TRightResult urcWrongPassword = 0x80010003; // the typed function password is wrong
inline constexpr TRightResult urcNotDefined = 0x80010004;    // no such right id
inline constexpr TRightResult urcNotFound = 0x80010005;      // the user has no row for the right
inline constexpr TRightResult urcCancelled = 0x80010009;     // the password dialog was cancelled

// One result per user of the operations over all users: 0 done, 1 failed;
// the single entry urcNoUser when the program has no user.
using HRESULTS = QList<TRightResult>;

// The per-user setting that keeps the tick of "&Passwort speichern".
inline constexpr const char *SavePWInputSetupKey = "UserRights.SavePWInput";

class TUsrRightChecker : public IUserDataChanged {
public:
    // Takes its table objects and listens to the logged-in user.
    TUsrRightChecker();
    ~TUsrRightChecker();
    TUsrRightChecker(const TUsrRightChecker &) = delete;
    TUsrRightChecker &operator=(const TUsrRightChecker &) = delete;

    // Remember correct function passwords for the run (the tick box).
    bool SavePassInput = true;
    // How old the rows read may get before a check reads them again.
    std::chrono::milliseconds RefreshInterval{std::chrono::minutes(5)};
    // Set until the missing rows of the logged-in user were created once.
    bool CreateMissingRights() const { return FCreateMissingRights; }

    // The checks. An id that is not in the right table raises
    // EAssertionFailed ("Die Benutzerrechtkonstante %d ist nicht definiert.").
    // PasswordOK shows the refusal (barred, wrong password, missing row);
    // AnyBarrier and CheckPassword only answer their code.
    bool PasswordOK(int ident);
    TRightResult AnyBarrier(int ident);
    TRightResult CheckPassword(int ident);
    // Shows the message of a refusal; nothing for the codes without one.
    static void ShowRefusal(TRightResult code);

    // The next check reads the user's rows and his BENUTZER row again.
    void ForceRefresh();

    // Creates the missing right rows of one user in one transaction and
    // brings the program code of his existing rows up to date; their bar and
    // password stay. False (rolled back, nothing shown) on any error.
    bool InsertRights(qint64 userId);
    // Mode 0: the logged-in user; 1: the user data; 2: every user of this
    // program (false when there is none or one failed); else false.
    bool InsertRights(int mode, qint64 data);
    // Function 0: InsertRights, 1: AllRequiredRightsStored, for every user of this program.
    void AllUsersFunc(int func, HRESULTS &results);
    // Whether the user has a row for every right of a program.
    bool AllRequiredRightsStored(qint64 userId);

    // A new BENUTZER row from the data (short code, administrator flag,
    // names, protocol; this program's code) with all right rows, in one
    // transaction of the provider. The password is stored hashed (none when
    // empty). Returns the data with the new ID; raises on any error, after
    // rolling back.
    TUserData CreateUser(const TUserData &userData, const QString &password);
    // CreateUser without password and silent: false on an error, when
    // newData is userData unchanged.
    bool NewUser(const TUserData &userData, TUserData &newData);

    void OnUserDataChanged(TLoggedUser &sender) override;

private:
    struct TRightRow {
        bool Sperre = false;
        QString Passwort;
    };

    TRightResult BeginCheck();
    TRightResult ChainBarrier(int ident);
    TRightResult OwnPassword(int ident);
    const TUserRightEntry &RequireRight(int ident) const;
    const TRightRow *LocateRight(int ident, TRightResult &code);
    const TRightRow *FindRight(int ident);
    void SyncRows(qint64 userId);
    void ReadRows();
    void ReadUserRow(qint64 userId);
    void Stamp(int ident);
    TRightResult PasswordInput(int ident, QString &typed);
    void DoInsertRights(qint64 userId);
    TBenrecht &InsertObject();
    qint64 InsertUser(const TUserData &userData, const QString &password);

    bool FCreateMissingRights = true;
    TZNObjHandle<TBenrecht> FCheckObj;
    TZNObjHandle<TBenrecht> FInsertObj;
    TZNObjHandle<TBenutzer> FUserObj;
    TVerifiedPasswords FVerified;

    // What the last read found.
    QHash<int, TRightRow> FRows;
    qint64 FRowsUser = 0;
    QElapsedTimer FRowsAge; // since the rows were read
    bool FRowsStale = true;
    bool FUserRowStale = true;
    bool FUserExists = false;
    bool FUserProtokoll = false;
};

// ---- the program's checker ---------------------------------------------------------------

// False when no checker exists.
bool PasswordOK(int ident);
// True when no checker exists or the right is barred; asks nothing, shows nothing.
bool UsrRightBarred(int ident);
// Makes the checker when none exists and sets SavePassInput; an existing one
// is returned unchanged.
TUsrRightChecker &AssignURC(bool savePassInput);
bool URCAssigned();
// Frees the checker, unless the session is ending or the application is
// closing down: the program ends then, and DestroyURC frees it at exit.
void ReleaseURC();
void DestroyURC();
// The checker reads its rows again (after the user administration changed them).
void RefreshURC();
bool NewUser(const TUserData &userData, TUserData &newData);
bool InsertRights(int mode, qint64 data);

// The program code of the running product: 1 this program, 16 the mail
// product, 0 any other.
int ProgIdent();
// The select of the ids of this program's users (PROGRAMM one of the
// parameters :PROGRAMM and :BEIDE); empty for another product.
QString SqlSelectAllUser();
// The ids of this program's users, in the order of the select.
QList<qint64> SelectAllUserIds(TZNDBProvider &provider);
// True when every entry is 0.
bool ResultsOK(const HRESULTS &results);
