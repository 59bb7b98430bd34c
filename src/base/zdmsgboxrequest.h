#pragma once
// What one message box shows, worked out from its flags before any window
// exists: the buttons with their results, which button Enter and Escape
// press, the tab order, the never-show-again box and the signed result.
// The window and every other presenter (console, scripted answers in tests)
// read the same request, so the rules live in one place.

#include "base/types.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

class QWidget;

using TMsgBoxFlags = quint32;

// ---- flags -----------------------------------------------------------------
// The low bits follow the platform's message-box flags, so the familiar
// numbers work unchanged (0x24 a question with Ja and Nein, 0x134 a warning
// with Ja and Nein and Nein focused).
constexpr TMsgBoxFlags MB_BUTTONMASK = 0x0000000F;
constexpr TMsgBoxFlags MB_OK = 0x0;
constexpr TMsgBoxFlags MB_OKCANCEL = 0x1;
constexpr TMsgBoxFlags MB_ABORTRETRYIGNORE = 0x2;
constexpr TMsgBoxFlags MB_YESNOCANCEL = 0x3;
constexpr TMsgBoxFlags MB_YESNO = 0x4;
constexpr TMsgBoxFlags MB_RETRYCANCEL = 0x5;
constexpr TMsgBoxFlags MB_YESALLNOCANCEL = 0x6;  // Ja, Alle Ja, Nein, Abbrechen
constexpr TMsgBoxFlags MB_YESNONOALLCANCEL = 0x7; // Ja, Nein, Alle Nein, Abbrechen
constexpr TMsgBoxFlags MB_CANCELONLY = 0x8;       // one "Abbrechen" that answers 1
constexpr TMsgBoxFlags MB_NOBUTTONS = 0xF;        // the status box

constexpr TMsgBoxFlags MB_ICONMASK = 0x000000F0;
constexpr TMsgBoxFlags MB_ICONSTOP = 0x10;
constexpr TMsgBoxFlags MB_ICONERROR = MB_ICONSTOP;
constexpr TMsgBoxFlags MB_ICONQUESTION = 0x20;
constexpr TMsgBoxFlags MB_ICONWARNING = 0x30;
constexpr TMsgBoxFlags MB_ICONINFORMATION = 0x40;
constexpr TMsgBoxFlags MB_ICONAPPLICATION = 0x50;
constexpr TMsgBoxFlags MB_ICONWINLOGO = 0x80;
constexpr TMsgBoxFlags MB_ICONSMILE = 0x90;
constexpr TMsgBoxFlags MB_ICONNEWMAIL = 0xA0;
constexpr TMsgBoxFlags MB_ICONSTCLAUS = 0xB0;
constexpr TMsgBoxFlags MB_CHRISTMAS = 0xC0;
constexpr TMsgBoxFlags MB_ICONPASSWORD = 0xD0;
constexpr TMsgBoxFlags MB_ICONPASSERROR = 0xE0;
constexpr TMsgBoxFlags MB_ICONBIRTHDAY = 0xF0;

constexpr TMsgBoxFlags MB_DEFMASK = 0x00000F00;
constexpr TMsgBoxFlags MB_DEFBUTTON1 = 0x000;
constexpr TMsgBoxFlags MB_DEFBUTTON2 = 0x100;
constexpr TMsgBoxFlags MB_DEFBUTTON3 = 0x200;
constexpr TMsgBoxFlags MB_DEFBUTTON4 = 0x300;

constexpr TMsgBoxFlags MB_HELP = 0x00004000;          // bits 12..15 equal to 4
constexpr TMsgBoxFlags MB_TOPMOST = 0x00040000;
constexpr TMsgBoxFlags MB_SOUND = 0x00100000;
constexpr TMsgBoxFlags MB_FLAT = 0x01000000;
constexpr TMsgBoxFlags MB_TAGGEDTEXT = 0x02000000;
constexpr TMsgBoxFlags MB_BOLDTEXT = 0x04000000;
constexpr TMsgBoxFlags MB_TWOCOLUMNS = 0x08000000;
constexpr TMsgBoxFlags MB_NEVERSHOWAGAIN = 0xF0000000; // all four top bits together

// The status box when its caller gives no flags: no buttons, on top, flat.
constexpr TMsgBoxFlags MB_STATUSBOXDEFAULT = MB_FLAT | MB_TOPMOST | MB_NOBUTTONS;

// ---- modal results ---------------------------------------------------------
constexpr int mrNone = 0;
constexpr int mrOk = 1;
constexpr int mrCancel = 2;
constexpr int mrAbort = 3;
constexpr int mrRetry = 4;
constexpr int mrIgnore = 5;
constexpr int mrYes = 6;
constexpr int mrNo = 7;
constexpr int mrHelp = 9;
constexpr int mrYesToAll = 10;
constexpr int mrNoToAll = 11;

// Caption of the never-show-again box.
QString NeverShowAgainCaption();

struct TMsgBoxButton {
    QString Name;    // "btnYes"
    QString Caption; // "&Ja"
    int ModalResult = mrNone;
    bool Default = false; // marked to take Enter (the first marked one does)
    bool Cancel = false;  // marked to take Escape (the first marked one does)
    bool TabStop = true;
};

class TMsgBoxRequest {
public:
    // A modal box; empty caption means the application title, a position
    // with both coordinates negative centres the box.
    static TMsgBoxRequest Modal(QWidget *owner, const QString &headline, const QString &text,
                                const QString &caption, TMsgBoxFlags flags, TPoint position, int helpContext);
    // The non-modal status box; flags 0 mean MB_STATUSBOXDEFAULT.
    static TMsgBoxRequest Status(QWidget *owner, const QString &headline, const QString &text,
                                 const QString &caption, TMsgBoxFlags flags);

    QWidget *Owner = nullptr; // none: the application window
    QString Headline;         // empty: no headline
    QString Text;
    QString Caption;          // already resolved: never empty when the application has a title
    TMsgBoxFlags Flags = 0;
    TPoint Position{-1, -1};
    int HelpContext = 0;
    bool IsModal = true;
    // For a question whose other answers drop or change stored data: the
    // answer that keeps them. mrNone for a box whose answers lose nothing.
    // Nobody but a person answers such a question otherwise; a presenter
    // without one takes this answer.
    int KeepDataResult = mrNone;

    // In creation order; the Help button, when there is one, comes last.
    QList<TMsgBoxButton> Buttons;
    bool ShowNeverShowAgain = false;
    // Names of the controls in tab order ("cbxNeverShowAgain", "btnYes", ...).
    QStringList TabOrder;

    bool IsCentred() const { return Position.X < 0 && Position.Y < 0; }
    TMsgBoxFlags Picture() const { return Flags & MB_ICONMASK; }
    bool HasHelpButton() const;
    bool StaysOnTop() const { return Flags & MB_TOPMOST; }
    bool PlaysSound() const { return Flags & MB_SOUND; }
    bool IsFlat() const { return Flags & MB_FLAT; }
    bool IsTaggedText() const { return Flags & MB_TAGGEDTEXT; }
    bool IsBoldText() const { return Flags & MB_BOLDTEXT; }
    bool IsTwoColumn() const { return Flags & MB_TWOCOLUMNS; }

    // -1 when there is no such button.
    int IndexOfButton(const QString &name) const;
    int IndexOfResult(int modalResult) const;
    // The button that takes Enter when no button has the focus, and the one
    // that takes Escape: the first one carrying the mark; -1 for none.
    int DefaultButton() const;
    int CancelButton() const;
    // The control that has the focus when the box opens: the first tab stop
    // in tab order; empty when none can take it.
    QString FocusedControl() const;
    // What Enter presses with this control focused: a focused button itself,
    // else the default button; mrNone when the box has no button.
    int EnterResult(const QString &focused) const;
    int EnterResult() const { return EnterResult(FocusedControl()); }
    // What Escape presses: the cancel button; a modal box without any
    // button closes with mrCancel (it would otherwise never close).
    int EscapeResult() const;
    // The result the caller receives for a pressed button: negated when the
    // never-show-again box is shown and ticked.
    int Result(int modalResult, bool neverShowAgainTicked) const;

    // Name of the sound event of the picture (as played with MB_SOUND):
    // empty for the plain beep, ".Default" for the default sound.
    QString SoundEvent() const;

private:
    void BuildButtons();
    void BuildTabOrder();
};

// The buttons of a flag value, in creation order.
QList<TMsgBoxButton> MsgBoxButtons(TMsgBoxFlags flags);

// Name of the sound event of a picture value (flags and MB_ICONMASK): empty
// for the plain beep, ".Default" for the default sound.
QString MsgBoxSoundEvent(TMsgBoxFlags picture);
