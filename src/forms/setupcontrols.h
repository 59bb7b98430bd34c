#pragma once
// The settings stores and the windows: dialog controls loaded from a key of
// TSetup or TSetupBin and saved into it, the position of a window, and the
// captions of free-field labels. Each takes the store first:
//
//   LSB(setup, load, QStringLiteral("KunUmsatzAnzeigen"), chkUmsatz);
//   SaveWindowPos(UserSetup(), *this);
//
// The TSetup helpers hold the store's lock for their whole run.

#include "base/types.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class QLineEdit;
class QPlainTextEdit;
class QWidget;
class TSetup;
class TSetupBin;
class TzdCheckBox;
class TzdSpeedButton;

// What LoadWindowPos must know of the other windows before it maximises a
// window: the shell fills it in once its main window exists. Until then no
// window is an MDI child and there is no main window.
struct TSetupWindowHooks {
    std::function<bool(const QWidget &form)> IsMdiChild;
    std::function<bool()> AnyMdiChildMaximized;
    std::function<bool()> MainWindowExists;
    std::function<int()> MainWindowMdiChildCount;
    // How many windows exist (shown or not).
    std::function<int()> FormCount;
};
void SetSetupWindowHooks(const TSetupWindowHooks &hooks);
// The hooks in use; unset members take the defaults.
const TSetupWindowHooks &SetupWindowHooks();

// ---- dialog controls: load (true) from the key or save (false) into it -----------------------
// A value of the control cannot be stored: focuses it where it can take the
// focus (a control on a hidden page cannot) and raises EZNControlException
// with the message and the control.
[[noreturn]] void RaiseControlException(QWidget *control, const QString &message);
void LB(TSetup &setup, const QString &key, TzdCheckBox *box);
void SB(TSetup &setup, const QString &key, TzdCheckBox *box);
void LSB(TSetup &setup, bool load, const QString &key, TzdCheckBox *box);
// Saving writes only an edit marked modified, and clears the mark. Loading
// limits the edit to the characters the store's value column holds.
void LSS(TSetup &setup, bool load, const QString &key, QLineEdit *edit);
// Saving writes only a modified edit and keeps its mark; a text that is
// no number focuses the edit and raises EZNControlException "Der Wert
// muss numerisch sein!" with the edit as context.
void LSI(TSetup &setup, bool load, const QString &key, QLineEdit *edit);
void LSI64(TSetup &setup, bool load, const QString &key, QLineEdit *edit);
// A decimal: the edit shows and takes the German form ("1,5"), the key
// holds the stored form ("1.5").
void LSF(TSetup &setup, bool load, const QString &key, QLineEdit *edit);
// Check boxes used as a radio group, one value text each: loading checks
// the box of the stored value (letter case ignored), saving stores the
// value of the first checked box (nothing when none is). Arrays of
// different lengths raise EAssertionFailed.
void LSG(TSetup &setup, bool load, const QString &key, const QList<TzdCheckBox *> &boxes,
         const QStringList &values);
void LSBG(TSetup &setup, bool load, const QString &key, const QList<TzdSpeedButton *> &buttons,
          const QStringList &values);

// ---- windows ---------------------------------------------------------------------------------
// Stores a window's position and size under its class name without the
// first letter ("TfrmAdressen" -> "frmAdressen") and its maximised state
// under that name + "State"; a minimised window stores nothing.
void SaveWindowPos(TSetup &setup, QWidget &form);
// The same for a window that moves inside a frame of its own (an MDI
// sub-window): the frame's place and state, the window's own size.
void SaveWindowPos(TSetup &setup, const QWidget &form, const QWidget &frame);
// True when a position of the window is stored (current format) and
// some part of it reads as a number.
bool HasWindowPos(TSetup &setup, const QWidget &form);
// Moves and sizes the window as stored; rect is the caller's remembered
// normal position (left, top, width, height; all 0 for a new window),
// read and updated.
void LoadWindowPos(TSetup &setup, QWidget &form, TRect &rect);
// The caption of every label whose object name contains "FREIFELD" (any
// case) becomes the setting prefix + "Freifeld" + the rest of the name
// ("lblFreifeld3", "Kun" -> "KunFreifeld3"); child widgets recursively.
void LabelFreifeld(TSetup &setup, QWidget *control, const QString &prefix);

// ---- TSetupBin's edit helpers ----------------------------------------------------------------
// LS loads the edit's text (required read); SS saves it only when the edit is
// marked modified, and clears the mark.
void LS(TSetupBin &setup, const QString &key, QLineEdit &edit);
void SS(TSetupBin &setup, const QString &key, QLineEdit &edit);
void LSS(TSetupBin &setup, bool load, const QString &key, QLineEdit &edit);
// The same for a multi-line text: the store keeps its lines joined by CR LF.
void LSS(TSetupBin &setup, bool load, const QString &key, QPlainTextEdit &memo);
