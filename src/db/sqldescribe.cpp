/*
 * Reads the native Firebird handle out of a prepared QSqlQuery and asks the client library what
 * the statement returns, takes and is. DescribeColumns and DescribeParams differ only in the
 * client function they hand to Describe, which fills an XSQLDA and lets DescOf turn each entry
 * into a plain value. StatementKind sends an info request instead. A client call that reports an
 * error ends in RaiseStatus, and nothing is kept between calls.
 */
#include "db/sqldescribe.h"

#include "base/dberror.h"

#include <QSqlQuery>
#include <QSqlResult>
#include <QVariant>
#include <cstdlib>
#include <ibase.h>
#include <memory>

namespace {

// A missing result gives an invalid QVariant, whose type differs too, so both cases raise the same
// error. The type check must come before the cast, which reads the raw storage. The caller gets a
// copy of the handle; the query goes on owning the statement, so it must not be freed here.
isc_stmt_handle StatementHandle(const QSqlQuery &query)
{
    const QVariant handle = query.result() ? query.result()->handle() : QVariant();
    if (handle.metaType() != QMetaType::fromType<isc_stmt_handle>())
        throw EDatabaseError(QStringLiteral("Die Anweisung ist nicht vorbereitet"));
    return *static_cast<const isc_stmt_handle *>(handle.constData());
}

[[noreturn]] void RaiseStatus(const ISC_STATUS *status, const QString &context)
{
    QString text;
    char buffer[512];
    const ISC_STATUS *p = status;
    // Each call writes one message and moves p on to the next, until it returns 0; status itself
    // stays at the start for the loop below.
    while (fb_interpret(buffer, sizeof buffer, &p))
        text += (text.isEmpty() ? QString() : QStringLiteral(" - ")) + QString::fromUtf8(buffer);
    // Here the status vector itself is at hand: its codes need no reading back.
    QList<qint64> codes;
    // Entries are a type followed by its arguments, so the step must match the type: a wrong one
    // would read an argument as a type and could miss the end marker.
    for (const ISC_STATUS *item = status; *item != isc_arg_end;) {
        const ISC_STATUS type = *item++;
        if (type == isc_arg_gds)
            codes << qint64(*item++);
        else if (type == isc_arg_cstring)
            item += 2; // length and text
        else
            ++item;
    }
    throw EDatabaseError(context + QStringLiteral(": ") + text, codes.value(0), int(isc_sqlcode(status)), codes);
}

struct TFreeSqlda {
    void operator()(XSQLDA *da) const { std::free(da); }
};
using TSqlda = std::unique_ptr<XSQLDA, TFreeSqlda>;

// XSQLDA_LENGTH already counts one entry, hence the minimum of 1. The memory comes from calloc, so
// TFreeSqlda releases it with free, not delete.
TSqlda NewSqlda(int count)
{
    count = std::max(count, 1);
    TSqlda da(static_cast<XSQLDA *>(std::calloc(1, XSQLDA_LENGTH(count))));
    if (!da)
        throw std::bad_alloc();
    da->version = SQLDA_VERSION1;
    // Tells the client how many entries it may fill.
    da->sqln = short(count);
    return da;
}

TSQLVarType TypeOf(int sqltype)
{
    // The lowest bit only marks a nullable value: SQL_LONG + 1 is still vtLong.
    switch (sqltype & ~1) {
    case SQL_TEXT: return TSQLVarType::vtText;
    case SQL_VARYING: return TSQLVarType::vtVarying;
    case SQL_SHORT: return TSQLVarType::vtShort;
    case SQL_LONG: return TSQLVarType::vtLong;
    case SQL_INT64: return TSQLVarType::vtInt64;
    case SQL_FLOAT: return TSQLVarType::vtFloat;
    case SQL_DOUBLE:
    case SQL_D_FLOAT: return TSQLVarType::vtDouble;
    case SQL_TIMESTAMP: return TSQLVarType::vtTimeStamp;
    case SQL_TYPE_DATE: return TSQLVarType::vtDate;
    case SQL_TYPE_TIME: return TSQLVarType::vtTime;
    case SQL_BLOB: return TSQLVarType::vtBlob;
    case SQL_BOOLEAN: return TSQLVarType::vtBoolean;
    default: return TSQLVarType::vtOther;
    }
}

TSQLVarDesc DescOf(const XSQLVAR &var)
{
    TSQLVarDesc desc;
    // The names in an XSQLVAR are not zero-terminated, so the length beside each one bounds the
    // read.
    desc.Name = QString::fromUtf8(var.aliasname, var.aliasname_length).trimmed();
    desc.Relation = QString::fromUtf8(var.relname, var.relname_length).trimmed();
    desc.Field = QString::fromUtf8(var.sqlname, var.sqlname_length).trimmed();
    desc.Type = TypeOf(var.sqltype);
    desc.SubType = var.sqlsubtype;
    // A blob's scale field holds its character set, not decimals.
    desc.Scale = desc.Type == TSQLVarType::vtBlob ? 0 : std::max(0, -int(var.sqlscale));
    desc.Length = var.sqllen;
    desc.Nullable = (var.sqltype & 1) != 0;
    return desc;
}

using TDescribe = ISC_STATUS (*)(ISC_STATUS *, isc_stmt_handle *, unsigned short, XSQLDA *);

std::vector<TSQLVarDesc> Describe(const QSqlQuery &query, TDescribe describe, const QString &context)
{
    isc_stmt_handle statement = StatementHandle(query);
    ISC_STATUS_ARRAY status{};
    TSqlda da = NewSqlda(8);
    if (describe(status, &statement, SQL_DIALECT_V6, da.get()))
        RaiseStatus(status, context);
    // sqld is the real number of entries, even when it exceeds the room given. With 20 columns the
    // first call reports 20 against 8, so a descriptor for 20 is made and filled by a second call.
    // A statement without entries leaves sqld at 0 and gives an empty list.
    if (da->sqld > da->sqln) {
        da = NewSqlda(da->sqld);
        if (describe(status, &statement, SQL_DIALECT_V6, da.get()))
            RaiseStatus(status, context);
    }
    std::vector<TSQLVarDesc> result;
    for (int i = 0; i < da->sqld; ++i)
        result.push_back(DescOf(da->sqlvar[i]));
    return result;
}

} // namespace

std::vector<TSQLVarDesc> DescribeColumns(const QSqlQuery &query)
{
    return Describe(query, isc_dsql_describe, QStringLiteral("Die Spalten der Abfrage konnten nicht ermittelt werden"));
}

std::vector<TSQLVarDesc> DescribeParams(const QSqlQuery &query)
{
    return Describe(query, isc_dsql_describe_bind,
                    QStringLiteral("Die Parameter der Anweisung konnten nicht ermittelt werden"));
}

TSQLStatementKind StatementKind(const QSqlQuery &query)
{
    isc_stmt_handle statement = StatementHandle(query);
    ISC_STATUS_ARRAY status{};
    const char item = isc_info_sql_stmt_type;
    char buffer[16] = {};
    if (isc_dsql_sql_info(status, &statement, 1, &item, sizeof buffer, buffer))
        RaiseStatus(status, QStringLiteral("Die Art der Anweisung konnte nicht ermittelt werden"));
    if (buffer[0] != isc_info_sql_stmt_type)
        return TSQLStatementKind::skOther;
    // The answer is the item byte, a two-byte length and then the value, lowest byte first. A
    // length of 4 means the kind lies in bytes 3 to 6.
    const short length = short(isc_vax_integer(buffer + 1, 2));
    switch (isc_vax_integer(buffer + 3, length)) {
    case isc_info_sql_stmt_select:
    case isc_info_sql_stmt_select_for_upd: return TSQLStatementKind::skSelect;
    case isc_info_sql_stmt_insert: return TSQLStatementKind::skInsert;
    case isc_info_sql_stmt_update: return TSQLStatementKind::skUpdate;
    case isc_info_sql_stmt_delete: return TSQLStatementKind::skDelete;
    case isc_info_sql_stmt_ddl: return TSQLStatementKind::skDDL;
    case isc_info_sql_stmt_exec_procedure: return TSQLStatementKind::skExecProcedure;
    default: return TSQLStatementKind::skOther;
    }
}
