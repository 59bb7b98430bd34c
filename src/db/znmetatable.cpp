/*
 * Ties a declared table to its connection host and to the live structure the host holds.
 * GetMetaData has to run after a connection is set: until then LiveTable finds nothing, and the
 * check steps that rely on it return without work. ResetEventValues clears the creation flags and
 * so belongs before a run; RunEvents fires OnChanged afterwards if one of them was set.
 */
#include "db/znmetatable.h"

#include "base/zdmsgbox.h"
#include "db/vavoraror.h"
#include "db/znmetadata.h"

TZNMetaTable::TZNMetaTable(IZNMetaTableHost *connection) : Erstellt(ZNToday()), Geaendert(ZNToday())
{
    Set_ZNMetaConnection(connection);
}

TZNMetaTable::~TZNMetaTable()
{
    Set_ZNMetaConnection(nullptr);
}

void TZNMetaTable::Set_ZNMetaConnection(IZNMetaTableHost *connection)
{
    if (connection == FConnection)
        return;
    if (FConnection)
        FConnection->RemoveZNMetaTable(this);
    FConnection = connection;
    // The binding belongs to the old connection, so GetMetaData must be called again after a
    // change.
    FMetaData = nullptr;
    if (FConnection)
        FConnection->AddZNMetaTable(this);
}

IZNMetaTableHost &TZNMetaTable::Connection() const
{
    if (!FConnection)
        throw Exception(QStringLiteral("Kein ZNMetaConnection Verbindung!"));
    return *FConnection;
}

void TZNMetaTable::GetMetaData()
{
    IZNMetaTableHost &connection = Connection();
    if (!connection.ZNMetaData())
        throw Exception(QStringLiteral("Kein ZNMetaData Verbindung!"));
    FMetaData = connection.ZNMetaData();
}

TZNMetaData *TZNMetaTable::MetaData() const
{
    // The bound pointer is only compared here, not followed, so a structure the connection has
    // since replaced yields null instead of a stale pointer.
    return FConnection && FConnection->ZNMetaData() == FMetaData ? FMetaData : nullptr;
}

TZNTable *TZNMetaTable::LiveTable() const
{
    TZNMetaData *meta = MetaData();
    return meta ? meta->Tables().Find(TableName) : nullptr;
}

bool TZNMetaTable::CheckExistsTable()
{
    TableExists = LiveTable() != nullptr;
    return TableExists;
}

void TZNMetaTable::ResetEventValues()
{
    TableCreated = false;
    FieldCreated = false;
}

void TZNMetaTable::RunEvents()
{
    if ((TableCreated || FieldCreated) && OnChanged)
        OnChanged(*this);
}

void TZNMetaTable::Log(const QString &text)
{
    const QString line = TableName + QStringLiteral(": ") + text;
    Connection().Log(line);
    if (DGS().dbgMCLogBox)
        MsgBox(line);
}
