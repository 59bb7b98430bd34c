/*
 * Ties the registered table and query models to one database provider and one meta data object.
 * Models enter and leave two lists, and the schema check, the field exclusions and the pool calls
 * pass over these lists. Statements go through Provider(), which throws while no provider is set.
 * The connection deletes the models still registered when it ends, but only refers to the provider
 * and the meta data. A provider and a meta data object must therefore be set before a schema
 * check.
 */
#include "db/znmetaconnection.h"

#include "base/onerror.h"
#include "db/prgdata.h"
#include "db/vavoraror.h"
#include "db/znmetadata.h"
#include "db/znmetatable.h"
#include "db/znprovider.h"

#include <QDir>
#include <algorithm>

namespace {

// Appended to the three questions below. Each has two %s, filled with the object's name and then
// the table's, so a replaced text must keep both in this order.
const QString kDropNote = QStringLiteral(
    "\r\n\r\nHinweis: Beim ersten Aufruf einer neuen Programmversion kann es sein, dass die Datenbankstruktur "
    "aktualisiert werden muss. Wenn Sie Sicherheitsabfrage mit \"Ja\" beantworten, wird die notwendige "
    "Strukturänderung vorgenommen und die Abfrage erscheint dann nicht mehr. Falls Sie im Netzwerk arbeiten, "
    "achten Sie bitte darauf, dass alle Arbeitsstationen mit dem gleichen Versionsstand arbeiten und während "
    "der Änderung keiner auf die Datenbank zugreift.");

} // namespace

TZNMetaConnection::TZNMetaConnection()
    : TeXDokuPfad(QDir::currentPath()),
      DeleteIndexMsg(QStringLiteral("Soll der Index %s der Tabelle %s gelöscht werden?") + kDropNote),
      DeleteKeyMsg(QStringLiteral("Soll der Key %s der Tabelle %s gelöscht werden?") + kDropNote),
      DeleteFieldMsg(QStringLiteral("Soll das Feld %s der Tabelle %s gelöscht werden?") + kDropNote)
{
}

TZNMetaConnection::~TZNMetaConnection()
{
    FDestroying = true;
    // Each leaves the list in its destructor; taken out first all the same,
    // so that one that forgets cannot hold the loop.
    while (!FMetaTables.empty()) {
        TZNMetaTable *table = FMetaTables.back();
        FMetaTables.pop_back();
        delete table;
    }
    while (!FQueries.empty()) {
        IZNQueryModel *query = FQueries.back();
        FQueries.pop_back();
        delete query;
    }
    // Takes back the free notifications, whose handlers hold this and would otherwise run on an
    // ended connection.
    SetZNMetaData(nullptr);
    SetZNDBProvider(nullptr);
}

// The provider is not owned. The old one's notification is removed before the pointer changes, and
// the new one's handler clears the pointer when the provider ends, so Provider() then throws
// instead of using a dead object.
void TZNMetaConnection::SetZNDBProvider(TZNDBProvider *provider)
{
    if (FProvider == provider)
        return;
    if (FProvider)
        FProvider->RemoveFreeNotification(this);
    FProvider = provider;
    if (FProvider)
        FProvider->AddFreeNotification(this, [this] { FProvider = nullptr; });
}

void TZNMetaConnection::SetZNMetaData(TZNMetaData *metaData)
{
    if (FMetaData == metaData)
        return;
    if (FMetaData)
        FMetaData->RemoveFreeNotification(this);
    FMetaData = metaData;
    if (FMetaData)
        FMetaData->AddFreeNotification(this, [this] { FMetaData = nullptr; });
}

// ---- registration -------------------------------------------------------------------

void TZNMetaConnection::AddZNMetaTable(TZNMetaTable *table)
{
    // Null and repeated registrations are ignored; a table listed twice would be checked twice. A
    // registered table must be created with new, because the destructor deletes it.
    QMutexLocker lock(&FThreadSection);
    if (table && std::find(FMetaTables.begin(), FMetaTables.end(), table) == FMetaTables.end())
        FMetaTables.push_back(table);
}

void TZNMetaConnection::RemoveZNMetaTable(TZNMetaTable *table)
{
    QMutexLocker lock(&FThreadSection);
    std::erase(FMetaTables, table);
}

void TZNMetaConnection::AddZNQuery(IZNQueryModel *query)
{
    QMutexLocker lock(&FThreadSection);
    if (query && std::find(FQueries.begin(), FQueries.end(), query) == FQueries.end())
        FQueries.push_back(query);
}

void TZNMetaConnection::RemoveZNQuery(IZNQueryModel *query)
{
    QMutexLocker lock(&FThreadSection);
    std::erase(FQueries, query);
}

int TZNMetaConnection::Get_ZNMetaTableCount() const { return int(FMetaTables.size()); }
// at() throws for an index outside the list; a negative one turns into a huge size_t and throws
// too.
TZNMetaTable *TZNMetaConnection::Get_ZNMetaTables(int index) const { return FMetaTables.at(size_t(index)); }
int TZNMetaConnection::Get_ZNQueryCount() const { return int(FQueries.size()); }
IZNQueryModel *TZNMetaConnection::Get_ZNQueryModel(int index) const { return FQueries.at(size_t(index)); }
TZNQuery *TZNMetaConnection::Get_ZNQueries(int index) const { return Get_ZNQueryModel(index)->ZNQuery(); }

TZNMetaTable *TZNMetaConnection::FindTable(const QString &tableName) const
{
    for (TZNMetaTable *table : FMetaTables)
        if (SameName(table->TableName, tableName))
            return table;
    return nullptr;
}

// ---- statements and logging ---------------------------------------------------------

QString TZNMetaConnection::DropQuestion(TZNDropKind kind) const
{
    switch (kind) {
    case TZNDropKind::dkIndex: return DeleteIndexMsg;
    case TZNDropKind::dkKey: return DeleteKeyMsg;
    case TZNDropKind::dkField: return DeleteFieldMsg;
    }
    return QString();
}

TZNDBProvider &TZNMetaConnection::Provider() const
{
    if (!FProvider)
        throw Exception(QStringLiteral("ZNDBProvider fehlt!"));
    return *FProvider;
}

void TZNMetaConnection::ExecDDLSQL(const QString &sql)
{
    Provider().ExecDDLSQL(sql);
}

void TZNMetaConnection::ExecDDLMSQL(const QString &script)
{
    Provider().ExecDDLMSQL(script);
}

void TZNMetaConnection::ExecDDLTransaction(const QStringList &statements)
{
    // Runs the statements as one unit: either all are committed or, on an exception, none stays.
    // The guard is set up after StartTransaction, so a failed start rolls nothing back, and it
    // still covers a failing Commit.
    TZNDBProvider &provider = Provider();
    provider.StartTransaction();
    TOnError rollback([&provider] {
        if (provider.Get_InTransaction())
            provider.Rollback();
    });
    for (const QString &statement : statements) {
        QString sql = statement;
        // A statement for which DoOnSQLExec returns false is skipped, and the others still run and
        // are committed.
        if (provider.DoOnSQLExec(sql))
            provider.ExecSQLWithTransaction(sql);
    }
    provider.Commit();
}

void TZNMetaConnection::Log(const QString &text)
{
    DGS().LogXML(QStringLiteral("ZNMetaConnection"), QString(), XMLLogText(text));
    if (OnDebug)
        OnDebug(text);
}

void TZNMetaConnection::DoOnProcess(const QString &text)
{
    if (OnProcess)
        OnProcess(text);
}

// ---- the schema -----------------------------------------------------------------------

void TZNMetaConnection::RequireMetaData() const
{
    if (!FMetaData)
        throw Exception(QStringLiteral("Kein ZNMetaData Verbindung!"));
}

void TZNMetaConnection::CheckExistsTables()
{
    RequireMetaData();
    // The meta data is opened before the first table reads from it, and the queries follow once
    // all tables have been checked.
    FMetaData->Open();
    for (TZNMetaTable *table : FMetaTables) {
        table->GetMetaData();
        table->CheckExistsTable();
    }
    for (IZNQueryModel *query : FQueries)
        query->CheckExistsTables();
}

void TZNMetaConnection::IgnoreTableField(const QString &tableName, const QString &fieldName)
{
    // An unknown table or field is passed over silently. Set the mark before the schema check:
    // ChangeFields then neither creates, changes nor drops the column.
    if (TZNMetaTable *table = FindTable(tableName))
        if (TZNField *field = table->Fields.Find(fieldName))
            field->Ignore = true;
}

void TZNMetaConnection::IgnoreQueryFields(const QString &tableName, const QString &fieldName)
{
    for (IZNQueryModel *query : FQueries)
        query->IgnoreField(tableName, fieldName);
}

void TZNMetaConnection::PrepareQueries()
{
    // Only queries that ask for it through PrepareOnLoad are prepared. An exception from one ends
    // the loop, and the queries after it stay as they were.
    for (IZNQueryModel *query : FQueries)
        if (query->PrepareOnLoad())
            query->Prepare();
}

void TZNMetaConnection::FreeZNQueryPool()
{
    for (IZNQueryModel *query : FQueries)
        query->FreePool();
}

void TZNMetaConnection::PoolsLoadDisplayformat()
{
    for (IZNQueryModel *query : FQueries)
        query->PoolLoadDisplayformat();
}
