#pragma once
// Inside the native Firebird layer only: the descriptor areas (XSQLDA) of a
// statement's parameters and result columns, and the conversion of single
// values between the client library's formats and the canonical QVariant
// types of the datasets. Decimals travel as scaled 64-bit integers, text as
// Windows-1252 bytes, blobs through the blob calls.

#include "db/field.h"

#include <QVariant>
#include <cstdlib>
#include <ibase.h>
#include <memory>
#include <vector>

// The handles a blob is read or written with.
struct TFBBlobContext {
    isc_db_handle *Database;
    isc_tr_handle *Transaction;
};

class TFBSqlda {
public:
    explicit TFBSqlda(int capacity = 8);

    XSQLDA *Get() { return FArea.get(); }
    // Room for `count` entries; the client library fills them on describe.
    void Reserve(int count);
    int Capacity() const { return FArea->sqln; }
    int Count() const { return FArea->sqld; }
    XSQLVAR &Var(int index) { return FArea->sqlvar[index]; }
    const XSQLVAR &Var(int index) const { return FArea->sqlvar[index]; }

    // Gives every described entry a data buffer of its type and a NULL flag.
    void AllocateOutputBuffers();
    // Keeps the described parameter types: each value is converted from them.
    void RememberDeclaredTypes();
    // Stores one parameter value; the entry's type may change to what the
    // value is sent as (the server converts to the declared type). `name`
    // names the parameter in errors (its position when empty).
    void SetParam(int index, const QVariant &value, const TFBBlobContext &context, const QString &name = {});
    QVariant Value(int index, const TFBBlobContext &context) const;

private:
    struct TFree {
        void operator()(XSQLDA *area) const { std::free(area); }
    };
    char *Buffer(int index, size_t bytes);
    void SetNull(int index);
    void SetInt64(int index, qint64 value, short scale);
    void SetDouble(int index, double value);
    void SetText(int index, const QByteArray &bytes, const QString &label);
    void SetDate(int index, const QDate &date);
    void SetTime(int index, const QTime &time);
    void SetTimeStamp(int index, const QDate &date, const QTime &time);
    void SetBlob(int index, const QByteArray &bytes, const TFBBlobContext &context);
    void SetBoolean(int index, bool value);

    std::unique_ptr<XSQLDA, TFree> FArea;
    std::vector<std::vector<qint64>> FBuffers; // 8-byte aligned data of each entry
    std::vector<short> FNullFlags;
    std::vector<XSQLVAR> FDeclared;
};

// One non-NULL value in the client library's format `var` describes, read
// from `data` (the entry's buffer or a copy of it); a blob is read through
// `context` (without one it reads as NULL).
QVariant DecodeSqlValue(const XSQLVAR &var, const char *data, const TFBBlobContext *context);
// The bytes of a blob, read through `context`.
QByteArray ReadSqlBlob(const ISC_QUAD &id, const TFBBlobContext &context);
// A blob's bytes as the value of its column: a text blob (sub_type 1) as text.
QVariant SqlBlobValue(const QByteArray &bytes, int subType);
// The text of a non-NULL CHAR or VARCHAR value.
QString DecodeSqlText(const XSQLVAR &var, const char *data);
// A non-NULL TIMESTAMP value.
TSQLTimeStamp DecodeSqlTimeStamp(const char *data);

// The column description of one result entry.
TFieldDef DescribeColumn(const XSQLVAR &var);
// The declared type of one parameter entry.
TFieldDef DescribeParam(const XSQLVAR &var);
