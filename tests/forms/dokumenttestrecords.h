#pragma once
// Records for the document-folder tests. The table objects of addresses,
// documents and articles live above the forms library, so the tests give
// the folders a reader of their own: a row of TABLEVERSIONS stands for a
// record, VERMAJOR being its kind (TDokumentArt, -1 none of them),
// APPLICATION its number and TABLENAME its search term.

#include "schemasupport/tableclasstestdb.h"

#include "db/znpoolobject.h"
#include "forms/dokumentrecord.h"
#include "forms/dokumentshellfolders.h"
#include "schema/btobj_system.h"

#include <QTemporaryDir>
#include <memory>

class TDokumentTestRecords {
public:
    // A company database, the settings stores of user "TST", the reader
    // registered and the desktop's folders inside the test folder.
    TDokumentTestRecords();
    ~TDokumentTestRecords();

    void Add(int lfdnr, int art, const QString &nummer, const QString &suchbegriff = QString());
    // An object on the one row (opened on it), single-record mode.
    TZNObjHandle<TTableVersions> Open(int lfdnr);
    // An object over all rows, in the order of their LFDNR.
    TZNObjHandle<TTableVersions> OpenAll();
    // Sets the base folder of every kind (per-user blob setting).
    void SetBaseFolders(const QString &folder);

    // Inside the test folder: "Basis" (base folders), "Eigene Dateien"
    // (documents), "Vorlagen" (templates).
    QString Path(const QString &relative) const;
    // Writes a file (folders made), answers its path.
    QString WriteFile(const QString &relative, const QByteArray &content = "inhalt");

    std::unique_ptr<TTableClassDatabase> Data;

private:
    std::unique_ptr<QTemporaryDir> FDir;
    TDokumentShellFolders FPreviousFolders;
};
