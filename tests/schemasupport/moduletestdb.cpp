/*
 * Creates a Firebird test database file, points the shared program data at it and puts a TdmBTKV
 * on top, so that tests run the module's own structure check and open sequence. The constructor
 * only prepares: a test opens the database through OpenWithCheck or the module before it reads
 * with Value, Column or Snapshot. The settings live in PrgData(), so a second object alive at the
 * same time would overwrite those of the first. ModuleCompanyDatabaseFile goes through the whole
 * sequence once and keeps the resulting file for tests to copy.
 */
#include "moduletestdb.h"

#include "base/zdmsgbox.h"
#include "base/zdstr.h"
#include "base/zdmsgboxscript.h"
#include "common/dbtestsupport.h"
#include "db/prgdata.h"
#include "schematestdb.h"

#include <QDir>
#include <QFile>
#include <QUuid>
#include <gtest/gtest.h>

TModuleTestDatabase::TModuleTestDatabase(const QString &layer, const QString &copyOf, const TTestServer &server)
{
    {
        // Made (or copied) through a connection of its own, which is closed again.
        TSchemaTestDatabase made(copyOf);
        made.Close();
        // Taking over the QTemporaryDir keeps the folder alive; left in made, it would be
        // destroyed at the end of this block, and by default its folder and the database with it.
        FDir = std::move(made.Dir);
        FFile = made.Login.Database;
    }
    TPrgData &prg = PrgData();
    prg.UseBT85();
    prg.DBServer.clear();
    if (server.Given()) {
        const QString onServer = QDir(server.Dir).filePath(
            QStringLiteral("firma-%1.fdb").arg(QUuid::createUuid().toString(QUuid::Id128)));
        // QFile::copy does not overwrite an existing file, so each object needs a name of its own:
        // "firma-", 32 hex digits and ".fdb".
        if (!QFile::copy(FFile, onServer))
            throw Exception(QStringLiteral("Die Testdatenbank lässt sich nicht zum Server kopieren: %1").arg(onServer));
        FFile = onServer;
        // This copy lies outside FDir and would not go with the temporary folder, so the
        // destructor has to delete it.
        FOnServer = true;
        prg.DBServer = server.Server;
        prg.DBPassword = server.Password;
    }
    prg.DBName = FFile;
    prg.DBUser = QStringLiteral("SYSDBA");
    prg.UseIBObjects = SameText(layer, QStringLiteral("IBObjects"));
    FModule = std::make_unique<TdmBTKV>();
    FModule->WithImpAuftrag = true;
    FModule->WithSXPProtokoll = true;
    // The program data now points into the module, so this pointer is good only while FModule
    // lives.
    prg.Provider = &FModule->ndpMain;
}

TModuleTestDatabase::~TModuleTestDatabase()
{
    FModule.reset();
    FreePrgData();
    if (FOnServer)
        QFile::remove(FFile);
}

QVariant TModuleTestDatabase::Value(const QString &sql)
{
    return QueryValue(Provider(), sql);
}

QStringList TModuleTestDatabase::Column(const QString &sql)
{
    return QueryColumn(Provider(), sql);
}

void TModuleTestDatabase::Exec(const QString &script)
{
    Provider().ExecDDLMSQL(script);
}

QStringList TModuleTestDatabase::UserTables()
{
    // Views have a RDB$VIEW_BLR and drop out here; coalesce also keeps tables whose system flag is
    // null.
    QStringList tables = Column(QStringLiteral(
        "select RDB$RELATION_NAME from RDB$RELATIONS where coalesce(RDB$SYSTEM_FLAG, 0) = 0 and RDB$VIEW_BLR is null"));
    tables.sort();
    return tables;
}

QStringList TModuleTestDatabase::Snapshot()
{
    QStringList lines;
    // Column reads one column per row, so each query joins its values into one text. A null would
    // make the whole text null, hence the coalesce calls. A required varchar(30) NAME in LAGER
    // becomes "LAGER.NAME 37 30 1". Firebird raises RDB$FORMAT with each table alteration, so a
    // change that was undone again still shows.
    for (const char *sql : {
             "select trim(RDB$RELATION_NAME) || ' ' || RDB$FORMAT from RDB$RELATIONS where RDB$SYSTEM_FLAG = 0",
             "select trim(r.RDB$RELATION_NAME) || '.' || trim(r.RDB$FIELD_NAME) || ' ' || f.RDB$FIELD_TYPE || ' ' || "
             "coalesce(f.RDB$CHARACTER_LENGTH, 0) || ' ' || coalesce(r.RDB$NULL_FLAG, 0) from RDB$RELATION_FIELDS r "
             "join RDB$FIELDS f on f.RDB$FIELD_NAME = r.RDB$FIELD_SOURCE where r.RDB$SYSTEM_FLAG = 0",
             "select trim(RDB$CONSTRAINT_NAME) || ' ' || trim(RDB$CONSTRAINT_TYPE) from RDB$RELATION_CONSTRAINTS "
             "where RDB$RELATION_NAME not starting with 'RDB$' and RDB$RELATION_NAME not starting with 'MON$'",
             "select trim(RDB$INDEX_NAME) || ' ' || RDB$INDEX_ID from RDB$INDICES where RDB$SYSTEM_FLAG = 0",
             "select trim(RDB$PROCEDURE_NAME) || ' ' || RDB$PROCEDURE_ID from RDB$PROCEDURES where RDB$SYSTEM_FLAG = 0",
             "select trim(RDB$TRIGGER_NAME) from RDB$TRIGGERS where RDB$SYSTEM_FLAG = 0",
             "select trim(RDB$FUNCTION_NAME) from RDB$FUNCTIONS where RDB$SYSTEM_FLAG = 0",
             "select count(*) from RDB$USER_PRIVILEGES",
             "select LFDNR || ' ' || APPLICATION || ' ' || TABLENAME || ' ' || VERMAJOR || '.' || VERMINOR from "
             "TABLEVERSIONS",
         })
        lines << Column(QString::fromLatin1(sql));
    // gen_id with a step of 0 reads the generator without advancing it, so taking a snapshot
    // changes nothing.
    for (const QString &generator :
         Column(QStringLiteral("select RDB$GENERATOR_NAME from RDB$GENERATORS where RDB$SYSTEM_FLAG = 0")))
        lines << generator + u' '
                     + Value(QStringLiteral("select gen_id(%1, 0) from RDB$DATABASE").arg(generator)).toString();
    lines.sort();
    return lines;
}

void AnswerStructureQuestions(TScriptedAnswerer &answers)
{
    answers.Answer(mrOk, QStringLiteral("Die Datenbankstruktur in dieser Programmversion hat sich"));
    answers.Answer(mrOk, QStringLiteral("Soll die folgende Datenbank jetzt wirklich aktualisiert werden?"));
}

bool TModuleTestDatabase::CheckWithConsent()
{
    TScriptedAnswerer answers;
    AnswerStructureQuestions(answers);
    const bool result = FModule->Checktables();
    // Both answers must have been used: a check that finds nothing to change, and so asks nothing,
    // fails the test here.
    EXPECT_EQ(answers.Remaining(), 0);
    return result;
}

TOpenDatabaseResult TModuleTestDatabase::OpenWithCheck(bool expectQuestions, const TOpenDatabaseView &view)
{
    TScriptedAnswerer answers;
    if (expectQuestions)
        AnswerStructureQuestions(answers);
    const TOpenDatabaseResult result = OpenDatabaseWithCheck(*FModule, view);
    EXPECT_EQ(answers.Remaining(), 0);
    return result;
}

const QString &ModuleCompanyDatabaseFile()
{
    static const QString file = SharedTestFile(QStringLiteral("schema-module.fdb"), [](const QString &path) {
        TModuleTestDatabase db;
        if (db.OpenWithCheck(true) != TOpenDatabaseResult::Opened)
            throw Exception(QStringLiteral("Die Testdatenbank ließ sich nicht einrichten."));
        // The connection has to let go of the file before it is moved out of the temporary folder,
        // which is removed with db.
        db.Module().CloseDatabase();
        MoveTestFile(db.File(), path);
    });
    return file;
}
