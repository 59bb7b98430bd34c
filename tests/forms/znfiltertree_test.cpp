// The saved-filter tree on a fresh company database: loading the user's
// folders and filters with the list window's fixed entries, creating,
// renaming, deleting and moving entries, the transfer of the two texts and
// the menu states.

#include "schemasupport/tableclasstestdb.h"

#include "base/zdmsgboxrequest.h"
#include "base/zdmsgboxscript.h"
#include "db/znfilter.h"
#include "forms/filterrights.h"
#include "forms/znfilterfrm.h"
#include "forms/znfiltertree.h"
#include "schema/btobj_system.h"

#include <QAction>
#include <QMenu>
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// These tests put rows into FILTERDATA, load them with Execute, act on the active node and then
// compare the tree with the stored rows. Two texts travel with a filter: its conditions go between
// the node's ZNFilterData and the linked Filter, its settings between FilterData and the fixture's
// Settings by way of OnData. OnData also logs the operations, so a test can see which ones ran.
// Rows have to be stored before Execute, a node made active before an action on it, and answers
// queued before the action that asks.
constexpr int kTreeUser = -5;
constexpr int kTreeList = 7;

class FilterTree : public ::testing::Test {
protected:
    void SetUp() override
    {
        Data = std::make_unique<TTableClassDatabase>();
        // The second user exists so that a row of someone else can be stored and seen to stay out
        // of the tree.
        Db().Exec(QStringLiteral("insert into BENUTZER (LFDNR, KUERZEL, NAME) values (-5, 'ABC', 'Anwender');\n"
                                 "insert into BENUTZER (LFDNR, KUERZEL, NAME) values (-6, 'XYZ', 'Andere');\n"));
        Tree = MakeTree();
    }
    void TearDown() override
    {
        // The tree goes first, while the database it works on still exists.
        Tree.reset();
        Data.reset();
    }

    // Separate from SetUp because one test needs a second tree for the same user and list. Both
    // trees point to the fixture's Filter and call back into the fixture, so neither may outlive
    // it.
    std::unique_ptr<TZNFilterTree> MakeTree()
    {
        auto tree = std::make_unique<TZNFilterTree>();
        tree->BenutzerLfdnr = kTreeUser;
        tree->FilterID = kTreeList;
        tree->ZNFilter = &Filter;
        tree->OnData = [this](TZNFilterTree &, TZNFilterTreeNode &node, TZNFilterTreeOperation op) {
            // Logged as operation number and caption, such as "2:Köln", for every operation and
            // not just for the two that move text.
            Operations << QStringLiteral("%1:%2").arg(op).arg(node.Caption);
            // Plays the part of the list window: storing copies Settings into the node, loading
            // copies the node's text back into Settings.
            if (op == ftoStoreToNode)
                node.FilterData = Settings;
            else if (op == ftoLoadFromNode)
                Settings = node.FilterData;
        };
        return tree;
    }

    TSchemaTestDatabase &Db() { return Data->Db; }

    // Writes past the tree, as if the row had been there before. Parent 0 becomes null, which
    // means top level. Caption and conditions are set into quoted SQL text as they are, so they
    // must not contain a single quote.
    void Row(int lfdnr, int parent, const QString &caption, int modus, int user = kTreeUser, int list = kTreeList,
             const QString &conditions = QString())
    {
        Db().Exec(QStringLiteral("insert into FILTERDATA (LFDNR, VATERLFDNR, BENUTZERLFDNR, FILTERID, BEZEICHNUNG, "
                                 "MODUS, ZNFILTERDATA) values (%1, %2, %3, %4, '%5', %6, '%7');\n")
                      .arg(lfdnr)
                      .arg(parent ? QString::number(parent) : QStringLiteral("null"))
                      .arg(user)
                      .arg(list)
                      .arg(caption)
                      .arg(modus)
                      .arg(conditions));
    }

    // Lists the direct children in tree order; without a parent these are the top-level entries.
    QStringList Captions(const TZNFilterTreeNode *parent = nullptr) const
    {
        QStringList captions;
        for (const TZNFilterTreeNode *node : Tree->Children(parent))
            captions << node->Caption;
        return captions;
    }

    // One string per row as caption, parent and modus, so "Köln/1/8" lies under row 1 with modus
    // 8. A null parent reads as 0. Rows of other users and lists would be included.
    QStringList StoredRows()
    {
        return Db().Column(QStringLiteral("select BEZEICHNUNG || '/' || coalesce(VATERLFDNR, 0) || '/' || MODUS "
                                          "from FILTERDATA order by LFDNR"));
    }

    std::unique_ptr<TTableClassDatabase> Data;
    TZNFilter Filter;
    QString Settings = QStringLiteral("Filterart=1");
    QStringList Operations;
    std::unique_ptr<TZNFilterTree> Tree;
};

// Makes a list with one condition, whose Data() is the text stored in ZNFILTERDATA. Table T is not
// offered by the filter, and opening a stored filter hands such a condition over all the same.
TFilterItems Conditions(const QString &field)
{
    TFilterItems items;
    TFilterItem &item = items.Add();
    item.TableName = QStringLiteral("T");
    item.FieldName = field;
    return items;
}

} // namespace

TEST_F(FilterTree, LoadsTheUsersListTreeAfterTheFixedEntriesAndRenamesRepeatedCaptions)
{
    Row(1, 0, QStringLiteral("Kunden"), ftmFolder | ftmExpanded);
    Row(2, 1, QStringLiteral("Köln"), 0);
    Row(3, 1, QStringLiteral("köln"), 0);   // repeats its sibling
    Row(4, 1, QStringLiteral("Köln"), ftmFolder); // another kind: no repetition
    Row(5, 0, QStringLiteral("alle"), 0);   // repeats the fixed filter
    Row(6, 0, QStringLiteral("Fremd"), ftmFolder, -6);
    Row(7, 0, QStringLiteral("Andere Liste"), ftmFolder, kTreeUser, 8);
    Row(8, 0, QString(50, u'x'), 0);
    // Two captions of full length that differ in case alone, to see how a number is added where
    // there is no room left.
    Row(9, 0, QString(50, u'X'), 0);
    int loaded = 0;
    // Runs before the stored rows are read, so the fixed entries stand first and own their
    // captions. That is why the stored "alle" has to give way and not the fixed one.
    Tree->BeforeLoadTree = [](TZNFilterTree &tree) {
        TZNFilterTreeNode *standard = tree.WDNode(QStringLiteral("Standard"), nullptr);
        tree.WDSheet(QStringLiteral("alle"), nullptr, QString(), QStringLiteral("Filterart=0"), ftmNoFilterTransfer,
                     false);
        tree.WDSheet(QStringLiteral("Neue"), standard, QString(), QString(), 0, false);
        tree.WDSheet(QStringLiteral("Neue"), standard, QString(), QString(), 0, false); // replaces the first
    };
    Tree->OnLoadedTree = [&loaded](TZNFilterTree &) { ++loaded; };
    Tree->Execute();
    EXPECT_EQ(loaded, 1);

    // Rows 6 and 7 are missing because they belong to another user and another list. The last
    // caption is cut to 46 characters so that the four of " (2)" still fit into 50.
    EXPECT_EQ(Captions(), (QStringList{"Standard", "alle", "Kunden", "alle (2)", QString(50, u'x'),
                                       QString(46, u'X') + " (2)"}));
    TZNFilterTreeNode *standard = Tree->FindNode(QStringLiteral("Standard"));
    EXPECT_EQ(standard->Modus(), 119);
    EXPECT_EQ(Captions(standard), QStringList{"Neue"});
    // The fixed filter was given just ftmNoFilterTransfer; the further bits are added by WDSheet
    // itself.
    EXPECT_EQ(Tree->FindNode(QStringLiteral("alle"))->Modus(), 30 + ftmNoFilterTransfer);
    TZNFilterTreeNode *kunden = Tree->FindNode(QStringLiteral("Kunden"));
    // Captions are compared without regard to case, but per kind: the filter "köln" gets a number,
    // while the folder "Köln" may share its name with the filter.
    EXPECT_EQ(Captions(kunden), (QStringList{"Köln", "köln (2)", "Köln"}));
    EXPECT_TRUE(kunden->TreeNode->isExpanded());
    // Renamed, not deleted: the repeated rows keep their place and data.
    EXPECT_EQ(Db().Column(QStringLiteral("select BEZEICHNUNG from FILTERDATA where LFDNR in (3, 5) order by LFDNR")),
              (QStringList{"köln (2)", "alle (2)"}));
    // All nine rows are still there, and the fixed entries have not been written as rows of their
    // own.
    EXPECT_EQ(Db().Value(QStringLiteral("select count(*) from FILTERDATA")).toInt(), 9);

    // A second load finds nothing more to rename.
    Tree->Execute();
    EXPECT_EQ(Captions(Tree->FindNode(QStringLiteral("Kunden"))), (QStringList{"Köln", "köln (2)", "Köln"}));
}

TEST_F(FilterTree, NewEntriesAreAskedForWrittenAndTakeBothTexts)
{
    Filter.SetFilterItems(Conditions(QStringLiteral("NAME")));
    Tree->Execute();
    TScriptedAnswerer answers;
    // The blanks around the name have to be trimmed before it is stored.
    answers.AnswerInput(QStringLiteral("  Kunden "), QStringLiteral("Ordnername"));
    Tree->NewFolder(false); // without a selection: a top-level folder
    // A new entry becomes the active node, so the filters created next land in this folder.
    TZNFilterTreeNode *folder = Tree->ActiveNode();
    ASSERT_NE(folder, nullptr);
    EXPECT_EQ(folder->Caption, QStringLiteral("Kunden"));

    answers.AnswerInput(QStringLiteral("   "), QStringLiteral("Filtername"));
    Tree->NewFilter(); // blanks: nothing
    answers.CancelInput(QStringLiteral("Filtername"));
    Tree->NewFilter();
    answers.AnswerInput(QStringLiteral("Köln"), QStringLiteral("Filtername"));
    Tree->NewFilter();
    TZNFilterTreeNode *filter = Tree->ActiveNode();
    ASSERT_NE(filter, folder);
    EXPECT_FALSE(filter->NoFilterTransfer);
    EXPECT_FALSE(filter->NoSettingsTransfer);
    // The settings text came through OnData, the conditions straight from the linked filter.
    EXPECT_EQ(filter->FilterData, QStringLiteral("Filterart=1"));
    EXPECT_EQ(filter->ZNFilterData, Filter.FilterItems().Data());

    answers.AnswerInput(QStringLiteral("Bonn"), QStringLiteral("Filtername"));
    Tree->NewFilter(); // a selected filter stands for its folder
    answers.AnswerInput(QStringLiteral("Archiv"), QStringLiteral("Ordnername"));
    // With true the folder goes to the top level, although a filter inside "Kunden" is active.
    Tree->NewFolder(true);
    EXPECT_EQ(answers.Remaining(), 0);
    EXPECT_EQ(answers.Asked()[0].Caption, QStringLiteral("Neuen Ordner erstellen"));
    // The second question is the one answered with blanks. It counts as asked even though nothing
    // came of it.
    EXPECT_EQ(answers.Asked()[1].Caption, QStringLiteral("Neuen Filter erstellen"));
    EXPECT_EQ(answers.Asked().last().Caption, QStringLiteral("Neuen Hauptordner erstellen"));

    // The number is given out at run time, so it is read from the node instead of being written
    // into the expectation.
    const QString kunden = QString::number(folder->Lfdnr);
    EXPECT_EQ(StoredRows(), (QStringList{"Kunden/0/1", "Köln/" + kunden + "/0", "Bonn/" + kunden + "/0", "Archiv/0/1"}));
    EXPECT_EQ(Db().Value(QStringLiteral("select FILTERDATA from FILTERDATA where BEZEICHNUNG='Köln'")).toString(),
              QStringLiteral("Filterart=1"));

    // A folder that forbids new filters or folders.
    folder->NoNewFilter = folder->NoNewFolder = true;
    // The two flags were set on the node in memory alone, and the actions have to heed them there.
    Tree->SetActiveNode(folder);
    Tree->NewFilter(); // asks nothing
    Tree->NewFolder(false);
    EXPECT_EQ(answers.Remaining(), 0);
}

TEST_F(FilterTree, RenamingToBlanksChangesNothing)
{
    Row(1, 0, QStringLiteral("Kunden"), ftmFolder);
    Tree->Execute();
    TZNFilterTreeNode *node = Tree->FindNode(QStringLiteral("Kunden"));
    Tree->SetActiveNode(node);
    TScriptedAnswerer answers;
    answers.AnswerInput(QStringLiteral("   "), QStringLiteral("Neuer Name"));
    Tree->Rename();
    // The question names the entry as it is called before the change.
    EXPECT_EQ(answers.Asked()[0].Caption, QStringLiteral("Umbenennen von Kunden"));
    // Setting the item's text stands for an edit in the tree. The tree notices the change and puts
    // the old caption back, since a blank name is refused.
    node->TreeNode->setText(0, QStringLiteral("  ")); // edited in place
    EXPECT_EQ(node->TreeNode->text(0), QStringLiteral("Kunden"));
    EXPECT_EQ(StoredRows(), QStringList{"Kunden/0/1"});

    answers.AnswerInput(QStringLiteral(" Lieferanten "), QStringLiteral("Neuer Name"));
    Tree->Rename();
    EXPECT_EQ(node->TreeNode->text(0), QStringLiteral("Lieferanten"));
    // An edit in place is stored at once, without a question, just as Rename stores its answer.
    node->TreeNode->setText(0, QStringLiteral("Händler"));
    EXPECT_EQ(StoredRows(), QStringList{"Händler/0/1"});

    node->NoRename = true;
    Tree->Rename(); // asks nothing
    EXPECT_EQ(answers.Remaining(), 0);
}

TEST_F(FilterTree, DeletingAFolderRemovesItsSubtreeThroughTheCascadingKey)
{
    Row(1, 0, QStringLiteral("Kunden"), ftmFolder);
    Row(2, 1, QStringLiteral("Inland"), ftmFolder);
    Row(3, 2, QStringLiteral("Köln"), 0);
    Row(4, 0, QStringLiteral("Lieferanten"), ftmFolder);
    Tree->Execute();
    TScriptedAnswerer answers;
    Tree->SetActiveNode(Tree->FindNode(QStringLiteral("Kunden")));
    answers.Answer(mrNo, QStringLiteral("Ordner wirklich löschen"));
    // Answered with No, so all four rows stay.
    Tree->Delete();
    EXPECT_EQ(StoredRows().size(), 4);
    // For a folder the question also warns of what lies beneath it.
    answers.Answer(mrYes, QStringLiteral("Alle Filter und Unterordner werden ebenfalls entfernt."));
    Tree->Delete();
    // "Inland" and the filter "Köln" below it go with "Kunden", two levels deep; the neighbouring
    // folder is untouched.
    EXPECT_EQ(StoredRows(), QStringList{"Lieferanten/0/1"});
    EXPECT_EQ(Captions(), QStringList{"Lieferanten"});
    EXPECT_EQ(answers.Remaining(), 0);
}

TEST_F(FilterTree, ALockedFilterOpensAndLoadsButIsNotStoredEditedOrSwitched)
{
    Row(1, 0, QStringLiteral("Kunden"), ftmFolder);
    Row(2, 1, QStringLiteral("Köln"), ftmLocked, kTreeUser, kTreeList, Conditions(QStringLiteral("ORT")).Data());
    // Row has no parameter for the settings text, so it is added afterwards, still ahead of
    // Execute, which reads it.
    Db().Exec(QStringLiteral("update FILTERDATA set FILTERDATA='Filterart=2' where LFDNR=2;\n"));
    Tree->Execute();
    // FindNode searches below the given parent, and at the top level without one, so the folder is
    // looked up first.
    TZNFilterTreeNode *node = Tree->FindNode(QStringLiteral("Köln"), Tree->FindNode(QStringLiteral("Kunden")));
    Tree->SetActiveNode(node);
    // Opening hands over both texts and logs two operations, one for loading the settings and one
    // for the opening itself.
    Tree->Open();
    EXPECT_EQ(Settings, QStringLiteral("Filterart=2"));
    EXPECT_EQ(Filter.FilterItems()[0].FieldName, QStringLiteral("ORT"));
    EXPECT_EQ(Operations, (QStringList{"1:Köln", "2:Köln"}));
    // Changed first, so that the load has something to overwrite.
    Settings = QStringLiteral("Filterart=3");
    Tree->LoadIntoSettings();
    EXPECT_EQ(Settings, QStringLiteral("Filterart=2"));

    Settings = QStringLiteral("Filterart=3");
    TScriptedAnswerer answers; // nothing may be asked
    // The lock has to stop all three writes: the settings text, the conditions and the transfer
    // bits. Node and row are both checked, as a change could reach one without the other.
    Tree->StoreSettings();
    Tree->EditConditions();
    Tree->SwitchBit(ftmNoFilterTransfer);
    EXPECT_EQ(node->FilterData, QStringLiteral("Filterart=2"));
    EXPECT_EQ(node->Modus(), ftmLocked);
    EXPECT_EQ(StoredRows(), (QStringList{"Kunden/0/1", "Köln/1/8"}));
}

TEST_F(FilterTree, EditingConditionsWritesThemAndGivesTheLinkedFilterItsOwnBack)
{
    Row(1, 0, QStringLiteral("Kunden"), ftmFolder);
    Row(2, 1, QStringLiteral("Köln"), 0, kTreeUser, kTreeList, Conditions(QStringLiteral("ORT")).Data());
    Filter.FieldItems().Add().FieldName = QStringLiteral("ORT");
    Filter.SetFilterItems(Conditions(QStringLiteral("NAME")));
    QStringList seen;
    bool confirm = false;
    // Replaces the editor with a function that notes the first field, changes it to PLZ and then
    // answers as told, so a cancelled run leaves a change behind as well.
    TZNFilter::SetEditorRun([&](TZNFilter &filter, bool readOnly) {
        EXPECT_FALSE(readOnly);
        seen << filter.FilterItems()[0].FieldName;
        filter.FilterItems()[0].FieldName = QStringLiteral("PLZ");
        return confirm;
    });
    // The run is static and refers to local variables of this test, so it must not stay installed
    // once they are gone.
    const auto restore = qScopeGuard([] { TfrmZNFilter::Install(); });
    Tree->Execute();
    Tree->SetActiveNode(Tree->FindNode(QStringLiteral("Köln"), Tree->FindNode(QStringLiteral("Kunden"))));
    Tree->EditConditions(); // cancelled
    confirm = true;
    Tree->EditConditions();
    // The second run sees ORT again: the PLZ of the cancelled run reached neither the node nor the
    // next edit.
    EXPECT_EQ(seen, (QStringList{"ORT", "ORT"}));
    // The tree lends the node's conditions to the linked filter for the edit, so afterwards the
    // filter has to get back what it held before.
    EXPECT_EQ(Filter.FilterItems()[0].FieldName, QStringLiteral("NAME"));
    EXPECT_TRUE(Db().Value(QStringLiteral("select ZNFILTERDATA from FILTERDATA where LFDNR=2"))
                    .toString()
                    .contains(QStringLiteral("Fieldname0=PLZ")));

    // The transfer switches decide what is taken and given.
    Tree->SwitchBit(ftmNoFilterTransfer);
    // SwitchBit flips one bit and stores the row at once. Starting from 0, the two switches add up
    // to 384.
    Tree->SwitchBit(ftmNoSettingsTransfer);
    EXPECT_EQ(StoredRows().last(), QStringLiteral("Köln/1/384"));
    Settings = QStringLiteral("Filterart=9");
    Tree->Open();
    // With both transfers off, opening leaves the linked filter and the settings as they were.
    EXPECT_EQ(Filter.FilterItems()[0].FieldName, QStringLiteral("NAME"));
    EXPECT_EQ(Settings, QStringLiteral("Filterart=9"));
}

TEST_F(FilterTree, MenuStates)
{
    Row(1, 0, QStringLiteral("Offen"), ftmFolder);
    Row(2, 1, QStringLiteral("Frei"), 0);
    Row(3, 0, QStringLiteral("Zu"), ftmFolder | ftmNoNewFilter | ftmNoNewFolder | ftmNoRename | ftmNoDelete);
    Row(4, 3, QStringLiteral("Gesperrt"), ftmLocked | ftmNoFilterTransfer);
    Tree->Execute();
    TZNFilterTreeNode *offen = Tree->FindNode(QStringLiteral("Offen"));
    TZNFilterTreeNode *zu = Tree->FindNode(QStringLiteral("Zu"));
    struct Case {
        const char *Name;
        TZNFilterTreeNode *Node;
        // enabled (1) / disabled (0) / hidden (-): new filter, new folder, rename, delete, open, store, edit,
        // filter switch; then the filter switch ticked
        const char *States;
        bool FilterTransferTicked;
    };
    // Without a selection a new folder can still go to the top level. A folder hides what needs a
    // filter, and a filter hides the new folder. For a new filter the folder around it decides, so
    // "Gesperrt" shows 0 there because "Zu" forbids it. The lock itself turns off store, edit and
    // the switch, but not rename, delete or open.
    const Case cases[] = {
        {"none", nullptr, "01000000", false},
        {"open folder", offen, "1111----", false},
        {"closed folder", zu, "0000----", false},
        {"free filter", Tree->FindNode(QStringLiteral("Frei"), offen), "1-111111", true},
        {"locked filter", Tree->FindNode(QStringLiteral("Gesperrt"), zu), "0-111000", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        Tree->SetActiveNode(c.Node);
        Tree->UpdateMenu();
        QString states;
        // The order has to match the characters in States.
        for (const QAction *action : {Tree->miNewFilter, Tree->miNewFolder, Tree->miRename, Tree->miDelete,
                                      Tree->miOpen, Tree->miStore, Tree->miEdit, Tree->miFilterTransfer})
            states += !action->isVisible() ? u'-' : action->isEnabled() ? u'1' : u'0';
        EXPECT_EQ(states, QLatin1String(c.States));
        // The tick means that the transfer takes place, so it is the reverse of the bit
        // ftmNoFilterTransfer.
        EXPECT_EQ(Tree->miFilterTransfer->isChecked(), c.FilterTransferTicked);
        EXPECT_TRUE(Tree->miNewMainFolder->isEnabled());
        EXPECT_FALSE(Tree->miAdmRename->isVisible());
    }
}

TEST_F(FilterTree, AdministrationEntriesOnlyForAUserWithTheRight)
{
    Row(1, 0, QStringLiteral("Kunden"), ftmFolder | ftmNoRename);
    Tree->Execute();
    Tree->SetActiveNode(Tree->FindNode(QStringLiteral("Kunden")));
    // The key combination goes to the tree widget, which is given the focus first.
    Tree->Tree()->setFocus();
    QTest::keyClick(Tree->Tree(), Qt::Key_A, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    EXPECT_FALSE(Tree->AdminMode()); // no right installed yet
    // Without administration mode this bit may not be switched, so the stored 5, folder plus
    // ftmNoRename, stays.
    Tree->SwitchBit(ftmNoRename);
    EXPECT_EQ(StoredRows(), QStringList{"Kunden/0/5"});

    const TFilterRightQuestion previous = SetAdministerFiltersRight([] { return true; });
    // The right is held globally, so the question in force before is put back when the test ends,
    // even after a failed assertion.
    const auto restore = qScopeGuard([&previous] { SetAdministerFiltersRight(previous); });
    // Pressed again, because the first attempt was refused and the new right does not turn the
    // mode on by itself.
    QTest::keyClick(Tree->Tree(), Qt::Key_A, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    EXPECT_TRUE(Tree->AdminMode());
    Tree->UpdateMenu();
    EXPECT_TRUE(Tree->miAdmRename->isVisible());
    EXPECT_FALSE(Tree->miAdmRename->isChecked()); // renaming is forbidden
    EXPECT_TRUE(Tree->miAdmDelete->isChecked());
    // The entry flips ftmNoRename: 5 becomes 1, and the folder may be renamed again.
    Tree->miAdmRename->trigger();
    EXPECT_EQ(StoredRows(), QStringList{"Kunden/0/1"});
}

TEST_F(FilterTree, DragRules)
{
    Row(1, 0, QStringLiteral("A"), ftmFolder);
    Row(2, 1, QStringLiteral("A1"), ftmFolder);
    Row(3, 2, QStringLiteral("A11"), ftmFolder);
    Row(4, 0, QStringLiteral("Nur Ordner"), ftmFolder | ftmNoNewFilter);
    Row(5, 0, QStringLiteral("Nur Filter"), ftmFolder | ftmNoNewFolder);
    Row(6, 1, QStringLiteral("F"), 0);
    Row(7, 1, QStringLiteral("Fest"), ftmNoMove);
    Tree->Execute();
    TZNFilterTreeNode *a = Tree->FindNode(QStringLiteral("A"));
    TZNFilterTreeNode *a1 = Tree->FindNode(QStringLiteral("A1"), a);
    TZNFilterTreeNode *a11 = Tree->FindNode(QStringLiteral("A11"), a1);
    TZNFilterTreeNode *nurOrdner = Tree->FindNode(QStringLiteral("Nur Ordner"));
    TZNFilterTreeNode *nurFilter = Tree->FindNode(QStringLiteral("Nur Filter"));
    TZNFilterTreeNode *f = Tree->FindNode(QStringLiteral("F"), a);
    TZNFilterTreeNode *fest = Tree->FindNode(QStringLiteral("Fest"), a);
    // The refused moves come first and must leave the tree as it is, since the later cases rely on
    // the same nodes. A folder moved into its own sub-folder would cut that branch off from the
    // tree. "Fest" aims at a folder that takes filters, so its own ftmNoMove is the sole reason
    // for the refusal.
    const struct {
        const char *Name;
        TZNFilterTreeNode *Node, *Target;
        bool Moves;
    } cases[] = {
        {"folder on itself", a, a, false},       {"folder into its sub-folder", a, a11, false},
        {"filter on a filter", f, fest, false},   {"filter outside a folder", f, nullptr, false},
        {"filter into no-filters", f, nurOrdner, false}, {"folder into no-folders", a1, nurFilter, false},
        {"fixed in place", fest, nurFilter, false}, {"filter into folder", f, nurFilter, true},
        {"folder into folder", a1, nurOrdner, true}, {"folder to the top", a1, nullptr, true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Tree->MoveNode(*c.Node, c.Target), c.Moves) << c.Name;
    EXPECT_EQ(Tree->ParentNode(*f), nurFilter);
    EXPECT_EQ(Tree->ParentNode(*a1), nullptr);
    // A1 was moved to the top last and stands at the end.
    EXPECT_EQ(Captions(), (QStringList{"A", "Nur Ordner", "Nur Filter", "A1"}));
    // In the order of rows 2, 3 and 6: A1 has no parent now, A11 still points to 2 because it
    // moved along with A1, and F lies under row 5.
    EXPECT_EQ(Db().Column(QStringLiteral("select coalesce(VATERLFDNR, 0) from FILTERDATA where LFDNR in (2, 3, 6) "
                                         "order by LFDNR")),
              (QStringList{"0", "2", "5"}));
    // The tree also keeps a drag of this entry from starting.
    EXPECT_FALSE(fest->TreeNode->flags() & Qt::ItemIsDragEnabled);
}

TEST_F(FilterTree, AWriteOnARowDeletedElsewhereIsReportedAndTheStoredStateShown)
{
    Row(1, 0, QStringLiteral("Kunden"), ftmFolder);
    Row(2, 0, QStringLiteral("Lieferanten"), ftmFolder);
    Tree->Execute();
    // Deleted behind the tree's back after loading, so the node still stands while its row is
    // gone.
    Db().Exec(QStringLiteral("delete from FILTERDATA where LFDNR=1;\n"));
    TScriptedAnswerer answers;
    // Rename asks for the name first and finds the row missing when it writes, so the answers are
    // queued in that order.
    answers.AnswerInput(QStringLiteral("Kundschaft"), QStringLiteral("Neuer Name"));
    answers.Answer(mrOk, QStringLiteral("an einem anderen Arbeitsplatz gelöscht"));
    Tree->SetActiveNode(Tree->FindNode(QStringLiteral("Kunden")));
    Tree->Rename();
    EXPECT_EQ(answers.Remaining(), 0);
    // The tree is brought in line with the database, which removes the node instead of keeping it
    // under either name.
    EXPECT_EQ(Captions(), QStringList{"Lieferanten"});
    EXPECT_EQ(StoredRows(), QStringList{"Lieferanten/0/1"});
}

TEST_F(FilterTree, AFilterComposedInTheEditorAndSavedInTheTreeReopensTheListWithTheSameRows)
{
    // Emptied first, so that the row counts below depend on the four names inserted here alone.
    Db().Exec(QStringLiteral("delete from TABLEVERSIONS;\n"));
    for (const char *table : {"ARTIKEL", "ADRESSEN", "ARTGRUP", "AUFTRAG"})
        Db().Exec(QStringLiteral("insert into TABLEVERSIONS (LFDNR, APPLICATION, TABLENAME, VERMAJOR, VERMINOR) "
                                 "values (gen_id(GEN_LFDNR, 1), 'BTKV', '%1', 1, 0);\n")
                      .arg(QLatin1String(table)));
    TZNObjHandle<TTableVersions> versions = TTableVersions::GetObjHandle();
    TFilterFieldItem &field = Filter.FieldItems().Add();
    // Taken from the list's own query object, so that the condition names the table just as the
    // query does.
    field.TableName = versions->MainTable();
    field.FieldName = QStringLiteral("TABLENAME");
    field.ValueType = vtString;
    // Runs the list with the given conditions and returns the table names it finds, which makes
    // two filters comparable by their rows.
    auto listRows = [&versions](const TFilterItems &items) {
        versions->Set_FilterItems(items);
        versions->Open();
        QStringList rows;
        for (versions->First(); !versions->Eof(); versions->Next())
            rows << versions->FieldByName(QStringLiteral("TABLENAME")).AsString().trimmed();
        return rows;
    };
    // Counts the rows without conditions. A filter that let everything through would otherwise go
    // unnoticed.
    const int allRows = int(listRows(TFilterItems()).size());

    TfrmZNFilter::Install();
    // Armed before Execute, which blocks until the form closes.
    QTimer::singleShot(0, [&field] {
        auto *form = qobject_cast<TfrmZNFilter *>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        form->ChooseField(&field);
        form->comOp->setCurrentIndex(foBegins);
        // Sent by hand, since setting the index alone does not tell the form that an operator was
        // chosen.
        Q_EMIT form->comOp->activated(foBegins);
        form->comValue->setEditText(QStringLiteral("ART"));
        form->btnOk->click();
    });
    ASSERT_TRUE(Filter.Execute(false));
    const QStringList filtered = listRows(Filter.FilterItems());
    ASSERT_FALSE(filtered.isEmpty());
    // ARTIKEL and ARTGRUP begin with "ART"; ADRESSEN and AUFTRAG share just the first letter.
    EXPECT_EQ(filtered.size(), 2);
    EXPECT_EQ(allRows, 4);
    for (const QString &name : filtered)
        EXPECT_TRUE(name.startsWith(QStringLiteral("ART"))) << name.toStdString();

    Tree->Execute();
    TScriptedAnswerer answers;
    answers.AnswerInput(QStringLiteral("Artikel"), QStringLiteral("Ordnername"));
    Tree->NewFolder(true);
    answers.AnswerInput(QStringLiteral("Nur Artikeltabellen"), QStringLiteral("Filtername"));
    // Takes the conditions from the linked filter, which still holds what the editor confirmed.
    Tree->NewFilter();

    // Emptied so that the conditions used below have to come out of the database.
    Filter.FilterItems().Clear();
    QStringList reopened;
    std::unique_ptr<TZNFilterTree> second = MakeTree();
    // Replaces the fixture's handler. By the time ftoOpen arrives the linked filter already holds
    // the stored conditions, so the list can be run from inside the call.
    second->OnData = [&](TZNFilterTree &, TZNFilterTreeNode &, TZNFilterTreeOperation op) {
        if (op == ftoOpen)
            reopened = listRows(Filter.FilterItems());
    };
    second->Execute();
    TZNFilterTreeNode *folder = second->FindNode(QStringLiteral("Artikel"));
    ASSERT_NE(folder, nullptr);
    second->SetActiveNode(second->FindNode(QStringLiteral("Nur Artikeltabellen"), folder));
    second->Open();
    EXPECT_EQ(reopened, filtered);
}

TEST_F(FilterTree, DoubleClickEnterAndASingleClickWhenAskedOpenAFilterButNotAFolder)
{
    Row(1, 0, QStringLiteral("Kunden"), ftmFolder);
    Row(2, 1, QStringLiteral("Köln"), 0);
    Tree->Execute();
    Tree->resize(300, 300);
    // The clicks need real positions, and an item has those once the tree has a size and is shown.
    Tree->show();
    TZNFilterTreeNode *folder = Tree->FindNode(QStringLiteral("Kunden"));
    TZNFilterTreeNode *filter = Tree->FindNode(QStringLiteral("Köln"), folder);
    QWidget *viewport = Tree->Tree()->viewport();
    // Works out the position at the time of each click, because it changes when the folder
    // unfolds.
    auto centre = [this](const TZNFilterTreeNode *node) {
        return Tree->Tree()->visualItemRect(node->TreeNode).center();
    };
    // A folder is not opened as a filter. The row is stored without ftmExpanded, and a double
    // click unfolds a folder in a Qt tree, which gives the filter beneath it a place to be
    // clicked.
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, centre(folder));
    EXPECT_TRUE(Operations.isEmpty());
    QTest::mouseClick(viewport, Qt::LeftButton, {}, centre(filter));
    EXPECT_TRUE(Operations.isEmpty()); // one click only selects
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, centre(filter));
    // Opening logs the loading of the settings as well, so only the entries with the number of
    // ftoOpen are counted.
    EXPECT_EQ(Operations.filter(QStringLiteral("%1:").arg(ftoOpen)).size(), 1);
    // Acts on the filter left current by the double click.
    QTest::keyClick(Tree->Tree(), Qt::Key_Return);
    EXPECT_EQ(Operations.filter(QStringLiteral("%1:").arg(ftoOpen)).size(), 2);
    Tree->SingleClickOpen = true;
    QTest::mouseClick(viewport, Qt::LeftButton, {}, centre(filter));
    EXPECT_EQ(Operations.filter(QStringLiteral("%1:").arg(ftoOpen)).size(), 3);
}
