#pragma once
// A table object's select run through the bare client library: the very
// statement the object ran, its parameters bound as text, every column of
// every row read (memo and blob contents included). The floor a table
// object's open is measured against.

#include "benchsupport.h"

#include "benchrounds.h"

#include "base/bcd.h"
#include "base/codepage.h"
#include "db/dataset.h"
#include "db/fbsqlda.h"
#include "db/zndbobject.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <ibase.h>
#include <vector>

// The object's statement with "?" for its named parameters, and their names in order.
inline QString Positional(const QString &sql, QStringList &names)
{
    static const QRegularExpression parameter(QStringLiteral(":([A-Za-z_][A-Za-z0-9_$]*)"));
    QString result;
    qsizetype last = 0;
    for (const QRegularExpressionMatch &match : parameter.globalMatch(sql)) {
        result += sql.mid(last, match.capturedStart() - last) + u'?';
        names << match.captured(1);
        last = match.capturedEnd();
    }
    return result + sql.mid(last);
}

// One fetched row into the digest, every column decoded as the native
// layer decodes it.
inline void DigestRawRow(const XSQLDA &row, const TFBBlobContext &blobs, TBenchDigest &digest)
{
    for (short i = 0; i < row.sqld; ++i) {
        const XSQLVAR &var = row.sqlvar[i];
        const bool null = (var.sqltype & 1) && var.sqlind && *var.sqlind < 0;
        digest.Add(null ? QVariant() : DecodeSqlValue(var, var.sqldata, &blobs));
    }
    digest.EndRow();
}

// What a run of TRawSelect does besides reading every row.
// A text or character column of a fetched row; NULL gives an empty text,
// a fixed-length text is trimmed.
inline QString RawColumnText(const XSQLVAR &v)
{
    if ((v.sqltype & 1) && *v.sqlind < 0)
        return {};
    if ((v.sqltype & ~1) == SQL_VARYING) {
        short length;
        std::memcpy(&length, v.sqldata, sizeof length);
        return FromAnsi(v.sqldata + 2, length);
    }
    return FromAnsi(v.sqldata, v.sqllen).trimmed();
}

// An exact numeric column of a fetched row (a sum, an amount); NULL gives 0.
inline TBcd RawDecimal(const XSQLVAR &v)
{
    if ((v.sqltype & 1) && *v.sqlind < 0)
        return {};
    switch (v.sqltype & ~1) {
    case SQL_SHORT:
        return TBcd::FromScaled(*reinterpret_cast<const short *>(v.sqldata), -v.sqlscale);
    case SQL_LONG:
        return TBcd::FromScaled(*reinterpret_cast<const ISC_LONG *>(v.sqldata), -v.sqlscale);
    case SQL_INT64:
        return TBcd::FromScaled(*reinterpret_cast<const ISC_INT64 *>(v.sqldata), -v.sqlscale);
    default:
        throw std::runtime_error("not an exact numeric column");
    }
}

struct TRawRunOptions {
    QByteArray *Plan = nullptr;  // receives the statement's plan
    int MaxRows = -1;            // positive: stop after that many rows (a grid's first packet)
    // Each row goes here instead of being read column by column.
    std::function<void(const XSQLDA &row)> OnRow = {};
    // The checking run: every value decoded and added (benchrounds.h).
    TBenchDigest *Digest = nullptr;
};

class TRawSelect {
public:
    explicit TRawSelect(const QString &file) { RawAttach(file, FStatus, FDb); }
    ~TRawSelect() { isc_detach_database(FStatus, &FDb); }

    // Prepares, binds the values as text, fetches every row, reads every
    // column (memos and blobs to their end); the number of rows.
    int Run(const QByteArray &sql, const std::vector<QByteArray> &values, const TRawRunOptions &options = {})
    {
        isc_tr_handle tr = 0;
        const char tpb[] = {isc_tpb_version3, isc_tpb_read, isc_tpb_read_committed, isc_tpb_rec_version,
                            isc_tpb_nowait};
        isc_start_transaction(FStatus, &tr, 1, &FDb, short(sizeof tpb), tpb);
        CheckIsc(FStatus, "start");
        isc_stmt_handle stmt = 0;
        isc_dsql_allocate_statement(FStatus, &FDb, &stmt);
        TRawDa out(1);
        isc_dsql_prepare(FStatus, &tr, &stmt, 0, sql.constData(), SQL_DIALECT_V6, out.Area);
        CheckIsc(FStatus, "prepare");
        if (options.Plan)
            *options.Plan = Plan(stmt);
        TRawDa columns(out.Area->sqld);
        isc_dsql_describe(FStatus, &stmt, SQL_DIALECT_V6, columns.Area);
        TRawDa in(std::max<int>(1, int(values.size())));
        isc_dsql_describe_bind(FStatus, &stmt, SQL_DIALECT_V6, in.Area);
        CheckIsc(FStatus, "describe");
        for (size_t i = 0; i < values.size(); ++i) {
            XSQLVAR &v = in.Area->sqlvar[i];
            v.sqltype = SQL_TEXT;
            v.sqllen = short(values[i].size());
            v.sqldata = const_cast<char *>(values[i].constData());
        }
        std::vector<std::vector<char>> buffers(size_t(columns.Area->sqld));
        std::vector<short> nulls(buffers.size());
        for (size_t i = 0; i < buffers.size(); ++i) {
            XSQLVAR &v = columns.Area->sqlvar[i];
            buffers[i].resize(size_t(v.sqllen) + 2);
            v.sqldata = buffers[i].data();
            v.sqlind = &nulls[i];
        }
        isc_dsql_execute(FStatus, &tr, &stmt, SQL_DIALECT_V6, values.empty() ? nullptr : in.Area);
        CheckIsc(FStatus, "execute");
        int rows = 0;
        const TFBBlobContext blobs{&FDb, &tr};
        while ((options.MaxRows <= 0 || rows < options.MaxRows)
               && isc_dsql_fetch(FStatus, &stmt, SQL_DIALECT_V6, columns.Area) == 0) {
            ++rows;
            if (options.OnRow)
                options.OnRow(*columns.Area);
            else if (options.Digest)
                DigestRawRow(*columns.Area, blobs, *options.Digest);
            else
                for (size_t i = 0; i < buffers.size(); ++i)
                    if (nulls[i] == 0 && (columns.Area->sqlvar[i].sqltype & ~1) == SQL_BLOB)
                        ReadBlob(tr, *reinterpret_cast<ISC_QUAD *>(buffers[i].data()));
                    else if (nulls[i] == 0)
                        FTouched += buffers[i][0];
        }
        isc_dsql_free_statement(FStatus, &stmt, DSQL_drop);
        isc_commit_transaction(FStatus, &tr);
        CheckIsc(FStatus, "commit");
        return rows;
    }

private:
    void ReadBlob(isc_tr_handle &tr, ISC_QUAD id)
    {
        isc_blob_handle blob = 0;
        isc_open_blob2(FStatus, &FDb, &tr, &blob, &id, 0, nullptr);
        CheckIsc(FStatus, "open blob");
        char segment[4096];
        unsigned short length = 0;
        for (;;) {
            const ISC_STATUS result = isc_get_segment(FStatus, &blob, &length, sizeof segment, segment);
            if (result != 0 && result != isc_segment)
                break;
            FTouched += length;
        }
        isc_close_blob(FStatus, &blob);
    }

    QByteArray Plan(isc_stmt_handle &stmt)
    {
        const char items[] = {isc_info_sql_get_plan};
        char answer[4096] = {};
        isc_dsql_sql_info(FStatus, &stmt, sizeof items, items, sizeof answer, answer);
        CheckIsc(FStatus, "plan");
        if (answer[0] != isc_info_sql_get_plan)
            return {};
        const int length = isc_vax_integer(answer + 1, 2);
        return QByteArray(answer + 3, length).trimmed();
    }

    ISC_STATUS_ARRAY FStatus{};
    isc_db_handle FDb = 0;
    qint64 FTouched = 0;
};

// The current row of a dataset into the digest: the columns its source
// delivered, in their order, through the fields that read them.
inline void DigestCurrentRow(const TDataSet &data, TBenchDigest &digest)
{
    for (const TFieldDef &def : data.FieldDefs()) {
        const TField *field = data.FindField(def.Name);
        digest.Add(field ? field->AsVariant() : QVariant());
    }
    digest.EndRow();
}

// Every row of an open dataset from its first, into the digest.
inline void DigestRows(TDataSet &data, TBenchDigest &digest)
{
    for (data.First(); !data.Eof(); data.Next())
        DigestCurrentRow(data, digest);
}

// The statement an object ran last, with its parameter values as text.
struct TRawStatement {
    QByteArray Sql;
    std::vector<QByteArray> Values;
};

inline TRawStatement RawStatementOf(TZNDBQuery &query)
{
    QStringList names;
    TRawStatement statement;
    statement.Sql = ToAnsi(Positional(query.Get_Commandtext(), names));
    for (const QString &name : names) {
        const TParam &param = query.Params().ParamByName(name);
        const bool stamp = param.DataType() == TFieldType::ftTimeStamp || param.DataType() == TFieldType::ftDateTime
                           || param.DataType() == TFieldType::ftDate;
        // A time stamp as the engine reads it from text.
        statement.Values.push_back(
            ToAnsi(stamp ? param.AsDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz")) : param.AsString()));
    }
    return statement;
}

inline TRawStatement RawStatementOf(TZNDBObject &object)
{
    return RawStatementOf(object.ZNDBQuery());
}

// The line of an object's read next to its very statement run through the
// bare client library: `open` opens the object as the line sets it up and
// reads what it reads; it runs once first to learn the statement. The title
// gets the rows and the plan; BENCH_SQL=1 prints the statement.
// The part of an object's select between its "from" and its "order by":
// what the object counts when it decides on pages.
inline QByteArray FromWhereOf(const QByteArray &select)
{
    int depth = 0, from = -1, end = int(select.size());
    const QByteArray lower = select.toLower();
    for (int i = 0; i < lower.size(); ++i) {
        const char c = lower[i];
        if (c == '(' || c == ')') {
            depth += c == '(' ? 1 : -1;
            continue;
        }
        if (depth != 0)
            continue;
        if (from < 0 && lower.mid(i, 6) == " from ")
            from = i + 6;
        else if (from >= 0 && lower.mid(i, 10) == " order by ") {
            end = i;
            break;
        }
    }
    if (from < 0)
        throw std::runtime_error("no from in the object's select");
    return select.mid(from, end - from);
}

// `decision`, when given, makes the statement the object runs before its
// page (a count) from the page's "from ... where": the raw side runs it too.
inline std::vector<TBenchTimes> CompareWithItsStatement(
    TBench &bench, const QString &title, TRawSelect &raw, TZNDBObject &object, const char *objectName,
    const std::function<int()> &open, double goal,
    const std::function<QByteArray(const QByteArray &fromWhere)> &decision = {})
{
    const int rows = open();
    const TRawStatement statement = RawStatementOf(object);
    const QByteArray decisionSql = decision ? decision(FromWhereOf(statement.Sql)) : QByteArray();
    QByteArray plan;
    raw.Run(statement.Sql, statement.Values, {.Plan = &plan});
    if (qEnvironmentVariableIsSet("BENCH_SQL")) {
        std::printf("    sql: %s\n", statement.Sql.constData());
        for (const QByteArray &value : statement.Values)
            std::printf("    value: [%s]\n", value.constData());
    }
    return bench.Compare(
        QStringLiteral("%1 (%2 rows), plan %3:").arg(title).arg(rows).arg(QString::fromLatin1(plan)).toStdString(),
        {{decision ? "bare client library, its statements" : "bare client library, its statement",
          [&](TBenchRun &run) {
              if (!decisionSql.isEmpty())
                  raw.Run(decisionSql, statement.Values);
              raw.Run(statement.Sql, statement.Values, {.Digest = run.Digest});
          }},
         {objectName,
          [&](TBenchRun &run) {
              open();
              if (run.Digest)
                  DigestRows(object.WorkDataset(), *run.Digest);
          },
          {},
          goal}});
}
