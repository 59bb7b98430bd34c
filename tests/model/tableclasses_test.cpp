// The table classes on a real company database: every leaf class takes its
// objects from its own sub-pool of the right model and opens them, the
// generated classes create their field objects from the model and the open
// database's structure, and the accessors keep the rules of the columns.

#include "schemasupport/tableclasstestdb.h"

#include "base/assertion.h"
#include "base/dberror.h"
#include "common/prgdataguard.h"
#include "db/memorydataset.h"
#include "db/prgdata.h"
#include "db/znquery.h"
#include "db/znqueryinternalfields.h"
#include "db/znqueryslave.h"
#include "model/btobj.h"
#include "schema/btobj.h"
#include "schema/btobjmodell.h"
#include "schema/querymodels.h"
#include "schema/schemalookup.h"
#include "schema/schemamodels.h"
#include "schema/tableclassfields.h"
#include "schema/tableclassregistry.h"

#include <gtest/gtest.h>

namespace {

// ---- the registry ------------------------------------------------------------------------------

struct TLeafCase {
    QString Leaf;
    QString Model;
    // Objects of one model are kept apart by this number: 0 for the model's own class, higher
    // numbers for its further kinds.
    int PoolKind;
    TZNDBObject *(*Take)();
};

// GetObj returns a different type for each class; this wrapper gives the functions one signature,
// so that a table can hold them. The object comes from the pool, and the caller has to give it
// back.
template <class T>
TZNDBObject *Take()
{
    return T::GetObj();
}

// Model and sub-pool are read from the class itself; the name alone is written by hand and is
// later compared with what the object says of itself.
template <class T>
TLeafCase Leaf(const char *name)
{
    return {QString::fromLatin1(name), QString::fromLatin1(T::ModelName), T::PoolKindOf, &Take<T>};
}

// Every leaf class of the program.
std::vector<TLeafCase> LeafCases()
{
    return {
        Leaf<TAdressen>("TAdressen"), Leaf<TKunde>("TKunde"), Leaf<TMitarbeiter>("TMitarbeiter"),
        Leaf<TLieferant>("TLieferant"), Leaf<TKunlief>("TKunlief"), Leaf<TAnsprech>("TAnsprech"),
        Leaf<TKontakte>("TKontakte"), Leaf<TLaender>("TLaender"), Leaf<TBrAnrede>("TBrAnrede"),
        Leaf<TGruppen>("TGruppen"), Leaf<TGrZuord>("TGrZuord"), Leaf<TGrZuordAdr>("TGrZuordAdr"),
        Leaf<TQGrZuord>("TQGrZuord"), Leaf<TAdressenZuord>("TAdressenZuord"),
        Leaf<TAufgabenZuord>("TAufgabenZuord"), Leaf<TTerminezuord>("TTerminezuord"),
        Leaf<TEventDetails>("TEventDetails"), Leaf<TArtikel>("TArtikel"), Leaf<TQArtikel>("TQArtikel"),
        Leaf<TArtikelpreise>("TArtikelpreise"), Leaf<TArtgrup>("TArtgrup"), Leaf<TArtEAN>("TArtEAN"),
        Leaf<TArtstlst>("TArtstlst"), Leaf<TArtstlstenth>("TArtstlstenth"), Leaf<TArtbuch>("TArtbuch"),
        Leaf<TArtsernr>("TArtsernr"), Leaf<TLager>("TLager"), Leaf<TLagerBestand>("TLagerBestand"),
        Leaf<TInventur>("TInventur"), Leaf<TAtrBst>("TAtrBst"), Leaf<TAuftrag>("TAuftrag"),
        Leaf<TBestellung>("TBestellung"), Leaf<TAtrpos>("TAtrpos"), Leaf<TQAtrpos>("TQAtrpos"),
        Leaf<TKunArt>("TKunArt"), Leaf<TImpAuftragNoData>("TImpAuftragNoData"), Leaf<TStSatz>("TStSatz"),
        Leaf<TLieferart>("TLieferart"), Leaf<TZahlweise>("TZahlweise"), Leaf<TDruckformular>("TDruckformular"),
        Leaf<TDruckformularPrinter>("TDruckformularPrinter"), Leaf<TTBGrup>("TTBGrup"),
        Leaf<TTextbaus>("TTextbaus"), Leaf<TOffpos>("TOffpos"), Leaf<TOffposAtr>("TOffposAtr"),
        Leaf<TOffposBst>("TOffposBst"), Leaf<TQOffpos>("TQOffpos"), Leaf<TMahnPara>("TMahnPara"),
        Leaf<TUmsatz>("TUmsatz"), Leaf<TQUmsatz>("TQUmsatz"), Leaf<TFibu>("TFibu"),
        Leaf<TFibuArchiv>("TFibuArchiv"), Leaf<TBenutzer>("TBenutzer"), Leaf<TBenrecht>("TBenrecht"),
        Leaf<TTableVersions>("TTableVersions"), Leaf<TFilterdata>("TFilterdata"),
    };
}

// Builds the registry without a database. The name given here reappears in the default query
// prefix, "dmBTKV.znq".
TZNDBObjModeller Registry()
{
    TZNDBObjModeller modeller(QStringLiteral("dmBTKV"));
    FillTableClassRegistry(modeller);
    return modeller;
}

// The flag is passed as a pointer to a member, so one function counts the items for each of the
// three flags.
int CountItems(const TZNDBObjModeller &modeller, bool TZNDBObjModellerItem::*flag)
{
    return int(std::count_if(modeller.Items.begin(), modeller.Items.end(),
                             [flag](const TZNDBObjModellerItem &item) { return item.*flag; }));
}

} // namespace

TEST(TableClassRegistry, HundredItemsBindClassesToModels)
{
    const TZNDBObjModeller modeller = Registry();
    ASSERT_EQ(int(modeller.Items.size()), TableClassItemCount);
    // The numbers fit together: 56 classes can be taken from a pool, and 7 of them are further
    // kinds that share a generated class, which leaves 49 to generate.
    EXPECT_EQ(CountItems(modeller, &TZNDBObjModellerItem::GenerateFramework), 49);
    EXPECT_EQ(CountItems(modeller, &TZNDBObjModellerItem::GenerateStarter), 56);
    EXPECT_EQ(CountItems(modeller, &TZNDBObjModellerItem::BCDProperties), 30 + 7); // with the items of the further kinds
    EXPECT_EQ(modeller.Globals.Text(), QStringLiteral("LFDNR\r\nGEAENDERTAM\r\nGEAENDERTVON\r\nANGELEGTAM\r\n"
                                                      "ANGELEGTVON\r\n"));
    EXPECT_EQ(modeller.DefQueryPrefix, QStringLiteral("dmBTKV.znq"));

    // Every model has its item; the further kinds follow their model's item.
    QStringList models;
    // Keeps each model's first appearance. The comparison below thus also demands that the items
    // follow the order of the model names.
    for (const TZNDBObjModellerItem &item : modeller.Items)
        if (!models.contains(item.ModellQuery))
            models << item.ModellQuery;
    EXPECT_EQ(models, QueryModelNames());

    const TZNDBObjModellerItem *artikel = FindTableClassItem(modeller, QStringLiteral("TArtikel"));
    ASSERT_TRUE(artikel);
    EXPECT_EQ(artikel->ModellKlasse, QStringLiteral("TBaseArtikel"));
    EXPECT_EQ(artikel->ModellBasisKlasse, QStringLiteral("TZNDBObject"));
    EXPECT_EQ(artikel->StarterBasisKlasse, QStringLiteral("TCustomArtikel"));
    EXPECT_EQ(artikel->DisplayName(), QStringLiteral("TArtikel (znqArtikel)"));
    EXPECT_TRUE(artikel->BCDProperties);
    EXPECT_TRUE(artikel->OrderBy.isEmpty());
    EXPECT_EQ(FindTableClassItem(modeller, QStringLiteral("TAdressen"))->OrderBy, QStringLiteral("NR"));
    EXPECT_FALSE(FindTableClassItem(modeller, QStringLiteral("TBenutzer"))->BCDProperties);
    EXPECT_EQ(FindTableClassItem(modeller, QStringLiteral("TEMails")), nullptr); // a model without class

    // The kinds on a shared model: no generated class of their own, their own sub-pool.
    struct TKind {
        const char *Leaf, *Custom, *Generated, *Model;
        int Pool;
    };
    // Within each group the model and the generated class are the same, while the custom class and
    // the sub-pool differ. The sub-pools count from 0 without a gap: three on znqAuftrag, four on
    // znqAdressen, three on znqOffpos.
    for (const TKind &kind : {TKind{"TAtrBst", "TCustomAtrBst", "TBaseAtrBst", "znqAuftrag", 0},
                              TKind{"TAuftrag", "TCustomAuftrag", "TBaseAtrBst", "znqAuftrag", 1},
                              TKind{"TBestellung", "TCustomBestellung", "TBaseAtrBst", "znqAuftrag", 2},
                              TKind{"TAdressen", "TCustomAdressen", "TBaseAdressen", "znqAdressen", 0},
                              TKind{"TKunde", "TCustomKunde", "TBaseAdressen", "znqAdressen", 1},
                              TKind{"TMitarbeiter", "TCustomMitarbeiter", "TBaseAdressen", "znqAdressen", 2},
                              TKind{"TLieferant", "TCustomLieferant", "TBaseAdressen", "znqAdressen", 3},
                              TKind{"TOffpos", "TCustomOffpos", "TBaseOffpos", "znqOffpos", 0},
                              TKind{"TOffposAtr", "TCustomOffposAtr", "TBaseOffpos", "znqOffpos", 1},
                              TKind{"TOffposBst", "TCustomOffposBst", "TBaseOffpos", "znqOffpos", 2}}) {
        SCOPED_TRACE(kind.Leaf);
        const TZNDBObjModellerItem *item = FindTableClassItem(modeller, QString::fromLatin1(kind.Leaf));
        ASSERT_TRUE(item);
        EXPECT_EQ(item->StarterBasisKlasse, QString::fromLatin1(kind.Custom));
        EXPECT_EQ(item->ModellKlasse, QString::fromLatin1(kind.Generated));
        EXPECT_EQ(item->StarterQuery, QString::fromLatin1(kind.Model));
        EXPECT_EQ(item->StarterQueryPool, kind.Pool);
        // The generated class belongs to the item of sub-pool 0; if a further kind asked for it
        // too, the same class would be generated twice.
        EXPECT_EQ(item->GenerateFramework, kind.Pool == 0);
    }
    // The registry holds class names as text, which cannot prove how the classes really inherit.
    // These lines check that at compile time: the further kinds derive from the custom class of
    // their model, so they share its behaviour.
    static_assert(std::is_base_of_v<TCustomAtrBst, TCustomBestellung>);
    static_assert(std::is_base_of_v<TCustomAdressen, TCustomLieferant>);
    static_assert(std::is_base_of_v<TCustomOffpos, TCustomOffposBst>);
    static_assert(std::is_base_of_v<TBaseAtrBst, TCustomAtrBst>);
}

// ---- on a database -------------------------------------------------------------------------------

namespace {

// Translates the declared column type into the field type expected in the dataset. Fixed and
// variable texts both become strings, and a type without a case ends as ftUnknown, so the
// comparison fails instead of passing by chance.
TFieldType ExpectedFieldType(TZNFieldTypes type)
{
    switch (type) {
    case znftInteger: return TFieldType::ftInteger;
    case znftSmallint: return TFieldType::ftSmallint;
    case znftVarchar: case znftChar: return TFieldType::ftString;
    case znftMemo: return TFieldType::ftMemo;
    case znftBlob: return TFieldType::ftBlob;
    // Both exact number types become decimal fields, never floating-point ones; money and
    // quantities depend on it.
    case znftDecimal: case znftNumeric: return TFieldType::ftFMTBcd;
    case znftTimestamp: return TFieldType::ftTimeStamp;
    case znftDate: return TFieldType::ftDate;
    case znftTime: return TFieldType::ftTime;
    default: return TFieldType::ftUnknown;
    }
}

// The object's field objects are the model's fields in use, then its
// calculated fields, with the declared kinds, the open database's lengths
// and the declared captions.
void ExpectFieldsFollowModel(const TZNDBObject &object)
{
    const TZNQuery &model = object.ZNQuery();
    const TFields &fields = object.WorkDataset().Fields();
    // One position runs through both loops below. Each field must stand exactly where the model
    // has it, not merely be present somewhere.
    int index = 0;
    for (const TZNQueryTable &table : model.Tables())
        for (const TZNQueryField &modelField : table.Fields()) {
            // A field not in use has no field object, so the position must not move on for it;
            // otherwise the fields behind it would be compared with their neighbours.
            if (modelField.NotUse())
                continue;
            // Checked before the access, so a missing field ends this helper with a message
            // instead of reading past the list.
            ASSERT_LT(index, fields.Count()) << modelField.FieldID().toStdString();
            const TField &field = fields[index++];
            SCOPED_TRACE(field.FieldName().toStdString());
            // The name in the dataset is the model's FieldID, not the column name: when two tables
            // of a model bring an LFDNR, the second is called LFDNR_1. The look-ups of the column
            // further down need the plain FieldName.
            EXPECT_EQ(field.FieldName(), modelField.FieldID());
            EXPECT_FALSE(field.Calculated());
            const SchemaData::TTableDecl *declared = SchemaData::FindTableDecl(table.TableName);
            ASSERT_TRUE(declared);
            // The position found through the meta data is used as index into the declared columns,
            // so both lists must have the same order. A name that is not found gives a negative
            // number, hence the check before it is used.
            const int column = MetaFieldIndex(MetaTableIndex(table.TableName), modelField.FieldName);
            ASSERT_GE(column, 0);
            const SchemaData::TColumnDecl &decl = declared->Columns[size_t(column)];
            const TFieldType expected = ExpectedFieldType(SchemaData::FieldTypeOf(decl.Type.Type));
            if (expected == TFieldType::ftTimeStamp) { // or plain date-times, as the access layer wishes
                EXPECT_TRUE(field.DataType() == expected || field.DataType() == TFieldType::ftDateTime);
            } else {
                EXPECT_EQ(field.DataType(), expected);
            }
            if (field.DataType() == TFieldType::ftString) {
                // The length is that of the open database, not the declared one: a column widened
                // to 55 characters must give a field of 55.
                EXPECT_EQ(field.Size(), MetaFieldSize(table.TableName, modelField.FieldName));
            }
            if (field.DataType() == TFieldType::ftFMTBcd) {
                // For a decimal field the size is the number of decimals, not a length.
                EXPECT_EQ(field.Size(), 6);
            }
            // A column declared with an empty label has no caption to compare.
            if (*decl.Label) {
                EXPECT_EQ(field.DisplayLabel(), QString::fromUtf8(decl.Label));
            }
        }
    // The calculated fields follow after the last table. They have no column behind them, so name
    // and type come from the model's own entry.
    for (const TZNQueryInternalField &internal : model.InternalFields()) {
        ASSERT_LT(index, fields.Count()) << internal.FieldName.toStdString();
        const TField &field = fields[index++];
        EXPECT_EQ(field.FieldName(), internal.FieldName);
        EXPECT_TRUE(field.Calculated());
        EXPECT_EQ(field.DataType(), ExpectedFieldType(internal.Fieldtype));
    }
    // The other direction: the object has no field beyond those of the model.
    EXPECT_EQ(index, fields.Count());
}

int CountFields(const TZNDBObject &object, bool calculated)
{
    int count = 0;
    for (const auto &field : object.WorkDataset().Fields())
        count += field->Calculated() == calculated ? 1 : 0;
    return count;
}

// Surcharges of its own, written through the generated setters of the calculated fields.
class TArtikelMitFestenAufschlaegen : public TArtikel {
public:
    using TArtikel::TArtikel;
    // Writes zero to two fields and 2.5 to the third. The two zeros are the same value, so a
    // difference in what the fields then hold can come from their marks alone.
    void CalcPlus() override
    {
        Set_BCD_clcPLUS(TBcd());
        Set_BCD_clcPLUS2(TBcd());
        Set_BCD_clcPLUS3(TBcd::Parse(QStringLiteral("2.5")));
    }
};

class TableClasses : public ::testing::Test {
protected:
    // A new database for each test, so fixed record numbers such as 10, 11 or 21 are free.
    void SetUp() override { Data = std::make_unique<TTableClassDatabase>(); }
    void TearDown() override { Data.reset(); }

    std::unique_ptr<TTableClassDatabase> Data;
};

} // namespace

TEST_F(TableClasses, EveryLeafClassTakesItsModelAndSubPoolAndOpens)
{
    const TZNDBObjModeller modeller = Registry();
    const std::vector<TLeafCase> cases = LeafCases();
    // The table of leaf classes is written by hand; a class that the registry can start but the
    // table lacks is noticed by this count.
    EXPECT_EQ(int(cases.size()), CountItems(modeller, &TZNDBObjModellerItem::GenerateStarter));
    for (const TLeafCase &leaf : cases) {
        SCOPED_TRACE(leaf.Leaf.toStdString());
        const TZNDBObjModellerItem *item = FindTableClassItem(modeller, leaf.Leaf);
        ASSERT_TRUE(item);
        EXPECT_EQ(leaf.Model, item->StarterQuery);
        EXPECT_EQ(leaf.PoolKind, item->StarterQueryPool);

        // Taken as a plain pointer, so nothing returns it by itself; DropPool at the end of the
        // round has to.
        TZNDBObject *object = leaf.Take();
        ASSERT_TRUE(object);
        EXPECT_EQ(object->ClassName(), leaf.Leaf);
        EXPECT_EQ(object->ZNQuery().Name, item->StarterQuery);
        // Compares addresses, not contents: the object works on the shared model itself and has no
        // copy of it, so a change to that model reaches its objects.
        EXPECT_EQ(&object->ZNQuery(), &SchemaModel(item->StarterQuery));
        EXPECT_EQ(object->PoolKind, item->StarterQueryPool);
        // Runs before Open on purpose: the field objects are there as soon as the object is taken.
        ExpectFieldsFollowModel(*object);
        EXPECT_NO_THROW(object->Open());
        EXPECT_TRUE(object->Get_Active());
        DropPool(object);
    }
}

TEST_F(TableClasses, EachKindUsesItsOwnSubPool)
{
    TKunde *kunde = TKunde::GetObj();
    // The address is kept to recognise the object later. It is held as the base class so that it
    // can be compared with objects of other classes.
    TZNDBObject *first = kunde;
    DropPool(kunde);

    // The customer just given back is idle and uses the same model, yet it must not be handed out
    // as a supplier, whose class is a different one.
    TLieferant *lieferant = TLieferant::GetObj(); // not the idle customer
    EXPECT_NE(static_cast<TZNDBObject *>(lieferant), first);
    TAdressen *adresse = TAdressen::GetObj(); // nor is an address
    EXPECT_NE(static_cast<TZNDBObject *>(adresse), first);
    TZNDBObject *idleAddress = adresse;
    DropPool(adresse);
    // Two objects of the address model are idle now, a customer and a plain address; the sub-pool
    // decides which one comes back.
    TKunde *again = TKunde::GetObj(); // the idle customer, not the idle address
    EXPECT_EQ(static_cast<TZNDBObject *>(again), first);
    EXPECT_NE(static_cast<TZNDBObject *>(again), idleAddress);

    // Clones are objects of the same kind.
    TZNDBObject *clone = again->CloneObj();
    EXPECT_EQ(clone->ClassName(), QStringLiteral("TKunde"));
    // Sub-pool 1 is that of TKunde, so the clone later returns to the customers and not to the
    // plain addresses.
    EXPECT_EQ(clone->PoolKind, 1);
    TZNDBObject *forward = lieferant->CloneAsUDObj();
    EXPECT_EQ(forward->ClassName(), QStringLiteral("TLieferant"));
    // This clone can be read forwards alone, as for a single run through the rows, but keeps the
    // class of its source.
    EXPECT_TRUE(forward->Unidirectional());
    // The clones are held as base pointers and go back through DropPoolObject; the objects taken
    // by their class go back through DropPool.
    DropPoolObject(forward);
    DropPoolObject(clone);
    DropPool(again);
    DropPool(lieferant);
}

TEST_F(TableClasses, ThreadObjectsUseTheGivenProvider)
{
    // Provider and generator are handed in here instead of being taken from the program's shared
    // ones. The generator still belongs to the test database, so the object has to be given back
    // before that ends.
    TArtikel *artikel = TArtikel::GetThreadObj(&Data->Provider(), Data->Generator.get());
    EXPECT_TRUE(artikel->ThreadMode());
    EXPECT_EQ(artikel->Generator(), Data->Generator.get());
    TZNDBObject *clone = artikel->CloneObj();
    EXPECT_TRUE(clone->ThreadMode());
    // A clone made in a thread must stay on the provider of its source; falling back to a shared
    // one would mix the work of two threads.
    EXPECT_EQ(&clone->ZNDBProvider(), &Data->Provider());
    DropPoolObject(clone);
    DropPool(artikel);
}

TEST_F(TableClasses, ArticleAndUserFields)
{
    TZNObjHandle<TArtikel> artikel = TArtikel::GetObjHandle();
    // The fields of the seven tables add up to this number: 113 + 2 + 3 + 2 + 4 + 2 + 4 = 130. The
    // list by table shows where a difference comes from.
    EXPECT_EQ(CountFields(*artikel, false), 130);
    QList<int> perTable;
    // ActiveCount leaves out fields not in use, the same ones for which no field object is made,
    // so the two counts can be compared.
    for (const TZNQueryTable &table : artikel->ZNQuery().Tables())
        perTable << table.Fields().ActiveCount();
    EXPECT_EQ(perTable, (QList<int>{113, 2, 3, 2, 4, 2, 4}));
    EXPECT_EQ(CountFields(*artikel, true), 9);
    for (const auto &field : artikel->WorkDataset().Fields())
        if (field->Calculated()) {
            EXPECT_EQ(field->DataType(), TFieldType::ftFMTBcd) << field->FieldName().toStdString();
            // Calculated decimals get the same six decimals as the stored ones, so a result loses
            // nothing when it is written to a column.
            EXPECT_EQ(field->Size(), 6);
        }
    EXPECT_EQ(artikel->FindField(QStringLiteral("ARTIKELNR"))->Size(), 15);
    EXPECT_EQ(artikel->FindField(QStringLiteral("ARTIKELNR"))->DisplayLabel(), QStringLiteral("Artikelnr."));

    TZNObjHandle<TBenutzer> benutzer = TBenutzer::GetObjHandle();
    // The full number of stored columns. The test with the column PRIVAT dropped expects 20, one
    // less.
    EXPECT_EQ(CountFields(*benutzer, false), 21);
    const TField *last = benutzer->FindField(QStringLiteral("ClcLastChange"));
    const TField *password = benutzer->FindField(QStringLiteral("ClcPassword"));
    ASSERT_TRUE(last && password);
    EXPECT_TRUE(last->Calculated());
    // These two texts have no column that could give a length; it comes from the model's entry.
    EXPECT_EQ(last->Size(), 30);
    EXPECT_EQ(password->Size(), 10);
    EXPECT_EQ(benutzer->FindField(QStringLiteral("KUERZEL"))->DisplayLabel(), QStringLiteral("Kürzel"));
    EXPECT_EQ(benutzer->FindField(QStringLiteral("PASSWORT"))->DisplayLabel(), QStringLiteral("-"));
}

TEST_F(TableClasses, AddressesKeepTheirRecordNumberInTheBaseObject)
{
    TZNObjHandle<TAdressen> adressen = TAdressen::GetObjHandle();
    // The model brings LFDNR twice, from the address and from its representative. The base object
    // must hold the first; with the other one, posting or finding a row would work on the
    // representative's number.
    ASSERT_TRUE(adressen->FldLFDNR());
    EXPECT_EQ(adressen->FldLFDNR(), adressen->FindField(QStringLiteral("LFDNR")));
    const TField *representative = adressen->FindField(QStringLiteral("LFDNR_1"));
    ASSERT_TRUE(representative);
    EXPECT_NE(representative, adressen->FldLFDNR());

    // The representative is added first and the customer refers to it by number, so the two record
    // numbers of one joined row differ: 11 for the customer, 10 for the representative.
    Data->Db.Exec(QStringLiteral("insert into ADRESSEN (LFDNR, NR, ART, NAME) values (10, 'V1', 'M', 'Vertreter');"
                                 "insert into ADRESSEN (LFDNR, NR, ART, NAME, VERTRETERLFDNR) values (11, 'K1', 'K', "
                                 "'Kunde', 10)"));
    ASSERT_TRUE(adressen->OpenLfdnr(11));
    EXPECT_EQ(adressen->Get_LFDNR(), 11);
    EXPECT_EQ(adressen->Get_LFDNR_1(), 10);

    // Without another order the list is sorted by the address number.
    EXPECT_EQ(adressen->DefaultOrderBy(), QStringLiteral("K.NR collate ISO8859_1"));
}

TEST_F(TableClasses, AccessorsKeepTheColumnRules)
{
    TZNObjHandle<TArtikel> artikel = TArtikel::GetObjHandle();
    // Insert needs an open object, and OpenEmpty opens it without reading articles.
    artikel->OpenEmpty();
    artikel->Insert();
    artikel->Set_ARTIKELNR(QStringLiteral("A-1"));
    // The setters take true and false; the table stores the letters J and N, as the statements
    // further down show.
    artikel->Set_BESTANDFUEHREN(true);
    artikel->Set_PASSIVERARTIKEL(false);
    artikel->Set_GRUPPELFDNR(0);          // null for empty: no group
    artikel->Set_LIEFERANTARTIKELNR(QString()); // kept as an empty text
    artikel->Set_VORLAGEFUER(QString());        // null for empty
    artikel->Set_BCD_VK2(TBcd());               // null for empty
    artikel->Set_BCD_VK3(TBcd::Parse(QStringLiteral("0.5")));
    artikel->Set_BCD_VK1(TBcd::Parse(QStringLiteral("123456789.123456")));
    // One unit of the last of six decimals, and negative: rounding to fewer decimals anywhere on
    // the way would turn it into zero.
    artikel->Set_BESTAND(TBcd::Parse(QStringLiteral("-0.000001")));
    artikel->Set_VORLAGEAM(QDateTime());
    artikel->Post();
    // The test sets no record number; the object has given the row one by the time it is posted,
    // and the statements below need it to find the row.
    const int lfdnr = artikel->Get_LFDNR();
    ASSERT_GT(lfdnr, 0);

    // Reads the column directly from the table, past the object and its getters. An invalid value
    // stands for null, which is how the checks tell null from an empty text.
    auto value = [&](const char *column) {
        return Data->Db.Value(QStringLiteral("select %1 from ARTIKEL where LFDNR = %2")
                                  .arg(QLatin1String(column))
                                  .arg(lfdnr));
    };
    EXPECT_EQ(value("BESTANDFUEHREN").toString(), QStringLiteral("J"));
    EXPECT_EQ(value("PASSIVERARTIKEL").toString(), QStringLiteral("N"));
    EXPECT_FALSE(value("GRUPPELFDNR").isValid());
    EXPECT_FALSE(value("VORLAGEAM").isValid());
    EXPECT_FALSE(value("VORLAGEFUER").isValid());
    // The same empty text as for VORLAGEFUER, which became null: the column decides, not the
    // value.
    EXPECT_TRUE(value("LIEFERANTARTIKELNR").isValid());
    EXPECT_FALSE(value("VK2").isValid());
    // The cast lets the database write the number with its six decimals, so the comparison is
    // between texts and no conversion to floating point can blur it.
    EXPECT_EQ(value("cast(VK3 as varchar(30))").toString(), QStringLiteral("0.500000"));
    EXPECT_EQ(value("cast(VK1 as varchar(30))").toString(), QStringLiteral("123456789.123456"));

    // A yes/no column is yes only for "J".
    Data->Db.Exec(QStringLiteral("update ARTIKEL set STUECKLISTE = 'j', SERIENNRAKTIV = 'X', UMSATZFUEHREN = null, "
                                 "PROVISIONMOEGLICH = 'J' where LFDNR = %1")
                      .arg(lfdnr));
    // The update went past the object, so the row is read again before the getters are asked.
    ASSERT_TRUE(artikel->OpenLfdnr(lfdnr));
    EXPECT_FALSE(artikel->Get_STUECKLISTE());
    EXPECT_FALSE(artikel->Get_SERIENNRAKTIV());
    EXPECT_FALSE(artikel->Get_UMSATZFUEHREN());
    EXPECT_TRUE(artikel->Get_PROVISIONMOEGLICH());
    EXPECT_EQ(artikel->Get_BCD_VK1(), TBcd::Parse(QStringLiteral("123456789.123456")));
    // Both getters give the same exact value; the shorter name does not mean a rounded one.
    EXPECT_EQ(artikel->Get_VK1(), artikel->Get_BCD_VK1());
    EXPECT_EQ(artikel->Get_BCD_BESTAND(), TBcd::Parse(QStringLiteral("-0.000001")));
    // The way back of the rule for empty values: null is read as 0, so a caller cannot tell "no
    // group" from a stored 0.
    EXPECT_EQ(artikel->Get_GRUPPELFDNR(), 0);
    EXPECT_EQ(artikel->Get_ARTIKELNR(), QStringLiteral("A-1"));
    EXPECT_FALSE(artikel->Get_VORLAGEAM().isValid());

    // Calculated fields follow their own mark: clcPLUS2 is null for empty, clcPLUS is not.
    std::unique_ptr<TArtikelMitFestenAufschlaegen> fest = TZNDBObject::Create<TArtikelMitFestenAufschlaegen>(
        SchemaModel(QStringLiteral("znqArtikel")), nullptr, nullptr, false);
    // Opening the row also fills the calculated fields, through the CalcPlus of this class.
    ASSERT_TRUE(fest->OpenLfdnr(lfdnr));
    // CalcPlus wrote a zero to both fields; the first keeps it, the second turns it into null.
    EXPECT_FALSE(fest->FindField(QStringLiteral("clcPLUS"))->IsNull());
    EXPECT_TRUE(fest->FindField(QStringLiteral("clcPLUS2"))->IsNull());
    EXPECT_EQ(fest->Get_clcPLUS3(), TBcd::Parse(QStringLiteral("2.5")));
}

TEST_F(TableClasses, YesNoColumnsAreYesOnlyForAnUpperCaseJ)
{
    Data->Db.Exec(QStringLiteral("insert into ADRESSEN (LFDNR, NR, ART, MAHNSPERRE) values (21, 'A1', 'K', null);"
                                 "insert into ADRESSEN (LFDNR, NR, ART, MAHNSPERRE) values (22, 'A2', 'K', 'N');"
                                 "insert into ADRESSEN (LFDNR, NR, ART, MAHNSPERRE) values (23, 'A3', 'K', 'j');"
                                 "insert into ADRESSEN (LFDNR, NR, ART, MAHNSPERRE) values (24, 'A4', 'K', 'J')"));
    // The four rows cover null, the letter N, a lower-case and an upper-case J. Reading a
    // lower-case j as yes would set the block for the third address as well.
    TZNObjHandle<TAdressen> adressen = TAdressen::GetObjHandle();
    // The first pair names its type, and the others, written as bare braces, take theirs from it.
    for (const auto &[lfdnr, blocked] : {std::pair{21, false}, {22, false}, {23, false}, {24, true}}) {
        SCOPED_TRACE(lfdnr);
        ASSERT_TRUE(adressen->OpenLfdnr(lfdnr));
        EXPECT_EQ(adressen->Get_MAHNSPERRE(), blocked);
    }
}

TEST_F(TableClasses, EmptyTextIsNullOnlyWhereTheColumnSaysSo)
{
    TZNObjHandle<TAdressen> adressen = TAdressen::GetObjHandle();
    // No row is read here; the test needs an open object in which it can insert.
    adressen->OpenEmpty();
    adressen->Insert();
    adressen->Set_NR(QStringLiteral("E1"));
    adressen->Set_ART(QStringLiteral("K"));
    adressen->Set_LAND(QString());   // null for empty
    adressen->Set_ANREDE(QString()); // kept as an empty text
    adressen->Post();
    // The end of the statement is shared by both queries, so they certainly look at the same row.
    const QString row = QStringLiteral(" from ADRESSEN where LFDNR = %1").arg(adressen->Get_LFDNR());
    EXPECT_FALSE(Data->Db.Value(QStringLiteral("select LAND") + row).isValid());
    const QVariant anrede = Data->Db.Value(QStringLiteral("select ANREDE") + row);
    // Validity and text are checked separately, because a null would also turn into an empty text
    // and pass the second check.
    EXPECT_TRUE(anrede.isValid());
    EXPECT_EQ(anrede.toString(), QString());
}

TEST(TableClassFields, UserWithoutPrivateColumn)
{
    // The column is dropped while the database is being prepared, before an object is taken,
    // because the fields are made to match the structure found at that time. The test therefore
    // makes its own database instead of using the fixture.
    TTableClassDatabase data([](TSchemaTestDatabase &db) { db.Exec(QStringLiteral("alter table BENUTZER drop PRIVAT")); });
    TZNObjHandle<TBenutzer> benutzer = TBenutzer::GetObjHandle();
    EXPECT_EQ(CountFields(*benutzer, false), 20);
    EXPECT_EQ(CountFields(*benutzer, true), 2);
    EXPECT_EQ(benutzer->FindField(QStringLiteral("PRIVAT")), nullptr);
    // The helper passes over fields not in use. That it succeeds shows that the dropped column is
    // marked so in the model and not just left out of the object.
    ExpectFieldsFollowModel(*benutzer);
    EXPECT_NO_THROW(benutzer->Open());
    // Nor does any statement of the object name the column.
    const TZNQueryTable &table = benutzer->ZNQuery().Tables()[0];
    // The four kinds of statement are built separately, so each one could still name the column; a
    // single one that did would make the database refuse it.
    for (const QString &sql : {benutzer->QuerySlave().GenerateSelectCommand(), table.InsertSQL(), table.UpdateSQL(),
                               table.RefreshSQL()}) {
        EXPECT_FALSE(sql.contains(QStringLiteral("PRIVAT"))) << sql.toStdString();
        // A column that must be there guards the check before it, which an empty statement would
        // pass too.
        EXPECT_TRUE(sql.contains(QStringLiteral("PROGRAMM"))) << sql.toStdString();
    }
    // Without the field the accessors raise an error; they do not answer false or drop the value
    // silently. Those of other columns still work.
    EXPECT_THROW(benutzer->Get_PRIVAT(), EDatabaseError);
    EXPECT_THROW(benutzer->Set_PRIVAT(true), EDatabaseError);
    EXPECT_NO_THROW(benutzer->Get_KUERZEL());
}

TEST(TableClassFields, LongerColumnsOfTheDatabaseGiveTheirLength)
{
    // The database is changed before the object is taken; the length is read when the fields are
    // made, so a later change would not reach them.
    TTableClassDatabase data(
        [](TSchemaTestDatabase &db) { db.Exec(QStringLiteral("alter table ARTIKEL alter BEZEICHNUNG type varchar(55)")); });
    TZNObjHandle<TArtikel> artikel = TArtikel::GetObjHandle();
    EXPECT_EQ(artikel->FindField(QStringLiteral("BEZEICHNUNG"))->Size(), 55);
    TZNObjHandle<TArtikelpreise> preise = TArtikelpreise::GetObjHandle();
    // This class shows the article's text through a join under another name; the length must
    // follow the widened column there as well.
    EXPECT_EQ(preise->FindField(QStringLiteral("ARTBEZEICHNUNG"))->Size(), 55);
}

// The program INI's "UseFloatField" would make every decimal column a
// floating-point field: money and quantities stay exact decimals whatever it says.
TEST(TableClassFields, DecimalsStayExactWhateverUseFloatFieldSays)
{
    TTableClassDatabase data;
    // Declared outside the block, so the object lives on after the setting is back to its old
    // value.
    TZNObjHandle<TArtikel> artikel;
    {
        // The setting is on just while the object is created, because that is when the field types
        // are chosen. The guard needs a name: an unnamed one would restore the old value at once.
        const auto floatFields = TemporaryValue(PrgData().UseFloatField, true);
        artikel = TArtikel::GetObjHandle();
    }
    int decimals = 0;
    for (const auto &field : artikel->WorkDataset().Fields()) {
        EXPECT_NE(field->DataType(), TFieldType::ftFloat) << field->FieldName().toStdString();
        if (field->DataType() == TFieldType::ftFMTBcd)
            ++decimals;
    }
    // An article has nine calculated decimals; more than nine shows that columns of the database
    // are among those counted.
    EXPECT_GT(decimals, 9);
    artikel->OpenEmpty();
    artikel->Insert();
    // Fifteen digits, six of them decimals. The value goes through setter and getter of the
    // unposted row, and Cancel then discards it.
    const TBcd price = TBcd::Parse(QStringLiteral("123456789.123456"));
    artikel->Set_BCD_VK1(price);
    EXPECT_EQ(artikel->Get_BCD_VK1(), price);
    artikel->Cancel();
}

// ---- without a database ---------------------------------------------------------------------------

TEST(TableClassFields, SlotListMustFollowTheModel)
{
    // No database is open here that could tell the column lengths, so the default ones are
    // prepared first; the 3 characters of KUERZEL checked below depend on it.
    PrepareDefaultFieldSize();
    TZNQuery model(QStringLiteral("znqProbe"));
    TZNQueryTable &table = model.AddTable(QStringLiteral("BENUTZER"));
    table.AddKeyField(QStringLiteral("LFDNR"));
    table.AddFields({QStringLiteral("KUERZEL"), QStringLiteral("ISADMIN")});
    // The table is joined with itself under a second alias. Both sides bring LFDNR, so the second
    // needs a name of its own in the dataset, LFDNR_1.
    TZNQueryTable &join = model.AddJoin(TZNSelectType::stLeftOuterJoin, QStringLiteral("BENUTZER"),
                                        QStringLiteral("B2"), QStringLiteral("BENUTZER"), QStringLiteral("LFDNR"),
                                        QStringLiteral("B2"), QStringLiteral("LFDNR"));
    join.AddKeyField(QStringLiteral("LFDNR"));
    // A calculated field without column, with a length of its own; its slot has to stand behind
    // those of the tables.
    model.InternalFields().Add(QStringLiteral("clcText"), znftVarchar).Size = 12;

    // Each slot carries the address of one of these variables, and CreateTableFields stores the
    // field it makes there. Generated classes get their field members filled in the same way.
    TField *lfdnr = nullptr, *kuerzel = nullptr, *admin = nullptr, *lfdnr1 = nullptr, *text = nullptr;
    {
        // The field objects belong to this dataset, so the pointers are used within the block and
        // no longer after it.
        TMemoryDataSet dataset;
        const TTableFieldSlot slots[] = {{"LFDNR", &lfdnr}, {"KUERZEL", &kuerzel}, {"ISADMIN", &admin},
                                         {"LFDNR_1", &lfdnr1}, {"clcText", &text}};
        CreateTableFields(QStringLiteral("TProbe"), model, dataset, {}, slots);
        ASSERT_EQ(dataset.Fields().Count(), 5);
        EXPECT_EQ(kuerzel->Size(), 3);
        EXPECT_EQ(lfdnr1->FieldName(), QStringLiteral("LFDNR_1"));
        EXPECT_EQ(text->Size(), 12);
        EXPECT_TRUE(text->Calculated());
    }
    TMemoryDataSet dataset;
    // The number of slots is right but the second name is not the model's. A check of the count
    // alone would let this pass and bind the variable to the wrong field.
    const TTableFieldSlot wrongName[] = {{"LFDNR", &lfdnr}, {"NAME", &kuerzel}, {"ISADMIN", &admin},
                                         {"LFDNR_1", &lfdnr1}, {"clcText", &text}};
    EXPECT_THROW(CreateTableFields(QStringLiteral("TProbe"), model, dataset, {}, wrongName), EAssertionFailed);
    // Each attempt gets an unused dataset, so fields left by the one before cannot cause or hide a
    // failure.
    TMemoryDataSet dataset2;
    // The names are right as far as they go, but the model has a fifth field, clcText, that no
    // slot would receive.
    const TTableFieldSlot tooFew[] = {{"LFDNR", &lfdnr}, {"KUERZEL", &kuerzel}, {"ISADMIN", &admin},
                                      {"LFDNR_1", &lfdnr1}};
    EXPECT_THROW(CreateTableFields(QStringLiteral("TProbe"), model, dataset2, {}, tooFew), EAssertionFailed);
}

TEST(TableClassFields, FactoriesNeedTheDataModulesModels)
{
    // Without models there is nothing to build the fields from, so taking an object fails at once
    // with an assertion instead of giving one without fields.
    SetSchemaModels(nullptr);
    EXPECT_THROW(TArtikel::GetObj(), EAssertionFailed);
    TZNMetaConnection connection;
    SetSchemaModels(&connection);
    // Setting the connection is not enough: it has no models until CreateQueryModels has filled
    // it, and the look-up fails until then.
    EXPECT_THROW(SchemaModel(QStringLiteral("znqArtikel")), EAssertionFailed);
    CreateQueryModels(connection);
    // The model is found whatever the case of the name asked for, and keeps its own spelling.
    EXPECT_EQ(SchemaModel(QStringLiteral("ZNQARTIKEL")).Name, QStringLiteral("znqArtikel"));
    // The connection is a local variable; the pointer to it is taken back before it goes out of
    // scope, so later tests do not find a dangling one.
    SetSchemaModels(nullptr);
}
