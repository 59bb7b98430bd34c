/*
 * Judges a statement by its bare words, without parsing it: one function collects them in order,
 * the other asks which comes first and which occur at all.
 */
#include "db/sqlsinglerowinsert.h"

#include <QStringList>

namespace {

// The words of a statement in upper case, outside literals, quoted names
// and comments.
QStringList InsertStatementWords(const QString &sql)
{
    QStringList words;
    const qsizetype n = sql.size();
    qsizetype i = 0;
    auto skipTo = [&](const QString &end) {
        // An end that never comes moves i to n, which stops the scan.
        const qsizetype at = sql.indexOf(end, i);
        i = at < 0 ? n : at + end.size();
    };
    while (i < n) {
        const QChar c = sql[i];
        if (c == u'\'' || c == u'"') {
            // Steps past the opening quote, or the search would find that one as the end.
            ++i;
            skipTo(QString(c)); // a doubled quote reads as two literals: no word either way
        } else if (c == u'-' && i + 1 < n && sql[i + 1] == u'-') {
            skipTo(QStringLiteral("\n"));
        } else if (c == u'/' && i + 1 < n && sql[i + 1] == u'*') {
            i += 2;
            skipTo(QStringLiteral("*/"));
        } else if (c.isLetter() || c == u'_') {
            const qsizetype start = i;
            while (i < n && (sql[i].isLetterOrNumber() || sql[i] == u'_' || sql[i] == u'$'))
                ++i;
            words << sql.mid(start, i - start).toUpper();
        } else {
            ++i;
        }
    }
    return words;
}

} // namespace

bool IsSingleRowInsert(const QString &sql)
{
    const QStringList words = InsertStatementWords(sql);
    // UPDATE OR INSERT fails on its first word, INSERT ... SELECT on the SELECT.
    return !words.isEmpty() && words.first() == QLatin1String("INSERT") && words.contains(QLatin1String("VALUES"))
           && !words.contains(QLatin1String("SELECT"));
}
