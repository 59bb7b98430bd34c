/*
 * Builds and runs a modal dialog that asks for one line of text. The constructor creates the
 * controls, lays them out around the measured prompt and then places the window, in that order,
 * because placing needs the size and sizing needs the controls. ShowModal waits until the dialog
 * is closed and returns FPressed; Answer then reads the text and the check box from the controls,
 * which still exist. The size found by Arrange is kept in FDesignClient, from which resizeEvent
 * lays out a widened window.
 */
#include "controls/zdinputdlgform.h"

#include "base/zdgraphics.h"
#include "controls/zdbuttons.h"
#include "controls/zdcheckbox.h"
#include "controls/zdctrlhelpers.h"
#include "controls/zdlabel.h"
#include "controls/zdmsgboxpictures.h"
#include "controls/zdpanel.h"
#include "controls/zdsizer.h"
#include "controls/titlewidth.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProxyStyle>
#include <QScreen>
#include <QWindow>
#include <algorithm>

namespace {

constexpr int DesignClientWidth = 300;
constexpr int InputMargin = 10;
constexpr int InputPictureColumn = 55;
constexpr int PanelHeight = 18;

// Password edits show "*" for every character, whatever the style's own
// password character is.
class TStarPasswordStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_LineEdit_PasswordCharacter)
            return u'*';
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

QScreen *ScreenOfOwner(QWidget *owner)
{
    QScreen *screen = owner ? owner->screen() : nullptr;
    return screen ? screen : QGuiApplication::primaryScreen();
}

QWidget *Line(QWidget *parent, const QString &name)
{
    auto *line = new QWidget(parent);
    line->setObjectName(name);
    // SetFrameColor colours the line through the Window role of its palette, which only shows when
    // the widget fills its background.
    line->setAutoFillBackground(true);
    return line;
}

} // namespace

// The caller gets a dialog on the heap. With an owner it is a child of the owner's top-level
// window and is destroyed with it; without one, the caller has to delete it.
TfrmInputDlg *TfrmInputDlg::CreateInputDlg(QWidget *owner, const QString &caption, const QString &prompt,
                                           TMsgBoxFlags flags, int x, int y)
{
    TInputRequest request;
    request.Owner = owner;
    request.Caption = caption.isEmpty() ? QGuiApplication::applicationDisplayName() : caption;
    request.Prompt = prompt;
    request.Flags = flags;
    request.Position = TPoint{x, y};
    return new TfrmInputDlg(request);
}

TfrmInputDlg::TfrmInputDlg(const TInputRequest &request)
    : QDialog(request.Owner ? request.Owner->window() : nullptr), FRequest(request)
{
    setObjectName(QStringLiteral("frmInputDlg"));
    setWindowTitle(request.Caption);
    setFont(QApplication::font());
    UseDialogFace(this);
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    if (request.Flags & MB_TOPMOST)
        flags |= Qt::WindowStaysOnTopHint;
    setWindowFlags(flags);
    setModal(true);
    BuildControls();
    Arrange();
    PlaceWindow();
    // The limit goes in before the text, so that a longer preset is cut: with MaxLength 5,
    // "Folder" shows as "Folde".
    if (request.MaxLength > 0)
        edtInput->setMaxLength(request.MaxLength);
    edtInput->setText(request.Value);
    edtInput->selectAll();
    SetFrameColor(false);
}

void TfrmInputDlg::BuildControls()
{
    imgMsg = new QLabel(this);
    imgMsg->setObjectName(QStringLiteral("imgMsg"));
    AssignMBImage(imgMsg, FRequest.Flags, true);
    // imgMsg is treated as possibly null from here on; Arrange then moves the prompt and the edit
    // left from 55 to 10.
    if (imgMsg)
        imgMsg->installEventFilter(this); // the picture drags the dialog

    lblMsgText = new TzdLabel(this);
    lblMsgText->setObjectName(QStringLiteral("lblMsgText"));
    lblMsgText->SetAutoSize(false); // measured below, like the message box's text
    lblMsgText->SetWordWrap(true);
    QFont promptFont = font();
    promptFont.setBold(FRequest.Flags & MB_BOLDTEXT);
    lblMsgText->setFont(promptFont);
    lblMsgText->SetCaption(FRequest.Prompt);

    panInput = new TzdPanel(this);
    panInput->setObjectName(QStringLiteral("panInput"));
    panInput->SetBevelOuter(bvNone);
    panInput->SetParentBackground(false);
    panInput->SetColor(clWindow);
    shpInput1 = Line(panInput, QStringLiteral("shpInput1"));
    shpInput2 = Line(panInput, QStringLiteral("shpInput2"));
    edtInput = new QLineEdit(panInput);
    edtInput->setObjectName(QStringLiteral("edtInput"));
    edtInput->setFrame(false);
    edtInput->installEventFilter(this);
    if (FRequest.IsPassword()) {
        auto *style = new TStarPasswordStyle;
        // QWidget::setStyle does not take ownership, so the edit becomes the style's parent and
        // deletes it.
        style->setParent(edtInput);
        edtInput->setStyle(style);
        edtInput->setEchoMode(QLineEdit::Password);
    }
    lblMsgText->SetFocusControl(edtInput);

    if (FRequest.ShowSaveBox()) {
        cbxSaveInput = new TzdCheckBox(this);
        cbxSaveInput->setObjectName(QStringLiteral("cbxSaveInput"));
        cbxSaveInput->SetAutoSize(false);
        cbxSaveInput->SetTransparent(true);
        cbxSaveInput->SetCaption(FRequest.SaveBoxCaption());
        cbxSaveInput->SetChecked(FRequest.SaveBoxInitiallyChecked());
    }

    auto *ok = new TzdButton(this);
    ok->setObjectName(QStringLiteral("btnOK"));
    ok->SetCaption(QStringLiteral("&OK"));
    ok->SetDefault(true);
    ok->SetModalResult(mrOk);
    auto *cancel = new TzdButton(this);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    cancel->SetCaption(QStringLiteral("&Abbrechen"));
    cancel->SetCancel(true);
    cancel->SetModalResult(mrCancel);
    btnOK = ok;
    btnCancel = cancel;
    // Closed by the window's own close button, the dialog counts as cancelled.
    connect(this, &QDialog::finished, this, [this](int result) { FPressed = result == mrOk ? mrOk : mrCancel; });

    Sizer = new TzdSizer(this);
    Sizer->setObjectName(QStringLiteral("Sizer"));
}

// Stacks prompt, edit and check box and derives the window size from them. Without a picture, a
// prompt of 200 by 26 ends at 36, the edit panel runs from 41 to 59 and the check box from 64 to
// 81, so the height is 81 + 32 = 113. The width is the largest of 300, 200 + 20 and the title's
// need; with a short title it is 300, which leaves the panel 300 - 10 - 15 = 275.
void TfrmInputDlg::Arrange()
{
    const int x = imgMsg ? InputPictureColumn : InputMargin;
    if (imgMsg)
        imgMsg->move(InputMargin, InputMargin);

    TRect prompt{0, 0, ScreenOfOwner(FRequest.Owner)->geometry().width() / 2, 0};
    CalcTextRect(lblMsgText->font(), FRequest.Prompt, prompt, DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS);
    lblMsgText->setGeometry(x, InputMargin, prompt.Right - prompt.Left, prompt.Bottom - prompt.Top);

    const int panelTop = lblMsgText->geometry().bottom() + 1 + 5;
    int bottom = panelTop + PanelHeight;
    int checkTop = 0;
    if (cbxSaveInput) {
        checkTop = bottom + 5;
        bottom = checkTop + 17;
    }
    // As wide as the desktop needs for the whole title ("Umbenennen von" a long name), within the screen.
    const int title = qMin(DesktopTitleWidth(*this), ScreenOfOwner(FRequest.Owner)->availableGeometry().width());
    const int width = std::max({DesignClientWidth, lblMsgText->geometry().right() + 1 + InputMargin, title});
    const int height = bottom + 32;
    FDesignClient = QSize(width, height);

    panInput->setGeometry(x, panelTop, width - x - 15, PanelHeight);
    if (cbxSaveInput)
        cbxSaveInput->setGeometry(x, checkTop, panInput->width(), 17);

    // resizeEvent repeats these offsets and the 15 pixels to the right of the panel, so a change
    // here has to be made there too.
    const int buttonTop = height - (FRequest.Flags & MB_FLAT ? 29 : 27);
    btnOK->setGeometry(width - Sizer->width() - 165, buttonTop, 75, 22);
    btnCancel->setGeometry(width - Sizer->width() - 80, buttonTop, 75, 22);

    // Only wider, never taller.
    resize(FDesignClient);
    setMinimumSize(FDesignClient);
    setMaximumSize(QWIDGETSIZE_MAX, height);
}

// Centres only when both coordinates are negative. With just one below zero, that one is raised to
// 0, so -1, 40 becomes 0, 40.
void TfrmInputDlg::PlaceWindow()
{
    if (FRequest.Position.X < 0 && FRequest.Position.Y < 0) {
        const QRect area = ScreenOfOwner(FRequest.Owner)->availableGeometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    } else {
        move(qMax(0, FRequest.Position.X), qMax(0, FRequest.Position.Y));
    }
}

void TfrmInputDlg::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // With the panel at 10, widening from 300 to 360 gives a grow of 60, so the panel goes from
    // 275 to 335 and the buttons keep their distance to the right edge.
    const int grow = width() - FDesignClient.width();
    const int x = panInput->x();
    panInput->resize(FDesignClient.width() - x - 15 + grow, PanelHeight);
    shpInput1->setGeometry(0, 0, panInput->width(), 1);
    shpInput2->setGeometry(0, 0, 1, PanelHeight);
    edtInput->setGeometry(4, 2, panInput->width() - 4, 15);
    const int buttonTop = FDesignClient.height() - (FRequest.Flags & MB_FLAT ? 29 : 27);
    btnOK->move(width() - Sizer->width() - 165, buttonTop);
    btnCancel->move(width() - Sizer->width() - 80, buttonTop);
}

void TfrmInputDlg::SetFrameColor(bool focused)
{
    for (QWidget *line : {shpInput1, shpInput2}) {
        QPalette p = line->palette();
        p.setColor(QPalette::Window, ColorToQColor(CL_FOCUSFRAMES(focused)));
        line->setPalette(p);
    }
}

// FPressed is set back first, so that a dialog shown a second time does not report the earlier OK.
// The finished handler writes it during exec() and turns a result other than mrOk into mrCancel.
int TfrmInputDlg::ShowModal()
{
    FPressed = mrCancel;
    edtInput->setFocus();
    exec();
    return FPressed;
}

TInputAnswer TfrmInputDlg::Answer() const
{
    return TInputAnswer{FPressed, edtInput->text(), cbxSaveInput && cbxSaveInput->Checked()};
}

bool TfrmInputDlg::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == edtInput && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        SetFrameColor(event->type() == QEvent::FocusIn);
    if (watched == imgMsg) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            // The window system is asked first to move the window; only if it declines does the
            // dialog follow the mouse itself. With the window at 100, 100 and a press at 130, 120
            // the offset is 30, 20, so a move to 150, 125 puts the window at 120, 105.
            if (mouse->button() == Qt::LeftButton && !(windowHandle() && windowHandle()->startSystemMove())) {
                FDragging = true;
                FDragOffset = mouse->globalPosition().toPoint() - pos();
            }
            return true;
        case QEvent::MouseMove:
            if (FDragging)
                move(mouse->globalPosition().toPoint() - FDragOffset);
            return FDragging;
        case QEvent::MouseButtonRelease:
            FDragging = false;
            return true;
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmInputDlg::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter counts as OK unless the cancel button has the focus. Returning afterwards keeps
        // QDialog's own default-button handling from clicking a second time.
        if (btnCancel->hasFocus())
            btnCancel->click();
        else
            btnOK->click();
        return;
    case Qt::Key_Escape:
        btnCancel->click();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}
