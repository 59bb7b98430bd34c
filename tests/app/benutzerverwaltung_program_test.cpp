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
