/*
 * Builds two SQL fragments: a trimmed expression and a text parameter cast to a set length.
 */
#include "db/sqltrim.h"

QString TrimmedSQL(const QString &expression) { return QStringLiteral("trim(coalesce(%1, ''))").arg(expression); }

QString CastTextParam(const QString &paramName, qsizetype length)
{
    // A length of 0 or less becomes 1, as varchar needs a positive length.
    return QStringLiteral("cast(:%1 as varchar(%2))").arg(paramName).arg(qMax<qsizetype>(length, 1));
}
