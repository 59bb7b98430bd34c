#pragma once
// The SQL resource creators: at every database open, after the schema check,
// they make sure the server objects the program needs exist in the version
// it declares: external functions (TzdUDFCreator), generators with their id
// procedures and stored procedures (TzdStoredProcCreator) and triggers
// (TzdTriggerCreator). Each object comes from one script with a checksum line
// (zdsqlscript.h), found among the resources ":/SQL/<prefix><name>" or handed
// over in Scripts.
//
// A missing object is created; an object whose version in TABLEVERSIONS
// (application "BTKV") is older than the declared one is dropped and created
// again in one transaction, so a failing script leaves the old object in
// place. The version is recorded only after success. A creator never raises
// for a failing statement: it reports false, keeps a German message in
// Errors and writes an entry to "SQLCreator.log" in the log folder. Only the
// before-update handler may raise (EDBCheckAbort when the user declines the
// structure question): that passes out of Exec.

#include "base/zdstr.h"

#include <QHash>
#include <QSet>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class TSQLGenerator;
class TZNDBProvider;

// Progress texts ("Erzeuge Trigger: TRG_INSERTARTIKEL").
using TStatusEvent = std::function<void(const QString &text)>;

struct TDefinedSQL {
    QString Name;             // the object, also the resource name after the prefix
    TVersion Version;         // 0.0: created when missing, never replaced, not recorded
    QString RequiredTables;   // comma-separated tables the object needs; skipped without them
    QStringList DropFirst;    // statements run before an outdated object is dropped
    QString Params;           // integers ("25" or "1,2") formatted into the script ("%0:d")
};
using TDefinedSQLs = std::vector<TDefinedSQL>;

// The length of the group short-name column (GRUPPEN.KURZBEZ): the schema's
// field sizes set it; the address-group procedure's script is formatted with it.
int GroupShortNameSize();
void SetGroupShortNameSize(int size);

class TzdCustomSQLCreator {
public:
    using TBeforeMetaUpdate = std::function<void(TzdCustomSQLCreator &sender)>;

    TzdCustomSQLCreator();
    virtual ~TzdCustomSQLCreator();
    TzdCustomSQLCreator(const TzdCustomSQLCreator &) = delete;
    TzdCustomSQLCreator &operator=(const TzdCustomSQLCreator &) = delete;

    // Runs a creator of the class on the provider; its result.
    template <typename TCreator>
    static bool Execute(TZNDBProvider &provider, TStatusEvent onStatus, TBeforeMetaUpdate beforeMetaUpdate)
    {
        TCreator creator;
        creator.Provider = &provider;
        creator.OnStatus = std::move(onStatus);
        creator.BeforeMetaUpdate = std::move(beforeMetaUpdate);
        return creator.Exec();
    }

    TDefinedSQLs DefinedSQLs;
    // Fired before every change of the database (the start-up asks the
    // schema check's structure question there).
    TBeforeMetaUpdate BeforeMetaUpdate;
    TStatusEvent OnStatus;
    TZNDBProvider *Provider = nullptr;
    QString ObjectKind;       // "PROCEDURE", "TRIGGER", "EXTERNAL FUNCTION"
    int ObjectKindIndex = 0;  // the existence test, see CheckSystemTable
    QString VersionPrefix;    // before the name in TABLEVERSIONS
    QString ResourcePrefix;   // before the name in the resources
    // Scripts by resource name (case ignored), used before the resources.
    QHash<QString, QString> Scripts;
    // German messages of what failed in this run.
    QStringList Errors;

    virtual QString ClassName() const = 0;
    // True when every object is in place or was made.
    virtual bool Exec();

    // One statement in a transaction of its own; false (logged) when it fails.
    bool ExecuteSQL(const QString &sql);
    // Kinds: 0 procedure, 1 table, 2 generator, 3 external function, 4 trigger, 5 view.
    // The engine's own objects do not count.
    bool CheckSystemTable(int kind, const QString &name);
    bool RequiredTablesExist(const QString &tableNames);
    // No version row, an older one, or a row that cannot be read: outdated.
    // A declared 0.0 is never outdated.
    bool VersionOutdated(const QString &name, const TVersion &declared);
    // Inserts or updates the row; false when that fails. 0.0 writes nothing.
    bool WriteVersionInfo(const QString &name, const TVersion &declared);

protected:
    virtual QString StatusFormat() const = 0;
    void DoBeforeMetaUpdate();
    void DoStatusEvent(const QString &name);
    void DoStatusEvent(const QString &format, const QString &name);
    // The checked and formatted script of an object; false (logged) when it
    // is missing, has no or a wrong checksum line, or does not format.
    bool LoadScript(const TDefinedSQL &definition, QString &statement);
    // Creates the object, or replaces it when it exists: the drops and the
    // creation in one transaction.
    bool CreateObject(const QString &name, const QString &statement, bool replace, const QStringList &dropFirst);
    // The statement that creates a missing object of the kind (see
    // CheckSystemTable): made by another connection meanwhile counts as made
    // (CreateUnlessThere); false (logged) when it fails.
    bool CreateMissing(const QString &sql, int kind, const QString &name);
    // Creates or replaces every declared object of the list as it needs.
    bool CreateDefined(const TDefinedSQL &definition, bool &result);
    void LogFailure(const QString &operation, const QString &statement, const QString &message);

    // While one lives, the existence and version tests read each system
    // table and the version rows once, not once per object: a start checks
    // some hundred objects that are all in place. Any statement this creator
    // runs drops what was read.
    class TCatalogScope {
    public:
        explicit TCatalogScope(TzdCustomSQLCreator &creator);
        ~TCatalogScope();
        TCatalogScope(const TCatalogScope &) = delete;
        TCatalogScope &operator=(const TCatalogScope &) = delete;

    private:
        TzdCustomSQLCreator &FCreator;
    };

private:
    struct TCatalog;

    TZNDBProvider &Database() const;
    TSQLGenerator &Generator();
    // Runs what executes the statement; false (logged) when it fails.
    bool ExecuteLogged(const QString &sql, const std::function<void()> &run);
    bool ExecuteInTransaction(const QStringList &statements, const QString &objectName);
    TCatalog &Catalog();
    const QSet<QString> &CatalogNames(int kind);
    // False when the rows cannot be read.
    bool ReadCatalogVersions();

    std::unique_ptr<TSQLGenerator> FGenerator;
    std::unique_ptr<TCatalog> FCatalog;
    int FCatalogScopes = 0;
};

class TzdUDFCreator : public TzdCustomSQLCreator {
public:
    TzdUDFCreator();
    QString ClassName() const override { return QStringLiteral("TzdUDFCreator"); }

protected:
    QString StatusFormat() const override { return QStringLiteral("Erzeuge UDF: %s"); }
};

class TzdStoredProcCreator : public TzdCustomSQLCreator {
public:
    TzdStoredProcCreator();
    QString ClassName() const override { return QStringLiteral("TzdStoredProcCreator"); }
    // Generators with their id procedures, handled before the scripts.
    TDefinedSQLs Generators;
    bool Exec() override;

protected:
    QString StatusFormat() const override { return QStringLiteral("Erzeuge Stored Procedure: %s"); }

private:
    bool CreateGenerator(const TDefinedSQL &generator, bool &result);
};

class TzdTriggerCreator : public TzdCustomSQLCreator {
public:
    TzdTriggerCreator();
    QString ClassName() const override { return QStringLiteral("TzdTriggerCreator"); }

protected:
    QString StatusFormat() const override { return QStringLiteral("Erzeuge Trigger: %0:s"); }
};
