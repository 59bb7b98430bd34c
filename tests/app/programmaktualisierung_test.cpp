// "Hilfe > Programm aktualisieren" as a user meets it when the update
// server cannot be reached: the log and the status bar say why in German,
// never in the words of the transfer library.

#include "usersupport/userdriver.h"

#include "schema/setupstores.h"

#include <QPlainTextEdit>
#include <QStatusBar>
#include <gtest/gtest.h>

TEST(ProgrammAktualisierung, AServerNotFoundIsToldInGerman)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    // A name that no resolver knows (the top-level domain is reserved for it).
    SysSetup().WriteString(QStringLiteral("WebUpdateURL"), QStringLiteral("https://updates.invalid/version.json"));
    user.Menu(QStringLiteral("Hilfe > Programm aktualisieren"));
    user.Click(QStringLiteral("Weiter"));
    user.Wait();
    const QList<QPlainTextEdit *> memos = ShownWidgets<QPlainTextEdit>(user.ActiveWindow());
    ASSERT_FALSE(memos.isEmpty());
    const QString expected = QStringLiteral("Die Versionsinformation konnte nicht geladen werden: Der Server "
                                            "\"updates.invalid\" wurde nicht gefunden. Bitte prüfen Sie die Adresse "
                                            "und die Verbindung zum Internet.");
    EXPECT_TRUE(memos.last()->toPlainText().endsWith(expected)) << memos.last()->toPlainText().toStdString();
    const QList<QStatusBar *> bars = ShownWidgets<QStatusBar>(user.ActiveWindow());
    ASSERT_FALSE(bars.isEmpty());
    EXPECT_EQ(bars.first()->currentMessage(), expected);
    user.Click(QStringLiteral("Schließen"));
}
