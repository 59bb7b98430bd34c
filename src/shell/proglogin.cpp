/*
 * Decides how a user gets in and records it afterwards. ProgLoginEx converts earlier password
 * forms, filters the user object to this program and then takes one of three ways: a direct
 * log-in, the first administrator or the dialog. Each successful way ends in LoginOK, which
 * switches the global logged-in user, writes the stamps and puts the previous user back when one
 * of these steps raises. The direct checks, RehashIfDue and LoginOK share the user object's
 * current row, so that object must not be moved between them.
 */
#include "shell/proglogin.h"

#include "base/assertion.h"
#include "base/zdinifiles.h"
#include "base/zdmsgbox.h"
#include "base/zdvclutils.h"
#include "db/prgdata.h"
#include "db/znprovider.h"
#include "schema/btobj_system.h"
#include "schema/userpassword.h"
#include "shell/changepassfrm.h"
#include "shell/loggeduser.h"
#include "shell/loginfrm.h"
#include "shell/loginparameters.h"
#include "shell/passwordcheck.h"
#include "shell/passwordupgrade.h"
#include "shell/usrrightchecker.h"

#include <QScopeGuard>

namespace {

// Built on first use, so a call can be registered even while other source files are still
// initialising their statics. The reference lets SetUserAdminCall replace the content.
TUserAdminCall &UserAdminCall()
{
    static TUserAdminCall call;
    return call;
}

QString PrgIniFile()
{
    return PrgData().WritablePrgIniPfad() + PrgData().PrgIniName;
}

const QString kLastUser = QStringLiteral("LastUser");

// One statement on the program data's provider, in a transaction of its
// own unless one is running.
void ExecUserStamp(const QString &sql, const std::function<void(TParams &)> &bind)
{
    TZNDBProvider *provider = PrgData().Provider;
    Assert(provider != nullptr, QStringLiteral("Die Programmdaten haben keine Datenbankverbindung."));
    std::unique_ptr<TZNDBQuery> query = provider->GetZNDBQuery(sql, false);
    bind(query->Params());
    // Joins a transaction that is already running: then only the statement is executed, and commit
    // or rollback stay with whoever started it.
    const bool own = !provider->Get_InTransaction();
    if (own)
        provider->StartTransaction();
    // Armed after StartTransaction, so a failing start causes no rollback. An exception escaping
    // the guard while another one unwinds the stack would end the program, hence the catch inside.
    auto rollback = qScopeGuard([provider, own] {
        try {
            if (own)
                provider->Rollback();
        } catch (const std::exception &) {
            // the error that left the scope is the one to report
        }
    });
    query->ExecSQL();
    if (own)
        provider->Commit();
    // Reached only when the statement and an own commit succeeded; an exception from either leaves
    // the guard armed.
    rollback.dismiss();
}

// The company has no user at all: the first administrator, with a password,
// after the user agreed. LoginNoAdministrator when he did not.
int CreateFirstAdministrator(QWidget *owner)
{
    if (MsgBox(owner,
               QStringLiteral("Es ist noch kein Benutzer angelegt. Möchten Sie jetzt den Administrator \"ADM\" "
                              "anlegen?"),
               MB_YESNO | MB_ICONQUESTION)
        != mrYes)
        return LoginNoAdministrator;
    TUserData admin;
    GetDefaultUser(admin);
    QString password;
    // A confirmed dialog with an empty password counts as a refusal, so the first administrator is
    // not created without one.
    if (!ChangeUserLoginPWDlg(owner, admin.Name, UserPasswordMaxLength, password, true) || password.isEmpty())
        return LoginNoAdministrator;
    TUserData created;
    {
        // The inner block ends the wait state before the user administration opens, and also when
        // CreateUser raises.
        StartWait();
        auto stopWait = qScopeGuard([] { StopWait(); });
        created = AssignURC(true).CreateUser(admin, password);
    }
    Assert(created.ID > 0, QStringLiteral("Der Administrator wurde ohne Datensatznummer angelegt."));
    // LoginOK gets no row here, so the new administrator must already be the logged-in user for
    // "LastUser" and the LOGIN stamp to be his. LoginOK's own guard would therefore go back only
    // to him; this one goes back to the user before.
    const TUserData previous = LoggedUser().Data();
    auto restore = qScopeGuard([&previous] { AssignLoggedUser(previous); });
    AssignLoggedUser(created);
    LoginOK(nullptr, true);
    restore.dismiss();
    CallUserAdmin(owner);
    return LoginSucceeded;
}

// The one user of the program: at once when he has no password or the start named his.
bool DirectSingleLogin(TBenutzer &users, const TLoginParameters &parameters)
{
    // Expects the filter to leave exactly one user, because the row current after Open is taken as
    // his.
    users.Open();
    const QString stored = users.Get_PASSWORT();
    if (StoredPasswordIsEmpty(stored))
        return true;
    // Without a start password nothing is compared and the caller goes on to the dialog, as it
    // does after a wrong one.
    return !parameters.Password.isEmpty()
           && StoredPasswordMatches(stored, parameters.Password, QStringLiteral("Benutzer ") + users.Get_KUERZEL());
}

// The user the start named by "USR", with his password.
bool DirectNamedLogin(TBenutzer &users, const TLoginParameters &parameters)
{
    if (parameters.User.trimmed().isEmpty())
        return false;
    users.Open();
    // The order matters: FindKuerzel moves to the named user's row, and the password and short
    // code read after it are those of that row.
    return users.FindKuerzel(parameters.User)
           && StoredPasswordMatches(users.Get_PASSWORT(), parameters.Password,
                                    QStringLiteral("Benutzer ") + users.Get_KUERZEL());
}

// The text passed is hashed and stored as it is, so it must be the password of the current row. A
// stronger hash cannot be derived from the old one; it needs the typed password, which is at hand
// only during a log-in.
void RehashIfDue(TBenutzer &users, const QString &password)
{
    if (!PasswordRehashDue(users.Get_PASSWORT()))
        return;
    users.Edit();
    users.Set_PASSWORT(MakePasswordHash(password));
    users.Post();
}

} // namespace

int ProgLoginEx(QWidget *owner, const QString &namedUser, TCancelMode cancelMode, bool *firstAdministrator)
{
    // Set before anything can raise, so the caller finds a defined value on every way out.
    if (firstAdministrator)
        *firstAdministrator = false;
    try {
        const TLoginParameters parameters = TakeStartLoginParameters();
        TZNObjHandle<TBenutzer> users = TBenutzer::GetObjHandle();
        ReplaceEarlierPasswordForms(users->ZNDBProvider());
        users->AutoTransaction = true;
        users->AutoRefresh = true;
        users->AutoLock = true;
        SetPrgUsrFilter(*users, true);
        int count = users->GetCount();
        if (count == 0) {
            // Example for product 1 without users of its own: the filter turns to the ProgMail
            // users. With 0 of them the administrator is created; with 1 that user is taken over
            // and count becomes 1; with 5 count stays 0, both direct log-ins are passed over and
            // the dialog opens without a suggested user.
            SetPrgUsrFilter(*users, false);
            const int others = users->GetCount();
            if (others == 0) {
                const int result = CreateFirstAdministrator(owner);
                if (firstAdministrator)
                    *firstAdministrator = result == LoginSucceeded;
                return result;
            }
            if (others == 1) {
                // The mail product's only user works with this program too.
                users->Open();
                users->Edit();
                users->Set_PROGRAMM(ProgBoth);
                users->Post();
                count = 1;
            }
            // Back to this program's users, so that the direct log-in below opens the row just
            // taken over under its new PROGRAMM value.
            SetPrgUsrFilter(*users, true);
        }
        if (count == 1 && DirectSingleLogin(*users, parameters)) {
            RehashIfDue(*users, parameters.Password);
            LoginOK(users.get(), true);
            return LoginSucceeded;
        }
        // A named user always gets the dialog.
        if (count > 1 && namedUser.isEmpty() && DirectNamedLogin(*users, parameters)) {
            RehashIfDue(*users, parameters.Password);
            LoginOK(users.get(), true);
            return LoginSucceeded;
        }
        QString kuerzel;
        // A short code is suggested only when there is a choice, and the caller's name goes before
        // the one from the start.
        if (count > 1)
            kuerzel = namedUser.isEmpty() ? parameters.User : namedUser;
        return ProgLogin(owner, kuerzel, cancelMode);
    } catch (const std::exception &e) {
        MsgError(QString::fromUtf8(e.what()));
        return LoginAborted;
    }
}

int ProgLogin(QWidget *owner, const QString &namedUser, TCancelMode cancelMode)
{
    try {
        TfrmLogin dialog(owner);
        dialog.SetCancelMode(cancelMode);
        dialog.SetUserId(namedUser);
        const int result = dialog.ShowModal();
        // LoginOK runs inside the try: when it raises, it has already restored the previous user,
        // and the caller gets LoginAborted although the dialog succeeded.
        if (result == LoginSucceeded)
            LoginOK(&dialog.Users(), false); // the dialog stamped the row
        return result;
    } catch (const std::exception &) {
        return LoginAborted;
    }
}

void LoginOK(const TCustomBenutzer *user, bool stampLogin)
{
    // A copy, because AssignLoggedUser below changes the object it is read from. The LOGOUT stamp
    // needs the old ID, and the guard needs the whole record.
    const TUserData previous = LoggedUser().Data();
    auto restore = qScopeGuard([&previous] { AssignLoggedUser(previous); });
    if (user) {
        SaveLastLogout(previous.ID);
        AssignLoggedUser(*user);
    }
    SaveLastUser();
    if (stampLogin)
        SaveLastLogin(LoggedUser().Get_ID(), 1);
    restore.dismiss();
}

QString LoadLastUser()
{
    return IniReadString(PrgIniFile(), PrgComputerName(), kLastUser, LoggedUser().Get_Initial(),
                         TzdCustomIniFile::emIgnore);
}

void SaveLastUser()
{
    const QString kuerzel = LoggedUser().Get_Initial();
    if (kuerzel.isEmpty())
        return;
    // Kept in memory first, so the running program knows the last user even when the INI cannot be
    // written.
    PrgData().LastUser = kuerzel;
    // A config folder that cannot be written was reported at the start.
    if (PrgData().PrgIniWritable())
        IniWriteString(PrgIniFile(), PrgComputerName(), kLastUser, kuerzel);
}

void SaveLastLogin(qint64 userId, int attempts)
{
    if (userId == 0)
        return;
    ExecUserStamp(QStringLiteral("UPDATE BENUTZER SET LOGIN = :LOGIN, LOGINVERSUCHE = :VERSUCHE WHERE LFDNR = :LFDNR"),
                  [&](TParams &params) {
                      // The time is that of this computer's clock, not the database server's.
                      params.ParamByName(QStringLiteral("LOGIN")).SetAsDateTime(QDateTime::currentDateTime());
                      params.ParamByName(QStringLiteral("VERSUCHE")).SetAsInteger(attempts);
                      params.ParamByName(QStringLiteral("LFDNR")).SetAsLargeInt(userId);
                  });
}

void SaveLastLogout(qint64 userId)
{
    if (userId == 0)
        return;
    ExecUserStamp(QStringLiteral("UPDATE BENUTZER SET LOGOUT = :LOGOUT WHERE LFDNR = :LFDNR"), [&](TParams &params) {
        params.ParamByName(QStringLiteral("LOGOUT")).SetAsDateTime(QDateTime::currentDateTime());
        params.ParamByName(QStringLiteral("LFDNR")).SetAsLargeInt(userId);
    });
}

void SetPrgUsrFilter(TCustomBenutzer &users, bool ownUsers)
{
    // All three filters are set on every call, so none is left over from an earlier one. For
    // product 1, ownUsers gives Hauptprogramm on, Mailprogramm off and Programm 0; without
    // ownUsers both flags are off and Programm is ProgMail.
    const quint8 product = PrgData().Produkt;
    users.Set_FltHauptprogramm(ownUsers && product == 1);
    users.Set_FltMailprogramm(ownUsers && product == 2);
    int other = 0;
    if (!ownUsers && product == 1)
        other = ProgMail;
    else if (!ownUsers && product == 2)
        other = ProgMain;
    users.Set_FltProgramm(other);
}

QString UsersOfOtherProg()
{
    const quint8 product = PrgData().Produkt;
    if (product != 1 && product != 2)
        return QString();
    const bool main = product == 1;
    const QString other = main ? QStringLiteral("Brelvik Kuvara") : QStringLiteral("Brelvik Tessaro");
    const QString own = main ? QStringLiteral("Brelvik Tessaro") : QStringLiteral("Brelvik Kuvara");
    const QString both = main ? QStringLiteral("Kuvara und Tessaro") : QStringLiteral("Tessaro und Kuvara");
    // %1 is the other program and appears twice, both filled by the first argument; %2 is this
    // program and %3 the entry that allows both.
    return QStringLiteral("Es sind bereits <c:clMaroon><B>%1</B></c> Benutzer vorhanden.\r\n\r\n"
                          "Sie können diesen den Zugriff auf <c:clNavy><b>%2</b></c>\r\n"
                          "ermöglichen, indem Sie unter <c:clMaroon><B>%1</B></c> die\r\n"
                          "<b>Benutzerverwaltung</b> öffnen und dort die Eingabe\r\n"
                          "hinter <b>Programmzugriff</b> auf <b>%3</b>\r\nändern.")
        .arg(other, own, both);
}

TUserAdminCall SetUserAdminCall(TUserAdminCall call)
{
    // Handing back the old call lets a caller restore it later; an empty call makes
    // UserAdminAvailable answer false.
    return std::exchange(UserAdminCall(), std::move(call));
}

bool UserAdminAvailable()
{
    return bool(UserAdminCall());
}

void CallUserAdmin(QWidget *owner)
{
    if (UserAdminCall())
        UserAdminCall()(owner);
}
