#pragma once
// Copying values between fields and into statement parameters, writing only
// where something differs.

#include "db/field.h"
#include "db/params.h"

// Copies the source's value into the destination unless both already agree;
// a NULL source clears the destination. A date source keeps the day only.
void AssignFieldValue(TField &destination, const TField &source);

// Type, value, size and scale of the parameter from the field; nothing
// without a field.
void AssignParamValue(TParam &parameter, const TField *field);
// The same with another value of the field's column.
void AssignParamValue(TParam &parameter, const TField *field, const QVariant &value);

// The field's text right-aligned to the field's size when it holds digits only.
void NumRight(TField &field);
