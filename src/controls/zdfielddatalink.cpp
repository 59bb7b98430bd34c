/*
 * Resolves a field name to a field pointer and forwards the data source's notices to the control's
 * callbacks. Activation, a new name and a layout change all lead to UpdateField, which reports a
 * changed field as an editing change followed by a data change.
 */
#include "controls/zdfielddatalink.h"

void TzdFieldDataLink::SetFieldName(const QString &value)
{
    if (value == FFieldName)
        return;
    FFieldName = value;
    UpdateField();
}

void TzdFieldDataLink::UpdateField()
{
    TzdField *field = Active() && !FFieldName.isEmpty() && DataSet() ? DataSet()->FindField(FFieldName) : nullptr;
    if (field == FField && field)
        return;
    FField = field;
    EditingChanged();
    RecordChanged(nullptr);
}

bool TzdFieldDataLink::CanModify() const
{
    return !ReadOnly() && FField && FField->CanModify() && DataSet() && DataSet()->CanModify();
}

bool TzdFieldDataLink::Edit()
{
    if (CanModify())
        TzdDataLink::Edit();
    return Editing();
}

void TzdFieldDataLink::Reset()
{
    RecordChanged(nullptr);
}

void TzdFieldDataLink::ActiveChanged()
{
    UpdateField();
    if (OnActiveChange)
        OnActiveChange(FControl);
}

void TzdFieldDataLink::EditingChanged()
{
    FModified = false;
    if (OnEditingChange)
        OnEditingChange(FControl);
}

void TzdFieldDataLink::RecordChanged(TzdField *field)
{
    if (field && field != FField)
        return;
    if (OnDataChange)
        OnDataChange(FControl);
    // Cleared after the callback, so a control that calls Modified while loading the value does
    // not count as changed.
    FModified = false;
}

void TzdFieldDataLink::LayoutChanged()
{
    // Forgetting the pointer defeats the early return in UpdateField, so the control is told even
    // if the lookup yields the same address.
    FField = nullptr;
    UpdateField();
}

void TzdFieldDataLink::UpdateData()
{
    if (!FModified)
        return;
    if (FField && OnUpdateData)
        OnUpdateData(FControl);
    FModified = false;
}
