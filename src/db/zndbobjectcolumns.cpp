// Table objects: reading a few columns of the object's rows beside the
// object. A list that is written out needs only some of the model's columns,
// while the object's own open reads every column of every row into memory.

#include "db/zndbobject.h"

#include "base/zdstr.h"
#include "db/znfields.h"

#include <typeinfo>

namespace {

// The model column read into that field (the column named by its ID), none
// when the field is no column of the model.
const TZNQueryField *ColumnsColumnOf(const TZNQuery &model, const TField &field)
{
    if (field.Calculated())
        return nullptr;
    for (const TZNQueryTable &table : model.Tables())
        for (const TZNQueryField &column : table.Fields())
            if (!column.NotUse() && SameText(column.FieldID(), field.FieldName()))
                return &column;
    return nullptr;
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
    std::vector<const TZNQueryTable *> tables;
    for (const TField *field : fields) {
        const TZNQueryField *column = ColumnsColumnOf(FModel, *field);
        std::unique_ptr<TField> copy = column ? ColumnsCopyOf(*field) : nullptr;
        if (!copy)
            return nullptr;
        entries << column->GetDefName() + u' ' + column->FieldID();
        tables.push_back(column->Table());
        query->Dataset().AddField(std::move(copy));
    }
    PrepareSideFilter();
    if (HasRawSQL())
        return nullptr;
    const QString prefix = QStringLiteral("Fehler in OpenColumns aufgetreten:");
    PrepareSideQuery(query,
                     FQuerySlave->GenerateSelectCommand(entries.join(QStringLiteral(", ")),
                                                        FQuerySlave->FromTextReading(tables)),
                     prefix);
    try {
        query->Dataset().Open();
    } catch (const EAbort &) {
        throw;
    } catch (const std::exception &e) {
        RethrowWithContext(e, prefix, query->Get_Commandtext());
    }
    return query;
}
