// Deleting documents: what a posting left behind goes back with the
// reversal, payments and open items go (in accounting too), the questions
// before and during the run, one transaction for the run, and the number of
// the last invoice going back to its range.

#include "opbeleg.h"

#include "base/zdmsgboxscript.h"
#include "db/sqlgenerator.h"
#include "db/vavoraror.h"
#include "model/atrnummer.h"
#include "posting/atrloeschen.h"
#include "posting/belegbuchung.h"
#include "posting/opbuchung.h"
#include "posting/opzahlung.h"
#include "base/zdfilectrl.h"
#include "common/testsupport.h"

#include <QFile>

namespace {

// Builds small documents, posts them, deletes them through one helper and compares what is left in
// the tables. The base fixture supplies the database, the customer and the article; this one makes
// the article keep stock and turnover in a store. The derived fixtures add documents with open
// items, for the questions during a run, and invoices numbered by the real counter, for the return
// of a number. Which traces go with a document is decided by the options handed to the helper.
// Questions are answered by a script that has to be set up before the call that asks them.
class AtrLoeschen_ : public OpBeleg {
protected:
    void SetUp() override
    {
        // The base comes first: it creates the article that the update below changes.
        OpBeleg::SetUp();
        Lager = Db.Lager(QStringLiteral("Hauptlager"));
        Db.Exec(QStringLiteral("update ARTIKEL set BESTANDFUEHREN='J', LAGERLFDNR=%1, UMSATZFUEHREN='J' where LFDNR=%2")
                    .arg(Lager)
                    .arg(Artikel));
    }

    // A document of the side and kind with one line of 4 units at 10.00 of the article.
    int Beleg4(const char *art, int kind, const QString &nummer)
    {
        // The totals on the line are written out as 4 x 10 = 40, so the turnover to be taken back
        // is known. Document and line are inserted unposted; stock does not move until Buchen is
        // called.
        const int beleg = Db.Beleg(art, kind, nummer, QStringLiteral("KUNDENLFDNR=%1").arg(Kunde));
        Db.Position(beleg, Artikel, QStringLiteral("4"), QStringLiteral("10"),
                    QStringLiteral("LAGERLFDNR=%1, GPREIS=40, GPREISNETTO=40").arg(Lager));
        return beleg;
    }

    void Buchen(int beleg, const char *modus)
    {
        ASSERT_TRUE(BelegBuchen(*Beleg(beleg), QLatin1String(modus), false));
    }

    // The flag auftrag has to match the side of the documents: true for "A", false for "B". By
    // default no number is given back.
    TAtrLoeschErgebnis Loeschen(const QList<qint64> &lfdnrs, const TAtrLoeschOptionen &optionen, bool auftrag = true,
                                bool nummerZurueck = false)
    {
        TZNObjHandle<TAtrBst> verbindung = TAtrBst::GetObjHandle();
        // Inside a class called AtrLoeschen this name would mean the class, hence the underscore
        // at the end of the fixture's name.
        return AtrLoeschen(*verbindung, auftrag, lfdnrs, optionen, nummerZurueck);
    }

    TBcd ArtikelWert(const char *spalte) { return Db.ArtikelDecimal(Artikel, QLatin1String(spalte)); }
    // Asks the database, so a deletion that was rolled back counts as still there.
    bool Da(int beleg) { return Db.Count(QStringLiteral("select count(*) from AUFTRAG where LFDNR=%1").arg(beleg)) == 1; }

    // Returned by value, so a test can switch on further options in its own copy.
    static TAtrLoeschOptionen Rueck()
    {
        TAtrLoeschOptionen o;
        o.ArtBuchRueck = true;
        return o;
    }

    int Lager = 0;
};

TEST_F(AtrLoeschen_, TheReversalTakesBackStockTurnoverReservationsAndOrders)
{
    // Gebucht is the value after posting, starting from zero. The first two rows share the column
    // BESTAND, so the second relies on the first having been taken back to 0.
    const struct {
        const char *Art;
        int Kind;
        const char *Modus;
        const char *Spalte;
        const char *Gebucht;
    } faelle[] = {
        {"A", 3, "B", "BESTAND", "-4"},   // a posted delivery note: the goods come back
        {"B", 3, "B", "BESTAND", "4"},    // a posted goods receipt: the goods go out again
        {"A", 2, "R", "RESERVIERT", "4"}, // a reserved order confirmation
        {"B", 2, "R", "BESTELLT", "4"},   // a reserved purchase order
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(std::string(f.Art) + std::to_string(f.Kind));
        const int beleg = Beleg4(f.Art, f.Kind, QStringLiteral("77%1").arg(f.Kind));
        Buchen(beleg, f.Modus);
        // Stops the test if the posting had no effect; the zero after the deletion would prove
        // nothing then.
        ASSERT_EQ(ArtikelWert(f.Spalte), Bcd(f.Gebucht));
        // The turnover is remembered before the deletion and compared as a difference of 40, so it
        // does not depend on what the article had before.
        const TBcd umsatz = ArtikelWert("UMSATZ");
        const TAtrLoeschErgebnis e = Loeschen({beleg}, Rueck(), QLatin1String(f.Art) == u"A");
        EXPECT_EQ(e.Geloescht, 1);
        EXPECT_FALSE(Da(beleg));
        EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from ATRPOS where AUFTRAGLFDNR=%1").arg(beleg)), 0);
        EXPECT_EQ(ArtikelWert(f.Spalte), Bcd("0"));
        // Of the four rows, just the delivery note is a posted sale; the others have no sales
        // turnover to take back.
        if (QLatin1String(f.Art) == u"A" && QLatin1String(f.Modus) == u"B") {
            EXPECT_EQ(umsatz - ArtikelWert("UMSATZ"), Bcd("40")) << "the sale's turnover goes";
        }
        EXPECT_EQ(Db.Invariants(), QStringList());
    }
}

TEST_F(AtrLoeschen_, WithoutReversalThePostedStockStays)
{
    const int ls = Beleg4("A", 3, QStringLiteral("300"));
    Buchen(ls, "B");
    // Default options reverse nothing: the delivery note is gone, but its 4 units stay booked out.
    EXPECT_EQ(Loeschen({ls}, {}).Geloescht, 1);
    EXPECT_EQ(ArtikelWert("BESTAND"), Bcd("-4"));
}

TEST_F(AtrLoeschen_, PaymentsAndOpenItemsGoAndAreReversedInAccounting)
{
    // Set before the invoice is posted, as the posting is what writes the accounting lines that
    // this test needs.
    SysSetup().WriteString(QStringLiteral("FibuRGUebergabe"), QStringLiteral("J"));
    const int rg = Rechnung(QStringLiteral("4000"));
    ASSERT_TRUE(AtrOpoBuchen(*Beleg(rg), true, false));
    Zahlt("500", QDate(2026, 3, 5));
    // The open item has to exist before the payment can be settled against it, so this follows the
    // posting of the invoice.
    ASSERT_TRUE(OpoZahlungEinzeln(*Posten(rg), true, false));
    // Without accounting lines there would be nothing to reverse and the checks below would be
    // empty.
    ASSERT_GT(Db.Count(QStringLiteral("select count(*) from FIBU where AUFTRAGLFDNR=%1").arg(rg)), 0);
    // Handed over to accounting already: the lines stay and are reversed by lines of their own.
    Db.Exec(QStringLiteral("update FIBU set FIBUTRANSAM='2026-03-06'"));
    const int zeilen = Db.Count(QStringLiteral("select count(*) from FIBU"));
    TAtrLoeschOptionen o;
    // Open items and payments each have two switches, one for the rows themselves and one for
    // their accounting.
    o.OPLoeschen = o.OPLoeschenFibu = o.ZahlungenLoeschen = o.ZahlungenLoeschenFibu = true;
    EXPECT_EQ(Loeschen({rg}, o).Geloescht, 1);
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from OFFPOS")), 0);
    // UMSATZ is a table here, not the article's column of the same name.
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from UMSATZ")), 0);
    // The lines handed over carry a transfer date. A line without one must be new, and -500 is the
    // payment with its sign turned.
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from FIBU where FIBUTRANSAM is null and BRUTTO = -500")), 1)
        << "the payment reversed";
    // More than one new line is required: the payment accounts for one of them, so at least one
    // more belongs to the invoice.
    EXPECT_GT(Db.Count(QStringLiteral("select count(*) from FIBU")), zeilen + 1) << "the invoice reversed too";
}

TEST_F(AtrLoeschen_, WithoutTheAccountingBoxesOnlyTheRowsGo)
{
    const int rg = Rechnung(QStringLiteral("4000"));
    ASSERT_TRUE(AtrOpoBuchen(*Beleg(rg), true, false));
    Zahlt("500", QDate(2026, 3, 5));
    ASSERT_TRUE(OpoZahlungEinzeln(*Posten(rg), true, false));
    const int zeilen = Db.Count(QStringLiteral("select count(*) from FIBU"));
    TAtrLoeschOptionen o;
    o.OPLoeschen = o.ZahlungenLoeschen = true;
    EXPECT_EQ(Loeschen({rg}, o).Geloescht, 1);
    // RDB$DATABASE is Firebird's system table with a single row, so both counts fit into one
    // query. Neither can be negative, so a sum of 0 means that both tables are empty.
    EXPECT_EQ(Db.Count(QStringLiteral("select (select count(*) from OFFPOS) + (select count(*) from UMSATZ) from "
                                      "RDB$DATABASE")),
              0);
    // The same number as before: accounting lines are neither removed nor added.
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from FIBU")), zeilen);
}

// Four documents in a fixed order: one without an open item, then the invoices 201 to 203 with one
// each. A run over the whole list therefore deletes one document before it comes to the first
// question. The open items are inserted directly, without posting the invoices.
class MitOffenenPosten : public AtrLoeschen_ {
protected:
    void SetUp() override
    {
        AtrLoeschen_::SetUp();
        Ohne = Beleg4("A", 1, QStringLiteral("100"));
        for (const char *nummer : {"201", "202", "203"}) {
            const int beleg = Beleg4("A", 4, QLatin1String(nummer));
            Db.Exec(QStringLiteral("insert into OFFPOS (LFDNR, ART, AUFTRAGLFDNR, KUNDENLFDNR) values (%1, 'A', %2, %3)")
                        .arg(Db.NewLfdnr())
                        .arg(beleg)
                        .arg(Kunde));
            Mit << beleg;
        }
    }
    // The document without an open item has to stay in front; the tests for Cancel and No count it
    // as the one deletion.
    QList<qint64> Alle() const { return QList<qint64>{Ohne} + Mit; }

    int Ohne = 0;
    QList<qint64> Mit;
};

TEST_F(MitOffenenPosten, NoWithTheBoxTickedSkipsEveryDocumentWithOpenItems)
{
    TScriptedAnswerer antworten;
    // The ticked box extends the answer to the rest of the run, so the one question about 201
    // decides 202 and 203 too.
    antworten.AnswerTicked(mrNo, QStringLiteral("Der Auftrag 201 hat noch einen offenen Posten.\r\nSoll der Auftrag "
                                                "trotzdem gelöscht werden?"));
    const TAtrLoeschErgebnis e = Loeschen(Alle(), {});
    EXPECT_EQ(antworten.Asked().size(), 1);
    EXPECT_EQ(e.Geloescht, 1);
    EXPECT_FALSE(Da(Ohne));
    for (qint64 beleg : Mit)
        EXPECT_TRUE(Da(int(beleg)));
    // The result recorded for a run with nobody to answer is No, the choice that loses no data.
    EXPECT_EQ(antworten.Asked()[0].KeepDataResult, mrNo) << "without a person the documents stay";
}

TEST_F(MitOffenenPosten, YesWithTheBoxTickedDeletesTheRestWithoutAsking)
{
    TScriptedAnswerer antworten;
    antworten.AnswerTicked(mrYes, QStringLiteral("201"));
    // Yes for 201 covers the other two, and with the document that needs no question this makes 4.
    EXPECT_EQ(Loeschen(Alle(), {}).Geloescht, 4);
    EXPECT_EQ(antworten.Asked().size(), 1);
    // Deleting a document in spite of its open item leaves the item in place as long as OPLoeschen
    // is not set.
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from OFFPOS")), 3) << "the open items were not to be deleted";
}

TEST_F(MitOffenenPosten, CancelAtTheFirstStopsAtOnceAndKeepsWhatWasDone)
{
    TScriptedAnswerer antworten;
    // The answer is given without the ticked box; Cancel ends the run by itself, so 202 and 203
    // are not asked about.
    antworten.Answer(mrCancel, QStringLiteral("201"));
    const TAtrLoeschErgebnis e = Loeschen(Alle(), {});
    EXPECT_TRUE(e.Abgebrochen);
    EXPECT_EQ(e.Geloescht, 1);
    EXPECT_EQ(antworten.Asked().size(), 1);
    EXPECT_FALSE(Da(Ohne)) << "committed";
    // Cancelling must not leave the transaction open, or the deletion before it would not be
    // settled.
    EXPECT_FALSE(Db.Provider().Get_InTransaction());
    for (qint64 beleg : Mit)
        EXPECT_TRUE(Da(int(beleg)));
}

TEST_F(MitOffenenPosten, AnErrorAnywhereRollsTheWholeRunBack)
{
    // The trigger fails on the last document of the list, when the three before it have been
    // deleted within the run.
    Db.Exec(QStringLiteral("create exception E_TEST 'Testfehler';"
                           "create trigger TRG_TEST_AUFTRAG for AUFTRAG before delete as begin "
                           "if (old.LFDNR = %1) then exception E_TEST; end")
                .arg(Mit.last()));
    TAtrLoeschOptionen o = Rueck();
    // With the open items to be deleted as well, no question is scripted here, and their return
    // can be checked too.
    o.OPLoeschen = true;
    EXPECT_ANY_THROW(Loeschen(Alle(), o));
    EXPECT_FALSE(Db.Provider().Get_InTransaction());
    EXPECT_TRUE(Da(Ohne));
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from OFFPOS")), 3);
    // All four documents are back, including those deleted before the error.
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from AUFTRAG")), 4);
}

TEST_F(MitOffenenPosten, ADocumentDeletedMeanwhileIsSkippedAndEachDeletionIsLogged)
{
    const auto logDir = MakeTestDir();
    SetApplicationLogPath(logDir->path() + QStringLiteral("/Log/"));
    // The log object is released after the path is changed, so that the next use of DGS opens its
    // file in the test directory.
    FreeDGS();
    TAtrLoeschOptionen o;
    o.OPLoeschen = true;
    // The key 999999 does not exist. It is passed over without an error, and the run goes on to
    // the document after it.
    EXPECT_EQ(Loeschen({Ohne, 999999, Mit[0]}, o).Geloescht, 2);
    // The name has to be fetched while the log object still exists. Releasing it afterwards lets
    // the file be read complete.
    const QString datei = DGS().LogFileName();
    FreeDGS();
    // Put back before the ASSERT below, which could end the test early.
    SetApplicationLogPath(QString());
    QFile log(datei);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString text = QString::fromLatin1(log.readAll());
    // Two entries for three keys: the missing document leaves none.
    EXPECT_EQ(text.count(QStringLiteral("<LoescheAuftrag")), 2) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Auftragnr=\"201\""))) << text.toStdString();
}

class Nummernvergabe : public AtrLoeschen_ {
protected:
    int NeueRechnung()
    {
        // The number is drawn from the counter and given to the document, so counter and invoices
        // stay in step as in normal use.
        const int n = Generator().GetID();
        return Db.Beleg("A", 4, QString::number(n));
    }
    // A reference to the counter for invoices, so the tests see the same state that the deletion
    // changes.
    static TSQLGenerator &Generator() { return *GetAtrBstCounter(QStringLiteral("A"), 4); }
};

TEST_F(Nummernvergabe, TheLastInvoiceGivesItsNumberBackAnOlderOneDoesNot)
{
    const int aelter = NeueRechnung();
    const int letzte = NeueRechnung();
    // Reads the next number without using it up; the repeated calls below would otherwise not
    // agree.
    const int naechste = Generator().GetFreezeID();
    // A newer invoice exists, so giving back the older number would make the counter issue the
    // newer one's number again.
    EXPECT_FALSE(Loeschen({aelter}, Rueck(), true, true).NummerZurueck);
    EXPECT_EQ(Generator().GetFreezeID(), naechste);
    EXPECT_TRUE(Loeschen({letzte}, Rueck(), true, true).NummerZurueck);
    EXPECT_EQ(Generator().GetFreezeID(), naechste - 1) << "the next new invoice gets the same number";
}

TEST_F(Nummernvergabe, ARunOfSeveralOrOfAnotherNumberNeverTouchesTheRange)
{
    const int erste = NeueRechnung();
    const int zweite = NeueRechnung();
    const int naechste = Generator().GetFreezeID();
    // The run includes the last invoice, but a run of several gives nothing back.
    EXPECT_FALSE(Loeschen({erste, zweite}, Rueck(), true, true).NummerZurueck);
    // The digits match the last number drawn, but with the prefix the text is not a plain number
    // and must not be taken for it.
    const int anders = Db.Beleg("A", 4, QStringLiteral("R-%1").arg(naechste - 1));
    EXPECT_FALSE(Loeschen({anders}, Rueck(), true, true).NummerZurueck);
    EXPECT_EQ(Generator().GetFreezeID(), naechste);
}

TEST(AtrNummerAlsZahl, OnlyAPositiveWholeNumberCounts)
{
    // 0 stands for "not a number", and so "0" itself gives the same result. Leading blanks are
    // allowed, a sign is not, and 99999999999 is too large for an int.
    const struct {
        const char *Text;
        int Zahl;
    } faelle[] = {{"12", 12},  {"   4711", 4711}, {"0", 0},   {"-5", 0},         {"12A", 0},
                  {"1.5", 0},  {"", 0},          {"1 2", 0}, {"99999999999", 0}, {"+7", 0}};
    for (const auto &f : faelle)
        EXPECT_EQ(AtrNummerAlsZahl(QLatin1String(f.Text)), f.Zahl) << f.Text;
}

TEST_F(AtrLoeschen_, TheQuestionsBeforeTheRun)
{
    const QString ohneRueck = QStringLiteral(
        "Sind Sie wirklich sicher, dass die Artikelbuchungen nicht rückgängig gemacht werden sollen?");
    {
        // Each block has an answerer of its own, so the questions asked are counted separately.
        // The last argument is true here, and the question about the article postings does not
        // come.
        TScriptedAnswerer antworten;
        antworten.Answer(mrYes, QStringLiteral("Sollen jetzt wirklich <b>ALLE</b> Aufträge gelöscht werden?"))
            .Answer(mrYes, QStringLiteral("Sind Sie wirklich sicher, dass Sie <b>ALLE</b> Aufträge löschen möchten?"));
        EXPECT_TRUE(AtrLoeschBestaetigt(true, TAtrLoeschUmfang::Alle, 9, true));
    }
    {
        TScriptedAnswerer antworten;
        antworten.Answer(mrYes, QStringLiteral("alle markierten <b>3</b> Bestellungen gelöscht werden?"))
            .Answer(mrNo, QStringLiteral("alle <b>3</b> markierten Bestellungen löschen möchten?"));
        EXPECT_FALSE(AtrLoeschBestaetigt(false, TAtrLoeschUmfang::Markierte, 3, false));
        // The last argument is false, yet the No to the second question ends the sequence before
        // the one about the article postings.
        EXPECT_EQ(antworten.Asked().size(), 2) << "no safety question after a No";
    }
    {
        TScriptedAnswerer antworten;
        antworten.Answer(mrNo, ohneRueck);
        // For the current document this function puts no question about the deletion itself, just
        // the one about the postings, and No refuses the run.
        EXPECT_FALSE(AtrLoeschBestaetigt(true, TAtrLoeschUmfang::Aktuell, 1, false));
        ASSERT_EQ(antworten.Asked().size(), 1);
        EXPECT_EQ(antworten.Asked()[0].KeepDataResult, mrNo);
    }
}

TEST_F(AtrLoeschen_, TheListsOfTheRun)
{
    const int a = Beleg4("A", 1, QStringLiteral("1"));
    const int b = Beleg4("A", 1, QStringLiteral("2"));
    const int bst = Beleg4("B", 2, QStringLiteral("1"));
    // Two marks by two users: the current user's on b, a foreign one on a. If the user were
    // ignored, the list of marked documents would hold both.
    Db.Exec(QStringLiteral("insert into MARK (LFDNR, BENUTZERKUERZEL, MARK, MATRBSTLFDNR) values (%1, '%2', 'J', %3);"
                           "insert into MARK (LFDNR, BENUTZERKUERZEL, MARK, MATRBSTLFDNR) values (%4, 'XYZ', 'J', %5)")
                .arg(Db.NewLfdnr())
                .arg(UserSetup().Benutzerkuerzel())
                .arg(b)
                .arg(Db.NewLfdnr())
                .arg(a));
    EXPECT_EQ(AtrLoeschListe(Db.Provider(), true, TAtrLoeschUmfang::Alle, 0), (QList<qint64>{a, b}));
    // The purchase order has the number 1 like the first sales document, so the side must separate
    // them, not the number.
    EXPECT_EQ(AtrLoeschListe(Db.Provider(), false, TAtrLoeschUmfang::Alle, 0), (QList<qint64>{bst}));
    EXPECT_EQ(AtrLoeschListe(Db.Provider(), true, TAtrLoeschUmfang::Markierte, 0), (QList<qint64>{b}))
        << "only the user's own marks";
    // The key in the last argument counts for the current document; the other scopes get 0 and
    // find their documents themselves.
    EXPECT_EQ(AtrLoeschListe(Db.Provider(), true, TAtrLoeschUmfang::Aktuell, a), (QList<qint64>{a}));
}

} // namespace
