#pragma once
// TFBDatabase: one connection to a Firebird database through the client
// library, with the connection's default transaction.
//
// A database name without server opens the file in-process (embedded engine);
// "server:path" goes to a Firebird server. Text travels in the character set
// ISO8859_1, whose bytes the program reads and writes as Windows-1252.
//
// Statements outside the default transaction run in a short transaction of
// their own (autocommit). A cursor still open on the default transaction when
// it ends keeps its remaining rows: they are read before the commit or
// rollback, so a dataset never loses rows it has not fetched yet.

#include <QString>
#include <memory>
#include <vector>

class TFBTransaction;

// Told by the database about the events that concern objects on its
// connection (statements, factories).
class TFBDatabaseClient {
public:
    virtual ~TFBDatabaseClient() = default;
    // The default transaction is about to commit or roll back.
    virtual void DefaultTransactionEnding() {}
    // The connection is about to close: handles on it become void.
    virtual void ConnectionClosing() {}
    // The database object itself goes away.
    virtual void DatabaseDestroyed() {}
};

class TFBDatabase {
public:
    TFBDatabase();
    // Disconnects; an open default transaction is rolled back.
    ~TFBDatabase();
    TFBDatabase(const TFBDatabase &) = delete;
    TFBDatabase &operator=(const TFBDatabase &) = delete;

    // ---- login; changes take effect at the next Connect --------------------
    const QString &Server() const { return FServer; }
    void SetServer(const QString &server) { FServer = server; }
    const QString &DatabaseName() const { return FDatabaseName; }
    void SetDatabaseName(const QString &name) { FDatabaseName = name; }
    const QString &UserName() const { return FUserName; }
    void SetUserName(const QString &user) { FUserName = user; }
    const QString &Password() const { return FPassword; }
    void SetPassword(const QString &password) { FPassword = password; }
    const QString &Role() const { return FRole; }
    void SetRole(const QString &role) { FRole = role; }
    const QString &CharSet() const { return FCharSet; }
    void SetCharSet(const QString &charSet) { FCharSet = charSet; }
    int SQLDialect() const { return FSQLDialect; }
    void SetSQLDialect(int dialect) { FSQLDialect = dialect; }
    // "server:path", or the path alone without a server.
    QString ConnectionString() const;

    // ---- connection ----------------------------------------------------------
    void Connect();
    // Never raises: prepared statements lose their handles, an open default
    // transaction is rolled back, a dead connection is just forgotten.
    void Disconnect();
    bool Connected() const { return FHandle != 0; }
    // Creates the database file (page size, default character set CharSet,
    // the dialect) and stays connected to it.
    void CreateDatabase(int pageSize = 8192);
    // Deletes the connected database's file; the connection ends with it.
    void DropDatabase();
    // Raises the German "no connection" error when not connected.
    void CheckConnected() const;

    // ---- the default transaction -----------------------------------------------
    // Raises when one is already active.
    void StartTransaction();
    // Commit and Rollback without an active transaction do nothing: what ran
    // outside one was committed statement by statement.
    void Commit();
    void Rollback();
    bool InTransaction() const;
    TFBTransaction &DefaultTransaction() { return *FDefaultTransaction; }

    // The client library's handle, for the statements of this layer.
    unsigned int *Handle() { return &FHandle; }

    void AddClient(TFBDatabaseClient *client);
    void RemoveClient(TFBDatabaseClient *client);

private:
    QByteArray ParameterBlock() const;
    QString ConnectFailure() const;
    void NotifyClients(void (TFBDatabaseClient::*event)());

    QString FServer;
    QString FDatabaseName;
    QString FUserName;
    QString FPassword;
    QString FRole;
    QString FCharSet = QStringLiteral("ISO8859_1");
    int FSQLDialect = 3;
    unsigned int FHandle = 0;
    std::unique_ptr<TFBTransaction> FDefaultTransaction;
    std::vector<TFBDatabaseClient *> FClients;
};
