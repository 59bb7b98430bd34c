/*
 * Turns the program data's server, database and login into a connection string or a login record.
 * InitControl fills the fields, and later calls of SetDBServer or SetDBName override what it took.
 */
#include "importtool/core/dbconnect.h"

#include "db/prgdata.h"
#include "db/prgfolders.h"

void TDBConnect::SetDBServer(const QString &name)
{
    FServer = name.trimmed();
    if (FServer.compare(QStringLiteral("localhost"), Qt::CaseInsensitive) == 0) {
        const QString address = LocalIPAddress();
        if (!address.isEmpty())
            FServer = address;
    }
}

void TDBConnect::InitControl(TPrgData &prg)
{
    if (Mode == 1)
        prg.UseBT8();
    else
        prg.UseKV3();
    // Read only after the product was chosen above, as that choice decides which stores are read.
    prg.ReadData();
    // The stores' server as written there: a "localhost" in them is meant
    // for this computer, an empty one for the embedded engine.
    SetDBServer(prg.DBServerIni);
    FDBName = prg.DBName;
    // The default company is a local file, so a server left over from the stores must go with it.
    if (FDBName.isEmpty()) {
        FServer.clear();
        FDBName = DefaultCompanyDatabase();
    }
    User = prg.DBUser;
    Password = prg.DBPassword;
    Role = prg.DBRole;
}

QString TDBConnect::DBConnectionString() const
{
    return FServer.isEmpty() ? FDBName : FServer + QLatin1Char(':') + FDBName;
}

TZNConnectionLogin TDBConnect::Login() const
{
    TZNConnectionLogin login;
    login.Server = FServer;
    login.Database = FDBName;
    login.User = User;
    login.Password = Password;
    login.Role = Role;
    return login;
}
