#include "db/diagnosticsql.h"

#include <QStringList>

namespace {

// The statement's code with comments, string literals and quoted names
// blanked out, so that a word inside them counts for nothing.
QString CodeOnly(const QString &sql)
{
    QString code;
    code.reserve(sql.size());
    qsizetype i = 0;
    const qsizetype n = sql.size();
    while (i < n) {
        const QChar c = sql[i];
        if (c == u'-' && i + 1 < n && sql[i + 1] == u'-') {
            while (i < n && sql[i] != u'\n')
                ++i;
            code += u' ';
        } else if (c == u'/' && i + 1 < n && sql[i + 1] == u'*') {
            const qsizetype end = sql.indexOf(QStringLiteral("*/"), i + 2);
            i = end < 0 ? n : end + 2;
            code += u' ';
        } else if (c == u'\'' || c == u'"') {
            // a doubled quote inside stays inside
            ++i;
            while (i < n) {
                if (sql[i] == c) {
                    if (i + 1 < n && sql[i + 1] == c) {
                        i += 2;
                        continue;
                    }
                    break;
                }
                ++i;
            }
            ++i;
            code += QStringLiteral(" x ");
        } else {
            code += c;
            ++i;
        }
    }
    return code;
}

QStringList Words(const QString &code)
{
    QStringList words;
    QString word;
    for (const QChar c : code) {
        if (c.isLetterOrNumber() || c == u'_' || c == u'$') {
            word += c.toUpper();
        } else if (!word.isEmpty()) {
            words << word;
            word.clear();
        }
    }
    if (!word.isEmpty())
        words << word;
    return words;
}

bool StepsAGenerator(const QStringList &words)
{
    for (qsizetype i = 0; i < words.size(); ++i) {
        if (words[i] == QLatin1String("GEN_ID"))
            return true;
        if (words[i] == QLatin1String("NEXT") && i + 2 < words.size() && words[i + 1] == QLatin1String("VALUE")
            && words[i + 2] == QLatin1String("FOR"))
            return true;
    }
    return false;
}

} // namespace

QString ReadOnlySelectProblem(const QString &sql)
{
    QString code = CodeOnly(sql).trimmed();
    while (code.endsWith(u';'))
        code = code.chopped(1).trimmed();
    const QStringList words = Words(code);
    if (words.isEmpty() || (words.first() != QLatin1String("SELECT") && words.first() != QLatin1String("WITH")))
        return QStringLiteral("Es werden nur lesende Abfragen (SELECT) ausgeführt.");
    if (code.contains(u';'))
        return QStringLiteral("Mehrere Anweisungen in einer Zeile werden nicht ausgeführt.");
    if (StepsAGenerator(words))
        return QStringLiteral("Abfragen, die einen Generator weiterzählen, werden nicht ausgeführt.");
    return QString();
}
