#pragma once
// The question before a file the user named is written over: "Die Datei …
// ist bereits vorhanden. Soll die Datei überschrieben werden?". Replacing
// loses the old file, so only a person's "Ja" allows it, and Enter on the
// question keeps the file ("Nein" is its default button).
//
//   if (!MayReplaceFile(this, datei))
//       return;   // the old file stays

#include <QString>

class QWidget;

// True when the file does not exist, or the user answered "Ja".
bool MayReplaceFile(QWidget *owner, const QString &file);
