/*
 * Turns dataset fields, numbers and pictures into definitions for the print engine. An item's type
 * is settled when it is built or bound to a field; Define then reads the current value and hands
 * it on under the item's name. Texts and numbers go through DefineValue, while pictures go
 * straight to the owner's LLComponent, as a variable, a field or both.
 */
#include "printing/llitems.h"

#include "base/exceptions.h"
#include "base/zngraphics.h"
#include "db/field.h"
#include "printing/customdrucken.h"
#include "printing/llcomponent.h"
#include "printing/llconsts.h"
#include "printing/llvalue.h"

namespace {

bool IsDateField(const TField &field)
{
    switch (field.DataType()) {
    case TFieldType::ftDate:
    case TFieldType::ftDateTime:
    case TFieldType::ftTimeStamp: return true;
    default: return false;
    }
}

} // namespace

// ---- TLLFieldItem ----------------------------------------------------------------------------------

TLLFieldItem::TLLFieldItem(TCustomDrucken *owner, bool isVariable, bool isField, const QString &name,
                           TField *field, qint32 type)
    : TLLBaseItem(owner, isVariable, isField, name)
{
    // Set_Field writes LLType, so the explicit type has to be applied after it. A later Set_Field
    // with a field replaces that type again.
    Set_Field(field);
    if (type != 0)
        LLType = type;
}

void TLLFieldItem::Set_Field(TField *field)
{
    // Unbinding with null keeps the type of the field bound before.
    FField = field;
    if (!field)
        return;
    switch (field->DataType()) {
    case TFieldType::ftSmallint:
    case TFieldType::ftInteger: LLType = LL_NUMERIC; break;
    case TFieldType::ftBoolean: LLType = LL_BOOLEAN; break;
    case TFieldType::ftFloat:
    case TFieldType::ftBCD:
    case TFieldType::ftFMTBcd:
        LLType = LL_NUMERIC;
        HasWae = true;
        break;
    case TFieldType::ftBlob:
        LLType = LL_DRAWING_HBITMAP;
        Bitmap = QImage();
        break;
    default: LLType = LL_TEXT; break;
    }
}

void TLLFieldItem::Define()
{
    // Without a field the name is still defined, because an expression using an undefined name
    // ends the job's start.
    if (!FField) {
        DefineValue(QString());
        return;
    }
    // Tested before Enabled, which is how a disabled picture still gets printed.
    if (FField->DataType() == TFieldType::ftBlob) {
        DefinePicture();
        return;
    }
    if (!Enabled) {
        DefineValue(QString());
        return;
    }
    // Only dates need the guarded path below; other fields give their Text() directly.
    if (!IsDateField(*FField)) {
        DefineValue(FField->Text());
        return;
    }
    QString text;
    // A date that cannot be formatted falls back to its plain string, and if that fails too, to a
    // visible marker, so a bad date does not stop the job. Exceptions other than EConvertError
    // pass through.
    try {
        text = FField->DisplayText();
    } catch (const EConvertError &) {
        try {
            text = FField->AsString();
        } catch (const EConvertError &) {
            text = QStringLiteral("<Datumsfehler>");
        }
    }
    DefineValue(text);
}

void TLLFieldItem::DefinePicture()
{
    PictureFromBlob(FField->AsVariant(), Bitmap);
    TLLComponent &ll = *Owner->LLComponent;
    // Both definitions share one try: when the variable's throws, the field's is not attempted.
    try {
        if (IsVariable)
            ll.ZNDefineVariableExtHandle(Name, Bitmap, LLType);
        if (IsField)
            ll.ZNDefineFieldExtHandle(Name, Bitmap, LLType);
    } catch (const std::exception &) {
        // A picture the engine cannot take prints as nothing.
    }
}

QString TLLFieldItem::Get_TEXT() const
{
    return FField ? FField->DisplayText() : QString();
}

// ---- TLLConstItem, TLLNumericItem --------------------------------------------------------------------

TLLConstItem::TLLConstItem(TCustomDrucken *owner, bool isVariable, bool isField, const QString &name,
                           const QString &value, qint32 type)
    : TLLBaseItem(owner, isVariable, isField, name), Value(value)
{
    LLType = type;
}

TLLNumericItem::TLLNumericItem(TCustomDrucken *owner, bool isVariable, bool isField, const QString &name,
                               const TBcd &value, qint32 type)
    : TLLBaseItem(owner, isVariable, isField, name), Value(value)
{
    LLType = type;
}

void TLLNumericItem::Define()
{
    DefineValue(HasValue ? LLNumberText(Value) : QString());
}

QString TLLNumericItem::Get_TEXT() const
{
    return LLNumberText(Value);
}

// ---- TLLGrafikItem -------------------------------------------------------------------------------------

TLLGrafikItem::TLLGrafikItem(TCustomDrucken *owner, bool isVariable, bool isField, const QString &name,
                             TField *blobField)
    : TLLBaseItem(owner, isVariable, isField, name)
{
    LLType = LL_DRAWING_HBITMAP;
    if (blobField)
        LoadFromField(blobField);
}

void TLLGrafikItem::LoadFromField(TField *field)
{
    // A null pointer or a field of another type leaves the present picture as it was.
    if (field && field->DataType() == TFieldType::ftBlob)
        PictureFromBlob(field->AsVariant(), Bitmap);
}

void TLLGrafikItem::LoadFromString(const QByteArray &data)
{
    PictureFromString(data, Bitmap);
}

// Passes the fixed bitmap type, so a changed LLType has no effect here. Unlike TLLFieldItem, it
// lets exceptions of the engine reach the caller.
void TLLGrafikItem::Define()
{
    TLLComponent &ll = *Owner->LLComponent;
    if (IsVariable)
        ll.ZNDefineVariableExtHandle(Name, Bitmap, LL_DRAWING_HBITMAP);
    if (IsField)
        ll.ZNDefineFieldExtHandle(Name, Bitmap, LL_DRAWING_HBITMAP);
}
