#pragma once
// TUserAdmin: what the window "Benutzerverwaltung" does with the users of
// the program (BENUTZER) and their rights (BENRECHT), apart from its
// controls, so that every rule runs the same from the window and from a test:
//
//   TUserAdmin admin(window);
//   admin.Open();                         // this program's users, the logged-in one current
//   admin.Users().Edit(); admin.Users().Set_NAME("Berg");
//   if (!admin.SaveUser()) ...            // refused or failed: the row stays in edit
//   admin.ToggleBarrier(); admin.SaveRight();
//   if (!admin.Close()) ...               // posts what is pending, refreshes the rights checker;
//                                         // refused: the window stays open, or admin.Discard()
//
// Users of the mail product alone (PROGRAMM 16) and the rights of the mail
// product alone are not listed. A user row is written in a transaction of
// its own; renaming a user moves his settings rows (SETUP, SETUPBIN) in the
// same transaction, so a failure changes neither. Saving a new user creates
// his right rows. At least one administrator always remains; a user deletes
// himself only after two questions, and the program then ends (OnSelfDeleted).
//
// Passwords are stored as salted hashes (schema/userpassword.h): the window
// learns only whether one exists and shows the placeholder; no password or
// hash is shown or written to a log. A failed save writes the log file
// "UserAdmin Error <date> <time>.log" into the program's data folder, for
// its user alone (0600), with the row's columns but those of a password.

#include "shell/userdata.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>

class EDatabaseError;
class QWidget;
class TBenrecht;
class TBenutzer;
class TDataSet;
class TZNDBObject;

class TUserAdmin {
public:
    // owner: the window the questions and messages belong to.
    explicit TUserAdmin(QWidget *owner = nullptr);
    ~TUserAdmin();
    TUserAdmin(const TUserAdmin &) = delete;
    TUserAdmin &operator=(const TUserAdmin &) = delete;

    TBenutzer &Users() const;
    TBenrecht &Rights() const;

    // Opens the users, makes the logged-in user current and loads his rights.
    void Open();
    // The rights of the current user (none for a pending new row).
    void LoadRights();
    // The rights of the current row loaded and the window told (OnUserChanged).
    void ShowCurrentUser();
    // Called after every change of the current user row (the window shows it).
    std::function<void()> OnUserChanged;
    // Ends the program after the logged-in user deleted himself; by default
    // the application's normal end without the close question.
    std::function<void()> OnSelfDeleted;

    bool IsLoggedUserRow() const;
    bool NewUserPending() const { return FNewUserPending; }
    bool SelfDeleted() const { return FSelfDeleted; }
    // The caption for the current row.
    QString Caption() const;

    // ---- users ----------------------------------------------------------------------------
    void NewUser();
    // Posts the user row. False when a check refused it or the database
    // failed (the message was shown, the row stays in edit).
    bool SaveUser();
    // The two questions, the last-administrator guard, the delete. True when
    // the row is gone (a pending new row is only discarded).
    bool DeleteUser();
    // Another administrator of this program than the user with that LFDNR.
    bool OtherAdminsDefined(qint64 userId) const;
    // Re-reads the users, the current one kept.
    void RefreshUsers();
    // Orders the users by the column, ascending; the same column again
    // toggles to descending and back. The current user stays current.
    void SortUsers(const QString &fieldName);
    const QString &SortField() const { return FSortField; }
    bool SortDescending() const { return FSortDescending; }

    // ---- rights -----------------------------------------------------------------------------
    // Bars or releases the current right (the row goes into edit).
    void ToggleBarrier();
    bool SaveRight();
    // Right rows are never deleted here: does nothing.
    void DeleteRight() {}
    // Mode 1: the missing rows of the current user; 2: of every user of
    // this program. Existing rows keep their bar and password.
    bool CreateRights(int mode);

    // ---- passwords ---------------------------------------------------------------------------
    // Whether the stored form holds a password (the placeholder is shown then).
    static bool HasPassword(const QString &stored);
    static QString PasswordDisplay(const QString &stored);
    // Stores the new password of the current user / right as a hash (empty:
    // none); posts unless the row was being edited already.
    bool SetStartPassword(const QString &password);
    bool SetFunctionPassword(const QString &password);

    // Posts pending changes of both rows and refreshes the rights checker
    // when a right of the logged-in user was saved. False when a row was
    // refused or failed (the message was shown): it stays in its edit with
    // what was typed, nothing is closed.
    bool Close();
    // Drops the edits that could not be saved (a pending new user with
    // them), then ends as Close does.
    void Discard();
    // The column of the user row whose check (or unique key) refused the
    // last save ("KUERZEL", "NAME"); empty after any other outcome.
    const QString &RefusedField() const { return FRefusedField; }

    // The checks of a user row before it is written, in their order: the
    // message of the first that fails, empty when all pass.
    struct TCheck {
        QString Message;
        QString Field; // the column to focus
    };
    static TCheck CheckUser(const QString &kuerzel, const QString &name);
    // The first character upper case when the text is not empty and differs
    // (case ignored) from before.
    static QString CapitalisedChange(const QString &text, const QString &before);
    // "UserAdmin Error yyyy-mm-dd hh.nn.log" in the data folder (0600,
    // Windows-1252, CR LF, no password column), or empty when it could not
    // be written.
    static QString WriteErrorLog(const TDataSet &data, const QString &dataSetName, const QString &error);

private:
    std::array<TZNDBObject *, 2> BothObjects() const;
    void AssignDBObjects();
    void UserBeforeEdit();
    void UserNewRecord();
    void UserBeforePost();
    void UserAfterDBWrite();
    void UserAfterPost();
    bool ConfirmDelete();
    bool ConfirmSelfDelete();
    void EndAfterSelfDelete();
    void CheckAdminFlag();
    void PostError(TDataSet &data, const QString &name, EDatabaseError &error);
    void MoveSettings(const QString &from, const QString &to);
    bool PostObject(TZNDBObject &object);
    void EndClose();

    QWidget *FOwner;
    struct TObjects;
    std::unique_ptr<TObjects> FObjects;
    TUserData FBeforeEdit;
    bool FNewUserPending = false;
    bool FSelfDeleted = false;
    bool FLoggedRightSaved = false;
    bool FWasNew = false;
    QString FRenamedFrom;
    QString FRefusedField;
    QString FSortField;
    bool FSortDescending = false;
};

// The access choices of the field "Programmzugriff" (text and PROGRAMM code).
struct TPrgAccessItem {
    QString Text;
    int Code = 0;
};
QList<TPrgAccessItem> GetPrgAccessItems();
// The other program's name: "Kuvara" here, "Tessaro" for the mail product.
QString TheOtherProgram();
