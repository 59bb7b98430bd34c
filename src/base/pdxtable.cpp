#include "base/pdxtable.h"

#include "base/bcd.h"
#include "base/codepage.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cstdlib>
#include <memory>
// pxlib's header declares its functions without C linkage.
extern "C" {
#include <paradox.h>
// pxlib's decryption of a memo file's bytes, exported but not declared in
// its header: chunks of 256 bytes, deciphered in place by the table's key.
void px_decrypt_mb_block(unsigned char *src, unsigned char *dest, unsigned long encryption, unsigned long size);
}

namespace {

constexpr char16_t kCp850High[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF,
    0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA,
    0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x00C0, 0x00A9, 0x2563, 0x2551, 0x2557,
    0x255D, 0x00A2, 0x00A5, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4, 0x00F0, 0x00D0, 0x00CA, 0x00CB,
    0x00C8, 0x0131, 0x00CD, 0x00CE, 0x00CF, 0x2518, 0x250C, 0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580,
    0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE, 0x00DE, 0x00DA, 0x00DB, 0x00D9,
    0x00FD, 0x00DD, 0x00AF, 0x00B4, 0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6, 0x00A7, 0x00F7, 0x00B8,
    0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0};

// Paradox dates count days from 1 January of year 1; pxlib's day numbers
// (SDN) start 1721425 days earlier.
constexpr long kSdnOffset = 1721425;

// The secondary indexes of the old products that the import steps name, by
// the columns they sort on.
const QHash<QString, QStringList> &NamedIndexes()
{
    static const QHash<QString, QStringList> indexes = {
        {QStringLiteral("KUNPREISART"), {QStringLiteral("Artikelnr")}},
        {QStringLiteral("SORTVON"), {QStringLiteral("Von")}},
    };
    return indexes;
}

quint32 LittleEndian32(const char *data)
{
    const auto *b = reinterpret_cast<const unsigned char *>(data);
    return quint32(b[0]) | quint32(b[1]) << 8 | quint32(b[2]) << 16 | quint32(b[3]) << 24;
}

// The ".MB" file of a table (deciphered when the table is encrypted): memos and binary columns that do not fit into
// the record. A column's last ten bytes say where: the offset (its low byte
// the entry of a block of small memos, 0xFF for a block of its own), the
// length and a modification number; the bytes before them hold the memo's
// start, or all of it when it fits.
struct TMemoFile {
    QByteArray Bytes;

    // The memo of a column; empty for none, a null array when it lies
    // outside the file.
    QByteArray Read(const char *data, int len) const
    {
        if (len < 10)
            return QByteArray();
        const quint32 offset = LittleEndian32(data + len - 10);
        const quint32 size = LittleEndian32(data + len - 6);
        // An empty memo is there, only empty; a null answer means a missing one.
        if (size == 0)
            return QByteArray("");
        if (size <= quint32(len - 10))
            return QByteArray(data, int(size));
        const qint64 block = offset & 0xFFFFFF00u;
        const int index = int(offset & 0xFF);
        qint64 start = 0;
        if (index == 0xFF) {
            start = block + 9; // a block of its own behind its header
        } else {
            const qint64 entry = block + 12 + qint64(index) * 5;
            if (entry + 5 > Bytes.size())
                return QByteArray();
            start = block + qint64(static_cast<unsigned char>(Bytes.at(entry))) * 16;
        }
        if (start < 0 || start + qint64(size) > Bytes.size())
            return QByteArray();
        return Bytes.mid(start, qint64(size));
    }
};

struct TPxErrors {
    QString Last;
};

void CollectError(pxdoc_t *, int, const char *msg, void *data)
{
    if (data && msg)
        static_cast<TPxErrors *>(data)->Last = QString::fromLocal8Bit(msg).trimmed();
}

struct TPxDocDeleter {
    void operator()(pxdoc_t *doc) const
    {
        PX_close(doc);
        PX_delete(doc);
    }
};

QDate DateOf(long days)
{
    int year = 0, month = 0, day = 0;
    PX_SdnToGregorian(days + kSdnOffset, &year, &month, &day);
    return QDate(year, month, day);
}

// A key value as an exact decimal: a decimal as it is, a whole number by its digits.
TBcd KeyDecimal(const QVariant &value)
{
    if (value.userType() == qMetaTypeId<TBcd>())
        return value.value<TBcd>();
    return TBcd::Parse(value.toString());
}

int CompareValues(const QVariant &a, const QVariant &b)
{
    if (!a.isValid() || !b.isValid())
        return int(a.isValid()) - int(b.isValid());
    if (a.userType() == QMetaType::QString && b.userType() == QMetaType::QString) {
        // Sorting compares texts most: without copies.
        const int c = static_cast<const QString *>(a.constData())
                          ->compare(*static_cast<const QString *>(b.constData()), Qt::CaseInsensitive);
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    if (a.userType() == QMetaType::QString || b.userType() == QMetaType::QString) {
        const int c = a.toString().compare(b.toString(), Qt::CaseInsensitive);
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    const QPartialOrdering order = QVariant::compare(a, b);
    if (order == QPartialOrdering::Less)
        return -1;
    if (order == QPartialOrdering::Greater)
        return 1;
    if (order == QPartialOrdering::Equivalent)
        return 0;
    // Mixed kinds (a decimal against an integer key): as exact decimals.
    const TBcd x = KeyDecimal(a), y = KeyDecimal(b);
    return x < y ? -1 : (x > y ? 1 : 0);
}

} // namespace

QString UnixPath(const QString &path)
{
    QString result = path;
    result.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return result;
}

QString FindFileNoCase(const QString &folder, const QString &fileName)
{
    const QString name = UnixPath(fileName).section(QLatin1Char('/'), -1);
    QDir dir(UnixPath(folder));
    if (name.isEmpty() || !dir.exists())
        return QString();
    if (QFileInfo::exists(dir.filePath(name)))
        return dir.filePath(name);
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden);
    for (const QString &entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    return QString();
}

QString DecodeCodepage(const QByteArray &bytes, int codepage)
{
    if (codepage != 850)
        return FromAnsi(bytes);
    QString text;
    text.reserve(bytes.size());
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        text.append(b < 128 ? QChar(b) : QChar(kCp850High[b - 128]));
    }
    return text;
}

QString TPdxTable::TableName() const
{
    return QFileInfo(FFilePath).completeBaseName();
}

void TPdxTable::Open(const QString &folder, const QString &fileName)
{
    Close();
    const QString shown = QDir::toNativeSeparators(QDir(UnixPath(folder)).filePath(UnixPath(fileName)));
    const QString table = QFileInfo(UnixPath(fileName)).completeBaseName();
    const QString path = FindFileNoCase(folder, fileName);
    if (path.isEmpty())
        throw EPdxError(QStringLiteral("Die Tabelle \"%1\" ist nicht vorhanden: \"%2\".").arg(table, shown));

    auto fail = [&](const QString &why) {
        return EPdxError(QStringLiteral("Die Tabelle \"%1\" lässt sich nicht lesen (\"%2\"): %3")
                             .arg(table, QDir::toNativeSeparators(path), why));
    };
    TPxErrors errors;
    std::unique_ptr<pxdoc_t, TPxDocDeleter> doc(PX_new3(CollectError, nullptr, nullptr, nullptr, &errors));
    if (!doc)
        throw fail(QStringLiteral("zu wenig Speicher"));
    PX_set_parameter(doc.get(), "warning", "false");
    if (PX_open_file(doc.get(), QFile::encodeName(path).constData()) < 0)
        throw fail(errors.Last.isEmpty() ? QStringLiteral("ungültiger Tabellenkopf") : errors.Last);
    const pxhead_t *head = doc->px_head;
    if (!head || head->px_numfields <= 0 || head->px_recordsize <= 0)
        throw fail(QStringLiteral("ungültiger Tabellenkopf"));
    // pxlib trusts the header's block count: a file cut short would be read
    // past its end.
    const qint64 needed = qint64(head->px_headersize) + qint64(head->px_fileblocks) * head->px_maxtablesize * 0x400;
    if (head->px_fileblocks > 0 && QFileInfo(path).size() < needed)
        throw fail(QStringLiteral("die Datei ist unvollständig"));

    FCodepage = head->px_doscodepage;
    FEncrypted = head->px_encryption != 0;
    FPrimaryKeyFields = head->px_primarykeyfields;
    pxfield_t *fields = PX_get_fields(doc.get());
    bool hasBlob = false;
    for (int i = 0; i < head->px_numfields; ++i) {
        FFieldNames.append(DecodeCodepage(QByteArray(fields[i].px_fname), FCodepage));
        const char type = fields[i].px_ftype;
        hasBlob = hasBlob || type == pxfMemoBLOb || type == pxfFmtMemoBLOb || type == pxfBLOb || type == pxfGraphic;
    }
    // pxlib's own reader of ".MB" files overruns its stack on the files it
    // writes itself: the memo file is read here (TMemoFile).
    TMemoFile memos;
    if (hasBlob) {
        const QString blobPath = FindFileNoCase(QFileInfo(path).absolutePath(), table + QStringLiteral(".MB"));
        if (!blobPath.isEmpty()) {
            QFile file(blobPath);
            if (!file.open(QIODevice::ReadOnly))
                throw fail(QStringLiteral("die Memodatei \"%1\" lässt sich nicht öffnen").arg(QDir::toNativeSeparators(blobPath)));
            memos.Bytes = file.readAll();
            // An encrypted table's memo file is enciphered as a whole, in
            // chunks of 256 bytes, with the key of the table's header (the
            // records come deciphered from pxlib already).
            if (FEncrypted && memos.Bytes.size() >= 256) {
                auto *bytes = reinterpret_cast<unsigned char *>(memos.Bytes.data());
                px_decrypt_mb_block(bytes, bytes, head->px_encryption,
                                    static_cast<unsigned long>(memos.Bytes.size() & ~qsizetype(0xFF)));
            }
        }
    }

    std::vector<char> record(size_t(head->px_recordsize));
    for (int r = 0; r < head->px_numrecords; ++r) {
        if (!PX_get_record(doc.get(), r, record.data()))
            throw fail(errors.Last.isEmpty() ? QStringLiteral("Datensatz %1 fehlt").arg(r + 1) : errors.Last);
        std::vector<QVariant> row(size_t(head->px_numfields));
        int offset = 0;
        for (int i = 0; i < head->px_numfields; ++i) {
            char *data = record.data() + offset;
            const int len = fields[i].px_flen;
            offset += len;
            QVariant &v = row[size_t(i)];
            switch (fields[i].px_ftype) {
            case pxfAlpha: {
                char *value = nullptr;
                if (PX_get_data_alpha(doc.get(), data, len, &value) > 0 && value) {
                    v = DecodeCodepage(QByteArray(value), FCodepage);
                    doc->free(doc.get(), value);
                }
                break;
            }
            case pxfDate: {
                long value = 0;
                // Day 0 is the empty date.
                if (PX_get_data_long(doc.get(), data, len, &value) > 0 && value > 0)
                    v = DateOf(value);
                break;
            }
            case pxfShort: {
                short value = 0;
                if (PX_get_data_short(doc.get(), data, len, &value) > 0)
                    v = int(value);
                break;
            }
            case pxfLong:
            case pxfAutoInc: {
                long value = 0;
                if (PX_get_data_long(doc.get(), data, len, &value) > 0)
                    v = int(value);
                break;
            }
            case pxfTime: {
                long value = 0;
                if (PX_get_data_long(doc.get(), data, len, &value) > 0)
                    v = QTime::fromMSecsSinceStartOfDay(int(value));
                break;
            }
            case pxfTimestamp: {
                double value = 0;
                if (PX_get_data_double(doc.get(), data, len, &value) > 0) {
                    const qint64 ms = qint64(value);
                    const long days = long(ms / 86400000);
                    v = QDateTime(DateOf(days - 1), QTime::fromMSecsSinceStartOfDay(int(ms % 86400000)));
                }
                break;
            }
            case pxfNumber:
            case pxfCurrency: {
                double value = 0;
                if (PX_get_data_double(doc.get(), data, len, &value) > 0)
                    v = QVariant::fromValue(TBcd::FromDouble(value, 15));
                break;
            }
            case pxfBCD: {
                char *value = nullptr;
                if (PX_get_data_bcd(doc.get(), reinterpret_cast<unsigned char *>(data), fields[i].px_fdc, &value) > 0
                    && value) {
                    v = QVariant::fromValue(TBcd::Parse(QString::fromLatin1(value).trimmed()));
                    doc->free(doc.get(), value);
                }
                break;
            }
            case pxfLogical: {
                char value = 0;
                if (PX_get_data_byte(doc.get(), data, len, &value) > 0)
                    v = value != 0;
                break;
            }
            case pxfMemoBLOb:
            case pxfFmtMemoBLOb:
            case pxfBLOb:
            case pxfGraphic: {
                const QByteArray bytes = memos.Read(data, len);
                if (bytes.isNull())
                    throw fail(QStringLiteral("ein Memo fehlt in der Memodatei"));
                const char type = fields[i].px_ftype;
                if (!bytes.isEmpty())
                    v = type == pxfMemoBLOb || type == pxfFmtMemoBLOb ? QVariant(DecodeCodepage(bytes, FCodepage))
                                                                     : QVariant(bytes);
                break;
            }
            default: {
                char *value = nullptr;
                if (PX_get_data_bytes(doc.get(), data, len, &value) > 0 && value) {
                    v = QByteArray(value, len);
                    doc->free(doc.get(), value);
                }
                break;
            }
            }
        }
        FRows.push_back(std::move(row));
    }
    FFilePath = path;
    FActive = true;
    SetIndexFieldNames({});
}

void TPdxTable::Close()
{
    FActive = false;
    FFilePath.clear();
    FFieldNames.clear();
    FRows.clear();
    FOrdered.clear();
    FView.clear();
    FIndexFields.clear();
    FIndexColumns.clear();
    FIndexTypes.clear();
    FPos = 0;
    FCodepage = 0;
    FEncrypted = false;
    FPrimaryKeyFields = 0;
}

int TPdxTable::FindField(const QString &name) const
{
    for (int i = 0; i < FFieldNames.size(); ++i)
        if (FFieldNames.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

void TPdxTable::FieldRequired(int field) const
{
    if (field < 0 || field >= FFieldNames.size())
        throw EPdxError(QStringLiteral("Die Tabelle \"%1\" hat keine solche Spalte (\"%2\").")
                            .arg(TableName(), QDir::toNativeSeparators(FFilePath)));
}

QVariant TPdxTable::Value(int field) const
{
    FieldRequired(field);
    if (Eof())
        throw EPdxError(QStringLiteral("Die Tabelle \"%1\" steht auf keinem Datensatz (\"%2\").")
                            .arg(TableName(), QDir::toNativeSeparators(FFilePath)));
    return FRows[size_t(FView[size_t(FPos)])][size_t(field)];
}

QVariant TPdxTable::Value(const QString &field) const
{
    const int index = FindField(field);
    if (index < 0)
        throw EPdxError(QStringLiteral("Die Tabelle \"%1\" hat keine Spalte \"%2\" (\"%3\").")
                            .arg(TableName(), field, QDir::toNativeSeparators(FFilePath)));
    return Value(index);
}

QString TPdxTable::AsString(const QString &field) const
{
    const QVariant v = Value(field);
    if (v.userType() == qMetaTypeId<TBcd>())
        return v.value<TBcd>().ToString();
    return v.toString();
}

void TPdxTable::SetIndexName(const QString &name)
{
    if (name.trimmed().isEmpty()) {
        SetIndexFieldNames({});
        return;
    }
    const auto it = NamedIndexes().constFind(name.trimmed().toUpper());
    if (it == NamedIndexes().constEnd())
        throw EPdxError(QStringLiteral("Die Tabelle \"%1\" hat keinen Index \"%2\" (\"%3\").")
                            .arg(TableName(), name, QDir::toNativeSeparators(FFilePath)));
    SetIndexFieldNames(*it);
}

void TPdxTable::SetIndexFieldNames(const QStringList &fields)
{
    FIndexColumns.clear();
    FIndexFields.clear();
    if (fields.isEmpty()) {
        for (int i = 0; i < FPrimaryKeyFields && i < FFieldNames.size(); ++i) {
            FIndexColumns.push_back(i);
            FIndexFields.append(FFieldNames.at(i));
        }
    } else {
        for (const QString &field : fields) {
            const int index = FindField(field);
            if (index < 0)
                throw EPdxError(QStringLiteral("Die Tabelle \"%1\" hat keine Spalte \"%2\" (\"%3\").")
                                    .arg(TableName(), field, QDir::toNativeSeparators(FFilePath)));
            FIndexColumns.push_back(index);
            FIndexFields.append(FFieldNames.at(index));
        }
        // Rows equal in a secondary index follow the primary key, as the
        // index holds it.
        for (int i = 0; i < FPrimaryKeyFields && i < FFieldNames.size(); ++i)
            if (std::find(FIndexColumns.begin(), FIndexColumns.end(), i) == FIndexColumns.end())
                FIndexColumns.push_back(i);
    }
    Reorder();
}

void TPdxTable::Reorder()
{
    FOrdered.resize(FRows.size());
    for (size_t i = 0; i < FRows.size(); ++i)
        FOrdered[i] = int(i);
    std::stable_sort(FOrdered.begin(), FOrdered.end(), [this](int a, int b) {
        for (const int column : FIndexColumns) {
            const int c = CompareValues(FRows[size_t(a)][size_t(column)], FRows[size_t(b)][size_t(column)]);
            if (c != 0)
                return c < 0;
        }
        return false;
    });
    // The type the values of each index column share (0: all empty, -1:
    // mixed), for the binary search of KeyInOrder.
    FIndexTypes.assign(FIndexColumns.size(), 0);
    for (size_t i = 0; i < FIndexColumns.size(); ++i)
        for (const auto &row : FRows) {
            const QVariant &value = row[size_t(FIndexColumns[i])];
            if (!value.isValid() || FIndexTypes[i] == value.userType())
                continue;
            FIndexTypes[i] = FIndexTypes[i] == 0 ? value.userType() : -1;
            if (FIndexTypes[i] < 0)
                break;
        }
    CancelRange();
}

bool TPdxTable::KeyInOrder(const QVariantList &key) const
{
    for (int i = 0; i < key.size() && i < int(FIndexTypes.size()); ++i) {
        const int type = FIndexTypes[size_t(i)];
        if (key.at(i).isValid() && type != 0 && key.at(i).userType() != type)
            return false;
    }
    return true;
}

int TPdxTable::CompareKey(const std::vector<QVariant> &row, const QVariantList &key) const
{
    for (int i = 0; i < key.size() && i < int(FIndexColumns.size()); ++i) {
        const int c = CompareValues(row[size_t(FIndexColumns[size_t(i)])], key.at(i));
        if (c != 0)
            return c;
    }
    return 0;
}

void TPdxTable::SetRange(const QVariantList &start, const QVariantList &end)
{
    FView.clear();
    FPos = 0;
    // A step sets a range per row of another table: a scan of the whole
    // table each time would make it quadratic.
    if (KeyInOrder(start) && KeyInOrder(end)) {
        const auto first = std::partition_point(FOrdered.begin(), FOrdered.end(), [&](int r) {
            return CompareKey(FRows[size_t(r)], start) < 0;
        });
        const auto last = std::partition_point(first, FOrdered.end(), [&](int r) {
            return CompareKey(FRows[size_t(r)], end) <= 0;
        });
        FView.assign(first, last);
        return;
    }
    for (const int r : FOrdered) {
        const auto &row = FRows[size_t(r)];
        if (CompareKey(row, start) >= 0 && CompareKey(row, end) <= 0)
            FView.push_back(r);
    }
    FPos = 0;
}

void TPdxTable::CancelRange()
{
    FView = FOrdered;
    FPos = 0;
}

bool TPdxTable::FindKey(const QVariantList &key)
{
    if (KeyInOrder(key)) {
        const auto found = std::partition_point(FView.begin(), FView.end(), [&](int r) {
            return CompareKey(FRows[size_t(r)], key) < 0;
        });
        if (found == FView.end() || CompareKey(FRows[size_t(*found)], key) != 0)
            return false;
        FPos = int(found - FView.begin());
        return true;
    }
    for (int i = 0; i < int(FView.size()); ++i)
        if (CompareKey(FRows[size_t(FView[size_t(i)])], key) == 0) {
            FPos = i;
            return true;
        }
    return false;
}
