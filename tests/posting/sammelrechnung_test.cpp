// Collective invoices from delivery notes: the groups by customer, the
// three position modes, the finished delivery notes, the serial numbers that
// move along, the tax-mode mismatch and an error that costs one invoice only.

#include "postingsupport/postingdb.h"

#include "base/zdmsgboxscript.h"
#include "db/znprovider.h"
#include "model/btobj.h"
#include "posting/sammelrechnung.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"

#include <gtest/gtest.h>

namespace {

// Runs the collective invoicing against a test database and reads the result back with SQL. SetUp
// creates a store, an article with serial numbers and two customers, then opens the order object
// the runs work on. A test writes delivery notes with Lieferschein and passes their LFDNRs to
// Erstelle, which returns the invoices and gathers the log in Protokoll. Zeilen and Spalte turn
// the stored rows into strings to compare. The search test needs no run and queries the notes
// directly.
class Sammelrechnung : public ::testing::Test {
protected:
    void SetUp() override
    {
        Lager = Db.Lager(QStringLiteral("Hauptlager"));
        Artikel = Db.Artikel(QStringLiteral("A1"), QStringLiteral("LAGERLFDNR=%1, SERIENNRAKTIV='J'").arg(Lager));
        // A gets the higher number, so groups sorted by customer number come out as B before A,
        // against the order of creation here.
        KundeA = Kunde("10002", "Zahlbar sofort");
        KundeB = Kunde("10001", "14 Tage netto");
        Objekt = TAuftrag::GetObjHandle();
        Objekt->Open();
    }

    int Kunde(const char *nr, const char *bedingungen)
    {
        const int k = Db.Adresse(QLatin1String(nr), QStringLiteral("K"));
        Db.Exec(QStringLiteral("update ADRESSEN set NAME='Name %1', ORT='Ort %1', STEUERINKL='N', PREISGRUPPE='2', "
                               "RABATT=3, SKONTO=2, SKONTOTAGE=10, ZAHLUNGIN=30, ZAHLBEDINGUNGEN='%2', LAND='D' "
                               "where LFDNR=%3")
                    .arg(QLatin1String(nr), QLatin1String(bedingungen))
                    .arg(k));
        return k;
    }

    // A delivery note of the customer with lines of the article (quantity, price).
    int Lieferschein(int kunde, const QString &nummer, const QList<QPair<QString, QString>> &zeilen,
                     const QString &weitere = QString())
    {
        // Kind 3 is the delivery note; the invoices are found as AUFTRAGART 4. The comma before
        // the extra assignments is added only when there are some, since a trailing one would
        // break the SQL.
        const int ls = Db.Beleg("A", 3, nummer,
                                QStringLiteral("KUNDENLFDNR=%1, DATUM='2026-03-02'%2")
                                    .arg(kunde)
                                    .arg(weitere.isEmpty() ? QString() : QStringLiteral(", ") + weitere));
        // The note's lines count 100, 200 and so on while the invoice numbers its own 10, 20, so a
        // POS copied from the note would show.
        int pos = 100;
        for (const auto &z : zeilen) {
            // The tax rate is two characters with a leading blank, which is why the expected lines
            // have two blanks before the 1.
            Db.Position(ls, Artikel, z.first, z.second,
                        QStringLiteral("POS=%1, STEUERSATZ=' 1', PREISANZEIGEN='J', POSITIONANZEIGEN='J', "
                                       "LAGERLFDNR=%2, BEZEICHNUNG='Schraube', ARTIKELNR='A1', SERIENNRAKTIV='J'")
                            .arg(pos)
                            .arg(Lager));
            pos += 100;
        }
        return ls;
    }

    // Serial numbers sold on the position.
    void Sernr(int position, int kunde, const QStringList &nummern)
    {
        for (const QString &n : nummern)
            Db.Exec(QStringLiteral("insert into ARTSERNR (LFDNR, ARTIKELLFDNR, SERIENNR, ATRPOSLFDNR, KUNDENLFDNR) "
                                   "values (%1, %2, '%3', %4, %5)")
                        .arg(Db.NewLfdnr())
                        .arg(Artikel)
                        .arg(n)
                        .arg(position)
                        .arg(kunde));
        // The position keeps its own count of serial numbers beside the rows in ARTSERNR, so both
        // have to be written together.
        Db.Exec(QStringLiteral("update ATRPOS set SERIENNRANZ=%1 where LFDNR=%2").arg(nummern.size()).arg(position));
    }

    // Goes by the smallest LFDNR, not by POS. A note without lines gives 0, because min is then
    // NULL.
    int ErstePosition(int beleg)
    {
        return Db.Value(QStringLiteral("select min(LFDNR) from ATRPOS where AUFTRAGLFDNR=%1").arg(beleg)).toInt();
    }

    // Makes a new run for each call, on the shared object. Protokoll is not emptied in between, so
    // a second call in one test would add to the lines of the first.
    TSamRGErgebnis Erstelle(const QList<qint64> &auswahl, const TSamRGOptionen &o = {})
    {
        TSamRGLauf lauf(*Objekt, o);
        lauf.Protokoll = [this](const QString &zeile) { Protokoll << zeile; };
        return lauf.Ausfuehren(auswahl);
    }

    // The invoice's lines as "POS ART BEZEICHNUNG MENGE EPREIS STEUERSATZ".
    QStringList Zeilen(qint64 rechnung)
    {
        // In SQL a NULL operand makes the whole concatenation NULL, hence the coalesce around
        // columns that may be empty. The casts fix two decimals, so quantity 3 reads 3.00, and an
        // empty description leaves two blanks in a row.
        return Db.Column(QStringLiteral("select POS || ' ' || coalesce(ART, '') || ' ' || coalesce(BEZEICHNUNG, '') "
                                        "|| ' ' || cast(coalesce(MENGE, 0) as numeric(15,2)) || ' ' || "
                                        "cast(coalesce(EPREIS, 0) as numeric(15,2)) || ' ' || "
                                        "coalesce(STEUERSATZ, '') from ATRPOS where "
                                        "AUFTRAGLFDNR=%1 order by POS")
                             .arg(rechnung));
    }
    // NULL and blanks both come back as an empty string, so a test can't tell them apart here.
    QString Spalte(qint64 beleg, const char *spalte)
    {
        return Db.Value(QStringLiteral("select %1 from AUFTRAG where LFDNR=%2").arg(QLatin1String(spalte)).arg(beleg))
            .toString()
            .trimmed();
    }

    // Declared before the object handle, so it is built first and destroyed last; the handle is
    // released while the database still exists.
    TPostingDatabase Db;
    TZNObjHandle<TAuftrag> Objekt;
    QStringList Protokoll;
    int Lager = 0, Artikel = 0, KundeA = 0, KundeB = 0;
};

// The notes are created and selected as 502 (B), 500 (A), 501 (B). Neither order gives the
// expected sequence, so it has to come from sorting.
TEST_F(Sammelrechnung, OneInvoicePerCustomerWithEveryLineAndTheDeliveryNotesFinished)
{
    const int b2 = Lieferschein(KundeB, QStringLiteral("502"), {{QStringLiteral("1"), QStringLiteral("5")}});
    const int a1 = Lieferschein(KundeA, QStringLiteral("500"), {{QStringLiteral("2"), QStringLiteral("10")}});
    const int b1 = Lieferschein(KundeB, QStringLiteral("501"),
                                {{QStringLiteral("3"), QStringLiteral("5")}, {QStringLiteral("1"), QStringLiteral("7")}});
    const TSamRGErgebnis e = Erstelle({b2, a1, b1});
    ASSERT_EQ(e.Rechnungen.size(), 2);
    EXPECT_EQ(e.Fehlgeschlagen, 0);
    // Groups by customer number: 10001 (B) before 10002 (A); inside by number.
    const qint64 rgB = e.Rechnungen[0], rgA = e.Rechnungen[1];
    EXPECT_EQ(Spalte(rgB, "KUNDENNR"), QStringLiteral("10001"));
    EXPECT_EQ(Spalte(rgB, "AUFTRAGART"), QStringLiteral("4"));
    EXPECT_EQ(Spalte(rgB, "SAMMELRECHNUNG"), QStringLiteral("J"));
    EXPECT_EQ(Spalte(rgB, "NAME"), QStringLiteral("Name 10001"));
    EXPECT_EQ(Spalte(rgB, "PREISGRUPPE"), QStringLiteral("2"));
    EXPECT_EQ(Spalte(rgB, "FUSSTEXT"), QStringLiteral("14 Tage netto"));
    EXPECT_EQ(Zeilen(rgB), (QStringList{"10 Text Lieferschein Nr. 501 vom 02.03.2026 0.00 0.00  1",
                                        "20 Pos Schraube 3.00 5.00  1", "30 Pos Schraube 1.00 7.00  1",
                                        "40 Text  0.00 0.00  1",
                                        "50 Text Lieferschein Nr. 502 vom 02.03.2026 0.00 0.00  1",
                                        "60 Pos Schraube 1.00 5.00  1"}));
    // 3 x 5 + 1 x 7 from note 501 and 1 x 5 from note 502 make 27 net.
    EXPECT_EQ(Db.Decimal(QStringLiteral("select ENDBETRAG1NETTO from AUFTRAG where LFDNR=%1").arg(rgB)), Bcd("27"));
    for (int ls : {b1, b2})
        EXPECT_EQ(Spalte(ls, "ERLEDIGT") + u'/' + Spalte(ls, "FORTGEFUEHRTLFDNR"),
                  QStringLiteral("J/") + QString::number(rgB));
    EXPECT_EQ(Spalte(a1, "FORTGEFUEHRTLFDNR"), QString::number(rgA));
    EXPECT_TRUE(Protokoll.contains(QStringLiteral("Trage Lieferschein 501 ein.")));
    // The closing line counts per invoice: it says 2 for customer B although three notes were
    // selected.
    EXPECT_TRUE(Protokoll.contains(QStringLiteral("Sammelrechnung abgeschlossen. Es wurden 2 Lieferscheine "
                                                  "eingetragen.\r\n")));
}

// Both notes carry the article at price 10, the second also at 9. Lines merge only when the price
// agrees too: 2 + 2 become one line of 4, and the 9.00 line stays alone.
TEST_F(Sammelrechnung, SummingMergesEqualArticlesWithTheirSerialNumbers)
{
    const int ls1 = Lieferschein(KundeA, QStringLiteral("600"), {{QStringLiteral("2"), QStringLiteral("10")}});
    const int ls2 = Lieferschein(KundeA, QStringLiteral("601"),
                                 {{QStringLiteral("2"), QStringLiteral("10")}, {QStringLiteral("1"), QStringLiteral("9")}});
    Sernr(ErstePosition(ls1), KundeA, {QStringLiteral("S1"), QStringLiteral("S2")});
    Sernr(ErstePosition(ls2), KundeA, {QStringLiteral("S3"), QStringLiteral("S4")});
    // A subtotal is copied per delivery note, never summed.
    Db.Exec(QStringLiteral("insert into ATRPOS (LFDNR, AUFTRAGLFDNR, POS, ART, MENGE, PREISANZEIGEN, "
                           "POSITIONANZEIGEN) values (%1, %2, 900, 'ZS', 0, 'J', 'J')")
                .arg(Db.NewLfdnr())
                .arg(ls2));
    TSamRGOptionen o;
    o.Modus = TSamRGModus::ArtikelSum;
    const TSamRGErgebnis e = Erstelle({ls1, ls2}, o);
    ASSERT_EQ(e.Rechnungen.size(), 1);
    const qint64 rg = e.Rechnungen[0];
    const QStringList zeilen = Zeilen(rg);
    ASSERT_EQ(zeilen.size(), 3) << "no empty or text lines while summing";
    EXPECT_EQ(zeilen.mid(0, 2), (QStringList{"10 Pos Schraube 4.00 10.00  1", "20 Pos Schraube 1.00 9.00  1"}));
    // The subtotal had POS 900 in its note and takes the invoice's next number, 30. The rest of
    // the line is left open.
    EXPECT_TRUE(zeilen[2].startsWith(QStringLiteral("30 ZS"))) << zeilen[2].toStdString();
    const int summe = Db.Value(QStringLiteral("select LFDNR from ATRPOS where AUFTRAGLFDNR=%1 and POS=10").arg(rg)).toInt();
    EXPECT_EQ(Db.Column(QStringLiteral("select SERIENNR from ARTSERNR where ATRPOSLFDNR=%1 order by SERIENNR").arg(summe)),
              (QStringList{"S1", "S2", "S3", "S4"}));
    EXPECT_EQ(Db.Value(QStringLiteral("select SERIENNRANZ from ATRPOS where LFDNR=%1").arg(summe)).toInt(), 4);
    // The delivery note positions give up their count when the numbers move on. A NULL count
    // passes too, because NULL <> 0 is not true.
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from ATRPOS where AUFTRAGLFDNR in (%1, %2) and SERIENNRANZ <> 0")
                           .arg(ls1)
                           .arg(ls2)),
              0);
}

TEST_F(Sammelrechnung, TotalsModeMakesOneLinePerTaxRate)
{
    // The note has no lines, so the invoice lines can only come from the totals in its header: 100
    // + 19 at the first rate and 100 + 7 at the second make 226.
    const int ls = Lieferschein(KundeA, QStringLiteral("700"), {},
                                QStringLiteral("ENDBETRAG=226.00, ENDBETRAG1NETTO=100, STEUER1=19, "
                                               "ENDBETRAG2NETTO=100, STEUER2=7, ERTRAG=50"));
    // Only the second rate has an amount, so this note must not produce a line with rate 1.
    const int nur2 = Lieferschein(KundeA, QStringLiteral("701"), {},
                                  QStringLiteral("ENDBETRAG=107.00, ENDBETRAG2NETTO=100, STEUER2=7"));
    TSamRGOptionen o;
    o.Modus = TSamRGModus::AtrPos;
    const TSamRGErgebnis e = Erstelle({ls, nur2}, o);
    ASSERT_EQ(e.Rechnungen.size(), 1);
    // The note's number and date stand in the position itself, so there is no heading line; the
    // empty text line still separates the notes.
    EXPECT_EQ(Zeilen(e.Rechnungen[0]),
              (QStringList{"10 Pos Lieferschein Nr. 700 vom 02.03.2026 1.00 100.00  1",
                           "20 Pos Lieferschein Nr. 700 vom 02.03.2026 1.00 100.00  2", "30 Text  0.00 0.00  1",
                           "40 Pos Lieferschein Nr. 701 vom 02.03.2026 1.00 100.00  2"}));
    // A margin copied onto both lines of note 700 would sum to 100.
    EXPECT_EQ(Db.Decimal(QStringLiteral("select sum(ERTRAG) from ATRPOS where AUFTRAGLFDNR=%1 and POS < 30")
                             .arg(e.Rechnungen[0])),
              Bcd("50"))
        << "the first line keeps the whole margin";
}

TEST_F(Sammelrechnung, ATaxModeMismatchAnsweredNoSkipsTheDeliveryNote)
{
    const int ls1 = Lieferschein(KundeA, QStringLiteral("800"), {{QStringLiteral("1"), QStringLiteral("5")}});
    // This note is marked STEUERINKL='J' while the customer has 'N', which sets off the question
    // during the run.
    const int inkl = Lieferschein(KundeA, QStringLiteral("801"), {{QStringLiteral("1"), QStringLiteral("5")}},
                                  QStringLiteral("STEUERINKL='J'"));
    TScriptedAnswerer antworten;
    antworten.Answer(mrNo, QStringLiteral("Auftragnr. 801 kann nicht übernommen werden"));
    const TSamRGErgebnis e = Erstelle({ls1, inkl});
    ASSERT_EQ(e.Rechnungen.size(), 1);
    EXPECT_EQ(Spalte(inkl, "ERLEDIGT"), QStringLiteral("N"));
    EXPECT_TRUE(Protokoll.contains(QStringLiteral("Sammelrechnung abgeschlossen. Es wurden 1 Lieferscheine "
                                                  "eingetragen.\r\n")));
}

// B's invoice is complete before A's group begins, and note 901 is already entered when 902 raises
// the question. The Yes therefore meets one finished and one half-built invoice.
TEST_F(Sammelrechnung, YesAtAMismatchRollsBackOnlyTheInvoiceUnderConstruction)
{
    const int fertig = Lieferschein(KundeB, QStringLiteral("900"), {{QStringLiteral("1"), QStringLiteral("5")}});
    const int ls1 = Lieferschein(KundeA, QStringLiteral("901"), {{QStringLiteral("1"), QStringLiteral("5")}});
    const int inkl = Lieferschein(KundeA, QStringLiteral("902"), {{QStringLiteral("1"), QStringLiteral("5")}},
                                  QStringLiteral("STEUERINKL='J'"));
    TScriptedAnswerer antworten;
    antworten.Answer(mrYes, QStringLiteral("Möchten Sie das Erstellen der Sammelrechnung jetzt beenden?"));
    const TSamRGErgebnis e = Erstelle({fertig, ls1, inkl});
    EXPECT_TRUE(e.Beendet);
    ASSERT_EQ(e.Rechnungen.size(), 1);
    EXPECT_EQ(Spalte(fertig, "ERLEDIGT"), QStringLiteral("J"));
    EXPECT_EQ(Spalte(ls1, "ERLEDIGT"), QStringLiteral("N")) << "rolled back with its invoice";
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from AUFTRAG where AUFTRAGART=4")), 1);
    EXPECT_TRUE(Protokoll.contains(QStringLiteral("Steuer stimmet nicht mit Sammelrechnung überein.")));
    EXPECT_FALSE(Db.Provider().Get_InTransaction());
}

TEST_F(Sammelrechnung, OneInvoiceForAllCustomersCarriesNoAddressButTheFirstCustomersTerms)
{
    const int kundeC = Kunde("10003", "bar");
    // A's note has the lowest number, 950, and A's terms are 'Zahlbar sofort'. The expected '14
    // Tage netto' shows that the note number does not decide whose terms are taken.
    const int b = Lieferschein(KundeB, QStringLiteral("951"), {{QStringLiteral("1"), QStringLiteral("5")}});
    const int a = Lieferschein(KundeA, QStringLiteral("950"), {{QStringLiteral("1"), QStringLiteral("5")}});
    const int c = Lieferschein(kundeC, QStringLiteral("952"), {{QStringLiteral("1"), QStringLiteral("5")}});
    TSamRGOptionen o;
    o.KunZusammen = true;
    const TSamRGErgebnis e = Erstelle({b, a, c}, o);
    ASSERT_EQ(e.Rechnungen.size(), 1);
    const qint64 rg = e.Rechnungen[0];
    EXPECT_EQ(Spalte(rg, "NAME"), QString());
    EXPECT_EQ(Spalte(rg, "KUNDENLFDNR"), QString());
    EXPECT_EQ(Spalte(rg, "FUSSTEXT"), QStringLiteral("14 Tage netto")) << "the first selected note's customer";
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from AUFTRAG where FORTGEFUEHRTLFDNR=%1").arg(rg)), 3);
}

TEST_F(Sammelrechnung, AnErrorCostsOneInvoiceAndIsLoggedWithItsNumber)
{
    const int b = Lieferschein(KundeB, QStringLiteral("961"), {{QStringLiteral("1"), QStringLiteral("5")}});
    const int a = Lieferschein(KundeA, QStringLiteral("960"), {{QStringLiteral("1"), QStringLiteral("5")}});
    // Raises only when note 961 is set to finished, so the error comes while B's invoice is being
    // built. B's group is the first, so A's invoice shows that the run goes on afterwards.
    Db.Exec(QStringLiteral("create exception E_TEST 'Testfehler';"
                           "create trigger TRG_TEST_LS for AUFTRAG before update as begin "
                           "if (old.LFDNR = %1 and new.ERLEDIGT = 'J') then exception E_TEST; end")
                .arg(b));
    const TSamRGErgebnis e = Erstelle({b, a});
    EXPECT_EQ(e.Fehlgeschlagen, 1);
    ASSERT_EQ(e.Rechnungen.size(), 1);
    EXPECT_EQ(Spalte(a, "ERLEDIGT"), QStringLiteral("J"));
    EXPECT_EQ(Spalte(b, "ERLEDIGT"), QStringLiteral("N"));
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from AUFTRAG where AUFTRAGART=4")), 1);
    // The filter respects case, so 'Testfehler' alone would not be caught; the log line must
    // contain 'Fehler' itself.
    const QString fehler = Protokoll.filter(QStringLiteral("Fehler")).join(u'|');
    EXPECT_TRUE(fehler.contains(QStringLiteral("Testfehler"))) << fehler.toStdString();
    // With an empty number the text would have two blanks between these words.
    EXPECT_FALSE(fehler.contains(QStringLiteral("Sammelrechnung  wurde"))) << "the invoice number is named";
}

TEST_F(Sammelrechnung, TheSearchFindsOpenDeliveryNotesByTheCriteria)
{
    const int a = Lieferschein(KundeA, QStringLiteral("1000"), {}, QStringLiteral("KUNDENNR='10002', GEBUCHT='J'"));
    const int b = Lieferschein(KundeB, QStringLiteral("1001"), {}, QStringLiteral("KUNDENNR='10001'"));
    // At 18:00 the note lies inside its day, so the date search below misses it if the range ends
    // at 0:00 of the last day.
    Db.Exec(QStringLiteral("update AUFTRAG set DATUM='2026-04-30 18:00' where LFDNR=%1").arg(b));
    // Two documents no search may return, a finished note and an invoice, both for customer 10001.
    Lieferschein(KundeB, QStringLiteral("1002"), {}, QStringLiteral("KUNDENNR='10001', ERLEDIGT='J'"));
    Db.Beleg("A", 4, QStringLiteral("1003"), QStringLiteral("KUNDENNR='10001'"));
    const auto finde = [this](const TSamRGKriterien &k) {
        QList<qint64> lfdnrs;
        for (const TSamRGZeile &z : SamRGLieferscheine(Db.Provider(), k))
            lfdnrs << z.Lfdnr;
        return lfdnrs;
    };
    // Unposted notes are included by default, so setting Gebucht alone asks for both kinds.
    TSamRGKriterien k;
    k.Gebucht = true;
    EXPECT_EQ(finde(k), (QList<qint64>{b, a})) << "both boxes: posted or not; by customer number";
    k.Ungebucht = false;
    EXPECT_EQ(finde(k), (QList<qint64>{a}));
    k = {};
    // Blanks around the number are ignored. The {} before it brings back the defaults, so
    // Ungebucht is on again.
    k.Kundennr = QStringLiteral(" 10001 ");
    EXPECT_EQ(finde(k), (QList<qint64>{b}));
    k = {};
    k.Zeitraum = true;
    k.Von = k.Bis = QDate(2026, 4, 30);
    EXPECT_EQ(finde(k), (QList<qint64>{b})) << "to the end of the last day";
    const QList<TSamRGZeile> zeilen = SamRGLieferscheine(Db.Provider(), k);
    ASSERT_EQ(zeilen.size(), 1);
    EXPECT_EQ(zeilen[0].Auftragnr, QStringLiteral("1001"));
    EXPECT_EQ(zeilen[0].Datum, QDate(2026, 4, 30));
}

TEST_F(Sammelrechnung, NothingSelectedDoesNothing)
{
    // An open note is there, so the test shows that an empty selection does not mean all of them.
    Lieferschein(KundeA, QStringLiteral("990"), {{QStringLiteral("1"), QStringLiteral("5")}});
    const TSamRGErgebnis e = Erstelle({});
    EXPECT_TRUE(e.Rechnungen.isEmpty());
    EXPECT_TRUE(Protokoll.isEmpty());
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from AUFTRAG where AUFTRAGART=4")), 0);
}

} // namespace
