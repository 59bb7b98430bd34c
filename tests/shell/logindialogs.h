#pragma once
// Typing into the log-in and password dialogs like a user.

#include "dialogdriver.h"

#include "shell/changepassfrm.h"
#include "shell/loginfrm.h"

#include <QAbstractButton>
#include <QLineEdit>

// The password into the log-in dialog, then OK.
inline void TypeLoginPassword(TfrmLogin *dialog, const QString &password)
{
    dialog->PasswordEdit()->clear();
    QTest::keyClicks(dialog->PasswordEdit(), password);
    dialog->OkButton()->click();
}

// Both fields of the password dialog, then OK.
inline void TypeNewPassword(TfrmChangePass *dialog, const QString &first, const QString &repeat)
{
    dialog->PasswordEdit()->clear();
    QTest::keyClicks(dialog->PasswordEdit(), first);
    dialog->RepeatEdit()->clear();
    QTest::keyClicks(dialog->RepeatEdit(), repeat);
    dialog->OkButton()->click();
}
