#pragma once
// The tokens of an SQL text as the server reads them, for the checks of SQL
// a user or a file brings in (diagnosticsql.h, rawcondition.h): comments
// are dropped (a "--" comment ends at a line feed or at a carriage return,
// either of which ends it for the server), a string literal (also in the
// form q'{...}') is one token whose words count for nothing, a
// double-quoted name keeps its exact spelling, a plain word is upper-cased
// as the server folds it.
//
//   SqlTokens("gen_id /* x */ (G, 1) > 'gen_id'")
//   // Word GEN_ID, Symbol "(", Word G, Symbol ",", Word 1, Symbol ")", Symbol ">", Literal

#include <QList>
#include <QString>

struct TSqlToken {
    enum TKind { Word, QuotedName, Literal, Symbol };
    TKind Kind = Word;
    // Word: upper-cased; QuotedName: the name without its quotes; Literal:
    // empty; Symbol: the one character.
    QString Text;

    bool IsWord(QLatin1StringView word) const { return Kind == Word && Text == word; }
};

// unclosed, when given, tells whether the text ends inside a string
// literal, a quoted name or a "/*" comment that it never closes.
QList<TSqlToken> SqlTokens(const QString &sql, bool *unclosed = nullptr);

// Whether the tokens step a generator (GEN_ID, NEXT VALUE FOR), which no
// rollback takes back.
bool SqlStepsAGenerator(const QList<TSqlToken> &tokens);
