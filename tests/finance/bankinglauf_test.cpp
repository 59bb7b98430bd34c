// The banking run on a company database: the files it writes read back by
// the tests' own DTAUS reader, the stamps and marks it leaves, the stops and
// questions on the way, and that nothing is stamped unless its file is on
// disk.

#include "bankingtestsupport.h"

#include "base/zdshellapi.h"
#include "finance/bankinglauf.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace Finance;

namespace {

// Runs TBankingLauf against a company database and checks the outcome from outside: the DTAUS file
// is parsed again, stamps and marks are read from the tables, and messages are answered and
// compared by a script. Lauf() creates a new run object for each call, so what one run leaves for
// the next lies in the database, the settings and the file on disk. A second run within a test
// therefore meets the earlier file and stamps. Answers must be queued in the order the messages
// appear. Zahlweise() and Markierte() build the two ways of selecting documents, by payment method
// or by mark.
class BankingLauf : public ::testing::Test {
protected:
    // Hands the folder over directly and so passes by the output folder setting; the test of an
    // unwritable folder calls Ausfuehren itself for that reason.
    TBankingErgebnis Lauf(int modus, const TBankingAuswahl &auswahl, const QString &datei)
    {
        return TBankingLauf(modus).Ausfuehren(auswahl, B.Ordner(), datei, nullptr);
    }
    TBankingErgebnis Lastschriften(const TBankingAuswahl &auswahl = Zahlweise("Lastschrift"))
    {
        return Lauf(bmLastschriften, auswahl, kDatei);
    }
    // Leaves MitZahlweise at its default, under which the payment method decides. The date and
    // posted filters stay off until a test sets them.
    static TBankingAuswahl Zahlweise(const char *zahlweise)
    {
        TBankingAuswahl auswahl;
        auswahl.Zahlweise = QString::fromUtf8(zahlweise);
        return auswahl;
    }
    // With MitZahlweise off the marks decide: in the selection test this yields the one marked
    // invoice, although two more have the same payment method.
    static TBankingAuswahl Markierte()
    {
        TBankingAuswahl auswahl;
        auswahl.MitZahlweise = false;
        return auswahl;
    }

    // The run takes the file name as given and does not form it from the date, so other tests can
    // pass short names such as ub.DTA.
    const QString kDatei = QStringLiteral("dtausLA20260315.DTA");
    TBankingDatenbank B;
    TScriptedAnswerer Answers;
};

// Two of five documents are paid; the cancelled one, the one paid in cash and the credit note must
// appear neither in the file nor among the stamps. The two payments differ in where their name
// comes from: the account holder for the first, name and first name of the invoice for the second.
TEST_F(BankingLauf, DirectDebitsOfTheSelectedInvoicesAreReadBackWithDiscountNamesPurposesAndSums)
{
    // The placeholders are filled from the invoice and both lines joined with a space. Brackets,
    // parentheses and the euro sign are dropped and letters become capitals, so "KdNr [#KUNDENNR]
    // (€)" ends as "KDNR 1001".
    B.Setting("BKLAVerwendungszweck1", "RgNr #AUFTRAGNR vom #RGDATUM");
    B.Setting("BKLAVerwendungszweck2", "KdNr [#KUNDENNR] (€)");
    // The account number is typed with hyphens, which must not reach the file: 123-456-78 is
    // expected as 12345678.
    const int anna = B.Kunde(QStringLiteral("1001"), QStringLiteral("10020030"), QStringLiteral("123-456-78"),
                             QStringLiteral("Anna Schmidt"));
    // The blanks around the bank code have to be trimmed before it is checked and written. No
    // account holder is passed here, so the name comes from the invoice.
    const int meier = B.Kunde(QStringLiteral("1002"), QStringLiteral(" 50010517 "), QStringLiteral("4711"));
    const int rechnung = B.Rechnung(QStringLiteral("4711"), anna, QStringLiteral("50"),
                                    QStringLiteral("SKONTO = 3, RGDATUM = '2026-03-01', KUNDENNR = '1001'"));
    // The third decimal tests the rounding: 120.455 is 12045.5 cents and must become 12046, not
    // 12045.
    const int zweite = B.Rechnung(QStringLiteral("4712"), meier, QStringLiteral("120.455"),
                                  QStringLiteral("NAME = 'Meier', VORNAME = 'Jo', RGDATUM = '2026-03-02'"));
    const int storniert = B.Rechnung(QStringLiteral("4713"), meier, QStringLiteral("10"),
                                     QStringLiteral("STORNIERTAM = '2026-03-05'"));
    const int bar = B.Rechnung(QStringLiteral("4714"), meier, QStringLiteral("10"), QStringLiteral("ZAHLWEISE = 'Bar'"));
    const int gutschrift = B.Beleg("A", 6, QStringLiteral("4715"), meier, QStringLiteral("10"));
    // The payment method is compared without regard to case.
    B.Db.Exec(QStringLiteral("update AUFTRAG set ZAHLWEISE = 'LASTSCHRIFT' where LFDNR = %1").arg(zweite));
    Answers.Answer(mrOk, QStringLiteral("Es wurden 2 Lastschriften erstellt."));

    const TBankingErgebnis ergebnis = Lastschriften();

    // Asserted, because without a written file the reading below has nothing to work on.
    ASSERT_TRUE(ergebnis.Erstellt);
    EXPECT_EQ(ergebnis.Anzahl, 2);
    EXPECT_EQ(Answers.Asked().last().Caption, "Fertig");
    const TDtausDatei datei = B.Lesen(kDatei);
    EXPECT_EQ(datei.Art, 'L');
    EXPECT_EQ(datei.BLZ, 37040044);
    EXPECT_EQ(datei.Kontonummer, 532013000);
    EXPECT_EQ(datei.Auftraggeber, QString::fromUtf8("MÜLLER & SÖHNE GMBH"));
    EXPECT_EQ(datei.Erstellungsdatum, QDate(2026, 3, 15));
    ASSERT_EQ(datei.Zahlungen.size(), 2u);
    const TDtausZahlung &a = datei.Zahlungen[0];
    EXPECT_EQ(a.BLZ, 10020030);
    EXPECT_EQ(a.Kontonummer, 12345678);
    EXPECT_EQ(a.Cents, 4850); // 50.00 less 3 %
    EXPECT_EQ(a.Schluessel, "05000");
    EXPECT_EQ(a.Name, "ANNA SCHMIDT");
    EXPECT_EQ(a.Verwendungszweck, "RGNR 4711 VOM 01.03.2026 KDNR 1001");
    const TDtausZahlung &m = datei.Zahlungen[1];
    EXPECT_EQ(m.BLZ, 50010517);
    EXPECT_EQ(m.Cents, 12046);
    EXPECT_EQ(m.Name, "MEIER, JO");
    // The sum in the file is made of the rounded single amounts: 4850 + 12046 = 16896 cents.
    EXPECT_EQ(datei.Betragssumme, 4850 + 12046);

    for (int beleg : {rechnung, zweite})
        EXPECT_EQ(B.Stempel(beleg), kStempelJetzt);
    for (int beleg : {storniert, bar, gutschrift})
        EXPECT_EQ(B.Stempel(beleg), kOhneStempel);
    EXPECT_EQ(SysSetup().ReadDateTime(QStringLiteral("BKLALetztesDatum")).date(), QDate(2026, 3, 15));
    // Marks are an extra choice of the selection; this run did not ask for them, so none may be
    // left behind.
    EXPECT_EQ(B.Db.Count(QStringLiteral("select count(*) from MARK")), 0);
}

// Purchase documents and credit notes go out in separate runs with separate files. The credit note
// carries the payment method "Lastschrift" and is still paid out, since its own mode selects it.
TEST_F(BankingLauf, TransfersPayPurchaseDocumentsAndCreditNotesWithTheirOwnKeyAndPurpose)
{
    const int lieferant = B.Adresse(QStringLiteral("70001"), "L", QStringLiteral("30020900"), QStringLiteral("99"));
    // The invoice date of 05.03. plus 10 discount days gives 15.03., the day of the run. The last
    // day still counts, so 2 % comes off: 100.00 becomes 98.00, or 9800 cents.
    const int bestellung = B.Beleg("B", 3, QStringLiteral("B-17"), lieferant, QStringLiteral("100"),
                                   QStringLiteral("SKONTO = 2, SKONTOTAGE = 10, RGDATUM = '2026-03-05'"));
    const int kunde = B.Kunde(QStringLiteral("1001"));
    const int gutschrift = B.Beleg("A", 6, QStringLiteral("G-1"), kunde, QStringLiteral("-25"),
                                   QStringLiteral("ZAHLWEISE = 'Lastschrift', KUNDENNR = '1001'"));
    // One answer for each of the two runs below; both modes speak of transfers in their message.
    Answers.Answer(mrOk, QString::fromUtf8("Es wurden 1 Überweisungen erstellt."));
    Answers.Answer(mrOk, QString::fromUtf8("Es wurden 1 Überweisungen erstellt."));

    ASSERT_TRUE(Lauf(bmUeberweisungen, Zahlweise("Überweisung"), QStringLiteral("ub.DTA")).Erstellt);
    ASSERT_TRUE(Lauf(bmGutschriften, Zahlweise("Lastschrift"), QStringLiteral("gs.DTA")).Erstellt);

    const TDtausDatei ub = B.Lesen(QStringLiteral("ub.DTA"));
    EXPECT_EQ(ub.Art, 'G');
    // Transfers are ordered from another account than direct debits, which use bank code 37040044
    // in the test above.
    EXPECT_EQ(ub.BLZ, 20050550);
    EXPECT_EQ(ub.Kontonummer, 1234567);
    ASSERT_EQ(ub.Zahlungen.size(), 1u);
    EXPECT_EQ(ub.Zahlungen[0].Schluessel, "51000");
    EXPECT_EQ(ub.Zahlungen[0].Cents, 9800); // within the discount days
    EXPECT_EQ(ub.Zahlungen[0].Name, "NAME B-17");
    const TDtausDatei gs = B.Lesen(QStringLiteral("gs.DTA"));
    ASSERT_EQ(gs.Zahlungen.size(), 1u);
    EXPECT_EQ(gs.Zahlungen[0].Schluessel, "51000");
    EXPECT_EQ(gs.Zahlungen[0].Cents, 2500); // a credit note pays its total's value
    EXPECT_EQ(gs.Zahlungen[0].Verwendungszweck, "GUTSCHRIFT G-1 VOM 01.03.2026 KDNR 1001");
    EXPECT_EQ(B.Stempel(bestellung), kStempelJetzt);
    EXPECT_EQ(B.Stempel(gutschrift), kStempelJetzt);
    // The two transfer modes keep their last run under separate keys, and the key of the direct
    // debits must stay untouched by both.
    EXPECT_EQ(SysSetup().ReadDateTime(QStringLiteral("BKUBLetztesDatum")).date(), QDate(2026, 3, 15));
    EXPECT_EQ(SysSetup().ReadDateTime(QStringLiteral("BKUBGSLetztesDatum")).date(), QDate(2026, 3, 15));
    EXPECT_FALSE(SysSetup().ReadDateTime(QStringLiteral("BKLALetztesDatum")).date() == QDate(2026, 3, 15));
}

TEST_F(BankingLauf, MoreDocumentsThanOneBatchOfKeysFindEachItsAddressAndOpenItem)
{
    // 130 invoices of 70 customers: the addresses and open items are read
    // in batches of keys, the last one not full.
    const int kunde = B.Kunde(QStringLiteral("1"), QStringLiteral("10020030"), QStringLiteral("1000"),
                              QStringLiteral("Anna Schmidt"));
    // The running number i is at once the total in euros, the account number and part of the
    // holder's name, so that a payment shows by itself which invoice it belongs to. For i = 70 the
    // remainder is 0 and the invoice goes to the customer created above; the other numbers get a
    // new address of their own. Each invoice also gets its open item, which the run needs for the
    // stamp.
    B.Db.Exec(QStringLiteral(
        "execute block as declare i integer = 1; declare k integer; declare a integer; begin "
        "while (i <= 130) do begin "
        "  k = %1; if (mod(i, 70) > 0) then begin k = gen_id(GEN_LFDNR, 1); "
        "    insert into ADRESSEN (LFDNR, ART, NR, BLZ, BANKKTONR, KONTOINHABER) values (:k, 'K', 'K' || :i, "
        "    10020030 + :i, :i, 'Inhaber ' || :i); end "
        "  a = gen_id(GEN_LFDNR, 1); "
        "  insert into AUFTRAG (LFDNR, ART, AUFTRAGART, AUFTRAGNR, KUNDENLFDNR, ENDBETRAG, ZAHLWEISE, GEBUCHT, DATUM) "
        "    values (:a, 'A', 4, lpad(:i, 12), :k, :i, 'Lastschrift', 'J', '2026-03-01'); "
        "  insert into OFFPOS (LFDNR, ART, AUFTRAGLFDNR, KUNDENLFDNR, DATUM, AUFTRAGSWERT, GEZAHLT, MAHNSTUFE) values "
        "    (gen_id(GEN_LFDNR, 1), 'A', :a, :k, '2026-03-01', 0, 0, 0); "
        "  i = i + 1; end end")
                  .arg(kunde));
    Answers.Answer(mrOk, QStringLiteral("Es wurden 130 Lastschriften erstellt."));
    ASSERT_TRUE(Lastschriften().Erstellt);
    const TDtausDatei datei = B.Lesen(kDatei);
    ASSERT_EQ(datei.Zahlungen.size(), 130u);
    for (const TDtausZahlung &z : datei.Zahlungen) {
        // The totals are whole euros without discount, so the amount gives back the running
        // number: 7100 cents is invoice 71 with account 71 and "INHABER 71", while 7000 cents is
        // invoice 70 with account 1000 and Anna Schmidt. An address matched to the wrong key shows
        // up here, whatever the order of payments.
        const qint64 i = z.Cents / 100;
        EXPECT_EQ(z.Kontonummer, i % 70 ? i : 1000) << i;
        EXPECT_EQ(z.Name, i % 70 ? QStringLiteral("INHABER %1").arg(i) : QStringLiteral("ANNA SCHMIDT")) << i;
    }
    // Two stamps per invoice, one on the document and one on its open item, make 260.
    EXPECT_EQ(B.Gestempelt(), 2 * 130);
}

// The three invoices differ in one trait each: alt is dated before March and marked, offen is not
// posted, neu is neither. The set of numbers read thus tells which filter was applied.
TEST_F(BankingLauf, TheSelectionFollowsTheDatePostedAndMarkedChoices)
{
    const int kunde = B.Kunde(QStringLiteral("1001"));
    const int alt = B.Rechnung(QStringLiteral("1"), kunde, QStringLiteral("10"), QStringLiteral("DATUM = '2026-02-01'"));
    const int neu = B.Rechnung(QStringLiteral("2"), kunde, QStringLiteral("10"));
    const int offen = B.Rechnung(QStringLiteral("3"), kunde, QStringLiteral("10"), QStringLiteral("GEBUCHT = 'N'"));
    B.Markieren(alt);
    // The third case sets a date but leaves AbDatum off, so the date must have no effect and alt
    // is read as well.
    const struct {
        const char *Name;
        TBankingAuswahl Auswahl;
        std::vector<int> Bezahlt;
    } cases[] = {
        {"alle der Zahlweise", Zahlweise("Lastschrift"), {alt, neu, offen}},
        {"ab dem 1. März", [] { auto a = Zahlweise("Lastschrift"); a.AbDatum = true; a.Datum = QDate(2026, 3, 1); return a; }(), {neu, offen}},
        {"Datum nicht angehakt", [] { auto a = Zahlweise("Lastschrift"); a.Datum = QDate(2026, 3, 1); return a; }(), {alt, neu, offen}},
        {"nur gebuchte", [] { auto a = Zahlweise("Lastschrift"); a.NurGebuchte = true; return a; }(), {alt, neu}},
        {"markierte", Markierte(), {alt}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        TBankingLauf lauf(bmLastschriften);
        std::vector<int> gelesen;
        // Lesen() reads the documents without paying them. No file or stamp arises, so the cases
        // do not influence one another and no message needs an answer.
        for (const TBankingBeleg &beleg : lauf.Lesen(c.Auswahl, TBankingEinstellungen::Lesen(bmLastschriften)))
            gelesen.push_back(int(beleg.Lfdnr));
        // Comparing the vectors also fixes the order, which here is the one the invoices were
        // created in.
        EXPECT_EQ(gelesen, c.Bezahlt);
    }
}

// A single invoice that could be paid is there all along, so it is the changed setting that stops
// the run and not an empty selection.
TEST_F(BankingLauf, EveryStopShowsItsTextAndWritesNothing)
{
    const int kunde = B.Kunde(QStringLiteral("1001"));
    B.Rechnung(QStringLiteral("1"), kunde, QStringLiteral("10"));
    // A blank account number counts as missing, like an empty one. The bank code 3704OO44 has
    // eight characters but two of them are the letter O, and 90000000 is a number outside the
    // accepted range. The account number fails with eleven digits, as DTAUS has room for ten.
    const struct {
        const char *Name;
        const char *Key;
        const char *Value;
        const char *Text;
    } cases[] = {
        {"ausgeschaltet", "BKAktiv", "N", "Die Schnittstelle zur Banking-Software wurde noch nicht aktiviert!"},
        {"ohne Namen", "BKLAAuftraggeber", "", "Es wurde noch kein Auftraggeber-Name, Kto. oder BLZ eingetragen!"},
        {"ohne Konto", "BKLAKtoNr", " ", "Es wurde noch kein Auftraggeber-Name, Kto. oder BLZ eingetragen!"},
        {"ohne BLZ", "BKLABLZ", "", "Es wurde noch kein Auftraggeber-Name, Kto. oder BLZ eingetragen!"},
        {"BLZ keine Zahl", "BKLABLZ", "3704OO44", "Die BLZ 3704OO44 des Auftraggebers ist ungültig!"},
        {"BLZ außerhalb", "BKLABLZ", "90000000", "Die BLZ 90000000 des Auftraggebers ist ungültig!"},
        {"Konto zu lang", "BKLAKtoNr", "12345678901", "Die Kto.Nr. 12345678901 des Auftraggebers ist ungültig!"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        // The old value is put back at the end of the pass; otherwise the next case would stop at
        // this setting and show the wrong text.
        const QString before = SysSetup().ReadString(QLatin1String(c.Key));
        B.Setting(c.Key, c.Value);
        Answers.Answer(mrOk, QString::fromUtf8(c.Text));
        EXPECT_FALSE(Lastschriften().Erstellt);
        // Shows that the message did appear; a run that failed silently would leave the answer in
        // the queue.
        EXPECT_EQ(Answers.Remaining(), 0);
        EXPECT_FALSE(QFileInfo::exists(B.Datei(kDatei)));
        EXPECT_EQ(B.Gestempelt(), 0);
        B.Setting(c.Key, before);
    }
    // Nothing of the payment method.
    Answers.Answer(mrOk, QStringLiteral("Es wurden keine Aufträge zur Bearbeitung gefunden"));
    // An empty selection also ends in a message and not in an empty file. It speaks of orders for
    // direct debits and of purchase orders for transfers.
    EXPECT_FALSE(Lastschriften(Zahlweise("Scheck")).Erstellt);
    Answers.Answer(mrOk, QStringLiteral("Es wurden keine Bestellungen zur Bearbeitung gefunden"));
    EXPECT_FALSE(Lauf(bmUeberweisungen, Zahlweise("Scheck"), QStringLiteral("ub.DTA")).Erstellt);
}

// The question appears once per run. The two answers quote different parts of its text, so a part
// is enough for a match.
TEST_F(BankingLauf, AnExistingFileIsOverwrittenOnlyWhenTheUserSaysYes)
{
    B.Rechnung(QStringLiteral("1"), B.Kunde(QStringLiteral("1001")), QStringLiteral("10"));
    {
        // The inner block closes the file, which puts its content on disk before the run looks for
        // it.
        QFile alt(B.Datei(kDatei));
        ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
        alt.write("alt");
    }
    Answers.Answer(mrNo, QStringLiteral("ist bereits vorhanden"));
    EXPECT_FALSE(Lastschriften().Erstellt);
    // No is the answer that keeps the data, so the old file survives a refusal.
    EXPECT_EQ(Answers.Asked().last().KeepDataResult, mrNo);
    EXPECT_EQ(B.Gestempelt(), 0);
    QFile alt(B.Datei(kDatei));
    ASSERT_TRUE(alt.open(QIODevice::ReadOnly));
    EXPECT_EQ(alt.readAll(), "alt");
    // Closed before the second run replaces the file; on Windows an open handle can stand in the
    // way of that.
    alt.close();

    Answers.Answer(mrYes, QStringLiteral("Soll die Datei überschrieben werden?"));
    Answers.Answer(mrOk, QStringLiteral("Es wurden 1 Lastschriften erstellt."));
    EXPECT_TRUE(Lastschriften().Erstellt);
    EXPECT_EQ(B.Lesen(kDatei).Zahlungen.size(), 1u);
}

// The first invoice could be paid, but the second customer's bank code has seven digits where
// eight are needed. One wrong address holds back the whole run, so no file with part of the
// payments arises.
TEST_F(BankingLauf, AWrongAddressStopsTheRunBeforeAnythingIsWritten)
{
    B.Rechnung(QStringLiteral("1"), B.Kunde(QStringLiteral("1001")), QStringLiteral("10"));
    B.Rechnung(QStringLiteral("2"), B.Kunde(QStringLiteral("1002"), QStringLiteral("1002003")), QStringLiteral("10"));
    Answers.Answer(mrOk, QString::fromUtf8("Nicht alle Lastschriften können ausgeführt werden.\r\n\r\nBitte korrigieren "
                                           "Sie die folgenden Eingabe-Fehler\r\nund führen Sie die Funktion dann erneut "
                                           "aus.\r\n\r\nBei Kunde 1002 ist die Länge der BLZ ungültig!\r\n"));
    EXPECT_FALSE(Lastschriften().Erstellt);
    EXPECT_EQ(Answers.Asked().last().Caption, "Lastschriften erstellen");
    // The flags also carry the buttons; the mask leaves the icon part for the comparison.
    EXPECT_EQ(Answers.Asked().last().Flags & MB_ICONMASK, MB_ICONERROR);
    EXPECT_FALSE(QFileInfo::exists(B.Datei(kDatei)));
    EXPECT_EQ(B.Gestempelt(), 0);
}

// Three runs in a row on the same two invoices. From the second on, the file of the run before is
// still there, so the overwrite question comes first and the warning about the repeated payment
// after it.
TEST_F(BankingLauf, AnInvoiceHandedOverBeforeIsAskedForWhenMarkedAndSkippedByPaymentMethod)
{
    const int kunde = B.Kunde(QStringLiteral("1001"));
    const int frueher = B.Rechnung(QStringLiteral("1"), kunde, QStringLiteral("10"),
                                   QStringLiteral("BNKUEBERGAM = '2026-01-02', BNKUEBERGVON = 'XY'"));
    const int neu = B.Rechnung(QStringLiteral("2"), kunde, QStringLiteral("20"));
    B.Markieren(frueher);

    // By payment method: silently left out.
    Answers.Answer(mrOk, QStringLiteral("Es wurden 1 Lastschriften erstellt."));
    ASSERT_TRUE(Lastschriften().Erstellt);
    EXPECT_EQ(B.Lesen(kDatei).Zahlungen[0].Cents, 2000);
    // Being left out must not touch the earlier stamp: date and user code stay as they were
    // entered.
    EXPECT_TRUE(B.Stempel(frueher).startsWith(QStringLiteral("2026-01-02 00:00:00.0000/XY/")));
    EXPECT_EQ(B.Stempel(neu), kStempelJetzt);

    // Marked: the warning; Enter (no) keeps everything, yes pays it again and stamps it anew.
    const QString warnung = QStringLiteral("Lastschrift zu Auftragnr. 1 ist zuvor schonmal ausgeführt worden.\r\n\r\n"
                                           "Lastschriften jetzt nochmal ausführen?");
    // The first answer agrees to overwriting, the second takes the preset button of the warning.
    // Both must be queued in this order.
    Answers.Answer(mrYes, QStringLiteral("Soll die Datei überschrieben werden?")).AnswerDefault(warnung);
    EXPECT_FALSE(Lastschriften(Markierte()).Erstellt);
    EXPECT_EQ(Answers.Asked().last().Caption, "Warnung");
    EXPECT_EQ(Answers.Asked().last().KeepDataResult, mrNo);
    EXPECT_TRUE(B.Stempel(frueher).startsWith(QStringLiteral("2026-01-02")));

    Answers.Answer(mrYes, QStringLiteral("Soll die Datei überschrieben werden?")).Answer(mrYes, warnung);
    Answers.Answer(mrOk, QStringLiteral("Es wurden 1 Lastschriften erstellt."));
    auto markiert = Markierte();
    markiert.MarkierenDanach = true;
    ASSERT_TRUE(Lastschriften(markiert).Erstellt);
    EXPECT_EQ(B.Lesen(kDatei).Zahlungen[0].Cents, 1000);
    EXPECT_EQ(B.Stempel(frueher), kStempelJetzt);
    // The invoice was marked before the run and is marked again by it; there must still be one
    // row, not two.
    EXPECT_EQ(B.Db.Count(QStringLiteral("select count(*) from MARK where MATRBSTLFDNR = %1").arg(frueher)), 1);
}

// The counterpart to the first test, which expects no marks when MarkierenDanach is off.
TEST_F(BankingLauf, MarksAreSetOnlyWhenTicked)
{
    const int rechnung = B.Rechnung(QStringLiteral("1"), B.Kunde(QStringLiteral("1001")), QStringLiteral("10"));
    auto auswahl = Zahlweise("Lastschrift");
    auswahl.MarkierenDanach = true;
    Answers.Answer(mrOk, QStringLiteral("Es wurden 1 Lastschriften erstellt."));
    ASSERT_TRUE(Lastschriften(auswahl).Erstellt);
    // The mark belongs to a user, so the query looks for the user code as well as the document.
    EXPECT_EQ(B.Db.Count(QStringLiteral("select count(*) from MARK where BENUTZERKUERZEL = 'TST' and "
                                        "MATRBSTLFDNR = %1")
                             .arg(rechnung)),
              1);
}

TEST_F(BankingLauf, AFileThatCannotBeWrittenStampsNothing)
{
    B.Rechnung(QStringLiteral("1"), B.Kunde(QStringLiteral("1001")), QStringLiteral("10"));
    // The parent folders do not exist either, so the file cannot be created there.
    B.Setting("BKLAAusgabePfad", B.Ordner() + QStringLiteral("/fehlt/nicht/da"));
    // Queued without a text, which leaves the wording of the error open; the icon is checked
    // below.
    Answers.Answer(mrOk);
    EXPECT_FALSE(TBankingLauf(bmLastschriften)
                     .Ausfuehren(Zahlweise("Lastschrift"), BankingAusgabePfad(bmLastschriften), kDatei, nullptr)
                     .Erstellt);
    EXPECT_EQ(Answers.Asked().last().Flags & MB_ICONMASK, MB_ICONERROR);
    EXPECT_EQ(B.Gestempelt(), 0);
    // The date of the last run must not move either, or the window would report direct debits that
    // were never written.
    EXPECT_FALSE(SysSetup().ReadDateTime(QStringLiteral("BKLALetztesDatum")).date() == QDate(2026, 3, 15));
}

// The file is written before the stamps are set. If these fail, it has to go again: the documents
// would still count as open and the next run would pay them a second time.
TEST_F(BankingLauf, StampsThatFailAreRolledBackAndTakeTheFileAway)
{
    const int kunde = B.Kunde(QStringLiteral("1001"));
    const int erste = B.Rechnung(QStringLiteral("1"), kunde, QStringLiteral("10"));
    B.Rechnung(QStringLiteral("2"), kunde, QStringLiteral("20"));
    // The second open item refuses its stamp, as a lock or a rule of the database would.
    B.Db.Exec(QStringLiteral("create exception BANKING_TEST 'gesperrt'"));
    // Lets the open item of the first invoice through and refuses the other one, so that the
    // failure can hit a run with a stamp already set. The exception has to exist before the
    // trigger that names it.
    B.Db.Exec(QStringLiteral("create trigger BANKING_TEST_BU for OFFPOS before update as begin "
                             "if (new.BNKUEBERGAM is not null and new.AUFTRAGLFDNR <> %1) then exception BANKING_TEST; "
                             "end")
                  .arg(erste));
    Answers.Answer(mrOk, QStringLiteral("Die Belege konnten nicht als übergeben gekennzeichnet werden"));
    EXPECT_FALSE(Lastschriften().Erstellt);
    // The database's own error text is passed on in the message, so the user learns the cause.
    EXPECT_TRUE(Answers.Asked().last().Text.contains(QStringLiteral("gesperrt")));
    EXPECT_EQ(B.Gestempelt(), 0);
    EXPECT_FALSE(QFileInfo::exists(B.Datei(kDatei)));
}

// The stamp goes to the document and to its open item, so a missing item would leave half of it.
// The run finds this out beforehand, and the complete first invoice stays unstamped too.
TEST_F(BankingLauf, AnInvoiceWithoutOpenItemIsAnInputErrorNotAHalfStamp)
{
    const int kunde = B.Kunde(QStringLiteral("1001"));
    B.Rechnung(QStringLiteral("1"), kunde, QStringLiteral("10"));
    const int ohne = B.Rechnung(QStringLiteral("2"), kunde, QStringLiteral("10"));
    B.Db.Exec(QStringLiteral("delete from OFFPOS where AUFTRAGLFDNR = %1").arg(ohne));
    Answers.Answer(mrOk, QStringLiteral("Zu Auftragnr. 2 gibt es keinen offenen Posten!"));
    EXPECT_FALSE(Lastschriften().Erstellt);
    EXPECT_EQ(B.Gestempelt(), 0);
}

// Covers three paths: a program that does not exist, stardata.exe, for which the file import in
// the same folder is started with the payment file as argument, and another program, which is
// started itself without arguments.
TEST_F(BankingLauf, TheBankingProgramIsStartedAsItsPathSays)
{
    B.Rechnung(QStringLiteral("1"), B.Kunde(QStringLiteral("1001")), QStringLiteral("10"));
    QStringList starts;
    TzdShellLauncher launcher;
    // Records program, arguments and folder in one string separated by "|" and reports success
    // without starting anything.
    launcher.StartProgram = [&starts](const QString &program, const QStringList &arguments, const QString &folder) {
        starts << program + u'|' + arguments.join(u',') + u'|' + folder;
        return true;
    };
    // Recorded in the same list, so a start by URL would show up as an extra entry in the
    // comparison at the end.
    launcher.OpenUrl = [&starts](const QUrl &url) {
        starts << url.toString();
        return true;
    };
    SetShellLauncher(launcher);
    QDir(B.Ordner()).mkpath(QStringLiteral("StarDATA"));
    QDir(B.Ordner()).mkpath(QStringLiteral("Bank"));
    // Empty files are enough, as the launcher above catches the starts; they exist so that the
    // check for the program's presence succeeds.
    for (const char *programm : {"StarDATA/stardata.exe", "StarDATA/import", "Bank/bank.exe"}) {
        QFile file(B.Datei(QLatin1String(programm)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    auto auswahl = Zahlweise("Lastschrift");
    auswahl.BankingProgrammAufrufen = true;
    // Makes the same invoice payable again: without clearing its stamp the selection by payment
    // method would skip it, and with the old file in place the overwrite question would come up,
    // for which no answer is queued. The success message comes before the one about the program.
    const auto lauf = [&](const QString &programm, const QString &meldung) {
        B.Setting("BKProgramm", programm);
        B.Db.Exec(QStringLiteral("update AUFTRAG set BNKUEBERGAM = null, BNKUEBERGVON = null"));
        QFile::remove(B.Datei(kDatei));
        Answers.Answer(mrOk, QStringLiteral("Es wurden 1 Lastschriften erstellt.")).Answer(mrOk, meldung);
        EXPECT_TRUE(Lastschriften(auswahl).Erstellt);
    };

    // A missing program does not undo the payments: the file counts as created, and the message
    // takes the place of the start.
    lauf(QStringLiteral("/nirgends/bank.exe"), QStringLiteral("Das Banking-Programm /nirgends/bank.exe ist nicht vorhanden!"));
    EXPECT_TRUE(starts.isEmpty());
    lauf(B.Datei(QStringLiteral("StarDATA/stardata.exe")),
         QStringLiteral("Das Programm stardata.exe wird jetzt aufgerufen.\r\n\r\nHinweis:\r\nWählen Sie dort als "
                        "Importformat bitte \"DTAUS\"\r\nund als Importdatei dtausLA20260315.DTA"));
    lauf(B.Datei(QStringLiteral("Bank/bank.exe")), QStringLiteral("Das Programm bank.exe wird jetzt aufgerufen."));
    // The launcher writes into the local list starts by reference, so it is taken out before that
    // list goes away.
    SetShellLauncher({});

    const QString data = B.Datei(QStringLiteral("StarDATA"));
    const QString bank = B.Datei(QStringLiteral("Bank"));
    // Two entries for three runs, as the first had nothing to start. The empty part between the
    // bars of the second entry is its missing argument list.
    EXPECT_EQ(starts, QStringList({data + QStringLiteral("/import|") + B.Datei(kDatei) + u'|' + data,
                                   bank + QStringLiteral("/bank.exe||") + bank}));
    EXPECT_EQ(Answers.Remaining(), 0);
}

} // namespace
