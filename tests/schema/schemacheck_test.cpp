// The declared schema on a real embedded database: the check creates exactly
// the tables of this program with their keys and indices, every declared
// table can be created, every model on them prepares against the database,
// and a second check finds nothing to change.

#include "schema/btobjmodell.h"
#include "schema/querymodels.h"
#include "schema/schemadeclarations.h"
#include "schemasupport/schematestdb.h"

#include "db/znmetatable.h"
#include "db/znquery.h"

#include <gtest/gtest.h>

namespace {

TSchemaProduct ThisProgram()
{
    TSchemaProduct product; // 8.5
    product.WithImpAuftrag = true;
    product.WithSXPProtokoll = true;
    return product;
}

} // namespace

TEST(SchemaCheck, CreatesExactlyTheTablesOfThisProgram)
{
    TSchemaTestDatabase db(CompanyDatabaseFile());
    QStringList expected = TablesOfProduct(ThisProgram());
    expected.sort();
    EXPECT_EQ(db.UserTables(), expected);
    EXPECT_EQ(expected.size(), 45);

    // Keys and indices are in place: the primary and unique keys, foreign keys, indices.
    auto count = [&db](const QString &sql) { return db.Value(sql).toInt(); };
    EXPECT_EQ(count(QStringLiteral("select count(*) from RDB$RELATION_CONSTRAINTS where RDB$CONSTRAINT_NAME = "
                                   "'ARTIKEL_UK' and RDB$CONSTRAINT_TYPE = 'UNIQUE'")),
              1);
    EXPECT_EQ(count(QStringLiteral("select count(*) from RDB$RELATION_CONSTRAINTS where RDB$CONSTRAINT_NAME = "
                                   "'AUFTRAG_URSPRUNGLFDNR_FK' and RDB$CONSTRAINT_TYPE = 'FOREIGN KEY'")),
              1);
    EXPECT_EQ(count(QStringLiteral("select count(*) from RDB$INDICES where RDB$INDEX_NAME = 'ARTIKELNR_DESCIDX' "
                                   "and RDB$INDEX_TYPE = 1")),
              1);
    // The column of later versions is not there yet; the document's town is wide enough.
    EXPECT_EQ(count(QStringLiteral("select count(*) from RDB$RELATION_FIELDS where RDB$RELATION_NAME = 'ATRPOS' "
                                   "and RDB$FIELD_NAME = 'ATRPOSRUECKSTANDLFDNR'")),
              0);
    EXPECT_EQ(count(QStringLiteral("select f.RDB$CHARACTER_LENGTH from RDB$RELATION_FIELDS r join RDB$FIELDS f on "
                                   "f.RDB$FIELD_NAME = r.RDB$FIELD_SOURCE where r.RDB$RELATION_NAME = 'AUFTRAG' "
                                   "and r.RDB$FIELD_NAME = 'ORT'")),
              40);
    // A link column with the value 0 of the object model is stored as NULL and passes its key.
    db.Exec(QStringLiteral("insert into LAGER (LFDNR, LAGER) values (1, 'Haupt');"
                           "insert into ARTIKEL (LFDNR, ARTIKELNR, LAGERLFDNR) values (2, '100', 1);"
                           "insert into ARTIKEL (LFDNR, ARTIKELNR, GRUPPELFDNR) values (3, '101', null)"));
    EXPECT_THROW(db.Exec(QStringLiteral("delete from LAGER where LFDNR = 1")), EDatabaseError);
}

TEST(SchemaCheck, EveryDeclaredTableCanBeCreatedOnAnEmptyDatabase)
{
    // Every product and switch at once: the calendar group's keys number
    // their rows from the record-number generator while they are made.
    TSchemaTestDatabase db;
    TSchemaConnection schema(&db.Provider());
    EXPECT_EQ(schema.Connection.GeneratorsUsedByScripts(), QStringList{QStringLiteral("GEN_LFDNR")});
    ASSERT_TRUE(CheckWithConsent(schema.Connection));
    EXPECT_EQ(db.UserTables().size(), 96);
    EXPECT_EQ(db.Value(QStringLiteral("select count(*) from RDB$RELATION_CONSTRAINTS where RDB$CONSTRAINT_NAME in "
                                      "('EVENTITEMS_PK', 'KALENDERZUORD_PK')")).toInt(),
              2);
    EXPECT_EQ(db.Value(QStringLiteral("select count(*) from RDB$GENERATORS where RDB$GENERATOR_NAME = 'GEN_LFDNR'"))
                  .toInt(),
              1);
}

TEST(SchemaCheck, EveryModelOnTheseTablesPreparesAndASecondCheckChangesNothing)
{
    TSchemaTestDatabase db(CompanyDatabaseFile());
    TSchemaConnection schema(&db.Provider());
    ApplyProductRules(schema.Connection, ThisProgram());
    schema.Connection.CheckExistsTables();
    PrepareMetaFieldSize(schema.Meta, schema.Connection); // columns of later versions take no part

    QStringList statements;
    db.Provider().OnSQLExec = [&statements](TZNDBProvider &, QString &sql, bool &) { statements << sql; };
    EXPECT_TRUE(schema.Connection.CheckAllTables()); // no question: nothing to do
    db.Provider().OnSQLExec = nullptr;
    EXPECT_EQ(statements, QStringList());

    int prepared = 0;
    for (int i = 0; i < schema.Connection.Get_ZNQueryCount(); ++i) {
        TZNQuery &query = *schema.Connection.Get_ZNQueries(i);
        bool allThere = true;
        for (const TZNQueryTable &table : query.Tables())
            allThere = allThere && table.TableExists();
        if (!allThere)
            continue;
        SCOPED_TRACE(qPrintable(query.Name));
        try {
            query.PrepareOnServer();
            ++prepared;
        } catch (const Exception &e) {
            ADD_FAILURE() << e.what();
        }
    }
    EXPECT_EQ(prepared, 51); // the models whose tables this program creates
}
