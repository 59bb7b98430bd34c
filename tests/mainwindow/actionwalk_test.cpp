// Every entry a user can see and use does something: each visible, enabled
// item of the main window's menus and side bar, and each button of a list
// window's toolbar, opens a window or dialog, asks or tells something, hands
// a file or address to the desktop, or changes what the windows show. The
// program is started as app/ starts it, on a company; the walk lists every
// entry it used with what it did, and fails on an entry that did nothing.

#include "mainwindowfixture.h"

#include "base/zdinifiles.h"
#include "base/zdmsgboxpresenter.h"
#include "base/zdshellapi.h"
#include "controls/zdpanel.h"
#include "controls/zdspeedbutton.h"
#include "db/zndbobject.h"
#include "formssupport/listwindowhost.h"
#include "forms/moduleregistry.h"
#include "forms/znbasemdifrm.h"
#include "mainwindow/mainfrm.h"
#include "mainwindow/mainprogram.h"
#include "schema/btobj_system.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

// The customers window's stand-in, so that its side-bar item can be used.
class TfrmWalkKunden : public TfrmZNBaseMDI {
    Q_OBJECT
public:
    using TfrmZNBaseMDI::TfrmZNBaseMDI;
};

// A list of users with the toolbar a list window of the program has.
class TfrmWalkBenutzer : public TfrmStubBenutzer {
    Q_OBJECT
protected:
    void StartCreate() override
    {
        TfrmStubBenutzer::StartCreate();
        AllowNew = AllowEdit = AllowPost = AllowDelete = true;
        NewRightIdent = ChangeRightIdent = DeleteRightIdent = 0;
        AddToolbar({0, 1});
        CreateToolbarButtons({actTBRefresh, actTBDokumente, actTBFilter});
    }
};

namespace {

// Answers every question with the answer that keeps the data, else as its
// Escape key would, and counts what it was asked.
class TWalkPresenter : public IMsgBoxPresenter {
public:
    TWalkPresenter() : FGuard(*this) {}
    TMsgBoxAnswer Show(const TMsgBoxRequest &request) override
    {
        ++Asked;
        if (request.KeepDataResult != mrNone)
            return {request.KeepDataResult, false};
        const int cancel = request.CancelButton();
        return {cancel >= 0 ? request.Buttons[cancel].ModalResult : mrOk, false};
    }
    QWidget *ShowStatusBox(const TMsgBoxRequest &) override
    {
        ++Asked;
        return nullptr;
    }
    void CloseStatusBox() override {}
    TInputAnswer ShowInput(const TInputRequest &) override
    {
        ++Asked;
        return {};
    }
    bool ExecuteFileDialog(TzdOpenDialog &) override
    {
        ++Asked;
        return false;
    }
    bool ExecuteColorDialog(TzdColorDialog &) override
    {
        ++Asked;
        return false;
    }
    int Asked = 0;

private:
    TMsgBoxPresenterGuard FGuard;
};

// What an entry may change, before and after it ran.
struct TWalkState {
    int Asked = 0;
    int Modal = 0;
    int Shell = 0;
    int Opens = 0;
    QStringList Windows;
    QString Record;
    bool operator==(const TWalkState &) const = default;
};

class ActionWalk : public TMainWindowFixture {
protected:
    void SetUp() override
    {
        TMainWindowFixture::SetUp();
        RegisterSubjectsWithoutSplash();
        TFormClass kunden = TFormClass::Of<TfrmWalkKunden>();
        kunden.Name = QStringLiteral("TfrmKunden");
        ModuleRegistry().RegisterWindowClass(kunden);
        SetShellLauncher({[this](const QUrl &) { return ++Shell, true; },
                          [this](const QString &, const QStringList &, const QString &) { return ++Shell, true; }});
        // Modal windows are closed as they open, and counted.
        QObject::connect(&Closer, &QTimer::timeout, [this] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                ++Modal;
                modal->close();
            }
        });
        Closer.start(20);
    }
    void TearDown() override
    {
        Closer.stop();
        SetShellLauncher({});
        TMainWindowFixture::TearDown();
    }

    TWalkState State(TMainProgram &program) const
    {
        TWalkState state{Presenter.Asked, Modal, Shell, ZNDBObjectCounters().Opens.load(), {}, {}};
        for (QMdiSubWindow *window : program.Main().mdiMain->subWindowList())
            state.Windows << QStringLiteral("%1 %2 %3").arg(window->windowTitle()).arg(int(window->windowState())).arg(
                                 QString::number(window->x()) + u',' + QString::number(window->y()));
        // (Offscreen no window is active: the area's current one counts.)
        if (QMdiSubWindow *current = program.Main().mdiMain->currentSubWindow())
            state.Windows << QStringLiteral("aktuell: ") + current->windowTitle();
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top->isVisible() && top != &program.Main())
                state.Windows << QString::fromLatin1(top->metaObject()->className());
        if (Users && Users->ActiveZNDBObj)
            state.Record = QStringLiteral("%1 %2").arg(int(Users->ActiveZNDBObj->State())).arg(
                Users->ActiveZNDBObj->Get_LFDNR());
        return state;
    }

    // Two list windows, the users' one active, moved off the corner, on
    // their middle row, so that every entry has something to act on.
    void PrepareWindows(TMainProgram &program)
    {
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top->isVisible() && top != &program.Main() && !qobject_cast<QMenu *>(top))
                top->close();
        GetMDIForm<TfrmWalkKunden>(nullptr);
        Users = GetMDIForm<TfrmWalkBenutzer>(nullptr);
        ASSERT_TRUE(Users);
        if (Users->ActiveZNDBObj->State() != TDataSetState::dsBrowse)
            Users->ActiveZNDBObj->Cancel();
        Users->ActiveZNDBObj->Refresh(true);
        ASSERT_TRUE(Users->ActiveZNDBObj->FindLfdnr(Middle));
        for (QMdiSubWindow *window : program.Main().mdiMain->subWindowList()) {
            window->showNormal();
            window->move(40, 40);
        }
        program.Main().mdiMain->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(Users->parentWidget()));
        TListWindowHost::FlushClosedWindows();
    }

    // Runs the entry and notes what it did; "nichts" when nothing. An entry
    // of the window list that is gone when the menu opens again is skipped.
    void Use(TMainProgram &program, const QString &name, const std::function<bool()> &use)
    {
        PrepareWindows(program);
        const TWalkState before = State(program);
        if (!use())
            return;
        QTest::qWait(80); // a modal window opened by a timer closes meanwhile
        const TWalkState after = State(program);
        const QString effect = after.Asked != before.Asked     ? QStringLiteral("Frage oder Meldung")
                               : after.Modal != before.Modal   ? QStringLiteral("Dialog")
                               : after.Shell != before.Shell   ? QStringLiteral("an den Desktop")
                               : after.Windows != before.Windows ? QStringLiteral("Fenster")
                               : after.Record != before.Record ? QStringLiteral("Datensatz")
                               : after.Opens != before.Opens   ? QStringLiteral("neu gelesen")
                                                               : QStringLiteral("nichts");
        Walked << name + QStringLiteral(": ") + effect;
        EXPECT_NE(effect, "nichts") << name.toStdString() << "\n  " << before.Windows.join(u'|').toStdString();
        if (Users && Users->ActiveZNDBObj && Users->ActiveZNDBObj->State() != TDataSetState::dsBrowse)
            Users->ActiveZNDBObj->Cancel();
    }

    // The window list as the menu shows it now; its entry for the window of
    // that title, the active one left out (its mark shows, it is not for use).
    static QAction *WindowListEntry(QMenu *menu, const QString &text)
    {
        Q_EMIT menu->aboutToShow();
        for (QAction *action : menu->actions())
            if (action->property("WindowListItem").toBool() && action->text() == text && !action->isChecked())
                return action;
        return nullptr;
    }

    void WalkMenu(TMainProgram &program, QMenu *menu, const QString &path)
    {
        Q_EMIT menu->aboutToShow(); // entries that are checked or listed as the menu opens
        // The window list is made anew each time the menu opens: its
        // entries are kept by their text only.
        QList<QPointer<QAction>> actions;
        for (QAction *action : menu->actions())
            actions << action;
        for (const QPointer<QAction> &action : actions) {
            if (!action || action->isSeparator() || !action->isVisible() || !action->isEnabled())
                continue;
            const QString name = path + u'/' + action->text();
            if (action->menu())
                WalkMenu(program, action->menu(), name);
            else if (action->property("WindowListItem").toBool())
                Use(program, name, [menu, text = action->text()] {
                    QAction *entry = WindowListEntry(menu, text);
                    return entry && (entry->trigger(), true);
                });
            else if (action->objectName() != QLatin1String("actStammBeenden"))
                Use(program, name, [action] { return action && (action->trigger(), true); });
        }
    }

    TWalkPresenter Presenter;
    QTimer Closer;
    int Modal = 0;
    int Shell = 0;
    QPointer<TfrmWalkBenutzer> Users;
    qint64 Middle = 0;
    QStringList Walked;
};

} // namespace

TEST_F(ActionWalk, EveryVisibleEntryOfTheMainWindowAndOfAListWindowDoesSomething)
{
    TMainProgram program;
    ASSERT_TRUE(program.Start({}));
    // As on a desktop, the main window is the active one: its list windows take turns.
    QApplication::setActiveWindow(&program.Main());
    TZNDBProvider &provider = *PrgData().Provider;
    for (const char *kuerzel : {"CD", "EF"})
        provider.ExecSQLWithTransaction(
            QStringLiteral("insert into BENUTZER (LFDNR, KUERZEL, NAME, PROGRAMM) values (gen_id(GEN_LFDNR, 1), '%1', "
                           "'Name', 1)")
                .arg(QLatin1String(kuerzel)));
    {
        TZNObjHandle<TBenutzer> users = TBenutzer::GetObjHandle();
        users->Open();
        ASSERT_TRUE(users->FindKuerzel(QStringLiteral("CD")));
        Middle = users->Get_LFDNR();
    }

    for (QAction *top : program.Main().menuBar()->actions())
        if (top->isVisible() && top->menu())
            WalkMenu(program, top->menu(), top->text());
    for (QToolButton *item : program.Main().SideBarItems)
        if (item->isVisible() && item->isEnabled())
            Use(program, QStringLiteral("Seitenleiste/") + item->text(), [item] { return item->click(), true; });
    PrepareWindows(program);
    QList<TzdSpeedButton *> buttons = Users->panToolbar->findChildren<TzdSpeedButton *>();
    for (TzdSpeedButton *button : buttons) {
        PrepareWindows(program);
        if (button->isVisible() && button->isEnabled())
            Use(program, QStringLiteral("Benutzerliste/") + button->objectName(), [button] {
                return button->click(), true;
            });
    }

    // What was walked, for whoever reads the log.
    std::printf("%s\n", qPrintable(Walked.join(u'\n')));
    EXPECT_GE(Walked.size(), 25);
    Users->ActiveZNDBObj->Cancel();
    program.Main().SetSessionEnding();
    program.Main().close();
}

#include "actionwalk_test.moc"
