/*
 * Edits a copy of a filter's conditions and writes it back only after OK. FItems holds the copy,
 * FCurrent the condition on screen and FField its field; ShowAll draws the tree, the controls and
 * the SQL from them. Input goes the other way: a change sets FPending, and WriteCondition moves
 * the controls into FCurrent when the focus leaves or a command runs. While the form draws itself
 * FUpdating is above zero, so the signals this causes are not taken for input. WriteCondition has
 * to run before FCurrent or the list changes, or input is lost or lands in another condition.
 */
#include "forms/znfilterfrm.h"

#include "base/formatsettings.h"
#include "base/stringlist.h"
#include "base/zdfiledialogs.h"
#include "base/zdmsgbox.h"
#include "base/zdstr.h"
#include "controls/datumtasten.h"
#include "controls/zdhelpcontext.h"
#include "db/prgfolders.h"
#include "db/znfilter.h"
#include "forms/filterrights.h"
#include "forms/znfilterfieldpicker.h"
#include "forms/znsqleditor.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSplitter>
#include <QStyle>
#include <QTabBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <array>

namespace {

constexpr int kFilterFormHelpContext = 1810;
// Under this role each node keeps the address of its condition. The addresses become invalid when
// the list changes, so the tree has to be drawn again after that.
constexpr int kFilterNodeRole = Qt::UserRole + 1;
// One slot for each of the levels 0 to 50; ShowTree draws a deeper condition at level 50.
constexpr int kFilterTreeDepths = 51;
// The values are tab indexes and must follow the order in which BuildControls adds the tabs.
enum TFilterSQLTab { stEditor, stSingle, stAll };

// The chosen ".flt" file; empty when the user cancelled.
QString ChooseFilterFile(TzdOpenDialog &dialog, TOpenOptions options)
{
    dialog.SetInitialDir(PrgDateiDialogOrdner());
    dialog.Filter = QStringLiteral("Filter (*.flt)|*.flt");
    dialog.DefaultExt = QStringLiteral("flt");
    dialog.Options = dialog.Options | options;
    return dialog.Execute() ? dialog.GetFileName() : QString();
}

// Marks a stretch of code in which the form changes its own controls. It counts instead of setting
// a flag, so nested stretches work, and the destructor also counts down on an early return or an
// exception. A copy would count down twice, so copying is ruled out.
struct TFormUpdate {
    explicit TFormUpdate(int &counter) : Counter(counter) { ++Counter; }
    ~TFormUpdate() { --Counter; }
    TFormUpdate(const TFormUpdate &) = delete;
    TFormUpdate &operator=(const TFormUpdate &) = delete;
    int &Counter;
};

// Returns null for a bracket node and for a missing node; callers treat both as no condition.
TFilterItem *NodeCondition(const QTreeWidgetItem *node)
{
    return node ? static_cast<TFilterItem *>(node->data(0, kFilterNodeRole).value<void *>()) : nullptr;
}

QTreeWidgetItem *AddFilterNode(QTreeWidget *tree, QTreeWidgetItem *parent, const QString &text, TFilterItem *item)
{
    auto *node = parent ? new QTreeWidgetItem(parent, QStringList{text}) : new QTreeWidgetItem(tree, QStringList{text});
    node->setData(0, kFilterNodeRole, QVariant::fromValue<void *>(item));
    if (!item)
        node->setFlags(Qt::ItemIsEnabled); // brackets cannot be selected
    return node;
}

// A value is taken unless the condition has no field, compares a blob, asks
// for null, or asks a pattern of a date or a number.
bool ConditionTakesValue(const TFilterFieldItem *field, TFilterOP op)
{
    if (!field || field->ValueType == vtBlob || op == foIsNull)
        return false;
    const bool patternOp = op == foLike || op == foBegins || op == foEnds || op == foIsIn;
    const TFilterValueType type = field->ValueType;
    return !(patternOp && (type == vtDateTime || type == vtNumeric || type == vtInteger));
}

bool IsTextType(TFilterValueType type) { return type == vtString || type == vtMemo; }

// Dates and numbers compare by order only; a yes/no field by equality only.
TFilterOP LimitedOperator(TFilterValueType type, TFilterOP op)
{
    // This relies on the order of TFilterOP: whatever is declared after foLE, except foIsNull,
    // falls back to foEq. A new operator has to be placed with this comparison and the one below
    // in mind.
    if ((type == vtDateTime || type == vtNumeric || type == vtInteger) && op > foLE && op != foIsNull)
        return foEq;
    if (type == vtBoolean && op > foNE && op != foIsNull)
        return foEq;
    return op;
}

QCheckBox *FormCheckBox(const QString &caption, QWidget *parent) { return new QCheckBox(caption, parent); }

QPushButton *FormButton(const QString &caption, QWidget *parent) { return new QPushButton(caption, parent); }

} // namespace

// FItems belongs to the form and is deleted in the destructor, while the picker is a child widget
// and goes with the form.
TfrmZNFilter::TfrmZNFilter(QWidget *parent) : QDialog(parent), FItems(new TFilterItems), FPicker(nullptr)
{
    setWindowTitle(QStringLiteral("Filter"));
    setMinimumSize(600, 400);
    resize(594, 410);
    SetHelpContext(this, kFilterFormHelpContext);
    BuildControls();
    // Both combo boxes are filled in enum order, so that an index is also the enum value.
    // ShowCondition and WriteCondition convert between the two without a table.
    for (int link = flAnd; link <= flOr; ++link)
        comLink->addItem(FilterLinkText(TFilterLink(link)));
    for (int op = 0; op < kFilterOPCount; ++op)
        comOp->addItem(FilterOpText(TFilterOP(op)));
    FPicker = new TZNFilterFieldPicker(this);
    WireEvents();
    // The panel stays hidden until ShowCondition finds a current condition.
    panFilter->setVisible(false);
}

TfrmZNFilter::~TfrmZNFilter() { delete FItems; }

void TfrmZNFilter::BuildControls()
{
    auto *layout = new QVBoxLayout(this);
    auto *heading = new QLabel(QStringLiteral("Filterliste"), this);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    layout->addWidget(heading);

    auto *splitter = new QSplitter(Qt::Vertical, this);
    tvFilter = new QTreeWidget(splitter);
    tvFilter->setHeaderHidden(true);
    tvFilter->setRootIsDecorated(false);
    tvFilter->setItemsExpandable(false);
    tvFilter->setIndentation(12);
    tvFilter->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tvFilter->setMinimumHeight(50);

    panBottom = new QWidget(splitter);
    panBottom->setMinimumHeight(265);
    auto *bottom = new QVBoxLayout(panBottom);
    bottom->setContentsMargins(0, 0, 0, 0);
    panFilter = new QWidget(panBottom);
    auto *filterRow = new QHBoxLayout(panFilter);
    filterRow->setContentsMargins(0, 0, 0, 0);
    filterRow->addWidget(BuildFilterData(), 1);
    bottom->addWidget(panFilter);

    panSQL = new QWidget(panBottom);
    auto *sql = new QVBoxLayout(panSQL);
    sql->setContentsMargins(0, 0, 0, 0);
    tcSQL = new QTabBar(panSQL);
    tcSQL->addTab(QStringLiteral("SQL Editor"));
    tcSQL->addTab(QStringLiteral("SQL (Einzelne Zeile)"));
    tcSQL->addTab(QStringLiteral("SQL (Alle Zeilen)"));
    synedtSQL = new TZNSQLEditor(panSQL);
    synedtSQL->setToolTip(QStringLiteral("Per Strg+Leertaste kann eine Liste der Feldnamen aufgerufen werden,\n"
                                         "um per Eingabetaste ein Feld auszuwählen, und einzufügen. Bei einem \n"
                                         "angefangenen Namen werden nur die noch möglichen Felder aufgelistet."));
    sql->addWidget(tcSQL);
    sql->addWidget(synedtSQL);
    bottom->addWidget(panSQL, 1);

    auto *body = new QHBoxLayout;
    body->addWidget(splitter, 1);
    body->addWidget(BuildButtons());
    layout->addLayout(body, 1);
}

QWidget *TfrmZNFilter::BuildFilterData()
{
    auto *panFilterData = new QWidget(this);
    auto *grid = new QGridLayout(panFilterData);
    grid->setContentsMargins(0, 0, 0, 0);
    comLink = new QComboBox(panFilterData);
    btnSQL = FormButton(QStringLiteral("SQL"), panFilterData);
    cbxNotOp = FormCheckBox(QStringLiteral("Not"), panFilterData);
    auto *lblLink = new QLabel(QStringLiteral("Ver&knüpfung"), panFilterData);
    lblLink->setBuddy(comLink);
    grid->addWidget(lblLink, 0, 0);
    grid->addWidget(comLink, 0, 1);
    grid->addWidget(btnSQL, 0, 2);
    grid->addWidget(cbxNotOp, 0, 3);

    edtField = new QLineEdit(panFilterData);
    edtField->setReadOnly(true);
    btnField = new QToolButton(panFilterData);
    btnField->setArrowType(Qt::DownArrow);
    auto *fieldBox = new QHBoxLayout;
    fieldBox->setSpacing(0);
    fieldBox->addWidget(edtField, 1);
    fieldBox->addWidget(btnField);
    auto *lblFields = new QLabel(QStringLiteral("&Feld"), panFilterData);
    lblFields->setBuddy(btnField);
    grid->addWidget(lblFields, 1, 0);
    grid->addLayout(fieldBox, 1, 1, 1, 3);
    cbxUpperField = FormCheckBox(QStringLiteral("in &Grossbuchstaben wandeln"), panFilterData);
    grid->addWidget(cbxUpperField, 2, 1, 1, 3);
    cbxTrimField = FormCheckBox(QStringLiteral("am Anfang und &Ende abschneiden"), panFilterData);
    grid->addWidget(new QLabel(QStringLiteral("Leerzeichen"), panFilterData), 3, 0);
    grid->addWidget(cbxTrimField, 3, 1, 1, 3);

    comOp = new QComboBox(panFilterData);
    auto *lblOp = new QLabel(QStringLiteral("O&peration"), panFilterData);
    lblOp->setBuddy(comOp);
    grid->addWidget(lblOp, 4, 0);
    grid->addWidget(comOp, 4, 1, 1, 3);

    lblValue = new QLabel(QStringLiteral("&Wert"), panFilterData);
    lblNoValue = new QLabel(QStringLiteral("nicht möglich"), panFilterData);
    comValue = new QComboBox(panFilterData);
    dtpValue = new QDateTimeEdit(panFilterData);
    dtpValue->setCalendarPopup(true);
    DatumTastenWieGewohnt(dtpValue);
    cbxValue = FormCheckBox(QStringLiteral("(J/N Feld)"), panFilterData);
    lblValue->setBuddy(comValue);
    auto *valueBox = new QHBoxLayout;
    // The four controls share one place in the grid, and ShowValue makes one of them visible at a
    // time.
    for (QWidget *control : {static_cast<QWidget *>(lblNoValue), static_cast<QWidget *>(comValue),
                             static_cast<QWidget *>(dtpValue), static_cast<QWidget *>(cbxValue)})
        valueBox->addWidget(control, 1);
    grid->addWidget(lblValue, 5, 0);
    grid->addLayout(valueBox, 5, 1, 1, 3);
    cbxUpperValue = FormCheckBox(QStringLiteral("in G&rossbuchstaben wandeln"), panFilterData);
    grid->addWidget(cbxUpperValue, 6, 1, 1, 3);
    cbxFilterActive = FormCheckBox(QStringLiteral("Filter aktiv"), panFilterData);
    grid->addWidget(cbxFilterActive, 7, 1, 1, 3);
    return panFilterData;
}

QWidget *TfrmZNFilter::BuildButtons()
{
    auto *buttons = new QWidget(this);
    auto *column = new QVBoxLayout(buttons);
    column->setContentsMargins(0, 0, 0, 0);
    btnAdd = FormButton(QStringLiteral("&Neu"), buttons);
    btnDel = FormButton(QStringLiteral("&Löschen"), buttons);
    btnDelAll = FormButton(QStringLiteral("&Alle löschen"), buttons);
    btnPlus = FormButton(QStringLiteral("+ ()"), buttons);
    btnPlus->setToolTip(QStringLiteral("Klammerebene erhöhen"));
    btnMinus = FormButton(QStringLiteral("- ()"), buttons);
    btnMinus->setToolTip(QStringLiteral("Klammerebene verringern"));
    btnUp = FormButton(QString(), buttons);
    btnDown = FormButton(QString(), buttons);
    btnLoad = FormButton(QStringLiteral("La&den"), buttons);
    btnSave = FormButton(QStringLiteral("&Speichern"), buttons);
    btnTemplate = FormButton(QStringLiteral("&Vorlagen"), buttons);
    btnOk = FormButton(QStringLiteral("&OK"), buttons);
    btnCancel = FormButton(QStringLiteral("A&bbruch"), buttons);
    btnHelp = FormButton(QStringLiteral("&Hilfe"), buttons);
    for (QPushButton *button : {btnAdd, btnDel, btnDelAll, btnPlus, btnMinus, btnUp, btnDown, btnLoad, btnSave,
                                btnTemplate}) {
        // With auto-default on, Enter would press whichever of these buttons has the focus;
        // switched off, it goes to the default button OK.
        button->setAutoDefault(false);
        column->addWidget(button);
    }
    btnUp->setVisible(false);
    btnDown->setVisible(false);
    column->addStretch(1);
    for (QPushButton *button : {btnOk, btnCancel, btnHelp})
        column->addWidget(button);
    btnOk->setDefault(true);
    return buttons;
}

void TfrmZNFilter::WireEvents()
{
    connect(tvFilter, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *node) { tvFilterChange(node); });
    // Both signals are needed: a combo box limited to its list sends no edit signal, and typing
    // into an editable one need not change the index.
    connect(comValue, &QComboBox::editTextChanged, this, [this] { ValueChange(); });
    connect(comValue, &QComboBox::currentIndexChanged, this, [this] { ValueChange(); });
    connect(dtpValue, &QDateTimeEdit::dateTimeChanged, this, [this] { ValueChange(); });
    connect(synedtSQL, &QPlainTextEdit::textChanged, this, [this] { ValueChange(); });
    // The clicked signal comes from the user only; setChecked, which the show methods call, does
    // not send it.
    for (QCheckBox *box : {cbxNotOp, cbxUpperField, cbxTrimField, cbxValue, cbxUpperValue})
        connect(box, &QCheckBox::clicked, this, [this] { ValueChange(); });
    // The event filter reports when the focus leaves one of these controls, which is the moment
    // ValueExit stores pending input.
    for (QWidget *control : {static_cast<QWidget *>(comValue), static_cast<QWidget *>(dtpValue),
                             static_cast<QWidget *>(synedtSQL), static_cast<QWidget *>(cbxNotOp),
                             static_cast<QWidget *>(cbxUpperField), static_cast<QWidget *>(cbxTrimField),
                             static_cast<QWidget *>(cbxValue), static_cast<QWidget *>(cbxUpperValue)})
        control->installEventFilter(this);
    // Link and operation are stored as soon as they are chosen, because the tree text and the
    // choice of value control depend on them.
    connect(comLink, &QComboBox::activated, this, [this] { ValueSave(); });
    connect(comOp, &QComboBox::activated, this, [this] { ValueSave(); });
    connect(tcSQL, &QTabBar::currentChanged, this, [this](int index) { tcSQLChange(index); });
    // This switch belongs to the whole filter and not to one condition, so it goes straight into
    // FItems without passing through WriteCondition.
    connect(cbxFilterActive, &QCheckBox::clicked, this, [this](bool checked) {
        if (FUpdating == 0) {
            FItems->SetActive(checked);
            ShowSQL();
        }
    });
    connect(btnField, &QToolButton::clicked, this, [this] { edtFieldCustomDlg(); });
    connect(btnAdd, &QPushButton::clicked, this, [this] { btnAddClick(); });
    connect(btnDel, &QPushButton::clicked, this, [this] { btnDelClick(); });
    connect(btnDelAll, &QPushButton::clicked, this, [this] { btnDelAllClick(); });
    connect(btnPlus, &QPushButton::clicked, this, [this] { btnPlusClick(); });
    connect(btnMinus, &QPushButton::clicked, this, [this] { btnMinusClick(); });
    connect(btnUp, &QPushButton::clicked, this, [this] { btnMoveClick(-1); });
    connect(btnDown, &QPushButton::clicked, this, [this] { btnMoveClick(1); });
    connect(btnSQL, &QPushButton::clicked, this, [this] { btnSQLClick(); });
    connect(btnLoad, &QPushButton::clicked, this, [this] { btnLoadClick(); });
    connect(btnSave, &QPushButton::clicked, this, [this] { btnSaveClick(); });
    connect(btnTemplate, &QPushButton::clicked, this, [this] {
        if (FFilter && FFilter->OnTemplate)
            FFilter->OnTemplate(*FFilter);
    });
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnHelp, &QPushButton::clicked, this, [] { ShowHelpContext(kFilterFormHelpContext); });
}

// ---- running ---------------------------------------------------------------------

void TfrmZNFilter::Install() { TZNFilter::SetEditorRun(&TfrmZNFilter::Execute); }

// Runs the editor modally for one filter. Without any offered field it returns false at once,
// since no condition could be set up. The filter has to stay alive throughout, because the form
// keeps its address and the picker the addresses of its fields.
bool TfrmZNFilter::Execute(TZNFilter &filter, bool readOnly)
{
    if (filter.FieldItems().IsEmpty())
        return false;
    TfrmZNFilter form(QApplication::activeWindow());
    form.Prepare(filter, readOnly);
    form.btnTemplate->setVisible(bool(filter.OnTemplate));
    TStringList size;
    size.SetText(filter.EditorSize());
    // The size is kept as lines of name and value, using the three names that are written after
    // the dialog ends. With no stored size the form keeps the one from its constructor.
    if (!filter.EditorSize().isEmpty()) {
        form.resize(size.Values(QStringLiteral("ClientWidth")).toInt(), size.Values(QStringLiteral("ClientHeight")).toInt());
        form.panBottom->resize(form.panBottom->width(), size.Values(QStringLiteral("BottomHeight")).toInt());
    }
    const bool ok = form.exec() == QDialog::Accepted;
    // The size is stored before the result is looked at, so a cancelled dialog is remembered too.
    filter.SetEditorSize(QStringLiteral("ClientHeight=%1\r\nClientWidth=%2\r\nBottomHeight=%3\r\n")
                             .arg(form.height())
                             .arg(form.width())
                             .arg(form.panBottom->height()));
    return form.Finish(ok);
}

// Sets the form up for one filter. The picker has to be built before ShowAll, because
// ShowCondition asks it for the caption of the current field. The conditions are copied, so the
// filter itself stays unchanged until Finish.
void TfrmZNFilter::Prepare(TZNFilter &filter, bool readOnly)
{
    FFilter = &filter;
    FReadOnly = readOnly;
    FItems->Assign(filter.FilterItems());
    // Assign has replaced the contents of the list, so a pointer from before must not be kept.
    FCurrent = nullptr;
    FPicker->Build(filter.FieldItems());
    FillEditorHelpers();
    if (readOnly)
        SetReadOnlyControls();
    ShowAll();
    // An empty filter opens with one new condition ready for input; a read-only view stays empty.
    if (FItems->IsEmpty() && !readOnly)
        btnAddClick();
}

bool TfrmZNFilter::Finish(bool ok)
{
    // Input still pending in the controls is taken first, as OK by keyboard need not move the
    // focus. A read-only run copies nothing back, yet still returns true after OK.
    if (ok && !FReadOnly) {
        WriteCondition();
        FFilter->FilterItems().Assign(*FItems);
    }
    return ok;
}

void TfrmZNFilter::FillEditorHelpers()
{
    QStringList names, completions;
    const TFilterFieldItems &fields = FFilter->FieldItems();
    for (int i = 0; i < fields.Count(); ++i) {
        // The table name comes again with each of its fields, which is why duplicates are removed
        // below. A table Kunde with a field Ort adds both names to the highlighter and Kunde.Ort
        // to the completions.
        names << fields[i].TableName << fields[i].FieldName;
        completions << fields[i].TableName + u'.' + fields[i].FieldName;
    }
    names.removeDuplicates();
    completions << QStringLiteral("current_timestamp") << QStringLiteral("current_date");
    completions.removeDuplicates();
    completions.sort(Qt::CaseInsensitive);
    synedtSQL->Highlighter()->SetTableNames(names);
    synedtSQL->SetCompletions(completions);
}

void TfrmZNFilter::SetReadOnlyControls()
{
    for (QWidget *control : findChildren<QWidget *>()) {
        const bool editing = qobject_cast<QComboBox *>(control) || qobject_cast<QCheckBox *>(control) ||
                             qobject_cast<QDateTimeEdit *>(control) || qobject_cast<QAbstractButton *>(control);
        // The buttons inside the tab bar stay usable, so a reader can still reach all the SQL
        // views, and the three closing buttons stay enabled as well.
        if (editing && control != btnOk && control != btnCancel && control != btnHelp &&
            control->parent() != tcSQL)
            control->setEnabled(false);
    }
    synedtSQL->setReadOnly(true);
}

// ---- showing -----------------------------------------------------------------------

void TfrmZNFilter::ShowAll()
{
    // The tree comes first and uses only the list and FCurrent. ShowCondition then looks up FField
    // anew, so callers need to set nothing but FCurrent.
    ShowTree();
    ShowCondition();
    ShowSQL();
}

void TfrmZNFilter::ShowTree()
{
    // Clearing the tree and setting its current node both send change signals, which
    // tvFilterChange must ignore here.
    TFormUpdate update(FUpdating);
    cbxFilterActive->setChecked(FItems->Active());
    tvFilter->clear();
    // Slot n holds the bracket node that is the parent at depth n. Slot 0 stays null and stands
    // for the top of the tree.
    std::array<QTreeWidgetItem *, kFilterTreeDepths> parents{};
    QTreeWidgetItem *currentNode = nullptr;
    int depth = 0;
    const QIcon invalidIcon = style()->standardIcon(QStyle::SP_MessageBoxWarning);
    for (int i = 0; i < FItems->Count(); ++i) {
        TFilterItem &item = (*FItems)[i];
        const int level = qBound(0, item.Level, kFilterTreeDepths - 1);
        // Brackets are derived from the difference between neighbouring levels. Conditions A, B,
        // C, D with levels 0, 1, 1, 0 give A, a link, an opening bracket holding B, a link and C,
        // then a closing bracket, a link and D.
        while (level < depth) {
            --depth;
            AddFilterNode(tvFilter, parents[depth], QStringLiteral(")"), nullptr);
        }
        // The link is added before new brackets open, so it stands outside the bracket it leads
        // to. Its node carries the same condition, so a click on it selects that condition.
        if (i > 0)
            AddFilterNode(tvFilter, parents[depth], FilterLinkText(item.Link), &item);
        while (depth < level) {
            parents[depth + 1] = AddFilterNode(tvFilter, parents[depth], QStringLiteral("("), nullptr);
            ++depth;
        }
        QTreeWidgetItem *node = AddFilterNode(tvFilter, parents[depth], item.GetDisplayName(), &item);
        if (!item.Valid())
            node->setIcon(0, invalidIcon);
        if (&item == FCurrent)
            currentNode = node;
    }
    // Brackets still open after the last condition are closed here, one per remaining level.
    while (depth > 0) {
        --depth;
        AddFilterNode(tvFilter, parents[depth], QStringLiteral(")"), nullptr);
    }
    tvFilter->expandAll();
    tvFilter->setCurrentItem(currentNode);
    if (!currentNode)
        tvFilter->clearSelection();
}

void TfrmZNFilter::ShowCondition()
{
    // In read-only mode the panel stays hidden and the controls that SetReadOnlyControls disabled
    // are not enabled again.
    if (FReadOnly)
        return;
    TFormUpdate update(FUpdating);
    panFilter->setVisible(FCurrent != nullptr);
    if (!FCurrent)
        return;
    // The field is looked up from the condition at every showing. It is null when the filter
    // offers no such field, and the code below has to allow for that.
    FField = FFilter->FieldItems().FindFieldItem(*FCurrent);
    // The first condition has no predecessor to be linked with.
    comLink->setEnabled(FItems->IndexOf(FCurrent) > 0);
    comLink->setCurrentIndex(qBound(0, int(FCurrent->Link), comLink->count() - 1));
    QFont font = btnSQL->font();
    font.setBold(FCurrent->AsSQL);
    btnSQL->setFont(font);
    // Leaving raw SQL mode is open to everyone, while entering it needs the right; btnSQLClick
    // asks for the right again.
    btnSQL->setEnabled(FCurrent->AsSQL || MayWriteRawSQLFilter());
    const QList<QWidget *> fieldControls{cbxNotOp, edtField, btnField, cbxUpperField, cbxTrimField, comOp,
                                         comValue, dtpValue, cbxValue, cbxUpperValue};
    // All are enabled first, and the lines below then switch off what the field's type does not
    // allow. WriteCondition counts a disabled check box as not ticked, so this state also decides
    // what is stored.
    for (QWidget *control : fieldControls)
        control->setEnabled(!FCurrent->AsSQL);
    if (FCurrent->AsSQL) {
        // One value control (or "nicht möglich") as for the field form, disabled.
        ShowValue();
        return;
    }
    cbxNotOp->setChecked(FCurrent->NotOp);
    edtField->setText(FPicker->Caption(FField));
    const bool textField = FField && IsTextType(FField->ValueType);
    cbxUpperField->setEnabled(textField);
    cbxTrimField->setEnabled(textField);
    cbxUpperField->setChecked(FCurrent->UpperField);
    cbxTrimField->setChecked(FCurrent->TrimField);
    // A yes/no field is left with the operation it has, since the value box already covers both
    // answers.
    comOp->setEnabled(FField && FField->ValueType != vtBoolean);
    comOp->setCurrentIndex(int(FCurrent->Op));
    ShowValue();
    cbxUpperValue->setEnabled(textField);
    cbxUpperValue->setChecked(FCurrent->UpperValue);
}

void TfrmZNFilter::ShowValue()
{
    // FCurrent must be set here. A pattern operation on a date gives false, so only the text
    // "nicht möglich" is shown.
    const bool takesValue = ConditionTakesValue(FField, FCurrent->Op);
    const TFilterValueType type = FField ? FField->ValueType : vtString;
    const bool date = takesValue && type == vtDateTime;
    const bool yesNo = takesValue && type == vtBoolean;
    lblNoValue->setVisible(!takesValue);
    comValue->setVisible(takesValue && (IsTextType(type) || type == vtNumeric || type == vtInteger));
    dtpValue->setVisible(date);
    cbxValue->setVisible(yesNo);
    // "&Wert" leads to the value control shown.
    lblValue->setBuddy(date ? static_cast<QWidget *>(dtpValue) : yesNo ? static_cast<QWidget *>(cbxValue) : comValue);
    if (!takesValue)
        return;
    comValue->clear();
    // With DefaultsOnly the user can choose from the list but not type.
    comValue->setEditable(!FField->DefaultsOnly);
    // 32767 is the line edit's own default limit; it is set again because the field shown before
    // may have had a shorter one.
    if (comValue->lineEdit())
        comValue->lineEdit()->setMaxLength(FField->MaxLength > 0 ? FField->MaxLength : 32767);
    // A mapped entry is "shown text<Tab>stored value".
    for (const QString &line : FField->Defaults) {
        const QString shown = FField->DefaultsMapping ? line.section(u'\t', 0, 0) : line;
        // Everything after the first tab belongs to the stored value, further tabs included.
        // "Ja<Tab>1" shows Ja and stores 1.
        const QString stored = FField->DefaultsMapping ? line.section(u'\t', 1) : line;
        comValue->addItem(shown, stored);
    }
    switch (type) {
    case vtString:
    case vtMemo: SetComboValue(FCurrent->SValue); break;
    case vtNumeric: SetComboValue(FCurrent->NValue.ToString(-1, FormatSettings().DecimalSeparator)); break;
    case vtInteger: SetComboValue(QString::number(FCurrent->IValue)); break;
    case vtDateTime:
        // A condition without a date shows today at midnight. That is only a suggestion until the
        // next WriteCondition with pending input stores it.
        dtpValue->setDateTime(FCurrent->DValue.isValid() ? FCurrent->DValue : QDateTime(QDate::currentDate(), QTime()));
        break;
    case vtBoolean: cbxValue->setChecked(FCurrent->BValue); break;
    case vtBlob: break;
    }
}

void TfrmZNFilter::SetComboValue(const QString &value)
{
    // The search goes by stored value, so with the entry "Ja<Tab>1" the value 1 selects Ja. A
    // value outside the list appears as typed text, or as no selection when the box cannot be
    // edited.
    const int index = comValue->findData(value);
    comValue->setCurrentIndex(index);
    if (index < 0 && comValue->isEditable())
        comValue->setEditText(value);
}

QString TfrmZNFilter::ComboValue() const
{
    const int index = comValue->currentIndex();
    // The index can still point to an entry after the user has typed over it, so the entry counts
    // only while its text is the one shown. Otherwise the typed text itself is the value.
    if (index >= 0 && comValue->itemText(index) == comValue->currentText())
        return comValue->itemData(index).toString();
    return comValue->currentText();
}

void TfrmZNFilter::ShowSQL()
{
    TFormUpdate update(FUpdating);
    // tcSQLChange needs to know which tab the text belongs to, because by then the tab bar already
    // reports the new one.
    FShownSQLTab = tcSQL->currentIndex();
    bool editable = false;
    QString text;
    if (FShownSQLTab == stAll)
        text = FItems->SQL();
    else if (FCurrent && FShownSQLTab == stSingle)
        text = FCurrent->SQL();
    else if (FCurrent && FCurrent->AsSQL) {
        // The lines are joined with the same character at which WriteCondition splits them, so
        // showing and storing leaves them unchanged.
        text = FCurrent->SQLText.join(u'\n');
        editable = !FReadOnly && MayWriteRawSQLFilter();
    } else if (FCurrent)
        text = QStringLiteral("Nicht im SQL-Eingabemodus.\nZum direkten Eingeben von SQL bitte den SQL-Schalter "
                              "anklicken.");
    // setPlainText sends textChanged; the raised FUpdating keeps this from being marked as pending
    // input.
    synedtSQL->setPlainText(text);
    synedtSQL->setReadOnly(!editable);
}

// ---- writing -----------------------------------------------------------------------

void TfrmZNFilter::WriteCondition()
{
    // Without pending input the controls hold nothing new, so callers can call this freely before
    // any action.
    if (!FCurrent || !FPending)
        return;
    FPending = false;
    TFilterItem &item = *FCurrent;
    const int link = comLink->currentIndex();
    // An empty combo box gives index -1, which is stored as flAnd.
    item.Link = link >= 0 && link < kFilterLinkCount ? TFilterLink(link) : flAnd;
    if (item.AsSQL) {
        // The editor also shows generated SQL and hints. Only on the editor tab and when writable
        // does it hold this condition's own text; without the test, that other text would replace
        // it.
        if (tcSQL->currentIndex() == stEditor && !synedtSQL->isReadOnly())
            item.SQLText = synedtSQL->toPlainText().split(u'\n');
        // The field, operation and value members keep their state, so they are there again when
        // raw SQL mode is left.
        return;
    }
    item.NotOp = cbxNotOp->isChecked() && cbxNotOp->isEnabled();
    item.UpperField = cbxUpperField->isChecked() && cbxUpperField->isEnabled();
    item.TrimField = cbxTrimField->isChecked() && cbxTrimField->isEnabled();
    // Without a known field the stored names stay, so a condition on a field that is not offered
    // does not lose its name.
    if (FField) {
        item.FieldName = FField->FieldName;
        item.TableName = FField->TableName;
        item.MaxLength = FField->MaxLength;
    }
    const int op = comOp->currentIndex();
    item.Op = op >= 0 && op < kFilterOPCount ? TFilterOP(op) : foEq;
    // The type has to be set before WriteValue, which selects the control and the member by it.
    item.ValueType = FField ? FField->ValueType : vtString;
    WriteValue(item);
    item.UpperValue = cbxUpperValue->isChecked() && cbxUpperValue->isEnabled();
    // After a change from a text field to a number the two boxes are still enabled and may be
    // ticked, so the flags are cleared here.
    if (!IsTextType(item.ValueType))
        item.UpperField = item.TrimField = false;
    // The combo box offers every operation for every type, so one that does not suit the type is
    // replaced here; the ShowAll that follows a choice then displays the replacement.
    item.Op = LimitedOperator(item.ValueType, item.Op);
}

void TfrmZNFilter::WriteValue(TFilterItem &item) const
{
    // Only the member for the current type is written; values of the other types stay as they
    // were.
    switch (item.ValueType) {
    case vtString:
    case vtMemo: item.SValue = ComboValue(); break;
    case vtDateTime: item.DValue = dtpValue->dateTime(); break;
    case vtBoolean: item.BValue = cbxValue->isChecked(); break;
    case vtNumeric: item.NValue = ReadNumber(ComboValue(), TBcd()); break;
    case vtInteger: {
        bool ok = false;
        // The box may still hold text from a field of another type: " 12 " becomes 12, while "abc"
        // or a number too large for 64 bits becomes 0.
        const qint64 value = ComboValue().trimmed().toLongLong(&ok);
        item.IValue = ok ? value : 0;
        break;
    }
    case vtBlob: break;
    }
}

TBcd TfrmZNFilter::ReadNumber(const QString &text, const TBcd &defaultValue)
{
    const QChar decimal = FormatSettings().DecimalSeparator;
    QString number = text.trimmed();
    // Thousand separators are dropped before the check. With a point for thousands and a comma for
    // decimals, "1.234,5" is read as 1234.5, while "12a" gives the default.
    number.remove(FormatSettings().ThousandSeparator);
    if (number.isEmpty())
        return defaultValue;
    for (const QChar c : number)
        if (!c.isDigit() && c != u'-' && c != decimal)
            return defaultValue;
    TBcd value;
    return TBcd::TryParse(number, value, decimal) ? value : defaultValue;
}

// ---- events --------------------------------------------------------------------------

void TfrmZNFilter::SelectItem(TFilterItem *item)
{
    // The controls still show the old condition here. If FCurrent moved first, their contents
    // would be written into the new one.
    WriteCondition();
    FCurrent = item;
    ShowAll();
}

void TfrmZNFilter::tvFilterChange(QTreeWidgetItem *node)
{
    if (FUpdating > 0)
        return;
    TFilterItem *item = NodeCondition(node);
    // A link node and its condition node lead to the same condition, so moving between them draws
    // nothing again. Brackets give null and leave the current condition in place.
    if (item && item != FCurrent)
        SelectItem(item);
}

void TfrmZNFilter::ValueChange()
{
    // Typing only sets the mark; storing and redrawing wait until the focus leaves, so the editor
    // is not refilled while someone types in it.
    if (FUpdating == 0)
        FPending = true;
}

void TfrmZNFilter::ValueExit()
{
    if (!FPending)
        return;
    WriteCondition();
    // The condition's controls are left alone, as they already show what was stored and the focus
    // may be on its way to one of them.
    ShowTree();
    ShowSQL();
}

void TfrmZNFilter::ValueSave()
{
    if (FUpdating > 0)
        return;
    // The combo signals behind this call do not set the mark themselves, and WriteCondition would
    // do nothing without it.
    FPending = true;
    WriteCondition();
    ShowAll();
}

void TfrmZNFilter::tcSQLChange(int index)
{
    if (FUpdating > 0)
        return;
    // Raw SQL typed into the editor tab is taken before another tab shows.
    if (FShownSQLTab == stEditor && index != stEditor && FPending) {
        const TFormUpdate update(FUpdating);
        // WriteCondition takes raw SQL only while the editor tab is current, so the tab is set
        // back for a moment. The counter above stops the two changes from calling this method
        // again.
        tcSQL->setCurrentIndex(stEditor);
        WriteCondition();
        tcSQL->setCurrentIndex(index);
    }
    ShowTree();
    ShowSQL();
}

bool TfrmZNFilter::eventFilter(QObject *watched, QEvent *event)
{
    // Drawing can hide or disable the control that has the focus and so cause this event; the
    // counter keeps that from storing half-drawn controls.
    if (event->type() == QEvent::FocusOut && FUpdating == 0)
        ValueExit();
    return QDialog::eventFilter(watched, event);
}

void TfrmZNFilter::btnAddClick()
{
    WriteCondition();
    // The limit is checked before adding, so the list holds at most kFilterMaxConditions entries
    // by this way.
    if (FItems->Count() >= kFilterMaxConditions) {
        MsgBox(this, QStringLiteral("Ein Filter nimmt höchstens %1 Bedingungen auf.").arg(FormatInt(kFilterMaxConditions)),
               MB_OK | MB_ICONINFORMATION);
        return;
    }
    FCurrent = &FItems->Add();
    ShowAll();
}

void TfrmZNFilter::btnDelClick()
{
    if (!FCurrent)
        return;
    WriteCondition();
    // Everything but Yes keeps the condition: No is the default button, and Cancel has the same
    // effect.
    if (MsgBoxKeepingData(this, QStringLiteral("Soll der Eintrag wirklich gelöscht werden?"),
                          MB_YESNOCANCEL | MB_ICONQUESTION | MB_DEFBUTTON2, mrNo) != mrYes)
        return;
    FItems->Delete(FItems->IndexOf(FCurrent));
    // The condition no longer exists, so the pointer has to be cleared before ShowAll uses it. No
    // neighbour is selected, and the panel disappears.
    FCurrent = nullptr;
    ShowAll();
}

void TfrmZNFilter::btnDelAllClick()
{
    WriteCondition();
    if (MsgBoxKeepingData(this, QStringLiteral("Sollen wirklich alle Einträge gelöscht werden?"),
                          MB_YESNOCANCEL | MB_ICONQUESTION | MB_DEFBUTTON2, mrNo) != mrYes)
        return;
    FItems->Clear();
    // As after a single deletion, no pointer into the emptied list may remain.
    FCurrent = nullptr;
    ShowAll();
}

void TfrmZNFilter::btnPlusClick()
{
    if (!FCurrent)
        return;
    WriteCondition();
    // Only the current condition's level rises. Alone it gets a bracket of its own; when its
    // neighbour is raised to the same level as well, ShowTree draws both in one bracket.
    if (FCurrent->Level < kFilterMaxLevel)
        ++FCurrent->Level;
    ShowAll();
}

void TfrmZNFilter::btnMinusClick()
{
    if (!FCurrent)
        return;
    WriteCondition();
    // Level 0 is the lowest and means outside all brackets.
    if (FCurrent->Level > 0)
        --FCurrent->Level;
    ShowAll();
}

void TfrmZNFilter::btnMoveClick(int delta)
{
    if (!FCurrent)
        return;
    WriteCondition();
    const int index = FItems->IndexOf(FCurrent);
    const int target = index + delta;
    // A move beyond either end does nothing: the first condition with delta -1 has target -1 and
    // stays where it is.
    if (target >= 0 && target < FItems->Count())
        FItems->Move(index, target);
    ShowAll();
}

void TfrmZNFilter::btnSQLClick()
{
    if (!FCurrent)
        return;
    WriteCondition();
    if (FCurrent->AsSQL)
        FCurrent->AsSQL = false;
    else if (MayWriteRawSQLFilter()) {
        // Only a condition without raw text starts from generated SQL. The text has to be fetched
        // before AsSQL is set, while SQL() still builds it from field, operation and value.
        if (FCurrent->SQLText.isEmpty())
            FCurrent->SQLText = FCurrent->SQL().split(u'\n');
        FCurrent->AsSQL = true;
        const TFormUpdate update(FUpdating);
        // Without the counter this change would run tcSQLChange, which redraws the tree and the
        // SQL just before ShowAll does.
        tcSQL->setCurrentIndex(stEditor);
    }
    ShowAll();
}

void TfrmZNFilter::btnLoadClick()
{
    WriteCondition();
    TzdOpenDialog dialog;
    const QString fileName = ChooseFilterFile(dialog, ofFileMustExist);
    if (fileName.isEmpty())
        return;
    // The file is read into a list of its own, so a failed load leaves the conditions on screen
    // unchanged.
    TFilterItems loaded;
    try {
        loaded.LoadFromFile(fileName);
    } catch (const Exception &e) {
        MsgError(this, e.Message());
        return;
    }
    // Conditions on fields this filter does not offer are dropped; raw SQL is kept, as it names no
    // single field. Counting down keeps a deletion from shifting entries not yet checked.
    for (int i = loaded.Count() - 1; i >= 0; --i)
        if (!loaded[i].AsSQL && !FFilter->FieldItems().FindFieldItem(loaded[i]))
            loaded.Delete(i);
    FFilter->FieldItems().ApplyLengths(loaded);
    FItems->Assign(loaded);
    // The old conditions are gone after Assign, so the first loaded one becomes current, or none
    // when nothing was left.
    FCurrent = FItems->IsEmpty() ? nullptr : &(*FItems)[0];
    ShowAll();
}

void TfrmZNFilter::btnSaveClick()
{
    // Input still in the controls is stored first, so that the file holds what the user sees.
    WriteCondition();
    TzdSaveDialog dialog;
    const QString fileName = ChooseFilterFile(dialog, ofOverwritePrompt);
    if (fileName.isEmpty())
        return;
    try {
        FItems->SaveToFile(fileName);
    } catch (const Exception &e) {
        MsgError(this, e.Message());
    }
}

void TfrmZNFilter::edtFieldCustomDlg()
{
    // The button is disabled for a raw SQL condition, whose field cannot be chosen.
    if (!btnField->isEnabled() || !FCurrent)
        return;
    // The picker is a window of its own, so its place is given in screen coordinates: directly
    // below the field box, equally wide and 200 pixels high.
    FPicker->setGeometry(QRect(edtField->mapToGlobal(QPoint(0, edtField->height())), QSize(edtField->width(), 200)));
    FPicker->Select(FField);
    if (FPicker->exec() == QDialog::Accepted)
        ChooseField(FPicker->SelectedField());
}

void TfrmZNFilter::ChooseField(TFilterFieldItem *field)
{
    if (!FCurrent)
        return;
    // WriteCondition copies name, table and length from FField, so the new field is set first, and
    // the mark is set by hand because the picker sends no change signal. ShowAll then looks the
    // field up again and chooses the matching value control.
    FField = field;
    FPending = true;
    WriteCondition();
    ShowAll();
}
