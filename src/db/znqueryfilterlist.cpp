/*
 * Turns a set of typed search fields into one SQL condition and fills the parameters that belong
 * to it. The list owns its items, while callers work on them through the raw pointers handed out
 * when an item is added. The other operations are mostly a single pass over the items in
 * declaration order, with the work that depends on the type left to the item. Clearing and copying
 * also raise the shared changed flag, so that the select is generated again.
 */
#include "db/znqueryfilterlist.h"

#include "base/stringlist.h"
#include "base/zdmsgbox.h"
#include "base/zdstr.h"

#include <typeinfo>

TZNQueryFilterList::TZNQueryFilterList() = default;
TZNQueryFilterList::~TZNQueryFilterList() = default;

// The returned pointer stays valid while the list lives: when FItems grows, the vector moves only
// the unique_ptrs, not the items they own.
template <class TItem, class... TArgs>
TItem *TZNQueryFilterList::AddItem(TArgs &&...args)
{
    auto item = std::make_unique<TItem>(*this, std::forward<TArgs>(args)...);
    // Taken before the move, because item is null afterwards.
    TItem *result = item.get();
    FItems.push_back(std::move(item));
    return result;
}

TZNQueryFilterStringItem *TZNQueryFilterList::Add(const QString &tableAlias, const QString &columnName, int size,
                                                  int columnWrap, int valuePrep, const QString &paramName)
{
    return AddItem<TZNQueryFilterStringItem>(tableAlias, columnName, size, columnWrap, valuePrep, paramName);
}

TZNQueryFilterSimpleStringItem *TZNQueryFilterList::AddSimple(const QString &tableAlias, const QString &columnName,
                                                              int size, const QString &paramName)
{
    return AddItem<TZNQueryFilterSimpleStringItem>(tableAlias, columnName, size, paramName);
}

TZNQueryFilterIntItem *TZNQueryFilterList::AddInt(const QString &tableAlias, const QString &columnName,
                                                  const QString &paramName)
{
    return AddItem<TZNQueryFilterIntItem>(tableAlias, columnName, paramName);
}

TZNQueryFilterBoolItem *TZNQueryFilterList::AddBool(const QString &tableAlias, const QString &columnName,
                                                    const QString &paramName)
{
    return AddItem<TZNQueryFilterBoolItem>(tableAlias, columnName, paramName);
}

TZNQueryFilterGEDateItem *TZNQueryFilterList::AddGEDate(const QString &tableAlias, const QString &columnName,
                                                        const QString &paramName)
{
    return AddItem<TZNQueryFilterGEDateItem>(tableAlias, columnName, paramName);
}

TZNQueryFilterLEDateItem *TZNQueryFilterList::AddLEDate(const QString &tableAlias, const QString &columnName,
                                                        const QString &paramName)
{
    return AddItem<TZNQueryFilterLEDateItem>(tableAlias, columnName, paramName);
}

TZNQueryFilterLinkObjItem *TZNQueryFilterList::AddLinkObj(const QString &tableAlias, const QString &columnName,
                                                          const QString &paramName)
{
    return AddItem<TZNQueryFilterLinkObjItem>(tableAlias, columnName, paramName);
}

TZNQueryFilterBaseItem *TZNQueryFilterList::GetItems(int index) const
{
    // With three items the indexes 0 to 2 pass; an empty list raises for every index. The check
    // also comes before the cast, which would turn -1 into a huge number.
    if (index < 0 || index >= count())
        throw ERangeError(QStringLiteral("Suchfeld-Index außerhalb des gültigen Bereichs (%1)").arg(index));
    return FItems[size_t(index)].get();
}

TZNQueryFilterBaseItem *TZNQueryFilterList::FindFilter(const QString &paramName) const
{
    for (const auto &item : FItems)
        if (SameText(item->ParamName(), paramName))
            return item.get();
    return nullptr;
}

// Items that return an empty text are left out, so no stray " and " appears: "A=1", "" and "B=2"
// give "A=1 and B=2", and no condition at all gives an empty string. No brackets are added here,
// so an item whose condition contains "or" has to bring its own.
QString TZNQueryFilterList::getFilter(int filterart) const
{
    QStringList conditions;
    for (const auto &item : FItems) {
        const QString condition = item->getFilter(filterart);
        if (!condition.isEmpty())
            conditions << condition;
    }
    return conditions.join(QStringLiteral(" and "));
}

// Pass the same filterart as to getFilter, so that the parameters filled belong to the conditions
// in the text.
void TZNQueryFilterList::SetParameter(TParams &params, int filterart) const
{
    for (const auto &item : FItems)
        item->SetParameter(params, filterart);
}

void TZNQueryFilterList::CheckFilterList(const TStringList &lines) const
{
    for (const auto &item : FItems)
        item->CheckFilterList(lines);
}

void TZNQueryFilterList::ReadFromFilterList(const TStringList &lines)
{
    CheckFilterList(lines); // raises before any item changes
    for (const auto &item : FItems)
        item->ReadFromFilterList(lines);
}

void TZNQueryFilterList::WriteToFilterList(TStringList &lines) const
{
    for (const auto &item : FItems)
        item->WriteToFilterList(lines);
}

void TZNQueryFilterList::ClearValues()
{
    for (const auto &item : FItems)
        item->ClearValue();
    // Raised even when no item held a value, since the items are not asked beforehand.
    FChanged = true;
}

// The cast picks the link object items by their real type; items of other kinds keep their values.
void TZNQueryFilterList::ClearLinkObjValues()
{
    for (const auto &item : FItems)
        if (auto *link = dynamic_cast<TZNQueryFilterLinkObjItem *>(item.get()))
            link->Set_Value(nullptr);
    FChanged = true;
}

// The item at the same place when it has the same name, else the item of that
// name; only an item of the same kind can take the value.
TZNQueryFilterBaseItem *TZNQueryFilterList::CopyTarget(int index, const TZNQueryFilterBaseItem &sourceItem) const
{
    TZNQueryFilterBaseItem *target = nullptr;
    // The position is tried first because FindFilter stops at the first match: if two items share
    // a parameter name, each still meets its own counterpart in a list built the same way.
    if (index < count() && SameText(FItems[size_t(index)]->ParamName(), sourceItem.ParamName()))
        target = FItems[size_t(index)].get();
    else
        target = FindFilter(sourceItem.ParamName());
    // typeid compares the exact dynamic types, so even a derived kind is refused. The caller can't
    // tell this null from a missing name.
    if (target && typeid(*target) != typeid(sourceItem))
        return nullptr;
    return target;
}

bool TZNQueryFilterList::CopyFilter(const TZNQueryFilterList &source)
{
    // Raised before the loop because the early return below can leave some values already copied.
    FChanged = true;
    for (int i = 0; i < source.count(); ++i) {
        const TZNQueryFilterBaseItem &sourceItem = *source.FItems[size_t(i)];
        TZNQueryFilterBaseItem *target = CopyTarget(i, sourceItem);
        if (target) {
            // An unset source item is copied too, so its target doesn't keep an old value.
            target->CopyValue(sourceItem);
        } else if (sourceItem.IsSet()) {
            // Targets before this one keep their new values, those of later source items their old
            // ones; nothing is rolled back.
            MsgBox(QStringLiteral("CopyFilter: %1 nicht gefunden.").arg(sourceItem.ParamName()));
            return false;
        }
    }
    return true;
}
