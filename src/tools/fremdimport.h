#pragma once
// The master-data imports that other programs do, offered in "Datenimport":
// customers from Outlook and Outlook Express come in through the mail
// product (the entries say where to find it there; nothing is imported
// here), articles in the Datanorm format through the Datanorm program
// installed beside this one.
//
//   KundenAusOutlook();   // the message, nothing imported
//   ImportDatanorm();     // "datanorm" from the program folder, else "Datanorm ist nicht installiert!"

#include <QString>

void KundenAusOutlook();

// The Datanorm program beside this program ("datanorm").
QString DatanormFile();
// Replaces its path (tests); empty: beside the program. Returns the one before.
QString SetDatanormFile(const QString &file);
// Starts the Datanorm program through the desktop (a failed start raises
// with the desktop's German text); without it, the message that it is not
// installed.
void ImportDatanorm();
