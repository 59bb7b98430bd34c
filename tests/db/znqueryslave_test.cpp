// The per-object SQL builder without a database: filter assembly, the text
// search kinds and the sort order.

#include "base/assertion.h"
#include "db/memorydataset.h"
#include "db/znqueryinternalfields.h"
#include "db/znqueryslave.h"

#include <gtest/gtest.h>

// Drives the slave without a connection, so what gets checked is the text it assembles and the
// parameter values it produces. Filter calls collect conditions in PendingWhere and GenFilter
// copies them to Where, which a later DeleteFilter leaves alone. The filter kind decides where the
// wildcards stand, either in the SQL text or in the bound value. For sorting, dataset fields are
// traced back to columns through the model's field identifiers, which the test generates with
// GenFieldIDs before it calls OrderBy.
TEST(ZNQuerySlave, FilterAssembly)
{
    TZNQuerySlave slave;
    slave.AddAndFilter(QString()); // an empty condition changes nothing
    EXPECT_EQ(slave.PendingWhere, "");
    slave.AddFilter(QStringLiteral("ADR"), QStringLiteral("LFDNR"));
    slave.AddAndFilter(QString());
    slave.AddFilter(QStringLiteral("ADR"), QStringLiteral("KUNDE"), QStringLiteral("KD"));
    slave.AddAndTabFilter(QStringLiteral("ADR"), QStringLiteral("GEAENDERTAM"), QStringLiteral(">=:GEAENDERTAMVON"));
    EXPECT_EQ(slave.PendingWhere, "ADR.LFDNR=:LFDNR and ADR.KUNDE=:KD and ADR.GEAENDERTAM>=:GEAENDERTAMVON");
    EXPECT_EQ(slave.Where, "");
    slave.GenFilter();
    EXPECT_EQ(slave.Where, slave.PendingWhere);
    slave.DeleteFilter();
    EXPECT_EQ(slave.PendingWhere, "");
    EXPECT_FALSE(slave.Where.isEmpty());
}

TEST(ZNQuerySlave, FilterKindsShapeLikeAndParameterValue)
{
    struct Case {
        int Kind;
        const char *Like;
        const char *Mode1;
    };
    const Case cases[] = {
        {0, "like (:NAME)", "MÜLLER"},
        {1, "like (:NAME)||'%'", "MÜLLER%"},
        {2, "like '%'||(:NAME)||'%'", "%MÜLLER%"},
        {3, "like '%'||(:NAME)", "%MÜLLER"},
    };
    TZNQuerySlave slave;
    TParams params;
    TParam &name = params.Add(QStringLiteral("NAME"));
    for (const Case &c : cases) {
        // One slave and one parameter serve all four kinds, so each pass has to replace the value
        // left by the one before. In mode 1 the wildcards are part of the value, and kind 2 turns
        // Müller into %MÜLLER%; mode 0 binds just the upper-cased word.
        slave.Set_Filterart(c.Kind);
        EXPECT_EQ(slave.Get_Filterart(), c.Kind);
        EXPECT_EQ(slave.MakeLikeWithParam(QStringLiteral("NAME")), QString::fromUtf8(c.Like)) << c.Kind;
        slave.AddUpperParamVal(params, QStringLiteral("NAME"), QStringLiteral("Müller"), 1);
        EXPECT_EQ(name.AsString(), QString::fromUtf8(c.Mode1)) << c.Kind;
        slave.AddUpperParamVal(params, QStringLiteral("NAME"), QStringLiteral("Müller"), 0);
        EXPECT_EQ(name.AsString(), QStringLiteral("MÜLLER"));
    }
    // Other modes set nothing; another kind is only stored.
    slave.AddUpperParamVal(params, QStringLiteral("NAME"), QStringLiteral("x"), 2);
    EXPECT_EQ(name.AsString(), QStringLiteral("MÜLLER"));
    slave.Set_Filterart(7);
    EXPECT_EQ(slave.Get_Filterart(), 7);
    // Prefix and suffix are still those of kind 3, the last one set in the loop.
    EXPECT_EQ(slave.LikePrefix(), "%");
    EXPECT_EQ(slave.LikeSuffix(), "");
}

TEST(ZNQuerySlave, OrderByModelColumnsAndInternalExpressions)
{
    TZNQuery q;
    TZNQueryTable &pos = q.AddTable(QStringLiteral("AUFPOS"), QStringLiteral("P"));
    pos.AddKeyField(QStringLiteral("LFDNR"));
    pos.AddField(QStringLiteral("BEZEICHNUNG"));
    pos.AddField(QStringLiteral("MENGE"));
    TZNQueryTable &art = q.AddJoin(TZNSelectType::stLeftOuterJoin, QStringLiteral("ARTIKEL"), QStringLiteral("A"),
                                   QStringLiteral("P"), QStringLiteral("ARTIKELLFDNR"), QStringLiteral("A"),
                                   QStringLiteral("LFDNR"));
    // The prefix keeps the two BEZEICHNUNG columns apart: the joined one gets the identifier
    // ARTBEZEICHNUNG, the dataset field name that OrderBy traces back to A.BEZEICHNUNG.
    art.Prefix = QStringLiteral("ART");
    art.AddField(QStringLiteral("BEZEICHNUNG"));
    q.InternalFields().Add(QStringLiteral("SUMME"), znftNumeric, QStringLiteral("coalesce(P.MENGE, 0)*P.PREIS, P.LFDNR"));
    q.InternalFields().Add(QStringLiteral("ANZEIGE"), znftVarchar); // no sort expression
    q.GenFieldIDs();

    TMemoryDataSet data;
    TField &bez = data.AddField<TStringField>("BEZEICHNUNG", 40);
    TField &menge = data.AddField<TFMTBCDField>("MENGE", 2);
    TField &artBez = data.AddField<TStringField>("ARTBEZEICHNUNG", 40);
    TField &summe = data.AddField<TFMTBCDField>("SUMME", 2);
    TField &anzeige = data.AddField<TStringField>("ANZEIGE", 40);

    TZNQuerySlave slave;
    slave.SetZNQuery(&q);
    slave.OrderBy({{&artBez, false}, {&menge, true}}, QString());
    EXPECT_EQ(slave.OrderByText, "A.BEZEICHNUNG,P.MENGE desc");
    // The collation goes to text columns only.
    slave.OrderBy({{&bez, true}, {&menge, false}, {nullptr, false}}, QStringLiteral("DE_DE"));
    // The null field is passed over without leaving a trailing comma, and collate stands before
    // desc, as SQL requires.
    EXPECT_EQ(slave.OrderByText, "P.BEZEICHNUNG collate DE_DE desc,P.MENGE");
    // A descending expression of several columns is descending in each; a
    // function's arguments are no columns of their own.
    slave.OrderBy({{&summe, true}}, QString());
    EXPECT_EQ(slave.OrderByText, "coalesce(P.MENGE, 0)*P.PREIS desc, P.LFDNR desc");
    slave.OrderBy({{&summe, false}, {&anzeige, true}}, QString());
    // ANZEIGE has no sort expression and adds nothing; its descending flag does not spill over to
    // the parts of SUMME.
    EXPECT_EQ(slave.OrderByText, "coalesce(P.MENGE, 0)*P.PREIS, P.LFDNR");

    // The slave forgets a model that goes away.
    {
        TZNQuery shortLived;
        slave.SetZNQuery(&shortLived);
    }
    // The pointer is null rather than dangling once the model is destroyed, and without a model to
    // look fields up in, OrderBy yields an empty text.
    EXPECT_EQ(slave.ZNQuery(), nullptr);
    slave.OrderBy({{&summe, false}}, QString());
    EXPECT_EQ(slave.OrderByText, "");
}

TEST(ZNQuerySlave, GenerateSelectNeedsTheObjectsQuery)
{
    TZNQuerySlave slave;
    try {
        slave.GenerateSelect();
        FAIL();
    } catch (const EAssertionFailed &e) {
        EXPECT_EQ(e.Message(), "GenerateSelect: Keine ZNDBQuery!");
    }
}
