#include "schema/numberranges.h"

#include "db/sqlgenerator.h"
#include "schema/boundstatement.h"
#include "schema/dmbtkv.h"
#include "schema/schemagenerators.h"

#include <QSet>

namespace {

QSet<QString> Names(TZNDBProvider &provider, const QString &sql)
{
    QSet<QString> names;
    for (const QVariant &name : TBoundStatement(provider, sql).Column())
        names.insert(name.toString().trimmed().toUpper());
    return names;
}

} // namespace

void CreateMissingNumberRanges(TdmBTKV &module)
{
    TZNDBProvider &provider = module.ndpMain;
    // Two reads of the catalog on every open; a change only where something is missing.
    const QSet<QString> generators =
        Names(provider, QStringLiteral("select RDB$GENERATOR_NAME from RDB$GENERATORS where "
                                       "coalesce(RDB$SYSTEM_FLAG, 0) = 0"));
    const QSet<QString> procedures =
        Names(provider, QStringLiteral("select RDB$PROCEDURE_NAME from RDB$PROCEDURES where "
                                       "coalesce(RDB$SYSTEM_FLAG, 0) = 0"));
    for (const TSchemaGenerator &declared : SchemaGenerators()) {
        const QString name = declared.Generatorname.toUpper();
        if (generators.contains(name) && procedures.contains(name))
            continue;
        TSQLGenerator *generator = module.FindGenerator(declared.Component);
        if (!generator)
            continue;
        // A structure change, asked for once per open as the other creators do.
        module.nmcMain.AskFirstTime();
        generator->PrepareGenerator();
    }
}
