#pragma once
// The message box window: laid out for each call from the request's flags
// (zdmsgboxlayout.h), with its picture, headline, text (plain, bold,
// tagged or in two columns, in a scroll box when it does not fit on the
// screen), buttons and the never-show-again box. Without buttons the same
// window serves as the status box.
//
// Keys: Enter presses the focused button, else the default button; Escape
// the cancel button (a modal box without buttons closes with mrCancel);
// Ctrl+C or Ctrl+Insert copies the whole box as text, Ctrl+T only its
// message. The window closes only through its buttons.
//
// The program does not use the window directly: MsgBox and its family hand
// their request to the installed presenter (zdmsgboxwindowpresenter.h).

#include "base/zdmsgboxlayout.h"
#include "base/zdmsgboxpresenter.h"

#include <QDialog>
#include <QList>
#include <QPoint>

class QAbstractButton;
class QLabel;
class TzdCheckBox;
class TzdScrollBox;
class TzdSizer;
class TzdCustomLabel;
class TzdLabel;

class TfrmMsgBox : public QDialog {
    Q_OBJECT
public:
    explicit TfrmMsgBox(const TMsgBoxRequest &request);
    // The box of a modal MsgBoxEx call (x and y both negative: centred).
    static TfrmMsgBox *CreateMsgBox(QWidget *owner, const QString &headline, const QString &text,
                                    const QString &caption, TMsgBoxFlags flags, int x, int y, int helpContext);

    const TMsgBoxRequest &Request() const { return FRequest; }
    const TMsgBoxLook &Look() const { return FLook; }
    const TMsgBoxLayout &Layout() const { return FLayout; }

    // Shows the box modally; the pressed button's result, negated when the
    // never-show-again box was ticked.
    int ShowModal();
    // What the user did (after the box closed).
    TMsgBoxAnswer Answer() const;
    bool NeverShowAgainTicked() const;

    // A button by its name ("btnYes"); null when the box has none.
    QAbstractButton *Button(const QString &name) const;
    QList<QAbstractButton *> Buttons() const { return FButtons; }

    // Ctrl+C: the whole box; Ctrl+T (messageOnly): the message.
    void CopyToClipboard(bool messageOnly);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void BuildWindow();
    void BuildPicture();
    void BuildTitle();
    void BuildTexts();
    TzdCustomLabel *NewTextLabel(const QString &text, const QString &name, bool firstColumn);
    void BuildScrollBox();
    void PlaceTexts();
    void BuildButtons();
    void PlaceCheckBox();
    void SetTabOrder();
    // The check box or a button by name; null when the box has none.
    QWidget *Control(const QString &name) const;
    void PlaceWindow();
    void StayInFrontOfUsersWindow();
    TMsgBoxMeasures Measure() const;
    void UpdateActiveLook();
    void InstallKeyPreview();

    bool HandleKey(QKeyEvent *event);
    // The button whose underlined letter was typed, clicked; false when none has it.
    bool PressButtonLetter(const QString &typed);
    void PressEnter();
    void PressEscape();
    bool ScrollByWheel(QWheelEvent *event);
    bool DragWindow(QObject *watched, QEvent *event);
    void Press(int modalResult);

    TMsgBoxRequest FRequest;
    TMsgBoxLook FLook;
    TMsgBoxLayout FLayout;
    bool FActive = true; // flat look: the application is active
    int FPressed = mrNone;

    QLabel *imgMsg = nullptr;
    TzdLabel *lblTitle = nullptr;
    TzdLabel *lblHeadline = nullptr;
    TzdCustomLabel *lblMsgText = nullptr;  // TzdLabel, or TzdHtmlLabel for tagged text
    TzdCustomLabel *lblMsgText2 = nullptr; // the right column
    TzdScrollBox *sbxMsgText = nullptr;
    TzdSizer *Sizer = nullptr;
    TzdCheckBox *cbxNeverShowAgain = nullptr;
    QList<QAbstractButton *> FButtons;

    QPoint FDragOffset;
    bool FDragging = false;
};
