// In the started program with its own registration the administrator opens
// "Benutzerverwaltung" from the menu "Einstellungen", creates a user, bars
// one of his rights, sets his password and renames him; the new user's
// password and bar are then in force.

#include "mainwindow/mainwindowfixture.h"

#include "app/programmodules.h"
#include "base/zdmsgboxscript.h"
#include "schema/btobj_system.h"
#include "schema/userpassword.h"
#include "shell/proglogin.h"
#include "tools/useradmin.h"
#include "tools/useradminfrm.h"

#include <QApplication>
#include <QMenuBar>
#include <QScopeGuard>
#include <QTimer>

using UserAdminProgram = TMainWindowFixture;

// The user window is worked from inside the menu action: the timer's lambda is queued first and
// runs once trigger() lets events be processed. Everything after trigger() relies on the lambda
// having finished by then.
TEST_F(UserAdminProgram, TheAdministratorKeepsAUserFromTheMenu)
{
    IniWriteString(PrgIni(), PrgComputerName(), QStringLiteral("NoSplash"), QStringLiteral("1"));
    // Clears the registered call and keeps the previous one; the scope guard puts it back even
    // when an ASSERT leaves the test early.
    const TUserAdminCall previous = SetUserAdminCall(nullptr);
    const auto restore = qScopeGuard([&previous] { SetUserAdminCall(previous); });
    TfrmMain main(Hooks());
    ASSERT_TRUE(main.Start({}));
    RegisterProgramModules();
    // The signal is sent by hand, so whatever is connected to it runs before the entry's
    // visibility is checked, with no menu popping up.
    for (QAction *top : main.menuBar()->actions())
        if (top->menu()->property("GroupIndex").toInt() == 60)
            Q_EMIT top->menu()->aboutToShow();
    ASSERT_TRUE(main.actEinstBenutzerverwaltung->isVisible());

    TScriptedAnswerer answers;
    qint64 user = 0;
    QTimer::singleShot(0, [&user] {
        TfrmUserAdmin *window = nullptr;
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (auto *found = qobject_cast<TfrmUserAdmin *>(widget); found && found->isVisible())
                window = found;
        // Leaving here keeps user at 0, which the ASSERT_NE after trigger() reports.
        if (!window)
            return;
        TUserAdmin &admin = window->Admin();
        admin.NewUser();
        admin.Users().Set_KUERZEL(QStringLiteral("mw"));
        admin.Users().Set_VORNAME(QStringLiteral("Mara"));
        admin.Users().Set_NAME(QStringLiteral("Wendt"));
        // LFDNR is read only after the first save succeeded, and ToggleBarrier needs the right
        // that FindIdent has just found.
        if (admin.SaveUser() && admin.Rights().FindIdent(4099)) {
            user = admin.Users().Get_LFDNR();
            admin.ToggleBarrier();
            admin.SaveRight();
            admin.SetStartPassword(QStringLiteral("Mara1"));
            admin.Users().Edit();
            admin.Users().Set_KUERZEL(QStringLiteral("MWE"));
            admin.SaveUser();
        }
        window->accept();
    });
    main.actEinstBenutzerverwaltung->trigger();
    ASSERT_NE(user, 0);

    TZNObjHandle<TBenutzer> users = TBenutzer::GetObjHandle();
    users->Open();
    ASSERT_TRUE(users->FindKuerzel(QStringLiteral("MWE")));
    // The same LFDNR under the new abbreviation shows that renaming kept the record instead of
    // adding one.
    EXPECT_EQ(users->Get_LFDNR(), user);
    EXPECT_TRUE(PasswordMatches(users->Get_PASSWORT(), QStringLiteral("Mara1")));
    // Upper and lower case count in a password.
    EXPECT_FALSE(PasswordMatches(users->Get_PASSWORT(), QStringLiteral("mara1")));
    TZNObjHandle<TBenrecht> rights = TBenrecht::GetObjHandle();
    rights->Set_FltBenutzerLfdnr(user);
    rights->Open();
    ASSERT_TRUE(rights->FindIdent(4099));
    EXPECT_TRUE(rights->Get_SPERRE());
    // Logged in under his new abbreviation, he meets the bar.
    AssignLoggedUser(*users);
    RefreshURC();
    // One answer is scripted for two checks: barred 4099 uses it up, and 4097 must pass without a
    // message.
    answers.Answer(mrOk, QStringLiteral("gesperrt"));
    EXPECT_FALSE(PasswordOK(4099));
    EXPECT_TRUE(PasswordOK(4097));
    EXPECT_EQ(answers.Remaining(), 0);
    main.Finalize();
}
