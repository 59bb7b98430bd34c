#include "printing/lllayout.h"

#include "printing/llconsts.h"
#include "printing/llrender.h"

namespace {

constexpr double kTolerance = 0.001; // mm

} // namespace

TLLLayout::TLLLayout(const TLLCompiledProject &compiled, TLLJobValues &values) : FCompiled(compiled), FValues(values)
{
}

TLLJobScope TLLLayout::Scope(TLLJobScope::TPlace place) const
{
    return TLLJobScope(FValues, place, qMax(1, PageNumber()), FTableEnded);
}

void TLLLayout::StartPage(bool following)
{
    TLLPage page;
    page.WidthMm = Project().Page.PrintWidthMm();
    page.HeightMm = Project().Page.PrintHeightMm();
    FPages.push_back(page);
    FPageOpen = true;
    FFollowing = following;
    FRowsOnPage = 0;
    FLabelsOnSheet = 0;
    if (!Project().IsList())
        return; // labels and cards draw per label
    DrawPageObjects(QPointF());
    if (const TLLObject *table = Project().TableObject()) {
        FY = following && table->Table.FollowingTopMm > 0 ? table->Table.FollowingTopMm : table->RectMm.top();
        FY += DrawLines(table->Table.Header, TLLJobScope::TableHeaderFooter);
    }
}

void TLLLayout::ClosePage()
{
    if (!FPageOpen)
        return;
    if (const TLLObject *table = Project().TableObject(); table && Project().IsList())
        FY += DrawLines(table->Table.Footer, TLLJobScope::TableHeaderFooter);
    FPageOpen = false;
}

void TLLLayout::DrawPageObjects(const QPointF &offset)
{
    const TLLJobScope scope = Scope(TLLJobScope::PageObject);
    const bool firstOfRecord = Project().IsList() ? !FFollowing : FPages.size() == 1;
    for (const TLLObject &object : Project().Objects) {
        if (object.Layer == TLLLayer::First && !firstOfRecord)
            continue;
        if (object.Layer == TLLLayer::Following && firstOfRecord)
            continue;
        RenderLLObject(object, FCompiled, scope, offset, FPages.back());
    }
}

double TLLLayout::DrawLines(const std::vector<TLLTableLine> &lines, TLLJobScope::TPlace place)
{
    const TLLObject *table = Project().TableObject();
    const TLLJobScope scope = Scope(place);
    double height = 0;
    for (const TLLTableLine &line : lines)
        if (LLConditionHolds(line.Condition, FCompiled, scope))
            height += RenderLLTableLine(line, FCompiled, scope, QPointF(table->RectMm.left(), FY + height),
                                        FPages.back());
    return height;
}

double TLLLayout::LinesHeight(const std::vector<TLLTableLine> &lines, TLLJobScope::TPlace place) const
{
    const TLLJobScope scope = Scope(place);
    double height = 0;
    for (const TLLTableLine &line : lines)
        if (LLConditionHolds(line.Condition, FCompiled, scope))
            height += LLTableLineHeight(line, FCompiled, scope);
    return height;
}

double TLLLayout::FooterRoom() const
{
    // Kept whatever the lines' conditions will say when the page closes.
    double height = 0;
    for (const TLLTableLine &line : Project().TableObject()->Table.Footer)
        height += line.Height();
    return height;
}

double TLLLayout::TableBottom() const
{
    return Project().TableObject()->RectMm.bottom();
}

int TLLLayout::Print()
{
    if (!Project().IsList())
        return PrintLabel();
    const bool following = FBreakPending;
    FBreakPending = false;
    ClosePage();
    if (!following) {
        FValues.ClearCarryOver();
        FTableEnded = false;
    }
    StartPage(following);
    return LL_OK;
}

int TLLLayout::PrintFields()
{
    if (!FPageOpen)
        Print();
    if (FBreakPending)
        return LL_WRN_REPEAT_DATA;
    FTableEnded = false;
    const double height = LinesHeight(Project().TableObject()->Table.Data, TLLJobScope::TableRow);
    if (FRowsOnPage > 0 && FY + height + FooterRoom() > TableBottom() + kTolerance) {
        FBreakPending = true;
        return LL_WRN_REPEAT_DATA;
    }
    FY += DrawLines(Project().TableObject()->Table.Data, TLLJobScope::TableRow);
    ++FRowsOnPage;
    FValues.SnapshotCarryOver();
    return LL_OK;
}

int TLLLayout::PrintFieldsEnd()
{
    if (!FPageOpen)
        Print();
    const std::vector<TLLTableLine> &end = Project().TableObject()->Table.End;
    const double height = LinesHeight(end, TLLJobScope::TableRow);
    const bool freshPage = FFollowing && FRowsOnPage == 0;
    if (!freshPage && FY + height + FooterRoom() > TableBottom() + kTolerance) {
        ClosePage();
        FBreakPending = false;
        StartPage(true);
        return LL_WRN_REPEAT_DATA;
    }
    FY += DrawLines(end, TLLJobScope::TableRow);
    FTableEnded = true;
    return LL_OK;
}

int TLLLayout::PrintLabel()
{
    const TLLLabelGrid &grid = Project().Labels;
    if (FPageOpen && FLabelsOnSheet >= grid.PerSheet()) {
        ClosePage(); // the label goes on the next sheet, with the next Print
        return LL_WRN_REPEAT_DATA;
    }
    if (!FPageOpen)
        StartPage(false);
    const int column = FLabelsOnSheet % qMax(1, grid.Columns);
    const int row = FLabelsOnSheet / qMax(1, grid.Columns);
    const QPointF offset(grid.OffsetLeftMm + column * (grid.WidthMm + grid.GapHorizontalMm),
                         grid.OffsetTopMm + row * (grid.HeightMm + grid.GapVerticalMm));
    DrawPageObjects(offset);
    ++FLabelsOnSheet;
    return LL_OK;
}

void TLLLayout::Finish()
{
    ClosePage();
}
