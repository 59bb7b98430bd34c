// Where the program ends because nobody is logged in any more, it ends: the
// log-in of a user switch given up ("Beenden", three wrong passwords) and
// the own user deleted in the user administration. No question whether it
// should end (its "Nein" kept the former user at work), and no window of
// the former user stays where anyone at the PC could use it.

#include "usersupport/userdriver.h"

#include "base/zdmsgbox.h"
#include "mainwindow/mainfrm.h"
#include "shell/loginfrm.h"
#include "tools/useradminfrm.h"

#include <QApplication>
#include <QMdiArea>
#include <gtest/gtest.h>

namespace {

// The windows of the program a user still sees.
QStringList ShownWindows()
{
    QStringList shown;
    for (const QWidget *window : QApplication::topLevelWidgets())
        if (window->isVisible())
            shown << QString::fromLatin1(window->metaObject()->className()) + QStringLiteral(" \"") +
                         window->windowTitle() + u'"';
    return shown;
}

QStringList QuestionsAsked(TUserDriver &user)
{
    QStringList texts;
    for (const TAskedQuestion &question : user.Answers().Asked())
        texts << question.Text;
    return texts;
}

// The program has ended as it should: nothing shown, nothing asked.
void EndedWithoutAQuestion(TUserDriver &user)
{
    user.Wait(100);
    EXPECT_EQ(ShownWindows(), QStringList());
    EXPECT_FALSE(QuestionsAsked(user).join(u'\n').contains(QStringLiteral("wirklich beenden")))
        << QuestionsAsked(user).join(u'\n').toStdString();
    EXPECT_EQ(user.ExitCode(), 0);
}

} // namespace

TEST(Abmelden, BeendenInTheLoginOfAUserSwitchEndsTheProgram)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    user.WhenDialog<TfrmLogin>([&user](TfrmLogin *) { user.Click(QStringLiteral("Beenden")); });
    user.Menu(QStringLiteral("Stammdaten > Benutzer abmelden"));
    EXPECT_EQ(user.DialogsExpected(), 0);
    EndedWithoutAQuestion(user);
}

TEST(Abmelden, ThreeWrongPasswordsInTheLoginOfAUserSwitchEndTheProgram)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    user.Answers()
        .Answer(mrOk, QStringLiteral("Sie haben noch 2 Versuche."))
        .Answer(mrOk, QStringLiteral("Sie haben noch 1 Versuch."))
        .Answer(mrOk, QStringLiteral("Das Passwort wurde dreimal falsch eingegeben. Tessaro wird beendet."));
    user.WhenDialog<TfrmLogin>([&user](TfrmLogin *) {
        for (const char *falsch : {"falsch1", "falsch2", "falsch3"})
            user.TypeInto(QStringLiteral("Passwort"), QLatin1String(falsch), Qt::Key_Return);
    });
    user.Menu(QStringLiteral("Stammdaten > Benutzer abmelden"));
    EXPECT_EQ(user.DialogsExpected(), 0);
    EXPECT_EQ(user.Answers().Remaining(), 0);
    EndedWithoutAQuestion(user);
}

// The administrator deletes himself while the customers are open: once he
// is told that the program closes, it closes, the customers with it.
TEST(Abmelden, DeletingOneselfInTheUserAdministrationEndsTheProgram)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    // Another administrator, without whom nobody may delete himself.
    user.Exec(QStringLiteral("insert into BENUTZER (LFDNR, KUERZEL, VORNAME, NAME, PROGRAMM, ISADMIN, AKTIV) values "
                             "(gen_id(GEN_LFDNR, 1), 'AB', 'Anna', 'Berg', 1, 'J', 'J')"));
    user.SideBar(QStringLiteral("Kunden"));
    ASSERT_EQ(user.Main().mdiMain->subWindowList().size(), 1);
    user.Answers()
        .Answer(mrYes, QStringLiteral("Möchten Sie den aktuellen Benutzer wirklich löschen?"))
        .Answer(mrYes, QStringLiteral("Das Löschen eines Benutzers kann zur Folge haben"))
        .Answer(mrYes, QStringLiteral("Möchten Sie diesen Vorgang fortsetzen?"))
        .Answer(mrYes, QStringLiteral("Sie möchten sich also wirklich selbst aus der Benutzerdatenbank löschen"))
        .Answer(mrOk, QStringLiteral("Die Anwendung wird geschlossen."));
    user.WhenDialog<TfrmUserAdmin>([&user](TfrmUserAdmin *) { user.Click(QStringLiteral("Löschen")); });
    user.Menu(QStringLiteral("Einstellungen > Benutzerverwaltung"));
    EXPECT_EQ(user.DialogsExpected(), 0);
    EXPECT_EQ(user.Answers().Remaining(), 0);
    EXPECT_EQ(user.Value(QStringLiteral("select count(*) from BENUTZER where KUERZEL = 'ADM'")).toInt(), 0);
    EndedWithoutAQuestion(user);
}
