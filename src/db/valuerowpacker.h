#pragma once
// TValueRowPacker: the rows a client dataset takes from its provider, kept
// packed in the dataset's record arena instead of one QVariant per column
// (32 bytes each, with a heap block of its own for every text). A list that
// holds 300,000 addresses of some 150 columns would otherwise hold about
// 9 KB a row; packed, a row costs its text and a few bytes per column. A
// value is converted back only when it is read (TDataSet::RecordValue, or
// RecordDirect without a QVariant).
//
// A record starts with one 16-bit offset per column (0: NULL), followed by
// each value as a one-byte kind and its bytes: a text as Latin-1 when every
// character fits (as a company's ISO8859_1 texts mostly do), else as
// UTF-16. A row with a value of another kind than those below, or too large
// for the offsets, is not packed: the dataset keeps it as values.

#include "db/directvalue.h"
#include "db/field.h"

#include <QVariant>
#include <vector>

class TRecordArena;

class TValueRowPacker {
public:
    // The columns as the source describes them.
    explicit TValueRowPacker(std::vector<TFieldDef> columns);

    // The row packed into `arena`; nullptr when it cannot be packed.
    const char *Pack(const std::vector<QVariant> &values, TRecordArena &arena) const;
    // Column `index` of a packed record, as it was handed to Pack.
    QVariant Value(const char *record, int index) const;
    // The value in the kind `value` asks for, where that gives what the
    // field's conversion of Value would; false otherwise (directvalue.h).
    bool Direct(const char *record, int index, TDirectValue &value) const;

private:
    std::vector<TFieldDef> FColumns;
};
