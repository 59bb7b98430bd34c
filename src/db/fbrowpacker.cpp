#include "db/fbrowpacker.h"

#include "db/recordarena.h"

#include <cstring>

namespace {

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
    for (int i = 0; i < columns.Count(); ++i)
        if ((columns.Var(i).sqltype & ~1) == SQL_BLOB)
            return false;
    return true;
}

const char *TFBRowPacker::Pack(const TFBSqlda &columns, TRecordArena &arena) const
{
    const int count = columns.Count();
    size_t size = sizeof(quint32) * size_t(count);
    for (int i = 0; i < count; ++i)
        if (!PackerIsNull(columns.Var(i)))
            size += PackedBytes(columns.Var(i));
    char *record = arena.Allocate(size);
    quint32 offset = quint32(sizeof(quint32) * size_t(count));
    for (int i = 0; i < count; ++i) {
        const XSQLVAR &var = columns.Var(i);
        const quint32 at = PackerIsNull(var) ? 0 : offset;
        std::memcpy(record + sizeof(quint32) * size_t(i), &at, sizeof at);
        if (at == 0)
            continue;
        const size_t bytes = PackedBytes(var);
        std::memcpy(record + offset, var.sqldata, bytes);
        offset += quint32(bytes);
    }
    return record;
}

QVariant TFBRowPacker::Value(const char *record, int index) const
{
    quint32 at = 0;
    std::memcpy(&at, record + sizeof(quint32) * size_t(index), sizeof at);
    if (at == 0)
        return {};
    return DecodeSqlValue(FColumns[size_t(index)], record + at, nullptr);
}
