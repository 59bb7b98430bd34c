#pragma once
// TDBConnect: where the import writes to and with which login. Filled from
// the program data of the product the mode names (mode 1: Tessaro 8.0,
// modes 16 and 17: Kuvara 3.0) each time the source page is entered; the
// wizard's target fields may change server and database afterwards.
//
// The login is the program data's (DBUser, DBPassword, DBRole of the program
// INI, registry or Data.ini): the tool carries no password of its own, and
// the password never leaves this object except into the connections.
// An empty server is the program's default, the embedded engine opening the
// file in-process; only a typed "localhost" becomes this computer's address.
// With no company in the program data the tool offers Tessaro's own embedded
// company (DefaultCompanyDatabase).

#include "db/znconnectionset.h"

#include <QString>

class TPrgData;

class TDBConnect {
public:
    int Mode = 0;
    QString User;
    QString Password;
    QString Role;

    const QString &Server() const { return FServer; }
    const QString &DBName() const { return FDBName; }
    void SetDBName(const QString &name) { FDBName = name; }
    // Stores the server; "localhost" (any case) becomes this computer's IP
    // address when it has one; an empty name stays empty (embedded).
    void SetDBServer(const QString &name);

    // Switches the program data to the mode's product, reads its stores and
    // takes server, database and login from them.
    void InitControl(TPrgData &prg);
    // "server:database", or the database file alone without a server.
    QString DBConnectionString() const;
    TZNConnectionLogin Login() const;

private:
    QString FServer;
    QString FDBName;
};
