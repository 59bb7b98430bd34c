// The contact persons of a customer as a user records them from the customer
// window: what he types wrongly is said at the field.

#include "addresses/ansprecheditfrm.h"
#include "usersupport/userdriver.h"

#include <gtest/gtest.h>

namespace {

// The customer Meier, picked from the list of the customer window.
void KundeMeierWaehlen(TUserDriver &user)
{
    user.Exec(QStringLiteral("insert into ADRESSEN (LFDNR, ART, NR, NAME) values (9001, 'K', '     101', 'Meier')"));
    user.Menu(QStringLiteral("Stammdaten > Kunden"));
    user.Tab(QStringLiteral("Liste"));
    user.Tab(QStringLiteral("*"));
    const qsizetype spalte = user.Columns().indexOf(QStringLiteral("Name"));
    const QList<QStringList> zeilen = user.GridRows();
    for (qsizetype i = 0; i < zeilen.size(); ++i)
        if (zeilen[i].value(spalte).trimmed() == u"Meier")
            user.DoubleClickCell(int(i), QStringLiteral("Name"));
}

} // namespace

// A birthday that does not exist is said at the field in German, as a wrong
// number is; the contact person is stored once the date is mended.
TEST(AnsprechpartnerAlsBenutzer, AWrongBirthdayIsSaidAtTheField)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    KundeMeierWaehlen(user);
    user.Click(QStringLiteral("AP"));
    user.Key(Qt::Key_Insert);
    ASSERT_TRUE(user.Active<TfrmAnsprechEdit>());
    user.TypeInto(QStringLiteral("Name"), QStringLiteral("Schulz"));
    user.Answers().Answer(mrOk, QStringLiteral("\"31.02.1980\" im Feld \"Geburtstag\" ist kein gültiges Datum."));
    user.TypeInto(QStringLiteral("Geburtstag"), QStringLiteral("31.02.1980"));
    EXPECT_EQ(user.Answers().Remaining(), 0);
    // "Speichern" with the wrong date still in the field says it again and stores nothing.
    user.Answers().Answer(mrOk, QStringLiteral("\"31.02.1980\" im Feld \"Geburtstag\" ist kein gültiges Datum."));
    user.Click(QStringLiteral("Speichern"));
    EXPECT_EQ(user.Answers().Remaining(), 0);
    EXPECT_EQ(user.Text(QStringLiteral("Geburtstag")), u"31.02.1980");
    EXPECT_EQ(user.Value(QStringLiteral("select count(*) from ANSPRECH")).toInt(), 0);

    user.TypeInto(QStringLiteral("Geburtstag"), QStringLiteral("28.02.1980"));
    user.Click(QStringLiteral("Speichern"));
    EXPECT_EQ(user.Value(QStringLiteral("select cast(GEBURTSTAG as date) from ANSPRECH where NAME = 'Schulz'")).toDate(),
              QDate(1980, 2, 28));
}
