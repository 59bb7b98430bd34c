#pragma once
// The program ended at the end of the day and started again the next: the
// database check it offers put off, the user logging in with his password.

#include "usersupport/userdriver.h"

#include "base/zdmsgbox.h"
#include "shell/loginfrm.h"

// True when the program came up again.
inline bool AmNaechstenTagAngemeldet(TUserDriver &user)
{
    user.Quit();
    user.Answers().Answer(mrNo, QStringLiteral("Es wurde noch keine Datenbanküberprüfung durchgeführt."));
    user.WhenDialog<TfrmLogin>([&user](TfrmLogin *) {
        user.TypeInto(QStringLiteral("Passwort"), QLatin1String(TUserDriver::Password), Qt::Key_unknown);
        user.Click(QStringLiteral("OK"));
    });
    return user.StartAgain();
}
