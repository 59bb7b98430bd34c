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

bool PackerIsBlob(const XSQLVAR &var)
{
    return (var.sqltype & ~1) == SQL_BLOB;
}

// The record's size and the column offsets before the values.
size_t PackedHeader(size_t columns)
{
    return sizeof(TPackedOffset) * (columns + 1);
}

// The bytes of a VARCHAR value: its length and as many characters.
size_t VaryingBytes(const char *data)
{
    short length = 0;
    std::memcpy(&length, data, sizeof length);
    return sizeof length + size_t(length);
}

// The bytes of a fetched value that a reader needs (not of a blob); the
// column's kind worked out once per cursor.
size_t PackedBytes(const XSQLVAR &var, bool varying)
{
    return varying ? VaryingBytes(var.sqldata) : size_t(var.sqllen);
}

// A short text copied in words, the last one overlapping the one before.
// On processors with AVX-512 the C library's copy uses those registers, and
// the client library's next fetch call (plain SSE code) then stalls: about
// a tenth of the time of a fetch of many rows, gone with the library's
// AVX-512 copy switched off or with this one. Long values are rare and
// dearer to copy word by word: those go through the library.
void CopyInWords(char *to, const char *from, size_t bytes)
{
    if (bytes >= 8) {
        for (size_t at = 0; at + 8 < bytes; at += 8)
            std::memcpy(to + at, from + at, 8);
        std::memcpy(to + bytes - 8, from + bytes - 8, 8);
    } else if (bytes >= 4) {
        std::memcpy(to, from, 4);
        std::memcpy(to + bytes - 4, from + bytes - 4, 4);
    } else if (bytes >= 2) {
        std::memcpy(to, from, 2);
        std::memcpy(to + bytes - 2, from + bytes - 2, 2);
    } else if (bytes == 1) {
        *to = *from;
    }
}

// Most columns are numbers of a fixed size or short texts: copied inline,
// not through a call for a few bytes.
void PackerCopy(char *to, const char *from, size_t bytes)
{
    constexpr size_t kInlineLargest = 256;
    switch (bytes) {
    case 2: std::memcpy(to, from, 2); break;
    case 4: std::memcpy(to, from, 4); break;
    case 8: std::memcpy(to, from, 8); break;
    default:
        if (bytes <= kInlineLargest)
            CopyInWords(to, from, bytes);
        else
            std::memcpy(to, from, bytes);
        break;
    }
}

} // namespace

TFBRowPacker::TFBRowPacker(const TFBSqlda &columns) : FLargestWithoutBlobs(PackedHeader(size_t(columns.Count())))
{
    FColumns.reserve(size_t(columns.Count()));
    FLayouts.reserve(size_t(columns.Count()));
    for (int i = 0; i < columns.Count(); ++i) {
        const XSQLVAR &var = columns.Var(i);
        FColumns.push_back(var);
        TColumnLayout layout;
        layout.Varying = (var.sqltype & ~1) == SQL_VARYING;
        layout.Blob = PackerIsBlob(var);
        for (const auto kind : {TDirectValue::TKind::Integer, TDirectValue::TKind::Text,
                                TDirectValue::TKind::Decimal, TDirectValue::TKind::TimeStamp})
            if (Gives(var, kind))
                layout.DirectKinds |= KindBit(kind);
        FLayouts.push_back(layout);
        if (PackerIsBlob(var))
            FBlobColumns.push_back(i);
        else
            FLargestWithoutBlobs += size_t(var.sqllen) + (layout.Varying ? sizeof(short) : 0);
    }
}

bool TFBRowPacker::CanPack(const TFBSqlda &columns)
{
    size_t largest = PackedHeader(size_t(columns.Count()));
    for (int i = 0; i < columns.Count(); ++i) {
        const XSQLVAR &var = columns.Var(i);
        if (PackerIsBlob(var))
            largest += sizeof(TPackedOffset); // its contents are counted row by row
        else
            largest += size_t(var.sqllen) + ((var.sqltype & ~1) == SQL_VARYING ? 2 : 0);
    }
    return largest <= std::numeric_limits<TPackedOffset>::max();
}

// Most rows have no blob to read (no blob column, or their memos NULL).
// Where such a row cannot outgrow a block of the arena it is packed in one
// pass into room for the largest, the rest given back; else in two short
// passes over the columns, sizes first, then the bytes.
const char *TFBRowPacker::Pack(const TFBSqlda &columns, TRecordArena &arena, const TFBBlobContext &context) const
{
    for (const int blob : FBlobColumns)
        if (!PackerIsNull(columns.Var(blob)))
            return PackWithBlobs(columns, arena, context);
    const size_t count = FLayouts.size();
    if (FLargestWithoutBlobs <= kOnePassLargest)
        return PackInOnePass(columns, arena);
    size_t size = PackedHeader(count);
    for (size_t i = 0; i < count; ++i) {
        const XSQLVAR &var = columns.Var(int(i));
        if (!PackerIsNull(var))
            size += PackedBytes(var, FLayouts[i].Varying);
    }
    if (size > std::numeric_limits<TPackedOffset>::max())
        return nullptr;
    char *record = arena.Allocate(size, 1);
    const auto total = TPackedOffset(size);
    std::memcpy(record, &total, sizeof total);
    WriteColumns(columns, record);
    return record;
}

const char *TFBRowPacker::PackInOnePass(const TFBSqlda &columns, TRecordArena &arena) const
{
    char *record = arena.Allocate(FLargestWithoutBlobs, 1);
    const size_t size = WriteColumns(columns, record);
    const auto total = TPackedOffset(size);
    std::memcpy(record, &total, sizeof total);
    arena.Shrink(record, size);
    return record;
}

// The offsets and values of a row without blob contents after the record's
// size; where its values end.
size_t TFBRowPacker::WriteColumns(const TFBSqlda &columns, char *record) const
{
    const size_t count = FLayouts.size();
    size_t offset = PackedHeader(count);
    for (size_t i = 0; i < count; ++i) {
        const XSQLVAR &var = columns.Var(int(i));
        const bool null = PackerIsNull(var);
        const TPackedOffset at = null ? 0 : TPackedOffset(offset);
        std::memcpy(record + sizeof(TPackedOffset) * (i + 1), &at, sizeof at);
        if (null)
            continue;
        const size_t bytes = PackedBytes(var, FLayouts[i].Varying);
        PackerCopy(record + offset, var.sqldata, bytes);
        offset += bytes;
    }
    return offset;
}

const char *TFBRowPacker::PackWithBlobs(const TFBSqlda &columns, TRecordArena &arena,
                                        const TFBBlobContext &context) const
{
    const size_t count = FLayouts.size();
    // The blobs of this row, read before the room is taken.
    std::vector<QByteArray> blobs(FBlobColumns.size());
    size_t size = PackedHeader(count);
    for (size_t b = 0; b < FBlobColumns.size(); ++b) {
        const XSQLVAR &var = columns.Var(FBlobColumns[b]);
        if (PackerIsNull(var))
            continue;
        ISC_QUAD id;
        std::memcpy(&id, var.sqldata, sizeof id);
        blobs[b] = ReadSqlBlob(id, context);
        size += sizeof(TPackedOffset) + size_t(blobs[b].size());
    }
    for (size_t i = 0; i < count; ++i) {
        const XSQLVAR &var = columns.Var(int(i));
        if (!FLayouts[i].Blob && !PackerIsNull(var))
            size += PackedBytes(var, FLayouts[i].Varying);
    }
    if (size > std::numeric_limits<TPackedOffset>::max())
        return nullptr;
    // Every value is read with memcpy: no alignment needed.
    char *record = arena.Allocate(size, 1);
    const auto total = TPackedOffset(size);
    std::memcpy(record, &total, sizeof total);
    size_t offset = PackedHeader(count);
    size_t blob = 0;
    for (size_t i = 0; i < count; ++i) {
        const XSQLVAR &var = columns.Var(int(i));
        const bool null = PackerIsNull(var);
        const TPackedOffset at = null ? 0 : TPackedOffset(offset);
        std::memcpy(record + sizeof(TPackedOffset) * (i + 1), &at, sizeof at);
        if (FLayouts[i].Blob) {
            const size_t b = blob++;
            if (null)
                continue;
            const QByteArray &contents = blobs[b];
            const auto length = TPackedOffset(contents.size());
            std::memcpy(record + offset, &length, sizeof length);
            std::memcpy(record + offset + sizeof length, contents.constData(), length);
            offset += sizeof length + length;
            continue;
        }
        if (null)
            continue;
        const size_t bytes = PackedBytes(var, FLayouts[i].Varying);
        PackerCopy(record + offset, var.sqldata, bytes);
        offset += bytes;
    }
    return record;
}

std::unique_ptr<TPackedRecordFormat> TFBRowPacker::Clone() const
{
    return std::make_unique<TFBRowPacker>(*this);
}

size_t TFBRowPacker::RecordSize(const char *record) const
{
    TPackedOffset size = 0;
    std::memcpy(&size, record, sizeof size);
    return size;
}

namespace {

// Where column `index` of a packed record starts; 0: NULL.
TPackedOffset PackedAt(const char *record, int index)
{
    TPackedOffset at = 0;
    std::memcpy(&at, record + sizeof(TPackedOffset) * size_t(index + 1), sizeof at);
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
    const XSQLVAR &var = FColumns[size_t(index)];
    if (PackerIsBlob(var)) {
        TPackedOffset length = 0;
        std::memcpy(&length, record + at, sizeof length);
        // An empty blob reads as the blob call leaves it: no bytes at all.
        const QByteArray bytes = length ? QByteArray(record + at + sizeof length, length) : QByteArray();
        return SqlBlobValue(bytes, var.sqlsubtype);
    }
    return DecodeSqlValue(var, record + at, nullptr);
}

// Whether a column of this type gives the kind asked for, as the general
// way (DecodeSqlValue, then the field's conversion) would.
bool TFBRowPacker::Gives(const XSQLVAR &var, TDirectValue::TKind kind)
{
    const int type = var.sqltype & ~1;
    const bool whole = type == SQL_SHORT || type == SQL_LONG || type == SQL_INT64;
    switch (kind) {
    case TDirectValue::TKind::Integer:
        return whole && var.sqlscale == 0;
    case TDirectValue::TKind::Decimal:
        return whole && var.sqlscale < 0;
    case TDirectValue::TKind::Text:
        return type == SQL_VARYING || type == SQL_TEXT;
    case TDirectValue::TKind::TimeStamp:
        return type == SQL_TIMESTAMP;
    }
    return false;
}

bool TFBRowPacker::Direct(const char *record, int index, TDirectValue &value) const
{
    if (!(FLayouts[size_t(index)].DirectKinds & KindBit(value.Kind)))
        return false;
    const XSQLVAR &var = FColumns[size_t(index)];
    const TPackedOffset at = PackedAt(record, index);
    value.IsNull = at == 0;
    if (value.IsNull)
        return true;
    const char *data = record + at;
    const int type = var.sqltype & ~1;
    switch (value.Kind) {
    case TDirectValue::TKind::Integer:
    case TDirectValue::TKind::Decimal: {
        const qint64 whole = type == SQL_SHORT  ? PackedNumber<short>(data)
                             : type == SQL_LONG ? PackedNumber<ISC_LONG>(data)
                                                : PackedNumber<ISC_INT64>(data);
        if (value.Kind == TDirectValue::TKind::Integer)
            value.Integer = whole;
        else
            value.Decimal = TBcd::FromScaled(whole, -var.sqlscale);
        break;
    }
    case TDirectValue::TKind::Text:
        value.Text = DecodeSqlText(var, data);
        break;
    case TDirectValue::TKind::TimeStamp:
        value.TimeStamp = DecodeSqlTimeStamp(data);
        break;
    }
    return true;
}
