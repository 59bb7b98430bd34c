/*
 * Runs a log-in from the user list to the result code. The constructor sets up in a fixed order:
 * controls, table, list, selection, layout. A click on OK then looks the chosen record up again,
 * checks the typed password against its row and, when the matter is settled, ends the dialog
 * through done(), whose code ShowModal hands to the caller. FTries counts the attempts and decides
 * between another try and the end. The list, the search and the check all move FUsers, so code
 * that needs a certain row finds it first.
 */
#include "shell/loginfrm.h"

#include "controls/formhelpers.h"
#include "controls/zdbuttons.h"
#include "controls/zdhelpcontext.h"
#include "controls/zdhtmllabel.h"
#include "controls/zdlabel.h"
#include "base/zdmsgbox.h"
#include "controls/zdmsgboxpictures.h"
#include "controls/zdpanel.h"
#include "base/zdstr.h"
#include "db/prgdata.h"
#include "schema/btobj_system.h"
#include "shell/dialogcontrols.h"
#include "shell/passwordcheck.h"
#include "schema/userpassword.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolTip>
#include <algorithm>

namespace {

constexpr int LoginMargin = 10;
constexpr int HeaderHeight = 56;
constexpr int DesignWidth = 330;
constexpr int LoginEditHeight = 21;
constexpr int BalloonMilliseconds = 5000;
constexpr int LoginHelpContext = 9200;
constexpr TColor HeaderColor = RGB(0, 84, 147);

} // namespace

QString TfrmLogin::Headline()
{
    return QStringLiteral("Bitte geben Sie Ihre Benutzerkennung\r\nund Ihr Passwort ein.");
}

TfrmLogin::TfrmLogin(QWidget *owner) : QDialog(owner ? owner->window() : nullptr)
{
    PrepareDialog(this, QStringLiteral("frmLogin"), LoginHelpContext);
    // Qt holds back the resize event of a window not yet shown, so Realign does not run here
    // before the controls exist.
    resize(DesignWidth, 200);
    BuildControls();
    InitMandantView();
    // Gives the cancel button the caption BuildControls left empty; UserListLoaded may still turn
    // the mode into cmTerminate.
    SetCancelMode(cmCancel);
    // Each change of the row in a transaction of its own, the row read
    // again and locked while it is changed.
    FUsers = TBenutzer::GetObjHandle();
    FUsers->AutoTransaction = true;
    FUsers->AutoRefresh = true;
    FUsers->AutoLock = true;
    OpenTables();
    UserListLoaded();
    // Last, since the height depends on whether the company label and the note were hidden above.
    Realign();
}

TfrmLogin::~TfrmLogin() = default;

void TfrmLogin::BuildControls()
{
    panHeader = new TzdPanel(this);
    panHeader->setObjectName(QStringLiteral("panHeader"));
    panHeader->SetBevelOuter(bvNone);
    panHeader->SetParentBackground(false);
    panHeader->SetColor(HeaderColor);
    imgHeader = new QLabel(panHeader);
    imgHeader->setObjectName(QStringLiteral("imgHeader"));
    AssignMBImage(imgHeader, MB_ICONPASSWORD, false);
    lblHeader = NewLabel(panHeader, QStringLiteral("lblHeader"), Headline());
    lblHeader->SetTransparent(true);
    lblHeader->SetFontColor(clWhite);
    QFont bold = font();
    bold.setBold(true);
    lblHeader->setFont(bold);

    grpLogin = new QGroupBox(this);
    grpLogin->setObjectName(QStringLiteral("grpLogin"));
    lblMandant = NewLabel(grpLogin, QStringLiteral("lblMandant"), QString());
    // A company's name as written: "Müller & Söhne" marks no key letter.
    lblMandant->SetShowAccelChar(false);
    lblUser = NewLabel(grpLogin, QStringLiteral("lblUser"), QStringLiteral("&Benutzerkennung"));
    cbxUser = new QComboBox(grpLogin);
    cbxUser->setObjectName(QStringLiteral("cbxUser"));
    cbxUser->setEditable(false);
    cbxUser->setMaxVisibleItems(20);
    lblUser->SetFocusControl(cbxUser);
    lblPassword = NewLabel(grpLogin, QStringLiteral("lblPassword"), QStringLiteral("&Passwort"));
    edtPassword = NewFramedEdit(grpLogin, QStringLiteral("edtPassword"));
    UsePasswordChar(edtPassword);
    lblPassword->SetFocusControl(edtPassword);

    btnOK = NewOkButton(this, [this] { btnOKClick(); });
    btnCancel = NewCancelButton(this, QString(), LoginCancelled); // its caption follows the cancel mode

    panNoMoButAfUser = new TzdPanel(this);
    panNoMoButAfUser->setObjectName(QStringLiteral("panNoMoButAfUser"));
    panNoMoButAfUser->SetBevelOuter(bvNone);
    imgNoMoButAfUser = new QLabel(panNoMoButAfUser);
    AssignMBImage(imgNoMoButAfUser, MB_ICONINFORMATION, false);
    lblNoMoButAfUser = new TzdHtmlLabel(panNoMoButAfUser);
    lblNoMoButAfUser->setObjectName(QStringLiteral("lblNoMoButAfUser"));
    lblNoMoButAfUser->SetCaption(UsersOfOtherProg());
    panNoMoButAfUser->hide();

}

QAbstractButton *TfrmLogin::OkButton() const { return btnOK; }
QAbstractButton *TfrmLogin::CancelButton() const { return btnCancel; }
QWidget *TfrmLogin::OtherProgramNote() const { return panNoMoButAfUser; }
QWidget *TfrmLogin::MandantLabel() const { return lblMandant; }

// ---- layout ------------------------------------------------------------------------------------

// Fixed height; the group and the buttons follow the width.
void TfrmLogin::Realign()
{
    // isHidden() tells what was hidden on purpose; isVisible() would be false for everything while
    // the dialog itself is not on screen, as in the constructor. A note 400 wide asks for 3 * 10 +
    // 32 + 400 = 462, more than the 330 of the design.
    const int minimum = panNoMoButAfUser->isHidden()
                            ? DesignWidth
                            : std::max(DesignWidth, 3 * LoginMargin + 32 + lblNoMoButAfUser->sizeHint().width());
    const int w = std::max(width(), minimum);
    panHeader->setGeometry(0, 0, w, HeaderHeight);
    imgHeader->move(LoginMargin, (HeaderHeight - 32) / 2);
    lblHeader->move(LoginMargin + 32 + LoginMargin, (HeaderHeight - lblHeader->sizeHint().height()) / 2);

    // Both labels share a column as wide as the wider one, so the fields line up: with 90 they
    // start at 10 + 90 + 15 = 115, and a dialog 330 wide gives them 310 - 115 - 10 = 185.
    const int labelWidth = std::max(lblUser->sizeHint().width(), lblPassword->sizeHint().width());
    const int fieldLeft = LoginMargin + labelWidth + 15;
    int top = 16;
    if (!lblMandant->isHidden()) {
        lblMandant->move(fieldLeft, top);
        top += 20;
    }
    const int groupWidth = w - 2 * LoginMargin;
    const int fieldWidth = groupWidth - fieldLeft - LoginMargin;
    lblUser->move(LoginMargin, top + 3);
    cbxUser->setGeometry(fieldLeft, top, fieldWidth, LoginEditHeight);
    top += 28;
    lblPassword->move(LoginMargin, top + 3);
    SetFramedEditGeometry(edtPassword, QRect(fieldLeft, top, fieldWidth, LoginEditHeight));
    top += 28;
    grpLogin->setGeometry(LoginMargin, HeaderHeight + 6, groupWidth, top + 2);

    // QRect::bottom() is the last row inside, hence the + 1. Without company label and note the
    // group is 74 high from 62 on, the buttons stand at 144 and the dialog is 144 + 23 + 10 = 177
    // high.
    int bottom = grpLogin->geometry().bottom() + 1 + 8;
    btnOK->setGeometry(w - LoginMargin - 160, bottom, 75, 23);
    btnCancel->setGeometry(w - LoginMargin - 75, bottom, 75, 23);
    bottom += 23 + LoginMargin;
    if (!panNoMoButAfUser->isHidden()) {
        lblNoMoButAfUser->setGeometry(QRect(QPoint(LoginMargin + 32 + LoginMargin, LoginMargin), lblNoMoButAfUser->sizeHint()));
        const int noteHeight = std::max(32, lblNoMoButAfUser->sizeHint().height()) + 2 * LoginMargin;
        panNoMoButAfUser->setGeometry(0, bottom, w, noteHeight);
        imgNoMoButAfUser->move(LoginMargin, LoginMargin);
        bottom += noteHeight;
    }
    // Called from resizeEvent, these may raise another resize event; that pass finds the same
    // height and a sufficient width, so the recursion stops.
    setMinimumWidth(minimum);
    setFixedHeight(bottom);
    if (width() < w)
        resize(w, bottom);
}

void TfrmLogin::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    Realign();
}

void TfrmLogin::InitMandantView()
{
    const TPrgData &prg = PrgData();
    if (prg.Mandanten.Count() < 2) {
        lblMandant->hide();
        return;
    }
    lblMandant->SetCaption(prg.Mandant);
    lblMandant->setToolTip(QStringLiteral("%1: %2 (%3)")
                               .arg(QStringLiteral("Aktueller Mandant"), prg.Mandant, prg.Get_DBConnectionString()));
}

void TfrmLogin::SetCancelMode(TCancelMode mode)
{
    // Without any user there is nothing to go back to: cancelling ends the program.
    FCancelMode = FNoUsers ? cmTerminate : mode;
    btnCancel->SetCaption(FCancelMode == cmCancel ? QStringLiteral("&Abbrechen") : QStringLiteral("&Beenden"));
}

void TfrmLogin::SetEdtUserEnabled(bool enabled)
{
    lblUser->setEnabled(enabled);
    cbxUser->setEnabled(enabled);
}

void TfrmLogin::SetPanNoMoButAfUserVisible(bool visible)
{
    panNoMoButAfUser->setVisible(visible);
}

// ---- the list -----------------------------------------------------------------------------------

void TfrmLogin::OpenTables()
{
    // First the filter with true, and only if it yields no row the one with false, together with
    // the note. When that counts nothing either, the list stays empty and UserListLoaded deals
    // with it.
    SetPrgUsrFilter(*FUsers, true);
    FUsers->Open();
    if (!FUsers->IsEmpty()) {
        SetPanNoMoButAfUserVisible(false);
        LoadUserList();
        return;
    }
    SetPrgUsrFilter(*FUsers, false);
    if (FUsers->GetCount() == 0)
        return;
    SetPanNoMoButAfUserVisible(true);
    FUsers->Open();
    LoadUserList();
}

void TfrmLogin::LoadUserList()
{
    cbxUser->clear();
    FSelectIndex = -1;
    for (FUsers->First(); !FUsers->Eof(); FUsers->Next()) {
        const QString text = CalcNames(
            {FUsers->Get_VORNAME().trimmed(), FUsers->Get_NAME().trimmed(), BracketString(FUsers->Get_KUERZEL().trimmed(), 1)});
        if (text.isEmpty())
            continue;
        // The record number travels as item data; SelectValue and btnOKClick go by it, so two
        // entries with the same text stay apart.
        cbxUser->addItem(text, qint64(FUsers->Get_LFDNR()));
        if (FUsers->Get_LFDNR() == FLastUser)
            FSelectIndex = cbxUser->count() - 1;
    }
    // A combo box selects the first item added to it when empty; this undoes that, so nobody is
    // chosen by accident.
    cbxUser->setCurrentIndex(-1);
}

void TfrmLogin::UserListLoaded()
{
    if (cbxUser->count() == 0) {
        cbxUser->addItem(BracketString(QStringLiteral("kein Benutzer definiert"), 0), qint64(0));
        FSelectIndex = 0;
        SetEdtUserEnabled(false);
        // Set before the call below, and kept: a caller who later asks for cmCancel still gets
        // cmTerminate.
        FNoUsers = true;
        SetCancelMode(cmTerminate);
    } else if (cbxUser->count() == 1 && FSelectIndex < 0) {
        // A single user is chosen at once; with several and none preselected the index stays -1,
        // and OK leads to NoUserChosen until one is picked.
        FSelectIndex = 0;
    }
    cbxUser->setCurrentIndex(FSelectIndex);
    FocusPassword();
}

void TfrmLogin::SelectValue(qint64 lfdnr)
{
    const int index = cbxUser->findData(lfdnr);
    if (index >= 0)
        cbxUser->setCurrentIndex(index);
}

void TfrmLogin::SetUserId(const QString &user)
{
    QString wanted = user.trimmed();
    if (wanted.isEmpty())
        wanted = LoadLastUser();
    bool isNumber = false;
    // Digits are taken as a record number, anything else as a short code: "17" means record 17,
    // "abc" is looked up. The search may move FUsers; btnOKClick finds its row anew.
    qint64 lfdnr = wanted.toLongLong(&isNumber);
    if (!isNumber)
        lfdnr = FUsers->FindKuerzel(wanted) ? FUsers->Get_LFDNR() : 0;
    // 0 stands for no user found; with nobody selected currentData() also reads as 0.
    if (lfdnr == 0 || lfdnr == cbxUser->currentData().toLongLong())
        return;
    FLastUser = lfdnr;
    SelectValue(lfdnr);
    FocusPassword();
}

void TfrmLogin::FocusPassword()
{
    if (edtPassword->isEnabled())
        edtPassword->setFocus();
}

// ---- confirming ---------------------------------------------------------------------------------

int TfrmLogin::ShowModal()
{
    // In the middle of the screen, whatever window stands behind it at the start.
    RecenterForm(this);
    const int result = exec();
    // Closed by Escape or the window's own button: cancelled.
    return result == LoginSucceeded || result == LoginAborted ? result : LoginCancelled;
}

void TfrmLogin::btnOKClick()
{
    try {
        // Counted before the check, so the first password is judged with FTries at 1: wrong at 1
        // or 2 leaves the dialog open, wrong at 3 ends it.
        ++FTries;
        FUsers->Open();
        if (FUsers->IsEmpty()) {
            // No user of either program to log in (they vanished meanwhile).
            if (FTries > 2)
                done(LoginAborted);
            else
                DlgLoginError();
            return;
        }
        if (cbxUser->currentIndex() < 0) {
            --FTries; // choosing nobody costs no attempt
            NoUserChosen();
            return;
        }
        // Puts FUsers on the chosen row, on which the check, the Edit calls and later the caller's
        // Users() rely. A record gone since the list was filled cancels the log-in.
        if (!FUsers->FindLfdnr(cbxUser->currentData().toLongLong())) {
            done(LoginCancelled);
            return;
        }
        const QString typed = edtPassword->text();
        const QString stored = FUsers->Get_PASSWORT();
        if (!StoredPasswordMatches(stored, typed, QStringLiteral("Benutzer ") + FUsers->Get_KUERZEL())) {
            WrongPassword();
            return;
        }
        FUsers->Edit();
        FUsers->Set_LOGIN(QDateTime::currentDateTime());
        // Replaces the count where WrongPassword adds to it: one wrong try and then the right one
        // leave 2 here.
        FUsers->Set_LOGINVERSUCHE(FTries);
        if (PasswordRehashDue(stored))
            FUsers->Set_PASSWORT(MakePasswordHash(typed));
        FUsers->Post();
        // After Post, so success is reported only once the row is stored; if Post throws, the
        // catch below keeps the dialog open.
        done(LoginSucceeded);
    } catch (const std::exception &e) {
        // The dialog stays open; the user may try again.
        MsgError(this, QString::fromUtf8(e.what()));
    }
}

void TfrmLogin::WrongPassword()
{
    if (FTries > 2) {
        // The caller ends the program: the user learns why before it goes.
        MsgBox(this, QStringLiteral("Das Passwort wurde dreimal falsch eingegeben. Tessaro wird beendet."),
               MB_OK | MB_ICONERROR);
        done(LoginAborted);
        return;
    }
    FUsers->Edit();
    FUsers->Set_LOGINVERSUCHE(FUsers->Get_LOGINVERSUCHE() + 1);
    FUsers->Post();
    DlgLoginError();
}

void TfrmLogin::NoUserChosen()
{
    // Grows more urgent each time: the first warning is plain, the second bold, from the third on
    // bold with a sound.
    TMsgBoxFlags flags = MB_ICONWARNING;
    if (FWarnings >= 1)
        flags |= MB_BOLDTEXT;
    if (FWarnings >= 2)
        flags |= MB_SOUND;
    ++FWarnings;
    MsgBox(this, Headline(), flags);
    cbxUser->setFocus();
}

void TfrmLogin::DlgLoginError()
{
    // Both callers stop at the third try, so FTries is 1 or 2 here and left is 2 or 1; the
    // singular text belongs to FTries == 2.
    const int left = 3 - FTries;
    // What went wrong first, then what to do and how often it may be tried.
    const QString text = QStringLiteral("Das Passwort ist falsch.\r\n") + Headline() + QStringLiteral("\r\n\r\n")
                         + (FTries == 2 ? QStringLiteral("Sie haben noch %1 Versuch.")
                                        : QStringLiteral("Sie haben noch %1 Versuche."))
                               .arg(left);
    const TPrgData &prg = PrgData();
    if (prg.PVNGE(1, 9, 0) || prg.PVNGE(2, 3, 5))
        QToolTip::showText(edtPassword->mapToGlobal(QPoint(0, edtPassword->height())), text, edtPassword, QRect(),
                           BalloonMilliseconds);
    else
        MsgBox(this, text, MB_ICONERROR);
    FocusPassword();
    // Selected, so that the next key typed replaces the wrong password.
    edtPassword->selectAll();
}
