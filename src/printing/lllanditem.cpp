/*
 * Translates the field's code through the owner's FindLand and caches the last result.
 */
#include "printing/lllanditem.h"

#include "base/assertion.h"
#include "db/field.h"
#include "printing/btdrucken.h"
#include "printing/llconsts.h"

TLLLandItem::TLLLandItem(TCustomDrucken *owner, bool isVariable, bool isField, const QString &name, TField *field)
    : TLLBaseItem(owner, isVariable, isField, name), FField(field)
{
    // The static_cast in Get_TEXT relies on this check.
    Assert(dynamic_cast<TCustomBTDrucken *>(owner) != nullptr, QStringLiteral("TLLLandItem: Owner ist nicht TCustomBTDrucken"));
    Assert(field != nullptr, QStringLiteral("TLLLandItem: Field ist nil"));
    LLType = LL_TEXT;
}

QString TLLLandItem::Get_TEXT() const
{
    const QString code = FField->Text();
    // FLooked covers the first call: an empty code would otherwise match the initial FCode and
    // skip the lookup.
    if (!FLooked || code.compare(FCode, Qt::CaseInsensitive) != 0) {
        FCode = code;
        FLand = static_cast<const TCustomBTDrucken *>(Owner)->FindLand(code);
        FLooked = true;
    }
    return FLand;
}
