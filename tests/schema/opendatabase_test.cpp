// The database-open steps on embedded company databases: a fresh database
// becomes complete (the tables of this program, their versions, the default
// rows, the server objects, the role) and a second open asks, runs and
// changes nothing; the server objects of the scripts work, trimmed searches
// on long values too, also after an older company was brought up to date;
// failures are reported with the step's text.

#include "schemasupport/moduletestdb.h"

#include "base/dberror.h"
#include "base/zdmsgbox.h"
#include "base/zdmsgboxscript.h"
#include "db/prgdata.h"
#include "db/sqlgenerator.h"
#include "db/zdsqlcreator.h"
#include "db/znmetatable.h"
#include "db/znpoolobject.h"
#include "db/znquery.h"
#include "schema/schemadeclarations.h"
#include "schema/schemagenerators.h"
#include "schema/btobj_system.h"

#include <gtest/gtest.h>

namespace {

class OpenDatabaseTest : public ::testing::TestWithParam<const char *> {};

TSchemaProduct MainWindowProduct()
{
    TSchemaProduct product; // 8.5, with the switches the main window sets
    product.WithImpAuftrag = true;
    product.WithSXPProtokoll = true;
    return product;
}

} // namespace

TEST_P(OpenDatabaseTest, AFreshDatabaseIsCompleteAndASecondOpenChangesNothing)
{
    TModuleTestDatabase db(QString::fromLatin1(GetParam()));
    QStringList steps, selected, logged;
    int closes = 0;
    TOpenDatabaseView view;
    view.ShowSteps = [&steps](const QStringList &captions) { steps = captions; };
    view.SelectStep = [&selected](int step, const QString &caption) {
        selected << QString::number(step) + u' ' + caption;
    };
    view.Log = [&logged](const QString &text) { logged << text; };
    view.Close = [&closes] { ++closes; };
    ASSERT_EQ(db.OpenWithCheck(true, view), TOpenDatabaseResult::Opened);
    EXPECT_EQ(steps, QStringList({QStringLiteral("Verbindung zur Datenbank herstellen"),
                                  QStringLiteral("Tabellen überprüfen/aktualisieren"),
                                  QStringLiteral("UDFs überprüfen/aktualisieren"),
                                  QStringLiteral("Prozeduren überprüfen/aktualisieren"),
                                  QStringLiteral("Trigger überprüfen/aktualisieren"),
                                  QStringLiteral("SQL-Roles überprüfen/aktualisieren"),
                                  QStringLiteral("Initialisieren")}));
    EXPECT_EQ(selected.size(), 7);
    EXPECT_EQ(selected.last(), "6 Initialisieren");
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(logged.contains(QStringLiteral("LAENDER: Erzeuge Tabelle"))) << logged.join(u'\n').toStdString();
    EXPECT_TRUE(logged.contains(QStringLiteral("Erzeuge Trigger: TRG_UPDATEARTIKEL")));

    // The tables of this program: the 43 created always, IMPAUFTRAG and
    // SXPPROTOKOLL under the two switches of the main window.
    QStringList expected = TablesOfProduct(MainWindowProduct());
    expected.sort();
    EXPECT_EQ(db.UserTables(), expected);
    EXPECT_EQ(expected.size(), 45);
    // One version row per checked table, with the declared version.
    EXPECT_EQ(db.Count(QStringLiteral("select count(*) from TABLEVERSIONS where APPLICATION = 'BTKV' and TABLENAME "
                                      "in (select RDB$RELATION_NAME from RDB$RELATIONS where RDB$SYSTEM_FLAG = 0)")),
              45);
    for (int i = 0; i < db.Module().nmcMain.Get_ZNMetaTableCount(); ++i) {
        const TZNMetaTable &table = *db.Module().nmcMain.Get_ZNMetaTables(i);
        if (!expected.contains(table.TableName))
            continue;
        EXPECT_EQ(db.Column(QStringLiteral("select VERMAJOR || '.' || VERMINOR from TABLEVERSIONS where "
                                           "TABLENAME = '%1'").arg(table.TableName)),
                  QStringList{QStringLiteral("%1.%2").arg(table.MajorVersion).arg(table.MinorVersion)})
            << table.TableName.toStdString();
    }
    // The default rows of the three tables the check created.
    EXPECT_EQ(db.Count(QStringLiteral("select count(*) from LAENDER")), 35);
    EXPECT_EQ(db.Count(QStringLiteral("select count(*) from GRUPPEN")), 5);
    EXPECT_EQ(db.Count(QStringLiteral("select count(*) from BRANREDE")), 7);
    // The server objects and the role.
    EXPECT_EQ(db.Count(QStringLiteral("select count(*) from RDB$FUNCTIONS where RDB$SYSTEM_FLAG = 0")), 5);
    for (const char *name : {"PRC_ADRESSGRUPPEN", "PRC_BGTEXTBAUS_LFDNRS", "GEN_LFDNR", "GEN_KUNNR"})
        EXPECT_EQ(db.Count(QStringLiteral("select count(*) from RDB$PROCEDURES where RDB$PROCEDURE_NAME = '%1'")
                               .arg(QLatin1String(name))),
                  1)
            << name;
    EXPECT_EQ(db.Column(QStringLiteral("select RDB$TRIGGER_NAME from RDB$TRIGGERS where RDB$SYSTEM_FLAG = 0 "
                                       "order by 1")),
              QStringList({QStringLiteral("TRG_INSERTARTIKEL"), QStringLiteral("TRG_UPDATEARTIKEL")}));
    EXPECT_EQ(db.Count(QStringLiteral("select count(*) from RDB$ROLES where RDB$ROLE_NAME = 'ADMINISTRATOR'")), 1);

    // The second open: no question, no statement that writes, nothing changed.
    const QStringList before = db.Snapshot();
    QStringList executed;
    int connects = 0;
    db.Module().sconMain.OnTrace = [&executed, &connects](TTraceCategory category, const QString &text) {
        if (category == TTraceCategory::traceQEXECUTE)
            executed << text;
        connects += category == TTraceCategory::traceCONNECT && text.startsWith(QLatin1String("Verbinden"));
    };
    logged.clear();
    ASSERT_EQ(db.OpenWithCheck(false, view), TOpenDatabaseResult::Opened);
    db.Module().sconMain.OnTrace = nullptr;
    EXPECT_EQ(logged, QStringList());
    QStringList writes;
    for (const QString &sql : executed)
        if (!sql.trimmed().startsWith(QLatin1String("select"), Qt::CaseInsensitive))
            writes << sql;
    EXPECT_EQ(writes, QStringList());
    // Nothing changed: the first connection stays (the Qt layer traces its connects).
    if (db.Module().ndpMain.ActiveFactory() == &db.Module().ndpfDBX) {
        EXPECT_EQ(connects, 1);
    }
    EXPECT_EQ(db.Snapshot(), before);
    EXPECT_EQ(LiveObjectCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(BothLayers, OpenDatabaseTest, ::testing::Values("IBObjects", "DBExpress"));

TEST(OpenDatabase, TheServerObjectsWorkAndTheNumberRangesStartAtTheirFirstNumbers)
{
    TModuleTestDatabase db(QStringLiteral("IBObjects"), ModuleCompanyDatabaseFile());
    db.Module().OpenDatabaseByPrgData();

    // The article triggers keep the search number as the number in capitals, trimmed.
    db.Exec(QStringLiteral("insert into ARTIKEL (LFDNR, ARTIKELNR) values (1, ' ab-1 ')"));
    EXPECT_EQ(db.Value(QStringLiteral("select SUCHARTIKELNR from ARTIKEL where LFDNR = 1")).toString(), "AB-1");
    db.Exec(QStringLiteral("update ARTIKEL set ARTIKELNR = 'cd-2' where LFDNR = 1"));
    EXPECT_EQ(db.Value(QStringLiteral("select SUCHARTIKELNR from ARTIKEL where LFDNR = 1")).toString(), "CD-2");
    // The groups of an address, ";"-joined; none gives NULL.
    db.Exec(QStringLiteral("insert into ADRESSEN (LFDNR, NR, ART) values (10, '1', 'K');"
                           "insert into ADRESSEN (LFDNR, NR, ART) values (11, '2', 'K');"
                           "insert into GRZUORD (LFDNR, KUNDENLFDNR, GRUPPELFDNR) select 100 + LFDNR, 10, LFDNR "
                           "from GRUPPEN where KURZBEZ in ('K', 'H')"));
    EXPECT_EQ(db.Value(QStringLiteral("select SGROUPS from PRC_ADRESSGRUPPEN(10)")).toString(), "K;H");
    EXPECT_TRUE(db.Value(QStringLiteral("select SGROUPS from PRC_ADRESSGRUPPEN(11)")).isNull());
    EXPECT_TRUE(db.Value(QStringLiteral("select SGROUPS from PRC_ADRESSGRUPPEN(null)")).isNull());
    // The text-block groups depth first, siblings by number; NULL starts at every root.
    db.Exec(QStringLiteral("insert into TBGRUP (LFDNR, VATERLFDNR, GRUPPE) values (1, null, 'A');"
                           "insert into TBGRUP (LFDNR, VATERLFDNR, GRUPPE) values (2, null, 'B');"
                           "insert into TBGRUP (LFDNR, VATERLFDNR, GRUPPE) values (3, 1, 'A1');"
                           "insert into TBGRUP (LFDNR, VATERLFDNR, GRUPPE) values (4, 3, 'A1a');"
                           "insert into TBGRUP (LFDNR, VATERLFDNR, GRUPPE) values (5, 1, 'A2')"));
    EXPECT_EQ(db.Column(QStringLiteral("select LFDNR from PRC_BGTEXTBAUS_LFDNRS(1)")),
              QStringList({QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")}));
    EXPECT_EQ(db.Column(QStringLiteral("select LFDNR from PRC_BGTEXTBAUS_LFDNRS(null)")).join(u','), "1,3,4,5,2");
    // The external functions, LOWER under its quoted name.
    EXPECT_EQ(db.Value(QStringLiteral("select strlen('abcd') || '|' || substr('abcdef', 2, 3) || '|' || "
                                      "\"LOWER\"('ABC') from RDB$DATABASE")).toString(),
              "4|bc|abc");

    // The document numbers: a range created now starts at its first number.
    for (const TSchemaGenerator &declared : SchemaGenerators()) {
        TSQLGenerator *generator = db.Module().FindGenerator(declared.Component);
        ASSERT_NE(generator, nullptr) << declared.Component.toStdString();
        EXPECT_EQ(generator->Generatorname(), declared.Generatorname);
        if (declared.FirstNumber == 0)
            continue;
        EXPECT_EQ(generator->GetID(), declared.FirstNumber) << declared.Component.toStdString();
        EXPECT_EQ(generator->GetID(), declared.FirstNumber + 1) << declared.Component.toStdString();
    }
    EXPECT_EQ(db.Module().sgenAtrANNr.Generatorname(), "GEN_ATRANNR");
    EXPECT_EQ(db.Module().sgenBstWENr.GetID(), 4002);

    // A range that exists keeps its numbers at the next open.
    db.Module().OpenDatabaseByPrgData();
    EXPECT_EQ(db.Module().sgenAtrRGNr.GetID(), 4002);
}

namespace {

// An address whose telephone match code fills its 85 characters.
const QString kLongMatchCode = QStringLiteral(";") + QString(83, u'4') + QStringLiteral(";");

// The addresses a full-text search for the word finds, and those a trimmed
// comparison on the long column finds, as "full/trimmed".
QString TrimmedSearches(TModuleTestDatabase &db, const QString &word)
{
    TZNQuery &model = db.Module().QueryModel(QStringLiteral("znqAdressen"));
    const TZNVolltextsuche search = model.GenVolltextsuche(word, false, QStringLiteral("%"), QStringLiteral("%"), 0);
    EXPECT_TRUE(search.Condition.contains(QStringLiteral("trim(coalesce(upper(K.TELEFONMATCHCODE), ''))")));
    std::unique_ptr<TZNDBQuery> full =
        db.Provider().GetZNDBQuery(QStringLiteral("select count(*) from ADRESSEN K where ") + search.Condition, false);
    search.AssignTo(full->Params());
    full->Dataset().Open();
    const int found = full->Dataset().Fields()[0].AsInteger();
    full->Dataset().Close();
    std::unique_ptr<TZNDBQuery> trimmed = db.Provider().GetZNDBQuery(
        QStringLiteral("select count(*) from ADRESSEN where rtrim(ltrim(TELEFONMATCHCODE)) = :CODE"), false);
    trimmed->Params().ParamByName(QStringLiteral("CODE")).SetAsString(kLongMatchCode);
    trimmed->Dataset().Open();
    const int foundTrimmed = trimmed->Dataset().Fields()[0].AsInteger();
    trimmed->Dataset().Close();
    return QStringLiteral("%1/%2").arg(found).arg(foundTrimmed);
}

void InsertAddressWithLongMatchCode(TModuleTestDatabase &db)
{
    db.Exec(QStringLiteral("insert into ADRESSEN (LFDNR, NR, ART, NAME, TELEFONMATCHCODE) values (10, '1', 'K', "
                           "'Mustermann', '%1')")
                .arg(kLongMatchCode));
}

} // namespace

TEST_P(OpenDatabaseTest, TrimmedSearchesFindValuesOfEveryDeclaredLength)
{
    TModuleTestDatabase db(QString::fromLatin1(GetParam()), ModuleCompanyDatabaseFile());
    db.Module().OpenDatabaseByPrgData();
    InsertAddressWithLongMatchCode(db);
    EXPECT_EQ(TrimmedSearches(db, QStringLiteral("muster")), "1/1");
    EXPECT_EQ(TrimmedSearches(db, QStringLiteral("niemand")), "0/1");
}

TEST(OpenDatabase, ACompanyWithTheNarrowTrimFunctionsGetsTheWideOnes)
{
    // A company made by an earlier version: its trim functions stop at 80
    // characters, and the article triggers use them.
    TModuleTestDatabase db(QStringLiteral("IBObjects"), ModuleCompanyDatabaseFile());
    db.Module().OpenDatabaseByPrgData();
    db.Exec(QStringLiteral(
        "drop trigger TRG_INSERTARTIKEL; drop trigger TRG_UPDATEARTIKEL;"
        "drop external function LTRIM; drop external function RTRIM;"
        "declare external function LTRIM cstring(80) returns cstring(80) free_it entry_point 'IB_UDF_ltrim' "
        "module_name 'ib_udf';"
        "declare external function RTRIM cstring(80) returns cstring(80) free_it entry_point 'IB_UDF_rtrim' "
        "module_name 'ib_udf';"
        "update TABLEVERSIONS set VERMAJOR = 1, VERMINOR = 1 where TABLENAME in ('UDF_LTRIM', 'UDF_RTRIM')"));
    ASSERT_TRUE(TzdCustomSQLCreator::Execute<TzdTriggerCreator>(db.Provider(), {}, {}));
    InsertAddressWithLongMatchCode(db);
    EXPECT_THROW(TrimmedSearches(db, QStringLiteral("muster")), EDatabaseError);

    // The next start replaces both functions and makes the triggers again.
    ASSERT_EQ(db.OpenWithCheck(true), TOpenDatabaseResult::Opened);
    EXPECT_EQ(TrimmedSearches(db, QStringLiteral("muster")), "1/1");
    EXPECT_EQ(db.Column(QStringLiteral("select VERMAJOR || '.' || VERMINOR from TABLEVERSIONS where TABLENAME in "
                                       "('UDF_LTRIM', 'UDF_RTRIM')")),
              QStringList({QStringLiteral("1.2"), QStringLiteral("1.2")}));
    db.Exec(QStringLiteral("insert into ARTIKEL (LFDNR, ARTIKELNR) values (1, ' ab-1 ')"));
    EXPECT_EQ(db.Value(QStringLiteral("select SUCHARTIKELNR from ARTIKEL where LFDNR = 1")).toString(), "AB-1");
}

TEST(OpenDatabase, FailuresAreReportedWithTheStepsText)
{
    // A database file that is not there: the connect step fails, the
    // diagnosis is offered once, and without a connection the start ends.
    TModuleTestDatabase db;
    const QString good = db.File();
    PrgData().DBName = good + QStringLiteral(".fehlt");
    QStringList diagnosis;
    TOpenDatabaseView view;
    view.ShowDiagnosis = [&diagnosis](const QString &message) { diagnosis << message; };
    {
        TScriptedAnswerer answers;
        answers.Answer(mrOk, QStringLiteral("Beim Öffnen der Datenbank ist ein Fehler aufgetreten."));
        EXPECT_EQ(OpenDatabaseWithCheck(db.Module(), view), TOpenDatabaseResult::Failed);
        ASSERT_EQ(answers.Asked().size(), 1);
        const QString message = answers.Asked()[0].Headline + answers.Asked()[0].Text;
        EXPECT_TRUE(message.contains(QStringLiteral("Fehler: EDatabaseError:"))) << message.toStdString();
        EXPECT_TRUE(message.contains(QStringLiteral("firma.fdb.fehlt")));
        EXPECT_TRUE(message.endsWith(QStringLiteral("Drücken Sie \"OK\" zum Aufruf des Diagnosefensters.")));
        EXPECT_EQ(diagnosis.size(), 1);
    }

    // The diagnosis window made a connection possible: the step runs again.
    view.ShowDiagnosis = [&db, good](const QString &) {
        PrgData().DBName = good;
        db.Module().OpenDatabaseByPrgData();
    };
    TScriptedAnswerer answers;
    answers.Answer(mrOk, QStringLiteral("Beim Öffnen der Datenbank ist ein Fehler aufgetreten."));
    AnswerStructureQuestions(answers);
    EXPECT_EQ(OpenDatabaseWithCheck(db.Module(), view), TOpenDatabaseResult::Opened);
    EXPECT_EQ(answers.Remaining(), 0);
}

TEST(OpenDatabase, ADatabaseBeingBuiltAsksNothingAndAnExistingOneAsksAgainAfterwards)
{
    TModuleTestDatabase db;
    TOpenDatabaseView building;
    building.NewDatabase = true;
    {
        TScriptedAnswerer none; // any question fails the test
        ASSERT_EQ(OpenDatabaseWithCheck(db.Module(), building), TOpenDatabaseResult::Opened);
    }
    EXPECT_EQ(db.UserTables().size(), 45u);

    // The next run is on a company in use: a change is asked for again.
    db.Exec(QStringLiteral("drop trigger TRG_UPDATEARTIKEL"));
    TScriptedAnswerer answers;
    answers.Answer(mrCancel, QStringLiteral("Die Datenbankstruktur in dieser Programmversion hat sich"));
    EXPECT_EQ(OpenDatabaseWithCheck(db.Module()), TOpenDatabaseResult::Refused);
    EXPECT_EQ(answers.Remaining(), 0);
}

TEST(OpenDatabase, ARefusedUpgradeChangesNothingAndLiveObjectsStopTheOpen)
{
    TModuleTestDatabase db;
    {
        TScriptedAnswerer answers;
        answers.Answer(mrCancel, QStringLiteral("Die Datenbankstruktur in dieser Programmversion hat sich"));
        EXPECT_EQ(OpenDatabaseWithCheck(db.Module()), TOpenDatabaseResult::Refused);
    }
    db.Module().OpenDatabaseByPrgData();
    EXPECT_EQ(db.UserTables(), QStringList());

    // A table object still handed out: opening under it is refused.
    ASSERT_EQ(db.OpenWithCheck(true), TOpenDatabaseResult::Opened);
    TZNObjHandle<TTableVersions> held = TTableVersions::GetObjHandle();
    TScriptedAnswerer answers;
    answers.Answer(mrOk, QStringLiteral("Systemfehler: Es sind noch aktive Datenobjekte vorhanden."));
    EXPECT_EQ(OpenDatabaseWithCheck(db.Module()), TOpenDatabaseResult::Failed);
}
