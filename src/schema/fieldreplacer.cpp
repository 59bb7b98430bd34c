#include "schema/fieldreplacer.h"

#include "db/field.h"
#include "db/zndbobject.h"
#include "db/znquery.h"
#include "db/znqueryinternalfields.h"

#include <algorithm>

namespace {

constexpr int kReplacerMaxSuffix = 10000;

} // namespace

bool TFieldReplacer::Contains(const QString &name) const
{
    return std::any_of(FEntries.cbegin(), FEntries.cend(),
                       [&name](const TEntry &entry) { return entry.Name.compare(name, Qt::CaseInsensitive) == 0; });
}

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
}

void TFieldReplacer::AddObjectFields(TZNDBObject &object, const QString &prefix)
{
    TZNQuery &model = object.ZNQuery();
    for (int t = 0; t < model.Tables().Count(); ++t) {
        const TZNQueryFields &fields = model.Tables()[t].Fields();
        for (int f = 0; f < fields.Count(); ++f) {
            const TZNQueryField &field = fields[f];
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
    std::stable_sort(FEntries.begin(), FEntries.end(),
                     [](const TEntry &a, const TEntry &b) { return OrderByLen(a.Name, b.Name) < 0; });
    FOrdered = true;
}

QStringList TFieldReplacer::Names() const
{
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
    if (OnReplace)
        OnReplace(*this, entry.Name, entry.Field, value);
    return value;
}

QString TFieldReplacer::ReplaceFields(const QString &text)
{
    QString result = text;
    if (FEntries.isEmpty() || !text.contains(u'#'))
        return result;
    // Placeholders are looked for in what is left of the template, never in
    // the values put in.
    QString rest = text;
    SortFieldlist();
    for (const TEntry &entry : FEntries) {
        const QString placeholder = u'#' + entry.Name;
        if (!rest.contains(placeholder, Qt::CaseInsensitive))
            continue;
        const QString value = FieldValue(entry);
        if (Brackets) {
            const QString bracketed = u'[' + placeholder + u']';
            result.replace(bracketed, value.trimmed(), Qt::CaseInsensitive);
            rest.remove(bracketed, Qt::CaseInsensitive);
        }
        result.replace(placeholder, value, Qt::CaseInsensitive);
        rest.remove(placeholder, Qt::CaseInsensitive);
    }
    return result;
}
