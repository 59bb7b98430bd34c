// The DTAUS writer's rules: character conversion, extension parts, records
// A, C and E, the values it refuses and writing to disk.

#include "dtausreader.h"
#include "dtaustestsupport.h"

#include "common/testsupport.h"

#include <QScopeGuard>
#include <gtest/gtest.h>
#include <csignal>
#include <sys/resource.h>

using namespace Finance;

namespace {

// The message of the exception of type E that f raises; empty when it does not raise.
template <typename E, typename F>
QString RaisedMessage(F f)
{
    // Catches E alone: an exception of another type goes through and fails the test. Without an
    // exception the result is an empty text, which a comparison with an expected message reports
    // as a difference.
    try {
        f();
    } catch (const E &e) {
        return e.Message();
    }
    return {};
}

// A writer with its ordering party and the given payments.
std::unique_ptr<TqtxDTAUS> WriterWith(const std::vector<TTestZahlung> &payments)
{
    auto dta = std::make_unique<TqtxDTAUS>();
    SetAuftraggeber(*dta);
    for (const TTestZahlung &z : payments)
        AddZahlung(*dta, z);
    return dta;
}

// The default name fits the 27 characters of its field, so extension parts in the record come from
// the purpose alone.
TTestZahlung MitZweck(const QString &verwendungszweck, const QString &name = QStringLiteral("Anna Schmidt"))
{
    TTestZahlung z;
    z.Name = name;
    z.Verwendungszweck = verwendungszweck;
    return z;
}

} // namespace

TEST(DtausConversion, FieldsFollowTheCharacterRules)
{
    struct Case {
        const char *Text;
        bool Numeric;
        int Width;
        const char *Expected; // UTF-8 here, Latin-1 in the field
    };
    // In text fields, letters become capitals except ß, characters outside the set (€, é, tab,
    // brackets) vanish without a substitute, runs of blanks shrink to one, and the rest is padded
    // or cut on the right. In numeric fields a blank turns into 0 while other non-digits vanish:
    // "12 34-56" becomes 1203456 and is filled with zeros on the left to 0001203456. A number that
    // is too long keeps its first digits.
    for (const Case &c : {
             Case{"Müller & Söhne  GmbH (Köln)", false, 27, "MÜLLER & SÖHNE GMBH KÖLN   "},
             Case{"12 34-56", true, 10, "0001203456"},
             Case{"5€ für Café\tBar äöü straße", false, 27, "5 FÜR CAFBAR ÄÖÜ STRAßE    "},
             Case{"$%&*+,-./ 0189 azAZ", false, 19, "$%&*+,-./ 0189 AZAZ"},
             Case{"  Müller   Lüdenscheid-Nord", false, 10, "MÜLLER LÜD"},
             Case{"   ", false, 5, "     "},
             Case{"", false, 3, "   "},
             Case{"", true, 4, "0000"},
             Case{"---", true, 4, "0000"},
             Case{"1234567890123", true, 10, "1234567890"},
             Case{"Konto: 4711", true, 8, "00004711"},
         }) {
        EXPECT_EQ(DTA_StringToArray(QString::fromUtf8(c.Text), c.Numeric, c.Width), Latin1(c.Expected)) << c.Text;
    }
    // Without the fitting, blanks stay where the text has them.
    EXPECT_EQ(DTA_CompatibleString(QStringLiteral(" a  b "), false), QStringLiteral(" A B "));
    // Each of the two blanks becomes a zero and the hyphen disappears, without any filling to a
    // width.
    EXPECT_EQ(DTA_CompatibleString(QStringLiteral(" 1-2 "), true), QStringLiteral("0120"));
    // The replacement is repeated until the pair of blanks no longer occurs: six blanks become
    // three, then two, then one.
    EXPECT_EQ(DTA_ReplaceString(QStringLiteral("a      b"), QStringLiteral("  "), QStringLiteral(" ")), QStringLiteral("a b"));
    // A replacement that contains the search text must not be searched again, or the repetition
    // would never end.
    EXPECT_EQ(DTA_ReplaceString(QStringLiteral("ab"), QStringLiteral("a"), QStringLiteral("aa")), QStringLiteral("aab"));
}

TEST(DtausExtensions, PartsFillTheConstantPartAndFurtherBlocks)
{
    struct Case {
        int Letters; // a purpose of this many letters, without blanks
        int Parts, Satzlaenge, Bytes, Blocks;
    };
    // Each part adds 29 bytes, 2 for its kind and 27 for its text, to a base length of 187. Two
    // parts fit into the 256 bytes of the constant part, and each further block of 128 bytes takes
    // up to four. Seven parts thus give 187 + 7 * 29 = 390 and need two blocks, 512 bytes.
    for (const Case &c : {Case{27, 0, 187, 256, 0}, Case{80, 2, 245, 256, 0}, Case{27 + 3 * 27, 3, 274, 384, 1},
                          Case{27 + 5 * 27, 5, 332, 384, 1}, Case{27 + 6 * 27 + 1, 7, 390, 512, 2},
                          Case{27 + 15 * 27, 15, 622, 768, 4}, Case{1000, 15, 622, 768, 4}}) {
        SCOPED_TRACE(c.Letters);
        // Without blanks no character is lost at a cut, so the text read back can be compared with
        // the start of the original.
        QString purpose;
        for (int i = 0; i < c.Letters; ++i)
            purpose += QChar(u'A' + i % 26);
        auto dta = WriterWith({MitZweck(purpose)});
        EXPECT_EQ(int(dta->SaetzeC()[0].Variabel.size()), c.Blocks);
        const TDtausZahlung out = ReadDtaus(SavedBytes(*dta)).Zahlungen.at(0);
        EXPECT_EQ(out.Kinds, QStringList(c.Parts, QStringLiteral("02")));
        EXPECT_EQ(out.Satzlaenge, c.Satzlaenge);
        EXPECT_EQ(out.Bytes, c.Bytes);
        // At most 15 parts are written: of 1000 letters the first 27 * 16 = 432 arrive and the
        // rest is dropped without an error.
        EXPECT_EQ(out.Verwendungszweck, purpose.left(27 * (1 + c.Parts)));
    }
}

TEST(DtausExtensions, LongNamesContinueInTheirOwnKinds)
{
    // All three texts are longer than 27 and at most 54 characters, so each needs exactly one
    // part: 01 for the name, 02 for the purpose and 03 for the ordering party.
    const QString name = QStringLiteral("Gemeinnützige Wohnungsbaugesellschaft mbH");
    const QString kunde = QStringLiteral("Stadtwerke Lüdenscheid Versorgungs GmbH");
    auto dta = WriterWith({MitZweck(QStringLiteral("Abrechnung der Nebenkosten für das Jahr 2023"), name)});
    // Set after the payment was stored, so the existing record has to gain its 03 part afterwards.
    dta->SetKundenname(kunde);
    const TDtausDatei file = ReadDtaus(SavedBytes(*dta));
    const TDtausZahlung &out = file.Zahlungen.at(0);
    EXPECT_EQ(out.Kinds, QStringList({"01", "02", "03"}));
    EXPECT_EQ(out.Satzlaenge, 187 + 3 * 29);
    EXPECT_EQ(out.Name, QString::fromUtf8("GEMEINNÜTZIGE WOHNUNGSBAUGESELLSCHAFT MBH"));
    EXPECT_EQ(out.Verwendungszweck, QString::fromUtf8("ABRECHNUNG DER NEBENKOSTEN FÜR DAS JAHR 2023"));
    EXPECT_EQ(out.Auftraggeber, QString::fromUtf8("STADTWERKE LÜDENSCHEID VERSORGUNGS GMBH"));
    // Record A holds the first 27 characters of the ordering party's name.
    EXPECT_EQ(file.Auftraggeber, QString::fromUtf8("STADTWERKE LÜDENSCHEID VERS"));
}

TEST(DtausExtensions, APartNeverStartsWithTheBlankTheTextWasCutAt)
{
    // In the first case the cut falls in front of a blank, which is dropped so that the next part
    // starts with B. In the second the blank is the 27th character and stays at the end of its own
    // part, so nothing has to be skipped.
    const QByteArray a(27, 'A'), b(27, 'B'), c(27, 'C');
    struct Case {
        QByteArray Purpose, Field, Part1, Part2;
    };
    // Cut right before a blank, and with the blank as the 27th character.
    for (const Case &t : {Case{a + ' ' + b + ' ' + c + "CCC", a, b, c},
                          Case{a.left(26) + ' ' + b.left(26) + ' ' + c + "CCC", a.left(26) + ' ', b.left(26) + ' ', c}}) {
        SCOPED_TRACE(t.Purpose.constData());
        auto dta = WriterWith({MitZweck(QString::fromLatin1(t.Purpose))});
        const tDTA_Satz_C &satz = dta->SaetzeC()[0];
        // Positions count from 1. Three parts are announced here; the texts of the first two start
        // at 190 and 219, each behind its two-digit kind, and the third goes to the start of the
        // first variable block, with its text from position 3.
        EXPECT_EQ(satz.Konstant.Get(186, 2), "03");
        EXPECT_EQ(satz.Konstant.Get(156, 27), t.Field);
        EXPECT_EQ(satz.Konstant.Get(190, 27), t.Part1);
        EXPECT_EQ(satz.Konstant.Get(219, 27), t.Part2);
        EXPECT_EQ(satz.Variabel.at(0).Get(3, 27), QByteArray("CCC").leftJustified(27, ' '));
    }
}

TEST(DtausNachsatz, AnEmptyFileHoldsRecordsAAndE)
{
    TqtxDTAUS dta;
    SetAuftraggeber(dta);
    const QByteArray bytes = SavedBytes(dta);
    // Records A and E take 128 bytes each.
    ASSERT_EQ(bytes.size(), 256);
    const TDtausDatei file = ReadDtaus(bytes);
    EXPECT_EQ(file.Anzahl, 0);
    EXPECT_EQ(file.Kontensumme, 0);
    EXPECT_EQ(file.BLZSumme, 0);
    EXPECT_EQ(file.Betragssumme, 0);
}

TEST(DtausNachsatz, SumsFollowEveryPostUnlessSwitchedOff)
{
    TTestZahlung z1, z2, z3;
    z1.Kontonummer = QStringLiteral("1000");
    z2.Kontonummer = QStringLiteral("2000");
    z3.Kontonummer = QStringLiteral("3000");
    z2.BLZ = 20000000;
    z3.Betrag = TBcd::Parse(QStringLiteral("0.01"));
    auto dta = WriterWith({z1, z2, z3});
    // A reference into the writer, so the checks further down see the trailer as later calls leave
    // it.
    const tDTA_Satz_E &e = dta->SatzE();
    EXPECT_EQ(e.Get(11, 7), "0000003");
    EXPECT_EQ(e.Get(31, 17), "00000000000006000");
    // The sum 40040060 is 20000000 from the second payment plus 10020030 for each of the other
    // two. The amounts are summed in cents: 1000 + 1000 + 1.
    EXPECT_EQ(e.Get(48, 17), "00000000040040060");
    EXPECT_EQ(e.Get(65, 13), "0000000002001");

    // The record count goes on even when switched off; the three sums, 17 + 17 + 13 digits from
    // position 31, are set to zero.
    dta->SetNachsatzaktualisierung(false);
    AddZahlung(*dta, z1);
    EXPECT_EQ(e.Get(11, 7), "0000004");
    EXPECT_EQ(e.Get(31, 47), QByteArray(47, '0'));
    // Saving writes the sums all the same.
    const TDtausDatei file = ReadDtaus(SavedBytes(*dta));
    EXPECT_EQ(file.Kontensumme, 7000);
    EXPECT_EQ(file.Betragssumme, 3001);

    // Once updating is on again, the trailer holds the account sum without a further Post.
    dta->SetNachsatzaktualisierung(true);
    EXPECT_EQ(e.Get(31, 17), "00000000000007000");
}

TEST(DtausSatzC, PostOnAStoredRecordRewritesItAndItsSums)
{
    auto dta = WriterWith({TTestZahlung(), TTestZahlung()});
    // Record numbers start at 1; 0, which Append sets, stands for a new record.
    dta->AktuellerDatensatz().Satznummer = 1;
    dta->AktuellerDatensatz().Kontonummer = QStringLiteral("5");
    dta->AktuellerDatensatz().Betrag = TBcd(1);
    // 60 characters need two parts besides the field itself: 27 + 27 + 6.
    dta->AktuellerDatensatz().Verwendungszweck = QString(60, u'X');
    dta->Post();
    const TDtausDatei file = ReadDtaus(SavedBytes(*dta));
    ASSERT_EQ(file.Zahlungen.size(), 2u);
    EXPECT_EQ(file.Zahlungen[0].Kontonummer, 5);
    EXPECT_EQ(file.Zahlungen[0].Kinds.size(), 2);
    // The old values must leave the sums: 5 + 1000 for the accounts and 100 + 1000 cents for the
    // amounts.
    EXPECT_EQ(file.Kontensumme, 1005);
    EXPECT_EQ(file.Betragssumme, 1100);
    EXPECT_EQ(dta->SatzE().Get(65, 13), "0000000001100");
}

TEST(DtausSatzC, PaymentKindsAndOwnTextKeysWriteTheirDigits)
{
    struct Case {
        int Zahlungsart;
        const char *Code;
    };
    // The code has two digits for the text key and three for its supplement, so 05015 is key 05
    // with supplement 015.
    for (const Case &c : {Case{0, "04000"}, Case{1, "05000"}, Case{2, "05005"}, Case{3, "05006"}, Case{5, "05015"},
                          Case{8, "51000"}, Case{9, "53000"}, Case{10, "54000"}}) {
        TTestZahlung z;
        z.Zahlungsart = c.Zahlungsart;
        EXPECT_EQ(WriterWith({z})->SaetzeC()[0].Konstant.Get(45, 5), c.Code) << c.Zahlungsart;
    }
    TqtxDTAUS dta;
    SetAuftraggeber(dta);
    dta.Append();
    EXPECT_EQ(dta.AktuellerDatensatz().Zahlungsart, 1);
    dta.AktuellerDatensatz().EigenerTextschluessel = true;
    // With the own key switched on, both texts are brought to their widths as numeric fields: "5"
    // becomes 05, and "0 3" becomes 003 because a blank counts as zero.
    dta.AktuellerDatensatz().Textschluessel = QStringLiteral("5");
    dta.AktuellerDatensatz().TextErgaenzung = QStringLiteral("0 3");
    FillZahlung(dta, TTestZahlung());
    dta.AktuellerDatensatz().Zahlungsart = 4; // not written, so not checked
    dta.Post();
    EXPECT_EQ(dta.SaetzeC()[0].Konstant.Get(45, 5), "05003");
}

TEST(DtausSatzC, AmountsAndInternalNumbersAreWrittenAsDigits)
{
    struct Case {
        const char *Betrag;
        qint64 InterneNummer;
        const char *Cents, *Intern;
    };
    // Amounts are rounded to cents, so 0.005 becomes 1 cent, and 999999999.994 still fits as the
    // largest number of 11 digits. The internal number takes 11 digits between a leading and a
    // trailing zero, which the 13 characters read here include.
    for (const Case &c : {Case{"1234.5", 12345, "00000123450", "0000000123450"},
                          Case{"0.005", 0, "00000000001", "0000000000000"},
                          Case{"999999999.994", 99999999999, "99999999999", "0999999999990"}}) {
        TTestZahlung z;
        z.Betrag = TBcd::Parse(QString::fromLatin1(c.Betrag));
        z.InterneNummer = c.InterneNummer;
        auto dta = WriterWith({z});
        EXPECT_EQ(dta->SaetzeC()[0].Konstant.Get(80, 11), c.Cents) << c.Betrag;
        EXPECT_EQ(dta->SaetzeC()[0].Konstant.Get(32, 13), c.Intern) << c.InterneNummer;
    }
}

TEST(DtausSatzC, AppendStartsANewRecordAndKeepsTheTextKey)
{
    TqtxDTAUS dta;
    SetAuftraggeber(dta);
    // OnStart comes with the first Append alone and before its OnAppend; the second Append raises
    // just OnAppend.
    QStringList events;
    dta.OnStart = [&](TqtxDTAUS *sender) { events << (sender == &dta ? "start" : "?"); };
    dta.OnAppend = [&](TqtxDTAUS *) { events << "append"; };
    dta.Append();
    // The writer keeps one current record, so this reference stays valid through Post and Append
    // and shows their changes.
    tDTA_AktuellerDatensatz &record = dta.AktuellerDatensatz();
    FillZahlung(dta, MitZweck(QStringLiteral("Zweck")));
    record.Textschluessel = QStringLiteral("05");
    record.TextErgaenzung = QStringLiteral("000");
    record.EigenerTextschluessel = true;
    record.InterneNummer = 7;
    dta.Post();
    // Post leaves the number of the stored record behind. Posting again without Append would
    // therefore rewrite record 1 instead of adding a second one.
    EXPECT_EQ(record.Satznummer, 1);
    dta.Append();
    EXPECT_EQ(events, QStringList({"start", "append", "append"}));
    EXPECT_EQ(record.Satznummer, 0);
    EXPECT_EQ(record.BLZ, 0);
    EXPECT_TRUE(record.Kontonummer.isEmpty());
    EXPECT_EQ(record.Zahlungsart, 1);
    EXPECT_EQ(record.InterneNummer, 0);
    EXPECT_TRUE(record.Betrag.IsZero());
    EXPECT_TRUE(record.Name.isEmpty() && record.Verwendungszweck.isEmpty());
    // The own text key and its switch outlive Append, unlike the payment's data. A caller that
    // wants the normal key for the next payment has to turn the switch off.
    EXPECT_EQ(record.Textschluessel, "05");
    EXPECT_EQ(record.TextErgaenzung, "000");
    EXPECT_TRUE(record.EigenerTextschluessel);
}

TEST(DtausSatzC, ClearGivesAnEmptyFileNamedDTAUS0)
{
    auto dta = WriterWith({TTestZahlung()});
    dta->SetDateiname(QStringLiteral("/tmp/x.DTA"));
    // Set to a value other than the default to show that Clear leaves this switch alone, while it
    // does reset the own text key.
    dta->SetNachsatzaktualisierung(false);
    dta->AktuellerDatensatz().EigenerTextschluessel = true;
    dta->Clear();
    EXPECT_EQ(dta->Dateiname(), "DTAUS0");
    EXPECT_TRUE(dta->SaetzeC().empty());
    EXPECT_FALSE(dta->AktuellerDatensatz().EigenerTextschluessel);
    EXPECT_EQ(dta->BLZ(), 0);
    EXPECT_TRUE(dta->Kundenname().isEmpty());
    EXPECT_EQ(dta->SatzA().Get(24, 27), QByteArray(27, ' '));
    // These 67 digits run from the record count to the end of the amount sum.
    EXPECT_EQ(dta->SatzE().Get(11, 67), QByteArray(67, '0'));
    EXPECT_FALSE(dta->Nachsatzaktualisierung());
    EXPECT_EQ(dta->Kennzeichen(), "LK");
}

TEST(DtausSatzA, FlagsDatesAndTheOrderingParty)
{
    TqtxDTAUS dta;
    const QDate today = QDate::currentDate();
    // A new writer starts with today as both creation and execution date, the first with a
    // two-digit year and the second with a four-digit one.
    EXPECT_EQ(dta.SatzA().Get(51, 6), today.toString(QStringLiteral("ddMMyy")).toLatin1());
    EXPECT_EQ(dta.SatzA().Get(96, 8), today.toString(QStringLiteral("ddMMyyyy")).toLatin1());
    struct Case {
        bool Lastschriften, Kundendiskette;
        const char *Kennzeichen;
    };
    // The first letter tells direct debits (L) from credits (G), the second a customer's disk (K)
    // from B.
    for (const Case &c : {Case{true, true, "LK"}, Case{false, true, "GK"}, Case{true, false, "LB"}, Case{false, false, "GB"}}) {
        dta.SetLastschriften(c.Lastschriften);
        dta.SetKundendiskette(c.Kundendiskette);
        EXPECT_EQ(dta.Kennzeichen(), c.Kennzeichen);
        EXPECT_EQ(dta.SatzA().Get(6, 2), c.Kennzeichen);
    }

    // 16 days after creation is not taken, 15 days is; before it neither.
    dta.SetAusfuehrungstermin(today.addDays(16));
    // A date out of range raises nothing: the old one simply stays, so a caller has to read the
    // date back to notice.
    EXPECT_EQ(dta.Ausfuehrungstermin(), today);
    dta.SetAusfuehrungstermin(today.addDays(-1));
    EXPECT_EQ(dta.Ausfuehrungstermin(), today);
    dta.SetAusfuehrungstermin(today.addDays(15));
    EXPECT_EQ(dta.SatzA().Get(96, 8), today.addDays(15).toString(QStringLiteral("ddMMyyyy")).toLatin1());
    // The year is shortened to its last two digits in the record, yet the getter still returns the
    // full date.
    dta.SetErstellungsdatum(QDate(2031, 12, 9));
    EXPECT_EQ(dta.SatzA().Get(51, 6), "091231");
    EXPECT_EQ(dta.Erstellungsdatum(), QDate(2031, 12, 9));
    dta.SetReferenznummer(QStringLiteral("0012345678"));
    EXPECT_EQ(dta.SatzA().Get(71, 10), "0012345678");
}

TEST(DtausSatzA, ChangingTheOrderingPartyRefreshesStoredRecords)
{
    auto dta = WriterWith({TTestZahlung(), TTestZahlung()});
    // All three setters run after the payments were stored, so each has to reach the existing C
    // records as well as record A.
    dta->SetBLZ(76010085);
    dta->SetKontonummer(QStringLiteral("98-76"));
    dta->SetKundenname(QStringLiteral("Neuer Name und noch viel mehr Text dahinter"));
    const TDtausDatei file = ReadDtaus(SavedBytes(*dta)); // checks each C record's bank and account against A
    EXPECT_EQ(file.BLZ, 76010085);
    EXPECT_EQ(file.Kontonummer, 9876);
    for (const TDtausZahlung &out : file.Zahlungen) {
        EXPECT_EQ(out.Auftraggeber, "NEUER NAME UND NOCH VIEL MEHR TEXT DAHINTER");
        // The new name has 43 characters, 27 for the field and 16 for a part, so the stored
        // records grow by an extension they did not have before.
        EXPECT_EQ(out.Kinds, QStringList({"03"}));
    }
}

TEST(DtausErrors, PostRaisesForValuesItCannotWriteAndStoresNothing)
{
    struct Case {
        std::function<void(tDTA_AktuellerDatensatz &)> Change;
        const char *Message;
    };
    // The values sit just outside the limits. In "1234 567890" the blank counts as a zero and
    // makes eleven digits. 999999999.995 would round to 100000000000 cents, twelve digits for a
    // field of eleven. Record 3 does not exist because just one is stored.
    const std::vector<Case> cases = {
        {[](auto &r) { r.BLZ = 9999999; }, "Die Bankleitzahl 9999999 liegt nicht zwischen 10000000 und 89999999."},
        {[](auto &r) { r.BLZ = 90000000; }, "Die Bankleitzahl 90000000 liegt nicht zwischen 10000000 und 89999999."},
        {[](auto &r) { r.BLZ = 0; }, "Die Bankleitzahl 0 liegt"},
        {[](auto &r) { r.Kontonummer = QString(); }, "Die Kontonummer \"\" ist leer oder 0."},
        {[](auto &r) { r.Kontonummer = QStringLiteral("---"); }, "Die Kontonummer \"---\" ist leer oder 0."},
        {[](auto &r) { r.Kontonummer = QStringLiteral("0000"); }, "Die Kontonummer \"0000\" ist leer oder 0."},
        {[](auto &r) { r.Kontonummer = QStringLiteral("12345678901"); },
         "Die Kontonummer \"12345678901\" hat mehr als 10 Ziffern."},
        {[](auto &r) { r.Kontonummer = QStringLiteral("1234 567890"); }, "hat mehr als 10 Ziffern."},
        {[](auto &r) { r.Zahlungsart = 4; }, "Die Zahlungsart 4 gibt es nicht"},
        {[](auto &r) { r.Zahlungsart = -1; }, "Die Zahlungsart -1 gibt es nicht"},
        {[](auto &r) { r.Zahlungsart = 11; }, "Die Zahlungsart 11 gibt es nicht"},
        {[](auto &r) { r.Betrag = TBcd::Parse(QStringLiteral("-0.01")); },
         "Der Betrag -0,01 liegt nicht zwischen 0,00 und 999.999.999,99."},
        {[](auto &r) { r.Betrag = TBcd::Parse(QStringLiteral("1000000000")); }, "Der Betrag 1.000.000.000 liegt nicht"},
        {[](auto &r) { r.Betrag = TBcd::Parse(QStringLiteral("999999999.995")); }, "Der Betrag 999.999.999,995 liegt"},
        {[](auto &r) { r.InterneNummer = 100000000000; }, "Die interne Nummer 100000000000 liegt nicht zwischen"},
        {[](auto &r) { r.InterneNummer = -1; }, "Die interne Nummer -1 liegt"},
        {[](auto &r) {
             // The switch must be on for the own key to be used; otherwise the code comes from the
             // payment kind.
             r.EigenerTextschluessel = true;
             r.Textschluessel = QStringLiteral("123");
         },
         "Der Textschlüssel \"123\" hat mehr als 2 Ziffern."},
        {[](auto &r) {
             r.EigenerTextschluessel = true;
             r.TextErgaenzung = QStringLiteral("1000");
         },
         "Die Textschlüsselergänzung \"1000\" hat mehr als 3 Ziffern."},
        {[](auto &r) { r.Satznummer = 3; }, "Den Zahlungssatz 3 gibt es nicht."},
    };
    auto dta = WriterWith({TTestZahlung()});
    const QByteArray before = SavedBytes(*dta);
    // Each case runs once as a new record and once as a rewrite of record 1, where a half-done
    // change would damage stored data.
    for (const bool rewrite : {false, true}) {
        for (const Case &c : cases) {
            dta->Append();
            dta->AktuellerDatensatz() = tDTA_AktuellerDatensatz(); // Append keeps the text key
            // 100 characters need three parts and thus a variable block, so the refused record
            // differs from the stored one in size as well.
            FillZahlung(*dta, MitZweck(QString(100, u'Z')));
            if (rewrite)
                dta->AktuellerDatensatz().Satznummer = 1;
            c.Change(dta->AktuellerDatensatz());
            const QString message = RaisedMessage<EDTAUSError>([&] { dta->Post(); });
            EXPECT_TRUE(message.contains(QString::fromUtf8(c.Message))) << message.toStdString();
            EXPECT_EQ(dta->SaetzeC().size(), 1u);
            // Comparing the whole file covers the trailer too: Post has to check all values before
            // it changes a record or a sum.
            EXPECT_EQ(SavedBytes(*dta), before) << c.Message;
        }
    }
}

TEST(DtausErrors, AmountsBeyondTheTrailersSumAreRefused)
{
    TTestZahlung most;
    most.Betrag = TBcd::Parse(QStringLiteral("999999999.99"));
    // 100 times 99999999999 cents is 9999999999900, which just fits the trailer's 13 digits; one
    // more payment would need 14.
    auto dta = WriterWith(std::vector<TTestZahlung>(100, most));
    dta->Append();
    FillZahlung(*dta, most);
    EXPECT_EQ(RaisedMessage<EDTAUSError>([&] { dta->Post(); }),
              "Mit dem Betrag 999.999.999,99 überschreitet die Summe der Beträge 99.999.999.999,99.");
    EXPECT_EQ(dta->SaetzeC().size(), 100u);
    EXPECT_EQ(ReadDtaus(SavedBytes(*dta)).Betragssumme, 9999999999900);
}

TEST(DtausErrors, TheOrderingPartyMustBeWritable)
{
    TqtxDTAUS dta;
    // The bank is checked before the account, so a writer without either reports the missing bank.
    EXPECT_EQ(RaisedMessage<EDTAUSError>([&] { SavedBytes(dta); }),
              "Die DTAUS-Datei wird nicht geschrieben: die Bankleitzahl des Auftraggebers fehlt.");
    dta.SetBLZ(37040044);
    // The setter accepts a text without digits, and the missing number comes to light at saving.
    // Values that are out of range or too long, as below, are refused by the setter itself.
    dta.SetKontonummer(QStringLiteral("--"));
    EXPECT_EQ(RaisedMessage<EDTAUSError>([&] { SavedBytes(dta); }),
              "Die DTAUS-Datei wird nicht geschrieben: die Kontonummer des Auftraggebers fehlt.");

    EXPECT_EQ(RaisedMessage<EDTAUSError>([&] { dta.SetBLZ(123); }),
              "Die Bankleitzahl des Auftraggebers 123 liegt nicht zwischen 10000000 und 89999999.");
    EXPECT_EQ(RaisedMessage<EDTAUSError>([&] { dta.SetKontonummer(QStringLiteral("12345678901")); }),
              "Die Kontonummer des Auftraggebers \"12345678901\" hat mehr als 10 Ziffern.");
    EXPECT_EQ(RaisedMessage<EDTAUSError>([&] { dta.SetReferenznummer(QStringLiteral("12345678901")); }),
              "Die Referenznummer \"12345678901\" hat mehr als 10 Ziffern.");
    EXPECT_FALSE(RaisedMessage<EDTAUSError>([&] { dta.SetErstellungsdatum(QDate()); }).isEmpty());
    // A setter that raises leaves the former value in place.
    EXPECT_EQ(dta.BLZ(), 37040044);
    EXPECT_EQ(dta.Kontonummer(), "--");
    // Leading zeros do not count.
    dta.SetKontonummer(QStringLiteral("00012345678"));
    EXPECT_EQ(dta.SatzA().Get(61, 10), "0012345678");
    // Zero is the one value outside the range that the setter takes; it returns the writer to the
    // state without a bank, which saving refuses.
    dta.SetBLZ(0);
    EXPECT_EQ(dta.SatzA().Get(8, 8), "00000000");
}

TEST(DtausDisk, SaveToDiskWritesTheWholeFileAfterOnSave)
{
    const auto dir = MakeTestDir();
    const QString fileName = dir->filePath(QStringLiteral("dtausLA20240301.DTA"));
    auto dta = WriterWith({TTestZahlung(), TTestZahlung()});
    dta->SetDateiname(fileName);
    // Starts as true so that the check below also fails if OnSave is never called.
    bool existedAtOnSave = true;
    dta->OnSave = [&](TqtxDTAUS *) { existedAtOnSave = QFile::exists(fileName); };
    dta->SaveToDisk();
    EXPECT_FALSE(existedAtOnSave);
    EXPECT_EQ(ReadAll(fileName), SavedBytes(*dta));
}

TEST(DtausDisk, AFailedWriteKeepsTheOldFileAndNamesIt)
{
    const auto dir = MakeTestDir();
    const QString fileName = dir->filePath(QStringLiteral("DTAUS0"));
    WriteAll(fileName, "alter Inhalt");
    // 200 characters need seven parts, which makes 512 bytes per payment and 20736 bytes with
    // records A and E, far above the limit set below.
    auto dta = WriterWith(std::vector<TTestZahlung>(40, MitZweck(QString(200, u'X'))));
    dta->SetDateiname(fileName);
    {
        // Files of this process may not grow beyond 1000 bytes, as on a full disk.
        rlimit old{};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
        // Exceeding the limit sends SIGXFSZ, which ends the process by default. With the signal
        // ignored, the write returns an error instead, and the writer can report it.
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        // Just the soft limit is lowered; the hard one stays, so the process may raise it again
        // without special rights.
        rlimit small = old;
        small.rlim_cur = 1000;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
        // Limit and handler are restored when the block ends, before the checks that follow,
        // because both apply to the whole process.
        const auto restore = qScopeGuard([&] {
            setrlimit(RLIMIT_FSIZE, &old);
            std::signal(SIGXFSZ, oldHandler);
        });
        EXPECT_EQ(RaisedMessage<EFCreateError>([&] { dta->SaveToDisk(); }),
                  QStringLiteral("Die DTAUS-Datei \"%1\" kann nicht geschrieben werden.").arg(fileName));
    }
    EXPECT_EQ(ReadAll(fileName), "alter Inhalt");
    // Hidden files are listed too, so a leftover temporary file would show up here.
    EXPECT_EQ(QDir(dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList({"DTAUS0"}));

    // A missing folder is not created; it ends in the same exception and message as a full disk.
    const QString missing = dir->filePath(QStringLiteral("fehlt/DTAUS0"));
    dta->SetDateiname(missing);
    EXPECT_EQ(RaisedMessage<EFCreateError>([&] { dta->SaveToDisk(); }),
              QStringLiteral("Die DTAUS-Datei \"%1\" kann nicht geschrieben werden.").arg(missing));
}
