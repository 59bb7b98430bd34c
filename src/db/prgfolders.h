#pragma once
// Where the program finds and keeps its own files: the program folder, the
// program's data folder, the documents folders, and whether a file there can
// be written.
//
// Linux installs a program into a folder its users cannot write, and the
// program never writes there: its settings (the program INI, Data.ini) live
// in the user's config folder, its companies and logs in its data folder.
// Tests point every folder at a temporary one and may declare files
// read-only, which the file system cannot show them when they run as root.

#include <QString>
#include <functional>

struct TPrgFolders {
    QString ProgrammPfad;      // the executable's folder
    QString DatenPfad;         // the program's data folder (QStandardPaths' AppDataLocation)
    QString CommonDocuments;   // the documents all users share (shell folder 24)
    QString PersonalDocuments; // the user's own documents (shell folder 7)
    // Whether a file (existing) or a folder may be written; empty: ask the file system.
    std::function<bool(const QString &path)> CanWrite;
    QString ConfigPfad;        // the user's settings (QStandardPaths' AppConfigLocation)
};

// Empty entries take the system's folders; an empty TPrgFolders restores all.
void SetPrgFolders(const TPrgFolders &folders);

// Each with a trailing "/", empty when the system has no such folder.
QString PrgProgrammPfad();
QString PrgDatenPfad();
QString PrgConfigPfad();
QString PrgCommonDocumentsPfad();
QString PrgPersonalPfad();
// Where the program proposes the files it writes for the user (a PDF, a
// bank file): the user's documents folder, also while it is missing (a new
// account has none until something is saved there: the program makes it
// then); the home folder when it neither exists nor can be made. Without a
// trailing "/".
QString PrgDokumentePfad();
// Where a file dialog opens when the program keeps no folder of its own for
// it: the user's documents folder, the home folder while that is missing.
// Never the working folder the program was started in.
QString PrgDateiDialogOrdner();

// An existing file that can be opened for writing, or, for a name that does
// not exist, a folder it could be created in.
bool PrgCanWrite(const QString &fileName);

// The program's own company: its name in Data.ini and its database file, in
// the data folder (Tessaro builds it on its first start; the import tool
// offers it when the program data name no company).
inline constexpr const char *OwnMandantName = "Firma";
QString DefaultCompanyDatabase();
// The folder of the own companies, with a trailing "/": where new companies
// go unless the program INI names another.
QString OwnCompanyFolder();
