// The schema model and the reader of the live structure: type mapping,
// comparisons, name indices, the system tables of a real embedded database
// through both access layers, the XML dump, and the meta connection's
// registration of declared tables and query models.

#include "base/zdfilectrl.h"
#include "db/vavoraror.h"
#include "db/znmetaconnection.h"
#include "db/znmetadata.h"
#include "db/znmetatable.h"
#include "metatestdb.h"

#include <QXmlStreamReader>
#include <gtest/gtest.h>


// Each case goes through ApplyDomainType into a fresh field, and the SQL text of that field is
// compared. A "-" is the text of a column whose domain type the schema model does not carry.
TEST(ZNMetaTypes, DomainTypesMapToColumnTypes)
{
    // The numbers in a domain are type, sub-type, length, precision and scale, the scale being
    // negative as the system tables store it. {8, 1, 0, 15, -2} is therefore an integer type with
    // sub-type 1, precision 15 and two decimals, and comes out as numeric(15,2); with sub-type 0
    // the same type 8 is a plain integer.
    struct Case {
        TZNMetaDataField Domain;
        const char *SQLType;
    } cases[] = {
        {{8, 1, 0, 15, -2, {}}, "numeric(15,2)"}, // integer storage, but a numeric by its sub-type
        {{16, 1, 0, 15, -4, {}}, "numeric(15,4)"},
        {{16, 2, 0, 18, -3, {}}, "decimal(18,3)"},
        {{7, 0, 0, 0, 0, {}}, "smallint"},
        {{8, 0, 0, 0, 0, {}}, "integer"},
        {{16, 0, 0, 0, 0, {}}, "-"}, // bigint is not a type of the schema
        {{10, 0, 0, 0, 0, {}}, "float"},
        {{27, 0, 0, 0, 0, {}}, "double precision"},
        {{12, 0, 0, 0, 0, {}}, "date"},
        {{13, 0, 0, 0, 0, {}}, "time"},
        {{35, 0, 0, 0, 0, {}}, "timestamp"},
        {{14, 0, 3, 0, 0, {}}, "char(3)"},
        {{37, 0, 40, 0, 0, {}}, "varchar(40)"},
        {{261, 0, 0, 0, 0, {}}, "blob"},
        {{261, 1, 0, 0, 0, {}}, "blob sub_type 1"},
        {{23, 0, 0, 0, 0, {}}, "-"},
    };
    for (const Case &c : cases) {
        TZNField field;
        ApplyDomainType(field, &c.Domain);
        EXPECT_EQ(field.GetSQLType(), QString::fromLatin1(c.SQLType)) << c.Domain.FieldType << "/" << c.Domain.SubType;
    }
    // A column whose domain cannot be found passes a null pointer. The field must still end up in
    // a defined state: the domain type, with a placeholder as its domain name.
    TZNField orphan;
    ApplyDomainType(orphan, nullptr);
    EXPECT_EQ(orphan.Fieldtype, znftDomain);
    EXPECT_EQ(orphan.Domainname, "nicht unterstützt");
}

// The comparison has a direction: the object it is called on is the live column, the argument is
// the declared one. The second argument set to true tolerates a live text column that is longer
// than declared.
TEST(ZNMetaTypes, FieldComparisonAllowsOnlyLongerLiveText)
{
    TZNField live, declared;
    for (TZNField *f : {&live, &declared}) {
        f->SetFieldname(QStringLiteral("NAME"));
        f->Fieldtype = znftVarchar;
    }
    // Live 40 against declared 30 passes with the tolerance and fails without it. The third check
    // swaps the roles, so live 30 against declared 40 fails even with the tolerance.
    live.Size = 40;
    declared.Size = 30;
    EXPECT_TRUE(live.isIdentical(declared, true));
    EXPECT_FALSE(live.isIdentical(declared, false));
    EXPECT_FALSE(declared.isIdentical(live, true)); // a shorter live column must grow

    // With equal sizes the names differ only in case, which does not count. A differing NOT NULL
    // then breaks isIdentical but not isSameType, which looks at the type alone.
    declared.Size = 40;
    declared.SetFieldname(QStringLiteral("name"));
    EXPECT_TRUE(live.isIdentical(declared, false));
    declared.isNotNull = true;
    EXPECT_FALSE(live.isIdentical(declared, true));
    EXPECT_TRUE(live.isSameType(declared, true));

    // The tolerance covers text length and nothing else: a numeric of scale 2 against one of scale
    // 4 differs even when it is switched on.
    TZNField a, b;
    for (TZNField *f : {&a, &b}) {
        f->SetFieldname(QStringLiteral("BETRAG"));
        f->Fieldtype = znftNumeric;
        f->Precision = 15;
        f->Scale = 2;
    }
    EXPECT_TRUE(a.isIdentical(b, false));
    b.Scale = 4;
    EXPECT_FALSE(a.isIdentical(b, true));
    // The scales are still 2 and 4 at this point. Once both columns are of the domain type, the
    // domain name decides, in any case, and the leftover scale must not matter.
    a.Fieldtype = b.Fieldtype = znftDomain;
    a.Domainname = QStringLiteral("D_BETRAG");
    b.Domainname = QStringLiteral("d_betrag");
    EXPECT_TRUE(a.isIdentical(b, false));
}

// One property is changed at a time and put back before the next, so that each failing comparison
// has exactly one cause. Names and columns match regardless of case.
TEST(ZNMetaTypes, IndicesAndKeysCompareColumnsInAnyOrder)
{
    TZNIndex a, b;
    a.Indexname = QStringLiteral("IDX_A");
    b.Indexname = QStringLiteral("idx_a");
    a.Fields = QStringList{QStringLiteral("X"), QStringLiteral("Y")};
    b.Fields = QStringList{QStringLiteral("y"), QStringLiteral("x")};
    EXPECT_TRUE(a.isIdentical(b));
    b.Descending = true;
    EXPECT_FALSE(a.isIdentical(b));
    b.Descending = false;
    // {X, Y} against {y, x, Z}: every column of the first is in the second, so a check that looks
    // in one direction alone would wrongly call them equal.
    b.Fields << QStringLiteral("Z");
    EXPECT_FALSE(a.isIdentical(b));

    TZNKey fk, live;
    // Both keys start out the same, so the later lines show that the target table ignores case
    // while the delete rule and the target columns each make a difference.
    for (TZNKey *k : {&fk, &live}) {
        k->Keyname = QStringLiteral("POS_AUFTRAG_FK");
        k->KeyType = ktForeignKey;
        k->Fields = QStringList{QStringLiteral("AUFTRAGLFDNR")};
        k->Desttable = QStringLiteral("AUFTRAG");
        k->Destfields = QStringList{QStringLiteral("LFDNR")};
        k->OnDelete = rrCascade;
    }
    live.Desttable = QStringLiteral("auftrag");
    EXPECT_TRUE(fk.isIdentical(live));
    live.OnDelete = rrNone;
    EXPECT_FALSE(fk.isIdentical(live));
    // The delete rule is restored first; otherwise the next check would fail because of it and say
    // nothing about the target columns.
    live.OnDelete = rrCascade;
    live.Destfields = QStringList{QStringLiteral("NR")};
    EXPECT_FALSE(fk.isIdentical(live));
}

// The list finds columns by name without regard to case and has to keep that lookup right when a
// column is renamed through its own setter. The test compares addresses, and the references stay
// in use while more columns are added, so the list must not move its elements.
TEST(ZNMetaTypes, NameIndexFollowsRenamesAndRemovals)
{
    TZNFields fields;
    TZNField &a = Declare(fields, QStringLiteral("LFDNR"), znftInteger);
    TZNField &b = Declare(fields, QStringLiteral("Name"), znftVarchar, 40);
    EXPECT_EQ(fields.Find(QStringLiteral("lfdnr")), &a);
    EXPECT_EQ(fields.Find(QStringLiteral("NAME")), &b);
    // The rename happens on the column, not on the list, yet the old name must be gone from the
    // lookup and the new one present.
    b.SetFieldname(QStringLiteral("NAME2"));
    EXPECT_EQ(fields.Find(QStringLiteral("NAME")), nullptr);
    EXPECT_EQ(fields.Find(QStringLiteral("name2")), &b);

    // A second column of the same name takes over when the first goes.
    TZNField &twin = Declare(fields, QStringLiteral("LFDNR"), znftSmallint);
    EXPECT_EQ(fields.Find(QStringLiteral("LFDNR")), &a);
    fields.Remove(&a);
    EXPECT_EQ(fields.Find(QStringLiteral("LFDNR")), &twin);
    fields.Clear();
    EXPECT_EQ(fields.Find(QStringLiteral("LFDNR")), nullptr);

    // Assign copies everything but makes the change date today.
    TZNField source;
    source.SetFieldname(QStringLiteral("PREIS"));
    source.Fieldtype = znftNumeric;
    source.Precision = 15;
    source.Scale = 4;
    // A date far in the past in both fields makes the two outcomes distinguishable: the creation
    // date arrives unchanged, the change date does not.
    source.Erstellt = source.Geaendert = QDateTime(QDate(2001, 2, 3), QTime(0, 0));
    TZNField &copy = fields.AddCopy(source);
    EXPECT_EQ(fields.Find(QStringLiteral("preis")), &copy);
    EXPECT_EQ(copy.GetDisplayName(), "PREIS numeric(15,4)");
    EXPECT_EQ(copy.Erstellt, source.Erstellt);
    EXPECT_EQ(copy.Geaendert, ZNToday());

    // The second call differs only in case, so it must return the existing table instead of adding
    // one; the count stays at 1.
    TZNTables tables;
    TZNTable &table = tables.FindOrAdd(QStringLiteral("KUNDE"));
    EXPECT_EQ(&tables.FindOrAdd(QStringLiteral("kunde")), &table);
    EXPECT_EQ(tables.Count(), 1);
}

// ---- the live structure -----------------------------------------------------------------

class ZNMetaDataTest : public ::testing::TestWithParam<const char *> {
protected:
    // Runs before every test of this fixture, once for each access layer, so each test starts from
    // its own test database object and may add tables to it. The parameter names the layer.
    void SetUp() override
    {
        Db = std::make_unique<TMetaTestDatabase>(QString::fromLatin1(GetParam()));
        // The script covers what the reader must tell apart: a named and an unnamed constraint, a
        // descending index over two columns, a blob with and without sub-type, and a reference
        // with two different rules.
        Db->Exec(QStringLiteral(
            "create table AUFTRAG (LFDNR integer not null, NR varchar(20) character set iso8859_1 collate DE_DE,"
            " BETRAG numeric(15,2), MENGE numeric(15,4) not null, NOTIZ blob sub_type 1, BILD blob, DATUM date,"
            " ZEIT time, STAND timestamp, KZ char(1), ANZAHL smallint, FAKTOR double precision,"
            " constraint AUFTRAG_PK primary key (LFDNR));"
            "alter table AUFTRAG add unique (NR);"
            "create descending index AUFTRAG_DATUM_IDX on AUFTRAG (DATUM, NR);"
            "create table POS (LFDNR integer not null primary key, AUFTRAGLFDNR integer, NR varchar(20),"
            " constraint POS_AUFTRAG_FK foreign key (AUFTRAGLFDNR) references AUFTRAG (LFDNR)"
            " on delete cascade on update set null);"));
        // This only hands over the provider. Nothing is read until Open, which is why tests can
        // still create further tables before calling it.
        Meta.SetZNDBProvider(&Db->Provider());
    }

    // Declared before Meta and so destroyed after it, because Meta works with a pointer to the
    // provider that belongs to this database.
    std::unique_ptr<TMetaTestDatabase> Db;
    TZNMetaData Meta;
};

TEST_P(ZNMetaDataTest, ReadsTablesColumnsIndicesAndKeys)
{
    Meta.Open();
    ASSERT_TRUE(Meta.Opened());
    EXPECT_EQ(Meta.Tables().Find(QStringLiteral("RDB$RELATIONS")), nullptr); // system tables stay out
    TZNTable *auftrag = Meta.Tables().Find(QStringLiteral("auftrag"));
    ASSERT_NE(auftrag, nullptr);
    // Joining all columns into one string checks their order, types and NOT NULL flags in one
    // comparison, and a failure shows the whole table.
    QStringList types;
    for (const TZNField &field : auftrag->Fields)
        types << field.GetDisplayName() + (field.isNotNull ? QStringLiteral(" not null") : QString());
    EXPECT_EQ(types.join(u'|'),
              "LFDNR integer not null|NR varchar(20)|BETRAG numeric(15,2)|MENGE numeric(15,4) not null|"
              "NOTIZ blob sub_type 1|BILD blob|DATUM date|ZEIT time|STAND timestamp|KZ char(1)|ANZAHL smallint|"
              "FAKTOR double precision");
    // NR was created with its own collation. KZ names none and gets the one that belongs to its
    // character set, which carries the name of the set itself.
    EXPECT_EQ(auftrag->Fields.Find(QStringLiteral("NR"))->Collation, "DE_DE");
    EXPECT_EQ(auftrag->Fields.Find(QStringLiteral("KZ"))->Collation, "ISO8859_1");

    // The unnamed unique constraint's index carries a server name: not listed.
    ASSERT_EQ(auftrag->Indices.Count(), 2);
    const TZNIndex *datum = auftrag->Indices.Find(QStringLiteral("AUFTRAG_DATUM_IDX"));
    ASSERT_NE(datum, nullptr);
    EXPECT_TRUE(datum->Descending);
    // The order matters here, unlike in isIdentical: the list comparison expects DATUM before NR,
    // as in the DDL.
    EXPECT_EQ(datum->Fields, QStringList({QStringLiteral("DATUM"), QStringLiteral("NR")}));
    EXPECT_NE(auftrag->Indices.Find(QStringLiteral("AUFTRAG_PK")), nullptr); // a named constraint's index

    const TZNKey *pk = auftrag->Keys.Find(QStringLiteral("AUFTRAG_PK"));
    ASSERT_NE(pk, nullptr);
    EXPECT_EQ(pk->KeyType, ktPrimaryKey);
    EXPECT_EQ(pk->Fields, QStringList{QStringLiteral("LFDNR")});
    ASSERT_EQ(auftrag->Keys.Count(), 2);
    // The order of the two keys is not fixed, so the test takes whichever is the unique one. Its
    // index is left out of the index list, but the key itself is listed under the name the server
    // gave it.
    const TZNKey &unique = auftrag->Keys[0].KeyType == ktUnique ? auftrag->Keys[0] : auftrag->Keys[1];
    EXPECT_EQ(unique.KeyType, ktUnique);
    EXPECT_TRUE(unique.Keyname.startsWith(QStringLiteral("INTEG_")));

    const TZNKey *fk = Meta.Tables().Find(QStringLiteral("POS"))->Keys.Find(QStringLiteral("POS_AUFTRAG_FK"));
    ASSERT_NE(fk, nullptr);
    EXPECT_EQ(fk->KeyType, ktForeignKey);
    EXPECT_EQ(fk->Desttable, "AUFTRAG");
    EXPECT_EQ(fk->Destfields, QStringList{QStringLiteral("LFDNR")});
    EXPECT_EQ(fk->OnDelete, rrCascade);
    EXPECT_EQ(fk->OnUpdate, rrSetNull);

    // Open reads once; Close forgets, the next Open reads afresh.
    Db->Exec(QStringLiteral("create table NEU (X integer)"));
    Meta.Open();
    EXPECT_EQ(Meta.Tables().Find(QStringLiteral("NEU")), nullptr);
    Meta.Close();
    EXPECT_EQ(Meta.Tables().Count(), 0);
    Meta.Open();
    EXPECT_NE(Meta.Tables().Find(QStringLiteral("NEU")), nullptr);
}

// Names beyond ASCII (quoted in the DDL) come out as they were written, on
// either layer, down to the index, key and reference that name them.
TEST_P(ZNMetaDataTest, NamesBeyondAsciiComeOutAsWritten)
{
    Db->Exec(QStringLiteral("create table \"GRÖSSE\" (\"MAß\" integer not null,"
                            " constraint \"GRÖSSE_PK\" primary key (\"MAß\"));"
                            "create index \"GRÖSSE_€\" on \"GRÖSSE\" (\"MAß\");"
                            "create table \"ÄNDERUNG\" (\"MAß\" integer,"
                            " constraint \"ÄNDERUNG_FK\" foreign key (\"MAß\") references \"GRÖSSE\");"));
    Meta.Open();
    const TZNTable *groesse = Meta.Tables().Find(QStringLiteral("GRÖSSE"));
    ASSERT_NE(groesse, nullptr);
    ASSERT_EQ(groesse->Fields.Count(), 1);
    EXPECT_EQ(groesse->Fields[0].Fieldname(), QStringLiteral("MAß"));
    // The euro sign lies outside Latin-1, so a reader that passes names through Latin-1 would lose
    // it even where the umlauts survive.
    ASSERT_NE(groesse->Indices.Find(QStringLiteral("GRÖSSE_€")), nullptr);
    EXPECT_EQ(groesse->Indices.Find(QStringLiteral("GRÖSSE_€"))->Fields, QStringList{QStringLiteral("MAß")});
    // The DDL names only the target table. The target column expected below must therefore come
    // from the primary key of that table.
    const TZNKey *fk = Meta.Tables().Find(QStringLiteral("ÄNDERUNG"))->Keys.Find(QStringLiteral("ÄNDERUNG_FK"));
    ASSERT_NE(fk, nullptr);
    EXPECT_EQ(fk->Desttable, QStringLiteral("GRÖSSE"));
    EXPECT_EQ(fk->Destfields, QStringList{QStringLiteral("MAß")});
}

// Each column takes the type of its domain, whether the table made it, the
// user declared it or the engine owns it, and the collation given with the
// column wins over its domain's.
TEST_P(ZNMetaDataTest, ColumnsTakeTypeAndCollationFromTheirDomain)
{
    Db->Exec(QStringLiteral("create domain D_NAME varchar(20) character set iso8859_1 collate DE_DE;"
                            "create table DOMAENEN (A D_NAME, B D_NAME collate FR_FR,"
                            " C varchar(5) character set UTF8 collate UNICODE_CI, D RDB$FIELD_NAME,"
                            " RDB$DESCRIPTION integer, E blob sub_type 1 character set WIN1252 collate PXW_INTL,"
                            " F char(3), G blob);"));
    Meta.Open();
    const TZNTable *table = Meta.Tables().Find(QStringLiteral("DOMAENEN"));
    ASSERT_NE(table, nullptr);
    // The rows stand in the order of the columns and are compared by position. The column
    // RDB$DESCRIPTION has a system-like name but was declared by the user, so it must appear and
    // must be an integer.
    const struct {
        const char *Column;
        const char *Type;
        const char *Collation;
    } cases[] = {
        {"A", "A varchar(20)", "DE_DE"},
        {"B", "B varchar(20)", "FR_FR"},
        {"C", "C varchar(5)", "UNICODE_CI"},
        {"D", "D char(31)", "UNICODE_FSS"},
        {"RDB$DESCRIPTION", "RDB$DESCRIPTION integer", ""},
        {"E", "E blob sub_type 1", "PXW_INTL"},
        {"F", "F char(3)", "ISO8859_1"}, // the database's default character set
        {"G", "G blob", ""},
    };
    // This has to be an ASSERT: the loop indexes the cases by column number and would run past the
    // array if the table had more columns.
    ASSERT_EQ(table->Fields.Count(), int(std::size(cases)));
    for (int i = 0; i < table->Fields.Count(); ++i) {
        const TZNField &field = table->Fields[i];
        EXPECT_EQ(field.Fieldname(), QString::fromLatin1(cases[i].Column));
        EXPECT_EQ(field.GetDisplayName(), QString::fromLatin1(cases[i].Type)) << cases[i].Column;
        EXPECT_EQ(field.Collation, QString::fromLatin1(cases[i].Collation)) << cases[i].Column;
    }
    // Although the type has been resolved, the name of the domain is kept, both for a user's
    // domain (A) and for one of the engine (D).
    EXPECT_EQ(table->Fields[0].Domainname, "D_NAME");
    EXPECT_EQ(table->Fields[3].Domainname, "RDB$FIELD_NAME");
}

// A reference over several columns: every column once, its target and rules.
TEST_P(ZNMetaDataTest, AReferenceOverSeveralColumnsKeepsItsColumnsTargetAndRules)
{
    // Both tables use the same two column names. Combining the columns of the two keys without
    // matching their positions would give four pairs, and JAHR and NR would each be listed twice.
    // The rules differ as well, so swapping update and delete would show.
    Db->Exec(QStringLiteral("create table KOPF (JAHR integer not null, NR integer not null,"
                            " constraint KOPF_PK primary key (JAHR, NR));"
                            "create table ZEILE (LFDNR integer not null primary key, JAHR integer, NR integer,"
                            " constraint ZEILE_KOPF_FK foreign key (JAHR, NR) references KOPF (JAHR, NR)"
                            " on update cascade on delete set default);"));
    Meta.Open();
    const TZNKey *fk = Meta.Tables().Find(QStringLiteral("ZEILE"))->Keys.Find(QStringLiteral("ZEILE_KOPF_FK"));
    ASSERT_NE(fk, nullptr);
    EXPECT_EQ(fk->KeyType, ktForeignKey);
    EXPECT_EQ(fk->Fields, QStringList({QStringLiteral("JAHR"), QStringLiteral("NR")}));
    EXPECT_EQ(fk->Desttable, "KOPF");
    EXPECT_EQ(fk->Destfields, QStringList({QStringLiteral("JAHR"), QStringLiteral("NR")}));
    EXPECT_EQ(fk->OnUpdate, rrCascade);
    EXPECT_EQ(fk->OnDelete, rrSetDefault);
    const TZNKey *pk = Meta.Tables().Find(QStringLiteral("KOPF"))->Keys.Find(QStringLiteral("KOPF_PK"));
    ASSERT_NE(pk, nullptr);
    EXPECT_EQ(pk->OnUpdate, rrNone); // a key that refers to nothing has no rules
    EXPECT_TRUE(pk->Desttable.isEmpty());
}

// The changes are made to the model in memory after reading, to put characters with a meaning in
// XML into a remark, a version and a statement. Parsing the dump must then give back the same
// remark and statement.
TEST_P(ZNMetaDataTest, XMLDumpIsWellFormedAndEscaped)
{
    Meta.Open();
    TZNTable &table = *Meta.Tables().Find(QStringLiteral("AUFTRAG"));
    table.Bemerkung = QStringLiteral("Preise <netto> & \"brutto\" – Größe");
    // This value is not compared later; an unescaped "<" in it would make the parser report an
    // error.
    table.Fields[0].ver = QStringLiteral("1<2");
    table.Keys[0].BeforeCreateSQL = QStringLiteral("update AUFTRAG set NR='a&b' where LFDNR<0");
    const QString xml = Meta.MetaDataXML().join(u'\n');

    // An XML document needs exactly one root element, so the dump is wrapped in one before
    // parsing.
    QXmlStreamReader reader(QStringLiteral("<Metadata>") + xml + QStringLiteral("</Metadata>"));
    QStringList tables;
    QString remark, keySql;
    // atEnd is also true after a parse error, so the loop ends on broken XML too; the hasError
    // check below tells the two apart.
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement())
            continue;
        // readElementText moves the reader on to the closing tag. The isEmpty conditions skip
        // empty elements of the same name and keep the first text found.
        if (reader.name() == u"Table")
            tables << reader.attributes().value(QStringLiteral("Name")).toString();
        else if (reader.name() == u"Bemerkung" && remark.isEmpty())
            remark = reader.readElementText();
        else if (reader.name() == u"BeforeCreateSQL" && keySql.isEmpty())
            keySql = reader.readElementText();
    }
    ASSERT_FALSE(reader.hasError()) << reader.errorString().toStdString() << "\n" << xml.toStdString();
    EXPECT_TRUE(tables.contains(QStringLiteral("AUFTRAG")));
    EXPECT_TRUE(tables.contains(QStringLiteral("POS")));
    EXPECT_EQ(remark, table.Bemerkung);
    EXPECT_EQ(keySql, table.Keys[0].BeforeCreateSQL);
    // These look at the raw text for the spelling of the values: the numeric comes from BETRAG,
    // the foreign key and its cascade from POS, the descending order from AUFTRAG_DATUM_IDX.
    EXPECT_TRUE(xml.contains(QStringLiteral("<SQLType>numeric(15,2)</SQLType>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<Keytype>Foreign Key</Keytype>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<OnDelete>Cascade</OnDelete>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<Order>Descending</Order>")));
}

// Every TEST_P above runs twice, once with each name, and must give the same structure on both
// layers.
INSTANTIATE_TEST_SUITE_P(BothLayers, ZNMetaDataTest, ::testing::Values("IBObjects", "DBExpress"));

// Both objects must refuse with an exception of their own text when their source is not set.
// ADD_FAILURE is reached only when nothing was thrown.
TEST(ZNMetaData, NeedsAProvider)
{
    TZNMetaData meta;
    try {
        meta.Open();
        ADD_FAILURE() << "no provider";
    } catch (const Exception &e) {
        EXPECT_EQ(e.Message(), "ZNDBProvider fehlt!");
    }
    EXPECT_FALSE(meta.Opened());

    TZNMetaConnection connection;
    try {
        connection.CheckExistsTables();
        ADD_FAILURE() << "no reader";
    } catch (const Exception &e) {
        EXPECT_EQ(e.Message(), "Kein ZNMetaData Verbindung!");
    }
}

// ---- the meta connection ------------------------------------------------------------------

namespace {

// A stand-in for the query model: records what the connection asks of it.
class TFakeQueryModel : public IZNQueryModel {
public:
    // Registers itself, so creating a model is enough to make the connection address and later
    // free it.
    TFakeQueryModel(TZNMetaConnection &connection, QStringList &calls, bool prepareOnLoad = false)
        : FConnection(&connection), FCalls(calls), FPrepareOnLoad(prepareOnLoad)
    {
        FConnection->AddZNQuery(this);
    }
    // Also runs when the connection frees its models, and then calls back into RemoveZNQuery. The
    // connection's cleanup must cope with its list shrinking while it works through it.
    ~TFakeQueryModel() override
    {
        FCalls << QStringLiteral("destroyed");
        if (FConnection)
            FConnection->RemoveZNQuery(this);
    }
    // There is no real query behind this model, so the connection calls tested here must get by
    // without one.
    TZNQuery *ZNQuery() override { return nullptr; }
    void CheckExistsTables() override { FCalls << QStringLiteral("check"); }
    bool PrepareOnLoad() const override { return FPrepareOnLoad; }
    void Prepare() override { FCalls << QStringLiteral("prepare"); }
    void FreePool() override { FCalls << QStringLiteral("free"); }
    void PoolLoadDisplayformat() override { FCalls << QStringLiteral("formats"); }
    void IgnoreField(const QString &table, const QString &field) override
    {
        FCalls << QStringLiteral("ignore %1.%2").arg(table, field);
    }

private:
    TZNMetaConnection *FConnection;
    // A reference to the test's list, written to even in the destructor, so the list must outlive
    // the model.
    QStringList &FCalls;
    bool FPrepareOnLoad;
};

} // namespace

TEST(ZNMetaConnection, RegistersDeclaredTablesAndQueryModels)
{
    // The list, the database and the reader stand outside the inner block because the connection
    // uses them until it is destroyed, and the last check reads the list after that.
    QStringList calls;
    TMetaTestDatabase db;
    db.Exec(QStringLiteral("create table KUNDE (LFDNR integer, NAME varchar(40))"));
    TZNMetaData meta(&db.Provider());
    {
        TZNMetaConnection connection;
        connection.SetZNDBProvider(&db.Provider());
        connection.SetZNMetaData(&meta);
        EXPECT_TRUE(connection.DeleteFieldMsg.startsWith(
            QStringLiteral("Soll das Feld %s der Tabelle %s gelöscht werden?\r\n\r\nHinweis: Beim ersten Aufruf")));
        EXPECT_TRUE(connection.DeleteKeyMsg.contains(QStringLiteral("Sicherheitsabfrage mit \"Ja\" beantworten")));

        // The two tables show the two ways to register: through the constructor, and through
        // Set_ZNMetaConnection on a table created without a connection. Once registered, a table
        // belongs to the connection unless it is deleted first.
        auto *kunde = new TZNMetaTable(&connection);
        kunde->TableName = QStringLiteral("KUNDE");
        Declare(kunde->Fields, QStringLiteral("NAME"), znftVarchar, 40);
        auto *artikel = new TZNMetaTable;
        artikel->TableName = QStringLiteral("ARTIKEL");
        artikel->Set_ZNMetaConnection(&connection);
        // The pointer is not kept, since the model has registered itself and is freed by the
        // connection at the end of the block.
        new TFakeQueryModel(connection, calls, true);
        auto *plain = new TFakeQueryModel(connection, calls);

        EXPECT_EQ(connection.Get_ZNMetaTableCount(), 2);
        EXPECT_EQ(connection.Get_ZNQueryCount(), 2);
        EXPECT_EQ(connection.FindTable(QStringLiteral("kunde")), kunde);
        EXPECT_EQ(connection.FindTable(QStringLiteral("LIEFERANT")), nullptr);

        // Sets TableExists on each declared table from the live structure and passes the check on
        // to the models. The test never opens the reader itself.
        connection.CheckExistsTables();
        EXPECT_TRUE(kunde->TableExists);
        EXPECT_FALSE(artikel->TableExists);
        EXPECT_EQ(kunde->MetaData(), &meta);

        // Marks the declared column and does not reach the models: the log below has no entry in
        // lower case. IgnoreQueryFields is the call that goes to them.
        connection.IgnoreTableField(QStringLiteral("kunde"), QStringLiteral("name"));
        EXPECT_TRUE(kunde->Fields.Find(QStringLiteral("NAME"))->Ignore);
        connection.IgnoreQueryFields(QStringLiteral("KUNDE"), QStringLiteral("NAME"));
        connection.PrepareQueries();
        connection.FreeZNQueryPool();
        connection.PoolsLoadDisplayformat();
        // With two models every call appears twice, except for prepare: only the first model
        // answers true to PrepareOnLoad.
        EXPECT_EQ(calls.join(u','), "check,check,ignore KUNDE.NAME,ignore KUNDE.NAME,prepare,free,free,"
                                    "formats,formats");
        calls.clear();

        delete artikel; // leaves the connection
        EXPECT_EQ(connection.Get_ZNMetaTableCount(), 1);
        delete plain;
        EXPECT_EQ(connection.Get_ZNQueryCount(), 1);
        // Drops the "destroyed" entry of the model deleted above, so that the final check sees
        // just the one freed by the connection, and exactly once.
        calls.clear();
    } // the connection frees what is still registered
    EXPECT_EQ(calls, QStringList{QStringLiteral("destroyed")});
}

TEST(ZNMetaConnection, LogsToTheDiagnosisLogAndOnDebug)
{
    const auto logDir = MakeTestDir();
    SetApplicationLogPath(logDir->path() + QStringLiteral("/Log/"));
    // Drops a log object that may still exist with the earlier path, so that the next use of DGS()
    // starts with the new one.
    FreeDGS();
    TZNMetaConnection connection;
    QStringList lines;
    connection.OnDebug = [&lines](const QString &text) { lines << text; };
    // This table lives on the stack. It is declared after the connection and so destroyed first,
    // which takes it off the list before the connection frees what is still registered.
    TZNMetaTable table(&connection);
    table.TableName = QStringLiteral("KUNDE");
    table.Log(QStringLiteral("Feld <NAME> wird geändert"));
    // The name must be fetched while the log object exists. Freeing the object then finishes the
    // file before it is read, and resetting the path keeps later tests out of this directory.
    const QString fileName = DGS().LogFileName();
    FreeDGS();
    SetApplicationLogPath(QString());
    EXPECT_EQ(lines, QStringList{QStringLiteral("KUNDE: Feld <NAME> wird geändert")});
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The search text further down stops before the umlaut of "geändert", so the check does not
    // depend on how the file encodes it. The angle brackets are escaped in the file, while OnDebug
    // received them as they were.
    const QString log = QString::fromLatin1(file.readAll());
    EXPECT_TRUE(log.contains(QStringLiteral("<ZNMetaConnection")));
    EXPECT_TRUE(log.contains(QStringLiteral("KUNDE: Feld &lt;NAME&gt; wird ge"))) << log.toStdString();
}
