#pragma once
// TSQLDataSet: the generic driver layer's dataset, forward only and read-only,
// over a QSqlQuery of a TSQLConnection.
//
// The command is a query (parameters ":NAME", bound by position, a name may
// repeat) or the name of a stored procedure (parameters read from the
// catalog, inputs first, outputs after them). Outside an explicit
// transaction each opening prepares the statement anew: the driver runs such
// a statement in a snapshot transaction of its own, and a select kept
// prepared would go on reading that old snapshot. The statement is released
// as soon as its last row is read, which ends that transaction.
//
// Inside the connection's explicit transaction the statement of a query
// runs in that transaction, so a select is kept prepared when its rows are
// read or the dataset closes: the next opening with the same text in the
// same transaction (TransactionSerial) only binds and runs it again. So is
// the statement SetPrepared has the server check in that transaction: the
// first opening runs it without preparing it a second time. A table
// object that sets its select again before each open keeps it too, as the
// same text only closes the dataset. The end of the transaction releases it.
//
// ExecSQL of an insert, update or delete keeps its statement prepared for
// the next ExecSQL with the same text, as long as the connection's
// transaction state stays as it was (TransactionSerial): inside a
// transaction the statement runs in it; outside one the driver commits each
// run's own transaction right after it, so the next run starts a fresh one.
// ExecSQL of a stored procedure keeps its statement only inside the
// connection's explicit transaction (outside one its result would hold the
// driver's own transaction open): a generator drawing one number per new row
// prepares once per transaction, and each run reads its own output values.
// A failed run releases the statement.
//
// A select opened inside the connection's explicit transaction is read to
// its end when that transaction ends (the server closes its cursor then);
// the dataset goes on delivering the rows read ahead.

#include "db/dataset.h"
#include "db/params.h"
#include "db/sqlconnection.h"
#include "db/sqldescribe.h"
#include "db/sqlvalues.h"

#include <deque>
#include <memory>
#include <optional>

class QSqlQuery;

enum class TSQLCommandType { ctQuery, ctStoredProc };

class TSQLDataSet : public TDataSet, private TSQLConnectionClient {
public:
    explicit TSQLDataSet(TSQLConnection *connection = nullptr);
    ~TSQLDataSet() override;

    TSQLConnection *SQLConnection() const { return FConnection; }
    void SetSQLConnection(TSQLConnection *connection);
    const QString &CommandText() const { return FCommandText; }
    // Closes the dataset; derives the parameters again (keeping the values
    // of those whose names stay). The query's text that stands already only
    // closes it, and a statement kept prepared stays.
    void SetCommandText(const QString &text);
    TSQLCommandType CommandType() const { return FCommandType; }
    void SetCommandType(TSQLCommandType type);
    TParams &Params() { return FParams; }
    // Whether parameters are derived from the text; off, the text goes to the
    // server as it stands (procedure bodies with their own ":NAME").
    bool ParamCheck() const { return FParamCheck; }
    void SetParamCheck(bool check);
    // Prepared: the server has checked the statement and the parameters are known.
    bool Prepared() const { return FPrepared; }
    void SetPrepared(bool prepared);
    // Reading the column metadata of the tables is not needed here; the
    // switch is kept for the callers that turn it off.
    bool GetMetadata() const { return FGetMetadata; }
    void SetGetMetadata(bool value) { FGetMetadata = value; }

    // Runs the command without a result set; the rows it affected. A stored
    // procedure's output parameters receive its results.
    int ExecSQL();

    // Closes the dataset, runs the query as a select (kept prepared as an
    // opening keeps it) and gives the first column of its first row, a null
    // QVariant for a NULL; nothing when no row comes. No fields and no rows
    // are set up: for a one-row select run once per new row.
    std::optional<QVariant> FirstValue();

    bool CanModify() const override { return false; }

protected:
    void InternalOpen(std::vector<TFieldDef> &defs) override;
    bool FetchRow(std::vector<QVariant> &values) override;
    void InternalClose() override;

private:
    void ConnectionClosing(TSQLConnection &connection) override;
    void TransactionEnding(TSQLConnection &connection) override;
    void ConnectionDestroying(TSQLConnection &connection) override;

    // What runs: the text for the server with one parameter per placeholder.
    struct TCommand {
        QString SQL;
        QString TraceText;
        QStringList ParamNames; // a query's, one per placeholder; a procedure's inputs
        std::vector<TParam *> Bound;
        bool Prepare = false;   // false: the text runs as it stands
    };
    // A statement kept prepared: for the next ExecSQL of an insert, update,
    // delete or procedure, or for the next opening of a select (its query is
    // the open FQuery while the dataset reads it).
    struct TKept {
        std::unique_ptr<QSqlQuery> Query;
        QStringList ParamNames;
        std::vector<TSQLVarDesc> Inputs;
        TSQLStatementKind Kind;
        bool SingleRowInsert;   // counts 1 without asking the driver
        QString TraceText;
        quint64 TransactionSerial;
        // Per name, the index in the parameters it was found at (see ParamByNameAt).
        std::vector<int> ParamHints = std::vector<int>(size_t(ParamNames.size()), -1);
        std::vector<TParam *> Bound = {}; // the parameters of the run, refilled at each
        std::vector<TSQLVarDesc> Columns = {}; // a select's or a procedure's outputs; a select's field definitions
        std::vector<TFieldDef> Defs = {};
    };

    TSQLConnection &Connection() const;
    void DeriveParams();
    void DeriveProcedureParams();
    // The query's text with its placeholders, parsed once per text: each
    // opening asks for it.
    const TParsedSQL &Parsed();
    std::unique_ptr<QSqlQuery> NewQuery() const;
    TCommand Command();
    // Prepares (when the command needs it), binds and runs; the parameter
    // descriptions of the prepared statement.
    std::vector<TSQLVarDesc> Execute(QSqlQuery &query, const TCommand &command);
    void BindAndRun(QSqlQuery &query, const std::vector<TSQLVarDesc> &inputs, const std::vector<TParam *> &bound,
                    const QString &traceText);
    // Binds the parameters by the kept names and runs the kept statement;
    // a failed run releases it.
    void RunKept(QSqlQuery &query);
    int ExecKept();
    // Whether the statement ExecSQL just ran stays prepared for the next run.
    bool KeepsAfterExec(TSQLStatementKind kind) const;
    // Whether FKept holds a statement of this kind for the transaction now.
    bool KeptFits(bool select) const;
    void OpenKept();
    void OpenNew(TSQLConnection &connection);
    // The field definitions of the columns, names made unique.
    std::vector<TFieldDef> ColumnDefs(TSQLConnection &connection) const;
    // Inside the explicit transaction a select the server has just checked
    // is kept for the opening, which then only binds and runs it.
    void KeepCheckedSelect(std::unique_ptr<QSqlQuery> query);
    void ReleaseKept();
    // The output values of a procedure's run; `columns` describes them,
    // read from the statement when empty.
    void ReadOutputParams(QSqlQuery &query, std::vector<TSQLVarDesc> &columns);
    void ReleaseQuery();
    // The next row of the open result; false at its end (the result released).
    bool ReadRow(std::vector<QVariant> &values);
    // Raises the error the driver met reading the open result, if any.
    void RaiseReadError() const;

    TSQLConnection *FConnection = nullptr;
    QString FCommandText;
    std::optional<TParsedSQL> FParsed;
    TSQLCommandType FCommandType = TSQLCommandType::ctQuery;
    TParams FParams;
    bool FParamCheck = true;
    bool FPrepared = false;
    bool FGetMetadata = true;
    QString FProcedureParamsOf; // procedure whose parameters FParams holds
    std::unique_ptr<QSqlQuery> FQuery;
    std::unique_ptr<TKept> FKept;
    std::vector<TSQLVarDesc> FColumns;
    std::vector<TDriverValueReader> FReaders; // one per column, chosen at open
    bool FColumnsReadAfterFetch = false; // blob or array columns: the driver reads them row by row
    int FRowsRead = 0;
    bool FInTransaction = false; // the open result runs in the explicit transaction
    // Rows read ahead when the transaction ended, then the error met there.
    std::deque<std::vector<QVariant>> FReadAhead;
    std::optional<EDatabaseError> FReadAheadError;
};

// A procedure or table name as written in SQL: plain names in upper case,
// anything else in double quotes.
QString SQLObjectName(const QString &name);
