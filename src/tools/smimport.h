#pragma once
// The older form of the master-data import, which the program uses when
// its INI's "NewImport" is off: the same wizard, loop and record rules on
// the native connection, with the older reporting. A failed row is logged
// as "Fehler: SMImport" in "IMP_yyyymmddhhnnss.txt"; at the end a failed
// run names the log's folder, no log window is offered, and the rows the
// database refused as duplicates are counted ("Es ist 1 Datensatz doppelt
// gewesen", "Hinweis :" ... for more).
//
//   QString folder = UserSetup().ReadString("ImpSpecDir");
//   ShowImpWiz(&dmBTKV->ndpfIBO, "Kunden", "AB", QString(), folder);   // folder: the one used last

#include <QString>

class TZNDBProviderFactory;

// kindName: "Kunden", "Lieferanten", "Mitarbeiter" or "Artikel". Without a
// database "Connection is not assigned" and nothing else. A specFile (a
// definition file, relative to the program folder) runs without showing
// the wizard. specDir comes back as the folder of the definition file
// used last, unchanged when none was.
void ShowImpWiz(TZNDBProviderFactory *database, const QString &kindName, const QString &userKuerzel,
                const QString &specFile, QString &specDir);
