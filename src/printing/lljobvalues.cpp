#include "printing/lljobvalues.h"

#include "printing/llconsts.h"

#include <algorithm>

void TLLJobValues::Define(bool asField, const QString &name, const TLLValue &value, qint32 type)
{
    (asField ? FFields : FVariables).insert(Key(name), {value, type, name});
}

std::vector<const TLLDefinition *> TLLJobValues::Definitions(bool field) const
{
    const QHash<QString, TLLDefinition> &table = field ? FFields : FVariables;
    std::vector<const TLLDefinition *> definitions;
    definitions.reserve(size_t(table.size()));
    for (const TLLDefinition &definition : table)
        definitions.push_back(&definition);
    std::sort(definitions.begin(), definitions.end(), [](const TLLDefinition *a, const TLLDefinition *b) {
        return a->Name.compare(b->Name, Qt::CaseInsensitive) < 0;
    });
    return definitions;
}

const TLLDefinition *TLLJobValues::Find(bool field, const QString &name) const
{
    const QHash<QString, TLLDefinition> &table = field ? FFields : FVariables;
    const auto it = table.constFind(Key(name));
    return it == table.cend() ? nullptr : &it.value();
}

void TLLJobValues::SnapshotCarryOver()
{
    for (const QHash<QString, TLLDefinition> *table : {&FVariables, &FFields})
        for (auto it = table->cbegin(); it != table->cend(); ++it)
            if (it.value().Type & LL_TABLE_PARTMASK)
                FCarryOver.insert(it.key(), it.value());
}

const TLLDefinition *TLLJobValues::FindCarryOver(const QString &name) const
{
    const auto it = FCarryOver.constFind(Key(name));
    return it == FCarryOver.cend() ? nullptr : &it.value();
}

const TLLDefinition *TLLJobValues::FindPreviousRow(const QString &name) const
{
    const auto it = FPreviousRow.constFind(Key(name));
    return it == FPreviousRow.cend() ? nullptr : &it.value();
}

const TLLDefinition *TLLJobScope::Resolve(const QString &name) const
{
    if (FPlace == TableHeaderFooter)
        if (const TLLDefinition *kept = FValues.FindCarryOver(name))
            return kept;
    if (FPlace == TableSubtotal)
        if (const TLLDefinition *before = FValues.FindPreviousRow(name))
            return before;
    if (FPlace != PageObject)
        if (const TLLDefinition *field = FValues.Find(true, name))
            return field;
    return FValues.Find(false, name);
}

bool TLLJobScope::Lookup(const QString &name, TLLValue &value) const
{
    const TLLDefinition *definition = Resolve(name);
    if (definition)
        value = definition->Value;
    return definition;
}

qint32 TLLJobScope::TypeOf(const QString &name) const
{
    const TLLDefinition *definition = Resolve(name);
    return definition ? definition->Type : 0;
}
