/*
 * Stores what the program defines and resolves names for the expressions. Define drops repeats and
 * notes changed keys; SnapshotCarryOver later copies just those, or everything after a clearing.
 * TLLJobScope then picks among the current tables, the carry-over and the previous row by the
 * place of the expression. Tables are searched by upper-cased key, so callers of the key finders
 * must pass one made by Key.
 */
#include "printing/lljobvalues.h"

#include "printing/llconsts.h"

#include <algorithm>

// The carry-over itself stays, so header and footer lines still find the old values until
// ClearCarryOver.
void TLLJobValues::ClearVariables()
{
    FVariables.clear();
    FCarryOverAll = true;
}

void TLLJobValues::ClearFields()
{
    FFields.clear();
    FCarryOverAll = true;
}

void TLLJobValues::ClearCarryOver()
{
    // Once it is empty, a snapshot of the changes alone would miss names whose value stayed the
    // same, hence the full pass.
    FCarryOver.clear();
    FCarryOverAll = true;
}

bool TLLJobValues::SameDefinition(const TLLDefinition &a, const TLLValue &value, qint32 type, const QString &name)
{
    if (a.Type != type || a.Name != name || a.Value.Kind != value.Kind)
        return false;
    // Stricter than equality of values: 1.5 and 1.50 differ by scale, and pictures match only when
    // they share the same image data, since comparing pixels would be slow.
    switch (value.Kind) {
    case TLLValue::Number:
        return a.Value.NumberValue.Scale() == value.NumberValue.Scale() && a.Value.NumberValue == value.NumberValue;
    case TLLValue::Bool: return a.Value.BoolValue == value.BoolValue;
    case TLLValue::Picture: return a.Value.PictureValue.cacheKey() == value.PictureValue.cacheKey();
    case TLLValue::Text:
    case TLLValue::Error: break;
    }
    return a.Value.TextValue == value.TextValue;
}

void TLLJobValues::Define(bool asField, const QString &name, const TLLValue &value, qint32 type)
{
    QHash<QString, TLLDefinition> &table = asField ? FFields : FVariables;
    QString key = DefinedKey(name);
    // constFind does not detach the hash, so a repeated definition leaves the fields shared with
    // FPreviousRow.
    const auto it = table.constFind(key);
    if (it != table.cend() && SameDefinition(it.value(), value, type, name))
        return;
    // Must come before the insert, which moves the key away.
    NoteChanged(key);
    table.insert(std::move(key), {value, type, name});
}

// The program defines the same names for every row: their keys are made once.
QString TLLJobValues::DefinedKey(const QString &name)
{
    const auto it = FKeys.constFind(name);
    if (it != FKeys.cend())
        return it.value();
    const QString key = Key(name);
    FKeys.insert(name, key);
    return key;
}

void TLLJobValues::NoteChanged(const QString &key)
{
    if (FCarryOverAll)
        return;
    // The list may hold a key several times, so its length is bounded. With 5 names it grows to 6
    // entries; the next change drops it and makes the following snapshot a full one.
    if (FChangedSinceCarryOver.size() > FVariables.size() + FFields.size()) {
        FCarryOverAll = true;
        FChangedSinceCarryOver.clear();
        return;
    }
    FChangedSinceCarryOver.append(key);
}

// The pointers lead into the table and hold only until it is next changed or cleared.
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

const TLLDefinition *TLLJobValues::FindKey(bool field, const QString &key) const
{
    const QHash<QString, TLLDefinition> &table = field ? FFields : FVariables;
    const auto it = table.constFind(key);
    return it == table.cend() ? nullptr : &it.value();
}

// The carry-over keeps the value of every name with a table-part bit, a
// field's before a variable's of the same name.
void TLLJobValues::SnapshotCarryOver()
{
    // Fields are copied after variables so that they overwrite them, the same precedence CarryOver
    // reaches by trying fields first.
    if (FCarryOverAll) {
        for (const QHash<QString, TLLDefinition> *table : {&FVariables, &FFields})
            for (auto it = table->cbegin(); it != table->cend(); ++it)
                if (it.value().Type & LL_TABLE_PARTMASK)
                    FCarryOver.insert(it.key(), it.value());
    } else {
        for (const QString &key : std::as_const(FChangedSinceCarryOver))
            CarryOver(key);
    }
    FCarryOverAll = false;
    FChangedSinceCarryOver.clear();
}

void TLLJobValues::CarryOver(const QString &key)
{
    // A changed variable does not displace a field of the same name that has a table-part bit; a
    // field without one gives way to the variable.
    for (const QHash<QString, TLLDefinition> *table : {&FFields, &FVariables}) {
        const auto it = table->constFind(key);
        if (it != table->cend() && (it.value().Type & LL_TABLE_PARTMASK)) {
            FCarryOver.insert(key, it.value());
            return;
        }
    }
}

const TLLDefinition *TLLJobValues::FindCarryOverKey(const QString &key) const
{
    const auto it = FCarryOver.constFind(key);
    return it == FCarryOver.cend() ? nullptr : &it.value();
}

const TLLDefinition *TLLJobValues::FindPreviousRowKey(const QString &key) const
{
    const auto it = FPreviousRow.constFind(key);
    return it == FPreviousRow.cend() ? nullptr : &it.value();
}

// Each special place falls through when its own table lacks the name: a subtotal before any
// SnapshotRow uses the current fields, then the variables.
const TLLDefinition *TLLJobScope::Resolve(const QString &name) const
{
    const QString key = TLLJobValues::Key(name);
    if (FPlace == TableHeaderFooter)
        if (const TLLDefinition *kept = FValues.FindCarryOverKey(key))
            return kept;
    if (FPlace == TableSubtotal)
        if (const TLLDefinition *before = FValues.FindPreviousRowKey(key))
            return before;
    if (FPlace != PageObject)
        if (const TLLDefinition *field = FValues.FindKey(true, key))
            return field;
    return FValues.FindKey(false, key);
}

// An unknown name leaves value untouched.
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
