#pragma once
// TzdNotebook: a stack of pages (TzdPage) without tabs, one shown at a time;
// code switches the page.
//
//   auto *book = new TzdNotebook(window);
//   auto *note = new TzdPage(book);      // joins the notebook
//   auto *rights = new TzdPage(book);
//   book->SetActivePage(rights);
//
// OnChanging may refuse a switch; the old page then stays shown (and the
// one that was asked for hidden). OnChange fires after a switch. NextPage
// wraps from the last page to the first. With PropagateEnable, disabling
// the notebook disables its pages and their controls as well.

#include "base/controltypes.h"
#include "base/zdgraphics.h"

#include <QList>
#include <QWidget>
#include <functional>

class TzdCustomPageList;

class TzdCustomPage : public QWidget {
    Q_OBJECT
public:
    explicit TzdCustomPage(TzdCustomPageList *pageList = nullptr);
    ~TzdCustomPage() override;

    TzdCustomPageList *PageList() const { return FPageList; }
    virtual void SetPageList(TzdCustomPageList *list);
    // Position in its list, or the kept index while it belongs to none.
    virtual int GetPageIndex() const;
    virtual void SetPageIndex(int value);
    QString Caption() const { return FCaption; }
    void SetCaption(const QString &value) { FCaption = value; }
    TColor Color() const { return FColor; }
    void SetColor(TColor value);

    TNotifyEvent OnShow;
    TNotifyEvent OnHide;

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    friend class TzdCustomPageList;
    TzdCustomPageList *FPageList = nullptr;
    int FPageIndex = -1;
    QString FCaption;
    TColor FColor = clBtnFace;
};

class TzdPage : public TzdCustomPage {
    Q_OBJECT
public:
    using TzdCustomPage::TzdCustomPage;
};

class TzdCustomPageList : public QWidget {
    Q_OBJECT
public:
    using TPageChangingEvent = std::function<void(QObject *sender, int pageIndex, bool &allowChange)>;

    explicit TzdCustomPageList(QWidget *parent = nullptr);
    ~TzdCustomPageList() override;

    int GetPageCount() const { return int(FPages.size()); }
    // None out of range.
    TzdCustomPage *GetPageFromIndex(int index) const { return FPages.value(index); }
    // Empty out of range.
    QString GetPageCaption(int index) const;
    TzdCustomPage *ActivePage() const { return FActivePage; }
    virtual void SetActivePage(TzdCustomPage *page);
    int GetActivePageIndex() const;
    // Out of range clears the active page.
    void SetActivePageIndex(int index);
    // The page after the active one; after the last the first; none
    // without pages.
    void NextPage();
    virtual bool CanChange(int index);
    virtual void InsertPage(TzdCustomPage *page);
    virtual void RemovePage(TzdCustomPage *page);
    // A page of this list leaves it (keeping its index) for the hidden list.
    virtual void HidePage(TzdCustomPage *page);
    // A page without list joins this one at index (< 0: its kept index).
    virtual void ShowPage(TzdCustomPage *page, int index = -1);
    bool PropagateEnable() const { return FPropagateEnable; }
    void SetPropagateEnable(bool value);
    TColor Color() const { return FColor; }
    void SetColor(TColor value);

    TNotifyEvent OnChange;
    TPageChangingEvent OnChanging;

protected:
    virtual void Change();
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    friend class TzdCustomPage;
    void PlacePage(TzdCustomPage *page);
    void ApplyEnabled();

    QList<TzdCustomPage *> FPages;
    QList<TzdCustomPage *> FHiddenPages;
    TzdCustomPage *FActivePage = nullptr;
    bool FPropagateEnable = false;
    TColor FColor = clBtnFace;
};

class TzdNotebook : public TzdCustomPageList {
    Q_OBJECT
public:
    using TzdCustomPageList::TzdCustomPageList;
};
