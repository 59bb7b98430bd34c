/*
 * Shows the steps of opening the database in one shared window, kept in OpenDBLogSlot from
 * ShowOpenDBLog until CloseOpenDBLog. Changes of the step, the log view or the button view all end
 * in MakeMessage, which rebuilds the step list and stacks the visible parts from top to bottom.
 * The first logged message turns the log view on, and that same flag later makes CloseOpenDBLog
 * wait for the user instead of closing at once.
 */
#include "forms/opendblogfrm.h"

#include "base/screentext.h"
#include "controls/zdbackground.h"
#include "controls/zdhtmllabel.h"
#include "db/prgdata.h"
#include "forms/znmainrefs.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

namespace {

constexpr TColor OpenDBLogGradientStart = 16771022; // a light blue
constexpr int OpenDBLogTextLeft = 27;

// The one place that holds the window, returned by reference so that callers can replace it. As a
// QPointer it turns null by itself if the main window, being the parent, deletes the form first.
QPointer<TfrmOpenDBLog> &OpenDBLogSlot()
{
    static QPointer<TfrmOpenDBLog> form;
    return form;
}

QLabel *OpenDBLogLabel(QWidget *parent, const char *name, const QString &text, bool bold)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    // There is no layout in this window, so each label has to be given its size here.
    label->adjustSize();
    return label;
}

} // namespace

TfrmOpenDBLog::TfrmOpenDBLog(QWidget *parent)
    : QDialog(parent, Qt::FramelessWindowHint | Qt::Dialog)
{
    setObjectName(QStringLiteral("frmOpenDBLog"));
    resize(367, 228);
    bkgMain = new TzdBackGround(this);
    bkgMain->BkColor().SetColors(OpenDBLogGradientStart, clWhite, fsHorz);

    lblProgrammname = OpenDBLogLabel(this, "lblProgrammname", QGuiApplication::applicationDisplayName(), true);
    lblProgrammname->move(10, 8);
    // Dragging the title moves the window, which has no caption bar.
    lblProgrammname->installEventFilter(this);
    linSeparator = new QFrame(this);
    linSeparator->setObjectName(QStringLiteral("linSeparator"));
    linSeparator->setFrameShape(QFrame::HLine);
    linSeparator->setGeometry(1, 28, width() - 2, 1);
    lblInit = OpenDBLogLabel(this, "lblInit", QStringLiteral("Initialisiere Datenbank"), true);
    lblInit->move(OpenDBLogTextLeft, 36);
    // A long path, cut, leaves the window the size of a screen.
    lblDBName = OpenDBLogLabel(this, "lblDBName", ScreenPath(PrgData().Get_DBConnectionString()), false);
    lblDBName->move(OpenDBLogTextLeft, 54);
    lblMsg = new TzdHtmlLabel(this);
    lblMsg->setObjectName(QStringLiteral("lblMsg"));
    lblMsg->SetAutoSize(true);
    lblMsg->move(OpenDBLogTextLeft, 74);
    memLog = new QPlainTextEdit(this);
    memLog->setObjectName(QStringLiteral("memLog"));
    memLog->setReadOnly(true);
    memLog->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The top of 0 is provisional: MakeMessage places the memo below the step list when it is
    // shown. 34 leaves a margin of 17 on each side.
    memLog->setGeometry(17, 0, width() - 34, 89);
    memLog->hide();
    btnClose = new QPushButton(QStringLiteral("&Weiter"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setDefault(true);
    btnClose->resize(75, 25);
    btnClose->hide();
    connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);

    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    // Replaces the starting height with the one the contents need and gives the button its
    // horizontal place.
    MakeMessage();
}

void TfrmOpenDBLog::AddModes(const QStringList &captions)
{
    Modes << captions;
}

// The index is not checked against Modes; one outside the list, such as -1, simply marks no step
// as current.
void TfrmOpenDBLog::Set_Selected(int index)
{
    FSelected = index;
    MakeMessage();
}

void TfrmOpenDBLog::Log(const QString &text)
{
    Set_LogView(true);
    memLog->appendPlainText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void TfrmOpenDBLog::Set_LogView(bool value)
{
    // Log comes through here for every message; without this return each one would lay the window
    // out again.
    if (FLogView == value)
        return;
    FLogView = value;
    memLog->setVisible(value);
    MakeMessage();
}

void TfrmOpenDBLog::Set_ButtonView(bool value)
{
    if (FButtonView == value)
        return;
    FButtonView = value;
    btnClose->setVisible(value);
    MakeMessage();
    // isVisible is false for a child while the window itself is hidden, so the focus is set only
    // when the button is really on screen.
    if (value && btnClose->isVisible() && btnClose->isEnabled())
        btnClose->setFocus();
}

QString TfrmOpenDBLog::StepText() const
{
    QStringList lines;
    for (int i = 0; i < Modes.size(); ++i) {
        const bool current = i == FSelected;
        const QString arrow = QStringLiteral("<C:%1>%2</C>")
                                  .arg(current ? QStringLiteral("clMaroon") : QStringLiteral("clNavy"),
                                       QStringLiteral("->"));
        const QString caption = current ? QStringLiteral("<B>%1</B>").arg(Modes.at(i)) : Modes.at(i);
        lines << arrow + QLatin1Char(' ') + caption;
    }
    return lines.join(QStringLiteral("\r\n"));
}

// Every part is placed 10 pixels below the one before. A step list 48 high at 74 gives 74 + 48 +
// 10 = 132; the memo then goes there and makes it 132 + 89 + 10 = 231; the button goes to 231 and
// the window ends at 266. Hidden parts take no room.
void TfrmOpenDBLog::MakeMessage()
{
    lblMsg->SetCaption(StepText());
    lblMsg->adjustSize();
    // Comes before the stacking, which keeps the x that Widen gives the button and the width it
    // gives the window.
    Widen();
    int height = lblMsg->y() + lblMsg->height() + 10;
    if (FLogView) {
        memLog->move(memLog->x(), height);
        height += memLog->height() + 10;
    }
    if (FButtonView) {
        btnClose->move(btnClose->x(), height);
        height += btnClose->height() + 10;
    }
    resize(width(), height);
    update();
}

// Only ever widens, so the window does not jump back when a later text is shorter. 54 is the left
// text margin of 27 on both sides: a path 400 wide needs 454, and the separator then becomes 452
// and the memo 420.
void TfrmOpenDBLog::Widen()
{
    const int needed = std::max(lblDBName->sizeHint().width(), lblMsg->sizeHint().width()) + 54;
    if (width() < needed) {
        resize(needed, height());
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            move((screen->availableGeometry().width() - width()) / 2, y());
        linSeparator->setFixedWidth(width() - 2);
        memLog->setFixedWidth(width() - 34);
    }
    // Done even when the width stays, since nothing else sets the button's x: at a width of 367 it
    // is (367 - 75) / 2 = 146.
    btnClose->move((width() - btnClose->width()) / 2, btnClose->y());
}

void TfrmOpenDBLog::paintEvent(QPaintEvent *event)
{
    QDialog::paintEvent(event);
    // The one-pixel frame in the caption colour: the window has no border.
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Highlight));
    // A one-pixel pen draws the right and bottom lines just outside the given rectangle, so it is
    // made one smaller to keep them inside the window.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

bool TfrmOpenDBLog::eventFilter(QObject *watched, QEvent *event)
{
    // windowHandle is null until the native window exists, and without it there is nothing to
    // move. A press that starts a move is consumed here; other events go to the base class.
    if (watched == lblProgrammname && event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton && windowHandle()) {
        windowHandle()->startSystemMove();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

TfrmOpenDBLog *OpenDBLogForm()
{
    return OpenDBLogSlot();
}

void ShowOpenDBLog()
{
    // In front of the main window, not of every other program; the
    // questions of the steps come up in front of it.
    if (!OpenDBLogSlot())
        OpenDBLogSlot() = new TfrmOpenDBLog(MainWindowRefs().MainWindow);
    OpenDBLogSlot()->show();
}

void CloseOpenDBLog()
{
    TfrmOpenDBLog *form = OpenDBLogSlot();
    if (!form)
        return;
    if (form->Get_LogView()) {
        // The messages stay on screen until the user has read them.
        form->Set_ButtonView(true);
        // Qt ignores a change of modality while a window is visible, so it is hidden first and
        // exec shows it again as modal. exec returns for the button and also when the dialog is
        // dismissed with Escape.
        form->hide();
        form->exec();
    }
    // Emptied before the delete, so OpenDBLogForm already answers null while the form is being
    // destroyed.
    OpenDBLogSlot() = nullptr;
    delete form;
}
