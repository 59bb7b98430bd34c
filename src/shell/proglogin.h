#pragma once
// The log-in. Before the main window is usable a user of the company logs
// in; ProgLoginEx decides whether that needs the dialog:
//
//   - one user without password, or with the password the start named
//     ("PASS", loginparameters.h): logged in at once;
//   - several users, and the start named one ("USR") with his password:
//     logged in at once, unless the caller names a user (the last one of
//     this computer), who always gets the dialog;
//   - otherwise the log-in dialog (loginfrm.h).
//
// Users are shared with the mail product: this program's users are the
// BENUTZER rows with PROGRAMM 1 or 17. When this program has none and the
// mail product exactly one, that user becomes a user of both (17). When
// the company has no user at all, the first administrator "ADM" is created
// with a password he types twice, and logged in; the user administration
// opens next (when the program has set it, SetUserAdminCall). Refused
// ("Nein", or no password), nobody can work with the company:
// LoginNoAdministrator.
//
// A log-in makes the row the logged-in user (loggeduser.h), stamps LOGIN
// and LOGINVERSUCHE, stamps LOGOUT of the user it replaces and remembers the
// short code as "LastUser" of this computer in the program INI.
//
//   if (ProgLoginEx(mainWindow, PrgData().LastUser, cmCancel) != LoginSucceeded)
//       ... end the program ...

#include <QString>
#include <functional>

class QWidget;
class TCustomBenutzer;

// What the cancel button does: cancel the log-in, or end the program
// ("&Beenden": at a user switch, and when the company has no user).
enum TCancelMode { cmCancel, cmTerminate };

inline constexpr int LoginSucceeded = 1; // a user is logged in
inline constexpr int LoginCancelled = 2; // cancelled, or the chosen user vanished
inline constexpr int LoginAborted = 3;   // the third wrong password, or an error
inline constexpr int LoginNoAdministrator = 4; // the company has no user, and its first was not made

// The log-in at the start. Shows an error itself and answers LoginAborted.
// firstAdministrator, when given, tells whether the company's first user
// was made by this log-in (its first real opening).
int ProgLoginEx(QWidget *owner, const QString &namedUser, TCancelMode cancelMode,
                bool *firstAdministrator = nullptr);
// The log-in dialog alone (the user switch); errors answer LoginAborted silently.
int ProgLogin(QWidget *owner, const QString &namedUser, TCancelMode cancelMode);

// Completes a log-in: with a row, stamps LOGOUT of the user logged in so far
// and makes the row the logged-in user; remembers "LastUser"; with
// stampLogin, stamps LOGIN and one attempt. An error leaves the user logged
// in before and raises.
void LoginOK(const TCustomBenutzer *user, bool stampLogin);

// "LastUser" of this computer in the program INI; the logged-in user's short
// code when there is none.
QString LoadLastUser();
// Writes the logged-in user's short code as "LastUser" (nothing without one).
void SaveLastUser();
// LOGIN := now and LOGINVERSUCHE := attempts of the user, in a transaction
// of its own on the program data's provider; nothing for user 0.
void SaveLastLogin(qint64 userId, int attempts);
// LOGOUT := now, the same way.
void SaveLastLogout(qint64 userId);

// Filters a BENUTZER object to this program's users (ownUsers) or to those
// of the other program (the mail product's for this program, and back); no
// filter for another product.
void SetPrgUsrFilter(TCustomBenutzer &users, bool ownUsers);
// The note the dialog shows when it offers the other program's users.
QString UsersOfOtherProg();

// Opens the user administration: after the first administrator was created,
// and from the main window's "Benutzerverwaltung". Set by the user
// administration when it is part of the program.
using TUserAdminCall = std::function<void(QWidget *owner)>;
// Returns the call set before.
TUserAdminCall SetUserAdminCall(TUserAdminCall call);
bool UserAdminAvailable();
// Opens it; nothing while it is not part of the program.
void CallUserAdmin(QWidget *owner);
