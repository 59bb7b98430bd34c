// A day's work on a 1280x800 screen: a dozen windows opened from the menu
// one after the other. The main window stays inside the screen with its
// title buttons, every window's task button and the company panel in
// view, also after "Fenster > Alle schließen".

#include "controls/zdtaskbutton.h"
#include "mainwindow/mainfrm.h"
#include "usersupport/userdriver.h"

#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest.h>

namespace {

const char *const kFenster[] = {
    "Stammdaten > Kunden",
    "Stammdaten > Artikel",
    "Stammdaten > Lieferanten",
    "Stammdaten > Vertreter/Mitarbeiter",
    "Stammdaten > Dokumente",
    "Aufträge > Aufträge",
    "Aufträge > Offene Posten",
    "Aufträge > Mahnlauf",
    "Extras > Datenimport > Importierte Aufträge",
    "Bestellungen > Bestellungen",
    "Bestellungen > Offene Posten",
    "Extras > Daten an Fibu/Datev übergeben",
};

// What of the main window lies off the screen: its frame, a task button, the
// panel naming company and user.
QStringList OffScreen(TUserDriver &user)
{
    QStringList found;
    TfrmMain &main = user.Main();
    const QRect screen = main.screen()->availableGeometry();
    if (!screen.contains(main.frameGeometry()))
        found << QStringLiteral("main window %1 px wide on a screen of %2").arg(main.frameGeometry().width()).arg(screen.width());
    const QRect shown(main.mapToGlobal(QPoint(0, 0)), main.size());
    for (QWidget *button : ShownWidgets<TzdTaskButton>(&main))
        if (!screen.contains(ScreenRect(button)) || !shown.contains(ScreenRect(button)))
            found << QStringLiteral("task button \"%1\" off the screen").arg(button->toolTip());
    if (!screen.contains(ScreenRect(main.panMandantBenutzer)))
        found << QStringLiteral("company panel off the screen");
    return found;
}

} // namespace

TEST(VieleFenster, TwelveWindowsOpenKeepTheMainWindowAndEveryTaskButtonOnTheScreen)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    user.Answers().Answer(mrOk, QStringLiteral("Es sind keine offenen Posten zur Mahnung fällig!"));
    for (const char *pfad : kFenster) {
        user.Menu(QString::fromUtf8(pfad));
        user.Wait(50);
        EXPECT_EQ(OffScreen(user), QStringList()) << pfad;
    }
    EXPECT_EQ(ShownWidgets<TzdTaskButton>(&user.Main()).size(), qsizetype(std::size(kFenster)));
    // Each task button still reads enough of its window to be told apart.
    for (QWidget *button : ShownWidgets<TzdTaskButton>(&user.Main()))
        EXPECT_GE(button->width(), 40) << button->toolTip().toStdString();

    user.Menu(QStringLiteral("Fenster > Alle schließen"));
    user.Wait(50);
    EXPECT_EQ(ShownWidgets<TzdTaskButton>(&user.Main()).size(), 0);
    EXPECT_EQ(OffScreen(user), QStringList());
    EXPECT_LE(user.Main().frameGeometry().width(), user.Main().screen()->availableGeometry().width());
}
