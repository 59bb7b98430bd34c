// A record chosen for another window that this window cannot take: the
// window that served the choice is the user's own article window, and it
// stays open after the refusal for another choice; the next article it
// serves is taken.

#include "usersupport/userdriver.h"

#include "articles/artikelfrm.h"
#include "articles/artstlstfrm.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {

// Looks through all widgets of the application instead of asking for the active window, so the
// answer does not depend on which window has the focus after the message. A hidden article window
// does not count; any visible one does, whichever it is.
bool DienendesArtikelfensterOffen()
{
    for (QWidget *widget : QApplication::allWidgets())
        if (auto *fenster = qobject_cast<TfrmArtikel *>(widget); fenster && fenster->isVisible())
            return true;
    return false;
}

// Leaves the article selected for the caller's next step, "Extras > Stückliste" or "Auswahl". It
// clicks the first row unchecked, so the number typed must bring its article to the top of the
// list.
void GewaehltenArtikelZeigen(TUserDriver &user, const QString &nummer)
{
    user.Tab(QStringLiteral("Liste"));
    user.TypeInto(QStringLiteral("Artikelnr."), nummer, Qt::Key_Return);
    user.ClickCell(0, QStringLiteral("Artikelnr."));
}

} // namespace

// Set "2000" holds "1000"; "3000" holds "2000". Into the set's part list the
// set itself and "3000" (whose part list holds the set) are refused; "4000"
// is taken.
TEST(AuswahlAbgelehnt, ARefusedPartKeepsTheArticleWindowThatServedItOpen)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    user.Exec(QStringLiteral("insert into ARTIKEL (LFDNR, ARTIKELNR, SUCHARTIKELNR, BEZEICHNUNG) values "
                             "(9001, '    1000', '1000', 'Schraube')"));
    user.Exec(QStringLiteral("insert into ARTIKEL (LFDNR, ARTIKELNR, SUCHARTIKELNR, BEZEICHNUNG, STUECKLISTE) values "
                             "(9002, '    2000', '2000', 'Set', 'J')"));
    user.Exec(QStringLiteral("insert into ARTIKEL (LFDNR, ARTIKELNR, SUCHARTIKELNR, BEZEICHNUNG, STUECKLISTE) values "
                             "(9003, '    3000', '3000', 'Kiste', 'J')"));
    user.Exec(QStringLiteral("insert into ARTIKEL (LFDNR, ARTIKELNR, SUCHARTIKELNR, BEZEICHNUNG) values "
                             "(9004, '    4000', '4000', 'Mutter')"));
    // OARTIKELLFDNR is the set, ARTIKELLFDNR its part: 9002 ("2000") holds 9001, and below 9003
    // ("3000") holds 9002. Taking "3000" into "2000" would close the circle 2000 > 3000 > 2000.
    user.Exec(QStringLiteral("insert into ARTSTLST (LFDNR, OARTIKELLFDNR, ARTIKELLFDNR, MENGE) values "
                             "(9011, 9002, 9001, 1)"));
    user.Exec(QStringLiteral("insert into ARTSTLST (LFDNR, OARTIKELLFDNR, ARTIKELLFDNR, MENGE) values "
                             "(9012, 9003, 9002, 1)"));
    user.SideBar(QStringLiteral("Artikel"));
    GewaehltenArtikelZeigen(user, QStringLiteral("2000"));
    user.Menu(QStringLiteral("Extras > Stückliste"));
    ASSERT_TRUE(user.Active<TfrmArtstlst>());

    const struct {
        const char *Nummer;
        const char *Ablehnung;
    } abgelehnt[] = {
        {"2000", "Ein Hauptartikel kann nicht in der eigenen Stückliste aufgenommen werden."},
        {"3000", "dies eine Rekursion auslöst"},
    };
    // Clicked once, before the loop: the second refusal and the final choice must come from the
    // article window this click brought up.
    user.Click(QStringLiteral("Neu"));
    for (const auto &fall : abgelehnt) {
        SCOPED_TRACE(fall.Nummer);
        ASSERT_TRUE(user.Active<TfrmArtikel>()) << "no article window serves the choice";
        GewaehltenArtikelZeigen(user, QString::fromLatin1(fall.Nummer));
        // Queued before the click that raises the message; none remaining afterwards shows that
        // the refusal did appear.
        user.Answers().Answer(mrOk, QString::fromUtf8(fall.Ablehnung));
        user.Click(QStringLiteral("Auswahl"));
        // Lets pending events run, so that a window closing only after the click has returned is
        // noticed too.
        user.Wait(50);
        EXPECT_EQ(user.Answers().Remaining(), 0);
        ASSERT_TRUE(DienendesArtikelfensterOffen()) << "the refusal closed the article window";
    }
    ASSERT_TRUE(user.Active<TfrmArtikel>());
    GewaehltenArtikelZeigen(user, QStringLiteral("4000"));
    user.Click(QStringLiteral("Auswahl"));
    user.Wait(50);
    // The part from the setup (9011) and "4000"; a refused article stored all the same would make
    // it more.
    EXPECT_EQ(user.Value(QStringLiteral("select count(*) from ARTSTLST where OARTIKELLFDNR = 9002")).toInt(), 2);
    EXPECT_TRUE(user.Active<TfrmArtstlst>());
}
