#pragma once
// TSQLConnection: the generic driver layer's connection ("DBExpress"), a
// small class of our own over Qt SQL's Firebird driver QIBASE.
//
// The login lives in a parameter list of name=value lines: "Database"
// ("server:path", or the path alone for the embedded engine), "User_Name",
// "Password", "RoleName"; other lines are kept for whoever reads the list.
//
// Transactions, as QIBASE runs them (Qt 6.4): its start transaction passes an
// empty parameter block, so Firebird applies its default: CONCURRENCY
// (snapshot) and WAIT, read-write. The same holds for the short transaction in
// which the driver runs each statement outside an explicit one (committed
// when the statement is done, for a select when its result is released).
// What follows:
// - a row that another connection has changed and not yet committed blocks
//   the writer until that transaction ends (no lock conflict is raised) -
//   unlike the native layer, which runs READ COMMITTED NO WAIT;
// - inside an explicit transaction the reader sees the database as it was
//   at the transaction's start, not the commits made since;
// - the isolation level of the transaction descriptor cannot reach the
//   driver: it is recorded and traced, not applied.
// A test can read the mode of its own transaction from MON$TRANSACTIONS; a
// test that let two connections write the same row would hang.
//
// Every statement and transaction event goes to OnTrace with the category
// numbers of the driver layer's monitor. Parameter values and the password
// are never traced.

#include "base/stringlist.h"
#include "db/transisolationlevel.h"

#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <functional>
#include <vector>

class EDatabaseError;
class QSqlError;
class TSQLConnection;

enum class TTraceCategory {
    traceQPREPARE = 0, traceQEXECUTE = 1, traceERROR = 2, traceSTMT = 3, traceCONNECT = 4, traceTRANSACT = 5,
    traceBLOB = 6, traceMISC = 7, traceVENDOR = 8, traceDATAIN = 9, traceDATAOUT = 10
};
// "Prepare", "Execute", "Error", "STMT", "Connect", "Transact", "Blob", "Misc",
// "Vendor", "DataIn", "DataOut"; empty for other numbers.
QString TraceCategoryName(int category);

struct TTransactionDesc {
    int TransactionID = 0;
    TTransIsolationLevel IsolationLevel{};
};

// Datasets and factories that hold a connection hear when it closes or goes away.
class TSQLConnectionClient {
public:
    virtual void ConnectionClosing(TSQLConnection &) {}
    // The explicit transaction is about to be committed or rolled back: the
    // server closes the cursors opened in it.
    virtual void TransactionEnding(TSQLConnection &) {}
    virtual void ConnectionDestroying(TSQLConnection &connection) = 0;

protected:
    ~TSQLConnectionClient() = default;
};

class TSQLConnection {
public:
    using TTraceEvent = std::function<void(TTraceCategory category, const QString &text)>;

    TSQLConnection();
    ~TSQLConnection();
    TSQLConnection(const TSQLConnection &) = delete;
    TSQLConnection &operator=(const TSQLConnection &) = delete;

    TStringList &Params() { return FParams; }
    const TStringList &Params() const { return FParams; }
    // Kept for the copy a clone makes; this layer never loads parameters from
    // files or asks for a login.
    bool LoadParamsOnConnect() const { return FLoadParamsOnConnect; }
    void SetLoadParamsOnConnect(bool value) { FLoadParamsOnConnect = value; }
    bool LoginPrompt() const { return FLoginPrompt; }
    void SetLoginPrompt(bool value) { FLoginPrompt = value; }
    // The name of the Qt connection, unique in the process.
    const QString &ConnectionName() const { return FConnectionName; }
    QString DatabaseName() const { return FParams.Values(QStringLiteral("Database")); }

    bool Connected() const;
    void SetConnected(bool connected) { connected ? Open() : Close(); }
    // Raises EDatabaseError naming the database when the server refuses.
    void Open();
    // Rolls back an open transaction and releases every statement first.
    void Close();

    bool InTransaction() const { return FInTransaction; }
    // Changes whenever the driver's transaction may have changed (open,
    // close, start, commit, rollback): a statement prepared under another
    // number holds a transaction handle that is no longer the driver's.
    quint64 TransactionSerial() const { return FTransactionSerial; }
    void StartTransaction(const TTransactionDesc &desc);
    void Commit(const TTransactionDesc &desc);
    void Rollback(const TTransactionDesc &desc);

    // Runs a statement as it stands (no parameters); the rows it affected.
    int ExecuteDirect(const QString &sql);
    // The driver's handle of the attachment (fbattach.h cancels what it
    // runs); 0 when not connected.
    unsigned int EngineHandle() const;

    TTraceEvent OnTrace;

    void AddClient(TSQLConnectionClient *client);
    void RemoveClient(TSQLConnectionClient *client);

    // ---- for the datasets of this layer ---------------------------------------
    // The Qt connection; raises when not connected.
    QSqlDatabase Database() const;
    void Trace(TTraceCategory category, const QString &text) const;
    // Whether anybody listens: texts built only for the trace can be skipped.
    bool Tracing() const { return static_cast<bool>(OnTrace); }
    // The error of a failed statement; traced. A lost connection names the database.
    EDatabaseError ErrorOf(const QSqlError &error, const QString &context) const;
    // The statement text for the trace, passwords masked.
    static QString TraceText(const QString &sql);
    // Declared digits of a NUMERIC/DECIMAL column (0 when unknown); cached.
    int ColumnPrecision(const QString &relation, const QString &field);

private:
    void CheckConnected() const;
    void NotifyTransactionEnding();

    TStringList FParams;
    bool FLoadParamsOnConnect = false;
    bool FLoginPrompt = false;
    QString FConnectionName;
    QSqlDatabase FDatabase;
    bool FInTransaction = false;
    quint64 FTransactionSerial = 0;
    std::vector<TSQLConnectionClient *> FClients;
    QHash<QString, int> FPrecisions;
};
