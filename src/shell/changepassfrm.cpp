/*
 * Builds the password dialog in code, lays it out by hand and decides on OK whether the typed text
 * may be handed back. ChangePWDlg sets up a dialog, runs it modally and reads the password only
 * after it was accepted; the two functions after it merely fix the mode. The mode and the required
 * flag together steer captions and OK check, and the flag also sets the starting content of the
 * fields. Each refused OK goes through SetDefaults, so the user types both fields anew.
 */
#include "shell/changepassfrm.h"

#include "base/zdmsgbox.h"
#include "controls/zdbuttons.h"
#include "controls/zdhelpcontext.h"
#include "controls/zdlabel.h"
#include "controls/zdmsgboxpictures.h"
#include "shell/dialogcontrols.h"
#include "shell/userconsts.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <algorithm>

namespace {

constexpr int Margin = 10;
constexpr int FieldGap = 15;   // between the widest label and the fields
constexpr int FieldWidth = 150;
constexpr int RowHeight = 24;
constexpr int EditHeight = 19;
// Doubles as the mark for "no limit", which GetMaxPWSize reports as 0.
constexpr int NoLimit = 32767; // QLineEdit's own maximum

} // namespace

// The parent is the owner's top-level window, even when the owner is a control inside it.
TfrmChangePass::TfrmChangePass(QWidget *owner) : QDialog(owner ? owner->window() : nullptr)
{
    PrepareDialog(this, QStringLiteral("frmChangePass"), ChangePassHelpContext);
    // Until SetOrigPass says otherwise, the dialog behaves as if a password existed and asks
    // before clearing it.
    FOrigPass = S_DUMMYPASS();
    // Has to come first, as the calls below use the controls it creates.
    BuildControls();
    SetPassChangeMode(pcmStartPass); // the captions and the layout
    SetDefaults();
}

void TfrmChangePass::BuildControls()
{
    imgPassword = new QLabel(this);
    imgPassword->setObjectName(QStringLiteral("imgPassword"));
    AssignMBImage(imgPassword, MB_ICONPASSWORD, false);
    lblHeadline = NewLabel(this, QStringLiteral("lblHeadline"), QString()); // SetCaptions
    lblHeadline->SetAutoSize(false);
    lblHeadline->SetWordWrap(true);

    grpPassword = new QGroupBox(this);
    grpPassword->setObjectName(QStringLiteral("grpPassword"));
    lblUser = NewLabel(grpPassword, QStringLiteral("lblUser"), QStringLiteral("&Benutzer"));
    lblPassword = NewLabel(grpPassword, QStringLiteral("lblPassword"), QStringLiteral("Neues &Passwort"));
    lblPasswordRepeat =
        NewLabel(grpPassword, QStringLiteral("lblPasswordRepeat"), QStringLiteral("Pass&wort wiederholen"));
    edtUser = NewFramedEdit(grpPassword, QStringLiteral("edtUser"));
    edtUser->setEnabled(false);
    edtPassword = NewFramedEdit(grpPassword, QStringLiteral("edtPassword"));
    edtPasswordRepeat = NewFramedEdit(grpPassword, QStringLiteral("edtPasswordRepeat"));
    for (QLineEdit *edit : {edtPassword, edtPasswordRepeat}) {
        UsePasswordChar(edit);
        // The filter sees a key before the field does, which edtPasswordKeyPress needs to refuse
        // it with a message.
        edit->installEventFilter(this);
    }
    lblUser->SetFocusControl(edtUser);
    lblPassword->SetFocusControl(edtPassword);
    lblPasswordRepeat->SetFocusControl(edtPasswordRepeat);

    btnOK = NewOkButton(this, [this] { btnOKClick(); });
    btnCancel = NewCancelButton(this, QStringLiteral("&Abbrechen"), mrCancel);

}

void TfrmChangePass::SetPassChangeMode(TPassChangeMode mode)
{
    // The mode already has its default when the constructor calls this, so the still empty group
    // title marks the first call, which must set captions and layout all the same.
    if (mode == FPassChangeMode && !grpPassword->title().isEmpty())
        return;
    FPassChangeMode = mode;
    SetCaptions();
    // Also runs Realign, so a mode change needs no separate layout call.
    SetUserEdtVisible(mode == pcmStartPass);
}

void TfrmChangePass::SetPasswordRequired(bool required)
{
    // Set before the two calls below, because both read it.
    FPasswordRequired = required;
    SetCaptions();
    SetDefaults();
}

void TfrmChangePass::SetCaptions()
{
    // Takes precedence over the mode: a required password shows these texts in either mode.
    if (FPasswordRequired) {
        lblHeadline->SetCaption(QStringLiteral("Bitte legen Sie ein neues Passwort fest und bestätigen Sie es durch "
                                               "wiederholte Eingabe."));
        grpPassword->setTitle(QStringLiteral("Startpasswort festlegen"));
        return;
    }
    lblHeadline->SetCaption(QStringLiteral("Bitte geben Sie das neue Passwort ein und bestätigen Sie durch "
                                           "wiederholte Eingabe."));
    grpPassword->setTitle(FPassChangeMode == pcmStartPass ? QStringLiteral("Startpasswort ändern")
                                                          : QStringLiteral("Funktionspasswort ändern"));
}

bool TfrmChangePass::GetUserEdtVisible() const
{
    // isVisible would answer false until the dialog is on screen, but Realign needs the answer
    // earlier, while the dialog is being built.
    return !lblUser->isHidden();
}

void TfrmChangePass::SetUserEdtVisible(bool visible)
{
    lblUser->setVisible(visible);
    // Switches the edit's parent, not just the edit, so that what surrounds the field disappears
    // with it.
    edtUser->parentWidget()->setVisible(visible);
    Realign();
}

void TfrmChangePass::SetUserText(const QString &text)
{
    edtUser->setText(text);
}

int TfrmChangePass::GetMaxPWSize() const
{
    return edtPassword->maxLength() == NoLimit ? 0 : edtPassword->maxLength();
}

void TfrmChangePass::SetMaxPWSize(int size)
{
    // Both fields need the same limit, or a long password could never match its repetition.
    // QLineEdit cuts a text that is already longer.
    for (QLineEdit *edit : {edtPassword, edtPasswordRepeat})
        edit->setMaxLength(size > 0 ? size : NoLimit);
}

// The fields start 15 pixels right of the widest visible label; the group
// and the window are sized around them, the buttons right-aligned below.
void TfrmChangePass::Realign()
{
    QList<TzdLabel *> labels{lblPassword, lblPasswordRepeat};
    if (GetUserEdtVisible())
        labels.prepend(lblUser);
    int labelWidth = 0;
    for (TzdLabel *label : labels)
        labelWidth = std::max(labelWidth, label->sizeHint().width());
    // With a widest label of 120 pixels the fields start at 10 + 120 + 15 = 145, the group is 145
    // + 150 + 10 = 305 wide and the window 52 + 305 + 10 = 367.
    const int fieldLeft = Margin + labelWidth + FieldGap;
    int top = 20;
    auto placeRow = [&](TzdLabel *label, QLineEdit *edit) {
        label->move(Margin, top + 3);
        SetFramedEditGeometry(edit, QRect(fieldLeft, top, FieldWidth, EditHeight));
        top += RowHeight;
    };
    if (GetUserEdtVisible())
        placeRow(lblUser, edtUser);
    placeRow(lblPassword, edtPassword);
    placeRow(lblPasswordRepeat, edtPasswordRepeat);

    // Leaves a 32-pixel column for the picture with a margin on both sides, so group and headline
    // start at 52.
    const int left = 2 * Margin + 32;
    const int groupWidth = fieldLeft + FieldWidth + Margin;
    // After the rows, top stands at 20 + 24 per row: three rows give 92 and a height of 96, two
    // rows without the user give 68 and 72.
    grpPassword->setGeometry(left, 48, groupWidth, top + 4);
    imgPassword->move(Margin, Margin);
    lblHeadline->setGeometry(left, Margin, groupWidth, 34);
    // QRect's bottom is the last row inside, hence the + 1: with three rows the group ends at 48 +
    // 96 = 144 and the buttons start at 152.
    const int buttonTop = grpPassword->geometry().bottom() + 1 + 8;
    const int right = left + groupWidth;
    btnOK->setGeometry(right - 160, buttonTop, 75, 23);
    btnCancel->setGeometry(right - 75, buttonTop, 75, 23);
    // The size is fixed, so a change to a label's text or visibility needs another Realign.
    setFixedSize(right + Margin, buttonTop + 23 + Margin);
}

void TfrmChangePass::SetDefaults()
{
    edtPassword->clear();
    // Retyping is what the placeholder asks for; a first password has none to retype.
    edtPasswordRepeat->setText(FPasswordRequired ? QString() : S_DUMMYPASS());
    edtPassword->setFocus();
}

QString TfrmChangePass::Headline() const
{
    return lblHeadline->Caption();
}

QString TfrmChangePass::Password() const
{
    return edtPassword->text();
}

void TfrmChangePass::btnOKClick()
{
    const QString password = edtPassword->text();
    // Comes before the test for an empty password, so clearing one means emptying the repeat field
    // as well, placeholder included.
    if (password != edtPasswordRepeat->text()) {
        MsgBox(this,
               QStringLiteral("Das eingegebene Passwort unterscheidet sich von der\r\nwiederholten Eingabe.\r\n\r\n"
                              "Bitte versuchen Sie eine erneute Änderung."),
               MB_ICONERROR);
        SetDefaults();
        return;
    }
    if (!password.isEmpty()) {
        accept();
        return;
    }
    // From here on both fields are empty. A required password is refused outright, a missing
    // earlier one needs no question, and otherwise the user must confirm.
    if (FPasswordRequired) {
        MsgBox(this, QStringLiteral("Bitte geben Sie ein Passwort ein. Ohne Passwort ist keine Anmeldung möglich."),
               MB_ICONWARNING);
        SetDefaults();
        return;
    }
    if (FOrigPass.isEmpty()) {
        accept(); // there was none: nothing to clear
        return;
    }
    const QString question = FPassChangeMode == pcmStartPass
                                 ? QStringLiteral("Möchten Sie die Anwendung ohne Passwort starten?")
                                 : QStringLiteral("Möchten Sie diese Funktion ohne Passwortabfrage ausführen lassen?");
    if (MsgBox(this, question, MB_YESNO | MB_ICONQUESTION) == mrYes) {
        accept();
        return;
    }
    SetDefaults();
}

// A character typed into a full field is refused by the field; the user is told why.
bool TfrmChangePass::edtPasswordKeyPress(QLineEdit *edit, const QString &typed)
{
    // Keys without text and control characters pass, so Backspace (8) and Ctrl+V (22) still work
    // in a full field; a pasted text is cut by the field itself without a message.
    if (typed.isEmpty() || typed.at(0).unicode() <= 25 || edit->maxLength() == NoLimit)
        return false;
    // Selected text would be replaced by the typed character, so the field does not grow. With a
    // limit of 10 and ten characters, only an eleventh without a selection gets the message.
    if (edit->text().size() < edit->maxLength() || edit->hasSelectedText())
        return false;
    MsgBox(this, QStringLiteral("Die Länge des Passwortes ist auf %1 Zeichen begrenzt.").arg(edit->maxLength()),
           MB_ICONWARNING | MB_SOUND);
    return true;
}

bool TfrmChangePass::eventFilter(QObject *watched, QEvent *event)
{
    // The casts hold because the event is a key press and the watched object is one of the two
    // edits.
    if (event->type() == QEvent::KeyPress && (watched == edtPassword || watched == edtPasswordRepeat))
        if (edtPasswordKeyPress(static_cast<QLineEdit *>(watched), static_cast<QKeyEvent *>(event)->text()))
            return true;
    return QDialog::eventFilter(watched, event);
}

// ---- the dialog functions ---------------------------------------------------------------------

bool ChangePWDlg(QWidget *owner, const QString &userText, int maxLen, QString &password, TPassChangeMode mode,
                 bool required)
{
    TfrmChangePass dialog(owner);
    dialog.SetOrigPass(password);
    dialog.SetPassChangeMode(mode);
    dialog.SetMaxPWSize(maxLen);
    dialog.SetUserText(userText);
    // Called even for false and after the limit is set: it runs SetDefaults, which puts the fields
    // into their starting state under the final settings.
    dialog.SetPasswordRequired(required);
    // On cancel the caller's password stays untouched.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    password = dialog.Password();
    return true;
}

bool ChangeUserLoginPWDlg(QWidget *owner, const QString &userText, int maxLen, QString &password, bool required)
{
    return ChangePWDlg(owner, userText, maxLen, password, pcmStartPass, required);
}

bool ChangeFunctionPWDlg(QWidget *owner, int maxLen, QString &password)
{
    // No user name is needed, since this mode hides that row; required keeps its default false, so
    // a function password can be cleared.
    return ChangePWDlg(owner, QString(), maxLen, password, pcmFunctionPass);
}
