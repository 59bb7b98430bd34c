/*
 * Looks up each table of the task-link model in the database metadata and stops at the first one
 * missing.
 */
#include "model/aufgabenzuordobj.h"

#include "db/znquery.h"
#include "schema/btobjmodell.h"
#include "schema/schemamodels.h"

bool TCustomAufgabenZuord::ExistsTable()
{
    for (const TZNQueryTable &table : SchemaModel(QStringLiteral("znqAufgabenZuord")).Tables())
        if (!MetaTableExists(table.TableName))
            return false;
    return true;
}
