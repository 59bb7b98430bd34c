// The serial-number window of an article and the generator's dialog as the
// window and the bookings meet it: the search by a part of the number, new
// numbers from the generator, the refusals of numbers on documents, goto by
// the focused column, a customer given to the selected numbers, the print
// module; the generator's mask cases, the start kept when it is too large,
// numbers taken twice named at OK, and a receipt's numbers linked to its
// booking.

#include "lagerfenster.h"

#include "articles/artsernreditfrm.h"
#include "articles/artsernrfrm.h"
#include "articles/artsernrgenfrm.h"
#include "db/field.h"
#include "forms/zndbedits.h"
#include "forms/moduleservices.h"
#include "forms/zngridmodel.h"
#include "model/btobj.h"
#include "posting/artbuchneu.h"
#include "posting/postingservices.h"

#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>

namespace {

// The fixture provides a store and an article whose serial numbers are active, with the generator
// settings kept in the article. Tests write ARTSERNR rows directly with Nummer, open the window on
// the article and compare its list and the table after each action. The generator is modal, so its
// steps are queued with ImGenerator before the call that opens it.
class ArtsernrFenster : public TLagerFensterTest {
protected:
    void SetUp() override
    {
        TLagerFensterTest::SetUp();
        // The store comes first because the article row refers to its key.
        Nord = Lager(QStringLiteral("Nord"));
        // With this mask and start the first number is K-041: the digits fill the # places from
        // the right and zeros fill the rest.
        Artikel = Db.Artikel(QStringLiteral("SN"), QStringLiteral("SERIENNRAKTIV='J', LAGERLFDNR=%1, "
                                                                   "SERNRGENMASKE='K-###', SERNRGENSTART=41")
                                                        .arg(Nord));
    }
    void TearDown() override
    {
        // The posting services are global, so a generator installed by one test would still be
        // there for the next.
        PostingServices() = {};
        TLagerFensterTest::TearDown();
    }
    // Inserts a number of the article lying in the store Nord and returns its key. The optional
    // second argument is SQL for a SET clause, with which a test links the number to documents or
    // a customer.
    int Nummer(const char *nummer, const QString &weitere = QString())
    {
        const int lfdnr = Db.NewLfdnr();
        Db.Exec(QStringLiteral("insert into ARTSERNR (LFDNR, ARTIKELLFDNR, SERIENNR, LAGERLFDNR) values (%1, %2, "
                               "'%3', %4)")
                    .arg(lfdnr)
                    .arg(Artikel)
                    .arg(QLatin1String(nummer))
                    .arg(Nord));
        if (!weitere.isEmpty())
            Db.Exec(QStringLiteral("update ARTSERNR set %1 where LFDNR = %2").arg(weitere).arg(lfdnr));
        return lfdnr;
    }
    static QStringList Nummern(TArtsernr &serien)
    {
        QStringList nummern;
        // The walk moves the window's own cursor and leaves it at the end, so a test has to
        // position the list again before acting on a row.
        for (serien.First(); !serien.Eof(); serien.Next())
            nummern << serien.Get_SERIENNR();
        return nummern;
    }
    // Runs on the generator once it shows.
    static void ImGenerator(const std::function<void(TfrmArtsernrgen &)> &schritt)
    {
        // The timer fires when an event loop next runs, which is the dialog's own once it is open.
        // It therefore has to be set before the opening call, and the step is copied because this
        // function has returned by then. If another modal window is active, the step is skipped.
        QTimer::singleShot(0, [schritt] {
            if (auto *dialog = qobject_cast<TfrmArtsernrgen *>(QApplication::activeModalWidget()))
                schritt(*dialog);
        });
    }
    void FokusSpalte(TfrmArtsernr &w, const QString &spalte)
    {
        QTableView *grid = w.fraGrid->GridControl();
        // Only the column changes; the row is taken from the current cell, so one must be current
        // already.
        grid->setCurrentIndex(grid->model()->index(grid->currentIndex().row(), w.fraGrid->View()->IndexOf(spalte)));
    }

    int Nord = 0, Artikel = 0;
};

TEST_F(ArtsernrFenster, SearchNewNumbersAndRefusedDeletions)
{
    const int rechnung = Db.Beleg("A", 4, QStringLiteral("R-1"));
    const int position = Db.Position(rechnung, Artikel, QStringLiteral("1"), QStringLiteral("9"));
    // Both linked numbers point at the same position. Which refusal comes depends on the column
    // that is filled, ATRPOSLFDNR for an order and BSTPOSLFDNR for a purchase order.
    Nummer("AB-100", QStringLiteral("ATRPOSLFDNR=%1").arg(position));
    const int bestellt = Nummer("ab-200", QStringLiteral("BSTPOSLFDNR=%1").arg(position));
    const int frei = Nummer("XY-300");
    auto *w = Oeffne<TfrmArtsernr>(Artikel);
    ASSERT_TRUE(w);
    EXPECT_EQ(Nummern(w->Seriennummern()).size(), 3);
    w->edtSeriennr->setText(QStringLiteral("b-"));
    w->Suche();
    EXPECT_EQ(Nummern(w->Seriennummern()), (QStringList{"AB-100", "ab-200"})) << "contains, in any letter case";

    // The search still applies, so the first row is AB-100 and the next is ab-200.
    w->Seriennummern().First();
    Answers.Answer(mrOk, QStringLiteral("Die Seriennummer ist einem Auftrag zugeordnet,\r\nund kann daher nicht"));
    w->Loeschen();
    w->Seriennummern().Next();
    Answers.Answer(mrOk, QStringLiteral("Die Seriennummer ist einer Bestellung zugeordnet,\r\nund kann daher nicht"));
    w->Loeschen();
    // XY-300 does not contain "b-" and is missing from the searched list; the search has to be
    // lifted before FindLfdnr can reach it.
    w->edtSeriennr->clear();
    w->Suche();
    ASSERT_TRUE(w->Seriennummern().FindLfdnr(frei));
    Answers.Answer(mrYes, QStringLiteral("Soll diese Seriennummer wirklich gelöscht werden?"));
    w->Loeschen();
    // Of three numbers only the free one is gone.
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from ARTSERNR")), 2);

    // "Neu": one number proposed; the generator's numbers enter with the article's store, without keys.
    ImGenerator([](TfrmArtsernrgen &g) {
        EXPECT_EQ(g.edtAnzahl->text(), QStringLiteral("1"));
        g.Generieren();
        // Generieren has filled row 0 with K-041, so the added row has index 1. Column 1 holds the
        // number.
        g.NeueZeile();
        g.grdNummern->setItem(1, 1, new QTableWidgetItem(QStringLiteral("HAND-1")));
        g.btnOk->click();
    });
    // Returns only after the queued steps have closed the dialog, so the table can be read right
    // away.
    w->DoNew();
    // Joining text with null gives null in SQL, so coalesce turns the empty keys into 0 and keeps
    // the rest of the row readable.
    EXPECT_EQ(Db.Column(QStringLiteral("select SERIENNR || ' ' || LAGERLFDNR || ' ' || coalesce(ATRPOSLFDNR, 0) || "
                                       "' ' || coalesce(ARTBUCHLFDNR, 0) from ARTSERNR where SERIENNR in ('K-041', "
                                       "'HAND-1') order by SERIENNR")),
              (QStringList{QStringLiteral("HAND-1 %1 0 0").arg(Nord), QStringLiteral("K-041 %1 0 0").arg(Nord)}));
    // Two old numbers and two new ones, without another search: the window has read its list
    // again.
    EXPECT_EQ(Nummern(w->Seriennummern()).size(), 4);

    // "Ändern": the free fields of one number in its dialog, written through the window's object.
    ASSERT_TRUE(w->Seriennummern().FindLfdnr(bestellt));
    ASSERT_TRUE(w->DoEdit());
    auto *edit = Fenster<TfrmArtsernrEdit>();
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit->dbedtSeriennr->text(), QStringLiteral("ab-200"));
    // The number itself cannot be changed here.
    EXPECT_TRUE(edit->dbedtSeriennr->isReadOnly());
    Tippe(edit->dbedtFreifeld1, QStringLiteral("Farbe rot"));
    edit->actTBChange->trigger();
    // Read before the dialog closes, so it is the change action that wrote the value, not the
    // closing.
    EXPECT_EQ(Db.Value(QStringLiteral("select FREIFELD1 from ARTSERNR where LFDNR = %1").arg(bestellt)).toString(),
              QStringLiteral("Farbe rot"));
    edit->close();
    Aufraeumen();
}

TEST_F(ArtsernrFenster, GotoByColumnACustomerForTheSelectedNumbersAndPrinting)
{
    Standins({"TfrmAuftrag", "TfrmBestellung"});
    QList<qint64> adressen;
    // This service notes the address key, so the goto to a customer can be checked without an
    // address window.
    ModuleRegistry().RegisterService(ServiceAdresseOeffnen, [&](const QVariantMap &args) {
        adressen << args.value(ArgAdressenLfdnr).toLongLong();
        return QVariant(true);
    });
    const int kunde = Db.Adresse(QStringLiteral("10001"), QStringLiteral("K"));
    const int rechnung = Db.Beleg("A", 4, QStringLiteral("R-1"));
    const int verkauf = Db.Position(rechnung, Artikel, QStringLiteral("1"), QStringLiteral("9"));
    const int eingang = Db.Beleg("B", 3, QStringLiteral("W-1"));
    const int einkauf = Db.Position(eingang, Artikel, QStringLiteral("1"), QStringLiteral("9"));
    // S-1 carries the keys of positions, while the goto cases expect the keys of the documents
    // these belong to.
    Nummer("S-1", QStringLiteral("ATRPOSLFDNR=%1, BSTPOSLFDNR=%2, KUNDENLFDNR=%3").arg(verkauf).arg(einkauf).arg(kunde));
    Nummer("S-2");
    Nummer("S-3");
    auto *w = Oeffne<TfrmArtsernr>(Artikel);
    ASSERT_TRUE(w);
    // The print form has to exist before Drucken; its module and type come back as "ArtSernr/L".
    Db.Exec(QStringLiteral("insert into DRUCKFORMULAR (LFDNR, MODUL, TYP, BEZEICHNUNG) values (990, 'ArtSernr', 'L', "
                           "'Liste')"));
    w->Drucken();
    EXPECT_EQ(Gedruckt(), QStringLiteral("ArtSernr/L"));
    w->show();
    // Makes S-1 the current row, which FokusSpalte then keeps for each of the columns.
    w->fraGrid->GridControl()->setCurrentIndex(w->fraGrid->Model().index(0, 0));
    // The two sale columns lead to the order and the two purchase columns to the purchase order,
    // each for number and date alike.
    const struct {
        const char *Spalte;
        QString Geoeffnet;
    } cases[] = {
        {"colATRAUFTRAGNR", QStringLiteral("TfrmAuftrag %1").arg(rechnung)},
        {"colDATUMVERKAUF", QStringLiteral("TfrmAuftrag %1").arg(rechnung)},
        {"colBSTAUFTRAGNR", QStringLiteral("TfrmBestellung %1").arg(eingang)},
        {"colDATUMEINKAUF", QStringLiteral("TfrmBestellung %1").arg(eingang)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Spalte);
        // Emptied for each case so that entry 0 belongs to this goto. If nothing opened, value(0)
        // gives an empty text and the comparison fails cleanly.
        StandinJournal().clear();
        FokusSpalte(*w, QLatin1String(c.Spalte));
        w->GeheZu();
        EXPECT_EQ(StandinJournal().value(0), c.Geoeffnet);
        for (const QPointer<TfrmZNBase> &form : OpenBaseForms())
            if (qobject_cast<TfrmStandinFenster *>(form.data()))
                form->close();
        Aufraeumen();
    }
    // From the number's own column the goto leads to the customer of the row.
    FokusSpalte(*w, QStringLiteral("colSERIENNR"));
    w->GeheZu();
    EXPECT_EQ(adressen, QList<qint64>{kunde});

    // The two free numbers selected get the customer.
    QTableView *grid = w->fraGrid->GridControl();
    grid->selectionModel()->clearSelection();
    // Rows 1 and 2 are S-2 and S-3. Select without a clearing flag adds the second row to the
    // first, and Rows extends each to the full width.
    for (int row = 1; row <= 2; ++row)
        grid->selectionModel()->select(grid->model()->index(row, 0),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
    w->KundeSetzen(kunde);
    // Two newly set, plus S-1, which had this customer from the start.
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from ARTSERNR where KUNDENLFDNR = %1").arg(kunde)), 3);

}

TEST_F(ArtsernrFenster, TheGeneratorsCasesTheKeptStartAndNumbersTakenTwice)
{
    TFormPtr<TfrmArtsernrgen> g = CreateBaseForm<TfrmArtsernrgen>();
    TArtsernrgenAuftrag auftrag;
    auftrag.Anzahl = 2;
    auftrag.Speichern = true;
    auftrag.LagerLfdnr = Nord;
    auftrag.ArtikelLfdnr = Artikel;
    // The digits run through all # places of the mask together: five places turn 7 into 00007,
    // written as "00 - A0 / 07". A number longer than the mask is not cut, so "#" gives 103 after
    // 98. The next start is start + count x step: 7 + 2 x 1 = 9 and 98 + 3 x 5 = 113.
    const struct {
        const char *Maske, *Start, *Schritt;
        int Anzahl;
        QStringList Nummern;
        const char *Weiter;
    } cases[] = {
        {"## - A# / ##", "7", "1", 2, {"00 - A0 / 07", "00 - A0 / 08"}, "9"},
        {"#", "98", "5", 3, {"98", "103", "108"}, "113"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Maske);
        // Fills the dialog afresh for each case; without a Finish nothing of it reaches the
        // database.
        ASSERT_TRUE(g->Prepare(auftrag));
        g->edtFormat->setText(QLatin1String(c.Maske));
        g->edtStartnummer->setText(QLatin1String(c.Start));
        g->edtSchrittweite->setText(QLatin1String(c.Schritt));
        g->edtAnzahl->setText(QString::number(c.Anzahl));
        ASSERT_TRUE(g->Generieren());
        EXPECT_EQ(g->Nummern(), c.Nummern);
        EXPECT_EQ(g->edtStartnummer->text(), QLatin1String(c.Weiter));
    }
    // Each refusal focuses its field.
    const struct {
        const char *Anzahl, *Start, *Schritt, *Maske;
        QLineEdit *TfrmArtsernrgen::*Feld;
    } fehler[] = {
        {"x", "1", "1", "#", &TfrmArtsernrgen::edtAnzahl},
        {"1", "", "1", "#", &TfrmArtsernrgen::edtStartnummer},
        {"1", "1", "1a", "#", &TfrmArtsernrgen::edtSchrittweite},
        {"1", "1", "1", "SN", &TfrmArtsernrgen::edtFormat},
    };
    for (const auto &f : fehler) {
        g->edtAnzahl->setText(QLatin1String(f.Anzahl));
        g->edtStartnummer->setText(QLatin1String(f.Start));
        g->edtSchrittweite->setText(QLatin1String(f.Schritt));
        g->edtFormat->setText(QLatin1String(f.Maske));
        // No text is given, so any message will do; the focus decides.
        Answers.Answer(mrOk);
        EXPECT_FALSE(g->Generieren());
        // The dot binds tighter than the member-pointer operator, so f.Feld is read first and then
        // applied to the dialog behind the smart pointer.
        EXPECT_EQ(g->focusWidget(), (*g).*f.Feld);
    }

    // 25 nines: the start grows to 1 and 25 zeros, which the article cannot keep.
    ASSERT_TRUE(g->Prepare(auftrag));
    g->edtFormat->setText(QStringLiteral("SN-###"));
    // 25 digits are beyond a 64-bit integer, which ends at 19, so this also checks that the series
    // goes on exactly at that length.
    g->edtStartnummer->setText(QString(25, u'9'));
    g->edtAnzahl->setText(QStringLiteral("1"));
    ASSERT_TRUE(g->Generieren());
    EXPECT_EQ(g->Nummern(), QStringList{QStringLiteral("SN-") + QString(25, u'9')});
    EXPECT_EQ(g->edtStartnummer->text(), QStringLiteral("1") + QString(25, u'0'));
    Answers.Answer(mrOk, QStringLiteral("ist zu groß, um im Artikel gespeichert zu werden"));
    // The message is only a notice: the number is still saved, as the next block relies on, and
    // only the new start is dropped, leaving the 41 from SetUp.
    EXPECT_TRUE(g->Finish(true));
    EXPECT_EQ(Db.Value(QStringLiteral("select SERNRGENSTART from ARTIKEL where LFDNR = %1").arg(Artikel)).toInt(), 41);

    // Numbers the article has or the list repeats are named; No keeps the dialog.
    ASSERT_TRUE(g->Prepare(auftrag));
    // The Finish above has stored this number for the article, so it counts as taken although the
    // list has it once.
    g->grdNummern->setItem(0, 1, new QTableWidgetItem(QStringLiteral("SN-") + QString(25, u'9')));
    // Prepare leaves one row, so two more make three; row 1 stays empty to show that gaps do no
    // harm.
    g->NeueZeile();
    g->NeueZeile();
    g->grdNummern->setItem(2, 1, new QTableWidgetItem(QStringLiteral("NEU")));
    Answers.Answer(mrNo, QStringLiteral("SN-") + QString(25, u'9'));
    EXPECT_FALSE(g->Bestaetigen());
    // Now rows 0 and 2 are the same, a double within the list itself. Yes accepts it.
    g->grdNummern->setItem(0, 1, new QTableWidgetItem(QStringLiteral("NEU")));
    Answers.Answer(mrYes, QStringLiteral("NEU"));
    EXPECT_TRUE(g->Bestaetigen());
    g->grdNummern->setItem(0, 1, new QTableWidgetItem(QStringLiteral("EINS")));
    EXPECT_TRUE(g->Bestaetigen()) << "no question without doubles";
    EXPECT_TRUE(g->Finish(true));
    EXPECT_EQ(Db.Column(QStringLiteral("select SERIENNR from ARTSERNR where SERIENNR in ('EINS', 'NEU') order by "
                                       "LFDNR")),
              (QStringList{"EINS", "NEU"})) << "the filled rows in grid order";

    // Deleting keeps at least one row.
    ASSERT_TRUE(g->Prepare(auftrag));
    // After Prepare there is just one row, so deleting is refused at once.
    Answers.Answer(mrOk, QStringLiteral("Wenigstens eine Eingabezeile muss bleiben."));
    g->ZeileLoeschen();
    EXPECT_EQ(g->grdNummern->rowCount(), 1);
}

TEST_F(ArtsernrFenster, AReceiptStoresItsSerialNumbersLinkedToItsBooking)
{
    // The generator as the program installs it: through the articles module's service.
    PostingServices().Artsernrgen = [](const TArtsernrgenAuftrag &auftrag, QStringList &nummern) {
        const QVariant antwort = ModuleRegistry().CallService(ServiceArtsernrgen, auftrag.ToMap());
        nummern = antwort.toStringList();
        return antwort.isValid();
    };
    // Queued before the booking, which opens the dialog itself and waits for it.
    ImGenerator([](TfrmArtsernrgen &g) {
        EXPECT_EQ(g.edtAnzahl->text(), QStringLiteral("2"));
        g.Generieren();
        g.btnOk->click();
    });
    // A quantity of 2,5 proposes two numbers, the whole units only.
    EXPECT_EQ(ArtbuchneuBuchen({Artikel, TArtbuchArt::ZugangAbgang, Nord, 0, QStringLiteral("2,5"),
                                TPostingDatabase::Now(), QStringLiteral("Zugang")}),
              TArtbuchneuErgebnis::Gebucht);
    // Count just reads a single integer here, the highest booking key, which is the booking made
    // above.
    const int buchung = Db.Count(QStringLiteral("select max(LFDNR) from ARTBUCH"));
    // The article sets no step and the numbers rise by one, K-041 and K-042, both with the key of
    // the booking and its store.
    EXPECT_EQ(Db.Column(QStringLiteral("select SERIENNR || ' ' || ARTBUCHLFDNR || ' ' || LAGERLFDNR from ARTSERNR "
                                       "order by SERIENNR")),
              (QStringList{QStringLiteral("K-041 %1 %2").arg(buchung).arg(Nord),
                           QStringLiteral("K-042 %1 %2").arg(buchung).arg(Nord)}));
}

} // namespace
