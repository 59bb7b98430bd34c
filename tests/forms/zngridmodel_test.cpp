// The grid model over a dataset: fetching on demand, painting without moving,
// exact footer sums and the incremental search.

#include "base/bcd.h"
#include "db/memorydataset.h"
#include "forms/zngridmodel.h"

#include <gtest/gtest.h>

namespace {

// The columns are added in the order of the field definitions, so column 1 is NAME and column 2 is
// BETRAG in all tests below.
class GridModel : public ::testing::Test {
protected:
    void SetUp() override
    {
        Rows.SetFieldDefs({{QStringLiteral("LFDNR"), TFieldType::ftInteger},
                           {QStringLiteral("NAME"), TFieldType::ftString, 40},
                           {QStringLiteral("BETRAG"), TFieldType::ftFMTBcd, 2, 15}});
        View.Name = QStringLiteral("tvListe");
        for (const char *name : {"LFDNR", "NAME", "BETRAG"}) {
            TGridColumn column;
            column.Name = QStringLiteral("col") + QString::fromLatin1(name);
            column.FieldName = QString::fromLatin1(name);
            View.Columns.push_back(column);
        }
        Model.SetView(&View);
    }
    // Records are numbered from 1 while model rows count from 0, so row 7 shows Name 8.
    void Fill(int count)
    {
        for (int i = 1; i <= count; ++i)
            Rows.AddRow({i, QStringLiteral("Name %1").arg(i), QVariant::fromValue(TBcd(i))});
    }

    // The model is given the addresses of the dataset and the view. Members are destroyed in
    // reverse order, so declaring the model last makes it go first, while both still exist.
    TMemoryDataSet Rows;
    TGridView View;
    TZNGridModel Model;
};

TEST_F(GridModel, GridModeShowsTheFirstPacketAndFetchesMoreOnDemandWhileHoldingAllFetchesEverything)
{
    Fill(1000);
    Rows.SetPacketRecords(50);
    Rows.Open();
    Model.SetDataSet(&Rows);
    EXPECT_EQ(Model.rowCount(), 50);
    EXPECT_TRUE(Model.canFetchMore(QModelIndex()));
    Model.fetchMore(QModelIndex());
    EXPECT_EQ(Model.rowCount(), 100);
    // Moving the dataset past what was fetched shows the new rows too.
    Rows.SetRecNo(130);
    EXPECT_EQ(Model.rowCount(), 150);
    // Painting reads rows without moving the dataset.
    EXPECT_EQ(Model.data(Model.index(7, 1)).toString(), QStringLiteral("Name 8"));
    EXPECT_EQ(Rows.RecNo(), 130);
    Model.SetHoldAllRows(true);
    EXPECT_EQ(Model.rowCount(), 1000);
    EXPECT_FALSE(Model.canFetchMore(QModelIndex()));
}

// In binary floating point 0.1 plus 0.2 is not equal to 0.3, so the comparison holds only when the
// sum is kept in decimal. The row with the null amount is left out of the count as well, which
// gives 2 and not 3.
TEST_F(GridModel, FooterSumsAreExactSkipNullsAndKnowNoFifteenDigitCeiling)
{
    Rows.AddRow({1, QStringLiteral("a"), QVariant::fromValue(TBcd::Parse(QStringLiteral("0.1")))});
    Rows.AddRow({2, QStringLiteral("b"), QVariant()});
    Rows.AddRow({3, QStringLiteral("c"), QVariant::fromValue(TBcd::Parse(QStringLiteral("0.2")))});
    Rows.Open();
    Model.SetDataSet(&Rows);
    TGridFooterSum sum = Model.FooterSum(2);
    EXPECT_EQ(sum.Sum, TBcd::Parse(QStringLiteral("0.3")));
    EXPECT_EQ(sum.Count, 2);
    EXPECT_EQ(sum.Text(2), QStringLiteral("0,30"));

    // The rows are exchanged while the dataset is closed, and the model is not bound again; the
    // next sum must come from the new rows alone.
    Rows.Close();
    Rows.ClearRows();
    // Each amount has 15 digits and their sum has 16, one more than a sum limited to 15 digits
    // could hold exactly.
    Rows.AddRow({1, QStringLiteral("a"), QVariant::fromValue(TBcd::Parse(QStringLiteral("9999999999999.99")))});
    Rows.AddRow({2, QStringLiteral("b"), QVariant::fromValue(TBcd::Parse(QStringLiteral("9999999999999.99")))});
    Rows.Open();
    EXPECT_EQ(Model.FooterSum(2).Sum, TBcd::Parse(QStringLiteral("19999999999999.98")));

    // An addition that fails shows an error mark, not a short total.
    TGridFooterSum failed;
    failed.Failed = true;
    EXPECT_EQ(failed.Text(2), QStringLiteral("#Fehler"));
}

TEST_F(GridModel, IncrementalSearchTrimsIgnoresCaseMatchesPrefixesAndWrapsOnce)
{
    Rows.AddRow({1, QStringLiteral("  müller"), QVariant()});
    Rows.AddRow({2, QStringLiteral("Meier"), QVariant()});
    Rows.AddRow({3, QStringLiteral("Schulz"), QVariant()});
    Rows.Open();
    Model.SetDataSet(&Rows);
    EXPECT_EQ(Model.FindText(1, QStringLiteral("MÜL"), 0, 0), 0);
    EXPECT_EQ(Model.FindText(1, QStringLiteral("me"), 2, 2), 1); // from the last row on: wraps
    EXPECT_EQ(Model.FindText(1, QStringLiteral("schulz"), 2, 2), -1); // stops at the start
    // The search starts at Meier, passes Schulz, wraps and finds the first row, whose leading
    // blanks are ignored.
    EXPECT_EQ(Model.FindText(1, QStringLiteral("mü"), 1, 1), 0);
    EXPECT_EQ(Model.FindText(1, QString(), 0, 0), -1);
}

// Sorting rearranges only the rows of the view. The amounts 1 to 5 in descending order put record
// 1 in the last row, row 4, and record 2 in row 3.
TEST_F(GridModel, HoldingAllRowsSortsInMemoryWithoutMovingTheDataset)
{
    Fill(5);
    Rows.Open();
    Model.SetHoldAllRows(true);
    Model.SetDataSet(&Rows);
    Rows.SetRecNo(2);
    Model.SortLocally(2, TGridSortOrder::Descending);
    EXPECT_EQ(Model.Text(0, 1), QStringLiteral("Name 5"));
    EXPECT_EQ(Model.RowLfdnr(4), 1);
    // RecNo counts from 1 and ViewRow takes a dataset row from 0. The dataset still stands on
    // record 2, so row 1 is asked for and found at view row 3.
    EXPECT_EQ(Model.ViewRow(Rows.RecNo() - 1), 3);
    // Sorting by None brings back the order of the dataset.
    Model.SortLocally(2, TGridSortOrder::None);
    EXPECT_EQ(Model.Text(0, 1), QStringLiteral("Name 1"));
}

} // namespace
