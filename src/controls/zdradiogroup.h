#pragma once
// TzdRadioGroup: a group box holding one radio button per line of Items,
// laid out in Columns, filled column by column. ItemIndex is the selected
// line (-1: none).
//
//   auto *rounding = new TzdRadioGroup(page);
//   rounding->SetCaption("Rundung");
//   rounding->SetItems({"kaufmännisch", "abrunden", "aufrunden"});
//   rounding->SetColumns(3);
//   rounding->OnClick = [this](QObject *) { RoundingChanged(); };
//
// A mouse click on a button selects it and fires OnClick once; setting
// ItemIndex in code fires nothing. Item texts may carry "%0A"/"%0D" (line
// break), "%26" ("&"), "%3F" ("?") and "%20" (blank), see ReplHexChars.
// While the group cannot be modified (read-only, or a data-aware group
// whose record cannot be edited) clicks, Space and Backspace change nothing.

#include "controls/zdcheckbox.h"
#include "controls/zdgroupbox.h"

#include <QStringList>

// "%0A" and "%0D" become CR LF, "%26" "&", "%3F" "?", "%20" a blank, in this
// order and case-sensitive ("%0D%0A" gives two line breaks).
QString ReplHexChars(const QString &text);

class TzdCustomRadioGroup;

// One button of a radio group; its owner is the group.
class TzdGroupRadio : public TzdCheckBox {
    Q_OBJECT
public:
    explicit TzdGroupRadio(TzdCustomRadioGroup *group);
    void Click() override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    TzdCustomRadioGroup *FGroup;
    bool FInClick = false;
};

class TzdCustomRadioGroup : public TzdCustomGroupBox {
    Q_OBJECT
public:
    explicit TzdCustomRadioGroup(QWidget *parent = nullptr);
    ~TzdCustomRadioGroup() override;

    const QStringList &Items() const { return FItems; }
    void SetItems(const QStringList &items);
    int ItemIndex() const { return FItemIndex; }
    // Clamped to -1 .. buttons - 1; fires nothing.
    void SetItemIndex(int value);
    int Columns() const { return FColumns; }
    // Clamped to 1 .. 16.
    void SetColumns(int value);
    int Space() const { return FSpace; }
    void SetSpace(int value);
    int TopSpace() const { return FTopSpace; }
    void SetTopSpace(int value);
    int RadioStyle() const { return FRadioStyle; }
    void SetRadioStyle(int value);
    bool Flat() const { return FFlat; }
    void SetFlat(bool value);
    virtual bool GetReadOnly() const { return FReadOnly; }
    virtual void SetReadOnly(bool value);
    // Whether a click may change the selection.
    virtual bool CanModify() { return true; }
    void SetBorderStyle(TgbxBorderStyle value) override;
    void SetEdgeBorders(TEdgeBorders value) override;
    void SetThemesEnabled(bool value) override;

    // Room for every button at its own size, caption and frame included, so
    // that a layout does not squeeze the group to a line.
    QSize minimumSizeHint() const override;
    QSize sizeHint() const override { return minimumSizeHint(); }

    int ButtonCount() const { return int(FButtons.size()); }
    TzdGroupRadio *Button(int index) const { return FButtons.value(index); }

    TNotifyEvent OnClick;

protected:
    friend class TzdGroupRadio;
    // A button was clicked by the user.
    virtual void RadioClick(TzdGroupRadio *button);
    // The selection changed by a click; fires OnClick.
    virtual void Click();
    void UpdateRadios();
    void ArrangeRadios();
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QStringList FItems;
    QList<TzdGroupRadio *> FButtons;
    int FItemIndex = -1;
    bool FUpdating = false;
    int FColumns = 1;
    int FSpace = 0;
    int FTopSpace = 0;
    int FRadioStyle = 1;
    bool FFlat = true;
    bool FReadOnly = false;
};

class TzdRadioGroup : public TzdCustomRadioGroup {
    Q_OBJECT
public:
    using TzdCustomRadioGroup::TzdCustomRadioGroup;
};
