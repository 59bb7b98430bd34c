#include "schema/sqlresources.h"

#include "db/zdsqlcreator.h"

// The resource's initialiser must be named outside any namespace, and it
// must be called: the linker leaves an unreferenced object of a static
// library out, and the scripts with it.
static void InitSQLResourceFile()
{
    Q_INIT_RESOURCE(sql);
}

void InitSQLResources()
{
    static const bool done = [] {
        InitSQLResourceFile();
        return true;
    }();
    (void)done;
}

QStringList SQLResourceNames()
{
    QStringList names;
    const auto add = [&names](const TzdCustomSQLCreator &creator) {
        for (const TDefinedSQL &definition : creator.DefinedSQLs)
            names << (creator.ResourcePrefix + definition.Name).toUpper();
    };
    add(TzdUDFCreator());
    add(TzdStoredProcCreator());
    add(TzdTriggerCreator());
    return names;
}
