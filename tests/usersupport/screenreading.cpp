/*
 * Turns the live widgets of a window into captions, field texts, grid rows and widget pointers
 * that a test can compare with what it expects. ShownChildren is the common filter: the searches
 * for buttons, fields, grids and drawings all start from its list, and captions pass through
 * ReadableCaption before they are compared. FieldLabelled goes from a label to its input by buddy
 * or by position, and ShownText then reads that input. For grids, ShownColumnOrder fixes the
 * columns and AddRows walks the rows, with CellText reading each cell. Nothing is kept between
 * calls, so a returned pointer is good only while its widget lives.
 */
#include "usersupport/screenreading.h"

#include "controls/zdcheckbox.h"
#include "controls/zdcombobox.h"
#include "controls/zdlabel.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeView>
#include <limits>

// One pass over the text: "S&peichern" followed by a tab and "Ctrl+S" gives "Speichern", and "A &&
// B" gives "A & B". A single ampersand at the very end is dropped.
QString ReadableCaption(const QString &caption)
{
    QString text = caption.section(u'\t', 0, 0);
    QString readable;
    readable.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'&') {
            readable += text[i];
        } else if (i + 1 < text.size() && text[i + 1] == u'&') {
            // Stepping over the second ampersand keeps it from being taken as a mnemonic mark:
            // "&&&x" gives "&x".
            readable += u'&';
            ++i;
        }
    }
    return readable;
}

bool ShownOnScreen(const QWidget *widget)
{
    // isVisible() already takes the parents into account. A widget that is scrolled out of sight
    // or covered by another still counts as shown.
    return widget && widget->isVisible() && widget->width() > 0 && widget->height() > 0;
}

// The list is empty when root itself is not shown; otherwise root comes first, followed by its
// descendants at every depth.
QList<QWidget *> ShownChildren(QWidget *root)
{
    QList<QWidget *> shown;
    if (!ShownOnScreen(root))
        return shown;
    shown << root;
    // A dialog or popup owned by root is also among its QObject children; comparing window() keeps
    // the contents of such separate windows out.
    for (QWidget *child : root->findChildren<QWidget *>())
        if (ShownOnScreen(child) && child->window() == root->window())
            shown << child;
    return shown;
}

// Each fallback is decided on the cleaned caption, so a text holding nothing but a mnemonic mark
// counts as empty.
QString ButtonCaption(const QAbstractButton *button)
{
    QString caption = ReadableCaption(button->text());
    if (caption.isEmpty())
        if (const auto *tool = qobject_cast<const QToolButton *>(button); tool && tool->defaultAction())
            caption = ReadableCaption(tool->defaultAction()->text());
    return caption.isEmpty() ? ReadableCaption(button->toolTip()) : caption;
}

// Both sides must match exactly after cleaning, so caption is passed without its ampersand. The
// order is that of ShownChildren, and a caller that takes the first hit depends on it.
QList<QWidget *> ButtonsReading(QWidget *root, const QString &caption)
{
    QList<QWidget *> found;
    for (QWidget *widget : ShownChildren(root)) {
        QString shown;
        if (const auto *button = qobject_cast<QAbstractButton *>(widget))
            shown = ButtonCaption(button);
        else if (const auto *check = qobject_cast<TzdCustomCheckBox *>(widget))
            shown = ReadableCaption(check->Caption());
        else
            continue;
        // The tooltip is compared even when the button has a text of its own, so either of the two
        // finds it.
        if (shown == caption || ReadableCaption(widget->toolTip()) == caption)
            found << widget;
    }
    return found;
}

namespace {

// The caption of a label of either kind; empty for any other widget.
QString LabelCaption(const QWidget *widget)
{
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return label->text();
    if (const auto *label = qobject_cast<const TzdCustomLabel *>(widget))
        return label->Caption();
    return QString();
}

QWidget *LabelBuddy(const QWidget *widget)
{
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return label->buddy();
    if (const auto *label = qobject_cast<const TzdCustomLabel *>(widget))
        return label->FocusControl();
    return nullptr;
}

// A label "Name:" or "Name :" answers to "Name", and "Name:" also answers to "Name:" itself.
// Widgets that are no labels have an empty caption and fail here, which lets FieldLabelled pass in
// every shown widget.
bool LabelReads(const QWidget *label, const QString &caption)
{
    QString text = ReadableCaption(LabelCaption(label)).trimmed();
    if (text.isEmpty())
        return false;
    if (text == caption)
        return true;
    if (text.endsWith(u':'))
        text.chop(1);
    return text.trimmed() == caption;
}

// An input a user types into or chooses from; the line edit inside a combo
// or spin box belongs to that box.
bool IsInput(const QWidget *widget)
{
    if (qobject_cast<const QComboBox *>(widget) || qobject_cast<const TzdCustomComboBox *>(widget) ||
        qobject_cast<const QAbstractSpinBox *>(widget) || qobject_cast<const QTextEdit *>(widget) ||
        qobject_cast<const QPlainTextEdit *>(widget))
        return true;
    // Only the direct parent is looked at to tell a box's inner edit from one standing alone.
    if (qobject_cast<const QLineEdit *>(widget))
        return !qobject_cast<const QComboBox *>(widget->parentWidget()) &&
               !qobject_cast<const TzdCustomComboBox *>(widget->parentWidget()) &&
               !qobject_cast<const QAbstractSpinBox *>(widget->parentWidget());
    return false;
}

} // namespace

// Global coordinates make widgets with different parents comparable, which InputBeside needs.
QRect ScreenRect(const QWidget *widget)
{
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

// Keeps the best candidate for each direction in one pass. A label at left 10, width 80, has its
// right edge at 89; an input in its row starting at 100 has a gap of 11 and beats one starting at
// 300 with 211. On equal gaps the earlier widget stays.
QWidget *InputBeside(QWidget *root, const QWidget *label)
{
    const QRect at = ScreenRect(label);
    QWidget *right = nullptr;
    QWidget *below = nullptr;
    int rightGap = std::numeric_limits<int>::max();
    int belowGap = std::numeric_limits<int>::max();
    for (QWidget *widget : ShownChildren(root)) {
        if (!IsInput(widget))
            continue;
        const QRect r = ScreenRect(widget);
        // Tested against the label's vertical centre, so an input that is taller than the label or
        // slightly offset still counts as the same row.
        const bool sameRow = r.top() <= at.center().y() && at.center().y() <= r.bottom();
        // The input need only start past the label's middle, since a label laid out too wide may
        // overlap it; the gap is then negative and still compares correctly.
        if (sameRow && r.left() >= at.left() + at.width() / 2 && r.left() - at.right() < rightGap) {
            rightGap = r.left() - at.right();
            right = widget;
        }
        // The two must overlap horizontally, so an input in a neighbouring column is not taken for
        // the one underneath.
        const bool underneath = r.top() >= at.center().y() && r.left() < at.right() && r.right() > at.left();
        if (underneath && r.top() - at.bottom() < belowGap) {
            belowGap = r.top() - at.bottom();
            below = widget;
        }
    }
    // An input on the right wins even when the one below is closer.
    return right ? right : below;
}

// Three passes in falling priority: labels, then boxes by their own text, then placeholder texts.
// A later pass runs only when the earlier ones found nothing.
QWidget *FieldLabelled(QWidget *root, const QString &caption)
{
    for (QWidget *label : ShownChildren(root)) {
        if (!LabelReads(label, caption))
            continue;
        // A buddy that is not shown is passed over, and the position decides instead.
        if (QWidget *buddy = LabelBuddy(label); buddy && ShownOnScreen(buddy))
            return buddy;
        // With no input beside this label either, the search goes on to the next label that reads
        // the same.
        if (QWidget *input = InputBeside(root, label))
            return input;
    }
    for (QWidget *box : ShownChildren(root)) {
        if ((qobject_cast<QCheckBox *>(box) || qobject_cast<QRadioButton *>(box)) &&
            ReadableCaption(static_cast<QAbstractButton *>(box)->text()) == caption)
            return box;
        if (const auto *check = qobject_cast<TzdCustomCheckBox *>(box); check && ReadableCaption(check->Caption()) == caption)
            return box;
    }
    // Unlike a label, a placeholder must match exactly, with its colon and any ampersand.
    for (QLineEdit *edit : ShownWidgets<QLineEdit>(root))
        if (!edit->placeholderText().isEmpty() && edit->placeholderText() == caption)
            return edit;
    return nullptr;
}

// The order of the casts matters: check boxes and radio buttons are QAbstractButtons too, so they
// must come before that branch or they would give their caption instead of "J" or "N". A null
// field or an unknown kind of widget gives an empty text.
QString ShownText(const QWidget *field)
{
    if (const auto *edit = qobject_cast<const QLineEdit *>(field))
        return edit->text();
    if (const auto *combo = qobject_cast<const QComboBox *>(field))
        return combo->currentText();
    if (const auto *combo = qobject_cast<const TzdCustomComboBox *>(field))
        return combo->Text();
    if (const auto *check = qobject_cast<const TzdCustomCheckBox *>(field))
        return check->Checked() ? QStringLiteral("J") : QStringLiteral("N");
    if (const auto *label = qobject_cast<const TzdCustomLabel *>(field))
        // A label that marks its key letter shows "&x" as an underlined x.
        return label->ShowAccelChar() ? ReadableCaption(label->Caption()) : label->Caption();
    if (const auto *spin = qobject_cast<const QAbstractSpinBox *>(field))
        return spin->text();
    if (const auto *text = qobject_cast<const QTextEdit *>(field))
        return text->toPlainText();
    if (const auto *plain = qobject_cast<const QPlainTextEdit *>(field))
        return plain->toPlainText();
    if (const auto *label = qobject_cast<const QLabel *>(field))
        return label->text();
    if (const auto *check = qobject_cast<const QCheckBox *>(field))
        return check->isChecked() ? QStringLiteral("J") : QStringLiteral("N");
    if (const auto *radio = qobject_cast<const QRadioButton *>(field))
        return radio->isChecked() ? QStringLiteral("J") : QStringLiteral("N");
    if (const auto *button = qobject_cast<const QAbstractButton *>(field))
        return ButtonCaption(button);
    return QString();
}

// Looks only at the menu's own entries, not into submenus, and returns disabled entries too, so
// the caller has to check isEnabled() before choosing one.
QAction *MenuEntryReading(const QMenu *menu, const QString &caption)
{
    for (QAction *entry : menu->actions())
        if (entry->isVisible() && !entry->isSeparator() && ReadableCaption(entry->text()) == caption)
            return entry;
    return nullptr;
}

QStringList MenuCaptions(const QMenu *menu)
{
    QStringList captions;
    for (const QAction *entry : menu->actions())
        if (entry->isVisible())
            captions << (entry->isSeparator() ? QStringLiteral("-") : ReadableCaption(entry->text()));
    return captions;
}

QAbstractItemView *GridShowing(QWidget *root, const QString &column)
{
    QAbstractItemView *largest = nullptr;
    int area = 0;
    for (QAbstractItemView *view : ShownWidgets<QAbstractItemView>(root)) {
        // QHeaderView is an item view as well, so this keeps out the grids' own headers along with
        // plain lists.
        if (!qobject_cast<QTableView *>(view) && !qobject_cast<QTreeView *>(view))
            continue;
        if (!column.isEmpty() && !ShownColumns(view).contains(column))
            continue;
        // Compared by area: 400 x 300 (120000) beats 800 x 100 (80000). On a tie the earlier view
        // stays.
        if (view->width() * view->height() > area) {
            area = view->width() * view->height();
            largest = view;
        }
    }
    return largest;
}

QAbstractItemView *MainGrid(QWidget *root)
{
    return GridShowing(root, QString());
}

namespace {

// Null for a view that is neither table nor tree, which ShownColumnOrder turns into an empty
// column list.
QHeaderView *ColumnHeader(const QAbstractItemView *view)
{
    if (const auto *table = qobject_cast<const QTableView *>(view))
        return table->horizontalHeader();
    if (const auto *tree = qobject_cast<const QTreeView *>(view))
        return tree->header();
    return nullptr;
}

// The logical columns a user sees, in the order shown.
QList<int> ShownColumnOrder(const QAbstractItemView *view)
{
    QList<int> columns;
    const QHeaderView *header = ColumnHeader(view);
    if (!header || !view->model())
        return columns;
    for (int visual = 0; visual < header->count(); ++visual) {
        // Moving a column changes its visual position only: with the last of three dragged to the
        // front, the result is 2, 0, 1. The model is always asked with these logical numbers.
        const int logical = header->logicalIndex(visual);
        if (!header->isSectionHidden(logical) && header->sectionSize(logical) > 0)
            columns << logical;
    }
    return columns;
}

QString CellText(const QAbstractItemView *view, const QModelIndex &index)
{
    // A control placed in the cell covers what the model holds there.
    if (const QWidget *control = view->indexWidget(index); control && ShownOnScreen(control))
        return ShownText(control);
    const QVariant value = index.data(Qt::DisplayRole);
    // displayText() applies the delegate's own formatting and the view's locale, so a number or
    // date reads as it is painted rather than as the model stores it.
    if (auto *delegate = qobject_cast<QStyledItemDelegate *>(view->itemDelegateForIndex(index)))
        return delegate->displayText(value, view->locale());
    return value.toString();
}

// Goes depth first and appends to rows: with A expanded and holding A1 and A2, the result is A,
// A1, A2, B. Rows under a collapsed parent are left out.
void AddRows(const QAbstractItemView *view, const QModelIndex &parent, const QList<int> &columns,
             QList<QStringList> &rows)
{
    const QAbstractItemModel *model = view->model();
    const auto *table = qobject_cast<const QTableView *>(view);
    const auto *tree = qobject_cast<const QTreeView *>(view);
    for (int row = 0; row < model->rowCount(parent); ++row) {
        // A tree needs the parent to tell which row is meant. Skipping here also skips the hidden
        // row's children.
        if ((table && table->isRowHidden(row)) || (tree && tree->isRowHidden(row, parent)))
            continue;
        QStringList cells;
        for (int column : columns)
            cells << CellText(view, model->index(row, column, parent));
        rows << cells;
        // Children hang on the index in column 0, whichever columns are shown or come first.
        const QModelIndex first = model->index(row, 0, parent);
        if (tree && tree->isExpanded(first))
            AddRows(view, first, columns, rows);
    }
}

} // namespace

// Shares ShownColumnOrder with ShownRows, so the caption at a position belongs to the cell at the
// same position in each row. A view without a model gives an empty list.
QStringList ShownColumns(const QAbstractItemView *view)
{
    QStringList captions;
    for (int column : ShownColumnOrder(view))
        captions << view->model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    return captions;
}

// Starts at the view's root index, which need not be the model's top level. Rows scrolled out of
// sight are included.
QList<QStringList> ShownRows(const QAbstractItemView *view)
{
    QList<QStringList> rows;
    if (view && view->model())
        AddRows(view, view->rootIndex(), ShownColumnOrder(view), rows);
    return rows;
}

namespace {

// The options the view's style draws a cell with: its font, alignment and
// elision from the model's roles, as a plain delegate takes them.
class TCellOptions : public QStyledItemDelegate {
public:
    QStyleOptionViewItem For(const QAbstractItemView *view, const QModelIndex &index) const
    {
        QStyleOptionViewItem option;
        option.initFrom(view);
        // Must follow initFrom(), which sets the rectangle to that of the whole view.
        option.rect = view->visualRect(index);
        option.textElideMode = view->textElideMode();
        // This method is protected in QStyledItemDelegate, hence the derived class. It comes last
        // so that a font set by the model replaces the view's font.
        initStyleOption(&option, index);
        return option;
    }
};

} // namespace

QString DrawnCellText(const QAbstractItemView *view, const QModelIndex &index)
{
    const QString text = CellText(view, index);
    const QStyleOptionViewItem option = TCellOptions().For(view, index);
    QStyle *style = view->style();
    // The style leaves out the room taken by an icon or check mark, so this can be narrower than
    // the cell.
    const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &option, view);
    // The style keeps a margin on either side of the text.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    // With a text rectangle 60 pixels wide and a margin of 3, the text gets 60 - 6 = 54 pixels and
    // is cut only if it is wider in the cell's own font.
    return QFontMetrics(option.font).elidedText(text, option.textElideMode, textRect.width() - 2 * margin);
}

QStringList DrawnTexts(QWidget *root)
{
    QStringList texts;
    for (QGraphicsView *view : ShownWidgets<QGraphicsView>(root)) {
        if (!view->scene())
            continue;
        // Covers the whole scene, including nested items and parts outside the viewport, from the
        // bottom of the stacking order to the top.
        for (QGraphicsItem *item : view->scene()->items(Qt::AscendingOrder)) {
            if (!item->isVisible())
                continue;
            // Graphics items are not QObjects in general, so qobject_cast cannot tell them apart.
            if (auto *text = dynamic_cast<QGraphicsTextItem *>(item))
                texts << text->toPlainText();
            else if (auto *simple = dynamic_cast<QGraphicsSimpleTextItem *>(item))
                texts << simple->text();
        }
    }
    texts.removeAll(QString());
    return texts;
}
