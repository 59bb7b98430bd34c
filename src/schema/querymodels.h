#pragma once
// The query models of the program: for every kind of table object the
// designed description of what it reads and writes (tables, joins, fields in
// model order, calculated fields). Each model is a TZNQuery named "znq" and
// a name ("znqAdressen", "znqArtEAN" ...), owned by the meta connection it is
// created on.

#include <QString>
#include <QStringList>

class TZNMetaConnection;
class TZNQuery;

constexpr int DeclaredQueryModelCount = 93;

// The model names, in creation order.
QStringList QueryModelNames();

// Adds the 93 models to the connection (which owns them), every field in
// use; the field-size metadata later excludes the columns the open database
// lacks. Call once per connection.
void CreateQueryModels(TZNMetaConnection &connection);

// The model of that name (case ignored) among the connection's models, or none.
TZNQuery *FindQueryModel(const TZNMetaConnection &connection, const QString &name);
