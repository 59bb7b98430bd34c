// The schema check and upgrade on embedded Firebird: creating a schema from
// an empty database, a second run that does nothing, column changes (wider
// text, NOT NULL, blob to text, text to number, number types that round
// stored values only after a yes), dependent keys, surplus columns, keys and
// indices, the questions, the wait for other attachments and declarations
// that cannot be carried out.

#include "base/zdmsgbox.h"
#include "base/zdmsgboxscript.h"
#include "db/znmetaconnection.h"
#include "db/znmetadata.h"
#include "db/znmetatable.h"
#include "metatestdb.h"

#include <QMap>
#include <QUuid>
#include <gtest/gtest.h>

namespace {

// Returns a reference to the entry inside keys, so the caller can complete it in place.
// DeclareSchema does this for the foreign key, whose target table, target columns and delete rule
// are not parameters here.
TZNKey &DeclareKey(TZNKeys &keys, const QString &name, TZNKeyTypes type, const QStringList &fields)
{
    // Has to be bound as a reference: with a copy, the name, type and columns set below would not
    // reach the table's declaration.
    TZNKey &key = keys.Add();
    key.Keyname = name;
    key.KeyType = type;
    key.Fields = fields;
    return key;
}

// Each TEST_P body runs once per name in the instantiation at the end, which the constructor hands
// to Db as the access layer. googletest builds a new fixture object for every run, so declarations
// and log lines do not carry over from one test to the next.
class SchemaTest : public ::testing::TestWithParam<const char *> {
protected:
    // Meta takes the address of a provider that belongs to Db, so Db has to exist first. C++
    // follows the order of the member declarations here, not the order of this initialiser list,
    // so moving Db below Meta would break it.
    SchemaTest() : Db(QString::fromLatin1(GetParam())), Meta(&Db.Provider())
    {
        Connection.SetZNDBProvider(&Db.Provider());
        Connection.SetZNMetaData(&Meta);
        // Collects the log in memory, so that tests can check what the run reports besides what it
        // leaves in the database.
        Connection.OnDebug = [this](const QString &line) { LogLines << line; };
    }

    // KUNDE (LFDNR, NAME, PLZ, UMSATZ, ANGELEGT) with its key and an index,
    // AUFTRAG (LFDNR, KUNDELFDNR, NOTIZ) with its key and a foreign key to KUNDE.
    void DeclareSchema()
    {
        // The connection passed here is how the run learns of the table: tests call CheckAllTables
        // on Connection alone, and FindTable returns the table by its name. Declaring executes no
        // statement, so the database stays as it is until a check runs.
        Kunde = new TZNMetaTable(&Connection);
        Kunde->TableName = QStringLiteral("KUNDE");
        // The number after the type is the length for text and the scale for numeric columns: 40
        // gives varchar(40), while 2 for UMSATZ gives numeric(15,2). The last argument makes the
        // column NOT NULL, which Firebird requires of a primary key column.
        Declare(Kunde->Fields, QStringLiteral("LFDNR"), znftInteger, 0, true);
        Declare(Kunde->Fields, QStringLiteral("NAME"), znftVarchar, 40);
        Declare(Kunde->Fields, QStringLiteral("PLZ"), znftVarchar, 10);
        Declare(Kunde->Fields, QStringLiteral("UMSATZ"), znftNumeric, 2);
        Declare(Kunde->Fields, QStringLiteral("ANGELEGT"), znftTimestamp);
        DeclareKey(Kunde->Keys, QStringLiteral("KUNDE_PK"), ktPrimaryKey, {QStringLiteral("LFDNR")});
        TZNIndex &index = Kunde->Indices.Add();
        index.Indexname = QStringLiteral("KUNDE_NAME_IDX");
        index.Fields = QStringList{QStringLiteral("NAME"), QStringLiteral("PLZ")};

        Auftrag = new TZNMetaTable(&Connection);
        Auftrag->TableName = QStringLiteral("AUFTRAG");
        Declare(Auftrag->Fields, QStringLiteral("LFDNR"), znftInteger, 0, true);
        Declare(Auftrag->Fields, QStringLiteral("KUNDELFDNR"), znftInteger);
        Declare(Auftrag->Fields, QStringLiteral("NOTIZ"), znftMemo);
        DeclareKey(Auftrag->Keys, QStringLiteral("AUFTRAG_PK"), ktPrimaryKey, {QStringLiteral("LFDNR")});
        // Kept as a reference because a foreign key is incomplete until its target is set below.
        // KUNDELFDNR here is paired with LFDNR in KUNDE.
        TZNKey &fk = DeclareKey(Auftrag->Keys, QStringLiteral("AUFTRAG_KUNDE_FK"), ktForeignKey,
                                {QStringLiteral("KUNDELFDNR")});
        fk.Desttable = QStringLiteral("KUNDE");
        fk.Destfields = QStringList{QStringLiteral("LFDNR")};
        fk.OnDelete = rrCascade;
    }

    // Queues OK for the two questions that precede a structural change, in the order they are
    // asked. The strings are only parts of the messages. Questions about single keys, columns or
    // other attachments have to be queued by the test itself, before or after this call depending
    // on when they come.
    void AnswerStructureQuestions(TScriptedAnswerer &answers)
    {
        answers.Answer(mrOk, QStringLiteral("Die Datenbankstruktur in dieser Programmversion hat sich"));
        answers.Answer(mrOk, QStringLiteral("Soll die folgende Datenbank jetzt wirklich aktualisiert werden?"));
    }

    // Runs the check with the two structure questions answered OK.
    bool RunWithConsent()
    {
        // The script answers only while this object lives, so it must be in place before the check
        // starts. A remaining count of 0 proves that both questions really came, which makes this
        // helper unsuitable for a run that finds nothing to change.
        TScriptedAnswerer answers;
        AnswerStructureQuestions(answers);
        const bool result = Connection.CheckAllTables();
        EXPECT_EQ(answers.Remaining(), 0);
        return result;
    }

    // The live column as a fresh read of the database sees it.
    QString LiveColumn(const QString &table, const QString &column)
    {
        // Reads through a new metadata object instead of Meta, so the result reflects the database
        // and not what the checked connection may still hold in memory.
        TZNMetaData fresh(&Db.Provider());
        fresh.Open();
        const TZNTable *live = fresh.Tables().Find(table);
        const TZNField *field = live ? live->Fields.Find(column) : nullptr;
        // A missing table and a missing column both give "-", so a test can assert absence with
        // the same comparison it uses for types.
        if (!field)
            return QStringLiteral("-");
        return field->GetSQLType() + (field->isNotNull ? QStringLiteral(" not null") : QString());
    }

    // Returns constraint names and plain index names in one list, sorted so that the order in
    // which the server reports them does not matter.
    QStringList LiveKeys(const QString &table)
    {
        TZNMetaData fresh(&Db.Provider());
        fresh.Open();
        QStringList names;
        if (const TZNTable *live = fresh.Tables().Find(table)) {
            for (const TZNKey &key : live->Keys)
                names << key.Keyname;
            // Firebird backs a named key with an index of the same name. Skipping those keeps each
            // key to one entry: KUNDE yields KUNDE_NAME_IDX and KUNDE_PK, not KUNDE_PK twice.
            for (const TZNIndex &index : live->Indices)
                if (!live->Keys.Find(index.Indexname))
                    names << index.Indexname;
        }
        names.sort();
        return names;
    }

    // These members are built from top to bottom and destroyed in reverse, so Connection goes
    // before the Meta and Db it points to. Keep that order when adding members.
    TTestLogFolder LogFolder;
    TMetaTestDatabase Db;
    TZNMetaData Meta;
    TZNMetaConnection Connection;
    // Both pointers are null until DeclareSchema has run, so a test must call it before it adjusts
    // a declaration.
    TZNMetaTable *Kunde = nullptr;
    TZNMetaTable *Auftrag = nullptr;
    QStringList LogLines;
};

} // namespace

TEST_P(SchemaTest, CreatesTheSchemaAndASecondRunAsksAndDoesNothing)
{
    DeclareSchema();
    QStringList changed, progress;
    // The handlers record which tables were changed and in which order. KUNDE is expected first,
    // the order of declaration.
    Kunde->OnChanged = [&changed](TZNMetaTable &t) { changed << t.TableName; };
    Auftrag->OnChanged = [&changed](TZNMetaTable &t) { changed << t.TableName; };
    Connection.OnProcess = [&progress](const QString &line) { progress << line; };
    ASSERT_TRUE(RunWithConsent());
    EXPECT_EQ(changed, QStringList({QStringLiteral("KUNDE"), QStringLiteral("AUFTRAG")}));
    EXPECT_TRUE(progress.contains(QStringLiteral("KUNDE: überprüfe Felder")));
    EXPECT_TRUE(LogLines.contains(QStringLiteral("AUFTRAG: Erzeuge Key AUFTRAG_KUNDE_FK")));

    EXPECT_EQ(LiveColumn(QStringLiteral("KUNDE"), QStringLiteral("LFDNR")), "integer not null");
    EXPECT_EQ(LiveColumn(QStringLiteral("KUNDE"), QStringLiteral("UMSATZ")), "numeric(15,2)");
    EXPECT_EQ(LiveColumn(QStringLiteral("AUFTRAG"), QStringLiteral("NOTIZ")), "blob sub_type 1");
    EXPECT_EQ(LiveKeys(QStringLiteral("KUNDE")), QStringList({QStringLiteral("KUNDE_NAME_IDX"), QStringLiteral("KUNDE_PK")}));
    EXPECT_EQ(LiveKeys(QStringLiteral("AUFTRAG")),
              QStringList({QStringLiteral("AUFTRAG_KUNDE_FK"), QStringLiteral("AUFTRAG_PK")}));
    // Nothing is granted to everybody.
    EXPECT_EQ(Db.Value(QStringLiteral("select count(*) from RDB$USER_PRIVILEGES where RDB$USER = 'PUBLIC' "
                                      "and RDB$RELATION_NAME in ('KUNDE', 'AUFTRAG')")).toInt(),
              0);
    // The second insert needs the first because of the foreign key. Deleting the customer must
    // then remove the order as well, so the count below tests the delete rule by its effect rather
    // than by its name in the catalogue.
    Db.Exec(QStringLiteral("insert into KUNDE (LFDNR, NAME) values (1, 'Müller');"
                           "insert into AUFTRAG (LFDNR, KUNDELFDNR) values (1, 1);"
                           "delete from KUNDE where LFDNR = 1"));
    EXPECT_EQ(Db.Value(QStringLiteral("select count(*) from AUFTRAG")).toInt(), 0); // the cascade is in place

    // The second run finds everything in place: no question, no statement.
    Db.TakeStatements();
    // Drops the names recorded by the first run, otherwise the check for an empty list below would
    // fail even if the second run changed nothing.
    changed.clear();
    EXPECT_TRUE(Connection.CheckAllTables());
    EXPECT_EQ(Db.TakeStatements(), QStringList());
    EXPECT_TRUE(changed.isEmpty());
    // A run that had nothing to ask leaves the questions due, so a later run that does find a
    // difference asks for consent again.
    EXPECT_TRUE(Connection.AskPending);
}

// An index on an expression (a column in the database's own collation, as
// a list sorts it) is made, found unchanged by the next run, and made anew
// when its expression changes.
TEST_P(SchemaTest, AnIndexOnAnExpressionIsMadeKeptAndMadeAgain)
{
    // The rows go in with PLZ 'b' before 'a', so the order Ärmel, Zander in the later query comes
    // from sorting and not from the order of insertion.
    Db.Exec(QStringLiteral("create table KUNDE (LFDNR integer not null, NAME varchar(40), PLZ varchar(10), UMSATZ "
                           "numeric(15,2), ANGELEGT timestamp);"
                           "insert into KUNDE values (1, 'Zander', 'b', null, null);"
                           "insert into KUNDE values (2, 'Ärmel', 'a', null, null);"));
    DeclareSchema();
    // Takes AUFTRAG out of the run. It does not exist in this database and would otherwise be
    // created, which has nothing to do with the index under test.
    Auftrag->Skip = true;
    Kunde->Indices.Clear();
    TZNIndex &index = Kunde->Indices.Add();
    index.Indexname = QStringLiteral("KUNDE_PLZ_ISO_IDX");
    index.Fields = QStringList{QStringLiteral("PLZ")};
    index.Expression = QStringLiteral("PLZ collate ISO8859_1");
    ASSERT_TRUE(RunWithConsent());
    EXPECT_EQ(LiveKeys(QStringLiteral("KUNDE")), QStringList({QStringLiteral("KUNDE_PK"), QStringLiteral("KUNDE_PLZ_ISO_IDX")}));
    EXPECT_EQ(Db.Column(QStringLiteral("select NAME from KUNDE order by PLZ collate ISO8859_1")),
              QStringList({QStringLiteral("Ärmel"), QStringLiteral("Zander")}));

    // Taking the statements also empties the record, so the comparison two lines below sees only
    // what the second run executed.
    Db.TakeStatements();
    EXPECT_TRUE(Connection.CheckAllTables());
    EXPECT_EQ(Db.TakeStatements(), QStringList()); // found as declared: not made anew

    // The variable still refers to the entry in Kunde->Indices, so this edits the declaration
    // itself. The name stays the same and only the expression differs, which forces the old index
    // to be dropped before the new one can be created under that name.
    index.Expression = QStringLiteral("upper(PLZ)");
    ASSERT_TRUE(RunWithConsent());
    const QStringList statements = Db.TakeStatements();
    EXPECT_TRUE(statements.contains(QStringLiteral("drop index \"KUNDE_PLZ_ISO_IDX\""))) << statements.join(u'\n').toStdString();
    EXPECT_TRUE(statements.contains(QStringLiteral("create index \"KUNDE_PLZ_ISO_IDX\" on \"KUNDE\" computed by (upper(PLZ))")));
}

TEST_P(SchemaTest, WidensTextNeverShortensAndChangesNullability)
{
    // Each column differs in its own way: NAME is too narrow, PLZ is wider than declared, LFDNR
    // lacks NOT NULL and UMSATZ has one too many. ANGELEGT becomes NOT NULL through the
    // declaration below. Row 2 has no LFDNR and row 1 no ANGELEGT, so both new constraints meet an
    // empty value.
    Db.Exec(QStringLiteral("create table KUNDE (LFDNR integer, NAME varchar(20), PLZ varchar(30), UMSATZ numeric(15,2) "
                           "not null, ANGELEGT timestamp);"
                           "insert into KUNDE values (1, 'Meier', '12345', 10.5, null);"
                           "insert into KUNDE values (null, 'Schulz', null, 0, '2020-01-02 03:04:05');"));
    DeclareSchema();
    Auftrag->Skip = true;
    Kunde->Keys.Clear();
    Kunde->Indices.Clear();
    Kunde->Fields.Find(QStringLiteral("ANGELEGT"))->isNotNull = true;
    ASSERT_TRUE(RunWithConsent());

    EXPECT_EQ(LiveColumn(QStringLiteral("KUNDE"), QStringLiteral("NAME")), "varchar(40)");
    EXPECT_EQ(LiveColumn(QStringLiteral("KUNDE"), QStringLiteral("PLZ")), "varchar(30)"); // never shortened
    EXPECT_EQ(LiveColumn(QStringLiteral("KUNDE"), QStringLiteral("LFDNR")), "integer not null");
    EXPECT_EQ(LiveColumn(QStringLiteral("KUNDE"), QStringLiteral("UMSATZ")), "numeric(15,2)");
    EXPECT_EQ(LiveColumn(QStringLiteral("KUNDE"), QStringLiteral("ANGELEGT")), "timestamp not null");
    const QStringList statements = Db.TakeStatements();
    // None of these changes may rebuild a column, so no column is dropped. The statement that
    // lifts NOT NULL from UMSATZ does not match this prefix, because its "drop" follows the column
    // name.
    for (const QString &statement : statements)
        EXPECT_FALSE(statement.startsWith(QStringLiteral("alter table \"KUNDE\" drop"))) << statement.toStdString();
    EXPECT_TRUE(statements.contains(QStringLiteral("alter table \"KUNDE\" alter \"NAME\" type varchar(40)")));
    // Existing NULLs have to be filled before the column can be NOT NULL. Row 2 therefore gets
    // LFDNR 0 and reads "0:Schulz:-:0.00" below, where the "-" shows that the nullable PLZ was
    // left empty.
    EXPECT_TRUE(statements.contains(QStringLiteral("update \"KUNDE\" set \"LFDNR\"=0 where \"LFDNR\" is NULL")));
    EXPECT_TRUE(statements.contains(QStringLiteral("alter table \"KUNDE\" alter \"UMSATZ\" drop not null")));

    // The values stay; empty rows received the filler.
    EXPECT_EQ(Db.Column(QStringLiteral("select LFDNR || ':' || NAME || ':' || coalesce(PLZ, '-') || ':' || UMSATZ "
                                       "from KUNDE order by NAME")),
              QStringList({QStringLiteral("1:Meier:12345:10.50"), QStringLiteral("0:Schulz:-:0.00")}));
    // The first count shows that the timestamp already stored in row 2 was kept, the second that
    // row 1 received a filler.
    EXPECT_EQ(Db.Value(QStringLiteral("select count(*) from KUNDE where ANGELEGT = '2020-01-02 03:04:05'")).toInt(), 1);
    EXPECT_EQ(Db.Value(QStringLiteral("select count(*) from KUNDE where ANGELEGT is null")).toInt(), 0);
}

TEST_P(SchemaTest, BlobAndMemoBecomeTextWithTheirContents)
{
    // Covers a text blob and a blob without a declared subtype. The umlauts, the dash and the euro
    // sign would reveal a wrong character set in the conversion, and row 2 checks what becomes of
    // NULL.
    Db.Exec(QStringLiteral("create table AUFTRAG (LFDNR integer not null, KUNDELFDNR integer, NOTIZ blob sub_type 1, "
                           "CODE blob);"
                           "insert into AUFTRAG values (1, null, 'Grüße – 100 €', 'abc');"
                           "insert into AUFTRAG values (2, null, null, null);"));
    DeclareSchema();
    Kunde->Skip = true;
    // The declared foreign key points to KUNDE, which is skipped here and does not exist in this
    // database, so it could not be created.
    Auftrag->Keys.Clear();
    Auftrag->Fields.Find(QStringLiteral("NOTIZ"))->Fieldtype = znftVarchar;
    Auftrag->Fields.Find(QStringLiteral("NOTIZ"))->Size = 60;
    Declare(Auftrag->Fields, QStringLiteral("CODE"), znftVarchar, 10, true);
    ASSERT_TRUE(RunWithConsent());

    EXPECT_EQ(LiveColumn(QStringLiteral("AUFTRAG"), QStringLiteral("NOTIZ")), "varchar(60)");
    EXPECT_EQ(LiveColumn(QStringLiteral("AUFTRAG"), QStringLiteral("CODE")), "varchar(10) not null");
    // The helper column used while a column is converted must be gone once the run has finished.
    EXPECT_EQ(LiveColumn(QStringLiteral("AUFTRAG"), QStringLiteral("ZNTEMPFIELD")), "-");
    // Row 2 shows the difference the declaration makes: NOTIZ may be NULL and stays so, printed as
    // "-", while CODE is NOT NULL and its NULL becomes an empty text, hence "-|".
    EXPECT_EQ(Db.Column(QStringLiteral("select coalesce(NOTIZ, '-') || '|' || CODE from AUFTRAG order by LFDNR")),
              QStringList({QStringLiteral("Grüße – 100 €|abc"), QStringLiteral("-|")}));
}

TEST_P(SchemaTest, TextThatFitsNoLongerIsReportedBeforeAnythingChanges)
{
    // With a declared length of 10, 'kurz' has 4 characters and fits, while the second text has 25
    // and does not. That is the single entry the message counts.
    Db.Exec(QStringLiteral("create table AUFTRAG (LFDNR integer not null, KUNDELFDNR integer, NOTIZ blob sub_type 1);"
                           "insert into AUFTRAG values (1, null, 'kurz');"
                           "insert into AUFTRAG values (2, null, 'ein Text, der zu lang ist');"));
    DeclareSchema();
    Kunde->Skip = true;
    Auftrag->Keys.Clear();
    Auftrag->Fields.Find(QStringLiteral("NOTIZ"))->Fieldtype = znftVarchar;
    Auftrag->Fields.Find(QStringLiteral("NOTIZ"))->Size = 10;
    TScriptedAnswerer answers;
    AnswerStructureQuestions(answers);
    try {
        Connection.CheckAllTables();
        // Reached only if the check returns without throwing. The catch block alone would let such
        // a run pass unnoticed.
        ADD_FAILURE() << "too long text";
    } catch (const EZNSchemaError &e) {
        EXPECT_EQ(e.Message(), "Das Feld NOTIZ der Tabelle AUFTRAG kann nicht in varchar(10) umgewandelt werden: "
                               "1 Einträge sind länger als 10 Zeichen. Die Spalte bleibt unverändert.");
    }
    EXPECT_EQ(LiveColumn(QStringLiteral("AUFTRAG"), QStringLiteral("NOTIZ")), "blob sub_type 1");
    EXPECT_EQ(Db.Value(QStringLiteral("select NOTIZ from AUFTRAG where LFDNR = 2")).toString(),
              "ein Text, der zu lang ist");
}

TEST_P(SchemaTest, TextBecomesANumberAndKeepsItsValues)
{
    // The PLZ values cover surrounding blanks, an empty text, NULL and leading zeros. The index on
    // PLZ depends on the column, so it is in the way when the column is replaced.
    Db.Exec(QStringLiteral("create table KUNDE (LFDNR integer not null, NAME varchar(40), PLZ varchar(10), "
                           "UMSATZ varchar(20), ANGELEGT timestamp);"
                           "create index KUNDE_PLZ_IDX on KUNDE (PLZ);"
                           "insert into KUNDE values (1, 'a', ' 12 ', '12.5', null);"
                           "insert into KUNDE values (2, 'b', '', '-0.25', null);"
                           "insert into KUNDE values (3, 'c', null, null, null);"
                           "insert into KUNDE values (4, 'd', '007', '1000000', null);"));
    DeclareSchema();
    Auftrag->Skip = true;
    Kunde->Keys.Clear();
    Kunde->Indices.Clear();
    TZNField &plz = *Kunde->Fields.Find(QStringLiteral("PLZ"));
    plz.Fieldtype = znftInteger;
    // Decides what becomes of values without a number: the empty text in row 2 and the NULL in row
    // 3 both turn into 0. UMSATZ stays nullable, so its NULL survives and prints as "-".
    plz.isNotNull = true;
    TZNIndex &index = Kunde->Indices.Add();
    index.Indexname = QStringLiteral("KUNDE_PLZ_IDX");
    index.Fields = QStringList{QStringLiteral("PLZ")};
    ASSERT_TRUE(RunWithConsent());

    EXPECT_EQ(LiveColumn(QStringLiteral("KUNDE"), QStringLiteral("PLZ")), "integer not null");
    EXPECT_EQ(LiveColumn(QStringLiteral("KUNDE"), QStringLiteral("UMSATZ")), "numeric(15,2)");
    EXPECT_EQ(Db.Column(QStringLiteral("select PLZ || ':' || coalesce(UMSATZ, '-') from KUNDE order by LFDNR")),
              QStringList({QStringLiteral("12:12.50"), QStringLiteral("0:-0.25"), QStringLiteral("0:-"),
                           QStringLiteral("7:1000000.00")}));
    EXPECT_EQ(LiveKeys(QStringLiteral("KUNDE")), QStringList{QStringLiteral("KUNDE_PLZ_IDX")}); // recreated
}

TEST_P(SchemaTest, TextThatIsNoNumberIsReportedBeforeAnythingChanges)
{
    // '12,5' fails because of the decimal comma and 'D-123' because of the letter, while '99'
    // would convert. One convertible row among them shows that the run does not change part of the
    // data before it gives up.
    Db.Exec(QStringLiteral("create table KUNDE (LFDNR integer not null, NAME varchar(40), PLZ varchar(10), "
                           "UMSATZ numeric(15,2), ANGELEGT timestamp);"
                           "create index KUNDE_NAME_IDX on KUNDE (NAME, PLZ);"
                           "insert into KUNDE values (1, 'a', '12,5', 0, null);"
                           "insert into KUNDE values (2, 'b', 'D-123', 0, null);"
                           "insert into KUNDE values (3, 'c', '99', 0, null);"));
    DeclareSchema();
    Auftrag->Skip = true;
    Kunde->Keys.Clear();
    Kunde->Fields.Find(QStringLiteral("PLZ"))->Fieldtype = znftInteger;
    TScriptedAnswerer answers;
    AnswerStructureQuestions(answers);
    try {
        Connection.CheckAllTables();
        ADD_FAILURE() << "values that are no numbers";
    } catch (const EZNSchemaError &e) {
        EXPECT_EQ(e.Message(), "Das Feld PLZ der Tabelle KUNDE kann nicht in integer umgewandelt werden: 2 Werte sind "
                               "keine passenden Zahlen (\"12,5\", \"D-123\"). Die Spalte bleibt unverändert.");
    }
    EXPECT_EQ(LiveColumn(QStringLiteral("KUNDE"), QStringLiteral("PLZ")), "varchar(10)");
    EXPECT_EQ(LiveKeys(QStringLiteral("KUNDE")), QStringList{QStringLiteral("KUNDE_NAME_IDX")}); // its index kept
    EXPECT_EQ(Db.Column(QStringLiteral("select PLZ from KUNDE order by LFDNR")),
              QStringList({QStringLiteral("12,5"), QStringLiteral("D-123"), QStringLiteral("99")}));
}

TEST_P(SchemaTest, TypeChangesRoundNoStoredDigitWithoutAYes)
{
    // One column per change: its live type and four values, the declared
    // type, the values after the change, and how many rows that rounds.
    struct Case {
        const char *Column;
        // Also inserted into the text of the expected question and compared with the live type, so
        // it has to be spelled the way GetSQLType spells it.
        const char *LiveType;
        // Split at a comma followed by a blank, so there must be exactly four literals and none
        // may contain that sequence.
        const char *Values; // SQL literals of rows 1 to 4
        TZNFieldTypes Type;
        int Scale;
        // The four values in row order, joined with "|", with "-" for NULL.
        const char *After;
        // Counts rows that lose digits, not rows that change their looks. A value above 0 also
        // means that a question is expected for this column.
        int Rounded;
    };
    // In SKALA_KLEINER 12.3456 becomes 12.35 and -2.0001 becomes -2.00, which makes 2, while 1.5
    // to 1.50 loses nothing and NULL does not count. In ZAHL_GANZ 5.5 and -5.5 become 6 and -6,
    // halves rounding away from zero. The empty text in TEXT_ZAHL becomes NULL because the column
    // is nullable, and only 12.3456 is rounded there.
    const Case cases[] = {
        {"SKALA_KLEINER", "numeric(15,4)", "12.3456, 1.5, null, -2.0001", znftNumeric, 2, "12.35|1.50|-|-2.00", 2},
        {"SKALA_GROESSER", "numeric(15,2)", "12.34, 99999999999.99, null, -0.5", znftNumeric, 4,
         "12.3400|99999999999.9900|-|-0.5000", 0},
        {"TEXT_ZAHL", "varchar(20)", "'12.3456', ' 7 ', null, ''", znftNumeric, 2, "12.35|7.00|-|-", 1},
        {"ZAHL_GANZ", "numeric(15,2)", "5.00, 5.5, null, -5.5", znftInteger, 0, "5|6|-|-6", 2},
        {"GANZ_ZAHL", "integer", "5, -2147483648, null, 0", znftNumeric, 2, "5.00|-2147483648.00|-|0.00", 0},
    };
    auto *werte = new TZNMetaTable(&Connection);
    werte->TableName = QStringLiteral("WERTE");
    Declare(werte->Fields, QStringLiteral("LFDNR"), znftInteger, 0, true);
    QStringList liveColumns{QStringLiteral("LFDNR integer not null")};
    // The cases list values by column but the inserts need them by row, so the loop turns the
    // table round: rows[0] collects 12.3456, 12.34, '12.3456', 5.00 and 5, which become row LFDNR
    // 1.
    QList<QStringList> rows(4);
    for (const Case &c : cases) {
        Declare(werte->Fields, QString::fromLatin1(c.Column), c.Type, c.Scale);
        liveColumns << QStringLiteral("%1 %2").arg(QLatin1String(c.Column), QLatin1String(c.LiveType));
        const QStringList values = QString::fromLatin1(c.Values).split(QStringLiteral(", "));
        for (int row = 0; row < 4; ++row)
            rows[row] << values[row];
    }
    QString script = QStringLiteral("create table WERTE (%1);").arg(liveColumns.join(QStringLiteral(", ")));
    for (int row = 0; row < 4; ++row)
        script += QStringLiteral("insert into WERTE values (%1, %2);").arg(row + 1).arg(rows[row].join(u','));
    Db.Exec(script);

    // Casting to text makes the scale visible, so 12.35 and 12.3500 compare as different. Sorting
    // by LFDNR keeps the values in the order of the cases.
    auto values = [this](const char *column) {
        return Db.Column(QStringLiteral("select coalesce(cast(%1 as varchar(40)), '-') from WERTE order by LFDNR")
                             .arg(QLatin1String(column)))
            .join(u'|');
    };
    // Taken before the first run, to prove later that a refused column kept every digit.
    QMap<QString, QString> before;
    for (const Case &c : cases)
        before[QLatin1String(c.Column)] = values(c.Column);
    // Queues one answer per column that would round, in the order the columns were declared.
    // Columns with a count of 0 get none, so an unnecessary question would find no matching
    // answer.
    auto answerRounding = [&cases](TScriptedAnswerer &answers, int answer) {
        for (const Case &c : cases)
            if (c.Rounded > 0)
                answers.Answer(answer, QStringLiteral("Soll das Feld %1 der Tabelle WERTE von %2 in ")
                                               .arg(QLatin1String(c.Column), QLatin1String(c.LiveType)));
    };

    // "Nein": the columns that would round keep their type and every digit;
    // the others change, a larger scale through the temporary column.
    {
        TScriptedAnswerer answers;
        AnswerStructureQuestions(answers);
        answerRounding(answers, mrNo);
        ASSERT_TRUE(Connection.CheckAllTables());
        EXPECT_EQ(answers.Remaining(), 0);
        for (const TAskedQuestion &question : answers.Asked()) {
            if (question.Text.startsWith(QStringLiteral("Soll das Feld"))) {
                // Without a person to answer, the result is No as well, so unattended runs do not
                // round stored values.
                EXPECT_EQ(question.KeepDataResult, mrNo);
            }
        }
        // The two structure questions come first, so index 2 is the first question about a column,
        // SKALA_KLEINER with its 2 rounded rows.
        EXPECT_TRUE(answers.Asked()[2].Text.contains(QStringLiteral("in 2 Datensätzen gerundet")))
            << answers.Asked()[2].Text.toStdString();
    }
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Column);
        const QString column = QLatin1String(c.Column);
        if (c.Rounded > 0) {
            EXPECT_EQ(LiveColumn(QStringLiteral("WERTE"), column), QLatin1String(c.LiveType));
            EXPECT_EQ(values(c.Column), before[column]);
        } else {
            EXPECT_EQ(LiveColumn(QStringLiteral("WERTE"), column), werte->Fields.Find(column)->GetSQLType());
            EXPECT_EQ(values(c.Column), QLatin1String(c.After));
        }
    }
    EXPECT_TRUE(LogLines.contains(QStringLiteral("WERTE: Feld SKALA_KLEINER bleibt numeric(15,4): die Werte von 2 "
                                                 "Datensätzen würden gerundet")))
        << LogLines.join(u'\n').toStdString();

    // "Ja": every change is made, the values rounded as the new type holds them.
    {
        // The refused columns still differ from the declaration, so the same three questions come
        // again. The two other columns were changed in the first run and must hold their values
        // through this one.
        TScriptedAnswerer answers;
        AnswerStructureQuestions(answers);
        answerRounding(answers, mrYes);
        ASSERT_TRUE(Connection.CheckAllTables());
        EXPECT_EQ(answers.Remaining(), 0);
    }
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Column);
        EXPECT_EQ(LiveColumn(QStringLiteral("WERTE"), QLatin1String(c.Column)),
                  werte->Fields.Find(QLatin1String(c.Column))->GetSQLType());
        EXPECT_EQ(values(c.Column), QLatin1String(c.After));
    }

    // A value the new type cannot hold (the server keeps 18 digits, the
    // precision aside) stops the change before anything is done.
    Db.Exec(QStringLiteral("alter table WERTE add GROSS numeric(15,2);"
                           "update WERTE set GROSS = 1000000000000000.00 where LFDNR = 1"));
    // The stored value is 10 to the power of 15. Scale 2 keeps it as 10 to the power of 17, but
    // scale 4 would need 10 to the power of 19, beyond the roughly 9.22 times 10 to the power of
    // 18 that a 64-bit integer holds. No answers are queued, as the run is expected to end in the
    // exception.
    Declare(werte->Fields, QStringLiteral("GROSS"), znftNumeric, 4);
    try {
        Connection.CheckAllTables();
        ADD_FAILURE() << "a value too large for the new type";
    } catch (const EZNSchemaError &e) {
        EXPECT_EQ(e.Message(), "Das Feld GROSS der Tabelle WERTE kann nicht in numeric(15,4) umgewandelt werden: "
                               "Werte sind für den neuen Typ zu groß. Die Spalte bleibt unverändert.");
    }
    EXPECT_EQ(LiveColumn(QStringLiteral("WERTE"), QStringLiteral("GROSS")), "numeric(15,2)");
    EXPECT_EQ(values("GROSS"), "1000000000000000.00|-|-|-");
}

TEST_P(SchemaTest, ChangingAReferencedKeyColumnRebuildsTheKeysAroundIt)
{
    // KUNDE.LFDNR is smallint and has to become integer, yet three things hang on it: its own
    // primary key, the foreign key of AUFTRAG that refers to that key, and a procedure that reads
    // the column.
    Db.Exec(QStringLiteral(
        "create table KUNDE (LFDNR smallint not null, NAME varchar(40), PLZ varchar(10), UMSATZ numeric(15,2), "
        "ANGELEGT timestamp, constraint KUNDE_PK primary key (LFDNR));"
        "create index KUNDE_NAME_IDX on KUNDE (NAME, PLZ);"
        "create table AUFTRAG (LFDNR integer not null, KUNDELFDNR integer, NOTIZ blob sub_type 1, "
        "constraint AUFTRAG_PK primary key (LFDNR), constraint AUFTRAG_KUNDE_FK foreign key (KUNDELFDNR) "
        "references KUNDE (LFDNR) on delete cascade);"
        "create procedure PRC_KUNDE returns (N integer) as begin select count(LFDNR) from KUNDE into :N; end;"
        "insert into KUNDE (LFDNR, NAME) values (7, 'x');"
        "insert into AUFTRAG values (1, 7, null);"));
    DeclareSchema();
    // Names a column and a procedure that may be dropped when that column changes. The run does
    // not create the procedure again, as the count of 0 below confirms.
    Kunde->STPBlacklist.Add(QStringLiteral("LFDNR=PRC_KUNDE"));
    ASSERT_TRUE(RunWithConsent());
    EXPECT_EQ(LiveColumn(QStringLiteral("KUNDE"), QStringLiteral("LFDNR")), "integer not null");
    EXPECT_EQ(LiveKeys(QStringLiteral("KUNDE")), QStringList({QStringLiteral("KUNDE_NAME_IDX"), QStringLiteral("KUNDE_PK")}));
    EXPECT_EQ(LiveKeys(QStringLiteral("AUFTRAG")),
              QStringList({QStringLiteral("AUFTRAG_KUNDE_FK"), QStringLiteral("AUFTRAG_PK")}));
    // The line starts with KUNDE although the key belongs to AUFTRAG, because the change to KUNDE
    // is what requires its removal. LiveKeys above shows that the key is back afterwards.
    EXPECT_TRUE(LogLines.contains(QStringLiteral("KUNDE: Key AUFTRAG_KUNDE_FK(AUFTRAG) wird entfernt")));
    EXPECT_TRUE(LogLines.contains(QStringLiteral("KUNDE: Lösche PRC_KUNDE")));
    EXPECT_EQ(Db.Value(QStringLiteral("select count(*) from RDB$PROCEDURES where RDB$PROCEDURE_NAME = 'PRC_KUNDE'")).toInt(), 0);
    // The reference value 7 has to survive the removal and return of both keys.
    EXPECT_EQ(Db.Value(QStringLiteral("select KUNDELFDNR from AUFTRAG")).toInt(), 7);
}

TEST_P(SchemaTest, SurplusColumnsKeysAndIndicesGoAfterTheQuestions)
{
    // ALT1 is held by a unique key and ALT2 by an index, so neither can go before what depends on
    // it. ZNTEMPFIELD stands for a helper column left behind by an earlier run.
    Db.Exec(QStringLiteral(
        "create table KUNDE (LFDNR integer not null, NAME varchar(40), PLZ varchar(10), UMSATZ numeric(15,2), "
        "ANGELEGT timestamp, ALT1 integer, ALT2 varchar(5), ZNTEMPFIELD integer, constraint KUNDE_PK primary key (LFDNR), "
        "constraint KUNDE_ALT_UK unique (ALT1));"
        "create index KUNDE_NAME_IDX on KUNDE (NAME, PLZ);"
        "create index KUNDE_ALT_IDX on KUNDE (ALT2);"));
    DeclareSchema();
    Auftrag->Skip = true;
    Kunde->AskDropFields = Kunde->AskDropKeys = true;
    Kunde->CanDropIndizes = true; // without a question
    TScriptedAnswerer answers;
    // The question about the key comes before the structure questions, the one about columns after
    // them, so the answers are queued in exactly this order.
    answers.Answer(mrYes, QStringLiteral("Soll der Key KUNDE_ALT_UK der Tabelle KUNDE gelöscht werden?"));
    AnswerStructureQuestions(answers);
    // ALT2 is asked about although ALT1 precedes it in the table. Yes to all then covers ALT1,
    // which is dropped without a question of its own.
    answers.Answer(mrYesToAll, QStringLiteral("Soll das Feld ALT2 der Tabelle KUNDE gelöscht werden?"));
    ASSERT_TRUE(Connection.CheckAllTables());
    EXPECT_EQ(answers.Remaining(), 0);
    // Four questions in total also prove that the index and ZNTEMPFIELD were removed without
    // asking.
    ASSERT_EQ(answers.Asked().size(), 4);
    // The mask leaves only the button bits, so icon and other flags do not take part in the
    // comparison.
    EXPECT_EQ(answers.Asked()[0].Flags & MB_BUTTONMASK, MessageDlgFlags(mtConfirmation, mbYes | mbNo | mbCancel | mbNoToAll | mbYesToAll) & MB_BUTTONMASK);
    EXPECT_TRUE(answers.Asked()[3].Text.contains(QStringLiteral("Hinweis: Beim ersten Aufruf")));

    EXPECT_EQ(LiveColumn(QStringLiteral("KUNDE"), QStringLiteral("ALT1")), "-");
    EXPECT_EQ(LiveColumn(QStringLiteral("KUNDE"), QStringLiteral("ALT2")), "-");
    EXPECT_EQ(LiveColumn(QStringLiteral("KUNDE"), QStringLiteral("ZNTEMPFIELD")), "-");
    // The index of the declared key is its constraint's, never a surplus one.
    EXPECT_EQ(LiveKeys(QStringLiteral("KUNDE")), QStringList({QStringLiteral("KUNDE_NAME_IDX"), QStringLiteral("KUNDE_PK")}));
    EXPECT_TRUE(LogLines.contains(QStringLiteral("KUNDE: Feld ALT1 wird gelöscht")));
    EXPECT_TRUE(LogLines.contains(QStringLiteral("KUNDE: Feld ALT2 wird gelöscht")));
    EXPECT_TRUE(LogLines.contains(QStringLiteral("KUNDE: Index KUNDE_ALT_IDX wird gelöscht")));
    // Yes to all is remembered by switching off the table's own flag.
    EXPECT_FALSE(Kunde->AskDropFields);
}

TEST_P(SchemaTest, CancelLeavesTheDatabaseUntouched)
{
    // Leaves two differences open, a NAME that is too short and a missing AUFTRAG, so both
    // altering and creating would show if a cancelled run went ahead.
    Db.Exec(QStringLiteral("create table KUNDE (LFDNR integer not null, NAME varchar(20))"));
    DeclareSchema();
    // Cancels at the first question, then at the second. The second pass works only because the
    // first changed nothing and the questions are asked again after a cancel.
    for (int cancelAt : {0, 1}) {
        Db.TakeStatements();
        TScriptedAnswerer answers;
        answers.Answer(cancelAt == 0 ? mrCancel : mrOk, QStringLiteral("Die Datenbankstruktur"));
        if (cancelAt == 1)
            answers.Answer(mrCancel, QStringLiteral("Datenbankdatei:\t") + Db.Login.Database);
        EXPECT_FALSE(Connection.CheckAllTables());
        EXPECT_EQ(answers.Remaining(), 0);
        EXPECT_EQ(Db.TakeStatements(), QStringList());
        EXPECT_EQ(LiveColumn(QStringLiteral("KUNDE"), QStringLiteral("NAME")), "varchar(20)");
        EXPECT_EQ(LiveColumn(QStringLiteral("AUFTRAG"), QStringLiteral("LFDNR")), "-");
    }
}

TEST_P(SchemaTest, WaitsUntilNoOtherClientIsAttached)
{
    DeclareSchema();
    // The count includes the connection's own attachment: 3 is reported as 2 others, 2 as 1 other,
    // and 1 lets the run go on. The list must be used up exactly, since takeFirst needs an element
    // and the test expects it to be empty at the end.
    QList<int> counts{3, 2, 1};
    Connection.CountDatabaseUsers = [&counts] { return counts.takeFirst(); };
    TScriptedAnswerer answers;
    AnswerStructureQuestions(answers);
    answers.Answer(mrOk, QStringLiteral("<B>Es existieren noch 2 weitere Verbindungen zur Datenbank.</B>\r\n\r\n"
                                        "Bitte schließen Sie zunächst alle weiteren Clients."));
    answers.Answer(mrOk, QStringLiteral("<B>Es existiert noch 1 weitere Verbindung zur Datenbank.</B>"));
    EXPECT_TRUE(Connection.CheckAllTables());
    EXPECT_EQ(answers.Remaining(), 0);
    EXPECT_EQ(answers.Asked()[0].Flags, MB_OKCANCEL | MB_ICONWARNING | MB_TAGGEDTEXT);
    // Without a person the wait ends instead of asking for ever.
    EXPECT_EQ(answers.Asked()[2].KeepDataResult, mrCancel);
    EXPECT_TRUE(counts.isEmpty());

    // Giving up the wait stops the run.
    Kunde->Fields.Find(QStringLiteral("NAME"))->Size = 50;
    Connection.CountDatabaseUsers = [] { return 2; };
    TScriptedAnswerer giveUp;
    AnswerStructureQuestions(giveUp);
    giveUp.Answer(mrCancel, QStringLiteral("1 weitere Verbindung"));
    EXPECT_FALSE(Connection.CheckAllTables());
    EXPECT_EQ(LiveColumn(QStringLiteral("KUNDE"), QStringLiteral("NAME")), "varchar(40)");
}

TEST_P(SchemaTest, DeclarationsThatCannotBeWrittenStopBeforeAnything)
{
    DeclareSchema();
    struct Case {
        // Damages one detail of an otherwise valid declaration. The lambdas capture the fixture
        // and read Kunde and Auftrag when called, so they act on the tables just declared, not on
        // those that existed when the array was built.
        std::function<void()> Spoil;
        const char *Message;
    } cases[] = {
        {[this] { Auftrag->Fields.Find(QStringLiteral("NOTIZ"))->Fieldtype = znftNone; },
         "Das Feld NOTIZ der Tabelle AUFTRAG hat einen unbekannten Datentyp. Die Datenbankstruktur wurde nicht "
         "geändert."},
        {[this] { Kunde->Fields.Find(QStringLiteral("NAME"))->Size = 0; },
         "Das Feld NAME der Tabelle KUNDE hat keine gültige Länge. Die Datenbankstruktur wurde nicht geändert."},
        {[this] { Kunde->Keys[0].KeyType = ktNotNull; },
         "Unbekannter Keytyp beim Key KUNDE_PK der Tabelle KUNDE. Die Datenbankstruktur wurde nicht geändert."},
    };
    // Starts every case from a new declaration, otherwise the damage of the previous case would
    // still be there and its message would come up again.
    for (const Case &c : cases) {
        Connection.FindTable(QStringLiteral("KUNDE"))->Fields.Clear();
        Connection.FindTable(QStringLiteral("AUFTRAG"))->Fields.Clear();
        delete Kunde;
        delete Auftrag;
        DeclareSchema();
        c.Spoil();
        try {
            Connection.CheckAllTables();
            ADD_FAILURE() << c.Message;
        } catch (const EZNSchemaError &e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.Message));
        }
        // The database is still empty, so even creating the undamaged table would leave a
        // statement here. The whole declaration is therefore checked before the first one is
        // executed.
        EXPECT_EQ(Db.TakeStatements(), QStringList());
    }
}

// These strings are what GetParam returns in the fixture. Both layers must pass the same
// expectations.
INSTANTIATE_TEST_SUITE_P(BothLayers, SchemaTest, ::testing::Values("IBObjects", "DBExpress"));

// On a server the check counts the other attachments itself and waits
// until they are gone.
TEST(SchemaOnServer, WaitsForTheOtherAttachments)
{
    const QString server = qEnvironmentVariable("TESSARO_TEST_FBSERVER");
    const QString password = qEnvironmentVariable("TESSARO_TEST_FBSERVER_PASSWORD");
    const QString folder = qEnvironmentVariable("TESSARO_TEST_FBSERVER_DATA");
    // All three settings are needed, so a machine without a server reports the test as skipped
    // instead of failed.
    if (server.isEmpty() || password.isEmpty() || folder.isEmpty())
        GTEST_SKIP() << "no Firebird test server (./test starts one)";
    // The random part of the file name keeps runs on the same server from meeting each other's
    // database.
    TZNConnectionLogin login{server,
                             folder + QStringLiteral("/schema-%1.fdb").arg(QUuid::createUuid().toString(QUuid::Id128)),
                             QStringLiteral("SYSDBA"), password, QString()};
    TTestLogFolder logFolder;
    TMetaTestDatabase db(QStringLiteral("IBObjects"), &login);
    TZNMetaData meta(&db.Provider());
    TZNMetaConnection connection;
    connection.SetZNDBProvider(&db.Provider());
    connection.SetZNMetaData(&meta);
    auto *table = new TZNMetaTable(&connection);
    table->TableName = QStringLiteral("KUNDE");
    Declare(table->Fields, QStringLiteral("LFDNR"), znftInteger);

    // A real second attachment to the same database, which is the one other connection that the
    // check has to find by itself.
    TFBDatabase other;
    other.SetServer(server);
    other.SetDatabaseName(login.Database);
    other.SetUserName(QStringLiteral("SYSDBA"));
    other.SetPassword(password);
    other.Connect();
    {
        // The inner block ends this script before the next one is set up. Here the second question
        // names the server, and cancelling the wait makes the check return false.
        TScriptedAnswerer answers;
        answers.Answer(mrOk, QStringLiteral("Die Datenbankstruktur"));
        answers.Answer(mrOk, QStringLiteral("Datenbankserver:\t") + server);
        answers.Answer(mrCancel, QStringLiteral("Es existiert noch 1 weitere Verbindung zur Datenbank."));
        EXPECT_FALSE(connection.CheckAllTables());
        EXPECT_EQ(answers.Remaining(), 0);
    }
    // With the other attachment gone, the same connection object has to succeed, and no answer for
    // a wait is queued.
    other.Disconnect();
    TScriptedAnswerer answers;
    answers.Answer(mrOk, QStringLiteral("Die Datenbankstruktur"));
    answers.Answer(mrOk, QStringLiteral("wirklich aktualisiert"));
    EXPECT_TRUE(connection.CheckAllTables());
    // The query works only if KUNDE was created, so the 0 stands for an existing, empty table.
    EXPECT_EQ(db.Value(QStringLiteral("select count(*) from KUNDE")).toInt(), 0);
}
