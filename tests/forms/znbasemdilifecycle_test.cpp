// The life of list windows in a main window: two lists pick a record for
// each other and close, leaving their places, grid layouts and window states
// stored; stored places that cannot be used; closing with a pending edit;
// dialogs on table objects; activation and the task-bar button.

#include "filtercondition.h"
#include "formssupport/listwindowhost.h"

#include "base/zdappexception.h"
#include "base/zddataset.h"
#include "base/zdmsgboxscript.h"
#include "controls/zdtaskbutton.h"
#include "db/vavoraror.h"
#include "db/zndbobject.h"
#include "db/znleakpool.h"
#include "db/znpoolobject.h"
#include "schema/btobj_system.h"
#include "schema/btsetupbinobj.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"

#include <QBoxLayout>
#include <QFile>
#include <QMdiSubWindow>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class ListWindowLife : public ::testing::Test {
protected:
    void SetUp() override
    {
        StubJournal().clear();
        Host.AddUser(-5, QStringLiteral("ABC"));
        Host.AddUser(-6, QStringLiteral("XYZ"));
        PreviousHandler = SetApplicationExceptionHandler([this](const std::exception_ptr &error) {
            try {
                std::rethrow_exception(error);
            } catch (const std::exception &e) {
                Reported << QString::fromUtf8(e.what());
            }
        });
    }
    void TearDown() override
    {
        Host.CloseAll();
        SetApplicationExceptionHandler(PreviousHandler);
        DGS().dbgWindows = false;
    }

    static QMdiSubWindow *Sub(TfrmZNBaseMDI *window) { return qobject_cast<QMdiSubWindow *>(window->PlacementFrame()); }
    static TfraStubGrid *Grid(TfrmZNBaseMDI *window) { return static_cast<TfraStubGrid *>(window->ActiveGridFrame); }
    QVariant Db(const QString &sql) { return Host.Data->Db.Value(sql); }

    TListWindowHost Host;
    QStringList Reported;
    TApplicationExceptionHandler PreviousHandler;
};

TEST_F(ListWindowLife, TwoListsPickARecordForEachOtherAndLeaveTheirStateStored)
{
    DGS().dbgWindows = true;
    TfrmStubBenutzer *users = GetMDIForm<TfrmStubBenutzer>(nullptr);
    ASSERT_TRUE(users);
    EXPECT_EQ(Grid(users)->Loads, 1);
    // The users' list asks the versions' list for a record.
    TfrmStubVersionen *versions = GetMDIForm<TfrmStubVersionen>(users);
    versions->Auswahl(users);
    EXPECT_FALSE(users->isEnabled());
    versions->ActiveZNDBObj->First();
    const int version = versions->ActiveZNDBObj->Get_LFDNR();
    versions->ChooseSelection();
    TListWindowHost::FlushClosedWindows();
    EXPECT_TRUE(users->isEnabled());
    EXPECT_EQ(StubJournal().filter(QStringLiteral("wählt")),
              QStringList({QStringLiteral("frmStubBenutzer wählt %1").arg(version)}));

    // And the other way round: a new versions' list takes the open users' list.
    versions = GetMDIForm<TfrmStubVersionen>(nullptr);
    EXPECT_EQ(GetMDIForm<TfrmStubBenutzer>(versions, 0, -6), users);
    users->Auswahl(versions);
    Sub(users)->setGeometry(40, 30, 320, 240);
    const QSize usersSize = users->size();
    Grid(users)->ColumnWidth = 99;
    users->RecordCount = 250;
    users->PageRows = 200;
    users->Page = 1;
    users->LastPage = 1;
    TZNDBObject *parkedRows = users->ActiveZNDBObj;
    users->ChooseSelection();
    TListWindowHost::FlushClosedWindows();
    EXPECT_EQ(StubJournal().last(), QStringLiteral("frmStubVersionen wählt -6"));
    const QString log = [] {
        QFile file(DGS().LogFileName());
        return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
    }();
    EXPECT_TRUE(log.contains(QStringLiteral("<Auswahl")) && log.contains(QStringLiteral("Formular=\"TfrmStubBenutzer\""))
                && log.contains(QStringLiteral("Lfdnr=\"-6\"")))
        << log.toStdString();
    versions->close();
    TListWindowHost::FlushClosedWindows();

    // Stored: the place of the users' list, its grid layout; parked: its
    // object, frame and paging state. The versions' object went back.
    EXPECT_EQ(UserSetup().ReadStringDef(QStringLiteral("frmStubBenutzer"), QString()),
              QStringLiteral("40;30;%1;%2").arg(usersSize.width()).arg(usersSize.height()));
    TStringList layout;
    UserSetupBin().ReadStringsDef(QStringLiteral("frmStubBenutzergrdListe"), layout);
    ASSERT_EQ(layout.Count(), 1);
    EXPECT_EQ(layout[0], QStringLiteral("99"));
    const TFormularPoolObject *parked = ParkedFPO(TFPOStubBenutzer::PoolID);
    ASSERT_TRUE(parked);
    EXPECT_TRUE(parked->GridFrame && !parked->GridFrame->parent());
    EXPECT_EQ(LeakPoolObjects(), std::vector<TZNDBObject *>({parkedRows}));

    // The next users' list takes it all back, at its place, without a new
    // read and without loading the layout again.
    const int opens = ZNDBObjectCounters().Opens;
    users = GetMDIForm<TfrmStubBenutzer>(nullptr);
    EXPECT_EQ(users->ActiveZNDBObj, parkedRows);
    EXPECT_EQ(Grid(users)->Loads, 1);
    EXPECT_EQ(Grid(users)->ColumnWidth, 99);
    EXPECT_EQ(ZNDBObjectCounters().Opens, opens);
    EXPECT_EQ(users->ActiveZNDBObj->Get_LFDNR(), -6);
    EXPECT_EQ((std::vector<qint64>{users->RecordCount, users->PageRows, users->Page, users->LastPage}),
              (std::vector<qint64>{250, 200, 1, 1}));
    EXPECT_EQ(Sub(users)->pos(), QPoint(40, 30));
    EXPECT_EQ(users->size(), usersSize);
    EXPECT_EQ(ParkedFPO(TFPOStubBenutzer::PoolID), nullptr);

    Host.CloseAll();
    FreeBTPool();
    EXPECT_TRUE(LeakPoolObjects().empty());
}

// The free-filter condition "short code begins with" on the users.
TFilterItems LifeKuerzelBegins(const QString &prefix)
{
    return OneTextCondition(QStringLiteral("BENUTZER"), QStringLiteral("KUERZEL"), foBegins, prefix);
}

QString LifePageText(qint64 first, qint64 last, qint64 count, qint64 page, qint64 pages)
{
    return QStringLiteral("%1 - %2 von %3 Datensätzen (Seite %4 von %5)")
        .arg(first)
        .arg(last)
        .arg(count)
        .arg(page)
        .arg(pages);
}

TEST_F(ListWindowLife, PagedAndFilteredListsPickForEachOtherAndTheNextWindowsReadTheirStateBack)
{
    // 25 users U01..U25 of this program, five (U26..U30) of the mail product.
    for (int i = 1; i <= 30; ++i)
        Host.AddUser(-100 - i, QStringLiteral("U%1").arg(i, 2, 10, QLatin1Char('0')), i <= 25 ? 1 : 16);
    // Rows enough for pages of the table versions, and some of another application.
    Host.Data->Db.Exec(QStringLiteral(
        "execute block as declare i integer = 1; begin while (i <= 25) do begin "
        "insert into TABLEVERSIONS (LFDNR, APPLICATION, TABLENAME) values (gen_id(GEN_LFDNR, 1), "
        "iif(:i <= 20, 'BTKV', 'ANDERE'), 'STUB' || lpad(:i, 2, '0')); i = i + 1; end end"));
    const int versionRows =
        Db(QStringLiteral("select count(*) from TABLEVERSIONS where upper(APPLICATION) = 'BTKV'")).toInt();
    ASSERT_GT(versionRows, 2 * TfrmStubList::StubPageRows);
    ASSERT_LT(versionRows, Db(QStringLiteral("select count(*) from TABLEVERSIONS")).toInt());
    const qint64 versionPages = (versionRows + TfrmStubList::StubPageRows - 1) / TfrmStubList::StubPageRows;

    // The users' list: paged, then filtered by its own value and the free filter.
    TfrmStubBenutzer *users = GetMDIForm<TfrmStubBenutzer>(nullptr);
    ASSERT_TRUE(users);
    EXPECT_EQ(users->PageRows, TfrmStubList::StubPageRows);
    EXPECT_GT(users->RecordCount, 30);
    users->FilterValue = QStringLiteral("1");
    users->ZNFilter()->SetFilterItems(LifeKuerzelBegins(QStringLiteral("U")));
    users->FltSuche();
    EXPECT_EQ(users->lblPage->text(), LifePageText(1, 10, 25, 1, 3));
    users->ShowNextPage();
    EXPECT_EQ(users->lblPage->text(), LifePageText(11, 20, 25, 2, 3));

    // It asks the versions' list, paged to its second page, for a record.
    TfrmStubVersionen *versions = GetMDIForm<TfrmStubVersionen>(users);
    versions->FilterValue = QStringLiteral("btkv");
    versions->FltSuche();
    versions->UpdateActions();
    versions->actFltOpenNext->trigger();
    EXPECT_EQ(versions->lblPage->text(), LifePageText(11, 20, versionRows, 2, versionPages));
    versions->Auswahl(users);
    versions->ActiveZNDBObj->Last();
    const qint64 version = versions->ActiveZNDBObj->Get_LFDNR();
    Sub(versions)->move(70, 50);
    versions->ChooseSelection();
    TListWindowHost::FlushClosedWindows();
    EXPECT_EQ(StubJournal().filter(QStringLiteral("wählt")),
              QStringList({QStringLiteral("frmStubBenutzer wählt %1").arg(version)}));

    // A new versions' list reads its page and value back and asks the users'
    // list, which comes back as it was, without reading again.
    versions = GetMDIForm<TfrmStubVersionen>(nullptr);
    EXPECT_EQ(versions->FilterValue, QStringLiteral("btkv"));
    EXPECT_EQ(versions->lblPage->text(), LifePageText(11, 20, versionRows, 2, versionPages));
    EXPECT_EQ(Sub(versions)->pos(), QPoint(70, 50));
    const int opens = ZNDBObjectCounters().Opens;
    EXPECT_EQ(GetMDIForm<TfrmStubBenutzer>(versions), users);
    EXPECT_EQ(ZNDBObjectCounters().Opens, opens);
    users->Auswahl(versions);
    users->ActiveZNDBObj->First();
    const qint64 user = users->ActiveZNDBObj->Get_LFDNR();
    EXPECT_TRUE(QStringLiteral("U11 U12 U13 U14 U15 U16 U17 U18 U19 U20")
                    .contains(static_cast<TBenutzer *>(users->ActiveZNDBObj)->Get_KUERZEL().trimmed()));
    Sub(users)->move(20, 10);
    // Choosing saves the record's pending edit first.
    ASSERT_TRUE(users->DoEdit());
    static_cast<TBenutzer *>(users->ActiveZNDBObj)->Set_NAME(QStringLiteral("Gewählt"));
    users->ChooseSelection();
    TListWindowHost::FlushClosedWindows();
    EXPECT_EQ(StubJournal().last(), QStringLiteral("frmStubVersionen wählt %1").arg(user));
    EXPECT_EQ(Db(QStringLiteral("select NAME from BENUTZER where LFDNR = %1").arg(user)).toString(),
              QStringLiteral("Gewählt"));
    versions->close();
    TListWindowHost::FlushClosedWindows();

    // Stored per user: places, filter lists with the paging, the free filter.
    const auto place = [](const char *window) {
        return UserSetup().ReadStringDef(QString::fromLatin1(window), QString()).section(u';', 0, 1);
    };
    EXPECT_EQ(place("frmStubBenutzer"), QStringLiteral("20;10"));
    EXPECT_EQ(place("frmStubVersionen"), QStringLiteral("70;50"));
    TStringList usersList;
    UserSetupBin().ReadStringsDef(QStringLiteral("frmStubBenutzerFlt"), usersList);
    EXPECT_EQ(usersList.CommaText(), QStringLiteral("PageRows=10,Page=1,Programm=1"));
    TStringList versionsList;
    UserSetupBin().ReadStringsDef(QStringLiteral("frmStubVersionenFlt"), versionsList);
    EXPECT_EQ(versionsList.CommaText(), QStringLiteral("PageRows=10,Page=1,Anwendung=btkv"));
    const QString usersZNFilter = UserSetupBin().ReadStringDef(QStringLiteral("frmStubBenutzerZNFilter"), QString());
    EXPECT_EQ(usersZNFilter, LifeKuerzelBegins(QStringLiteral("U")).Data());
    // Parked: the users' object with its texts; every other object is back in its pool.
    const TFormularPoolObject *parked = ParkedFPO(TFPOStubBenutzer::PoolID);
    ASSERT_TRUE(parked);
    EXPECT_EQ(parked->FilterText, usersList.CommaText());
    EXPECT_EQ(parked->ZNFilterText, usersZNFilter);
    EXPECT_EQ(parked->PageCaption, LifePageText(11, 20, 25, 2, 3));
    EXPECT_EQ(LeakPoolObjects(), std::vector<TZNDBObject *>({parked->ZNDBObject}));

    // The parked rows are read again only when a stored filter changed since
    // (another user's settings, a filter saved elsewhere).
    const struct {
        const char *List;     // stored filter list, nullptr: as written
        const char *Kuerzel;  // stored free filter's prefix, nullptr: as written
        bool ReadsAgain;
        const char *PageText; // after opening
    } cases[] = {
        {nullptr, nullptr, false, "11 - 20 von 25 Datensätzen (Seite 2 von 3)"},
        {"PageRows=10,Page=1,Programm=16", nullptr, true, "1 - 5 von 5 Datensätzen (Seite 1 von 1)"},
        {nullptr, "U1", true, "1 - 10 von 10 Datensätzen (Seite 1 von 1)"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.PageText);
        if (c.List)
            UserSetupBin().WriteString(QStringLiteral("frmStubBenutzerFlt"), QString::fromLatin1(c.List));
        if (c.Kuerzel)
            UserSetupBin().WriteString(QStringLiteral("frmStubBenutzerZNFilter"),
                                       LifeKuerzelBegins(QString::fromLatin1(c.Kuerzel)).Data());
        const int before = ZNDBObjectCounters().Opens;
        users = GetMDIForm<TfrmStubBenutzer>(nullptr);
        EXPECT_EQ(ZNDBObjectCounters().Opens > before, c.ReadsAgain);
        EXPECT_EQ(users->lblPage->text(), QString::fromUtf8(c.PageText));
        EXPECT_TRUE(users->ZNFilterOn());
        // Back to the state of the first case for the next one.
        users->FilterValue = QStringLiteral("1");
        users->ZNFilter()->SetFilterItems(LifeKuerzelBegins(QStringLiteral("U")));
        users->FltSuche();
        users->ShowNextPage();
        Host.CloseAll();
    }

    // After a restart (nothing parked), new windows read it all from the store.
    FreeBTPool();
    EXPECT_TRUE(LeakPoolObjects().empty());
    users = GetMDIForm<TfrmStubBenutzer>(nullptr);
    EXPECT_EQ(users->FilterValue, QStringLiteral("1"));
    EXPECT_TRUE(users->ZNFilterOn());
    EXPECT_EQ(users->lblPage->text(), LifePageText(11, 20, 25, 2, 3));
    EXPECT_EQ(Sub(users)->pos(), QPoint(20, 10));
    Host.CloseAll();
    FreeBTPool();
    EXPECT_TRUE(LeakPoolObjects().empty());
}

TEST_F(ListWindowLife, AStoredPlaceThatCannotBeUsedGivesTheDefaultPlace)
{
    const struct {
        const char *Stored;
        QPoint Expected; // (-1, -1): the area's own place
    } cases[] = {
        {"50;60;300;200", {50, 60}},
        {"Mitte;oben;breit;hoch", {-1, -1}},
        {"9000;7000;300;200", {-1, -1}},
        {"-30000;-30000;300;200", {0, 0}},
    };
    for (const auto &c : cases) {
        // Another window first, so that the area's own place is not 0, 0.
        auto *other = GetMDIForm<TfrmStubVersionen>(nullptr);
        Sub(other)->move(0, 0);
        UserSetup().WriteString(QStringLiteral("frmStubBenutzer"), QString::fromLatin1(c.Stored));
        auto *users = GetMDIForm<TfrmStubBenutzer>(nullptr);
        ASSERT_TRUE(users) << c.Stored;
        if (c.Expected == QPoint(-1, -1)) {
            EXPECT_EQ(users->WindowRect(), TRect()) << c.Stored;
            EXPECT_TRUE(Host.Area->viewport()->rect().intersects(Sub(users)->geometry())) << c.Stored;
        } else {
            EXPECT_EQ(Sub(users)->pos(), c.Expected) << c.Stored;
        }
        Host.CloseAll();
    }
    // A top-level list (opened from a modal dialog) off every screen.
    UserSetup().WriteString(QStringLiteral("frmStubBenutzer"), QStringLiteral("5000;5000;300;200"));
    auto dialog = MakeBaseForm<TfrmZNBase>();
    auto *users = GetMDIForm<TfrmStubBenutzer>(dialog.get());
    ASSERT_TRUE(users->IsNormalWindow());
    EXPECT_EQ(users->WindowRect(), TRect());
    EXPECT_LT(users->x(), 5000);
}

TEST_F(ListWindowLife, ClosingWithAPendingEditAsksAndAFailedPostKeepsIt)
{
    // Answer, the short code typed, and what remains: the window, the edit, the stored short code.
    const struct {
        int Answer;
        const char *Kuerzel;
        bool StaysOpen;
        const char *Stored;
        bool Error;
    } cases[] = {
        {mrCancel, "NEU", true, "ABC", false},
        {mrNo, "NEU", false, "ABC", false},
        {mrYes, "NEU", false, "NEU", false},
        {mrYes, "XYZ", true, "ABC", true}, // the short code of another user
    };
    for (const auto &c : cases) {
        Host.Data->Db.Exec(QStringLiteral("update BENUTZER set KUERZEL='ABC' where LFDNR=-5"));
        Reported.clear();
        QPointer<TfrmStubBenutzer> users = GetMDIForm<TfrmStubBenutzer>(nullptr, 0, -5);
        users->ActiveZNDBObj->Refresh(true);
        ASSERT_TRUE(users->ActiveZNDBObj->FindLfdnr(-5));
        users->DoEdit();
        static_cast<TBenutzer *>(users->ActiveZNDBObj)->Set_KUERZEL(QString::fromLatin1(c.Kuerzel));
        TScriptedAnswerer answers;
        answers.Answer(c.Answer, QStringLiteral("Möchten Sie die Änderungen speichern?"));
        users->close();
        TListWindowHost::FlushClosedWindows();
        EXPECT_EQ(answers.Remaining(), 0);
        ASSERT_EQ(answers.Asked().size(), 1);
        EXPECT_EQ(answers.Asked()[0].Caption, QStringLiteral("Fenster schließen"));
        EXPECT_EQ(answers.Asked()[0].KeepDataResult, mrCancel);
        EXPECT_EQ(!users.isNull(), c.StaysOpen) << c.Answer << c.Kuerzel;
        EXPECT_EQ(Reported.size(), c.Error ? 1 : 0) << Reported.join(u'\n').toStdString();
        if (users) {
            EXPECT_EQ(users->ActiveZNDBObj->State(), TDataSetState::dsEdit);
            users->DoCancel();
        }
        EXPECT_EQ(Db(QStringLiteral("select KUERZEL from BENUTZER where LFDNR=-5")).toString().trimmed(),
                  QString::fromLatin1(c.Stored));
        Host.CloseAll();
        FreeBTPool();
    }
}

TEST_F(ListWindowLife, ADialogOnTableObjectsStartsItsModeAndHoldsItsCallerMeanwhile)
{
    auto *caller = GetMDIForm<TfrmStubVersionen>(nullptr);
    TZNObjHandle<TBenutzer> rows = TBenutzer::GetObjHandle();
    rows->Open();
    TzdDataSource source;
    const struct {
        quint8 Mode;
        TDataSetState State;
    } cases[] = {{0, TDataSetState::dsBrowse}, {1, TDataSetState::dsEdit}, {2, TDataSetState::dsInsert}};
    for (const auto &c : cases) {
        TfrmZNBaseMDI *dialog = GetMDIDialog(TFormClass::Of<TfrmZNBaseMDI>(), caller, rows.get(), 0, nullptr, rows.get(), nullptr,
                              c.Mode);
        ASSERT_TRUE(dialog);
        EXPECT_EQ(rows->State(), c.State) << int(c.Mode);
        EXPECT_EQ(dialog->ActiveZNDBObj, rows.get());
        EXPECT_EQ(dialog->MasterZNDBObj, rows.get());
        EXPECT_FALSE(caller->isEnabled());
        if (c.Mode)
            rows->Cancel();
        dialog->close();
        TListWindowHost::FlushClosedWindows();
        EXPECT_TRUE(caller->isEnabled());
    }
    // A dialog given a data source hands it the active object's rows.
    auto dialog = MakeBaseForm<TfrmZNBaseMDI>();
    dialog->DataSource = &source;
    dialog->PrepareMDIDialog(nullptr, rows.get(), nullptr, nullptr, nullptr, 0);
    ASSERT_TRUE(source.DataSet());
    dialog.reset();
    EXPECT_EQ(source.DataSet(), nullptr);
    // The object stays its giver's: not owned, not given back.
    EXPECT_TRUE(rows->Get_Active());
}

TEST_F(ListWindowLife, TheTaskButtonAndTheActivationOfAWindow)
{
    auto *placed = new TzdTaskButton(Host.Taskbar);
    static_cast<QBoxLayout *>(Host.Taskbar->layout())->insertWidget(0, placed);
    auto *versions = GetMDIForm<TfrmStubVersionen>(nullptr);
    auto *users = GetMDIForm<TfrmStubBenutzer>(versions);
    TzdTaskButton *button = users->TaskButton();
    auto *row = static_cast<QBoxLayout *>(Host.Taskbar->layout());
    // After the buttons already there, before the closing stretch.
    EXPECT_EQ(row->indexOf(placed), 0);
    EXPECT_EQ(row->indexOf(versions->TaskButton()), 1);
    EXPECT_EQ(row->indexOf(button), 2);
    EXPECT_EQ(button->GroupIndex(), 10);
    EXPECT_EQ(button->contextMenuPolicy(), Qt::CustomContextMenu);
    EXPECT_FALSE(button->Flat());
    users->SetFlatTaskButton(true);
    EXPECT_TRUE(button->Flat());
    EXPECT_EQ(button->Separators(), TzdSeparators(spRight));

    // Activating a window presses its button; the one left leaves its edit mode.
    Host.Area->setActiveSubWindow(Sub(users));
    StubJournal().clear();
    Host.Area->setActiveSubWindow(Sub(versions));
    EXPECT_TRUE(versions->TaskButton()->Down());
    EXPECT_FALSE(button->Down());
    EXPECT_EQ(StubJournal(), QStringList({"frmStubBenutzer verlässt den Bearbeitungsmodus"}));

    // A click shows a hidden or minimised window again; a middle click closes it.
    users->Set_Hidden(true);
    EXPECT_FALSE(Sub(users)->isVisible());
    Sub(versions)->showMinimized();
    QTest::mouseClick(versions->TaskButton(), Qt::LeftButton);
    EXPECT_FALSE(Sub(versions)->isMinimized());
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(Sub(users)->isVisible());
    EXPECT_FALSE(users->Hidden());
    QPointer<TfrmZNBaseMDI> closing = users;
    QTest::mouseClick(button, Qt::MiddleButton);
    TListWindowHost::FlushClosedWindows();
    EXPECT_TRUE(closing.isNull());
}

} // namespace
