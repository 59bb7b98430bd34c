#pragma once
// The page flow of a print job: turns the engine calls Print, PrintFields
// and PrintFieldsEnd into pages of display items. Nothing is placed in the
// page's margins or below the table's room: an object reaching beyond the
// printable part is cut at its edge (and logged once per job), a text that
// does not fit its frame grows where the form allows it or ends with "…"
// (logged too).
//
// Lists: Print starts a page (closing an open one) and draws the page
// objects of its layer and the table's header lines. PrintFields draws one
// row (the data lines whose condition holds, each cell wrapped to its
// width), after the subtotal lines when the group changed. A row that does
// not fit above the room kept for the footer lines but fits on a following
// page answers LL_WRN_REPEAT_DATA, and the next Print closes the page
// (footer lines) and starts the following one, where the repeated call
// draws it. A row taller than that is split between the text lines of its
// cells: what fits is drawn, the call answers LL_WRN_REPEAT_DATA, and the
// repeated call after the next Print goes on with the rest, over as many
// pages as it takes. PrintFieldsEnd draws the subtotal and end lines in the
// same way, starting the following page itself. Header and footer lines see
// the carry-over values.
//
// Labels and cards: Print draws the objects at the next place of the
// sheet's grid, cut to the label; when the sheet is full it closes the
// sheet and answers LL_WRN_REPEAT_DATA, and the repeated Print starts the
// next sheet.
//
// TotalPages() is filled in when a record's last page is done (a following
// record's Print, or Finish). An expression whose value is an error makes
// the call answer LL_ERR_EXPRESSION with ErrorText() naming it.

#include "printing/llcompiledproject.h"
#include "printing/lldisplaylist.h"
#include "printing/lljobvalues.h"
#include "printing/llrender.h"

#include <QSet>
#include <deque>

class TLLLayout {
public:
    TLLLayout(const TLLCompiledProject &compiled, TLLJobValues &values);

    int Print();
    int PrintFields();
    int PrintFieldsEnd();
    // Closes the open page; the pages are complete afterwards.
    void Finish();

    int PageNumber() const { return int(FPages.size()); }
    const TLLPages &Pages() const { return FPages; }
    TLLPages TakePages() { return std::move(FPages); }
    // The expression and its fault when a call answered LL_ERR_EXPRESSION.
    const QString &ErrorText() const { return FErrorText; }

private:
    // Table lines laid out for one placement: a row, the subtotal or the end lines.
    struct TBlock {
        std::vector<TLLLineBlock> Lines;
        bool Row = false;
        bool Started = false;
        double RemainingMm() const;
    };
    struct TGrowth {
        double LimitMm = 0;
        bool PushesTable = false;
        double GapMm = 0;    // between the text and the table it pushes
    };

    const TLLProject &Project() const { return FCompiled.Project(); }
    const TLLObject &Table() const { return *Project().TableObject(); }
    TLLJobScope Scope(TLLJobScope::TPlace place, int page = 0) const;
    // Page() counts the pages of the record, as TotalPages() does.
    int RecordPage() const;
    int Checked(int result) const;
    void StartPage(bool following);
    void ClosePage();
    bool OnThisPage(const TLLObject &object, bool firstOfRecord) const;
    void DrawPageObjects(const QPointF &offset, const QRectF &area, bool firstOfRecord);
    void DrawText(const TLLObject &object, const QRectF &frame, const QRectF &area, const QPointF &offset,
                  bool firstOfRecord);
    TGrowth GrowthLimit(const TLLObject &object, const QRectF &frame, const QRectF &area, const QPointF &offset,
                        bool firstOfRecord) const;
    QRectF Visible(const TLLObject &object, const QRectF &frame, const QRectF &area);
    void Log(QSet<const TLLObject *> &logged, const TLLObject &object, const QString &text);

    double TableTop(bool following) const;
    double TableBottom() const;
    double MinTableRoom() const;
    TBlock Lay(const std::vector<TLLTableLine> &lines, TLLJobScope::TPlace place, int page = 0) const;
    double DrawLines(const std::vector<TLLTableLine> &lines, TLLJobScope::TPlace place);
    double FooterRoom() const;
    double FollowingRoom();
    void QueueRow();
    int PlacePending();
    double DrawBlock(TBlock &block, double roomMm);
    int Break();
    int PrintLabel();
    int UsableLabelPlace(int from) const;
    void ResolveTotalPages();

    const TLLCompiledProject &FCompiled;
    TLLJobValues &FValues;
    TLLPages FPages;
    mutable QString FErrorText;
    QRectF FArea;                // the printable part of the page
    bool FPageOpen = false;
    bool FFollowing = false;     // the open page continues the record of the one before
    bool FBreakPending = false;  // a row or label did not fit: the next Print starts a page
    bool FTableEnded = false;
    size_t FRecordFirstPage = 0;
    // lists
    double FY = 0;               // where the next table line goes
    double FTableShift = 0;      // a growing text above pushed the table down this page
    double FFooterRoom = 0;
    double FFollowingRoom = -1;  // the room of a following page, once known on this page
    bool FDrawnOnPage = false;   // a row or a part of one is on the page
    std::deque<TBlock> FPending; // what the current call still has to place
    bool FEndQueued = false;
    bool FHasPreviousRow = false;
    QString FPreviousGroup;
    // labels
    int FLabelsOnSheet = 0;
    QSet<const TLLObject *> FLoggedOutside, FLoggedCut;
};
