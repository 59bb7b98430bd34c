// The options as a user meets them on the company of the first start,
// under LANG=C.UTF-8: "Einstellungen 2/2" shows the program's German
// separators; a letter typed into a number field ("Eurokurs") and OK give a
// plain German message at the field (no error report), the dialog stays
// open on that field, and the corrected number is stored with OK.

#include "optionenseite.h"
#include "usersupport/userdriver.h"

#include "controls/zdhintwindow.h"
#include "options/einstellungenfrm.h"

#include <QApplication>
#include <QLocale>
#include <gtest/gtest.h>

TEST(OptionenEingabe, ALetterInANumberFieldIsSaidAtTheFieldAndTheSeparatorsAreGerman)
{
    ASSERT_EQ(QLocale::system().decimalPoint(), QStringLiteral(".")) << "the suites run under LANG=C.UTF-8";
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    QStringList trenner;
    QString meldung;
    bool anDemFeld = false;
    bool offen = false;
    user.WhenDialog<TfrmEinstellungen>([&](TfrmEinstellungen *dialog) {
        OptionenSeite(user, QStringLiteral("System > Einstellungen 2/2"));
        trenner << user.Text(QStringLiteral("Tausenderpunkt")) << user.Text(QStringLiteral("Dezimalpunkt"));
        OptionenSeite(user, QStringLiteral("System > Einstellungen 1/2"));
        user.TypeInto(QStringLiteral("Eurokurs"), QStringLiteral("2,5x"));
        user.Click(QStringLiteral("OK"));
        offen = dialog->isVisible();
        if (TzdBalloonHint *hint = SharedBalloonHint(); hint && hint->isVisible()) {
            meldung = hint->Message();
            anDemFeld = hint->Control() == user.Field(QStringLiteral("Eurokurs"));
        }
        EXPECT_EQ(QApplication::focusWidget(), user.Field(QStringLiteral("Eurokurs")));
        user.TypeInto(QStringLiteral("Eurokurs"), QStringLiteral("2,5"));
        user.Click(QStringLiteral("OK"));
    });
    user.Menu(QStringLiteral("Einstellungen > Programmoptionen"));
    EXPECT_EQ(user.DialogsExpected(), 0);
    EXPECT_EQ(trenner, (QStringList{QStringLiteral("."), QStringLiteral(",")}));
    EXPECT_TRUE(offen);
    EXPECT_EQ(meldung, QStringLiteral("Der Wert muss numerisch sein!"));
    EXPECT_TRUE(anDemFeld);
    EXPECT_EQ(user.Value(QStringLiteral("select WERT from SETUP where BENUTZERKUERZEL = 'SYS' and SCHLUESSEL = "
                                        "'Eurokurs'"))
                  .toString(),
              QStringLiteral("2.5"));
}
