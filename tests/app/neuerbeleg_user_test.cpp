// A new document asked for from the main window's "Aktionen" menu, on a
// company of the program's own first start: the customer (supplier) choice
// it opens, cancelled with Escape or "Auswahl abbrechen", leaves no
// document behind; "Schließen" closes the list and leaves the new document
// to have its number typed in.

#include "usersupport/userdriver.h"

#include "forms/znbasemdifrm.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// The class of the list window the user works in.
QString Klasse(TUserDriver &user)
{
    auto *fenster = qobject_cast<TfrmZNBaseMDI *>(user.ActiveWindow());
    return fenster ? fenster->ClassName() : QString();
}

int BelegAnzahl(TUserDriver &user) { return user.Value(QStringLiteral("select count(*) from AUFTRAG")).toInt(); }

} // namespace

TEST(NeuerBelegAlsBenutzer, ACancelledPartnerChoiceLeavesNoDocument)
{
    TUserDriver user;
    user.Exec(QStringLiteral("insert into ADRESSEN (LFDNR, NR, ART, NAME, STEUERINKL) values (9001, lpad('5', 8), 'K', "
                             "'Fünf', 'N')"));
    const struct {
        const char *Eintrag, *Wahl, *Belegfenster;
        std::function<void(TUserDriver &)> Abbrechen;
    } faelle[] = {
        {"Aktionen > Neuen Auftrag anlegen > Angebot", "TfrmKunden", "TfrmAuftrag",
         [](TUserDriver &u) { u.Key(Qt::Key_Escape); }},
        {"Aktionen > Neue Bestellung anlegen > Bestellanfrage", "TfrmLieferanten", "TfrmBestellung",
         [](TUserDriver &u) { u.Key(Qt::Key_Escape); }},
        {"Aktionen > Neuen Auftrag anlegen > Rechnung", "TfrmKunden", "TfrmAuftrag",
         [](TUserDriver &u) { u.Click(QStringLiteral("Auswahl abbrechen")); }},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.Eintrag);
        user.Menu(QString::fromUtf8(fall.Eintrag));
        ASSERT_EQ(Klasse(user), QLatin1String(fall.Wahl)) << "the choice opens";
        ASSERT_TRUE(user.Active<TfrmZNBaseMDI>()->SelectionCaller());
        fall.Abbrechen(user);
        user.Wait();
        EXPECT_EQ(BelegAnzahl(user), 0);
        // Back in the document window, which lists no new document either.
        ASSERT_EQ(Klasse(user), QLatin1String(fall.Belegfenster));
        user.Tab(QStringLiteral("Liste"));
        EXPECT_EQ(user.GridRows(), QList<QStringList>());
    }

    // "Schließen" closes the list only: the new offer, made after a search
    // for invoices, waits for the number typed in, and takes the first
    // number of its range, which the cancelled one gave back.
    user.SideBar(QStringLiteral("Aufträge"));
    user.Tab(QStringLiteral("Liste"));
    user.Click(QStringLiteral("RG"));
    user.Answers().Answer(mrNo, QStringLiteral("Es wurden keine passenden Aufträge gefunden."));
    user.Click(QStringLiteral("Suche beginnen"));
    user.Menu(QStringLiteral("Aktionen > Neuen Auftrag anlegen > Angebot"));
    user.Click(QStringLiteral("Schließen"));
    user.TypeInto(QStringLiteral("Kundennr."), QStringLiteral("5"));
    EXPECT_EQ(user.Value(QStringLiteral("select AUFTRAGART || '|' || KUNDENLFDNR || '|' || trim(AUFTRAGNR) from AUFTRAG"))
                  .toString(),
              u"1|9001|1000");
    // A further new document cancelled: the window shows that offer again,
    // which the user kept when the next document was made.
    user.Answers().Answer(mrYes, QStringLiteral("Der Auftrag 1000 hat keine Positionen."));
    user.Menu(QStringLiteral("Aktionen > Neuen Auftrag anlegen > Rechnung"));
    user.Key(Qt::Key_Escape);
    user.Wait();
    EXPECT_EQ(user.Answers().Remaining(), 0);
    EXPECT_EQ(BelegAnzahl(user), 1);
    user.Tab(QStringLiteral("Kartei"));
    EXPECT_EQ(user.Text(QStringLiteral("Angebot")).trimmed(), u"1000");
}
