#include "schema/tableclassregistry.h"

#include "base/zdstr.h"
#include "schema/querymodels.h"

namespace {

// A model with a table class in this program.
struct TClassModel {
    const char *Model;
    const char *Name; // TBase<Name>, TCustom<Name>, T<Name>
    const char *OrderBy = "";
};

// A further kind of object on the model of a table class.
struct TKindClass {
    const char *Model;
    const char *Name; // TCustom<Name> (derived from the model's hand-written class), T<Name>
    int SubPool;
};

const TClassModel kClassModels[] = {
    {"znqAdressen", "Adressen", "NR"},
    {"znqKunlief", "Kunlief"},
    {"znqAnsprech", "Ansprech"},
    {"znqKontakte", "Kontakte"},
    {"znqLaender", "Laender"},
    {"znqBrAnrede", "BrAnrede"},
    {"znqGruppen", "Gruppen"},
    {"znqGrZuord", "GrZuord"},
    {"znqGrZuordAdr", "GrZuordAdr"},
    {"znqQGrZuord", "QGrZuord"},
    {"znqAdressenZuord", "AdressenZuord"},
    {"znqAufgabenZuord", "AufgabenZuord"},
    {"znqTerminezuord", "Terminezuord"},
    {"znqEventDetails", "EventDetails"},
    {"znqArtikel", "Artikel"},
    {"znqQArtikel", "QArtikel"},
    {"znqArtikelpreise", "Artikelpreise"},
    {"znqArtgrup", "Artgrup"},
    {"znqArtEAN", "ArtEAN"},
    {"znqArtstlst", "Artstlst"},
    {"znqArtstlstenth", "Artstlstenth"},
    {"znqArtbuch", "Artbuch"},
    {"znqArtsernr", "Artsernr"},
    {"znqLager", "Lager"},
    {"znqLagerBestand", "LagerBestand"},
    {"znqInventur", "Inventur"},
    {"znqAuftrag", "AtrBst"},
    {"znqAtrpos", "Atrpos"},
    {"znqQAtrpos", "QAtrpos"},
    {"znqKunArt", "KunArt"},
    {"znqImpAuftragNoData", "ImpAuftragNoData"},
    {"znqStSatz", "StSatz"},
    {"znqLieferart", "Lieferart"},
    {"znqZahlweise", "Zahlweise"},
    {"znqDruckformular", "Druckformular"},
    {"znqDruckformularPrinter", "DruckformularPrinter"},
    {"znqTBGrup", "TBGrup"},
    {"znqTextbaus", "Textbaus"},
    {"znqOffpos", "Offpos"},
    {"znqQOffpos", "QOffpos"},
    {"znqMahnPara", "MahnPara"},
    {"znqUmsatz", "Umsatz"},
    {"znqQUmsatz", "QUmsatz"},
    {"znqFibu", "Fibu"},
    {"znqFibuArchiv", "FibuArchiv"},
    {"znqBenutzer", "Benutzer"},
    {"znqBenrecht", "Benrecht"},
    {"znqTableVersions", "TableVersions"},
    {"znqFilterdata", "Filterdata"},
};
static_assert(std::size(kClassModels) == GeneratedTableClassCount);

// The models whose generated classes also read and write decimals through
// Get_BCD_ and Set_BCD_ (of those without a class here the item keeps the mark).
const char *const kBCDModels[] = {
    "znqAdressen", "znqArtbuch", "znqArtikel", "znqArtikelpreise", "znqArtstlst", "znqAtrpos", "znqAuftrag",
    "znqFibu", "znqKontakte", "znqMahnPara", "znqOffpos", "znqStSatz", "znqUmsatz", "znqZahlweise",
    "znqImpAuftrag", "znqLagerBestand", "znqInventur", "znqQAtrpos", "znqQArtikel", "znqQOffpos",
    "znqImpAuftragNoData", "znqQUmsatz", "znqEBayArtikel", "znqEBayVerkaeufe", "znqAtrposRueckstand",
    "znqQAtrposRueckstand", "znqAtrposMitRueckstand", "znqKontoAuszugsZuord", "znqKontoBuchungen",
    "znqBankkonten",
};
static_assert(std::size(kBCDModels) == 30);

const TKindClass kKindClasses[] = {
    {"znqAdressen", "Kunde", 1},
    {"znqAdressen", "Mitarbeiter", 2},
    {"znqAdressen", "Lieferant", 3},
    {"znqAuftrag", "Auftrag", 1},
    {"znqAuftrag", "Bestellung", 2},
    {"znqOffpos", "OffposAtr", 1},
    {"znqOffpos", "OffposBst", 2},
};

QString Latin1Text(const char *text) { return QString::fromLatin1(text); }

bool HasBCDAccessors(const QString &model)
{
    for (const char *name : kBCDModels)
        if (SameText(Latin1Text(name), model))
            return true;
    return false;
}

const TClassModel *FindClassModel(const QString &model)
{
    for (const TClassModel &item : kClassModels)
        if (SameText(Latin1Text(item.Model), model))
            return &item;
    return nullptr;
}

TZNDBObjModellerItem ClassItem(const TZNDBObjModeller &modeller, const TClassModel &model)
{
    const QString name = Latin1Text(model.Name);
    TZNDBObjModellerItem item;
    item.ModellBasisKlasse = modeller.DefBasisKlasse;
    item.ModellBasisInterface = modeller.DefBasisInterface;
    item.ModellKlasse = QStringLiteral("TBase") + name;
    item.ModellQuery = Latin1Text(model.Model);
    item.ModellDataset = modeller.DefDataset;
    item.OrderBy = Latin1Text(model.OrderBy);
    item.BCDProperties = HasBCDAccessors(item.ModellQuery);
    item.ObjUnitname = name.toLower() + QStringLiteral("obj");
    item.StarterBasisKlasse = QStringLiteral("TCustom") + name;
    item.StarterKlasse = QStringLiteral("T") + name;
    item.StarterQuery = item.ModellQuery;
    item.StarterQueryPrefix = modeller.DefQueryPrefix;
    return item;
}

// A kind has no generated class of its own: it names the model's.
TZNDBObjModellerItem KindItem(const TZNDBObjModeller &modeller, const TClassModel &model, const TKindClass &kind)
{
    TZNDBObjModellerItem item = ClassItem(modeller, model);
    item.GenerateFramework = false;
    item.StarterBasisKlasse = QStringLiteral("TCustom") + Latin1Text(kind.Name);
    item.StarterKlasse = QStringLiteral("T") + Latin1Text(kind.Name);
    item.StarterQueryPool = kind.SubPool;
    return item;
}

// Models that only the mail product and later versions work with.
TZNDBObjModellerItem ModelOnlyItem(const TZNDBObjModeller &modeller, const QString &model)
{
    TZNDBObjModellerItem item;
    item.GenerateFramework = false;
    item.GenerateObjUnit = false;
    item.GenerateStarter = false;
    item.StarterGetObj = false;
    item.StarterGetThreadObj = false;
    item.ModellQuery = model;
    item.BCDProperties = HasBCDAccessors(model);
    item.StarterQuery = model;
    item.StarterQueryPrefix = modeller.DefQueryPrefix;
    return item;
}

} // namespace

QStringList TableClassGlobals()
{
    return {QStringLiteral("LFDNR"), QStringLiteral("GEAENDERTAM"), QStringLiteral("GEAENDERTVON"),
            QStringLiteral("ANGELEGTAM"), QStringLiteral("ANGELEGTVON")};
}

void FillTableClassRegistry(TZNDBObjModeller &modeller)
{
    modeller.Globals.Clear();
    for (const QString &column : TableClassGlobals())
        modeller.Globals.Add(column);
    modeller.Items.clear();
    for (const QString &name : QueryModelNames()) {
        const TClassModel *model = FindClassModel(name);
        if (!model) {
            modeller.Items.push_back(ModelOnlyItem(modeller, name));
            continue;
        }
        modeller.Items.push_back(ClassItem(modeller, *model));
        for (const TKindClass &kind : kKindClasses)
            if (SameText(Latin1Text(kind.Model), name))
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
