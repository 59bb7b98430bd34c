/*
 * Checks a statement by its tokens and returns the reason for refusing it, or an empty string. The
 * checks run in order, so the first one that fails supplies the text.
 */
#include "db/diagnosticsql.h"

#include "db/sqltokens.h"

namespace {

bool IsSemicolon(const TSqlToken &token)
{
    return token.Kind == TSqlToken::Symbol && token.Text == u';';
}

} // namespace

QString ReadOnlySelectProblem(const QString &sql)
{
    QList<TSqlToken> tokens = SqlTokens(sql);
    // Semicolons at the end are dropped first: "SELECT 1;;" passes this check, while "SELECT 1;
    // SELECT 2" keeps its inner one and is refused below.
    while (!tokens.isEmpty() && IsSemicolon(tokens.last()))
        tokens.removeLast();
    if (tokens.isEmpty()
        || (!tokens.first().IsWord(QLatin1StringView("SELECT")) && !tokens.first().IsWord(QLatin1StringView("WITH"))))
        return QStringLiteral("Es werden nur lesende Abfragen (SELECT) ausgeführt.");
    for (const TSqlToken &token : tokens)
        if (IsSemicolon(token))
            return QStringLiteral("Mehrere Anweisungen in einer Zeile werden nicht ausgeführt.");
    if (SqlStepsAGenerator(tokens))
        return QStringLiteral("Abfragen, die einen Generator weiterzählen, werden nicht ausgeführt.");
    return QString();
}
