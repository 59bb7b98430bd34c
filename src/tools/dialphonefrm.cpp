/*
 * Shows an always-on-top window that dials a number through FDial, times the call and starts a
 * contact, task or e-mail for it. OpenDialPhone creates the window; Waehlen hands the number over,
 * and CallConnected, CallIdle and DialFailed then bring buttons and timers in line with the call.
 * tmrWarten limits the wait for an answer, while tmrDauer counts the talk. The labels for begin,
 * duration and end are the only store of these times: the methods parse them back with
 * kTimeFormat. Minimised or put aside for a follow-up, the window is hidden and comes back through
 * its button in the main window's taskbar.
 */
#include "tools/dialphonefrm.h"

#include "base/exceptions.h"
#include "base/sendmail.h"
#include "base/stringlist.h"
#include "base/zdmsgbox.h"
#include "controls/verovecontrols.h"
#include "controls/zdhelpcontext.h"
#include "forms/moduleregistry.h"
#include "base/imagelist.h"
#include "forms/znbaseactionimages.h"
#include "forms/znbasemdifrm.h"
#include "forms/znmainrefs.h"
#include "model/btobj_addresses.h"
#include "schema/btsetupbinobj.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"
#include "shell/btkvcommands.h"
#include "shell/btkvcommunicate.h"
#include "tools/useradminfrm.h"

#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QDateTime>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

namespace {

// Used both to write the time labels and to parse them back, so one format has to serve both
// directions. A label that doesn't match it counts as "no time yet".
const QString kTimeFormat = QStringLiteral("hh:mm:ss");
constexpr int kDialImage = 15;

// Keeps the contact editor's objects until the editor goes: they were taken
// from their pools for it alone.
class TKontaktObjekte : public QObject {
public:
    // As a child of the editor this object is deleted by Qt after the editor's own destructor body
    // has run, so the editor can use both objects until its very end. Only then do the handles let
    // go of them.
    TKontaktObjekte(QObject *editor, TZNObjHandle<TAdressen> adresse, TZNObjHandle<TKontakte> kontakt)
        : QObject(editor), FAdresse(std::move(adresse)), FKontakt(std::move(kontakt))
    {
    }

private:
    TZNObjHandle<TAdressen> FAdresse;
    TZNObjHandle<TKontakte> FKontakt;
};

// Applied to both objects of a new contact before they are opened.
void EditSwitches(TZNDBObject &object)
{
    object.AutoTransaction = true;
    object.AutoLock = true;
    object.AutoRefresh = true;
}

QLabel *Label(const QString &name, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

// Expands in width only, so that buttons placed in one column come out equally wide whatever their
// text.
QToolButton *SpeedButton(const QString &name, const QString &text, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(text);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return button;
}

} // namespace

// CreateControls has to come first, as the settings read below go straight to tmrWarten,
// FDetailPanel and btnDetail. FDial stays null when TAPI is not enabled; the window still opens
// then, and Waehlen shows a message instead of dialling.
TfrmDialPhone::TfrmDialPhone(const TDialPhoneArgs &args, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint
                           | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                           | Qt::WindowCloseButtonHint),
      FArgs(args)
{
    setObjectName(QStringLiteral("frmDialPhone"));
    // Closing destroys the window, hiding does not. A pointer got from OpenDialPhone is therefore
    // invalid once the user has closed it.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Telefonnummer wählen"));
    SetHelpContext(this, 1220);
    CreateControls();
    // The setting is in seconds, the timer in milliseconds: 30 becomes 30000. Without the setting
    // the interval keeps its 0 from CreateControls, which Waehlen takes as "no limit".
    if (UserSetup().ReadBool(QStringLiteral("TelTimeout")))
        tmrWarten->setInterval(UserSetup().ReadInteger(QStringLiteral("TelTimeoutValue")) * 1000);
    ShowDetail(UserSetup().ReadBool(QStringLiteral("TelDetailedStatus")));
    if (!UserSetup().ReadBool(QStringLiteral("TelDetailedStatus")))
        btnDetail->setText(QString());
    PlacePhoneIcon();
    if (TAPIEnabled()) {
        FDial = &CreateTAPIDial();
        FDial->SetView(this);
    }
    // The button exists only when follow-ups were asked for. An address number of 0 means there is
    // no address to attach a contact to; NeuerKontakt checks the same again.
    if (btnNeuerKontakt)
        btnNeuerKontakt->setEnabled(FArgs.AdressenLfdnr != 0);
}

TfrmDialPhone::~TfrmDialPhone()
{
    // Let go only if this window is still the view: another one may have been set since, and it
    // must keep receiving the call's progress.
    if (FDial && FDial->View() == this)
        FDial->SetView(nullptr);
    // The button is a child of the taskbar, not of this window, so it would stay behind with a
    // click that leads nowhere.
    delete panPhoneIcon.data();
    // No exception may leave a destructor. isVisibleTo asks whether the panel would show if the
    // window did; plain isVisible would be false here because the window itself is already hidden,
    // and the choice would be lost.
    try {
        if (SetupStoresExist())
            UserSetup().WriteBool(QStringLiteral("TelDetailedStatus"), FDetailPanel->isVisibleTo(this));
    } catch (const Exception &) {
        // The company went meanwhile; the choice is not worth an error.
    }
}

void TfrmDialPhone::CreateControls()
{
    auto *row = new QHBoxLayout(this);
    // The window always takes the size its contents ask for, so it grows and shrinks by itself
    // when ShowDetail shows or hides the detail panel.
    row->setSizeConstraint(QLayout::SetFixedSize);
    auto *column = new QVBoxLayout;
    row->addLayout(column);
    column->addWidget(CreateDataGroup());
    column->addWidget(CreateTimerGroup());
    FStatusPanel = new QWidget(this);
    auto *status = new QHBoxLayout(FStatusPanel);
    status->setContentsMargins(0, 0, 0, 0);
    panStatus = Label(QStringLiteral("panStatus"), QString(), FStatusPanel);
    panStatus->setFrameShape(QFrame::Panel);
    panStatus->setFrameShadow(QFrame::Sunken);
    btnDetail = new QToolButton(FStatusPanel);
    btnDetail->setObjectName(QStringLiteral("btnDetail"));
    connect(btnDetail, &QToolButton::clicked, this, [this] { DetailToggle(); });
    status->addWidget(panStatus, 1);
    status->addWidget(btnDetail);
    column->addWidget(FStatusPanel);
    FDetailPanel = new QWidget(this);
    FStatusLayout = new QVBoxLayout(FDetailPanel);
    FStatusLayout->setContentsMargins(0, 0, 0, 0);
    memStatus = new QPlainTextEdit(FDetailPanel);
    memStatus->setObjectName(QStringLiteral("memStatus"));
    memStatus->setReadOnly(true);
    memStatus->setFixedHeight(90);
    FStatusLayout->addWidget(memStatus);
    column->addWidget(FDetailPanel);
    column->addWidget(CreateButtons());
    row->addWidget(CreateFollowUps(), 0, Qt::AlignTop);

    tmrDauer = new QTimer(this);
    tmrDauer->setObjectName(QStringLiteral("tmrDauer"));
    tmrDauer->setInterval(1000);
    connect(tmrDauer, &QTimer::timeout, this, [this] { TimerTick(); });
    tmrWarten = new QTimer(this);
    tmrWarten->setObjectName(QStringLiteral("tmrWarten"));
    // A QTimer with interval 0 would fire as soon as events are handled; Waehlen therefore starts
    // this one only when the interval is above 0.
    tmrWarten->setInterval(0);
    connect(tmrWarten, &QTimer::timeout, this, [this] { Guarded([this] { WartezeitUeberschritten(); }); });
}

// Each line of FArgs.Info is a caption and a value parted by a tab: "Ort\tKiel" gives the caption
// "Ort" and the bold value "Kiel". A line without a tab becomes a caption with an empty value.
// index counts the rows and ends up as the row of the phone number, so two info lines put it in
// row 2.
QWidget *TfrmDialPhone::CreateDataGroup()
{
    grpAngerufener = new QGroupBox(QStringLiteral("Angerufener"), this);
    grpAngerufener->setObjectName(QStringLiteral("grpAngerufener"));
    if (!FArgs.Titel.trimmed().isEmpty())
        grpAngerufener->setTitle(QLatin1Char(' ') + FArgs.Titel + QLatin1Char(' '));
    auto *grid = new QGridLayout(grpAngerufener);
    int index = 0;
    for (const QString &line : FArgs.Info) {
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        const QString label = tab < 0 ? line : line.left(tab);
        const QString value = tab < 0 ? QString() : line.mid(tab + 1).trimmed();
        grid->addWidget(Label(QStringLiteral("lbl_L%1").arg(index), label, grpAngerufener), index, 0);
        QLabel *wert = Label(QStringLiteral("lbl_D%1").arg(index), value, grpAngerufener);
        QFont bold = wert->font();
        bold.setBold(true);
        wert->setFont(bold);
        grid->addWidget(wert, index, 1);
        ++index;
    }
    grid->addWidget(Label(QStringLiteral("lblTelefonnummer"), QStringLiteral("Telefonnummer"), grpAngerufener), index, 0);
    comPhone = new QComboBox(grpAngerufener);
    comPhone->setObjectName(QStringLiteral("comPhone"));
    comPhone->setEditable(true);
    TStringList nummern;
    nummern.SetCommaText(FArgs.Nummern);
    QStringList items = nummern.ToQStringList();
    // The number to dial is always on offer: when the list lacks it, it goes to the top. The box
    // is editable, and Waehlen reads its text, so a number typed by hand is dialled as well.
    if (!items.contains(FArgs.Nummer))
        items.prepend(FArgs.Nummer);
    comPhone->addItems(items);
    comPhone->setCurrentText(FArgs.Nummer);
    grid->addWidget(comPhone, index, 1);
    grid->setColumnStretch(1, 1);
    return grpAngerufener;
}

QWidget *TfrmDialPhone::CreateTimerGroup()
{
    auto *group = new QGroupBox(this);
    group->setObjectName(QStringLiteral("grpTimer"));
    auto *grid = new QGridLayout(group);
    // The tables hold the addresses of the member pointers, so the loops below can create the
    // widgets and fill the members in one go. The texts pass through fromUtf8 because of their
    // umlauts.
    const std::pair<const char *, QLabel **> rows[] = {
        {"Gesprächsbeginn", &lblBeginn}, {"Gesprächsdauer", &lblDauer}, {"Gesprächsende", &lblEnde}};
    int row = 0;
    for (const auto &[caption, target] : rows) {
        grid->addWidget(new QLabel(QString::fromUtf8(caption), group), row, 0);
        *target = new QLabel(group);
        grid->addWidget(*target, row++, 1);
    }
    lblBeginn->setObjectName(QStringLiteral("lblBeginn"));
    lblDauer->setObjectName(QStringLiteral("lblDauer"));
    lblEnde->setObjectName(QStringLiteral("lblEnde"));
    lblDauer->setText(QStringLiteral("00:00:00"));
    auto *buttons = new QHBoxLayout;
    const std::tuple<QToolButton **, const char *, const char *, const char *> knoepfe[] = {
        {&btnTimerStart, "btnTimerStart", "Start", "Gesprächszeitmesser starten"},
        {&btnTimerStop, "btnTimerStop", "Stop", "Gesprächszeitmesser anhalten"},
        {&btnTimerReset, "btnTimerReset", "Neu", "Gesprächszeitmesser neu starten"}};
    for (const auto &[target, name, text, hint] : knoepfe) {
        *target = SpeedButton(QLatin1String(name), QString::fromUtf8(text), group);
        (*target)->setToolTip(QString::fromUtf8(hint));
        buttons->addWidget(*target);
    }
    connect(btnTimerStart, &QToolButton::clicked, this, [this] { TimerStart(); });
    connect(btnTimerStop, &QToolButton::clicked, this, [this] { TimerStop(); });
    connect(btnTimerReset, &QToolButton::clicked, this, [this] { TimerReset(); });
    // Column 2, spanning all three label rows.
    grid->addLayout(buttons, 0, 2, 3, 1);
    return group;
}

QWidget *TfrmDialPhone::CreateButtons()
{
    auto *panel = new QWidget(this);
    auto *row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    // The target is a reference to the member pointer, so the call itself sets btnWaehlen and the
    // others. The buttons are added to the row in the order of the calls.
    const auto button = [&](QPushButton *&target, const char *name, const char *text) {
        target = new QPushButton(QString::fromUtf8(text), panel);
        target->setObjectName(QLatin1String(name));
        row->addWidget(target);
    };
    button(btnWaehlen, "btnWaehlen", "&Wählen");
    button(btnAuflegen, "btnAuflegen", "&Auflegen");
    button(btnSchliessen, "btnSchliessen", "S&chließen");
    button(btnHilfe, "btnHilfe", "&Hilfe");
    btnWaehlen->setDefault(true);
    btnAuflegen->setEnabled(false);
    // Dialling and hanging up can raise, and an exception must not pass through Qt's signal
    // handling; Guarded stops it here.
    connect(btnWaehlen, &QPushButton::clicked, this, [this] { Guarded([this] { Waehlen(); }); });
    connect(btnAuflegen, &QPushButton::clicked, this, [this] { Guarded([this] { Auflegen(); }); });
    connect(btnSchliessen, &QPushButton::clicked, this, &QWidget::close);
    connect(btnHilfe, &QPushButton::clicked, this, [] { ShowHelp(); });
    return panel;
}

// Depending on FArgs the buttons may not be created at all, and their members then stay null. Code
// outside this method has to test them before use, as the constructor does with btnNeuerKontakt.
QWidget *TfrmDialPhone::CreateFollowUps()
{
    auto *panel = new QWidget(this);
    auto *column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    if (FArgs.Folgeaktionen) {
        btnNeuerKontakt = SpeedButton(QStringLiteral("btnNeuerKontakt"), QStringLiteral("Neuer &Kontakt"), panel);
        btnNeueAufgabe = SpeedButton(QStringLiteral("btnNeueAufgabe"), QStringLiteral("Neue A&ufgabe"), panel);
        column->addWidget(btnNeuerKontakt);
        column->addWidget(btnNeueAufgabe);
        connect(btnNeuerKontakt, &QToolButton::clicked, this, [this] { Guarded([this] { NeuerKontakt(); }); });
        connect(btnNeueAufgabe, &QToolButton::clicked, this, [this] { Guarded([this] { NeueAufgabe(); }); });
    }
    // Without the other two the e-mail button takes the first place; without
    // an address to write to it goes too.
    if (FArgs.Folgeaktionen || !FArgs.EMail.trimmed().isEmpty()) {
        btnNeueEMail = SpeedButton(QStringLiteral("btnNeueEMail"), QStringLiteral("Neue E-Mai&l"), panel);
        column->addWidget(btnNeueEMail);
        connect(btnNeueEMail, &QToolButton::clicked, this, [this] { Guarded([this] { NeueEMail(); }); });
    }
    column->addStretch();
    // The e-mail button is created whenever the other two are, so it alone tells whether the panel
    // holds anything.
    panel->setVisible(btnNeueEMail != nullptr);
    return panel;
}

// Without a taskbar or its layout no button is made and panPhoneIcon stays null. The connections
// use this window as their context, so they end with it.
void TfrmDialPhone::PlacePhoneIcon()
{
    QWidget *taskbar = MainWindowRefs().Taskbar;
    if (!taskbar || !taskbar->layout())
        return;
    panPhoneIcon = new QToolButton(taskbar);
    panPhoneIcon->setObjectName(QStringLiteral("panPhoneIcon"));
    // The picture of the list windows' dial action.
    panPhoneIcon->setIcon(QIcon(QPixmap::fromImage(BaseActionImages()->Image(kDialImage))));
    panPhoneIcon->setToolTip(QStringLiteral("Telefonnummer wählen"));
    panPhoneIcon->setAutoRaise(true);
    // Owned by the button, so it goes when the destructor deletes the button.
    auto *menu = new QMenu(panPhoneIcon);
    menu->addAction(QStringLiteral("In den Vordergrund bringen..."), this, [this] { BringToFront(); });
    panPhoneIcon->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(panPhoneIcon, &QToolButton::customContextMenuRequested, menu,
            [this, menu](const QPoint &at) { menu->popup(panPhoneIcon->mapToGlobal(at)); });
    connect(panPhoneIcon, &QToolButton::clicked, this, [this] { BringToFront(); });
    // After the stretch: right-aligned, beside no list window's button.
    taskbar->layout()->addWidget(panPhoneIcon);
}

// Runs an action started by a button or timer and ends its exceptions here. EAbort stays silent;
// any other Exception goes to the status line, the log and a message box. What the action did
// before it raised is not undone, so actions have to leave the buttons and timers consistent
// themselves.
template <class F>
void TfrmDialPhone::Guarded(F &&action)
{
    try {
        action();
    } catch (const EAbort &) {
        // The message, if any, was shown where the action stopped.
    } catch (const Exception &e) {
        StatusMsg(e.Message());
        MsgError(e.Message());
    }
}

// The line shows only the latest text, while memStatus collects them. An empty text clears the
// line but adds nothing to the log.
void TfrmDialPhone::StatusMsg(const QString &text)
{
    panStatus->setText(text);
    panStatus->setToolTip(text);
    if (!text.trimmed().isEmpty())
        memStatus->appendPlainText(text);
}

// The talk counts from 00:00:00 with the current time as its begin, even if the user had started
// the timer by hand before. Stopping tmrWarten is essential: left running, it would hang up the
// established call.
void TfrmDialPhone::CallConnected()
{
    TimerReset();
    tmrWarten->stop();
    tmrDauer->start();
}

// Brings the window back to where a number can be dialled. TimerStop runs even if the call was
// never connected; with no begin noted it enters the current time, and begin and end are then the
// same.
void TfrmDialPhone::CallIdle()
{
    TimerStop();
    // Nothing is waiting for an answer any more.
    tmrWarten->stop();
    btnAuflegen->setEnabled(false);
    btnWaehlen->setEnabled(true);
}

// The wait ends here, or WartezeitUeberschritten would later report a timeout for a call that has
// already failed.
void TfrmDialPhone::DialFailed(bool inUse)
{
    tmrWarten->stop();
    btnAuflegen->setEnabled(inUse);
    btnWaehlen->setEnabled(false);
}

// The log is cleared first, so it covers one attempt. BeforeDialPhone comes before the timer
// starts, so the time it takes is not counted as waiting. When it or DialPhone raises EAbort, the
// buttons stay as they were and the user can correct the number and dial again; the exception goes
// on to Guarded.
void TfrmDialPhone::Waehlen()
{
    if (!FDial) {
        MsgNoTApi();
        return;
    }
    memStatus->clear();
    try {
        FDial->BeforeDialPhone(comPhone->currentText());
        if (tmrWarten->interval() > 0)
            tmrWarten->start();
        FDial->DialPhone(comPhone->currentText());
    } catch (const EAbort &) {
        // A refused number must not time out later.
        tmrWarten->stop();
        throw;
    }
    btnAuflegen->setEnabled(true);
    btnWaehlen->setEnabled(false);
}

// Only drops the line. The buttons are left alone here; CallIdle switches them back.
void TfrmDialPhone::Auflegen()
{
    if (FDial)
        FDial->znTAPI.LineDrop();
}

void TfrmDialPhone::WartezeitUeberschritten()
{
    // A QTimer repeats until stopped; without this the message and the hang-up would come again
    // after each interval.
    tmrWarten->stop();
    StatusMsg(QStringLiteral("Die eingestellte Wartezeit wurde überschritten."));
    Auflegen();
}

// The arrow shows what the next click does: « folds the shown panel away, » opens it.
void TfrmDialPhone::ShowDetail(bool shown)
{
    FDetailPanel->setVisible(shown);
    btnDetail->setText(shown ? QStringLiteral("«") : QStringLiteral("»"));
}

void TfrmDialPhone::DetailToggle()
{
    ShowDetail(!FDetailPanel->isVisibleTo(this));
}

// Adds one second to the duration read from the label: "00:00:59" becomes "00:01:00". An
// unreadable label counts as zero, and after 23:59:59 the count begins again at 00:00:00.
void TfrmDialPhone::TimerTick()
{
    QTime dauer = QTime::fromString(lblDauer->text(), kTimeFormat);
    if (!dauer.isValid())
        dauer = QTime(0, 0);
    lblDauer->setText(dauer.addSecs(1).toString(kTimeFormat));
}

void TfrmDialPhone::TimerReset()
{
    // Whether it was counting is noted before the stop: a running timer goes on from zero with a
    // full first second, a stopped one stays stopped.
    const bool running = tmrDauer->isActive();
    tmrDauer->stop();
    lblBeginn->setText(QTime::currentTime().toString(kTimeFormat));
    lblDauer->setText(QStringLiteral("00:00:00"));
    lblEnde->clear();
    if (running)
        tmrDauer->start();
}

// Resumes rather than restarts: a begin already noted and the duration so far are kept. Only the
// end is cleared, as it no longer holds.
void TfrmDialPhone::TimerStart()
{
    if (lblBeginn->text().trimmed().isEmpty())
        lblBeginn->setText(QTime::currentTime().toString(kTimeFormat));
    lblEnde->clear();
    tmrDauer->start();
}

// The end is the begin plus the counted duration, not the time of day: 10:00:00 and 00:02:30 give
// 10:02:30. A pause between TimerStop and TimerStart is thus left out of the end as well. Past
// midnight the time wraps round.
void TfrmDialPhone::TimerStop()
{
    tmrDauer->stop();
    QTime beginn = QTime::fromString(lblBeginn->text(), kTimeFormat);
    if (!beginn.isValid()) {
        beginn = QTime::currentTime();
        lblBeginn->setText(beginn.toString(kTimeFormat));
    }
    QTime dauer = QTime::fromString(lblDauer->text(), kTimeFormat);
    if (!dauer.isValid())
        dauer = QTime(0, 0);
    lblEnde->setText(beginn.addSecs(QTime(0, 0).secsTo(dauer)).toString(kTimeFormat));
}

// Staying on top, the window would cover the editor that opens next. It is minimised before it is
// hidden so that BringToFront finds it minimised and restores it with showNormal.
void TfrmDialPhone::HideForFollowUp()
{
    showMinimized();
    hide();
}

// Opens the contact editor on a new, empty contact linked to the address, then fills in what the
// call tells. Both checks come before the window is hidden, so it stays in view when there is
// nothing to open.
void TfrmDialPhone::NeuerKontakt()
{
    const TFormClass *editor = ModuleRegistry().FindWindowClass(QStringLiteral("TfrmKontakteEdit"));
    if (!editor || FArgs.AdressenLfdnr == 0)
        return;
    HideForFollowUp();
    TZNObjHandle<TAdressen> adresse = TAdressen::GetObjHandle();
    TZNObjHandle<TKontakte> kontakt = TKontakte::GetObjHandle();
    EditSwitches(*adresse);
    EditSwitches(*kontakt);
    adresse->OpenLfdnr(FArgs.AdressenLfdnr);
    kontakt->OpenEmpty();
    // Taken while the handle still holds the object: the handle is moved away below and must not
    // be used after that, but the object itself stays where it is.
    TKontakte &neu = *kontakt;
    TfrmZNBaseMDI *dialog = GetMDIDialog(*editor, nullptr, kontakt.get(), 0, nullptr, adresse.get(), nullptr, 2);
    // The handles still own both objects at this point and release them on return.
    if (!dialog)
        return;
    // From here on the editor owns the objects through this child, which is why the new object is
    // not kept in a variable.
    new TKontaktObjekte(dialog, std::move(adresse), std::move(kontakt));
    // The label gives the duration counted so far, so a contact made during the call gets the time
    // up to this moment.
    QTime dauer = QTime::fromString(lblDauer->text(), kTimeFormat);
    neu.Set_KONTAKTART(QStringLiteral("Anruf"));
    neu.Set_EINGANGAUSGANG(QStringLiteral("A"));
    neu.Set_DAUER(TimeToMin(dauer.isValid() ? dauer : QTime(0, 0)));
    neu.Set_KONTAKTMIT(FArgs.AP);
}

// Creates nothing itself: it sends a command that carries only the address number, which may be 0.
void TfrmDialPhone::NeueAufgabe()
{
    HideForFollowUp();
    SendOrRunBrelvikPrgMessage(BrelvikRowMail, MakeParamCmd(bcNewTaskByAdr, FArgs.AdressenLfdnr));
}

// With no user administration window in view the e-mail is made at once. Otherwise the user is
// asked first, since that window has to close for it; on a "no" no mail is made, and this window
// stays hidden until its taskbar button is used.
void TfrmDialPhone::NeueEMail()
{
    HideForFollowUp();
    TfrmUserAdmin *admin = nullptr;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *found = qobject_cast<TfrmUserAdmin *>(widget); found && found->isVisible())
            admin = found;
    if (!admin) {
        SendMail(FArgs.EMail);
        return;
    }
    const QString question = QStringLiteral("Das Fenster \"%1\" wird geschlossen.\r\nAnschließend wird eine E-Mail "
                                            "erzeugt.\r\n\r\nMöchten Sie diesen Vorgang fortsetzen?")
                                 .arg(admin->windowTitle());
    if (MsgBox(nullptr, question, MB_YESNO | MB_ICONQUESTION) != mrYes)
        return;
    // Hidden now but closed only at the end: this window must first be detached if it is a child,
    // and the mail made. setParent gets the current flags because without them Qt would drop the
    // window type and the stay-on-top setting.
    admin->hide();
    // Made from that window, the call window would go with it.
    if (parentWidget() == admin)
        setParent(nullptr, windowFlags());
    SendMail(FArgs.EMail);
    admin->close();
}

// Handles both hidden states: minimised by the user or HideForFollowUp, where show alone would
// bring it back still minimised, and simply hidden or covered by other windows.
void TfrmDialPhone::BringToFront()
{
    if (isMinimized())
        showNormal();
    show();
    raise();
    activateWindow();
}

void TfrmDialPhone::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The hiding waits until Qt is done with the state change instead of happening in the middle
    // of it. With this window as the context the call is dropped if the window is gone by then.
    if (event->type() == QEvent::WindowStateChange && isMinimized())
        QTimer::singleShot(0, this, [this] { hide(); });
}

void TfrmDialPhone::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        ShowHelp();
        return;
    }
    QWidget::keyPressEvent(event);
}

// The caller doesn't delete the window; it deletes itself when closed.
TfrmDialPhone *OpenDialPhone(const TDialPhoneArgs &args)
{
    // Opened from a modal window (the user administration) it belongs to
    // that window, else the modal window would keep the user from it.
    auto *window = new TfrmDialPhone(args, QApplication::activeModalWidget());
    window->show();
    // Moved after show, when the layout has given the window its final size. In an area of 1920 x
    // 1040 at 0,0 a window of 400 x 300 goes to 959 - 199 = 760 and 519 - 149 = 370.
    window->move(window->screen()->availableGeometry().center() - window->rect().center());
    return window;
}
