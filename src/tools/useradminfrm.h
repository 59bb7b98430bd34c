#pragma once
// TfrmUserAdmin: the modal window "Benutzerverwaltung" in which an
// administrator keeps the users (card and list above) and the rights of the
// current user (list below). The rules live in TUserAdmin (useradmin.h); the
// window shows its rows, carries the actions and keeps its rectangle and
// both lists' column layout per user:
//
//   CallUserAdminWindow(mainWindow);   // administrators only; shows it modally
//
// Stored layout: "UserAdmin.WndRect" (left;top;width;height) in the user's
// settings store and "UserAdmin.dbgUserFields" / "UserAdmin.dbgRightFields"
// in his blob store, one line "COLUMN=position;width" per column (width in
// characters). A negative or unreadable value keeps the designed one.

#include "forms/zngridview.h"

#include <QDialog>
#include <QStringList>
#include <memory>

class QAbstractItemModel;
class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QStackedWidget;
class QTabWidget;
class QTableView;
class QToolButton;
class TUserAdmin;
class TZNDBObject;
class TZNGridModel;
class TRightsProxy;
class TEditStateLink;

class TfrmUserAdmin : public QDialog {
    Q_OBJECT
public:
    explicit TfrmUserAdmin(QWidget *owner = nullptr);
    ~TfrmUserAdmin() override;

    TUserAdmin &Admin() const { return *FAdmin; }
    QTableView *UserGrid() const { return dbgUser; }
    QTableView *RightGrid() const { return dbgRight; }
    QAbstractItemModel *RightModel() const;
    QLineEdit *KuerzelEdit() const { return edtKuerzel; }
    QLineEdit *PasswordEdit() const { return edtPassword; }
    QAction *actUserInsert = nullptr;
    QAction *actUserEdit = nullptr;
    QAction *actUserPost = nullptr;
    // The tool bar's Edit/Save button: "Speichern" while the user or the
    // right row is in edit or insert, else "Ändern".
    QToolButton *btnEditSave = nullptr;
    QAction *actUserDelete = nullptr;
    QAction *actSetStartPassword = nullptr;
    QAction *actSetFunctionPassword = nullptr;
    QAction *actChangeChart = nullptr;
    QAction *actCreateRights_ActualUsr = nullptr;
    QAction *actCreateRights_All = nullptr;
    QAction *actUserRefresh = nullptr;
    QAction *actClose = nullptr;
    // Ctrl+F: "Benutzer suchen", or "Benutzerrecht suchen" while the right
    // list has the focus (locatedlg.h), in the focused list's current column.
    QAction *actFind = nullptr;
    // "Telefonnummer wählen": while the program can dial.
    QAction *actDialPhone = nullptr;
    // The record navigator of the users (tool bar, Ctrl+F11, F11, F12,
    // Ctrl+F12): the card's changes are saved before the move.
    QAction *actNavFirst = nullptr;
    QAction *actNavPrior = nullptr;
    QAction *actNavNext = nullptr;
    QAction *actNavLast = nullptr;
    // "?" / "Hilfe" (F1): the window's help topic.
    QAction *actHelp = nullptr;

    // The card's values go into the user row (which goes into edit).
    void CardToRow();
    // Whether the row of the view is the logged-in user's (drawn bold).
    bool IsBoldRow(int row) const;

    // The column layout lines of a list ("NAME=position;width") and their reading.
    static QStringList GridLayoutLines(const QTableView &grid, const TGridView &view);
    static void ApplyGridLayout(QTableView &grid, const TGridView &view, const QStringList &lines);

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void BuildControls();
    void BuildActions();
    void BuildNavigator();
    // Saves the user's changes, then moves to the row (First, Prior, ...).
    void MoveUser(void (TZNDBObject::*step)());
    void BuildCard(QWidget *page);
    void BuildGrids();
    void RowToCard();
    void UserChanged();
    void SaveCurrent();
    // After a refused save: the card, the focus in the field refused.
    void FocusRefusedField();
    // A refused row on closing by X or Escape: "Ja" drops it.
    bool MayDropRefused();
    void EditCurrent();
    // The Edit/Save button follows the state of the user and the right row.
    void UpdateEditSave();
    void DeleteCurrent();
    void Find();
    // The call window for the shown user's number, when he has one.
    void DialPhone();
    void ChangePassword(int tag);
    void RightClicked(const QModelIndex &index);
    void TitleClicked(int section);
    void LoadWindowSettings();
    void SaveWindowSettings();
    bool RightsFocused() const;

    std::unique_ptr<TUserAdmin> FAdmin;
    TGridView FUserView;
    TGridView FRightView;
    TZNGridModel *FUserModel = nullptr;
    TZNGridModel *FRightModel = nullptr;
    TRightsProxy *FRightProxy = nullptr;
    std::unique_ptr<TEditStateLink> FUserState, FRightState;
    bool FLoadingCard = false;
    bool FWritingCard = false; // CardToRow puts the row into edit
    bool FShown = false;

    QTabWidget *pgcUser = nullptr;
    QStackedWidget *pnlLower = nullptr;
    QTableView *dbgUser = nullptr;
    QTableView *dbgRight = nullptr;
    QLabel *lblStatus = nullptr;
    QLineEdit *edtKuerzel = nullptr;
    QLineEdit *edtVorname = nullptr;
    QLineEdit *edtName = nullptr;
    QLineEdit *edtAbteilung = nullptr;
    QLineEdit *edtTelefon = nullptr;
    QLineEdit *edtFax = nullptr;
    QLineEdit *edtEMail = nullptr;
    QLineEdit *edtPassword = nullptr;
    QCheckBox *chkAdmin = nullptr;
    QCheckBox *chkProtokoll = nullptr;
    QCheckBox *chkPrivat = nullptr;
    QComboBox *cbxProgramm = nullptr;
    QLabel *lblLogin = nullptr;
};

// Opens the window modally; nothing for a user without the administrator flag.
void CallUserAdminWindow(QWidget *owner);
