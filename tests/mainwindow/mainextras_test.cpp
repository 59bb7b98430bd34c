// The main window's "E&xtras" menu: the database check and the calculator
// between the focused edit and its result.

#include "mainwindowfixture.h"

#include "db/znobjectdataset.h"
#include "forms/zndbedits.h"
#include "mainwindow/taschenrechnerdlg.h"
#include "schema/btobj_system.h"
#include "shell/dialogdriver.h"

#include <QAction>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTest>
#include <QVBoxLayout>

namespace {

// Holds the one helper that takes a control through a whole calculator run, so a test only
// compares what the control shows afterwards.
class MainExtras : public TMainWindowFixture {
protected:
    // Focuses the control, runs the calculator on it: checks the start
    // value shown, types the keys and confirms.
    static void Rechne(TfrmMain &main, QWidget *control, const QString &shown, const QString &keys)
    {
        control->setFocus();
        // The dialog's script is handed over before the action is triggered, as the dialog comes
        // up inside that trigger. Focus is set even earlier, because the calculator takes its
        // start value from the focused control.
        OnDialog<TfrmTaschenrechner>([shown, keys](TfrmTaschenrechner *dialog) {
            EXPECT_EQ(dialog->edtAnzeige->text(), shown);
            QTest::keyClicks(dialog, keys);
            dialog->accept();
        });
        main.actMenTaschenrechner->trigger();
    }
};

} // namespace

TEST_F(MainExtras, TheMenuChecksTheDatabaseAndOffersTheCalculator)
{
    TfrmMain main(Hooks());
    ASSERT_TRUE(main.Start({}));
    EXPECT_TRUE(main.MainMenuExtras->menuAction()->isVisible());
    EXPECT_TRUE(main.actMenGFix->isVisible());
    EXPECT_TRUE(main.actMenTaschenrechner->isVisible());
    main.actMenGFix->trigger();
    EXPECT_EQ(GFixes, 1);
}

TEST_F(MainExtras, TheCalculatorWritesBackOnlyWhereTheUserCouldType)
{
    TfrmMain main(Hooks());
    ASSERT_TRUE(main.Start({}));
    main.show();
    // The data source sits on the user table, so the two data-aware edits below work on a real row
    // and the test can see whether the calculator put that row into edit state.
    TZNObjHandle<TBenutzer> users = TBenutzer::GetObjHandle();
    users->Open();
    TZNObjectDataSet rows(*users.get());
    TzdDataSource source;
    source.SetDataSet(&rows);

    // Five edits cover the cases: writable number, read-only number, text that is no number,
    // read-only field and writable field.
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    auto *plain = new QLineEdit(QStringLiteral("12,5"), page);
    auto *locked = new QLineEdit(QStringLiteral("7"), page);
    locked->setReadOnly(true);
    auto *word = new QLineEdit(QStringLiteral("zwölf"), page);
    auto *dbLocked = new TZNwwDBEdit(page);
    dbLocked->SetDataSource(&source);
    dbLocked->SetDataField(QStringLiteral("KUERZEL"));
    dbLocked->setReadOnly(true);
    auto *dbEdit = new TZNwwDBEdit(page);
    dbEdit->SetDataSource(&source);
    dbEdit->SetDataField(QStringLiteral("NAME"));
    for (QWidget *control : std::initializer_list<QWidget *>{plain, locked, word, dbLocked, dbEdit})
        layout->addWidget(control);
    QMdiSubWindow *window = main.mdiMain->addSubWindow(page);
    window->show();
    const QString kuerzel = dbLocked->text();

    // The start value stays in the calculation: 12,5 followed by *2 gives 25. The edit must also
    // count as modified, as if the user had typed the result.
    Rechne(main, plain, QStringLiteral("12,5"), QStringLiteral("*2"));
    EXPECT_EQ(plain->text(), QStringLiteral("25"));
    EXPECT_TRUE(plain->isModified());
    Rechne(main, locked, QStringLiteral("7"), QStringLiteral("+1"));
    EXPECT_EQ(locked->text(), QStringLiteral("7"));
    // A word cannot be a start value, so the calculator begins at 0, yet its result still replaces
    // the word.
    Rechne(main, word, QStringLiteral("0"), QStringLiteral("3"));
    EXPECT_EQ(word->text(), QStringLiteral("3"));

    SCOPED_TRACE("data-aware edits");
    Rechne(main, dbLocked, QStringLiteral("0"), QStringLiteral("5"));
    EXPECT_EQ(dbLocked->text(), kuerzel);
    EXPECT_FALSE(rows.Editing());
    // The decimal sum has to come out as exactly 0,3; binary floating point would leave a
    // remainder. Writing the result also switches the row to editing, which the read-only field
    // before it must not do.
    Rechne(main, dbEdit, QStringLiteral("0"), QStringLiteral("0,1+0,2"));
    EXPECT_TRUE(rows.Editing());
    rows.Post();
    EXPECT_EQ(dbEdit->DataLink().Field()->Text(), QStringLiteral("0,3"));

    // The page goes first because its edits point to the source and the data set. Both are locals
    // declared after the main window, so they would be gone before the window destroyed its pages.
    delete window;
    source.SetDataSet(nullptr);
}
