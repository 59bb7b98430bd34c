// Query models: the joins a statement beside the object's select can do
// without. A list that is counted or written out reads a few columns; the
// left joins that only add columns of another row (the delivery address, the
// representative, the user's mark) cost the engine a look-up per row and a
// wider sort, and give that statement nothing.

#include "db/znquery.h"

#include "base/zdstr.h"
#include "db/znmetaconnection.h"
#include "db/znmetatable.h"

#include <algorithm>
#include <optional>

namespace {

// An identifier of an SQL text: Qualifier when a "." follows (it names a
// table), Qualified when it follows a "." or a ":" (a table's column or a
// parameter).
struct TJoinsWord {
    QString Text;
    bool Qualifier = false;
    bool Qualified = false;
};

bool JoinsWordStart(QChar c)
{
    return c.isLetter() || c == u'_';
}

bool JoinsWordPart(QChar c)
{
    return c.isLetterOrNumber() || c == u'_' || c == u'$';
}

QChar JoinsNextNonBlank(const QString &text, qsizetype from)
{
    while (from < text.size() && text[from].isSpace())
        ++from;
    return from < text.size() ? text[from] : QChar();
}

// The identifiers outside string literals. Quoted identifiers and comments
// are not read here: none for such a text, so that every join stays.
std::optional<std::vector<TJoinsWord>> JoinsWordsOf(const QString &text)
{
    if (text.contains(u'"') || text.contains(QLatin1String("--")) || text.contains(QLatin1String("/*")))
        return std::nullopt;
    std::vector<TJoinsWord> words;
    QChar before;
    for (qsizetype i = 0; i < text.size();) {
        const QChar c = text[i];
        if (c == u'\'') {
            const qsizetype end = text.indexOf(u'\'', i + 1);
            if (end < 0)
                return std::nullopt;
            i = end + 1;
            before = u'\'';
        } else if (JoinsWordStart(c) && !(i > 0 && JoinsWordPart(text[i - 1]))) {
            qsizetype end = i;
            while (end < text.size() && JoinsWordPart(text[end]))
                ++end;
            words.push_back({text.mid(i, end - i), JoinsNextNonBlank(text, end) == u'.',
                             before == u'.' || before == u':'});
            before = text[end - 1];
            i = end;
        } else {
            if (!c.isSpace())
                before = c;
            ++i;
        }
    }
    return words;
}

// The table's alias or name qualifies a word of the text, or an unqualified
// word may be one of its columns.
bool JoinsNamedIn(const TZNQueryTable &table, const TZNMetaTable *declared, const std::vector<TJoinsWord> &words)
{
    const QString name = table.GetAliasOrTablename();
    const auto isColumn = [&](const QString &word) {
        if (declared && declared->Fields.Find(word))
            return true;
        for (const TZNQueryField &field : table.Fields())
            if (SameText(field.FieldName, word) || SameText(field.Aliasname, word) || SameText(field.FieldID(), word))
                return true;
        return false;
    };
    return std::any_of(words.begin(), words.end(), [&](const TJoinsWord &word) {
        if (word.Qualified)
            return false;
        return SameText(word.Text, name) || (!word.Qualifier && isColumn(word.Text));
    });
}

QString JoinConditionOf(const TZNQueryTable &table)
{
    return table.lonTable + u'.' + table.lonField + u'=' + table.ronTable + u'.' + table.ronField + u' '
           + table.JoinAddon;
}

} // namespace

bool TZNQuery::JoinYieldsOneRow(const TZNQueryTable &table) const
{
    if (table.SelectType != TZNSelectType::stLeftOuterJoin || !FMetaConnection)
        return false;
    const TZNMetaTable *declared = FMetaConnection->FindTable(table.TableName);
    if (!declared)
        return false;
    const QString name = table.GetAliasOrTablename();
    QString ownColumn;
    if (SameText(table.ronTable, name) && !SameText(table.lonTable, name))
        ownColumn = table.ronField;
    else if (SameText(table.lonTable, name) && !SameText(table.ronTable, name))
        ownColumn = table.lonField;
    else
        return false;
    // The mark table holds one row per user and record (duplicates that slip
    // in are cleaned away when the marks are read), so the join restricted
    // to the user's marks finds at most one row.
    if (SameText(table.TableName, QStringLiteral("MARK"))
        && table.JoinAddon.contains(QLatin1String("BENUTZERKUERZEL"), Qt::CaseInsensitive))
        return true;
    for (const TZNKey &key : declared->Keys)
        if (!key.Deleted && !key.Ignore && (key.KeyType == ktPrimaryKey || key.KeyType == ktUnique)
            && key.Fields.size() == 1 && SameText(key.Fields.first(), ownColumn))
            return true;
    return false;
}

QString TZNQuery::FromTextReading(const std::vector<const TZNQueryTable *> &readTables, const QStringList &texts) const
{
    std::vector<TJoinsWord> words;
    for (const QString &text : texts) {
        const std::optional<std::vector<TJoinsWord>> read = JoinsWordsOf(text);
        if (!read)
            return FFromText;
        words.insert(words.end(), read->begin(), read->end());
    }
    const auto declaredOf = [this](const TZNQueryTable &table) {
        return FMetaConnection ? FMetaConnection->FindTable(table.TableName) : nullptr;
    };
    const size_t count = size_t(FTables.Count());
    std::vector<bool> needed(count);
    for (size_t i = 0; i < count; ++i) {
        const TZNQueryTable &table = FTables[int(i)];
        needed[i] = !JoinYieldsOneRow(table) || std::find(readTables.begin(), readTables.end(), &table) != readTables.end()
                    || JoinsNamedIn(table, declaredOf(table), words);
    }
    // A join kept may name a table in its condition.
    for (bool grew = true; grew;) {
        grew = false;
        for (size_t i = 0; i < count; ++i) {
            if (!needed[i] || FTables[int(i)].SelectType == TZNSelectType::stFrom)
                continue;
            const std::optional<std::vector<TJoinsWord>> condition = JoinsWordsOf(JoinConditionOf(FTables[int(i)]));
            if (!condition)
                return FFromText;
            for (size_t j = 0; j < count; ++j)
                if (!needed[j] && JoinsNamedIn(FTables[int(j)], declaredOf(FTables[int(j)]), *condition)) {
                    needed[j] = true;
                    grew = true;
                }
        }
    }
    return FromTextOf(needed);
}
