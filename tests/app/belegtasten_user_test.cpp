// The keys of the sales window, pressed as a user presses them, each doing
// what the entry showing it says: "Einfg" in the positions opens the kinds
// to insert ("Einfügen"), Ctrl+S there fetches an article from the article
// list ("Artikel aus Artikelverwaltung eintragen"), Ctrl+W closes the
// window (its frame's "Schließen"), Ctrl+F4 closes it too (the task bar's
// "Schließen"). No key is held by two commands at once; where a window
// runs a command of its own on a key, the key runs it: Ctrl+W in the
// customer window dials ("Telefonnummer wählen").

#include "usersupport/userdriver.h"

#include "articles/artikelfrm.h"
#include "addresses/kundenfrm.h"
#include "forms/phonedial.h"
#include "forms/znbasemdifrm.h"

#include <QApplication>
#include <QMenu>
#include <gtest/gtest.h>

namespace {

bool BelegfensterOffen()
{
    for (QWidget *widget : QApplication::allWidgets())
        if (auto *fenster = qobject_cast<TfrmZNBaseMDI *>(widget);
            fenster && fenster->isVisible() && fenster->ClassName() == QLatin1String("TfrmAuftrag"))
            return true;
    return false;
}

// A new invoice for the customer in the list, with the article on its first position.
void NeueRechnungMitPosition(TUserDriver &user)
{
    user.Menu(QStringLiteral("Stammdaten > Kunden"));
    user.Tab(QStringLiteral("Liste"));
    user.ClickCell(0, QStringLiteral("Name"));
    user.Answers().Answer(mrYes, QStringLiteral("Soll der aktive Kunde in den Auftrag übernommen werden?"));
    user.Menu(QStringLiteral("Aktionen > Neuen Auftrag anlegen > Rechnung"));
    user.ClickCell(0, QStringLiteral("Artikelnr."));
    user.Type(QStringLiteral("A100"));
    user.Key(Qt::Key_Return);
}

} // namespace

TEST(BelegTasten, EachKeyOfTheSalesWindowDoesWhatItsEntrySays)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    user.Exec(QStringLiteral("insert into ADRESSEN (LFDNR, NR, ART, NAME, STEUERINKL) values (9001, '      12', 'K', "
                             "'Meier', 'N')"));
    user.Exec(QStringLiteral("insert into ARTIKEL (LFDNR, ARTIKELNR, SUCHARTIKELNR, BEZEICHNUNG, VK1, EKPREIS, "
                             "STEUERSATZ, BESTANDFUEHREN, UMSATZFUEHREN, BESTAND, RESERVIERT, BESTELLT, SERIENNRAKTIV) "
                             "values (9101, 'A100', 'A100', 'Kabel', 10, 5, ' 1', 'N', 'N', 0, 0, 0, 'N')"));
    NeueRechnungMitPosition(user);
    ASSERT_EQ(user.GridRows(QStringLiteral("Artikelnr.")).size(), 1);

    // "Einfg" in the positions: the kinds to insert, the chosen one inserted.
    user.ClickCell(0, QStringLiteral("Artikelnr."));
    user.Key(Qt::Key_Insert);
    const bool kinds = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    EXPECT_TRUE(kinds) << "Einfg opens no kind menu";
    if (kinds) {
        user.Choose(QStringLiteral("Textposition"));
        EXPECT_EQ(user.GridRows(QStringLiteral("Artikelnr.")).size(), 2);
    }

    // Ctrl+S in the positions: the article list to pick from.
    user.ClickCell(0, QStringLiteral("Artikelnr."));
    user.Key(Qt::Key_S, Qt::ControlModifier);
    auto *artikel = user.Active<TfrmArtikel>();
    EXPECT_TRUE(artikel) << "Ctrl+S fetches no article";
    if (artikel) {
        EXPECT_TRUE(artikel->SelectionCaller());
        user.Click(QStringLiteral("Auswahl abbrechen"));
    }
    ASSERT_TRUE(BelegfensterOffen());

    // Ctrl+W closes the window.
    user.ClickInto(QStringLiteral("Kundennr."));
    user.Key(Qt::Key_W, Qt::ControlModifier);
    user.Wait(100);
    EXPECT_FALSE(BelegfensterOffen()) << "Ctrl+W leaves the window open";

    // Ctrl+F4 closes it as well, asking for the position still in edit as closing does.
    NeueRechnungMitPosition(user);
    ASSERT_TRUE(BelegfensterOffen());
    user.Answers().Answer(mrYes, QStringLiteral("Möchten Sie die Änderungen speichern?"));
    user.ClickInto(QStringLiteral("Kundennr."));
    user.Key(Qt::Key_F4, Qt::ControlModifier);
    user.Wait(100);
    EXPECT_FALSE(BelegfensterOffen()) << "Ctrl+F4 leaves the window open";
}

TEST(BelegTasten, CtrlWInTheCustomerWindowDialsAndLeavesItOpen)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    user.Exec(QStringLiteral("insert into ADRESSEN (LFDNR, NR, ART, NAME, TELEFON1) values (9001, '      12', 'K', "
                             "'Meier', '030 / 12 34')"));
    user.Menu(QStringLiteral("Stammdaten > Kunden"));
    user.Tab(QStringLiteral("Liste"));
    user.ClickCell(0, QStringLiteral("Name"));
    user.Key(Qt::Key_W, Qt::ControlModifier);
    QWidget *anruf = OpenPhoneDialWindow();
    EXPECT_TRUE(anruf) << "Ctrl+W shows no call window";
    if (anruf)
        anruf->close();
    user.Wait();
    EXPECT_TRUE(user.Active<TfrmKunden>());
}
