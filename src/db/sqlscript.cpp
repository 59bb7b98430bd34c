/*
 * Cuts an SQL script into single statements without sending them anywhere. TSplitter walks the
 * text once, gathering the current statement in Current; quoted text and comments are copied
 * whole, so nothing inside them counts as a word or terminator. Words are watched to tell when a
 * PSQL module body is open, because its inner semicolons must not split it. At a valid terminator
 * Flush stores the statement, or switches the terminator for SET TERM.
 */
#include "db/sqlscript.h"

#include <QRegularExpression>

namespace {

// Counting "_" and "$" keeps names such as END_DATE whole, so their first part is not taken for
// the keyword END.
bool IsWordChar(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'$'; }

// The word starting at i (letters, digits, "_", "$"), upper-cased.
QString WordAt(const QString &text, qsizetype i)
{
    qsizetype j = i;
    while (j < text.size() && IsWordChar(text[j]))
        ++j;
    return text.mid(i, j - i).toUpper();
}

// True when the statement so far declares a PSQL module, whose body holds
// terminators of its own: CREATE/ALTER/RECREATE ... PROCEDURE/TRIGGER/
// FUNCTION/PACKAGE or EXECUTE BLOCK.
bool IsModuleHeader(const QString &statement)
{
    static const QRegularExpression header(
        QStringLiteral("^\\s*((CREATE|ALTER|RECREATE)(\\s+OR\\s+ALTER)?\\s+(PROCEDURE|TRIGGER|FUNCTION|PACKAGE)"
                       "|EXECUTE\\s+BLOCK)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    return header.match(statement).hasMatch();
}

// Serves one script: Statements and Terminator are not reset by Run. Script is a reference, so the
// text must outlive the splitter.
struct TSplitter {
    explicit TSplitter(const QString &script) : Script(script) {}
    const QString &Script;
    QStringList Statements;
    QString Terminator = QStringLiteral(";");
    QString Current;
    int Depth = 0;          // BEGIN/CASE nesting inside a module body
    bool InModule = false;
    bool BodySeen = false;  // the module's outer BEGIN has been read

    void Flush()
    {
        const QString statement = Current.trimmed();
        Current.clear();
        Depth = 0;
        InModule = false;
        BodySeen = false;
        if (statement.isEmpty())
            return;
        // SET TERM is carried out here and not passed on. "SET TERM ^ ;" arrives without its ";"
        // and makes "^" the terminator; "SET TERM ; ^" later restores ";".
        static const QRegularExpression setTerm(QStringLiteral("^SET\\s+TERM\\s+(\\S+)\\s*$"),
                                                QRegularExpression::CaseInsensitiveOption);
        const QRegularExpressionMatch m = setTerm.match(statement);
        if (m.hasMatch())
            Terminator = m.captured(1);
        else
            Statements << statement;
    }

    // Copies a literal, quoted name or comment starting at i; returns the end.
    qsizetype SkipOpaque(qsizetype i)
    {
        const qsizetype n = Script.size();
        const QChar c = Script[i];
        qsizetype end = i + 1;
        if (c == u'\'' || c == u'"') {
            while (end < n) {
                if (Script[end] == c) {
                    // A doubled quote stands for one quote inside the text, so 'it''s' stays one
                    // literal. Without a closing quote the literal runs to the end of the script.
                    if (end + 1 < n && Script[end + 1] == c) {
                        end += 2;
                        continue;
                    }
                    ++end;
                    break;
                }
                ++end;
            }
        } else if (c == u'-') {
            while (end < n && Script[end] != u'\n')
                ++end;
        } else { // "/*"
            const qsizetype close = Script.indexOf(QStringLiteral("*/"), i + 2);
            end = close < 0 ? n : close + 2;
        }
        Current += QStringView(Script).mid(i, end - i);
        return end;
    }

    QStringList Run()
    {
        const qsizetype n = Script.size();
        qsizetype i = 0;
        while (i < n) {
            const QChar c = Script[i];
            const bool startsComment = (c == u'-' && i + 1 < n && Script[i + 1] == u'-')
                                       || (c == u'/' && i + 1 < n && Script[i + 1] == u'*');
            if (c == u'\'' || c == u'"' || startsComment) {
                i = SkipOpaque(i);
                continue;
            }
            if (IsWordChar(c) && (i == 0 || !IsWordChar(Script[i - 1]))) {
                const QString word = WordAt(Script, i);
                // Current holds what precedes this word, which is enough to see the header. The AS
                // of a CREATE VIEW finds no module there and leaves InModule false.
                if (!InModule && (word == u"AS" || word == u"BEGIN" || word == u"DECLARE"))
                    InModule = IsModuleHeader(Current);
                if (InModule) {
                    // CASE is counted because it closes with END as well; otherwise its END would
                    // seem to close the block around it.
                    if (word == u"BEGIN" || word == u"CASE") {
                        ++Depth;
                        BodySeen = true;
                    } else if (word == u"END" && Depth > 0)
                        --Depth;
                }
                Current += QStringView(Script).mid(i, word.size());
                i += word.size();
                continue;
            }
            // In "CREATE PROCEDURE P AS DECLARE X INT; BEGIN X=1; END;" the first ";" comes before
            // the body and the second at depth 1, so both are kept as text. Only the third, at
            // depth 0 after the body, ends the statement.
            if (Script.mid(i, Terminator.size()).compare(Terminator, Qt::CaseInsensitive) == 0
                && (!InModule || (BodySeen && Depth == 0))) {
                i += Terminator.size();
                Flush();
                continue;
            }
            Current += c;
            ++i;
        }
        // The last statement may lack a terminator; if only blanks remain, Flush adds nothing.
        Flush();
        return Statements;
    }
};

} // namespace

QStringList SplitSQLScript(const QString &script)
{
    TSplitter splitter(script);
    return splitter.Run();
}
