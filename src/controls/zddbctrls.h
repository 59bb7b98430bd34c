#pragma once
// Data-aware controls over one field of a data source's current row:
//   TzdDBText        a label showing the field, optionally through a
//                    caption format ("Letzte Änderung: %s"; the character
//                    "‰" marks a place for the trimmed value).
//   TzdDBCheckBox    a check box for flag fields, by default "J"/"N": a
//                    value among ValueChecked (";"-separated, case ignored)
//                    shows ticked, among ValueUnchecked unticked, anything
//                    else grayed, null NullState; ticking writes the first
//                    entry of ValueChecked.
//   TzdDBRadioGroup  a radio group storing a code per button (Values, else
//                    the item text).
// A click writes through the data set's edit state; on a read-only source
// nothing changes (the group snaps back to the stored value). Leaving a
// control writes its pending value; when the database layer refuses it, its
// message is shown and the focus and the chosen value stay.

#include "controls/zdcheckbox.h"
#include "controls/zdfielddatalink.h"
#include "controls/zdlabel.h"
#include "controls/zdradiogroup.h"

// The caption formatting of TzdDBText (value formatted into format).
QString DBTextCaptionFormat(const QString &format, const QString &value);
// The text TzdDBText shows for field under format.
QString DBTextFormattedText(const TzdField *field, const QString &format);

class TzdDBText : public TzdCustomLabel {
    Q_OBJECT
public:
    explicit TzdDBText(QWidget *parent = nullptr);

    TzdDataSource *DataSource() const { return FLink.DataSource(); }
    void SetDataSource(TzdDataSource *value);
    QString DataField() const { return FLink.FieldName(); }
    void SetDataField(const QString &value) { FLink.SetFieldName(value); }
    TzdField *Field() const { return FLink.Field(); }
    QString CaptionFormat() const { return FCaptionFormat; }
    void SetCaptionFormat(const QString &value);
    bool ShowCaptionAsHint() const { return FShowCaptionAsHint; }
    void SetShowCaptionAsHint(bool value) { FShowCaptionAsHint = value; }

private:
    void DataChange();
    TzdFieldDataLink FLink{this};
    QString FCaptionFormat;
    bool FShowCaptionAsHint = false;
};

class TzdDBCheckBox : public TzdCheckBox {
    Q_OBJECT
public:
    explicit TzdDBCheckBox(QWidget *parent = nullptr);

    TzdDataSource *DataSource() const { return FLink.DataSource(); }
    void SetDataSource(TzdDataSource *value);
    QString DataField() const { return FLink.FieldName(); }
    void SetDataField(const QString &value) { FLink.SetFieldName(value); }
    TzdField *Field() const { return FLink.Field(); }
    bool DBReadOnly() const { return FLink.ReadOnly(); }
    void SetDBReadOnly(bool value) { FLink.SetReadOnly(value); }
    QString ValueChecked() const { return FValueChecked; }
    void SetValueChecked(const QString &value);
    QString ValueUnchecked() const { return FValueUnchecked; }
    void SetValueUnchecked(const QString &value);
    TzdCheckBoxState NullState() const { return FNullState; }
    void SetNullState(TzdCheckBoxState value);
    bool DisplayLabelCaption() const { return FDisplayLabelCaption; }
    void SetDisplayLabelCaption(bool value);

    TzdCheckBoxState GetFieldState() const;
    // Grayed is a state of its own here (a value neither checked nor not).
    TzdCheckBoxState State() const override;
    void SetState(TzdCheckBoxState value) override;
    void Click() override;
    void Toggle() override;
    QString GetCaptionText() const override;
    // Grayed shows the grey tick of the disabled checked cell.
    int GetImageIndex() const override;
    TzdFieldDataLink &DataLink() { return FLink; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void DataChange();
    void UpdateData();
    TzdFieldDataLink FLink{this};
    QString FValueChecked = QStringLiteral("J");
    QString FValueUnchecked = QStringLiteral("N");
    TzdCheckBoxState FNullState = cbsUnchecked;
    bool FDisplayLabelCaption = false;
    bool FGrayed = false;
};

class TzdDBRadioGroup : public TzdCustomRadioGroup {
    Q_OBJECT
public:
    explicit TzdDBRadioGroup(QWidget *parent = nullptr);

    TzdDataSource *DataSource() const { return FLink.DataSource(); }
    void SetDataSource(TzdDataSource *value);
    QString DataField() const { return FLink.FieldName(); }
    void SetDataField(const QString &value) { FLink.SetFieldName(value); }
    TzdField *Field() const { return FLink.Field(); }
    bool GetReadOnly() const override { return FLink.ReadOnly(); }
    void SetReadOnly(bool value) override { FLink.SetReadOnly(value); }
    const QStringList &Values() const { return FValues; }
    void SetValues(const QStringList &values);
    void SetDBItems(const QStringList &items);
    // The code of button i: line i of Values when not empty, else the item.
    QString ButtonValue(int index) const;
    QString Value() const { return FValue; }
    void SetValue(const QString &value);
    bool CanModify() override { return FLink.Edit(); }
    TzdFieldDataLink &DataLink() { return FLink; }

    TNotifyEvent OnChange;

protected:
    void Click() override;
    void RadioClick(TzdGroupRadio *button) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void childEvent(QChildEvent *event) override;

private:
    void DataChange();
    void UpdateData();
    void WriteOnLeave();
    TzdFieldDataLink FLink{this};
    QStringList FValues;
    QString FValue;
    bool FInSetValue = false;
};
