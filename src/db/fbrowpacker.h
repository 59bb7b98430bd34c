#pragma once
// Inside the native Firebird layer only: TFBRowPacker keeps fetched rows in
// the form the client library delivered them, one packed record per row in
// a TRecordArena, and converts a value only when it is read. A dataset of
// many thousands of rows then stores each row with one copy instead of one
// QVariant (and for a text one string) per column.
//
// A record starts with its size and one offset per column (0: NULL), all
// of 16 bits, followed by the columns' bytes as the client library wrote
// them (a VARCHAR only as long as its text). The packer keeps its own copy
// of the column types, so its records stay readable whatever becomes of the
// statement (and a client dataset reads them through a copy of it).
//
// Blobs are read through their transaction and cannot wait for the reader:
// their contents are read as the row is packed and stored as a 16-bit
// length and the bytes. A row too large for the 16-bit offsets (a long
// memo) is not packed (Pack gives nullptr), nor is any row of a cursor
// whose columns could outgrow them without blobs (CanPack).

#include "db/fbsqlda.h"
#include "db/packedrecordformat.h"

#include <QVariant>
#include <ibase.h>
#include <vector>

class TRecordArena;

class TFBRowPacker final : public TPackedRecordFormat {
public:
    // The columns of `columns`, a described area the cursor fetches into.
    explicit TFBRowPacker(const TFBSqlda &columns);

    static bool CanPack(const TFBSqlda &columns);
    // Whether packing a row reads blobs (which can fail).
    bool ReadsBlobs() const { return !FBlobColumns.empty(); }
    // The row just fetched into `columns`, packed into `arena`, its blobs
    // read through `context`; nullptr when it is too large to pack.
    const char *Pack(const TFBSqlda &columns, TRecordArena &arena, const TFBBlobContext &context) const;

    std::unique_ptr<TPackedRecordFormat> Clone() const override;
    int ColumnCount() const override { return int(FColumns.size()); }
    size_t RecordSize(const char *record) const override;
    // The value of column `index` of a packed record (NULL: an empty QVariant).
    QVariant Value(const char *record, int index) const override;
    // The value in the kind `value` asks for, without a QVariant; false
    // when the column is of another kind (directvalue.h).
    bool Direct(const char *record, int index, TDirectValue &value) const override;

private:
    // What packing and reading a column needs, worked out once per cursor
    // instead of from its type at every row and every read.
    struct TColumnLayout {
        bool Varying = false;      // VARCHAR: a length, then that many bytes
        bool Blob = false;         // its contents read as the row is packed
        quint8 DirectKinds = 0;    // one bit per TDirectValue::TKind it gives
    };

    static bool Gives(const XSQLVAR &var, TDirectValue::TKind kind);
    static quint8 KindBit(TDirectValue::TKind kind) { return quint8(1u << int(kind)); }
    const char *PackWithBlobs(const TFBSqlda &columns, TRecordArena &arena, const TFBBlobContext &context) const;
    const char *PackInOnePass(const TFBSqlda &columns, TRecordArena &arena) const;
    size_t WriteColumns(const TFBSqlda &columns, char *record) const;

    // Rows whose largest form without blobs is at most this are packed in
    // one pass: the arena's first block holds such a room.
    static constexpr size_t kOnePassLargest = 4096;

    std::vector<XSQLVAR> FColumns;
    std::vector<TColumnLayout> FLayouts;
    std::vector<int> FBlobColumns;
    // The record's size, offsets included, with every value at its longest
    // and the blobs NULL.
    size_t FLargestWithoutBlobs = 0;
};
