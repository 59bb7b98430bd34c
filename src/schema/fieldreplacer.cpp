/*
 * Replaces "#name" placeholders in a text with field values, using a list of registered names.
 * Adding a name only marks the order and the index as out of date; the next ReplaceFields call
 * sorts the entries, rebuilds the index and then scans the text once. At each "#" FindAt picks the
 * entry, and FieldValue supplies the text, which OnReplace may change. The fields are not owned
 * and must outlive their use here.
 */
#include "schema/fieldreplacer.h"

#include "db/field.h"
#include "db/zndbobject.h"
#include "db/znquery.h"
#include "db/znqueryinternalfields.h"

#include <QHash>
#include <algorithm>
#include <functional>

namespace {

constexpr int kReplacerMaxSuffix = 10000;

} // namespace

bool TFieldReplacer::Contains(const QString &name) const
{
    return std::any_of(FEntries.cbegin(), FEntries.cend(),
                       [&name](const TEntry &entry) { return entry.Name.compare(name, Qt::CaseInsensitive) == 0; });
}

// Registering "A" three times gives "A", "A_1" and "A_2". Both flags are reset because the index
// stores list positions, which the next sort may change.
void TFieldReplacer::AddField(const QString &name, TField *field)
{
    QString unique = name.toUpper();
    if (Contains(unique)) {
        int suffix = 1;
        while (suffix < kReplacerMaxSuffix && Contains(unique + QStringLiteral("_%1").arg(suffix)))
            ++suffix;
        unique += QStringLiteral("_%1").arg(suffix);
    }
    FEntries.append({unique, field});
    FOrdered = false;
    FIndexed = false;
}

void TFieldReplacer::AddObjectFields(TZNDBObject &object, const QString &prefix)
{
    TZNQuery &model = object.ZNQuery();
    for (int t = 0; t < model.Tables().Count(); ++t) {
        const TZNQueryFields &fields = model.Tables()[t].Fields();
        for (int f = 0; f < fields.Count(); ++f) {
            const TZNQueryField &field = fields[f];
            // Columns the query does not use are left out, so they get no placeholder.
            if (field.NotUse())
                continue;
            const QString name = field.Nickname.isEmpty() ? field.FieldName : field.Nickname;
            AddField(prefix + name, object.FindField(field.FieldID()));
        }
    }
    for (int i = 0; i < model.InternalFields().Count(); ++i) {
        const QString name = model.InternalFields()[i].FieldName;
        AddField(prefix + name, object.FindField(name));
    }
}

int TFieldReplacer::OrderByLen(const QString &first, const QString &second)
{
    if (first.size() > second.size())
        return -1;
    return first.size() == second.size() ? 0 : 1;
}

void TFieldReplacer::SortFieldlist()
{
    if (FOrdered)
        return;
    // Names of equal length keep the order in which they were added. Sorting moves the entries, so
    // it has to precede BuildIndex.
    std::stable_sort(FEntries.begin(), FEntries.end(),
                     [](const TEntry &a, const TEntry &b) { return OrderByLen(a.Name, b.Name) < 0; });
    FOrdered = true;
}

QStringList TFieldReplacer::Names() const
{
    // The order is that of addition until the first sort, then longest first.
    QStringList names;
    for (const TEntry &entry : FEntries)
        names << entry.Name;
    return names;
}

QString TFieldReplacer::FieldValue(const TEntry &entry)
{
    QString value;
    if (entry.Field)
        value = DisplayText && entry.Field->IsNumeric() ? entry.Field->DisplayText() : entry.Field->AsString();
    // Called even for an entry without a field, so the handler can supply a value of its own where
    // the text would be empty.
    if (OnReplace)
        OnReplace(*this, entry.Name, entry.Field, value);
    return value;
}

void TFieldReplacer::BuildIndex()
{
    if (FIndexed)
        return;
    FIndex.clear();
    FLengths.clear();
    for (int i = 0; i < FEntries.size(); ++i) {
        const QString &name = FEntries[i].Name;
        FIndex.insert(qHash(QStringView(name)), i);
        // Each length is kept once: names of 5, 7 and 5 characters give the lengths 7 and 5, so
        // FindAt needs at most two candidates per "#".
        if (!FLengths.contains(name.size()))
            FLengths.append(name.size());
    }
    std::sort(FLengths.begin(), FLengths.end(), std::greater<>());
    FIndexed = true;
}

int TFieldReplacer::FindAt(QStringView upper, qsizetype hashPos) const
{
    // Characters left after the "#". For "#ARTIKEL.NAME2" that is 13, so the 13-character name is
    // tried before the 12-character "ARTIKEL.NAME"; lengths beyond the end of the text are passed
    // over.
    const qsizetype rest = upper.size() - hashPos - 1;
    for (const qsizetype length : FLengths) {
        if (length > rest)
            continue;
        const QStringView candidate = upper.mid(hashPos + 1, length);
        // Different names can share a hash, so each hit is confirmed by comparing the name itself.
        for (auto it = FIndex.constFind(qHash(candidate)); it != FIndex.cend() && it.key() == qHash(candidate); ++it)
            if (QStringView(FEntries[it.value()].Name) == candidate)
                return it.value();
    }
    return -1;
}

QString TFieldReplacer::ReplaceFields(const QString &text)
{
    if (FEntries.isEmpty() || !text.contains(u'#'))
        return text;
    SortFieldlist();
    BuildIndex();
    // Upper case character by character, so that positions stay those of the text.
    QString upper(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        upper[i] = text[i].toUpper();
    // Values by entry position, valid for this call only, so the next text sees the current field
    // contents.
    QHash<int, QString> values;
    QString result;
    result.reserve(text.size());
    qsizetype done = 0;
    for (qsizetype hash = text.indexOf(u'#'); hash >= 0; hash = text.indexOf(u'#', done)) {
        const int index = FindAt(upper, hash);
        if (index < 0) {
            // An unknown name keeps its "#" as plain text, and the search goes on right behind it.
            result += QStringView(text).mid(done, hash + 1 - done);
            done = hash + 1;
            continue;
        }
        auto value = values.constFind(index);
        if (value == values.cend())
            value = values.insert(index, FieldValue(FEntries[index]));
        const qsizetype end = hash + 1 + FEntries[index].Name.size();
        // The test hash > done keeps the index from going below zero and ensures the "[" has not
        // been consumed yet. In "[#A]" the "#" is at 1 and end is 3, so both brackets vanish and
        // done becomes 4.
        const bool bracketed = Brackets && hash > done && text[hash - 1] == u'[' && end < text.size() && text[end] == u']';
        if (bracketed) {
            result += QStringView(text).mid(done, hash - 1 - done);
            result += value->trimmed();
            done = end + 1;
        } else {
            result += QStringView(text).mid(done, hash - done);
            result += *value;
            done = end;
        }
    }
    // Adds the text after the last placeholder.
    result += QStringView(text).mid(done);
    return result;
}
