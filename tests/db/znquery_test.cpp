// The query model: field identifiers, the select list, the FROM clause with
// its joins and the statements of every table, generated from models built
// in code.

#include "db/znmetaconnection.h"
#include "db/znmetatable.h"
#include "db/znquery.h"
#include "db/znqueryinternalfields.h"
#include "metatestdb.h"

#include <gtest/gtest.h>
#include <thread>

namespace {

// EAN codes of articles, with the article joined and written back.
void BuildArtEan(TZNQuery &q)
{
    TZNQueryTable &ean = q.AddTable(QStringLiteral("ARTEAN"));
    ean.AddKeyField(QStringLiteral("LFDNR"));
    ean.AddFields({QStringLiteral("ARTIKELLFDNR"), QStringLiteral("EAN")});
    // The last four arguments are the two sides of the on clause as written,
    // ARTEAN.ARTIKELLFDNR=ART.LFDNR; the right side has to use the alias, since that is the
    // table's name inside the statement.
    TZNQueryTable &art = q.AddJoin(TZNSelectType::stLeftOuterJoin, QStringLiteral("ARTIKEL"), QStringLiteral("ART"),
                                   QStringLiteral("ARTEAN"), QStringLiteral("ARTIKELLFDNR"), QStringLiteral("ART"),
                                   QStringLiteral("LFDNR"));
    // Both tables have a column LFDNR. The prefix goes in front of the joined table's identifiers,
    // so ART.LFDNR becomes ARTLFDNR and the main table keeps plain LFDNR.
    art.Prefix = QStringLiteral("ART");
    // WriteBack gives the joined table its update and lock statements; without it both stay empty,
    // as the test of the join kinds checks.
    art.WriteBack = true;
    // With FillBack 1 GetRefreshFieldID returns ARTIKELLFDNR, the main table's column that points
    // to the article; a table left at the default returns an empty text.
    art.FillBack = 1;
    art.AddKeyField(QStringLiteral("LFDNR"));
    art.AddField(QStringLiteral("BEZEICHNUNG"));
    art.AddTimeField(QStringLiteral("GEAENDERTAM"));
}

} // namespace

TEST(ZNQuery, GeneratesSelectListJoinAndStatementsOfMainAndJoinedTable)
{
    TZNQuery q(QStringLiteral("znqArtEan"));
    BuildArtEan(q);
    q.Generate();

    EXPECT_EQ(q.FieldsText(), "ARTEAN.LFDNR, ARTEAN.ARTIKELLFDNR, ARTEAN.EAN, ART.LFDNR ARTLFDNR, "
                              "ART.BEZEICHNUNG ARTBEZEICHNUNG, ART.GEAENDERTAM ARTGEAENDERTAM");
    // The FROM text ends in a blank and the refresh statement adds its own before where, so two
    // blanks stand there; comparisons of the whole text depend on it.
    EXPECT_EQ(q.FromText(), "ARTEAN left outer join ARTIKEL ART on ARTEAN.ARTIKELLFDNR=ART.LFDNR ");
    EXPECT_EQ(q.RefreshSQL(), "select " + q.FieldsText() + " from " + q.FromText() + " where ARTEAN.LFDNR=:LFDNR");

    const TZNQueryTable &ean = q.Tables()[0];
    EXPECT_EQ(ean.InsertSQL(), "insert into ARTEAN(LFDNR, ARTIKELLFDNR, EAN) values (:LFDNR, :ARTIKELLFDNR, :EAN)");
    // The key is written like the other columns, so the where clause needs its value from before
    // the edit: :LFDNR carries the new key, :Old_LFDNR finds the row.
    EXPECT_EQ(ean.UpdateSQL(),
              "update ARTEAN set LFDNR=:LFDNR, ARTIKELLFDNR=:ARTIKELLFDNR, EAN=:EAN where LFDNR=:Old_LFDNR");
    EXPECT_EQ(ean.UpdateNullTimeSQL(), "");
    EXPECT_EQ(ean.DeleteSQL(), "delete from ARTEAN where LFDNR=:LFDNR");
    // The lock is an update that writes the key column alone; being an update, it holds the row
    // for the running transaction.
    EXPECT_EQ(ean.LockSQL(), "update ARTEAN set LFDNR=:LFDNR where LFDNR=:Old_LFDNR");
    EXPECT_EQ(ean.RefreshSQL(), "Select LFDNR, ARTIKELLFDNR, EAN from ARTEAN where LFDNR=:LFDNR");

    // A joined table is only ever updated, with the optimistic check on its stamp.
    const TZNQueryTable &art = q.Tables()[1];
    EXPECT_EQ(art.InsertSQL(), "");
    EXPECT_EQ(art.DeleteSQL(), "");
    EXPECT_EQ(art.UpdateSQL(), "update ARTIKEL set LFDNR=:LFDNR, BEZEICHNUNG=:BEZEICHNUNG, GEAENDERTAM=:GEAENDERTAM "
                               "where LFDNR=:Old_LFDNR and GEAENDERTAM=:Old_GEAENDERTAM");
    // In SQL a comparison with NULL is not true, so GEAENDERTAM=:Old_GEAENDERTAM would miss a row
    // that has no stamp yet. This variant tests IS NULL instead.
    EXPECT_EQ(art.UpdateNullTimeSQL(), "update ARTIKEL set LFDNR=:LFDNR, BEZEICHNUNG=:BEZEICHNUNG, "
                                       "GEAENDERTAM=:GEAENDERTAM where LFDNR=:Old_LFDNR and GEAENDERTAM IS NULL");
    EXPECT_EQ(art.LockSQL(), "update ARTIKEL set LFDNR=:LFDNR where LFDNR=:Old_LFDNR");
    EXPECT_EQ(art.RefreshSQL(), "Select LFDNR, BEZEICHNUNG, GEAENDERTAM from ARTIKEL where LFDNR=:LFDNR");
    EXPECT_EQ(art.GetRefreshFieldID(), "ARTIKELLFDNR");

    EXPECT_EQ(ean.Fields()[0].FieldID(), "LFDNR");
    EXPECT_EQ(art.Fields()[0].FieldID(), "ARTLFDNR");
    EXPECT_EQ(art.Fields()[1].GetDefName(), "ART.BEZEICHNUNG");
    EXPECT_EQ(art.GetDefName(), "ARTIKEL ART");
    EXPECT_EQ(ean.GetDefName(), "ARTEAN");
    EXPECT_TRUE(ean.IsMainTable());
    EXPECT_FALSE(art.IsMainTable());
    EXPECT_EQ(art.GetParentQuery(), &q);
}

TEST(ZNQuery, FieldIdentifiersAreUniqueAndLeaveUnusedFieldsOut)
{
    TZNQuery q;
    TZNQueryTable &adr = q.AddTable(QStringLiteral("ADRESSEN"), QStringLiteral("A"));
    // The identifier is made upper case, LFDNR, while the SQL texts and parameter names keep the
    // spelling given here.
    adr.AddKeyField(QStringLiteral("lfdnr"));
    adr.AddField(QStringLiteral("NAME"));
    // AddField returns the field itself, so a flag can be set before Generate reads it. A field
    // left out keeps its place in Fields(), which is why ORT is Fields()[4].
    adr.AddField(QStringLiteral("ALT")).Inaktiv = true;
    adr.AddField(QStringLiteral("WEG")).Ignore = true;
    adr.AddField(QStringLiteral("ORT"), QStringLiteral("name")); // alias collides with NAME
    TZNQueryTable &ort = q.AddTable(QStringLiteral("ORTE"), QStringLiteral("O"));
    ort.AddFields({QStringLiteral("NAME"), QStringLiteral("LFDNR")});
    q.Generate();

    EXPECT_EQ(adr.Fields()[0].FieldID(), "LFDNR");
    EXPECT_EQ(adr.Fields()[1].FieldID(), "NAME");
    EXPECT_EQ(adr.Fields()[2].FieldID(), "");
    // Identifiers are compared without regard to case across the whole query and numbered per name
    // in table order: NAME, then the alias name gives NAME_1, then O.NAME gives NAME_2.
    EXPECT_EQ(adr.Fields()[4].FieldID(), "NAME_1");
    EXPECT_EQ(ort.Fields()[0].FieldID(), "NAME_2");
    EXPECT_EQ(ort.Fields()[1].FieldID(), "LFDNR_1");
    EXPECT_EQ(adr.Fields().ActiveCount(), 3);

    // A second plain FROM table is joined with a comma; unused fields take no part.
    EXPECT_EQ(q.FromText(), "ADRESSEN A,ORTE O ");
    // The numbers belong to the identifiers alone: O.NAME is selected under its own name, not as
    // NAME_2.
    EXPECT_EQ(q.FieldsText(), "A.lfdnr, A.NAME, A.ORT name, O.NAME, O.LFDNR");
    // Writing goes to the column ORT, since its alias exists in the select list and not in the
    // table.
    EXPECT_EQ(adr.UpdateSQL(), "update ADRESSEN set lfdnr=:lfdnr, NAME=:NAME, ORT=:ORT where lfdnr=:Old_lfdnr");
    EXPECT_EQ(adr.InsertSQL(), "insert into ADRESSEN(lfdnr, NAME, ORT) values (:lfdnr, :NAME, :ORT)");
    EXPECT_EQ(q.RefreshSQL(), "select " + q.FieldsText() + " from ADRESSEN A,ORTE O  where A.lfdnr=:lfdnr");
}

TEST(ZNQuery, JoinKindsAddonsAndTablesWithoutKeyOrFields)
{
    TZNQuery q;
    TZNQueryTable &pos = q.AddTable(QStringLiteral("AUFPOS"));
    pos.AddFields({QStringLiteral("BELEGNR"), QStringLiteral("MENGE")}); // no key
    // With an empty alias the table name stands in the on clause and is printed once; the MARK
    // join below passes an alias equal to its table name, and that one is printed.
    TZNQueryTable &kopf = q.AddJoin(TZNSelectType::stInnerJoin, QStringLiteral("AUFTRAG"), QString(),
                                    QStringLiteral("AUFPOS"), QStringLiteral("BELEGNR"), QStringLiteral("AUFTRAG"),
                                    QStringLiteral("BELEGNR"));
    // The addon follows the column comparison with an and, so it is part of the join condition and
    // not of a where clause.
    kopf.JoinAddon = QStringLiteral("AUFTRAG.STATUS=1");
    kopf.AddKeyField(QStringLiteral("BELEGNR"));
    q.AddJoin(TZNSelectType::stRightOuterJoin, QStringLiteral("MARK"), QStringLiteral("MARK"), QStringLiteral("MARK"),
              QStringLiteral("LFDNR"), QStringLiteral("AUFPOS"), QStringLiteral("BELEGNR"));
    q.Generate();

    EXPECT_EQ(q.FromText(), "AUFPOS join AUFTRAG on AUFPOS.BELEGNR=AUFTRAG.BELEGNR and AUFTRAG.STATUS=1 "
                            "right outer join MARK MARK on MARK.LFDNR=AUFPOS.BELEGNR ");
    // Without a key: no key condition, no delete, no lock, no row re-read.
    EXPECT_EQ(pos.UpdateSQL(), "update AUFPOS set BELEGNR=:BELEGNR, MENGE=:MENGE");
    EXPECT_EQ(pos.DeleteSQL(), "");
    EXPECT_EQ(pos.LockSQL(), "");
    EXPECT_EQ(pos.RefreshSQL(), "Select BELEGNR, MENGE from AUFPOS");
    EXPECT_EQ(q.RefreshSQL(), "");
    // A joined table without WriteBack is only re-read; one without fields has nothing.
    EXPECT_EQ(kopf.UpdateSQL(), "");
    EXPECT_EQ(kopf.LockSQL(), "");
    EXPECT_EQ(kopf.RefreshSQL(), "Select BELEGNR from AUFTRAG where BELEGNR=:BELEGNR");
    EXPECT_EQ(q.Tables()[2].RefreshSQL(), "");
    EXPECT_EQ(kopf.GetRefreshFieldID(), ""); // FillBack none

    TZNQuery empty;
    empty.Generate();
    EXPECT_EQ(empty.FromText(), "");
}

TEST(ZNQuery, TheLastTimeFieldInUseIsTheStamp)
{
    TZNQuery q;
    TZNQueryTable &t = q.AddTable(QStringLiteral("T"));
    t.AddKeyField(QStringLiteral("K"));
    // A and S are both in use and S comes later, so S is checked. X is inactive and C is a plain
    // field, so neither counts; A is written without a check.
    t.AddTimeField(QStringLiteral("A"));
    t.AddTimeField(QStringLiteral("S"));
    t.AddTimeField(QStringLiteral("X")).Inaktiv = true;
    t.AddField(QStringLiteral("C"));
    q.Generate();
    EXPECT_EQ(t.UpdateSQL(), "update T set K=:K, A=:A, S=:S, C=:C where K=:Old_K and S=:Old_S");
}

TEST(ZNQuery, LookupsIgnoreCase)
{
    TZNQuery q;
    BuildArtEan(q);
    q.Generate();
    EXPECT_EQ(q.Tables().FindAliasOrTable(QStringLiteral("art")), &q.Tables()[1]);
    EXPECT_EQ(q.Tables().FindAliasOrTable(QStringLiteral("artean")), &q.Tables()[0]);
    EXPECT_EQ(q.Tables().FindAliasOrTable(QStringLiteral("ARTIKEL")), nullptr); // known by its alias only
    EXPECT_EQ(q.Tables().FindPrefix(QStringLiteral("Art")), &q.Tables()[1]);
    EXPECT_EQ(q.Tables()[1].Fields().Find(QStringLiteral("bezeichnung")), &q.Tables()[1].Fields()[1]);
    EXPECT_EQ(q.Tables()[0].GetKeyField(), &q.Tables()[0].Fields()[0]);
    EXPECT_EQ(q.Tables()[1].GetTimeField()->FieldName, "GEAENDERTAM");
    EXPECT_EQ(q.Tables().GetFieldsCommaText(), q.FieldsText());
    // Two tables have the places 0 and 1, so 2 is the first one past the end; the access is
    // checked and throws.
    EXPECT_THROW(q.Tables().GetItem(2), std::out_of_range);
}

TEST(ZNQuery, AssignCopiesTheDesignWithItsFields)
{
    TZNQuery a, b;
    BuildArtEan(a);
    TZNQueryTable &copy = b.AddTable(QString());
    copy.Assign(a.Tables()[1]);
    EXPECT_EQ(copy.TableName, "ARTIKEL");
    EXPECT_EQ(copy.Aliasname, "ART");
    EXPECT_EQ(copy.Prefix, "ART");
    EXPECT_EQ(copy.SelectType, TZNSelectType::stLeftOuterJoin);
    EXPECT_TRUE(copy.WriteBack);
    EXPECT_EQ(copy.FillBack, 1);
    ASSERT_EQ(copy.Fields().Count(), 3);
    EXPECT_TRUE(copy.Fields()[2].Time);
    // The copied field has to point to its new table: GetDefName takes the alias from there, and a
    // pointer into query a would tie the copy to the life of a.
    EXPECT_EQ(copy.Fields()[2].Table(), &copy);
    EXPECT_EQ(copy.Fields()[2].GetDefName(), "ART.GEAENDERTAM");

    TZNQueryInternalField &summe = a.InternalFields().Add(QStringLiteral("SUMME"), znftNumeric,
                                                            QStringLiteral("P.MENGE*P.PREIS"));
    summe.Verwendungszweck = vzBTKVGPreis;
    EXPECT_EQ(summe.Erstellt, QDate::currentDate().startOfDay());
    TZNQueryInternalField &other = b.InternalFields().AddCopy(summe);
    EXPECT_EQ(other.OrderBy, "P.MENGE*P.PREIS");
    EXPECT_EQ(other.Verwendungszweck, vzBTKVGPreis);
    EXPECT_EQ(b.InternalFields().Find(QStringLiteral("summe")), &other);
}

namespace {

// Orders with their customer joined on its key, the customer's group joined
// on the customer's group column (the key of the group), and the order's
// positions joined on a column that is no key of theirs.
TZNQuery &BuildJoinsModel(TZNMetaConnection &connection)
{
    // Creates a table of the meta model with a primary key of one column. The column types play no
    // part in the checks, but the key decides whether a join can find more than one row.
    const auto declare = [&connection](const char *name, const QStringList &columns, const QString &key) {
        auto *table = new TZNMetaTable(&connection);
        table->TableName = QString::fromLatin1(name);
        for (const QString &column : columns)
            Declare(table->Fields, column, znftInteger);
        TZNKey &primary = table->Keys.Add();
        primary.KeyType = ktPrimaryKey;
        primary.Fields = QStringList{key};
    };
    declare("AUFTRAG", {"LFDNR", "KUNDELFDNR"}, QStringLiteral("LFDNR"));
    declare("ADRESSEN", {"LFDNR", "GRUPPELFDNR", "NAME"}, QStringLiteral("LFDNR"));
    declare("GRUPPE", {"LFDNR", "BEZEICHNUNG"}, QStringLiteral("LFDNR"));
    declare("AUFPOS", {"LFDNR", "AUFTRAGLFDNR", "MENGE"}, QStringLiteral("LFDNR"));
    auto *q = new TZNQuery(QStringLiteral("znqJoins"));
    q->AddTable(QStringLiteral("AUFTRAG")).AddFields({QStringLiteral("LFDNR"), QStringLiteral("KUNDELFDNR")});
    q->AddJoin(TZNSelectType::stLeftOuterJoin, QStringLiteral("ADRESSEN"), QStringLiteral("K"),
               QStringLiteral("AUFTRAG"), QStringLiteral("KUNDELFDNR"), QStringLiteral("K"), QStringLiteral("LFDNR"))
        .AddField(QStringLiteral("NAME"));
    // The left side is the customer K and not the main table, so this join cannot stand without
    // the one before it.
    q->AddJoin(TZNSelectType::stLeftOuterJoin, QStringLiteral("GRUPPE"), QStringLiteral("G"), QStringLiteral("K"),
               QStringLiteral("GRUPPELFDNR"), QStringLiteral("G"), QStringLiteral("LFDNR"))
        .AddField(QStringLiteral("BEZEICHNUNG"));
    // Several positions can carry the same AUFTRAGLFDNR. Leaving this join out could change the
    // number of rows, so it stays even when nothing names P.
    q->AddJoin(TZNSelectType::stLeftOuterJoin, QStringLiteral("AUFPOS"), QStringLiteral("P"),
               QStringLiteral("AUFTRAG"), QStringLiteral("LFDNR"), QStringLiteral("P"), QStringLiteral("AUFTRAGLFDNR"))
        .AddField(QStringLiteral("MENGE"));
    // The fields above are added without key marks; which join column is a key is known from the
    // tables declared for this connection.
    q->SetZNMetaConnection(&connection);
    q->Generate();
    return *q;
}

} // namespace

// A left join on its table's key adds columns and no rows: it is left out
// unless something names its table; one on another column always stays.
TEST(ZNQuery, FromTextLeavesOutKeyJoinsNothingNames)
{
    TZNMetaConnection connection;
    const TZNQuery &q = BuildJoinsModel(connection);
    const QString customer = "left outer join ADRESSEN K on AUFTRAG.KUNDELFDNR=K.LFDNR ";
    const QString group = "left outer join GRUPPE G on K.GRUPPELFDNR=G.LFDNR ";
    const QString positions = "left outer join AUFPOS P on AUFTRAG.LFDNR=P.AUFTRAGLFDNR ";
    const QString main = "AUFTRAG ";
    EXPECT_EQ(q.FromText(), main + customer + group + positions);
    const TZNQueryTable *groupTable = &q.Tables()[2];
    // Read holds the tables counted as read, Text a condition to search for names, From the
    // expected clause. A join that is needed pulls in the one it depends on, so G brings K. A text
    // that cannot be read with certainty, with quoted names or a comment, keeps all joins: a key
    // join too many adds no rows, while a missing one would break the statement.
    const struct {
        std::vector<const TZNQueryTable *> Read;
        QString Text;
        QString From;
    } cases[] = {
        {{}, "", main + positions},
        {{}, "AUFTRAG.LFDNR > :NAME and AUFTRAG.KUNDELFDNR = 'K.NAME'", main + positions}, // a parameter, a literal
        {{groupTable}, "", main + customer + group + positions}, // the group's join names the customer
        {{}, "K.NAME like :X", main + customer + positions},
        {{}, "k . name is null", main + customer + positions},
        {{}, "BEZEICHNUNG is null", main + customer + group + positions}, // unqualified, may be the group's
        {{}, "exists (select 1 from GRUPPE where GRUPPE.LFDNR = 1)", main + positions}, // another GRUPPE
        {{}, "\"G\".\"BEZEICHNUNG\" is null", q.FromText()}, // quoted names are not read: all stay
        {{}, "AUFTRAG.LFDNR = 1 -- K.NAME", q.FromText()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Text.toStdString());
        EXPECT_EQ(q.FromTextReading(c.Read, {c.Text}), c.From);
    }
}

// Table objects of two threads register with one model and leave it again at
// the same time: every leave must hold, so the model's end tells only those
// still registered.
TEST(ZNQuery, SlavesOfTwoThreadsRegisterAndLeaveWithoutLosingAnEntry)
{
    // A plain int is enough, since the remaining entries are called at the model's end, on this
    // thread, after the other two are joined. It stands outside the block because the callbacks
    // still write to it while model is destroyed.
    int told = 0;
    {
        TZNQuery model;
        const auto comeAndGo = [&model, &told](int thread) {
            // The numbers are never read; the addresses serve as identities of the clients.
            int clients[16];
            // The addresses are used in turn: round 15 takes the last, round 16 the first again.
            // The many short stays give the two threads chances to meet inside the model's list.
            for (int round = 0; round < 20000; ++round) {
                const void *client = &clients[round % 16];
                model.AddFreeNotification(client, [&told] { ++told; });
                model.RemoveFreeNotification(client);
            }
            model.AddFreeNotification(&clients[thread], [&told] { ++told; }); // stays, though its owner is gone
        };
        std::thread first(comeAndGo, 0), second(comeAndGo, 1);
        // Both threads use model by reference and must end before it goes out of scope; a
        // std::thread destroyed without a join would also terminate the program.
        first.join();
        second.join();
    }
    // Of 40002 registrations 40000 were withdrawn, so one per thread remains. A leave that got
    // lost would give more than 2, a lost entry fewer.
    EXPECT_EQ(told, 2);
}
