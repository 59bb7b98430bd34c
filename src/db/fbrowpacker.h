#pragma once
// Inside the native Firebird layer only: TFBRowPacker keeps fetched rows in
// the form the client library delivered them, one packed record per row in
// a TRecordArena, and converts a value only when it is read. A dataset of
// many thousands of rows then stores each row with one copy instead of one
// QVariant (and for a text one string) per column.
//
// A record starts with one 16-bit offset per column (0: NULL), followed by
// the columns' bytes as the client library wrote them (a VARCHAR only as
// long as its text). The packer keeps its own copy of the column types, so
// its records stay readable whatever becomes of the statement.
//
// Blobs are read through their transaction and cannot wait for the reader:
// a cursor with a blob column is not packed (CanPack), nor one whose row
// could outgrow the 16-bit offsets.

#include "db/directvalue.h"
#include "db/fbsqlda.h"

#include <QVariant>
#include <ibase.h>
#include <vector>

class TRecordArena;

class TFBRowPacker {
public:
    // The columns of `columns`, a described area the cursor fetches into.
    explicit TFBRowPacker(const TFBSqlda &columns);

    static bool CanPack(const TFBSqlda &columns);
    // The row just fetched into `columns`, packed into `arena`.
    const char *Pack(const TFBSqlda &columns, TRecordArena &arena) const;
    // The value of column `index` of a packed record (NULL: an empty QVariant).
    QVariant Value(const char *record, int index) const;
    // The value in the kind `value` asks for, without a QVariant; false
    // when the column is of another kind (directvalue.h).
    bool Direct(const char *record, int index, TDirectValue &value) const;

private:
    static bool Gives(const XSQLVAR &var, TDirectValue::TKind kind);

    std::vector<XSQLVAR> FColumns;
};
