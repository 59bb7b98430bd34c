#pragma once
// The log-in dialog: the user chooses himself from the list of this
// program's users ("Vorname Name [KÜRZEL]") and types his password. Three
// wrong passwords end the dialog (and the program); each wrong one counts
// in the row's LOGINVERSUCHE. A successful log-in stamps LOGIN and the
// number of attempts into the row, on which the dialog's table object then
// stands for the caller.
//
// When this program has no user but the mail product has several, the list
// offers those, with a note on how to give them this program.
//
// ShowModal shows it in the middle of the screen and answers 1 logged in,
// 2 cancelled (or the chosen user vanished), 3 aborted (the third wrong
// password, after "Das Passwort wurde dreimal falsch eingegeben. Tessaro
// wird beendet."). The messages about a wrong password belong to the dialog
// and come up in front of it.

#include "db/znpoolobject.h"
#include "shell/proglogin.h"

#include <QDialog>

class QAbstractButton;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class TBenutzer;
class TzdButton;
class TzdHtmlLabel;
class TzdLabel;
class TzdPanel;

class TfrmLogin : public QDialog {
    Q_OBJECT
public:
    explicit TfrmLogin(QWidget *owner);
    ~TfrmLogin() override;

    // Without any user always cmTerminate.
    void SetCancelMode(TCancelMode mode);
    TCancelMode CancelMode() const { return FCancelMode; }
    // Preselects a user by record number or short code; empty: the last
    // user of this computer. Nothing when he is not in the list.
    void SetUserId(const QString &user);
    int ShowModal();
    // On the chosen user's row after a log-in.
    TBenutzer &Users() const { return *FUsers; }

    int Tries() const { return FTries; }
    QComboBox *UserList() const { return cbxUser; }
    QLineEdit *PasswordEdit() const { return edtPassword; }
    QAbstractButton *OkButton() const;
    QAbstractButton *CancelButton() const;
    QWidget *OtherProgramNote() const;
    QWidget *MandantLabel() const;

    // The headline of the dialog and of its warnings.
    static QString Headline();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void BuildControls();
    void Realign();
    void InitMandantView();
    void OpenTables();
    void LoadUserList();
    void UserListLoaded();
    void SelectValue(qint64 lfdnr);
    void SetEdtUserEnabled(bool enabled);
    void SetPanNoMoButAfUserVisible(bool visible);
    void FocusPassword();
    void btnOKClick();
    void WrongPassword();
    void NoUserChosen();
    void DlgLoginError();

    TZNObjHandle<TBenutzer> FUsers;
    qint64 FLastUser = 0;
    int FSelectIndex = -1;
    int FTries = 0;
    int FWarnings = 0;
    TCancelMode FCancelMode = cmCancel;
    bool FNoUsers = false;

    TzdPanel *panHeader = nullptr;
    QLabel *imgHeader = nullptr;
    TzdLabel *lblHeader = nullptr;
    QGroupBox *grpLogin = nullptr;
    TzdLabel *lblMandant = nullptr;
    TzdLabel *lblUser = nullptr;
    QComboBox *cbxUser = nullptr;
    TzdLabel *lblPassword = nullptr;
    QLineEdit *edtPassword = nullptr;
    TzdButton *btnOK = nullptr;
    TzdButton *btnCancel = nullptr;
    TzdPanel *panNoMoButAfUser = nullptr;
    QLabel *imgNoMoButAfUser = nullptr;
    TzdHtmlLabel *lblNoMoButAfUser = nullptr;
};
