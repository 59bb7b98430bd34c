#pragma once
// TFBStatement: one prepared SQL statement on a TFBDatabase.
//
// The text holds "?" placeholders (ParseSQLParams turns ":NAME" into them).
// Execute binds one value per placeholder in the exact form the statement
// declares (decimals as scaled integers, text as Windows-1252 bytes, blobs
// written through the blob calls), runs the statement and, for a select,
// opens the cursor that Fetch reads row by row as canonical QVariants
// (see field.h). RowsAffected is the server's own count of the rows the
// statement inserted, updated or deleted; an INSERT ... VALUES without a
// select counts its one row without asking.
//
// Outside the database's default transaction a statement runs in a short
// transaction of its own: committed right after it ran, or, for a cursor,
// when the cursor is read to its end or closed; or, when one is set, in a
// read transaction that the caller keeps for many small reads.

#include "base/dberror.h"
#include "db/fbdatabase.h"
#include "db/field.h"

#include <QString>
#include <QVariant>
#include <deque>
#include <memory>
#include <optional>
#include <algorithm>
#include <vector>

class TFBRowPacker;
class TFBSqlda;
class TRecordArena;
class TFBTransaction;

enum class TFBStatementType {
    stUnknown, stSelect, stSelectForUpdate, stInsert, stUpdate, stDelete, stDDL, stExecProcedure, stOther
};

class TFBStatement : public TFBDatabaseClient {
public:
    explicit TFBStatement(TFBDatabase *database = nullptr);
    ~TFBStatement() override;
    TFBStatement(const TFBStatement &) = delete;
    TFBStatement &operator=(const TFBStatement &) = delete;

    TFBDatabase *Database() const { return FDatabase; }
    // Another database unprepares the statement.
    void SetDatabase(TFBDatabase *database);

    // Raises EDatabaseError when the server refuses the text.
    void Prepare(const QString &sql);
    void Unprepare();
    bool Prepared() const { return FHandle != 0; }
    const QString &SQL() const { return FSQL; }
    TFBStatementType StatementType() const { return FType; }
    // A select: Execute opens a cursor.
    bool ReturnsRows() const;
    // The engine's plan of the prepared statement ("PLAN (K ORDER NR_IDX)"),
    // for the diagnosis: which index it reads, whether it sorts. Empty when
    // the engine gives none.
    QString Plan() const;
    // The declared types of the placeholders, in order (no names).
    const std::vector<TFieldDef> &ParamDefs() const { return FParamDefs; }
    // The result columns of a select, the outputs of an EXECUTE PROCEDURE;
    // names are made unique ("NAME", "NAME_1").
    const std::vector<TFieldDef> &Columns() const { return FColumns; }

    // Runs the prepared statement (prepares it again after a reconnect).
    // `names`, one per placeholder, name the parameters in errors.
    void Execute(const QVariantList &params, const QStringList &names = {});
    // The next row of the cursor; false at its end. The outputs of an
    // EXECUTE PROCEDURE come as one row.
    bool Fetch(std::vector<QVariant> &values);
    // The packed form of the cursor's rows (fbrowpacker.h); nullptr when a
    // column must be converted while the cursor's transaction runs.
    std::unique_ptr<TFBRowPacker> MakeRowPacker() const;
    // As Fetch, but the row is packed into `arena` (`record`); rows read
    // ahead before the default transaction ended and the outputs of an
    // EXECUTE PROCEDURE come as `values` instead (`record` nullptr).
    bool FetchPacked(const TFBRowPacker &packer, TRecordArena &arena, const char *&record,
                     std::vector<QVariant> &values);
    // Up to `capacity` rows packed into `arena` one after the other, their
    // records into `records`; `count` says how many, also when a fetch
    // raises after some. Fewer at the cursor's end, none when the next row
    // must come through FetchPacked (read ahead as values, or with blobs).
    void FetchPackedRows(const TFBRowPacker &packer, TRecordArena &arena, const char **records, int capacity,
                         int &count);
    // Never raises.
    void CloseCursor();
    bool CursorOpen() const { return FCursorOpen || !FPending.empty(); }
    // Outside the default transaction the statement runs in this transaction
    // (while it is active) instead of a short one of its own; nullptr goes
    // back to short ones. The caller keeps it alive while it is set.
    void SetReadTransaction(TFBTransaction *transaction) { FReadTransaction = transaction; }
    int RowsAffected() const { return FRowsAffected; }
    // The output values of the last EXECUTE PROCEDURE, in Columns order.
    const std::vector<QVariant> &OutputValues() const { return FOutputs; }

    void DefaultTransactionEnding() override;
    void ConnectionClosing() override;
    void DatabaseDestroyed() override;

private:
    TFBDatabase &CheckDatabase() const;
    void Describe();
    void ReadStatementType();
    int ReadRowsAffected();
    void ReadRow(std::vector<QVariant> &values, TFBTransaction &transaction);
    bool FetchFromCursor(std::vector<QVariant> &values);
    // `abandonOnError`: a failed fetch ends the cursor and its own transaction.
    bool FetchCursorRow(bool abandonOnError);
    bool ReopenReadWrite(const intptr_t *status); // the client library's status vector
    void AbandonCursor();
    bool FetchNext(const TFBRowPacker *packer, TRecordArena *arena, const char *&record,
                   std::vector<QVariant> &values);
    void ReleaseCursor();
    void EndOwnTransaction(bool commit);
    void EndCursorTransaction();
    void DropHandle();

    TFBDatabase *FDatabase = nullptr;
    unsigned int FHandle = 0;
    QString FSQL;
    TFBStatementType FType = TFBStatementType::stUnknown;
    bool FSingleRowInsert = false; // its count is known without asking
    std::unique_ptr<TFBSqlda> FIn;
    std::unique_ptr<TFBSqlda> FOut;
    std::vector<TFieldDef> FParamDefs;
    std::vector<TFieldDef> FColumns;
    std::unique_ptr<TFBTransaction> FOwnTransaction;
    TFBTransaction *FCursorTransaction = nullptr;
    TFBTransaction *FReadTransaction = nullptr; // not owned
    bool FCursorOpen = false;
    // The status of the row fetches: the client library sets it at every
    // call, so a cursor of many rows does not clear a fresh one per row.
    intptr_t FFetchStatus[20]{}; // an ISC_STATUS_ARRAY, without the client library's header
    // A select outside a transaction reads in a read-only one of its own, which
    // commits without writing a page. A selectable procedure that writes fails
    // there before its first row: the select then runs again read-write, with
    // the parameters kept here until that first row.
    bool FReadWriteRetry = false;
    bool FForceReadWrite = false;
    QVariantList FRetryParams;
    QStringList FRetryNames;
    // Rows read ahead before the default transaction ended, or the outputs
    // of an EXECUTE PROCEDURE; then an error met while reading ahead.
    std::deque<std::vector<QVariant>> FPending;
    std::optional<EDatabaseError> FPendingError;
    std::vector<QVariant> FOutputs;
    int FRowsAffected = 0;
};
