/*
 * Adds accelerators, refusable clicks and user-only change events to Qt's tab widget and tab bar.
 * Both controls find the tab for a key with TabOfAccelerator and raise FInCode around their own
 * switches in code, which keeps the currentChanged handler quiet. The page control watches its tab
 * bar through an event filter, while the tab control is the bar itself and overrides the handlers.
 * A sheet keeps its caption and visibility itself and passes them on once it sits in a tab widget.
 */
#include "controls/zdpagecontrol.h"

#include <QMouseEvent>
#include <QPainter>
#include <QShortcutEvent>

int TabOfAccelerator(const QStringList &texts, const std::function<bool(int)> &visible, const QKeySequence &key)
{
    // A text without "&" has an empty mnemonic, which would equal an empty key; the isEmpty test
    // keeps such tabs from matching.
    for (int i = 0; i < texts.size(); ++i)
        if (visible(i) && !key.isEmpty() && QKeySequence::mnemonic(texts[i]) == key)
            return i;
    return -1;
}

// ---- TTabSheet -------------------------------------------------------------------

TTabSheet::TTabSheet(QWidget *parent) : QWidget(parent) {}

QTabWidget *TTabSheet::Control() const
{
    // QTabWidget puts its pages into an inner stacked widget, so the direct parent is not the tab
    // widget and the search has to climb.
    for (QWidget *up = parentWidget(); up; up = up->parentWidget())
        if (auto *tabs = qobject_cast<QTabWidget *>(up))
            return tabs;
    return nullptr;
}

int TTabSheet::PageIndex() const
{
    QTabWidget *tabs = Control();
    return tabs ? tabs->indexOf(const_cast<TTabSheet *>(this)) : -1;
}

void TTabSheet::SetCaption(const QString &value)
{
    // Stored even while the sheet has no tab yet; AddPage reads the value when the tab is made.
    FCaption = value;
    if (PageIndex() >= 0)
        Control()->setTabText(PageIndex(), value);
}

void TTabSheet::SetTabVisible(bool value)
{
    FTabVisible = value;
    if (PageIndex() >= 0)
        Control()->setTabVisible(PageIndex(), value);
}

void TTabSheet::SetColor(TColor value)
{
    FColor = value;
    update();
}

void TTabSheet::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), ColorToQColor(FColor));
}

// ---- TzdPageControl ----------------------------------------------------------------

TzdPageControl::TzdPageControl(QWidget *parent) : QTabWidget(parent)
{
    tabBar()->installEventFilter(this);
    connect(this, &QTabWidget::currentChanged, this, [this] {
        if (!FInCode && OnChange)
            OnChange(this);
    });
}

void TzdPageControl::AddPage(TTabSheet *sheet)
{
    // The first page added to an empty tab widget becomes current and emits currentChanged, which
    // must not reach OnChange. Visibility can be set only after addTab, as the sheet has no index
    // before.
    FInCode = true;
    addTab(sheet, sheet->Caption());
    setTabVisible(indexOf(sheet), sheet->TabVisible());
    FInCode = false;
}

TTabSheet *TzdPageControl::Page(int index) const
{
    return qobject_cast<TTabSheet *>(widget(index));
}

TTabSheet *TzdPageControl::ActivePage() const
{
    return qobject_cast<TTabSheet *>(currentWidget());
}

void TzdPageControl::SetActivePage(TTabSheet *sheet)
{
    FInCode = true;
    setCurrentWidget(sheet);
    FInCode = false;
}

bool TzdPageControl::SelectByAccelerator(const QKeySequence &key)
{
    QStringList texts;
    for (int i = 0; i < count(); ++i)
        texts << tabText(i);
    const int index = TabOfAccelerator(texts, [this](int i) { return isTabVisible(i); }, key);
    if (index < 0 || !isEnabled())
        return false;
    // Selecting the current tab again emits no currentChanged, so OnChange is called directly for
    // it.
    if (index == currentIndex()) {
        if (OnChange)
            OnChange(this);
    } else {
        setCurrentIndex(index); // fires OnChange
    }
    return true;
}

bool TzdPageControl::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == tabBar()) {
        if (event->type() == QEvent::Shortcut) {
            // The tab bar's own accelerators would also select hidden tabs.
            SelectByAccelerator(static_cast<QShortcutEvent *>(event)->key());
            // Consumed even when no tab was selected, so the tab bar does not handle the key after
            // all.
            return true;
        }
        if (event->type() == QEvent::MouseButtonPress && OnChanging) {
            const int index = tabBar()->tabAt(static_cast<QMouseEvent *>(event)->position().toPoint());
            bool allow = true;
            // OnChanging is asked before the tab bar sees the press. Returning true on a refusal
            // swallows the press, so the current page stays. Presses beside the tabs (index -1) or
            // on the current tab are not asked about.
            if (index >= 0 && index != currentIndex())
                OnChanging(this, allow);
            if (!allow)
                return true;
        }
    }
    return QTabWidget::eventFilter(watched, event);
}

// ---- TzdTabControl -----------------------------------------------------------------

TzdTabControl::TzdTabControl(QWidget *parent) : QTabBar(parent)
{
    connect(this, &QTabBar::currentChanged, this, [this] {
        if (!FInCode && OnChange)
            OnChange(this);
    });
}

QStringList TzdTabControl::Tabs() const
{
    QStringList tabs;
    for (int i = 0; i < count(); ++i)
        tabs << tabText(i);
    return tabs;
}

void TzdTabControl::SetTabs(const QStringList &tabs)
{
    // Removing and adding tabs moves the current index several times; the flag spans the whole
    // rebuild so that OnChange stays silent throughout.
    FInCode = true;
    while (count() > 0)
        removeTab(count() - 1);
    for (const QString &tab : tabs)
        addTab(tab);
    FInCode = false;
}

void TzdTabControl::SetTabIndex(int value)
{
    FInCode = true;
    setCurrentIndex(value);
    FInCode = false;
}

bool TzdTabControl::event(QEvent *event)
{
    if (event->type() == QEvent::Shortcut) {
        const int index =
            TabOfAccelerator(Tabs(), [this](int i) { return isTabVisible(i); }, static_cast<QShortcutEvent *>(event)->key());
        if (index >= 0 && isEnabled()) {
            // For the current tab OnChange is called here and the setCurrentIndex below changes
            // nothing; for another tab the currentChanged handler calls it. Either way it fires
            // once.
            if (index == currentIndex() && OnChange)
                OnChange(this);
            setCurrentIndex(index);
        }
        return true;
    }
    return QTabBar::event(event);
}

void TzdTabControl::mousePressEvent(QMouseEvent *event)
{
    const int index = tabAt(event->position().toPoint());
    bool allow = true;
    if (OnChanging && index >= 0 && index != currentIndex())
        OnChanging(this, allow);
    if (allow)
        QTabBar::mousePressEvent(event);
}
