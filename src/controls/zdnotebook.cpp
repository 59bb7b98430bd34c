/*
 * Keeps an ordered stack of pages with at most one active. A page and its list point at each
 * other: InsertPage sets up both sides, and RemovePage and HidePage undo them. Switching to
 * another page runs through SetActivePage, which shows the new page, asks CanChange, and only then
 * hides the old page and reports the change. A hidden page leaves the order but remembers its
 * index for ShowPage.
 */
#include "controls/zdnotebook.h"

#include "base/zdappexception.h"

#include <QApplication>
#include <QPainter>

// ---- TzdCustomPage ----------------------------------------------------------

TzdCustomPage::TzdCustomPage(TzdCustomPageList *pageList) : QWidget(nullptr)
{
    hide();
    if (pageList)
        SetPageList(pageList);
}

TzdCustomPage::~TzdCustomPage()
{
    if (FPageList)
        FPageList->RemovePage(this);
}

void TzdCustomPage::SetPageList(TzdCustomPageList *list)
{
    if (list == FPageList)
        return;
    if (FPageList)
        FPageList->RemovePage(this);
    setParent(list);
    // Qt shows children along with their parent unless they were hidden explicitly, so without
    // this an inactive page would appear together with the notebook.
    hide();
    if (list)
        list->InsertPage(this);
}

int TzdCustomPage::GetPageIndex() const
{
    return FPageList ? int(FPageList->FPages.indexOf(const_cast<TzdCustomPage *>(this))) : FPageIndex;
}

void TzdCustomPage::SetPageIndex(int value)
{
    // Only an index inside the list moves the page. The value is stored either way, but
    // GetPageIndex reads it only while the page has no list.
    if (FPageList && value != GetPageIndex() && value >= 0 && value < FPageList->GetPageCount())
        FPageList->FPages.move(GetPageIndex(), value);
    FPageIndex = value;
}

void TzdCustomPage::SetColor(TColor value)
{
    FColor = value;
    update();
}

void TzdCustomPage::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), ColorToQColor(FColor));
}

void TzdCustomPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (OnShow)
        RunReportingErrors([this] { OnShow(this); });
}

void TzdCustomPage::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    if (OnHide)
        RunReportingErrors([this] { OnHide(this); });
}

// ---- TzdCustomPageList ------------------------------------------------------

TzdCustomPageList::TzdCustomPageList(QWidget *parent) : QWidget(parent)
{
    resize(300, 200);
}

TzdCustomPageList::~TzdCustomPageList()
{
    // The pages go with their parent; they need not remove themselves.
    for (TzdCustomPage *page : std::as_const(FPages))
        page->FPageList = nullptr;
    FPages.clear();
}

QString TzdCustomPageList::GetPageCaption(int index) const
{
    const TzdCustomPage *page = GetPageFromIndex(index);
    return page ? page->Caption() : QString();
}

int TzdCustomPageList::GetActivePageIndex() const
{
    return FActivePage ? int(FPages.indexOf(FActivePage)) : -1;
}

void TzdCustomPageList::SetActivePageIndex(int index)
{
    SetActivePage(GetPageFromIndex(index));
}

bool TzdCustomPageList::CanChange(int index)
{
    if (index < 0 || index >= GetPageCount())
        return false;
    bool allow = true;
    if (OnChanging)
        OnChanging(this, index, allow);
    return allow;
}

void TzdCustomPageList::Change()
{
    if (OnChange)
        OnChange(this);
}

void TzdCustomPageList::PlacePage(TzdCustomPage *page)
{
    page->setGeometry(rect());
}

void TzdCustomPageList::SetActivePage(TzdCustomPage *page)
{
    if (FPages.isEmpty()) {
        FActivePage = nullptr;
        return;
    }
    if (!page || !FPages.contains(page))
        return;
    QWidget *focused = QApplication::focusWidget();
    const bool activeHadFocus = FActivePage && focused && FActivePage->isAncestorOf(focused);
    if (activeHadFocus) {
        FActivePage->setFocus();
        if (focused->hasFocus()) {
            SetActivePage(FActivePage); // a control kept the focus
            return;
        }
    }
    // The new page is already shown when OnChanging is asked, so this remembers whether a refusal
    // has to hide it again.
    const bool wasVisible = page->isVisible() || page == FActivePage;
    PlacePage(page);
    page->raise();
    page->show();
    if (activeHadFocus)
        page->setFocus();
    if (!CanChange(int(FPages.indexOf(page)))) {
        // Refused: the page that was asked for goes away again.
        if (!wasVisible)
            page->hide();
        if (FActivePage)
            FActivePage->raise();
        return;
    }
    if (FActivePage && FActivePage != page)
        FActivePage->hide();
    // Asking for the page that is already active still consults CanChange but reports no change.
    if (page != FActivePage) {
        FActivePage = page;
        Change();
    }
    if (activeHadFocus)
        page->focusNextChild();
}

void TzdCustomPageList::NextPage()
{
    if (FPages.isEmpty()) {
        SetActivePage(nullptr);
        FActivePage = nullptr;
        return;
    }
    const int index = GetActivePageIndex();
    // With three pages and index 2, 3 < 3 fails and page 0 follows. Without an active page the
    // index is -1, which also leads to page 0.
    SetActivePage(FPages.value(index + 1 < GetPageCount() ? index + 1 : 0));
}

void TzdCustomPageList::InsertPage(TzdCustomPage *page)
{
    if (!page || FPages.contains(page))
        return;
    FPages.append(page);
    page->FPageList = this;
    PlacePage(page);
}

void TzdCustomPageList::RemovePage(TzdCustomPage *page)
{
    const int index = int(FPages.indexOf(page));
    if (index < 0)
        return;
    TzdCustomPage *next = nullptr;
    // The successor is picked while the page still has its place, wrapping round: leaving index 2
    // of 3 gives (2 + 1) % 3 = 0. For a sole page the loop does not run and next stays null.
    for (int i = 1; i < FPages.size() && !next; ++i)
        next = FPages[(index + i) % FPages.size()];
    const bool wasActive = page == FActivePage;
    page->hide();
    page->FPageList = nullptr;
    FPages.removeAt(index);
    if (wasActive) {
        FActivePage = nullptr;
        if (next)
            SetActivePage(next);
        // OnChanging can refuse the successor. Then the first page is tried, and if that is
        // refused too, no page is active.
        if (!FActivePage && !FPages.isEmpty())
            SetActivePage(FPages.first());
    }
}

void TzdCustomPageList::HidePage(TzdCustomPage *page)
{
    if (!page || !FPages.contains(page))
        return;
    // The switch comes before the removal because NextPage counts from this page's place. When the
    // page is the only one, or the switch is refused, it is still active afterwards and the
    // pointer is cleared.
    if (page == FActivePage) {
        NextPage();
        if (FActivePage == page)
            FActivePage = nullptr;
    }
    const int index = int(FPages.indexOf(page));
    FPages.removeAt(index);
    page->FPageList = nullptr;
    page->FPageIndex = index;
    page->hide();
    FHiddenPages.append(page);
}

void TzdCustomPageList::ShowPage(TzdCustomPage *page, int index)
{
    if (!page || page->FPageList)
        return;
    if (index < 0 && page->FPageIndex >= 0)
        index = page->FPageIndex;
    InsertPage(page);
    // InsertPage appended the page, so it now moves to its index, capped at the last place. B,
    // hidden from A, B, C with index 1, is appended at 2 and moves back to 1; a kept index of 4 in
    // a list that now has three pages becomes 2. The page joins the order without becoming active.
    if (index >= 0)
        page->SetPageIndex(qMin(index, GetPageCount() - 1));
    FHiddenPages.removeOne(page);
}

void TzdCustomPageList::SetPropagateEnable(bool value)
{
    if (value == FPropagateEnable)
        return;
    FPropagateEnable = value;
    ApplyEnabled();
}

void TzdCustomPageList::ApplyEnabled()
{
    if (!FPropagateEnable)
        return;
    // The search covers all levels, so it reaches the controls on the pages, and also pages in the
    // hidden list, since HidePage leaves them children of the notebook.
    const auto children = findChildren<QWidget *>();
    for (QWidget *child : children)
        child->setEnabled(isEnabled());
}

void TzdCustomPageList::SetColor(TColor value)
{
    FColor = value;
    update();
}

void TzdCustomPageList::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    for (TzdCustomPage *page : std::as_const(FPages))
        PlacePage(page);
}

void TzdCustomPageList::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        ApplyEnabled();
}

void TzdCustomPageList::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), ColorToQColor(FColor));
}
