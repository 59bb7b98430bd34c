// Table objects: reading a few columns of the object's rows beside the
// object. A list that is written out needs only some of the model's columns,
// while the object's own open reads every column of every row into memory.

#include "db/zndbobject.h"

#include "base/zdstr.h"
#include "db/znfields.h"

#include <typeinfo>

namespace {

// The select-list entry of the model column read into that field (the
// column named by its ID), empty when the field is no column of the model.
QString ColumnsEntryOf(const TZNQuery &model, const TField &field)
{
    if (field.Calculated())
        return QString();
    for (const TZNQueryTable &table : model.Tables())
        for (const TZNQueryField &column : table.Fields())
            if (!column.NotUse() && SameText(column.FieldID(), field.FieldName()))
                return column.GetDefName() + u' ' + column.FieldID();
    return QString();
}

// A field that reads and shows values as the given one does: of its class
// (the object's decimals, or the default class of its type); none for a
// class of another kind.
std::unique_ptr<TField> ColumnsCopyOf(const TField &field)
{
    std::unique_ptr<TField> copy =
        typeid(field) == typeid(TZNFmtBcdField)
            ? std::make_unique<TZNFmtBcdField>(field.FieldName(), field.Size(), field.Precision())
            : CreateDefaultField({field.FieldName(), field.DataType(), field.Size(), field.Precision()});
    if (typeid(*copy) != typeid(field))
        return nullptr;
    copy->SetDisplayLabel(field.DisplayLabel());
    copy->SetDisplayFormat(field.DisplayFormat());
    copy->SetEditFormat(field.EditFormat());
    copy->SetVisible(field.Visible());
    copy->OnGetText = field.OnGetText;
    return copy;
}

} // namespace

std::unique_ptr<TZNDBQuery> TZNDBObject::OpenColumns(const std::vector<TField *> &fields)
{
    if (fields.empty())
        return nullptr;
    std::unique_ptr<TZNDBQuery> query = FProvider->GetZNDBQuery(QString(), true);
    QStringList entries;
    for (const TField *field : fields) {
        const QString entry = ColumnsEntryOf(FModel, *field);
        std::unique_ptr<TField> copy = entry.isEmpty() ? nullptr : ColumnsCopyOf(*field);
        if (!copy)
            return nullptr;
        entries << entry;
        query->Dataset().AddField(std::move(copy));
    }
    PrepareSideFilter();
    if (HasRawSQL())
        return nullptr;
    const QString prefix = QStringLiteral("Fehler in OpenColumns aufgetreten:");
    PrepareSideQuery(query, FQuerySlave->GenerateSelectCommand(entries.join(QStringLiteral(", "))), prefix);
    try {
        query->Dataset().Open();
    } catch (const EAbort &) {
        throw;
    } catch (const std::exception &e) {
        RethrowWithContext(e, prefix, query->Get_Commandtext());
    }
    return query;
}
