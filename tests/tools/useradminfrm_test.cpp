// The window "Benutzerverwaltung": its stored rectangle and column layouts,
// sorting the user list, the logged-in user in bold, Ctrl+Del in the right
// list, and who may open it.

#include "shell/shelltestcompany.h"

#include "base/stringlist.h"
#include "base/zdmsgboxscript.h"
#include "schema/btobj_system.h"
#include "schema/btsetupbinobj.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"
#include "shell/loggeduser.h"
#include "shell/proglogin.h"
#include "shell/usrrightchecker.h"
#include "tools/locatedlg.h"
#include "tools/toolsmodule.h"
#include "tools/useradmin.h"
#include "tools/useradminfrm.h"

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QScopeGuard>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Starts each test with three users, ADM being the administrator who is logged in. Stored and
// Store read and write the line lists in which the window keeps its column layouts, so a test can
// check or plant a layout without a window. Position and Width take a column's logical index,
// which stays the same when the user drags the column elsewhere.
class UserAdminWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // AddUser returns the key that the update below uses as LFDNR. The tests compare with it
        // later to recognise the logged-in user.
        Admin = Company.AddUser(QStringLiteral("ADM"), QStringLiteral("Ada"), QStringLiteral("Admin"));
        Company.Exec(QStringLiteral("update BENUTZER set ISADMIN = 'J' where LFDNR = %1").arg(Admin));
        Company.AddUser(QStringLiteral("AB"), QStringLiteral("Anna"), QStringLiteral("Berg"));
        Company.AddUser(QStringLiteral("ZW"), QStringLiteral("Zoe"), QStringLiteral("Weber"));
        Company.LogIn(QStringLiteral("ADM"));
        Company.CreateStores();
        AssignURC(true);
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs without its
        // rights rows.
        ASSERT_TRUE(InsertRights(2, 0));
    }
    static QStringList Stored(const QString &key)
    {
        TStringList lines;
        UserSetupBin().ReadStrings(key, lines);
        QStringList list;
        for (int i = 0; i < lines.Count(); ++i)
            list << lines[i];
        return list;
    }
    static void Store(const QString &key, const QStringList &list)
    {
        TStringList lines;
        for (const QString &line : list)
            lines.Add(line);
        UserSetupBin().WriteStrings(key, lines);
    }
    static int Position(const QTableView *grid, int column) { return grid->horizontalHeader()->visualIndex(column); }
    static int Width(const QTableView *grid, int column) { return grid->horizontalHeader()->sectionSize(column); }

    TShellCompany Company;
    TScriptedAnswerer Answers;
    qint64 Admin = 0;
};

} // namespace

TEST_F(UserAdminWindow, RectangleAndColumnLayoutsComeBackAtTheNextOpening)
{
    // The first window lives in its own block and is destroyed before the second is built, so
    // whatever the second one shows must have come from the stores.
    int nameWidth = 0;
    {
        TfrmUserAdmin window;
        window.show();
        window.setGeometry(40, 50, 700, 560);
        QHeaderView *header = window.UserGrid()->horizontalHeader();
        // moveSection takes visual positions, hence the conversion from logical column 3. The
        // right list's plain 2 further down works because nothing has been moved there yet.
        header->moveSection(header->visualIndex(3), 0); // NAME first
        // The width is set in average characters because the stored line counts in them: 30
        // characters at place 0 give "NAME=0;30" whatever the font.
        header->resizeSection(3, 30 * window.fontMetrics().averageCharWidth());
        window.RightGrid()->horizontalHeader()->moveSection(2, 0); // SPERRE first
        nameWidth = Width(window.UserGrid(), 3);
        window.accept();
    }
    // The rectangle is stored as four parts separated by semicolons. mid(2) drops the position,
    // which a window manager may change, and leaves width and height.
    EXPECT_EQ(UserSetup().ReadString(QStringLiteral("UserAdmin.WndRect")).split(u';').mid(2),
              (QStringList{QStringLiteral("700"), QStringLiteral("560")}));
    const QStringList userLines = Stored(QStringLiteral("UserAdmin.dbgUserFields"));
    ASSERT_EQ(userLines.size(), 13);
    EXPECT_EQ(userLines[3], QStringLiteral("NAME=0;30"));
    EXPECT_EQ(Stored(QStringLiteral("UserAdmin.dbgRightFields")).size(), 5);

    TfrmUserAdmin again;
    again.show();
    EXPECT_EQ(again.geometry().size(), QSize(700, 560));
    EXPECT_EQ(Position(again.UserGrid(), 3), 0);
    EXPECT_EQ(Width(again.UserGrid(), 3), nameWidth);
    EXPECT_EQ(Position(again.RightGrid(), 2), 0);
    again.reject();
}

TEST_F(UserAdminWindow, AnUnreadableOrNegativeLayoutKeepsTheDesign)
{
    // The design width is measured before anything is stored. This window is neither shown nor
    // closed through accept.
    int designed = 0;
    {
        TfrmUserAdmin window;
        designed = Width(window.UserGrid(), 3);
    }
    UserSetup().WriteString(QStringLiteral("UserAdmin.WndRect"), QStringLiteral("-1;x;-1;-1"));
    // Each line is broken in its own way: a negative place with a width that is no number, a place
    // that is no number, a valid value under the name UNBEKANNT, and a line without an equals
    // sign.
    Store(QStringLiteral("UserAdmin.dbgUserFields"),
          {QStringLiteral("NAME=-1;x"), QStringLiteral("VORNAME=abc"), QStringLiteral("UNBEKANNT=0;5"),
           QStringLiteral("kein Gleichheitszeichen")});
    TfrmUserAdmin window;
    window.show();
    // A visual position equal to the logical index means the column was not moved.
    EXPECT_EQ(Position(window.UserGrid(), 3), 3);
    EXPECT_EQ(Position(window.UserGrid(), 2), 2);
    EXPECT_EQ(Width(window.UserGrid(), 3), designed);
    window.reject();
}

TEST_F(UserAdminWindow, NameTwiceSortsDescendingKeepingTheCurrentUserWhoseRowIsBold)
{
    TfrmUserAdmin window;
    window.show();
    QTableView *grid = window.UserGrid();
    // Reads column 3 from the model row by row, so each call returns the order at that moment.
    const auto names = [grid] {
        QStringList list;
        for (int row = 0; row < grid->model()->rowCount(); ++row)
            list << grid->model()->index(row, 3).data().toString();
        return list;
    };
    // Emits the header's signal directly, which runs the connected sorting without a mouse event.
    // The first click sorts ascending, the second on the same column reverses it.
    grid->horizontalHeader()->sectionClicked(3);
    EXPECT_EQ(names(), (QStringList{QStringLiteral("Admin"), QStringLiteral("Berg"), QStringLiteral("Weber")}));
    grid->horizontalHeader()->sectionClicked(3);
    EXPECT_EQ(names(), (QStringList{QStringLiteral("Weber"), QStringLiteral("Berg"), QStringLiteral("Admin")}));
    // Reversing moves Admin from row 0 to row 2. The current record, the grid's current row and
    // the bold type must all follow the user and not stay at the old row number.
    EXPECT_EQ(window.Admin().Users().Get_LFDNR(), Admin);
    EXPECT_EQ(grid->currentIndex().row(), 2);
    EXPECT_TRUE(window.IsBoldRow(2));
    EXPECT_FALSE(window.IsBoldRow(0));
    window.reject();
}

TEST_F(UserAdminWindow, CtrlDelInTheRightListDeletesNothing)
{
    TfrmUserAdmin window;
    window.show();
    // Focus and key events need a window that is really on the screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.RightModel()->rowCount(), 159);
    window.RightGrid()->setFocus();
    window.RightGrid()->selectRow(0);
    QTest::keyClick(window.RightGrid(), Qt::Key_Delete, Qt::ControlModifier);
    window.actUserDelete->trigger(); // the action too, while the right list has the focus
    // Counts in the table and not in the model: the table holds 217 rows for this user while the
    // list shows 159, so the loss of a row that is not listed would be noticed too.
    EXPECT_EQ(Company.Count(QStringLiteral("select count(*) from BENRECHT where BENUTZERLFDNR = %1").arg(Admin)), 217);
    // Not even a confirmation may have been asked.
    EXPECT_EQ(Answers.Asked().size(), 0);
    window.reject();
}

TEST_F(UserAdminWindow, CtrlFFindsInTheFocusedListAndColumn)
{
    TfrmUserAdmin window;
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // The dialog once it shows: the test's steps, then it is closed.
    const auto whenShown = [](const std::function<void(TfrmLocate &)> &run) {
        QTimer::singleShot(0, [run] {
            for (QWidget *widget : QApplication::topLevelWidgets())
                if (auto *dialog = qobject_cast<TfrmLocate *>(widget); dialog && dialog->isVisible()) {
                    run(*dialog);
                    dialog->reject();
                }
        });
    };
    QTableView *users = window.UserGrid();
    // The engine returns the users in no fixed order: sorted by name, the
    // search below has Admin, Berg, Weber to go through.
    users->horizontalHeader()->sectionClicked(3);
    users->setFocus();
    users->setCurrentIndex(users->model()->index(0, 3)); // "Name"
    QString caption;
    int column = -1;
    whenShown([&](TfrmLocate &dialog) {
        caption = dialog.windowTitle();
        column = dialog.Search().Column;
        // From Admin, "be" finds Berg, as letter case is ignored and only beginnings count.
        dialog.edtSuchtext->setText(QStringLiteral("be"));
        dialog.btnSuchen->click();
        // Nothing after Berg begins with "be"; anywhere in the name Weber has it.
        Answers.Answer(mrOk, QStringLiteral("Der Suchtext \"be\" wurde nicht gefunden."));
        // Called directly to see its result; the script already holds the answer to the message it
        // shows.
        EXPECT_FALSE(dialog.FindNext());
        dialog.chkTeil->setChecked(true);
        dialog.btnWeiter->click();
    });
    QTest::keyClick(users, Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(caption, QStringLiteral("Benutzer suchen"));
    EXPECT_EQ(column, 3);
    // The search moves the list's own current record, so the find outlasts the dialog's reject.
    EXPECT_EQ(window.Admin().Users().Get_NAME(), QStringLiteral("Weber"));
    EXPECT_EQ(Answers.Remaining(), 0);

    QTableView *rights = window.RightGrid();
    // Active again once the dialog is gone.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    rights->setFocus();
    ASSERT_TRUE(rights->hasFocus());
    int function = 0;
    // Looks the column up by its heading, so the test does not depend on its place in the list.
    while (function < rights->model()->columnCount()
           && rights->model()->headerData(function, Qt::Horizontal).toString() != u"Funktion")
        ++function;
    rights->setCurrentIndex(rights->model()->index(0, function));
    whenShown([&](TfrmLocate &dialog) {
        caption = dialog.windowTitle();
        dialog.chkTeil->setChecked(true);
        dialog.edtSuchtext->setText(QStringLiteral("Datenbank-Diagnose"));
        dialog.btnSuchen->click();
    });
    // The same action serves both lists; the focus decides which one is searched, and the caption
    // tells which it was.
    window.actFind->trigger();
    EXPECT_EQ(caption, QStringLiteral("Benutzerrecht suchen"));
    EXPECT_EQ(window.Admin().Rights().Get_IDENT(), 37);
    window.reject();
}

TEST(LocateRow, MatchesTheBeginningOrAnywhereWithOrWithoutLetterCase)
{
    QStandardItemModel model;
    for (const char *name : {"Berg", "Weber", "bergmann"})
        model.appendRow(new QStandardItem(QLatin1String(name)));
    struct TCase {
        const char *Text;
        bool Partial, CaseInsensitive;
        int From, Row;
    };
    // "berg" from row 0 finds Berg, from row 1 it passes Weber and finds bergmann at 2, and with
    // letter case it finds bergmann at once. "eb" matches only inside Weber. An empty text finds
    // nothing, and neither does a start at row 3, past the end: the search does not wrap round.
    for (const TCase &c : {TCase{"berg", false, true, 0, 0}, TCase{"berg", false, true, 1, 2},
                           TCase{"berg", false, false, 0, 2}, TCase{"eb", false, true, 0, -1},
                           TCase{"eb", true, true, 0, 1}, TCase{"", true, true, 0, -1},
                           TCase{"Berg", false, true, 3, -1}}) {
        TLocateSearch search{0, QLatin1String(c.Text), {}};
        search.Options.PartialKey = c.Partial;
        search.Options.CaseInsensitive = c.CaseInsensitive;
        EXPECT_EQ(LocateRow(model, search, c.From), c.Row) << c.Text << " from " << c.From;
    }
}

TEST_F(UserAdminWindow, OnlyAnAdministratorOpensItAndTheModuleMakesItTheProgramsUserAdministration)
{
    // The registered call is shared by the whole program. Clearing it first shows that
    // RegisterToolsModule sets it, and the guard puts the old one back even when an ASSERT leaves
    // the test early.
    const TUserAdminCall previous = SetUserAdminCall(nullptr);
    const auto restore = qScopeGuard([&previous] { SetUserAdminCall(previous); });
    RegisterToolsModule();
    ASSERT_TRUE(UserAdminAvailable());

    // Whether the call showed the window (closed again as soon as it shows).
    const auto opens = [] {
        bool opened = false;
        QTimer::singleShot(0, [&opened] {
            for (QWidget *widget : QApplication::topLevelWidgets())
                if (auto *window = qobject_cast<TfrmUserAdmin *>(widget); window && window->isVisible()) {
                    opened = true;
                    window->accept();
                }
        });
        CallUserAdmin(nullptr);
        // If the window is refused, CallUserAdmin returns without having run the timer. It has to
        // fire here, while `opened`, which it holds by reference, still exists.
        QApplication::processEvents();
        return opened;
    };
    EXPECT_TRUE(opens());
    // AB has no administrator flag, so the call is refused although it is still registered.
    Company.LogIn(QStringLiteral("AB"));
    EXPECT_FALSE(opens());
}
