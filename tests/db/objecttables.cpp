/*
 * Builds an address table with a group table joined to it, and the pooled data objects that work
 * on them. The same columns appear four times: as SQL in AdressenSchema, as metadata in
 * DeclareAdressenTables, as a query in CreateAdressenModel and as field objects in CreateFields. A
 * change to a column has to be made in each of them. The getters look up their objects by the
 * model in TTestModule::znqAdressen and dereference it, so it must be set before the first call.
 */
#include "objecttables.h"

#include "db/znmetaconnection.h"
#include "db/znmetatable.h"
#include "db/sqlsingleds.h"
#include "db/znquery.h"
#include "metatestdb.h"

TZNQuery *TTestModule::znqAdressen = nullptr;

QString AdressenSchema()
{
    // The text is a script of several statements separated by semicolons. No foreign key ties
    // ADRESSEN.GRUPPELFDNR to GRUPPE, so a test may store an address whose group does not exist.
    return QStringLiteral(
        "declare external function LTRIM cstring(32767) returns cstring(32767) free_it "
        "entry_point 'IB_UDF_ltrim' module_name 'ib_udf';"
        "declare external function RTRIM cstring(32767) returns cstring(32767) free_it "
        "entry_point 'IB_UDF_rtrim' module_name 'ib_udf';"
        "create table GRUPPE (LFDNR integer not null, BEZEICHNUNG varchar(30),"
        " constraint GRUPPE_PK primary key (LFDNR));"
        "create table ADRESSEN (LFDNR integer not null, KUNDENNR integer, NAME varchar(40), ORT varchar(30),"
        " GRUPPELFDNR integer, UMSATZ numeric(15,2), NOTIZ blob sub_type 1, GEAENDERTAM timestamp,"
        " GEAENDERTVON varchar(3), ANGELEGTAM timestamp, ANGELEGTVON varchar(3),"
        " constraint ADRESSEN_PK primary key (LFDNR));");
}

void DeclareAdressenTables(TZNMetaConnection &connection)
{
    auto *adressen = new TZNMetaTable(&connection);
    adressen->TableName = QStringLiteral("ADRESSEN");
    Declare(adressen->Fields, QStringLiteral("LFDNR"), znftInteger, 0, true);
    Declare(adressen->Fields, QStringLiteral("KUNDENNR"), znftInteger);
    Declare(adressen->Fields, QStringLiteral("NAME"), znftVarchar, 40);
    Declare(adressen->Fields, QStringLiteral("ORT"), znftVarchar, 30);
    Declare(adressen->Fields, QStringLiteral("GRUPPELFDNR"), znftInteger);
    // Declare returns the new field, which lets its Verwendungszweck be set in the same statement.
    // The 2 is the scale here, and Declare adds the precision of 15, which together match
    // numeric(15,2) in the schema.
    Declare(adressen->Fields, QStringLiteral("UMSATZ"), znftNumeric, 2).Verwendungszweck = vzBTKVGPreis;
    Declare(adressen->Fields, QStringLiteral("NOTIZ"), znftMemo);
    Declare(adressen->Fields, QStringLiteral("GEAENDERTAM"), znftTimestamp);
    Declare(adressen->Fields, QStringLiteral("GEAENDERTVON"), znftVarchar, 3);
    Declare(adressen->Fields, QStringLiteral("ANGELEGTAM"), znftTimestamp).Verwendungszweck = vzDate;
    Declare(adressen->Fields, QStringLiteral("ANGELEGTVON"), znftVarchar, 3);
    auto *gruppe = new TZNMetaTable(&connection);
    gruppe->TableName = QStringLiteral("GRUPPE");
    Declare(gruppe->Fields, QStringLiteral("LFDNR"), znftInteger, 0, true);
    Declare(gruppe->Fields, QStringLiteral("BEZEICHNUNG"), znftVarchar, 30);
}

TZNQuery *CreateAdressenModel(TZNMetaConnection &connection)
{
    auto *model = new TZNQuery(QStringLiteral("znqAdressen"));
    TZNQueryTable &adressen = model->AddTable(QStringLiteral("ADRESSEN"));
    adressen.AddKeyField(QStringLiteral("LFDNR"));
    adressen.AddFields({QStringLiteral("KUNDENNR"), QStringLiteral("NAME"), QStringLiteral("ORT"),
                        QStringLiteral("GRUPPELFDNR"), QStringLiteral("UMSATZ"), QStringLiteral("NOTIZ")});
    // The field list is split around this call so that GEAENDERTAM keeps its place between NOTIZ
    // and GEAENDERTVON, the same order as in CreateFields.
    adressen.AddTimeField(QStringLiteral("GEAENDERTAM"));
    adressen.AddFields({QStringLiteral("GEAENDERTVON"), QStringLiteral("ANGELEGTAM"), QStringLiteral("ANGELEGTVON")});
    // The outer join keeps addresses without a matching group in the result; their group fields
    // are then NULL.
    TZNQueryTable &gruppe =
        model->AddJoin(TZNSelectType::stLeftOuterJoin, QStringLiteral("GRUPPE"), QStringLiteral("G"),
                       QStringLiteral("ADRESSEN"), QStringLiteral("GRUPPELFDNR"), QStringLiteral("G"),
                       QStringLiteral("LFDNR"));
    // The prefix separates the group's columns from those of the address: its LFDNR becomes
    // GRLFDNR and its BEZEICHNUNG becomes GRBEZEICHNUNG, the names CreateFields expects.
    gruppe.Prefix = QStringLiteral("GR");
    gruppe.WriteBack = true;
    gruppe.FillBack = 1;
    gruppe.AddKeyField(QStringLiteral("LFDNR"));
    gruppe.AddField(QStringLiteral("BEZEICHNUNG"));
    model->SetZNMetaConnection(&connection);
    return model;
}

// ---- TBaseAdressen -----------------------------------------------------------------

void TBaseAdressen::CreateFields()
{
    // Only the key and the four change and creation fields are kept as members; the others are
    // reached by name, as Init does with NAME.
    FFldLFDNR = &AddField<TIntegerField>(QStringLiteral("LFDNR"));
    AddField<TIntegerField>(QStringLiteral("KUNDENNR"));
    AddField<TStringField>(QStringLiteral("NAME"), 40);
    AddField<TStringField>(QStringLiteral("ORT"), 30);
    AddField<TIntegerField>(QStringLiteral("GRUPPELFDNR"));
    AddDecimalField(QStringLiteral("UMSATZ"), 2);
    AddField<TMemoField>(QStringLiteral("NOTIZ"));
    FFldGEAENDERTAM = &AddTimeStampField(QStringLiteral("GEAENDERTAM"));
    FFldGEAENDERTVON = &AddField<TStringField>(QStringLiteral("GEAENDERTVON"), 3);
    FFldANGELEGTAM = &AddTimeStampField(QStringLiteral("ANGELEGTAM"));
    FFldANGELEGTVON = &AddField<TStringField>(QStringLiteral("ANGELEGTVON"), 3);
    AddField<TIntegerField>(QStringLiteral("GRLFDNR"));
    AddField<TStringField>(QStringLiteral("GRBEZEICHNUNG"), 30);
}

// ---- TCustomAdressen ---------------------------------------------------------------

void TCustomAdressen::InitOnce()
{
    TBaseAdressen::InitOnce();
    // The 40 is the width of NAME in the schema and has to follow it.
    FltName = FilterList().Add(MainTable(), QStringLiteral("NAME"), 40, TZNQueryFilterStringItem::cwTrimUpper,
                               TZNQueryFilterStringItem::vpTrimUpper);
    FltGruppe = FilterList().AddInt(MainTable(), QStringLiteral("GRUPPELFDNR"));
}

void TCustomAdressen::Init()
{
    TBaseAdressen::Init();
    // FieldByName needs the NAME field to exist already, so CreateFields must have run by then.
    OrderBy({&FieldByName(QStringLiteral("NAME"))}, false);
}

void TCustomAdressen::PrepareFilterListe()
{
    // With the flag set, the filters the base class would add are left out; PrepareParameter has a
    // flag of its own, so a test can switch off either half alone.
    if (!SkipInheritedFilterListe)
        TBaseAdressen::PrepareFilterListe();
}

void TCustomAdressen::PrepareParameter(TParams &params)
{
    if (!SkipInheritedParameter)
        TBaseAdressen::PrepareParameter(params);
}

// ---- TAdressen ---------------------------------------------------------------------

TAdressen *TAdressen::GetObj()
{
    // The two null pointers mean that no particular provider or generator is asked for; the thread
    // variants below pass their own. The last argument is what separates the UD getters from the
    // plain ones.
    return GetPoolObject<TAdressen>(*TTestModule::znqAdressen, nullptr, nullptr, PoolKindOf, false);
}

TAdressen *TAdressen::GetUDObj()
{
    return GetPoolObject<TAdressen>(*TTestModule::znqAdressen, nullptr, nullptr, PoolKindOf, true);
}

TAdressen *TAdressen::GetThreadObj(TZNDBProvider *provider, TSQLGenerator *generator)
{
    return GetPoolObject<TAdressen>(*TTestModule::znqAdressen, provider, generator, PoolKindOf, false);
}

TAdressen *TAdressen::GetThreadUDObj(TZNDBProvider *provider, TSQLGenerator *generator)
{
    return GetPoolObject<TAdressen>(*TTestModule::znqAdressen, provider, generator, PoolKindOf, true);
}

TZNDBObject *TAdressen::CloneObj()
{
    // In thread mode the clone gets the provider and generator of this object, so it works on the
    // same connection and not on whatever a getter without them would supply.
    return ThreadMode() ? GetThreadObj(&ZNDBProvider(), Generator()) : GetObj();
}

TZNDBObject *TAdressen::CloneAsUDObj()
{
    return ThreadMode() ? GetThreadUDObj(&ZNDBProvider(), Generator()) : GetUDObj();
}

void TAdressen::EnableSingleDS()
{
    // The base call comes first because SingleDS() is dereferenced right after it.
    TCustomAdressen::EnableSingleDS();
    SingleDS()->SetIDFeld(QStringLiteral("KUNDENNR"));
}

// ---- TKunde -------------------------------------------------------------------------

TKunde *TKunde::GetObj()
{
    // This uses the same model as TAdressen but another template type, so the caller gets a TKunde
    // with its narrower filter.
    return GetPoolObject<TKunde>(*TTestModule::znqAdressen, nullptr, nullptr, PoolKindOf, false);
}

TZNDBObject *TKunde::CloneObj()
{
    return GetObj();
}

TZNDBObject *TKunde::CloneAsUDObj()
{
    return GetPoolObject<TKunde>(*TTestModule::znqAdressen, nullptr, nullptr, PoolKindOf, true);
}

void TKunde::PrepareFilterListe()
{
    // SkipInheritedFilterListe is checked inside this call, so setting it drops the base filters
    // but not the condition below: a TKunde never shows addresses without a customer number.
    TCustomAdressen::PrepareFilterListe();
    // The column is qualified with the main table because the query also joins GRUPPE.
    QuerySlave().AddAndFilter(MainTable() + QStringLiteral(".KUNDENNR is not null"));
}
