// The letter salutation on the customer card: a salutation the program made
// itself (its placeholder "Sehr geehrte Damen und Herren" for an address
// without a name, or what it proposed while the card is being edited)
// follows the names without a question; only a salutation the user typed is
// asked about, and Enter on that question keeps it.

#include "usersupport/userdriver.h"

#include "addresses/kundenfrm.h"

#include <gtest/gtest.h>

namespace {

const QString kFrage = QStringLiteral("Möchten Sie, dass die Briefanrede folgendermaßen aktualisiert wird");

// The customer 101 with the columns given, opened on its card from the list.
void KundeAufDerKarte(TUserDriver &user, const QString &spalten, const QString &werte)
{
    user.Exec(QStringLiteral("insert into ADRESSEN (LFDNR, ART, NR, %1) values (9001, 'K', '     101', %2)")
                  .arg(spalten, werte));
    user.SideBar(QStringLiteral("Kunden"));
    user.Tab(QStringLiteral("Liste"));
    user.DoubleClickCell(0, QStringLiteral("Kundennr."));
    ASSERT_TRUE(user.Active<TfrmKunden>());
}

QString Gespeichert(TUserDriver &user)
{
    return user
        .Value(QStringLiteral("select coalesce(VORNAME, '') || ' ' || NAME || '|' || BRIEFANREDE from ADRESSEN where "
                              "ART = 'K'"))
        .toString();
}

bool Gefragt(TUserDriver &user)
{
    for (const TAskedQuestion &frage : user.Answers().Asked())
        if (frage.Text.contains(kFrage))
            return true;
    return false;
}

} // namespace

// "Neu", then Anrede, Vorname and Name typed in the card's order, Tab after
// each: the placeholder the program put in at the salutation gives way to
// "Sehr geehrte Frau Schulz" unasked, and that to "Sehr geehrte Frau
// Schulze" when the name is corrected.
TEST(Briefanrede, WhatTheProgramMadeFollowsTheNamesUnasked)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    user.SideBar(QStringLiteral("Kunden"));
    ASSERT_TRUE(user.Active<TfrmKunden>());
    user.Click(QStringLiteral("Neu"));
    user.Key(Qt::Key_Tab);
    user.Type(QStringLiteral("Frau"));
    user.Key(Qt::Key_Tab);
    EXPECT_EQ(user.Text(QStringLiteral("Briefanrede")), QStringLiteral("Sehr geehrte Damen und Herren"));
    user.Key(Qt::Key_Tab);
    user.Type(QStringLiteral("Anna"));
    user.Key(Qt::Key_Tab);
    user.Type(QStringLiteral("Schulz"));
    user.Key(Qt::Key_Tab);
    EXPECT_EQ(user.Text(QStringLiteral("Briefanrede")), QStringLiteral("Sehr geehrte Frau Schulz"));
    user.TypeInto(QStringLiteral("Name"), QStringLiteral("Schulze"));
    EXPECT_EQ(user.Text(QStringLiteral("Briefanrede")), QStringLiteral("Sehr geehrte Frau Schulze"));
    user.Click(QStringLiteral("Speichern"));
    EXPECT_FALSE(Gefragt(user));
    EXPECT_EQ(Gespeichert(user), QStringLiteral("Anna Schulze|Sehr geehrte Frau Schulze"));
}

// A customer stored with the placeholder (made before his name was known):
// the name typed now replaces it unasked.
TEST(Briefanrede, AStoredPlaceholderGivesWayToTheNameUnasked)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    KundeAufDerKarte(user, QStringLiteral("ANREDE, NAME, BRIEFANREDE"),
                     QStringLiteral("'Frau', '', 'Sehr geehrte Damen und Herren'"));
    user.Click(QStringLiteral("Ändern"));
    user.TypeInto(QStringLiteral("Vorname"), QStringLiteral("Anna"));
    user.TypeInto(QStringLiteral("Name"), QStringLiteral("Schulz"));
    user.Click(QStringLiteral("Speichern"));
    EXPECT_FALSE(Gefragt(user));
    EXPECT_EQ(Gespeichert(user), QStringLiteral("Anna Schulz|Sehr geehrte Frau Schulz"));
}

// A salutation the user typed stays unless a person wants it replaced:
// Enter on the question keeps it.
TEST(Briefanrede, ASalutationTheUserTypedIsAskedAboutAndEnterKeepsIt)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    KundeAufDerKarte(user, QStringLiteral("ANREDE, VORNAME, NAME, BRIEFANREDE"),
                     QStringLiteral("'Frau', 'Anna', 'Schulz', 'Liebe Anna,'"));
    user.Click(QStringLiteral("Ändern"));
    user.Answers().AnswerDefault(kFrage);
    user.TypeInto(QStringLiteral("Name"), QStringLiteral("Schulze"));
    EXPECT_EQ(user.Answers().Remaining(), 0);
    ASSERT_TRUE(Gefragt(user));
    EXPECT_EQ(user.Answers().Asked().last().KeepDataResult, mrNo);
    EXPECT_TRUE(user.Answers().Asked().last().Text.contains(QStringLiteral("\"Sehr geehrte Frau Schulze\"")));
    user.Click(QStringLiteral("Speichern"));
    EXPECT_EQ(Gespeichert(user), QStringLiteral("Anna Schulze|Liebe Anna,"));
}
