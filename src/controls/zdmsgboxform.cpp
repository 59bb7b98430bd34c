/*
 * Builds a message box from a TMsgBoxRequest, runs it and hands back the answer. The constructor
 * creates the controls the request needs, measures them, passes the sizes to LayoutMsgBox and then
 * positions everything from the resulting FLayout. FLayout stays unchanged afterwards, and
 * resizing and painting keep using it as their reference. Keys reach HandleKey either through the
 * event filter on the child controls or through the box's own keyPressEvent. The result is
 * collected in FPressed, which ShowModal clears before the box runs and combines with the check
 * box at the end.
 */
#include "controls/zdmsgboxform.h"

#include "base/zdfonts.h"
#include "base/zdgraphics.h"
#include "base/zdmsgboxtext.h"
#include "base/zdsysutils.h"
#include "base/zdxputils.h"
#include "controls/zdbuttons.h"
#include "controls/zdcheckbox.h"
#include "controls/zdctrlhelpers.h"
#include "controls/zdhelpcontext.h"
#include "controls/zdhtmllabel.h"
#include "controls/zdlabel.h"
#include "controls/zdmsgboxpictures.h"
#include "controls/zdmsgboxsound.h"
#include "controls/zdscrollbox.h"
#include "controls/zdsizer.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QWindow>

namespace {

// The form colour is also the start of the gradient in paintEvent, so the area beside the picture
// runs into it without an edge. The text colour, shaded, also serves as the shadow of the message.
const TColor ChristmasFormColor = RGB(189, 220, 215);
const TColor ChristmasGradientEnd = RGB(133, 183, 217);
const TColor ChristmasTextColor = RGB(255, 238, 194);

// Falls back to the primary screen when there is no owner or the owner has no screen.
QScreen *ScreenOf(QWidget *owner)
{
    QScreen *screen = owner ? owner->screen() : nullptr;
    return screen ? screen : QGuiApplication::primaryScreen();
}

// The platform's text measuring: word break, tabs expanded, in a box as
// wide as half the screen; the labels draw with the same flags.
QSize MeasureText(const QFont &font, const QString &text, int maxWidth, bool showAccelChar)
{
    // The height starts at 0 because DT_CALCRECT asks for the extent and draws nothing.
    // showAccelChar has to match the label's own setting: with DT_NOPREFIX a "&" counts as a
    // character, without it as a mark that takes no room.
    TRect rect{0, 0, maxWidth, 0};
    CalcTextRect(font, text, rect, DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS | (showAccelChar ? 0 : DT_NOPREFIX));
    return QSize(rect.Right - rect.Left, rect.Bottom - rect.Top);
}

// The font comes in by value, so the caller's font stays as it is. With bold false a bold font is
// turned back to normal weight.
QFont BoldFont(QFont font, bool bold = true)
{
    font.setBold(bold);
    return font;
}

// The column matters only for a two-column request; otherwise the whole text is returned.
QString BoxColumnText(const TMsgBoxRequest &request, int column)
{
    return request.IsTwoColumn() ? GetListText(request.Text, column) : request.Text;
}

} // namespace

// The box comes back built but not yet shown. Without an owner it has no Qt parent that would
// delete it, so that is left to the caller.
TfrmMsgBox *TfrmMsgBox::CreateMsgBox(QWidget *owner, const QString &headline, const QString &text,
                                     const QString &caption, TMsgBoxFlags flags, int x, int y, int helpContext)
{
    return new TfrmMsgBox(TMsgBoxRequest::Modal(owner, headline, text, caption, flags, TPoint{x, y}, helpContext));
}

// The order of the steps matters. FLook decides which controls are made, Measure reads the
// finished labels, and the scroll box, texts, buttons and check box take their places from
// FLayout. The tab order and the key preview come after the controls they look up.
TfrmMsgBox::TfrmMsgBox(const TMsgBoxRequest &request)
    : QDialog(request.Owner ? request.Owner->window() : nullptr), FRequest(request)
{
    setObjectName(QStringLiteral("frmMsgBox"));
    FLook = MsgBoxLookOf(request.Flags, GetWindowsVersion(), GetWindowsScheme());
    BuildWindow();
    BuildPicture();
    BuildTitle();
    BuildTexts();
    FLayout = LayoutMsgBox(FRequest, FLook, Measure());
    if (FLayout.Scrolls)
        BuildScrollBox();
    // Has to follow BuildScrollBox: setParent moves a label to (0, 0) of its new parent, so a
    // geometry set earlier would be lost.
    PlaceTexts();
    BuildButtons();
    PlaceCheckBox();
    SetTabOrder();
    setFixedSize(FLayout.Client);
    if (FLayout.Scrolls) {
        // Only a box whose text scrolls can be made larger or smaller.
        setMinimumSize(FLayout.Client / 2);
        // setFixedSize has set the minimum and the maximum to the same size, so both are opened
        // again here. A client of 600 x 400 can then shrink to 300 x 200 and grow freely.
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        resize(FLayout.Client);
    }
    // Centring uses width() and height(), so the final size must be set by now.
    PlaceWindow();
    InstallKeyPreview();
    // Picks up the result of every way of ending the dialog through done(), so that Answer can
    // read it after the box has closed.
    connect(this, &QDialog::finished, this, [this](int result) { FPressed = result; });
    if (FLook.Flat)
        connect(qApp, &QGuiApplication::applicationStateChanged, this, [this] { UpdateActiveLook(); });
    UpdateActiveLook();
}

void TfrmMsgBox::BuildWindow()
{
    setWindowTitle(FRequest.Caption);
    SetHelpContext(this, FRequest.HelpContext); // F1 shows that topic
    setFont(QApplication::font());
    // The flat box has no system frame; BuildTitle and paintEvent supply the title and border
    // instead. For the others CustomizeWindowHint drops the default title bar buttons, which
    // leaves just the title.
    Qt::WindowFlags flags = FLook.Flat ? Qt::Dialog | Qt::FramelessWindowHint
                                       : Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    // Without any button only the window's own close button is left to close a modal box.
    if (!FLook.Flat && FRequest.IsModal && FRequest.Buttons.isEmpty())
        flags |= Qt::WindowCloseButtonHint;
    if (FRequest.StaysOnTop())
        flags |= Qt::WindowStaysOnTopHint;
    // Set before the box is first shown, because changing the flags of a visible window hides it.
    setWindowFlags(flags);
    setModal(FRequest.IsModal);
    UseDialogFace(this);
    if (FLook.Christmas || FLook.Themed) {
        QPalette p = palette();
        p.setColor(QPalette::Window, ColorToQColor(FLook.Christmas ? ChristmasFormColor : clWindow));
        setPalette(p);
    }
    // paintEvent covers the whole client area itself, so Qt need not fill it first.
    setAutoFillBackground(false);
}

// The picture must be assigned before Measure, which takes the label's size as it stands. Later
// steps test imgMsg for null before they use it, and new code should do the same.
void TfrmMsgBox::BuildPicture()
{
    imgMsg = new QLabel(this);
    imgMsg->setObjectName(QStringLiteral("imgMsg"));
    imgMsg->setAlignment(Qt::AlignCenter);
    imgMsg->setAttribute(Qt::WA_TranslucentBackground);
    AssignMBImage(imgMsg, FRequest.Flags, true);
    if (imgMsg && FLook.Flat)
        imgMsg->installEventFilter(this); // the picture drags the flat box
}

void TfrmMsgBox::BuildTitle()
{
    if (!FLook.Flat)
        return;
    lblTitle = new TzdLabel(this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitle->setFont(BoldFont(font()));
    lblTitle->SetAutoSize(false);
    lblTitle->SetCaption(FRequest.Caption);
    // The width of 100000 keeps word break from wrapping the caption. The accelerator flag is true
    // because a TzdLabel shows accelerators unless told otherwise.
    const QSize size = MeasureText(lblTitle->font(), FRequest.Caption, 100000, true);
    // The designed line height is the lower limit, so an empty caption still gives the title a
    // full line.
    lblTitle->resize(size.width(), qMax(size.height(), DesignedLineMetrics(lblTitle->font()).Height()));
    lblTitle->installEventFilter(this); // the title drags the flat box
}

void TfrmMsgBox::BuildTexts()
{
    // Accelerators stay switched on in the headline, so a "&" in it acts as a mark; Measure passes
    // true for that reason.
    if (!FRequest.Headline.isEmpty()) {
        lblHeadline = new TzdLabel(this);
        lblHeadline->setObjectName(QStringLiteral("lblHeadline"));
        lblHeadline->setFont(BoldFont(font()));
        lblHeadline->SetAutoSize(false);
        lblHeadline->SetWordWrap(true);
        lblHeadline->SetCaption(FRequest.Headline + QStringLiteral("\r\n")); // an empty line follows it
    }
    // Created even for an empty text, since Measure and PlaceTexts use lblMsgText without a null
    // test.
    lblMsgText = NewTextLabel(BoxColumnText(FRequest, 0), QStringLiteral("lblMsgText"), true);
    if (FRequest.IsTwoColumn())
        lblMsgText2 = NewTextLabel(BoxColumnText(FRequest, 1), QStringLiteral("lblMsgText2"), false);
    if (FRequest.ShowNeverShowAgain) {
        cbxNeverShowAgain = new TzdCheckBox(this);
        cbxNeverShowAgain->setObjectName(QStringLiteral("cbxNeverShowAgain"));
        cbxNeverShowAgain->SetTransparent(true);
        cbxNeverShowAgain->SetCaption(NeverShowAgainCaption()); // sizes itself to be measured
        // Switched off only after the caption has given the control its size; from here on the
        // geometry set in PlaceCheckBox counts.
        cbxNeverShowAgain->SetAutoSize(false);
    }
}

// Makes the label for one text column. A tagged text gets a label that finds its own size, which
// Measure reads back; a plain first column wraps and is measured by the box, while a plain second
// column keeps its lines unwrapped and sizes itself.
TzdCustomLabel *TfrmMsgBox::NewTextLabel(const QString &text, const QString &name, bool firstColumn)
{
    TzdCustomLabel *label = nullptr;
    if (FRequest.IsTaggedText()) {
        label = new TzdHtmlLabel(this); // sizes itself to the text
    } else {
        label = new TzdLabel(this);
        label->SetShowAccelChar(false); // "&" is shown as it is
        // The message is measured and sized by the box; the right column
        // sizes itself beside it.
        label->SetAutoSize(!firstColumn);
        label->SetWordWrap(firstColumn);
        if (FLook.Christmas) {
            label->SetShadowColor(ShadeColor(ChristmasTextColor, 65));
            label->SetShadowPos(spRightBottom);
        }
    }
    label->setObjectName(name);
    label->SetTransparent(true);
    label->setFont(BoldFont(font(), FRequest.IsBoldText()));
    if (FLook.Christmas)
        label->SetFontColor(ChristmasTextColor);
    label->SetCaption(text);
    return label;
}

// Collects the sizes LayoutMsgBox works with. Texts wrap at half of the full screen width, while
// the work area leaves out space taken by things such as the taskbar. Parts that were not created
// keep the default values of the structure.
TMsgBoxMeasures TfrmMsgBox::Measure() const
{
    TMsgBoxMeasures m;
    QScreen *screen = ScreenOf(FRequest.Owner);
    const int half = screen->geometry().width() / 2;
    m.WorkArea = screen->availableGeometry().size();
    if (lblTitle)
        m.Title = lblTitle->size();
    if (imgMsg)
        m.Picture = imgMsg->size();
    if (lblHeadline)
        m.Headline = MeasureText(lblHeadline->font(), lblHeadline->Caption(), half, true);
    if (FRequest.IsTaggedText()) {
        m.Text = lblMsgText->size();
    } else {
        m.Text = MeasureText(lblMsgText->font(), lblMsgText->Caption(), half, false);
        // MeasureText knows nothing of the shadow, so its offset is added in both directions. With
        // a shadow size of 1 a text of 200 x 40 becomes 201 x 41.
        if (lblMsgText->ShadowPos() != spNone)
            m.Text += QSize(lblMsgText->ShadowSize(), lblMsgText->ShadowSize());
    }
    if (lblMsgText2) {
        m.SecondColumn = lblMsgText2->size();
        m.ColumnGap = QFontMetrics(lblMsgText2->font()).horizontalAdvance(u' '); // a blank's width
    }
    m.CheckBoxHeight = 17;
    if (cbxNeverShowAgain)
        m.CheckBoxWidth = cbxNeverShowAgain->WidthWithFocusFrame();
    return m;
}

// Moves the message labels from the box into the scrolled content. The headline, picture and
// buttons remain children of the box and do not scroll.
void TfrmMsgBox::BuildScrollBox()
{
    sbxMsgText = new TzdScrollBox(this);
    sbxMsgText->setObjectName(QStringLiteral("sbxMsgText"));
    sbxMsgText->SetColor(clNone); // the box's own background shows through
    sbxMsgText->setGeometry(FLayout.ScrollBox);
    lblMsgText->setParent(sbxMsgText->Content());
    if (lblMsgText2)
        lblMsgText2->setParent(sbxMsgText->Content());
    sbxMsgText->viewport()->installEventFilter(this);
    Sizer = new TzdSizer(this);
    Sizer->setObjectName(QStringLiteral("Sizer"));
}

void TfrmMsgBox::PlaceTexts()
{
    if (imgMsg)
        imgMsg->setGeometry(FLayout.Picture);
    if (lblTitle)
        lblTitle->setGeometry(FLayout.Title);
    if (lblHeadline)
        lblHeadline->setGeometry(FLayout.Headline);
    lblMsgText->setGeometry(FLayout.Text);
    if (lblMsgText2)
        lblMsgText2->setGeometry(FLayout.SecondColumn);
}

// FButtons keeps the order of FRequest.Buttons. The same index is used for FLayout.Buttons,
// DefaultButton and CancelButton, so no button may be left out or sorted differently here.
void TfrmMsgBox::BuildButtons()
{
    const int defaultButton = FRequest.DefaultButton();
    for (int i = 0; i < FRequest.Buttons.size(); ++i) {
        const TMsgBoxButton &b = FRequest.Buttons[i];
        auto *button = new TzdButton(this);
        button->setObjectName(b.Name);
        button->SetCaption(b.Caption);
        button->SetModalResult(b.ModalResult); // a click closes the box with it
        // Enter and Escape are the box's own keys (the first marked button
        // takes them); only the look of the default button comes from here.
        // The default look moves with the focus (auto default), so that it
        // marks the one button Enter presses: a focused button, else the
        // default button.
        button->SetDefault(i == defaultButton);
        button->setGeometry(FLayout.Buttons[i]);
        // A button that is no tab stop can still take the focus by a mouse click.
        button->setFocusPolicy(b.TabStop ? Qt::StrongFocus : Qt::ClickFocus);
        FButtons << button;
    }
}

void TfrmMsgBox::PlaceCheckBox()
{
    if (!cbxNeverShowAgain)
        return;
    cbxNeverShowAgain->setGeometry(FLayout.CheckBox);
    cbxNeverShowAgain->SetTabStop(true);
    if (FLook.Flat)
        cbxNeverShowAgain->SetStyle(5);
}

// Finds the check box or a button by object name and answers null for other names, which the
// callers have to expect.
QWidget *TfrmMsgBox::Control(const QString &name) const
{
    if (cbxNeverShowAgain && name == cbxNeverShowAgain->objectName())
        return cbxNeverShowAgain;
    return Button(name);
}

// Names without a control are skipped and previous stays where it was, so the chain closes over
// the gap: for A, X, B with X missing, B follows A.
void TfrmMsgBox::SetTabOrder()
{
    QWidget *previous = nullptr;
    for (const QString &name : FRequest.TabOrder) {
        QWidget *w = Control(name);
        if (!w)
            continue;
        if (previous)
            QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

// Centres the box on the work area of the owner's screen, not over the owner itself. An area of
// 1920 x 1040 at the origin has its centre at (959, 519), so a box of 400 x 200 goes to (759,
// 419). A given position has negative coordinates raised to 0: (-20, 300) becomes (0, 300).
void TfrmMsgBox::PlaceWindow()
{
    if (FRequest.IsCentred()) {
        const QRect area = ScreenOf(FRequest.Owner)->availableGeometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    } else {
        move(qMax(0, FRequest.Position.X), qMax(0, FRequest.Position.Y));
    }
}

// findChildren goes down through all levels but sees only what exists now, so a control added
// later needs the filter installed separately. The picture, title and scroll viewport may already
// have it; Qt then moves the filter instead of calling it twice.
void TfrmMsgBox::InstallKeyPreview()
{
    // The box sees every key before its controls do.
    for (QWidget *w : findChildren<QWidget *>())
        w->installEventFilter(this);
}

int TfrmMsgBox::ShowModal()
{
    // Clears the result of an earlier run. While it is mrNone, closeEvent also knows that a modal
    // box has no answer yet.
    FPressed = mrNone;
    StayInFrontOfUsersWindow();
    exec();
    const TMsgBoxAnswer answer = Answer();
    return FRequest.Result(answer.ModalResult, answer.NeverShowAgain);
}

// A box without owner belongs to the window the user works in (a modal
// dialog, else the active window, such as the start-up log): it comes up in
// front of it and takes the focus from it. The window is not its parent,
// so that it may go (the title window after its ticks) while the box is up.
void TfrmMsgBox::StayInFrontOfUsersWindow()
{
    if (FRequest.Owner)
        return;
    QWidget *users = QApplication::activeModalWidget();
    if (!users)
        users = QApplication::activeWindow();
    // Without a platform window of its own the other window cannot serve as transient parent.
    if (!users || users == this || !users->windowHandle())
        return;
    winId(); // the box's own platform window, to be placed in front
    windowHandle()->setTransientParent(users->windowHandle());
}

TMsgBoxAnswer TfrmMsgBox::Answer() const
{
    return TMsgBoxAnswer{FPressed, NeverShowAgainTicked()};
}

bool TfrmMsgBox::NeverShowAgainTicked() const
{
    return cbxNeverShowAgain && cbxNeverShowAgain->Checked();
}

// Answers the first button with that object name, or null.
QAbstractButton *TfrmMsgBox::Button(const QString &name) const
{
    for (QAbstractButton *b : FButtons)
        if (b->objectName() == name)
            return b;
    return nullptr;
}

// Ends the box with a result that need not belong to a button. FPressed is set before done(), so
// code that runs during closing already finds the answer; the finished signal then stores the same
// value again.
void TfrmMsgBox::Press(int modalResult)
{
    FPressed = modalResult;
    done(modalResult);
}

void TfrmMsgBox::CopyToClipboard(bool messageOnly)
{
    QGuiApplication::clipboard()->setText(messageOnly ? GetLabelText(FRequest) : GetFormText(FRequest));
}

// ---- keys, wheel and mouse ----------------------------------------------------

bool TfrmMsgBox::eventFilter(QObject *watched, QEvent *event)
{
    // Returning true keeps the event from the control it was meant for. The filter sits on all
    // child controls, so the wheel scrolls the message even when the pointer is over a button, and
    // mouse events arrive from controls that cannot drag the box; DragWindow sorts those out.
    switch (event->type()) {
    case QEvent::KeyPress:
        if (HandleKey(static_cast<QKeyEvent *>(event)))
            return true;
        break;
    case QEvent::Wheel:
        if (sbxMsgText && ScrollByWheel(static_cast<QWheelEvent *>(event)))
            return true;
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        if (DragWindow(watched, event))
            return true;
        break;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

// Serves keys that arrive at the box itself, for instance when no control could take the focus in
// showEvent.
void TfrmMsgBox::keyPressEvent(QKeyEvent *event)
{
    if (!HandleKey(event))
        QDialog::keyPressEvent(event);
}

bool TfrmMsgBox::HandleKey(QKeyEvent *event)
{
    // The keypad flag is dropped so that keys of the numeric block count as pressed without a
    // modifier.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (mods == Qt::ControlModifier) {
        if (event->key() == Qt::Key_C || event->key() == Qt::Key_Insert) {
            CopyToClipboard(false);
            return true;
        }
        if (event->key() == Qt::Key_T) {
            CopyToClipboard(true);
            return true;
        }
    }
    // A button's underlined letter presses it without Alt, as such boxes do
    // ("N" for "&Nein"); the box has no field to type into.
    if ((mods & ~Qt::ShiftModifier) == Qt::NoModifier && PressButtonLetter(event->text()))
        return true;
    // These keys are taken whatever modifiers are held, so Ctrl+Enter works like Enter.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        PressEnter();
        return true;
    case Qt::Key_F1:
        // Without a help topic, or when it cannot be shown, F1 counts as not handled and is passed
        // on.
        return HelpContext(this) != 0 && ShowHelpContext(HelpContext(this));
    case Qt::Key_Escape:
        // Counts as handled even when nothing closes, so QDialog's own Escape handling, which
        // would reject the dialog, is not reached.
        PressEscape();
        return true;
    default:
        return false;
    }
}

bool TfrmMsgBox::PressButtonLetter(const QString &typed)
{
    // Keys that give no single letter or digit are left alone, so the space bar still reaches the
    // focused button.
    if (typed.size() != 1 || !typed.at(0).isLetterOrNumber())
        return false;
    for (QAbstractButton *b : FButtons) {
        const QString caption = b->text();
        const qsizetype mark = caption.indexOf(u'&');
        // "&&" stands for a visible ampersand, and a "&" at the end marks nothing. For "&Nein" the
        // mark is at 0 and the letter after it folds to "n", so both "n" and "N" press the button.
        // If two buttons share a letter, the first one is pressed.
        if (mark >= 0 && mark + 1 < caption.size() && caption.at(mark + 1) != u'&'
            && caption.at(mark + 1).toCaseFolded() == typed.at(0).toCaseFolded()) {
            b->click();
            return true;
        }
    }
    return false;
}

// A focused button goes before the default button. With neither, nothing happens, though HandleKey
// still treats the key as handled.
void TfrmMsgBox::PressEnter()
{
    for (QAbstractButton *b : FButtons)
        if (b->hasFocus()) {
            b->click();
            return;
        }
    const int i = FRequest.DefaultButton();
    if (i >= 0)
        FButtons[i]->click();
}

// A cancel button is clicked like any other, so its own modal result applies. Without one the box
// closes with EscapeResult, and if that is mrNone it stays open.
void TfrmMsgBox::PressEscape()
{
    const int i = FRequest.CancelButton();
    if (i >= 0)
        FButtons[i]->click();
    else if (FRequest.EscapeResult() != mrNone)
        Press(FRequest.EscapeResult());
}

bool TfrmMsgBox::ScrollByWheel(QWheelEvent *event)
{
    const QPoint delta = event->angleDelta();
    // Qt reports 120 units for one notch. The horizontal delta counts only when there is no
    // vertical one. A delta of 240 gives 2 notches; with 3 wheel lines and a single step of 16 the
    // bar moves back by 96, and setValue keeps it within its range.
    const int notches = (delta.y() != 0 ? delta.y() : delta.x()) / 120;
    if (notches == 0)
        return true;
    QScrollBar *bar = event->modifiers() & Qt::ShiftModifier ? sbxMsgText->horizontalScrollBar()
                                                             : sbxMsgText->verticalScrollBar();
    // One line per notch and per configured wheel line, up for a forward turn.
    bar->setValue(bar->value() - notches * QApplication::wheelScrollLines() * bar->singleStep());
    // Handled here, so the scroll area does not move a second time for the same turn.
    return true;
}

bool TfrmMsgBox::DragWindow(QObject *watched, QEvent *event)
{
    if (!FLook.Flat || (watched != lblTitle && watched != imgMsg))
        return false;
    auto *mouse = static_cast<QMouseEvent *>(event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (mouse->button() != Qt::LeftButton)
            return false;
        // The platform moves the window itself where it can. Otherwise the position is followed by
        // hand in the MouseMove branch.
        if (windowHandle() && windowHandle()->startSystemMove())
            return true;
        FDragging = true;
        // The distance from the box's corner to the mouse stays constant during the drag. With the
        // box at (100, 100) and a press at (130, 110) the offset is (30, 10); moving the mouse to
        // (200, 150) puts the box at (170, 140).
        FDragOffset = mouse->globalPosition().toPoint() - pos();
        return true;
    case QEvent::MouseMove:
        if (FDragging)
            move(mouse->globalPosition().toPoint() - FDragOffset);
        return FDragging;
    default:
        // The release ends the drag but is still passed on to the label.
        FDragging = false;
        return false;
    }
}

// ---- window -----------------------------------------------------------------

void TfrmMsgBox::closeEvent(QCloseEvent *event)
{
    // The box closes through its buttons only; a modal box without any
    // button closes like Escape.
    if (FRequest.IsModal && FPressed == mrNone) {
        if (FRequest.Buttons.isEmpty())
            Press(FRequest.EscapeResult());
        else
            event->ignore();
        return;
    }
    // Reached by a box that is not modal or already has its result.
    QDialog::closeEvent(event);
}

void TfrmMsgBox::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // If the named control does not exist, the box takes the focus itself, so that keys arrive in
    // keyPressEvent.
    QWidget *w = Control(FRequest.FocusedControl());
    if (w)
        w->setFocus(Qt::OtherFocusReason);
    else
        setFocus(Qt::OtherFocusReason);
    if (FRequest.PlaysSound())
        Beeep(FRequest.Flags);
}

void TfrmMsgBox::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // Buttons and check box keep their distance to the right and bottom
    // edges, the scroll box grows with the box, the flat title fits it.
    const QPoint shift(width() - FLayout.Client.width(), height() - FLayout.Client.height());
    // Each position is worked out from FLayout and not from the current one, so repeated resizing
    // adds up no errors. If a client of 400 x 200 grows to 460 x 230, shift is (60, 30) and a
    // button laid out at (150, 160) moves to (210, 190).
    for (int i = 0; i < FButtons.size(); ++i)
        FButtons[i]->move(FLayout.Buttons[i].topLeft() + shift);
    if (cbxNeverShowAgain)
        cbxNeverShowAgain->move(FLayout.CheckBox.topLeft() + shift);
    if (sbxMsgText)
        sbxMsgText->resize(FLayout.ScrollBox.size() + QSize(shift.x(), shift.y()));
    // Leaves the same margin on the right as on the left: with x at 8 and a width of 400 the title
    // becomes 384 wide.
    if (lblTitle)
        lblTitle->resize(width() - 2 * FLayout.Title.x(), lblTitle->height());
}

void TfrmMsgBox::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && FLook.Flat)
        UpdateActiveLook();
}

void TfrmMsgBox::UpdateActiveLook()
{
    if (!FLook.Flat)
        return;
    // The state is that of the whole program, so the box keeps its active look while another
    // window of the same program has the focus.
    FActive = QGuiApplication::applicationState() == Qt::ApplicationActive;
    if (lblTitle) {
        // Inactive: grey with a light shadow at the lower right.
        lblTitle->SetFontColor(FActive ? clWindowText : clGrayText);
        lblTitle->SetShadowPos(FActive ? spNone : spRightBottom);
    }
    // The frame and the line under the title take their colour from FActive and have to be painted
    // again.
    update();
}

// The looks are tested in a fixed order, flat before Christmas before themed, so the first one
// that is set decides the background.
void TfrmMsgBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const TRect client{0, 0, width(), height()};
    if (FLook.Flat) {
        GradientFillRect(painter, client, clWhite, NewColor(clBtnFace, 64), gdTopToBottom, height());
        const QColor frame = ColorToQColor(CL_FLATFORMFRAMES(FActive));
        painter.setPen(frame);
        // drawRect with a one-pixel pen covers one pixel more than the given width and height, so
        // the right and bottom edges need the -1 to stay inside.
        painter.drawRect(0, 0, width() - 1, height() - 1);
        if (lblTitle)
            painter.fillRect(QRect(1, FLayout.TopLine.y(), width() - 2, 1), frame);
    } else if (FLook.Christmas) {
        painter.fillRect(rect(), ColorToQColor(ChristmasFormColor));
        // QRect::bottom() is the last row inside the picture, so +1 gives the first row below it:
        // a picture at y 10 with height 48 ends at 57 and the gradient starts at 58. Without a
        // picture it starts at the top.
        const int top = FLayout.Picture.isEmpty() ? 0 : FLayout.Picture.bottom() + 1;
        GradientFillRect(painter, TRect{0, top, width(), height()}, ChristmasFormColor, ChristmasGradientEnd,
                         gdTopToBottom, height() - top);
    } else if (FLook.Themed) {
        painter.fillRect(rect(), ColorToQColor(clWindow));
        PaintVistaThemeDialog(painter, client, FLayout.BandHeight);
    } else {
        painter.fillRect(rect(), ColorToQColor(clBtnFace));
    }
}
