/*
 * Builds the list of fields a free filter offers by matching a query model against the schema. The
 * schema's columns lead: a column the model does not declare is still offered, while a declared
 * one can supply the caption or switch the column off. Every model is read through
 * IZNFilterFieldSource, and TZNQueryFieldSource adapts a TZNQuery to it. Conditions find their
 * offered field again by table and field name, which is how ApplyLengths hands them the text
 * length.
 */
#include "db/znfilterfields.h"

#include "base/exceptions.h"
#include "db/znmetaconnection.h"
#include "db/znmetafield.h"
#include "db/znmetatable.h"
#include "db/znquery.h"

namespace {

// A lone "-" counts as no caption, so CaptionOf goes on to its next choice.
bool IsCaption(const QString &text) { return !text.isEmpty() && text != QLatin1String("-"); }

// The first usable text wins: the model's caption, the schema's, the model's second caption, then
// the field name. With "-" in the model and "Kunde" in the schema the result is "Kunde".
QString CaptionOf(const TZNField &metaField, const std::optional<IZNFilterFieldSource::TQueryField> &queryField)
{
    if (queryField && IsCaption(queryField->Displaylabel))
        return queryField->Displaylabel;
    if (IsCaption(metaField.Displaylabel))
        return metaField.Displaylabel;
    if (queryField && !queryField->SecondaryCaption.isEmpty())
        return queryField->SecondaryCaption;
    return metaField.Fieldname();
}

// The query model as the offered-field list sees it. The model has no
// second caption of its own: a field without a caption shows its name.
class TZNQueryFieldSource : public IZNFilterFieldSource {
public:
    explicit TZNQueryFieldSource(const TZNQuery &query) : FQuery(query) {}
    TZNMetaConnection *MetaConnection() const override { return FQuery.ZNMetaConnection(); }
    int TableCount() const override { return FQuery.Tables().Count(); }
    QString TableName(int table) const override { return FQuery.Tables()[table].TableName; }
    QString Aliasname(int table) const override { return FQuery.Tables()[table].Aliasname; }
    QString Nickname(int table) const override { return FQuery.Tables()[table].Nickname; }
    std::optional<TQueryField> FindField(int table, const QString &fieldName) const override
    {
        const TZNQueryField *field = FQuery.Tables()[table].Fields().Find(fieldName);
        if (!field)
            return std::nullopt;
        return TQueryField{field->Displaylabel, QString(), field->Inaktiv, field->Ignore};
    }

private:
    // Only a reference: the query must outlive this source, as it does for the temporary made in
    // AddFromZNQuery.
    const TZNQuery &FQuery;
};

} // namespace

QString TFilterFieldItem::GetDisplayName() const
{
    if (!Displaylabel.isEmpty())
        return Displaylabel;
    return TableName.isEmpty() ? FieldName : TableName + u'.' + FieldName;
}

// Each item has its own allocation, so the returned reference survives later growth of the list;
// Delete, Clear or Assign ends it.
TFilterFieldItem &TFilterFieldItems::Add()
{
    FItems.push_back(std::make_unique<TFilterFieldItem>());
    return *FItems.back();
}

TFilterFieldItem &TFilterFieldItems::Items(int index) const
{
    if (index < 0 || index >= Count())
        throw ERangeError(QStringLiteral("Filterfeld %1 gibt es nicht (Anzahl %2).").arg(index).arg(Count()));
    return *FItems[size_t(index)];
}

void TFilterFieldItems::Delete(int index)
{
    // Called only for its range check, which throws before erase could run on a bad index.
    Items(index);
    FItems.erase(FItems.begin() + index);
}

void TFilterFieldItems::Assign(const TFilterFieldItems &source)
{
    if (&source == this)
        return;
    // The copies are complete before the old list is replaced, so an exception while copying
    // leaves the list as it was. Pointers to the former items are invalid afterwards.
    std::vector<std::unique_ptr<TFilterFieldItem>> items;
    for (const auto &item : source.FItems)
        items.push_back(std::make_unique<TFilterFieldItem>(*item));
    FItems = std::move(items);
}

// An offered field carries the alias as its TableName when the table has one, so a condition must
// name the alias too; the plain table name would not match.
TFilterFieldItem *TFilterFieldItems::FindFieldItem(const TFilterItem &condition) const
{
    for (const auto &item : FItems)
        if (item->FieldName.compare(condition.FieldName, Qt::CaseInsensitive) == 0 &&
            item->TableName.compare(condition.TableName, Qt::CaseInsensitive) == 0)
            return item.get();
    return nullptr;
}

void FilterValueTypeOf(const TZNField &field, TFilterValueType &valueType, int &maxLength)
{
    maxLength = 0;
    // The boolean flag outranks the column type: a char column marked boolean is offered as
    // vtBoolean, with no length limit.
    if (field.isBoolean) {
        valueType = vtBoolean;
        return;
    }
    switch (field.Fieldtype) {
    case znftBlob: valueType = vtBlob; break;
    case znftChar:
    case znftVarchar:
        valueType = vtString;
        maxLength = field.Size;
        break;
    case znftDate:
    case znftTime:
    case znftTimestamp: valueType = vtDateTime; break;
    case znftDecimal:
    case znftDouble:
    case znftFloat:
    case znftNumeric: valueType = vtNumeric; break;
    case znftInteger:
    case znftSmallint: valueType = vtInteger; break;
    case znftMemo: valueType = vtMemo; break;
    case znftNone:
    case znftDomain: valueType = vtString; break;
    }
}

void TFilterFieldItems::AddFromZNQuery(const IZNFilterFieldSource &query, int tableIndex)
{
    TZNMetaConnection *connection = query.MetaConnection();
    if (!connection)
        return;
    for (int table = 0; table < query.TableCount(); ++table) {
        // A negative index takes every table; one past the last table matches none and adds
        // nothing.
        if (tableIndex >= 0 && table != tableIndex)
            continue;
        const TZNMetaTable *metaTable = connection->FindTable(query.TableName(table));
        if (!metaTable)
            continue;
        const QString alias = query.Aliasname(table);
        for (const TZNField &metaField : metaTable->Fields) {
            if (metaField.Ignore)
                continue;
            const auto queryField = query.FindField(table, metaField.Fieldname());
            if (queryField && (queryField->Inaktiv || queryField->Ignore))
                continue;
            // Items are appended without a look at those already there, so a second call for the
            // same table lists its fields twice; call Clear first to rebuild the list.
            TFilterFieldItem &item = Add();
            item.FieldName = metaField.Fieldname();
            item.TableName = alias.isEmpty() ? query.TableName(table) : alias;
            item.TableNickname = query.Nickname(table);
            item.Displaylabel = CaptionOf(metaField, queryField);
            FilterValueTypeOf(metaField, item.ValueType, item.MaxLength);
        }
    }
}

// A condition whose field is not offered keeps the MaxLength it had. An offered field without a
// limit sets it to 0, which turns the cast in TFilterItem::SQL off.
void TFilterFieldItems::ApplyLengths(TFilterItems &conditions) const
{
    for (int i = 0; i < conditions.Count(); ++i) {
        TFilterItem &condition = conditions[i];
        if (const TFilterFieldItem *field = FindFieldItem(condition))
            condition.MaxLength = field->MaxLength;
    }
}

void TFilterFieldItems::AddFromZNQuery(const TZNQuery &query, int tableIndex)
{
    AddFromZNQuery(TZNQueryFieldSource(query), tableIndex);
}
