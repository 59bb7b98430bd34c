// The query model and its meta connection: registration, the provider the
// statements are prepared on, and the declared and live schema.

#include "base/zdstr.h"
#include "db/znmetaconnection.h"
#include "db/znmetadata.h"
#include "db/znmetatable.h"
#include "db/znprovider.h"
#include "db/znquery.h"

void TZNQuery::SetZNMetaConnection(TZNMetaConnection *connection)
{
    if (connection == FMetaConnection)
        return;
    // The prepared statements belong to the old connection's provider. A
    // model moves before objects are built on it (when the module is set up).
    FRefreshQuery.reset();
    for (TZNQueryTable &table : FTables)
        table.FreeStatements();
    FPrepared = false;
    if (FMetaConnection)
        FMetaConnection->RemoveZNQuery(this);
    FMetaConnection = connection;
    if (FMetaConnection)
        FMetaConnection->AddZNQuery(this);
}

TZNDBProvider *TZNQuery::ZNDBProvider() const
{
    return FMetaConnection ? FMetaConnection->ZNDBProvider() : nullptr;
}

void TZNQuery::LinkTablefields()
{
    if (FFieldsLinked || !FMetaConnection)
        return;
    for (TZNQueryTable &table : FTables) {
        if (table.Fields().IsEmpty())
            continue;
        const TZNMetaTable *declared = FMetaConnection->FindTable(table.TableName);
        if (!declared)
            continue;
        for (TZNQueryField &field : table.Fields())
            field.FMetaField = declared->Fields.Find(field.FieldName);
    }
    FFieldsLinked = true;
}

void TZNQuery::CheckExistsTables()
{
    const TZNMetaData *live = FMetaConnection ? FMetaConnection->ZNMetaData() : nullptr;
    for (TZNQueryTable &table : FTables)
        table.FTableExists = live && live->Tables().Find(table.TableName);
}

void TZNQuery::IgnoreField(const QString &tableName, const QString &fieldName)
{
    for (TZNQueryTable &table : FTables)
        if (SameText(table.TableName, tableName))
            if (TZNQueryField *field = table.Fields().Find(fieldName))
                field->Ignore = true;
}
