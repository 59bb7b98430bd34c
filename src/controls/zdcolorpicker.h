#pragma once
// The colour picker: TzdColorPickerSpeedButton drops the palette window
// TfrmColorPicker below itself: 40 colour squares in five rows of eight,
// "Er&weitert" for the full colour dialog and, when a default colour is set,
// "&Zurücksetzen". The chosen colour becomes the button's PaintColor and is
// reported through OnChangeColor. Escape, the close button or a click
// outside the palette change nothing.
//
// The palette runs its own event loop (Execute) and is reachable while it is
// open through ActiveColorPicker, which is how tests drive it.

#include "base/stringlist.h"
#include "base/zdcolordialog.h"
#include "base/zdgraphics.h"
#include "controls/zdcolormaskbutton.h"

#include <QWidget>
#include <functional>

class QButtonGroup;
class QEventLoop;
class QLabel;
class QToolButton;
class TImageList;

class TfrmColorPicker : public QWidget {
    Q_OBJECT
public:
    static constexpr int mrReset = -1;

    explicit TfrmColorPicker(QWidget *parent = nullptr);
    ~TfrmColorPicker() override;

    QString Caption() const;
    void SetCaption(const QString &caption);
    TColorMode ColorMode() const { return FColorMode; }
    void SetColorMode(TColorMode mode);
    bool ShowAdvancedBtn() const { return FShowAdvanced; }
    void SetShowAdvancedBtn(bool show);
    bool ShowResetBtn() const { return FShowReset; }
    void SetShowResetBtn(bool show);
    // Presses the first square of that colour; -1: none.
    qint64 DefaultResult() const { return FDefaultResult; }
    void SetDefaultResult(qint64 color);
    // A point with x or y <= 0 centres the window; a given point fixes it
    // (the title no longer drags it).
    void SetPosition(const QPoint &point);
    // Pressing the mouse on the title drags the window.
    bool Movable() const { return FMovable; }
    void SetMovable(bool movable) { FMovable = movable; }

    // Runs the palette until a choice: 1 a colour (Result), 2 cancelled,
    // mrReset the default colour. The window is hidden afterwards.
    int Execute();
    TColor Result() const { return FResult; }
    int ModalResult() const { return FModalResult; }
    TzdColorDialog &ColorDialog() { return *FColorDialog; }

    // ---- for the keys and tests ----------------------------------------------------
    int SquareCount() const;
    int RowLength() const;
    // The pressed square, -1 when none.
    int PressedSquare() const;
    void PressSquare(int index);
    QToolButton *Square(int index) const;
    void ChooseSquare(int index);
    void Advanced();
    void Cancel();
    void Reset();
    QToolButton *AdvancedButton() const { return FAdvanced; }
    QToolButton *ResetButton() const { return FReset; }
    QRect ColorBarRect() const;
    // The square the key moves to from index (rows of rowLength); -1 when
    // the key moves nowhere.
    static int NavigateSquare(int key, int index, int rowLength, int count);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void InitColorTags();
    void InitControls();
    void SetModalResult(int result);

    QLabel *FTitle;
    QToolButton *FClose;
    QWidget *FColorBar;
    QButtonGroup *FSquares;
    QToolButton *FAdvanced;
    QToolButton *FReset;
    TzdColorDialog *FColorDialog;
    TColorList FColors;
    TColorMode FColorMode = cmNone;
    bool FShowAdvanced = false;
    bool FShowReset = false;
    bool FMovable = true;
    qint64 FDefaultResult = -1;
    TColor FResult = clBlack;
    int FModalResult = 0;
    bool FInLoop = false;
    QEventLoop *FLoop = nullptr;
};

// The open palette, none when none is open.
TfrmColorPicker *ActiveColorPicker();

// Shows the palette at position (the owner's window over it); true when a
// colour was chosen (reset: defaultColor). The custom colours of the full
// dialog are taken from and given back to customColors (when given), also
// when the palette was cancelled.
bool ExecuteColorPicker(QWidget *owner, const QPoint &position, const QString &title, TStringList *customColors,
                        TColor &color, TColor defaultColor);

class TzdColorPickerSpeedButton : public TzdColorMaskSpeedButton {
    Q_OBJECT
public:
    using TChangeColorEvent = std::function<void(QObject *sender, TColor newColor)>;

    explicit TzdColorPickerSpeedButton(QWidget *parent = nullptr);

    QString Title = QStringLiteral("Farbauswahl");
    TColor DefaultColor = clNone;
    TStringList &CustomColors() { return FCustomColors; }
    void SetCustomColors(const TStringList &colors) { FCustomColors.Assign(colors); }
    TChangeColorEvent OnChangeColor;

    // With OnClick assigned only OnClick runs; otherwise the palette, the
    // button drawn pressed while it is open.
    void Click() override;

private:
    TStringList FCustomColors;
};
