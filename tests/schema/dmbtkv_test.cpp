// The shared data module on embedded company databases: which tables the
// rules give, the version rule of TABLEVERSIONS, the switch that checks
// tables of an equal version, default rows only for tables the check has
// just created, columns dropped only after a question and never without a
// person, type changes that keep the data, the choice of the access layer,
// and the keep-alive on an injected clock.

#include "schemasupport/moduletestdb.h"

#include "base/zdmsgbox.h"
#include "base/zdmsgboxscript.h"
#include "common/testsupport.h"
#include "db/prgdata.h"
#include "db/vavoraror.h"
#include "db/zndefaultgenerator.h"
#include "db/znmetatable.h"
#include "schema/schemadeclarations.h"

#include <QFile>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

QString VersionOf(TModuleTestDatabase &db, const char *table)
{
    return db.Value(QStringLiteral("select VERMAJOR || '.' || VERMINOR from TABLEVERSIONS where APPLICATION = "
                                   "'BTKV' and TABLENAME = '%1'")
                        .arg(QLatin1String(table)))
        .toString();
}

bool HasColumn(TModuleTestDatabase &db, const char *table, const char *column)
{
    return db.Count(QStringLiteral("select count(*) from RDB$RELATION_FIELDS where RDB$RELATION_NAME = '%1' and "
                                   "RDB$FIELD_NAME = '%2'")
                        .arg(QLatin1String(table), QLatin1String(column)))
           == 1;
}

int ColumnLength(TModuleTestDatabase &db, const char *table, const char *column)
{
    return db.Count(QStringLiteral("select f.RDB$CHARACTER_LENGTH from RDB$RELATION_FIELDS r join RDB$FIELDS f on "
                                   "f.RDB$FIELD_NAME = r.RDB$FIELD_SOURCE where r.RDB$RELATION_NAME = '%1' and "
                                   "r.RDB$FIELD_NAME = '%2'")
                        .arg(QLatin1String(table), QLatin1String(column)));
}

} // namespace

TEST(DataModule, AFreshDatabaseGetsTheTablesTheRulesGive)
{
    // The rules create 43 tables in every case; the two switches of the main
    // window add IMPAUFTRAG and SXPPROTOKOLL.
    TModuleTestDatabase db;
    db.Module().WithImpAuftrag = false;
    db.Module().WithSXPProtokoll = false;
    db.Module().OpenDatabaseByPrgData();
    ASSERT_TRUE(db.CheckWithConsent());
    QStringList always = TablesOfProduct(TSchemaProduct());
    always.sort();
    EXPECT_EQ(db.UserTables(), always);
    EXPECT_EQ(always.size(), 43);
    EXPECT_FALSE(always.contains(QStringLiteral("IMPAUFTRAG")));
    EXPECT_FALSE(always.contains(QStringLiteral("SXPPROTOKOLL")));
    EXPECT_EQ(db.Count(QStringLiteral("select count(*) from TABLEVERSIONS")), 43);

    // The switches on: the two tables join, the others are checked again.
    db.Module().WithImpAuftrag = true;
    db.Module().WithSXPProtokoll = true;
    ASSERT_TRUE(db.CheckWithConsent());
    EXPECT_EQ(db.UserTables().size(), 45);
    EXPECT_EQ(db.Count(QStringLiteral("select count(*) from TABLEVERSIONS")), 45);

    // The defaults that reach the database: today's dialling codes, and the
    // document's town as wide as the address's.
    EXPECT_EQ(db.Column(QStringLiteral("select LANDESKUERZEL || '=' || LANDESVORWAHL from LAENDER where "
                                       "LANDESKUERZEL in ('CAN', 'CZ', 'FL', 'SL') order by 1")),
              QStringList({QStringLiteral("CAN=001"), QStringLiteral("CZ=00420"), QStringLiteral("FL=00423"),
                           QStringLiteral("SL=00421")}));
    EXPECT_EQ(ColumnLength(db, "AUFTRAG", "ORT"), ColumnLength(db, "ADRESSEN", "ORT"));
    EXPECT_EQ(DefaultLfdnrGenerator(), &db.Module().sgenLfdnr);
}

TEST(DataModule, ANewerRecordedVersionIsLeftAloneAnOlderOneIsUpgraded)
{
    TModuleTestDatabase db(QStringLiteral("IBObjects"), ModuleCompanyDatabaseFile());
    db.Module().OpenDatabaseByPrgData();
    // Two tables declared at 1.20; a newer program recorded 1.25 for one,
    // an older one 1.19 for the other. Both carry a column the declaration lacks.
    db.Module().nmcMain.FindTable(QStringLiteral("LAENDER"))->MinorVersion = 20;
    db.Module().nmcMain.FindTable(QStringLiteral("BRANREDE"))->MinorVersion = 20;
    db.Exec(QStringLiteral("update TABLEVERSIONS set VERMINOR = 25 where TABLENAME = 'LAENDER';"
                           "update TABLEVERSIONS set VERMINOR = 19 where TABLENAME = 'BRANREDE';"
                           "alter table LAENDER add NEUERSPALTE varchar(10);"
                           "alter table BRANREDE add NEUERSPALTE varchar(10)"));
    QStringList logged;
    db.Module().nmcMain.OnDebug = [&logged](const QString &text) { logged << text; };

    TScriptedAnswerer answers;
    answers.Answer(mrYes, QStringLiteral("Soll das Feld NEUERSPALTE der Tabelle BRANREDE gelöscht werden?"));
    AnswerStructureQuestions(answers);
    ASSERT_TRUE(db.Module().Checktables());
    EXPECT_EQ(answers.Remaining(), 0);

    EXPECT_TRUE(HasColumn(db, "LAENDER", "NEUERSPALTE"));
    EXPECT_EQ(VersionOf(db, "LAENDER"), "1.25");
    EXPECT_FALSE(HasColumn(db, "BRANREDE", "NEUERSPALTE"));
    EXPECT_EQ(VersionOf(db, "BRANREDE"), "1.20");
    EXPECT_TRUE(logged.contains(QStringLiteral("BRANREDE: Feld NEUERSPALTE wird gelöscht")))
        << logged.join(u'\n').toStdString();
    // Every other table is at its declared version still, one row each.
    EXPECT_EQ(db.Count(QStringLiteral("select count(*) from TABLEVERSIONS where APPLICATION = 'BTKV' and TABLENAME "
                                      "in (select RDB$RELATION_NAME from RDB$RELATIONS where RDB$SYSTEM_FLAG = 0)")),
              45);
}

TEST(DataModule, AColumnIsDroppedOnlyAfterTheQuestion)
{
    TModuleTestDatabase db(QStringLiteral("DBExpress"), ModuleCompanyDatabaseFile());
    db.Module().OpenDatabaseByPrgData();
    db.Exec(QStringLiteral("alter table GRUPPEN add ALTESPALTE integer;"
                           "update GRUPPEN set ALTESPALTE = 7"));
    const QStringList before = db.Snapshot();
    {
        // "No": the column and its data stay; nothing else was to be done,
        // so the structure question is not asked at all.
        TScriptedAnswerer answers;
        answers.Answer(mrNo, QStringLiteral("Soll das Feld ALTESPALTE der Tabelle GRUPPEN gelöscht werden?"));
        ASSERT_TRUE(db.Module().Checktables());
        EXPECT_EQ(answers.Remaining(), 0);
    }
    EXPECT_EQ(db.Snapshot(), before);
    EXPECT_EQ(db.Count(QStringLiteral("select sum(ALTESPALTE) from GRUPPEN")), 35);

    // The program INI that allows no dropping: not even a question.
    PrgData().CanDropFields = false;
    ASSERT_TRUE(db.Module().Checktables());
    EXPECT_TRUE(HasColumn(db, "GRUPPEN", "ALTESPALTE"));
}

TEST(DataModule, WithoutAPersonAPopulatedColumnIsNeverDropped)
{
    // A run without desktop and terminal (input and output are files). The
    // structure must be adapted (a declared column is missing), and the
    // column the declaration lacks holds values.
    TModuleTestDatabase db(QStringLiteral("IBObjects"), ModuleCompanyDatabaseFile());
    db.Module().OpenDatabaseByPrgData();
    db.Exec(QStringLiteral("alter table GRUPPEN add ALTESPALTE integer;"
                           "update GRUPPEN set ALTESPALTE = 7;"
                           "alter table LAENDER drop LANDESVORWAHL"));
    FILE *out = std::tmpfile();
    FILE *in = std::tmpfile();
    ASSERT_TRUE(out && in);
    {
        TConsoleMsgBoxPresenter console(out, in);
        TMsgBoxPresenterGuard guard(console);
        ASSERT_TRUE(db.Module().Checktables());
    }
    std::fclose(in);
    const QString console = ReadWholeFile(out);
    std::fclose(out);

    // The notice that loses nothing was confirmed: the missing column is back.
    EXPECT_TRUE(HasColumn(db, "LAENDER", "LANDESVORWAHL"));
    // The drop was declined: the column and its values stay.
    EXPECT_TRUE(HasColumn(db, "GRUPPEN", "ALTESPALTE"));
    EXPECT_EQ(db.Count(QStringLiteral("select sum(ALTESPALTE) from GRUPPEN")), 35);
    EXPECT_TRUE(console.contains(QStringLiteral("Soll das Feld ALTESPALTE der Tabelle GRUPPEN gelöscht werden?")))
        << console.toStdString();
    EXPECT_TRUE(console.contains(QStringLiteral("die Daten behält.)\n-> [Nein]"))) << console.toStdString();
}

TEST(DataModule, EqualVersionsAreLeftAloneWhenTheSwitchSaysSo)
{
    TModuleTestDatabase db(QStringLiteral("IBObjects"), ModuleCompanyDatabaseFile());
    db.Module().OpenDatabaseByPrgData();
    db.Exec(QStringLiteral("alter table LAENDER add NEUERSPALTE varchar(10)"));
    PrgData().CheckSameVersion = false;
    const QStringList before = db.Snapshot();
    ASSERT_TRUE(db.Module().Checktables()); // no question: nothing is due
    EXPECT_EQ(db.Snapshot(), before);
}

TEST(DataModule, DefaultRowsOnlyForATableTheCheckHasJustCreated)
{
    TModuleTestDatabase db(QStringLiteral("IBObjects"), ModuleCompanyDatabaseFile());
    db.Module().OpenDatabaseByPrgData();
    // LAENDER emptied and missing a column: the column comes back, the rows do not.
    // BRANREDE gone: it is created again with its seven salutations.
    db.Exec(QStringLiteral("delete from LAENDER;"
                           "alter table LAENDER drop LANDESVORWAHL;"
                           "drop table BRANREDE"));
    ASSERT_TRUE(db.CheckWithConsent());
    EXPECT_TRUE(HasColumn(db, "LAENDER", "LANDESVORWAHL"));
    EXPECT_EQ(db.Count(QStringLiteral("select count(*) from LAENDER")), 0);
    EXPECT_EQ(db.Column(QStringLiteral("select ANREDE || '=' || BRIEFANREDE from BRANREDE order by LFDNR")),
              QStringList({QStringLiteral("Familie=Sehr geehrte Familie"), QStringLiteral("Frau=Sehr geehrte Frau"),
                           QStringLiteral("Herr=Sehr geehrter Herr"), QStringLiteral("Herrn=Sehr geehrter Herr"),
                           QStringLiteral("Mr=Dear Mr"), QStringLiteral("Mrs=Dear Mrs"),
                           QStringLiteral("sonst=Sehr geehrte Damen und Herren")}));
    EXPECT_FALSE(db.Module().nmcMain.FindTable(QStringLiteral("BRANREDE"))->TableCreated);
}

TEST(DataModule, ATypeChangeKeepsTheData)
{
    TModuleTestDatabase db(QStringLiteral("IBObjects"), ModuleCompanyDatabaseFile());
    db.Module().OpenDatabaseByPrgData();
    // An older database: the dialling code narrower, the group name a text blob.
    db.Exec(QStringLiteral("alter table LAENDER add ALTEVORWAHL varchar(5);"
                           "update LAENDER set ALTEVORWAHL = LANDESVORWAHL;"
                           "alter table LAENDER drop LANDESVORWAHL;"
                           "alter table LAENDER alter ALTEVORWAHL to LANDESVORWAHL;"
                           "alter table GRUPPEN add ALTEBEZ blob sub_type 1;"
                           "update GRUPPEN set ALTEBEZ = BEZEICHNUNG;"
                           "alter table GRUPPEN drop BEZEICHNUNG;"
                           "alter table GRUPPEN alter ALTEBEZ to BEZEICHNUNG"));
    ASSERT_EQ(ColumnLength(db, "LAENDER", "LANDESVORWAHL"), 5);
    ASSERT_TRUE(db.CheckWithConsent());
    EXPECT_EQ(ColumnLength(db, "LAENDER", "LANDESVORWAHL"), 8);
    EXPECT_EQ(ColumnLength(db, "GRUPPEN", "BEZEICHNUNG"), 60);
    EXPECT_EQ(db.Value(QStringLiteral("select LANDESVORWAHL from LAENDER where LANDESKUERZEL = 'CZ'")).toString(),
              "00420");
    EXPECT_EQ(db.Value(QStringLiteral("select BEZEICHNUNG from GRUPPEN where KURZBEZ = 'H'")).toString(), "Händler");
}

TEST(DataModule, TheProgramIniChoosesTheAccessLayer)
{
    struct Case {
        bool UseIBObjects;
        const char *DBInterface;
        const char *Active;
    } cases[] = {
        {false, "", "DBExpress"},       {true, "", "IBObjects"},         {true, "DBExpress", "DBExpress"},
        {true, "ADO", "IBObjects"},     {false, "ibobjects", "IBObjects"},
    };
    TModuleTestDatabase db;
    for (const Case &c : cases) {
        PrgData().UseIBObjects = c.UseIBObjects;
        PrgData().DBInterface = QString::fromLatin1(c.DBInterface);
        db.Module().OpenDatabaseByPrgData();
        EXPECT_EQ(db.Module().ndpMain.ActiveFactory()->FactoryType(), QLatin1String(c.Active)) << c.DBInterface;
        EXPECT_TRUE(db.Module().ndpMain.Get_Connected());
        EXPECT_EQ(db.Value(QStringLiteral("select 1 from RDB$DATABASE")).toInt(), 1);
    }

    // The embedded engine for a company that names a server: no server for
    // either connection, and the path alone as the database.
    PrgData().EmbeddedFirebird = true;
    PrgData().UseInterbase = true;
    PrgData().DBXLibraryName = QStringLiteral("dbxfb.dll");
    db.Module().OpenDatabase(QStringLiteral("irgendwo"), db.File(), QStringLiteral("SYSDBA"), QString(), QString());
    EXPECT_EQ(db.Module().ndpfIBO.ConnectionString(), db.File());
    EXPECT_EQ(db.Module().ndpfDBX.ConnectionString(), db.File());
    EXPECT_EQ(db.Module().sconMain.Params().Values(QStringLiteral("VendorLib")), "embeddedfbclient.dll");
    EXPECT_EQ(db.Module().sconMain.Params().Values(QStringLiteral("LibraryName")), "dbxfb.dll");
    EXPECT_EQ(db.Module().sconMain.Params().Values(QStringLiteral("ServerCharSet")), "ISO8859_1");
    EXPECT_TRUE(db.Module().ndpMain.DBaseType() == TDBaseType::dbtInterbase);

    // A missing file is the connection's error, naming the database.
    PrgData().EmbeddedFirebird = false;
    PrgData().DBName = db.File() + QStringLiteral(".fehlt");
    try {
        db.Module().OpenDatabaseByPrgData();
        ADD_FAILURE() << "opened a missing file";
    } catch (const EDatabaseError &e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("firma.fdb.fehlt"))) << e.what();
    }
    EXPECT_FALSE(db.Module().NextBeat().isValid());
}

TEST(DataModule, TheKeepAliveRunsEveryFiveMinutesUntilItFails)
{
    TModuleTestDatabase db(QStringLiteral("DBExpress"));
    QDateTime now = QDateTime(QDate(2024, 3, 1), QTime(8, 0));
    db.Module().Now = [&now] { return now; };
    int beats = 0;
    db.Module().sconMain.OnTrace = [&beats](TTraceCategory category, const QString &text) {
        if (category == TTraceCategory::traceQEXECUTE && text == QString::fromUtf16(KeepAliveSQL))
            ++beats;
    };
    auto tick = [&](int milliseconds) {
        for (int elapsed = 0; elapsed < milliseconds; elapsed += 250) {
            now = now.addMSecs(250);
            db.Module().HeartBeat();
        }
    };
    tick(10 * 60 * 1000); // no database open: nothing is due
    EXPECT_EQ(beats, 0);

    db.Module().OpenDatabaseByPrgData();
    db.Exec(QStringLiteral("create table ADRESSEN (LFDNR integer not null primary key)"));
    EXPECT_EQ(db.Module().NextBeat(), now.addSecs(300));
    tick(299 * 1000);
    EXPECT_EQ(beats, 0);
    tick(15 * 60 * 1000 - 299 * 1000 + 1000); // to 15:01 after the open
    EXPECT_EQ(beats, 3);

    db.Module().CloseDatabase();
    tick(10 * 60 * 1000);
    EXPECT_EQ(beats, 3);

    // A query that fails stops the beating silently until the next open.
    db.Module().OpenDatabaseByPrgData();
    db.Exec(QStringLiteral("drop table ADRESSEN"));
    tick(5 * 60 * 1000 + 250);
    EXPECT_FALSE(db.Module().NextBeat().isValid());
    EXPECT_EQ(beats, 4); // the one that failed
    tick(20 * 60 * 1000);
    EXPECT_EQ(beats, 4);
    db.Module().OpenDatabaseByPrgData();
    EXPECT_EQ(db.Module().NextBeat(), now.addSecs(300));
}

TEST(DataModule, TheConnectionEventsGoToTheDiagnosisLogWhenSwitchedOn)
{
    TModuleTestDatabase db(QStringLiteral("DBExpress"));
    DGS().dbgDBInfo = true;
    db.Module().OpenDatabaseByPrgData();
    db.Module().CloseDatabase();
    DGS().dbgDBInfo = false;
    QFile log(DGS().LogFileName());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString text = QString::fromLatin1(log.readAll());
    for (const char *event : {"BeforeConnect", "AfterConnect", "BeforeDisconnect", "AfterDisconnect"})
        EXPECT_TRUE(text.contains(QStringLiteral("<SQLConnection Zeit=")) && text.contains(QLatin1String(event)))
            << event;
}
