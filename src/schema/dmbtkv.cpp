/*
 * Builds the database components once, then opens, checks, keeps alive and closes the company
 * database through them. The constructor wires provider, tables, query models and generators
 * together without connecting; OpenDatabase picks the access layer, passes on the login and renews
 * what hangs on a connection. Checktables runs on the open database and uses each table's Skip
 * flag as shared state: the product rules and the recorded versions set it, and the check and the
 * writing of versions follow it. FNextBeat links opening, closing and HeartBeat: a null time means
 * that no beat is due.
 */
#include "schema/dmbtkv.h"

#include "base/exceptions.h"
#include "base/onerror.h"
#include "db/prgdata.h"
#include "db/vavoraror.h"
#include "db/zdsqlcreator.h"
#include "db/zndefaultgenerator.h"
#include "db/znmetatable.h"
#include "db/znquery.h"
#include "db/znsqlmonitor.h"
#include "schema/btobjmodell.h"
#include "schema/defaultrowwriter.h"
#include "schema/querymodels.h"
#include "schema/schemamodels.h"
#include "schema/tableclassregistry.h"
#include "schema/schemadeclarations.h"
#include "schema/schemagenerators.h"
#include "schema/sqlresources.h"
#include "schema/btobj_system.h"

#include <array>

// Does not own the module; whoever created the module frees it.
TdmBTKV *dmBTKV = nullptr;

namespace {

constexpr int kBeatSeconds = 5 * 60;
// Key of this program's rows in TABLEVERSIONS, used both as the read filter and for inserted rows.
// With a different value the recorded versions would not be found and the tables would count as
// unrecorded.
const QString kApplication = QStringLiteral("BTKV");

// The stored parameters of the Qt SQL connection. The driver-library lines
// name what the program used elsewhere; the Qt driver carries its own client
// library, so here they only tell the diagnosis what was configured.
const char *const kConnectionParams[] = {
    "DriverName=Interbase",
    "GetDriverFunc=getSQLDriverINTERBASE",
    "LibraryName=dbexpint.dll",
    "VendorLib=GDS32.DLL",
    "BlobSize=-1",
    "CommitRetain=False",
    "ServerCharSet=ISO8859_1",
    "SQLDialect=3",
    "Interbase TransIsolation=ReadCommited",
    "WaitOnLocks=False",
    "LocaleCode=0000",
};

} // namespace

// Ties each component name to its member through a member pointer, so lookup by name and loops
// over the generators share one list. A new generator needs a row here as well as its declaration,
// or CreateGenerators raises.
const std::array<TdmBTKV::TGeneratorBinding, DeclaredGeneratorCount> &TdmBTKV::GeneratorBindings()
{
    static const std::array<TGeneratorBinding, DeclaredGeneratorCount> bindings{{
        {"sgenLfdnr", &TdmBTKV::sgenLfdnr},     {"sgenKunnr", &TdmBTKV::sgenKunnr},
        {"sgenLfrnr", &TdmBTKV::sgenLfrnr},     {"sgenMabnr", &TdmBTKV::sgenMabnr},
        {"sgenArtnr", &TdmBTKV::sgenArtnr},     {"sgenAtrANNr", &TdmBTKV::sgenAtrANNr},
        {"sgenAtrABNr", &TdmBTKV::sgenAtrABNr}, {"sgenAtrLSNr", &TdmBTKV::sgenAtrLSNr},
        {"sgenAtrRGNr", &TdmBTKV::sgenAtrRGNr}, {"sgenAtrRBNr", &TdmBTKV::sgenAtrRBNr},
        {"sgenAtrGSNr", &TdmBTKV::sgenAtrGSNr}, {"sgenBstBANr", &TdmBTKV::sgenBstBANr},
        {"sgenBstBENr", &TdmBTKV::sgenBstBENr}, {"sgenBstWENr", &TdmBTKV::sgenBstWENr},
        {"sgenBstSTNr", &TdmBTKV::sgenBstSTNr}, {"sgenBstSONr", &TdmBTKV::sgenBstSONr},
    }};
    return bindings;
}

// The reference members are bound to parts of Connections, which therefore has to stay declared
// before them in the class. The body's order matters too: tables and query models must exist
// before they are indexed by name or given handlers, and the globals are set towards the end, so a
// missing generator component raises before any of them points here.
TdmBTKV::TdmBTKV()
    : sconMain(Connections.SQLConnection()), ibodMain(Connections.IBODatabase()), ndpfDBX(Connections.DBXFactory()),
      ndpfIBO(Connections.IBOFactory()), ndpMain(Connections.Provider()), nmdMain(&Connections.Provider()),
      znmMain(QStringLiteral("dmBTKV"))
{
    InitSQLResources();
    // Entries have the form name=value; OpenDatabase later replaces some of them by name.
    for (const char *param : kConnectionParams)
        sconMain.Params().Add(QString::fromLatin1(param));
    Connections.Activate(QStringLiteral("DBExpress"));
    ndpMain.SetDBaseType(TDBaseType::dbtFirebird);

    nmcMain.SetZNDBProvider(&ndpMain);
    nmcMain.SetZNMetaData(&nmdMain);
    znmMain.ZNMetaConnection = &nmcMain;
    CreateSchemaTables(nmcMain);
    CreateQueryModels(nmcMain);
    FillTableClassRegistry(znmMain);
    for (int i = 0; i < nmcMain.Get_ZNQueryCount(); ++i) {
        TZNQuery *model = nmcMain.Get_ZNQueries(i);
        // The key is upper case because QueryModel looks names up that way; the model itself stays
        // with nmcMain.
        FModels.insert(model->Name.toUpper(), model);
    }
    BindDefaultRows();
    CreateGenerators();

    SetDefaultLfdnrGenerator(&sgenLfdnr);
    FKeepAlive = ndpMain.GetZNDBQuery(QString::fromUtf16(KeepAliveSQL), false);
    // The table classes' factories take their objects from these models.
    SetSchemaModels(&nmcMain);
    dmBTKV = this;
}

// Each global is cleared only if it still points to this module, so that another module's
// registration survives. The keep-alive query goes before the connection it was made on, and the
// pools are emptied last.
TdmBTKV::~TdmBTKV()
{
    if (dmBTKV == this)
        dmBTKV = nullptr;
    if (SchemaModels() == &nmcMain)
        SetSchemaModels(nullptr);
    if (DefaultLfdnrGenerator() == &sgenLfdnr)
        SetDefaultLfdnrGenerator(nullptr);
    FKeepAlive.reset();
    StopSQLMonitor();
    // An exception leaving a destructor would end the program, so a failing close is swallowed
    // here and the pools are still emptied.
    try {
        CloseDatabase();
    } catch (const std::exception &) {
        // the connection is gone with the module either way
    }
    nmcMain.FreeZNQueryPool();
}

// ---- components ------------------------------------------------------------------------------

void TdmBTKV::CreateGenerators()
{
    for (const TSchemaGenerator &declared : SchemaGenerators()) {
        TSQLGenerator *generator = FindGenerator(declared.Component);
        // A declaration without a member stops the construction at once, instead of leaving a
        // generator that is never configured.
        if (!generator)
            throw Exception(QStringLiteral("Der Generator %1 hat keine Komponente.").arg(declared.Component));
        ConfigureSchemaGenerator(*generator, declared, &ndpMain);
    }
}

void TdmBTKV::BindDefaultRows()
{
    // The handlers only react later, when the check reports a change. They capture this, which
    // stays valid because the module can be neither copied nor moved.
    for (const char *name : {"LAENDER", "GRUPPEN", "BRANREDE"})
        if (TZNMetaTable *table = nmcMain.FindTable(QString::fromLatin1(name)))
            table->OnChanged = [this](TZNMetaTable &changed) { OnDefaultTableChanged(changed); };
}

TZNQuery &TdmBTKV::QueryModel(const QString &name) const
{
    // An unknown name yields a null pointer from value(), which becomes the exception below;
    // callers therefore get a reference they need not test.
    TZNQuery *model = FModels.value(name.trimmed().toUpper());
    if (!model)
        throw Exception(QStringLiteral("Das Abfragemodell %1 gibt es nicht.").arg(name));
    return *model;
}

TSQLGenerator *TdmBTKV::FindGenerator(const QString &componentName)
{
    for (const TGeneratorBinding &binding : GeneratorBindings())
        if (componentName.compare(QLatin1String(binding.Component), Qt::CaseInsensitive) == 0)
            return &(this->*binding.Member);
    return nullptr;
}

// ---- opening and closing ---------------------------------------------------------------------

void TdmBTKV::OpenDatabaseByPrgData()
{
    // Takes the login from the program data as it stands at the time of the call; later changes
    // there need another open.
    const TPrgData &prg = PrgData();
    OpenDatabase(prg.DBServer, prg.DBName, prg.DBUser, prg.DBPassword, prg.DBRole);
}

void TdmBTKV::OpenDatabase(const QString &server, const QString &databaseName, const QString &user,
                           const QString &password, const QString &role)
{
    const TPrgData &prg = PrgData();
    // The embedded engine works in-process, so a configured server name is dropped and both
    // connections get an empty one.
    const QString serverName = prg.EmbeddedFirebird ? QString() : server;

    // Has to come before the factory is switched, because closing asks the provider for its active
    // factory, which must still be the old one.
    CloseDatabase();
    TZNDBProviderFactory *factory =
        ndpMain.FindFactory(prg.UseIBObjects ? QStringLiteral("IBObjects") : QStringLiteral("DBExpress"));
    // A named interface takes precedence over the UseIBObjects switch. A name that no factory
    // answers to changes nothing: with the switch off and an unknown name, DBExpress stays
    // selected.
    if (!prg.DBInterface.trimmed().isEmpty())
        if (TZNDBProviderFactory *named = ndpMain.FindFactory(prg.DBInterface.trimmed()))
            factory = named;
    ndpMain.Set_ActiveFactory(factory);
    ndpMain.SetDBaseType(prg.UseInterbase ? TDBaseType::dbtInterbase : TDBaseType::dbtFirebird);

    // Blank entries leave the connection's parameter as it is. These values must be in place
    // before Open.
    if (!prg.DBXLibraryName.trimmed().isEmpty())
        sconMain.Params().SetValues(QStringLiteral("LibraryName"), prg.DBXLibraryName.trimmed());
    if (!prg.DBXGetDriverFunc.trimmed().isEmpty())
        sconMain.Params().SetValues(QStringLiteral("GetDriverFunc"), prg.DBXGetDriverFunc.trimmed());
    if (prg.EmbeddedFirebird)
        sconMain.Params().SetValues(QStringLiteral("VendorLib"), QStringLiteral("embeddedfbclient.dll"));

    // Both connections get the login, so either can be connected later with
    // the same data.
    for (TZNDBProviderFactory *each : {static_cast<TZNDBProviderFactory *>(&ndpfDBX),
                                       static_cast<TZNDBProviderFactory *>(&ndpfIBO)}) {
        each->Set_DBServer(serverName);
        each->Set_DBName(databaseName);
        each->Set_Username(user);
        each->Set_Password(password);
        each->Set_SQLRole(role);
    }

    const bool dbx = ndpMain.ActiveFactory() == &ndpfDBX;
    if (dbx)
        LogConnectionEvent(QStringLiteral("BeforeConnect"));
    // If this raises, no beat is scheduled, since CloseDatabase has already cleared the time; the
    // lines below run only for an open connection.
    ndpMain.Open();
    if (dbx)
        LogConnectionEvent(QStringLiteral("AfterConnect"));

    // Statements of the last connection must not outlive it: the keep-alive
    // query and the generators' procedures are made anew on this one.
    FKeepAlive = ndpMain.GetZNDBQuery(QString::fromUtf16(KeepAliveSQL), false);
    for (const TGeneratorBinding &binding : GeneratorBindings())
        (this->*binding.Member).SetZNDBProvider(&ndpMain);
    // The first beat is due one full interval after opening: opened at 10:00:00, the query runs at
    // the first call later than 10:05:00.
    FNextBeat = Now().addSecs(kBeatSeconds);
}

// Can be called when nothing is open, as each step tests its own state first; OpenDatabase relies
// on that for its first call. The beat is cancelled before anything else, so HeartBeat stays quiet
// even if a later step raises.
void TdmBTKV::CloseDatabase()
{
    FNextBeat = QDateTime();
    if (FKeepAlive && FKeepAlive->Dataset().Active())
        FKeepAlive->Dataset().Close();
    nmdMain.Close();
    // Remembered before closing, because afterwards the factory no longer reports a connection and
    // the closing event would not be logged.
    const bool dbxConnected = ndpfDBX.Get_Connected();
    if (dbxConnected)
        LogConnectionEvent(QStringLiteral("BeforeDisconnect"));
    if (ndpMain.ActiveFactory() && ndpMain.Get_Connected())
        ndpMain.Close();
    // Both factories are asked separately, since either may be connected without being the
    // provider's active one.
    if (ndpfIBO.Get_Connected())
        ndpfIBO.Close();
    if (ndpfDBX.Get_Connected())
        ndpfDBX.Close();
    if (dbxConnected)
        LogConnectionEvent(QStringLiteral("AfterDisconnect"));
}

void TdmBTKV::LogConnectionEvent(const QString &event) const
{
    // Writes only with the database debug switch on, so callers need not test it themselves.
    if (DGS().dbgDBInfo)
        DGS().LogXML(QStringLiteral("SQLConnection"), QString(), event);
}

// ---- the keep-alive --------------------------------------------------------------------------

void TdmBTKV::HeartBeat()
{
    // The timer may call this as often as it likes: until the due time has passed, the call
    // returns without touching the database.
    if (!FNextBeat.isValid() || Now() <= FNextBeat)
        return;
    try {
        if (DGS().dbgActive)
            DGS().LogXML(QStringLiteral("Heartbeat"), QString(), QStringLiteral("Poch"));
        if (!FKeepAlive)
            throw Exception(QStringLiteral("Keine Datenbankverbindung"));
        FKeepAlive->Set_Commandtext(QString::fromUtf16(KeepAliveSQL));
        {
            // The guard covers only the opening; its block ends before the regular close, so a
            // successful query is closed just once.
            TOnError close([this] { FKeepAlive->Dataset().Close(); });
            FKeepAlive->Dataset().Open();
        }
        FKeepAlive->Dataset().Close();
        // Counted from the end of the query rather than from the previous due time, so late calls
        // do not cause a burst of beats.
        FNextBeat = Now().addSecs(kBeatSeconds);
    } catch (const std::exception &) {
        // A connection that no longer answers is not reported here: the next
        // use of the database will. Beating waits for the next open.
        FNextBeat = QDateTime();
    }
}

void TdmBTKV::StopSQLMonitor()
{
    // Does nothing when there is no monitor, so the destructor can call it after an earlier stop.
    SQLMonitor.reset();
}

// ---- the schema check ------------------------------------------------------------------------

void TdmBTKV::ApplyDropSwitches(TZNMetaTable &table) const
{
    const TPrgData &prg = PrgData();
    // With CanDropFields on and AskDropFields off, the table still ends up asking before a column
    // is dropped; for keys and indices the same pair of settings is passed on unchanged.
    table.CanDropFields = prg.CanDropFields;
    table.CanDropKeys = prg.CanDropKeys;
    table.CanDropIndizes = prg.CanDropIndizes;
    // A dropped column takes its data with it: the check never drops one
    // without asking, whatever the program INI says. Keys and indices are
    // made again from the declaration and follow the switch.
    table.AskDropFields = prg.AskDropFields || prg.CanDropFields;
    table.AskDropKeys = prg.AskDropKeys;
    table.AskDropIndizes = prg.AskDropIndizes;
}

// Starts each check from a clean state, because Skip and Ignore are kept in the declarations
// between runs. The product rules come after the loop, which would otherwise clear the Skip flags
// they set.
void TdmBTKV::PrepareCheckTables()
{
    for (int i = 0; i < nmcMain.Get_ZNMetaTableCount(); ++i) {
        TZNMetaTable &table = *nmcMain.Get_ZNMetaTables(i);
        table.Skip = false;
        // What the last open marked as missing is looked at afresh: this
        // database may have it, or the check is to add it.
        for (TZNField &field : table.Fields)
            field.Ignore = false;
        for (TZNKey &key : table.Keys)
            key.Ignore = false;
        ApplyDropSwitches(table);
    }
    const TPrgData &prg = PrgData();
    TSchemaProduct product;
    product.Product = prg.Produkt;
    product.VersionMajor = prg.VersionMajor;
    product.VersionMinor = prg.VersionMinor;
    product.WithImpAuftrag = WithImpAuftrag;
    product.WithCalendar = WithCalendar;
    product.WithSXPProtokoll = WithSXPProtokoll;
    ApplyProductRules(nmcMain, product);
}

// Meaningful only after the product rules and the recorded versions have set their Skip flags.
bool TdmBTKV::AnyTableDue() const
{
    for (int i = 0; i < nmcMain.Get_ZNMetaTableCount(); ++i)
        if (!nmcMain.Get_ZNMetaTables(i)->Skip)
            return true;
    return false;
}

// Default field sizes come first, then the product rules, then the recorded versions, which may
// take further tables out of the check. When no table is left, the structure counts as up to date
// and the result is true. A refused upgrade returns before the versions are written, so the next
// check finds the same tables due again.
bool TdmBTKV::Checktables()
{
    PrepareDefaultFieldSize();
    SetGroupShortNameSize(MetaFieldSize(QStringLiteral("GRUPPEN"), QStringLiteral("KURZBEZ")));
    PrepareCheckTables();
    const TStoredVersions stored = ReadTableVersions();
    if (!AnyTableDue())
        return true;
    if (!nmcMain.CheckAllTables())
        return false;
    if (TableVersionsDue(stored))
        WriteTableVersions();
    return true;
}

// Has two results: the returned map, and the Skip flag on tables that need no check. Must follow
// PrepareCheckTables, which resets that flag.
TdmBTKV::TStoredVersions TdmBTKV::ReadTableVersions()
{
    const TPrgData &prg = PrgData();
    TStoredVersions stored;
    try {
        TZNObjHandle<TTableVersions> versions = TTableVersions::GetObjHandle();
        versions->AutoTransaction = true;
        versions->Set_FltApplication(kApplication);
        versions->Open();
        for (versions->First(); !versions->Eof(); versions->Next()) {
            const int major = versions->Get_VERMAJOR();
            const int minor = versions->Get_VERMINOR();
            const QString name = versions->Get_TABLENAME().trimmed().toUpper();
            // Later rows of the same name do not replace the first one in the map, though they can
            // still cause the table to be skipped below.
            if (!stored.contains(name))
                stored.insert(name, {major, minor});
            TZNMetaTable *table = nmcMain.FindTable(versions->Get_TABLENAME());
            // Rows of undeclared tables are passed over, and a table the product rules took out is
            // not brought back.
            if (!table || table->Skip)
                continue;
            // A newer program has been here: its structure is left as it is.
            if (major > table->MajorVersion || (major == table->MajorVersion && minor > table->MinorVersion))
                table->Skip = true;
            else if (!prg.CheckSameVersion && major == table->MajorVersion && minor == table->MinorVersion)
                table->Skip = true;
            else
                ApplyDropSwitches(*table);
        }
    } catch (const Exception &) {
        // A new database has no TABLEVERSIONS yet: every table is checked.
    }
    return stored;
}

// Compares with the versions read before the check. A table checked only because of
// CheckSameVersion has its version recorded already and gives no reason to write.
bool TdmBTKV::TableVersionsDue(const TStoredVersions &stored) const
{
    for (int i = 0; i < nmcMain.Get_ZNMetaTableCount(); ++i) {
        const TZNMetaTable &table = *nmcMain.Get_ZNMetaTables(i);
        if (table.Skip)
            continue;
        const auto found = stored.constFind(table.TableName.trimmed().toUpper());
        // The order of the tests matters: the iterator may be read only when the name was found.
        if (found == stored.constEnd() || *found != std::pair(table.MajorVersion, table.MinorVersion))
            return true;
    }
    return false;
}

void TdmBTKV::WriteTableVersions()
{
    TZNObjHandle<TTableVersions> versions = TTableVersions::GetObjHandle();
    versions->AutoTransaction = true;
    versions->Set_FltApplication(kApplication);
    versions->Open();
    for (int i = 0; i < nmcMain.Get_ZNMetaTableCount(); ++i) {
        const TZNMetaTable &table = *nmcMain.Get_ZNMetaTables(i);
        // A skipped table keeps its record; otherwise an older program would lower the version a
        // newer one has stored.
        if (table.Skip)
            continue;
        // An existing row is edited and a missing one inserted, so repeated checks add no second
        // row for a table. Both branches then share the version fields and the Post below.
        if (versions->FindTablename(table.TableName)) {
            if (versions->Get_VERMAJOR() == table.MajorVersion && versions->Get_VERMINOR() == table.MinorVersion)
                continue;
            versions->Edit();
        } else {
            versions->Insert();
            versions->Set_APPLICATION(kApplication);
            versions->Set_TableName(table.TableName);
        }
        versions->Set_VERMAJOR(table.MajorVersion);
        versions->Set_VERMINOR(table.MinorVersion);
        versions->Post();
    }
}

void TdmBTKV::CheckExistsTables()
{
    // The existing tables are marked before the field sizes are taken from the live structure.
    nmcMain.CheckExistsTables();
    PrepareMetaFieldSize(nmdMain, nmcMain);
    // A size of zero means that none is known, and the short-name size set earlier then stays in
    // force.
    if (const int size = MetaFieldSize(QStringLiteral("GRUPPEN"), QStringLiteral("KURZBEZ")); size > 0)
        SetGroupShortNameSize(size);
}

// ---- default rows ------------------------------------------------------------------------------

void TdmBTKV::OnDefaultTableChanged(TZNMetaTable &table)
{
    // A table that only received a new column keeps its rows as they are.
    if (!table.TableCreated)
        return;
    // The flag is cleared only after the rows are in, so a failure leaves it set, while a later
    // change to the same table does not fill it a second time.
    SetDefaultRows(ndpMain, sgenLfdnr, table.TableName, true, false);
    table.TableCreated = false;
}
