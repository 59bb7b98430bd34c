/*
 * Writes a dBase table and its optional memo file front to back. Open starts the files with
 * provisional headers, AppendRecord turns a row into fixed-width bytes, and Finish fills in the
 * counts known at the end and commits the files. Memo contents go to the memo file while their row
 * is being built, and the row keeps just the number of their first block. FRecords and
 * FNextMemoBlock carry the counts between the calls, so the order must be Open, then the records,
 * then Finish.
 */
#include "forms/dbasewriter.h"

#include "base/bcd.h"
#include "base/codepage.h"
#include "base/exceptions.h"
#include "base/format.h"
#include "base/savefile.h"

#include <QFileInfo>
#include <QtEndian>
#include <algorithm>
#include <array>

namespace {

constexpr int DBaseMemoBlockSize = 512;
constexpr char DBaseMemoEndMark = '\x1F';
constexpr char DBaseLanguageDriverGerman850 = 0x10;

// The characters of the bytes 128 to 255 of code page 850.
constexpr std::array<char16_t, 128> DBaseCodePage850 = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE,
    0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6,
    0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA,
    0x00BA, 0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502,
    0x2524, 0x00C1, 0x00C2, 0x00C0, 0x00A9, 0x2563, 0x2551, 0x2557, 0x255D, 0x00A2, 0x00A5, 0x2510, 0x2514,
    0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550,
    0x256C, 0x00A4, 0x00F0, 0x00D0, 0x00CA, 0x00CB, 0x00C8, 0x0131, 0x00CD, 0x00CE, 0x00CF, 0x2518, 0x250C,
    0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580, 0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE,
    0x00DE, 0x00DA, 0x00DB, 0x00D9, 0x00FD, 0x00DD, 0x00AF, 0x00B4, 0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6,
    0x00A7, 0x00F7, 0x00B8, 0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0
};

QByteArray DBaseLittleEndian(quint32 value, int bytes)
{
    QByteArray out(bytes, '\0');
    for (int i = 0; i < bytes; ++i)
        out[i] = char((value >> (8 * i)) & 0xFF);
    return out;
}

// A TBcd is used as it is, and integers and texts go by their decimal text, so their digits do not
// pass through a double. The double branch is for values that arrive as one.
QString DBaseNumberText(const QVariant &value, int decimals)
{
    if (value.userType() == qMetaTypeId<TBcd>())
        return value.value<TBcd>().ToString(decimals);
    if (value.typeId() == QMetaType::Double)
        return TBcd::FromDouble(value.toDouble()).ToString(decimals);
    return TBcd::Parse(value.toString()).ToString(decimals);
}

} // namespace

namespace {

// A character beyond the 16-bit range takes two UTF-16 units, so its size is 2 and it counts as
// outside.
bool InCodePage850(QStringView character)
{
    return character.size() == 1
           && (character.front().unicode() < 128
               || std::find(DBaseCodePage850.begin(), DBaseCodePage850.end(), character.front().unicode())
                      != DBaseCodePage850.end());
}

} // namespace

QStringList TDBaseWriter::OutsideCodePage850(const QString &text)
{
    return CharactersOutside(text, InCodePage850);
}

// Gives one byte per UTF-16 unit, so the result is as long as the text. Example: ü (0x00FC) stands
// at index 1 of the table and becomes byte 129.
QByteArray TDBaseWriter::ToCodePage850(const QString &text)
{
    QByteArray out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c.unicode() < 128) {
            out += char(c.unicode());
            continue;
        }
        const auto found = std::find(DBaseCodePage850.begin(), DBaseCodePage850.end(), c.unicode());
        out += found == DBaseCodePage850.end() ? '?' : char(128 + (found - DBaseCodePage850.begin()));
    }
    return out;
}

QString TDBaseWriter::MemoFileName(const QString &fileName)
{
    const QFileInfo info(fileName);
    return info.dir().filePath(info.completeBaseName() + QStringLiteral(".dbt"));
}

TDBaseWriter::TDBaseWriter(const QString &fileName, std::vector<TDBaseFieldDef> fields)
    : FFileName(fileName), FFields(std::move(fields))
{
}

// Defined here because the header only forward-declares TSaveFile, and unique_ptr needs the full
// type to delete it.
TDBaseWriter::~TDBaseWriter() = default;

bool TDBaseWriter::HasMemo() const
{
    return std::any_of(FFields.begin(), FFields.end(), [](const TDBaseFieldDef &f) { return f.Type == 'M'; });
}

QByteArray TDBaseWriter::Header() const
{
    // Starts at 1 for the deletion mark that AppendRecord puts before the fields. Field lengths of
    // 11 and 10 give a record of 22 bytes.
    int recordLength = 1;
    for (const TDBaseFieldDef &field : FFields)
        recordLength += field.Length;
    QByteArray header(32, '\0');
    header[0] = char(HasMemo() ? 0x8B : 0x03);
    header[1] = char(LastUpdate.year() - 1900);
    header[2] = char(LastUpdate.month());
    header[3] = char(LastUpdate.day());
    header.replace(4, 4, DBaseLittleEndian(FRecords, 4));
    header.replace(8, 2, DBaseLittleEndian(quint32(32 + 32 * FFields.size() + 1), 2));
    header.replace(10, 2, DBaseLittleEndian(quint32(recordLength), 2));
    header[29] = DBaseLanguageDriverGerman850;
    for (const TDBaseFieldDef &field : FFields) {
        QByteArray descriptor(32, '\0');
        descriptor.replace(0, 10, ToCodePage850(field.Name.left(10).toUpper()).leftJustified(10, '\0'));
        descriptor[11] = field.Type;
        descriptor[16] = char(field.Length);
        descriptor[17] = char(field.Decimals);
        header += descriptor;
    }
    header += '\x0D';
    return header;
}

void TDBaseWriter::Open()
{
    const auto create = [](const QString &name) {
        auto file = std::make_unique<TSaveFile>(name);
        file->Open();
        return file;
    };
    FTable = create(FFileName);
    if (HasMemo()) {
        FMemo = create(MemoFileName(FFileName));
        // Block 0 is the memo file's header, which is why memos are numbered from 1. The next free
        // block stored here is provisional; Finish overwrites it.
        QByteArray block(DBaseMemoBlockSize, '\0');
        block.replace(0, 4, DBaseLittleEndian(1, 4));
        block.replace(8, 8, ToCodePage850(QFileInfo(FFileName).completeBaseName().left(8).toUpper()).leftJustified(8, '\0'));
        block.replace(20, 2, DBaseLittleEndian(DBaseMemoBlockSize, 2));
        FMemo->Write(block);
    }
    FRecords = 0;
    FNextMemoBlock = 1;
    FTable->Write(Header());
}

QByteArray TDBaseWriter::MemoBlockNumber(const QVariant &value)
{
    const QByteArray data = value.typeId() == QMetaType::QByteArray ? value.toByteArray() : ToCodePage850(value.toString());
    // An empty memo takes no block; the row gets ten blanks in place of a number.
    if (!value.isValid() || data.isEmpty())
        return QByteArray(10, ' ');
    // A dBase IV memo block: its mark, its length with these 8 bytes, the
    // data and its end mark. Readers differ on whether the length counts the
    // 8 bytes; those that take it as the data's own length read on into the
    // end mark and stop there instead of taking the block's padding as text.
    QByteArray memo = QByteArray("\xFF\xFF\x08\x00", 4) + DBaseLittleEndian(quint32(data.size() + 8), 4) + data
                      + DBaseMemoEndMark;
    // Rounded up to whole blocks: 503 data bytes, the 8 in front and the end mark make 512, so one
    // block; 504 data bytes need two.
    const int blocks = int((memo.size() + DBaseMemoBlockSize - 1) / DBaseMemoBlockSize);
    memo = memo.leftJustified(blocks * DBaseMemoBlockSize, '\0');
    FMemo->Write(memo);
    const quint32 first = FNextMemoBlock;
    FNextMemoBlock += quint32(blocks);
    return QByteArray::number(first).rightJustified(10, ' ');
}

// Gives exactly Length bytes for N and for texts, but fixed widths of 10, 1 and 8 bytes for M, L
// and D. Length must agree with these, since rows have no separators and Header adds up the
// declared lengths.
QByteArray TDBaseWriter::FieldBytes(const TDBaseFieldDef &field, const QVariant &value)
{
    const bool empty = !value.isValid() || value.isNull();
    switch (field.Type) {
    case 'M': return MemoBlockNumber(value);
    case 'L': return empty ? QByteArray("?") : QByteArray(value.toBool() ? "T" : "F");
    case 'D': {
        const QDate date = value.typeId() == QMetaType::QDateTime ? value.toDateTime().date() : value.toDate();
        return date.isValid() ? date.toString(QStringLiteral("yyyyMMdd")).toLatin1() : QByteArray(8, ' ');
    }
    case 'N': {
        const QByteArray text = empty ? QByteArray() : DBaseNumberText(value, field.Decimals).toLatin1();
        // A number that is too long is refused, because cutting digits would store a different
        // value. With Length 3 and no decimals, 42 gets one blank in front and 1000 raises. Texts
        // are cut to the width instead.
        if (text.size() > field.Length)
            throw ERangeError(Format(QStringLiteral("Der Wert %s passt nicht in das Feld %s."),
                                     {QString::fromLatin1(text), field.Name}));
        return text.rightJustified(field.Length, ' ');
    }
    default: return ToCodePage850(empty ? QString() : value.toString()).leftJustified(field.Length, ' ', true);
    }
}

void TDBaseWriter::AppendRecord(const std::vector<QVariant> &values)
{
    // The leading blank marks the row as not deleted. The row is written once all fields are
    // converted, so a number that does not fit raises before any byte of the row reaches the
    // table. Missing values count as empty; surplus ones are ignored.
    QByteArray record(1, ' ');
    for (size_t i = 0; i < FFields.size(); ++i)
        record += FieldBytes(FFields[i], i < values.size() ? values[i] : QVariant());
    FTable->Write(record);
    ++FRecords;
}

void TDBaseWriter::Finish()
{
    // The end-of-file mark belongs behind the last row, so it is written before the seek back into
    // the header.
    FTable->Write(QByteArray(1, '\x1A'));
    // The record count in the header, now that it is known.
    FTable->Seek(4);
    FTable->Write(DBaseLittleEndian(FRecords, 4));
    if (FMemo) {
        FMemo->Seek(0);
        FMemo->Write(DBaseLittleEndian(FNextMemoBlock, 4));
    }
    for (TSaveFile *file : {FTable.get(), FMemo.get()})
        if (file)
            file->Commit();
    FTable.reset();
    FMemo.reset();
}
