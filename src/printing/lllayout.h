#pragma once
// The page flow of a print job: turns the engine calls Print, PrintFields
// and PrintFieldsEnd into pages of display items.
//
// Lists: Print starts a page (closing an open one) and draws the page
// objects of its layer and the table's header lines. PrintFields draws one
// row (the data lines whose condition holds) when it fits above the room
// kept for the footer lines, else it answers LL_WRN_REPEAT_DATA and the
// next Print closes the page (footer lines) and starts the following one. A
// row taller than an empty page is drawn all the same, so a job always ends.
// PrintFieldsEnd draws the end lines once they fit; when they do not, it
// closes the page and starts a following one itself and answers
// LL_WRN_REPEAT_DATA. Header and footer lines see the carry-over values.
//
// Labels and cards: Print draws the objects at the next place of the
// sheet's grid; when the sheet is full it closes the sheet and answers
// LL_WRN_REPEAT_DATA, and the repeated Print starts the next sheet.

#include "printing/llcompiledproject.h"
#include "printing/lldisplaylist.h"
#include "printing/lljobvalues.h"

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

private:
    const TLLProject &Project() const { return FCompiled.Project(); }
    TLLJobScope Scope(TLLJobScope::TPlace place) const;
    void StartPage(bool following);
    void ClosePage();
    void DrawPageObjects(const QPointF &offset);
    double DrawLines(const std::vector<TLLTableLine> &lines, TLLJobScope::TPlace place);
    double LinesHeight(const std::vector<TLLTableLine> &lines, TLLJobScope::TPlace place) const;
    double FooterRoom() const;
    double TableBottom() const;
    int PrintLabel();

    const TLLCompiledProject &FCompiled;
    TLLJobValues &FValues;
    TLLPages FPages;
    bool FPageOpen = false;
    bool FFollowing = false;     // the open page continues the record of the one before
    bool FBreakPending = false;  // a row or label did not fit: the next Print starts a page
    bool FTableEnded = false;
    double FY = 0;               // lists: where the next table line goes
    int FRowsOnPage = 0;
    int FLabelsOnSheet = 0;
};
