// Edit dialogs and windows left by the keyboard straight from a field just
// typed into, on a company of the program's first start: Enter on the
// default button, Escape, or the window closed while the field still has
// the focus. The field is left only as the dialog closes, after the row was
// stored or dropped; what its leaving does must then neither show the
// exception window nor change the row, and what Escape cancelled is not
// stored.

#include "usersupport/userdriver.h"

#include "articles/artikelfrm.h"
#include "articles/artikelkopierenfrm.h"
#include "articles/artstlsteditfrm.h"
#include "titelleiste.h"

#include <functional>
#include <gtest/gtest.h>

// The article's "Stückliste", its component, "Ändern": "Menge" typed, then
// Enter stores it, Escape keeps what was stored.
TEST(FeldVerlassenAlsBenutzer, APartListQuantityLeftByEnterOrEscape)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    user.Exec(QStringLiteral("insert into ARTIKEL (LFDNR, ARTIKELNR, BEZEICHNUNG, VK1, EKPREIS) values (9201, "
                             "'        A1', 'Regal', 20, 10)"));
    user.Exec(QStringLiteral("insert into ARTIKEL (LFDNR, ARTIKELNR, BEZEICHNUNG, VK1, EKPREIS) values (9202, "
                             "'        A2', 'Brett', 2, 1)"));
    user.Exec(QStringLiteral("insert into ARTSTLST (LFDNR, OARTIKELLFDNR, ARTIKELLFDNR, MENGE) values (9401, 9201, "
                             "9202, 4)"));
    const QString menge = QStringLiteral("select cast(MENGE as varchar(20)) from ARTSTLST where LFDNR = 9401");
    user.SideBar(QStringLiteral("Artikel"));
    user.Tab(QStringLiteral("Kartei"));
    user.Click(QStringLiteral("Stückliste"));
    user.Tab(QStringLiteral("Stückliste"));
    struct Fall {
        const char *name;
        QString getippt;
        Qt::Key taste;
        QString gespeichert;
    };
    for (const Fall &fall : {Fall{"Enter", QStringLiteral("6"), Qt::Key_Return, QStringLiteral("6.000000")},
                             Fall{"Escape", QStringLiteral("9"), Qt::Key_Escape, QStringLiteral("6.000000")}}) {
        SCOPED_TRACE(fall.name);
        user.ClickCell(0, QStringLiteral("Menge"));
        user.WhenDialog<TfrmArtStLstEdit>([&](TfrmArtStLstEdit *dialog) {
            user.TypeInto(QStringLiteral("Menge"), fall.getippt, Qt::Key_unknown);
            user.Key(fall.taste);
            EXPECT_FALSE(dialog->isVisible());
        });
        user.Click(QStringLiteral("Ändern"));
        EXPECT_EQ(user.DialogsExpected(), 0);
        EXPECT_EQ(user.Value(menge).toString(), fall.gespeichert);
    }
}

// Article "A1" on the card, "Kopieren": a new number typed and the copy
// window closed at once by Escape, Ctrl+F4 or the X. Closing drops the
// copy and puts the article object back on the source; the number field,
// left only then, wrote the typed number into the source: the copy stayed
// under the number of the source, and the source was renamed. Escape, which
// ends the window without a close event, did not drop the copy at all: an
// empty article stayed. Closed so, nothing but the source remains, under
// its own number.
TEST(FeldVerlassenAlsBenutzer, ANewNumberTypedForACopyAndTheCopyWindowClosedAtOnce)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    user.Exec(QStringLiteral("insert into ARTIKEL (LFDNR, ARTIKELNR, BEZEICHNUNG, VK1, EKPREIS) values (9201, "
                             "'A1', 'Regal', 20, 10)"));
    const QString artikel =
        QStringLiteral("select list(trim(ARTIKELNR) || ' ' || coalesce(BEZEICHNUNG, '-')) from ARTIKEL");
    const struct {
        const char *Name;
        std::function<void()> Schliessen;
    } wege[] = {{"Escape", [&] { user.Key(Qt::Key_Escape); }},
                {"Strg+F4", [&] { user.Key(Qt::Key_F4, Qt::ControlModifier); }},
                {"X der Titelleiste", [&] { XDerTitelleiste(user); }}};
    for (const auto &weg : wege) {
        SCOPED_TRACE(weg.Name);
        user.SideBar(QStringLiteral("Artikel"));
        user.Tab(QStringLiteral("Liste"));
        user.TypeInto(QStringLiteral("Artikelnr."), QStringLiteral("A1"), Qt::Key_Return);
        user.DoubleClickCell(0, QStringLiteral("Artikelnr."));
        user.Click(QStringLiteral("Kopieren"));
        ASSERT_TRUE(user.Active<TfrmArtikelKopieren>());
        user.TypeInto(QStringLiteral("Neue Artikelnummer"), QStringLiteral("B7"), Qt::Key_unknown);
        weg.Schliessen();
        user.Wait(100);
        EXPECT_EQ(user.DialogsExpected(), 0);
        EXPECT_EQ(user.Value(artikel).toString(), QStringLiteral("A1 Regal"));
        // The card of the source closes untouched.
        ASSERT_TRUE(user.Active<TfrmArtikel>());
        user.Key(Qt::Key_F4, Qt::ControlModifier);
        user.Wait(100);
        EXPECT_FALSE(user.Active<TfrmArtikel>());
        EXPECT_EQ(user.Value(artikel).toString(), QStringLiteral("A1 Regal"));
    }
}
