#pragma once
// TvqSMImp: one master-data import, as the menu's "Datenimport" entries
// start it: made on a connection of the shared data module (the program
// gives it the native one, see RegisterImportWizard) with the user's definitions
// folder and short code, started for one kind, read for the folder of the
// definition file used last, and freed. Its log file is named by the
// moment it was made ("Import-yyyy-mm-dd hhnnss.txt").
//
//   TvqSMImp import(&dmBTKV->ndpfIBO, UserSetup().ReadString("ImpSpecDir"), "AB");
//   import.StartKundenImport();
//   const QString folder = import.LastSpecDir;

#include "tools/impart.h"
#include "tools/implog.h"

#include <QString>
#include <memory>

class TZNDBProviderFactory;
class TfrmVQImpDlg;

class TvqSMImp {
public:
    // CreateWithCon.
    TvqSMImp(TZNDBProviderFactory *connection, const QString &specDir, const QString &userKuerzel);
    ~TvqSMImp();
    TvqSMImp(const TvqSMImp &) = delete;
    TvqSMImp &operator=(const TvqSMImp &) = delete;

    // Run the wizard for the kind; false when it raised (which is swallowed).
    bool StartKundenImport() { return Start(iaKunden); }
    bool StartLieferantenImport() { return Start(iaLieferanten); }
    bool StartMitarbeiterImport() { return Start(iaMitarbeiter); }
    bool StartArtikelImport() { return Start(iaArtikel); }
    bool Start(TImpArt art);
    // Without a connection "TvqSMImp.ShowImpWizard -> Connection ist nil" and nothing else.
    void ShowImpWizard();

    TImpLog &Log() { return FLog; }
    // The wizard while it runs (tests reach it through the active modal window).
    TfrmVQImpDlg *Dlg() const { return FDlg.get(); }

    // After the wizard: the folder of the definition file last loaded or saved; empty when none.
    QString LastSpecDir;

private:
    TZNDBProviderFactory *FConnection;
    QString FSpecDir;
    QString FUserKuerzel;
    TImpArt FImpArt = iaKunden;
    TImpLog FLog;
    std::unique_ptr<TfrmVQImpDlg> FDlg;
};

// Registers the wizard as the module registry's import wizard (the
// "Datenimport" entries of "E&xtras"). It runs on the native connection,
// connected for the run: with a transaction per row the Qt driver would
// prepare every statement again on every row. Where the program asks for
// the older wizard (NewImport off), ShowImpWiz runs instead.
void RegisterImportWizard();
