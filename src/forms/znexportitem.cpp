/*
 * Turns the current row into text or values for an export's columns and derives a column's kind,
 * alignment, size and label from its field. An item holds a pointer to a field or an address
 * object and reads it when asked, so the caller has to place the source on the right row first.
 * The group item alone remembers a text between calls.
 */
#include "forms/znexportitem.h"

#include "base/assertion.h"
#include "db/field.h"
#include "db/zndbobject.h"
#include "forms/moduleregistry.h"
#include "forms/moduleservices.h"

#include <array>

QString ZNExportFieldKindName(int kind)
{
    // The index is the TZNExportFieldKind value, so the order has to follow that enum: 3 gives
    // "Integer". Kinds outside 0 to 7 give an empty string.
    static const std::array<const char *, 8> names = {"-", "Text", "Memo", "Integer", "Numeric", "Binary",
                                                      "Boolean", "DateTime"};
    return kind >= 0 && kind < int(names.size()) ? QString::fromLatin1(names[size_t(kind)]) : QString();
}

QString TZNExportBaseItem::ShownCaption() const
{
    if (!ListCaption.isEmpty())
        return ListCaption;
    // With the label "-" and the name "PLZ" this gives "PLZ", where Get_DisplayLabel would return
    // "-".
    return DisplayLabel.isEmpty() || DisplayLabel == QLatin1String("-") ? Name : DisplayLabel;
}

TZNExportBaseItem::TZNExportBaseItem(const QString &name, int kind) : Name(name), FieldKind(kind) {}

// ---- field item ----------------------------------------------------------------------------

namespace {

int ExportKindOfField(TFieldType type)
{
    switch (type) {
    case TFieldType::ftMemo: return efkMemo;
    case TFieldType::ftSmallint:
    case TFieldType::ftInteger: return efkInteger;
    case TFieldType::ftFloat:
    case TFieldType::ftBCD:
    case TFieldType::ftFMTBcd: return efkNumeric;
    case TFieldType::ftBlob: return efkBinary;
    case TFieldType::ftBoolean: return efkBoolean;
    case TFieldType::ftDate:
    case TFieldType::ftDateTime:
    case TFieldType::ftTimeStamp: return efkDateTime;
    default: return efkText;
    }
}

} // namespace

TZNExportFieldItem::TZNExportFieldItem(const QString &name, int kind, TField *field) : TZNExportBaseItem(name, kind)
{
    Set_Field(field);
}

void TZNExportFieldItem::Set_Field(TField *field)
{
    // The pointer changes even when the rest is kept. A pipe can thus point an item at a copy of
    // its field and back again for a run without losing the alignment, size or label set since the
    // first binding.
    FField = field;
    if (!field || FieldKind != efkNone)
        return;
    FieldKind = ExportKindOfField(field->DataType());
    // Numbers stand right-aligned in the lists, as the fields show them.
    Alignment = field->IsNumeric() ? TZNExportAlignment::taRightJustify : TZNExportAlignment::taLeftJustify;
    Size = field->Size();
    DisplayLabel = field->DisplayLabel();
}

QString TZNExportFieldItem::Get_AsString() const
{
    return FField ? FField->AsString() : QString();
}

QString TZNExportFieldItem::Get_DisplayText() const
{
    if (!FField)
        return {};
    return FField->DataType() == TFieldType::ftMemo ? FField->AsString() : FField->DisplayText();
}

QVariant TZNExportFieldItem::Get_Value() const
{
    // Without a field the variant still has the string type, so it is not an invalid QVariant.
    return FField ? FField->Value() : QVariant(QString());
}

// ---- group item ----------------------------------------------------------------------------

TZNExportAdrGruppeItem::TZNExportAdrGruppeItem(const QString &name, TZNDBObject *addresses)
    : TZNExportBaseItem(name, efkMemo), FAddresses(addresses)
{
    Assert(addresses != nullptr, QStringLiteral("TZNExportAdrGruppeItem: ZNDBObject ist nil"));
    Size = 80;
}

QString TZNExportAdrGruppeItem::Get_DisplayText() const
{
    const qint64 lfdnr = FAddresses->Get_LFDNR();
    // Rows with the record numbers 7, 7, 9 cost two service calls. A text looked up once stays as
    // long as the number does not change.
    if (lfdnr != FLastLfdnr) {
        FLastText = ModuleRegistry().CallService(ServiceAdressGruppen, {{ArgAdressenLfdnr, lfdnr}}).toString();
        FLastLfdnr = lfdnr;
    }
    return FLastText;
}
