// Grid layout strings: the lines word for word, round trips, and stored
// layouts that no longer fit the design.

#include "base/stringlist.h"
#include "forms/zngridlayout.h"

#include <gtest/gtest.h>

namespace {

// The field name is the column name without its first three letters, in upper case, so colNummer
// is bound to NUMMER.
TGridColumn LayoutColumn(const QString &name, int width)
{
    TGridColumn column;
    column.Name = name;
    column.FieldName = name.mid(3).toUpper();
    column.Width = width;
    return column;
}

// Each call builds a new view in the designed order and widths, so a test can alter one copy as
// the user's layout and load the saved lines into an untouched one.
TGridView ArticleView()
{
    TGridView view;
    view.Name = QStringLiteral("tvArtikel");
    view.Columns = {LayoutColumn(QStringLiteral("colNummer"), 80), LayoutColumn(QStringLiteral("colName"), 200),
                    LayoutColumn(QStringLiteral("colPreis"), 60)};
    return view;
}

QStringList Lines(const TStringList &list)
{
    return list.ToQStringList();
}

TStringList Stored(const QStringList &lines)
{
    return TStringList(lines);
}

// The group line names a column by its position: colPreis stands at position 2 and has GroupIndex
// 0, which gives GroupColumns0=2. The single ShowGrid line covers both kinds of grid lines; it
// stays J with only the vertical ones off and turns N when both are off.
TEST(GridLayout, ViewGridLinesWordForWordWithCardViewCountingAndTheSecondTableViewPrefixed)
{
    TCXGridDesign grid;
    grid.ShowHyperLink = true;
    TGridView first = ArticleView();
    first.Columns[1].SortOrder = TGridSortOrder::Descending;
    first.Columns[1].SortIndex = 0;
    first.Columns[2].GroupIndex = 0;
    first.VertLines = false;
    TGridView card;
    // The card view writes no lines of its own but still takes number 1, so the banded view after
    // it is prefixed V2 and not V1.
    card.Kind = TGridViewKind::CardView;
    card.Columns = {LayoutColumn(QStringLiteral("colKarte"), 10)};
    TGridView banded;
    banded.Kind = TGridViewKind::BandedTableView;
    banded.HorzLines = banded.VertLines = false;
    banded.ShowGroupPanel = true;
    // Filter bytes are stored as Base64 text, so abc becomes YWJj.
    banded.Filter = QByteArray("abc");
    banded.Columns = {LayoutColumn(QStringLiteral("colBand"), 33)};
    banded.Columns[0].BandIndex = 1;
    // In a banded view the Index line carries the position within the band. The only column
    // therefore saves Index=2 although it is first in the vector.
    banded.Columns[0].BandPosition = 2;
    grid.Views = {first, card, banded};

    TStringList lines;
    SaveCXGridToStrings(grid, lines);
    EXPECT_EQ(Lines(lines),
              (QStringList{"ShowHyperLink=J", "ShowGrid=J", "ShowGroupPanel=N",
                           "colNummer.Index=0", "colNummer.Width=80", "colNummer.Sorted=0", "colNummer.SortIndex=-1",
                           "colName.Index=1", "colName.Width=200", "colName.Sorted=2", "colName.SortIndex=0",
                           "colPreis.Index=2", "colPreis.Width=60", "colPreis.Sorted=0", "colPreis.SortIndex=-1",
                           "GroupColumnCount=1", "GroupColumns0=2",
                           "V2.ShowGrid=N", "V2.ShowGroupPanel=J", "V2.Filter=YWJj", "V2.FilterActive=N",
                           "V2.colBand.Index=2", "V2.colBand.BandIndex=1", "V2.colBand.Width=33",
                           "V2.colBand.Sorted=0", "V2.colBand.SortIndex=-1",
                           "V2.GroupColumnCount=0"}));

    TCXGridDesign empty;
    // The list still holds the lines of the first grid here. Saving a grid without views must
    // leave it empty, so a save replaces old content and does not append to it.
    SaveCXGridToStrings(empty, lines);
    EXPECT_TRUE(lines.IsEmpty());
}

// The saved lines are loaded into a view in the designed order, so the columns have to be matched
// by name before they can be moved to their stored positions. Saving once more must give identical
// lines, otherwise a layout would drift each time a window is opened and closed.
TEST(GridLayout, ViewGridRoundTripRestoresOrderWidthsSortAndGroupingAndGivesTheSameLines)
{
    TCXGridDesign user;
    user.Views = {ArticleView()};
    TGridView &view = user.Views[0];
    std::swap(view.Columns[0], view.Columns[2]); // third column moved to the front
    view.Columns[1].Width = 150;
    view.Columns[1].SortOrder = TGridSortOrder::Ascending;
    view.Columns[1].SortIndex = 0;
    // After the swap index 2 is colNummer, so the user groups by the column that was designed
    // first.
    view.Columns[2].GroupIndex = 0;
    view.ShowGroupPanel = true;
    TStringList saved;
    SaveCXGridToStrings(user, saved);

    TCXGridDesign reopened;
    reopened.Views = {ArticleView()};
    LoadCXGridFromStrings(reopened, saved);
    const TGridView &loaded = reopened.Views[0];
    EXPECT_EQ(loaded.Columns[0].Name, QStringLiteral("colPreis"));
    EXPECT_EQ(loaded.Columns[1].Width, 150);
    EXPECT_EQ(loaded.Columns[1].SortOrder, TGridSortOrder::Ascending);
    EXPECT_EQ(loaded.Columns[2].GroupIndex, 0);
    EXPECT_TRUE(loaded.ShowGroupPanel);
    EXPECT_FALSE(loaded.ColumnFiltering);
    TStringList again;
    SaveCXGridToStrings(reopened, again);
    EXPECT_EQ(Lines(again), Lines(saved));
}

// A line that cannot be used must not stop the lines around it from taking effect:
// colName.Width=90 is applied although the width before it is no number. Order and grouping are
// the exception, as they need a position for every designed column.
TEST(GridLayout, ForeignAndOutdatedLinesAreIgnoredLineByLine)
{
    TCXGridDesign grid;
    grid.Views = {ArticleView()};
    grid.Views[0].Filter = QByteArray("design");
    // Set to true beforehand so that the lower-case j is seen to switch the option off; only an
    // upper-case J counts as yes.
    grid.ShowHyperLink = true;
    // Lower-case yes, unknown names, no numbers, a vanished column, a filter
    // stream of another client, and no lines at all for colPreis.
    LoadCXGridFromStrings(grid, Stored({"ShowHyperLink=j", "ShowGrid=j", "Unbekannt=5", "colNummer.Index=1",
                                        "colNummer.Width=breit", "colName.Index=0", "colName.Width=90",
                                        "colWeg.Index=0", "Filter=AAAA", "FilterActive=J",
                                        "GroupColumnCount=1", "GroupColumns0=0"}));
    const TGridView &view = grid.Views[0];
    EXPECT_FALSE(grid.ShowHyperLink);
    EXPECT_FALSE(view.HorzLines || view.VertLines);
    EXPECT_EQ(view.Filter, QByteArray("design"));
    // A column without a stored position keeps the designed order and grouping.
    EXPECT_EQ(view.Columns[0].Name, QStringLiteral("colNummer"));
    // Without a usable stored width a column ends up one wider than designed: 80 becomes 81
    // because breit is no number, and colPreis with no width line goes from 60 to 61. The stored
    // 90 is taken as it is.
    EXPECT_EQ(view.Columns[0].Width, 81);
    EXPECT_EQ(view.Columns[1].Width, 90);
    EXPECT_EQ(view.Columns[2].Width, 61);
    // GroupColumns0=0 names an existing column, yet it is dropped together with the order because
    // colPreis has no stored position.
    EXPECT_TRUE(view.GroupedColumns().empty());

    // All positioned, but a stored group position names no column: skipped.
    TCXGridDesign shrunk;
    shrunk.Views = {ArticleView()};
    // With three columns the position 7 matches nothing, while the entry after it is still read
    // and groups colName at position 1.
    LoadCXGridFromStrings(shrunk, Stored({"colNummer.Index=0", "colName.Index=1", "colPreis.Index=2",
                                          "GroupColumnCount=2", "GroupColumns0=7", "GroupColumns1=1"}));
    EXPECT_EQ(shrunk.Views[0].GroupedColumns(), std::vector<int>{1});
}

// Here descending is written as 1, where the view grid writes 2, and there are no SortIndex lines.
// The same stored number thus means a different direction depending on the kind of grid, so lines
// of one kind must not be loaded into the other.
TEST(GridLayout, PlainGridAndTreeNumberTheSortTheOtherWayAndTheCacheSparesUnchangedLayouts)
{
    TDXGridDesign grid;
    grid.View = ArticleView();
    grid.View.Columns[0].SortOrder = TGridSortOrder::Descending;
    grid.View.Columns[1].GroupIndex = 0;
    TStringList lines;
    SaveDXGridToStrings(grid, lines);
    EXPECT_EQ(Lines(lines), (QStringList{"ShowGrid=J", "ShowPreviewGrid=J", "ShowGroupPanel=N",
                                         "colNummer.Index=0", "colNummer.Width=80", "colNummer.Sorted=1",
                                         "colName.Index=1", "colName.Width=200", "colName.Sorted=0",
                                         "colPreis.Index=2", "colPreis.Width=60", "colPreis.Sorted=0",
                                         "GroupColumnCount=1", "GroupColumns0=1"}));

    TDXGridDesign reopened;
    reopened.View = ArticleView();
    // Nothing has been loaded yet, so there are no cached values to compare with and the layout
    // counts as changed.
    EXPECT_FALSE(reopened.SameCacheValues());
    LoadDXGridFromStrings(reopened, lines);
    EXPECT_EQ(reopened.View.Columns[0].SortOrder, TGridSortOrder::Descending);
    EXPECT_EQ(reopened.View.GroupedColumns(), std::vector<int>{1});
    EXPECT_TRUE(reopened.SameCacheValues());
    // Loading remembered the values just applied; a single width that differs from them is enough
    // to make the comparison fail.
    reopened.View.Columns[2].Width += 10;
    EXPECT_FALSE(reopened.SameCacheValues());

    // A layout missing a column's position drops the cache.
    LoadDXGridFromStrings(reopened, Stored({"colNummer.Index=0"}));
    EXPECT_FALSE(reopened.Cache.has_value());

    TStringList tree;
    // The tree gets the same design, including the grouped colName, but writes neither the group
    // panel line nor any group column lines.
    SaveDXTreeToStrings(grid, tree);
    EXPECT_EQ(Lines(tree), (QStringList{"ShowGrid=J", "ShowPreviewGrid=J", "colNummer.Index=0", "colNummer.Width=80",
                                        "colNummer.Sorted=1", "colName.Index=1", "colName.Width=200",
                                        "colName.Sorted=0", "colPreis.Index=2", "colPreis.Width=60",
                                        "colPreis.Sorted=0"}));
    // 1 reads as ascending in a view grid.
    TCXGridDesign view;
    view.Views = {ArticleView()};
    LoadCXGridFromStrings(view, Stored({"colNummer.Sorted=1"}));
    EXPECT_EQ(view.Views[0].Columns[0].SortOrder, TGridSortOrder::Ascending);
}

} // namespace
