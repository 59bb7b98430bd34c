#pragma once
// TDirectValue: one value of a packed row read in the type a field hands
// out, without the QVariant of the general way (TDataSet::ReadFieldDirect).
// The reader sets Kind; the source fills IsNull and the member of that kind,
// or declines when its column is of another kind.

#include "base/bcd.h"
#include "db/sqltimestamp.h"

#include <QString>

struct TDirectValue {
    enum class TKind { Integer, Text, Decimal, TimeStamp };

    explicit TDirectValue(TKind kind) : Kind(kind) {}

    TKind Kind = TKind::Integer;
    bool IsNull = false;
    qint64 Integer = 0;     // a whole-number column
    QString Text;           // CHAR or VARCHAR
    TBcd Decimal;           // a scaled whole-number column (NUMERIC, DECIMAL)
    TSQLTimeStamp TimeStamp; // TIMESTAMP
};

class QVariant;

// `v`, a value as a row holds it, in the kind `value` asks for: NULL, or a
// value of exactly that kind, which the field's conversion hands on as it
// is; false for any other, which only that conversion reads right.
bool DirectFromVariant(const QVariant &v, TDirectValue &value);
