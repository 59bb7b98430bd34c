#include "schema/tableclassregistry.h"

#include "schema/querymodels.h"
#include "schema/schemadata.h"

namespace {

using SchemaData::TTableClassDecl;

QString Latin1Text(const char *text) { return QString::fromLatin1(text); }

// Model names are ASCII identifiers: a plain case-insensitive comparison
// finds the same item as the locale-aware one, without a collator per pair
// (the registry is filled each time the data module is built).
const TTableClassDecl *FindItem(const QString &model)
{
    for (const TTableClassDecl &item : SchemaData::TableClassItems())
        if (model.compare(QLatin1StringView(item.Model), Qt::CaseInsensitive) == 0)
            return &item;
    return nullptr;
}

TZNDBObjModellerItem ClassItem(const TZNDBObjModeller &modeller, const TTableClassDecl &model)
{
    const QString name = Latin1Text(model.Name);
    TZNDBObjModellerItem item;
    item.ModellBasisKlasse = modeller.DefBasisKlasse;
    item.ModellBasisInterface = modeller.DefBasisInterface;
    item.ModellKlasse = QStringLiteral("TBase") + name;
    item.ModellQuery = Latin1Text(model.Model);
    item.ModellDataset = modeller.DefDataset;
    item.OrderBy = Latin1Text(model.OrderBy);
    item.BCDProperties = model.BCDProperties;
    item.ObjUnitname = name.toLower() + QStringLiteral("obj");
    item.StarterBasisKlasse = QStringLiteral("TCustom") + name;
    item.StarterKlasse = QStringLiteral("T") + name;
    item.StarterQuery = item.ModellQuery;
    item.StarterQueryPrefix = modeller.DefQueryPrefix;
    if (!model.HandWritten) { // the leaf class derives from the generated one
        item.GenerateObjUnit = false;
        item.ObjUnitname.clear();
        item.StarterBasisKlasse = item.ModellKlasse;
    }
    return item;
}

// A kind has no generated class of its own: it names the model's.
TZNDBObjModellerItem KindItem(const TZNDBObjModeller &modeller, const TTableClassDecl &model,
                              const SchemaData::TKindDecl &kind)
{
    TZNDBObjModellerItem item = ClassItem(modeller, model);
    item.GenerateFramework = false;
    if (model.HandWritten)
        item.StarterBasisKlasse = QStringLiteral("TCustom") + Latin1Text(kind.Name);
    item.StarterKlasse = QStringLiteral("T") + Latin1Text(kind.Name);
    item.StarterQueryPool = kind.SubPool;
    return item;
}

// Models that only the mail product and later versions work with.
// marks: the model's item without a class, if it has one.
TZNDBObjModellerItem ModelOnlyItem(const TZNDBObjModeller &modeller, const QString &model,
                                   const TTableClassDecl *marks)
{
    TZNDBObjModellerItem item;
    item.GenerateFramework = false;
    item.GenerateObjUnit = false;
    item.GenerateStarter = false;
    item.StarterGetObj = false;
    item.StarterGetThreadObj = false;
    item.ModellQuery = model;
    item.BCDProperties = marks && marks->BCDProperties;
    item.StarterQuery = model;
    item.StarterQueryPrefix = modeller.DefQueryPrefix;
    return item;
}

} // namespace

QStringList TableClassGlobals()
{
    QStringList columns;
    for (const char *column : SchemaData::GlobalColumns())
        columns << Latin1Text(column);
    return columns;
}

void FillTableClassRegistry(TZNDBObjModeller &modeller)
{
    modeller.Globals.Clear();
    for (const QString &column : TableClassGlobals())
        modeller.Globals.Add(column);
    modeller.Items.clear();
    for (const QString &name : QueryModelNames()) {
        const TTableClassDecl *model = FindItem(name);
        if (!model || !*model->Name) {
            modeller.Items.push_back(ModelOnlyItem(modeller, name, model));
            continue;
        }
        modeller.Items.push_back(ClassItem(modeller, *model));
        for (const SchemaData::TKindDecl &kind : model->Kinds)
            modeller.Items.push_back(KindItem(modeller, *model, kind));
    }
}

const TZNDBObjModellerItem *FindTableClassItem(const TZNDBObjModeller &modeller, const QString &leafClass)
{
    for (const TZNDBObjModellerItem &item : modeller.Items)
        if (item.GenerateStarter && item.StarterKlasse == leafClass)
            return &item;
    return nullptr;
}
