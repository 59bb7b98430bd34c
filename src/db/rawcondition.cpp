#include "db/rawcondition.h"

#include "base/zdstr.h"
#include "db/sqltokens.h"

#include <QHash>
#include <algorithm>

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

enum class TRawBrackets { Balanced, LeftOpen, ClosedUnopened };

TRawBrackets RawBrackets(const QList<TSqlToken> &tokens)
{
    int depth = 0;
    for (const TSqlToken &token : tokens) {
        if (token.Kind != TSqlToken::Symbol)
            continue;
        if (token.Text == u'(')
            ++depth;
        else if (token.Text == u')' && --depth < 0)
            return TRawBrackets::ClosedUnopened;
    }
    return depth == 0 ? TRawBrackets::Balanced : TRawBrackets::LeftOpen;
}

// The tables of the users and their rights, of the settings (the shop and
// mail passwords among them) and of the mail accounts, and the server's own
// tables: a condition that read them could probe a stored password or hash
// letter by letter through the rows the list shows.
const char *const kRawClosedTables[] = {"BENUTZER", "BENRECHT", "SETUP", "SETUPBIN", "MAILKONTEN"};
const char *const kRawClosedPrefixes[] = {"RDB$", "MON$", "SEC$"};

bool NamesRawClosedTable(const TSqlToken &token)
{
    if (token.Kind != TSqlToken::Word && token.Kind != TSqlToken::QuotedName)
        return false;
    for (const char *table : kRawClosedTables)
        if (token.Text == QLatin1StringView(table))
            return true;
    for (const char *prefix : kRawClosedPrefixes)
        if (token.Text.startsWith(QLatin1StringView(prefix)))
            return true;
    return false;
}

QString RawClosedTableRefusal(const QString &name)
{
    return QStringLiteral("Die Filterbedingung in SQL wird nicht ausgeführt, denn sie nennt \"%1\".\r\nEine "
                          "Filterbedingung darf die Tabellen der Benutzer und ihrer Rechte, der Einstellungen, der "
                          "E-Mail-Konten und des Datenbanksystems nicht lesen (BENUTZER, BENRECHT, SETUP, SETUPBIN, "
                          "MAILKONTEN, RDB$..., MON$..., SEC$...).")
        .arg(name);
}

} // namespace

QString RawConditionProblem(const QString &condition, const QSet<QString> &routinen)
{
    // Far longer than a condition typed by hand: the server would take minutes
    // to prepare it, with the window standing still.
    if (condition.size() > kRawConditionMaxLength)
        return QStringLiteral("Die Filterbedingung in SQL wird nicht ausgeführt, denn sie ist %1 Zeichen lang; "
                              "erlaubt sind höchstens %2 Zeichen.")
            .arg(FormatInt(condition.size()), FormatInt(kRawConditionMaxLength));
    bool unclosed = false;
    const QList<TSqlToken> tokens = SqlTokens(condition, &unclosed);
    const TRawBrackets brackets = RawBrackets(tokens);
    if (brackets == TRawBrackets::ClosedUnopened)
        return QStringLiteral("Die Filterbedingung in SQL wird nicht ausgeführt, denn sie schließt eine Klammer, die "
                              "sie nicht geöffnet hat.");
    if (unclosed || brackets == TRawBrackets::LeftOpen)
        return QStringLiteral("Die Filterbedingung in SQL wird nicht ausgeführt, denn sie ist nicht abgeschlossen: "
                              "Ein Text in Hochkommas, ein Name in Anführungszeichen, ein Kommentar (/* ... */) oder "
                              "eine Klammer wird darin geöffnet, aber nicht geschlossen.");
    if (SqlStepsAGenerator(tokens))
        return Refusal(QStringLiteral("einen Generator"));
    for (const TSqlToken &token : tokens) {
        if (token.IsWord(QLatin1StringView("EXECUTE")) || token.IsWord(QLatin1StringView("RDB$SET_CONTEXT")))
            return Refusal(token.Text);
        if (NamesRoutine(token, routinen))
            return Refusal(QStringLiteral("\"%1\"").arg(token.Text));
        if (NamesRawClosedTable(token))
            return RawClosedTableRefusal(token.Text);
    }
    return QString();
}

QString RawConditionsProblem(const QStringList &conditions, const QSet<QString> &routinen)
{
    for (const QString &condition : conditions)
        if (QString problem = RawConditionProblem(condition, routinen); !problem.isEmpty())
            return problem;
    return RawConditionProblem(RawConditionsJoined(conditions), routinen);
}

QString RawConditionInBrackets(const QString &condition)
{
    return u'(' + condition + QStringLiteral("\n)");
}

QString RawConditionsJoined(const QStringList &conditions)
{
    return conditions.join(QStringLiteral(" and "));
}

QString RawConditionRoutinesSQL()
{
    return QStringLiteral(
        "select trim(RDB$PROCEDURE_NAME) from RDB$PROCEDURES "
        "union select trim(RDB$FUNCTION_NAME) from RDB$FUNCTIONS where coalesce(RDB$LEGACY_FLAG, 0) = 0 "
        "union select trim(RDB$PACKAGE_NAME) from RDB$PACKAGES");
}

namespace {

// Each view with its select as the database keeps it.
const char *const kViewsSQL = "select trim(RDB$RELATION_NAME), RDB$VIEW_SOURCE from RDB$RELATIONS "
                              "where RDB$VIEW_BLR is not null and coalesce(RDB$SYSTEM_FLAG, 0) = 0";
// What each view reads of views (1), procedures (5), functions (15) and packages (18, 19).
const char *const kViewReadsSQL = "select distinct trim(RDB$DEPENDENT_NAME), trim(RDB$DEPENDED_ON_NAME) from "
                                  "RDB$DEPENDENCIES where RDB$DEPENDENT_TYPE = 1 and RDB$DEPENDED_ON_TYPE in "
                                  "(1, 5, 15, 18, 19)";

bool NamesAny(const QList<TSqlToken> &tokens, const QSet<QString> &names)
{
    for (const TSqlToken &token : tokens)
        if (NamesRoutine(token, names))
            return true;
    return false;
}

} // namespace

QSet<QString> RawConditionNames(const TRawConditionRows &rows)
{
    QSet<QString> names;
    for (const QStringList &row : rows(RawConditionRoutinesSQL()))
        names.insert(row.value(0));
    // The database records no view's generator step among its dependencies:
    // the view's select shows it.
    QHash<QString, QStringList> reads;
    for (const QStringList &row : rows(QLatin1String(kViewReadsSQL)))
        reads[row.value(0)] << row.value(1);
    QHash<QString, QList<TSqlToken>> views;
    for (const QStringList &row : rows(QLatin1String(kViewsSQL)))
        views.insert(row.value(0), SqlTokens(row.value(1)));
    // Each round adds the views that call a name found so far, until none does.
    for (bool added = true; added;) {
        added = false;
        for (auto view = views.cbegin(); view != views.cend(); ++view) {
            if (names.contains(view.key()))
                continue;
            const QStringList &read = reads.value(view.key());
            const bool callsOne = std::any_of(read.cbegin(), read.cend(), [&names](const QString &n) {
                return names.contains(n);
            });
            if (callsOne || SqlStepsAGenerator(view.value()) || NamesAny(view.value(), names)) {
                names.insert(view.key());
                added = true;
            }
        }
    }
    return names;
}
