/*
 * Cuts SQL text into tokens in one pass and searches them for generator steps. SqlTokens picks a
 * branch by the character at hand, and each branch moves the index past what it read; the helpers
 * for quoted parts answer the index after the part and whether it was closed. SqlStepsAGenerator
 * works on the finished tokens, so comments between words and text inside literals do not matter
 * to it.
 */
#include "db/sqltokens.h"

namespace {

bool WordChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'_' || c == u'$';
}

// The end of the quoted part starting at `start` (one past its closing
// quote); a doubled quote inside stays inside. `text` gets its content;
// `closed` whether the closing quote was there.
qsizetype QuotedEnd(const QString &sql, qsizetype start, QString &text, bool &closed)
{
    const QChar quote = sql[start];
    qsizetype i = start + 1;
    while (i < sql.size()) {
        if (sql[i] == quote) {
            // The literal 'it''s' gives the text it's and ends 7 characters after its start.
            if (i + 1 < sql.size() && sql[i + 1] == quote) {
                text += quote;
                i += 2;
                continue;
            }
            closed = true;
            return i + 1;
        }
        text += sql[i++];
    }
    closed = false;
    return i;
}

// A literal in the alternative form q'<d>...<d>' whose closing delimiter is
// the pair of ( [ { < or the same character: a quote inside does not end it.
bool IsQuoteLiteral(const QString &sql, qsizetype i)
{
    return (sql[i] == u'q' || sql[i] == u'Q') && i + 2 < sql.size() && sql[i + 1] == u'\'';
}

qsizetype QuoteLiteralEnd(const QString &sql, qsizetype start, bool &closed)
{
    const QChar open = sql[start + 2];
    const qsizetype pair = QStringLiteral("([{<").indexOf(open);
    const QChar close = pair < 0 ? open : QStringLiteral(")]}>")[pair];
    // In q'{it's}' the search from index 3 passes the inner quote, finds }' at index 7 and answers
    // 9 as the end.
    const qsizetype end = sql.indexOf(QString(close) + u'\'', start + 3);
    closed = end >= 0;
    return end < 0 ? sql.size() : end + 2;
}

bool LineEnd(QChar c)
{
    return c == u'\n' || c == u'\r';
}

} // namespace

QList<TSqlToken> SqlTokens(const QString &sql, bool *unclosed)
{
    QList<TSqlToken> tokens;
    qsizetype i = 0;
    const qsizetype n = sql.size();
    // An unclosed part runs to the end of the text, so no later token can overwrite the false it
    // leaves here.
    bool closed = true;
    while (i < n) {
        const QChar c = sql[i];
        if (c.isSpace()) {
            ++i;
        } else if (c == u'-' && i + 1 < n && sql[i + 1] == u'-') {
            while (i < n && !LineEnd(sql[i]))
                ++i;
        } else if (c == u'/' && i + 1 < n && sql[i + 1] == u'*') {
            const qsizetype end = sql.indexOf(QStringLiteral("*/"), i + 2);
            closed = end >= 0;
            i = end < 0 ? n : end + 2;
        } else if (IsQuoteLiteral(sql, i)) {
            // This test has to come before the word branch, which would take the q as a word of
            // its own.
            i = QuoteLiteralEnd(sql, i, closed);
            tokens << TSqlToken{TSqlToken::Literal, QString()};
        } else if (c == u'\'' || c == u'"') {
            QString text;
            i = QuotedEnd(sql, i, text, closed);
            tokens << (c == u'"' ? TSqlToken{TSqlToken::QuotedName, text} : TSqlToken{TSqlToken::Literal, QString()});
        } else if (WordChar(c)) {
            const qsizetype start = i;
            while (i < n && WordChar(sql[i]))
                ++i;
            tokens << TSqlToken{TSqlToken::Word, sql.mid(start, i - start).toUpper()};
        } else {
            // Operators of two characters arrive as two symbols: "<>" gives "<" and ">".
            tokens << TSqlToken{TSqlToken::Symbol, QString(c)};
            ++i;
        }
    }
    if (unclosed)
        *unclosed = !closed;
    return tokens;
}

bool SqlStepsAGenerator(const QList<TSqlToken> &tokens)
{
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        if (tokens[i].IsWord(QLatin1StringView("GEN_ID")))
            return true;
        // The three words must be neighbours in the list; a column merely called NEXT does not
        // count.
        if (tokens[i].IsWord(QLatin1StringView("NEXT")) && i + 2 < tokens.size()
            && tokens[i + 1].IsWord(QLatin1StringView("VALUE")) && tokens[i + 2].IsWord(QLatin1StringView("FOR")))
            return true;
    }
    return false;
}
