#include "db/fbvalidation.h"

#include "db/databasefilereplace.h"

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

unsigned FBRepairOptionFlag(const QString &name)
{
    for (const TRepairOption &option : kRepairOptions)
        if (name == QLatin1String(option.Name))
            return option.Flag;
    return 0;
}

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
    if (options & isc_spb_rpr_full)
        options |= isc_spb_rpr_validate_db;
    const QString failure = Failure(QStringLiteral("Die Wartung der Datenbank %1").arg(database));
    QByteArray request(1, char(isc_action_svc_repair));
    AddActionText(request, isc_spb_dbname, database.toUtf8());
    AddActionNumber(request, isc_spb_options, qint32(options));
    Start(request, failure);
    return ReadLines(failure, line);
}

TFBMendResult MendOnCopy(TFBValidationService &service, const QString &database,
                         const std::function<void(const QString &)> &line)
{
    const QString copy = database + QStringLiteral(".korrektur");
    QFile::remove(copy);
    auto dropCopy = qScopeGuard([&copy] { QFile::remove(copy); });
    if (!QFile::copy(database, copy))
        throw EDatabaseError(QStringLiteral("Die Datenbank %1 konnte für die Korrektur nicht kopiert werden.").arg(database));
    TFBMendResult result;
    result.Lines = service.Repair(copy, FBRepairOptionFlag(QStringLiteral("MendDB")), line);
    // Read only: what the mended file still shows.
    result.Remaining = service.Repair(
        copy, FBRepairOptionFlag(QStringLiteral("ValidateFull")) | FBRepairOptionFlag(QStringLiteral("CheckDB")), line);
    result.Lines += result.Remaining;
    result.Kept = ReplaceDatabaseFile(copy, database);
    dropCopy.dismiss();
    return result;
}
