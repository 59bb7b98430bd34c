// The special-price window: the article's customer and supplier tabs, the
// dialog by the address's kind with its rounding and the empty
// from-quantity, a new row through the chooser, change on an empty tab,
// delete, the marked customers (once each, also from the supplier tab),
// the supplier row for the card, the address mode and the prints.

#include "lagerfenster.h"

#include "articles/artikelpreiseeditfrm.h"
#include "articles/artikelfrm.h"
#include "articles/artikelpreisefrm.h"
#include "forms/zndbedits.h"
#include "model/btobj.h"

#include <QAction>
#include <QLabel>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>

namespace {

class ArtikelpreiseFenster : public TLagerFensterTest {
protected:
    void SetUp() override
    {
        TLagerFensterTest::SetUp();
        Standins({"TfrmKunden", "TfrmLieferanten"});
        Artikel = Db.Artikel(QStringLiteral("A"), QStringLiteral("VK1=9.5, EKPREIS=4"));
        Kunde = Db.Adresse(QStringLiteral("K1"), QStringLiteral("K"));
        Lieferant = Db.Adresse(QStringLiteral("L1"), QStringLiteral("L"));
    }
    int Preis(int adresse, int artikel, const char *abMenge, const char *preis)
    {
        const int lfdnr = Db.NewLfdnr();
        Db.Exec(QStringLiteral("insert into ARTIKELPREISE (LFDNR, KUNLFRLFDNR, ARTIKELLFDNR, ABMEN, PREIS, "
                               "ARTIKELSPERRE) values (%1, %2, %3, %4, %5, 'N')")
                    .arg(lfdnr)
                    .arg(adresse)
                    .arg(artikel)
                    .arg(QLatin1String(abMenge), QLatin1String(preis)));
        return lfdnr;
    }
    // "<address number>:<from-quantity>:<price or ->" of every row of the article, sorted.
    QStringList Zeilen(int artikel)
    {
        return Db.Column(QStringLiteral("select trim(A.NR) || ':' || cast(P.ABMEN as integer) || ':' || "
                                        "coalesce(cast(P.PREIS as numeric(9,2)), '-') || P.ARTIKELSPERRE from "
                                        "ARTIKELPREISE P join ADRESSEN A on A.LFDNR=P.KUNLFRLFDNR where "
                                        "P.ARTIKELLFDNR=%1 order by 1")
                              .arg(artikel));
    }
    TfrmArtikelpreise *PreisFenster(qint64 lfdnr, quint8 mode)
    {
        auto *w = Oeffne<TfrmArtikelpreise>(lfdnr, mode);
        EXPECT_TRUE(w);
        return w;
    }
    // The company has no form of the module: none is fetched.
    void KeinFormular()
    {
        Answers.Answer(mrNo, QStringLiteral("Für diesen Ausdruck ist noch kein Druckformular vorhanden."))
            .Answer(mrOk, QStringLiteral("Es wurden keine passenden Druckformulare gefunden."));
    }
    static void ImDialog(const std::function<void(TfrmArtikelpreiseEdit &)> &schritt)
    {
        QTimer::singleShot(0, [schritt] {
            if (auto *dialog = qobject_cast<TfrmArtikelpreiseEdit *>(QApplication::activeModalWidget()))
                schritt(*dialog);
            else
                ADD_FAILURE() << "no dialog";
        });
    }

    int Artikel = 0, Kunde = 0, Lieferant = 0;
};

TEST_F(ArtikelpreiseFenster, TheArticleTabsEditThroughTheDialogOfTheAddressKind)
{
    Preis(Kunde, Artikel, "0", "9");
    Preis(Lieferant, Artikel, "0", "3");
    auto *w = PreisFenster(Artikel, 2);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->P1().GetCount(), 1);
    EXPECT_EQ(w->P2().GetCount(), 1);
    EXPECT_EQ(w->ActiveZNDBObj, &w->P1());
    // The customer's price: rounded on leaving; an emptied from-quantity is stored as 0.
    ImDialog([](TfrmArtikelpreiseEdit &d) {
        EXPECT_EQ(d.windowTitle(), u"Editieren des Preises für einen Kunden");
        EXPECT_EQ(d.lblDritte->text(), u"Rab.Gr.");
        EXPECT_FALSE(d.dbedtVKEmpfohlen->isVisibleTo(&d));
        Tippe(d.dbedtPreis, QStringLiteral("12,345"));
        EXPECT_EQ(d.Preis().Get_PREIS(), Bcd("12.35"));
        Tippe(d.dbedtAbMenge, QStringLiteral("2,345"));
        EXPECT_EQ(d.Preis().Get_ABMEN(), Bcd("2.35"));
        Tippe(d.dbedtAbMenge, QString());
        d.actBtnOk->trigger();
    });
    w->actTBChange->trigger();
    EXPECT_EQ(Zeilen(Artikel), (QStringList{"K1:0:12.35N", "L1:0:3.00N"}));
    // The supplier's: "VK Empfohlen" in place of the discount group.
    w->ZeigeLieferanten(true);
    EXPECT_EQ(w->ActiveZNDBObj, &w->P2());
    ImDialog([](TfrmArtikelpreiseEdit &d) {
        EXPECT_EQ(d.windowTitle(), u"Editieren des Preises für einen Lieferanten");
        EXPECT_EQ(d.lblDritte->text(), u"VK Empfohlen");
        EXPECT_EQ(d.lblPreis->text(), u"EK-Preis");
        d.actBtnCancel->trigger();
    });
    w->actTBChange->trigger();
    KeinFormular();
    w->actTBDrucken->trigger();
    EXPECT_EQ(Gedruckt(), u"ArtPreis-L/L");
    w->ZeigeLieferanten(false);
    KeinFormular();
    w->actTBDrucken->trigger();
    EXPECT_EQ(Gedruckt(), u"ArtPreis-K/L");
}

TEST_F(ArtikelpreiseFenster, NewRowsComeThroughTheChooserAndGoAfterTheQuestion)
{
    auto *w = PreisFenster(Artikel, 2);
    ASSERT_TRUE(w);
    // Change on the empty customer tab offers a new row; No leaves it.
    Answers.Answer(mrNo, QStringLiteral("Möchten Sie einen neuen Eintrag in die Artikelpreisliste hinzufügen?"));
    w->DoEdit();
    EXPECT_TRUE(StandinJournal().isEmpty());
    Answers.Answer(mrYes, QStringLiteral("Möchten Sie einen neuen Eintrag"));
    w->DoEdit();
    EXPECT_EQ(StandinJournal(), QStringList{"TfrmKunden 0"});
    auto *waehler = Fenster<TfrmStandinFenster>();
    ASSERT_TRUE(waehler);
    EXPECT_EQ(waehler->SelectionCaller(), w);

    // The chosen customer: a 0-row, not blocked, in its dialog; "Abbruch"
    // stores nothing, "Ok" the row with what was typed.
    TZNObjHandle<TKunde> kunde = TKunde::GetObjHandle();
    ASSERT_TRUE(kunde->OpenLfdnr(Kunde));
    ImDialog([](TfrmArtikelpreiseEdit &d) {
        EXPECT_EQ(d.lblNummer->text(), u"Kundennr. K1");
        d.actBtnCancel->trigger();
    });
    w->RcvAuswahl(waehler, kunde.get());
    EXPECT_TRUE(Zeilen(Artikel).isEmpty());
    ImDialog([](TfrmArtikelpreiseEdit &d) {
        Tippe(d.dbedtPreis, QStringLiteral("7"));
        d.actBtnOk->trigger();
    });
    w->RcvAuswahl(waehler, kunde.get());
    EXPECT_EQ(Zeilen(Artikel), QStringList{"K1:0:7.00N"});
    // "Eintrag bearbeiten": the customer of the row.
    StandinJournal().clear();
    w->actTBGoto->trigger();
    EXPECT_EQ(StandinJournal(), QStringList{QStringLiteral("TfrmKunden %1").arg(Kunde)});

    // On the supplier tab the chooser is the supplier window.
    w->ZeigeLieferanten(true);
    StandinJournal().clear();
    w->actTBNew->trigger();
    EXPECT_EQ(StandinJournal(), QStringList{"TfrmLieferanten 0"});

    w->ZeigeLieferanten(false);
    w->UpdateActions();
    Answers.Answer(mrNo, QStringLiteral("Diesen Preis wirklich löschen?"));
    w->actTBDelete->trigger();
    EXPECT_EQ(Zeilen(Artikel).size(), 1);
    Answers.Answer(mrYes, QStringLiteral("Diesen Preis wirklich löschen?"));
    w->actTBDelete->trigger();
    EXPECT_TRUE(Zeilen(Artikel).isEmpty());
}

TEST_F(ArtikelpreiseFenster, MarkedCustomersGetOneZeroRowEachAlsoFromTheSupplierTab)
{
    const int k2 = Db.Adresse(QStringLiteral("K2"), QStringLiteral("K"));
    const int k3 = Db.Adresse(QStringLiteral("K3"), QStringLiteral("K"));
    Db.Adresse(QStringLiteral("K4"), QStringLiteral("K"));
    int mark = 1;
    for (int kunde : {Kunde, k2, k3})
        Db.Exec(QStringLiteral("insert into MARK (LFDNR, BENUTZERKUERZEL, MARK, MADRESSENLFDNR) values (%1, 'TST', "
                               "'J', %2)")
                    .arg(mark++)
                    .arg(kunde));
    Preis(Kunde, Artikel, "0", "8");
    Preis(Lieferant, Artikel, "0", "3");
    auto *w = PreisFenster(Artikel, 2);
    ASSERT_TRUE(w);
    w->ZeigeLieferanten(true);
    Answers.Answer(mrYes, QStringLiteral("Möchten Sie wirklich alle markierten Kunden eintragen?"))
        .Answer(mrNo, QStringLiteral("Soll der Listenpreis übernommen werden?"));
    w->actMarkKunden->trigger();
    EXPECT_EQ(Zeilen(Artikel), (QStringList{"K1:0:8.00N", "K2:0:-N", "K3:0:-N", "L1:0:3.00N"}));
    EXPECT_EQ(w->P1().GetCount(), 3) << "the customer prices read again";

    // With the list price, from the customer tab; who has a 0-row keeps it.
    Db.Exec(QStringLiteral("delete from ARTIKELPREISE where KUNLFRLFDNR=%1").arg(k3));
    w->ZeigeLieferanten(false);
    Answers.Answer(mrYes, QStringLiteral("markierten Kunden")).Answer(mrYes, QStringLiteral("Listenpreis"));
    w->actMarkKunden->trigger();
    EXPECT_EQ(Zeilen(Artikel), (QStringList{"K1:0:8.00N", "K2:0:-N", "K3:0:9.50N", "L1:0:3.00N"}));
}

TEST_F(ArtikelpreiseFenster, TheCardFindsItsSupplierAndTheAddressModeShowsTheKindsGrid)
{
    const int l2 = Db.Adresse(QStringLiteral("L2"), QStringLiteral("L"));
    const int b = Db.Artikel(QStringLiteral("B"));
    Preis(Lieferant, Artikel, "0", "3");
    Preis(l2, Artikel, "0", "2");
    Preis(l2, b, "10", "1");
    // The card asks for a supplier price: the window stands on the card's supplier.
    Db.Exec(QStringLiteral("update ARTIKEL set LIEFERANTLFDNR=%1 where LFDNR=%2").arg(l2).arg(Artikel));
    auto *karte = Oeffne<TfrmArtikel>(Artikel);
    ASSERT_TRUE(karte);
    karte->LieferantWaehlen();
    auto *w = Fenster<TfrmArtikelpreise>();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->pgcArtikel->currentWidget(), w->fraArtLfr);
    EXPECT_EQ(w->P2().Get_KUNLFRLFDNR(), l2);
    // Not from the customer tab; from the supplier tab the row goes to the card.
    w->ZeigeLieferanten(false);
    w->actTBAuswahl->trigger();
    EXPECT_EQ(w->SelectionCaller(), karte);
    w->ZeigeLieferanten(true);
    ASSERT_TRUE(w->FindKunLfr(l2));
    w->actTBAuswahl->trigger();
    Aufraeumen();
    EXPECT_EQ(Db.Value(QStringLiteral("select cast(EKPREIS as numeric(9,2)) || '' from ARTIKEL where LFDNR=%1")
                           .arg(Artikel))
                  .toString(),
              u"2.00");
    karte->close();
    Aufraeumen();

    // A supplier's prices: the supplier grid, no marked customers.
    w = PreisFenster(l2, 3);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->pgcAdresse->currentWidget(), w->fraLieferant);
    EXPECT_FALSE(w->actMarkKunden->isEnabled());
    EXPECT_EQ(w->P1().GetCount(), 2);
    ImDialog([](TfrmArtikelpreiseEdit &d) {
        EXPECT_EQ(d.lblDritte->text(), u"VK Empfohlen");
        d.actBtnCancel->trigger();
    });
    w->actTBChange->trigger();
    w->close();
    Aufraeumen();
    w = PreisFenster(Kunde, 3);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->pgcAdresse->currentWidget(), w->fraKunde);
}

} // namespace
