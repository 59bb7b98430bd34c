// The articles bought per address on a real company: a customer with
// invoices, a cash invoice and an offer, positions of every kind, a line
// hidden from him and a price hidden from him; a supplier with purchase
// documents. The list, its footer sums, the summary statement and its rows
// are checked against the database's own sums for the same filter; the
// goto, the serial-number commands and the print dialog meet stand-ins of
// the windows of other parts registered under their class names. Rows are
// written by SQL, questions scripted.

#include "druckensupport/druckensupport.h"

#include "addresses/addressesmodule.h"
#include "addresses/kunartdruckfrm.h"
#include "addresses/kunartfrm.h"
#include "addresses/kunartsumme.h"
#include "addresses/searchsernrfrm.h"
#include "base/stringlist.h"
#include "base/zdmsgboxscript.h"
#include "db/field.h"
#include "forms/belegfilterboxen.h"
#include "forms/positionsbefehle.h"
#include "forms/btpoolmod.h"
#include "forms/moduleregistry.h"
#include "forms/verborgenepositionen.h"
#include "forms/zeitraumbox.h"
#include "forms/zngridbasefra.h"
#include "forms/zngridmodel.h"
#include "model/btobj.h"
#include "printwindows/druckenfrm.h"
#include "schema/setupstores.h"
#include "schema/btsetupbinobj.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

// A window of another part of the program, registered under its class name:
// keeps the record it was opened on and the position it was asked to show.
class TfrmKunArtStandin : public TfrmZNBaseMDI {
    Q_OBJECT
public:
    // Both stay 0 until the window is opened or asked for a position, so a test can tell "not
    // called" from a real record number.
    qint64 Geoeffnet = 0, Position = 0;
    void OpenMDIForm(qint64 lfdnr) override
    {
        TfrmZNBaseMDI::OpenMDIForm(lfdnr);
        Geoeffnet = lfdnr;
    }
    // Q_INVOKABLE makes the method reachable by name through Qt's meta-object system, so a caller
    // needs no knowledge of this class. Name and parameter type must therefore stay as they are.
    Q_INVOKABLE void FindAtrpos(qint64 lfdnr) { Position = lfdnr; }
};

namespace {

// Fixture with one set of documents in which each row differs from the others in one respect:
// customer, kind, booking state, year, hidden line or hidden price. The expected numbers in the
// tests follow from the rows in SetUp, so a changed row there shifts lists, footers and summaries
// at once.
class KunArt : public TDruckenTest {
protected:
    void SetUp() override
    {
        // The base must come first, because every following line writes through its database
        // helper.
        TDruckenTest::SetUp();
        RegisterAddressesModule();
        Kunde = Db.Adresse(QStringLiteral("1"), QStringLiteral("K"));
        const int fremd = Db.Adresse(QStringLiteral("2"), QStringLiteral("K"));
        Lieferant = Db.Adresse(QStringLiteral("3"), QStringLiteral("L"));
        A1 = Db.Artikel(QStringLiteral("A1"));
        A2 = Db.Artikel(QStringLiteral("A2"));
        // Creates a document from a few values and returns its record number. The meaning of kind
        // depends on art: 4 is an invoice under "A" but a cancellation under "B". The two texts go
        // into one arg call, so they are filled in a single pass.
        const auto beleg = [this](const char *art, int kind, const char *nr, int adresse, const char *gebucht,
                                  const char *datum) {
            return Db.Beleg(art, kind, QLatin1String(nr),
                            QStringLiteral("KUNDENLFDNR=%1, GEBUCHT='%2', DATUM='%3'")
                                .arg(adresse)
                                .arg(QLatin1String(gebucht), QLatin1String(datum)));
        };
        Rechnung = beleg("A", 4, "101", Kunde, "J", "2025-05-05");
        // Differs from the invoice in three ways: not posted, dated 2026 and carrying a time of
        // day. The time matters for the print test, whose period ends on this very day.
        Barrechnung = beleg("A", 5, "102", Kunde, "N", "2026-02-02 15:00:00");
        // Kind 1 lies outside the preset kinds, so this offer turns up only where a test ticks its
        // box or clears all kinds.
        const int angebot = beleg("A", 1, "103", Kunde, "J", "2026-03-03");
        // The other customer's quantities are large on purpose: 100 pieces for 1000 would be
        // obvious in any sum that forgot the address condition.
        const int fremdeRechnung = beleg("A", 4, "201", fremd, "J", "2025-05-05");
        const int bestellung = beleg("B", 2, "301", Lieferant, "J", "2025-07-07");
        const int storno = beleg("B", 4, "302", Lieferant, "J", "2025-08-08");
        // year, quantity, amount, yield; ("J", "J") shown.
        Pos(Rechnung, A1, "2025", "2", "20", "5");
        // Same document and article as the line before, but without a shown price: it is listed,
        // yet its 1 piece and amount of 10 stay out of the customer's sums.
        VerborgenerPreis = Pos(Rechnung, A1, "2025", "1", "10", "3", "PREISANZEIGEN='N'");
        Pos(Rechnung, A2, "2025", "7", "70", "9", "POSITIONANZEIGEN='N'");
        // A text row that carries an article number and a quantity of 4. The list leaves it out
        // because of its kind, the summary counts it, and this is what makes the two totals of A1
        // differ.
        Zeile(Rechnung, QStringLiteral("Text"), QStringLiteral("Hinweis"), "4", "0", "0",
              QStringLiteral("ARTIKELNR='A1', JAHR=2025, GPREISNETTO=0, ERTRAG=0"));
        Pos(Barrechnung, A2, "2026", "3", "30", "6");
        Pos(angebot, A2, "2026", "5", "50", "8");
        Pos(fremdeRechnung, A1, "2025", "100", "1000", "100");
        // A hidden price on a purchase document, to show that the supplier's summary counts it all
        // the same.
        Pos(bestellung, A1, "2025", "10", "40", "0", "PREISANZEIGEN='N'");
        // Negative values: together with the order the supplier's A1 comes to 10 - 2 = 8 pieces
        // and 40 - 8 = 32.
        Pos(storno, A1, "2025", "-2", "-8", "0");
    }
    void TearDown() override
    {
        // Windows are closed while the database and the scripted answers still exist, since
        // closing a window can write settings.
        FensterSchliessen();
        // An answer left over means that an expected question was not asked, which would otherwise
        // go unnoticed.
        EXPECT_EQ(Answers.Remaining(), 0);
        TDruckenTest::TearDown();
    }
    // Inserts a position shown with its price and returns its record number. Columns named in
    // extra are changed afterwards by an update of their own, so they can override what the insert
    // has set, for example PREISANZEIGEN from 'J' to 'N'.
    int Pos(int beleg, int artikel, const char *jahr, const char *menge, const char *gpreis, const char *ertrag,
            const QString &extra = QString())
    {
        QString zuweisung = QStringLiteral("JAHR=%1, GPREISNETTO=%2, ERTRAG=%3, POSITIONANZEIGEN='J', PREISANZEIGEN='J'")
                                .arg(QLatin1String(jahr), QLatin1String(gpreis), QLatin1String(ertrag));
        // The unit price is fixed at 10, so a sum over EPREIS is ten times the number of rows
        // counted.
        const int lfdnr = Db.Position(beleg, artikel, QLatin1String(menge), QStringLiteral("10"), zuweisung);
        // The two arg calls run one after the other, so extra must not contain a place marker such
        // as %2; the second call would fill it with the record number.
        if (!extra.isEmpty())
            Db.Exec(QStringLiteral("update ATRPOS set %1 where LFDNR=%2").arg(extra).arg(lfdnr));
        return lfdnr;
    }
    static void Standin(const char *klasse) { AlsFenster(TFormClass::Of<TfrmKunArtStandin>(), klasse); }
    // Collects one column over all rows of the list. It moves the window's own cursor and leaves
    // it behind the last row, so a test that needs a certain row must position again. Trimming
    // lets padded numbers match plain literals.
    static QStringList Liste(TfrmKunArtBasis &w, const char *spalte)
    {
        QStringList werte;
        TZNDBObject &p = *w.Positionen();
        for (p.First(); !p.Eof(); p.Next())
            werte << p.FieldByName(QLatin1String(spalte)).AsString().trimmed();
        return werte;
    }
    static QString Fuss(TfrmKunArtBasis &w, const char *feld)
    {
        TfraGridBase &grid = *w.ActiveGridFrame;
        // Grid columns are found by "col" plus the field name, so MENGE is looked up as colMENGE.
        return grid.FooterText(grid.View()->IndexOf(QStringLiteral("col") + QLatin1String(feld)));
    }
    // The summary as "article: quantity/amount/yield/unit price".
    static QStringList Summe(TfrmKunArtBasis &w)
    {
        QStringList zeilen;
        const TKunArtSummen &s = w.Summen();
        for (int i = 0; i < s.rowCount(); ++i) {
            QStringList werte;
            // Starts at column 1 because the article number in column 0 is taken from the row
            // record below. A supplier's summary has one column fewer and so yields three values
            // instead of four.
            for (int c = 1; c < s.columnCount(); ++c)
                werte << s.data(s.index(i, c)).toString();
            zeilen << s.Zeile(i).Artikelnr + QStringLiteral(": ") + werte.join(u'/');
        }
        return zeilen;
    }
    // The database's own summary of the customer for a kind list and condition,
    // in the summary's display decimals.
    QStringList DbSumme(int adresse, const QString &bedingung)
    {
        // An empty summary that serves as the source of the decimals, so that the expected texts
        // are rounded and formatted like the displayed ones.
        const TKunArtSummen format;
        QStringList zeilen;
        // Sorted by article number because the result is compared with the window's rows as a
        // list, in which order counts. The numbers are kept untrimmed here, as the sums below look
        // them up again.
        const QStringList nummern = Db.Column(QStringLiteral("select P.ARTIKELNR from ATRPOS P join AUFTRAG A on "
                                                             "A.LFDNR=P.AUFTRAGLFDNR where A.KUNDENLFDNR=%1 and %2 "
                                                             "group by P.ARTIKELNR order by P.ARTIKELNR")
                                                  .arg(adresse)
                                                  .arg(bedingung));
        for (const QString &nr : nummern) {
            // Sums one column for one article in the database and formats it with the decimals of
            // the matching summary column: quantity 1, amount 2, anything else 3. Yield and unit
            // price therefore share the decimals of column 3.
            const auto summe = [&](const char *spalte) {
                return Db.Decimal(QStringLiteral("select sum(P.%1) from ATRPOS P join AUFTRAG A on A.LFDNR=P.AUFTRAGLFDNR "
                                                 "where A.KUNDENLFDNR=%2 and %3 and P.ARTIKELNR='%4'")
                                      .arg(QLatin1String(spalte))
                                      .arg(adresse)
                                      .arg(bedingung, nr))
                    .ToFormatted(format.Dezimalen(spalte == QLatin1String("MENGE") ? 1 : spalte == QLatin1String("GPREISNETTO") ? 2 : 3),
                                 u',', u'.');
            };
            zeilen << nr.trimmed() + QStringLiteral(": ") + summe("MENGE") + u'/' + summe("GPREISNETTO") + u'/'
                          + summe("ERTRAG") + u'/' + summe("EPREIS");
        }
        return zeilen;
    }

    // Holds the answers in the order in which the questions are expected; each must be queued
    // before the call that asks, because that call does not return until it is answered.
    TScriptedAnswerer Answers;
    // Record numbers of the rows a test refers to again; those not kept here matter through their
    // effect on lists and sums.
    int Kunde = 0, Lieferant = 0, A1 = 0, A2 = 0, Rechnung = 0, Barrechnung = 0, VerborgenerPreis = 0;
};

} // namespace

TEST_F(KunArt, TheCustomersListShowsHisNormalLinesOfInvoiceKindsAndSumsWithoutHiddenPrices)
{
    auto *w = GetMDIForm<TfrmKunart>(nullptr, 0, Kunde, false);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), u"Artikelkäufe des Kunden");
    // Shown lines of kind "Pos" of RG, RB, GS: not the offer, the hidden line, the text or another customer's.
    EXPECT_EQ(Liste(*w, "ATRAUFTRAGNR"), (QStringList{u"101"_s, u"101"_s, u"102"_s}));
    EXPECT_EQ(w->panText->lblAnzahl->text(), u"Positionen: 3");
    // The hidden price is grey and counts in no sum; the footer is the database's sum of what he saw.
    TZNGridModel &model = w->ActiveGridFrame->Model();
    int grau = 0;
    // Counts the rows that the grid treats as hidden. Exactly one is expected: the invoice line of
    // A1 without a shown price, which is still in the list.
    for (int row = 0; row < model.rowCount(); ++row)
        grau += IstVerborgenePosition(model, row) ? 1 : 0;
    EXPECT_EQ(grau, 1);
    // The condition restates the list's rules independently in SQL, including the restriction to
    // 'Pos' that keeps the text row out. The summary test has no such restriction.
    const QString gesehen = QStringLiteral("P.ART='Pos' and P.POSITIONANZEIGEN='J' and P.PREISANZEIGEN='J' and "
                                           "A.AUFTRAGART in (4, 5, 6)");
    // Lets the database add up the column and formats the result with the footer's own decimals,
    // so both sides can be compared as text.
    const auto dbSumme = [&](const char *spalte) {
        return Db.Decimal(QStringLiteral("select sum(P.%1) from ATRPOS P join AUFTRAG A on A.LFDNR=P.AUFTRAGLFDNR "
                                         "where A.KUNDENLFDNR=%2 and %3")
                              .arg(QLatin1String(spalte))
                              .arg(Kunde)
                              .arg(gesehen))
            .ToFormatted(model.SumDecimals(w->ActiveGridFrame->View()->IndexOf(QStringLiteral("col") + QLatin1String(spalte))),
                         u',', u'.');
    };
    EXPECT_EQ(Fuss(*w, "MENGE"), dbSumme("MENGE"));
    EXPECT_EQ(Fuss(*w, "GPREISNETTO"), dbSumme("GPREISNETTO"));
    EXPECT_EQ(Fuss(*w, "ERTRAG"), dbSumme("ERTRAG"));
    // A fixed figure guards against both sides being wrong alike: 2 from the invoice and 3 from
    // the cash invoice make 5, without 1 (hidden price), 7 (hidden line) and 4 (text row).
    EXPECT_EQ(Fuss(*w, "MENGE"), u"5,00");
}

TEST_F(KunArt, TheFilterBoxesAndTheYearSelectTheListedDocuments)
{
    // One case names the year text, the change to the preset boxes and the document numbers
    // expected. A number appears once per listed position, hence 101 twice.
    struct TFall {
        const char *Name;
        const char *Jahr;
        std::function<void(TBelegFilterBoxen &)> Boxen;
        QStringList Belege;
    } faelle[] = {
        {"year on the position", "2025", [](TBelegFilterBoxen &) {}, {u"101"_s, u"101"_s}},
        {"no number: no year", "20x5", [](TBelegFilterBoxen &) {}, {u"101"_s, u"101"_s, u"102"_s}},
        {"posted only", "", [](TBelegFilterBoxen &b) { b.chkUngebucht->setChecked(false); }, {u"101"_s, u"101"_s}},
        {"unposted only", "", [](TBelegFilterBoxen &b) { b.chkGebucht->setChecked(false); }, {u"102"_s}},
        {"both booking boxes cleared",
         "",
         [](TBelegFilterBoxen &b) {
             b.chkGebucht->setChecked(false);
             // With both boxes cleared the booking state does not restrict anything, so the result
             // equals the preset with both ticked and is not an empty list.
             b.chkUngebucht->setChecked(false);
         },
         {u"101"_s, u"101"_s, u"102"_s}},
        {"no kind: every kind",
         "",
         [](TBelegFilterBoxen &b) {
             // Clearing every kind drops the condition on the kind altogether; that is why offer
             // 103 joins the three usual rows.
             for (QCheckBox *art : b.chkArten)
                 art->setChecked(false);
         },
         {u"101"_s, u"101"_s, u"102"_s, u"103"_s}},
    };
    auto *w = GetMDIForm<TfrmKunart>(nullptr, 0, Kunde, false);
    ASSERT_TRUE(w);
    for (const TFall &fall : faelle) {
        // Each case starts from the presets: an untouched set of boxes writes its state and the
        // window's boxes read it back. Without this, the boxes cleared by one case would still be
        // cleared in the next.
        TBelegFilterBoxen fresh(false);
        TStringList vorgabe;
        fresh.Schreiben(vorgabe);
        w->Boxen->Lesen(vorgabe);
        fall.Boxen(*w->Boxen);
        w->edtJahr->setText(QLatin1String(fall.Jahr));
        w->actTBSuche->trigger();
        QStringList belege = Liste(*w, "ATRAUFTRAGNR");
        // The cases test which rows are selected and not their order, so the numbers are sorted
        // before comparing.
        belege.sort();
        EXPECT_EQ(belege, fall.Belege) << fall.Name;
    }
}

TEST_F(KunArt, TheSummaryIsTheDatabasesSumPerArticleAndFollowsEachListLoad)
{
    auto *w = GetMDIForm<TfrmKunart>(nullptr, 0, Kunde, false);
    ASSERT_TRUE(w);
    // The summary is not read with the window; it opens when its page is shown for the first time.
    EXPECT_FALSE(w->Summen().Offen());
    w->findChild<QAction *>(QStringLiteral("actSeiteSumme"))->trigger();
    ASSERT_EQ(w->pgcMain->currentWidget(), w->tsSumme);
    EXPECT_FALSE(w->actTBDrucken->isEnabled());
    // Every position kind (the text row under its number), only what the customer saw.
    const QString gesehen = QStringLiteral("P.POSITIONANZEIGEN='J' and P.PREISANZEIGEN='J' and A.AUFTRAGART in (4, 5, 6)");
    EXPECT_EQ(Summe(*w), DbSumme(Kunde, gesehen));
    EXPECT_EQ(Summe(*w).value(0), DbSumme(Kunde, gesehen).value(0));
    // A1 by hand: 2 from the invoice line plus 4 from the text row give 6 pieces, while the amount
    // stays 20 because the text row adds 0.
    EXPECT_TRUE(Summe(*w).value(0).startsWith(u"A1: 6,00/20,"));
    // The label now counts summary rows, here the articles A1 and A2, instead of the three
    // positions of the list.
    EXPECT_EQ(w->lblSummeAnzahl->text(), u"Positionen: 2");
    // A year filters the document's date; the list load builds the summary again.
    w->edtJahr->setText(QStringLiteral("2026"));
    w->actTBSuche->trigger();
    EXPECT_EQ(Summe(*w), DbSumme(Kunde, gesehen + QStringLiteral(" and extract(year from A.DATUM)=2026")));
    // The click alone reloads list and summary; no search is triggered. The offer of 2026 joins
    // the cash invoice, so A2 goes from 3 to 3 + 5 = 8 pieces.
    w->Boxen->chkArten[0]->click();   // AN
    EXPECT_EQ(Summe(*w), DbSumme(Kunde, QStringLiteral("P.POSITIONANZEIGEN='J' and P.PREISANZEIGEN='J' and "
                                                       "A.AUFTRAGART in (1, 4, 5, 6) and extract(year from A.DATUM)=2026")));
    w->findChild<QAction *>(QStringLiteral("actSeiteListe"))->trigger();
    EXPECT_EQ(w->pgcMain->currentWidget(), w->tsListe);
    EXPECT_TRUE(w->actTBDrucken->isEnabled());
}

TEST_F(KunArt, TheSuppliersSummaryCountsHiddenPricesAndHisDefaultKinds)
{
    auto *w = GetMDIForm<TfrmLfrart>(nullptr, 0, Lieferant, false);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), u"Artikelkäufe beim Lieferanten");
    // ST and SO preset: the cancellation, not the order.
    EXPECT_EQ(Liste(*w, "ATRAUFTRAGNR"), QStringList{u"302"_s});
    // Adds the order to the preset cancellation, so the summary below has two rows of A1 to add
    // up.
    w->Boxen->chkArten[1]->click();   // BE
    w->ZeigeZusammenfassung();
    // Four columns: article number, quantity, purchase amount and unit price. The yield, which the
    // customer's summary shows, is missing here.
    EXPECT_EQ(w->Summen().columnCount(), 4);
    EXPECT_EQ(w->Summen().headerData(2, Qt::Horizontal).toString(), u"Summe Ges.EK-Preis");
    // The amount is 40 - 8 = 32 although the order's price is hidden. Its decimals come from the
    // summary, as they need not be two.
    const QString gp = Bcd("32").ToFormatted(w->Summen().Dezimalen(2), u',', u'.');
    // Quantity 10 - 2 = 8; the last value is the plain sum of two unit prices of 10, not an
    // average.
    EXPECT_EQ(Summe(*w).value(0), u"A1: 8,00/"_s + gp + u"/20,00"_s);
}

TEST_F(KunArt, TheSummaryStatementTakesKindsAsFixedNumbersAndTheRestAsParameters)
{
    // Gebucht and Erledigt are numbers with three states: 1 asks for 'J', 2 for 'N', as the
    // parameters below show, and the untouched value sets no condition, as the supplier's
    // statement shows.
    TKunArtSummenFilter kunde{.Lieferant = false, .Adresse = 7, .Arten = {4, 5, 6}, .Gebucht = 1, .Erledigt = 2,
                              .Jahr = 2025};
    EXPECT_EQ(KunArtSummenSQL(kunde),
              u"select Atrpos.ARTIKELNR,sum(ATRPOS.MENGE) SUMMENGE,sum(ATRPOS.GPREISNETTO) SUMGPREISNETTO,"
              "sum(ATRPOS.ERTRAG) SUMERTRAG,sum(ATRPOS.EPREIS) SUMEPREIS from ATRPOS left outer join AUFTRAG on "
              "ATRPOS.AUFTRAGLFDNR=AUFTRAG.LFDNR where AUFTRAG.KUNDENLFDNR=:KUNDENLFDNR and ATRPOS.POSITIONANZEIGEN='J' "
              "and ATRPOS.PREISANZEIGEN='J' and AUFTRAG.AUFTRAGART in ('4','5','6') and AUFTRAG.GEBUCHT=:GEBUCHT and "
              "AUFTRAG.ERLEDIGT=:ERLEDIGT and AUFTRAG.DATUM between :VONJAHR and :BISJAHR group by ARTIKELNR"_s);
    const TBindings werte = KunArtSummenParameter(kunde);
    // Stops the test if the count is off, because the lines below index the list. The order is
    // that of the statement: address, booked, settled, start and end of the year.
    ASSERT_EQ(werte.size(), 5);
    EXPECT_EQ(werte[1].second.toString(), u"J");
    EXPECT_EQ(werte[2].second.toString(), u"N");
    EXPECT_EQ(werte[3].second.toDateTime(), QDateTime(QDate(2025, 1, 1), QTime(0, 0)));
    // The end of the period is the last millisecond of the year, so a document of 31 December with
    // a time of day still belongs to it.
    EXPECT_EQ(werte[4].second.toDateTime(), QDateTime(QDate(2025, 12, 31), QTime(23, 59, 59, 999)));
    // Everything but the address is left at its default, which leaves a single condition. A
    // supplier also gets no yield column and no conditions on hidden lines or prices.
    TKunArtSummenFilter lieferant;
    lieferant.Lieferant = true;
    lieferant.Adresse = 7;
    EXPECT_EQ(KunArtSummenSQL(lieferant),
              u"select Atrpos.ARTIKELNR,sum(ATRPOS.MENGE) SUMMENGE,sum(ATRPOS.GPREISNETTO) SUMGPREISNETTO,"
              "sum(ATRPOS.EPREIS) SUMEPREIS from ATRPOS left outer join AUFTRAG on ATRPOS.AUFTRAGLFDNR=AUFTRAG.LFDNR "
              "where AUFTRAG.KUNDENLFDNR=:KUNDENLFDNR group by ARTIKELNR"_s);
    EXPECT_EQ(KunArtSummenParameter(lieferant).size(), 1);
}

TEST_F(KunArt, AFailingSummaryIsReportedAndLeavesTheListUsable)
{
    auto *w = GetMDIForm<TfrmKunart>(nullptr, 0, Kunde, false);
    ASSERT_TRUE(w);
    // The statement's table taken away under the window.
    Db.Exec(QStringLiteral("alter table ATRPOS alter column ARTIKELNR to ARTNR_WEG"));
    // Queued before the summary is shown, because the message comes up inside that call.
    Answers.Answer(mrOk, QStringLiteral("Mandanten Auftragspositionen konnte nicht geöffnet werden!\r\n"));
    w->ZeigeZusammenfassung();
    // After the failure the summary is closed and has no rows, rather than holding a half-read
    // state.
    EXPECT_FALSE(w->Summen().Offen());
    EXPECT_EQ(w->Summen().rowCount(), 0);
    w->ZeigeListe();
    // Reads LFDNR because the renaming leaves that column alone, and the list still has its three
    // rows.
    EXPECT_EQ(Liste(*w, "LFDNR").size(), 3);
}

TEST_F(KunArt, GotoOpensTheArticleOrTheDocumentAndTheSummarysArticleByNumber)
{
    Standin("TfrmArtikel");
    Standin("TfrmAuftrag");
    auto *w = GetMDIForm<TfrmKunart>(nullptr, 0, Kunde, false);
    ASSERT_TRUE(w);
    TfraGridBase &grid = *w->ActiveGridFrame;
    w->Positionen()->First();
    // The focused column decides what the goto opens: the description leads to the article, the
    // quantity further down to the document.
    grid.SetFocusedField(w->Positionen()->FindField(QStringLiteral("BEZEICHNUNG")));
    w->actTBGoto->trigger();
    TfrmKunArtStandin *offen = Fenster<TfrmKunArtStandin>();
    ASSERT_TRUE(offen);
    EXPECT_EQ(offen->Geoeffnet, A1);
    offen->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    grid.SetFocusedField(w->Positionen()->FindField(QStringLiteral("MENGE")));
    w->actTBGoto->trigger();
    offen = Fenster<TfrmKunArtStandin>();
    ASSERT_TRUE(offen);
    EXPECT_EQ(offen->Geoeffnet, Rechnung);
    offen->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // On the summary: the article of the row's number; none once it is gone.
    w->ZeigeZusammenfassung();
    // The summary is ordered by article number, so row 1 is A2.
    w->grdSumme->setCurrentIndex(w->Summen().index(1, 0));
    w->actTBGoto->trigger();
    offen = Fenster<TfrmKunArtStandin>();
    ASSERT_TRUE(offen);
    EXPECT_EQ(offen->Geoeffnet, A2);
    offen->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The summary still shows the old number, but the article is looked up by it at the moment of
    // the goto. No article is found any more and no window opens.
    Db.Exec(QStringLiteral("update ARTIKEL set ARTIKELNR='A2-alt' where LFDNR=%1").arg(A2));
    w->actTBGoto->trigger();
    EXPECT_FALSE(Fenster<TfrmKunArtStandin>());
}

TEST_F(KunArt, SerialNumbersOfThePositionAndTheSerialNumberSearch)
{
    Standin("TfrmAtrBstSernr");
    auto *w = GetMDIForm<TfrmKunart>(nullptr, 0, Kunde, false);
    ASSERT_TRUE(w);
    // The last row is the cash invoice's position. Its record number is read before the command
    // runs, to compare it with what the opened window was told.
    w->Positionen()->Last();
    const qint64 position = w->Positionen()->Get_LFDNR();
    w->actTBSernrPosition->trigger();
    TfrmKunArtStandin *sernr = Fenster<TfrmKunArtStandin>();
    ASSERT_TRUE(sernr);
    EXPECT_EQ(sernr->Geoeffnet, Barrechnung);
    // The window is opened on the document and then asked by name to show the single position.
    EXPECT_EQ(sernr->Position, position);

    // The stored number is 'SN-4711' while the search below asks for "4711", so a part of the
    // serial number has to be enough to find the row.
    Db.Exec(QStringLiteral("insert into ARTSERNR (LFDNR, ARTIKELLFDNR, SERIENNR) values (gen_id(GEN_LFDNR, 1), %1, "
                           "'SN-4711')")
                .arg(A1));
    Answers.AnswerInput(QStringLiteral("4711"), QStringLiteral("Bitte geben Sie die Seriennummer ein"));
    w->actTBSernrSearch->trigger();
    auto *suche = Fenster<TfrmSearchSernr>();
    ASSERT_TRUE(suche);
    EXPECT_EQ(suche->edtSuche->text(), u"4711");
    EXPECT_TRUE(suche->HatZeile());
}

TEST_F(KunArt, ThePrintDialogHandsTheChosenArticlesAndThePeriodToThePrint)
{
    Standin("TfrmArtikel");
    auto *w = GetMDIForm<TfrmKunart>(nullptr, 0, Kunde, false);
    ASSERT_TRUE(w);
    // The print window filters its forms by the module name, so a form of module 'KunArt' is
    // supplied for it.
    Db.Exec(QStringLiteral("insert into DRUCKFORMULAR (LFDNR, MODUL, TYP, BEZEICHNUNG) values (990, 'KunArt', 'L', 'Liste')"));
    w->actTBDrucken->trigger();
    auto *d = Fenster<TfrmKunArtDruck>();
    ASSERT_TRUE(d);
    EXPECT_TRUE(d->rbNichtZuDrucken->isChecked());
    // "Neu" chooses in the article window; an article comes in once.
    d->actTBNew->trigger();
    auto *artikel = Fenster<TfrmKunArtStandin>();
    ASSERT_TRUE(artikel);
    // The article window must know the dialog as its caller, since that is where the choice is
    // returned.
    EXPECT_EQ(artikel->SelectionCaller(), d);
    TZNObjHandle<TArtikel> gewaehlt = TArtikel::GetObjHandle();
    ASSERT_TRUE(gewaehlt->OpenLfdnr(A2));
    d->RcvAuswahl(artikel, gewaehlt.get());
    d->RcvAuswahl(artikel, gewaehlt.get());
    EXPECT_EQ(d->Artikel(), QList<qint64>{A2});
    EXPECT_EQ(d->lvArtikel->topLevelItem(0)->text(0), u"A2");
    d->rbZuDrucken->setChecked(true);
    d->Zeitraum->SetVon(QDate(2025, 1, 1));
    d->Zeitraum->SetBis(QDate(2026, 2, 2));
    d->actTBDrucken->trigger();
    TfrmDrucken *druck = Fenster<TfrmDrucken>();
    ASSERT_TRUE(druck);
    EXPECT_EQ(druck->Formulare().Get_FltModul(), u"KunArt");
    // A2 of the cash invoice of 02.02.2026 15:00: the whole "bis" day counts.
    TCustomDrucken &daten = *druck->DruckenObj();
    daten.FirstMaster();
    const auto zeilen = Zeilen(daten, {QStringLiteral("ARTIKELNR"), QStringLiteral("MENGE")});
    // Only the cash invoice is left for A2: the line of 2025 is hidden from the customer, and the
    // offer of 03.03.2026 lies after the end of the period.
    ASSERT_EQ(zeilen.size(), 1u);
    EXPECT_EQ(zeilen[0].value(QStringLiteral("ARTIKELNR")).trimmed(), u"A2");
}

TEST_F(KunArt, TheBoxesAreKeptPerUserAndAMissingAddressListsNothing)
{
    auto *w = GetMDIForm<TfrmKunart>(nullptr, 0, Kunde, false);
    ASSERT_TRUE(w);
    w->Boxen->chkArten[0]->click();
    w->Boxen->chkUnerledigt->click();
    w->edtJahr->setText(QStringLiteral("2025"));
    // Closing stores the boxes and the year; the setting is read only after the window has been
    // deleted as well.
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    TStringList gespeichert;
    UserSetupBin().ReadStringsDef(QStringLiteral("KunArtFilter"), gespeichert);
    // The stored text is compared as a whole, so names, order and line ends are part of the
    // format: one line per box with J or N, and the year last.
    EXPECT_EQ(gespeichert.Text(), u"AN=J\r\nAB=N\r\nLS=N\r\nRG=J\r\nRB=J\r\nGS=J\r\nGebucht=J\r\nUngebucht=J\r\n"
                                  "Erledigt=J\r\nUnerledigt=N\r\nJahr=2025\r\n"_s);
    auto *leer = GetMDIForm<TfrmKunart>(nullptr, 0, 999999, false);
    ASSERT_TRUE(leer);
    // The new window belongs to another number, yet it takes over the boxes stored by the first
    // one: the setting hangs on the user, not on the address.
    EXPECT_TRUE(leer->Boxen->chkArten[0]->isChecked());
    EXPECT_FALSE(leer->Boxen->chkUnerledigt->isChecked());
    EXPECT_TRUE(Liste(*leer, "LFDNR").isEmpty());
    leer->ZeigeZusammenfassung();
    EXPECT_EQ(leer->Summen().rowCount(), 0);
}

#include "kunart_test.moc"
