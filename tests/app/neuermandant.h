#pragma once
// A company made by the program as a user makes it: "Stammdaten > Mandant
// wechseln", "Neuen Mandanten anlegen" and its name; the new company asks
// for its administrator ADM (he gets the test's password and is shown in the
// user administration) and its country ("Deutschland"), and is then the
// current one.

#include "usersupport/userdriver.h"

#include "base/zdmsgbox.h"
#include "mainwindow/mandantauswahlfrm.h"

#include <QDialog>
#include <gtest/gtest.h>

// The steps of a company without users: "Ja" to make the administrator,
// his password, the user administration closed.
inline void LegtAdministratorAn(TUserDriver &user)
{
    user.Answers().Answer(mrYes, QStringLiteral("Es ist noch kein Benutzer angelegt."));
    user.WhenAnyDialog([&user](QDialog *) {
        user.TypeInto(QStringLiteral("Neues Passwort"), QLatin1String(TUserDriver::Password), Qt::Key_unknown);
        user.TypeInto(QStringLiteral("Passwort wiederholen"), QLatin1String(TUserDriver::Password), Qt::Key_unknown);
        user.Click(QStringLiteral("OK"));
    });
    user.WhenAnyDialog([&user](QDialog *) { user.Click(QStringLiteral("Speichern und schließen")); });
}

inline void LegtMandantAn(TUserDriver &user, const QString &name)
{
    // The answers and the dialogs each in the order they come.
    user.Answers().AnswerInput(name, QStringLiteral("Name des neuen Mandanten"));
    user.WhenDialog<TfrmMandantauswahl>([&user](TfrmMandantauswahl *) {
        user.Click(QStringLiteral("Neuen Mandanten anlegen"));
    });
    LegtAdministratorAn(user);
    user.Answers().Answer(mrNo, QStringLiteral("Möchten Sie jetzt Ihre Firmendaten eingeben"));
    user.WhenAnyDialog([&user](QDialog *) {
        user.Click(QStringLiteral("Deutschland"));
        user.Click(QStringLiteral("Ok"));
    });
    user.Menu(QStringLiteral("Stammdaten > Mandant wechseln"));
    user.Wait(50);
    EXPECT_EQ(user.DialogsExpected(), 0);
}
