#pragma once
// TFBValidationService: the checks of a company database that Firebird's
// service manager runs.
//
// Validate is the check for everyday use: the server walks every table
// (data pages, records, blobs) and every index while other connections may
// stay open, and reports each object as its text lines ("Relation 128
// (ADRESSEN) is ok", "... : 3 ERRORS found"); nothing is changed.
// Repair runs the maintenance with chosen options, as the server's "gfix"
// does; its validating and mending options need the database to
// themselves (no other connection).
//
// Both wait for the run's end and answer its output lines; a failure (no
// login, no database, database in use) raises EDatabaseError naming the
// server. The engine runs validating and mending as separate actions: it
// refuses them in one request ("incompatible switch combination").
//
// Mending drops what it finds damaged (records, whole data pages), so it
// runs on a copy of the file (MendOnCopy): the database itself stays as it
// was beside the mended file.

#include "db/fbservice.h"

#include <QStringList>
#include <functional>

struct TFBValidationResult {
    QStringList Lines;
    int Errors = 0;
};

// The maintenance options by the names the server's tools give them
// ("LimboTransactions", "CheckDB", "IgnoreChecksum", "KillShadows", "MendDB",
// "SweepDB", "ValidateDB", "ValidateFull"), in that order.
const QStringList &FBRepairOptionNames();
// The option's flag of the repair action; 0 for an unknown name.
unsigned FBRepairOptionFlag(const QString &name);

// The errors the output lines report: the sum of their "n ERRORS found".
int CountValidationErrors(const QStringList &lines);

class TFBValidationService : public TFBService {
public:
    using TFBService::TFBService;

    // `database` as the server names it (its path there). `line` sees each
    // output line as it comes.
    TFBValidationResult Validate(const QString &database, const std::function<void(const QString &)> &line = {});
    // `options`: flags of FBRepairOptionFlag joined by "|"; "ValidateFull"
    // implies "ValidateDB".
    QStringList Repair(const QString &database, unsigned options,
                       const std::function<void(const QString &)> &line = {});
};

// What a correction on a copy did: the engine's lines of its runs, and the
// findings of the check of the corrected file (empty: it is sound).
struct TFBMendResult {
    QStringList Lines;
    QStringList Remaining;
    QString Kept; // the name the database before the correction is kept under
};

// Corrects a local database file with no connection open: a copy beside it
// ("<database>.korrektur") is mended and checked again read-only, then takes
// the database's place; the database stays beside it with all it held, under
// a free name ("<database>.bak", "<database>.1.bak", ...: Kept,
// db/databasefilereplace.h). `line` sees the engine's lines as they
// come. A failure drops the copy, leaves the database as it was and raises
// EDatabaseError.
TFBMendResult MendOnCopy(TFBValidationService &service, const QString &database,
                         const std::function<void(const QString &)> &line = {});
