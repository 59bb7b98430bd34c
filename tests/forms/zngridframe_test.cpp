// Grid frames on a real company database: popup and export rights, the
// selection list, marks by key and mouse, sorting on the server, saves,
// stored layouts and the export hook.

#include "formssupport/gridtestsupport.h"
#include "schemasupport/tableclasstestdb.h"

#include "base/zdmsgboxscript.h"
#include "db/zndbobject.h"
#include "forms/zngridcellpainter.h"
#include "forms/zngridmodel.h"
#include "forms/zngridqg3fra.h"
#include "forms/zngridqg5fra.h"
#include "forms/znformrights.h"
#include "schema/btobj_system.h"
#include "schema/btsetupbinobj.h"
#include "schema/btsetupobj.h"
#include "schema/markobj.h"
#include "schema/setupstores.h"

#include <QAction>
#include <QFile>
#include <QHeaderView>
#include <QMenu>
#include <QStyleFactory>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Builds the one five-column view that both test frames below show, so the tests can run the same
// checks on the newer and the older grid. The tests address columns by their place in this list: 0
// is the mark box, 1 the number, 2 KUERZEL, 3 NAME and 4 a second column on NAME. Inserting or
// reordering a column therefore shifts the indexes in nearly every test. The view's name is also
// the tail of the key its layout is stored under.
TGridView UserGridView()
{
    TGridView view;
    view.Name = QStringLiteral("grdBenutzer");
    view.Columns = {TestGridColumn(QStringLiteral("colMark"), QString()),
                    TestGridColumn(QStringLiteral("colLFDNR"), QStringLiteral("LFDNR"), false),
                    TestGridColumn(QStringLiteral("colKUERZEL"), QStringLiteral("KUERZEL")),
                    TestGridColumn(QStringLiteral("colNAME"), QStringLiteral("NAME")),
                    TestGridColumn(QStringLiteral("colKUNFREIFELD3"), QStringLiteral("NAME"))};
    return view;
}

class TfraUserGridQG5 : public TfraGridQG5 {
public:
    using TfraGridQG5::TfraGridQG5;
    // Static because StartCreate reads it while the frame is being made, before a test has a
    // pointer to set anything on. It outlives the single test, so whoever changes it has to put it
    // back to 1.
    static inline int PopupKind = 1;

protected:
    // The base runs first, then the view is put in place, and only then is InitGrid given its
    // address. The list has to be filled before that, because the address is that of its first
    // element.
    void StartCreate() override
    {
        TfraGridQG5::StartCreate();
        Design.Views = {UserGridView()};
        InitGrid(&Design.Views[0], QStringLiteral("colLFDNR"), QStringLiteral("colMark"), PopupKind);
    }
};

class TfraUserGridQG3 : public TfraGridQG3 {
public:
    using TfraGridQG3::TfraGridQG3;

protected:
    void StartCreate() override
    {
        TfraGridQG3::StartCreate();
        Design.View = UserGridView();
        // The frame goes on working on this very Design.View: the tests read the sort order of a
        // clicked column from it and switch IncSearch off in it.
        InitGrid(&Design.View, QStringLiteral("colLFDNR"), QStringLiteral("colMark"), 1);
    }
};

// Has to stay a single digit for the row number test, which starts with one-digit rows and grows
// to twelve. It must not become a multiple of 5 either, or the names built in SetUp would no
// longer all differ.
constexpr int kGridUsers = 6;

class GridFrame : public ::testing::Test {
protected:
    void SetUp() override
    {
        Data = std::make_unique<TTableClassDatabase>();
        QString script;
        // The letter is 'A' + (i * 5) % 6, which gives F, E, D, C, B, A for the users 1 to 6.
        // Sorting by name thus exactly reverses the order by number, and user 3 is 'Name D'.
        for (int i = 1; i <= kGridUsers; ++i)
            script += QStringLiteral("insert into BENUTZER (LFDNR, KUERZEL, NAME) values (%1, 'U%1', 'Name %2');\n"
                                     "insert into ADRESSEN (LFDNR, NR, ART) values (%1, '%1', 'K');\n")
                          .arg(i)
                          .arg(QChar(u'A' + (i * 5) % kGridUsers)); // names not in LFDNR order
        Data->Db.Exec(script);
        CreateSetupStores(Data->Provider(), QStringLiteral("ABC"), Data->Generator.get());
        Users = TBenutzer::GetObjHandle();
        Users->Open();
        Marks = TestAddressMarks(Data->Provider(), QStringLiteral("ABC"), Users.get());
        RightsAsked.clear();
        // The check notes each right it is asked for and answers with Granted as it stands at that
        // moment, so a test can refuse and then allow within one run. It captures the fixture and
        // so must be taken out again in TearDown.
        SetFormRightCheck([this](int right) {
            RightsAsked << right;
            return Granted;
        });
    }
    // Takes things down against the order of their making: the frame points at the marks and the
    // user object, the marks were made on the user object, and all of them need the database,
    // which goes last.
    void TearDown() override
    {
        SetFormRightCheck({});
        // Tests that delete their frame early set the pointer to null, which makes this delete do
        // nothing for them.
        delete Frame;
        Marks.reset();
        Users = {};
        FreeSetupStores();
        Data.reset();
    }

    // Makes a frame without a parent, so the fixture owns it through Frame. Only one is
    // remembered: a test that wants a second one deletes the first and clears Frame before calling
    // this again.
    template <class T>
    T *Show(TZNDBObject *object)
    {
        auto *frame = TfraGridBase::GetGridFrame<T>(nullptr, object);
        frame->Mark = Marks.get();
        // Put before the view's name to form the layout key: "KUN" and "grdBenutzer" give
        // "KUNgrdBenutzer".
        frame->GridSettingsPrefix = QStringLiteral("KUN");
        frame->resize(600, 300);
        frame->show();
        Frame = frame;
        return frame;
    }
    QStringList Names(TfraGridBase &frame)
    {
        QStringList names;
        for (int row = 0; row < frame.Model().rowCount(); ++row)
            names << frame.Model().Text(row, 3);
        return names;
    }
    // Moves the current cell without highlighting anything, since NoUpdate leaves the selection
    // alone. The tests depend on that to keep the current row and the highlighted rows apart.
    void Focus(TfraGridBase &frame, int row)
    {
        frame.GridControl()->setFocus();
        frame.GridControl()->selectionModel()->setCurrentIndex(frame.Model().index(row, 2),
                                                               QItemSelectionModel::NoUpdate);
    }
    // Counts in the table itself, past the setup store, so it shows what was really written. The
    // key goes into the SQL text as it is and must not contain a quote.
    int StoredLayouts(const QString &key)
    {
        return Data->Db.Value(QStringLiteral("select count(*) from SETUPBIN where SCHLUESSEL = '%1'").arg(key)).toInt();
    }

    std::unique_ptr<TTableClassDatabase> Data;
    TZNObjHandle<TBenutzer> Users;
    std::unique_ptr<TMark> Marks;
    TfraGridBase *Frame = nullptr;
    QList<int> RightsAsked;
    bool Granted = true;
};

TEST_F(GridFrame, PopupEntriesTickTheGroupPanelAndSavesAskTheFramesRight)
{
    auto *frame = Show<TfraUserGridQG5>(Users.get());
    QStringList captions;
    for (QAction *action : frame->PopupMenu()->actions())
        captions << action->text();
    EXPECT_EQ(captions, (QStringList{"Gruppierungsleiste", "nach HTML speichern", "nach Excel speichern",
                                     "nach XML speichern", "Export"}));
    frame->SetShowGroupPanel(true);
    // The tick is checked after the popup handler has run, which stands in for opening the menu.
    // The click that follows turns the panel from on to off.
    frame->PopupMenuPopup();
    EXPECT_TRUE(frame->PopupMenu()->actions().first()->isChecked());
    frame->PopupMenuGroupByClick();
    EXPECT_FALSE(frame->ShowGroupPanel());

    // Kind 2 is the menu without the group panel and so has one entry less. The kind is set back
    // right after the frame is made, before any expectation can fail.
    TfraUserGridQG5::PopupKind = 2;
    std::unique_ptr<TfraUserGridQG5> plain(TfraGridBase::GetGridFrame<TfraUserGridQG5>(nullptr, nullptr));
    TfraUserGridQG5::PopupKind = 1;
    EXPECT_EQ(plain->PopupMenu()->actions().size(), 4);
    EXPECT_EQ(plain->PopupMenu()->actions().first()->text(), QStringLiteral("nach HTML speichern"));
    EXPECT_EQ(plain->ExportRightIdent, 59);

    // Refused: no dialog, no file.
    frame->ExportRightIdent = 4112;
    // No answer is queued here. The later check that the first question asked is the HTML file
    // dialog also shows that the refused save asked nothing.
    Granted = false;
    TScriptedAnswerer answers;
    frame->PopupMenuClick(1);
    EXPECT_EQ(RightsAsked, QList<int>{4112});

    Granted = true;
    QTemporaryDir dir;
    const QString html = dir.filePath(QStringLiteral("liste.html"));
    // Each successful save uses two answers, one for the file dialog and one for the message after
    // it. The questions are therefore numbered 0 and 1 for HTML, and the Excel dialog is number 2.
    answers.AnswerFile(html).Answer(mrOk, QStringLiteral("wurde nach ") + html + QStringLiteral(" exportiert."));
    frame->PopupMenuClick(1);
    EXPECT_EQ(answers.Asked().at(0).Text, QStringLiteral("Html-Dateien (*.html; *.htm)|*.html;*.htm"));
    QFile written(html);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(written.readAll());
    for (int i = 1; i <= kGridUsers; ++i)
        EXPECT_TRUE(text.contains(QStringLiteral("<td>U%1</td>").arg(i))) << i;

    const QString xlsx = dir.filePath(QStringLiteral("liste.xlsx"));
    answers.AnswerFile(xlsx).Answer(mrOk, QStringLiteral("exportiert"));
    frame->PopupMenuClick(2);
    EXPECT_EQ(answers.Asked().at(2).Text, QStringLiteral("MS Excel-Dateien (*.xlsx)|*.xlsx"));
    QFile book(xlsx);
    ASSERT_TRUE(book.open(QIODevice::ReadOnly));
    // An xlsx file is a zip archive, and those begin with the letters PK.
    EXPECT_TRUE(book.read(2) == "PK");

    // A write that fails says so and confirms nothing.
    answers.AnswerFile(html + QStringLiteral("/unmöglich.xml")).Answer(mrOk, QStringLiteral("kann nicht erstellt werden"));
    frame->PopupMenuClick(3);
    // Shows that the error message was really asked for: had the save ended silently, its answer
    // would still be waiting.
    EXPECT_EQ(answers.Remaining(), 0);
}

TEST_F(GridFrame, SelectionListGivesTheCurrentOrTheHighlightedRowsAndLeavesTheObjectWhereItWas)
{
    auto *frame = Show<TfraUserGridQG5>(Users.get());
    frame->SetMultiSelect(true);
    QItemSelectionModel *selection = frame->GridControl()->selectionModel();
    // Rows come in LFDNR order here, so row n holds user n + 1. With nothing highlighted, the list
    // falls back to the current row.
    Focus(*frame, 1);
    EXPECT_EQ(Users->Get_LFDNR(), 2);
    EXPECT_EQ(frame->SelectionList().Items(), (std::vector<qint64>{2}));

    selection->select(frame->Model().index(1, 2), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    EXPECT_EQ(frame->SelectionList().Items(), (std::vector<qint64>{2}));
    // A highlight on the current row alone does not count as a selection, though the list still
    // gives that row.
    EXPECT_EQ(frame->SelectedCount(), 0);

    // These calls only add to the selection, yet the list expected below is 1, 3, 5 without user
    // 2, so the earlier highlight of row 1 no longer counts by then. The current row 3 is not
    // highlighted and must stay out as well.
    for (int row : {0, 2, 4})
        selection->select(frame->Model().index(row, 2), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    Focus(*frame, 3);
    std::vector<qint64> numbers = frame->SelectionList().Items();
    // Sorted first, so the test does not depend on the order in which the list gives the rows.
    std::sort(numbers.begin(), numbers.end());
    EXPECT_EQ(numbers, (std::vector<qint64>{1, 3, 5}));
    // Collecting the numbers of other rows must not move the object: it still stands on user 4,
    // where Focus put it.
    EXPECT_EQ(Users->Get_LFDNR(), 4);

    frame->Release();
    EXPECT_EQ(frame->Model().rowCount(), 0);
    EXPECT_TRUE(frame->SelectionList().Items().empty());
}

TEST_F(GridFrame, MarksBySpaceAltMAndAClickOnTheMarkCell)
{
    auto *frame = Show<TfraUserGridQG5>(Users.get());
    QTableView *grid = frame->GridControl();
    Focus(*frame, 0);
    QTest::keyClick(grid, Qt::Key_Space);
    EXPECT_TRUE(Marks->isMark(1));
    EXPECT_EQ(Users->Get_LFDNR(), 2); // moved on
    EXPECT_EQ(frame->Model().data(frame->Model().index(0, 0), Qt::CheckStateRole).toInt(), Qt::Checked);

    // The space key moved on to user 2. Alt+M together with Ctrl or Shift must leave that user
    // unmarked; only the plain Alt+M below marks it.
    QTest::keyClick(grid, Qt::Key_M, Qt::ControlModifier | Qt::AltModifier);
    QTest::keyClick(grid, Qt::Key_M, Qt::ShiftModifier | Qt::AltModifier);
    EXPECT_FALSE(Marks->isMark(2));
    QTest::keyClick(grid, Qt::Key_M, Qt::AltModifier);
    EXPECT_TRUE(Marks->isMark(2));

    Focus(*frame, kGridUsers - 1);
    QTest::keyClick(grid, Qt::Key_Space);
    EXPECT_TRUE(Marks->isMark(kGridUsers));
    EXPECT_EQ(Users->Get_LFDNR(), kGridUsers); // the last row stays

    const QRect cell = grid->visualRect(frame->Model().index(3, 0));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_TRUE(Marks->isMark(4));
    // A right click that toggled like the left one would clear the mark just set, so the mark
    // still being there shows that it does not.
    QTest::mouseClick(grid->viewport(), Qt::RightButton, {}, cell.center());
    EXPECT_TRUE(Marks->isMark(4));
}

TEST_F(GridFrame, HeaderClicksSortOnTheServerAndTheOlderGridCyclesAndKeepsItsRow)
{
    auto *frame = Show<TfraUserGridQG5>(Users.get());
    // Emits the header's signal directly with the logical column, which needs no mouse position.
    frame->GridControl()->horizontalHeader()->sectionClicked(3);
    // German, as the column is declared: no collation of its own.
    EXPECT_FALSE(Users->QuerySlave().OrderByText.contains(QStringLiteral("collate")));
    QStringList names = Names(*frame);
    // Before the click the names ran from F down to A, so an ascending list can only come from a
    // new sort.
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    frame->GridControl()->horizontalHeader()->sectionClicked(3);
    names = Names(*frame);
    EXPECT_TRUE(std::is_sorted(names.rbegin(), names.rend()));
    EXPECT_EQ(frame->OrderByData().at(0).FieldName, QStringLiteral("NAME"));
    EXPECT_TRUE(frame->OrderByData().at(0).Descending);
    delete Frame;
    Frame = nullptr;

    // The first frame left its descending order on the shared object. It is cleared, and fetching
    // in portions is switched on before reopening, so that the older grid does not hold all rows
    // and has to sort on the server.
    Users->OrderBy(TOrderByData{});
    Users->EnableFetchDynamic(20);
    Users->Open();
    auto *older = Show<TfraUserGridQG3>(Users.get());
    older->LoadGridSettings();
    ASSERT_FALSE(older->Model().HoldAllRows());
    Focus(*older, 2);
    const int current = Users->Get_LFDNR();
    QHeaderView *header = older->GridControl()->horizontalHeader();
    // Three clicks make the full cycle, and after each one the object must be back on the user it
    // stood on, although the rows were fetched in a new order.
    for (TGridSortOrder expected : {TGridSortOrder::Ascending, TGridSortOrder::Descending, TGridSortOrder::None}) {
        header->sectionClicked(3);
        EXPECT_EQ(older->Design.View.Columns[3].SortOrder, expected);
        EXPECT_EQ(Users->Get_LFDNR(), current);
    }
    EXPECT_EQ(Users->QuerySlave().OrderByText, Users->DefaultOrderBy());

    // Holding all rows, the grid sorts them itself and the database is not asked.
    older->Model().SetHoldAllRows(true);
    // The count of selects staying the same is the proof that the grid sorted by itself. Two
    // clicks end in descending order, which puts U6 first.
    const int selects = Users->SelectGenerations();
    header->sectionClicked(2);
    header->sectionClicked(2);
    EXPECT_EQ(Users->SelectGenerations(), selects);
    EXPECT_EQ(older->Model().Text(0, 2), QStringLiteral("U6"));
}

// The grid draws its text cells itself, for speed: they must look exactly as
// Qt's own painter draws them, in the styles it draws them for: a name cut
// with "…", an empty cell, right-aligned numbers, umlauts, letters the font
// moves closer ("AV", "Ty", "Wa"), a highlighted row, a row in a colour of
// its own, and the cells left to Qt (the mark boxes, a text of two lines).
TEST_F(GridFrame, ItsCellsLookAsQtsOwnPainterDrawsThem)
{
    Data->Db.Exec(QStringLiteral("update BENUTZER set NAME = 'Müller-Lüdenscheidt Süd' where LFDNR = 2;\n"
                                 "update BENUTZER set NAME = '' where LFDNR = 3;\n"
                                 "update BENUTZER set NAME = 'Zeile eins' || ascii_char(10) || 'zwei' where LFDNR = 4;\n"
                                 "update BENUTZER set NAME = 'Öl Ärmel Übel ß' where LFDNR = 5;\n"
                                 "update BENUTZER set NAME = 'AVATAR Tower WAVE Ty Yo' where LFDNR = 1;\n"
                                 "update BENUTZER set NAME = 'P. Wasser, Kaffee LT \\\\' where LFDNR = 6;"));
    Users->Close();
    Users->Open();
    auto *frame = Show<TfraUserGridQG5>(Users.get());
    QTableView *grid = frame->GridControl();
    grid->setColumnHidden(1, false);
    // Both columns show NAME: at 80 pixels the long names are cut, at 260 there is room to draw
    // them out, so one picture covers both cases.
    grid->setColumnWidth(3, 80);
    grid->setColumnWidth(4, 260);
    Marks->ToggleMark(1);
    frame->Model().RowTextColor = [](int row) { return row == 4 ? QColor(Qt::darkRed) : QColor(); };
    grid->selectionModel()->select(frame->Model().index(1, 2), QItemSelectionModel::Select | QItemSelectionModel::Rows);

    // Kept so that it can be put back after each picture by Qt. The grid must not be left with the
    // delegate declared below, which ends with this test while the frame lives on until TearDown.
    QAbstractItemDelegate *own = grid->itemDelegate();
    ASSERT_TRUE(qobject_cast<TZNGridCellPainter *>(own));
    QStyledItemDelegate qts;
    std::unique_ptr<QStyle> windows(QStyleFactory::create(QStringLiteral("Windows")));
    for (QStyle *style : {grid->style(), windows.get()}) {
        grid->setStyle(style);
        QStyleOptionViewItem plain;
        plain.initFrom(grid);
        plain.widget = grid;
        plain.text = QStringLiteral("Name");
        plain.features = QStyleOptionViewItem::HasDisplay;
        plain.showDecorationSelected = true;
        // Without this the comparison could pass for nothing: a painter that handed every cell
        // over to Qt would of course match Qt's picture.
        EXPECT_TRUE(TZNGridCellPainter::DrawsItself(plain)) << style->name().toStdString();

        grid->setItemDelegate(own);
        const QImage drawn = grid->viewport()->grab().toImage();
        grid->setItemDelegate(&qts);
        const QImage byQt = grid->viewport()->grab().toImage();
        grid->setItemDelegate(own);
        EXPECT_TRUE(drawn == byQt) << style->name().toStdString();
    }
    // Setting a style does not hand over its ownership. The grid has to let go of the Windows
    // style before the pointer above destroys it, because the frame is deleted later.
    grid->setStyle(nullptr);
}

// The row numbers' width is measured once per count of rows: as wide as Qt
// measures it, and wider again once the rows reach two digits.
TEST_F(GridFrame, TheRowNumbersKeepQtsWidthAsTheRowsGrow)
{
    auto *frame = Show<TfraUserGridQG5>(Users.get());
    QHeaderView *rows = frame->GridControl()->verticalHeader();
    // Measures with a fresh header on the same model and font, so no width remembered from an
    // earlier row count can slip into the expected value.
    const auto qtsWidth = [&] {
        QHeaderView measuring(Qt::Vertical);
        measuring.setModel(&frame->Model());
        measuring.setFont(rows->font());
        return measuring.sizeHint().width();
    };
    const int oneDigit = rows->sizeHint().width();
    EXPECT_EQ(oneDigit, qtsWidth());
    // Sorting resets the rows but not their count, so the width has to stay as it was.
    frame->GridControl()->horizontalHeader()->sectionClicked(3);
    EXPECT_EQ(rows->sizeHint().width(), oneDigit);

    QString script;
    for (int i = kGridUsers + 1; i <= 12; ++i)
        script += QStringLiteral("insert into BENUTZER (LFDNR, KUERZEL, NAME) values (%1, 'U%1', 'Name %1');\n").arg(i);
    Data->Db.Exec(script);
    Users->Close();
    Users->Open();
    EXPECT_EQ(frame->Model().rowCount(), 12);
    EXPECT_EQ(rows->sizeHint().width(), qtsWidth());
    EXPECT_GT(rows->sizeHint().width(), oneDigit);
}

TEST_F(GridFrame, LayoutsSurviveCloseAndReopenAndAnUnchangedOlderLayoutIsNotWrittenAgain)
{
    auto *frame = Show<TfraUserGridQG5>(Users.get());
    // moveSection takes positions on the screen and setColumnWidth the column's logical index, so
    // the width still goes to KUERZEL although NAME has moved to the front.
    frame->GridControl()->horizontalHeader()->moveSection(3, 0);
    frame->GridControl()->setColumnWidth(2, 123);
    frame->SaveGridSettings();
    TStringList first;
    UserSetupBin().ReadStringsDef(QStringLiteral("KUNgrdBenutzer"), first);
    EXPECT_EQ(first.Strings(0), QStringLiteral("ShowHyperLink=N"));
    EXPECT_TRUE(first.ToQStringList().contains(QStringLiteral("colKUERZEL.Width=123")));
    delete Frame;
    Frame = nullptr;

    auto *reopened = Show<TfraUserGridQG5>(Users.get());
    reopened->LoadGridSettings();
    // Loading puts the view's own column list into the stored order, so NAME is now the first
    // entry and no longer the fourth.
    EXPECT_EQ(reopened->View()->Columns[0].Name, QStringLiteral("colNAME"));
    reopened->SaveGridSettings();
    TStringList second;
    // The store is opened again before reading, so that the comparison is made with what the
    // second save left behind.
    UserSetupBin().Open();
    UserSetupBin().ReadStringsDef(QStringLiteral("KUNgrdBenutzer"), second);
    EXPECT_EQ(second.ToQStringList(), first.ToQStringList());
    delete Frame;
    Frame = nullptr;

    // The older grid: the first close writes, an unchanged one does not.
    auto *older = Show<TfraUserGridQG3>(Users.get());
    older->LoadGridSettings();
    older->SaveGridSettings();
    EXPECT_EQ(StoredLayouts(QStringLiteral("KUNgrdBenutzer")), 1);
    older->LoadGridSettings();
    // Removes the row behind the frame's back. If the unchanged layout were written again, the row
    // would reappear and the count would be 1.
    Data->Db.Exec(QStringLiteral("delete from SETUPBIN where SCHLUESSEL = 'KUNgrdBenutzer';"));
    older->SaveGridSettings();
    EXPECT_EQ(StoredLayouts(QStringLiteral("KUNgrdBenutzer")), 0);
    older->GridControl()->setColumnWidth(3, 222);
    // The row was deleted by plain SQL, so the store is opened again before the changed width is
    // saved.
    UserSetupBin().Open();
    older->SaveGridSettings();
    EXPECT_EQ(StoredLayouts(QStringLiteral("KUNgrdBenutzer")), 1);
}

TEST_F(GridFrame, TheOlderGridAsksItsAutoSearchHookWhetherTypingSearches)
{
    auto *older = Show<TfraUserGridQG3>(Users.get());
    older->Mark = nullptr; // the space key is the search's then
    older->LoadGridSettings();
    QTableView *grid = older->GridControl();
    grid->setFocus();
    grid->selectionModel()->setCurrentIndex(older->Model().index(0, 3), QItemSelectionModel::NoUpdate);
    QList<bool> offered;
    // The hook gets the grid's own proposal by reference and may overrule it. It is asked for
    // every key, hence six calls for the six characters of "name d".
    older->OnIsAutoSearch = [&](QObject *sender, bool &autoSearch) {
        EXPECT_EQ(sender, grid);
        offered << autoSearch;
        autoSearch = false;
    };
    QTest::keyClicks(grid, QStringLiteral("name d"));
    EXPECT_EQ(offered.size(), 6);
    EXPECT_TRUE(offered.front());
    EXPECT_TRUE(older->SearchText().isEmpty());

    // The hook may also switch it on for a view that has it off.
    older->Design.View.IncSearch = false;
    older->OnIsAutoSearch = [](QObject *, bool &autoSearch) { autoSearch = true; };
    QTest::keyClicks(grid, QStringLiteral("name d"));
    EXPECT_EQ(older->SearchText(), QStringLiteral("name d"));
    // The typed text finds 'Name D' in spite of the small letters, and that name belongs to user
    // 3.
    EXPECT_EQ(Users->Get_LFDNR(), 3);
}

TEST_F(GridFrame, FreeFieldCaptionsComeFromTheCompanySettings)
{
    SysSetup().WriteString(QStringLiteral("KunFreifeld3"), QStringLiteral("Branche"));
    auto *frame = Show<TfraUserGridQG5>(Users.get());
    frame->LabelFreifeld(QStringLiteral("Kun"));
    // Columns 3 and 4 both show the field NAME, yet only colKUNFREIFELD3 takes the new caption.
    // The column's name decides, not its field.
    EXPECT_EQ(frame->Model().headerData(4, Qt::Horizontal).toString(), QStringLiteral("Branche"));
    EXPECT_EQ(frame->Model().headerData(3, Qt::Horizontal).toString(), QStringLiteral("NAME"));
}

TEST_F(GridFrame, TheExportHookGetsACloneThatGoesBackToThePoolAlsoWhenTheHookRaises)
{
    Users->Set_FltFilter(QStringLiteral("LFDNR > 1"));
    Users->OrderBy({TOrderByFieldData{QStringLiteral("NAME"), true}});
    Users->Open();
    auto *frame = Show<TfraUserGridQG5>(Users.get());
    // The filter leaves the users 2 to 6, and the current row is put away from the first one, so
    // that a hook moving the original object would be noticed.
    Focus(*frame, 2);
    const int current = Users->Get_LFDNR();
    TZNDBObject *given = nullptr;
    // The hook holds references to locals of this test, so the previous one is kept and put back
    // as soon as the call is over.
    const auto previous = SetShowExportDialog([&](TZNDBObject *source, TDataSet *, TfraGridBase &) {
        given = source;
        EXPECT_NE(source, Users.get());
        EXPECT_EQ(source->FltFilter(), QStringLiteral("LFDNR > 1"));
        EXPECT_EQ(source->QuerySlave().OrderByText, Users->QuerySlave().OrderByText);
        // Opening and then raising is the hard case: the clone is in use when the exception passes
        // through the frame, and the original must still stand on its row.
        source->Open();
        throw Exception(QStringLiteral("Assistent abgebrochen"));
    });
    EXPECT_THROW(frame->PopupMenuExportClick(), Exception);
    SetShowExportDialog(previous);
    EXPECT_EQ(Users->Get_LFDNR(), current);
    EXPECT_EQ(RightsAsked, QList<int>{59});
    // Back in the pool: the next object of the class is the clone.
    TZNObjHandle<TBenutzer> next = TBenutzer::GetObjHandle();
    EXPECT_EQ(static_cast<TZNDBObject *>(next.get()), given);
}

} // namespace
