#pragma once
// Where a print written to a file is proposed (print to a file, the
// preview's "Als PDF speichern"): in the folder the user saved such a file
// into last (kept per user in the setting "DruckenExportPfad"), else in the
// user's documents folder, under a name that says what is printed
// ("Rechnung 4000.pdf").
//
//   const QString datei = QDir(LLExportFolder()).filePath(LLExportFileName("Rechnung 4000", "PDF"));
//   ... the user saves, perhaps elsewhere, and a file there is replaced
//   only after his yes (MayReplaceFile) ...
//   RememberLLExportFolder(gespeichert);

#include <QString>

// The folder of the last file saved, while it exists; else the documents
// folder (PrgDokumentePfad), which may still have to be made.
QString LLExportFolder();
// Makes the folder of the file when it is missing, as a new account's
// documents folder is, before the file is written or chosen there; false
// when it cannot be made.
bool LLMakeExportFolder(const QString &file);
// Remembers the folder of the file (nothing for an empty name).
void RememberLLExportFolder(const QString &file);
// The text as a file name: the characters no file name may hold become
// "_", blanks at the ends go, and "." and the format in lower case follow.
QString LLExportFileName(const QString &text, const QString &format);
