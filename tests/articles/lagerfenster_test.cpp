// The store list and its dialog, and the stock window: the main store of an
// empty company, the refusals of a nameless or used store, the stock window
// reached from a store, the filters and their keeping, the red rows, the
// minimum typed in, the goods value, the three views with their sums, the
// recalculation and the print module of each view.

#include "lagerfenster.h"

#include "articles/lagerbestandfrm.h"
#include "articles/lagerfrm.h"
#include "forms/zndbedits.h"
#include "forms/zngridgroupmodel.h"
#include "forms/zngridmodel.h"
#include "model/btobj.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTabBar>
#include <QTimer>

namespace {

using LagerFenster = TLagerFensterTest;

// The stores' names, sorted (the list keeps the database's order).
QStringList Namen(TLager &lager)
{
    QStringList namen;
    for (lager.First(); !lager.Eof(); lager.Next())
        namen << lager.Get_LAGER();
    namen.sort();
    return namen;
}

// Runs on the modal dialog once it shows.
void ImDialog(const std::function<void(TfrmLageredit &)> &schritt)
{
    QTimer::singleShot(0, [schritt] {
        if (auto *dialog = qobject_cast<TfrmLageredit *>(QApplication::activeModalWidget()))
            schritt(*dialog);
    });
}

TEST_F(LagerFenster, StoresGetAMainStoreANameAndAreNotDeletedWhileUsed)
{
    Standins({"TfrmArtikel"});
    Db.Exec(QStringLiteral("delete from LAGER"));
    auto *w = Oeffne<TfrmLager>();
    ASSERT_TRUE(w);
    EXPECT_EQ(Namen(w->Lager()), QStringList{QStringLiteral("Hauptlager")});

    // A nameless store is refused and stays in the dialog; then named, it is saved.
    ImDialog([this](TfrmLageredit &dialog) {
        Answers.Answer(mrOk, QStringLiteral("Bitte geben Sie einen Namen ein!"));
        dialog.actBtnOk->trigger();
        EXPECT_EQ(dialog.focusWidget(), dialog.dbedtLager);
        Tippe(dialog.dbedtLager, QStringLiteral("Nord"));
        dialog.actBtnOk->trigger();
    });
    w->DoNew();
    EXPECT_EQ(Namen(w->Lager()), (QStringList{QStringLiteral("Hauptlager"), QStringLiteral("Nord")}));
    EXPECT_TRUE(BTGLager().FindLager(QStringLiteral("Nord"))) << "the store cache knows the new store";

    // The main store is used by an article: refused, and the list is read again.
    const int haupt = int(Db.Value(QStringLiteral("select LFDNR from LAGER where LAGER = 'Hauptlager'")).toInt());
    Db.Artikel(QStringLiteral("A"), QStringLiteral("LAGERLFDNR=%1").arg(haupt));
    ASSERT_TRUE(w->Lager().FindLfdnr(haupt));
    Answers.Answer(mrYes, QStringLiteral("Möchten Sie den Eintrag wirklich löschen?"))
        .Answer(mrOk, QStringLiteral("Das Lager wird verwendet, und kann deshalb nicht gelöscht werden."));
    w->Loeschen();
    EXPECT_EQ(Namen(w->Lager()).size(), 2);
    // Any other failure is shown as well, and the store stays.
    {
        TAndererBenutzer andere(Db, QStringLiteral("update LAGER set BEMERKUNG = 'x' where LAGER = 'Nord'"));
        ASSERT_TRUE(w->Lager().FindLager(QStringLiteral("Nord")));
        Answers.Answer(mrYes, QStringLiteral("Möchten Sie den Eintrag wirklich löschen?")).Answer(mrOk);
        w->Loeschen();
        EXPECT_EQ(Answers.Remaining(), 0);
        EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from LAGER")), 2);
    }
    // An unused one goes after the question.
    ASSERT_TRUE(w->Lager().FindLager(QStringLiteral("Nord")));
    Answers.Answer(mrYes, QStringLiteral("Möchten Sie den Eintrag wirklich löschen?"));
    w->Loeschen();
    EXPECT_EQ(Namen(w->Lager()), QStringList{QStringLiteral("Hauptlager")});

    // "&Lagerbestand" shows the stock of the current store; closing tells the article windows.
    auto *artikel = GetMDIForm(*ModuleRegistry().FindWindowClass(QStringLiteral("TfrmArtikel")), nullptr, 0, 0, false);
    ASSERT_TRUE(artikel);
    w->Lagerbestand();
    auto *bestand = Fenster<TfrmLagerBestand>();
    ASSERT_TRUE(bestand);
    EXPECT_EQ(bestand->cbxLager->currentText(), QStringLiteral("Hauptlager"));
    StandinJournal().clear();
    w->close();
    Aufraeumen();
    EXPECT_EQ(StandinJournal(), QStringList{QStringLiteral("TfrmArtikel Nachricht 1 0")});
}

class LagerBestandFenster : public TLagerFensterTest {
protected:
    void SetUp() override
    {
        TLagerFensterTest::SetUp();
        Nord = Lager(QStringLiteral("Nord"));
        Sued = Lager(QStringLiteral("Süd"));
        A = Db.Artikel(QStringLiteral("A"), QStringLiteral("EKPREIS=2.5, EKMITTEL=0, PREISEINHEIT=100"));
        B = Db.Artikel(QStringLiteral("B"), QStringLiteral("EKPREIS=1, EKMITTEL=2, BEZEICHNUNG='Bolzen'"));
        Zeile(A, Nord, "10", "0");
        Zeile(A, Sued, "5", "10");
        Zeile(B, Nord, "10", "10");
        Zeile(B, Sued, "4", "");
    }
    void Zeile(int artikel, int lager, const char *bestand, const char *mindest)
    {
        Db.Exec(QStringLiteral("insert into LAGERBESTAND (LFDNR, ARTIKELLFDNR, LAGERLFDNR, BESTAND, BESTANDMINDEST) "
                               "values (gen_id(GEN_LFDNR, 1), %1, %2, %3, %4)")
                    .arg(artikel)
                    .arg(lager)
                    .arg(QLatin1String(bestand), *mindest ? QLatin1String(mindest) : QLatin1String("null")));
    }
    // "article/store" of each row in the grid's order, a red row marked "!".
    static QStringList Zeilen(TfrmLagerBestand &w)
    {
        QStringList zeilen;
        TZNGridModel &m = w.fraGrid->Model();
        for (int row = 0; row < m.rowCount(); ++row)
            zeilen << m.Text(row, 0).trimmed() + u'/' + m.Text(row, 1)
                          + (w.fraGrid->UnterMindestbestand(row) ? QStringLiteral("!") : QString());
        return zeilen;
    }

    int Nord = 0, Sued = 0, A = 0, B = 0;
};

TEST_F(LagerBestandFenster, FiltersRedRowsAndTheMinimumTypedIn)
{
    auto *w = Oeffne<TfrmLagerBestand>();
    ASSERT_TRUE(w);
    EXPECT_EQ(Zeilen(*w), (QStringList{"A/Nord", "A/Süd!", "B/Nord", "B/Süd"}))
        << "5 below 10 is red, 10 of 10 and a row without minimum are not";
    EXPECT_EQ(w->fraGrid->Model().data(w->fraGrid->Model().index(1, 0), Qt::ForegroundRole).value<QColor>(),
              QColor(Qt::red));
    const struct {
        const char *Artikelnr, *Bezeichnung, *Lager;
        int Suchart;
        bool Mindest;
        QStringList Zeilen;
    } cases[] = {
        {"a", "", "", 0, false, {"A/Nord", "A/Süd!"}},
        {"", "bol", "", 1, false, {"B/Nord", "B/Süd"}},
        {"", "bol", "", 0, false, {}},
        {"", "", "süd", 0, false, {"A/Süd!", "B/Süd"}},
        {"", "", "", 0, true, {"A/Süd!"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Zeilen.join(u' ').toStdString());
        w->edtArtikelnr->setText(QLatin1String(c.Artikelnr));
        w->edtBezeichnung->setText(QLatin1String(c.Bezeichnung));
        w->cbxLager->setCurrentText(QString::fromUtf8(c.Lager));
        w->cbxSuchart->setCurrentIndex(c.Suchart);
        w->chkMindestbestand->setChecked(c.Mindest);
        w->Suche();
        EXPECT_EQ(Zeilen(*w), c.Zeilen);
    }
    // The minimum typed into the grid turns "B/Süd" red.
    w->FilterLeeren();
    w->Suche();
    TZNGridModel &m = w->fraGrid->Model();
    const int mindest = w->fraGrid->View()->IndexOf(QStringLiteral("colBESTANDMINDEST"));
    EXPECT_FALSE(m.flags(m.index(0, 3)) & Qt::ItemIsEditable) << "the stock is read-only";
    ASSERT_TRUE(m.setData(m.index(3, mindest), QStringLiteral("6")));
    EXPECT_EQ(Db.Decimal(QStringLiteral("select BESTANDMINDEST from LAGERBESTAND where ARTIKELLFDNR = %1 and "
                                        "LAGERLFDNR = %2")
                             .arg(B)
                             .arg(Sued)),
              Bcd("6"));
    EXPECT_EQ(Zeilen(*w).value(3), QStringLiteral("B/Süd!"));

    // The filter is kept when the window closes and read when it opens.
    w->edtBezeichnung->setText(QStringLiteral("bol"));
    w->cbxSuchart->setCurrentIndex(2);
    w->close();
    Aufraeumen();
    w = Oeffne<TfrmLagerBestand>();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->edtBezeichnung->text(), QStringLiteral("bol"));
    EXPECT_EQ(w->cbxSuchart->currentIndex(), 2);
    EXPECT_EQ(Zeilen(*w), (QStringList{"B/Nord", "B/Süd!"}));
}

TEST_F(LagerBestandFenster, GoodsValueViewsWithTheirSumsRecalculationAndPrinting)
{
    auto *w = Oeffne<TfrmLagerBestand>();
    ASSERT_TRUE(w);
    const int warenwert = w->fraGrid->View()->IndexOf(QStringLiteral("colclcWARENWERT"));
    TZNGridModel &m = w->fraGrid->Model();
    EXPECT_EQ(m.Value(0, warenwert).value<TBcd>(), Bcd("0.25")) << "10 × 2.50 / 100";
    EXPECT_EQ(w->fraGrid->FooterText(warenwert), QStringLiteral("28,38")) << "0.25 + 0.125 + 20 + 8";
    Setting(QStringLiteral("ArtBestDivPreiseinheit"), QStringLiteral("J"));
    w->Suche();
    EXPECT_EQ(m.Value(0, warenwert).value<TBcd>(), Bcd("25"));

    // The views: grouped by store, then by article, each group with its sums.
    const int bestand = w->fraGrid->View()->IndexOf(QStringLiteral("colBESTAND"));
    TZNGridGroupModel &tree = w->fraGrid->GroupModel();
    w->Ansicht(1);
    ASSERT_TRUE(w->fraGrid->Grouped());
    ASSERT_EQ(tree.GroupCount(), 2);
    EXPECT_TRUE(tree.data(tree.index(0, 0)).toString().endsWith(QStringLiteral("Nord")));
    EXPECT_EQ(tree.data(tree.index(0, bestand)).toString(), QStringLiteral("Bestand: 20,00"));
    EXPECT_EQ(tree.data(tree.index(0, warenwert)).toString(), QStringLiteral("Warenwert: 45,00"));
    w->Ansicht(2);
    // The article number is grouped, so hidden: the caption stands in the store's column.
    EXPECT_EQ(tree.CaptionColumn(), w->fraGrid->View()->IndexOf(QStringLiteral("colLGRLAGER")));
    EXPECT_TRUE(tree.data(tree.index(1, tree.CaptionColumn())).toString().endsWith(QStringLiteral("B")));
    EXPECT_EQ(tree.data(tree.index(1, bestand)).toString(), QStringLiteral("Bestand: 14,00"));
    w->Ansicht(0);
    EXPECT_FALSE(w->fraGrid->Grouped());

    // Recalculation from the bookings: A in Nord has booked 3, B's rows have no booking and stay.
    Buchung(A, Nord, "AZ", "3", "3");
    Db.Exec(QStringLiteral("update LAGERBESTAND set BESTAND = 10 where ARTIKELLFDNR = %1 and LAGERLFDNR = %2")
                .arg(A)
                .arg(Nord));
    Answers.Answer(mrNo, QStringLiteral("Sollen die Lagerbestände jetzt anhand der Artikelbuchungen neu berechnet"));
    w->BestandNeuBerechnen();
    EXPECT_EQ(Db.LagerBestand(A, Nord), Bcd("10"));
    Answers.Answer(mrYes, QStringLiteral("Sollen die Lagerbestände jetzt anhand der Artikelbuchungen neu berechnet"));
    w->BestandNeuBerechnen();
    EXPECT_EQ(Db.LagerBestand(A, Nord), Bcd("3"));
    EXPECT_EQ(m.Value(0, bestand).value<TBcd>(), Bcd("3")) << "searched again";

    for (int tab = 0; tab < 3; ++tab) {
        SCOPED_TRACE(tab);
        Db.Exec(QStringLiteral("insert into DRUCKFORMULAR (LFDNR, MODUL, TYP, BEZEICHNUNG) values (%1, '%2', 'L', "
                               "'Liste')")
                    .arg(990 + tab)
                    .arg(TfrmLagerBestand::DruckModul(tab)));
        w->Ansicht(tab);
        w->Drucken();
        EXPECT_EQ(Gedruckt(), TfrmLagerBestand::DruckModul(tab) + QStringLiteral("/L"));
    }
    EXPECT_EQ(TfrmLagerBestand::DruckModul(1), QStringLiteral("LagerBestandLgr"));
    EXPECT_EQ(TfrmLagerBestand::DruckModul(2), QStringLiteral("LagerBestandArt"));
}

} // namespace
