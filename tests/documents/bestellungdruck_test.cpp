// The print run of the purchase-document window on the posting's company:
// which documents it posts and prints by the printed kind's modes, the
// questions it asks, and what one failing document leaves behind. The
// print dialog is the report engine printing the standard form to PDF.

#include "druckensupport/druckensupport.h"

#include "base/zdmsgboxscript.h"
#include "db/prgdata.h"
#include "documents/bestellungdruck.h"
#include "documents/druckenbeleg.h"
#include "model/btobj_documents.h"
#include "posting/postingerrors.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"

#include <QRegularExpression>

namespace {

class BestellungDruck : public TDruckenTest {
protected:
    struct TDruck {
        QString Modul;
        QList<qint64> Belege;
        bool Mail = false;
    };

    void SetUp() override
    {
        TDruckenTest::SetUp();
        Lieferant = Db.Adresse(QStringLiteral("70001"), QStringLiteral("L"));
        Artikel = Db.Artikel(QStringLiteral("A1"));
        Liste = TBestellung::GetObjHandle();
        Lauf = std::make_unique<TBestellungDruckLauf>(Einstellungen);
        Lauf->Liste = Liste.get();
        Lauf->Drucken = [this](const QString &modul, std::unique_ptr<TDruckenBestellung> d, bool mail) {
            TDruck druck{modul, {}, mail};
            for (int i = 0; i < d->LfdnrListe.GetCount(); ++i)
                druck.Belege << d->LfdnrListe[i];
            if (MitPdf)
                Pdf = TDruckenTest::Drucke(*d, modul);
            Auftraege.push_back(druck);
        };
        Lauf->Aktualisieren = [this](qint64 lfdnr) { Aktualisiert << lfdnr; };
    }

    // A document of the supplier with one line of 5 units at 10.00 of the article.
    int Bestellung(int kind, const QString &nummer, const QString &weitere = QString())
    {
        const int b = Db.Beleg("B", kind, nummer,
                               QStringLiteral("KUNDENLFDNR=%1, KUNDENNR='70001', ENDBETRAG=59.50, STEUER1=9.50, "
                                              "STEUER2=0, ENDBETRAG1NETTO=50")
                                   .arg(Lieferant));
        if (!weitere.isEmpty())
            Db.Exec(QStringLiteral("update AUFTRAG set %1 where LFDNR=%2").arg(weitere).arg(b));
        Db.Position(b, Artikel, QStringLiteral("5"), QStringLiteral("10"),
                    QStringLiteral("GPREIS=50, GPREISNETTO=50, PREISANZEIGEN='J'"));
        return b;
    }

    // The window's list with the document current.
    void Aktuell(int beleg)
    {
        Einstellungen.Load(SysSetup(), UserSetup());
        Liste->Open();
        ASSERT_TRUE(Liste->FindLfdnr(beleg));
    }
    void DruckeAls(int kind, int selektion, int aktuell)
    {
        Aktuell(aktuell);
        Lauf->PrintSelektion = selektion;
        Lauf->DruckePos(kind, false);
    }

    // The columns of the document joined by "||", a flag never set reading "N".
    QString Spalten(int beleg, const QString &spalten)
    {
        QStringList teile = spalten.split(QStringLiteral(" || "));
        for (QString &teil : teile)
            if (QRegularExpression(QStringLiteral("^[A-Z0-9]+$")).match(teil).hasMatch())
                teil = QStringLiteral("coalesce(%1, 'N')").arg(teil);
        return Db
            .Value(QStringLiteral("select %1 from AUFTRAG where LFDNR=%2")
                       .arg(teile.join(QStringLiteral(" || ")))
                       .arg(beleg))
            .toString();
    }
    TBcd Bestand() { return Db.ArtikelDecimal(Artikel, QStringLiteral("BESTAND")); }
    TBcd Bestellt() { return Db.ArtikelDecimal(Artikel, QStringLiteral("BESTELLT")); }
    int OffenePosten(int beleg)
    {
        return Db.Count(QStringLiteral("select count(*) from OFFPOS where AUFTRAGLFDNR=%1").arg(beleg));
    }
    void Markiere(int beleg)
    {
        Db.Exec(QStringLiteral("insert into MARK (LFDNR, BENUTZERKUERZEL, MARK, "
                               "MATRBSTLFDNR) values (%1, 'TST', 'J', %2)")
                    .arg(Db.NewLfdnr())
                    .arg(beleg));
    }
    QList<qint64> Gedruckt(std::size_t i) const { return i < Auftraege.size() ? Auftraege[i].Belege : QList<qint64>{}; }

    TScriptedAnswerer Antworten;
    TBestellungEinstellungen Einstellungen;
    TZNObjHandle<TBestellung> Liste;
    std::unique_ptr<TBestellungDruckLauf> Lauf;
    std::vector<TDruck> Auftraege;
    QList<qint64> Aktualisiert;
    bool MitPdf = false;
    QString Pdf;
    int Lieferant = 0, Artikel = 0;
};

// A goods receipt printed twice puts its goods into stock once, gets one
// open item, and is flagged and printed both times, through the standard
// form; a missing document date becomes today.
TEST_F(BestellungDruck, AGoodsReceiptIsPostedOnceButPrintedEachTime)
{
    const int we = Bestellung(3, QStringLiteral("W1"), QStringLiteral("DATUM=NULL"));
    MitPdf = true;
    DruckeAls(3, 0, we);
    ASSERT_EQ(Auftraege.size(), 1u);
    EXPECT_EQ(Auftraege[0].Modul, u"BstLWE");
    EXPECT_FALSE(Auftraege[0].Mail);
    EXPECT_EQ(Gedruckt(0), QList<qint64>{we});
    EXPECT_FALSE(Pdf.isEmpty());
    if (PdfToTextInstalled()) {
        EXPECT_TRUE(PdfText(Pdf).contains(QStringLiteral("W1")));
    }
    EXPECT_EQ(Aktualisiert, QList<qint64>{we});
    EXPECT_EQ(Spalten(we, QStringLiteral("GEBUCHT || ATRTYP3 || OPANGELEGT || cast(DATUM as date)")), u"JJJ2026-03-15");

    MitPdf = false;
    DruckeAls(3, 0, we);
    EXPECT_EQ(Gedruckt(1), QList<qint64>{we});
    EXPECT_EQ(Bestand(), Bcd("5"));
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from ARTBUCH where ARTIKELLFDNR=%1").arg(Artikel)), 1);
    EXPECT_EQ(OffenePosten(we), 1);
    EXPECT_EQ(Db.Value(QStringLiteral("select ART from OFFPOS")).toString(), u"B");
    EXPECT_EQ(Db.Invariants(), QStringList());
}

// Under "R" a purchase order is marked as ordered once, then only flagged;
// under "B" the same order is posted and the mark released. The order date
// is stamped at the first print and kept.
TEST_F(BestellungDruck, StockModeReservesOnceAndPostingTakesTheReservation)
{
    const int be = Bestellung(2, QStringLiteral("B1"));
    const QString stand = QStringLiteral("RESERVIERT || GEBUCHT || ATRTYP2 || cast(BESTELLDATUM as varchar(24))");
    DruckeAls(2, 0, be);
    EXPECT_EQ(Bestellt(), Bcd("5"));
    EXPECT_EQ(Spalten(be, stand), u"JNJ2026-03-15 10:30:00.0000");
    Db.Exec(QStringLiteral("update AUFTRAG set BESTELLDATUM='2026-03-01', "
                           "ATRTYP2='N' where LFDNR=%1")
                .arg(be));
    DruckeAls(2, 0, be);
    EXPECT_EQ(Bestellt(), Bcd("5"));
    EXPECT_EQ(Bestand(), Bcd("0"));
    EXPECT_EQ(Spalten(be, stand), u"JNJ2026-03-01 00:00:00.0000");
    EXPECT_EQ(Gedruckt(1), QList<qint64>{be});

    Setting(QStringLiteral("BstBEMenBuchen"), QStringLiteral("B"));
    DruckeAls(2, 0, be);
    EXPECT_EQ(Bestellt(), Bcd("0"));
    EXPECT_EQ(Bestand(), Bcd("5"));
    EXPECT_EQ(Spalten(be, QStringLiteral("RESERVIERT || GEBUCHT || cast(BESTELLDATUM as date)")), u"NJ2026-03-01");
    // A purchase order has no open item by default.
    EXPECT_EQ(OffenePosten(be), 0);
    EXPECT_EQ(Db.Invariants(), QStringList());
}

// Each kind sets its own printed flag and only its own date; a purchase
// request never gets an open item, whatever the settings say.
TEST_F(BestellungDruck, EachKindSetsItsFlagAndDate)
{
    for (const char *kind : {"BA", "BE", "ST", "SO"}) {
        Setting(QStringLiteral("Bst%1MenBuchen").arg(QLatin1String(kind)), QStringLiteral("B"));
        Setting(QStringLiteral("Bst%1OPBuchen").arg(QLatin1String(kind)), QStringLiteral("J"));
    }
    struct Fall {
        int kind;
        const char *erwartet; // ATRTYP1..5, order date set, cancellation date set, open items
    } faelle[] = {{1, "JNNNN NN 0"}, {2, "NJNNN JN 1"}, {4, "NNNJN NJ 1"}, {5, "NNNNJ NN 1"}};
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.kind);
        const int b = Bestellung(f.kind, QStringLiteral("K%1").arg(f.kind));
        DruckeAls(f.kind, 0, b);
        const QString stand = Spalten(b, QStringLiteral("ATRTYP1 || ATRTYP2 || ATRTYP3 || ATRTYP4 || ATRTYP5 || ' ' || "
                                                        "iif(BESTELLDATUM is null, 'N', 'J') || "
                                                        "iif(STORNIERTAM is null, 'N', 'J')"));
        EXPECT_EQ(stand + u' ' + QString::number(OffenePosten(b)), QLatin1String(f.erwartet));
    }
}

// Only a purchase order printed on its own warns when its net value is
// below the supplier's minimum order value; printing goes on.
TEST_F(BestellungDruck, TheMinimumOrderValueWarnsOnlyForTheCurrentDocument)
{
    // Net 99.50 (118.41 with 18.91 tax).
    const int be = Bestellung(2, QStringLiteral("B1"), QStringLiteral("ENDBETRAG=118.41, STEUER1=18.91"));
    struct Fall {
        const char *minimum;
        int selektion;
        bool warnt;
    } faelle[] = {{"100", 0, true}, {"0", 0, false}, {"99.50", 0, false}, {"100", 2, false}};
    for (const Fall &f : faelle) {
        SCOPED_TRACE(std::string(f.minimum) + " " + std::to_string(f.selektion));
        Db.Exec(QStringLiteral("update ADRESSEN set MINDESTBESTELLWERT=%1 where LFDNR=%2")
                    .arg(QLatin1String(f.minimum))
                    .arg(Lieferant));
        if (f.warnt)
            Antworten.Answer(mrOk, QStringLiteral("Mindestbestellwert"));
        const auto gefragt = Antworten.Asked().size();
        const auto gedruckt = Auftraege.size();
        DruckeAls(2, f.selektion, be);
        EXPECT_EQ(Antworten.Asked().size() - gefragt, f.warnt ? 1 : 0);
        EXPECT_EQ(Auftraege.size(), gedruckt + 1);
    }
    const TAskedQuestion &warnung = Antworten.Asked().front();
    EXPECT_EQ(warnung.Caption, u"Warnung");
    EXPECT_EQ(warnung.Flags & MB_ICONMASK, MB_ICONINFORMATION);
    EXPECT_EQ(warnung.Text, QStringLiteral("Der Nettowert der Bestellung (99,50 %1 ) ist geringer als der "
                                           "in\r\nden "
                                           "Lieferantenstammdaten eingetragene Mindestbestellwert (100,00)!")
                                .arg(PrgData().Waehrung));
}

// A continued document that needs posting is asked about: No leaves it
// unposted and unprinted, the tick makes the answer hold for the rest of
// the run; one posted already is not asked about.
TEST_F(BestellungDruck, AContinuedDocumentIsAskedAboutAndTheTickHolds)
{
    const int folge = Bestellung(3, QStringLiteral("F9"));
    const QString fortgefuehrt = QStringLiteral("FORTGEFUEHRTLFDNR=%1").arg(folge);
    const int w1 = Bestellung(3, QStringLiteral("W1"), fortgefuehrt);
    const int w2 = Bestellung(3, QStringLiteral("W2"), fortgefuehrt);
    const int w3 = Bestellung(3, QStringLiteral("W3"), fortgefuehrt);
    const int w4 = Bestellung(3, QStringLiteral("W4"), fortgefuehrt + QStringLiteral(", GEBUCHT='J'"));
    Db.Exec(QStringLiteral("delete from ATRPOS where AUFTRAGLFDNR=%1").arg(folge));
    Db.Exec(QStringLiteral("update AUFTRAG set ART='A' where LFDNR=%1").arg(folge));
    Antworten.Answer(mrNo, QStringLiteral("Die Bestellung W1 wurde unter der Nr. F9 fortgeführt."));
    Antworten.AnswerTicked(mrYes, QStringLiteral("Die Bestellung W2 wurde"));
    DruckeAls(3, 2, w1);
    EXPECT_EQ(Antworten.Remaining(), 0);
    EXPECT_EQ(Gedruckt(0), (QList<qint64>{w2, w3, w4}));
    EXPECT_EQ(Spalten(w1, QStringLiteral("GEBUCHT || ATRTYP3")), u"NN");
    EXPECT_EQ(Spalten(w3, QStringLiteral("GEBUCHT || ATRTYP3")), u"JJ");
    EXPECT_EQ(Bestand(), Bcd("10"));

    // Ticked No holds as well; nothing kept, no print dialog.
    const int w5 = Bestellung(3, QStringLiteral("W5"), fortgefuehrt);
    const int w6 = Bestellung(3, QStringLiteral("W6"), fortgefuehrt);
    Markiere(w5);
    Markiere(w6);
    Antworten.AnswerTicked(mrNo, QStringLiteral("W5"));
    DruckeAls(3, 1, w5);
    EXPECT_EQ(Auftraege.size(), 1u);
    EXPECT_EQ(Spalten(w6, QStringLiteral("GEBUCHT || ATRTYP3")), u"NN");
}

// The third of five documents fails (its line's tax key is missing from
// the tax rates, so its accounting lines cannot be written): the two before
// stay posted and flagged, the failing one keeps nothing, the rest is untouched
// and no print dialog opens.
TEST_F(BestellungDruck, AFailingDocumentRollsBackAloneAndNothingIsPrinted)
{
    SysSetup().WriteString(QStringLiteral("FibuAktiv"), QStringLiteral("J"));
    QList<int> belege;
    for (int i = 1; i <= 5; ++i)
        belege << Bestellung(3, QStringLiteral("W%1").arg(i));
    Db.Exec(QStringLiteral("update ATRPOS set STEUERSATZ=' 9' where AUFTRAGLFDNR=%1").arg(belege[2]));
    Aktuell(belege[0]);
    Lauf->PrintSelektion = 2;
    EXPECT_THROW(Lauf->DruckePos(3, false), EOpBuchung);
    QStringList stand;
    for (int b : belege)
        stand << Spalten(b, QStringLiteral("GEBUCHT || ATRTYP3 || OPANGELEGT"));
    EXPECT_EQ(stand, (QStringList{"JJJ", "JJJ", "NNN", "NNN", "NNN"}));
    EXPECT_EQ(Bestand(), Bcd("10"));
    EXPECT_EQ(OffenePosten(belege[2]), 0);
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from FIBU where AUFTRAGLFDNR=%1").arg(belege[2])), 0);
    EXPECT_TRUE(Auftraege.empty());
    EXPECT_TRUE(Aktualisiert.isEmpty());
    EXPECT_EQ(Db.Invariants(), QStringList());
}

// Another user holds the article of the first document beyond the
// posting's retries: that document is reported, flagged and printed but
// stays unposted, the run goes on, and its next print posts it.
TEST_F(BestellungDruck, ALockedArticleIsReportedAndTheRunGoesOn)
{
    const int w1 = Bestellung(3, QStringLiteral("W1"));
    const int andererArtikel = Db.Artikel(QStringLiteral("A2"));
    const int w2 = Bestellung(3, QStringLiteral("W2"));
    Db.Exec(QStringLiteral("update ATRPOS set ARTIKELLFDNR=%1, ARTIKELNR='A2' where AUFTRAGLFDNR=%2")
                .arg(andererArtikel)
                .arg(w2));
    TAndererBenutzer andere(
        Db, QStringLiteral("update ARTIKEL set BEZEICHNUNG = BEZEICHNUNG where LFDNR = %1").arg(Artikel));
    Antworten.Answer(mrOk, QStringLiteral("Artikelbestand kann nicht gebucht werden!"));
    DruckeAls(3, 2, w1);
    EXPECT_EQ(Antworten.Remaining(), 0);
    EXPECT_EQ(Antworten.Asked().front().Caption, u"Druck");
    EXPECT_EQ(Gedruckt(0), (QList<qint64>{w1, w2}));
    EXPECT_EQ(Spalten(w1, QStringLiteral("GEBUCHT || OPANGELEGT || ATRTYP3")), u"NNJ");
    EXPECT_EQ(Spalten(w2, QStringLiteral("GEBUCHT || OPANGELEGT || ATRTYP3")), u"JJJ");
    EXPECT_EQ(Bestand(), Bcd("0"));

    andere.Commit();
    DruckeAls(3, 0, w1);
    EXPECT_EQ(Spalten(w1, QStringLiteral("GEBUCHT || OPANGELEGT")), u"JJ");
    EXPECT_EQ(Bestand(), Bcd("5"));
    EXPECT_EQ(Db.Invariants(), QStringList());
}

// A marked or listed run holding documents of another kind asks once, No
// preselected: No (Enter) leaves them out; Yes posts them as the printed
// kind. Unmarked documents stay out of a marked run.
TEST_F(BestellungDruck, OtherKindsInARunAreAskedAboutOnce)
{
    const int be1 = Bestellung(2, QStringLiteral("B1"));
    const int be2 = Bestellung(2, QStringLiteral("B2"));
    const int we1 = Bestellung(3, QStringLiteral("W1"));
    const int we2 = Bestellung(3, QStringLiteral("W2"));
    for (int b : {be1, be2, we1})
        Markiere(b);
    Antworten.AnswerDefault(QStringLiteral("2 der gewählten Bestellungen haben eine andere Bestellart als "
                                           "\"Wareneingang\"."));
    DruckeAls(3, 1, we2);
    EXPECT_EQ(Gedruckt(0), QList<qint64>{we1});
    EXPECT_EQ(Spalten(be1, QStringLiteral("GEBUCHT || RESERVIERT || ATRTYP3")), u"NNN");
    EXPECT_EQ(Spalten(we2, QStringLiteral("GEBUCHT || ATRTYP3")), u"NN");
    ASSERT_FALSE(Antworten.Asked().isEmpty());
    EXPECT_EQ(Antworten.Asked().back().KeepDataResult, mrNo);

    Antworten.Answer(mrYes, QStringLiteral("2 der gewählten"));
    DruckeAls(3, 2, we2);
    EXPECT_EQ(Gedruckt(1), (QList<qint64>{be1, be2, we1, we2}));
    EXPECT_EQ(Spalten(be2, QStringLiteral("GEBUCHT || ATRTYP3 || ATRTYP2")), u"JJN");
    EXPECT_EQ(Bestand(), Bcd("20"));
    EXPECT_EQ(Antworten.Remaining(), 0);

    // The current document alone is printed and posted as the kind chosen, without a question.
    const int be3 = Bestellung(2, QStringLiteral("B3"));
    const auto gefragt = Antworten.Asked().size();
    DruckeAls(3, 0, be3);
    EXPECT_EQ(Antworten.Asked().size(), gefragt);
    EXPECT_EQ(Spalten(be3, QStringLiteral("GEBUCHT || ATRTYP3")), u"JJ");
    EXPECT_EQ(Bestand(), Bcd("25"));
    EXPECT_EQ(Db.Invariants(), QStringList());
}

// The serial numbers are checked before posting when the document's own
// kind asks for it; cancelling the check keeps the document neither from
// being posted nor from being printed.
TEST_F(BestellungDruck, TheSerialNumberCheckDoesNotStopTheRun)
{
    Db.Exec(QStringLiteral("update ARTIKEL set SERIENNRAKTIV='J' where LFDNR=%1").arg(Artikel));
    const int we = Bestellung(3, QStringLiteral("W1"));
    Db.Exec(QStringLiteral("update ATRPOS set SERIENNRAKTIV='J' where AUFTRAGLFDNR=%1").arg(we));
    Antworten.Answer(mrCancel, QStringLiteral("1 Artikel haben zu viele oder zu wenige Seriennummern"));
    DruckeAls(3, 0, we);
    EXPECT_EQ(Antworten.Remaining(), 0);
    EXPECT_EQ(Gedruckt(0), QList<qint64>{we});
    EXPECT_EQ(Spalten(we, QStringLiteral("GEBUCHT || ATRTYP3")), u"JJ");

    // The switch of the document's own kind counts, not the printed one's.
    Setting(QStringLiteral("BstBESernrBuch"), QStringLiteral("N"));
    const int be = Bestellung(2, QStringLiteral("B1"));
    Db.Exec(QStringLiteral("update ATRPOS set SERIENNRAKTIV='J' where AUFTRAGLFDNR=%1").arg(be));
    DruckeAls(3, 0, be);
    EXPECT_EQ(Gedruckt(1), QList<qint64>{be});
    EXPECT_EQ(Bestand(), Bcd("10"));
}

// The e-mail button prints the current document alone as its own kind and
// gives the selection back, also when the posting fails.
TEST_F(BestellungDruck, TheMailButtonPrintsTheCurrentDocumentAndRestoresTheSelection)
{
    SysSetup().WriteString(QStringLiteral("FibuAktiv"), QStringLiteral("J"));
    const int we = Bestellung(3, QStringLiteral("W1"));
    Bestellung(3, QStringLiteral("W2"));
    Aktuell(we);
    Lauf->PrintSelektion = 2;
    Lauf->DruckeAktuelle(true);
    ASSERT_EQ(Auftraege.size(), 1u);
    EXPECT_EQ(Auftraege[0].Modul, u"BstLWE");
    EXPECT_TRUE(Auftraege[0].Mail);
    EXPECT_EQ(Gedruckt(0), QList<qint64>{we});
    EXPECT_EQ(Lauf->PrintSelektion, 2);

    const int kaputt = Bestellung(2, QStringLiteral("B9"));
    Db.Exec(QStringLiteral("update ATRPOS set STEUERSATZ=' 9' where AUFTRAGLFDNR=%1").arg(kaputt));
    Setting(QStringLiteral("BstBEMenBuchen"), QStringLiteral("B"));
    Setting(QStringLiteral("BstBEOPBuchen"), QStringLiteral("J"));
    Aktuell(kaputt);
    Lauf->PrintSelektion = 1;
    EXPECT_THROW(Lauf->DruckeAktuelle(true), EOpBuchung);
    EXPECT_EQ(Lauf->PrintSelektion, 1);
    EXPECT_EQ(Auftraege.size(), 1u);
}

// Without both rights, or without a current document, or with one deleted
// meanwhile (a note says so), nothing is posted or printed.
TEST_F(BestellungDruck, NothingHappensWithoutRightsOrDocument)
{
    const int we = Bestellung(3, QStringLiteral("W1"));
    for (int recht : {57350, 57351}) {
        Refused = {recht};
        Rights.clear();
        DruckeAls(3, 2, we);
        EXPECT_TRUE(Rights.contains(recht));
    }
    Refused.clear();
    EXPECT_EQ(Spalten(we, QStringLiteral("GEBUCHT || ATRTYP3")), u"NN");

    Aktuell(we);
    Db.Exec(QStringLiteral("delete from ATRPOS where AUFTRAGLFDNR=%1; delete "
                           "from AUFTRAG where LFDNR=%1")
                .arg(we));
    Antworten.Answer(mrOk,
                     QStringLiteral("Die Bestellung mit der laufenden Nummer %1 ist nicht mehr vorhanden").arg(we));
    Lauf->PrintSelektion = 0;
    Lauf->DruckePos(3, false);
    Liste->Close();
    Lauf->DruckePos(3, false);
    EXPECT_TRUE(Auftraege.empty());
    EXPECT_EQ(Antworten.Remaining(), 0);
    EXPECT_EQ(Bestand(), Bcd("0"));
}

} // namespace
