#pragma once
// In the window "Buchungsübergabe an Fibu / Datev": "Buchungen übergeben" to
// DATEV, the target folder typed, "Übergeben", the success message
// confirmed and the wizard closed.

#include "usersupport/userdriver.h"

#include <QDialog>
#include <QString>
#include <gtest/gtest.h>

inline void DatevUebergeben(TUserDriver &user, const QString &ordner)
{
    user.WhenAnyDialog([&](QDialog *) {
        user.Click(QStringLiteral("Datev"));
        user.Click(QStringLiteral("Weiter >"));
        user.TypeInto(QStringLiteral("Ziel-Pfad für Datev-Exportdatei:"), ordner);
        user.Answers().Answer(mrOk, QStringLiteral("Der Export wurde erfolgreich durchgeführt."));
        user.Click(QStringLiteral("Übergeben"));
        user.Click(QStringLiteral("Schließen"));
    });
    user.Click(QStringLiteral("Buchungen übergeben"));
    EXPECT_EQ(user.DialogsExpected(), 0);
    EXPECT_EQ(user.Answers().Remaining(), 0);
}
