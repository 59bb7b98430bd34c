#pragma once
// TdmBTKV: the one shared data module of the program (instance dmBTKV). It
// ties the program to the company database: both connections with their
// factories and the provider ndpMain, the meta connection nmcMain with the
// 95 declared tables and the 93 query models, the reader of the live
// structure nmdMain, the class registry znmMain and the 16 number generators.
//
// What it does with them:
//   - opens and closes the company database with the login of the program
//     data, choosing the access layer by the program INI;
//   - checks and upgrades the structure against the versions recorded in
//     TABLEVERSIONS (Checktables), after deciding which declared tables the
//     running product and version take part in;
//   - fills the field-size metadata before and after the check;
//   - keeps an open connection alive with a small query every five minutes
//     (HeartBeat, called by the main timer);
//   - gives each document-number generator its first number when the
//     generator is created, and fills the countries, address groups and
//     salutations with their default rows when the check has just created
//     those tables.
//
// The main window creates the module once at start-up, sets WithImpAuftrag
// and WithSXPProtokoll, hands ndpMain to the program data and frees the
// module at shutdown. Everything runs on the main thread.
//
// On Linux the database of a company without a server is opened in-process
// by the embedded engine; the "EmbeddedFirebird" switch forces that for a
// company that names a server as well.

#include "db/sqlgenerator.h"
#include "db/znconnectionset.h"
#include "db/zndbobjmodeller.h"
#include "db/znmetaconnection.h"
#include "db/znmetadata.h"
#include "schema/schemagenerators.h"

#include <QDateTime>
#include <QHash>
#include <array>
#include <functional>
#include <memory>

class TZNQuery;
class TZNSQLMonitor;
class TZNMetaTable;

class TdmBTKV {
public:
    // Builds the components, the declarations and the query models; no
    // connection is open.
    TdmBTKV();
    // Stops the SQL monitor, closes the database and empties the object
    // pools of all query models.
    ~TdmBTKV();
    TdmBTKV(const TdmBTKV &) = delete;
    TdmBTKV &operator=(const TdmBTKV &) = delete;

    // ---- components ----------------------------------------------------------------------
    TZNConnectionSet Connections;
    TSQLConnection &sconMain;           // the "DBExpress" connection (Qt SQL)
    TFBDatabase &ibodMain;              // the "IBObjects" connection (native layer)
    TZNDBDBXProviderFactory &ndpfDBX;
    TZNDBIBOProviderFactory &ndpfIBO;
    TZNDBProvider &ndpMain;
    TZNMetaData nmdMain;
    TZNMetaConnection nmcMain;
    TZNDBObjModeller znmMain;

    TSQLGenerator sgenLfdnr, sgenKunnr, sgenLfrnr, sgenMabnr, sgenArtnr;
    TSQLGenerator sgenAtrANNr, sgenAtrABNr, sgenAtrLSNr, sgenAtrRGNr, sgenAtrRBNr, sgenAtrGSNr;
    TSQLGenerator sgenBstBANr, sgenBstBENr, sgenBstWENr, sgenBstSTNr, sgenBstSONr;

    // ---- switches of the schema check -----------------------------------------------------
    bool WithImpAuftrag = false;   // imported orders (IMPAUFTRAG)
    bool WithCalendar = false;     // the calendar group outside the mail product
    bool WithSXPProtokoll = false; // the call log (SXPPROTOKOLL) outside the mail product

    // The clock of the keep-alive; tests put their own in its place.
    std::function<QDateTime()> Now = [] { return QDateTime::currentDateTime(); };
    // When the keep-alive query is due next; null when none is due.
    const QDateTime &NextBeat() const { return FNextBeat; }
    // The SQL monitor the module owns; none unless someone hands it one.
    std::unique_ptr<TZNSQLMonitor> SQLMonitor;

    // ---- lookups -------------------------------------------------------------------------------
    // The query model of that name (case ignored); raises for an unknown name.
    TZNQuery &QueryModel(const QString &name) const;
    // The generator component of that name ("sgenAtrRGNr"), or none.
    TSQLGenerator *FindGenerator(const QString &componentName);

    // ---- the database -------------------------------------------------------------------------
    void OpenDatabaseByPrgData();
    // Raises what the connection raises (EDatabaseError naming the database).
    void OpenDatabase(const QString &server, const QString &databaseName, const QString &user,
                      const QString &password, const QString &role);
    void CloseDatabase();
    // Checks and upgrades the structure; false when the user refused the upgrade.
    bool Checktables();
    // Marks which declarations take part in the check and gives them the drop switches.
    void PrepareCheckTables();
    // Reads the live structure, marks the existing tables and fills the
    // field-size metadata from it.
    void CheckExistsTables();
    // Runs the keep-alive query when it is due.
    void HeartBeat();
    void StopSQLMonitor();

private:
    struct TGeneratorBinding {
        const char *Component;
        TSQLGenerator TdmBTKV::*Member;
    };
    static const std::array<TGeneratorBinding, DeclaredGeneratorCount> &GeneratorBindings();
    void CreateGenerators();
    void BindDefaultRows();
    void ApplyDropSwitches(TZNMetaTable &table) const;
    void LogConnectionEvent(const QString &event) const;
    // The versions TABLEVERSIONS holds, by upper-case table name (the first
    // row of a name counts, as for the write): an up-to-date database is
    // not read a second time after the check.
    using TStoredVersions = QHash<QString, std::pair<int, int>>;
    TStoredVersions ReadTableVersions();
    bool TableVersionsDue(const TStoredVersions &stored) const;
    void WriteTableVersions();
    void OnDefaultTableChanged(TZNMetaTable &table);
    bool AnyTableDue() const;

    QDateTime FNextBeat;
    std::unique_ptr<TZNDBQuery> FKeepAlive;
    QHash<QString, TZNQuery *> FModels; // upper-case name
};

// The program's one module; none while it does not exist. The constructor
// sets it, the destructor clears it.
extern TdmBTKV *dmBTKV;

// The text of the keep-alive query.
inline constexpr const char16_t *KeepAliveSQL = u"select LFDNR from ADRESSEN where LFDNR=0";
