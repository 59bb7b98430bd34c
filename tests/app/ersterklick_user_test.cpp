// The first click and the first keys count: "Speichern" right after a
// changed name saves, with the question about the letter salutation
// answered on the way; a salutation the user typed himself is not offered
// for replacement; a number typed at once after "Neu" on the article card
// stays; a price that is no number keeps the keys in its own field; a price
// typed after a click into its field replaces the zero shown there; a window
// opened from the menu takes the keys (Escape closes it).

#include "usersupport/userdriver.h"

#include "addresses/kundenfrm.h"
#include "articles/artikelfrm.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <gtest/gtest.h>

namespace {

// Customer 101 "Meier", Herr, with the salutation made for him.
void MeierMitBriefanrede(TUserDriver &user)
{
    user.Exec(QStringLiteral("insert into ADRESSEN (LFDNR, ART, NR, ANREDE, NAME, BRIEFANREDE) values (9001, 'K', "
                             "'     101', 'Herr', 'Meier', 'Sehr geehrter Herr Meier')"));
    user.SideBar(QStringLiteral("Kunden"));
    user.Tab(QStringLiteral("Liste"));
    user.DoubleClickCell(0, QStringLiteral("Name"));
    ASSERT_TRUE(user.Active<TfrmKunden>());
}

QString GespeicherteAnrede(TUserDriver &user)
{
    return user.Value(QStringLiteral("select NAME || '|' || BRIEFANREDE from ADRESSEN where LFDNR = 9001")).toString();
}

} // namespace

// The question stands on the screen as the program shows it and is
// answered with a click on "Ja": the record is saved and leaves editing.
TEST(ErsterKlick, SpeichernAfterAChangedNameSavesWithTheNewSalutation)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    MeierMitBriefanrede(user);
    user.TypeInto(QStringLiteral("Name"), QStringLiteral("Meyer"), Qt::Key_unknown);
    user.AnswerOnScreen(QStringLiteral("Ja"), QStringLiteral("Möchten Sie, dass die Briefanrede folgendermaßen aktualisiert wird"));
    user.Click(QStringLiteral("Speichern"));
    user.Wait(300);
    EXPECT_EQ(GespeicherteAnrede(user), u"Meyer|Sehr geehrter Herr Meyer");
    EXPECT_EQ(user.Text(QStringLiteral("Briefanrede")), u"Sehr geehrter Herr Meyer");
    // Saved, the card offers "Ändern" again.
    user.Click(QStringLiteral("Ändern"));
}

// Typed (or pasted) into its own field, the salutation is the user's: a
// name changed after it brings no question offering the made one in its place.
TEST(ErsterKlick, ASalutationTheUserTypedIsNotOfferedForReplacement)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    MeierMitBriefanrede(user);
    const qsizetype gefragt = user.Answers().Asked().size();
    user.TypeInto(QStringLiteral("Briefanrede"), QStringLiteral("Lieber Hans,"));
    user.TypeInto(QStringLiteral("Name"), QStringLiteral("Meyer"));
    user.Click(QStringLiteral("Speichern"));
    user.Wait(50);
    EXPECT_EQ(user.Answers().Asked().size(), gefragt) << user.Answers().Asked().last().Text.toStdString();
    EXPECT_EQ(GespeicherteAnrede(user), u"Meyer|Lieber Hans,");
}

TEST(ErsterKlick, ANumberTypedAtOnceAfterNeuOnTheArticleCardStays)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    user.SideBar(QStringLiteral("Artikel"));
    ASSERT_TRUE(user.Active<TfrmArtikel>());
    user.Click(QStringLiteral("Neu"));
    user.Type(QStringLiteral("A100"));
    user.Key(Qt::Key_Tab);
    user.Wait(1500);
    EXPECT_EQ(user.Text(QStringLiteral("Artikelnr.")), u"A100");
    // Left, the number is written (the new row was written with the made one).
    EXPECT_EQ(user.Value(QStringLiteral("select count(*) from ARTIKEL where trim(ARTIKELNR) = 'A100'")).toInt(), 1);
}

// "abc" in "Nettopreis" left with Tab is refused at that field, naming it;
// the keys stay there, so the price typed next is the net price, not the
// gross price the Tab was heading for.
TEST(ErsterKlick, APriceThatIsNoNumberKeepsTheKeysInItsField)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    user.Exec(QStringLiteral("insert into ARTIKEL (LFDNR, ARTIKELNR, BEZEICHNUNG) values (9001, '    1001', "
                             "'Kabel')"));
    user.SideBar(QStringLiteral("Artikel"));
    ASSERT_TRUE(user.Active<TfrmArtikel>());
    user.Answers().Answer(mrOk, QStringLiteral("\"abc\" im Feld \"Nettopreis\" ist keine gültige Zahl."));
    user.TypeInto(QStringLiteral("Nettopreis"), QStringLiteral("abc"));
    EXPECT_EQ(user.Answers().Remaining(), 0);
    EXPECT_EQ(QApplication::focusWidget(), user.Field(QStringLiteral("Nettopreis")));
    user.Type(QStringLiteral("10"));
    user.Key(Qt::Key_Tab);
    user.Click(QStringLiteral("Speichern"));
    user.Wait(100);
    EXPECT_EQ(user.Value(QStringLiteral("select cast(VK1 as integer) from ARTIKEL where LFDNR = 9001")).toInt(), 10);
}

// A new article shows its prices as "0,00". Clicked into (not reached by
// Tab), a price field takes what is typed in place of that zero, not behind
// it: "12" must not become 0,0012 and be saved as 0,00. A second click into
// the field places the caret, so a price can still be changed in part.
TEST(ErsterKlick, APriceTypedAfterAClickIntoItsFieldReplacesTheShownZero)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    user.SideBar(QStringLiteral("Artikel"));
    ASSERT_TRUE(user.Active<TfrmArtikel>());
    user.Click(QStringLiteral("Neu"));
    user.Key(Qt::Key_Tab);
    user.Type(QStringLiteral("Kabel"));
    const struct {
        const char *Feld, *Getippt;
    } felder[] = {{"Einkaufspreis", "8"}, {"Nettopreis", "12"}, {"Netto Gr. 2", "11"}, {"Bruttopreis", "119"}};
    for (const auto &feld : felder) {
        SCOPED_TRACE(feld.Feld);
        user.ClickInto(QLatin1String(feld.Feld));
        user.Type(QLatin1String(feld.Getippt));
        EXPECT_EQ(user.Text(QLatin1String(feld.Feld)), QLatin1String(feld.Getippt));
    }
    user.ClickInto(QStringLiteral("Nettopreis"));
    user.ClickInto(QStringLiteral("Nettopreis"));
    EXPECT_FALSE(qobject_cast<QLineEdit *>(user.Field(QStringLiteral("Nettopreis")))->hasSelectedText());
    user.Key(Qt::Key_Tab);
    user.Click(QStringLiteral("Speichern"));
    user.Wait(100);
    // The gross price typed last drives the net price at the company's 19 %.
    EXPECT_EQ(user.Value(QStringLiteral("select EKPREIS || '|' || VK1 || '|' || VK2 || '|' || VK1BRUTTO from ARTIKEL "
                                        "where trim(BEZEICHNUNG) = 'Kabel'"))
                  .toString(),
              u"8.000000|100.000000|11.000000|119.000000");
    EXPECT_EQ(user.Text(QStringLiteral("Nettopreis")), u"100,00");
}

// Opened from the menu, the window has the keys at once: Escape closes it
// without a click first.
TEST(ErsterKlick, AWindowOpenedFromTheMenuTakesEscapeAtOnce)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    const struct {
        const char *Menu;
        const char *Antwort; // the message the window shows as it opens, empty: none
    } faelle[] = {
        {"Extras > Datenimport > Aufträge/Bestellungen (Internet)", ""},
        {"Aufträge > Mahnlauf", "Es sind keine offenen Posten zur Mahnung fällig!"},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.Menu);
        if (*fall.Antwort)
            user.Answers().Answer(mrOk, QString::fromUtf8(fall.Antwort));
        user.Menu(QString::fromUtf8(fall.Menu));
        user.Wait(300);
        QWidget *fenster = user.ActiveWindow();
        ASSERT_TRUE(fenster);
        ASSERT_NE(fenster, static_cast<QWidget *>(&user.Main()));
        const QPointer<QWidget> offen = fenster;
        user.Key(Qt::Key_Escape);
        user.Wait(100);
        EXPECT_TRUE(!offen || !offen->isVisible()) << "Escape left " << offen->windowTitle().toStdString() << " open";
    }
}
