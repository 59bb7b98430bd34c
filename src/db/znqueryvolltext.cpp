// The full-text search of a query model: one term per searchable column of
// the declared tables, joined by "or". The search text goes in as parameter
// values only, so whatever the user types cannot change the statement.

#include "base/zdstr.h"
#include "db/sqltrim.h"
#include "db/znmetaconnection.h"
#include "db/znmetatable.h"
#include "db/znquery.h"

#include <QRegularExpression>

namespace {

// A date, with or without time, as the user types it: "24.12.2024",
// "24.12.24", "24.12." (this year), optionally followed by "hh:mm[:ss]".
QDate ReadSearchDate(const QString &text)
{
    // The second dot is required: "24.12." is a date, "24.12" is not. A time needs whitespace
    // before it, but no year.
    static const QRegularExpression pattern(QStringLiteral(
        R"(^(\d{1,2})\.(\d{1,2})\.(\d{2}|\d{4})?(?:\s+(\d{1,2}):(\d{2})(?::(\d{2}))?)?$)"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return QDate();
    int year = QDate::currentDate().year();
    const QString yearText = match.captured(3);
    if (yearText.size() == 2) {
        // Two-digit years lie within 50 years of today.
        const int century = year - year % 100;
        // In 2024, "74" gives 2074 and stays, while "80" gives 2080, more than 50 years ahead, and
        // becomes 1980. The other branch matters late in a century: in 2060, "05" gives 2005 and
        // becomes 2105.
        year = century + yearText.toInt();
        if (year > QDate::currentDate().year() + 50)
            year -= 100;
        else if (year < QDate::currentDate().year() - 50)
            year += 100;
    } else if (!yearText.isEmpty()) {
        year = yearText.toInt();
    }
    const QDate date(year, match.captured(2).toInt(), match.captured(1).toInt());
    if (!match.captured(4).isEmpty()) {
        // The time is checked and then dropped, because the search compares whole days. Missing
        // seconds count as 0, since toInt() of an empty capture gives 0. "24.12.2024 25:00" is no
        // date at all.
        const QTime time(match.captured(4).toInt(), match.captured(5).toInt(), match.captured(6).toInt());
        if (!time.isValid())
            return QDate();
    }
    return date;
}

// Hands out one parameter per distinct value, named VOLLTEXT0, VOLLTEXT1, ...
class TSearchParams {
public:
    explicit TSearchParams(TZNVolltextsuche &result) : FResult(result) {}
    QString Reference(QString &name, const QVariant &value)
    {
        // The caller's name string remembers the parameter: while it is empty none exists yet, so
        // a value that no column needs never enters Params. Later columns of the same kind reuse
        // the name.
        if (name.isEmpty()) {
            name = QStringLiteral("VOLLTEXT%1").arg(FResult.Params.size());
            FResult.Params.append({name, value});
        }
        return u':' + name;
    }

private:
    TZNVolltextsuche &FResult;
};

} // namespace

TZNVolltextsuche TZNQuery::GenVolltextsuche(const QString &text, bool onlyModelFields, const QString &prefix,
                                            const QString &suffix, int tableIndex) const
{
    TZNVolltextsuche result;
    if (!FMetaConnection)
        return result;
    const QString upper = AnsiUpperCase(Trim(text));
    const QDate date = ReadSearchDate(upper);
    // Either one is enough to switch from "=" to a pattern search.
    const bool wildcards = !prefix.isEmpty() || !suffix.isEmpty();

    TSearchParams params(result);
    QString memoParam, varcharParam, dateParam;
    QStringList terms;
    for (int i = 0; i < FTables.Count(); ++i) {
        if (tableIndex >= 0 && i != tableIndex)
            continue;
        const TZNQueryTable &table = FTables[i];
        const TZNMetaTable *declared = FMetaConnection->FindTable(table.TableName);
        if (!declared)
            continue;
        const QString alias = table.GetAliasOrTablename();
        for (const TZNField &schemaField : declared->Fields) {
            if (schemaField.Ignore || schemaField.isBoolean)
                continue;
            const TZNQueryField *modelField = table.Fields().Find(schemaField.Fieldname());
            // A field the model knows is searched unless it is marked NotUse; one the model lacks
            // is searched only when onlyModelFields is false.
            if (modelField ? modelField->NotUse() : onlyModelFields)
                continue;
            const QString column = alias + u'.' + schemaField.Fieldname();
            switch (schemaField.Fieldtype) {
            case znftMemo:
                // Memo columns get the text as typed, without prefix or suffix, because Firebird's
                // "containing" finds it at any position and ignores case.
                terms << column + (wildcards ? QStringLiteral(" containing ") : QStringLiteral("="))
                             + params.Reference(memoParam, text);
                break;
            case znftVarchar:
                // A word longer than the column cannot occur in it: a 12-character text skips a
                // column of Size 10.
                if (schemaField.Size >= upper.size()) {
                    const QString value = wildcards ? prefix + upper + suffix : upper;
                    // This call must come before CastTextParam even where its result is replaced,
                    // as it registers the value and fills varcharParam. With "%" on both sides, a
                    // 10-character word makes a value of 12, too long for a column of Size 10.
                    QString operand = params.Reference(varcharParam, value);
                    if (value.size() > schemaField.Size) // the wildcards around a word as long as the column
                        operand = CastTextParam(varcharParam, value.size());
                    terms << TrimmedSQL(QStringLiteral("upper(%1)").arg(column))
                                 + (wildcards ? QStringLiteral(" like ") : QStringLiteral("=")) + operand;
                }
                break;
            case znftTimestamp:
                // The cast drops the column's time of day, so a row from any hour of that day
                // matches.
                if (date.isValid())
                    terms << QStringLiteral("cast(%1 as date)=").arg(column) + params.Reference(dateParam, date);
                break;
            default:
                break;
            }
        }
    }
    result.Condition = terms.join(QStringLiteral(" or "));
    return result;
}
