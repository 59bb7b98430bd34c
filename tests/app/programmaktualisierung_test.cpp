// "Hilfe > Programm aktualisieren" as a user meets it when the update
// server cannot be reached: the log and the status line say why in German,
// never in the words of the transfer library.

#include "usersupport/userdriver.h"
#include "usersupport/windowchecks.h"

#include "schema/btsetupobj.h"
#include "schema/setupstores.h"

#include <QLabel>
#include <QPlainTextEdit>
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
    // The status line below the pages shows it too, whole.
    QStringList lines;
    for (const QLabel *label : ShownWidgets<QLabel>(user.ActiveWindow()))
        lines << label->text();
    EXPECT_TRUE(lines.contains(expected)) << lines.join(u'\n').toStdString();
    EXPECT_EQ(CrushedControls(user.ActiveWindow()), QStringList());
    user.Click(QStringLiteral("Schließen"));
}
