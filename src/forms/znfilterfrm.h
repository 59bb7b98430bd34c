#pragma once
// TfrmZNFilter: the editor of a free filter ("Filter"). It works on a copy of
// the filter's conditions and hands the copy back only on OK; Cancel leaves
// the filter's conditions and Active as they were. The upper half shows the
// conditions as a tree with their links and brackets, the lower half edits
// the selected condition (link, negation, field, operator, value) or its raw
// SQL, and shows the SQL of one or of all conditions. Conditions are kept in
// ".flt" files.
//
// Changes of a value control are pending until the control is left (or
// another condition is chosen, or OK pressed); link and operator are written
// at once. A raw SQL condition can only be made by a user with the right
// (filterrights.h); the table object runs it read-only.
//
// Execute runs the editor modally; Install makes it the free filter's editor
// (TZNFilter::Execute). Prepare and Finish are Execute's two halves, so the
// window can be driven without its modal loop.

#include "base/bcd.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabBar;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;
class TFilterFieldItem;
class TFilterItem;
class TFilterItems;
class TZNFilter;
class TZNFilterFieldPicker;
class TZNSQLEditor;

class TfrmZNFilter : public QDialog {
    Q_OBJECT
public:
    explicit TfrmZNFilter(QWidget *parent = nullptr);
    ~TfrmZNFilter() override;

    // True when the user closed with OK; false at once without offered fields.
    static bool Execute(TZNFilter &filter, bool readOnly);
    static void Install();

    // Working copy, field picker and editor helpers; shows the conditions and
    // starts with a new empty one when there is none.
    void Prepare(TZNFilter &filter, bool readOnly);
    // On OK (and not read-only) the filter takes the working copy; answers ok.
    bool Finish(bool ok);

    TFilterItems &WorkItems() const { return *FItems; }
    TFilterItem *CurrentItem() const { return FCurrent; }
    TFilterFieldItem *CurrentField() const { return FField; }
    TZNFilterFieldPicker *FieldPicker() const { return FPicker; }
    // Makes the condition current (as selecting its node does).
    void SelectItem(TFilterItem *item);
    // The field picker's choice: the field (none for a group) becomes the
    // condition's field.
    void ChooseField(TFilterFieldItem *field);

    // The dialog's number reader: thousands separators are dropped; a text
    // with anything else than digits, "-" and the decimal separator gives
    // the default.
    static TBcd ReadNumber(const QString &text, const TBcd &defaultValue);

    // ---- controls --------------------------------------------------------------
    QTreeWidget *tvFilter;
    QWidget *panBottom, *panFilter, *panSQL;
    QComboBox *comLink;
    QPushButton *btnSQL;
    QCheckBox *cbxNotOp;
    QLineEdit *edtField;
    QToolButton *btnField; // the drop-down button of edtField
    QCheckBox *cbxUpperField, *cbxTrimField;
    QComboBox *comOp;
    QLabel *lblValue, *lblNoValue;
    QComboBox *comValue;
    QDateTimeEdit *dtpValue;
    QCheckBox *cbxValue, *cbxUpperValue;
    QTabBar *tcSQL;
    TZNSQLEditor *synedtSQL;
    QCheckBox *cbxFilterActive;
    QPushButton *btnAdd, *btnDel, *btnDelAll, *btnPlus, *btnMinus, *btnUp, *btnDown;
    QPushButton *btnLoad, *btnSave, *btnTemplate, *btnOk, *btnCancel, *btnHelp;

    // ---- actions of the buttons ------------------------------------------------------
    void btnAddClick();
    void btnDelClick();
    void btnDelAllClick();
    void btnPlusClick();
    void btnMinusClick();
    void btnSQLClick();
    void btnLoadClick();
    void btnSaveClick();
    void btnMoveClick(int delta);
    void edtFieldCustomDlg();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void BuildControls();
    QWidget *BuildFilterData();
    QWidget *BuildButtons();
    void WireEvents();
    void FillEditorHelpers();
    void SetReadOnlyControls();

    void ShowAll();
    void ShowTree();
    void ShowCondition();
    void ShowValue();
    void ShowSQL();
    void WriteCondition();
    void WriteValue(TFilterItem &item) const;
    QString ComboValue() const;
    void SetComboValue(const QString &value);

    void tvFilterChange(QTreeWidgetItem *node);
    void ValueChange();
    void ValueExit();
    void ValueSave();
    void tcSQLChange(int index);

    TZNFilter *FFilter = nullptr;
    bool FReadOnly = false;
    TFilterItems *FItems;
    TFilterItem *FCurrent = nullptr;
    TFilterFieldItem *FField = nullptr;
    bool FPending = false;
    int FUpdating = 0;
    int FShownSQLTab = 0;
    TZNFilterFieldPicker *FPicker;
};
