// The stock-taking window: its reference date and the question when it
// changes, the wizard that starts on an empty table (its checks, its
// stores, running it twice), counts typed into the grid (refusals that keep
// the cell in edit, where the focus goes, the last count date, the expected
// stock, duplicates, colours), "Neu" through the article chooser, removing
// booked rows and the print.

#include "lagerfenster.h"

#include "formssupport/gridtyping.h"

#include "articles/artinventuraddartikelfrm.h"
#include "articles/artinventurfrm.h"
#include "articles/gridqg3inventurfra.h"
#include "controls/zddateedit.h"
#include "forms/zngridmodel.h"
#include "model/btobj.h"
#include "model/inventurobj.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QPushButton>
#include <QTableView>

namespace {

// The tests open the real window on a database filled here by plain SQL. Zeile writes INVENTUR
// rows behind the window's back, Tippe types into its grid, and Artikel and Fokus read back what
// the grid then shows. An article's store, its stock flag and its codes are chosen so that each
// rule gives a result of its own.
class ArtInventurFenster : public TLagerFensterTest {
protected:
    void SetUp() override
    {
        TLagerFensterTest::SetUp();
        Haupt = Lager(QStringLiteral("Hauptlager"));
        Sued = Lager(QStringLiteral("Süd"));
        // A is the one article with a store of its own, Süd. A test that finds Süd in an INVENTUR
        // row therefore knows that it came from the article and not from the main store.
        A = Db.Artikel(QStringLiteral("A1"), QStringLiteral("LAGERLFDNR=%1, EAN='4006381333931'").arg(Sued));
        B = Db.Artikel(QStringLiteral("B1"));
        C = Db.Artikel(QStringLiteral("C1"));
        // OHNE carries no stock: typing or choosing it must be refused, and the wizard must leave
        // it out.
        Db.Artikel(QStringLiteral("OHNE"), QStringLiteral("BESTANDFUEHREN='N'"));
        // B's code stands in ARTEAN only, not in the article row, so finding B by it proves that
        // further codes are searched too.
        Db.Exec(QStringLiteral("insert into ARTEAN (LFDNR, ARTIKELLFDNR, EAN) values (gen_id(GEN_LFDNR, 1), %1, "
                               "'2000000000015')")
                    .arg(B));
    }

    // Writes one row for the main store with an expected stock of 0 and returns its LFDNR. werte
    // is pasted in as SQL for BESTANDINVENTUR, ZAEHLDATUM and GEBUCHT, in that order; the default
    // is a row neither counted nor booked.
    int Zeile(int artikel, const char *stichtag, const QString &werte = QStringLiteral("null, null, 'N'"))
    {
        const int lfdnr = Db.NewLfdnr();
        Db.Exec(QStringLiteral("insert into INVENTUR (LFDNR, STICHTAG, ARTIKELLFDNR, LAGERLFDNR, BESTANDINVENTUR, "
                               "ZAEHLDATUM, GEBUCHT, BESTANDSOLL) values (%1, '%2', %3, %4, %5, 0)")
                    .arg(lfdnr)
                    .arg(QLatin1String(stichtag))
                    .arg(artikel)
                    .arg(Haupt)
                    .arg(werte));
        return lfdnr;
    }
    // The numbers come in the grid's own row order, unsorted, so comparing the list checks the
    // order of the rows as well.
    static QStringList Artikel(TfrmArtInventur &w)
    {
        QStringList zeilen;
        TZNGridModel &m = w.fraGrid->Model();
        for (int row = 0; row < m.rowCount(); ++row)
            zeilen << m.Text(row, TfraGridQG3Inventur::spArtikelnr).trimmed();
        return zeilen;
    }
    static void Warten() { RunPostedGridEvents(); }
    // A cell that opens no editor is reported with its row and column, but the test goes on. The
    // index is made anew from the model on each call, because typing can append rows.
    static void Tippe(TfrmArtInventur &w, int row, int column, const QString &text)
    {
        EXPECT_TRUE(TypeIntoCell(*w.fraGrid->GridControl(), w.fraGrid->Model().index(row, column), text))
            << "no editor in " << row << "/" << column;
    }
    static QModelIndex Fokus(TfrmArtInventur &w) { return w.fraGrid->GridControl()->currentIndex(); }
    // Null when no wizard is open; the tests use this to check both that it starts and that it
    // stays away.
    static TfrmArtInventurAddArtikel *Assistent() { return Fenster<TfrmArtInventurAddArtikel>(); }

    int Haupt = 0, Sued = 0, A = 0, B = 0, C = 0;
};

} // namespace

TEST_F(ArtInventurFenster, TheReferenceDateStartsAtTheYearsEndAndAChangeAsks)
{
    // The switch lies between 31 May and 1 June: up to 31.05.2025 the last year's end is proposed,
    // 31.12.2024, and from 01.06.2025 on this year's, 31.12.2025.
    const struct {
        QDate Heute, Stichtag;
    } tage[] = {{QDate(2025, 3, 15), QDate(2024, 12, 31)}, {QDate(2025, 6, 1), QDate(2025, 12, 31)},
                {QDate(2025, 5, 31), QDate(2024, 12, 31)}, {QDate(2025, 12, 31), QDate(2025, 12, 31)}};
    for (const auto &t : tage)
        EXPECT_EQ(TfrmArtInventur::StandardStichtag(t.Heute).date(), t.Stichtag) << t.Heute.toString().toStdString();

    Zeile(A, "2025-12-31");
    Zeile(B, "2025-12-31");
    Zeile(C, "2024-12-31");
    auto *w = Oeffne<TfrmArtInventur>(); // the clock stands at 15.03.2026
    ASSERT_TRUE(w);
    EXPECT_FALSE(Assistent()) << "rows exist: no wizard";
    // March lies before the switch, so the year's end before it is taken. That leaves the rows of
    // A and B in the list and hides C, which belongs to 2024.
    EXPECT_EQ(w->Stichtag().date(), QDate(2025, 12, 31));
    EXPECT_EQ(Artikel(*w), (QStringList{"A1", "B1"}));

    // The answer is queued first, because the question comes up while the signal is being handled.
    // setDate alone does not emit editingFinished, so the test emits it as leaving the field
    // would.
    Answers.Answer(mrNo, QStringLiteral("Möchten Sie wirklich zur Inventur vom 31.12.2024 wechseln?"));
    w->edtStichtag->setDate(QDate(2024, 12, 31));
    Q_EMIT w->edtStichtag->editingFinished();
    EXPECT_EQ(w->edtStichtag->date(), QDate(2025, 12, 31));
    EXPECT_EQ(Artikel(*w), (QStringList{"A1", "B1"}));
    Answers.Answer(mrYes, QStringLiteral("wechseln"));
    // The refused change put the old date back into the field, so the new one has to be entered
    // again before the Yes.
    w->edtStichtag->setDate(QDate(2024, 12, 31));
    Q_EMIT w->edtStichtag->editingFinished();
    EXPECT_EQ(Artikel(*w), (QStringList{"C1"}));
}

TEST_F(ArtInventurFenster, AnEmptyTableStartsTheWizardWhichTakesEveryStoreOnce)
{
    // A stock of 4 for A in Süd, booked on 10.01.2026. It lies before the reference date chosen
    // below, 30.06.2026, so the wizard must find it.
    Db.Exec(QStringLiteral("insert into ARTBUCH (LFDNR, ARTIKELLFDNR, LAGERLFDNR, BUCHUNGSART, BUCHUNGSDATUM, BEWEGUNG, "
                           "BESTANDNEU, BESTANDLAGERNEU) values (gen_id(GEN_LFDNR, 1), %1, %2, 'AZ', '2026-01-10', 4, "
                           "4, 4)")
                .arg(A)
                .arg(Sued));
    auto *w = Oeffne<TfrmArtInventur>();
    ASSERT_TRUE(w);
    TfrmArtInventurAddArtikel *a = Assistent();
    ASSERT_TRUE(a) << "an empty table starts the wizard at once";
    EXPECT_EQ(a->edtStichtag->text(), QStringLiteral("31.12.2025"));
    EXPECT_TRUE(a->btnWeiter->isVisibleTo(a));
    EXPECT_FALSE(a->btnAusfuehren->isVisibleTo(a));

    // Without a date the wizard reports it and stays on its first page: "Ausführen" remains
    // hidden.
    Answers.Answer(mrOk, QStringLiteral("Bitte ein gültigen Stichtag angegeben."));
    a->edtStichtag->SetDatum(QDate());
    a->btnWeiter->click();
    EXPECT_FALSE(a->btnAusfuehren->isVisibleTo(a));
    // Differs from the proposed 31.12.2025 on purpose; otherwise the later check that the window
    // takes the wizard's date would prove nothing.
    a->edtStichtag->SetDatum(QDate(2026, 6, 30));
    a->btnWeiter->click();
    EXPECT_TRUE(a->btnAusfuehren->isVisibleTo(a));
    EXPECT_FALSE(a->btnWeiter->isVisibleTo(a));
    EXPECT_EQ(a->cbxLager->currentText(), QStringLiteral("- (Alle)"));
    a->chkBestand->setChecked(true);
    a->chkNull->setChecked(true);
    EXPECT_FALSE(a->chkBestand->isChecked()) << "the two boxes exclude each other";
    // Ticking chkNull has just cleared this box. It is set again so that the run enters the stock
    // on hand as the count.
    a->chkBestand->setChecked(true);
    // Three articles with stock times two stores makes 6; OHNE is not among them.
    Answers.Answer(mrOk, QStringLiteral("Es wurden 6 Artikel übernommen."));
    a->btnAusfuehren->click();
    Aufraeumen();
    EXPECT_EQ(w->Stichtag().date(), QDate(2026, 6, 30)) << "the window takes the wizard's date";
    EXPECT_EQ(w->fraGrid->Model().rowCount(), 6);
    // A now has a row for each store, so the store belongs in the condition; only the one for Süd
    // holds the booked 4.
    EXPECT_EQ(Db.Decimal(QStringLiteral("select BESTANDINVENTUR from INVENTUR where ARTIKELLFDNR=%1 and LAGERLFDNR=%2")
                             .arg(A)
                             .arg(Sued)),
              Bcd("4"));

    // The table is no longer empty, so the wizard is called by hand. It proposes the window's
    // present date, and since each pair of article and store already has its row, the second run
    // adds none.
    w->ArtikelUebernehmen();
    a = Assistent();
    ASSERT_TRUE(a);
    EXPECT_EQ(a->edtStichtag->text(), QStringLiteral("30.06.2026"));
    a->btnWeiter->click();
    Answers.Answer(mrOk, QStringLiteral("Es wurden 0 Artikel übernommen."));
    a->btnAusfuehren->click();
    Aufraeumen();
    EXPECT_EQ(w->fraGrid->Model().rowCount(), 6);
}

TEST_F(ArtInventurFenster, CountsTypedIntoTheGrid)
{
    // Two bookings for A: 9 in stock from 01.12.2025 and 10 from 01.02.2026. With the clock at
    // 15.03.2026 the expected stock is 10 today but 9 at the year's end, which tells the two
    // calculations apart.
    Db.Exec(QStringLiteral("insert into ARTBUCH (LFDNR, ARTIKELLFDNR, LAGERLFDNR, BUCHUNGSART, BUCHUNGSDATUM, BEWEGUNG, "
                           "BESTANDNEU, BESTANDLAGERNEU) values (gen_id(GEN_LFDNR, 1), %1, %2, 'AZ', '2025-12-01', 9, "
                           "9, 9); insert into ARTBUCH (LFDNR, ARTIKELLFDNR, LAGERLFDNR, BUCHUNGSART, BUCHUNGSDATUM, "
                           "BEWEGUNG, BESTANDNEU, BESTANDLAGERNEU) values (gen_id(GEN_LFDNR, 1), %1, %2, 'AZ', "
                           "'2026-02-01', 1, 10, 10)")
                .arg(A)
                .arg(Sued));
    // This booked row also keeps the table from being empty, so the wizard does not get in the
    // way.
    const int gebucht = Zeile(C, "2025-12-31", QStringLiteral("3, '2025-12-31', 'J'"));
    auto *w = Oeffne<TfrmArtInventur>();
    ASSERT_TRUE(w);
    TfraGridQG3Inventur &g = *w->fraGrid;
    using S = TfraGridQG3Inventur;
    EXPECT_FALSE(g.CanEditCell(0, S::spBestandInventur)) << "a booked row is read-only";
    EXPECT_EQ(g.ZeilenFarbe(0), QColor(Qt::gray));
    EXPECT_EQ(w->StatusText(), QString());

    // A new row at the end; refused numbers keep the cell in edit with the text.
    QTest::keyClick(g.GridControl(), Qt::Key_Down);
    // The grid does part of its work through posted events; they must have run before the new row
    // and the focus are checked.
    Warten();
    ASSERT_EQ(g.Model().rowCount(), 2);
    EXPECT_EQ(Fokus(*w), g.Model().index(1, S::spArtikelnr));
    EXPECT_FALSE(g.CanEditCell(1, S::spBestandInventur)) << "no count before an article";
    Answers.Answer(mrOk, QStringLiteral("Der Artikel UNBEKANNT wurde nicht gefunden."));
    Tippe(*w, 1, S::spArtikelnr, QStringLiteral("UNBEKANNT"));
    // indexWidget returns the open editor of a cell, or null once it is closed, so a pointer here
    // means that the refused text can still be corrected.
    auto *offen = qobject_cast<QLineEdit *>(g.GridControl()->indexWidget(g.Model().index(1, S::spArtikelnr)));
    ASSERT_TRUE(offen) << "the cell stays in edit";
    EXPECT_EQ(offen->text(), QStringLiteral("UNBEKANNT"));
    Answers.Answer(mrOk, QStringLiteral("Zum Artikel OHNE wird kein Bestand geführt."));
    // Typed in small letters, yet the message names OHNE: the article was found whatever the case
    // and refused for its missing stock.
    Tippe(*w, 1, S::spArtikelnr, QStringLiteral("ohne"));
    Answers.Answer(mrOk, QStringLiteral("Ein Artikel mit EAN-Code 123 wurde nicht gefunden."));
    Tippe(*w, 1, S::spEAN, QStringLiteral("123"));

    // The article by its number: its own store, the expected stock now, the focus on the count.
    Tippe(*w, 1, S::spArtikelnr, QStringLiteral(" a1"));
    // The tail of several queries. It names the article alone, which is enough while A has a
    // single row; Db.Count also serves to read a single whole number such as the store.
    const QString zeileA = QStringLiteral(" from INVENTUR where ARTIKELLFDNR=%1").arg(A);
    EXPECT_EQ(Db.Count(QStringLiteral("select LAGERLFDNR") + zeileA), Sued);
    EXPECT_EQ(Db.Decimal(QStringLiteral("select BESTANDSOLL") + zeileA), Bcd("10"));
    EXPECT_EQ(Fokus(*w).column(), int(S::spBestandInventur));
    // An article without a count turns its row red and sets the status text; entering the count
    // below removes the colour.
    EXPECT_EQ(g.ZeilenFarbe(1), QColor(Qt::red));
    EXPECT_EQ(w->StatusText(), QStringLiteral("Inventurbestand wurde noch nicht eingetragen"));
    // A count date: the expected stock at that day.
    Tippe(*w, 1, S::spZaehldatum, QStringLiteral("31.12.2025"));
    // The booking of February lies after the count date and drops out: 10 becomes 9.
    EXPECT_EQ(Db.Decimal(QStringLiteral("select BESTANDSOLL") + zeileA), Bcd("9"));
    Tippe(*w, 1, S::spBestandInventur, QStringLiteral("7,5"));
    EXPECT_EQ(Db.Decimal(QStringLiteral("select BESTANDINVENTUR") + zeileA), Bcd("7.5"));
    EXPECT_EQ(g.ZeilenFarbe(1), QColor());
    ASSERT_EQ(g.Model().rowCount(), 3) << "a count on the last row appends one";
    // The new row starts in the column by which the last article was entered, here the number. For
    // B, entered by its code, it is "EAN".
    EXPECT_EQ(Fokus(*w), g.Model().index(2, S::spArtikelnr));

    // By a further EAN code; the count takes the last count date; the next new row starts at "EAN".
    Tippe(*w, 2, S::spEAN, QStringLiteral("2000000000015"));
    const QString zeileB = QStringLiteral(" from INVENTUR where ARTIKELLFDNR=%1").arg(B);
    EXPECT_EQ(Db.Count(QStringLiteral("select LAGERLFDNR") + zeileB), Haupt) << "no store of its own: the main store";
    Tippe(*w, 2, S::spBestandInventur, QStringLiteral("2"));
    // No date was typed for B; the count took over the 31.12.2025 last entered for A.
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*)") + zeileB + QStringLiteral(" and ZAEHLDATUM='2025-12-31'")), 1);
    ASSERT_EQ(g.Model().rowCount(), 4);
    EXPECT_EQ(Fokus(*w), g.Model().index(3, S::spEAN));

    // The same article and store again is a duplicate.
    Answers.Answer(mrOk, QStringLiteral("Es ist schon ein identischer Datensatz vorhanden."));
    Tippe(*w, 3, S::spArtikelnr, QStringLiteral("B1"));
    // The rows of C, A and B; the refused fourth was not stored.
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from INVENTUR")), 3);

    // Booked rows removed; the list stays where it stood.
    w->Suche();
    Answers.Answer(mrYes, QStringLiteral("Erledigte Inventurbuchungen wirklich löschen?"));
    w->actErledigte->trigger();
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from INVENTUR where LFDNR=%1").arg(gebucht)), 0);
    EXPECT_EQ(Artikel(*w), (QStringList{"A1", "B1"}));
    // The print needs a form of the module to choose, so one is entered first.
    Db.Exec(QStringLiteral("insert into DRUCKFORMULAR (LFDNR, MODUL, TYP, BEZEICHNUNG) values (990, 'Inventur', 'L', "
                           "'Liste')"));
    w->actTBDrucken->trigger();
    EXPECT_EQ(Gedruckt(), QStringLiteral("Inventur/L"));
}

TEST_F(ArtInventurFenster, NewTakesAnArticleFromTheArticleWindow)
{
    // One row for the date in force, so that no wizard opens in place of the empty list.
    Zeile(C, "2025-12-31");
    Standins({"TfrmArtikel"});
    auto *w = Oeffne<TfrmArtInventur>();
    ASSERT_TRUE(w);
    TZNObjHandle<TArtikel> artikel = TArtikel::GetObjHandle();
    TfrmStandinFenster *auswahl = nullptr;
    // The refused article comes first: "Neu" must still work after it and then take A1.
    for (const char *nummer : {"OHNE", "A1"}) {
        w->actTBNew->trigger();
        auswahl = Fenster<TfrmStandinFenster>();
        ASSERT_TRUE(auswahl);
        auswahl->ActiveZNDBObj = artikel.get();
        artikel->Set_FltArtikelnr(QLatin1String(nummer));
        artikel->Open();
        if (QLatin1String(nummer) == u"OHNE")
            Answers.Answer(mrOk, QStringLiteral("Zum Artikel OHNE wird kein Bestand geführt."));
        w->RcvAuswahl(auswahl, artikel.get());
    }
    auswahl->ActiveZNDBObj = nullptr;
    EXPECT_EQ(Db.Count(QStringLiteral("select LAGERLFDNR from INVENTUR where ARTIKELLFDNR=%1").arg(A)), Sued);
    // The chosen article is appended after the existing row, although A1 would sort before C1.
    EXPECT_EQ(Artikel(*w), (QStringList{"C1", "A1"}));
}

TEST_F(ArtInventurFenster, TheFilterNarrowsTheListAndIsKeptButNotTheReferenceDate)
{
    // A is booked and counted in January, B is open and counted at the year's end, so status and
    // count date can each separate them. C belongs to another reference date and must not appear
    // in any case.
    Zeile(A, "2025-12-31", QStringLiteral("1, '2026-01-05', 'J'"));
    Zeile(B, "2025-12-31", QStringLiteral("1, '2025-12-31', 'N'"));
    Zeile(C, "2024-12-31");
    auto *w = Oeffne<TfrmArtInventur>();
    ASSERT_TRUE(w);
    const struct {
        const char *Artikelnr, *Status;
        QDate Von;
        QStringList Zeilen;
    } cases[] = {
        {"", "GU", QDate(), {"A1", "B1"}},
        {"", "U", QDate(), {"B1"}},
        {"", "G", QDate(), {"A1"}},
        {"b1", "GU", QDate(), {"B1"}},
        {"", "GU", QDate(2026, 1, 1), {"A1"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Zeilen.join(u' ').toStdString());
        w->edtArtikelnr->setText(QLatin1String(c.Artikelnr));
        w->cbxStatus->setCurrentIndex(w->cbxStatus->findData(QLatin1String(c.Status)));
        // An invalid QDate empties the field, so there is no lower limit. With 01.01.2026 B drops
        // out, being counted on 31.12.2025.
        w->edtDatumVon->SetDatum(c.Von);
        w->Suche();
        EXPECT_EQ(Artikel(*w), c.Zeilen);
    }
    // Kept when the window closes; the reference date starts at its default again.
    w->edtDatumVon->SetDatum(QDate());
    w->cbxStatus->setCurrentIndex(w->cbxStatus->findData(QStringLiteral("U")));
    Answers.Answer(mrYes, QStringLiteral("wechseln"));
    // The date is moved off its default before closing. Only so does the 31.12.2025 found later
    // show that it was not kept with the filter.
    w->edtStichtag->setDate(QDate(2024, 12, 31));
    Q_EMIT w->edtStichtag->editingFinished();
    w->close();
    Aufraeumen();
    w = Oeffne<TfrmArtInventur>();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->cbxStatus->currentData().toString(), QStringLiteral("U"));
    EXPECT_EQ(w->Stichtag().date(), QDate(2025, 12, 31));
    EXPECT_EQ(Artikel(*w), (QStringList{"B1"}));
}
