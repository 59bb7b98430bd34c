#include "base/pdxtable.h"

#include "base/bcd.h"
#include "base/codepage.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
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

// Paradox dates count days from 1 January of year 1; pxlib's day numbers
// (SDN) start 1721425 days earlier.
constexpr long kSdnOffset = 1721425;
constexpr qint64 kMsPerDay = 86400000;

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

// A moment: milliseconds since the start of day 0 of the date count, so
// that its whole days are a date's day number. The tables hold the wall
// clock without a zone: it is kept in UTC, where no clock change of the
// local zone voids the hour it skips or doubles the hour it repeats.
QDateTime TimestampOf(double value)
{
    const qint64 ms = qint64(std::llround(value));
    const long days = long(ms / kMsPerDay);
    if (days <= 0)
        return QDateTime();
    return QDateTime(DateOf(days), QTime::fromMSecsSinceStartOfDay(int(ms % kMsPerDay)), Qt::UTC);
}

// A field whose bytes are all zero is empty, whatever its type (pxlib would
// read an empty Long Integer as its smallest value).
bool EmptyField(const char *data, int len)
{
    return std::all_of(data, data + len, [](char c) { return c == 0; });
}

// The values of the fields of one table's records.
struct TFieldReader {
    pxdoc_t *Doc;
    const TMemoFile &Memos;
    int Codepage;

    // The value of a field, invalid when it is empty; false when its memo
    // lies outside the memo file.
    bool Read(const pxfield_t &field, char *data, QVariant &value) const
    {
        if (EmptyField(data, field.px_flen))
            return true;
        switch (field.px_ftype) {
        case pxfAlpha: value = Text(data, field.px_flen); break;
        case pxfDate:
            if (const long days = Long(data, field.px_flen); days > 0)
                value = DateOf(days);
            break;
        case pxfShort: {
            short number = 0;
            if (PX_get_data_short(Doc, data, field.px_flen, &number) > 0)
                value = int(number);
            break;
        }
        case pxfLong:
        case pxfAutoInc: value = int(Long(data, field.px_flen)); break;
        case pxfTime:
            if (const QTime time = QTime::fromMSecsSinceStartOfDay(int(Long(data, field.px_flen))); time.isValid())
                value = time;
            break;
        case pxfTimestamp:
            if (const QDateTime moment = TimestampOf(Double(data, field.px_flen)); moment.isValid())
                value = moment;
            break;
        case pxfNumber:
        case pxfCurrency: value = QVariant::fromValue(TBcd::FromDouble(Double(data, field.px_flen), 15)); break;
        case pxfBCD: value = Bcd(data, field.px_fdc); break;
        case pxfLogical: {
            char flag = 0;
            if (PX_get_data_byte(Doc, data, field.px_flen, &flag) > 0)
                value = flag != 0;
            break;
        }
        case pxfMemoBLOb:
        case pxfFmtMemoBLOb:
        case pxfBLOb:
        case pxfGraphic: return Blob(field, data, value);
        default: value = Bytes(data, field.px_flen); break;
        }
        return true;
    }

private:
    long Long(char *data, int len) const
    {
        long number = 0;
        PX_get_data_long(Doc, data, len, &number);
        return number;
    }
    double Double(char *data, int len) const
    {
        double number = 0;
        PX_get_data_double(Doc, data, len, &number);
        return number;
    }
    QVariant Text(char *data, int len) const
    {
        char *bytes = nullptr;
        if (PX_get_data_alpha(Doc, data, len, &bytes) <= 0 || !bytes)
            return QVariant();
        const QString text = DecodeCodepage(QByteArray(bytes), Codepage);
        Doc->free(Doc, bytes);
        return text;
    }
    QVariant Bcd(char *data, int decimals) const
    {
        char *digits = nullptr;
        if (PX_get_data_bcd(Doc, reinterpret_cast<unsigned char *>(data), decimals, &digits) <= 0 || !digits)
            return QVariant();
        const TBcd number = TBcd::Parse(QString::fromLatin1(digits).trimmed());
        Doc->free(Doc, digits);
        return QVariant::fromValue(number);
    }
    QVariant Bytes(char *data, int len) const
    {
        char *bytes = nullptr;
        if (PX_get_data_bytes(Doc, data, len, &bytes) <= 0 || !bytes)
            return QVariant();
        const QByteArray copy(bytes, len);
        Doc->free(Doc, bytes);
        return copy;
    }
    bool Blob(const pxfield_t &field, const char *data, QVariant &value) const
    {
        const QByteArray bytes = Memos.Read(data, field.px_flen);
        if (bytes.isNull())
            return false;
        const bool memo = field.px_ftype == pxfMemoBLOb || field.px_ftype == pxfFmtMemoBLOb;
        if (!bytes.isEmpty())
            value = memo ? QVariant(DecodeCodepage(bytes, Codepage)) : QVariant(bytes);
        return true;
    }
};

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
    // Guessing a code page would store every letter beyond ASCII wrongly.
    if (!CodepageKnown(FCodepage))
        throw fail(QStringLiteral("die Codepage %1 ist unbekannt").arg(FCodepage));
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

    const TFieldReader reader{doc.get(), memos, FCodepage};
    std::vector<char> record(size_t(head->px_recordsize));
    for (int r = 0; r < head->px_numrecords; ++r) {
        if (!PX_get_record(doc.get(), r, record.data()))
            throw fail(errors.Last.isEmpty() ? QStringLiteral("Datensatz %1 fehlt").arg(r + 1) : errors.Last);
        std::vector<QVariant> row(size_t(head->px_numfields));
        int offset = 0;
        for (int i = 0; i < head->px_numfields; ++i) {
            if (!reader.Read(fields[i], record.data() + offset, row[size_t(i)]))
                throw fail(QStringLiteral("ein Memo fehlt in der Memodatei"));
            offset += fields[i].px_flen;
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

void TPdxTable::SetIndexFieldNamesWhenUnkeyed(const QStringList &fields)
{
    if (FPrimaryKeyFields < fields.size())
        SetIndexFieldNames(fields);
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

void TPdxTable::KeyFitsOrder(const QVariantList &key) const
{
    if (key.size() > qsizetype(FIndexColumns.size()))
        throw EPdxError(QStringLiteral("Die Tabelle \"%1\" hat keinen Schlüssel aus %2 Spalten, nach dem sie gesucht "
                                       "werden kann (\"%3\").")
                            .arg(TableName())
                            .arg(key.size())
                            .arg(QDir::toNativeSeparators(FFilePath)));
}

void TPdxTable::SetRange(const QVariantList &start, const QVariantList &end)
{
    KeyFitsOrder(start);
    KeyFitsOrder(end);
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
    KeyFitsOrder(key);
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
