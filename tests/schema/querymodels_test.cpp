// The query models: their number and names, the statements of the article
// EAN model word for word, field IDs numbered on collision, the MARK joins,
// the distinct duplicate check, and the joined tables that are written back.

#include "db/znmetaconnection.h"
#include "db/znquery.h"
#include "db/znqueryinternalfields.h"
#include "schema/querymodels.h"
#include "schema/schemadeclarations.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

// Gives each test its own connection holding the declared tables and the query models built on
// them, so statements generated in one test can't carry over into another. Tests that need SQL
// fetch a model through Generated and then read its statements. The first test walks the models
// straight off Connection and links their fields itself.
struct TModels {
    TModels()
    {
        CreateSchemaTables(Connection);
        CreateQueryModels(Connection);
    }
    // The model with its statements generated.
    TZNQuery &Generated(const char *name)
    {
        // A misspelt or dropped model name ends the test with that name in the message instead of
        // a null dereference. What comes back is a reference to the found model itself, so
        // changing it changes what later lookups in the same test see.
        TZNQuery *query = FindQueryModel(Connection, QString::fromLatin1(name));
        if (!query)
            throw Exception(QStringLiteral("Abfrage %1 fehlt").arg(QLatin1String(name)));
        query->Generate();
        return *query;
    }
    // Declared after the functions but still built before the constructor body runs, so the body
    // can fill it.
    TZNMetaConnection Connection;
};

// Lists the IDs table by table in join order, then in field order, leaving out fields marked as
// not used. The tests rely on that order when they compare positions or cut off the tail, and they
// pass only models that are already generated.
QStringList FieldIDs(const TZNQuery &query)
{
    QStringList ids;
    for (const TZNQueryTable &table : query.Tables())
        for (const TZNQueryField &field : table.Fields())
            if (!field.NotUse())
                ids << field.FieldID();
    return ids;
}

// Collapses each run of whitespace, line breaks included, to one space and trims the ends, so
// expected texts don't depend on how the SQL is wrapped. Commas and missing spaces still have to
// match exactly.
QString Simple(const QString &sql) { return sql.simplified(); }

} // namespace

TEST(QueryModels, NinetyThreeNamedModelsOnDeclaredTables)
{
    TModels models;
    ASSERT_EQ(models.Connection.Get_ZNQueryCount(), DeclaredQueryModelCount);
    QSet<QString> names;
    for (int i = 0; i < models.Connection.Get_ZNQueryCount(); ++i) {
        TZNQuery &query = *models.Connection.Get_ZNQueries(i);
        SCOPED_TRACE(qPrintable(query.Name));
        EXPECT_TRUE(query.Name.startsWith(QStringLiteral("znq")));
        names.insert(query.Name);
        EXPECT_EQ(query.ZNMetaConnection(), &models.Connection);
        // These models were not generated, so the link to the declared columns is made here,
        // before MetaField is asked for below.
        query.LinkTablefields();
        for (const TZNQueryTable &table : query.Tables()) {
            // every field a declared column, and exactly one key per table
            int keys = 0;
            for (const TZNQueryField &field : table.Fields()) {
                EXPECT_TRUE(field.MetaField()) << qPrintable(table.TableName + u'.' + field.FieldName);
                // Adds 1 for each key field, so a table with no key (0) fails the check below just
                // like one with two.
                keys += field.PrimaryKey;
            }
            EXPECT_EQ(keys, 1) << qPrintable(table.TableName);
        }
    }
    // The set drops repeated names, so its size reaches the model count only if all names differ.
    EXPECT_EQ(names.size(), DeclaredQueryModelCount);
    EXPECT_TRUE(names.contains(QStringLiteral("znqAdressen")));
    EXPECT_TRUE(names.contains(QStringLiteral("znqArtEAN")));
    EXPECT_TRUE(names.contains(QStringLiteral("znqEBayVerkaeufe")));
}

TEST(QueryModels, ArticleEanModelWordForWord)
{
    TModels models;
    TZNQuery &query = models.Generated("znqArtEAN");
    // Fields of the main table keep their column names, while joined ones get the alias in front:
    // ART and LFDNR give ARTLFDNR. This keeps the two LFDNR columns apart.
    EXPECT_EQ(FieldIDs(query), QStringList({QStringLiteral("LFDNR"), QStringLiteral("ARTIKELLFDNR"),
                                            QStringLiteral("EAN"), QStringLiteral("ARTLFDNR"),
                                            QStringLiteral("ARTARTIKELNR"), QStringLiteral("ARTBEZEICHNUNG")}));
    ASSERT_EQ(query.InternalFields().Count(), 1);
    EXPECT_EQ(query.InternalFields()[0].FieldName, "clcSTATUS");
    EXPECT_EQ(query.InternalFields()[0].Fieldtype, znftVarchar);
    EXPECT_EQ(query.InternalFields()[0].Size, 20);

    EXPECT_EQ(Simple(query.FieldsText()), "ARTEAN.LFDNR, ARTEAN.ARTIKELLFDNR, ARTEAN.EAN, ART.LFDNR ARTLFDNR, "
                                          "ART.ARTIKELNR ARTARTIKELNR, ART.BEZEICHNUNG ARTBEZEICHNUNG");
    EXPECT_EQ(Simple(query.FromText()), "ARTEAN left outer join ARTIKEL ART on ARTEAN.ARTIKELLFDNR=ART.LFDNR");
    EXPECT_EQ(Simple(query.RefreshSQL()), "select " + Simple(query.FieldsText()) + " from "
                                              + Simple(query.FromText()) + " where ARTEAN.LFDNR=:LFDNR");
    const TZNQueryTable &ean = query.Tables()[0];
    EXPECT_EQ(ean.InsertSQL(), "insert into ARTEAN(LFDNR, ARTIKELLFDNR, EAN) values (:LFDNR, :ARTIKELLFDNR, :EAN)");
    // The key itself is among the assigned columns, so the where clause must find the row by its
    // former value, Old_LFDNR.
    EXPECT_EQ(ean.UpdateSQL(),
              "update ARTEAN set LFDNR=:LFDNR, ARTIKELLFDNR=:ARTIKELLFDNR, EAN=:EAN where LFDNR=:Old_LFDNR");
    EXPECT_EQ(ean.DeleteSQL(), "delete from ARTEAN where LFDNR=:LFDNR");
    // Assigns only the key. With an unchanged key no data changes, but the update still makes the
    // server hold the row for the transaction.
    EXPECT_EQ(ean.LockSQL(), "update ARTEAN set LFDNR=:LFDNR where LFDNR=:Old_LFDNR");
    EXPECT_EQ(ean.RefreshSQL(), "Select LFDNR, ARTIKELLFDNR, EAN from ARTEAN where LFDNR=:LFDNR");
    const TZNQueryTable &article = query.Tables()[1];
    EXPECT_EQ(article.RefreshSQL(), "Select LFDNR, ARTIKELNR, BEZEICHNUNG from ARTIKEL where LFDNR=:LFDNR");
    EXPECT_EQ(article.FillBack, 1); // re-read by ARTEAN.ARTIKELLFDNR
    // The joined article gets no writing statements in this model, unlike the joined tables of
    // znqOffpos below, which have WriteBack set.
    EXPECT_TRUE(article.UpdateSQL().isEmpty());
    EXPECT_TRUE(article.LockSQL().isEmpty());
    EXPECT_TRUE(article.InsertSQL().isEmpty());
}

TEST(QueryModels, FieldIdsNumberedWhereAColumnIsSelectedAgain)
{
    TModels models;
    const QStringList adressen = FieldIDs(models.Generated("znqAdressen"));
    // 131 IDs in all; the last 4 are the MARK columns compared below.
    EXPECT_EQ(adressen.size(), 116 + 9 + 2 + 4);
    EXPECT_TRUE(adressen.contains(QStringLiteral("LFDNR")));
    EXPECT_TRUE(adressen.contains(QStringLiteral("LFDNR_1"))); // the representative's LFDNR
    EXPECT_TRUE(adressen.contains(QStringLiteral("NRZWEITADRESSE")));
    EXPECT_TRUE(adressen.contains(QStringLiteral("LADRLFDNR")));
    EXPECT_TRUE(adressen.contains(QStringLiteral("VERTRETERNR")));
    EXPECT_EQ(adressen.mid(adressen.size() - 4),
              QStringList({QStringLiteral("MARKLFDNR"), QStringLiteral("MARKBENUTZERKUERZEL"),
                           QStringLiteral("MARKMARK"), QStringLiteral("MARKMADRESSENLFDNR")}));

    const QStringList artbuch = FieldIDs(models.Generated("znqArtbuch"));
    // mid(16) runs to the end of the list, so this also fixes the total at 20 IDs. The second and
    // third LFDNR become LFDNR_1 and LFDNR_2.
    EXPECT_EQ(artbuch.mid(16), QStringList({QStringLiteral("LFDNR_1"), QStringLiteral("LAGER"),
                                             QStringLiteral("LFDNR_2"), QStringLiteral("LAGERUMBUCHUNG")}));
    const QStringList preise = FieldIDs(models.Generated("znqArtikelpreise"));
    EXPECT_TRUE(preise.contains(QStringLiteral("LFDNR_1")));
    EXPECT_TRUE(preise.contains(QStringLiteral("AGRPGRUPPE")));

    // Generates the same model a second time; the count of 2 would fail if a repeated run added
    // the internal fields again.
    TZNQuery &adr = models.Generated("znqAdressen");
    ASSERT_EQ(adr.InternalFields().Count(), 2);
    // German, as the columns are declared: the list sorts through their index
    EXPECT_EQ(adr.InternalFields()[0].OrderBy, "K.LAND, K.PLZ, K.ORT");
    EXPECT_TRUE(adr.PrepareOnLoad());
}

TEST(QueryModels, MarkJoinAndTheDistinctDuplicateCheck)
{
    TModels models;
    TZNQuery &artikel = models.Generated("znqArtikel");
    // The user's short name is tested in the on clause, not in a where clause, so articles that
    // this user has not marked stay in the result with empty MARK columns.
    EXPECT_TRUE(Simple(artikel.FromText())
                    .endsWith("left outer join MARK on ART.LFDNR=MARK.MARTIKELLFDNR and "
                              "MARK.BENUTZERKUERZEL=:MARKBENUTZERKUERZEL"));
    EXPECT_TRUE(Simple(artikel.FieldsText()).endsWith("MARK.LFDNR MARKLFDNR, MARK.BENUTZERKUERZEL MARKBENUTZERKUERZEL, "
                                                      "MARK.MARK MARKMARK, MARK.MARTIKELLFDNR MARKMARTIKELLFDNR"));
    // MARK is the last table joined, so it is taken from the end of the list.
    const TZNQueryTable &mark = artikel.Tables()[artikel.Tables().Count() - 1];
    EXPECT_EQ(mark.FillBack, 0);
    EXPECT_TRUE(mark.UpdateSQL().isEmpty());
    EXPECT_TRUE(artikel.Tables()[0].Fields().Find(QStringLiteral("BESTAND"))->VirtualGetSet);
    EXPECT_EQ(artikel.InternalFields().Count(), 9);
    EXPECT_TRUE(artikel.InternalFields().Find(QStringLiteral("clcPLUS2"))->autonull);
    EXPECT_FALSE(artikel.InternalFields().Find(QStringLiteral("clcPLUS"))->autonull);
    EXPECT_EQ(artikel.InternalFields().Find(QStringLiteral("clcVERFUEGBAR"))->Verwendungszweck, vzBTKVMenge);

    TZNQuery &dubletten = models.Generated("znqAdressenDubletten");
    EXPECT_TRUE(dubletten.Distinct);
    EXPECT_EQ(Simple(dubletten.FromText()), "ADRESSEN A,ADRESSEN B");
    // Nothing is selected from B, so an address that pairs with several others yields identical
    // rows, which distinct reduces to one.
    EXPECT_FALSE(Simple(dubletten.FieldsText()).contains(QStringLiteral("B.")));
}

TEST(QueryModels, OpenItemWritesBackItsDocumentAndAddress)
{
    TModels models;
    TZNQuery &offpos = models.Generated("znqOffpos");
    // Stops here if the table count is off, because the lines below index the tables by position.
    ASSERT_EQ(offpos.Tables().Count(), 4);
    const TZNQueryTable &document = offpos.Tables()[1];
    const TZNQueryTable &address = offpos.Tables()[2];
    EXPECT_EQ(document.Aliasname, "ATR");
    EXPECT_TRUE(document.WriteBack);
    EXPECT_TRUE(address.WriteBack);
    EXPECT_TRUE(Simple(document.UpdateSQL()).startsWith("update AUFTRAG set LFDNR=:LFDNR, AUFTRAGNR=:AUFTRAGNR, "));
    EXPECT_TRUE(Simple(document.UpdateSQL()).endsWith(" where LFDNR=:Old_LFDNR"));
    EXPECT_EQ(document.LockSQL(), "update AUFTRAG set LFDNR=:LFDNR where LFDNR=:Old_LFDNR");
    // Writing back covers changing and locking the existing document row; this model neither
    // creates nor deletes one.
    EXPECT_TRUE(document.InsertSQL().isEmpty());
    EXPECT_TRUE(document.DeleteSQL().isEmpty());
    EXPECT_TRUE(Simple(address.UpdateSQL()).startsWith("update ADRESSEN set LFDNR=:LFDNR, NR=:NR, ART=:ART, "));
    EXPECT_EQ(offpos.Tables()[0].DeleteSQL(), "delete from OFFPOS where LFDNR=:LFDNR");
    // the update of the document names exactly the columns the model selects from it
    EXPECT_EQ(document.UpdateSQL().count(QStringLiteral("=:")), document.Fields().ActiveCount() + 1);

    const TZNQueryInternalField *status = offpos.InternalFields().Find(QStringLiteral("clcSTATUS"));
    ASSERT_TRUE(status);
    EXPECT_EQ(status->Fieldtype, znftInteger);
    EXPECT_EQ(status->Displaylabel, "Status");
    // shows the document's or the address's town in full
    EXPECT_EQ(offpos.InternalFields().Find(QStringLiteral("clcORT"))->Size, 40);

    TZNQuery &lagerBestand = models.Generated("znqLagerBestand");
    EXPECT_EQ(Simple(lagerBestand.FromText()),
              "LAGERBESTAND left outer join ARTIKEL ART on LAGERBESTAND.ARTIKELLFDNR=ART.LFDNR "
              "left outer join LAGER LGR on LAGERBESTAND.LAGERLFDNR=LGR.LFDNR");
    EXPECT_EQ(lagerBestand.Tables()[2].RefreshSQL(), "Select LFDNR, LAGER from LAGER where LFDNR=:LFDNR");

    TZNQuery &kunArt = models.Generated("znqKunArt");
    // A plain join, not an outer one: positions without a matching document drop out of the
    // result.
    EXPECT_EQ(Simple(kunArt.FromText()), "ATRPOS join AUFTRAG ATR on ATRPOS.AUFTRAGLFDNR=ATR.LFDNR");

    TZNQuery &grZuordAdr = models.Generated("znqGrZuordAdr");
    // A joined table is written back here too, so it must have an update statement of its own.
    EXPECT_TRUE(grZuordAdr.Tables()[1].WriteBack);
    EXPECT_FALSE(grZuordAdr.Tables()[1].UpdateSQL().isEmpty());
}
