#pragma once
// TLLLandItem: a text item that shows the country name of a country-code
// field, looked up in the country list of its print-data object (any letter
// case). The name is looked up again only when the code changes; a code
// that is not in the list prints as the empty text.

#include "printing/llbaseitem.h"

class TField;

class TLLLandItem : public TLLBaseItem {
public:
    // Raises EAssertionFailed "TLLLandItem: Owner ist nicht TCustomBTDrucken"
    // or "TLLLandItem: Field ist nil".
    TLLLandItem(TCustomDrucken *owner, bool isVariable, bool isField, const QString &name, TField *field);

    QString Get_TEXT() const override;
    void Define() override { DefineValue(Get_TEXT()); }

private:
    TField *FField;
    mutable QString FCode;
    mutable QString FLand;
    mutable bool FLooked = false;
};
