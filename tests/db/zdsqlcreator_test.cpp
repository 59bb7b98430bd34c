// The SQL resource creators on embedded Firebird: the checksum rule, the
// external functions of ib_udf through the program's Firebird root,
// generators with their id procedures, procedures and triggers from scripts,
// versions in TABLEVERSIONS, replacement of outdated objects in one
// transaction, scripts that are altered, unsigned or wrong, the log file and
// the structure question before the first change.

#include "base/zdfilectrl.h"
#include "base/zdmsgboxscript.h"
#include "db/sqlgenerator.h"
#include "db/zdsqlcreator.h"
#include "db/zdsqlscript.h"
#include "db/znmetaconnection.h"
#include "metatestdb.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// The keys are upper case, as are the names in TABLEVERSIONS, although the creator's status and
// error texts spell them in lower case, such as ltrim or UDF_ltrim. Each script is signed when the
// table is built, on first use, because the creator refuses a script without a valid checksum
// line.
const QHash<QString, QString> &UdfScripts()
{
    static const QHash<QString, QString> scripts{
        {QStringLiteral("UDF_LTRIM"),
         AddSQLScriptChecksum(QStringLiteral("DECLARE EXTERNAL FUNCTION LTRIM\r\n  CSTRING(32767)\r\nRETURNS "
                                             "CSTRING(32767) FREE_IT\r\nENTRY_POINT 'IB_UDF_ltrim' MODULE_NAME 'ib_udf'"))},
        {QStringLiteral("UDF_RTRIM"),
         AddSQLScriptChecksum(QStringLiteral("DECLARE EXTERNAL FUNCTION RTRIM\r\n  CSTRING(32767)\r\nRETURNS "
                                             "CSTRING(32767) FREE_IT\r\nENTRY_POINT 'IB_UDF_rtrim' MODULE_NAME 'ib_udf'"))},
        // LOWER is a word of the SQL language: the declaration names it quoted.
        {QStringLiteral("UDF_LOWER"),
         AddSQLScriptChecksum(QStringLiteral("DECLARE EXTERNAL FUNCTION \"LOWER\"\r\n  CSTRING(80)\r\nRETURNS "
                                             "CSTRING(80) FREE_IT\r\nENTRY_POINT 'IB_UDF_lower' MODULE_NAME 'ib_udf'"))},
        {QStringLiteral("UDF_STRLEN"),
         AddSQLScriptChecksum(QStringLiteral("DECLARE EXTERNAL FUNCTION STRLEN\r\n  CSTRING(32767)\r\nRETURNS INTEGER "
                                             "BY VALUE\r\nENTRY_POINT 'IB_UDF_strlen' MODULE_NAME 'ib_udf'"))},
        {QStringLiteral("UDF_SUBSTR"),
         AddSQLScriptChecksum(QStringLiteral("DECLARE EXTERNAL FUNCTION SUBSTR\r\n  CSTRING(80), SMALLINT, SMALLINT\r\n"
                                             "RETURNS CSTRING(80) FREE_IT\r\nENTRY_POINT 'IB_UDF_substr' "
                                             "MODULE_NAME 'ib_udf'"))},
    };
    return scripts;
}

QString TriggerScript(const QString &name, const QString &event, const QString &body)
{
    // The checksum is taken after the placeholders are filled, since it covers the final text. The
    // three values go into one arg call, so a percent sign in the body is not taken for another
    // placeholder.
    return AddSQLScriptChecksum(QStringLiteral("CREATE TRIGGER %1 FOR ARTIKEL\r\nACTIVE BEFORE %2 POSITION 0\r\nAS\r\n"
                                               "BEGIN\r\n%3\r\nEND")
                                    .arg(name, event, body));
}

class CreatorTest : public ::testing::TestWithParam<const char *> {
protected:
    // Every test of this fixture starts with an empty TABLEVERSIONS table, so an object that
    // already exists in the database has no recorded version until a test inserts a row for it.
    CreatorTest() : Db(QString::fromLatin1(GetParam()))
    {
        Db.Exec(QStringLiteral("create table TABLEVERSIONS (LFDNR integer not null primary key, APPLICATION varchar(20), "
                               "TABLENAME varchar(60), VERMAJOR integer, VERMINOR integer)"));
    }

    // "MAJOR.MINOR" of the object's row, "-" without one.
    QString StoredVersion(const QString &name)
    {
        // The two numbers are joined in SQL, so a row reads as 1.2, and no row gives an invalid
        // variant. The dash keeps a missing row apart from a stored 0.0.
        const QVariant value = Db.Value(
            QStringLiteral("select VERMAJOR || '.' || VERMINOR from TABLEVERSIONS where APPLICATION = 'BTKV' and "
                           "TABLENAME = '%1'").arg(name));
        return value.isValid() ? value.toString() : QStringLiteral("-");
    }

    QString CreatorLog()
    {
        QFile file(LogFolder.FilePath(QStringLiteral("SQLCreator.log")));
        return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
    }

    void CreateArtikel()
    {
        Db.Exec(QStringLiteral("create table ARTIKEL (LFDNR integer not null primary key, ARTIKELNR varchar(20), "
                               "SUCHARTIKELNR varchar(20))"));
    }

    // Declared before Db, so it is set up before the database opens and outlives it; swapping the
    // two would reverse that.
    TTestLogFolder LogFolder;
    TMetaTestDatabase Db;
};

} // namespace

TEST(SQLScript, ChecksumLineFollowsTheRule)
{
    // Each byte is multiplied by its position, counted from 1, and the sum is written in hex, with
    // the line end before the checksum line included: 97 + 2*98 + 3*99 + 4*13 + 5*10 = 692, which
    // is 2B4.
    EXPECT_EQ(AddSQLScriptChecksum(QStringLiteral("abc")), "abc\r\n/* 2B4 */");
    // The split accepts CR LF, LF or CR before the checksum line, an optional line end after it
    // and no blanks inside the comment. In each case the body comes back ending in CR LF, so the
    // sum matches whichever of these line ends a script was saved with.
    for (const char *text : {"abc\r\n/* 2B4 */", "abc\n/* 2B4 */\n", "abc\r/*2B4*/\r\n"}) {
        const TSQLScriptParts parts = SplitSQLScriptChecksum(QString::fromLatin1(text));
        EXPECT_TRUE(parts.HasChecksumLine) << text;
        EXPECT_EQ(parts.Body, "abc\r\n") << text;
        EXPECT_EQ(parts.ChecksumText, "2B4") << text;
        EXPECT_EQ(SQLScriptChecksum(parts.Body), "2B4");
    }
    EXPECT_FALSE(SplitSQLScriptChecksum(QStringLiteral("select 1\r\nfrom RDB$DATABASE")).HasChecksumLine);
    EXPECT_FALSE(SplitSQLScriptChecksum(QString()).HasChecksumLine);
    // Windows-1252 codes count: the euro sign is 0x80.
    EXPECT_EQ(SQLScriptChecksum(QStringLiteral("€\r\n")), QString::number(1 * 0x80 + 2 * 13 + 3 * 10, 16).toUpper());
}

TEST_P(CreatorTest, DeclaresTheExternalFunctionsOfIbUdfThatRunEmbedded)
{
    QStringList status;
    TzdUDFCreator creator;
    creator.Provider = &Db.Provider();
    creator.Scripts = UdfScripts();
    creator.OnStatus = [&status](const QString &text) { status << text; };
    ASSERT_TRUE(creator.Exec()) << creator.Errors.join(u'\n').toStdString();
    EXPECT_EQ(status.first(), "Erzeuge UDF: ltrim");
    // One row calls all five functions. The third argument of substr is the end position and not a
    // length, so 2 and 3 give bc. LOWER is quoted here to match the quoted declaration.
    EXPECT_EQ(Db.Column(QStringLiteral("select strlen('abcd') || '|' || ltrim('  x') || '|' || rtrim('y  ') || '|' "
                                       "|| substr('abcdef', 2, 3) || '|' || \"LOWER\"('ABC') from RDB$DATABASE")),
              QStringList{QStringLiteral("4|x|y|bc|abc")});
    for (const char *name : {"UDF_LTRIM", "UDF_RTRIM"})
        EXPECT_EQ(StoredVersion(QString::fromLatin1(name)), "1.2") << name;
    for (const char *name : {"UDF_LOWER", "UDF_STRLEN", "UDF_SUBSTR"})
        EXPECT_EQ(StoredVersion(QString::fromLatin1(name)), "1.1") << name;

    // A second start finds everything in place.
    status.clear();
    bool asked = false;
    // This creator gets no scripts, yet succeeds: a script is needed only when its object is
    // missing or outdated. The callback before a change stays quiet for the same reason, and
    // without a failure there is nothing in the log.
    EXPECT_TRUE(TzdCustomSQLCreator::Execute<TzdUDFCreator>(
        Db.Provider(), [&status](const QString &text) { status << text; },
        [&asked](TzdCustomSQLCreator &) { asked = true; }));
    EXPECT_TRUE(status.isEmpty());
    EXPECT_FALSE(asked);
    EXPECT_EQ(CreatorLog(), QString());
}

TEST_P(CreatorTest, GeneratorsIdProceduresAndProceduresFromScripts)
{
    Db.Exec(QStringLiteral("create table ADRESSEN (LFDNR integer not null primary key);"
                           "create table GRUPPEN (LFDNR integer not null primary key, KURZBEZ varchar(25));"
                           "create table GRZUORD (KUNDENLFDNR integer, GRUPPELFDNR integer);"
                           "insert into ADRESSEN values (1);"
                           "insert into GRUPPEN values (1, 'Kunde');"
                           "insert into GRUPPEN values (2, 'Händler');"
                           "insert into GRZUORD values (1, 1);"
                           "insert into GRZUORD values (1, 2);"));
    // GEN_KUNNR was made before by a generator of the program: its simple procedure stays.
    TSQLGenerator(&Db.Provider(), QStringLiteral("GEN_KUNNR")).GetID();
    // The size is read while the creator is constructed. Setting 25 right afterwards shows this:
    // the placeholder %0:d in the script below must still become 30, which the stored procedure
    // source is checked for.
    SetGroupShortNameSize(30);
    TzdStoredProcCreator creator;
    SetGroupShortNameSize(25);
    creator.Provider = &Db.Provider();
    creator.Scripts.insert(
        QStringLiteral("PRC_ADRESSGRUPPEN"),
        AddSQLScriptChecksum(QStringLiteral(
            "CREATE PROCEDURE PRC_ADRESSGRUPPEN (IADRESSELFDNR INTEGER)\r\nRETURNS (SGROUPS VARCHAR(2500))\r\nAS\r\n"
            "DECLARE VARIABLE SKURZ VARCHAR(%0:d);\r\nBEGIN\r\n  SGROUPS = NULL;\r\n"
            "  FOR SELECT G.KURZBEZ FROM GRZUORD Z JOIN GRUPPEN G ON G.LFDNR = Z.GRUPPELFDNR\r\n"
            "      WHERE Z.KUNDENLFDNR = :IADRESSELFDNR ORDER BY G.LFDNR INTO :SKURZ DO\r\n"
            "    SGROUPS = IIF(SGROUPS IS NULL, SKURZ, SGROUPS || ';' || SKURZ);\r\n  SUSPEND;\r\nEND")));
    QStringList status;
    creator.OnStatus = [&status](const QString &text) { status << text; };
    ASSERT_TRUE(creator.Exec()) << creator.Errors.join(u'\n').toStdString();

    // Each generator comes before the procedure of the same name. GEN_KUNNR is absent because its
    // generator and procedure exist already, and a procedure skipped for its missing table is not
    // announced either.
    EXPECT_EQ(status, QStringList({QStringLiteral("Erzeuge Generator: GEN_LFDNR"),
                                   QStringLiteral("Erzeuge Stored Procedure: GEN_LFDNR"),
                                   QStringLiteral("Erzeuge Generator: GEN_LFRNR"),
                                   QStringLiteral("Erzeuge Stored Procedure: GEN_LFRNR"),
                                   QStringLiteral("Erzeuge Generator: GEN_MABNR"),
                                   QStringLiteral("Erzeuge Stored Procedure: GEN_MABNR"),
                                   QStringLiteral("Erzeuge Stored Procedure: PRC_ADRESSGRUPPEN")}));
    EXPECT_EQ(StoredVersion(QStringLiteral("GEN_LFDNR")), "1.1");
    EXPECT_EQ(StoredVersion(QStringLiteral("GEN_LFRNR")), "-"); // version 0.0 is not recorded
    EXPECT_EQ(StoredVersion(QStringLiteral("PRC_ADRESSGRUPPEN")), "1.1");
    EXPECT_EQ(StoredVersion(QStringLiteral("PRC_BGTEXTBAUS_LFDNRS")), "-"); // its table is missing: skipped
    EXPECT_EQ(Db.Value(QStringLiteral("select SGROUPS from PRC_ADRESSGRUPPEN(1)")).toString(), "Kunde;Händler");
    EXPECT_TRUE(Db.Value(QStringLiteral("select RDB$PROCEDURE_SOURCE from RDB$PROCEDURES where "
                                        "RDB$PROCEDURE_NAME = 'PRC_ADRESSGRUPPEN'"))
                    .toString()
                    .contains(QStringLiteral("VARCHAR(30)")));
    EXPECT_FALSE(Db.Value(QStringLiteral("select RDB$PROCEDURE_SOURCE from RDB$PROCEDURES where "
                                         "RDB$PROCEDURE_NAME = 'GEN_KUNNR'"))
                     .toString()
                     .contains(QStringLiteral("IF")));

    // The id procedure never hands out 0.
    Db.Exec(QStringLiteral("set generator GEN_LFRNR to -1"));
    // From -1 the next step gives 0, which is passed over, so 1 is the first number handed out.
    EXPECT_EQ(TSQLGenerator(&Db.Provider(), QStringLiteral("GEN_LFRNR")).GetID(), 1);
}

TEST_P(CreatorTest, OutdatedTriggersAreReplacedCurrentOnesLeftAlone)
{
    CreateArtikel();
    // Both triggers exist with old bodies, but only the update trigger has a row, with 1.0 against
    // the declared 1.1. The insert trigger without a row counts as outdated although it is there.
    Db.Exec(QStringLiteral(
        "create trigger TRG_UPDATEARTIKEL for ARTIKEL active before update position 0 as begin "
        "NEW.SUCHARTIKELNR = 'alt'; end;"
        "create trigger TRG_INSERTARTIKEL for ARTIKEL active before insert position 0 as begin "
        "NEW.SUCHARTIKELNR = 'ohne Zeile'; end;"
        "insert into TABLEVERSIONS values (100, 'BTKV', 'TRG_UPDATEARTIKEL', 1, 0);"));
    TzdTriggerCreator creator;
    creator.Provider = &Db.Provider();
    creator.Scripts.insert(QStringLiteral("TRG_INSERTARTIKEL"),
                           TriggerScript(QStringLiteral("TRG_INSERTARTIKEL"), QStringLiteral("INSERT"),
                                         QStringLiteral("  NEW.SUCHARTIKELNR = UPPER(TRIM(NEW.ARTIKELNR));")));
    creator.Scripts.insert(QStringLiteral("TRG_UPDATEARTIKEL"),
                           TriggerScript(QStringLiteral("TRG_UPDATEARTIKEL"), QStringLiteral("UPDATE"),
                                         QStringLiteral("  IF (NEW.ARTIKELNR IS DISTINCT FROM OLD.ARTIKELNR) THEN\r\n"
                                                        "    NEW.SUCHARTIKELNR = UPPER(TRIM(NEW.ARTIKELNR));")));
    ASSERT_TRUE(creator.Exec()) << creator.Errors.join(u'\n').toStdString();
    EXPECT_EQ(StoredVersion(QStringLiteral("TRG_UPDATEARTIKEL")), "1.1");
    EXPECT_EQ(StoredVersion(QStringLiteral("TRG_INSERTARTIKEL")), "1.0"); // replaced once, then recorded
    // The insert stores AB-1 through the new insert trigger. The update then changes ARTIKELNR, so
    // the new update trigger writes CD-2; the old one would have left alt.
    Db.Exec(QStringLiteral("insert into ARTIKEL (LFDNR, ARTIKELNR) values (1, ' ab-1 ');"
                           "update ARTIKEL set ARTIKELNR = 'cd-2' where LFDNR = 1;"));
    EXPECT_EQ(Db.Value(QStringLiteral("select SUCHARTIKELNR from ARTIKEL")).toString(), "CD-2");

    // A row with the declared version or a newer one leaves the trigger alone.
    Db.Exec(QStringLiteral("update TABLEVERSIONS set VERMAJOR = 2 where TABLENAME = 'TRG_INSERTARTIKEL'"));
    // A creator without scripts would fail on the first outdated object, so success shows that 2.0
    // against the declared 1.0 and 1.1 against 1.1 both count as current. The newer number is also
    // not lowered.
    TzdTriggerCreator again;
    again.Provider = &Db.Provider();
    bool asked = false;
    again.BeforeMetaUpdate = [&asked](TzdCustomSQLCreator &) { asked = true; };
    EXPECT_TRUE(again.Exec()); // no scripts needed: nothing is outdated
    EXPECT_FALSE(asked);
    EXPECT_EQ(StoredVersion(QStringLiteral("TRG_INSERTARTIKEL")), "2.0");
}

TEST_P(CreatorTest, ScriptsThatAreAlteredUnsignedOrWrongChangeNothing)
{
    CreateArtikel();
    Db.Exec(QStringLiteral("create trigger TRG_UPDATEARTIKEL for ARTIKEL active before update position 0 as begin "
                           "NEW.SUCHARTIKELNR = 'alt'; end;"
                           "insert into TABLEVERSIONS values (100, 'BTKV', 'TRG_UPDATEARTIKEL', 1, 0);"));
    const QString good = TriggerScript(QStringLiteral("TRG_INSERTARTIKEL"), QStringLiteral("INSERT"),
                                       QStringLiteral("  NEW.SUCHARTIKELNR = 'neu';"));
    const QString goodUpdate = TriggerScript(QStringLiteral("TRG_UPDATEARTIKEL"), QStringLiteral("UPDATE"),
                                             QStringLiteral("  NEW.SUCHARTIKELNR = 'neu';"));
    // In the first case the text changes after it was signed, in the second the checksum line is
    // gone, and both stop in ProCreate. The third is signed correctly and fails only when the
    // database rejects the statement, in ExecuteSQL. It must stay last, as it leaves the insert
    // trigger in the database, where the others expect none.
    struct Case {
        QString Insert, Update;
        const char *Error;
        const char *LogLine;
    } cases[] = {
        {QString(good).replace(QStringLiteral("'neu'"), QStringLiteral("'NEU'")), goodUpdate,
         "Das Skript TRG_INSERTARTIKEL wurde verändert", "TzdTriggerCreator.ProCreate"},
        {SplitSQLScriptChecksum(good).Body, goodUpdate, "Das Skript TRG_INSERTARTIKEL hat keine Prüfsummenzeile",
         "TzdTriggerCreator.ProCreate"},
        // The replacement of the outdated trigger fails: the old one stays with its version.
        {good, TriggerScript(QStringLiteral("TRG_UPDATEARTIKEL"), QStringLiteral("UPDATE"),
                             QStringLiteral("  NEW.SUCHARTIKELNR = ;")),
         "Das Objekt TRG_UPDATEARTIKEL konnte nicht angelegt werden", "TzdTriggerCreator.ExecuteSQL"},
    };
    for (const Case &c : cases) {
        // Each pass gets its own log, so a line from the pass before cannot satisfy the check. The
        // log of the last pass stays and is read after the loop.
        QFile::remove(LogFolder.FilePath(QStringLiteral("SQLCreator.log")));
        TzdTriggerCreator creator;
        creator.Provider = &Db.Provider();
        creator.Scripts.insert(QStringLiteral("TRG_INSERTARTIKEL"), c.Insert);
        creator.Scripts.insert(QStringLiteral("TRG_UPDATEARTIKEL"), c.Update);
        EXPECT_FALSE(creator.Exec()) << c.Error;
        ASSERT_EQ(creator.Errors.size(), 1) << c.Error;
        EXPECT_TRUE(creator.Errors[0].startsWith(QString::fromUtf8(c.Error))) << creator.Errors[0].toStdString();
        EXPECT_TRUE(CreatorLog().contains(QLatin1String(c.LogLine))) << CreatorLog().toStdString();
        // In the third case the old trigger has to make way for a new one that cannot be created,
        // so its removal must be undone with the failure for the trigger and its version 1.0 to be
        // found here.
        EXPECT_EQ(Db.Value(QStringLiteral("select count(*) from RDB$TRIGGERS where RDB$TRIGGER_NAME = 'TRG_UPDATEARTIKEL'")).toInt(), 1);
        EXPECT_EQ(StoredVersion(QStringLiteral("TRG_UPDATEARTIKEL")), "1.0");
        // The first failure stops the run: the outdated update trigger waits
        // for the next start when the insert trigger before it failed.
        const bool insertRan = c.Insert == good;
        EXPECT_EQ(Db.Value(QStringLiteral("select count(*) from RDB$TRIGGERS where RDB$TRIGGER_NAME = 'TRG_INSERTARTIKEL'")).toInt(),
                  insertRan ? 1 : 0);
    }
    // The insert trigger of the third case is in place and first writes neu; the update must then
    // turn it into alt, which only the old body does.
    Db.Exec(QStringLiteral("insert into ARTIKEL (LFDNR, ARTIKELNR) values (1, 'x');"
                           "update ARTIKEL set ARTIKELNR = 'y'"));
    EXPECT_EQ(Db.Value(QStringLiteral("select SUCHARTIKELNR from ARTIKEL")).toString(), "alt"); // the old update trigger

    // The log entry of a failed statement.
    const QStringList lines = CreatorLog().split(QStringLiteral("\r\n"));
    // Fixed positions are used only up to the first line of the statement. The error text is
    // searched for instead, because its position depends on the number of lines the statement
    // takes.
    ASSERT_GE(lines.size(), 6);
    EXPECT_EQ(lines[0], QString(80, u'='));
    EXPECT_TRUE(QDateTime::fromString(lines[1], QStringLiteral("dd.MM.yyyy hh:mm:ss")).isValid()) << lines[1].toStdString();
    EXPECT_EQ(lines[2], QString(80, u'-'));
    EXPECT_EQ(lines[3], "TzdTriggerCreator.ExecuteSQL");
    EXPECT_EQ(lines[4], "CREATE TRIGGER TRG_UPDATEARTIKEL FOR ARTIKEL");
    EXPECT_TRUE(lines.filter(QStringLiteral("Das Objekt TRG_UPDATEARTIKEL konnte nicht angelegt werden: ")).size() == 1);
}

TEST_P(CreatorTest, TheStructureQuestionComesOnceBeforeTheFirstChange)
{
    CreateArtikel();
    TZNMetaConnection meta;
    meta.SetZNDBProvider(&Db.Provider());
    // The same meta connection serves both runs, so the second one shows that a cancelled question
    // is asked again.
    auto askFirstTime = [&meta](TzdCustomSQLCreator &) { meta.AskFirstTime(); };
    {
        // The inner block ends the first set of answers before the second is created. Cancelling
        // leaves Exec through an exception, not a false result, and before any function is
        // declared.
        TScriptedAnswerer answers;
        answers.Answer(mrCancel, QStringLiteral("Die Datenbankstruktur in dieser Programmversion"));
        TzdUDFCreator creator;
        creator.Provider = &Db.Provider();
        creator.Scripts = UdfScripts();
        creator.BeforeMetaUpdate = askFirstTime;
        EXPECT_THROW(creator.Exec(), EDBCheckAbort);
        EXPECT_EQ(Db.Value(QStringLiteral("select count(*) from RDB$FUNCTIONS")).toInt(), 0);
    }
    TScriptedAnswerer answers;
    answers.Answer(mrOk, QStringLiteral("Die Datenbankstruktur in dieser Programmversion"));
    answers.Answer(mrOk, QStringLiteral("wirklich aktualisiert"));
    TzdUDFCreator creator;
    creator.Provider = &Db.Provider();
    creator.Scripts = UdfScripts();
    creator.BeforeMetaUpdate = askFirstTime;
    EXPECT_TRUE(creator.Exec());
    // Two answers are enough for five functions: once the first change is allowed, the other four
    // go ahead without asking.
    EXPECT_EQ(answers.Remaining(), 0);
    EXPECT_EQ(Db.Value(QStringLiteral("select count(*) from RDB$FUNCTIONS")).toInt(), 5);
}

TEST_P(CreatorTest, AScriptThatIsNowhereIsReported)
{
    TzdUDFCreator creator;
    creator.Provider = &Db.Provider();
    // The function ltrim is the first in the creator's order, and its missing script ends the run,
    // so there is one error and no function is declared.
    EXPECT_FALSE(creator.Exec());
    EXPECT_EQ(creator.Errors, QStringList{QStringLiteral("Das Skript UDF_ltrim wurde nicht gefunden.")});
    EXPECT_TRUE(CreatorLog().contains(QStringLiteral("TzdUDFCreator.ProCreate")));
    EXPECT_EQ(Db.Value(QStringLiteral("select count(*) from RDB$FUNCTIONS")).toInt(), 0);
}

INSTANTIATE_TEST_SUITE_P(BothLayers, CreatorTest, ::testing::Values("IBObjects", "DBExpress"));
