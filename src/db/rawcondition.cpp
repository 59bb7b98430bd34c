#include "db/rawcondition.h"

#include "db/sqltokens.h"

namespace {

QString Refusal(const QString &what)
{
    return QStringLiteral("Die Filterbedingung in SQL wird nicht ausgeführt, denn sie ruft %1 auf.\r\nEine "
                          "Filterbedingung darf nur lesen: Generatoren (GEN_ID, NEXT VALUE FOR), Prozeduren und "
                          "Funktionen der Datenbank und EXECUTE sind darin nicht erlaubt.")
        .arg(what);
}

// The name as the database stores it: a plain word folded, a quoted one as spelled.
bool NamesRoutine(const TSqlToken &token, const QSet<QString> &routinen)
{
    return (token.Kind == TSqlToken::Word || token.Kind == TSqlToken::QuotedName) && routinen.contains(token.Text);
}

} // namespace

QString RawConditionProblem(const QString &condition, const QSet<QString> &routinen)
{
    const QList<TSqlToken> tokens = SqlTokens(condition);
    if (SqlStepsAGenerator(tokens))
        return Refusal(QStringLiteral("einen Generator"));
    for (const TSqlToken &token : tokens) {
        if (token.IsWord(QLatin1StringView("EXECUTE")) || token.IsWord(QLatin1StringView("RDB$SET_CONTEXT")))
            return Refusal(token.Text);
        if (NamesRoutine(token, routinen))
            return Refusal(QStringLiteral("\"%1\"").arg(token.Text));
    }
    return QString();
}

QString RawConditionRoutinesSQL()
{
    return QStringLiteral(
        "select trim(RDB$PROCEDURE_NAME) from RDB$PROCEDURES "
        "union select trim(RDB$FUNCTION_NAME) from RDB$FUNCTIONS where coalesce(RDB$LEGACY_FLAG, 0) = 0 "
        "union select trim(RDB$PACKAGE_NAME) from RDB$PACKAGES");
}
