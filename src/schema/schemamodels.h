#pragma once
// The query models that the table classes take their objects from: those of
// the shared data module. The data module registers its meta connection
// (which holds the 93 models) when it is created and withdraws it when it
// is freed; tests register a connection of their own.
//
//   SetSchemaModels(&nmcMain);            // data module, at creation
//   TArtikel *artikel = TArtikel::GetObj(); // uses SchemaModel("znqArtikel")
//
// Registering and withdrawing happen on the main thread while no table
// object is being made; lookups only read.

#include <QString>

class TZNMetaConnection;
class TZNQuery;

void SetSchemaModels(TZNMetaConnection *connection);
// The registered connection, none before the data module set it.
TZNMetaConnection *SchemaModels();
// The model of that name (case ignored). Raises EAssertionFailed when no
// connection is registered or it lacks the model.
TZNQuery &SchemaModel(const QString &name);
