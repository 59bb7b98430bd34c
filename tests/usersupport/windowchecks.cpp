/*
 * Looks over a window as it stands on screen and reports what a user would notice: texts that are
 * cut, buttons and menu entries that are blank or do nothing, Alt letters taken twice, frames that
 * leave their workspace. The window checks walk the widgets shown, measure them with the live
 * style and fonts, and return readable findings, so an empty list means nothing was found. The
 * menu checks work on a list of menus instead, which has to be gathered first, as gathering also
 * makes the menus fill themselves. The checks share no state and can run in any order; the small
 * helpers at the top decide which widgets count and how wide a text is.
 */
#include "usersupport/windowchecks.h"

#include "usersupport/screenreading.h"

#include "controls/zdbuttons.h"
#include "controls/zdbuttonsxp.h"
#include "controls/zdcheckbox.h"
#include "controls/zdgroupbox.h"
#include "controls/zdlabel.h"
#include "controls/zdspeedbutton.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFont>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QStyleOptionComboBox>
#include <QStyleOptionHeader>
#include <QStyleOptionTitleBar>
#include <QTabBar>
#include <QTableView>
#include <QTextDocument>
#include <QToolButton>
#include <QTreeView>

namespace {

// How many receivers a signal has: QObject keeps the count to itself, so
// it is asked through a class that may.
class TSignalProbe : public QObject {
public:
    // The signal is named by its text from SIGNAL(), and a signature the object does not have
    // yields 0 receivers. A misspelt one would therefore make a working control look dead, not
    // stop the build.
    static int Receivers(const QObject *object, const char *signal)
    {
        return static_cast<const TSignalProbe *>(object)->receivers(signal);
    }
};

// Builds the label a finding starts with: class name, object name if there is one, then the text
// in quotes. A button btnOk with the caption OK gives: QPushButton btnOk "OK". A text of 60
// characters or more is left out.
QString Name(const QWidget *widget)
{
    QString name = QString::fromLatin1(widget->metaObject()->className());
    if (!widget->objectName().isEmpty())
        name += u' ' + widget->objectName();
    const auto *button = qobject_cast<const QAbstractButton *>(widget);
    const QString shown = button ? ButtonCaption(button) : ShownText(widget);
    if (!shown.isEmpty() && shown.size() < 60)
        name += QStringLiteral(" \"") + shown + u'"';
    return name;
}

// Qt's own parts of a composite widget (the arrows of a tab bar, the
// extension button of a tool bar, the buttons of a sub-window's frame).
bool QtsOwnPart(const QWidget *widget)
{
    if (widget->objectName().startsWith(QLatin1String("qt_")))
        return true; // a tool bar's extension button and the like
    // The class tests skip the widget itself, so a line edit or a view still gets checked while a
    // button inside it does not. The climb stops at the content of a sub-window, before its frame
    // is reached; otherwise whatever lies in a workspace window would count as part of the frame
    // and be passed over.
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        if (w != widget && (qobject_cast<const QTabBar *>(w) || w->inherits("QMdiSubWindow") ||
                            w->inherits("QCalendarWidget") || w->inherits("QAbstractSpinBox") ||
                            w->inherits("QLineEdit") || w->inherits("QAbstractItemView")))
            return true;
        // The window itself ends the search (in the workspace: the child of its frame).
        if (w->isWindow() || (w->parentWidget() && w->parentWidget()->inherits("QMdiSubWindow")))
            break;
    }
    return false;
}

// The common selection for the checks of captions, faces, receivers and overlaps, so that they
// judge the same set of buttons.
QList<QAbstractButton *> Buttons(QWidget *window)
{
    QList<QAbstractButton *> buttons;
    for (QAbstractButton *button : ShownWidgets<QAbstractButton>(window))
        if (!QtsOwnPart(button))
            buttons << button;
    return buttons;
}

bool ActionRuns(const QAction *action)
{
    // An action counts as running something if it opens a menu, has a receiver of its own, or
    // belongs to a group whose triggered signal is connected. The last case covers choices handled
    // in one place, where the single actions have no receivers.
    return action->menu() || TSignalProbe::Receivers(action, SIGNAL(triggered(bool))) > 0 ||
           TSignalProbe::Receivers(action, SIGNAL(toggled(bool))) > 0 ||
           (action->actionGroup() && TSignalProbe::Receivers(action->actionGroup(), SIGNAL(triggered(QAction *))) > 0);
}

// Goes from the special button classes to the plain signals. Handlers kept in a member, modal
// results and attached actions do not show up in the receiver counts of the button, so they are
// asked for first; a class that matches without finding one falls through to the tests below it.
bool ButtonRuns(const QAbstractButton *button)
{
    if (const auto *speed = qobject_cast<const TzdSpeedButton *>(button))
        if (speed->OnClick || (speed->Action() && ActionRuns(speed->Action())))
            return true;
    // A modal result other than 0 counts as an effect even with no handler set.
    if (const auto *push = qobject_cast<const TzdButton *>(button))
        if (push->OnClick || push->ModalResult() != 0)
            return true;
    if (const auto *xp = qobject_cast<const TzdCustomButton *>(button))
        if (xp->ModalResult != 0)
            return true;
    if (const auto *xp = qobject_cast<const TzdXPButton *>(button))
        if (xp->Action() && ActionRuns(xp->Action()))
            return true;
    if (const auto *tool = qobject_cast<const QToolButton *>(button))
        if (tool->menu() || (tool->defaultAction() && ActionRuns(tool->defaultAction())))
            return true;
    // For a button in a dialog button box the signals of the box decide alone. The box connects
    // itself to the clicked signal of its buttons, so their own count would be above 0 even when
    // nobody listens to the box.
    if (const auto *box = qobject_cast<const QDialogButtonBox *>(button->parentWidget()))
        return TSignalProbe::Receivers(box, SIGNAL(clicked(QAbstractButton *))) > 0 ||
               TSignalProbe::Receivers(box, SIGNAL(accepted())) > 0 ||
               TSignalProbe::Receivers(box, SIGNAL(rejected())) > 0;
    // Any one of the four signals is enough, since a button may act on the press or on a change of
    // state instead of the click.
    return TSignalProbe::Receivers(button, SIGNAL(clicked(bool))) > 0 ||
           TSignalProbe::Receivers(button, SIGNAL(pressed())) > 0 ||
           TSignalProbe::Receivers(button, SIGNAL(released())) > 0 ||
           TSignalProbe::Receivers(button, SIGNAL(toggled(bool))) > 0;
}

// Lists and other views without columns give null; both ClippedHeaderTitles and ClippedCells take
// that as nothing to check.
QHeaderView *ColumnHeader(QAbstractItemView *view)
{
    if (auto *table = qobject_cast<QTableView *>(view))
        return table->horizontalHeader();
    if (auto *tree = qobject_cast<QTreeView *>(view))
        return tree->header();
    return nullptr;
}

QString ViewName(const QAbstractItemView *view)
{
    QString name = QString::fromLatin1(view->metaObject()->className());
    if (!view->objectName().isEmpty())
        name += u' ' + view->objectName();
    return name;
}

// A text that opens a bracket and never closes it reads as cut off.
bool OpensWithoutClosing(const QString &text)
{
    // Compares counts, not positions: "Size (KB" has one against none and is reported, while "a)
    // first" has none against one and is not.
    return text.count(u'(') > text.count(u')');
}

// The font a section's title is drawn in: the model's, else the header's;
// bold where the header marks the columns that hold the selection (a
// table's, as soon as a row is chosen), as the style then draws it.
QFontMetrics TitleFontMetrics(const QAbstractItemView *view, const QHeaderView *header, int logical)
{
    // A model that sets no font returns an invalid variant, which cannot be converted, so the
    // header's font is used.
    const QVariant own = view->model()->headerData(logical, Qt::Horizontal, Qt::FontRole);
    QFont font = own.canConvert<QFont>() ? own.value<QFont>() : header->font();
    // Bold text is usually wider, so measuring in bold also finds a title that fits until a row is
    // selected and is cut from then on.
    if (header->highlightSections())
        font.setBold(true);
    return QFontMetrics(font);
}

// The titles of the sections shown that their section cuts: the place the
// style gives the title (the section less its margins and, for the sorted
// one, its sort mark), as the header elides its titles to it.
QStringList ClippedHeaderTitles(QAbstractItemView *view, QHeaderView *header)
{
    QStringList found;
    // A hidden header has no titles on screen, and without a model there are none to ask for.
    if (!header || !ShownOnScreen(header) || !view->model())
        return found;
    for (int visual = 0; visual < header->count(); ++visual) {
        // The loop runs in the order on screen, which differs from the model's once columns have
        // been moved. Sizes, hidden state and model data all go by the logical index.
        const int logical = header->logicalIndex(visual);
        if (header->isSectionHidden(logical) || header->sectionSize(logical) <= 0)
            continue;
        const QString title = view->model()->headerData(logical, Qt::Horizontal, Qt::DisplayRole).toString();
        if (title.isEmpty())
            continue;
        QStyleOptionHeader option;
        option.initFrom(header);
        option.state |= QStyle::State_Horizontal;
        option.rect = QRect(0, 0, header->sectionSize(logical), header->height());
        option.section = logical;
        option.text = title;
        // A column without an alignment of its own gives an invalid variant, which reads as 0, so
        // no alignment flag is set.
        option.textAlignment = Qt::Alignment(
            view->model()->headerData(logical, Qt::Horizontal, Qt::TextAlignmentRole).toInt());
        // Has to be set before the style is asked for the label's place, because the style takes
        // the room of the sort mark from the title only if the option names one. Ascending goes
        // with SortDown, as in Qt's own header.
        if (header->isSortIndicatorShown() && header->sortIndicatorSection() == logical)
            option.sortIndicator = header->sortIndicatorOrder() == Qt::AscendingOrder ? QStyleOptionHeader::SortDown
                                                                                       : QStyleOptionHeader::SortUp;
        const QRect place = header->style()->subElementRect(QStyle::SE_HeaderLabel, &option, header);
        const int needed = TitleFontMetrics(view, header, logical).horizontalAdvance(title);
        // Tested apart from the width, so one title can give two findings.
        if (OpensWithoutClosing(title))
            found << ViewName(view) + QStringLiteral(": the column title \"%1\" misses its ')'").arg(title);
        // With 78 px of room and a title of 92 px the finding ends in "(78 of 92 px)".
        if (place.width() < needed)
            found << ViewName(view) + QStringLiteral(": the column title \"%1\" is cut (%2 of %3 px)")
                                          .arg(title)
                                          .arg(place.width())
                                          .arg(needed);
    }
    return found;
}

// The cells of the rows shown whose text their column cuts (the first one
// found per column).
QStringList ClippedCells(QAbstractItemView *view, QHeaderView *header)
{
    QStringList found;
    QAbstractItemModel *model = view->model();
    if (!header || !model)
        return found;
    // Cells are compared with the viewport, so rows scrolled out of sight are not measured; the
    // result depends on the scroll position at the time of the call.
    const QRect area = view->viewport()->rect();
    for (int column = 0; column < model->columnCount(view->rootIndex()); ++column) {
        if (header->isSectionHidden(column) || header->sectionSize(column) <= 0)
            continue;
        for (int row = 0; row < model->rowCount(view->rootIndex()); ++row) {
            const QModelIndex index = model->index(row, column, view->rootIndex());
            const QRect cell = view->visualRect(index);
            // A row the view does not show has no valid rectangle, and one outside the viewport
            // does not intersect it. Both are skipped, not ending the loop, because later rows may
            // still be in sight.
            if (!cell.isValid() || !area.intersects(cell))
                continue;
            const QString text = index.data(Qt::DisplayRole).toString();
            // A text with line breaks is skipped: the comparison below is meant for a single line.
            if (text.isEmpty() || text.contains(u'\n'))
                continue;
            QStyleOptionViewItem option;
            option.initFrom(view->viewport());
            option.rect = cell;
            option.font = view->font();
            option.fontMetrics = view->fontMetrics();
            // The delegate itself is asked how much room the cell wants, so its margins and any
            // icon or check mark it draws count as well as the text. The fonts are set from the
            // view beforehand because the option was filled from the viewport.
            const int needed = view->itemDelegateForIndex(index)->sizeHint(option, index).width();
            // One pixel of slack: a cell of 99 px that wants 100 passes, one of 98 px is reported.
            if (cell.width() + 1 < needed) {
                found << ViewName(view) + QStringLiteral(": \"%1\" is cut in column \"%2\" (%3 of %4 px)")
                                              .arg(text.left(40),
                                                   model->headerData(column, Qt::Horizontal).toString())
                                              .arg(cell.width())
                                              .arg(needed);
                break;
            }
        }
    }
    return found;
}

// A single '&' marks the letter after it; "&&" is a written ampersand.
bool HasMnemonicMark(const QString &text)
{
    QString plain = text;
    // The pairs have to go first. "Save && Close" then holds no '&' and has no mark, while "&Save"
    // keeps its own.
    plain.remove(QStringLiteral("&&"));
    return plain.contains(u'&');
}

int TextWidth(const QWidget *widget, const QString &text)
{
    int widest = 0;
    // A caption of several lines is as wide as its widest line, so the lines are measured one by
    // one. The text goes through ReadableCaption first, so that it is measured as it is read and
    // not as it is written in the code.
    for (const QString &line : ReadableCaption(text).split(u'\n'))
        widest = qMax(widest, widget->fontMetrics().horizontalAdvance(line));
    return widest;
}

// Goes by class names, which inherits() also finds among base classes, so derived controls count
// too. Text edits are included here; CrushedControls takes them out again before it tests the
// height.
bool IsInputLike(const QWidget *widget)
{
    return widget->inherits("QLineEdit") || widget->inherits("QComboBox") || widget->inherits("TzdCustomComboBox") ||
           widget->inherits("QAbstractSpinBox") || widget->inherits("QTextEdit") ||
           widget->inherits("QPlainTextEdit");
}

// Where the widget is on its window and how much of it any of its parents
// lets show; a scroll area lets the user reach the rest.
bool CutWithoutScrolling(const QWidget *widget)
{
    // The part still visible, kept in the widget's own coordinates and made smaller by one parent
    // after another.
    QRect shown(QPoint(0, 0), widget->size());
    const QRect whole = shown;
    QPoint offset(0, 0);
    // Up to the top-level window; a window inside the main window's
    // workspace is clipped by its frame and the workspace too.
    for (const QWidget *w = widget; w->parentWidget(); w = w->parentWidget()) {
        const QWidget *parent = w->parentWidget();
        // A window of its own is not clipped by its parent widget, so the climb ends there. The
        // content of a sub-window goes on, even if it carries a window flag.
        if (w->isWindow() && !parent->inherits("QMdiSubWindow"))
            break;
        const auto *area = qobject_cast<const QAbstractScrollArea *>(parent ? parent->parentWidget() : nullptr);
        const bool scrolls = area && (area->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff ||
                                      area->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff);
        if (scrolls && parent == area->viewport())
            return false; // inside a scroll area: its bars reach it
        // The offset is the widget's place within the current parent, so the parent's area starts
        // at minus that offset as seen from the widget. A widget 100 px wide at x 250 in a parent
        // of 300 px sees the parent end at 50: half of it shows.
        offset += w->pos();
        shown = shown.intersected(QRect(-offset, parent->size()));
    }
    // Up to 2 px may be missing: of 100 px, 98 shown still pass and 97 count as cut.
    return shown.width() < whole.width() - 2 || shown.height() < whole.height() - 2;
}

QSet<QChar> MenuBarLetters(const QMenuBar *bar)
{
    QSet<QChar> letters;
    for (const QAction *item : bar->actions()) {
        const QString text = item->text();
        const qsizetype at = text.indexOf(u'&');
        // A trailing '&' marks nothing, and the bounds test keeps the access behind it within the
        // text. Letters are stored in lower case because MnemonicLetter returns them that way; the
        // two are compared directly.
        if (item->isVisible() && at >= 0 && at + 1 < text.size() && text[at + 1] != u'&')
            letters.insert(text[at + 1].toLower());
    }
    return letters;
}

// The letter after the mnemonic mark; a null character for none.
QChar MnemonicLetter(const QString &text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        // A pair is stepped over as a whole, the loop adding the second step. In "Cut && &Paste"
        // the first two signs are skipped and the result is 'p'.
        if (text[i + 1] == u'&') {
            ++i;
            continue;
        }
        return text[i + 1].toLower();
    }
    return QChar();
}

} // namespace

// Returns the menu itself first, then its visible submenus, depth first. Emitting the signal runs
// the handlers the program has connected, so the call can change the menus; entries must be read
// after it, which is why the list is built from here and the checks below take it ready made.
QList<QMenu *> MenuWithSubmenus(QMenu *menu)
{
    // What the user sees: the entries the menu fills in as it opens.
    Q_EMIT menu->aboutToShow();
    QList<QMenu *> menus{menu};
    for (QAction *entry : menu->actions())
        if (entry->isVisible() && entry->menu())
            menus << MenuWithSubmenus(entry->menu());
    return menus;
}

QList<QMenu *> MenusOf(const QMenuBar *menuBar)
{
    QList<QMenu *> menus;
    // Hidden items of the bar, and items that act directly instead of opening a menu, add nothing
    // to the list.
    for (QAction *item : menuBar->actions())
        if (item->isVisible() && item->menu())
            menus << MenuWithSubmenus(item->menu());
    return menus;
}

QStringList UncaptionedEntries(const QList<QMenu *> &menus)
{
    QStringList found;
    for (const QMenu *menu : menus)
        for (const QAction *entry : menu->actions())
            if (entry->isVisible() && !entry->isSeparator() && ReadableCaption(entry->text()).trimmed().isEmpty())
                found << QStringLiteral("menu \"%1\": entry %2 without caption")
                             .arg(ReadableCaption(menu->title()), entry->objectName());
    return found;
}

QStringList UncaptionedButtons(QWidget *window)
{
    QStringList found;
    for (QAbstractButton *button : Buttons(window))
        // A check or radio box may stand beside a label of its own.
        if (ButtonCaption(button).trimmed().isEmpty() && !qobject_cast<QCheckBox *>(button) &&
            !qobject_cast<QRadioButton *>(button))
            found << Name(button) + QStringLiteral(": no caption and no tooltip");
    return found;
}

namespace {

// Whether the button's face carries anything: a row of its inner area (its
// frame and focus mark left aside) whose pixels are not all of one colour.
// The faces the styles draw change from top to bottom at most; a picture
// or a text changes colour along a row.
bool DrawsSomething(QAbstractButton *button)
{
    // Drawn by its parent, so a button that lets the parent's background
    // show (a light text on a coloured bar) is seen on that background,
    // also where a scrolling card hides it from the window just now.
    QWidget *parent = button->parentWidget() ? button->parentWidget() : button;
    // The grab renders the parent into a picture of its own, so other windows lying over it do not
    // matter. A button without a parent is grabbed by its own rectangle, as its geometry would be
    // in screen coordinates.
    const QImage face = parent->grab(parent == button ? button->rect() : button->geometry())
                            .toImage()
                            .convertToFormat(QImage::Format_ARGB32);
    // A face up to 6 px high or up to 7 px wide has no pixels left to compare after this margin,
    // and the result is false.
    constexpr int inset = 3;
    const auto differs = [](QRgb a, QRgb b) {
        // The differences of the three channels are summed. A shade that is 16 off in each comes
        // to 48 and still counts as the same colour, 17 in each comes to 51 and does not.
        return qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b)) > 48;
    };
    for (int y = inset; y < face.height() - inset; ++y)
        for (int x = inset + 1; x < face.width() - inset; ++x)
            if (differs(face.pixel(x, y), face.pixel(inset, y)))
                return true;
    return false;
}

} // namespace

QStringList BlankButtons(QWidget *window)
{
    QStringList found;
    for (QAbstractButton *button : Buttons(window))
        if (!qobject_cast<QCheckBox *>(button) && !qobject_cast<QRadioButton *>(button) && !DrawsSomething(button))
            found << Name(button) + QStringLiteral(": neither picture nor text shown");
    return found;
}

QStringList DeadEntries(const QList<QMenu *> &menus)
{
    QStringList found;
    for (const QMenu *menu : menus) {
        // A receiver on the menu gets the trigger of whichever entry was chosen, so one such
        // connection clears all entries of this menu.
        const bool menuRuns = TSignalProbe::Receivers(menu, SIGNAL(triggered(QAction *))) > 0;
        // Disabled entries are not judged, as they cannot be chosen at the moment. An entry that
        // opens a submenu passes through ActionRuns; its submenu is judged on its own if it is in
        // the list.
        for (const QAction *entry : menu->actions())
            if (entry->isVisible() && entry->isEnabled() && !entry->isSeparator() && !menuRuns && !ActionRuns(entry))
                found << QStringLiteral("menu \"%1\": \"%2\" runs nothing")
                             .arg(ReadableCaption(menu->title()), ReadableCaption(entry->text()));
    }
    return found;
}

QStringList DeadButtons(QWidget *window)
{
    QStringList found;
    for (QAbstractButton *button : Buttons(window)) {
        // A check or radio box holds a choice that is read when it counts.
        if (qobject_cast<QCheckBox *>(button) || qobject_cast<QRadioButton *>(button))
            continue;
        // A disabled button is passed over, so the result depends on the state the window is in
        // when it is checked.
        if (button->isEnabled() && !ButtonRuns(button))
            found << Name(button) + QStringLiteral(": runs nothing");
    }
    return found;
}

QStringList RawAmpersands(QWidget *window)
{
    QStringList found;
    for (QWidget *widget : ShownChildren(window)) {
        if (const auto *label = qobject_cast<QLabel *>(widget)) {
            // In rich text an '&' starts an entity such as &amp; and is not a mnemonic mark, so
            // such labels are left out.
            const bool rich = label->textFormat() == Qt::RichText ||
                              (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
            // QLabel turns the mark into an underline only when it has a buddy; without one,
            // "&Name" appears with its '&'. The custom label below decides by ShowAccelChar
            // instead.
            if (!rich && !label->buddy() && HasMnemonicMark(label->text()))
                found << Name(label) + QStringLiteral(": shows its '&'");
        } else if (const auto *custom = qobject_cast<TzdCustomLabel *>(widget)) {
            if (!custom->ShowAccelChar() && HasMnemonicMark(custom->Caption()))
                found << Name(custom) + QStringLiteral(": shows its '&'");
        }
    }
    return found;
}

QStringList OverlappingButtons(QWidget *window)
{
    QStringList found;
    const QList<QAbstractButton *> buttons = Buttons(window);
    for (qsizetype i = 0; i < buttons.size(); ++i)
        for (qsizetype j = i + 1; j < buttons.size(); ++j) {
            // Geometry is relative to the parent, so rectangles of buttons with different parents
            // cannot be compared.
            if (buttons[i]->parentWidget() != buttons[j]->parentWidget())
                continue;
            const QRect common = buttons[i]->geometry().intersected(buttons[j]->geometry());
            // Buttons may touch or share up to 2 px in either direction. If one ends at x 79 and
            // the next starts at 78, they share 2 px and pass; starting at 77 they share 3 and are
            // reported if their rows overlap as well.
            if (common.width() > 2 && common.height() > 2)
                found << Name(buttons[i]) + QStringLiteral(" lies over ") + Name(buttons[j]);
        }
    return found;
}

QStringList UndersizedWindow(QWidget *window)
{
    const QLayout *layout = window->layout();
    // Without a layout there is no minimum to compare with, so a window placed by hand gives no
    // finding here.
    if (!layout)
        return {};
    // The total includes the margins of the layout, so it can be compared with the size of the
    // window directly.
    const QSize needs = layout->totalMinimumSize();
    if (window->width() >= needs.width() - 1 && window->height() >= needs.height() - 1)
        return {};
    return {QStringLiteral("shown at %1x%2, smaller than its content needs (%3x%4)")
                .arg(window->width())
                .arg(window->height())
                .arg(needs.width())
                .arg(needs.height())};
}

// Each widget is judged by the first branch that fits its kind, and a label gives at most one
// finding, its height before its width. Sizes are compared with the widget's own font, so a
// control with a larger font needs more room.
QStringList CrushedControls(QWidget *window)
{
    QStringList found;
    for (QWidget *widget : ShownChildren(window)) {
        if (QtsOwnPart(widget))
            continue;
        const int lineHeight = widget->fontMetrics().height();
        const QString size = QStringLiteral(" (%1x%2)").arg(widget->width()).arg(widget->height());
        if (IsInputLike(widget) && !widget->inherits("QTextEdit") && !widget->inherits("QPlainTextEdit")) {
            // A font with lines of 16 px asks for a field of at least 18 px.
            if (widget->height() < lineHeight + 2)
                found << Name(widget) + QStringLiteral(": lower than a line of its text") + size;
        } else if (qobject_cast<QGroupBox *>(widget) || qobject_cast<TzdCustomGroupBox *>(widget)) {
            const QSize least = widget->minimumSizeHint();
            // A hint that is not valid means the box states no minimum, and then there is nothing
            // to fall short of.
            if (least.isValid() && widget->height() < least.height() - 1)
                found << Name(widget) + QStringLiteral(": lower than its content (%1)").arg(least.height()) + size;
        } else if (const auto *label = qobject_cast<QLabel *>(widget)) {
            const bool rich = label->textFormat() == Qt::RichText ||
                              (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
            // Plain font metrics cannot measure rich text, and a picture has no line height, so
            // these labels are passed over along with empty ones.
            if (rich || label->text().isEmpty() || !label->pixmap().isNull())
                continue;
            if (label->height() < lineHeight - 1)
                found << Name(label) + QStringLiteral(": cuts its text's height") + size;
            else if (!label->wordWrap() && TextWidth(label, label->text()) > label->contentsRect().width() + 1)
                found << Name(label) + QStringLiteral(": cuts its text") + size;
        } else if (const auto *custom = qobject_cast<TzdCustomLabel *>(widget)) {
            if (custom->Caption().isEmpty())
                continue;
            if (custom->height() < lineHeight - 1)
                found << Name(custom) + QStringLiteral(": cuts its text's height") + size;
            else if (!custom->WordWrap() && custom->EllipsisPosition() == epNone &&
                     TextWidth(custom, custom->Caption()) > custom->width() + 1)
                found << Name(custom) + QStringLiteral(": cuts its text") + size;
        } else if (const auto *button = qobject_cast<QAbstractButton *>(widget)) {
            // Only the height is compared here; a caption wider than its button is not reported by
            // this branch.
            if (!button->text().isEmpty() && button->height() < lineHeight)
                found << Name(button) + QStringLiteral(": lower than its caption") + size;
        }
    }
    return found;
}

QStringList UnreachableControls(QWidget *window)
{
    QStringList found;
    for (QWidget *widget : ShownChildren(window)) {
        if (widget == window || QtsOwnPart(widget))
            continue;
        // Limited to controls the user operates. A label or a panel that is partly cut is not
        // reported here.
        const bool control = IsInputLike(widget) || qobject_cast<QAbstractButton *>(widget) ||
                             qobject_cast<TzdCustomCheckBox *>(widget);
        if (control && CutWithoutScrolling(widget))
            found << Name(widget) + QStringLiteral(": cut off, no scroll bar reaches it");
    }
    return found;
}

QStringList MnemonicClashes(QWidget *window, const QMenuBar *menuBar)
{
    QStringList found;
    // Letters compete only within one top-level window. A window in the main window's workspace
    // shares it with the menu bar and is checked; a dialog of its own is not, and neither is
    // anything when no bar is given.
    if (!menuBar || window->window() != menuBar->window())
        return found;
    const QSet<QChar> taken = MenuBarLetters(menuBar);
    for (QWidget *widget : ShownChildren(window)) {
        // Stays empty for widgets that take no Alt letter, such as a label without a buddy, and an
        // empty text gives a null letter and so no finding.
        QString text;
        if (const auto *button = qobject_cast<QAbstractButton *>(widget))
            text = button->text();
        else if (const auto *label = qobject_cast<QLabel *>(widget); label && label->buddy())
            text = label->text();
        else if (const auto *custom = qobject_cast<TzdCustomLabel *>(widget);
                 custom && custom->ShowAccelChar() && custom->FocusControl())
            text = custom->Caption();
        else if (const auto *check = qobject_cast<TzdCustomCheckBox *>(widget))
            text = check->Caption();
        else if (const auto *group = qobject_cast<TzdCustomGroupBox *>(widget))
            text = group->Caption();
        const QChar letter = MnemonicLetter(text);
        // With a menu "&File" the set holds 'f', so a button "&Find" is reported as Alt+F.
        if (!letter.isNull() && taken.contains(letter))
            found << Name(widget) + QStringLiteral(": Alt+%1 is a menu's letter").arg(letter.toUpper());
    }
    // A tab bar carries one letter per tab, which the single text per widget above cannot hold, so
    // the bars get a pass of their own.
    for (QTabBar *bar : ShownWidgets<QTabBar>(window))
        for (int i = 0; i < bar->count(); ++i)
            if (const QChar letter = MnemonicLetter(bar->tabText(i)); !letter.isNull() && taken.contains(letter))
                found << QStringLiteral("tab \"%1\": Alt+%2 is a menu's letter")
                             .arg(ReadableCaption(bar->tabText(i)))
                             .arg(letter.toUpper());
    return found;
}

QList<QMdiSubWindow *> EmptyFrames(const QMdiArea *workspace)
{
    QList<QMdiSubWindow *> empty;
    for (QMdiSubWindow *frame : workspace->subWindowList())
        if (frame->isVisible() && (!frame->widget() || !frame->widget()->isVisible()))
            empty << frame;
    return empty;
}

QStringList ClippedItemTexts(QWidget *window)
{
    QStringList found;
    for (QAbstractItemView *view : ShownWidgets<QAbstractItemView>(window)) {
        if (QtsOwnPart(view))
            continue;
        QHeaderView *header = ColumnHeader(view);
        found << ClippedHeaderTitles(view, header) << ClippedCells(view, header);
    }
    // A choice box shows its chosen entry beside its arrow, and the others in its list.
    for (QComboBox *box : ShownWidgets<QComboBox>(window)) {
        if (QtsOwnPart(box))
            continue;
        // Looks at the entries of the closed list too and stops at the first hit, so a box gives
        // at most one finding of this kind.
        for (int i = 0; i < box->count(); ++i)
            if (OpensWithoutClosing(box->itemText(i))) {
                found << Name(box) + QStringLiteral(": the entry \"%1\" misses its ')'").arg(box->itemText(i));
                break;
            }
        // An editable box shows its text in a line edit, where the user can move through it, so
        // only fixed entries are measured.
        if (box->isEditable() || box->currentText().isEmpty())
            continue;
        QStyleOptionComboBox option;
        option.initFrom(box);
        // The style works out the edit field from this rectangle and leaves the arrow's share out
        // of it.
        option.rect = box->rect();
        option.currentText = box->currentText();
        // The style draws the entry a pixel inside the edit field on each side.
        const QRect place = box->style()
                                ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box)
                                .adjusted(1, 0, -1, 0);
        const int needed = box->fontMetrics().horizontalAdvance(box->currentText());
        if (place.width() < needed)
            found << Name(box) + QStringLiteral(": the entry \"%1\" is cut (%2 of %3 px)")
                                     .arg(box->currentText())
                                     .arg(place.width())
                                     .arg(needed);
    }
    return found;
}

QStringList ClippedTitles(QWidget *window)
{
    QStringList found;
    if (OpensWithoutClosing(window->windowTitle()))
        found << QStringLiteral("the title \"%1\" misses its ')'").arg(window->windowTitle());
    // A maximized frame is left out because it does not show its title in a bar of its own width.
    if (auto *frame = qobject_cast<QMdiSubWindow *>(window->parentWidget());
        frame && frame->isVisible() && !frame->isMaximized() && !frame->windowTitle().isEmpty()) {
        QStyleOptionTitleBar bar;
        bar.initFrom(frame);
        // Flags and state tell the style which buttons the bar has, and so how much is left for
        // the title. They must be set before the height and the label's place are asked for, as
        // both calls read this option.
        bar.titleBarFlags = frame->windowFlags();
        bar.titleBarState = int(frame->windowState());
        bar.subControls = QStyle::SC_All;
        bar.rect = QRect(0, 0, frame->width(), frame->style()->pixelMetric(QStyle::PM_TitleBarHeight, &bar, frame));
        const QRect label = frame->style()->subControlRect(QStyle::CC_TitleBar, &bar, QStyle::SC_TitleBarLabel, frame);
        QFont font = frame->font();
        font.setBold(true); // the workspace draws titles bold
        const int needed = QFontMetrics(font).horizontalAdvance(frame->windowTitle());
        // The style cuts the title a little before the place ends.
        constexpr int kElideMargin = 14;
        // A label place of 200 px leaves 186 for the text, so a title of 190 px is reported with
        // "(186 of 190 px)".
        if (label.width() - kElideMargin < needed)
            found << QStringLiteral("the title \"%1\" is cut by its frame (%2 of %3 px)")
                         .arg(frame->windowTitle())
                         .arg(label.width() - kElideMargin)
                         .arg(needed);
    }
    // A window of its own: the desktop draws its title in its own font (a
    // bold sans of 8 points), centred between the frame's icon on the left
    // and its three buttons on the right, so the buttons' room counts twice.
    if (window->isWindow() && !window->windowTitle().isEmpty()) {
        constexpr int kFrameButtons = 55;
        QFont font(QStringLiteral("Sans"));
        font.setPointSize(8);
        font.setBold(true);
        QFont own = window->font();
        own.setBold(true);
        // The wider of the two fonts counts, so the result holds for either. A title of 150 px
        // needs 150 + 110 = 260 px, and a window 250 px wide is reported.
        const int needed = qMax(QFontMetrics(font).horizontalAdvance(window->windowTitle()),
                                QFontMetrics(own).horizontalAdvance(window->windowTitle())) +
                           2 * kFrameButtons;
        if (window->width() < needed)
            found << QStringLiteral("the title \"%1\" is cut by the window's frame (%2 of %3 px)")
                         .arg(window->windowTitle())
                         .arg(window->width())
                         .arg(needed);
    }
    return found;
}

QStringList FrameBeyondWorkspace(QWidget *window)
{
    // Both stay empty when the window is neither in a workspace nor a window with a screen, and
    // the test for an empty frame below then ends the check without a finding.
    QRect frame;
    QRect shown;
    if (auto *sub = qobject_cast<QMdiSubWindow *>(window->parentWidget()); sub && sub->mdiArea()) {
        // The sub-window is a child of the workspace's viewport, so its geometry and the
        // viewport's rectangle share one origin. The other branch uses screen coordinates on both
        // sides, with the window's decoration included.
        frame = sub->geometry();
        shown = sub->mdiArea()->viewport()->rect();
    } else if (window->isWindow() && window->screen()) {
        frame = window->frameGeometry();
        shown = window->screen()->availableGeometry();
    }
    // Touching the edge is allowed. A frame at x 700 with a width of 200 in a workspace 800 px
    // wide ends 100 px outside and is reported.
    if (frame.isEmpty() || shown.contains(frame))
        return {};
    return {QStringLiteral("the frame (%1,%2 %3x%4) reaches beyond the workspace (%5x%6)")
                .arg(frame.x())
                .arg(frame.y())
                .arg(frame.width())
                .arg(frame.height())
                .arg(shown.width())
                .arg(shown.height())};
}

QStringList NeedlessScrolling(QWidget *window)
{
    QStringList found;
    auto *frame = qobject_cast<QMdiSubWindow *>(window->parentWidget());
    // A maximized frame already fills the workspace and could not grow to spare the scrolling.
    if (!frame || !frame->mdiArea() || frame->isMaximized())
        return found;
    // Compares heights alone, not where the frame stands: it is what the frame could gain if it
    // were also moved.
    const int room = frame->mdiArea()->viewport()->height() - frame->height();
    for (QScrollArea *card : ShownWidgets<QScrollArea>(window)) {
        if (QtsOwnPart(card) || !card->widget() || !card->verticalScrollBar()->isVisible())
            continue;
        const int missing = card->widget()->sizeHint().height() - card->viewport()->height();
        if (missing > 0 && room > 0)
            found << Name(card) + QStringLiteral(": scrolls, though the workspace has room for %1 px more of it")
                                      .arg(qMin(missing, room));
    }
    return found;
}

QStringList TabsNeedingScrollArrows(QWidget *window)
{
    QStringList found;
    for (QTabBar *tabs : ShownWidgets<QTabBar>(window))
        for (const QToolButton *arrow : tabs->findChildren<QToolButton *>(Qt::FindDirectChildrenOnly))
            if (arrow->isVisible()) {
                QStringList texts;
                for (int i = 0; i < tabs->count(); ++i)
                    texts << u'"' + ReadableCaption(tabs->tabText(i)) + u'"';
                found << QStringLiteral("the tabs %1 need scroll arrows").arg(texts.join(u','));
                // Both arrows tend to be visible together; one finding per bar is enough.
                break;
            }
    return found;
}
