#pragma once
// The database connections of one company: one connection of each access
// layer, a factory over each and the provider that forwards to the active
// one. The shared data module owns one set; a background thread or a test
// builds one of its own.

#include "db/fbdatabase.h"
#include "db/sqlconnection.h"
#include "db/znprovider.h"
#include "db/znproviderdbx.h"
#include "db/znprovideribo.h"

struct TZNConnectionLogin {
    QString Server; // empty: the database file is opened in-process
    QString Database;
    QString User = QStringLiteral("SYSDBA");
    QString Password;
    QString Role;
};

class TZNConnectionSet {
public:
    TZNConnectionSet();
    ~TZNConnectionSet();
    TZNConnectionSet(const TZNConnectionSet &) = delete;
    TZNConnectionSet &operator=(const TZNConnectionSet &) = delete;

    // Sets server, database and login on both factories.
    void Configure(const TZNConnectionLogin &login);
    // "IBObjects" or "DBExpress" (any letter case); raises for another name.
    void Activate(const QString &factoryType);

    TZNDBProvider &Provider() { return FProvider; }
    TFBDatabase &IBODatabase() { return FIBODatabase; }
    TSQLConnection &SQLConnection() { return FSQLConnection; }
    TZNDBIBOProviderFactory &IBOFactory() { return FIBOFactory; }
    TZNDBDBXProviderFactory &DBXFactory() { return FDBXFactory; }

private:
    TFBDatabase FIBODatabase;
    TSQLConnection FSQLConnection;
    TZNDBIBOProviderFactory FIBOFactory;
    TZNDBDBXProviderFactory FDBXFactory;
    TZNDBProvider FProvider;
};
