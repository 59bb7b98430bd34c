/*
 * Translates between a table object and the base library's data-aware controls. Moves and edits
 * from the controls go through CheckedObject to the object; events of its working dataset arrive
 * through the data link, are mapped to the base event type and passed on with the wrapper of the
 * field concerned. FindField makes the wrappers on first request and keeps them in FFields until a
 * layout change or Detach. Detach ends the connection, whether the destructor, DropObject or the
 * pool's return listener starts it; after that the state is inactive and moving or editing raises
 * EDatabaseError.
 */
#include "db/znobjectdataset.h"

#include "db/znpoolobject.h"

#include <algorithm>

namespace {

// One field of the object's dataset as the controls see it.
class TZNObjectField : public TzdField {
public:
    explicit TZNObjectField(TField &field) : FField(field) {}

    QString FieldName() const override { return FField.FieldName(); }
    QString DisplayLabel() const override { return FField.DisplayLabel(); }
    TzdFieldKind Kind() const override
    {
        switch (FField.DataType()) {
        case TFieldType::ftBoolean: return fkBoolean;
        case TFieldType::ftDate: return fkDate;
        case TFieldType::ftTime: return fkTime;
        case TFieldType::ftDateTime: return fkDateTime;
        case TFieldType::ftTimeStamp: return fkTimeStamp;
        case TFieldType::ftMemo: return fkMemo;
        default: return FField.IsNumeric() ? fkNumber : fkText;
        }
    }
    bool IsNull() const override { return FField.IsNull(); }
    // A calculated field counts as not modifiable even if it is not marked read-only.
    bool CanModify() const override { return !FField.ReadOnly() && !FField.Calculated(); }
    int MaxLength() const override
    {
        const bool text = FField.DataType() == TFieldType::ftString || FField.DataType() == TFieldType::ftFixedChar;
        return text ? std::max(FField.Size(), 0) : 0;
    }
    // Smallint and integer give the digits of their largest values, 32767 and 2147483647. For 64
    // bits it is 18, the longest length at which every number still fits, since the largest value
    // has 19 digits.
    int IntegerDigits() const override
    {
        switch (FField.DataType()) {
        case TFieldType::ftSmallint: return 5;
        case TFieldType::ftInteger: return 10;
        case TFieldType::ftLargeint: return 18;
        default: return FField.ColumnIntegerDigits();
        }
    }
    int DecimalDigits() const override { return FField.ColumnDecimals(); }
    QString DisplayText() const override { return FField.DisplayText(); }
    QString Text() const override { return FField.Text(); }
    QString AsString() const override { return FField.AsString(); }
    bool AsBoolean() const override { return FField.AsBoolean(); }
    QDateTime AsDateTime() const override { return FField.AsDateTime(); }
    void SetText(const QString &text) override { FField.SetText(text); }
    void CheckText(const QString &text) const override { FField.CheckText(text); }
    void SetAsBoolean(bool value) override { FField.SetAsBoolean(value); }
    void Clear() override { FField.Clear(); }

private:
    // Not owned: the wrapper must be gone before the field is, which is why a layout change and
    // Detach empty FFields.
    TField &FField;
};

// Maps by name, so the two enumerations need not share their numeric values. A value outside the
// listed ones is reported as a change of the whole dataset.
TzdDataEvent ToBaseEvent(TDataEvent event)
{
    switch (event) {
    case TDataEvent::deFieldChange: return deFieldChange;
    case TDataEvent::deRecordChange: return deRecordChange;
    case TDataEvent::deDataSetChange: return deDataSetChange;
    case TDataEvent::deDataSetScroll: return deDataSetScroll;
    case TDataEvent::deUpdateState: return deUpdateState;
    case TDataEvent::deLayoutChange: return deLayoutChange;
    case TDataEvent::deUpdateRecord: return deUpdateRecord;
    }
    return deDataSetChange;
}

} // namespace

TZNObjectDataSet::TZNObjectDataSet(TZNDBObject &object) : FObject(&object)
{
    Rows().AddDataLink(this);
    FReturnListener = AddReturnListener(FObject, [this](TZNDBObject &) { Detach(); });
}

TZNObjectDataSet::~TZNObjectDataSet()
{
    Detach();
}

// The order matters. Rows needs FObject, so the data link is removed while it is still set;
// FObject and the wrappers are cleared before the events go out, so controls that react find an
// inactive dataset without fields. A second call does nothing.
void TZNObjectDataSet::Detach()
{
    if (!FObject)
        return;
    // When the return listener itself led here, its entry is already out of the list and this
    // removes nothing.
    RemoveReturnListener(FReturnListener);
    Rows().RemoveDataLink(this);
    FObject = nullptr;
    FFields.clear();
    TzdDataSet::DataEvent(deUpdateState);
    TzdDataSet::DataEvent(deLayoutChange);
}

void TZNObjectDataSet::DropObject()
{
    // Kept in a local because Detach clears FObject. Detaching first also takes this adapter's
    // listener out before DropPoolObject calls the remaining ones.
    TZNDBObject *object = FObject;
    Detach();
    if (object)
        DropPoolObject(object);
}

TDataSet &TZNObjectDataSet::Rows() const
{
    return CheckedObject().WorkDataset();
}

TZNDBObject &TZNObjectDataSet::CheckedObject() const
{
    if (!FObject)
        throw EDatabaseError(QStringLiteral("Die Datenmenge ist geschlossen"));
    return *FObject;
}

TzdDataSetState TZNObjectDataSet::State() const
{
    if (!FObject)
        return dsInactive;
    switch (FObject->State()) {
    case TDataSetState::dsInactive: return dsInactive;
    case TDataSetState::dsEdit: return dsEdit;
    case TDataSetState::dsInsert: return dsInsert;
    default: return dsBrowse;
    }
}

bool TZNObjectDataSet::Bof() const
{
    // Without an object Bof and Eof are both true, as in an empty dataset.
    return !FObject || FObject->Bof();
}

bool TZNObjectDataSet::Eof() const
{
    return !FObject || FObject->Eof();
}

bool TZNObjectDataSet::CanModify() const
{
    return FObject && Rows().CanModify();
}

TzdField *TZNObjectDataSet::FindField(const QString &name) const
{
    TField *field = FObject ? FObject->FindField(name) : nullptr;
    if (!field)
        return nullptr;
    // Keyed by the field's address, so repeated requests for a field return the same wrapper,
    // which DataEvent can then match.
    auto &wrapper = FFields[field];
    if (!wrapper)
        wrapper = std::make_unique<TZNObjectField>(*field);
    return wrapper.get();
}

void TZNObjectDataSet::First()
{
    CheckedObject().First();
}

void TZNObjectDataSet::Prior()
{
    CheckedObject().Prior();
}

void TZNObjectDataSet::Next()
{
    CheckedObject().Next();
}

void TZNObjectDataSet::Last()
{
    CheckedObject().Last();
}

void TZNObjectDataSet::Insert()
{
    CheckedObject().Insert();
}

void TZNObjectDataSet::Edit()
{
    CheckedObject().Edit();
}

void TZNObjectDataSet::Post()
{
    // Must come before the object's Post: whatever it brings into the record would otherwise miss
    // the write.
    UpdateRecord();
    CheckedObject().Post();
}

void TZNObjectDataSet::Cancel()
{
    CheckedObject().Cancel();
}

void TZNObjectDataSet::Delete()
{
    CheckedObject().Delete();
}

void TZNObjectDataSet::Refresh()
{
    CheckedObject().Refresh(true);
}

void TZNObjectDataSet::DataEvent(TDataEvent event, TField *field)
{
    if (event == TDataEvent::deLayoutChange)
        FFields.clear();
    TzdField *wrapper = nullptr;
    if (field) {
        // Looked up with find, because the index operator would leave an empty entry for each
        // field no control uses.
        auto found = FFields.find(field);
        wrapper = found != FFields.end() ? found->second.get() : nullptr;
        if (!wrapper) // a field no control asked for
            return;
    }
    TzdDataSet::DataEvent(ToBaseEvent(event), wrapper);
}
