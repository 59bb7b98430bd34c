// Field-size metadata: the declared sizes before a check, and the open
// database's own structure afterwards — a column it lacks leaves every
// statement, a wider column gives its length, a missing table marks its
// columns missing without excluding them.

#include "db/znmetatable.h"
#include "db/znquery.h"
#include "schema/btobjmodell.h"
#include "schema/querymodels.h"
#include "schemasupport/schematestdb.h"

#include <gtest/gtest.h>

TEST(FieldSizeMetadata, DefaultsAreTheDeclaredSizes)
{
    PrepareDefaultFieldSize();
    EXPECT_TRUE(MetaTableExists(QStringLiteral("ARTIKEL")));
    EXPECT_TRUE(MetaTableExists(QStringLiteral("EMAILS")));
    EXPECT_TRUE(MetaFieldExists(QStringLiteral("ARTIKEL"), QStringLiteral("SHOPMETATAGS")));
    EXPECT_EQ(MetaFieldSize(QStringLiteral("ARTIKEL"), QStringLiteral("ARTIKELNR")), 15);
    EXPECT_EQ(MetaFieldSize(QStringLiteral("artikel"), QStringLiteral("bezeichnung")), 40);
    EXPECT_EQ(MetaFieldSize(QStringLiteral("ARTIKEL"), QStringLiteral("MENGENEINHEIT")), 8);
    EXPECT_EQ(MetaFieldSize(QStringLiteral("SETUP"), QStringLiteral("BENUTZERKUERZEL")), 3);
    EXPECT_EQ(MetaFieldSize(QStringLiteral("AUFTRAG"), QStringLiteral("ART")), 1); // char(1)
    EXPECT_EQ(MetaFieldSize(QStringLiteral("AUFTRAG"), QStringLiteral("ORT")), 40);
    EXPECT_EQ(MetaFieldSize(QStringLiteral("ARTIKEL"), QStringLiteral("BEMERKUNG")), 0); // memo
    EXPECT_EQ(MetaFieldSize(QStringLiteral("ARTIKEL"), QStringLiteral("VK1")), 0);

    EXPECT_EQ(MetaTableIndex(QStringLiteral("ARTIKEL")), 0); // declaration order
    EXPECT_EQ(MetaTableIndex(QStringLiteral("MINIQUERYDISPLAY")), 95);
    EXPECT_EQ(MetaFieldIndex(0, QStringLiteral("LFDNR")), 0);
    EXPECT_EQ(MetaTableIndex(QStringLiteral("GIBTSNICHT")), -1);
    EXPECT_EQ(MetaFieldIndex(0, QStringLiteral("GIBTSNICHT")), -1);
    EXPECT_FALSE(MetaFieldExists(QStringLiteral("GIBTSNICHT"), QStringLiteral("LFDNR")));
    EXPECT_EQ(MetaFieldSize(-1, 0), 0);
}

TEST(FieldSizeMetadata, TheOpenDatabaseDecides)
{
    TSchemaTestDatabase db(CompanyDatabaseFile());
    db.Exec(QStringLiteral("alter table ARTIKEL drop SHOPMETATAGS;"
                           "alter table ARTIKEL alter BEZEICHNUNG type varchar(55)"));
    TSchemaConnection schema(&db.Provider());
    PrepareDefaultFieldSize();
    schema.Meta.Open();
    PrepareMetaFieldSize(schema.Meta, schema.Connection);

    // A column the database lacks: missing, ignored in the declaration and in every model.
    EXPECT_TRUE(MetaTableExists(QStringLiteral("ARTIKEL")));
    EXPECT_FALSE(MetaFieldExists(QStringLiteral("ARTIKEL"), QStringLiteral("SHOPMETATAGS")));
    EXPECT_TRUE(MetaFieldExists(QStringLiteral("ARTIKEL"), QStringLiteral("SHOPMETATITLE")));
    EXPECT_TRUE(schema.Connection.FindTable(QStringLiteral("ARTIKEL"))->Fields.Find(QStringLiteral("SHOPMETATAGS"))->Ignore);
    for (const char *name : {"znqArtikel", "znqQArtikel"}) {
        SCOPED_TRACE(name);
        TZNQuery *query = FindQueryModel(schema.Connection, QString::fromLatin1(name));
        ASSERT_TRUE(query);
        query->Generate();
        EXPECT_FALSE(query->FieldsText().contains(QStringLiteral("SHOPMETATAGS")));
        EXPECT_TRUE(query->FieldsText().contains(QStringLiteral("SHOPMETATITLE")));
        EXPECT_FALSE(query->Tables()[0].InsertSQL().contains(QStringLiteral("SHOPMETATAGS")));
        EXPECT_FALSE(query->Tables()[0].UpdateSQL().contains(QStringLiteral("SHOPMETATAGS")));
        EXPECT_FALSE(query->Tables()[0].RefreshSQL().contains(QStringLiteral("SHOPMETATAGS")));
        query->PrepareOnServer(); // and the database accepts what is left
    }

    // A column that is wider in the database gives its own length, for every model that selects it.
    EXPECT_EQ(MetaFieldSize(QStringLiteral("ARTIKEL"), QStringLiteral("BEZEICHNUNG")), 55);
    EXPECT_EQ(MetaFieldSize(QStringLiteral("ARTIKEL"), QStringLiteral("ARTIKELNR")), 15);

    // A table the database lacks: its columns count as missing, but none is excluded.
    EXPECT_FALSE(MetaTableExists(QStringLiteral("EMAILS")));
    EXPECT_FALSE(MetaFieldExists(QStringLiteral("EMAILS"), QStringLiteral("BETREFF")));
    EXPECT_FALSE(schema.Connection.FindTable(QStringLiteral("EMAILS"))->Fields.Find(QStringLiteral("BETREFF"))->Ignore);
    TZNQuery *emails = FindQueryModel(schema.Connection, QStringLiteral("znqEMails"));
    ASSERT_TRUE(emails);
    EXPECT_FALSE(emails->Tables()[0].Fields().Find(QStringLiteral("BETREFF"))->Ignore);
    EXPECT_EQ(MetaFieldSize(QStringLiteral("EMAILS"), QStringLiteral("BETREFF")),
              schema.Connection.FindTable(QStringLiteral("EMAILS"))->Fields.Find(QStringLiteral("BETREFF"))->Size);

    // A column of a later version that this database does not have yet.
    EXPECT_FALSE(MetaFieldExists(QStringLiteral("ATRPOS"), QStringLiteral("ATRPOSRUECKSTANDLFDNR")));
    EXPECT_TRUE(FindQueryModel(schema.Connection, QStringLiteral("znqAtrpos"))
                    ->Tables()[0]
                    .Fields()
                    .Find(QStringLiteral("ATRPOSRUECKSTANDLFDNR"))
                    ->Ignore);
}
