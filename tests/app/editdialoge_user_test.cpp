// The dialogs that edit one row (tax rates and their accounts, a booking for
// accounting, an article's price for a customer, a part-list row, an address
// group; the others of their kind have no number field) as a user
// meets them on the company of the program's first start: a letter in a
// number field gives '"5x" im Feld "Steuer" ist keine gültige Zahl.' when
// the field is left and again on "Ok"; the dialog stays open with the
// focus there, and nothing is written. A new article group, left by Escape
// or "Abbruch", goes without a word about its empty name.

#include "optionenseite.h"
#include "usersupport/userdriver.h"

#include "articles/artgrupeditfrm.h"
#include "articles/artikelpreiseeditfrm.h"
#include "articles/artstlsteditfrm.h"
#include "finance/fibueditfrm.h"
#include "addresses/gruppeneditfrm.h"
#include "options/stsatzeditfrm.h"
#include "options/stsatzktoeditfrm.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// In the edit dialog in front: "5x" in each number field in turn, Tab and
// "Ok". The message names the field, which keeps the focus, the dialog
// stays; the field then gets back what it showed before. At the end
// "Abbruch".
void BuchstabeInJedemZahlenfeld(TUserDriver &user, const QStringList &felder)
{
    QWidget *dialog = user.ActiveWindow();
    for (const QString &feld : felder) {
        SCOPED_TRACE(feld.toStdString());
        const QString vorher = user.Text(feld);
        const QString meldung = QStringLiteral("\"5x\" im Feld \"%1\" ist keine gültige Zahl.").arg(feld);
        user.Answers().Answer(mrOk, meldung);
        user.TypeInto(feld, QStringLiteral("5x"), Qt::Key_Tab);
        EXPECT_EQ(user.Answers().Remaining(), 0) << "keine Meldung beim Verlassen";
        EXPECT_EQ(QApplication::focusWidget(), user.Field(feld));
        user.Answers().Answer(mrOk, meldung);
        user.Click(QStringLiteral("Ok"));
        EXPECT_EQ(user.Answers().Remaining(), 0) << "keine Meldung";
        ASSERT_EQ(user.ActiveWindow(), dialog) << "der Dialog ist zu";
        EXPECT_EQ(QApplication::focusWidget(), user.Field(feld));
        EXPECT_EQ(user.Text(feld), u"5x");
        user.TypeInto(feld, vorher, Qt::Key_Tab);
    }
    user.Click(QStringLiteral("Abbruch"));
}

} // namespace

// Programmoptionen > Steuersätze: "Neu", and "Fibu-Konten" of the first
// rate; each with "Steuer" and "Steuer alt".
TEST(EditDialogeAlsBenutzer, TheTaxRateDialogsNameALetterInTheirPercentages)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    const QString steuern = QStringLiteral("select list(STEUER || '/' || coalesce(STEUERALT, '-')) from STSATZ");
    const QString vorher = user.Value(steuern).toString();
    const QStringList prozente = {QStringLiteral("Steuer"), QStringLiteral("Steuer alt")};
    user.WhenAnyDialog([&](QDialog *) {
        OptionenSeite(user, QStringLiteral("Steuersätze"));
        user.WhenDialog<TfrmStSatzedit>([&](TfrmStSatzedit *) {
            user.TypeInto(QStringLiteral("Steuersatz"), QStringLiteral("3"));
            BuchstabeInJedemZahlenfeld(user, prozente);
        });
        user.Click(QStringLiteral("Neu"));
        user.ClickCell(0, QStringLiteral("Steuersatz"));
        user.WhenDialog<TfrmStsatzKtoEdit>([&](TfrmStsatzKtoEdit *) { BuchstabeInJedemZahlenfeld(user, prozente); });
        user.Click(QStringLiteral("Fibu-Konten"));
        user.Click(QStringLiteral("Abbruch"));
    });
    user.Menu(QStringLiteral("Einstellungen > Programmoptionen"));
    EXPECT_EQ(user.DialogsExpected(), 0);
    EXPECT_EQ(user.Value(steuern).toString(), vorher);
}

// Extras > "Daten an Fibu/Datev übergeben", a booking, F2.
TEST(EditDialogeAlsBenutzer, ABookingForAccountingNamesALetterInItsAmounts)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    user.Exec(QStringLiteral("insert into FIBU (LFDNR, DATUM, BUCHART, BELEG, BUCHUNGSTEXT, SOLLKTO, SOLLKTOART, "
                             "HABENKTO, HABENKTOART, BRUTTO, NETTO, STEUERBETRAG, STEUERPROZENT) values (9101, "
                             "'2026-03-10', 'KD-ZE', 'AR1', 'Zahlung', '1200', 'S', '8400', 'S', 119, 100, 19, 19)"));
    const QString betraege = QStringLiteral("select BRUTTO || '/' || NETTO || '/' || STEUERBETRAG || '/' || "
                                            "STEUERPROZENT from FIBU where LFDNR = 9101");
    const QString vorher = user.Value(betraege).toString();
    user.Menu(QStringLiteral("Extras > Daten an Fibu/Datev übergeben"));
    user.ClickCell(0, QStringLiteral("Beleg"));
    user.WhenDialog<TfrmFibuEdit>([&](TfrmFibuEdit *) {
        BuchstabeInJedemZahlenfeld(user, {QStringLiteral("Brutto"), QStringLiteral("Netto"), QStringLiteral("Steuer"),
                                          QStringLiteral("Steuer %")});
    });
    user.Key(Qt::Key_F2);
    EXPECT_EQ(user.DialogsExpected(), 0);
    EXPECT_EQ(user.Value(betraege).toString(), vorher);
}

// The customer's card > "individuelle Artikelpreise", his price, "Ändern".
TEST(EditDialogeAlsBenutzer, AnArticlePriceOfACustomerNamesALetterInItsNumbers)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    user.Exec(QStringLiteral("insert into ADRESSEN (LFDNR, ART, NR, NAME) values (9001, 'K', '     101', 'Meier')"));
    user.Exec(QStringLiteral("insert into ARTIKEL (LFDNR, ARTIKELNR, BEZEICHNUNG, VK1, EKPREIS) values (9201, "
                             "'        A1', 'Schraube', 2, 1)"));
    user.Exec(QStringLiteral("insert into ARTIKELPREISE (LFDNR, KUNLFRLFDNR, ARTIKELLFDNR, ABMEN, PREIS, RABATT, "
                             "ARTIKELSPERRE) values (9301, 9001, 9201, 0, 1.8, 0, 'N')"));
    const QString preis = QStringLiteral("select ABMEN || '/' || PREIS || '/' || RABATT from ARTIKELPREISE where "
                                         "LFDNR = 9301");
    const QString vorher = user.Value(preis).toString();
    user.SideBar(QStringLiteral("Kunden"));
    user.Tab(QStringLiteral("Kartei"));
    user.Click(QStringLiteral("individuelle Artikelpreise"));
    user.ClickCell(0, QStringLiteral("Artikelnr."));
    user.WhenDialog<TfrmArtikelpreiseEdit>([&](TfrmArtikelpreiseEdit *) {
        BuchstabeInJedemZahlenfeld(user, {QStringLiteral("Kun.Netto VK"), QStringLiteral("ab Menge"),
                                          QStringLiteral("Rabatt %")});
    });
    user.Click(QStringLiteral("Ändern"));
    EXPECT_EQ(user.DialogsExpected(), 0);
    EXPECT_EQ(user.Value(preis).toString(), vorher);
}

// The article's "Stückliste", its component, "Ändern": "Menge".
TEST(EditDialogeAlsBenutzer, APartListRowNamesALetterInItsQuantity)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    user.Exec(QStringLiteral("insert into ARTIKEL (LFDNR, ARTIKELNR, BEZEICHNUNG, VK1, EKPREIS) values (9201, "
                             "'        A1', 'Regal', 20, 10)"));
    user.Exec(QStringLiteral("insert into ARTIKEL (LFDNR, ARTIKELNR, BEZEICHNUNG, VK1, EKPREIS) values (9202, "
                             "'        A2', 'Brett', 2, 1)"));
    user.Exec(QStringLiteral("insert into ARTSTLST (LFDNR, OARTIKELLFDNR, ARTIKELLFDNR, MENGE) values (9401, 9201, "
                             "9202, 4)"));
    user.SideBar(QStringLiteral("Artikel"));
    user.Tab(QStringLiteral("Kartei"));
    user.Click(QStringLiteral("Stückliste"));
    user.Tab(QStringLiteral("Stückliste"));
    user.ClickCell(0, QStringLiteral("Menge"));
    user.WhenDialog<TfrmArtStLstEdit>([&](TfrmArtStLstEdit *) {
        BuchstabeInJedemZahlenfeld(user, {QStringLiteral("Menge")});
    });
    user.Click(QStringLiteral("Ändern"));
    EXPECT_EQ(user.DialogsExpected(), 0);
    EXPECT_EQ(user.Value(QStringLiteral("select cast(MENGE as integer) from ARTSTLST where LFDNR = 9401")).toInt(), 4);
}

// The customer's card > "Adressgruppen" > "Neu": the two number fields.
TEST(EditDialogeAlsBenutzer, ANewAddressGroupNamesALetterInItsNumberFields)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    user.Exec(QStringLiteral("insert into ADRESSEN (LFDNR, ART, NR, NAME) values (9001, 'K', '     101', 'Meier')"));
    const QString gruppen = QStringLiteral("select count(*) from GRUPPEN");
    const int vorher = user.Value(gruppen).toInt();
    user.SideBar(QStringLiteral("Kunden"));
    user.Tab(QStringLiteral("Kartei"));
    user.Click(QStringLiteral("Adressgruppen"));
    user.WhenDialog<TfrmGruppenEdit>([&](TfrmGruppenEdit *) {
        user.TypeInto(QStringLiteral("Gruppe"), QStringLiteral("Stammkunden"));
        BuchstabeInJedemZahlenfeld(user, {QStringLiteral("Freifeld1 Zahl"), QStringLiteral("Freifeld2 Zahl")});
    });
    user.Click(QStringLiteral("Neu"));
    EXPECT_EQ(user.DialogsExpected(), 0);
    EXPECT_EQ(user.Value(gruppen).toInt(), vorher);
}

// Artikelgruppen > "Neu": the empty name is refused when the user moves on
// inside the dialog, but Escape and "Abbruch" leave at once, also after a
// letter typed and taken back, without that word, and store nothing.
TEST(EditDialogeAlsBenutzer, ANewArticleGroupIsLeftByEscapeOrAbbruchWithoutAWord)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    const QString gruppen = QStringLiteral("select count(*) from ARTGRUP");
    const int vorher = user.Value(gruppen).toInt();
    user.SideBar(QStringLiteral("Artikelgruppen"));
    for (const bool mitEscape : {true, false}) {
        SCOPED_TRACE(mitEscape ? "Escape" : "Abbruch");
        user.WhenDialog<TfrmArtgrupedit>([&](TfrmArtgrupedit *dialog) {
            user.Answers().Answer(mrOk, QStringLiteral("Bitte geben Sie einen gültigen Gruppennamen an."));
            user.Type(QStringLiteral("x"));
            user.Key(Qt::Key_Backspace);
            user.Key(Qt::Key_Tab);
            EXPECT_EQ(user.Answers().Remaining(), 0) << "keine Meldung beim Verlassen";
            EXPECT_EQ(QApplication::focusWidget(), user.Field(QStringLiteral("Gruppe")));
            user.Type(QStringLiteral("y"));
            user.Key(Qt::Key_Backspace);
            if (mitEscape)
                user.Key(Qt::Key_Escape);
            else
                user.Click(QStringLiteral("Abbruch"));
            EXPECT_FALSE(dialog->isVisible());
        });
        user.Click(QStringLiteral("Neu"));
        EXPECT_EQ(user.DialogsExpected(), 0);
    }
    EXPECT_EQ(user.Value(gruppen).toInt(), vorher);
}
