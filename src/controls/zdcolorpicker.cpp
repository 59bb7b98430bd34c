/*
 * Shows a popup palette of colour squares and waits in a local event loop until a colour is
 * chosen, the palette is cancelled or a reset is asked for. Squares, keys, buttons and the hiding
 * of the window all end in SetModalResult, which stores the outcome and quits the loop that
 * Execute runs. The results are 0 while undecided, 1 for a chosen colour, 2 for a cancel and
 * mrReset. ExecuteColorPicker sets up one picker and turns the outcome into a colour; the speed
 * button calls it and takes over the new colour.
 */
#include "controls/zdcolorpicker.h"

#include <QApplication>
#include <QButtonGroup>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScopeGuard>
#include <QScreen>
#include <QWindow>
#include <QToolButton>
#include <utility>

namespace {

constexpr int kPickerSquareSize = 22;
constexpr int kPickerButtonHeight = 22;
constexpr int kPickerBarLeft = 3;
constexpr int kPickerBarTop = 22;
constexpr TColor kPickerFrameGrey = 10263442;

// Returns a reference to the pointer so that the constructor and destructor can both read and
// replace it. It holds the picker constructed last.
TfrmColorPicker *&ActivePickerSlot()
{
    static TfrmColorPicker *picker = nullptr;
    return picker;
}

QToolButton *PickerFlatButton(const QString &caption, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setText(caption);
    button->setAutoRaise(true);
    // The buttons and squares never take the focus, so the keys stay with the picker's own
    // keyPressEvent.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

TfrmColorPicker *ActiveColorPicker() { return ActivePickerSlot(); }

TfrmColorPicker::TfrmColorPicker(QWidget *parent)
    : QWidget(parent, Qt::Popup | Qt::FramelessWindowHint), FTitle(new QLabel(this)),
      FClose(PickerFlatButton(QStringLiteral("×"), this)), FColorBar(new QWidget(this)),
      FSquares(new QButtonGroup(this)), FAdvanced(PickerFlatButton(QStringLiteral("Er&weitert"), this)),
      FReset(PickerFlatButton(QStringLiteral("&Zurücksetzen"), this)), FColorDialog(new TzdColorDialog(this))
{
    ActivePickerSlot() = this;
    resize(282, 197);
    QPalette colors = palette();
    colors.setColor(QPalette::Window, ColorToQColor(NewColor(clBtnFace, 25)));
    setPalette(colors);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
    FTitle->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    FTitle->installEventFilter(this);
    SetCaption(QStringLiteral("Farbe auswählen"));
    FClose->setToolTip(QStringLiteral("S&chließen"));
    FReset->setToolTip(QStringLiteral("Defaulteinstellungen verwenden"));
    FAdvanced->setVisible(false);
    FReset->setVisible(false);
    FSquares->setExclusive(true);
    FColorDialog->Options = cdFullOpen | cdAnyColor;
    connect(FClose, &QToolButton::clicked, this, [this] { Cancel(); });
    connect(FAdvanced, &QToolButton::clicked, this, [this] { Advanced(); });
    connect(FReset, &QToolButton::clicked, this, [this] { Reset(); });
    connect(FSquares, &QButtonGroup::idClicked, this, [this](int index) { ChooseSquare(index); });
    // Ends a running palette when the application quits, so Execute can return.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { Cancel(); });
    // Only places the controls: the squares are made by InitColorTags, which SetColorMode calls
    // when the mode changes.
    InitControls();
}

TfrmColorPicker::~TfrmColorPicker()
{
    // A picker created later may own the slot by now; its entry must survive.
    if (ActivePickerSlot() == this)
        ActivePickerSlot() = nullptr;
}

// SetCaption puts one space before the text in the label, which is dropped again here.
QString TfrmColorPicker::Caption() const { return FTitle->text().mid(1); }
void TfrmColorPicker::SetCaption(const QString &caption) { FTitle->setText(u' ' + caption); }

void TfrmColorPicker::SetColorMode(TColorMode mode)
{
    if (mode == FColorMode)
        return;
    FColorMode = mode;
    // InitColorTags sets the size of the colour bar, and InitControls places everything else from
    // it, so the order is fixed.
    InitColorTags();
    InitControls();
}

void TfrmColorPicker::SetShowAdvancedBtn(bool show)
{
    FShowAdvanced = show;
    FAdvanced->setVisible(show);
    FAdvanced->setEnabled(show);
    InitControls();
}

void TfrmColorPicker::SetShowResetBtn(bool show)
{
    FShowReset = show;
    FReset->setVisible(show);
    FReset->setEnabled(show);
    InitControls();
}

int TfrmColorPicker::RowLength() const { return FColorMode == cm216 ? 12 : 8; }
int TfrmColorPicker::SquareCount() const { return int(FColors.size()); }
QToolButton *TfrmColorPicker::Square(int index) const { return static_cast<QToolButton *>(FSquares->button(index)); }
// Gives -1 while no square is pressed.
int TfrmColorPicker::PressedSquare() const { return FSquares->checkedId(); }

void TfrmColorPicker::PressSquare(int index)
{
    if (QToolButton *square = Square(index))
        square->setChecked(true);
}

void TfrmColorPicker::SetDefaultResult(qint64 color)
{
    // A negative value means no default. A colour that is not in the list is still remembered for
    // Advanced, but presses no square, so the list must be filled by SetColorMode first.
    FDefaultResult = color;
    const int index = color < 0 ? -1 : int(FColors.indexOf(TColor(color)));
    if (index >= 0)
        PressSquare(index);
}

void TfrmColorPicker::InitColorTags()
{
    // A deleted button leaves its group by itself, and buttons() returns a separate list, so
    // deleting inside the loop is sound.
    for (QAbstractButton *button : FSquares->buttons())
        delete button;
    FColors.clear();
    GetColorList(FColorMode, FColors);
    const int rowLength = RowLength();
    for (int i = 0; i < SquareCount(); ++i) {
        auto *square = new QToolButton(FColorBar);
        QPixmap sample(14, 14);
        sample.fill(ColorToQColor(FColors[i]));
        square->setIcon(QIcon(sample));
        square->setCheckable(true);
        square->setAutoRaise(true);
        square->setFocusPolicy(Qt::NoFocus);
        square->setCursor(Qt::PointingHandCursor);
        square->setToolTip(ColorToStringEx(FColors[i]));
        square->setObjectName(QStringLiteral("tbn%1").arg(i));
        // Fills row by row: in rows of 8, square 10 is column 2 of row 1 and sits at (44, 22).
        square->setGeometry((i % rowLength) * kPickerSquareSize, (i / rowLength) * kPickerSquareSize,
                            kPickerSquareSize, kPickerSquareSize);
        // The button id is the index into FColors; ChooseSquare and Advanced rely on that.
        FSquares->addButton(square, i);
    }
    // The row counts match RowLength: 12 * 18 = 216 squares, or 8 * 5 = 40.
    const int rows = FColorMode == cm216 ? 18 : 5;
    FColorBar->setGeometry(kPickerBarLeft, kPickerBarTop, rowLength * kPickerSquareSize, rows * kPickerSquareSize);
}

QRect TfrmColorPicker::ColorBarRect() const { return FColorBar->geometry(); }

void TfrmColorPicker::InitControls()
{
    // With 40 colours the bar is 176x110 at (3, 22), so the window is 3 + 176 + 2 = 181 wide and
    // the buttons start at 132. With a button row the height is 132 + 22 + 2 = 156, without one
    // 134. Two buttons share the row at 88 pixels each.
    const QRect bar = FColorBar->geometry();
    const int clientWidth = bar.left() + bar.width() + 2;
    const int buttonTop = bar.top() + bar.height();
    if (FShowAdvanced && FShowReset) {
        FAdvanced->setGeometry(bar.left(), buttonTop, bar.width() / 2, kPickerButtonHeight);
        FReset->setGeometry(bar.left() + bar.width() / 2, buttonTop, bar.width() / 2, kPickerButtonHeight);
    } else if (FShowAdvanced)
        FAdvanced->setGeometry(bar.left(), buttonTop, bar.width(), kPickerButtonHeight);
    else if (FShowReset)
        FReset->setGeometry(bar.left(), buttonTop, bar.width(), kPickerButtonHeight);
    const bool anyButton = FShowAdvanced || FShowReset;
    resize(clientWidth, buttonTop + (anyButton ? kPickerButtonHeight : 0) + 2);
    FClose->setGeometry(clientWidth - 16 - 2, 3, 16, 16);
    FTitle->setGeometry(3, 3, FClose->x() - 3, 19);
}

void TfrmColorPicker::SetPosition(const QPoint &point)
{
    // A point with either coordinate at 0 or below selects the centre of the primary screen.
    // Centring uses the current size, so mode and buttons have to be set before. A palette placed
    // at a point cannot be dragged.
    if (point.x() > 0 && point.y() > 0) {
        move(point);
        SetMovable(false);
        return;
    }
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TfrmColorPicker::SetModalResult(int result)
{
    // The result is stored even when no loop is running yet; Execute looks at it before it starts
    // one.
    FModalResult = result;
    if (FLoop)
        FLoop->quit();
}

int TfrmColorPicker::Execute()
{
    FModalResult = 0;
    // Set before show() so that a hide from then on counts as a cancel through hideEvent.
    FInLoop = true;
    show();
    activateWindow();
    setFocus();
    QEventLoop loop;
    FLoop = &loop;
    // The palette may already have been closed while it was being shown. Quitting a loop that has
    // not started has no effect, so exec() would then wait with nothing left to end it.
    if (FModalResult == 0)
        loop.exec();
    // The loop lives on this stack frame, so the pointer must not outlast it. FInLoop goes off
    // before hide(), which is then no cancel.
    FLoop = nullptr;
    FInLoop = false;
    hide();
    return FModalResult;
}

void TfrmColorPicker::ChooseSquare(int index)
{
    // Also covers an empty palette, where the keyboard still passes index 0.
    if (index < 0 || index >= SquareCount())
        return;
    PressSquare(index);
    FResult = FColors[index];
    SetModalResult(1);
}

void TfrmColorPicker::Advanced()
{
    const int pressed = PressedSquare();
    // The dialog starts from the pressed square. If that is black or none is pressed, the default
    // result is used when there is one, else black.
    TColor start = pressed >= 0 ? FColors[pressed] : clBlack;
    if (start == clBlack)
        start = FDefaultResult >= 0 ? TColor(FDefaultResult) : clBlack;
    FColorDialog->Color = start;
    // The dialog takes the focus: the palette must not take that for a
    // click elsewhere.
    const bool inLoop = std::exchange(FInLoop, false);
    const bool confirmed = FColorDialog->Execute();
    // Puts back the saved value instead of true, as Advanced may also run outside Execute.
    FInLoop = inLoop;
    if (confirmed) {
        FResult = FColorDialog->Color;
        SetModalResult(1);
    }
}

void TfrmColorPicker::Cancel()
{
    // The first outcome stands: hiding the window after a choice must not turn 1 into 2.
    if (FModalResult == 0)
        SetModalResult(2);
}

void TfrmColorPicker::Reset()
{
    if (FModalResult == 0)
        SetModalResult(mrReset);
}

void TfrmColorPicker::hideEvent(QHideEvent *event)
{
    // A click outside closes the palette: that is a cancel.
    if (FInLoop)
        Cancel();
    QWidget::hideEvent(event);
}

// Returns the square a key leads to, or -1 for other keys and for targets outside the list. With
// 40 squares in rows of 8, index 19 is column 3 of the row starting at 16: Up gives 11, Down 27,
// Home 16, End 23, Page Up 3 and Page Down 3 + 36 / 8 * 8 = 35. Left and Right cross row ends, so
// Left from 8 gives 7. The row length must not be 0.
int TfrmColorPicker::NavigateSquare(int key, int index, int rowLength, int count)
{
    const int column = index % rowLength;
    const int rowStart = index - column;
    int target = -1;
    switch (key) {
    case Qt::Key_Left: target = index - 1; break;
    case Qt::Key_Right: target = index + 1; break;
    case Qt::Key_Up: target = index - rowLength; break;
    case Qt::Key_Down: target = index + rowLength; break;
    case Qt::Key_Home: target = rowStart; break;
    case Qt::Key_End: target = std::min(rowStart + rowLength - 1, count - 1); break;
    case Qt::Key_PageUp: target = column; break;
    case Qt::Key_PageDown: target = column + (count - 1 - column) / rowLength * rowLength; break;
    default: break;
    }
    return target >= 0 && target < count ? target : -1;
}

void TfrmColorPicker::keyPressEvent(QKeyEvent *event)
{
    // With no square pressed the keys start from the first one: Enter chooses square 0, Right
    // presses square 1.
    const int pressed = std::max(PressedSquare(), 0);
    switch (event->key()) {
    case Qt::Key_Escape: Cancel(); return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: ChooseSquare(pressed); return;
    default: break;
    }
    const int target = NavigateSquare(event->key(), pressed, RowLength(), SquareCount());
    // Arrow keys only press a square; the palette stays open until Enter or Space chooses it.
    if (target >= 0)
        PressSquare(target);
    else
        QWidget::keyPressEvent(event);
}

void TfrmColorPicker::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    const int w = width();
    const int h = height();
    painter.setPen(Qt::white);
    // With a one pixel pen, drawRect covers one pixel more than the given width, so w - 1 ends
    // exactly on the last column.
    painter.drawRect(0, 0, w - 1, h - 1);
    painter.setPen(ColorToQColor(kPickerFrameGrey));
    painter.drawRect(1, 1, w - 3, h - 3);
    painter.drawLine(2, 21, w - 3, 21);
    painter.setPen(Qt::white);
    painter.drawLine(2, 22, w - 3, 22);
}

bool TfrmColorPicker::eventFilter(QObject *watched, QEvent *event)
{
    // A left press on the title hands the drag to the window system and is consumed.
    // windowHandle() is null until the native window exists.
    if (watched == FTitle && FMovable && event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton && windowHandle()) {
        windowHandle()->startSystemMove();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

bool ExecuteColorPicker(QWidget *owner, const QPoint &position, const QString &title, TStringList *customColors,
                        TColor &color, TColor defaultColor)
{
    TfrmColorPicker picker(owner ? owner->window() : nullptr);
    picker.SetCaption(title);
    picker.SetShowAdvancedBtn(true);
    picker.SetShowResetBtn(defaultColor != clNone);
    // The order counts: SetDefaultResult searches the squares made here, and SetPosition needs the
    // final size for centring.
    picker.SetColorMode(cm40);
    picker.SetDefaultResult(color);
    picker.SetPosition(position);
    if (customColors)
        picker.ColorDialog().SetCustomColors(*customColors);
    const int result = picker.Execute();
    // Custom colours are handed back after a cancel too; color changes only on a choice or a
    // reset.
    if (customColors)
        customColors->Assign(picker.ColorDialog().CustomColors());
    if (result == TfrmColorPicker::mrReset)
        color = defaultColor;
    else if (result == 1)
        color = picker.Result();
    return result == TfrmColorPicker::mrReset || result == 1;
}

TzdColorPickerSpeedButton::TzdColorPickerSpeedButton(QWidget *parent) : TzdColorMaskSpeedButton(parent) {}

void TzdColorPickerSpeedButton::Click()
{
    // An own OnClick handler replaces the palette altogether.
    if (OnClick) {
        TzdColorMaskSpeedButton::Click();
        return;
    }
    SetState(stDown);
    // Paints the pressed look at once, before the palette opens.
    repaint();
    // Releases the button on each way out below, and only after OnChangeColor has returned.
    const auto release = qScopeGuard([this] {
        SetState(stUp);
        update();
    });
    // clNone means no painting and is no colour to start from, so the palette starts with black.
    TColor color = PaintColor() == clNone ? clBlack : PaintColor();
    // Just below the button and one pixel to its left, in screen coordinates.
    const QPoint position = mapToGlobal(QPoint(-1, height()));
    if (!ExecuteColorPicker(this, position, Title, &FCustomColors, color, DefaultColor))
        return;
    // Set before the event, so a handler that reads PaintColor gets the new colour.
    SetPaintColor(color);
    if (OnChangeColor)
        OnChangeColor(this, color);
}
