// A dialog stands in front of the window that opened it, with the focus, on
// a company of the program's first start: the stock booking "Neue
// Artikelbuchung" opened from the article card's "Bestand" page while the
// inventory window is open stays in front of the greyed article window when
// the user clicks that window's frame or picks it in the menu "Fenster", and the
// digits typed next go into its field (the article window came to the
// front over it, and the keys went to the greyed window).

#include "usersupport/userdriver.h"

#include "articles/artbuchneufrm.h"
#include "articles/artikelfrm.h"
#include "articles/artinventurfrm.h"
#include "mainwindow/mainfrm.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The frame of the window in the workspace.
QMdiSubWindow *VorneRahmen(QWidget *fenster)
{
    return fenster ? qobject_cast<QMdiSubWindow *>(fenster->parentWidget()) : nullptr;
}

// The window the workspace shows in front.
QWidget *VorneOben(TUserDriver &user)
{
    const QList<QMdiSubWindow *> rahmen = user.Main().mdiMain->subWindowList(QMdiArea::StackingOrder);
    return rahmen.isEmpty() ? nullptr : rahmen.last()->widget();
}

} // namespace

TEST(DialogVorne, TheStockBookingStaysInFrontOfTheGreyedArticleWindowAndTakesTheKeys)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    user.Exec(QStringLiteral("insert into ARTIKEL (LFDNR, ARTIKELNR, BEZEICHNUNG, BESTANDFUEHREN, LAGERLFDNR) select "
                             "9001, '    1002', 'Schraube', 'J', min(LFDNR) from LAGER"));
    user.SideBar(QStringLiteral("Artikel"));
    user.Tab(QStringLiteral("Liste"));
    user.TypeInto(QStringLiteral("Artikelnr."), QStringLiteral("1002"), Qt::Key_Return);
    user.DoubleClickCell(0, QStringLiteral("Artikelnr."));
    auto *artikel = user.Active<TfrmArtikel>();
    ASSERT_TRUE(artikel);
    // The inventory window beside it, its first question closed.
    user.Menu(QStringLiteral("Extras > Inventur"));
    user.Click(QStringLiteral("Schließen"));
    ASSERT_TRUE(user.Active<TfrmArtInventur>());

    const struct {
        const char *Weg;
        std::function<void()> Zurueck; // how the user comes back to the greyed window
    } wege[] = {
        {"its frame", [&] { QTest::mouseClick(VorneRahmen(artikel), Qt::LeftButton, {}, QPoint(VorneRahmen(artikel)->width() / 2, 8)); }},
        {"the window list", [&] { user.Menu(QStringLiteral("Fenster > 1 Artikelverwaltung")); }},
    };
    for (const auto &weg : wege) {
        SCOPED_TRACE(weg.Weg);
        user.SideBar(QStringLiteral("Artikel"));
        ASSERT_EQ(user.Active<TfrmArtikel>(), artikel);
        user.Tab(QStringLiteral("Kartei"));
        user.Tab(QStringLiteral("Bestand"));
        user.Click(QStringLiteral("+"));
        auto *buchung = user.Active<TfrmArtbuchneu>();
        ASSERT_TRUE(buchung);
        EXPECT_FALSE(artikel->isEnabled());

        weg.Zurueck();
        user.Wait(50);
        EXPECT_EQ(VorneOben(user), buchung);
        EXPECT_EQ(user.Active<TfrmArtbuchneu>(), buchung);
        user.Type(QStringLiteral("7"));
        EXPECT_EQ(user.Text(QStringLiteral("+/- Änderung")), u"7");
        user.Click(QStringLiteral("Abbruch"));
        EXPECT_TRUE(artikel->isEnabled());
    }
}
