/*
 * Packs a row of QVariants into one block of bytes and reads single columns back from it. Pack
 * works in two passes: PackingPlan chooses a kind and a byte count for the values, then, once the
 * total is known to fit, WritePacked fills a block taken from the arena. Value rebuilds a QVariant
 * from the kind byte, while Direct hands out integers, texts, decimals and time stamps without
 * one. Plan, writer and readers must agree on the layout of a kind; a change to one of them needs
 * the same change in the others.
 */
#include "db/valuerowpacker.h"

#include "db/recordarena.h"

#include <QDateTime>
#include <cstring>
#include <limits>

namespace {

using TValueOffset = quint16;

// The kind byte in front of each value.
enum TPackedKind : quint8 {
    // Counting starts at 1 because kind 0 in a plan means that the value cannot be packed.
    pkInt32 = 1,
    pkInt64,
    pkBool,
    pkDouble,
    pkDecimal,     // scale (1 byte), mantissa (8 bytes)
    pkWideDecimal, // scale (1 byte), mantissa (16 bytes)
    pkTimeStamp,   // the seven parts of TSQLTimeStamp
    pkDate,        // Julian day (8 bytes)
    pkTime,        // milliseconds of the day (4 bytes)
    pkLocalDateTime, // Julian day, milliseconds of the day
    pkUtcDateTime,
    pkLatin1,      // length (2 bytes), one byte a character
    pkUtf16,       // length (2 bytes), two bytes a character
    pkNullText,    // a QString that is null, not empty
    pkBytes,       // length (2 bytes), the bytes
    pkNullBytes,
    pkTypedNull,   // a value of a type without content: the type's id (4 bytes)
};

// 8 bytes for the day and 4 for the milliseconds, 12 in all, as PutPackedDateTime writes them.
constexpr size_t kPackedDateTimeBytes = sizeof(qint64) + sizeof(qint32);

bool FitsLatin1(const QString &text)
{
    for (const QChar c : text)
        if (c.unicode() > 0xFF)
            return false;
    return true;
}

// How a value is kept: its kind and the bytes after the kind byte; kind 0
// when the packer does not keep such a value.
struct TPackedPlan {
    TPackedKind Kind = TPackedKind(0);
    size_t Bytes = 0;
};

// Decides without writing, so that Pack can still refuse the row. Pack sorts out invalid values
// beforehand: isNull() holds for them too, and they would end up as pkTypedNull instead of offset
// 0.
TPackedPlan PackingPlan(const QVariant &value)
{
    const QMetaType type = value.metaType();
    // In Qt 6 this does not look into the value: a variant holding a null QString is not null
    // itself and goes on to the QString case, where it becomes pkNullText.
    if (value.isNull())
        return {pkTypedNull, sizeof(qint32)};
    switch (type.id()) {
    case QMetaType::Int:
        return {pkInt32, sizeof(qint32)};
    case QMetaType::LongLong:
        return {pkInt64, sizeof(qint64)};
    case QMetaType::Bool:
        return {pkBool, 1};
    case QMetaType::Double:
        return {pkDouble, sizeof(double)};
    case QMetaType::QString: {
        const QString *text = static_cast<const QString *>(value.constData());
        if (text->isNull())
            return {pkNullText, 0};
        // The length is not limited here. A text of 70,000 characters gets a plan as well, and the
        // size check in Pack then refuses the row before the length is cut to 16 bits.
        return FitsLatin1(*text) ? TPackedPlan{pkLatin1, sizeof(quint16) + size_t(text->size())}
                               : TPackedPlan{pkUtf16, sizeof(quint16) + 2 * size_t(text->size())};
    }
    case QMetaType::QByteArray: {
        const QByteArray *bytes = static_cast<const QByteArray *>(value.constData());
        return bytes->isNull() ? TPackedPlan{pkNullBytes, 0} : TPackedPlan{pkBytes, sizeof(quint16) + size_t(bytes->size())};
    }
    case QMetaType::QDate:
        // An invalid date gives kind 0, which makes Pack refuse the whole row, not just this
        // column. Invalid times and date-times do the same.
        return value.toDate().isValid() ? TPackedPlan{pkDate, sizeof(qint64)} : TPackedPlan{};
    case QMetaType::QTime:
        return value.toTime().isValid() ? TPackedPlan{pkTime, sizeof(qint32)} : TPackedPlan{};
    case QMetaType::QDateTime: {
        const QDateTime *stamp = static_cast<const QDateTime *>(value.constData());
        if (!stamp->isValid())
            return {};
        if (stamp->timeSpec() == Qt::LocalTime)
            return {pkLocalDateTime, kPackedDateTimeBytes};
        if (stamp->timeSpec() == Qt::UTC)
            return {pkUtcDateTime, kPackedDateTimeBytes};
        // The packed form has no place for a UTC offset or a time zone, so such a stamp is refused
        // rather than kept without it.
        return {};
    }
    default:
        break;
    }
    // The program's own types have no constant type id that could serve as a case label, so they
    // are compared after the switch.
    if (type == QMetaType::fromType<TBcd>()) {
        const __int128 mantissa = static_cast<const TBcd *>(value.constData())->Mantissa();
        // A mantissa of 12345 takes 1 + 8 bytes; one above 9223372036854775807 needs the wide form
        // with 1 + 16.
        const bool narrow = mantissa >= std::numeric_limits<qint64>::min() && mantissa <= std::numeric_limits<qint64>::max();
        return narrow ? TPackedPlan{pkDecimal, 1 + sizeof(qint64)} : TPackedPlan{pkWideDecimal, 1 + sizeof(__int128)};
    }
    // The struct is copied byte for byte, so TSQLTimeStamp has to stay trivially copyable.
    if (type == QMetaType::fromType<TSQLTimeStamp>())
        return {pkTimeStamp, sizeof(TSQLTimeStamp)};
    return {};
}

// Writes as many bytes as T has and returns the position behind them. The casts at the calls
// therefore fix the width in the record; leaving one out can shift what follows.
template <typename T>
char *PutPacked(char *to, const T &value)
{
    std::memcpy(to, &value, sizeof value);
    return to + sizeof value;
}

template <typename T>
T GetPacked(const char *from)
{
    T value;
    std::memcpy(&value, from, sizeof value);
    return value;
}

void PutPackedDateTime(char *to, const QDateTime &stamp)
{
    // The inner call writes the day and returns the place for the milliseconds; GetPackedDateTime
    // expects them in this order.
    PutPacked(PutPacked(to, qint64(stamp.date().toJulianDay())), qint32(stamp.time().msecsSinceStartOfDay()));
}

QDateTime GetPackedDateTime(const char *from, Qt::TimeSpec spec)
{
    return QDateTime(QDate::fromJulianDay(GetPacked<qint64>(from)),
                     QTime::fromMSecsSinceStartOfDay(GetPacked<qint32>(from + sizeof(qint64))), spec);
}

// Must write exactly plan.Bytes after the kind byte, because Pack places the next value by that
// count and nothing checks it here.
void WritePacked(char *to, const TPackedPlan &plan, const QVariant &value)
{
    *to++ = char(plan.Kind);
    switch (plan.Kind) {
    case pkInt32: PutPacked(to, qint32(value.toInt())); break;
    case pkInt64: PutPacked(to, qint64(value.toLongLong())); break;
    case pkBool: *to = value.toBool() ? 1 : 0; break;
    case pkDouble: PutPacked(to, value.toDouble()); break;
    case pkDecimal:
    case pkWideDecimal: {
        const TBcd *bcd = static_cast<const TBcd *>(value.constData());
        to = PutPacked(to, qint8(bcd->Scale()));
        if (plan.Kind == pkDecimal)
            PutPacked(to, qint64(bcd->Mantissa()));
        else
            PutPacked(to, bcd->Mantissa());
        break;
    }
    case pkTimeStamp: PutPacked(to, *static_cast<const TSQLTimeStamp *>(value.constData())); break;
    case pkDate: PutPacked(to, qint64(value.toDate().toJulianDay())); break;
    case pkTime: PutPacked(to, qint32(value.toTime().msecsSinceStartOfDay())); break;
    case pkLocalDateTime:
    case pkUtcDateTime: PutPackedDateTime(to, *static_cast<const QDateTime *>(value.constData())); break;
    case pkLatin1: {
        const QString *text = static_cast<const QString *>(value.constData());
        to = PutPacked(to, quint16(text->size()));
        // The cast loses nothing: pkLatin1 is chosen when no character lies above 0xFF.
        for (const QChar c : *text)
            *to++ = char(c.unicode());
        break;
    }
    case pkUtf16: {
        const QString *text = static_cast<const QString *>(value.constData());
        to = PutPacked(to, quint16(text->size()));
        std::memcpy(to, text->utf16(), 2 * size_t(text->size()));
        break;
    }
    case pkBytes: {
        const QByteArray *bytes = static_cast<const QByteArray *>(value.constData());
        to = PutPacked(to, quint16(bytes->size()));
        std::memcpy(to, bytes->constData(), size_t(bytes->size()));
        break;
    }
    // The type id is enough for Value to build a null QVariant of the same type again.
    case pkTypedNull: PutPacked(to, qint32(value.metaType().id())); break;
    case pkNullText:
    case pkNullBytes: break;
    }
}

// Where column `index` of a record starts; 0: NULL.
TValueOffset ValueOffsetOf(const char *record, int index)
{
    return GetPacked<TValueOffset>(record + sizeof(TValueOffset) * size_t(index));
}

// Keeps null and empty apart: an empty text is stored as pkLatin1 with length 0 and comes back
// empty but not null, while pkNullText gives a null QString.
QString PackedText(TPackedKind kind, const char *data)
{
    if (kind == pkNullText)
        return {};
    const quint16 length = GetPacked<quint16>(data);
    data += sizeof length;
    if (kind == pkLatin1)
        return QString::fromLatin1(data, length);
    QString text(length, Qt::Uninitialized);
    std::memcpy(text.data(), data, 2 * size_t(length));
    return text;
}

TBcd PackedDecimal(TPackedKind kind, const char *data)
{
    const int scale = GetPacked<qint8>(data);
    // The mantissa follows the one-byte scale directly and may lie at an odd address, which is why
    // it is copied out and not read through a pointer.
    const __int128 mantissa = kind == pkDecimal ? __int128(GetPacked<qint64>(data + 1)) : GetPacked<__int128>(data + 1);
    return TBcd::FromScaled(mantissa, scale);
}

} // namespace

TValueRowPacker::TValueRowPacker(std::vector<TFieldDef> columns) : FColumns(std::move(columns)) {}

// Nothing is taken from the arena until the whole row is known to fit, so a refused row leaves no
// bytes behind. Columns beyond the end of `values` are stored as NULL.
const char *TValueRowPacker::Pack(const std::vector<QVariant> &values, TRecordArena &arena) const
{
    const size_t count = std::min(values.size(), FColumns.size());
    if (values.size() > FColumns.size())
        return nullptr; // more than the columns: nothing to keep them by
    // Small rows plan on the stack; a row has as many plans as columns.
    TPackedPlan stackPlans[256];
    std::vector<TPackedPlan> heapPlans;
    TPackedPlan *plans = stackPlans;
    if (count > std::size(stackPlans)) {
        heapPlans.resize(count);
        plans = heapPlans.data();
    }
    // The offset table covers all columns, also those without a value. A value therefore starts
    // behind at least one 2-byte entry, and offset 0 stays free to mean NULL.
    size_t size = sizeof(TValueOffset) * FColumns.size();
    for (size_t i = 0; i < count; ++i) {
        // A NULL of this sort costs just its table entry; a null variant with a type takes 5 bytes
        // more.
        if (!values[i].isValid()) {
            plans[i] = {};
            continue;
        }
        plans[i] = PackingPlan(values[i]);
        if (plans[i].Kind == 0)
            return nullptr;
        size += 1 + plans[i].Bytes;
    }
    // With the total at 65535 or less, the offsets and the 16-bit lengths inside the values fit
    // too.
    if (size > std::numeric_limits<TValueOffset>::max())
        return nullptr;
    // Every value is read with memcpy: no alignment needed.
    char *record = arena.Allocate(size, 1);
    // Example with three columns holding the int 7, an invalid value and "Ab": the table takes 6
    // bytes, the int starts at 6 and takes 1 + 4, the second offset is 0, and the text starts at
    // 11 and takes 1 + 2 + 2, which makes 16 bytes.
    size_t offset = sizeof(TValueOffset) * FColumns.size();
    for (size_t i = 0; i < FColumns.size(); ++i) {
        // The same test as in the first pass; if the two differed, the offsets would run past the
        // size allocated.
        const bool held = i < count && values[i].isValid();
        PutPacked(record + sizeof(TValueOffset) * i, TValueOffset(held ? offset : 0));
        if (!held)
            continue;
        WritePacked(record + offset, plans[i], values[i]);
        offset += 1 + plans[i].Bytes;
    }
    return record;
}

// The index is not checked against the columns; the caller must keep it in range, as a wrong one
// reads foreign bytes as an offset.
QVariant TValueRowPacker::Value(const char *record, int index) const
{
    const TValueOffset at = ValueOffsetOf(record, index);
    if (at == 0)
        return {};
    const auto kind = TPackedKind(quint8(record[at]));
    const char *data = record + at + 1;
    switch (kind) {
    case pkInt32: return GetPacked<qint32>(data);
    case pkInt64: return qlonglong(GetPacked<qint64>(data));
    case pkBool: return *data != 0;
    case pkDouble: return GetPacked<double>(data);
    case pkDecimal:
    case pkWideDecimal: return QVariant::fromValue(PackedDecimal(kind, data));
    case pkTimeStamp: return QVariant::fromValue(GetPacked<TSQLTimeStamp>(data));
    case pkDate: return QDate::fromJulianDay(GetPacked<qint64>(data));
    case pkTime: return QTime::fromMSecsSinceStartOfDay(GetPacked<qint32>(data));
    case pkLocalDateTime: return GetPackedDateTime(data, Qt::LocalTime);
    case pkUtcDateTime: return GetPackedDateTime(data, Qt::UTC);
    case pkLatin1:
    case pkUtf16:
    case pkNullText: return PackedText(kind, data);
    case pkBytes: return QByteArray(data + sizeof(quint16), GetPacked<quint16>(data));
    case pkNullBytes: return QByteArray();
    case pkTypedNull: return QVariant(QMetaType(GetPacked<qint32>(data)));
    }
    // Reached when the kind byte is none of those above.
    return {};
}

// The caller sets value.Kind before the call. Stored kinds are not converted into one another
// beyond widening an int to 64 bits: a double asked for as Integer gives false. A pkTypedNull
// gives false for all four kinds, although it has an offset.
bool TValueRowPacker::Direct(const char *record, int index, TDirectValue &value) const
{
    const TValueOffset at = ValueOffsetOf(record, index);
    if (at == 0) {
        // NULL reads as NULL in every kind the column's type gives.
        const TFieldType type = FColumns[size_t(index)].DataType;
        switch (value.Kind) {
        case TDirectValue::TKind::Integer:
            value.IsNull = type == TFieldType::ftSmallint || type == TFieldType::ftInteger || type == TFieldType::ftLargeint;
            break;
        case TDirectValue::TKind::Text:
            value.IsNull = type == TFieldType::ftString || type == TFieldType::ftFixedChar;
            break;
        case TDirectValue::TKind::Decimal:
            value.IsNull = type == TFieldType::ftBCD || type == TFieldType::ftFMTBcd;
            break;
        case TDirectValue::TKind::TimeStamp:
            value.IsNull = type == TFieldType::ftTimeStamp;
            break;
        }
        // IsNull doubles as the result: a NULL in a column whose type does not match the requested
        // kind is not answered here.
        return value.IsNull;
    }
    const auto kind = TPackedKind(quint8(record[at]));
    const char *data = record + at + 1;
    value.IsNull = false;
    switch (value.Kind) {
    case TDirectValue::TKind::Integer:
        if (kind != pkInt32 && kind != pkInt64)
            return false;
        value.Integer = kind == pkInt32 ? qint64(GetPacked<qint32>(data)) : GetPacked<qint64>(data);
        return true;
    case TDirectValue::TKind::Text:
        if (kind != pkLatin1 && kind != pkUtf16 && kind != pkNullText)
            return false;
        // A null QString counts as a text: IsNull stays false and Text becomes null.
        value.Text = PackedText(kind, data);
        return true;
    case TDirectValue::TKind::Decimal:
        if (kind != pkDecimal && kind != pkWideDecimal)
            return false;
        value.Decimal = PackedDecimal(kind, data);
        return true;
    case TDirectValue::TKind::TimeStamp:
        // Dates and QDateTime values have kinds of their own and are left to Value.
        if (kind != pkTimeStamp)
            return false;
        value.TimeStamp = GetPacked<TSQLTimeStamp>(data);
        return true;
    }
    return false;
}
