// The data-aware edit controls: the memo's selection across a refresh, the
// read-only and choose-dialog events of the edit, its number format and text
// length, Tab in the combo box.

#include "schemasupport/tableclasstestdb.h"

#include "db/znobjectdataset.h"
#include "forms/zndbedits.h"
#include "schema/btobj_system.h"

#include <QApplication>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// Builds a fresh database with one BENUTZER row for each test and stacks an object handle, a
// dataset and a data source on it. The edits bind to Source, so typed text travels through the
// source into Rows, and Rows->Post() brings it to the table, where tests read it back with SQL.
class DBEdits : public ::testing::Test {
protected:
    void SetUp() override
    {
        Data = std::make_unique<TTableClassDatabase>();
        // Inserted before Open(), so that the opened object already finds its row.
        Data->Db.Exec(QStringLiteral("insert into BENUTZER (LFDNR, KUERZEL, NAME) values (1, 'ABC', 'Anna Berta Clausen');\n"));
        Users = TBenutzer::GetObjHandle();
        Users->Open();
        Rows = std::make_unique<TZNObjectDataSet>(*Users.get());
        Source.SetDataSet(Rows.get());
    }
    void TearDown() override
    {
        // Takes the stack down from the top: Source is a plain member that outlives this method,
        // so it has to let go of the dataset before Rows.reset() destroys it, and the handle is
        // released before its database.
        Source.SetDataSet(nullptr);
        Rows.reset();
        Users = {};
        Data.reset();
    }

    std::unique_ptr<TTableClassDatabase> Data;
    TZNObjHandle<TBenutzer> Users;
    std::unique_ptr<TZNObjectDataSet> Rows;
    TzdDataSource Source;
};

TEST_F(DBEdits, TheMemoKeepsItsSelectionAcrossARefreshAndSelectsAllWithCtrlA)
{
    TZNDBMemo memo;
    memo.SetDataSource(&Source);
    memo.SetDataField(QStringLiteral("NAME"));
    ASSERT_EQ(memo.toPlainText(), QStringLiteral("Anna Berta Clausen"));
    // textCursor() hands out a copy, so the selection counts once setTextCursor() gives it back.
    // Anchor 5 and position 10 cover characters 5 to 9 of "Anna Berta Clausen", which is "Berta".
    QTextCursor cursor = memo.textCursor();
    cursor.setPosition(5);
    cursor.setPosition(10, QTextCursor::KeepAnchor);
    memo.setTextCursor(cursor);
    // Replacing the content of a text edit resets its cursor, so the selection survives only if
    // the memo restores it or leaves equal text alone.
    Users->Refresh(true);
    EXPECT_EQ(memo.textCursor().selectedText(), QStringLiteral("Berta"));

    // Shift is held as well, which Qt's standard select-all key does not include, so this relies
    // on the memo's own key handling.
    QTest::keyClick(&memo, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(memo.textCursor().selectedText(), memo.toPlainText());
}

// A window's object re-reads its row when an edit begins: the first typed
// key still replaces the selected text, and the row takes what was typed.
TEST_F(DBEdits, TypingIntoARowThatIsReReadWhenEditingBeginsKeepsEveryKey)
{
    Users->AutoRefresh = true;
    TZNwwDBEdit edit;
    edit.SetDataSource(&Source);
    edit.SetDataField(QStringLiteral("NAME"));
    edit.selectAll();
    // The N begins the edit and with it the re-read. If that reset the text or dropped the
    // selection, parts of "Anna Berta Clausen" would stand beside the typed letters.
    QTest::keyClicks(&edit, QStringLiteral("Neu"));
    EXPECT_EQ(edit.text(), QStringLiteral("Neu"));
    // The edit is not left before the post, so the typed text has to reach the row without a focus
    // change.
    Rows->Post();
    EXPECT_EQ(Data->Db.Value(QStringLiteral("select NAME from BENUTZER where LFDNR=1")).toString(), u"Neu");
}

TEST_F(DBEdits, AReadOnlyEditReportsEachTypedCharacterAndAltDownAsksForTheDialog)
{
    TZNwwDBEdit edit;
    edit.SetDataSource(&Source);
    edit.SetDataField(QStringLiteral("KUERZEL"));
    edit.setReadOnly(true);
    int readOnly = 0, dialogs = 0;
    edit.OnEditReadOnly = [&](TZNwwDBEdit &) { ++readOnly; };
    edit.OnCustomDlg = [&](TZNwwDBEdit &) { ++dialogs; };
    QTest::keyClicks(&edit, QStringLiteral("xy"));
    QTest::keyClick(&edit, Qt::Key_Backspace);
    // Two characters and Backspace make three reports.
    EXPECT_EQ(readOnly, 3);
    // Moves the cursor before the C, so that Delete has a character to remove; at the end of the
    // text an unchanged count would prove nothing.
    QTest::keyClick(&edit, Qt::Key_Left);
    QTest::keyClick(&edit, Qt::Key_Delete);
    EXPECT_EQ(readOnly, 3);
    EXPECT_EQ(edit.text(), QStringLiteral("ABC"));

    // The modifiers must match exactly: with Ctrl added, Alt+Down does not ask for the dialog.
    QTest::keyClick(&edit, Qt::Key_Down, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(dialogs, 0);
    QTest::keyClick(&edit, Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(dialogs, 1);
}

TEST_F(DBEdits, TabLeavesTheComboBoxUnlessItWantsTabs)
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *combo = new TZNwwDBComboBox(&window);
    auto *next = new QLineEdit(&window);
    layout->addWidget(combo);
    layout->addWidget(next);
    window.show();
    // Without an active window focusWidget() can be null, and the keys below would have no target.
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    combo->setFocus();
    combo->WantTabs = true;
    // Sent to whichever widget holds the focus, as a real key press would be.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), combo);
    combo->WantTabs = false;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), next);
}

// A number shows formatted (here the record number as an amount) unless the
// user types into it; a text takes no more than its column holds, so the row
// is never refused for a long entry.
TEST_F(DBEdits, ANumberShowsFormattedUnlessTypedIntoAndATextFitsItsColumn)
{
    // Set before the edit is bound, so the value 1 shows as "1,00" from the start; the point in
    // the format comes out as a decimal comma.
    Users->FindField(QStringLiteral("LFDNR"))->SetDisplayFormat(QStringLiteral(",0.00"));
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *nummer = new TZNwwDBEdit(&window);
    auto *kuerzel = new TZNwwDBEdit(&window);
    layout->addWidget(nummer);
    layout->addWidget(kuerzel);
    nummer->SetDataSource(&Source);
    nummer->SetDataField(QStringLiteral("LFDNR"));
    kuerzel->SetDataSource(&Source);
    kuerzel->SetDataField(QStringLiteral("KUERZEL"));
    EXPECT_EQ(nummer->text(), u"1,00");
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    nummer->setFocus();
    // Lets pending events run before the text is read, so a change that is posted and not made at
    // once still counts.
    QApplication::processEvents();
    EXPECT_EQ(nummer->text(), u"1");
    // Nothing was typed, yet leaving the field must bring the formatted text back.
    QTest::keyClick(nummer, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), kuerzel);
    EXPECT_EQ(nummer->text(), u"1,00");

    // The limit comes from the field itself. With a size of 3, six X would be typed and three
    // kept; a size of 0 would make the comparisons below meaningless.
    const int laenge = Users->FindField(QStringLiteral("KUERZEL"))->Size();
    ASSERT_GT(laenge, 0);
    // With "ABC" selected the first X replaces it, so the old text does not use up part of the
    // length.
    kuerzel->selectAll();
    QTest::keyClicks(kuerzel, QString(laenge + 3, u'X'));
    EXPECT_EQ(kuerzel->text(), QString(laenge, u'X'));
    Rows->Post();
    EXPECT_EQ(Data->Db.Value(QStringLiteral("select KUERZEL from BENUTZER where LFDNR=1")).toString(), QString(laenge, u'X'));
}

} // namespace
