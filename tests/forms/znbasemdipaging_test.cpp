// Paging of a list window over 250 rows of a company database: the question
// above the threshold, automatic pages, the cursor record, the fallback when
// the free filter breaks the count, the filter list and free filter kept per
// user across windows, the page dialog and the status panel.

#include "filtercondition.h"
#include "schemasupport/tableclasstestdb.h"

#include "base/stringlist.h"
#include "base/zdmsgboxscript.h"
#include "db/vavoraror.h"
#include "forms/znbasemdifrm.h"
#include "forms/znfiltertree.h"
#include "forms/znformrights.h"
#include "forms/znopenpagedlg.h"
#include "forms/znstatusbar.h"
#include "schema/btobj_system.h"
#include "schema/btsetupbinobj.h"
#include "schema/setupstores.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSlider>
#include <QSpinBox>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

constexpr int kPagingUser = -5;
constexpr int kPagingList = 7;
const QString kPagingFilterKey = QStringLiteral("TestListeFlt");
const QString kPagingZNFilterKey = QStringLiteral("TestListeZNFilter");

// A list of the saved filters of one user and list kind: its own filter value
// (the list kind) travels in the filter list beside the paging state, and the
// filter list and free filter are kept from one window to the next.
class TfrmFilterListe : public TfrmZNBaseMDI {
    Q_OBJECT
public:
    TZNObjHandle<TFilterdata> Filters;
    int FilterID = kPagingList;
    QLabel *lblPage = nullptr;
    QPushButton *btnFilter = nullptr;

    void SetFilter() override
    {
        TfrmZNBaseMDI::SetFilter();
        Filters->Set_FltBenutzerLfdnr(kPagingUser);
        Filters->Set_FltFilterID(FilterID);
    }
    void WriteToFilterList(TStringList &list) const override
    {
        TfrmZNBaseMDI::WriteToFilterList(list);
        list.SetValues(QStringLiteral("FilterID"), QString::number(FilterID));
    }
    void ReadFromFilterList(const TStringList &list) override
    {
        TfrmZNBaseMDI::ReadFromFilterList(list);
        if (const QString id = list.Values(QStringLiteral("FilterID")); !id.isEmpty())
            FilterID = id.toInt();
    }
    void OpenMDIForm(qint64 lfdnr) override
    {
        AutoPage = true;
        OpenActiveZNDBObj(true, 0, lfdnr);
    }

protected:
    void StartCreate() override
    {
        TfrmZNBaseMDI::StartCreate();
        Filters = TFilterdata::GetObjHandle();
        ActiveZNDBObj = Filters.get();
        lblPage = new QLabel(this);
        PageLabel = lblPage;
        btnFilter = new QPushButton(QStringLiteral("Filter"), this);
        SetupZNFilter(*ActiveZNDBObj, btnFilter);
        ReadFilter(kPagingFilterKey);
        ReadZNFilter(kPagingZNFilterKey);
    }
    void StartDestroy() override
    {
        WriteFilter(kPagingFilterKey);
        WriteZNFilter(kPagingZNFilterKey);
        ActiveZNDBObj = nullptr;
        TfrmZNBaseMDI::StartDestroy();
    }
};

// The LFDNRs of the rows the object holds, in order.
QList<int> PagingRows(TZNDBObject &object)
{
    QList<int> rows;
    for (object.First(); !object.Eof(); object.Next())
        rows << object.Get_LFDNR();
    return rows;
}

QList<int> PagingRange(int first, int last)
{
    QList<int> rows;
    for (int lfdnr = first; lfdnr <= last; ++lfdnr)
        rows << lfdnr;
    return rows;
}

// A free-filter condition on a column of FILTERDATA.
TFilterItems PagingCondition(const QString &field, TFilterOP op, const QString &value)
{
    return OneTextCondition(QStringLiteral("FILTERDATA"), field, op, value);
}

class ListPaging : public ::testing::Test {
protected:
    void SetUp() override
    {
        Data = std::make_unique<TTableClassDatabase>();
        Data->Db.Exec(QStringLiteral(
            "insert into BENUTZER (LFDNR, KUERZEL, NAME) values (-5, 'ABC', 'Anwender');\n"
            "execute block as declare i integer = 1; begin while (i <= 250) do begin "
            "insert into FILTERDATA (LFDNR, BENUTZERLFDNR, FILTERID, BEZEICHNUNG, MODUS) "
            "values (:i, -5, 7, 'Filter ' || lpad(:i, 3, '0'), 30); i = i + 1; end end;\n"));
        CreateSetupStores(Data->Provider(), QStringLiteral("ABC"), Data->Generator.get());
        SetFormRightCheck([](int) { return true; });
        Window = MakeWindow();
    }
    void TearDown() override
    {
        Window.reset();
        SetFormRightCheck(nullptr);
        FreeSetupStores();
        Data.reset();
    }

    static TFormPtr<TfrmFilterListe> MakeWindow() { return MakeBaseForm<TfrmFilterListe>(); }
    QString PageText() const { return Window->lblPage->text(); }
    TZNDBObject &Object() const { return *Window->ActiveZNDBObj; }

    std::unique_ptr<TTableClassDatabase> Data;
    TFormPtr<TfrmFilterListe> Window;
};

TEST_F(ListPaging, AboveTheThresholdTheUserIsAskedBeforeAllRowsAreFetched)
{
    TScriptedAnswerer answers;
    answers.Answer(mrNo, QStringLiteral("Es wurden 250 Einträge gefunden.\r\nDas Anzeigen dieser Menge"));
    Window->OpenActiveZNDBObj(true, 0, 0);
    EXPECT_EQ(Window->RecordCount, 250);
    EXPECT_TRUE(Object().Get_Active());
    EXPECT_TRUE(PagingRows(Object()).isEmpty());

    // No with a cursor record: that record alone.
    Object().Close();
    answers.Answer(mrNo, QStringLiteral("250 Einträge"));
    Window->OpenActiveZNDBObj(true, 42, 0);
    EXPECT_EQ(PagingRows(Object()), QList<int>({42}));

    answers.Answer(mrYes, QStringLiteral("250 Einträge"));
    Window->OpenActiveZNDBObj(true, 0, 0);
    EXPECT_EQ(PagingRows(Object()), PagingRange(1, 250));
    EXPECT_EQ(PageText(), QStringLiteral("250 Datensätze gefunden"));
    EXPECT_EQ(Window->PageRows, 0);
    EXPECT_EQ(answers.Remaining(), 0);
    // Without pages the object holds no limit: the next open counts and reads every row.
    EXPECT_EQ(Object().FltMaxRows(), 0);
    EXPECT_EQ(Object().FltStartRow(), 0);
}

TEST_F(ListPaging, AutoPageFetchesPagesOfTheThresholdAndClampsASavedPage)
{
    Window->AutoPage = true;
    Window->OpenActiveZNDBObj(true, 0, 0);
    EXPECT_EQ(PageText(), QStringLiteral("1 - 200 von 250 Datensätzen (Seite 1 von 2)"));
    EXPECT_EQ(PagingRows(Object()), PagingRange(1, 200));
    // The window's page actions follow the page.
    Window->UpdateActions();
    EXPECT_FALSE(Window->actFltOpenPrev->isEnabled());
    EXPECT_TRUE(Window->actFltOpenNext->isEnabled());

    Window->actFltOpenNext->trigger();
    EXPECT_EQ(PageText(), QStringLiteral("201 - 250 von 250 Datensätzen (Seite 2 von 2)"));
    EXPECT_EQ(PagingRows(Object()), PagingRange(201, 250));
    Window->UpdateActions();
    EXPECT_TRUE(Window->actFltOpenFirst->isEnabled());
    EXPECT_FALSE(Window->actFltOpenLast->isEnabled());

    // A page saved when there were more rows: the last page now.
    Window->PageRows = 100;
    Window->Page = 9;
    Window->OpenActiveZNDBObj(true, 0, 0);
    EXPECT_EQ(Window->Page, 2);
    EXPECT_EQ(PageText(), QStringLiteral("201 - 250 von 250 Datensätzen (Seite 3 von 3)"));
    Window->actFltOpenFirst->trigger();
    EXPECT_EQ(PagingRows(Object()), PagingRange(1, 100));

    // No rows at all.
    Window->FilterID = kPagingList + 1;
    Window->OpenActiveZNDBObj(true, 0, 0);
    EXPECT_EQ(Window->RecordCount, 0);
    EXPECT_EQ(PageText(), QStringLiteral("-"));
}

TEST_F(ListPaging, ACursorRecordOutsideThePageOpensAlone)
{
    Window->AutoPage = true;
    struct Case {
        qint64 cursor;
        qint64 lfdnr;
        QString text;
        QList<int> rows;
        qint64 count;
    };
    const QString firstPage = QStringLiteral("1 - 200 von 250 Datensätzen (Seite 1 von 2)");
    const Case cases[] = {
        {150, 0, firstPage, PagingRange(1, 200), 250},           // on the page: made current
        {230, 0, QStringLiteral("Einzeldatensatz"), {230}, 1},   // on the next page
        {9999, 0, firstPage, PagingRange(1, 200), 250},          // nowhere: the list on its first row
        {0, 77, QStringLiteral("Einzeldatensatz"), {77}, 1},     // asked for alone
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.cursor + c.lfdnr);
        Window->PageRows = 0;
        Window->OpenActiveZNDBObj(true, c.cursor, c.lfdnr);
        EXPECT_EQ(PageText(), c.text);
        EXPECT_EQ(Window->RecordCount, c.count);
        if (c.cursor == 150) {
            EXPECT_EQ(Object().Get_LFDNR(), 150);
        }
        EXPECT_EQ(PagingRows(Object()), c.rows);
        if (c.text != firstPage) {
            EXPECT_EQ(Window->PageRows, 0);
        }
    }
}

// A list read in packets finds the record its user left by the record's
// key: among the rows read, else at the list's end (read from there), else
// alone; a record gone leaves the list on its first row. It reads no
// packet on the way to the record.
TEST_F(ListPaging, TheCursorRecordIsFoundByItsKeyNotByReadingOn)
{
    Object().EnableFetchDynamic(20);
    Object().OrderBy({Object().FindField(QStringLiteral("LFDNR"))}, false);
    const QString all = QStringLiteral("250 Datensätze gefunden");
    const struct {
        qint64 cursor, current;
        QString text;
        int rowsRead;
    } cases[] = {
        {5, 5, all, 20},                                   // in the first packet
        {249, 249, all, 20},                               // in the last: the list read from its end
        {120, 120, QStringLiteral("Einzeldatensatz"), 1},  // between them: alone
        {9999, 1, all, 20},                                // gone: the list on its first row
    };
    TScriptedAnswerer answers;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.cursor);
        answers.Answer(mrYes, QStringLiteral("Es wurden 250 Einträge gefunden."));
        Window->OpenActiveZNDBObj(true, c.cursor, 0);
        EXPECT_EQ(Object().Get_LFDNR(), c.current);
        EXPECT_EQ(PageText(), c.text);
        EXPECT_EQ(Object().WorkDataset().RecordCount(), c.rowsRead);
    }
    EXPECT_EQ(answers.Remaining(), 0);
}

TEST_F(ListPaging, ACountTheFreeFilterBreaksIsRetriedWithoutIt)
{
    Window->AutoPage = true;
    Window->ZNFilter()->SetFilterItems(PagingCondition(QStringLiteral("NOSUCHCOLUMN"), foEq, QStringLiteral("x")));
    Window->UpdateFilterControl();
    EXPECT_EQ(Window->btnFilter->palette().color(QPalette::ButtonText), QColor(Qt::red));

    TScriptedAnswerer answers;
    answers.Answer(mrOk, QStringLiteral("durch einen fehlerhaften Filter verursacht worden sein"));
    Window->OpenActiveZNDBObj(true, 0, 0);
    EXPECT_EQ(answers.Remaining(), 0);
    EXPECT_EQ(Window->RecordCount, 250);
    EXPECT_EQ(PagingRows(Object()).size(), 200);
    // Switched off, not lost.
    EXPECT_FALSE(Window->ZNFilterOn());
    EXPECT_EQ(Window->ZNFilter()->FilterItems().Count(), 1);
    EXPECT_NE(Window->btnFilter->palette().color(QPalette::ButtonText), QColor(Qt::red));

    // Without a free filter the error reaches the caller.
    Object().Set_FltFilter(QStringLiteral("NOSUCHCOLUMN = 1"));
    EXPECT_ANY_THROW(Window->OpenActiveZNDBObj(false, 0, 0));
}

TEST_F(ListPaging, PagingStateFilterValuesAndTheFreeFilterSurviveARestart)
{
    Window->PageRows = 200;
    Window->Page = 1;
    Window->FilterID = kPagingList;
    Window->ZNFilter()->SetFilterItems(
        PagingCondition(QStringLiteral("BEZEICHNUNG"), foBegins, QStringLiteral("Filter 1")));
    Window.reset(); // writes both into the user's store

    Window = MakeWindow();
    EXPECT_EQ(Window->PageRows, 200);
    EXPECT_EQ(Window->Page, 1);
    EXPECT_TRUE(Window->ZNFilterOn());
    EXPECT_EQ(Window->btnFilter->palette().color(QPalette::ButtonText), QColor(Qt::red));
    Window->OpenActiveZNDBObj(true, 0, 0);
    // Filter 100 to Filter 199; the saved page 2 no longer exists.
    EXPECT_EQ(PageText(), QStringLiteral("1 - 100 von 100 Datensätzen (Seite 1 von 1)"));
    EXPECT_EQ(PagingRows(Object()), PagingRange(100, 199));

    // Clearing the filter reopens the whole list.
    TScriptedAnswerer answers;
    Window->FltClear();
    EXPECT_EQ(PageText(), QStringLiteral("1 - 200 von 250 Datensätzen (Seite 1 von 2)"));
}

TEST_F(ListPaging, StoredFilterTextsThatCannotBeReadGiveTheUnfilteredList)
{
    Window.reset();
    struct Case {
        QString list;
        qint64 pageRows;
        qint64 page;
    };
    const Case cases[] = {
        {QStringLiteral("PageRows=abc,Page=-3"), 0, 0},
        {QStringLiteral("Page=1"), 0, 1},
        {QStringLiteral("\"PageRows=300,Page"), 0, 0},
        {QString(), 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.list.toStdString());
        UserSetupBin().WriteString(kPagingFilterKey, c.list);
        UserSetupBin().WriteString(kPagingZNFilterKey, QStringLiteral("Count=kaputt"));
        TScriptedAnswerer answers;
        answers.Answer(mrOk, QStringLiteral("Der gespeicherte Filter konnte nicht gelesen werden."));
        Window = MakeWindow();
        EXPECT_EQ(answers.Remaining(), 0);
        EXPECT_EQ(Window->PageRows, c.pageRows);
        EXPECT_EQ(Window->Page, c.page);
        EXPECT_FALSE(Window->ZNFilterOn());
        Window->AutoPage = true;
        Window->FilterID = kPagingList;
        Window->OpenActiveZNDBObj(true, 0, 0);
        EXPECT_EQ(Window->RecordCount, 250);
        Window.reset();
    }
}

TEST_F(ListPaging, TheSavedFilterTreeCarriesTheFilterList)
{
    TZNFilterTree tree;
    Window->SetupZNFilterTree(tree);
    EXPECT_EQ(tree.ZNFilter, Window->ZNFilter());
    EXPECT_TRUE(tree.SingleClickOpen);
    EXPECT_TRUE(tree.TreeReadOnly);

    TZNFilterTreeNode node;
    Window->PageRows = 100;
    tree.OnData(tree, node, ftoStoreToNode);
    EXPECT_EQ(node.FilterData, QStringLiteral("PageRows=100,Page=0,FilterID=7"));
    node.FilterData = QStringLiteral("PageRows=0,Page=0,FilterID=8");
    tree.OnData(tree, node, ftoLoadFromNode);
    EXPECT_EQ(Window->FilterID, 8);
    tree.OnData(tree, node, ftoOpen);
    EXPECT_EQ(PageText(), QStringLiteral("-"));
}

TEST_F(ListPaging, AReusedWindowShowsItsOpenObjectWithoutFetchingAgain)
{
    TfrmFilterListe *window = GetMDIForm<TfrmFilterListe>(nullptr);
    ASSERT_TRUE(window);
    const auto closeWindow = qScopeGuard([window] {
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    });
    EXPECT_EQ(window->lblPage->text(), QStringLiteral("1 - 200 von 250 Datensätzen (Seite 1 von 2)"));
    int shown = 0;
    window->ActiveZNDBObj->OnData = [&shown](TZNDBObject &) { ++shown; };
    const int opens = ZNDBObjectCounters().Opens;
    EXPECT_EQ(GetMDIForm<TfrmFilterListe>(nullptr), window);
    EXPECT_EQ(ZNDBObjectCounters().Opens, opens);
    EXPECT_EQ(shown, 1);
    // A record asked for by the caller is opened alone all the same.
    EXPECT_EQ(GetMDIForm<TfrmFilterListe>(nullptr, 0, 12), window);
    EXPECT_EQ(PagingRows(*window->ActiveZNDBObj), QList<int>({12}));
    EXPECT_EQ(window->lblPage->text(), QStringLiteral("Einzeldatensatz"));
}

TEST_F(ListPaging, ThePageDialogCouplesItsEditsAndTrackBars)
{
    TFormPtr<TfrmOpenPageDlg> dialog = CreateBaseForm<TfrmOpenPageDlg>();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Seitenweise öffnen"));
    dialog->Prepare(1000, 0, 200, 2);
    EXPECT_TRUE(dialog->lblRecordcount->text().startsWith(QStringLiteral("Es wurden 1.000 Datensätze gefunden.")));
    EXPECT_EQ(dialog->grpPageRows->title(), QStringLiteral("Datensätze pro Seite (das entspricht 5 Seiten)"));
    EXPECT_EQ(dialog->edtStartPage->value(), 3);
    EXPECT_EQ(dialog->tbStartPage->value(), 3);
    EXPECT_EQ(dialog->tbPageRows->value(), 200);

    dialog->tbPageRows->setValue(500);
    EXPECT_EQ(dialog->edtPageRows->text(), QStringLiteral("500"));
    EXPECT_EQ(dialog->grpPageRows->title(), QStringLiteral("Datensätze pro Seite (das entspricht 2 Seiten)"));
    EXPECT_EQ(dialog->edtStartPage->maximum(), 2);
    EXPECT_EQ(dialog->tbStartPage->value(), 2);

    // Outside the track bar's range the bar stays; no number: the default rows.
    dialog->edtPageRows->setText(QStringLiteral("50"));
    EXPECT_EQ(dialog->tbPageRows->value(), 500);
    EXPECT_EQ(dialog->PageRows(), 50);
    dialog->edtPageRows->setText(QStringLiteral("viele"));
    EXPECT_EQ(dialog->PageRows(), 200);
    EXPECT_EQ(dialog->LastPage(), 4);
    dialog->tbStartPage->setValue(4);
    EXPECT_EQ(dialog->edtStartPage->value(), 4);
    EXPECT_TRUE(dialog->Finish(true));
    EXPECT_EQ(dialog->StartPage(), 3);
}

TEST_F(ListPaging, ThePageDialogOfTheWindowKeepsOrChangesThePage)
{
    Window->PageRows = 100;
    Window->Page = 2;
    Window->OpenActiveZNDBObj(true, 0, 0);
    // The dialog answered by its buttons while it runs modally.
    const auto press = [](const std::function<QPushButton *(TfrmOpenPageDlg &)> &button, int *startField = nullptr) {
        QTimer::singleShot(0, [button, startField] {
            auto *dialog = qobject_cast<TfrmOpenPageDlg *>(QApplication::activeModalWidget());
            ASSERT_TRUE(dialog);
            if (startField)
                *startField = dialog->edtStartPage->value();
            button(*dialog)->click();
        });
    };
    int startField = 0;
    press([](TfrmOpenPageDlg &d) { return d.btnShowPage; }, &startField);
    Window->FltOpenPage();
    EXPECT_EQ(startField, 3);
    EXPECT_EQ(Window->Page, 2);
    EXPECT_EQ(PageText(), QStringLiteral("201 - 250 von 250 Datensätzen (Seite 3 von 3)"));

    press([](TfrmOpenPageDlg &d) { return d.btnShowAll; });
    Window->FltOpenPage();
    EXPECT_EQ(Window->PageRows, 0);
    EXPECT_EQ(PageText(), QStringLiteral("250 Datensätze gefunden"));
    EXPECT_EQ(PagingRows(Object()).size(), 250);

    // Cancel on a closed object leaves it open and empty.
    Object().Close();
    press([](TfrmOpenPageDlg &d) { return d.btnCancel; });
    Window->FltOpenPage();
    EXPECT_TRUE(Object().Get_Active());
    EXPECT_TRUE(PagingRows(Object()).isEmpty());
}

TEST(ListStatusBar, TheTextGoesToThePanelOrIsKeptWhileTheDiagnosisSwitchIsOn)
{
    QLabel panel;
    MainStatusPanel() = &panel;
    const auto restore = qScopeGuard([] {
        MainStatusPanel() = nullptr;
        DGS().dbgStatusbar = false;
        KeptStatusText().clear();
    });
    TfrmZNBaseMDI::StatusBar(QStringLiteral("Suche läuft"));
    EXPECT_EQ(panel.text(), QStringLiteral("Suche läuft"));
    DGS().dbgStatusbar = true;
    TfrmZNBaseMDI::StatusBar(QStringLiteral("Fertig"));
    EXPECT_EQ(panel.text(), QStringLiteral("Suche läuft"));
    EXPECT_EQ(KeptStatusText(), QStringLiteral("Fertig"));
}

} // namespace

#include "znbasemdipaging_test.moc"
