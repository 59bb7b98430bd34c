// The user administration as the administrator of the first start meets it:
// the record navigator steps through the users on the tool bar and by its
// keys (Ctrl+F11, F11, F12, Ctrl+F12) and reads them again ("Aktualisieren"),
// "Benutzer suchen" on the tool bar finds a user, and "?" / "Hilfe" and F1
// show the window's help topic.

#include "usersupport/userdriver.h"

#include "controls/zdhelpcontext.h"
#include "tools/locatedlg.h"
#include "tools/useradminfrm.h"

#include <QApplication>
#include <QLabel>
#include <QScopeGuard>
#include <gtest/gtest.h>

TEST(Benutzerverwaltung, TheNavigatorTheSearchAndTheHelpOfTheUsers)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    for (const char *kuerzel : {"BB", "CC"})
        user.Exec(QStringLiteral("insert into BENUTZER (LFDNR, KUERZEL, VORNAME, NAME, PROGRAMM, ISADMIN, AKTIV) "
                                 "values (gen_id(GEN_LFDNR, 1), '%1', 'Vorname', 'Name %1', 1, 'N', 'J')")
                      .arg(QLatin1String(kuerzel)));
    QList<int> hilfe;
    const THelpHandler before = SetHelpHandler([&hilfe](int context) { hilfe << context; });
    const auto restore = qScopeGuard([before] { SetHelpHandler(before); });

    QStringList gezeigt;
    user.WhenDialog<TfrmUserAdmin>([&](TfrmUserAdmin *) {
        // The logged-in administrator first.
        gezeigt << user.Text(QStringLiteral("Kürzel"));
        user.Key(Qt::Key_F11, Qt::ControlModifier);
        gezeigt << user.Text(QStringLiteral("Kürzel"));
        for (int i = 0; i < 3; ++i) {
            user.Key(Qt::Key_F12);
            gezeigt << user.Text(QStringLiteral("Kürzel"));
        }
        user.Key(Qt::Key_F11);
        gezeigt << user.Text(QStringLiteral("Kürzel"));
        user.Key(Qt::Key_F12, Qt::ControlModifier);
        gezeigt << user.Text(QStringLiteral("Kürzel"));
        // The same by the tool bar's buttons.
        user.Click(QStringLiteral("Erster Datensatz"));
        gezeigt << user.Text(QStringLiteral("Kürzel"));
        user.Click(QStringLiteral("Nächster Datensatz"));
        gezeigt << user.Text(QStringLiteral("Kürzel"));
        user.Click(QStringLiteral("Letzter Datensatz"));
        gezeigt << user.Text(QStringLiteral("Kürzel"));
        user.Click(QStringLiteral("Vorheriger Datensatz"));
        gezeigt << user.Text(QStringLiteral("Kürzel"));
        user.Click(QStringLiteral("Aktualisieren"));
        gezeigt << user.Text(QStringLiteral("Kürzel"));

        user.WhenDialog<TfrmLocate>([&](TfrmLocate *) {
            user.TypeInto(QStringLiteral("Suchen nach"), QStringLiteral("CC"), Qt::Key_unknown);
            user.Click(QStringLiteral("Suchen"));
            user.Click(QStringLiteral("Schließen"));
        });
        user.Click(QStringLiteral("Benutzer suchen"));

        gezeigt << user.Text(QStringLiteral("Kürzel"));

        user.Menu(QStringLiteral("? > Hilfe"));
        user.Key(Qt::Key_F1);
        user.Click(QStringLiteral("Speichern und schließen"));
    });
    user.Menu(QStringLiteral("Einstellungen > Benutzerverwaltung"));
    // The users in the list's order: the administrator of the first start, then BB and CC.
    EXPECT_EQ(gezeigt, (QStringList{"ADM", "ADM", "BB", "CC", "CC", "BB", "CC", "ADM", "BB", "CC", "BB", "BB", "CC"}));
    EXPECT_EQ(hilfe, (QList<int>{9300, 9300}));
}

namespace {

// Whether the window shows a label that begins with the text.
bool ShowsLabel(QWidget *window, const QString &begin)
{
    for (QLabel *label : ShownWidgets<QLabel>(window))
        if (label->text().startsWith(begin))
            return true;
    return false;
}

} // namespace

// "Neu", a Kürzel typed, then Ctrl+Del: the new row is dropped without a
// question, and the window shows the logged-in administrator as before,
// with its title and his rights below, not the new user's note.
TEST(Benutzerverwaltung, ANewUserDroppedByCtrlDelShowsTheLoggedInUserAsBefore)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    const QString hinweis = QStringLiteral("Die Benutzerrechte werden angelegt");
    QString titelNeu, titel, kuerzel;
    bool hinweisNeu = false, hinweisDanach = true;
    qsizetype rechte = 0;
    user.WhenDialog<TfrmUserAdmin>([&](TfrmUserAdmin *window) {
        user.Click(QStringLiteral("Neu"));
        user.Type(QStringLiteral("NEU"));
        titelNeu = window->windowTitle();
        hinweisNeu = ShowsLabel(window, hinweis);
        user.Key(Qt::Key_Delete, Qt::ControlModifier);
        titel = window->windowTitle();
        kuerzel = user.Text(QStringLiteral("Kürzel"));
        hinweisDanach = ShowsLabel(window, hinweis);
        rechte = user.GridRows(QStringLiteral("Sperre")).size();
        user.Click(QStringLiteral("Speichern und schließen"));
    });
    user.Menu(QStringLiteral("Einstellungen > Benutzerverwaltung"));
    EXPECT_EQ(titelNeu, QStringLiteral("Benutzerverwaltung"));
    EXPECT_TRUE(hinweisNeu);
    EXPECT_EQ(kuerzel, QStringLiteral("ADM"));
    EXPECT_EQ(titel, QStringLiteral("Benutzerverwaltung - Eingeloggter Benutzer"));
    EXPECT_FALSE(hinweisDanach);
    EXPECT_GT(rechte, 0);
    EXPECT_EQ(user.Value(QStringLiteral("select count(*) from BENUTZER where KUERZEL = 'NEU'")).toInt(), 0);
}
