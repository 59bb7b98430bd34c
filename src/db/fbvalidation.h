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
// runs on a copy of the file (TFBMendOnCopy), which says what it lost before
// it takes the database's place: the database itself stays as it was beside
// the mended file.

#include "db/fbservice.h"

#include <QList>
#include <QMap>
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

// The rows of each table of the database's own (the engine's tables left
// out), by name; -1 for a table that could not be counted.
using TFBTableRows = QMap<QString, qint64>;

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
    // The rows of every table of the database, through a connection of the
    // service's login; raises EDatabaseError when it cannot be opened.
    TFBTableRows CountRows(const QString &database);
};

// A table that has fewer rows after a correction (or could not be counted
// before it: Before -1).
struct TFBLostRows {
    QString Table;
    qint64 Before = 0;
    qint64 After = 0;
};
QList<TFBLostRows> LostRows(const TFBTableRows &before, const TFBTableRows &after);

// What a correction on a copy did: the engine's lines of its runs, the
// findings of the check of the corrected file (empty: it is sound), and the
// tables that lost rows.
struct TFBMendResult {
    QStringList Lines;
    QStringList Remaining;
    QList<TFBLostRows> Lost;
    QString Kept; // the name the database before the correction is kept under, once replaced
};

// Corrects a local database file with no connection open, on a copy beside
// it ("<database>.korrektur"): Mend counts the rows of every table of the
// copy, lets the engine mend it (which drops what it finds damaged, records
// and whole data pages), checks it again read-only and counts again. Then
// the copy takes the database's place (Replace), the database staying
// beside it with all it held under a free name ("<database>.bak",
// "<database>.1.bak", ...: db/databasefilereplace.h); or, when the caller
// declines what the correction lost, the copy goes with this object. A
// failure drops the copy, leaves the database as it was and raises
// EDatabaseError.
//
//   TFBMendOnCopy mend(service, database);
//   mend.Mend(line);
//   if (mend.Result().Lost.isEmpty() || userAgrees) mend.Replace();
class TFBMendOnCopy {
public:
    TFBMendOnCopy(TFBValidationService &service, const QString &database);
    // Drops the copy unless it replaced the database.
    ~TFBMendOnCopy();
    TFBMendOnCopy(const TFBMendOnCopy &) = delete;
    TFBMendOnCopy &operator=(const TFBMendOnCopy &) = delete;

    // `line` sees the engine's lines as they come.
    const TFBMendResult &Mend(const std::function<void(const QString &)> &line = {});
    // The copy takes the database's place; the name the database is kept under.
    QString Replace();
    const TFBMendResult &Result() const { return FResult; }

private:
    TFBValidationService &FService;
    QString FDatabase;
    QString FCopy;
    bool FReplaced = false;
    TFBMendResult FResult;
};
