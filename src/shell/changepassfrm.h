#pragma once
// The password dialog: an administrator sets or clears a user's log-in
// password ("Startpasswort") or the function password of one right
// ("Funktionspasswort"). The new password is typed twice; clearing a
// password that existed asks first. The dialog only hands the new text
// back; the caller stores it (as a hash, schema/userpassword.h).
//
//   QString password = hadPassword ? S_DUMMYPASS() : QString();
//   if (ChangeUserLoginPWDlg(this, "Anna Berg", UserPasswordMaxLength, password))
//       ... store StoredPasswordForm(password) ...
//
// The repeat field starts with the placeholder of a stored password, so
// that it must be retyped: OK at once reports the mismatch.

#include <QDialog>

class QAbstractButton;
class QGroupBox;
class QLabel;
class QLineEdit;
class TzdLabel;

enum TPassChangeMode { pcmStartPass, pcmFunctionPass };

// The longest password the user administration takes.
inline constexpr int UserPasswordMaxLength = 10;
// The dialog's help topic.
inline constexpr int ChangePassHelpContext = 9300;

class TfrmChangePass : public QDialog {
    Q_OBJECT
public:
    explicit TfrmChangePass(QWidget *owner);

    TPassChangeMode PassChangeMode() const { return FPassChangeMode; }
    void SetPassChangeMode(TPassChangeMode mode);
    // 0: any length. With a limit, typing past it is refused with a warning.
    int GetMaxPWSize() const;
    void SetMaxPWSize(int size);
    bool GetUserEdtVisible() const;
    void SetUserEdtVisible(bool visible);
    void SetUserText(const QString &text);
    // Whether the user or right had a password before (any text: yes).
    void SetOrigPass(const QString &password) { FOrigPass = password; }
    // A new password that must not be empty (the first administrator's):
    // both fields start empty, and the heading and the group say that a
    // password is set now; an empty one is refused.
    void SetPasswordRequired(bool required);
    // Both fields as they start: the first empty, the repeat field the
    // placeholder (empty for a required new password).
    void SetDefaults();
    QString Password() const;

    QLineEdit *PasswordEdit() const { return edtPassword; }
    QLineEdit *RepeatEdit() const { return edtPasswordRepeat; }
    QLineEdit *UserEdit() const { return edtUser; }
    QGroupBox *Group() const { return grpPassword; }
    QString Headline() const;
    QAbstractButton *OkButton() const { return btnOK; }
    QAbstractButton *CancelButton() const { return btnCancel; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void BuildControls();
    void SetCaptions();
    void Realign();
    void btnOKClick();
    bool edtPasswordKeyPress(QLineEdit *edit, const QString &typed);
    void SetFrameColor(QLineEdit *edit, bool focused);

    TPassChangeMode FPassChangeMode = pcmStartPass;
    QString FOrigPass;
    bool FPasswordRequired = false;

    QLabel *imgPassword = nullptr;
    TzdLabel *lblHeadline = nullptr;
    QGroupBox *grpPassword = nullptr;
    TzdLabel *lblUser = nullptr;
    TzdLabel *lblPassword = nullptr;
    TzdLabel *lblPasswordRepeat = nullptr;
    QLineEdit *edtUser = nullptr;
    QLineEdit *edtPassword = nullptr;
    QLineEdit *edtPasswordRepeat = nullptr;
    QAbstractButton *btnOK = nullptr;
    QAbstractButton *btnCancel = nullptr;
};

// Shows the dialog. password: in, any text when there was a password
// before; out, on OK, the new password (empty: none). False when cancelled.
bool ChangePWDlg(QWidget *owner, const QString &userText, int maxLen, QString &password, TPassChangeMode mode,
                 bool required = false);
bool ChangeUserLoginPWDlg(QWidget *owner, const QString &userText, int maxLen, QString &password,
                          bool required = false);
bool ChangeFunctionPWDlg(QWidget *owner, int maxLen, QString &password);
