#pragma once
// What the Firebird client says about a statement that Qt SQL has prepared.
//
// QSqlRecord knows neither the sub-type of a blob (text or binary) nor the
// kind of a statement, and Qt describes no parameters at all. The driver
// hands out its statement handle, so the client library is asked directly:
// the same handle, the same process-wide client library, read-only calls.

#include <QString>
#include <vector>

class QSqlQuery;

enum class TSQLVarType {
    vtText, vtVarying, vtShort, vtLong, vtInt64, vtFloat, vtDouble,
    vtTimeStamp, vtDate, vtTime, vtBlob, vtBoolean, vtOther
};

// One column of the result or one parameter of a prepared statement.
struct TSQLVarDesc {
    QString Name;        // the column's alias; empty for parameters
    QString Relation;    // origin table and column where the server knows them
    QString Field;
    TSQLVarType Type = TSQLVarType::vtOther;
    int SubType = 0;     // blob sub-type (1 = text); character set of a text
    int Scale = 0;       // decimals of a scaled integer (positive)
    int Length = 0;      // bytes in the attachment's character set
    bool Nullable = true;

    bool IsDecimal() const { return Scale > 0 && (Type == TSQLVarType::vtShort || Type == TSQLVarType::vtLong
                                                  || Type == TSQLVarType::vtInt64); }
    bool IsTextBlob() const { return Type == TSQLVarType::vtBlob && SubType == 1; }
};

enum class TSQLStatementKind { skSelect, skInsert, skUpdate, skDelete, skDDL, skExecProcedure, skOther };

// Each raises EDatabaseError when the client refuses; the query must be prepared.
std::vector<TSQLVarDesc> DescribeColumns(const QSqlQuery &query);
std::vector<TSQLVarDesc> DescribeParams(const QSqlQuery &query);
TSQLStatementKind StatementKind(const QSqlQuery &query);
