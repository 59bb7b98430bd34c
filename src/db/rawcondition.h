#pragma once
// What a condition a user wrote in SQL (a raw condition of the free filter,
// a table object's FltFilter) may do: read, and nothing else. It runs in a
// read-only transaction (znreadonlyselect.h), where the server refuses every
// write to a table; but a generator steps there all the same, and no
// rollback takes the step back. So a condition is refused before it runs
// when it names
//   - a generator step: GEN_ID, NEXT VALUE FOR;
//   - a stored procedure, a function written in SQL or for an external
//     engine, or a package of the database (any of them may step a
//     generator); the names come from the database (routinen);
//   - EXECUTE, or RDB$SET_CONTEXT (which changes the session's state).
// Everything else stays allowed: columns, literals, operators, subselects on
// tables and views, the server's built-in functions and the UDFs the
// database declares (LOWER, SUBSTR, STRLEN ... of ib_udf). Words inside
// string literals and comments count for nothing, and a name that only looks
// alike (a column GEN_X, an alias NEXT) is a name like any other. A quoted
// name counts as it is spelled, a plain one as the server folds it.
//
// A view is a name like a procedure's once its select calls a routine or
// steps a generator, itself or through a view it reads: reading the view
// runs that select (RawConditionNames).
//
// A condition is refused as well when it names a table that holds what no
// list shows (the users and their rights, the settings, the mail accounts:
// stored passwords and hashes among them) or a table of the server (RDB$...,
// MON$..., SEC$...), and when it is longer than anyone types
// (kRawConditionMaxLength).
//
// Each condition goes into the select in brackets of its own
// (RawConditionInBrackets), and is checked on its own text, before it is
// wrapped: a condition that leaves a string literal, a quoted name, a "/*"
// comment or a bracket open, or closes one it did not open, would reach into
// what surrounds it (the next condition, the list's own conditions: the
// customer list would show suppliers) and is refused. The conditions of one
// select are checked once more joined.
//
//   RawConditionProblem("gen_id(GEN_ATRRGNR, 100) > 0", routinen);   // the refusal's text
//   RawConditionProblem("NAME <> 'gen_id(x, 1)'", routinen);          // empty: it may run

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>

// The longest condition taken, in characters.
inline constexpr int kRawConditionMaxLength = 2000;

// Empty when the condition may run; otherwise the German message why not.
QString RawConditionProblem(const QString &condition, const QSet<QString> &routinen);
// The same for the conditions of one select, each and joined as it carries them.
QString RawConditionsProblem(const QStringList &conditions, const QSet<QString> &routinen);

// The condition as it goes into a select: in brackets of its own, the
// closing one after a line break, so that a "--" comment at its end ends
// before the bracket and swallows nothing that follows.
QString RawConditionInBrackets(const QString &condition);
// How the conditions of one select are joined.
QString RawConditionsJoined(const QStringList &conditions);

// The statement that reads the names of the database's procedures, its
// functions other than declared UDFs, and its packages.
QString RawConditionRoutinesSQL();

// The rows of a statement on the system tables, each row its columns as text.
using TRawConditionRows = std::function<QList<QStringList>(const QString &sql)>;
// The names a condition may not name, read through rows: the routines of
// RawConditionRoutinesSQL and every view whose select calls one of them or
// steps a generator, directly or through another such view.
QSet<QString> RawConditionNames(const TRawConditionRows &rows);
