#pragma once
// TzdPageControl with TTabSheet pages, and TzdTabControl (a tab strip over
// one shared area). Alt with a tab's accelerator ("&Kartei": Alt+K) selects
// the first visible tab that has it and fires OnChange; the letter alone
// does nothing, and a hidden tab is never selected that way. OnChange fires
// for the user's switches (click or accelerator), not for switches in code;
// OnChanging may refuse a click on another tab.
//
// HideTabs (verovecontrols.h) hides the tab strip of wizard-like windows
// that switch their pages in code.

#include "base/controltypes.h"
#include "base/zdgraphics.h"

#include <QTabBar>
#include <QTabWidget>
#include <functional>

using TTabChangingEvent = std::function<void(QObject *sender, bool &allowChange)>;

class TTabSheet : public QWidget {
    Q_OBJECT
public:
    explicit TTabSheet(QWidget *parent = nullptr);
    QString Caption() const { return FCaption; }
    void SetCaption(const QString &value);
    bool TabVisible() const { return FTabVisible; }
    void SetTabVisible(bool value);
    TColor Color() const { return FColor; }
    void SetColor(TColor value);
    int PageIndex() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QTabWidget *Control() const;
    QString FCaption;
    bool FTabVisible = true;
    TColor FColor = clBtnFace;
};

class TzdPageControl : public QTabWidget {
    Q_OBJECT
public:
    explicit TzdPageControl(QWidget *parent = nullptr);

    // Adds the sheet as the last page.
    void AddPage(TTabSheet *sheet);
    int PageCount() const { return count(); }
    TTabSheet *Page(int index) const;
    TTabSheet *ActivePage() const;
    // A switch in code: fires no OnChange.
    void SetActivePage(TTabSheet *sheet);
    int ClientBorderWidth() const { return FClientBorderWidth; }
    void SetClientBorderWidth(int value) { FClientBorderWidth = value; }

    TNotifyEvent OnChange;
    TTabChangingEvent OnChanging;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool SelectByAccelerator(const QKeySequence &key);
    bool FInCode = false;
    int FClientBorderWidth = 1;
};

class TzdTabControl : public QTabBar {
    Q_OBJECT
public:
    explicit TzdTabControl(QWidget *parent = nullptr);

    QStringList Tabs() const;
    void SetTabs(const QStringList &tabs);
    int TabIndex() const { return currentIndex(); }
    // A switch in code: fires no OnChange.
    void SetTabIndex(int value);

    TNotifyEvent OnChange;
    TTabChangingEvent OnChanging;

protected:
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    bool FInCode = false;
};

// The index of the first tab, among those for which visible answers true,
// whose text has key as its accelerator; -1 when none.
int TabOfAccelerator(const QStringList &texts, const std::function<bool(int)> &visible, const QKeySequence &key);
