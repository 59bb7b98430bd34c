#include "db/fieldfit.h"

#include "db/dataset.h"
#include "db/field.h"

namespace {

bool HasWidth(const TField &field)
{
    return (field.DataType() == TFieldType::ftString || field.DataType() == TFieldType::ftFixedChar)
           && field.Size() > 0;
}

} // namespace

bool SetAsStringFitted(TField &field, const QString &text)
{
    const bool cut = HasWidth(field) && text.size() > field.Size();
    field.SetAsString(cut ? text.left(field.Size()) : text);
    return cut;
}

QList<TFieldCut> FitTextFields(TDataSet &dataset)
{
    QList<TFieldCut> cuts;
    for (const auto &field : dataset.Fields()) {
        if (!HasWidth(*field) || field->ReadOnly() || field->FieldKind() != TFieldKind::fkData || field->IsNull())
            continue;
        const QString text = field->AsString();
        if (text.size() <= field->Size())
            continue;
        field->SetAsString(text.left(field->Size()));
        cuts.append({field->FieldName(), field->Size(), text});
    }
    return cuts;
}
