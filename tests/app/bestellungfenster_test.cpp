// The purchase window as a user meets it, on a company of the program's own
// first start: new documents come from the kinds (never a document without
// number), a goods receipt and a purchase order go through posting,
// cancelling and the deletion dialog with stock and ordered quantity back
// where they were, the "OP" button answers, and the positions keep their
// room when the window is opened again.

#include "usersupport/userdriver.h"

#include "documents/atrloeschfrm.h"
#include "documents/atrposgrid.h"
#include "documents/positionsdialoge.h"
#include "forms/znbasemdifrm.h"

#include <QApplication>
#include <QMenu>
#include <gtest/gtest.h>

namespace {

class BestellungFenster : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(User.Started());
        User.Exec(QStringLiteral("insert into ADRESSEN (LFDNR, NR, ART, NAME, STEUERINKL) values (9001, "
                                 "lpad('70001', 8), 'L', 'Holz AG', 'N')"));
        User.Exec(QStringLiteral("insert into LAGER (LFDNR, LAGER) values (9050, 'Halle')"));
        User.Exec(QStringLiteral("insert into ARTIKEL (LFDNR, ARTIKELNR, SUCHARTIKELNR, BEZEICHNUNG, VK1, EKPREIS, "
                                 "STEUERSATZ, BESTANDFUEHREN, UMSATZFUEHREN, BESTAND, RESERVIERT, BESTELLT, "
                                 "SERIENNRAKTIV, LAGERLFDNR) values (9101, 'B1', 'B1', 'Brett', 10, 5, ' 1', 'J', 'J', "
                                 "0, 0, 0, 'N', 9050)"));
        User.SideBar(QStringLiteral("Bestellungen"));
    }

    // Stock, ordered quantity, the stock of the stores and the sum of the bookings of the article.
    QString Bestand()
    {
        return User
            .Value(QStringLiteral("select cast(A.BESTAND as integer) || '/' || cast(A.BESTELLT as integer) || '/' || "
                                  "cast(coalesce((select sum(L.BESTAND) from LAGERBESTAND L where "
                                  "L.ARTIKELLFDNR=A.LFDNR), 0) as integer) || '/' || cast(coalesce((select "
                                  "sum(B.BEWEGUNG) from ARTBUCH B where B.ARTIKELLFDNR=A.LFDNR), 0) as integer) from "
                                  "ARTIKEL A where A.LFDNR=9101"))
            .toString();
    }
    int Belege() { return User.Value(QStringLiteral("select count(*) from AUFTRAG where ART='B'")).toInt(); }

    // "Neu" on the toolbar, the kind from its menu, the supplier from the supplier list it opens.
    void NeuerBeleg(const QString &art)
    {
        User.Click(QStringLiteral("Neu anlegen"));
        User.Choose(art);
        User.DoubleClickCell(0, QStringLiteral("Name"));
    }
    // The article with its quantity into the first position, the document saved.
    void Position(const QString &menge)
    {
        User.Tab(QStringLiteral("Positionen"));
        User.ClickCell(0, QStringLiteral("Artikelnr."));
        User.Type(QStringLiteral("B1"));
        User.Key(Qt::Key_Return);
        User.Type(menge);
        User.Key(Qt::Key_Return);
        User.Click(QStringLiteral("Speichern"));
    }

    TUserDriver User;
};

} // namespace

// "Neu" offers the kinds and inserts nothing by itself; the document made
// from a kind has its number, so saving and switching pages never asks for one.
TEST_F(BestellungFenster, NewDocumentsComeFromTheKinds)
{
    User.Click(QStringLiteral("Neu anlegen"));
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    ASSERT_TRUE(menu);
    EXPECT_TRUE(MenuCaptions(menu).contains(QStringLiteral("Bestellanfrage")));
    User.Key(Qt::Key_Escape);
    EXPECT_EQ(Belege(), 0);
    EXPECT_EQ(User.MenuEntries(QStringLiteral("Aktionen")).mid(0, 9),
              (QStringList{QStringLiteral("Neu"), QStringLiteral("Kopieren in"), QStringLiteral("Fortführen als"),
                           QStringLiteral("-"), QStringLiteral("Buchen"), QStringLiteral("Stornieren"),
                           QStringLiteral("Löschen"), QStringLiteral("Dokumente"),
                           QStringLiteral("Positionen übernehmen")}));

    NeuerBeleg(QStringLiteral("Bestellanfrage"));
    User.Tab(QStringLiteral("Liste"));
    User.Tab(QStringLiteral("Kartei"));
    EXPECT_EQ(User.Value(QStringLiteral("select count(*) from AUFTRAG where ART='B' and AUFTRAGART=1 and "
                                        "trim(AUFTRAGNR)<>'' and KUNDENLFDNR=9001"))
                  .toInt(),
              1);
    // Kopieren in, from the same menu as a user finds it.
    User.Click(QStringLiteral("Neu anlegen"));
    User.Choose(QStringLiteral("Kopieren > Bestellung"));
    EXPECT_EQ(User.Value(QStringLiteral("select count(*) from AUFTRAG where ART='B' and AUFTRAGART=2")).toInt(), 1);
}

// A goods receipt posted into stock is cancelled and deleted from the
// window; a reserved purchase order is deleted with its reversal: stock,
// ordered quantity, store stock and bookings are back where they started.
TEST_F(BestellungFenster, PostedAndReservedDocumentsAreTakenBackAndDeleted)
{
    NeuerBeleg(QStringLiteral("Wareneingang"));
    User.Tab(QStringLiteral("Kopfdaten"));
    User.TypeInto(QStringLiteral("Rg.Datum Lief."), QStringLiteral("16.12.2026"));
    Position(QStringLiteral("10"));
    User.Answers().Answer(mrYes, QStringLiteral("Soll die Bestellung jetzt gebucht werden?"));
    User.Menu(QStringLiteral("Aktionen > Buchen"));
    EXPECT_EQ(Bestand(), u"10/0/10/10");
    User.Answers().Answer(mrYes, QStringLiteral("Möchten Sie diese Bestellung stornieren?"));
    User.Menu(QStringLiteral("Aktionen > Stornieren"));
    EXPECT_EQ(Bestand(), u"0/0/0/0");
    User.WhenDialog<TfrmAtrLoesch>([this](TfrmAtrLoesch *) {
        User.Click(QStringLiteral("aktuelle Bestellung"));
        User.Answers().Answer(mrYes, QStringLiteral("Sind Sie wirklich sicher, dass die Artikelbuchungen nicht "
                                                    "rückgängig gemacht werden sollen?"));
        User.Click(QStringLiteral("OK"));
    });
    // Ctrl+Del in the header: in the positions it deletes the position.
    User.ClickInto(QStringLiteral("Datum"));
    User.Key(Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(Belege(), 0);
    EXPECT_EQ(Bestand(), u"0/0/0/0");

    NeuerBeleg(QStringLiteral("Bestellung"));
    Position(QStringLiteral("7"));
    User.Answers().Answer(mrYes, QStringLiteral("Soll die Bestellung jetzt reserviert werden?"));
    User.Menu(QStringLiteral("Aktionen > Buchen"));
    EXPECT_EQ(Bestand(), u"0/7/0/0");
    User.WhenDialog<TfrmAtrLoesch>([this](TfrmAtrLoesch *) {
        User.Click(QStringLiteral("aktuelle Bestellung"));
        User.Click(QStringLiteral("Artikelbuchungen rückgängig machen"));
        User.Click(QStringLiteral("OK"));
    });
    User.Menu(QStringLiteral("Aktionen > Löschen"));
    EXPECT_EQ(Belege(), 0);
    EXPECT_EQ(Bestand(), u"0/0/0/0");
}

// The toolbar's "OP" answers for the shown document; the positions keep
// their room when the window is closed and opened again.
TEST_F(BestellungFenster, TheOPButtonAnswersAndThePositionsKeepTheirRoom)
{
    NeuerBeleg(QStringLiteral("Bestellung"));
    Position(QStringLiteral("1"));
    User.Answers().Answer(mrNo, QStringLiteral("Es ist kein offener Posten zu dieser Bestellung vorhanden."));
    User.Click(QStringLiteral("Offener Posten"));
    EXPECT_EQ(User.Answers().Remaining(), 0);

    auto *fenster = qobject_cast<TfrmZNBaseMDI *>(User.ActiveWindow());
    ASSERT_TRUE(fenster);
    const int hoehe = fenster->findChild<TAtrposGrid *>()->height();
    EXPECT_GT(hoehe, 100);
    User.Click(QStringLiteral("Schließen"));
    User.SideBar(QStringLiteral("Bestellungen"));
    User.Tab(QStringLiteral("Kartei"));
    fenster = qobject_cast<TfrmZNBaseMDI *>(User.ActiveWindow());
    ASSERT_TRUE(fenster);
    EXPECT_EQ(fenster->findChild<TAtrposGrid *>()->height(), hoehe);
}

// A changed unit price asks whether it is a purchase price for the master
// and the supplier's prices, in a dialog named for purchase prices; a
// copy of the purchase order has no date yet and shows none.
TEST_F(BestellungFenster, APurchasePriceIsAskedForAsSuchAndACopyShowsNoDate)
{
    NeuerBeleg(QStringLiteral("Bestellung"));
    Position(QStringLiteral("1"));
    User.WhenDialog<TfrmVKPreisChangeValue>([this](TfrmVKPreisChangeValue *dialog) {
        EXPECT_EQ(dialog->windowTitle(), u"EK-Preis ändern");
        EXPECT_TRUE(User.Field(QStringLiteral("EK-Preis als Lieferantenpreis speichern")));
        User.Click(QStringLiteral("Abbruch"));
    });
    User.ClickCell(0, QStringLiteral("Einzelpreis"));
    User.Type(QStringLiteral("6"));
    User.Key(Qt::Key_Return);
    EXPECT_EQ(User.DialogsExpected(), 0);
    User.Click(QStringLiteral("Speichern"));

    User.Click(QStringLiteral("Neu anlegen"));
    User.Choose(QStringLiteral("Kopieren > Bestellung"));
    EXPECT_TRUE(User.Value(QStringLiteral("select first 1 DATUM from AUFTRAG where ART='B' order by LFDNR desc"))
                    .isNull());
    User.Tab(QStringLiteral("Kartei"));
    EXPECT_EQ(User.Text(QStringLiteral("Datum")).trimmed(), u"");
}
