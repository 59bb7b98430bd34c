#pragma once
// One attachment of the bare client library in the company's character set,
// with one transaction at a time and statements of fixed text: the floor the
// benchmarks measure the program's own paths against.

#include "benchsupport.h"

#include <QByteArray>
#include <algorithm>
#include <QString>
#include <ibase.h>
#include <vector>

// One attachment of the bare client library with statements of fixed text.
class TRawConnection {
public:
    explicit TRawConnection(const QString &path) { RawAttach(path, FStatus, FDb); }
    ~TRawConnection()
    {
        if (FTr)
            isc_commit_transaction(FStatus, &FTr);
        isc_detach_database(FStatus, &FDb);
    }

    void Start()
    {
        const char tpb[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_read_committed, isc_tpb_rec_version,
                            isc_tpb_wait};
        isc_start_transaction(FStatus, &FTr, 1, &FDb, short(sizeof tpb), tpb);
        CheckIsc(FStatus, "start");
    }
    void Commit()
    {
        isc_commit_transaction(FStatus, &FTr);
        CheckIsc(FStatus, "commit");
    }
    // A statement prepared in the current transaction (its parameters bound by the caller).
    isc_stmt_handle Prepare(const QByteArray &sql, XSQLDA *out)
    {
        isc_stmt_handle statement = 0;
        isc_dsql_allocate_statement(FStatus, &FDb, &statement);
        CheckIsc(FStatus, "allocate");
        isc_dsql_prepare(FStatus, &FTr, &statement, 0, sql.constData(), SQL_DIALECT_V6, out);
        CheckIsc(FStatus, "prepare");
        return statement;
    }
    // The columns of a prepared statement into an area with room for them all.
    void Describe(isc_stmt_handle &statement, XSQLDA *out)
    {
        isc_dsql_describe(FStatus, &statement, SQL_DIALECT_V6, out);
        CheckIsc(FStatus, "describe");
    }
    // The parameters of a prepared statement into an area with room for them all.
    void DescribeBind(isc_stmt_handle &statement, XSQLDA *in)
    {
        isc_dsql_describe_bind(FStatus, &statement, SQL_DIALECT_V6, in);
        CheckIsc(FStatus, "describe bind");
    }
    void Execute(isc_stmt_handle &statement, XSQLDA *in = nullptr)
    {
        isc_dsql_execute(FStatus, &FTr, &statement, SQL_DIALECT_V6, in);
        CheckIsc(FStatus, "execute");
    }
    bool Fetch(isc_stmt_handle &statement, XSQLDA *out)
    {
        const ISC_STATUS result = isc_dsql_fetch(FStatus, &statement, SQL_DIALECT_V6, out);
        if (result != 100)
            CheckIsc(FStatus, "fetch");
        return result == 0;
    }
    void Close(isc_stmt_handle &statement) { isc_dsql_free_statement(FStatus, &statement, DSQL_close); }
    void Drop(isc_stmt_handle &statement) { isc_dsql_free_statement(FStatus, &statement, DSQL_drop); }
    // The first column (an integer key) of every row of a select.
    std::vector<ISC_LONG> SelectKeys(const QByteArray &sql)
    {
        TRawDa out(1);
        isc_stmt_handle select = Prepare(sql, out.Area);
        ISC_LONG key = 0;
        short isNull = 0;
        // Asked as a 32-bit integer whatever the column is: a count(*) or a
        // BIGINT would otherwise be written 8 bytes wide into the 4 of key.
        out.Area->sqlvar[0].sqltype = SQL_LONG + 1;
        out.Area->sqlvar[0].sqllen = sizeof(ISC_LONG);
        out.Area->sqlvar[0].sqlscale = 0;
        out.Area->sqlvar[0].sqldata = reinterpret_cast<char *>(&key);
        out.Area->sqlvar[0].sqlind = &isNull;
        Execute(select);
        std::vector<ISC_LONG> keys;
        while (Fetch(select, out.Area))
            keys.push_back(key);
        Drop(select);
        return keys;
    }
    // The statement with its one integer parameter once for each key, each
    // run in a transaction of its own (as the program commits per row).
    void ExecutePerKey(const QByteArray &sql, const std::vector<ISC_LONG> &keys)
    {
        Start();
        TRawDa in(1);
        isc_stmt_handle statement = Prepare(sql, nullptr);
        isc_dsql_describe_bind(FStatus, &statement, SQL_DIALECT_V6, in.Area);
        CheckIsc(FStatus, "describe bind");
        ISC_LONG value = 0;
        short noNull = 0;
        in.Area->sqlvar[0].sqldata = reinterpret_cast<char *>(&value);
        in.Area->sqlvar[0].sqlind = &noNull;
        Commit();
        for (const ISC_LONG key : keys) {
            value = key;
            Start();
            Execute(statement, in.Area);
            Commit();
        }
        Start();
        Drop(statement);
        Commit();
    }
    // A blob of the bytes in the current transaction, in segments of 32 KB;
    // its id goes into a statement's parameter.
    ISC_QUAD PutBlob(const QByteArray &bytes)
    {
        ISC_QUAD id{};
        isc_blob_handle blob = 0;
        isc_create_blob2(FStatus, &FDb, &FTr, &blob, &id, 0, nullptr);
        CheckIsc(FStatus, "create blob");
        for (qsizetype from = 0; from < bytes.size(); from += 32768) {
            const qsizetype length = std::min<qsizetype>(32768, bytes.size() - from);
            isc_put_segment(FStatus, &blob, static_cast<unsigned short>(length), bytes.constData() + from);
            CheckIsc(FStatus, "put segment");
        }
        isc_close_blob(FStatus, &blob);
        CheckIsc(FStatus, "close blob");
        return id;
    }
    // The bytes of a blob read in the current transaction.
    QByteArray GetBlob(ISC_QUAD id)
    {
        isc_blob_handle blob = 0;
        isc_open_blob2(FStatus, &FDb, &FTr, &blob, &id, 0, nullptr);
        CheckIsc(FStatus, "open blob");
        QByteArray bytes;
        char segment[32768];
        unsigned short length = 0;
        for (;;) {
            const ISC_STATUS result = isc_get_segment(FStatus, &blob, &length, sizeof segment, segment);
            if (result != 0 && result != isc_segment)
                break;
            bytes.append(segment, length);
        }
        isc_close_blob(FStatus, &blob);
        CheckIsc(FStatus, "close blob");
        return bytes;
    }
    void ExecImmediate(const QByteArray &sql)
    {
        isc_dsql_execute_immediate(FStatus, &FDb, &FTr, 0, sql.constData(), SQL_DIALECT_V6, nullptr);
        CheckIsc(FStatus, "execute immediate");
    }

private:
    ISC_STATUS_ARRAY FStatus{};
    isc_db_handle FDb = 0;
    isc_tr_handle FTr = 0;
};

