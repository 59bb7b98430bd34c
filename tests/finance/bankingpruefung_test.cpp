// The banking run's rules on documents as read: the check of an address's
// bank data, the amount with its cash discount, the payee's name, and the
// texts of a mode.

#include "base/decimalplaces.h"
#include "base/formatsettings.h"
#include "finance/bankinglauf.h"

#include <gtest/gtest.h>

using namespace Finance;

namespace {

// Builds a document that raises no error in the debit mode: address found, amount 10, open item 9.
// A test then changes what it wants to see refused, and the rows "richtig" and "Konto mit
// Strichen" show that the rest stays silent. Name, Name2 and Vorname are left unset.
TBankingBeleg Beleg(const char *blz, const char *konto, const char *inhaber = "Anna Schmidt")
{
    TBankingBeleg beleg;
    beleg.Lfdnr = 1;
    beleg.Auftragnr = QStringLiteral("4711");
    beleg.KundenLfdnr = 7;
    beleg.AdresseGefunden = true;
    // The number is padded with blanks on the left, while the expected lines say "Kunde 1001", so
    // the message has to drop the padding.
    beleg.AdrNr = QStringLiteral("   1001");
    beleg.AdrBLZ = QString::fromUtf8(blz);
    beleg.BankKtoNr = QString::fromUtf8(konto);
    beleg.Kontoinhaber = QString::fromUtf8(inhaber);
    beleg.Endbetrag = TBcd(10);
    beleg.OffposLfdnr = 9;
    return beleg;
}

// Runs the check over a list of one document and hands back its error text alone; an empty string
// means nothing was objected to. Warnings are not seen through this helper.
QString Fehler(const TBankingBeleg &beleg, int modus = bmLastschriften, int blzStellen = 8)
{
    return BankingPruefen(modus, {beleg}, true, blzStellen).Fehler;
}

TEST(BankingPruefung, EachWrongBankDataGivesItsLine)
{
    // With the account holder empty there is no Name or Name2 to stand in for it either, which is
    // what brings up the line about the missing name.
    TBankingBeleg ohneName = Beleg("10020030", "1000", "");
    TBankingBeleg ohneAdresse = Beleg("10020030", "1000");
    ohneAdresse.AdresseGefunden = false;
    TBankingBeleg negativ = Beleg("10020030", "1000");
    // The same negative document serves three rows: it is an error for debits and for purchase
    // transfers, but accepted for credit notes, whose totals are paid out as positive amounts (see
    // the -25.5 in the amount test).
    negativ.Endbetrag = TBcd(-1);
    TBankingBeleg ohneOffposten = Beleg("10020030", "1000");
    // 0 stands for a document without an open item.
    ohneOffposten.OffposLfdnr = 0;
    // BLZStellen is the length the bank code must have, and 0 switches that test off: 1002003 then
    // gets past the length and is still refused as an invalid code. Fehler is the complete
    // expected text with its CRLF, so an additional line would fail the row as well.
    const struct {
        const char *Name;
        TBankingBeleg Beleg;
        int Modus;
        int BLZStellen;
        const char *Fehler;
    } cases[] = {
        {"richtig", Beleg("10020030", "1000"), bmLastschriften, 8, ""},
        {"Konto mit Strichen", Beleg("10020030", "123-456-78"), bmLastschriften, 8, ""},
        {"BLZ mit Blanks", Beleg(" 10020030 ", " 1000 "), bmLastschriften, 8, ""},
        {"BLZ 7 Stellen", Beleg("1002003", "1000"), bmLastschriften, 8, "Bei Kunde 1001 ist die Länge der BLZ ungültig!\r\n"},
        {"BLZ 7 Stellen ohne Prüfung", Beleg("1002003", "1000"), bmLastschriften, 0,
         "Bei Kunde 1001 ist die BLZ ungültig!\r\n"},
        {"BLZ außerhalb", Beleg("90020030", "1000"), bmLastschriften, 8, "Bei Kunde 1001 ist die BLZ ungültig!\r\n"},
        {"ohne Name", ohneName, bmLastschriften, 8, "Bei Kunde 1001 wurde kein Name eingetragen!\r\n"},
        {"ohne Konto", Beleg("10020030", ""), bmLastschriften, 8, "Bei Kunde 1001 wurde keine Kto.Nr. eingetragen!\r\n"},
        {"Konto ohne Ziffer", Beleg("10020030", "--"), bmLastschriften, 8,
         "Bei Kunde 1001 wurde keine Kto.Nr. eingetragen!\r\n"},
        {"Konto 0", Beleg("10020030", "000"), bmLastschriften, 8, "Bei Kunde 1001 wurde keine Kto.Nr. eingetragen!\r\n"},
        {"Konto zu lang", Beleg("10020030", "12345678901"), bmLastschriften, 8,
         "Bei Kunde 1001 ist die Kto.Nr. zu lang!\r\n"},
        {"Konto mit Buchstaben", Beleg("10020030", "12a4"), bmLastschriften, 8,
         "Bei Kunde 1001 enthält die Kto.Nr. ungültige Zeichen!\r\n"},
        {"ohne BLZ", Beleg("", "1000"), bmLastschriften, 8, "Bei Kunde 1001 wurde keine BLZ eingetragen!\r\n"},
        {"BLZ mit Buchstaben", Beleg("1002003X", "1000"), bmLastschriften, 8,
         "Bei Kunde 1001 enthält die BLZ ungültige Zeichen!\r\n"},
        {"Lieferant ohne BLZ", Beleg("", "1000"), bmUeberweisungen, 8, "Bei Lieferant 1001 wurde keine BLZ eingetragen!\r\n"},
        {"ohne Adresse", ohneAdresse, bmLastschriften, 8, "Bei Auftragnr. 4711 wurde kein Kunde zugeordnet!\r\n"},
        {"Bestellung ohne Adresse", ohneAdresse, bmUeberweisungen, 8,
         "Bei Bestellungnr. 4711 wurde kein Lieferant zugeordnet!\r\n"},
        {"negativ", negativ, bmLastschriften, 8, "Summe bei Auftragnr. 4711 ist kleiner als 0!\r\n"},
        {"negative Bestellung", negativ, bmUeberweisungen, 8, "Summe bei Bestellung. 4711 ist kleiner als 0!\r\n"},
        {"Gutschrift negativ", negativ, bmGutschriften, 8, ""},
        {"ohne offenen Posten", ohneOffposten, bmLastschriften, 8, "Zu Auftragnr. 4711 gibt es keinen offenen Posten!\r\n"},
        {"alles leer", Beleg("", "", ""), bmLastschriften, 8,
         "Bei Kunde 1001 wurde kein Name eingetragen!\r\nBei Kunde 1001 wurde keine Kto.Nr. eingetragen!\r\n"
         "Bei Kunde 1001 wurde keine BLZ eingetragen!\r\n"},
    };
    // The last row also fixes the order of the lines for one document: name, account number, bank
    // code. EXPECT lets the remaining rows run after a failure, and the name tells which one
    // broke.
    for (const auto &c : cases)
        EXPECT_EQ(Fehler(c.Beleg, c.Modus, c.BLZStellen), QString::fromUtf8(c.Fehler)) << c.Name;
}

TEST(BankingPruefung, HandedOverWarnsOnlyWhenMarkedAndCancelledOrSkippedNeedsNoOpenItem)
{
    // BnkUebergVon marks the document as handed over before. It has no open item, so a run that
    // did pay it would have to report an error.
    TBankingBeleg beleg = Beleg("10020030", "1000");
    beleg.BnkUebergVon = QStringLiteral("XY");
    beleg.OffposLfdnr = 0;
    // With true the document handed over before is left out of the run, which BankingZahlt
    // confirms below. It therefore gives neither a warning nor the line about the missing open
    // item.
    EXPECT_EQ(BankingPruefen(bmLastschriften, {beleg}, true, 8).Warnungen, QString());
    EXPECT_EQ(BankingPruefen(bmLastschriften, {beleg}, true, 8).Fehler, QString());
    EXPECT_FALSE(BankingZahlt(beleg, true));
    EXPECT_TRUE(BankingZahlt(beleg, false));
    beleg.OffposLfdnr = 3;
    // With false it is paid again, and the user is warned. The wording follows the mode: a debit
    // speaks of the Auftragnr., a credit note of an Überweisung and the Bestellnr.
    EXPECT_EQ(BankingPruefen(bmLastschriften, {beleg}, false, 8).Warnungen,
              QStringLiteral("Lastschrift zu Auftragnr. 4711 ist zuvor schonmal ausgeführt worden.\r\n"));
    EXPECT_EQ(BankingPruefen(bmGutschriften, {beleg}, false, 8).Warnungen,
              QString::fromUtf8("Überweisung zu Bestellnr. 4711 ist zuvor schonmal ausgeführt worden.\r\n"));

    TBankingBeleg storniert = Beleg("", "");
    // An invalid time beside a valid date gives midnight in QDateTime, so the cancellation date
    // counts as set.
    storniert.StorniertAm = QDateTime(QDate(2026, 3, 1), QTime());
    storniert.OffposLfdnr = 0;
    // Even with false, which lets documents handed over before through, a cancelled one is not
    // paid.
    EXPECT_FALSE(BankingZahlt(storniert, false));
    // A cancelled document is checked all the same, as the user sees it in the list.
    EXPECT_TRUE(Fehler(storniert).contains(QStringLiteral("keine BLZ")));
    // The open item is missing here too, but it is needed just for documents that are paid.
    EXPECT_FALSE(Fehler(storniert).contains(QStringLiteral("offenen Posten")));
}

TEST(BankingPruefung, TheListsEndOnceTheyPassAThousandCharacters)
{
    // A hundred documents with one error line of 45 characters each would give 4500 characters if
    // nothing ended the list.
    std::vector<TBankingBeleg> belege(100, Beleg("", "1000"));
    const QString fehler = BankingPruefen(bmLastschriften, belege, true, 8).Fehler;
    const int zeile = QStringLiteral("Bei Kunde 1001 wurde keine BLZ eingetragen!\r\n").length();
    // The line that passes the limit is still included: 22 lines make 990 characters, the 23rd
    // brings 1035, which lies within the permitted 1001 to 1045.
    EXPECT_GT(fehler.length(), 1000);
    EXPECT_LE(fehler.length(), 1000 + zeile);
}

TEST(BankingBetrag, TheDiscountIsTakenWhileItIsDue)
{
    ResetDecimalPlaces();
    // The discountable part is fixed at 40 and the document date at 20.02.2026. The invoice date
    // carries a time of 17:45, so the due date has to be reckoned by whole days.
    const auto beleg = [](const char *endbetrag, const char *skonto, int tage, QDate rgDatum) {
        TBankingBeleg b;
        b.Endbetrag = TBcd::Parse(QLatin1String(endbetrag));
        b.EndbetragSkontierbar = TBcd::Parse(QStringLiteral("40"));
        b.Skonto = TBcd::Parse(QLatin1String(skonto));
        b.Skontotage = tage;
        b.Datum = QDateTime(QDate(2026, 2, 20), QTime(9, 0));
        // An invalid date leaves RgDatum empty, and the term then runs from Datum: ten days from
        // 20.02.2026 end on 02.03.2026, the day used in that row, so the discount is still taken.
        if (rgDatum.isValid())
            b.RgDatum = QDateTime(rgDatum, QTime(17, 45));
        return b;
    };
    const QDate maerz1(2026, 3, 1);
    const struct {
        const char *Name;
        int Modus;
        TBankingBeleg Beleg;
        bool SkontoArtikel;
        QDate Heute;
        const char *Betrag;
    } cases[] = {
        {"Bestellung am letzten Skontotag", bmUeberweisungen, beleg("100", "2", 10, maerz1), false, QDate(2026, 3, 11), "98"},
        {"Bestellung einen Tag danach", bmUeberweisungen, beleg("100", "2", 10, maerz1), false, QDate(2026, 3, 12), "100"},
        {"Bestellung ohne RG-Datum", bmUeberweisungen, beleg("100", "2", 10, QDate()), false, QDate(2026, 3, 2), "98"},
        {"Lastschrift immer mit Skonto", bmLastschriften, beleg("50", "3", 0, maerz1), false, QDate(2027, 1, 1), "48.5"},
        {"nur skontierbarer Teil", bmLastschriften, beleg("50", "3", 0, maerz1), true, maerz1, "48.8"},
        {"Skonto unter 0,0001", bmLastschriften, beleg("50", "0.00005", 0, maerz1), false, maerz1, "50"},
        {"Gutschrift als Betrag", bmGutschriften, beleg("-25.5", "0", 0, maerz1), false, maerz1, "25.5"},
        {"auf vier Stellen gerundet", bmLastschriften, beleg("10.123456", "0", 0, maerz1), false, maerz1, "10.1235"},
    };
    // For purchases the last day counts: 01.03. plus 10 days is 11.03., giving 98, and 12.03.
    // gives the full 100. Debits take the discount whatever the day: 3 % of 50 leaves 48.5. With
    // SkontoArtikel it is taken from the discountable 40 instead, 1.2, leaving 48.8.
    for (const auto &c : cases)
        EXPECT_EQ(BankingBetrag(c.Modus, c.Beleg, c.SkontoArtikel, c.Heute), TBcd::Parse(QLatin1String(c.Betrag)))
            << c.Name;
}

TEST(BankingTexte, NamesFilesHintsAndPayees)
{
    const QDate tag(2026, 3, 15);
    EXPECT_EQ(BankingDateiname(bmLastschriften, tag), "dtausLA20260315.DTA");
    EXPECT_EQ(BankingDateiname(bmUeberweisungen, tag), "dtausUW20260315.DTA");
    // Both transfer modes share the letters UW, so on the same day they yield the same file name.
    EXPECT_EQ(BankingDateiname(bmGutschriften, tag), "dtausUW20260315.DTA");
    const QDateTime lauf(tag, QTime(8, 0));
    // 30.12.1899 is day zero of Delphi's TDateTime. The hint treats it like an invalid date and
    // prints "-" for a run that has not taken place.
    const QDateTime null(QDate(1899, 12, 30), QTime());
    EXPECT_EQ(BankingHinweis(bmLastschriften, lauf), "(Die letzten Lastschriften wurden am 15.03.2026 erstellt.)");
    EXPECT_EQ(BankingHinweis(bmUeberweisungen, null), QString::fromUtf8("(Die letzten Überweisungen wurden am - erstellt.)"));
    EXPECT_EQ(BankingHinweis(bmGutschriften, QDateTime()),
              QString::fromUtf8("(Die letzten Gutschrift-Überweisungen wurden am - erstellt.)"));
    // An empty number passes here, as its absence is reported by a line of its own in the check.
    // Hyphens are allowed, a blank between digits is not.
    EXPECT_TRUE(ValidKtoNr(QString()));
    EXPECT_TRUE(ValidKtoNr(QStringLiteral("123-456-78")));
    EXPECT_FALSE(ValidKtoNr(QStringLiteral("123 456")));

    // The payee is filled in step by step to show the precedence: the account holder wins
    // outright, then Name, then Name2. The first name is appended to the latter two in the payment
    // name, but not in BankingKontoinhaber.
    TBankingBeleg b;
    b.Name2 = QStringLiteral("Zweitname");
    b.Vorname = QStringLiteral("Jo");
    EXPECT_EQ(BankingZahlungsname(b), "Zweitname, Jo");
    EXPECT_EQ(BankingKontoinhaber(b), "Zweitname");
    b.Name = QStringLiteral("Meier");
    EXPECT_EQ(BankingZahlungsname(b), "Meier, Jo");
    b.Kontoinhaber = QStringLiteral("Jo Meier GbR");
    EXPECT_EQ(BankingZahlungsname(b), "Jo Meier GbR");
}

} // namespace
