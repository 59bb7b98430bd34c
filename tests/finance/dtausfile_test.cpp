// Whole DTAUS files: a golden file composed field by field from the format's
// record tables, and files of the writer read back by the tests' own reader.

#include "dtausreader.h"
#include "dtaustestsupport.h"

#include <gtest/gtest.h>

using namespace Finance;

namespace {

// One field of the expected file: its first and last position in its record
// or block, counted from 1 as the record tables count, and its content
// (UTF-8 here, Latin-1 in the file); Leer stands for blanks.
struct TGoldenFeld {
    int Von, Bis;
    // Must fill the field exactly, trailing blanks included, because JoinedGolden checks the width
    // and does not pad.
    const char *Inhalt;
};
// A null pointer rather than a text of blanks: JoinedGolden takes the number of blanks from the
// positions, so such a field needs no counting.
constexpr const char *Leer = nullptr;
using TGoldenSatz = std::vector<TGoldenFeld>;

// Three debits: accounts 1000, 2000 and 3000; a purpose of 80 characters
// (two extension parts), one of 146 (five); an ordering party with umlauts.
const std::vector<TGoldenSatz> &GoldenFile()
{
    // The length at the start of a record C is 187 plus 29 for each extension part, a two-digit
    // kind and 27 characters: 245 for two parts, 332 for five, 187 for none. Two parts fit into
    // the first 256 bytes; the further block has room for four more and is listed as an entry of
    // its own, with positions starting at 1 again.
    static const std::vector<TGoldenSatz> file = {
        {
            // record A
            {1, 4, "0128"},
            {5, 5, "A"},
            {6, 6, "L"},
            {7, 7, "K"},
            {8, 15, "37040044"},
            {16, 23, "00000000"},
            {24, 50, "MÜLLER & SÖHNE GMBH KÖLN   "},
            {51, 56, "010324"},
            {57, 60, Leer},
            {61, 70, "0532013000"},
            {71, 80, "0000004711"},
            {81, 95, Leer},
            {96, 103, "05032024"},
            {104, 127, Leer},
            {128, 128, "1"},
        },
        {
            // record C 1: 80 characters of purpose, two extension parts
            {1, 4, "0245"},
            {5, 5, "C"},
            {6, 13, "00000000"},
            {14, 21, "10020030"},
            {22, 31, "0000001000"},
            {32, 44, "0000000123450"},
            {45, 49, "04000"},
            {50, 50, Leer},
            {51, 61, "00000000000"},
            {62, 69, "37040044"},
            {70, 79, "0532013000"},
            {80, 90, "00000123450"},
            {91, 93, Leer},
            {94, 120, "ANNA SCHMIDT               "},
            {121, 128, Leer},
            {129, 155, "MÜLLER & SÖHNE GMBH KÖLN   "},
            {156, 182, "RECHNUNG 2024-0815 VOM 01.0"},
            {183, 183, "1"},
            {184, 185, Leer},
            {186, 187, "02"},
            {188, 189, "02"},
            {190, 216, "3.2024 FÜR GARTENARBEITEN I"},
            {217, 218, "02"},
            {219, 245, "M FEBRUAR, KUNDENNR. 47110 "},
            {246, 256, Leer},
        },
        {
            // record C 2: five extension parts, one further block
            {1, 4, "0332"},
            {5, 5, "C"},
            {6, 13, "00000000"},
            {14, 21, "50010517"},
            {22, 31, "0000002000"},
            {32, 44, "0000000000000"},
            {45, 49, "05000"},
            {50, 50, Leer},
            {51, 61, "00000000000"},
            {62, 69, "37040044"},
            {70, 79, "0532013000"},
            {80, 90, "00000009999"},
            {91, 93, Leer},
            {94, 120, "BERND KÖHLER               "},
            {121, 128, Leer},
            {129, 155, "MÜLLER & SÖHNE GMBH KÖLN   "},
            {156, 182, "ABSCHLAG 3 VON 12 LAUT VERT"},
            {183, 183, "1"},
            {184, 185, Leer},
            {186, 187, "05"},
            {188, 189, "02"},
            {190, 216, "RAG 77/2023 WARTUNG DER HEI"},
            {217, 218, "02"},
            {219, 245, "ZUNGSANLAGE, PRÜFUNG DER AB"},
            {246, 256, Leer},
        },
        {
            // its further block: parts 3 to 5, the fourth slot empty
            {1, 2, "02"},
            {3, 29, "GASWERTE, AUSTAUSCH DER FIL"},
            {30, 31, "02"},
            {32, 58, "TER UND DICHTUNGEN, ANFAHRT"},
            {59, 60, "02"},
            {61, 87, "SPAUSCHALE                 "},
            {88, 116, Leer},
            {117, 128, Leer},
        },
        {
            // record C 3: own text key 05 with extension 015
            {1, 4, "0187"},
            {5, 5, "C"},
            {6, 13, "00000000"},
            {14, 21, "70150000"},
            {22, 31, "0000003000"},
            {32, 44, "0000009876540"},
            {45, 49, "05015"},
            {50, 50, Leer},
            {51, 61, "00000000000"},
            {62, 69, "37040044"},
            {70, 79, "0532013000"},
            {80, 90, "00000000050"},
            {91, 93, Leer},
            {94, 120, "CAF ÖLMÜHLE                "},
            {121, 128, Leer},
            {129, 155, "MÜLLER & SÖHNE GMBH KÖLN   "},
            {156, 182, "MIETE MÄRZ                 "},
            {183, 183, "1"},
            {184, 185, Leer},
            {186, 187, "00"},
            {188, 245, Leer},
            {246, 256, Leer},
        },
        {
            // record E
            {1, 4, "0128"},
            {5, 5, "E"},
            {6, 10, Leer},
            {11, 17, "0000003"},
            {18, 30, "0000000000000"},
            {31, 47, "00000000000006000"},
            {48, 64, "00000000130180547"},
            {65, 77, "0000000133499"},
            {78, 128, Leer},
        },
    };
    return file;
}

// The fixture joined; each field must start where the one before ended, have
// its width, and each record or block must be 128 or 256 bytes.
QByteArray JoinedGolden()
{
    QByteArray bytes;
    for (const TGoldenSatz &satz : GoldenFile()) {
        // Restarts for each entry, as the positions of the record tables do.
        int next = 1;
        for (const TGoldenFeld &feld : satz) {
            const int width = feld.Bis - feld.Von + 1;
            // The conversion to Latin-1 comes before the width check: an umlaut takes two bytes in
            // UTF-8 but one in the file, so counting the source text would give too much.
            const QByteArray inhalt = feld.Inhalt ? Latin1(feld.Inhalt) : QByteArray(width, ' ');
            // EXPECT is used because the fatal ASSERT macros cannot stand in a function that
            // returns a value. After a failure the bytes are still joined, and the test goes on
            // with them.
            EXPECT_EQ(feld.Von, next) << "field " << feld.Von << "-" << feld.Bis;
            EXPECT_EQ(inhalt.size(), width) << "field " << feld.Von << "-" << feld.Bis;
            bytes += inhalt;
            next = feld.Bis + 1;
        }
        // next is one past the last position, hence 129 and 257 for 128 and 256 bytes.
        EXPECT_TRUE(next == 129 || next == 257) << "record of " << next - 1 << " bytes";
    }
    return bytes;
}

// Enters the payments behind the golden file as a user would, in mixed case and with characters
// outside the set. The order has to stay that of GoldenFile, since the result is compared byte by
// byte.
void WriteGoldenPayments(TqtxDTAUS &dta)
{
    SetAuftraggeber(dta);
    dta.SetReferenznummer(QStringLiteral("4711"));
    // The purpose has 80 characters: 27 go into the record's fixed part and 53 into two extension
    // parts, the last of them filled up with one blank.
    AddZahlung(dta, {10020030, QStringLiteral("1000"), QStringLiteral("Anna Schmidt"),
                     QStringLiteral("Rechnung 2024-0815 vom 01.03.2024 für Gartenarbeiten im Februar, Kundennr. 47110"),
                     TBcd::Parse(QStringLiteral("1234.5")), 0, 12345});
    // The colon after 77/2023 does not survive the conversion, which leaves 146 characters: 27 in
    // the fixed part and 119 in five extension parts.
    AddZahlung(dta, {50010517, QStringLiteral("2000"), QStringLiteral("Bernd Köhler"),
                     QStringLiteral("Abschlag 3 von 12 laut Vertrag 77/2023: Wartung der Heizungsanlage, Prüfung der "
                                    "Abgaswerte, Austausch der Filter und Dichtungen, Anfahrtspauschale"),
                     TBcd::Parse(QStringLiteral("99.99")), 1, 0});
    // Takes the separate steps instead of AddZahlung, because the own text key has to be set on
    // the current record after filling and before Post.
    dta.Append();
    FillZahlung(dta, {70150000, QStringLiteral("3000"), QStringLiteral("Café Ölmühle"), QStringLiteral("Miete März"),
                      TBcd::Parse(QStringLiteral("0.5")), 1, 987654});
    // With this flag the record's own key replaces the one that FillZahlung chose. "05" and "15"
    // come out as 05015, the extension being filled to three digits.
    dta.AktuellerDatensatz().EigenerTextschluessel = true;
    dta.AktuellerDatensatz().Textschluessel = QStringLiteral("05");
    dta.AktuellerDatensatz().TextErgaenzung = QStringLiteral("15");
    dta.Post();
}

const QString kMueller = QString::fromUtf8("MÜLLER & SÖHNE GMBH KÖLN");

} // namespace

TEST(DtausGoldenFile, WriterMatchesItByteForByte)
{
    const QByteArray golden = JoinedGolden();
    // The second payment takes 384 bytes, as three of its five extension parts need a further
    // block of 128. The file comes to 1152 bytes.
    ASSERT_EQ(golden.size(), 128 + 256 + 384 + 256 + 128);
    TqtxDTAUS dta;
    WriteGoldenPayments(dta);
    const QByteArray written = SavedBytes(dta);
    // Has to be fatal: the loop below indexes both arrays up to the golden size.
    ASSERT_EQ(written.size(), golden.size());
    for (qsizetype i = 0; i < golden.size(); ++i)
        ASSERT_EQ(written[i], golden[i]) << "first difference at byte " << i << " of the file";
    // Record E kept up to date by Post equals the one saving recomputes.
    EXPECT_EQ(dta.SatzE().Bytes(), golden.right(128));
}

TEST(DtausGoldenFile, ReaderGivesBackWhatWentIn)
{
    // Reads the composed fixture, not the writer's output, so a mistake made alike by writer and
    // reader cannot cancel out here.
    const TDtausDatei file = ReadDtaus(JoinedGolden());
    EXPECT_EQ(file.Art, 'L');
    EXPECT_EQ(file.Ersteller, 'K');
    EXPECT_EQ(file.BLZ, 37040044);
    EXPECT_EQ(file.Kontonummer, 532013000);
    EXPECT_EQ(file.Referenznummer, 4711);
    EXPECT_EQ(file.Auftraggeber, kMueller);
    EXPECT_EQ(file.Erstellungsdatum, QDate(2024, 3, 1));
    EXPECT_EQ(file.Ausfuehrungstermin, QDate(2024, 3, 5));
    ASSERT_EQ(file.Zahlungen.size(), 3u);
    // The padding blank at the end of the last part is gone again, so the purpose is back to its
    // 80 characters.
    const TDtausZahlung &first = file.Zahlungen[0];
    EXPECT_EQ(first.Verwendungszweck,
              QString::fromUtf8("RECHNUNG 2024-0815 VOM 01.03.2024 FÜR GARTENARBEITEN IM FEBRUAR, KUNDENNR. 47110"));
    // One two-digit kind for each extension part: 02 marks a continued purpose, 01 a continued
    // payee name, as the round trip below shows.
    EXPECT_EQ(first.Kinds, QStringList({"02", "02"}));
    EXPECT_EQ(first.Schluessel, "04000");
    EXPECT_EQ(first.Cents, 123450);
    EXPECT_EQ(first.InterneNummer, 12345);
    const TDtausZahlung &second = file.Zahlungen[1];
    EXPECT_EQ(second.Name, QString::fromUtf8("BERND KÖHLER"));
    EXPECT_EQ(second.Verwendungszweck,
              QString::fromUtf8("ABSCHLAG 3 VON 12 LAUT VERTRAG 77/2023 WARTUNG DER HEIZUNGSANLAGE, PRÜFUNG DER "
                                "ABGASWERTE, AUSTAUSCH DER FILTER UND DICHTUNGEN, ANFAHRTSPAUSCHALE"));
    // Bytes counts whole blocks, 256 + 128, while Satzlaenge is the length the record declares,
    // 187 + 5 * 29 = 332. The blanks that fill up a block are not part of the declared length.
    EXPECT_EQ(second.Bytes, 384);
    EXPECT_EQ(second.Satzlaenge, 332);
    const TDtausZahlung &third = file.Zahlungen[2];
    EXPECT_EQ(third.Name, QString::fromUtf8("CAF ÖLMÜHLE"));
    EXPECT_EQ(third.Auftraggeber, kMueller);
    EXPECT_EQ(third.Schluessel, "05015");
    // Record E sums over the payments: accounts 1000 + 2000 + 3000, bank codes 10020030 + 50010517
    // + 70150000, cents 123450 + 9999 + 50.
    EXPECT_EQ(file.Anzahl, 3);
    EXPECT_EQ(file.Kontensumme, 6000);
    EXPECT_EQ(file.BLZSumme, 130180547);
    EXPECT_EQ(file.Betragssumme, 133499);
}

TEST(DtausGoldenFile, ReaderRefusesAFileThatBreaksTheTables)
{
    const QByteArray golden = JoinedGolden();
    // Each case changes one byte of an otherwise valid file. Byte counts from 0 over the whole
    // file, whereas the message names positions from 1 within the record, so byte 5 is position 6
    // of record A.
    struct Case {
        qsizetype Byte; // 0-based
        char Value;
        const char *Message;
    };
    // The offsets are sums of the record sizes before the spot. Record E begins at 128 + 256 + 384
    // + 256 = 1024, and 30 + 16 further on lies position 47, the last digit of the account sum,
    // which turns 6000 into 6007. The last case puts a letter into the empty fourth slot of the
    // second payment's further block.
    for (const Case &c : {Case{5, 'X', "record A, positions 6-6"},
                          Case{128 + 3, '6', "record C 1, positions 1-4"},       // length without its parts
                          Case{128 + 100, '(', "record C 1, positions 94-120"},  // outside the character set
                          Case{128 + 93, ' ', "record C 1, positions 94-120"},   // not left-aligned
                          Case{128 + 256 + 384 + 256 + 30 + 16, '7', "record E, positions 31-47"},
                          Case{128 + 256 + 256 + 100, 'X', "record C 2, block 2, positions 88-116"}}) {
        // A fresh copy each time, so that the faults do not add up and the first one found is the
        // one named.
        QByteArray broken = golden;
        broken[c.Byte] = c.Value;
        try {
            ReadDtaus(broken);
            // Reached when the reader accepted the broken file; without this line such a case
            // would pass unnoticed.
            ADD_FAILURE() << "read a file with byte " << c.Byte << " changed";
        } catch (const std::runtime_error &e) {
            // Compares just the beginning, which names the record and positions; the rest of the
            // message may vary.
            EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(QLatin1StringView(c.Message))) << e.what();
        }
    }
    // The length has to fit exactly: one byte too many is refused like one too few.
    EXPECT_THROW(ReadDtaus(golden + ' '), std::runtime_error);
    EXPECT_THROW(ReadDtaus(golden.left(golden.size() - 1)), std::runtime_error);
}

// Payments from a table come back from the file as they went in, converted.
TEST(DtausRoundTrip, TableOfPaymentsComesBackConverted)
{
    struct Case {
        TTestZahlung In;
        const char *Name;
        // A null pointer means that the expected purpose is the long row of digits, cut to what
        // the record can hold.
        const char *Verwendungszweck;
        const char *Schluessel;
        qint64 Cents;
        int Bytes;
    };
    // 600 characters, more than a record takes, so that the cut is reached.
    const QString digits = QStringLiteral("0123456789").repeated(60);
    // The bank codes include 10000000 and 89999999. The last payment shows the conversion: the
    // euro sign, the tab and the é vanish, and no blank takes the tab's place, hence "5, TABUND".
    // Its amount of 12.345 is rounded up to 1235 cents.
    const std::vector<Case> cases = {
        {{10000000, QStringLiteral("12 34-56"), QStringLiteral("Jörg Weiß"), QStringLiteral("Rate 1/3"), TBcd(0), 0, 0},
         "JÖRG WEIß", "RATE 1/3", "04000", 0, 256},
        {{89999999, QStringLiteral("9999999999"), QStringLiteral("Gemeinnützige Wohnungsbaugesellschaft Nordrhein-Westfalen mbH"),
          QStringLiteral(""), TBcd::Parse(QStringLiteral("999999999.99")), 10, 99999999999},
         "GEMEINNÜTZIGE WOHNUNGSBAUGESELLSCHAFT NORDRHEIN-WESTFALEN MBH", "", "54000", 99999999999, 256},
        {{20050550, QStringLiteral("4711"), QStringLiteral("   "), digits, TBcd::Parse(QStringLiteral("0.01")), 8, 1},
         "", nullptr, "51000", 1, 768},
        {{30020900, QStringLiteral("0000012345"), QStringLiteral("Ä"), QStringLiteral("€ 5, Tab\tund é"),
          TBcd::Parse(QStringLiteral("12.345")), 9, 7},
         "Ä", "5, TABUND", "53000", 1235, 256},
    };
    TqtxDTAUS dta;
    SetAuftraggeber(dta);
    // Turns the file from debits into credits, which the reader reports as 'G' in place of 'L'.
    dta.SetLastschriften(false);
    for (const Case &c : cases)
        AddZahlung(dta, c.In);
    const TDtausDatei file = ReadDtaus(SavedBytes(dta));
    EXPECT_EQ(file.Art, 'G');
    ASSERT_EQ(file.Zahlungen.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case &c = cases[i];
        const TDtausZahlung &out = file.Zahlungen[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(out.BLZ, c.In.BLZ);
        // Repeats the conversion expected of the writer: hyphens are removed and an inner blank
        // becomes a zero, so "12 34-56" is read back as 1203456.
        EXPECT_EQ(out.Kontonummer, QString(c.In.Kontonummer).remove(u'-').replace(u' ', u'0').toLongLong());
        EXPECT_EQ(out.InterneNummer, c.In.InterneNummer);
        EXPECT_EQ(out.Schluessel, QLatin1StringView(c.Schluessel));
        EXPECT_EQ(out.Cents, c.Cents);
        EXPECT_EQ(out.Name, QString::fromUtf8(c.Name));
        // Fifteen parts at most: the rest of a longer text is dropped.
        EXPECT_EQ(out.Verwendungszweck, c.Verwendungszweck ? QString::fromUtf8(c.Verwendungszweck) : digits.left(16 * 27));
        EXPECT_EQ(out.Auftraggeber, kMueller);
        EXPECT_EQ(out.Bytes, c.Bytes);
    }
    // The payee name has 61 characters. 27 stand in the record itself, the other 34 in two parts
    // of kind 01, and the reader joins them again.
    EXPECT_EQ(file.Zahlungen[1].Kinds, QStringList({"01", "01"}));
    // Fifteen parts make 187 + 15 * 29 = 622. With the first 27 characters the record holds 16 *
    // 27 = 432 of the 600 digits. Two parts lie in the first 256 bytes and thirteen in four
    // further blocks, which gives the 768 bytes in the table.
    EXPECT_EQ(file.Zahlungen[2].Satzlaenge, 622);
}

// Ten thousand payments with texts of 0 to 7 extension parts: every one
// comes back, and record E holds their count and sums.
TEST(DtausRoundTrip, TenThousandPaymentsComeBack)
{
    constexpr int kCount = 10000;
    // Depends on i alone, so the comparison loop can build the same payment again instead of
    // keeping ten thousand of them.
    auto payment = [](int i) {
        TTestZahlung z;
        // Stays within eight digits: the largest i, 9999, gives 10000000 + 79182081 = 89182081.
        z.BLZ = 10000000 + (i * 7919) % 79999999;
        // Computed in 64 bits, as the product reaches 9998830017. That still fits the ten digits
        // of an account, and the 1 added keeps payment 0 from having account 0.
        z.Kontonummer = QString::number(qint64(i) * 999983 % 9999999999 + 1);
        z.Name = QStringLiteral("KUNDE %1").arg(i);
        // One repetition has 16 characters, so 1 to 13 of them give 16 to 208: no extension part
        // at the short end, seven at the long one. Capitals, digits, "-" and "/" pass the
        // conversion unchanged, so the text can be compared as it is.
        z.Verwendungszweck = QStringLiteral("RECHNUNG-%1/").arg(i, 6, 10, QChar(u'0')).repeated(1 + i % 13);
        z.Betrag = TBcd::FromScaled(i * 37 % 100000000, 2);
        z.InterneNummer = i;
        return z;
    };
    TqtxDTAUS dta;
    SetAuftraggeber(dta);
    // The sums need 64 bits; the accounts alone go far beyond the range of int.
    qint64 accounts = 0, banks = 0, cents = 0;
    for (int i = 0; i < kCount; ++i) {
        const TTestZahlung z = payment(i);
        AddZahlung(dta, z);
        accounts += z.Kontonummer.toLongLong();
        banks += z.BLZ;
        // The same expression as the amount in payment(), in whole cents; the two have to be
        // changed together.
        cents += i * 37 % 100000000;
    }
    const QByteArray bytes = SavedBytes(dta);
    EXPECT_EQ(dta.SatzE().Bytes(), bytes.right(128));
    const TDtausDatei file = ReadDtaus(bytes);
    // Fatal, because the loop below indexes the payments up to kCount.
    ASSERT_EQ(file.Zahlungen.size(), size_t(kCount));
    for (int i = 0; i < kCount; ++i) {
        const TTestZahlung z = payment(i);
        const TDtausZahlung &out = file.Zahlungen[i];
        // ASSERT ends the test at the first payment that differs. A single lost record would shift
        // all later ones and otherwise report thousands of failures.
        ASSERT_EQ(out.Verwendungszweck, z.Verwendungszweck) << i;
        ASSERT_EQ(out.Name, z.Name) << i;
        ASSERT_EQ(out.Kontonummer, z.Kontonummer.toLongLong()) << i;
        ASSERT_EQ(out.BLZ, z.BLZ) << i;
        ASSERT_EQ(out.InterneNummer, i);
    }
    // The totals are compared with sums formed from the input, independent of what the writer
    // added up itself.
    EXPECT_EQ(file.Anzahl, kCount);
    EXPECT_EQ(file.Kontensumme, accounts);
    EXPECT_EQ(file.BLZSumme, banks);
    EXPECT_EQ(file.Betragssumme, cents);
}
