#pragma once
// The checks of an export's target file before a run: a name is given, its
// folder exists (or is made after asking), and an existing file is only
// overwritten after asking. Nothing is deleted here: the exports write
// through a save file, so the old file stays until the new one is complete.

#include <QString>

class QWidget;

// The name with "." + extension added when it has none.
QString ExportFileNameWithExt(const QString &fileName, const QString &extension);
// False after telling or asking the user why not (a declined question tells
// nothing further).
bool CheckExportFile(QWidget *owner, const QString &fileName, bool askOverwrite);
