/*
 * Turns the bytes of a DTAUS file into a TDtausDatei, or throws at the first check that fails.
 * ReadDtaus walks an offset through the file: record A, then C records for as long as the type
 * byte says so, then record E. Field access goes through TDtausRecord, which holds its own copy of
 * one 128- or 256-byte piece. The order counts: ReadC compares with the bank code and account that
 * ReadA has stored, and ReadE adds up the payments collected before it.
 */
#include "dtausreader.h"

#include <stdexcept>

namespace {

// One record (or further block) of the file, read by the positions of the
// format's tables, counted from 1.
class TDtausRecord {
public:
    // mid() gives a shorter or empty array where the file ends early, so the size check catches a
    // cut-off record here and the field methods can rely on the full length.
    TDtausRecord(const QByteArray &file, qsizetype offset, int size, const QString &name)
        : FBytes(file.mid(offset, size)), FName(name)
    {
        if (FBytes.size() != size)
            Fail(1, size, QStringLiteral("file ends after %1 bytes").arg(FBytes.size()));
    }

    [[noreturn]] void Fail(int from, int to, const QString &what) const
    {
        throw std::runtime_error(QStringLiteral("%1, positions %2-%3 \"%4\": %5")
                                     .arg(FName)
                                     .arg(from)
                                     .arg(to)
                                     .arg(QString::fromLatin1(At(from, to)), what)
                                     .toStdString());
    }

    // Both ends are inclusive: At(5, 5) is mid(4, 1), one byte.
    QByteArray At(int from, int to) const { return FBytes.mid(from - 1, to - from + 1); }

    void Literal(int from, int to, const char *expected) const
    {
        // Lengths are compared too, so expected must have exactly to - from + 1 characters or the
        // check fails on every input.
        if (At(from, to) != QByteArray(expected))
            Fail(from, to, QStringLiteral("expected \"%1\"").arg(QLatin1StringView(expected)));
    }

    void Blanks(int from, int to) const { Literal(from, to, QByteArray(to - from + 1, ' ').constData()); }

    qint64 Digits(int from, int to) const
    {
        const QByteArray field = At(from, to);
        // The digits are checked first because toLongLong() alone would accept a sign or
        // surrounding blanks. A blank number field fails here. The widest field read is 17 digits,
        // which fits a qint64.
        for (const char c : field) {
            if (c < '0' || c > '9')
                Fail(from, to, QStringLiteral("not all digits"));
        }
        return field.toLongLong();
    }

    // An alphanumeric field: the format's characters only, left-aligned; its
    // 27 characters with the trailing blanks.
    QString Text(int from, int to) const
    {
        static const QByteArray allowed = QByteArray(" $%&*+,-./0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ") +
                                          QByteArray("\xC4\xD6\xDC\xDF"); // Ä Ö Ü ß in Windows-1252
        const QByteArray field = At(from, to);
        for (const char c : field) {
            if (!allowed.contains(c))
                Fail(from, to, QStringLiteral("byte 0x%1 outside the character set").arg(quint8(c), 2, 16, QChar(u'0')));
        }
        // A field of blanks only passes; a leading blank is refused only when something follows
        // it.
        if (field.startsWith(' ') && field.trimmed().size() > 0)
            Fail(from, to, QStringLiteral("not left-aligned"));
        // Latin-1 gives the right letters because the check above has let through no byte from
        // 0x80 to 0x9F, where Windows-1252 differs.
        return QString::fromLatin1(field);
    }

    // DDMMYY (in the century 2000) or DDMMYYYY.
    QDate Date(int from, int to) const
    {
        const bool shortYear = to - from + 1 == 6;
        const QDate date = QDate::fromString(QString::fromLatin1(At(from, to)),
                                             shortYear ? QStringLiteral("ddMMyy") : QStringLiteral("ddMMyyyy"));
        if (!date.isValid())
            Fail(from, to, QStringLiteral("not a date"));
        // Qt reads a two-digit year as 19xx: "010324" parses as 1 March 1924 and becomes 1 March
        // 2024 here.
        return shortYear ? date.addYears(100) : date;
    }

private:
    QByteArray FBytes;
    QString FName;
};

QString TrimmedRight(QString text)
{
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}

// A text from its field and its extension parts.
QString Joined(const QStringList &pieces)
{
    QString text;
    // Inner pieces keep their blanks because a blank there may separate two words: a 27-character
    // field followed by "CD" gives 29 characters. The list must not be empty; ReadC puts the base
    // field in first.
    for (qsizetype i = 0; i + 1 < pieces.size(); ++i)
        text += pieces[i];
    return text + TrimmedRight(pieces.last());
}

void ReadA(const TDtausRecord &a, TDtausDatei &file)
{
    a.Literal(1, 4, "0128");
    a.Literal(5, 5, "A");
    file.Art = a.At(6, 6)[0];
    file.Ersteller = a.At(7, 7)[0];
    if (file.Art != 'L' && file.Art != 'G')
        a.Fail(6, 6, QStringLiteral("expected L or G"));
    if (file.Ersteller != 'K' && file.Ersteller != 'B')
        a.Fail(7, 7, QStringLiteral("expected K or B"));
    file.BLZ = qint32(a.Digits(8, 15));
    a.Literal(16, 23, "00000000");
    file.Auftraggeber = TrimmedRight(a.Text(24, 50));
    file.Erstellungsdatum = a.Date(51, 56);
    a.Blanks(57, 60);
    file.Kontonummer = a.Digits(61, 70);
    file.Referenznummer = a.Digits(71, 80);
    a.Blanks(81, 95);
    file.Ausfuehrungstermin = a.Date(96, 103);
    a.Blanks(104, 127);
    a.Literal(128, 128, "1");
}

// Extension part slots: (record, position) of part 1 to n.
struct TDtausSlot {
    const TDtausRecord *Record;
    int Position;
};

void ReadSlots(const std::vector<TDtausSlot> &slots, int used, TDtausZahlung &payment, QStringList pieces[3])
{
    // The loop also covers the slots beyond used, so that leftovers in an unused slot are found:
    // its 29 bytes, kind and text, must be blank.
    for (int i = 0; i < int(slots.size()); ++i) {
        const TDtausRecord &r = *slots[i].Record;
        const int p = slots[i].Position;
        if (i >= used) {
            r.Blanks(p, p + 28);
            continue;
        }
        const QByteArray kind = r.At(p, p + 1);
        if (kind != "01" && kind != "02" && kind != "03")
            r.Fail(p, p + 1, QStringLiteral("extension kind not 01, 02 or 03"));
        // Equal kinds may follow each other: 01, 02, 02, 03 passes, 02 then 01 fails. Comparing
        // strings works because the kinds are two digits each.
        if (!payment.Kinds.isEmpty() && QString::fromLatin1(kind) < payment.Kinds.last())
            r.Fail(p, p + 1, QStringLiteral("extension kinds out of order"));
        const QString text = r.Text(p + 2, p + 28);
        if (text.trimmed().isEmpty())
            r.Fail(p + 2, p + 28, QStringLiteral("empty extension part"));
        payment.Kinds << QString::fromLatin1(kind);
        // The kind picks the list: "02" goes to pieces[1], behind the base field already there.
        pieces[kind.toInt() - 1] << text;
    }
}

TDtausZahlung ReadC(const QByteArray &bytes, qsizetype offset, int number, const TDtausDatei &file)
{
    const QString name = QStringLiteral("record C %1").arg(number);
    const TDtausRecord c(bytes, offset, 256, name);
    TDtausZahlung payment;
    payment.Satzlaenge = int(c.Digits(1, 4));
    const int parts = int(c.Digits(186, 187));
    // The length field counts used bytes and not the padded blocks: with 3 parts it must be 187 +
    // 87 = 274, though the record takes 384 bytes in the file. The limit of 15 also bounds the
    // blocks read below.
    if (parts > 15 || payment.Satzlaenge != 187 + 29 * parts)
        c.Fail(1, 4, QStringLiteral("length does not match %1 extension parts").arg(parts));
    c.Literal(5, 5, "C");
    c.Literal(6, 13, "00000000");
    payment.BLZ = qint32(c.Digits(14, 21));
    payment.Kontonummer = c.Digits(22, 31);
    c.Literal(32, 32, "0");
    payment.InterneNummer = c.Digits(33, 43);
    c.Literal(44, 44, "0");
    // Called for its check only. The key is then kept as text, so that leading zeros survive.
    c.Digits(45, 49);
    payment.Schluessel = QString::fromLatin1(c.At(45, 49));
    c.Blanks(50, 50);
    c.Literal(51, 61, "00000000000");
    if (c.Digits(62, 69) != file.BLZ || c.Digits(70, 79) != file.Kontonummer)
        c.Fail(62, 79, QStringLiteral("ordering bank code or account differs from record A"));
    payment.Cents = c.Digits(80, 90);
    c.Blanks(91, 93);
    // Ordered by extension kind and not by position: 01 name, 02 purpose, 03 ordering party. That
    // is why positions 156-182 come before 129-155; ReadSlots relies on this order.
    QStringList pieces[3] = {{c.Text(94, 120)}, {c.Text(156, 182)}, {c.Text(129, 155)}};
    c.Blanks(121, 128);
    c.Literal(183, 183, "1");
    c.Blanks(184, 185);
    c.Blanks(246, 256);

    // Two parts fit into the first 256 bytes and four into each further block, rounded up: 2 parts
    // need no block, 3 to 6 need one, 7 need two and 15 need four.
    const int further = parts > 2 ? (parts - 3) / 4 + 1 : 0;
    std::vector<TDtausRecord> blocks;
    blocks.reserve(further); // the slots point into it
    for (int b = 0; b < further; ++b)
        blocks.emplace_back(bytes, offset + 256 + 128 * b, 128, QStringLiteral("%1, block %2").arg(name).arg(b + 2));
    std::vector<TDtausSlot> slots = {{&c, 188}, {&c, 217}};
    // The loop variable has to be a reference, since the slots store its address and ReadSlots
    // uses it after the loop.
    for (const TDtausRecord &block : blocks) {
        block.Blanks(117, 128);
        // Slots start at 1, 30, 59 and 88; the last ends at 116, which leaves 117-128 blank.
        for (int s = 0; s < 4; ++s)
            slots.push_back({&block, 1 + 29 * s});
    }
    ReadSlots(slots, parts, payment, pieces);
    payment.Name = Joined(pieces[0]);
    payment.Verwendungszweck = Joined(pieces[1]);
    payment.Auftraggeber = Joined(pieces[2]);
    payment.Bytes = 256 + 128 * further;
    return payment;
}

void ReadE(const TDtausRecord &e, TDtausDatei &file)
{
    e.Literal(1, 4, "0128");
    e.Literal(5, 5, "E");
    e.Blanks(6, 10);
    file.Anzahl = e.Digits(11, 17);
    e.Literal(18, 30, "0000000000000");
    file.Kontensumme = e.Digits(31, 47);
    file.BLZSumme = e.Digits(48, 64);
    file.Betragssumme = e.Digits(65, 77);
    e.Blanks(78, 128);
    qint64 accounts = 0, banks = 0, cents = 0;
    // The sums are built from the parsed payments in qint64, as many ten-digit account numbers
    // soon exceed 32 bits.
    for (const TDtausZahlung &p : file.Zahlungen) {
        accounts += p.Kontonummer;
        banks += p.BLZ;
        cents += p.Cents;
    }
    // The count is compared before the sums, so a lost record is reported as such and not as a
    // wrong total.
    if (file.Anzahl != qint64(file.Zahlungen.size()))
        e.Fail(11, 17, QStringLiteral("%1 C records in the file").arg(file.Zahlungen.size()));
    if (file.Kontensumme != accounts)
        e.Fail(31, 47, QStringLiteral("account numbers add up to %1").arg(accounts));
    if (file.BLZSumme != banks)
        e.Fail(48, 64, QStringLiteral("bank codes add up to %1").arg(banks));
    if (file.Betragssumme != cents)
        e.Fail(65, 77, QStringLiteral("amounts add up to %1").arg(cents));
}

} // namespace

TDtausDatei ReadDtaus(const QByteArray &bytes)
{
    TDtausDatei file;
    ReadA(TDtausRecord(bytes, 0, 128, QStringLiteral("record A")), file);
    qsizetype offset = 128;
    // The size test guards the index. Any other type byte ends the loop, and an unknown record
    // then fails the fixed-field checks of ReadE.
    while (bytes.size() > offset + 4 && bytes[offset + 4] == 'C') {
        file.Zahlungen.push_back(ReadC(bytes, offset, int(file.Zahlungen.size()) + 1, file));
        offset += file.Zahlungen.back().Bytes;
    }
    ReadE(TDtausRecord(bytes, offset, 128, QStringLiteral("record E")), file);
    // Reading record E has already failed on a short file, so a difference here means extra bytes,
    // even a single line break.
    if (bytes.size() != offset + 128)
        throw std::runtime_error(QStringLiteral("%1 bytes after record E").arg(bytes.size() - offset - 128).toStdString());
    return file;
}
