#include "controls/formhelpers.h"

#include "controls/zdcheckbox.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QRadioButton>
#include <algorithm>
#include <tuple>

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void RecenterForm(QWidget *form)
{
    if (!form)
        return;
    QScreen *screen = form->screen() ? form->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The screen's own origin counts on a desktop of several screens.
    const QRect area = screen->geometry();
    form->move(area.left() + area.width() / 2 - form->width() / 2, area.top() + area.height() / 2 - form->height() / 2);
}

bool BringFormToFront(QWidget *form)
{
    if (!form)
        return false;
    if (form->isMinimized())
        form->showNormal();
    else
        form->show();
    form->raise();
    form->activateWindow();
    return true;
}

QLabel *Beschriftung(const QString &text, QWidget *buddy)
{
    auto *label = new QLabel(text);
    label->setBuddy(buddy);
    return label;
}

void MitBeschriftungZeigen(QWidget *root, QWidget *control, bool visible)
{
    control->setVisible(visible);
    for (QLabel *label : root->findChildren<QLabel *>())
        if (label->buddy() == control)
            label->setVisible(visible);
}

void TabFolge(const QList<QWidget *> &controls)
{
    for (qsizetype i = 1; i < controls.size(); ++i)
        QWidget::setTabOrder(controls[i - 1], controls[i]);
}

namespace {

void FokusControls(QLayoutItem *item, QList<QWidget *> &found)
{
    if (QWidget *widget = item->widget()) {
        if (widget->focusPolicy() & Qt::TabFocus)
            found << widget;
        return;
    }
    if (QLayout *layout = item->layout())
        for (int i = 0; i < layout->count(); ++i)
            FokusControls(layout->itemAt(i), found);
}

} // namespace

QList<QWidget *> LeseFolge(QGridLayout *grid, int spaltenJeBlock)
{
    std::vector<std::tuple<int, int, int, int>> zellen;
    for (int i = 0; i < grid->count(); ++i) {
        int row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(i, &row, &column, &rows, &columns);
        if (spaltenJeBlock > 0)
            zellen.emplace_back(column / spaltenJeBlock, row, column, i);
        else
            zellen.emplace_back(row, column, 0, i);
    }
    std::sort(zellen.begin(), zellen.end());
    QList<QWidget *> found;
    for (const auto &[erste, zweite, dritte, index] : zellen)
        FokusControls(grid->itemAt(index), found);
    return found;
}

namespace {

QString CaptionText(QString text)
{
    text.remove(u'&');
    text = text.trimmed();
    if (text.endsWith(u':'))
        text.chop(1);
    return text.trimmed();
}

// Hidden from the user where the control is: a label the window has hidden
// names nothing there.
bool Hidden(const QWidget &widget, const QWidget &control)
{
    return !widget.isVisibleTo(control.window());
}

// The text a label, check box or radio button shows beside a control, which
// is what names it; empty for any other widget.
QString ShownCaption(const QWidget &widget)
{
    if (const auto *label = qobject_cast<const QLabel *>(&widget))
        return CaptionText(label->text());
    if (const auto *button = qobject_cast<const QCheckBox *>(&widget))
        return CaptionText(button->text());
    if (const auto *button = qobject_cast<const QRadioButton *>(&widget))
        return CaptionText(button->text());
    if (const auto *box = qobject_cast<const TzdCustomCheckBox *>(&widget))
        return CaptionText(box->Caption());
    return QString();
}

// The layout below root that holds the control itself.
QLayout *LayoutHolding(QLayout *root, const QWidget *control)
{
    if (!root)
        return nullptr;
    if (root->indexOf(const_cast<QWidget *>(control)) >= 0)
        return root;
    for (int i = 0; i < root->count(); ++i)
        if (QLayout *inner = LayoutHolding(root->itemAt(i)->layout(), control))
            return inner;
    return nullptr;
}

// What the user reads nearest before the control in its grid row: a label,
// or the check box that switches what the control holds ("Provision" before
// the commission). Hidden ones are passed over, as the eye passes them.
QString GridRowCaption(const QGridLayout &grid, const QWidget *control)
{
    int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
    grid.getItemPosition(grid.indexOf(const_cast<QWidget *>(control)), &row, &column, &rowSpan, &columnSpan);
    for (int left = column - 1; left >= 0; --left) {
        QLayoutItem *item = grid.itemAtPosition(row, left);
        const QWidget *widget = item ? item->widget() : nullptr;
        if (!widget || Hidden(*widget, *control))
            continue;
        if (const QString caption = ShownCaption(*widget); !caption.isEmpty())
            return caption;
    }
    return QString();
}

// What the user reads right before the control in a row or column of
// controls: the label or check box to its left ("Zeitraum von", "bis"), or
// the label above it ("Bitte das Zähldatum angeben:"). Another input there
// names nothing.
QString BoxCaption(const QBoxLayout &box, const QWidget *control)
{
    for (int i = box.indexOf(const_cast<QWidget *>(control)) - 1; i >= 0; --i) {
        const QWidget *widget = box.itemAt(i)->widget();
        if (!widget || Hidden(*widget, *control))
            continue;
        return ShownCaption(*widget);
    }
    return QString();
}

QString LayoutCaption(const QWidget *control)
{
    const QWidget *parent = control->parentWidget();
    QLayout *layout = parent ? LayoutHolding(parent->layout(), control) : nullptr;
    if (const auto *form = qobject_cast<const QFormLayout *>(layout)) {
        const QWidget *label = form->labelForField(const_cast<QWidget *>(control));
        return label && !Hidden(*label, *control) ? ShownCaption(*label) : QString();
    }
    if (const auto *grid = qobject_cast<const QGridLayout *>(layout))
        return GridRowCaption(*grid, control);
    if (const auto *box = qobject_cast<const QBoxLayout *>(layout))
        return BoxCaption(*box, control);
    return QString();
}

} // namespace

QString ControlCaption(const QWidget *control)
{
    if (!control)
        return QString();
    for (const QLabel *label : control->window()->findChildren<QLabel *>())
        if (label->buddy() == control && !Hidden(*label, *control))
            return CaptionText(label->text());
    return LayoutCaption(control);
}

namespace {

// Hands a wheel turn over an unfocused control to the widget under it.
class TWheelToParent : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *control = qobject_cast<QWidget *>(watched);
        if (event->type() != QEvent::Wheel || !control || control->hasFocus())
            return false;
        if (QWidget *below = control->parentWidget())
            QCoreApplication::sendEvent(below, event);
        return true;
    }
};

} // namespace

void WheelOnlyWhenFocused(QWidget *control)
{
    control->setFocusPolicy(Qt::StrongFocus);
    control->installEventFilter(new TWheelToParent(control));
}
