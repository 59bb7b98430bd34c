/*
 * Widens the columns of a grid whose footer or group texts need more room than they have. For each
 * visible column it takes the larger of the footer text's width and the widest group row text,
 * measured in the fonts of the widgets that draw them, and resizes the section only when that
 * exceeds its present size. The grouping decides whether the tree's header or the table's is
 * changed.
 */
#include "forms/zngridsumwidths.h"

#include "forms/zngridbasefra.h"
#include "forms/zngridfooter.h"
#include "forms/zngridgroupmodel.h"
#include "forms/zngridview.h"

#include <QHeaderView>
#include <QStyle>
#include <QTableView>
#include <QTreeView>
#include <algorithm>

namespace {

// The room the footer bar leaves around a cell's text (its frame and margins).
constexpr int kFooterMargins = 8;

// The room an item view's cell leaves around its text.
int CellMargins(const QAbstractItemView &view)
{
    // The style's margin plus one pixel on both sides, and one more: a margin of 2 gives 2 * (2 +
    // 1) + 1 = 7.
    return 2 * (view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1) + 1;
}

int GroupRowsWidth(TfraGridBase &frame, int column)
{
    const QTreeView &tree = *frame.GroupTree();
    const QFontMetrics metrics = tree.fontMetrics();
    const bool treeColumn = column == tree.treePosition();
    int width = 0;
    for (const auto &[text, level] : frame.GroupModel().GroupTexts(column)) {
        // Only the tree column is indented. With an indentation of 20 and a decorated root, a
        // group at level 1 starts at 20 * (1 + 1) = 40 pixels; without the decoration it starts at
        // 20.
        const int indent = treeColumn ? tree.indentation() * (level + (tree.rootIsDecorated() ? 1 : 0)) : 0;
        width = std::max(width, indent + metrics.horizontalAdvance(text) + CellMargins(tree));
    }
    return width;
}

} // namespace

void WidenColumnsForSums(TfraGridBase &frame)
{
    const TGridView *view = frame.View();
    if (!view)
        return;
    const bool grouped = frame.GroupModel().Active();
    QHeaderView *header = grouped ? frame.GroupTree()->header() : frame.GridControl()->horizontalHeader();
    // Bounded by both counts, as the design and the header need not hold the same number of
    // columns.
    for (int column = 0; column < int(view->Columns.size()) && column < header->count(); ++column) {
        if (header->isSectionHidden(column))
            continue;
        int needed = 0;
        if (view->ShowFooter && view->Columns[size_t(column)].FooterSum)
            needed = frame.FooterBar()->fontMetrics().horizontalAdvance(frame.FooterBar()->CellText(column))
                     + kFooterMargins;
        if (grouped)
            needed = std::max(needed, GroupRowsWidth(frame, column));
        if (needed > header->sectionSize(column))
            header->resizeSection(column, needed);
    }
}
