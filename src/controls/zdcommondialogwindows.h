#pragma once
// The windows behind TzdOpenDialog, TzdSaveDialog, TzdColorDialog and
// TDirDlg: Qt's own file, colour and folder dialogs, set up from the dialog objects and handing
// the user's choice back to them. Used by the window presenter.

#include <QString>
#include <QStringList>

class TzdOpenDialog;
class TzdColorDialog;
class TzdFontDialog;
class TDirDlg;

// True when the user confirmed; the dialog then holds the choice.
bool RunFileDialogWindow(TzdOpenDialog &dialog);
bool RunColorDialogWindow(TzdColorDialog &dialog);
bool RunFontDialogWindow(TzdFontDialog &dialog);
bool RunDirDialogWindow(TDirDlg &dialog);

// The Qt name filters of a "Beschreibung|Muster;Muster|..." filter: the
// description keeps its text, the patterns follow in parentheses for Qt to
// match, "*.*" becoming "*" (every file, with or without a dot).
QStringList QtNameFilters(const QString &filter);
