#pragma once
// The program's message box and status box. Every message, question and
// error goes through these functions; they build a TMsgBoxRequest and hand
// it to the installed presenter (zdmsgboxpresenter.h), so tests answer them
// with a script and never block on a window.
//
//   if (MsgBox(this, "Datensatz löschen?", MB_YESNO | MB_ICONQUESTION) == mrYes) ...
//   const int r = MsgBox(nullptr, text, 0xF0000004, 0); // r < 0: never ask again

#include "base/types.h"
#include "base/zdmsgboxrequest.h"
#include "base/zdmsgboxpresenter.h"

#include <QFlags>
#include <QString>
#include <QVariantList>

class QWidget;

// The modal result of the pressed button, negated when the never-show-again
// box (all four top flag bits) was ticked. Owner none: the application
// window; empty caption: the application title; empty headline: none;
// position (-1, -1): centred on the screen.
int MsgBoxEx(QWidget *owner, const QString &headline, const QString &text, const QString &caption,
             TMsgBoxFlags flags, TPoint position, int helpContext);

int MsgBox(QWidget *owner, const QString &text, const QString &caption, TMsgBoxFlags flags, int helpContext = 0);
// With the application title as caption (the most used form).
int MsgBox(QWidget *owner, const QString &text, TMsgBoxFlags flags, int helpContext = 0);
int MsgBox(const QString &text, TMsgBoxFlags flags, int helpContext = 0);
// OK button, no picture.
int MsgBox(const QString &text);

// With a bold headline above the text.
int MsgHeadline(QWidget *owner, const QString &headline, const QString &text, TMsgBoxFlags flags,
                int helpContext = 0);
int MsgHeadline(const QString &headline, const QString &text, TMsgBoxFlags flags, int helpContext = 0);

// The text formatted with Format (format.h) first; a format that does not
// fit its arguments raises EConvertError before anything is shown.
int MsgBoxFmt(QWidget *owner, const QString &format, const QVariantList &args, TMsgBoxFlags flags,
              int helpContext = 0);
// A text of the program's own resource strings.
int MsgBox_RES(QWidget *owner, const QString &resourceString, TMsgBoxFlags flags);
// Formatted information (picture 0x40, OK).
int MsgInfo(const QString &format, const QVariantList &args);
// Errors (stop picture, OK).
int MsgError(QWidget *owner, const QString &text);
int MsgError(const QString &text);
int MsgError(const QString &headline, const QString &text);
// OK button, no picture; returns when the box is closed.
void ShowMessage(const QString &text);

// The platform-style dialog call, mapped onto the box's flags.
enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
enum TMsgDlgBtn : unsigned {
    mbYes = 0x1, mbNo = 0x2, mbOK = 0x4, mbCancel = 0x8, mbAbort = 0x10, mbRetry = 0x20,
    mbIgnore = 0x40, mbAll = 0x80, mbNoToAll = 0x100, mbYesToAll = 0x200, mbHelp = 0x400
};
Q_DECLARE_FLAGS(TMsgDlgButtons, TMsgDlgBtn)
Q_DECLARE_OPERATORS_FOR_FLAGS(TMsgDlgButtons)
// The flags MessageDlg shows for a dialog type and a button set.
TMsgBoxFlags MessageDlgFlags(TMsgDlgType type, TMsgDlgButtons buttons);
int MessageDlg(const QString &text, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext = 0);

// A question whose other answers drop or change stored data; keepData is
// the button that keeps them (it must be one of the box). A person answers
// it in a window or on the terminal; a program that has neither takes
// keepData and writes that to the diagnosis log. Where "Nein" keeps the
// data, Enter presses it (the focus starts on it) unless the flags choose
// another default button.
int MsgBoxKeepingData(QWidget *owner, const QString &text, TMsgBoxFlags flags, int keepData, int helpContext = 0);
int MsgBoxKeepingData(QWidget *owner, const QString &text, const QString &caption, TMsgBoxFlags flags, int keepData,
                      int helpContext = 0);
int MessageDlgKeepingData(const QString &text, TMsgDlgType type, TMsgDlgButtons buttons, int keepData,
                          int helpContext = 0);

// The one non-modal status box: shown without blocking in place of the
// previous one; flags 0 mean MB_STATUSBOXDEFAULT. Returns its window when
// the presenter has one. Pair with CloseStatusBox (also on errors).
QWidget *ShowStatusBox(QWidget *owner, const QString &headline, const QString &text, const QString &caption,
                       TMsgBoxFlags flags);
QWidget *ShowStatusBox(const QString &headline, const QString &text);
// Only a text, no headline.
QWidget *ShowStatusBox(QWidget *owner, const QString &text);
QWidget *ShowStatusBox(const QString &text);
// Closes the status box; nothing when none is shown.
void CloseStatusBox();
