#pragma once
// TzdFieldDataLink: the link of a data-aware control to one field of its
// data source's current row. The field is looked up by name whenever the
// link becomes active or the fields change; the control hears of a new row
// or value (OnDataChange), of editing starting or ending (OnEditingChange)
// and is asked to write its value (OnUpdateData, only after Modified).

#include "base/controltypes.h"
#include "base/zddataset.h"

#include <QPointer>
#include <QWidget>

class TzdFieldDataLink : public TzdDataLink {
public:
    explicit TzdFieldDataLink(QWidget *control = nullptr) : FControl(control) {}

    QString FieldName() const { return FFieldName; }
    void SetFieldName(const QString &value);
    TzdField *Field() const { return FField; }
    // Editing, not read-only, with a field that can be modified.
    bool CanModify() const;
    bool Edit() override;
    bool IsModified() const { return FModified; }
    void Modified() { FModified = true; }
    // The record's value again (Esc).
    void Reset();

    TNotifyEvent OnDataChange;
    TNotifyEvent OnEditingChange;
    TNotifyEvent OnUpdateData;
    TNotifyEvent OnActiveChange;

protected:
    void ActiveChanged() override;
    void EditingChanged() override;
    void RecordChanged(TzdField *field) override;
    void LayoutChanged() override;
    void UpdateData() override;

private:
    void UpdateField();
    QPointer<QWidget> FControl;
    QString FFieldName;
    TzdField *FField = nullptr;
    bool FModified = false;
};
