#include "schema/tablerow.h"

#include "db/dataset.h"
#include "db/packedrecordformat.h"
#include "db/zndbobject.h"
#include "schema/tableclassfields.h"

#include <limits>
#include <utility>

TTableField FindTableField(const TZNDBObject &object, const char *fieldID)
{
    return {object.FindField(QLatin1String(fieldID)), fieldID};
}

TTableRow::TTableRow(const TZNDBObject &object)
    : FDataSet(object.WorkDataset()), FRecord(FDataSet.CurrentRecord()),
      FFormat(FRecord ? FDataSet.DirectFormat() : nullptr), FColumns(FDataSet.DataSlots())
{
}

bool TTableRow::Direct(const TTableField &field, TDirectValue &value) const
{
    if (!FRecord || !field.Field || field.Field->DataSet() != &FDataSet || !field.Field->ReadsDirect(value.Kind))
        return false;
    if (!FFormat)
        return FDataSet.ReadFieldDirect(FRecord, *field.Field, value);
    // What ReadFieldDirect would ask the format, without the calls between:
    // a load reads some forty fields of every row.
    const int column = field.Field->FieldNo();
    return column >= 0 && column < FColumns && FFormat->Direct(FRecord, column, value);
}

int TTableRow::Integer(const TTableField &field) const
{
    // As TField::AsInteger: a 64-bit field, or a value beyond 32 bits, reads the ordinary way.
    TDirectValue direct(TDirectValue::TKind::Integer);
    if (field.Field && field.Field->DataType() != TFieldType::ftLargeint && Direct(field, direct)) {
        const qint64 value = direct.IsNull ? 0 : direct.Integer;
        if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max())
            return int(value);
    }
    return GetFieldInteger(field.Field, field.FieldID);
}

QString TTableRow::Text(const TTableField &field) const
{
    if (TDirectValue direct(TDirectValue::TKind::Text); Direct(field, direct))
        return std::move(direct.Text); // a member of a local is copied, not moved, unless told
    return GetFieldText(field.Field, field.FieldID);
}

bool TTableRow::JN(const TTableField &field) const
{
    if (TDirectValue direct(TDirectValue::TKind::Text); Direct(field, direct))
        return IsJ(direct.Text);
    return GetFieldJN(field.Field, field.FieldID);
}

TBcd TTableRow::Bcd(const TTableField &field) const
{
    if (TDirectValue direct(TDirectValue::TKind::Decimal); Direct(field, direct))
        return direct.Decimal;
    return GetFieldBcd(field.Field, field.FieldID);
}
