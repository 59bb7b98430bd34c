/*
 * Keeps one database handle together with its default transaction and a list of clients that
 * depend on them. Connect and CreateDatabase build a parameter block from the login, character set
 * and dialect and get the handle through db/fbattach.h. Whatever ends the connection or the
 * default transaction tells the clients first, while the handle is still valid, and only then
 * rolls back, commits, detaches or drops.
 */
#include "db/fbdatabase.h"

#include "db/fbattach.h"
#include "db/fberror.h"
#include "db/fbinprocess.h"
#include "db/fbtransaction.h"

#include <QByteArray>
#include <algorithm>
#include <utility>
#include <ibase.h>

// Handles pass between the library's type and unsigned int, also by pointer, so a difference in
// size has to stop the build.
static_assert(sizeof(isc_db_handle) == sizeof(unsigned int));

namespace {

// Appends the tag, one length byte and the value: "UTF8" becomes the tag, 4 and the four letters.
void AddItem(QByteArray &block, char tag, const QByteArray &value)
{
    // A version-1 block holds at most 255 bytes per item.
    const QByteArray item = value.left(255);
    block += tag;
    block += char(item.size());
    block += item;
}

// Appends the tag, the length 4 and the value with its lowest byte first: 8192 (hex 2000) becomes
// the bytes 00 20 00 00.
void AddNumber(QByteArray &block, char tag, int value)
{
    block += tag;
    block += char(4);
    for (int i = 0; i < 4; ++i) // little endian, as the block format wants
        block += char((value >> (8 * i)) & 0xFF);
}

} // namespace

TFBDatabase::TFBDatabase() : FDefaultTransaction(std::make_unique<TFBTransaction>(*this)) {}

// Disconnects first, so the clients hear of the closing while this object is whole;
// DatabaseDestroyed is the last event they get from it.
TFBDatabase::~TFBDatabase()
{
    Disconnect();
    NotifyClients(&TFBDatabaseClient::DatabaseDestroyed);
}

QString TFBDatabase::ConnectionString() const
{
    return FServer.isEmpty() ? FDatabaseName : FServer + u':' + FDatabaseName;
}

QByteArray TFBDatabase::ParameterBlock() const
{
    QByteArray block(1, char(isc_dpb_version1));
    // File names go as UTF-8 and the server maps them to its own file system.
    block += char(isc_dpb_utf8_filename);
    // The item carries no value, hence the length 0.
    block += char(0);
    if (!FUserName.isEmpty())
        AddItem(block, isc_dpb_user_name, FUserName.toUtf8());
    // The password goes to a server only; for the engine in this process it is left out even when
    // one is set.
    if (!FPassword.isEmpty() && !AttachesInProcess(ConnectionString()))
        AddItem(block, isc_dpb_password, FPassword.toUtf8());
    if (!FRole.isEmpty())
        AddItem(block, isc_dpb_sql_role_name, FRole.toUtf8());
    AddItem(block, isc_dpb_lc_ctype, FCharSet.toLatin1());
    AddNumber(block, isc_dpb_sql_dialect, FSQLDialect);
    return block;
}

QString TFBDatabase::ConnectFailure() const
{
    return QStringLiteral("Verbindung zur Datenbank %1 fehlgeschlagen").arg(ConnectionString());
}

void TFBDatabase::Connect()
{
    if (Connected())
        return;
    if (FDatabaseName.trimmed().isEmpty())
        throw EDatabaseError(ConnectFailure() + QStringLiteral(": Es ist keine Datenbank angegeben."));
    // A failed attach raises before the assignment, so FHandle keeps its value and Connect can be
    // tried again.
    FHandle = FBAttachDatabase(ConnectionString(), ParameterBlock(), ConnectFailure());
}

void TFBDatabase::CreateDatabase(int pageSize)
{
    if (Connected())
        throw EDatabaseError(QStringLiteral("Die Datenbank %1 kann nicht angelegt werden: Es besteht bereits eine "
                                            "Verbindung.")
                                 .arg(ConnectionString()));
    QByteArray dpb = ParameterBlock();
    AddNumber(dpb, isc_dpb_page_size, pageSize);
    // The connection's character set also becomes the default of the new database.
    AddItem(dpb, isc_dpb_set_db_charset, FCharSet.toLatin1());
    FHandle = FBCreateDatabase(ConnectionString(), dpb,
                               QStringLiteral("Die Datenbank %1 kann nicht angelegt werden").arg(ConnectionString()));
}

void TFBDatabase::DropDatabase()
{
    CheckConnected();
    NotifyClients(&TFBDatabaseClient::ConnectionClosing);
    // Not caught here, unlike in Disconnect: if the rollback fails, the database is not dropped.
    FDefaultTransaction->Rollback();
    ISC_STATUS_ARRAY status{};
    if (isc_drop_database(status, &FHandle))
        RaiseFBError(status, QStringLiteral("Die Datenbank %1 kann nicht gelöscht werden").arg(ConnectionString()));
    // Reached only after a successful drop; a refused one raises above, by which time the clients
    // have already been told and the transaction is rolled back.
    FHandle = 0;
}

void TFBDatabase::Disconnect()
{
    if (!Connected())
        return;
    NotifyClients(&TFBDatabaseClient::ConnectionClosing);
    try {
        FDefaultTransaction->Rollback();
    } catch (const EDatabaseError &) {
        // the connection goes anyway; the server discards the transaction
    }
    *FDefaultTransaction->Handle() = 0;
    // FHandle is already 0 when the detach begins, so the object no longer holds a handle that is
    // being given back.
    FBDetachDatabase(ConnectionString(), std::exchange(FHandle, 0));
}

void TFBDatabase::CheckConnected() const
{
    if (Connected())
        return;
    const QString name = ConnectionString().isEmpty() ? QStringLiteral("(ohne Namen)") : ConnectionString();
    // Carries the engine's bad-handle code, so callers that go by the error code can treat it like
    // a lost handle.
    throw EDatabaseError(QStringLiteral("Keine Verbindung zur Datenbank %1.").arg(name), iscBadDbHandle, -901,
                         {iscBadDbHandle});
}

void TFBDatabase::StartTransaction()
{
    CheckConnected();
    FDefaultTransaction->Start();
}

void TFBDatabase::Commit()
{
    if (!InTransaction())
        return;
    // Told before the commit, while the transaction is still active; without an active one the
    // clients hear nothing.
    NotifyClients(&TFBDatabaseClient::DefaultTransactionEnding);
    FDefaultTransaction->Commit();
}

void TFBDatabase::Rollback()
{
    if (!InTransaction())
        return;
    NotifyClients(&TFBDatabaseClient::DefaultTransactionEnding);
    FDefaultTransaction->Rollback();
}

bool TFBDatabase::InTransaction() const
{
    return FDefaultTransaction->Active();
}

// The list holds plain pointers and does not own them, so a client must remove itself before it is
// destroyed. Adding one twice has no effect, so each event reaches it once.
void TFBDatabase::AddClient(TFBDatabaseClient *client)
{
    if (std::find(FClients.begin(), FClients.end(), client) == FClients.end())
        FClients.push_back(client);
}

void TFBDatabase::RemoveClient(TFBDatabaseClient *client)
{
    FClients.erase(std::remove(FClients.begin(), FClients.end(), client), FClients.end());
}

void TFBDatabase::NotifyClients(void (TFBDatabaseClient::*event)())
{
    // A client may remove itself (or others) while it is told.
    const std::vector<TFBDatabaseClient *> clients = FClients;
    // Goes through the copy but checks the live list before each call: if A removes B while it is
    // told, B is skipped. A client added meanwhile is not told of this event.
    for (TFBDatabaseClient *client : clients)
        if (std::find(FClients.begin(), FClients.end(), client) != FClients.end())
            (client->*event)();
}
