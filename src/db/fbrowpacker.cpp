#include "db/fbrowpacker.h"

#include "db/recordarena.h"

#include <cstring>
#include <limits>

namespace {

// Offsets of 16 bits: a row as large as the client library's buffers can
// get beyond that is not packed.
using TPackedOffset = quint16;

bool PackerIsNull(const XSQLVAR &var)
{
    return (var.sqltype & 1) && var.sqlind && *var.sqlind < 0;
}

// The bytes of a fetched value that a reader needs.
size_t PackedBytes(const XSQLVAR &var)
{
    if ((var.sqltype & ~1) != SQL_VARYING)
        return size_t(var.sqllen);
    short length = 0;
    std::memcpy(&length, var.sqldata, sizeof length);
    return sizeof length + size_t(length);
}

} // namespace

TFBRowPacker::TFBRowPacker(const TFBSqlda &columns)
{
    FColumns.reserve(size_t(columns.Count()));
    for (int i = 0; i < columns.Count(); ++i)
        FColumns.push_back(columns.Var(i));
}

bool TFBRowPacker::CanPack(const TFBSqlda &columns)
{
    size_t largest = sizeof(TPackedOffset) * size_t(columns.Count());
    for (int i = 0; i < columns.Count(); ++i) {
        const XSQLVAR &var = columns.Var(i);
        if ((var.sqltype & ~1) == SQL_BLOB)
            return false;
        largest += size_t(var.sqllen) + ((var.sqltype & ~1) == SQL_VARYING ? 2 : 0);
    }
    return largest <= std::numeric_limits<TPackedOffset>::max();
}

const char *TFBRowPacker::Pack(const TFBSqlda &columns, TRecordArena &arena) const
{
    const int count = columns.Count();
    size_t size = sizeof(TPackedOffset) * size_t(count);
    for (int i = 0; i < count; ++i)
        if (!PackerIsNull(columns.Var(i)))
            size += PackedBytes(columns.Var(i));
    // Every value is read with memcpy: no alignment needed.
    char *record = arena.Allocate(size, 1);
    size_t offset = sizeof(TPackedOffset) * size_t(count);
    for (int i = 0; i < count; ++i) {
        const XSQLVAR &var = columns.Var(i);
        const TPackedOffset at = PackerIsNull(var) ? 0 : TPackedOffset(offset);
        std::memcpy(record + sizeof(TPackedOffset) * size_t(i), &at, sizeof at);
        if (at == 0)
            continue;
        const size_t bytes = PackedBytes(var);
        std::memcpy(record + offset, var.sqldata, bytes);
        offset += bytes;
    }
    return record;
}

namespace {

// Where column `index` of a packed record starts; 0: NULL.
TPackedOffset PackedAt(const char *record, int index)
{
    TPackedOffset at = 0;
    std::memcpy(&at, record + sizeof(TPackedOffset) * size_t(index), sizeof at);
    return at;
}

template <typename T>
qint64 PackedNumber(const char *data)
{
    T value;
    std::memcpy(&value, data, sizeof value);
    return qint64(value);
}

} // namespace

QVariant TFBRowPacker::Value(const char *record, int index) const
{
    const TPackedOffset at = PackedAt(record, index);
    if (at == 0)
        return {};
    return DecodeSqlValue(FColumns[size_t(index)], record + at, nullptr);
}

bool TFBRowPacker::Integer(const char *record, int index, qint64 &value, bool &isNull) const
{
    const XSQLVAR &var = FColumns[size_t(index)];
    if (var.sqlscale != 0)
        return false;
    const int type = var.sqltype & ~1;
    if (type != SQL_SHORT && type != SQL_LONG && type != SQL_INT64)
        return false;
    const TPackedOffset at = PackedAt(record, index);
    isNull = at == 0;
    if (isNull)
        return true;
    const char *data = record + at;
    value = type == SQL_SHORT  ? PackedNumber<short>(data)
            : type == SQL_LONG ? PackedNumber<ISC_LONG>(data)
                               : PackedNumber<ISC_INT64>(data);
    return true;
}

bool TFBRowPacker::Text(const char *record, int index, QString &value, bool &isNull) const
{
    const XSQLVAR &var = FColumns[size_t(index)];
    const int type = var.sqltype & ~1;
    if (type != SQL_VARYING && type != SQL_TEXT)
        return false;
    const TPackedOffset at = PackedAt(record, index);
    isNull = at == 0;
    if (!isNull)
        value = DecodeSqlText(var, record + at);
    return true;
}
