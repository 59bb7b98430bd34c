#pragma once
// The main window's maintenance actions on the current company: backup,
// restore, database check, the import tool, the master-data imports and the
// two sales statistics. The tools module offers them in the menus; the main
// window's own steps (closing its list windows, closing and opening the
// company) come through the module registry's services, so none of this
// names the main window.
//
// Shared rules: list windows are closed first (after a question, except for
// the backup at the program's end); restore and check run only while no
// other client is connected to the database; where the two connections of
// the shared data module are switched they are put back as they were, also
// after an exception; restore reopens the company whether or not it
// succeeded.
//
//   StartBackup(false);      // "Datensicherung" / "erstellen"
//   RestoreDatabase();       // "zurückholen"

#include <QString>
#include <functional>

class TZNDBProviderFactory;

// The number of connections to the company database, the caller's own
// included (GetFBDatabaseUserCount with the program data by default).
using TDatabaseUserCounter = std::function<int()>;
// Replaces the counter (empty: the default); returns the one set before.
TDatabaseUserCounter SetDatabaseUserCounter(TDatabaseUserCounter counter);
// The counter's answer: 1 when only this program is attached.
int DatabaseUserCount();
// False (after the message naming the others) when other clients are connected.
bool NoOtherClients();

// Remembers whether each connection of the shared data module is connected
// and puts both back into that state when it goes (also by an exception).
class TConnectionStates {
public:
    TConnectionStates();
    ~TConnectionStates();
    TConnectionStates(const TConnectionStates &) = delete;
    TConnectionStates &operator=(const TConnectionStates &) = delete;
    // Sets the two connections (true: connected).
    static void Set(bool dbExpress, bool ibObjects);

private:
    bool FDBExpress = false;
    bool FIBObjects = false;
};

// "Datensicherung" / "erstellen", and at the program's end (beimBeenden:
// list windows closed without a question).
void StartBackup(bool beimBeenden);
// "Datensicherung" / "zurückholen".
void RestoreDatabase();
// The restore of a backup of the current company while it is not open (its
// file damaged at the start): no right asked, since nobody is logged in yet,
// and no windows to close. True when a backup was restored; the backup
// counts as made once CountRestoredBackup finds the company open.
bool RestoreClosedCompany();
// A backup restored by RestoreClosedCompany counts as made, as one restored
// from the menu, when that company is the one open now (its settings with
// it): the reminder has no cause to say that none was. Once.
void CountRestoredBackup();
// "Datenbank-Diagnose", also after the start-up reminder.
void CheckDatabase();

// ---- the import tool ----------------------------------------------------------------
// Our import tool's executable beside the program ("import-von-rz7").
QString ImportToolFile();
// Replaces its path (tests); empty: beside the program. Returns the one before.
QString SetImportToolFile(const QString &file);
// "Datenimport" / "Rizmont 7.0": after its question the database is closed,
// the tool runs behind a modal wait window, the database is opened again
// (also when the tool could not start or crashed, which is shown).
void ImportRZ7();

// ---- master-data imports ------------------------------------------------------------
// The program INI's "NewImport" (computer section, default true; the
// user's copy read after the program folder's).
bool CanNewImport();
// Stores the wizard's folder as "ImpSpecDir" when it is not empty and
// differs from the old one beyond letter case; true when it wrote.
bool WriteImportSpecDir(const QString &oldDir, const QString &newDir);
// "Kunden", "Lieferanten", "Mitarbeiter" or "Artikel" through the registered wizard.
void MasterDataImport(const QString &kind);

// ---- statistics ----------------------------------------------------------------------
// The statistics window of the class (WindowStatistik, WindowReZaStatistik)
// modally on the IBObjects connection, under the right.
void ShowStatistik(const char *windowClass, int right);
