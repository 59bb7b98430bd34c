// The dBase reader of the master-data import, on shapelib. The header must
// promise no more records than the file holds, so a table cut off midway
// is refused before a row is taken; deleted records are left out. Texts
// are read in the code page the header's language driver names (DOS 437
// and 850 as old programs wrote them, Windows 1252, ...); a header that
// names none is read as Windows-1252, and one whose driver is unknown is
// refused rather than guessed, which would store every letter beyond ASCII
// wrongly. Memo columns hold the number of the memo's block in the memo
// file beside the table (impdbfmemo.h): their texts come from there, in
// the table's code page, binary memos as bytes.

#include "tools/impquelle.h"

#include "base/bcd.h"
#include "base/codepage.h"
#include "tools/impdbfmemo.h"

#include <QDate>
#include <QFileInfo>
#include <QtEndian>
#include <memory>
#include <optional>
#include <utility>
#include <shapefil.h>

namespace {

// The code page of a language driver (byte 29 of the header), as the
// dBase and FoxPro tables name them; 0 for a driver not in the table.
int LanguageDriverCodepage(int driver)
{
    static const std::pair<int, int> kDrivers[] = {
        {0x01, 437},   {0x02, 850},   {0x03, 1252},  {0x08, 865},   {0x09, 437},   {0x0A, 850},  {0x0B, 437},
        {0x0D, 437},   {0x0E, 850},   {0x0F, 437},   {0x10, 850},   {0x11, 437},   {0x12, 850},  {0x13, 932},
        {0x14, 850},   {0x15, 437},   {0x16, 850},   {0x17, 865},   {0x18, 437},   {0x19, 437},  {0x1A, 850},
        {0x1B, 437},   {0x1C, 863},   {0x1D, 850},   {0x1F, 852},   {0x22, 852},   {0x23, 852},  {0x24, 860},
        {0x25, 850},   {0x26, 866},   {0x37, 850},   {0x40, 852},   {0x4D, 936},   {0x4E, 949},  {0x4F, 950},
        {0x50, 874},   {0x57, 1252},  {0x58, 1252},  {0x59, 1252},  {0x64, 852},   {0x65, 866},  {0x66, 865},
        {0x67, 861},   {0x6A, 737},   {0x6B, 857},   {0x6C, 863},   {0x78, 950},   {0x79, 949},  {0x7A, 936},
        {0x7B, 932},   {0x7C, 874},   {0x7D, 1255},  {0x7E, 1256},  {0x86, 737},   {0x87, 852},  {0x88, 857},
        {0xC8, 1250},  {0xC9, 1251},  {0xCA, 1254},  {0xCB, 1253},  {0xCC, 1257}};
    for (const auto &[id, codepage] : kDrivers)
        if (id == driver)
            return codepage;
    return 0;
}

// The code page the table's header names; a header without a driver is
// read as Windows-1252, the program's own. Raises EImpQuelle for one the
// program cannot read.
int TableCodepage(const DBFInfo &dbf)
{
    const int driver = dbf.iLanguageDriver;
    if (driver == 0)
        return 1252;
    const int codepage = LanguageDriverCodepage(driver);
    if (codepage == 0 || !CodepageKnown(codepage))
        throw EImpQuelle(QStringLiteral("Die Codepage der dBase-Datei (Sprachtreiber 0x%1) ist unbekannt.")
                             .arg(QString::number(driver, 16).toUpper().rightJustified(2, u'0')));
    return codepage;
}

struct TDbfClose {
    void operator()(DBFInfo *handle) const { DBFClose(handle); }
};
using TDbfHandle = std::unique_ptr<DBFInfo, TDbfClose>;

// Whether a column holds the block number of a memo: memo, general and
// picture columns, and the binary columns of dBase IV (ten digits; Visual
// FoxPro's "B" is a number of eight bytes).
bool IsMemoColumn(DBFHandle dbf, int field)
{
    const char type = DBFGetNativeFieldType(dbf, field);
    return type == 'M' || type == 'G' || type == 'P' || (type == 'B' && dbf->panFieldSize[field] == 10);
}

// The block a memo column names: ten digits (blank for none) or, in Visual
// FoxPro, four bytes little-endian (0 for none).
qint64 MemoBlock(DBFHandle dbf, int record, int field)
{
    const char *raw = DBFReadTuple(dbf, record) + dbf->panFieldOffset[field];
    const int size = dbf->panFieldSize[field];
    if (size == 4)
        return qFromLittleEndian<quint32>(raw);
    bool ok = false;
    const qint64 block = QByteArray(raw, size).trimmed().toLongLong(&ok);
    return ok ? block : 0;
}

QVariant MemoValue(DBFHandle dbf, int record, int field, const TImpDbfMemos &memos, int codepage)
{
    const qint64 block = MemoBlock(dbf, record, field);
    if (block <= 0)
        return QVariant();
    bool binary = false;
    const QByteArray memo = memos.Read(block, &binary);
    if (binary || DBFGetNativeFieldType(dbf, field) != 'M')
        return memo;
    // A text holds no zero byte: what follows one is the block's padding.
    const qsizetype end = memo.indexOf('\0');
    return DecodeCodepage(end < 0 ? memo : memo.left(end), codepage);
}

QVariant DbfValue(DBFHandle dbf, int record, int field, DBFFieldType type, int codepage)
{
    if (DBFIsAttributeNULL(dbf, record, field))
        return QVariant();
    const QByteArray raw = QByteArray(DBFReadStringAttribute(dbf, record, field)).trimmed();
    switch (type) {
    case FTInteger:
    case FTDouble: {
        TBcd value;
        if (!TBcd::TryParse(QString::fromLatin1(raw), value))
            throw EImpQuelle(QStringLiteral("Satz %1: \"%2\" ist keine Zahl.").arg(record + 1).arg(QLatin1String(raw)));
        return QVariant::fromValue(value);
    }
    case FTDate:
        return QDate::fromString(QString::fromLatin1(raw), QStringLiteral("yyyyMMdd"));
    case FTLogical:
        return raw == "T" || raw == "t" || raw == "Y" || raw == "y" || raw == "J" || raw == "j";
    default:
        return DecodeCodepage(QByteArray(DBFReadStringAttribute(dbf, record, field)), codepage);
    }
}

} // namespace

TImpQuelle LeseDBaseQuelle(const QString &datei)
{
    TDbfHandle dbf(DBFOpen(QFile::encodeName(datei).constData(), "rb"));
    if (!dbf)
        throw EImpQuelle(QStringLiteral("Der Kopf der dBase-Datei ist ungültig."));
    const qint64 needed = qint64(dbf->nHeaderLength) + qint64(dbf->nRecords) * dbf->nRecordLength;
    if (QFileInfo(datei).size() < needed)
        throw EImpQuelle(QStringLiteral("Die dBase-Datei ist kürzer, als ihr Kopf angibt (%1 Sätze).")
                             .arg(dbf->nRecords));
    const int codepage = TableCodepage(*dbf);
    TImpQuelle quelle;
    const int fields = DBFGetFieldCount(dbf.get());
    QList<DBFFieldType> types;
    QList<bool> memo;
    for (int i = 0; i < fields; ++i) {
        char name[XBASE_FLDNAME_LEN_READ + 1] = {};
        types << DBFGetFieldInfo(dbf.get(), i, name, nullptr, nullptr);
        memo << IsMemoColumn(dbf.get(), i);
        quelle.Spalten << DecodeCodepage(QByteArray(name), codepage).trimmed();
    }
    std::optional<TImpDbfMemos> memos;
    if (memo.contains(true))
        memos.emplace(datei);
    for (int record = 0; record < DBFGetRecordCount(dbf.get()); ++record) {
        if (DBFIsRecordDeleted(dbf.get(), record))
            continue;
        QVariantList row;
        for (int i = 0; i < fields; ++i)
            row << (memo.at(i) ? MemoValue(dbf.get(), record, i, *memos, codepage)
                               : DbfValue(dbf.get(), record, i, types.at(i), codepage));
        quelle.Zeilen << row;
    }
    return quelle;
}
