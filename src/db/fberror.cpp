#include "db/fberror.h"

#include <QStringList>
#include <ibase.h>

static_assert(sizeof(ISC_STATUS) == sizeof(intptr_t));

namespace {

struct TExplanation {
    qint64 Code;
    const char *Text; // "%1" stands for the constraint name
};

// Checked in this order against all codes of the vector: the first hit wins,
// so the specific causes come before the general ones.
const TExplanation kExplanations[] = {
    // A still active transaction holds the row (deadlock and update conflict lead the vector).
    {isc_concurrent_transaction, "Der Datensatz wird gerade von einem anderen Benutzer bearbeitet."},
    {iscLockConflict, "Der Datensatz wird gerade von einem anderen Benutzer bearbeitet."},
    {iscUpdateConflict, "Der Datensatz wurde inzwischen von einem anderen Benutzer geändert."},
    {iscDeadlock, "Der Datensatz wird gerade von einem anderen Benutzer bearbeitet."},
    {iscLockTimeout, "Der Datensatz wird gerade von einem anderen Benutzer bearbeitet."},
    {iscUniqueKeyViolation, "Der Wert ist bereits vorhanden (Schlüssel %1)."},
    {iscNoDup, "Der Wert ist bereits vorhanden (Index %1)."},
    {iscForeignKey, "Die Änderung verletzt die Verknüpfung %1 mit einer anderen Tabelle."},
    {iscCheckConstraint, "Die Änderung verletzt die Prüfbedingung %1."},
    {iscNotValid, "Ein Feld enthält einen ungültigen Wert oder ein Pflichtfeld ist leer."},
    {isc_login, "Benutzername oder Passwort ist falsch."},
    {isc_no_priv, "Der Benutzer hat keine Berechtigung für diese Aktion."},
    {isc_io_open_err, "Die Datenbankdatei fehlt oder kann nicht geöffnet werden."},
    {isc_io_error, "Fehler beim Zugriff auf die Datenbankdatei."},
    {iscNetworkError, "Der Datenbankserver ist nicht erreichbar."},
    {iscLostDbConnection, "Die Verbindung zur Datenbank ist unterbrochen."},
    {iscNetReadError, "Die Verbindung zur Datenbank ist unterbrochen."},
    {iscNetWriteError, "Die Verbindung zur Datenbank ist unterbrochen."},
    {iscAttShutdown, "Die Verbindung zur Datenbank wurde beendet."},
    {iscShutdown, "Die Datenbank ist heruntergefahren."},
    {iscBadDbHandle, "Es besteht keine Verbindung zur Datenbank."},
    {isc_unavailable, "Der Datenbankserver ist nicht verfügbar."},
    {isc_arith_except, "Ein Wert ist zu groß oder zu lang für das Feld."},
    {isc_dsql_error, "Die SQL-Anweisung ist fehlerhaft."},
};

// The codes whose first string argument names the constraint or index.
bool NamesConstraint(qint64 code)
{
    return code == iscUniqueKeyViolation || code == iscForeignKey || code == iscCheckConstraint || code == iscNoDup;
}

struct TParsedStatus {
    QList<qint64> Codes;
    QString ConstraintName;
};

QString ArgText(const char *text, qsizetype length = -1)
{
    // The server's texts come in the connection's character set.
    return text ? QString::fromLatin1(text, length) : QString();
}

TParsedStatus ParseStatus(const ISC_STATUS *status)
{
    TParsedStatus parsed;
    bool wantName = false;
    for (const ISC_STATUS *p = status; *p != isc_arg_end;) {
        const ISC_STATUS kind = *p++;
        switch (kind) {
        case isc_arg_gds:
            parsed.Codes << qint64(*p);
            wantName = parsed.ConstraintName.isEmpty() && NamesConstraint(*p);
            ++p;
            break;
        case isc_arg_string:
        case isc_arg_interpreted:
        case isc_arg_sql_state:
            if (wantName && kind == isc_arg_string) {
                parsed.ConstraintName = ArgText(reinterpret_cast<const char *>(*p));
                wantName = false;
            }
            ++p;
            break;
        case isc_arg_cstring:
            if (wantName) {
                parsed.ConstraintName = ArgText(reinterpret_cast<const char *>(p[1]), qsizetype(p[0]));
                wantName = false;
            }
            p += 2;
            break;
        default: // numbers, warnings and operating-system codes carry one value
            ++p;
            break;
        }
    }
    return parsed;
}

QString ServerText(const ISC_STATUS *status)
{
    QStringList lines;
    char buffer[1024];
    const ISC_STATUS *p = status;
    while (fb_interpret(buffer, sizeof buffer, &p) > 0)
        lines << ArgText(buffer);
    return lines.join(u'\n');
}

QString Explanation(const TParsedStatus &parsed)
{
    for (const TExplanation &entry : kExplanations)
        if (parsed.Codes.contains(entry.Code))
            return QString::fromUtf8(entry.Text).replace(QStringLiteral("%1"), parsed.ConstraintName);
    return {};
}

} // namespace

bool FBFailed(const intptr_t *status)
{
    return status[0] == isc_arg_gds && status[1] != 0;
}

EDatabaseError FBError(const intptr_t *status, const QString &context)
{
    const TParsedStatus parsed = ParseStatus(status);
    const QString explanation = Explanation(parsed);
    QString message = context + QStringLiteral(": ");
    if (!explanation.isEmpty())
        message += explanation + u'\n';
    message += ServerText(status);
    const int sqlCode = int(isc_sqlcode(status));
    return EDatabaseError(message, parsed.Codes.value(0), sqlCode, parsed.Codes, parsed.ConstraintName);
}

void RaiseFBError(const intptr_t *status, const QString &context)
{
    throw FBError(status, context);
}
