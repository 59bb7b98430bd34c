// The filter editor on a working copy of a free filter: the condition tree,
// the editing of one condition, the raw SQL switch, the field picker and the
// ".flt" files.

#include "common/testsupport.h"

#include "base/formatsettings.h"
#include "base/zdmsgboxrequest.h"
#include "base/zdmsgboxscript.h"
#include "db/znfilter.h"
#include "forms/filterrights.h"
#include "forms/znfilterfieldpicker.h"
#include "forms/znfilterfrm.h"
#include "forms/znsqleditor.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QCompleter>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// The editor tests fill a TZNFilter with offered fields, hand it to the form through Prepare,
// drive the form by its click handlers and controls, and then compare two sides: the form's
// WorkItems, which take the edits, and the filter's FilterItems, which get them back through
// Finish(true). Text typed into a control stays pending until a step such as ChooseOp, btnAddClick
// or Finish writes it into the current condition, so a value is set before that step. Answers for
// questions and file dialogs are queued before the click that asks. Where a call blocks in a modal
// loop, a zero-delay timer is armed first to work the dialog from inside.
TFilterFieldItem &AddOffered(TZNFilter &filter, const QString &table, const QString &field, TFilterValueType type,
                             const QString &nickname = QString())
{
    TFilterFieldItem &item = filter.FieldItems().Add();
    item.TableName = table;
    item.FieldName = field;
    // Keeps the first letter and lowers the rest, so "NAME" is shown as "Name" and "GEBURTSTAG" as
    // "Geburtstag". The name must not be empty, because at(0) needs a first character.
    item.Displaylabel = field.at(0) + field.mid(1).toLower();
    item.ValueType = type;
    item.TableNickname = nickname;
    return item;
}

// The table is fixed and the field is not checked against the offered ones, so a test may use
// names such as "B" or "ORT" that the fixture does not offer. Operator and value type keep their
// defaults, which is why these conditions read as "ADRESSEN.B=x" in the tree.
TFilterItem &AddCondition(TFilterItems &items, const QString &field, int level = 0, TFilterLink link = flAnd)
{
    TFilterItem &item = items.Add();
    item.TableName = QStringLiteral("ADRESSEN");
    item.FieldName = field;
    item.Level = level;
    item.Link = link;
    item.SValue = QStringLiteral("x");
    return item;
}

// Grants the raw SQL right while it lives.
struct TRawSQLRight {
    // SetRawSQLFilterRight installs the new question and returns the one it replaces, so granting
    // and remembering happen in one step. The destructor puts the old question back; without that
    // the grant would outlive its test and change the tests that expect no right.
    TRawSQLRight() : Previous(SetRawSQLFilterRight([] { return true; })) {}
    ~TRawSQLRight() { SetRawSQLFilterRight(Previous); }
    TFilterRightQuestion Previous;
};

// googletest builds a new fixture object for every test, so Filter starts each one with the
// offered fields from SetUp and without conditions.
class FilterEditor : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The order counts: the test on ".flt" files deletes index 6 to take VORNAME away.
        // MaxLength is set through the returned reference and comes back as the length limit of
        // the value box.
        AddOffered(Filter, QStringLiteral("ADRESSEN"), QStringLiteral("NAME"), vtString).MaxLength = 40;
        AddOffered(Filter, QStringLiteral("ADRESSEN"), QStringLiteral("UMSATZ"), vtNumeric);
        AddOffered(Filter, QStringLiteral("ADRESSEN"), QStringLiteral("GEBURTSTAG"), vtDateTime);
        AddOffered(Filter, QStringLiteral("ADRESSEN"), QStringLiteral("AKTIV"), vtBoolean);
        AddOffered(Filter, QStringLiteral("ADRESSEN"), QStringLiteral("BILD"), vtBlob);
        AddOffered(Filter, QStringLiteral("ADRESSEN"), QStringLiteral("KUNDENNR"), vtInteger);
        // The one field from another table. Its nickname gives the picker a second group and adds
        // the text in brackets to the field's label in the editor.
        AddOffered(Filter, QStringLiteral("A"), QStringLiteral("VORNAME"), vtString, QStringLiteral("Ansprechpartner"));
    }

    // Returns a reference into Filter's own list, not a copy, so its address can be compared with
    // what the picker reports as selected. An unknown name throws, which fails the test at once
    // instead of passing on a wrong field.
    TFilterFieldItem &Offered(const QString &field)
    {
        for (int i = 0; i < Filter.FieldItems().Count(); ++i)
            if (Filter.FieldItems()[i].FieldName == field)
                return Filter.FieldItems()[i];
        throw std::runtime_error("no such field");
    }

    // Makes a new condition on the field current, as the user would.
    void NewConditionOn(TfrmZNFilter &form, const QString &field)
    {
        // Adding comes first because ChooseField changes the current condition. In the other order
        // the field would go to the condition that was current before.
        form.btnAddClick();
        form.ChooseField(&Offered(field));
    }

    static void ChooseOp(TfrmZNFilter &form, TFilterOP op)
    {
        // Qt emits activated only when the user picks an entry, not on setCurrentIndex, so the
        // signal is sent by hand. The enum value serves as the index in the box as well. The slot
        // behind the signal also writes the other pending controls, which tests use to store a
        // value.
        form.comOp->setCurrentIndex(op);
        Q_EMIT form.comOp->activated(op);
    }

    // Lists the nodes from top to bottom, a parent before its children, so one string list shows
    // both order and nesting.
    static QStringList NodeTexts(const QTreeWidget *tree)
    {
        QStringList texts;
        // Indents by two blanks for a child and four for a grandchild; deeper nodes would also get
        // four. The cast is needed because the iterator takes a non-const tree, though nothing is
        // changed through it here.
        for (QTreeWidgetItemIterator it(const_cast<QTreeWidget *>(tree)); *it; ++it)
            texts << QString(u' ').repeated(2 * ((*it)->parent() ? 1 + ((*it)->parent()->parent() ? 1 : 0) : 0)) +
                         (*it)->text(0);
        return texts;
    }

    TZNFilter Filter;
};

} // namespace

TEST_F(FilterEditor, StartsWithOneNewEmptyConditionSelectedAndWithoutFieldsAnswersFalseAtOnce)
{
    TfrmZNFilter form;
    // With no conditions to show, Prepare puts a blank one into the working copy and makes it
    // current. The filter itself stays empty, as the check after Finish(false) shows.
    form.Prepare(Filter, false);
    ASSERT_EQ(form.WorkItems().Count(), 1);
    EXPECT_EQ(form.CurrentItem(), &form.WorkItems()[0]);
    ASSERT_NE(form.tvFilter->currentItem(), nullptr);
    // A condition without a field is written with a placeholder, followed by the operator and an
    // empty value.
    EXPECT_EQ(form.tvFilter->currentItem()->text(0), QStringLiteral("<kein Feld>="));
    EXPECT_FALSE(form.panFilter->isHidden());
    EXPECT_FALSE(form.Finish(false));
    EXPECT_TRUE(Filter.FilterItems().IsEmpty());

    TZNFilter empty;
    TScriptedAnswerer answers; // nothing may be shown
    // A filter without offered fields has to be answered before the modal loop starts; otherwise
    // the call would block here with nobody to close the form.
    EXPECT_FALSE(TfrmZNFilter::Execute(empty, false));
    // Install puts this form behind TZNFilter::Execute, so the second call has to give the same
    // answer by way of the filter.
    TfrmZNFilter::Install();
    EXPECT_FALSE(empty.Execute(false));
}

TEST_F(FilterEditor, CancelLeavesConditionsAndActiveOkCopiesThem)
{
    AddCondition(Filter.FilterItems(), QStringLiteral("NAME"));
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok);
        // Each turn gets its own filter, so the turn with OK starts from one condition and an
        // active filter, just like the turn with Cancel.
        TZNFilter filter;
        filter.SetFieldItems(Filter.FieldItems());
        filter.SetFilterItems(Filter.FilterItems());
        TfrmZNFilter form;
        form.Prepare(filter, false);
        NewConditionOn(form, QStringLiteral("UMSATZ"));
        // The click turns Active off in the working copy. After Cancel the filter is still active,
        // after OK it is not, hence the expectation !ok below.
        form.cbxFilterActive->click();
        EXPECT_FALSE(form.WorkItems().Active());
        // In German notation the point groups thousands and the comma starts the decimals, so this
        // is 1234.5. No operator is chosen afterwards, which leaves it to Finish to fetch the text
        // from the box.
        form.comValue->setEditText(QStringLiteral("1.234,5"));
        form.Finish(ok);
        EXPECT_EQ(filter.FilterItems().Count(), ok ? 2 : 1);
        EXPECT_EQ(filter.FilterItems().Active(), !ok);
        if (ok) { // the pending value is written before the copy is taken
            EXPECT_EQ(filter.FilterItems()[1].NValue.ToString(), QStringLiteral("1234.5"));
        }
    }
}

TEST_F(FilterEditor, ModalRunThroughTheFreeFilterCopiesOnOkOnly)
{
    TfrmZNFilter::Install();
    for (const bool ok : {false, true}) {
        // Execute blocks in the form's own event loop, so the timer is armed before it and fires
        // inside that loop, when the form is the active modal widget.
        QTimer::singleShot(0, [ok] {
            auto *form = qobject_cast<TfrmZNFilter *>(QApplication::activeModalWidget());
            ASSERT_NE(form, nullptr);
            (ok ? form->btnOk : form->btnCancel)->click();
        });
        EXPECT_EQ(Filter.Execute(false), ok);
        // Both turns use the same filter. Cancel comes first and leaves it empty, so the turn with
        // OK again starts with the blank condition and copies exactly that one.
        EXPECT_EQ(Filter.FilterItems().Count(), ok ? 1 : 0); // the new empty condition
    }
    EXPECT_TRUE(Filter.EditorSize().contains(QStringLiteral("BottomHeight=")));
}

TEST_F(FilterEditor, ReadOnlyShowsButChangesNothing)
{
    AddCondition(Filter.FilterItems(), QStringLiteral("NAME"));
    TfrmZNFilter form;
    form.Prepare(Filter, true);
    EXPECT_EQ(form.WorkItems().Count(), 1); // no new condition
    for (QWidget *control : {static_cast<QWidget *>(form.btnAdd), static_cast<QWidget *>(form.btnDel),
                             static_cast<QWidget *>(form.btnSQL), static_cast<QWidget *>(form.comOp),
                             static_cast<QWidget *>(form.cbxFilterActive), static_cast<QWidget *>(form.btnLoad)})
        EXPECT_FALSE(control->isEnabled());
    // These stay usable so that the conditions can still be looked through and the form closed.
    for (QWidget *control : {static_cast<QWidget *>(form.btnOk), static_cast<QWidget *>(form.btnCancel),
                             static_cast<QWidget *>(form.tcSQL), static_cast<QWidget *>(form.tvFilter)})
        EXPECT_TRUE(control->isEnabled());
    // Prepare selects nothing when conditions exist already, so one has to be picked before the
    // SQL tab has anything to show.
    form.tvFilter->setCurrentItem(form.tvFilter->topLevelItem(0));
    form.tcSQL->setCurrentIndex(2);
    // The value is not written into the SQL text but stands there as a named parameter.
    EXPECT_EQ(form.synedtSQL->toPlainText(), QStringLiteral("ADRESSEN.NAME=:ZNFilter0"));
    EXPECT_TRUE(form.synedtSQL->isReadOnly());
    // Changes the working copy behind the disabled controls. Finish(true) still reports OK, yet
    // read-only mode keeps the change from reaching the filter.
    form.WorkItems()[0].FieldName = QStringLiteral("ORT");
    EXPECT_TRUE(form.Finish(true));
    EXPECT_EQ(Filter.FilterItems()[0].FieldName, QStringLiteral("NAME"));
}

TEST_F(FilterEditor, TreeShowsLinksAndBracketsAndOnlyConditionsCanBeSelected)
{
    TFilterItems &items = Filter.FilterItems();
    AddCondition(items, QStringLiteral("A"));
    AddCondition(items, QStringLiteral("B"), 1, flOr);
    AddCondition(items, QStringLiteral("C"), 1, flAnd);
    AddCondition(items, QStringLiteral("D"), 0, flAnd);
    AddCondition(items, QStringLiteral("E"), 2, flOr);
    items[0].FieldName.clear(); // invalid: marked
    TfrmZNFilter form;
    form.Prepare(Filter, false);
    // The levels 0, 1, 1, 0, 2 show how brackets arise. A rise from 0 to 1 puts B's link first and
    // then "(", with B and C beneath it; the drop to 0 closes it again. The rise from 0 to 2
    // before E opens two brackets, the inner one a child of the outer. A's own link is not shown,
    // as nothing stands before it.
    EXPECT_EQ(NodeTexts(form.tvFilter),
              (QStringList{"ADRESSEN.<kein Feld>=x", "oder", "(", "  ADRESSEN.B=x", "  und", "  ADRESSEN.C=x", ")", "und",
                           "ADRESSEN.D=x", "oder", "(", "  (", "    ADRESSEN.E=x", "  )", ")"}));
    // Top-level indexes leave out the children of a bracket: 0 is the marked condition A, 1 its
    // neighbour "oder", 2 the opening and 3 the closing bracket. B is a child of node 2.
    EXPECT_FALSE(form.tvFilter->topLevelItem(0)->icon(0).isNull());
    EXPECT_TRUE(form.tvFilter->topLevelItem(3)->icon(0).isNull());
    EXPECT_EQ(form.CurrentItem(), nullptr);
    EXPECT_TRUE(form.panFilter->isHidden());

    QTreeWidgetItem *bracket = form.tvFilter->topLevelItem(2);
    EXPECT_FALSE(bracket->flags() & Qt::ItemIsSelectable);
    form.tvFilter->setCurrentItem(form.tvFilter->topLevelItem(1)); // the link "oder" selects B
    EXPECT_EQ(form.CurrentItem(), &form.WorkItems()[1]);
    EXPECT_EQ(form.CurrentItem()->FieldName, QStringLiteral("B"));
    EXPECT_TRUE(form.comLink->isEnabled());
    EXPECT_EQ(form.comLink->currentText(), QStringLiteral("oder"));
    // The first condition has nothing before it to be linked to, so its link box is off.
    form.SelectItem(&form.WorkItems()[0]);
    EXPECT_FALSE(form.comLink->isEnabled());
}

TEST_F(FilterEditor, ValueControlFollowsTypeAndOperator)
{
    struct Case {
        const char *Field;
        TFilterOP Op;
        int Shown; // 0 value box, 1 date, 2 yes/no, 3 "nicht möglich"
    };
    // The value place depends on type and operator together. foIsNull compares with no value and a
    // blob offers none to enter; foLike on a number and foIsIn on a date have no value control
    // either. All four end at the label.
    const Case cases[] = {
        {"NAME", foBegins, 0},
        {"UMSATZ", foGE, 0},
        {"KUNDENNR", foEq, 0},
        {"GEBURTSTAG", foLt, 1},
        {"AKTIV", foEq, 2},
        {"NAME", foIsNull, 3},
        {"BILD", foEq, 3},
        {"UMSATZ", foLike, 3},
        {"GEBURTSTAG", foIsIn, 3},
    };
    TfrmZNFilter form;
    form.Prepare(Filter, false);
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(QLatin1String(c.Field)).arg(c.Op).toStdString());
        // The condition is written straight into the working copy, because choosing the operator
        // in the box would reset a pair that is not allowed, such as foLike on a number, before it
        // could be shown.
        TFilterItem &item = form.WorkItems().Add();
        item.TableName = QStringLiteral("ADRESSEN");
        item.FieldName = QLatin1String(c.Field);
        item.Op = c.Op;
        form.SelectItem(&item);
        // The positions must match the numbers in Case::Shown.
        const QWidget *controls[] = {form.comValue, form.dtpValue, form.cbxValue, form.lblNoValue};
        // The form is never shown here, so isVisible would be false for every control. isHidden
        // tells whether the form itself has hidden the control.
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(!controls[i]->isHidden(), i == c.Shown) << controls[i]->metaObject()->className();
    }
    // Upper-casing and trimming only for text fields.
    EXPECT_FALSE(form.cbxUpperField->isEnabled()); // the last case: a date
    // Index 0 is the blank condition from Prepare, so index 1 is the first case, the text field
    // NAME.
    form.SelectItem(&form.WorkItems()[1]);
    EXPECT_TRUE(form.cbxUpperField->isEnabled());
    EXPECT_EQ(form.comValue->lineEdit()->maxLength(), 40);
    EXPECT_EQ(form.edtField->text(), QStringLiteral("Name")); // as the picker names it
}

TEST_F(FilterEditor, WritingLimitsOperatorsAndTakesTheValueByType)
{
    TfrmZNFilter form;
    form.Prepare(Filter, false);
    form.ChooseField(&Offered(QStringLiteral("UMSATZ")));
    ChooseOp(form, foBegins); // offered for every field, not allowed for a number
    EXPECT_EQ(form.CurrentItem()->Op, foEq);
    // The box has to fall back together with the condition, or it would show an operator that is
    // not stored.
    EXPECT_EQ(form.comOp->currentIndex(), int(foEq));

    form.comValue->setEditText(QStringLiteral("-1.000,25"));
    // Choosing the operator also writes the number typed before, so "-1.000,25" arrives as
    // -1000.25.
    ChooseOp(form, foGt);
    EXPECT_EQ(form.CurrentItem()->NValue.ToString(), QStringLiteral("-1000.25"));
    EXPECT_EQ(form.CurrentItem()->ValueType, vtNumeric);

    form.ChooseField(&Offered(QStringLiteral("AKTIV")));
    form.cbxValue->setChecked(true);
    // The signal sent by hand arrives whether or not the box is enabled, so the writing step
    // itself has to hold a yes/no field to foEq.
    ChooseOp(form, foLt);
    EXPECT_EQ(form.CurrentItem()->Op, foEq);
    EXPECT_TRUE(form.CurrentItem()->BValue);
    EXPECT_FALSE(form.comOp->isEnabled());

    form.ChooseField(&Offered(QStringLiteral("NAME")));
    form.cbxUpperField->setChecked(true);
    form.comValue->setEditText(QStringLiteral("Mül"));
    ChooseOp(form, foBegins);
    // A begins-with without wildcards of the user's own runs as "starting with", which can use an index.
    EXPECT_EQ(form.CurrentItem()->SQL(), QStringLiteral("upper(ADRESSEN.NAME) starting with :ZNFilter0"));
    EXPECT_EQ(form.CurrentItem()->StrValue(), QStringLiteral("Mül"));
    // Switching to a number field drops the text-only options.
    form.ChooseField(&Offered(QStringLiteral("KUNDENNR")));
    // The condition came from NAME with foBegins and upper-casing. Neither suits an integer, so
    // the option is cleared and the operator returns to foEq.
    EXPECT_FALSE(form.CurrentItem()->UpperField);
    EXPECT_EQ(form.CurrentItem()->Op, foEq);
}

// ReadNumber drops grouping points, takes one comma as the decimal sign and ignores outer blanks.
// Empty text, letters, an exponent, a second comma or a second minus yield the fallback, here 7, a
// number that none of the readable samples gives.
TEST_F(FilterEditor, DialogNumberReader)
{
    const struct {
        const char *Text;
        const char *Expected;
    } cases[] = {{"1.234,5", "1234.5"}, {"-0,25", "-0.25"}, {"", "7"},       {"12a", "7"},
                 {"1e5", "7"},          {"1,2,3", "7"},     {" 42 ", "42"}, {"--1", "7"}};
    for (const auto &c : cases)
        EXPECT_EQ(TfrmZNFilter::ReadNumber(QString::fromUtf8(c.Text), TBcd(7)).ToString(), QLatin1String(c.Expected))
            << c.Text;
}

TEST_F(FilterEditor, BracketLevelStaysBetweenZeroAndFortyNine)
{
    AddCondition(Filter.FilterItems(), QStringLiteral("NAME"), kFilterMaxLevel);
    TfrmZNFilter form;
    form.Prepare(Filter, false);
    form.SelectItem(&form.WorkItems()[0]);
    form.btnPlusClick();
    EXPECT_EQ(form.CurrentItem()->Level, kFilterMaxLevel);
    form.btnMinusClick();
    EXPECT_EQ(form.CurrentItem()->Level, kFilterMaxLevel - 1);
    // Set directly to spare the many clicks down. The handler works from the level in the current
    // condition, so the lower end can be tried at once.
    form.CurrentItem()->Level = 0;
    form.btnMinusClick();
    EXPECT_EQ(form.CurrentItem()->Level, 0);
}

TEST_F(FilterEditor, SqlSwitchNeedsTheRightAndKeepsBothForms)
{
    AddCondition(Filter.FilterItems(), QStringLiteral("NAME"));
    TfrmZNFilter form;
    form.Prepare(Filter, false);
    form.SelectItem(&form.WorkItems()[0]);
    EXPECT_FALSE(form.btnSQL->isEnabled()); // nobody may before the shell says so
    // Calling the handler directly gets past the disabled button, so the handler has to ask for
    // the right itself.
    form.btnSQLClick();
    EXPECT_FALSE(form.CurrentItem()->AsSQL);

    TRawSQLRight right;
    // Selecting the condition again makes the form set its buttons anew, now with the right
    // granted.
    form.SelectItem(&form.WorkItems()[0]);
    EXPECT_TRUE(form.btnSQL->isEnabled());
    // Leaves the first tab on purpose, so that the return to tab 0 on switching can be seen.
    form.tcSQL->setCurrentIndex(2);
    form.btnSQLClick();
    EXPECT_TRUE(form.CurrentItem()->AsSQL);
    EXPECT_TRUE(form.btnSQL->font().bold());
    EXPECT_EQ(form.tcSQL->currentIndex(), 0);
    EXPECT_FALSE(form.comOp->isEnabled());
    // Raw SQL starts from the text generated for the field condition, which gives the user
    // something to edit.
    EXPECT_EQ(form.synedtSQL->toPlainText(), QStringLiteral("ADRESSEN.NAME=:ZNFilter0"));
    EXPECT_FALSE(form.synedtSQL->isReadOnly());
    form.synedtSQL->setPlainText(QStringLiteral("ADRESSEN.ORT = 'Köln'"));
    form.tcSQL->setCurrentIndex(1); // typed SQL is taken before the tab changes
    EXPECT_EQ(form.synedtSQL->toPlainText(), QStringLiteral("ADRESSEN.ORT = 'Köln'"));

    form.btnSQLClick();
    EXPECT_FALSE(form.CurrentItem()->AsSQL);
    EXPECT_EQ(form.CurrentItem()->FieldName, QStringLiteral("NAME"));
    // The typed SQL stays stored beside the field data, so switching to and fro loses neither. The
    // next switch brings this text back instead of generating a new one.
    EXPECT_EQ(form.CurrentItem()->SQLText, QStringList{QStringLiteral("ADRESSEN.ORT = 'Köln'")});
    form.tcSQL->setCurrentIndex(0);
    EXPECT_TRUE(form.synedtSQL->toPlainText().startsWith(QStringLiteral("Nicht im SQL-Eingabemodus.")));
    form.btnSQLClick();
    EXPECT_EQ(form.CurrentItem()->SQL(), QStringLiteral("ADRESSEN.ORT = 'Köln'"));
}

// A raw SQL condition opened again (as a saved filter brings it) shows one
// value place, disabled, as the field form would: here "nicht möglich", not
// every value control at once; "&Wert" leads to the value control and shows
// no ampersand.
TEST_F(FilterEditor, AReopenedSqlConditionShowsOneValuePlaceAndWertItsLetter)
{
    // Table, field and type are left unset, so the form has nothing to derive a value control from
    // and must settle on the label.
    TFilterItem &sql = Filter.FilterItems().Add();
    sql.AsSQL = true;
    sql.SQLText = QStringList{QStringLiteral("ADRESSEN.ORT = 'Köln'")};
    TfrmZNFilter form;
    form.Prepare(Filter, false);
    form.SelectItem(&form.WorkItems()[0]);
    int shown = 0;
    for (const QWidget *control : {static_cast<QWidget *>(form.comValue), static_cast<QWidget *>(form.dtpValue),
                                   static_cast<QWidget *>(form.cbxValue), static_cast<QWidget *>(form.lblNoValue)})
        shown += control->isHidden() ? 0 : 1;
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(form.lblNoValue->isHidden());
    EXPECT_EQ(form.lblValue->text(), QStringLiteral("&Wert"));
    EXPECT_EQ(form.lblValue->buddy(), form.comValue); // a label with a buddy underlines its letter
}

TEST_F(FilterEditor, OnlyJaDeletesAConditionOrAll)
{
    AddCondition(Filter.FilterItems(), QStringLiteral("NAME"));
    AddCondition(Filter.FilterItems(), QStringLiteral("ORT"));
    TfrmZNFilter form;
    form.Prepare(Filter, false);
    TScriptedAnswerer answers;
    // No and Cancel have to behave alike: the question was answered, and nothing is removed.
    for (const int answer : {mrNo, mrCancel}) {
        form.SelectItem(&form.WorkItems()[0]);
        // The second argument is matched against the question's text. A part is enough, as "alle
        // Einträge" shows further down.
        answers.Answer(answer, QStringLiteral("Soll der Eintrag wirklich gelöscht werden?"));
        form.btnDelClick();
        EXPECT_EQ(form.WorkItems().Count(), 2);
    }
    answers.Answer(mrYes, QStringLiteral("Soll der Eintrag wirklich gelöscht werden?"));
    form.btnDelClick();
    ASSERT_EQ(form.WorkItems().Count(), 1);
    EXPECT_EQ(form.WorkItems()[0].FieldName, QStringLiteral("ORT"));
    EXPECT_EQ(form.CurrentItem(), nullptr);
    form.btnDelClick(); // nothing current: no question
    answers.Answer(mrNo, QStringLiteral("alle Einträge"));
    form.btnDelAllClick();
    EXPECT_EQ(form.WorkItems().Count(), 1);
    answers.Answer(mrYes, QStringLiteral("alle Einträge"));
    form.btnDelAllClick();
    EXPECT_TRUE(form.WorkItems().IsEmpty());
    // No answer is left over, so each queued question was really asked.
    EXPECT_EQ(answers.Remaining(), 0);
}

TEST_F(FilterEditor, FieldPickerGroupsByTableAndConfirmsWithEnterOrCancelsWithEscape)
{
    TZNFilterFieldPicker picker;
    picker.Build(Filter.FieldItems());
    QTreeWidget *tree = picker.Tree();
    ASSERT_EQ(tree->topLevelItemCount(), 2);
    EXPECT_EQ(tree->topLevelItem(0)->text(0), QStringLiteral("Haupttabelle"));
    // The fields were added with NAME first; "Aktiv" leads because the group is sorted by label.
    EXPECT_EQ(tree->topLevelItem(0)->child(0)->text(0), QStringLiteral("Aktiv")); // sorted
    EXPECT_EQ(tree->topLevelItem(1)->text(0), QStringLiteral("Verbindung: Ansprechpartner"));

    picker.Select(&Offered(QStringLiteral("NAME")));
    // The picker is not run modally here. The key alone accepts it, and result() can be read at
    // once; Escape then overwrites that result with a rejection.
    QTest::keyClick(tree, Qt::Key_Return);
    EXPECT_EQ(picker.result(), QDialog::Accepted);
    EXPECT_EQ(picker.SelectedField(), &Offered(QStringLiteral("NAME")));
    QTest::keyClick(tree, Qt::Key_Escape);
    EXPECT_EQ(picker.result(), QDialog::Rejected);
    // A group heading carries no field, so selecting one yields null and not the field chosen
    // before.
    tree->setCurrentItem(tree->topLevelItem(1));
    EXPECT_EQ(picker.SelectedField(), nullptr);

    // In the editor: the picker opens below the field box; Enter takes the field.
    TfrmZNFilter form;
    form.Prepare(Filter, false);
    // Opening the picker blocks until it closes, so the keys are prepared first. Key_Enter is the
    // key on the number pad and has to work like Key_Return above.
    QTimer::singleShot(0, [&form, this] {
        form.FieldPicker()->Select(&Offered(QStringLiteral("VORNAME")));
        QTest::keyClick(form.FieldPicker()->Tree(), Qt::Key_Enter);
    });
    form.edtFieldCustomDlg();
    EXPECT_EQ(form.CurrentItem()->TableName, QStringLiteral("A"));
    EXPECT_EQ(form.edtField->text(), QStringLiteral("Vorname (Verbindung: Ansprechpartner)"));
    QTimer::singleShot(0, [&form] { QTest::keyClick(form.FieldPicker()->Tree(), Qt::Key_Escape); });
    form.edtFieldCustomDlg();
    // After Escape the field taken in the first round must still be there.
    EXPECT_EQ(form.CurrentItem()->FieldName, QStringLiteral("VORNAME"));
}

TEST_F(FilterEditor, FltFileDropsConditionsOnFieldsNotOfferedAndKeepsRawSql)
{
    TRawSQLRight right;
    const auto dir = MakeTestDir();
    const QString file = dir->filePath(QStringLiteral("kunden.flt"));
    TScriptedAnswerer answers;
    {
        TfrmZNFilter form;
        form.Prepare(Filter, false);
        // Fills the blank condition from Prepare, so the file gets three conditions: VORNAME at 0,
        // UMSATZ at 1 and NAME, switched to raw SQL, at 2.
        form.ChooseField(&Offered(QStringLiteral("VORNAME")));
        NewConditionOn(form, QStringLiteral("UMSATZ"));
        // Still pending when the next condition is added; the adding has to write it first, or
        // NValue1 would be missing its 2.5 in the file.
        form.comValue->setEditText(QStringLiteral("2,5"));
        NewConditionOn(form, QStringLiteral("NAME"));
        form.btnSQLClick();
        answers.AnswerFile(file);
        form.btnSaveClick();
    }
    // A file that cannot be opened gives an empty array, which then fails the two checks below.
    const QByteArray saved = [&] {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    EXPECT_TRUE(saved.contains("Count=3\r\n"));
    EXPECT_TRUE(saved.contains("NValue1=2.5\r\n")); // locale-independent

    TZNFilter fewer;
    fewer.SetFieldItems(Filter.FieldItems());
    fewer.FieldItems().Delete(6); // VORNAME is not offered here
    TfrmZNFilter form;
    form.Prepare(fewer, false);
    answers.AnswerFile(file);
    form.btnLoadClick();
    // Three were saved and VORNAME is dropped, so the rest move up: UMSATZ from 1 to 0, the raw
    // SQL from 2 to 1. The blank condition from Prepare has been replaced, not kept in front.
    ASSERT_EQ(form.WorkItems().Count(), 2);
    EXPECT_EQ(form.WorkItems()[0].FieldName, QStringLiteral("UMSATZ"));
    EXPECT_EQ(form.WorkItems()[0].NValue.ToString(), QStringLiteral("2.5"));
    EXPECT_TRUE(form.WorkItems()[1].AsSQL);
    EXPECT_EQ(form.CurrentItem(), &form.WorkItems()[0]);
    EXPECT_EQ(answers.Remaining(), 0);
}

TEST_F(FilterEditor, UnreadableFltFileIsReportedAndKeepsTheWorkingCopy)
{
    const auto dir = MakeTestDir();
    // Four ways to fail: no Count entry, a bracket level out of range, a Count far beyond a usable
    // size, and a file that does not exist.
    const struct {
        const char *Name;
        QByteArray Content;
    } files[] = {{"ohnecount.flt", "Active=J\r\nFieldname0=NAME\r\n"},
                 {"ebene.flt", "Count=1\r\nLevel0=50\r\nFieldname0=NAME\r\nTablename0=ADRESSEN\r\n"},
                 {"anzahl.flt", "Count=99999999\r\n"},
                 {"fehlt.flt", QByteArray()}};
    AddCondition(Filter.FilterItems(), QStringLiteral("NAME"));
    TfrmZNFilter form;
    form.Prepare(Filter, false);
    TScriptedAnswerer answers;
    for (const auto &f : files) {
        SCOPED_TRACE(f.Name);
        const QString path = dir->filePath(QLatin1String(f.Name));
        // A null array, unlike an empty one, means that the file is not written at all.
        if (!f.Content.isNull()) {
            QFile out(path);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(f.Content);
        }
        answers.AnswerFile(path);
        // Each failure shows one message, which has to name the file.
        answers.Answer(mrOk, QLatin1String(f.Name));
        form.btnLoadClick();
        ASSERT_EQ(form.WorkItems().Count(), 1);
        EXPECT_EQ(form.WorkItems()[0].FieldName, QStringLiteral("NAME"));
    }
    EXPECT_EQ(answers.Remaining(), 0);
}

TEST_F(FilterEditor, SqlEditorCompletesFieldNames)
{
    TfrmZNFilter form;
    form.Prepare(Filter, false);
    const QStringList words = form.synedtSQL->Completions();
    EXPECT_TRUE(words.contains(QStringLiteral("ADRESSEN.NAME")));
    EXPECT_TRUE(words.contains(QStringLiteral("current_date")));
    // Compared without regard to case, since names in capitals and lower-case SQL words stand in
    // one list.
    EXPECT_TRUE(std::is_sorted(words.begin(), words.end(),
                               [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; }));
    TZNSQLEditor editor;
    editor.SetCompletions(words);
    editor.show();
    // The word before the cursor has to include the point. "A.V" then fits just A.VORNAME, while a
    // bare "V" would fit no entry that starts with its table.
    QTest::keyClicks(&editor, QStringLiteral("x = A.V"));
    QTest::keyClick(&editor, Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(editor.Completer()->completionCount(), 1);
    EXPECT_TRUE(editor.Completer()->popup()->isVisible());
    // The first hit is already marked, so Return takes it without an arrow key. It replaces the
    // started word and leaves "x = " alone.
    EXPECT_TRUE(editor.Completer()->popup()->currentIndex().isValid());
    QTest::keyClick(editor.Completer()->popup(), Qt::Key_Return);
    EXPECT_EQ(editor.toPlainText(), QStringLiteral("x = A.VORNAME"));
}
