/*
 * Places page objects and table lines in millimetres and collects them in FPages as display items.
 * For a list, StartPage draws the page objects first, then the table header, and leaves in FY the
 * height where rows begin. Rows are laid out as blocks that wait in FPending until PlacePending
 * draws them; a block that needs another page stays queued for the repeated call. ClosePage adds
 * the footer lines, which must happen before ResolveTotalPages fills in the page count. Labels use
 * the same page objects but step through a grid instead of a table.
 */
#include "printing/lllayout.h"

#include "base/diagnosissink.h"
#include "printing/llconsts.h"
#include "printing/lldesignobjects.h"

namespace {

// Slack for sums of doubles, so that a block of 20.0004 mm still fits a room of 20 mm.
constexpr double kTolerance = 0.001; // mm
constexpr double kUnlimited = 1e9;   // mm

// Ranges that merely touch do not overlap: 10 to 50 and 50 to 90 give false, as 50 is not above
// 50.001.
bool Overlaps(double left1, double right1, double left2, double right2)
{
    return left1 < right2 - kTolerance && right1 > left2 + kTolerance;
}

QString ObjectName(const TLLObject &object)
{
    return object.Name.isEmpty() ? LLObjectKindName(object.Kind) : object.Name;
}

} // namespace

// Counts what is still to be drawn, so a block split over pages shrinks with each part and is
// measured anew against the room of the next page.
double TLLLayout::TBlock::RemainingMm() const
{
    double height = 0;
    for (const TLLLineBlock &line : Lines)
        if (!line.Complete())
            height += line.RemainingMm();
    return height;
}

TLLLayout::TLLLayout(const TLLCompiledProject &compiled, TLLJobValues &values)
    : FCompiled(compiled), FValues(values), FArea(compiled.Project().Page.PrintableMm())
{
}

// A page of 0 stands for the current page of the record. The scope gets a pointer to FErrorText,
// which is mutable so that the const methods that lay out or measure can report a faulty
// expression too.
TLLJobScope TLLLayout::Scope(TLLJobScope::TPlace place, int page) const
{
    return TLLJobScope(FValues, place, page > 0 ? page : RecordPage(), FTableEnded, &FErrorText);
}

// FRecordFirstPage is the index of the record's first page: with 5 pages begun and an index of 3
// this is page 2. The lower bound of 1 covers calls made before a page exists.
int TLLLayout::RecordPage() const
{
    return qMax(1, PageNumber() - int(FRecordFirstPage));
}

// Replaces only the answer; what the call drew stays on the page. No method here empties
// FErrorText, so an error found while drawing a header or footer is still reported by the call
// that closed or opened the page.
int TLLLayout::Checked(int result) const
{
    return FErrorText.isEmpty() ? result : LL_ERR_EXPRESSION;
}

void TLLLayout::Log(QSet<const TLLObject *> &logged, const TLLObject &object, const QString &text)
{
    if (logged.contains(&object))
        return;
    logged.insert(&object);
    WriteDiagnosis(QStringLiteral("ListLabel"), text.arg(ObjectName(object)));
}

// ---- pages and their objects -----------------------------------------------------------------------

void TLLLayout::StartPage(bool following)
{
    // The page is added before anything is drawn, because the scopes take their page number from
    // the size of FPages and the drawing goes to FPages.back().
    TLLPage page;
    page.WidthMm = Project().Page.PrintWidthMm();
    page.HeightMm = Project().Page.PrintHeightMm();
    FPages.push_back(page);
    FPageOpen = true;
    FFollowing = following;
    FDrawnOnPage = false;
    FLabelsOnSheet = 0;
    // Must be reset before the page objects are drawn: a growing text raises it, and the table's
    // top is read from it right after.
    FTableShift = 0;
    FFollowingRoom = -1;
    if (!Project().IsList())
        return; // labels and cards draw per label
    DrawPageObjects(QPointF(), FArea, !following);
    if (Project().TableObject()) {
        FY = TableTop(following) + FTableShift;
        // Measured before the first row, since every row is placed against the room left above the
        // footer.
        FFooterRoom = FooterRoom();
        FY += DrawLines(Table().Table.Header, TLLJobScope::TableHeaderFooter);
    }
}

void TLLLayout::ClosePage()
{
    if (!FPageOpen)
        return;
    // The footer follows directly below the last row, at FY, not at the bottom of the table. The
    // FPageOpen test above keeps a second call from drawing it twice.
    if (Project().IsList() && Project().TableObject())
        FY += DrawLines(Table().Table.Footer, TLLJobScope::TableHeaderFooter);
    FPageOpen = false;
}

bool TLLLayout::OnThisPage(const TLLObject &object, bool firstOfRecord) const
{
    return !(object.Layer == TLLLayer::First && !firstOfRecord) &&
           !(object.Layer == TLLLayer::Following && firstOfRecord);
}

// The offset moves the form's objects to their place: none for a list, the label's top left corner
// for a label. The table is left out, as its lines are drawn by DrawLines and DrawBlock.
void TLLLayout::DrawPageObjects(const QPointF &offset, const QRectF &area, bool firstOfRecord)
{
    const TLLJobScope scope = Scope(TLLJobScope::PageObject);
    for (const TLLObject &object : Project().Objects) {
        if (object.Kind == TLLObject::TKind::Table || !OnThisPage(object, firstOfRecord) ||
            !LLConditionHolds(object.Condition, FCompiled, scope))
            continue;
        const QRectF frame = object.RectMm.translated(offset);
        if (object.Kind == TLLObject::TKind::Text) {
            DrawText(object, frame.normalized(), area, offset, firstOfRecord);
            continue;
        }
        const QRectF visible = Visible(object, frame, area);
        if (!visible.isNull())
            RenderLLShape(object, frame, visible, FCompiled, scope, FPages.back());
    }
}

// The part of the object's frame that may print: the whole frame, or what
// lies inside the page's printable part (logged once). Null when nothing does.
QRectF TLLLayout::Visible(const TLLObject &object, const QRectF &frame, const QRectF &area)
{
    const QRectF tolerant = area.adjusted(-kTolerance, -kTolerance, kTolerance, kTolerance);
    // A level or upright line has a frame without height or width, which the test for an empty
    // rest below would reject. So its two end points are tested instead, and the whole area is
    // handed back as the region to draw in.
    if (object.Kind == TLLObject::TKind::Line) {
        if (tolerant.contains(frame.topLeft()) && tolerant.contains(frame.bottomRight()))
            return area;
        Log(FLoggedOutside, object,
            QStringLiteral("Objekt \"%1\" liegt außerhalb des bedruckbaren Bereichs: nur der Teil darin wird gedruckt"));
        return area;
    }
    const QRectF normalized = frame.normalized();
    if (tolerant.contains(normalized))
        return normalized;
    const QRectF inside = normalized.intersected(area);
    // A rest no thicker than the tolerance counts as nothing, so an object that only touches the
    // edge is reported as not printed.
    if (inside.width() <= kTolerance || inside.height() <= kTolerance) {
        Log(FLoggedOutside, object,
            QStringLiteral("Objekt \"%1\" liegt außerhalb des bedruckbaren Bereichs und wird nicht gedruckt"));
        return QRectF();
    }
    Log(FLoggedOutside, object,
        QStringLiteral("Objekt \"%1\" liegt außerhalb des bedruckbaren Bereichs: nur der Teil darin wird gedruckt"));
    return inside;
}

void TLLLayout::DrawText(const TLLObject &object, const QRectF &frame, const QRectF &area, const QPointF &offset,
                         bool firstOfRecord)
{
    QRectF box = Visible(object, frame, area);
    if (box.isNull())
        return;
    const TLLTextBlock block =
        LLTextBlock(object, FCompiled, Scope(TLLJobScope::PageObject), box.width(), box.height());
    if (block.HeightMm() > box.height() + kTolerance && object.GrowHeight) {
        const TGrowth growth = GrowthLimit(object, box, area, offset, firstOfRecord);
        // Growth ends at the limit but never makes the box smaller, even if the limit lies above
        // its bottom. A box from 20 to 30 with 25 mm of text and a limit of 40 ends at 40, since
        // 45 is too far.
        box.setBottom(qMax(box.bottom(), qMin(growth.LimitMm, box.top() + block.HeightMm())));
        // Keeps the gap the form had: with that box ending at 40, a gap of 5 and a table top of
        // 35, the table moves down by 10. With several growing texts the largest shift wins.
        if (growth.PushesTable)
            FTableShift = qMax(FTableShift, box.bottom() + growth.GapMm - TableTop(!firstOfRecord));
    }
    if (!RenderLLTextBlock(block, box, object.Align, FPages.back()))
        Log(FLoggedCut, object, QStringLiteral("Text \"%1\" passt nicht in seinen Rahmen und ist mit \"…\" gekürzt"));
}

// How far a text may grow: down to the next object below it that shares
// some of its width, or to the end of the printable part; a table below it
// moves down with it as long as the table keeps room for its header, one
// row and its footer.
TLLLayout::TGrowth TLLLayout::GrowthLimit(const TLLObject &object, const QRectF &frame, const QRectF &area,
                                          const QPointF &offset, bool firstOfRecord) const
{
    TGrowth growth;
    growth.LimitMm = area.bottom();
    const TLLJobScope scope = Scope(TLLJobScope::PageObject);
    for (const TLLObject &other : Project().Objects) {
        if (&other == &object || !OnThisPage(other, firstOfRecord))
            continue;
        const QRectF rect = other.RectMm.translated(offset).normalized();
        // Only objects that start at or below the text's bottom and share some of its width can
        // stop it; those beside or above it are passed over.
        if (rect.top() < frame.bottom() - kTolerance || !Overlaps(rect.left(), rect.right(), frame.left(), frame.right()))
            continue;
        if (other.Kind == TLLObject::TKind::Table) {
            if (!Project().IsList())
                continue;
            const double top = TableTop(!firstOfRecord);
            growth.PushesTable = true;
            growth.GapMm = qMax(0.0, top - frame.bottom());
            // The gap is taken off as well because it moves along with the table: a table bottom
            // of 280, a minimum room of 15 and a gap of 5 let the text reach 260.
            growth.LimitMm = qMin(growth.LimitMm, TableBottom() - MinTableRoom() - growth.GapMm);
        } else if (LLConditionHolds(other.Condition, FCompiled, scope)) {
            // An object whose condition fails does not print on this page, so the text may grow
            // over its place.
            growth.LimitMm = qMin(growth.LimitMm, rect.top());
        }
    }
    return growth;
}

// ---- the table ----------------------------------------------------------------------------------------

double TLLLayout::TableTop(bool following) const
{
    const TLLObject &table = Table();
    // A FollowingTopMm of 0 or less means that following pages use the same top as the first.
    const double top = following && table.Table.FollowingTopMm > 0 ? table.Table.FollowingTopMm : table.RectMm.top();
    return qMax(top, FArea.top());
}

double TLLLayout::TableBottom() const
{
    return qMin(Table().RectMm.bottom(), FArea.bottom());
}

double TLLLayout::MinTableRoom() const
{
    const TLLTable &table = Table().Table;
    // Uses the heights set in the form, without looking at conditions or wrapped text. A table
    // without data lines is given one line of the default font.
    double height = table.Data.empty() ? TLLFont().LineHeightMm() : table.Data.front().Height();
    for (const auto *lines : {&table.Header, &table.Footer})
        for (const TLLTableLine &line : *lines)
            height += line.Height();
    return height;
}

// Tests the conditions and lays out the lines with the values of this moment. The block is kept as
// laid, so a row continued on another page is not evaluated again.
TLLLayout::TBlock TLLLayout::Lay(const std::vector<TLLTableLine> &lines, TLLJobScope::TPlace place, int page) const
{
    const TLLJobScope scope = Scope(place, page);
    const double left = Table().RectMm.left();
    TBlock block;
    for (const TLLTableLine &line : lines)
        if (LLConditionHolds(line.Condition, FCompiled, scope))
            block.Lines.push_back(LLLayTableLine(line, FCompiled, scope, left, FArea.left(), FArea.right()));
    return block;
}

// For header and footer lines, which are drawn whole whatever room is left. FY is not moved here;
// the caller adds the returned height.
double TLLLayout::DrawLines(const std::vector<TLLTableLine> &lines, TLLJobScope::TPlace place)
{
    TBlock block = Lay(lines, place);
    return DrawBlock(block, kUnlimited);
}

double TLLLayout::FooterRoom() const
{
    // Kept whatever the lines' conditions will say when the page closes.
    const TLLJobScope scope = Scope(TLLJobScope::TableHeaderFooter);
    const TLLObject &table = Table();
    double height = 0;
    // Takes the larger of the height set in the form and the height the line needs with the
    // present values, so wrapped footer text gets its room too.
    for (const TLLTableLine &line : table.Table.Footer)
        height += qMax(line.Height(), LLLayTableLine(line, FCompiled, scope, table.RectMm.left(), FArea.left(),
                                                     FArea.right())
                                          .RemainingMm());
    return height;
}

// The room for rows on a following page, below its header lines.
double TLLLayout::FollowingRoom()
{
    // Worked out once per page when first needed; StartPage sets it back to -1, which stands for
    // unknown.
    if (FFollowingRoom < 0) {
        // The header is laid out for the next page number, as its conditions and texts may depend
        // on the page. With a table bottom of 270, a footer of 10, a top of 30 and a header of 8,
        // rows get 222 mm.
        const TBlock header = Lay(Table().Table.Header, TLLJobScope::TableHeaderFooter, RecordPage() + 1);
        FFollowingRoom = TableBottom() - FFooterRoom - TableTop(true) - header.RemainingMm();
    }
    return FFollowingRoom;
}

void TLLLayout::QueueRow()
{
    const TLLTable &table = Table().Table;
    if (!table.Subtotal.empty()) {
        // Without a GroupBy the group is the same empty text for each row, so no subtotal comes
        // between rows and the only one is queued by PrintFieldsEnd.
        const QString group = table.GroupBy.trimmed().isEmpty()
                                  ? QString()
                                  : LLEvaluate(table.GroupBy, FCompiled, Scope(TLLJobScope::TableRow)).ToText();
        // Laid out before SnapshotRow below takes over the new row, while the snapshot is still
        // that of the row before. For the groups A, A, B the third call queues the subtotal of A,
        // then the row of B.
        if (FHasPreviousRow && group != FPreviousGroup)
            FPending.push_back(Lay(table.Subtotal, TLLJobScope::TableSubtotal));
        FPreviousGroup = group;
        FHasPreviousRow = true;
        FValues.SnapshotRow();
    }
    TBlock row = Lay(table.Data, TLLJobScope::TableRow);
    row.Row = true;
    FPending.push_back(std::move(row));
}

// Draws from FY downwards and returns the height used, leaving FY to the caller. Lines finished on
// an earlier page are skipped, so the same block can be passed again until it is complete.
double TLLLayout::DrawBlock(TBlock &block, double roomMm)
{
    double height = 0;
    for (TLLLineBlock &line : block.Lines) {
        if (line.Complete())
            continue;
        const double remaining = line.RemainingMm();
        // With lines of 5, 5 and 12 mm and a room of 15, the first two are drawn whole and the
        // third gets the remaining 5. Drawing stops there, as later lines must not overtake the
        // rest of a split one.
        const bool whole = remaining <= roomMm - height + kTolerance;
        height += RenderLLLineBlock(line, FY + height, whole ? remaining : roomMm - height, FPages.back());
        if (!whole)
            break;
    }
    // A row whose lines all failed their conditions has nothing to draw but still counts as
    // started. The Started flag keeps a row split over several pages from entering the carry-over
    // twice.
    if (height > 0 || block.Lines.empty()) {
        if (block.Row && !block.Started)
            FValues.SnapshotCarryOver(); // the foot of this page counts the row
        block.Started = true;
    }
    FDrawnOnPage = FDrawnOnPage || height > 0;
    return height;
}

int TLLLayout::Break()
{
    FBreakPending = true;
    return LL_WRN_REPEAT_DATA;
}

// Places what the call queued, as far as the page allows.
int TLLLayout::PlacePending()
{
    // Strictly in order: a subtotal queued ahead of its row is placed first, and if the row then
    // has to wait, only the row remains for the repeated call.
    while (!FPending.empty()) {
        TBlock &block = FPending.front();
        const double room = TableBottom() - FFooterRoom - FY;
        const double height = block.RemainingMm();
        if (height <= room + kTolerance) {
            FY += DrawBlock(block, room);
            FPending.pop_front();
            continue;
        }
        // Kept whole when a following page holds it, else split between text lines.
        if (!block.Started && FDrawnOnPage && height <= FollowingRoom() + kTolerance)
            return Break();
        // Reached by a block too tall for a following page or already begun. With 20 mm left, a
        // row of 300 mm puts its first text lines here, and the rest stays at the front of the
        // queue.
        const double drawn = DrawBlock(block, room);
        if (drawn <= 0 && FDrawnOnPage)
            return Break();
        if (drawn <= 0) {
            // Not one text line fits on a page of its own: the table has no room for its rows.
            WriteDiagnosis(QStringLiteral("ListLabel"),
                           QStringLiteral("Die Tabelle hat keinen Platz für eine Zeile: sie wird ungekürzt gedruckt"));
            FY += DrawBlock(block, kUnlimited);
            FPending.pop_front();
            continue;
        }
        FY += drawn;
        return Break();
    }
    return LL_OK;
}

int TLLLayout::Print()
{
    if (!Project().IsList())
        return Checked(PrintLabel());
    const bool following = FBreakPending;
    FBreakPending = false;
    // The old page is closed before the new record resets anything, so that its footer still sees
    // the carry-over and FTableEnded of the record it belongs to, and gets that record's total
    // pages.
    ClosePage();
    if (!following) {
        ResolveTotalPages();
        FValues.ClearCarryOver();
        FTableEnded = false;
        FHasPreviousRow = false;
        FEndQueued = false;
        // Only a new record empties the queue. After a break it holds the row, or the rest of it,
        // that the repeated PrintFields has to place.
        FPending.clear();
    }
    StartPage(following);
    return Checked(LL_OK);
}

int TLLLayout::PrintFields()
{
    if (!FPageOpen)
        Print();
    if (FBreakPending)
        return LL_WRN_REPEAT_DATA;
    FTableEnded = false;
    // A queue that is not empty belongs to the row that answered LL_WRN_REPEAT_DATA. The caller
    // must repeat the call with that same row, which is then neither laid out nor counted again.
    if (FPending.empty())
        QueueRow();
    return Checked(PlacePending());
}

int TLLLayout::PrintFieldsEnd()
{
    if (!FPageOpen)
        Print();
    const TLLTable &table = Table().Table;
    // Queued on the first call only; repeated calls go on with what is left. A row still waiting
    // from PrintFields is dropped at this point.
    if (!FEndQueued) {
        FPending.clear();
        if (!table.Subtotal.empty() && FHasPreviousRow)
            FPending.push_back(Lay(table.Subtotal, TLLJobScope::TableSubtotal));
        FPending.push_back(Lay(table.End, TLLJobScope::TableRow));
        FEndQueued = true;
    }
    if (PlacePending() == LL_WRN_REPEAT_DATA) {
        // The next page is already open when this answer is given, so the caller repeats
        // PrintFieldsEnd directly. A Print in between would begin a new record and discard the
        // queued end lines.
        ClosePage();
        FBreakPending = false;
        StartPage(true);
        return Checked(LL_WRN_REPEAT_DATA);
    }
    FTableEnded = true;
    FEndQueued = false;
    FHasPreviousRow = false;
    return Checked(LL_OK);
}

// The first place from this one on where a label would show: a place wholly
// beyond the page (a grid of more columns or rows than the sheet holds)
// would print its label nowhere. A grid without any place on the page keeps
// its places, so that printing still ends.
int TLLLayout::UsableLabelPlace(int from) const
{
    const TLLLabelGrid &grid = Project().Labels;
    bool anyOnPage = false;
    for (int place = 0; place < grid.PerSheet() && !anyOnPage; ++place)
        anyOnPage = grid.LabelMm(place).intersects(FArea);
    if (!anyOnPage)
        return from;
    // With 6 places of which 2 and 5 lie beyond the page, 2 becomes 3, and 5 becomes 6, which
    // PrintLabel takes as a full sheet.
    while (from < grid.PerSheet() && !grid.LabelMm(from).intersects(FArea))
        ++from;
    return from;
}

int TLLLayout::PrintLabel()
{
    const TLLLabelGrid &grid = Project().Labels;
    // Skips unusable places before the test for a full sheet, or a label could be drawn where
    // nothing of it shows.
    if (FPageOpen)
        FLabelsOnSheet = UsableLabelPlace(FLabelsOnSheet);
    if (FPageOpen && FLabelsOnSheet >= grid.PerSheet()) {
        ClosePage(); // the label goes on the next sheet, with the next Print
        return LL_WRN_REPEAT_DATA;
    }
    if (!FPageOpen) {
        StartPage(false);
        FLabelsOnSheet = UsableLabelPlace(FLabelsOnSheet);
    }
    const QRectF label = grid.LabelMm(FLabelsOnSheet);
    // Each label on the first sheet counts as the first page for the objects' layers, and labels
    // on later sheets as following ones.
    DrawPageObjects(label.topLeft(), label.intersected(FArea), FPages.size() == 1);
    ++FLabelsOnSheet;
    return LL_OK;
}

// Replaces the mark left in the texts of the record's pages by their number: with 5 pages and a
// first index of 2, pages 2 to 4 receive "3". Moving FRecordFirstPage on makes the next record
// count from 1 again.
void TLLLayout::ResolveTotalPages()
{
    const QString total = QString::number(FPages.size() - FRecordFirstPage);
    for (size_t i = FRecordFirstPage; i < FPages.size(); ++i)
        for (TLLDisplayItem &item : FPages[i].Items)
            if (item.Kind == TLLDisplayItem::TKind::Text && item.Text.contains(LLTotalPagesMark))
                item.Text.replace(QChar(LLTotalPagesMark), total);
    FRecordFirstPage = FPages.size();
}

void TLLLayout::Finish()
{
    ClosePage();
    ResolveTotalPages();
}
