/*
 * Brings functions, generators, procedures and triggers up to the versions declared in the
 * constructors. For each definition Exec checks the tables it needs, CreateDefined compares
 * existence and version, LoadScript supplies the verified text, CreateObject runs it in one
 * transaction and WriteVersionInfo records the version in TABLEVERSIONS. While an Exec runs, the
 * tests answer from a catalog kept in FCatalog, which has to be discarded whenever a statement may
 * change what it holds. A failed load or creation goes to the log and to Errors and stops further
 * creation in that run.
 */
#include "db/zdsqlcreator.h"

#include "base/format.h"
#include "base/onerror.h"
#include "base/zdintlist.h"
#include "base/zdlogfile.h"
#include "db/sqlgenerator.h"
#include "db/zdsqlscript.h"
#include "db/znmetatypes.h"
#include "db/znprovider.h"

#include <QDateTime>
#include <atomic>
#include <map>
#include <optional>

namespace {

// Part of the key of every TABLEVERSIONS row read or written here. With another value the stored
// versions would not be found, and existing objects with a declared version would be made again.
const QString kApplication = QStringLiteral("BTKV");

std::atomic<int> &GroupShortNameSizeValue()
{
    // A local static is initialised at the first call, so the value is usable even while other
    // globals are still being constructed.
    static std::atomic<int> size{25};
    return size;
}

// The system table and name column of each kind of the existence tests.
struct TCatalogTable {
    const char *Table;
    const char *Column;
};

// The numbers are a contract with the callers: ObjectKindIndex of the creators, 1 in
// RequiredTablesExist, 2 and 0 in CreateGenerator. Kind 1 finds views as well as tables, since
// both are relations.
TCatalogTable CatalogTable(int kind)
{
    switch (kind) {
    case 0: return {"RDB$PROCEDURES", "RDB$PROCEDURE_NAME"};
    case 1: return {"RDB$RELATIONS", "RDB$RELATION_NAME"};
    case 2: return {"RDB$GENERATORS", "RDB$GENERATOR_NAME"};
    case 3: return {"RDB$FUNCTIONS", "RDB$FUNCTION_NAME"};
    case 4: return {"RDB$TRIGGERS", "RDB$TRIGGER_NAME"};
    case 5: return {"RDB$VIEW_RELATIONS", "RDB$VIEW_NAME"};
    default: throw Exception(QStringLiteral("Unbekannte Objektart %1").arg(kind));
    }
}

// The objects tested are the program's: the engine's own (some hundred
// system triggers and tables) need not come over row by row at every start.
// The condition is appended to a WHERE clause or opens one.
QString WithoutSystemObjects(int kind, const char *link)
{
    if (kind == 5) // RDB$VIEW_RELATIONS has no system flag
        return QString();
    // COALESCE keeps objects whose flag is NULL; a plain comparison with 0 would lose them and
    // they would be taken for missing.
    return QLatin1String(link) + QStringLiteral(" COALESCE(RDB$SYSTEM_FLAG, 0) = 0");
}

// The existence test of one object; the name is a parameter in upper case.
QString SystemTableQuery(int kind)
{
    const TCatalogTable table = CatalogTable(kind);
    return QStringLiteral("SELECT COUNT(*) FROM %1\r\nWHERE UPPER(%2) = :NAME")
               .arg(QLatin1String(table.Table), QLatin1String(table.Column))
           + WithoutSystemObjects(kind, " AND");
}

// Every name of a kind, in upper case.
QString SystemTableNamesQuery(int kind)
{
    const TCatalogTable table = CatalogTable(kind);
    return QStringLiteral("SELECT UPPER(%2) FROM %1").arg(QLatin1String(table.Table), QLatin1String(table.Column))
           + WithoutSystemObjects(kind, " WHERE");
}

// A CHAR column's blanks at the end count for nothing in a comparison.
QString WithoutTrailingBlanks(QString text)
{
    // Only the end is cut, unlike trimmed(): "ARTIKEL   " becomes "ARTIKEL", while a leading blank
    // stays part of the name.
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}

// Generator and procedure share one name, which fills all three places. The second GEN_ID steps
// over 0: with the generator at -1 and SCHR = 1 the first call gives 0 and the second gives 1, so
// the caller gets 1.
const QString kIdProcedure = QStringLiteral(
    "CREATE PROCEDURE %0:s\r\n  (SCHR INTEGER)\r\nRETURNS\r\n  (ID INTEGER)\r\nAS\r\nBEGIN\r\n"
    "  ID = GEN_ID(%0:s, :SCHR);\r\n  IF (ID = 0) THEN\r\n    ID = GEN_ID(%0:s, :SCHR);\r\nEND");

TDefinedSQL Defined(const QString &name, quint16 major, quint16 minor, const QString &requiredTables = QString(),
                    const QString &params = QString())
{
    return TDefinedSQL{name, Version(major, minor, 0, 0), requiredTables, {}, params};
}

// One statement that drops those of the triggers that exist.
QString DropTriggersIfPresent(const QStringList &triggers)
{
    // The existence test inside the block lets it succeed with none, some or all of the triggers
    // present, so a missing one does not break the transaction it runs in. The DROP goes through
    // EXECUTE STATEMENT because PSQL has no DDL of its own. Names are compared as stored, hence in
    // upper case.
    QString block = QStringLiteral("EXECUTE BLOCK AS\r\nBEGIN\r\n");
    for (const QString &trigger : triggers)
        block += QStringLiteral("  IF (EXISTS(SELECT 1 FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME = '%1')) THEN\r\n"
                                "    EXECUTE STATEMENT 'DROP TRIGGER %1';\r\n")
                     .arg(trigger);
    return block + QStringLiteral("END");
}

} // namespace

int GroupShortNameSize() { return GroupShortNameSizeValue(); }
// The procedure creator reads the size in its constructor, so a new value reaches only creators
// built after this call.
void SetGroupShortNameSize(int size) { GroupShortNameSizeValue() = size; }

TzdCustomSQLCreator::TzdCustomSQLCreator() = default;
TzdCustomSQLCreator::~TzdCustomSQLCreator() = default;

TZNDBProvider &TzdCustomSQLCreator::Database() const
{
    if (!Provider)
        throw Exception(QStringLiteral("ZNDBProvider fehlt!"));
    return *Provider;
}

TSQLGenerator &TzdCustomSQLCreator::Generator()
{
    // Built at the first need, which is the insertion of a new TABLEVERSIONS row; a run that
    // changes nothing does without it.
    if (!FGenerator)
        FGenerator = std::make_unique<TSQLGenerator>(&Database(), QStringLiteral("GEN_LFDNR"));
    return *FGenerator;
}

// ---- events and the log ----------------------------------------------------------------------

void TzdCustomSQLCreator::DoBeforeMetaUpdate()
{
    if (BeforeMetaUpdate)
        BeforeMetaUpdate(*this);
}

void TzdCustomSQLCreator::DoStatusEvent(const QString &name)
{
    // Uses the wording of the creator's own object kind; CreateGenerator passes its own formats
    // because it makes two kinds.
    DoStatusEvent(StatusFormat(), name);
}

void TzdCustomSQLCreator::DoStatusEvent(const QString &format, const QString &name)
{
    if (OnStatus)
        OnStatus(Format(format, {name}));
}

// Called from exception handlers, so an Exception raised while logging must not leave it and
// replace the error being reported. The statement is empty when the failure came before any SQL
// was ready.
void TzdCustomSQLCreator::LogFailure(const QString &operation, const QString &statement, const QString &message)
{
    try {
        TzdLogfile log(QStringLiteral("SQLCreator.log"));
        log.Log(QStringLiteral("="));
        log.Log(QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")));
        log.Log(QStringLiteral("-"));
        log.Log(ClassName() + u'.' + operation);
        if (!statement.isEmpty())
            log.Log(statement);
        log.Log(message);
    } catch (const Exception &) {
        // a log that cannot be written must not stop the start; Errors keeps the message
    }
}

// ---- statements ---------------------------------------------------------------------------------

bool TzdCustomSQLCreator::ExecuteSQL(const QString &sql)
{
    return ExecuteLogged(sql, [this, &sql] { Database().ExecSQLWithTransaction(sql); });
}

bool TzdCustomSQLCreator::ExecuteLogged(const QString &sql, const std::function<void()> &run)
{
    // Dropped before the run and also when the run fails, because the statement may change the
    // very objects the sets describe. The next test reads them afresh.
    FCatalog.reset();
    try {
        run();
        return true;
    } catch (const Exception &e) {
        LogFailure(QStringLiteral("ExecuteSQL"), sql, e.Message());
        Errors << e.Message();
        return false;
    }
}

bool TzdCustomSQLCreator::CreateMissing(const QString &sql, int kind, const QString &name)
{
    // Another workstation opening the company at the same moment may make it first.
    return ExecuteLogged(sql, [this, &sql, kind, &name] {
        // Both functions run inside ExecuteLogged, so an exception from the existence check is
        // logged and collected just like one from the statement.
        CreateUnlessThere([this, &sql] { Database().ExecSQLWithTransaction(sql); },
                          [this, kind, &name] {
                              // A set read earlier cannot show an object another workstation has
                              // made since. Without the reset the check inside a catalog scope
                              // could answer from old names.
                              FCatalog.reset();
                              return CheckSystemTable(kind, name);
                          });
    });
}

// Runs all statements or none: when the CREATE after a DROP fails, the rollback brings the old
// object back. If the caller already has a transaction open, the statements join it, and commit or
// rollback stays with the caller.
bool TzdCustomSQLCreator::ExecuteInTransaction(const QStringList &statements, const QString &objectName)
{
    FCatalog.reset();
    TZNDBProvider &provider = Database();
    const bool ownTransaction = !provider.Get_InTransaction();
    QString current;
    try {
        if (ownTransaction)
            provider.StartTransaction();
        for (const QString &statement : statements) {
            // Remembered for the handler, so that the log shows the statement that failed and not
            // the whole list.
            current = statement;
            provider.ExecSQLWithTransaction(statement);
        }
        if (ownTransaction)
            provider.Commit();
        return true;
    } catch (const Exception &e) {
        try {
            // The second test covers a transaction that has already ended, for example with a lost
            // connection.
            if (ownTransaction && provider.Get_InTransaction())
                provider.Rollback();
        } catch (const Exception &) {
            // gone with the connection; the first error is the one to report
        }
        const QString message =
            Format(QStringLiteral("Das Objekt %s konnte nicht angelegt werden: %s"), {objectName, e.Message()});
        LogFailure(QStringLiteral("ExecuteSQL"), current, message);
        Errors << message;
        return false;
    }
}

// ---- the catalog read once per run -------------------------------------------------------------

struct TzdCustomSQLCreator::TCatalog {
    // Filled one kind at a time, when that kind is first asked for. A missing key means not read
    // yet; an empty set means that the database has no such objects.
    std::map<int, QSet<QString>> Names;
    // Without a value until a read has succeeded; an empty hash is a valid result and means that
    // no versions are stored.
    std::optional<QHash<QString, TVersion>> Versions; // by TABLENAME
};

TzdCustomSQLCreator::TCatalogScope::TCatalogScope(TzdCustomSQLCreator &creator) : FCreator(creator)
{
    // Counted because scopes nest: the procedure creator opens one and the inherited Exec a
    // second, so the count goes 1, 2, 1, 0. Only the last one to end discards the catalog.
    ++FCreator.FCatalogScopes;
}

TzdCustomSQLCreator::TCatalogScope::~TCatalogScope()
{
    if (--FCreator.FCatalogScopes == 0)
        FCreator.FCatalog.reset();
}

TzdCustomSQLCreator::TCatalog &TzdCustomSQLCreator::Catalog()
{
    if (!FCatalog)
        FCatalog = std::make_unique<TCatalog>();
    return *FCatalog;
}

// The reference points into FCatalog and dies with the next reset, so use it at once and do not
// hold it across a statement.
const QSet<QString> &TzdCustomSQLCreator::CatalogNames(int kind)
{
    TCatalog &catalog = Catalog();
    const auto known = catalog.Names.find(kind);
    if (known != catalog.Names.end())
        return known->second;
    // Collected in a local set first: if the query fails, no half-filled entry stays behind to
    // pass existing objects off as missing.
    QSet<QString> names;
    std::unique_ptr<TZNDBQuery> query = Database().GetZNDBQuery(SystemTableNamesQuery(kind), false);
    TDataSet &rows = query->Dataset();
    rows.Open();
    for (; !rows.Eof(); rows.Next())
        names.insert(WithoutTrailingBlanks(rows.Fields()[0].AsString()));
    rows.Close();
    return catalog.Names.emplace(kind, std::move(names)).first->second;
}

// False means that the table could not be read, for instance because it does not exist yet.
// Nothing is stored then, so the next call tries again.
bool TzdCustomSQLCreator::ReadCatalogVersions()
{
    TCatalog &catalog = Catalog();
    if (catalog.Versions)
        return true;
    try {
        std::unique_ptr<TZNDBQuery> query = Database().GetZNDBQuery(
            QStringLiteral("SELECT TABLENAME, VERMAJOR, VERMINOR FROM TABLEVERSIONS WHERE APPLICATION = :APPLICATION"),
            false);
        query->Params().ParamByName(QStringLiteral("APPLICATION")).SetAsString(kApplication);
        TDataSet &rows = query->Dataset();
        rows.Open();
        QHash<QString, TVersion> versions;
        for (; !rows.Eof(); rows.Next()) {
            const QString table = WithoutTrailingBlanks(rows.Fields()[0].AsString());
            if (!versions.contains(table)) // the first row counts, as in the single test
                versions.insert(table, Version(quint16(rows.Fields()[1].AsInteger()),
                                               quint16(rows.Fields()[2].AsInteger()), 0, 0));
        }
        rows.Close();
        // Set only after the last row, so an error midway leaves the versions unread instead of
        // incomplete.
        catalog.Versions = std::move(versions);
        return true;
    } catch (const Exception &) {
        return false;
    }
}

// ---- existence and versions ---------------------------------------------------------------------

bool TzdCustomSQLCreator::CheckSystemTable(int kind, const QString &name)
{
    // Inside a scope the set of the kind answers, outside it each call asks the database. Both
    // ways compare in upper case and ignore blanks around the name.
    if (FCatalogScopes > 0)
        return CatalogNames(kind).contains(name.trimmed().toUpper());
    std::unique_ptr<TZNDBQuery> query = Database().GetZNDBQuery(SystemTableQuery(kind), false);
    query->Params().ParamByName(QStringLiteral("NAME")).SetAsString(name.trimmed().toUpper());
    query->Dataset().Open();
    const bool found = query->Dataset().Fields()[0].AsInteger() > 0;
    query->Dataset().Close();
    return found;
}

// An empty list gives true, so objects without required tables are not held back. Example:
// "ADRESSEN,GRZUORD,GRUPPEN" is three relation tests, and the first missing table ends them with
// false.
bool TzdCustomSQLCreator::RequiredTablesExist(const QString &tableNames)
{
    for (const QString &name : tableNames.split(u',', Qt::SkipEmptyParts))
        if (!name.trimmed().isEmpty() && !CheckSystemTable(1, name))
            return false;
    return true;
}

bool TzdCustomSQLCreator::VersionOutdated(const QString &name, const TVersion &declared)
{
    // Version 0.0 means that no version is kept: an existing object stays as it is, and
    // WriteVersionInfo writes no row for it.
    if (declared.Major == 0 && declared.Minor == 0)
        return false;
    if (FCatalogScopes > 0) {
        // When the stored versions cannot be read the object counts as outdated, so it is made
        // again and not left in an unknown state.
        if (!ReadCatalogVersions())
            return true;
        // Keys are in upper case, as WriteVersionInfo stores them: "UDF_ltrim" is looked up as
        // "UDF_LTRIM". No entry counts as outdated, and of CompareVersion's results only 1 does.
        const auto stored = FCatalog->Versions->constFind(name.toUpper());
        return stored == FCatalog->Versions->cend() || CompareVersion(*stored, declared) == 1;
    }
    try {
        std::unique_ptr<TZNDBQuery> query = Database().GetZNDBQuery(
            QStringLiteral("SELECT VERMAJOR,\r\n       VERMINOR\r\nFROM TABLEVERSIONS\r\n"
                           "WHERE APPLICATION = :APPLICATION AND\r\n      TABLENAME   = :TABLENAME"),
            false);
        query->Params().ParamByName(QStringLiteral("APPLICATION")).SetAsString(kApplication);
        query->Params().ParamByName(QStringLiteral("TABLENAME")).SetAsString(name.toUpper());
        TDataSet &rows = query->Dataset();
        rows.Open();
        if (rows.IsEmpty())
            return true;
        const TVersion stored = Version(quint16(rows.FieldByName(QStringLiteral("VERMAJOR")).AsInteger()),
                                        quint16(rows.FieldByName(QStringLiteral("VERMINOR")).AsInteger()), 0, 0);
        rows.Close();
        return CompareVersion(stored, declared) == 1;
    } catch (const Exception &) {
        return true;
    }
}

// Call it only after the object's creation has succeeded; an earlier entry would mark a failed
// object as current. If this write itself fails, the old version stays and the object is made
// again at the next start.
bool TzdCustomSQLCreator::WriteVersionInfo(const QString &name, const TVersion &declared)
{
    if (declared.Major == 0 && declared.Minor == 0)
        return true;
    // The versions held in the catalog would otherwise still show the state before this write.
    FCatalog.reset();
    try {
        std::unique_ptr<TZNDBQuery> read = Database().GetZNDBQuery(
            QStringLiteral("SELECT VERMAJOR FROM TABLEVERSIONS WHERE APPLICATION = :APPLICATION AND TABLENAME = :TABLENAME"),
            false);
        read->Params().ParamByName(QStringLiteral("APPLICATION")).SetAsString(kApplication);
        read->Params().ParamByName(QStringLiteral("TABLENAME")).SetAsString(name.toUpper());
        read->Dataset().Open();
        // Decides between UPDATE and INSERT, so that repeated runs keep one row per object instead
        // of adding new ones.
        const bool hasRow = !read->Dataset().IsEmpty();
        read->Dataset().Close();

        std::unique_ptr<TZNDBQuery> write;
        if (hasRow) {
            write = Database().GetZNDBQuery(
                QStringLiteral("UPDATE TABLEVERSIONS\r\nSET VERMAJOR = :VERMAJOR,\r\n    VERMINOR = :VERMINOR\r\n"
                               "WHERE APPLICATION = :APPLICATION AND\r\n      TABLENAME   = :TABLENAME"),
                false);
        } else {
            write = Database().GetZNDBQuery(
                QStringLiteral("INSERT INTO TABLEVERSIONS\r\n  (LFDNR,\r\n   APPLICATION,\r\n   TABLENAME,\r\n"
                               "   VERMAJOR,\r\n   VERMINOR)\r\nVALUES\r\n  (:LFDNR,\r\n   :APPLICATION,\r\n"
                               "   :TABLENAME,\r\n   :VERMAJOR,\r\n   :VERMINOR)"),
                false);
            // Only a new row draws a number; an update keeps the one the row has.
            write->Params().ParamByName(QStringLiteral("LFDNR")).SetAsInteger(Generator().GetID());
        }
        write->Params().ParamByName(QStringLiteral("APPLICATION")).SetAsString(kApplication);
        write->Params().ParamByName(QStringLiteral("TABLENAME")).SetAsString(name.toUpper());
        write->Params().ParamByName(QStringLiteral("VERMAJOR")).SetAsInteger(declared.Major);
        write->Params().ParamByName(QStringLiteral("VERMINOR")).SetAsInteger(declared.Minor);
        TZNDBProvider &provider = Database();
        const bool ownTransaction = !provider.Get_InTransaction();
        if (ownTransaction)
            provider.StartTransaction();
        {
            // The inner block ends the guard before the commit, so its rollback belongs to the
            // statement alone.
            TOnError rollback([&] {
                if (ownTransaction)
                    provider.Rollback();
            });
            write->ExecSQL();
        }
        if (ownTransaction)
            provider.Commit();
        return true;
    } catch (const Exception &) {
        return false;
    }
}

// ---- scripts ------------------------------------------------------------------------------------

bool TzdCustomSQLCreator::LoadScript(const TDefinedSQL &definition, QString &statement)
{
    const QString resource = ResourcePrefix + definition.Name;
    // Every refusal goes the same way: logged without a statement, added to Errors, and false for
    // the caller.
    auto fail = [&](const QString &message) {
        LogFailure(QStringLiteral("ProCreate"), QString(), message);
        Errors << message;
        return false;
    };
    QString text;
    bool found = false;
    // Walks through the entries because the names are compared with SameName, which a lookup by
    // exact key would not do.
    for (auto it = Scripts.cbegin(); it != Scripts.cend() && !found; ++it)
        if (SameName(it.key(), resource)) {
            text = it.value();
            found = true;
        }
    if (!found) {
        try {
            text = LoadSQLResource(resource);
        } catch (const EResNotFound &) {
            return fail(Format(QStringLiteral("Das Skript %s wurde nicht gefunden."), {resource}));
        }
    }
    const TSQLScriptParts parts = SplitSQLScriptChecksum(text);
    if (!parts.HasChecksumLine)
        return fail(Format(QStringLiteral("Das Skript %s hat keine Prüfsummenzeile und wird nicht ausgeführt."),
                           {resource}));
    // Calculated over the body with its placeholders still in it. After the values are filled in,
    // the text would no longer match the sum.
    const QString checksum = SQLScriptChecksum(parts.Body);
    if (checksum != parts.ChecksumText)
        return fail(Format(QStringLiteral("Das Skript %s wurde verändert: seine Prüfsumme ist %s statt %s. Es wird "
                                          "nicht ausgeführt."),
                           {resource, checksum, parts.ChecksumText}));
    statement = parts.Body;
    // Without values the body stays out of Format, so a percent sign in its SQL is not taken for a
    // placeholder.
    if (!definition.Params.trimmed().isEmpty()) {
        try {
            statement = Format(parts.Body, TzdIntegerList::ConstArrayOf(definition.Params));
        } catch (const Exception &e) {
            return fail(Format(QStringLiteral("Das Skript %s lässt sich nicht mit den Werten %s füllen: %s"),
                               {resource, definition.Params, e.Message()}));
        }
    }
    return true;
}

// The order matters: dependants go first, then the object itself, then the new one. Example for
// ltrim with 1.1 stored and 1.2 declared: the block dropping the article triggers, DROP EXTERNAL
// FUNCTION, then the script. For a new object dropFirst is left out, since nothing can depend on
// it yet.
bool TzdCustomSQLCreator::CreateObject(const QString &name, const QString &statement, bool replace,
                                       const QStringList &dropFirst)
{
    QStringList statements;
    if (replace) {
        statements << dropFirst;
        statements << QStringLiteral("DROP ") + ObjectKind.toUpper() + u' ' + SQLName(name);
    }
    statements << statement;
    return ExecuteInTransaction(statements, name);
}

// The return value speaks for this object, result for the whole run. Example: after one failure an
// object that is up to date still returns true, a missing one returns false untried, and result
// stays false.
bool TzdCustomSQLCreator::CreateDefined(const TDefinedSQL &definition, bool &result)
{
    const bool exists = CheckSystemTable(ObjectKindIndex, definition.Name);
    if (exists && !VersionOutdated(VersionPrefix + definition.Name, definition.Version))
        return true;
    // After the first failure the rest waits for the next start.
    if (!result)
        return false;
    QString statement;
    bool ok = LoadScript(definition, statement);
    if (ok) {
        // Fired only once the script is loaded and verified, so listeners do not prepare for a
        // change that cannot happen.
        DoBeforeMetaUpdate();
        DoStatusEvent(definition.Name);
        ok = CreateObject(definition.Name, statement, exists, definition.DropFirst);
    }
    if (ok)
        WriteVersionInfo(VersionPrefix + definition.Name, definition.Version);
    result = result && ok;
    return ok;
}

bool TzdCustomSQLCreator::Exec()
{
    const TCatalogScope catalog(*this);
    bool result = true;
    // An object whose tables are missing is skipped without counting as a failure; a later run
    // makes it once they exist.
    for (const TDefinedSQL &definition : DefinedSQLs)
        if (RequiredTablesExist(definition.RequiredTables))
            CreateDefined(definition, result);
    return result;
}

// ---- the three creators --------------------------------------------------------------------------

TzdUDFCreator::TzdUDFCreator()
{
    // The text goes into the DROP statement and the index into the catalog queries, so both have
    // to mean the same kind of object.
    ObjectKind = QStringLiteral("EXTERNAL FUNCTION");
    ObjectKindIndex = 3;
    // Keeps the functions' rows in TABLEVERSIONS apart from those of other objects with the same
    // name.
    VersionPrefix = QStringLiteral("UDF_");
    ResourcePrefix = QStringLiteral("UDF_");
    // The trim functions take any text a column can hold: up to 1.1 they
    // stopped at 80 characters, and every trimmed search failed on a longer
    // value. A function cannot be replaced while a trigger uses it: the two
    // article triggers go first, in the same transaction, and the trigger
    // creator makes them again.
    const QStringList triggersUsingTrim{DropTriggersIfPresent({QStringLiteral("TRG_INSERTARTIKEL"),
                                                               QStringLiteral("TRG_UPDATEARTIKEL")})};
    for (const char *name : {"ltrim", "rtrim"}) {
        TDefinedSQL trim = Defined(QString::fromLatin1(name), 1, 2);
        trim.DropFirst = triggersUsingTrim;
        DefinedSQLs.push_back(trim);
    }
    for (const char *name : {"lower", "strlen", "substr"})
        DefinedSQLs.push_back(Defined(QString::fromLatin1(name), 1, 1));
}

TzdStoredProcCreator::TzdStoredProcCreator()
{
    ObjectKind = QStringLiteral("PROCEDURE");
    ObjectKindIndex = 0;
    // The parameter is turned into text here; with the initial size it is "25", which LoadScript
    // puts into the script's placeholder.
    DefinedSQLs.push_back(Defined(QStringLiteral("PRC_ADRESSGRUPPEN"), 1, 1, QStringLiteral("ADRESSEN,GRZUORD,GRUPPEN"),
                                  QString::number(GroupShortNameSize())));
    DefinedSQLs.push_back(Defined(QStringLiteral("PRC_BGTEXTBAUS_LFDNRS"), 1, 0, QStringLiteral("TBGRUP")));
    // Marks the bookings of an accounting hand-over in a transaction of its own.
    DefinedSQLs.push_back(Defined(QStringLiteral("PRC_FIBUUEBERGABE"), 1, 0, QStringLiteral("FIBUUEBERGABE")));
    // Stands first because the version rows written afterwards take their LFDNR from it.
    Generators.push_back(Defined(QStringLiteral("GEN_LFDNR"), 1, 1));
    for (const char *name : {"GEN_KUNNR", "GEN_LFRNR", "GEN_MABNR"})
        Generators.push_back(Defined(QString::fromLatin1(name), 0, 0));
}

// Handles two objects of one name: the generator and the procedure that draws from it.
bool TzdStoredProcCreator::CreateGenerator(const TDefinedSQL &generator, bool &result)
{
    // An existing generator is left alone whatever its version: dropping it would lose its count,
    // and numbers already used would be given out again.
    if (!CheckSystemTable(2, generator.Name) && result) {
        DoBeforeMetaUpdate();
        DoStatusEvent(QStringLiteral("Erzeuge Generator: %s"), generator.Name);
        result = CreateMissing(QStringLiteral("CREATE GENERATOR ") + SQLName(generator.Name), 2, generator.Name) && result;
    }
    const bool exists = CheckSystemTable(0, generator.Name);
    // Also stops when the generator could not be made just above, as the procedure's body refers
    // to it.
    if ((exists && !VersionOutdated(generator.Name, generator.Version)) || !result)
        return result;
    DoBeforeMetaUpdate();
    DoStatusEvent(QStringLiteral("Erzeuge Stored Procedure: %s"), generator.Name);
    const QString procedure = Format(kIdProcedure, {SQLName(generator.Name)});
    // Replacing needs DROP and CREATE in one transaction. A first creation goes through
    // CreateMissing, which allows for another workstation being faster.
    const bool ok = exists ? CreateObject(generator.Name, procedure, true, {}) : CreateMissing(procedure, 0, generator.Name);
    if (ok)
        WriteVersionInfo(generator.Name, generator.Version);
    result = result && ok;
    return ok;
}

bool TzdStoredProcCreator::Exec()
{
    // Spans both passes, so sets read for the generators still serve the scripts as long as
    // nothing was changed in between.
    const TCatalogScope catalog(*this);
    bool result = true;
    for (const TDefinedSQL &generator : Generators)
        CreateGenerator(generator, result);
    // The scripts wait for the next start when a generator failed.
    return result && TzdCustomSQLCreator::Exec();
}

// Must run after the function creator, which may have dropped the article triggers. A dropped
// trigger is found missing and made again, even though its row in TABLEVERSIONS still shows the
// current version.
TzdTriggerCreator::TzdTriggerCreator()
{
    ObjectKind = QStringLiteral("TRIGGER");
    ObjectKindIndex = 4;
    DefinedSQLs.push_back(Defined(QStringLiteral("TRG_INSERTARTIKEL"), 1, 0, QStringLiteral("ARTIKEL")));
    DefinedSQLs.push_back(Defined(QStringLiteral("TRG_UPDATEARTIKEL"), 1, 1, QStringLiteral("ARTIKEL")));
    DefinedSQLs.push_back(Defined(QStringLiteral("TRG_DOKUMENTLISTE"), 1, 0, QStringLiteral("DOKUMENTE,DOKUMENTLISTE")));
    DefinedSQLs.push_back(Defined(QStringLiteral("TRG_KONTOAUSZUGSZUORD"), 1, 0, QStringLiteral("KONTOAUSZUGSZUORD")));
}
