/*
 * Checks and repairs database files through the server's service manager and measures what a
 * repair costs in rows. Validate and Repair each build a request, start it and collect the output
 * lines. TFBMendOnCopy mends a copy, comparing row counts from before and after, and Replace puts
 * that copy in the original's place as a separate step, so the caller can look at the losses
 * first.
 */
#include "db/fbvalidation.h"

#include "db/databasefilereplace.h"
#include "db/fbdatabase.h"
#include "db/fbstatement.h"

#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <ibase.h>

namespace {

struct TRepairOption {
    const char *Name;
    unsigned Flag;
};

constexpr TRepairOption kRepairOptions[] = {
    {"LimboTransactions", isc_spb_rpr_list_limbo_trans},
    {"CheckDB", isc_spb_rpr_check_db},
    {"IgnoreChecksum", isc_spb_rpr_ignore_checksum},
    {"KillShadows", isc_spb_rpr_kill_shadows},
    {"MendDB", isc_spb_rpr_mend_db},
    {"SweepDB", isc_spb_rpr_sweep_db},
    {"ValidateDB", isc_spb_rpr_validate_db},
    {"ValidateFull", isc_spb_rpr_full},
};

} // namespace

const QStringList &FBRepairOptionNames()
{
    static const QStringList names = [] {
        QStringList list;
        for (const TRepairOption &option : kRepairOptions)
            list << QString::fromLatin1(option.Name);
        return list;
    }();
    return names;
}

// The comparison is case-sensitive. An unknown name gives 0, which adds nothing when flags are
// combined with "|".
unsigned FBRepairOptionFlag(const QString &name)
{
    for (const TRepairOption &option : kRepairOptions)
        if (name == QLatin1String(option.Name))
            return option.Flag;
    return 0;
}

// Adds up the numbers the lines report, one match per line: "2 ERRORS found" and "1 error found"
// give 3. Lines without such a phrase count nothing.
int CountValidationErrors(const QStringList &lines)
{
    static const QRegularExpression found(QStringLiteral("(\\d+)\\s+ERRORS? found"),
                                          QRegularExpression::CaseInsensitiveOption);
    int errors = 0;
    for (const QString &line : lines) {
        const QRegularExpressionMatch match = found.match(line);
        if (match.hasMatch())
            errors += match.captured(1).toInt();
    }
    return errors;
}

TFBValidationResult TFBValidationService::Validate(const QString &database,
                                                   const std::function<void(const QString &)> &line)
{
    const QString failure = Failure(QStringLiteral("Die Prüfung der Datenbank %1").arg(database));
    QByteArray request(1, char(isc_action_svc_validate));
    AddActionText(request, isc_spb_dbname, database.toUtf8());
    Start(request, failure);
    TFBValidationResult result;
    result.Lines = ReadLines(failure, line);
    result.Errors = CountValidationErrors(result.Lines);
    return result;
}

QStringList TFBValidationService::Repair(const QString &database, unsigned options,
                                         const std::function<void(const QString &)> &line)
{
    // The full check only extends a validation, so its flag brings the validation flag along;
    // callers may pass ValidateFull alone.
    if (options & isc_spb_rpr_full)
        options |= isc_spb_rpr_validate_db;
    const QString failure = Failure(QStringLiteral("Die Wartung der Datenbank %1").arg(database));
    QByteArray request(1, char(isc_action_svc_repair));
    AddActionText(request, isc_spb_dbname, database.toUtf8());
    AddActionNumber(request, isc_spb_options, qint32(options));
    Start(request, failure);
    return ReadLines(failure, line);
}

TFBTableRows TFBValidationService::CountRows(const QString &database)
{
    TFBDatabase connection;
    connection.SetServer(Server());
    connection.SetDatabaseName(database);
    connection.SetUserName(User());
    connection.SetPassword(Password());
    connection.Connect();
    // Declared after the connection and before the statements, so on every way out the statements
    // go first, then the connection is closed. Mend relies on this, because the repair that
    // follows needs the file without other attachments.
    const auto disconnect = qScopeGuard([&connection] { connection.Disconnect(); });
    QStringList tables;
    {
        TFBStatement names(&connection);
        // Takes user tables that are persistent, leaving out system tables, views, and external
        // and temporary tables. The trim removes the padding of the catalogue's fixed-length
        // names.
        names.Prepare(QStringLiteral("select trim(RDB$RELATION_NAME) from RDB$RELATIONS "
                                     "where coalesce(RDB$SYSTEM_FLAG, 0) = 0 and RDB$VIEW_BLR is null "
                                     "and coalesce(RDB$RELATION_TYPE, 0) = 0 order by 1"));
        names.Execute({});
        std::vector<QVariant> row;
        while (names.Fetch(row))
            tables << row.at(0).toString();
    }
    TFBTableRows rows;
    for (const QString &table : tables) {
        // A table the engine cannot read to its end counts as unknown.
        try {
            TFBStatement count(&connection);
            QString quoted = table;
            // Quoting keeps names with lower case or special characters intact; a quote inside is
            // doubled, so A"B becomes "A""B".
            quoted.replace(u'"', QStringLiteral("\"\""));
            count.Prepare(QStringLiteral("select count(*) from \"%1\"").arg(quoted));
            count.Execute({});
            std::vector<QVariant> row;
            rows.insert(table, count.Fetch(row) ? row.at(0).toLongLong() : 0);
        } catch (const EDatabaseError &) {
            // The loop goes on with the next table, so one damaged table does not hide the counts
            // of the others. -1 stays distinct from an empty table's 0.
            rows.insert(table, -1);
        }
    }
    return rows;
}

// Lists tables with fewer rows than before: 10 then 8 is listed, 10 then 12 is not. A table
// missing afterwards counts as 0, and one that became unreadable as -1, so both show as losses if
// they held rows. A table unreadable beforehand is always listed, since its loss cannot be
// measured.
QList<TFBLostRows> LostRows(const TFBTableRows &before, const TFBTableRows &after)
{
    QList<TFBLostRows> lost;
    for (auto table = before.cbegin(); table != before.cend(); ++table) {
        const qint64 now = after.value(table.key(), 0);
        if (table.value() < 0 || now < table.value())
            lost.append({table.key(), table.value(), now});
    }
    return lost;
}

TFBMendOnCopy::TFBMendOnCopy(TFBValidationService &service, const QString &database)
    : FService(service), FDatabase(database), FCopy(database + QStringLiteral(".korrektur"))
{
}

TFBMendOnCopy::~TFBMendOnCopy()
{
    if (!FReplaced)
        QFile::remove(FCopy);
}

const TFBMendResult &TFBMendOnCopy::Mend(const std::function<void(const QString &)> &line)
{
    // A copy left by an earlier run has to go first, because QFile::copy does not overwrite an
    // existing file.
    QFile::remove(FCopy);
    if (!QFile::copy(FDatabase, FCopy))
        throw EDatabaseError(
            QStringLiteral("Die Datenbank %1 konnte für die Korrektur nicht kopiert werden.").arg(FDatabase));
    // The count must come before the repair, since mending can drop damaged records and the
    // comparison would then have no starting point.
    const TFBTableRows before = FService.CountRows(FCopy);
    FResult.Lines = FService.Repair(FCopy, FBRepairOptionFlag(QStringLiteral("MendDB")), line);
    // Read only: what the mended file still shows.
    FResult.Remaining = FService.Repair(
        FCopy, FBRepairOptionFlag(QStringLiteral("ValidateFull")) | FBRepairOptionFlag(QStringLiteral("CheckDB")), line);
    FResult.Lines += FResult.Remaining;
    FResult.Lost = LostRows(before, FService.CountRows(FCopy));
    return FResult;
}

QString TFBMendOnCopy::Replace()
{
    FResult.Kept = ReplaceDatabaseFile(FCopy, FDatabase);
    // Set only after the replacement returned; if it raises, the destructor still removes the
    // copy.
    FReplaced = true;
    return FResult.Kept;
}
