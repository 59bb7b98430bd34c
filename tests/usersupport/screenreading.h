#pragma once
// What a user sees of a window, read off the widgets as the screen shows
// them: captions without their mnemonic ampersand, the control a label
// stands beside, the texts of fields, and the cells of a grid as its view
// draws them (through the view's delegate), never the table object behind.
//
// Everything here looks only at widgets that are visible on screen; a
// hidden control is not there for a user.

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

class QAbstractButton;
class QAbstractItemView;
class QAction;
class QMenu;
class QModelIndex;
class QWidget;

// The caption as a user reads it: "&Datei" -> "Datei", "&&" -> "&", the
// key hint after a tab dropped.
QString ReadableCaption(const QString &caption);

// True when a user sees the widget: it and all its parents are shown, and
// it has some size.
bool ShownOnScreen(const QWidget *widget);

// The visible widgets of the class below root (root included), in creation order.
template <class T>
QList<T *> ShownWidgets(QWidget *root);
QList<QWidget *> ShownChildren(QWidget *root);

// The caption a button shows: its text, else its action's text, else its tooltip.
QString ButtonCaption(const QAbstractButton *button);
// The visible buttons and check boxes below root whose caption or tooltip
// reads caption.
QList<QWidget *> ButtonsReading(QWidget *root, const QString &caption);
// Where the widget lies on the screen.
QRect ScreenRect(const QWidget *widget);

// The input a user reaches by the label reading caption (":" at its end
// optional): the label's buddy, else the nearest input on its right in the
// same row, else the nearest one below it; a check box or radio button by
// its own text. None when no visible label reads so.
QWidget *FieldLabelled(QWidget *root, const QString &caption);
// The input nearest to what a user reads (a label, a check box): on its
// right in the same row first, else below it; none when there is neither.
QWidget *InputBeside(QWidget *root, const QWidget *caption);
// What a field shows: the edit's text, the combo box's current text, the
// spin box's text, the label's text, "J"/"N" for a check box.
QString ShownText(const QWidget *field);

// The visible entry of the menu reading caption; none when there is none.
QAction *MenuEntryReading(const QMenu *menu, const QString &caption);
// The captions of the menu's visible entries ("-" for a separator).
QStringList MenuCaptions(const QMenu *menu);

// The grid a user looks at below root: the largest visible item view.
QAbstractItemView *MainGrid(QWidget *root);
// The largest visible grid below root that shows the column (a window with
// several grids: the one a user means by the column he reads); the main
// grid when column is empty.
QAbstractItemView *GridShowing(QWidget *root, const QString &column);
// The captions of the view's visible columns, in the order shown.
QStringList ShownColumns(const QAbstractItemView *view);
// The rows the view shows (a tree's expanded children after their parent),
// each the texts of its visible columns in the order shown, as the view's
// delegate draws them (or, for a cell holding a control, as the control
// shows its value).
QList<QStringList> ShownRows(const QAbstractItemView *view);
// The text of one cell as the screen shows it: cut with "…" where the
// column is too narrow for it, as the view's style cuts it.
QString DrawnCellText(const QAbstractItemView *view, const QModelIndex &index);

// The texts a drawing below root shows (a chart's title, axis numbers and
// legend): the visible text items of every visible graphics view.
QStringList DrawnTexts(QWidget *root);

template <class T>
QList<T *> ShownWidgets(QWidget *root)
{
    QList<T *> found;
    for (QWidget *widget : ShownChildren(root))
        if (auto *typed = qobject_cast<T *>(widget))
            found << typed;
    return found;
}
