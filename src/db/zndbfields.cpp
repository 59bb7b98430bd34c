/*
 * Copies values from field to field and from field to statement parameter. The source's type picks
 * the accessor pair for a field copy, and the destination is written only when it is NULL or
 * differs. Parameters take their type and size from the field, while the value may come from the
 * caller.
 */
#include "db/zndbfields.h"

#include "base/verove.h"

#include <QDateTime>

namespace {

// Blobs count as text here, so they are compared and copied as strings.
bool IsText(TFieldType t)
{
    return t == TFieldType::ftString || t == TFieldType::ftFixedChar || t == TFieldType::ftMemo
           || t == TFieldType::ftBlob;
}

// Booleans travel as integers, through the same 64-bit path as the real integer types.
bool IsInteger(TFieldType t)
{
    return t == TFieldType::ftSmallint || t == TFieldType::ftInteger || t == TFieldType::ftBoolean
           || t == TFieldType::ftLargeint;
}

bool IsDateTime(TFieldType t)
{
    return t == TFieldType::ftTime || t == TFieldType::ftDateTime || t == TFieldType::ftTimeStamp;
}

} // namespace

void AssignFieldValue(TField &destination, const TField &source)
{
    if (source.IsNull()) {
        if (!destination.IsNull())
            destination.Clear();
        return;
    }
    const TFieldType type = source.DataType();
    // Tested apart from the value, so that a source holding 0 or an empty text still replaces a
    // NULL.
    const bool destinationNull = destination.IsNull();
    if (IsText(type)) {
        const QString value = source.AsString();
        if (destinationNull || destination.AsString() != value)
            destination.SetAsString(value);
    } else if (IsInteger(type)) {
        const qint64 value = source.AsLargeInt();
        if (destinationNull || destination.AsLargeInt() != value)
            destination.SetAsLargeInt(value);
    } else if (source.IsDecimal()) {
        // Money stays exact: compared and copied as decimal, never as double.
        const TBcd value = source.AsBcd();
        if (destinationNull || destination.AsBcd() != value)
            destination.SetAsBcd(value);
    } else if (type == TFieldType::ftFloat) {
        const double value = source.AsFloat();
        if (destinationNull || destination.AsFloat() != value)
            destination.SetAsFloat(value);
    } else if (type == TFieldType::ftDate) {
        // A source of 14:30 becomes 00:00 of the same day; a destination that still holds 14:30
        // differs from that and is rewritten.
        const QDateTime day(source.AsDateTime().date(), QTime(0, 0));
        if (destinationNull || destination.AsDateTime() != day)
            destination.SetAsDateTime(day);
    } else if (IsDateTime(type)) {
        const QDateTime value = source.AsDateTime();
        if (destinationNull || destination.AsDateTime() != value)
            destination.SetAsDateTime(value);
    } else {
        const QVariant value = source.AsVariant();
        if (destinationNull || destination.AsVariant() != value)
            destination.SetAsVariant(value);
    }
}

namespace {
void AssignParamFromField(TParam &parameter, const TField &field, const QVariant &value)
{
    // A memo of size 300 is passed as a string, one of size 255 stays a memo.
    TFieldType type = field.DataType();
    if (type == TFieldType::ftMemo && field.Size() > 255)
        type = TFieldType::ftString;
    parameter.SetDataType(type);
    // An invalid QVariant stands for NULL; the parameter keeps the type set above.
    if (!value.isValid())
        parameter.Clear();
    else
        parameter.SetValue(value);
    parameter.SetSize(field.Size());
    if (field.IsDecimal())
        parameter.SetPrecision(field.Precision());
}
} // namespace

void AssignParamValue(TParam &parameter, const TField *field)
{
    if (field)
        AssignParamFromField(parameter, *field, field->AsVariant());
}

void AssignParamValue(TParam &parameter, const TField *field, const QVariant &value)
{
    if (field)
        AssignParamFromField(parameter, *field, value);
}

void NumRight(TField &field)
{
    // The inner call has two arguments and so reaches the text function, not this one again.
    field.SetAsString(NumRight(field.AsString(), field.Size()));
}
