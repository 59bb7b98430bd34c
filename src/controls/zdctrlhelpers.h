#pragma once
// Small helpers the dialogs share: moving the focus safely, the face colour
// of dialogs, the character of password fields and the colours of drawn
// focus and form frames.

#include "base/zdgraphics.h"

#include <QChar>

class QWidget;

// Gives control the focus (it becomes its window's focused control, also
// when the window is not shown yet). Nothing for no control, or for one that
// cannot take the focus (hidden, disabled, or not focusable): the focus
// stays where it was and the call never fails.
void FocusToCtrl(QWidget *control);

// Gives a window (and the controls that show its background) the face
// colour clBtnFace, so that every dialog of the library, Qt's file and
// colour dialogs included, has the same background as the message box.
void UseDialogFace(QWidget *window);

// The character password fields show: the bullet while visual themes are
// on, else "*".
QChar C_PASSWORDCHAR();

// The frame drawn around a focused edit field: with useScheme under a
// colour scheme RGB(127, 157, 185) for the XP schemes, RGB(61, 123, 173) for
// the others; clBtnShadow otherwise.
TColor CL_FOCUSFRAMES(bool useScheme);
// The frame of flat forms: RGB(146, 155, 156) for the XP schemes,
// RGB(153, 180, 209) for the others; clBtnShadow without scheme.
TColor CL_FLATFORMFRAMES(bool useScheme);
// The import tool (ImportToolColours) asks only whether themes are on:
// focus frames RGB(127, 157, 185), else clHighlight; flat frames
// RGB(146, 155, 156), else clBtnShadow.

// Sends focus-out and then focus-in to the control without moving the
// focus, so that a data-aware editor writes its pending text into its field
// and takes it up again. Nothing for no control.
void SendExitEnter(QWidget *control);
