/*
 * Keeps one plain, non-owning pointer to the registered meta connection and resolves query models
 * by name through it.
 */
#include "schema/schemamodels.h"

#include "base/assertion.h"
#include "schema/querymodels.h"

namespace {

TZNMetaConnection *gConnection = nullptr;

} // namespace

void SetSchemaModels(TZNMetaConnection *connection)
{
    gConnection = connection;
}

TZNMetaConnection *SchemaModels()
{
    return gConnection;
}

TZNQuery &SchemaModel(const QString &name)
{
    // Has to come before the search, which dereferences the pointer; it is null until a connection
    // is registered.
    Assert(gConnection, QStringLiteral("Die Abfragemodelle des Datenmoduls sind nicht angemeldet (%1).").arg(name));
    TZNQuery *model = FindQueryModel(*gConnection, name);
    Assert(model, QStringLiteral("Das Abfragemodell %1 fehlt im Datenmodul.").arg(name));
    return *model;
}
