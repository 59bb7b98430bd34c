#include "usersupport/userdriver.h"

#include "app/programmodules.h"
#include "common/testsupport.h"
#include "base/zdmsgboxpresenter.h"
#include "db/prgdata.h"
#include "db/prgfolders.h"
#include "mainwindow/mainfrm.h"
#include "mainwindow/mainprogram.h"
#include "mainwindow/mainwindowfixture.h"
#include "schema/boundstatement.h"
#include "shell/loggeduser.h"
#include "shell/loginfrm.h"
#include "shell/loginparameters.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHeaderView>
#include <QTableView>
#include <QTreeView>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>
#include <gtest/gtest.h>
#include <cstdio>
#include <stdexcept>
#include <utility>

namespace {

// The window tests see the screen a user has.
const bool kUserScreen = [] {
    if (qEnvironmentVariableIsEmpty("TESSARO_TEST_SCREEN"))
        qputenv("TESSARO_TEST_SCREEN", "1280x800");
    return true;
}();

class EUserCannot : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

QStringList PathLevels(const QString &path)
{
    QStringList levels = path.split(QStringLiteral(" > "));
    for (QString &level : levels)
        level = level.trimmed();
    return levels;
}

QString Describe(const QWidget *widget)
{
    if (!widget)
        return QStringLiteral("(kein Fenster)");
    return QString::fromLatin1(widget->metaObject()->className()) + QStringLiteral(" \"") + widget->windowTitle() +
           u'"';
}

} // namespace

void UserCannot(const QString &what)
{
    ADD_FAILURE() << what.toStdString();
    throw EUserCannot(what.toStdString());
}

// ---- start and end ---------------------------------------------------------------------------

TUserDriver::TUserDriver(THome home)
    : FFolder(MakeTestDir()), FOnScreen([this](QAbstractButton *button) {
          LetGoOfTheMouse();
          ClickAt(button, button->rect().center());
      })
{
    (void)kUserScreen;
    SetUpFolders(home);
    Start();
}

TUserDriver::~TUserDriver()
{
    if (FDialogs.Remaining() > 0)
        ADD_FAILURE() << FDialogs.Remaining() << " expected dialog(s) never came; seen: "
                      << FDialogs.Seen.join(QStringLiteral(", ")).toStdString();
    if (FAnswers.Remaining() > 0)
        ADD_FAILURE() << FAnswers.Remaining() << " prepared answer(s) were never asked for";
    if (FOnScreen.Remaining() > 0)
        ADD_FAILURE() << FOnScreen.Remaining() << " question(s) to be answered on the screen never came";
    if (FProgram)
        CloseProgram();
    FreeProgramState();
}

// The end of the test is no user's decision: whatever the windows still
// ask is answered as nobody would, keeping the data, and the program ends
// as when the desktop session ends.
void TUserDriver::CloseProgram()
{
    FILE *nobody = std::fopen("/dev/null", "r+");
    {
        TConsoleMsgBoxPresenter leaving(nobody, nobody);
        TMsgBoxPresenterGuard guard(leaving);
        try {
            TfrmMain &main = FProgram->Main();
            main.SetSessionEnding();
            main.close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            FProgram.reset();
        } catch (const std::exception &e) {
            ADD_FAILURE() << "closing the program: " << e.what();
        }
    }
    if (nobody)
        std::fclose(nobody);
}

QString TUserDriver::ProgramFolder() const
{
    return FFolder->path() + QStringLiteral("/prog/");
}

QString TUserDriver::DataFolder() const
{
    return FFolder->path() + QStringLiteral("/data/");
}

QString TUserDriver::ConfigFolder() const
{
    return FFolder->path() + QStringLiteral("/config/");
}

QString TUserDriver::DocumentsFolder() const
{
    return FFolder->path() + QStringLiteral("/personal/");
}

// As an installation leaves a new machine: the program folder (not
// writable) with the template of a new company, and empty folders for the
// user's data and settings.
void TUserDriver::SetUpFolders(THome home)
{
    const QString root = FFolder->path() + u'/';
    for (const char *folder : {"prog", "data", "common", "config"})
        QDir().mkpath(root + QLatin1String(folder));
    if (home == THome::WithDocuments)
        QDir().mkpath(DocumentsFolder());
    // The test programs lie in <build>/tests/<folder>, the template in <build>/app.
    const QString leer = QCoreApplication::applicationDirPath() + QStringLiteral("/../../app/leer.fdb");
    if (!QFile::copy(leer, ProgramFolder() + QStringLiteral("leer.fdb")))
        UserCannot(QStringLiteral("Die Vorlage %1 fehlt").arg(leer));
    FreePrgData();
    const QString program = ProgramFolder();
    SetPrgFolders({program, DataFolder(), root + QStringLiteral("common/"), DocumentsFolder(),
                   [program](const QString &path) { return !(path + u'/').startsWith(program); }, ConfigFolder()});
    FreeLoggedUser();
    SetStartLoginParameters({});
}

void TUserDriver::Start()
{
    RegisterProgramModules();
    FProgram = std::make_unique<TMainProgram>();
    FAnswers.Answer(mrYes, QStringLiteral("Es ist noch kein Benutzer angelegt."));
    // The company's details can wait: a test that needs them enters them in the options.
    FAnswers.Answer(mrNo, QStringLiteral("Möchten Sie jetzt Ihre Firmendaten eingeben"));
    WhenAnyDialog([this](QDialog *) {
        TypeInto(QStringLiteral("Neues Passwort"), QLatin1String(Password), Qt::Key_unknown);
        TypeInto(QStringLiteral("Passwort wiederholen"), QLatin1String(Password), Qt::Key_unknown);
        Click(QStringLiteral("OK"));
    });
    // The user administration shows the new administrator; the country
    // assistant asks for the company's country; then the welcome window.
    WhenAnyDialog([this](QDialog *) { Click(QStringLiteral("Speichern und schließen")); });
    WhenAnyDialog([this](QDialog *) {
        Click(QStringLiteral("Deutschland"));
        Click(QStringLiteral("Ok"));
    });
    WhenAnyDialog([this](QDialog *) { Click(QStringLiteral("Schließen")); });
    FStarted = FProgram->Start({});
    if (!FStarted)
        UserCannot(QStringLiteral("Das Programm ist nicht gestartet"));
    if (FDialogs.Remaining() != 0 || FAnswers.Remaining() != 0)
        UserCannot(QStringLiteral("Der erste Start zeigte nicht, was ein neuer Benutzer sieht: ") +
                   FDialogs.Seen.join(QStringLiteral(", ")));
    BringToFront(&Main());
    Wait();
}

void TUserDriver::Quit()
{
    if (FProgram)
        CloseProgram();
    FStarted = false;
    // What a new process would not have: the last run's user, rights and settings.
    DestroyURC();
    FreeSetupStores();
    FreeLoggedUser();
    FreePrgData();
    SetStartLoginParameters({});
}

bool TUserDriver::StartAgain()
{
    Quit();
    FProgram = std::make_unique<TMainProgram>();
    FStarted = FProgram->Start({});
    if (FStarted) {
        BringToFront(&Main());
        Wait();
    }
    return FStarted;
}

bool TUserDriver::StartAgainLoggingIn()
{
    Quit();
    Answers().Answer(mrNo, QStringLiteral("Es wurde noch keine Datenbanküberprüfung durchgeführt."));
    WhenDialog<TfrmLogin>([this](TfrmLogin *) {
        TypeInto(QStringLiteral("Passwort"), QLatin1String(Password), Qt::Key_unknown);
        Click(QStringLiteral("OK"));
    });
    return StartAgain();
}

int TUserDriver::ExitCode() const
{
    return FProgram ? FProgram->Main().ExitCode() : 0;
}

TfrmMain &TUserDriver::Main() const
{
    return FProgram->Main();
}

TUserDriver &TUserDriver::WhenAnyDialog(std::function<void(QDialog *)> steps)
{
    FDialogs.Expect(QString(), std::move(steps));
    return *this;
}

// ---- where the user acts ---------------------------------------------------------------------

QWidget *TUserDriver::ActiveWindow() const
{
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    QWidget *active = QApplication::activeWindow();
    if (active && active != &Main() && active->isVisible() && !qobject_cast<QMenu *>(active))
        return active;
    // The current list window, also while the main window itself is not the active one.
    QMdiSubWindow *child = Main().mdiMain->activeSubWindow();
    if (!child)
        child = Main().mdiMain->currentSubWindow();
    if (child && child->widget() && child->isVisible())
        return child->widget();
    return &Main();
}

// In the active window; for a list window also in the main window's own
// controls around the workspace.
QWidget *TUserDriver::FindClickable(const QString &caption) const
{
    QWidget *window = ActiveWindow();
    QList<QWidget *> found = ButtonsReading(window, caption);
    if (found.isEmpty() && window != &Main() && window->window() == &Main())
        for (QWidget *button : ButtonsReading(&Main(), caption))
            if (!Main().mdiMain->isAncestorOf(button))
                found << button;
    if (found.isEmpty())
        UserCannot(QStringLiteral("In %1 gibt es nichts zum Anklicken mit \"%2\"").arg(Describe(window), caption));
    return found.first();
}

void TUserDriver::BringToFront(QWidget *widget)
{
    QWidget *window = widget->window();
    // A window behind a modal dialog stays behind it; the dialog in front
    // itself comes forward (a window manager activates it again when a
    // dialog it opened closes).
    QWidget *modal = QApplication::activeModalWidget();
    if (QApplication::activePopupWidget() || (modal && modal != window) || QApplication::activeWindow() == window)
        return;
    window->activateWindow();
    // A window hidden and shown again (a dialog run modal after it showed
    // without) keeps the platform's focus, and the toolkit hears of no
    // change; a window manager activates it anew.
    if (QGuiApplication::focusWindow() == window->windowHandle() && QApplication::activeWindow() != window)
        QApplication::setActiveWindow(window);
    // The window's own activation, not one it counts as its own (a closed
    // menu of it that still had the keys).
    if (!QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }, 1000))
        UserCannot(QStringLiteral("%1 kommt nicht nach vorn").arg(Describe(window)));
}

// A user clicks what is on top at that point: a control covered by another
// cannot be clicked.
void TUserDriver::ClickAt(QWidget *widget, const QPoint &point, bool twice)
{
    if (!widget->isEnabled())
        UserCannot(QStringLiteral("\"%1\" ist gesperrt").arg(ShownText(widget)));
    BringToFront(widget);
    // A control scrolled out of sight the user scrolls to first, and clicks
    // where it shows.
    QPoint at = point;
    for (QWidget *w = widget->parentWidget(); w; w = w->parentWidget())
        if (auto *area = qobject_cast<QScrollArea *>(w); area && area->widget() && area->widget()->isAncestorOf(widget)) {
            area->ensureWidgetVisible(widget);
            Wait();
            const QRect shown = QRect(widget->mapTo(area->viewport(), QPoint(0, 0)), widget->size())
                                    .intersected(area->viewport()->rect())
                                    .translated(-widget->mapTo(area->viewport(), QPoint(0, 0)));
            if (!shown.isEmpty() && !shown.contains(at))
                at = shown.center();
            break;
        }
    QWidget *top = widget->window()->childAt(widget->mapTo(widget->window(), at));
    if (top && top != widget && !widget->isAncestorOf(top) && !qobject_cast<QMenu *>(widget->window()))
        UserCannot(QStringLiteral("\"%1\" (%2) ist verdeckt von %3")
                       .arg(ShownText(widget), QString::fromLatin1(widget->metaObject()->className()),
                            QString::fromLatin1(top->metaObject()->className()) + u' ' + top->objectName()));
    if (twice) {
        QTest::mouseDClick(widget, Qt::LeftButton, Qt::NoModifier, at);
    } else {
        // Pressed and let go as a hand does: a question the press brings up
        // (a field left on the way) stands on the screen before the button
        // comes up, and takes the letting go (LetGoOfTheMouse).
        THeldMouse held{widget, at};
        THeldMouse *const outer = std::exchange(FHeldMouse, &held);
        QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, at);
        FHeldMouse = outer;
        if (!held.LetGo && held.On)
            QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, at);
        else if (!held.LetGo) // the press closed its window: the button comes up over the main window
            QTest::mouseRelease(Main().windowHandle(), Qt::LeftButton);
    }
    Wait();
}

void TUserDriver::LetGoOfTheMouse()
{
    if (!FHeldMouse || FHeldMouse->LetGo || !FHeldMouse->On)
        return;
    // Through the screen, as the desktop delivers it: the window behind the
    // question is blocked and never hears of it.
    FHeldMouse->LetGo = true;
    QWidget *on = FHeldMouse->On;
    QWindow *window = on->window()->windowHandle();
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, window->mapFromGlobal(on->mapToGlobal(FHeldMouse->At)));
}

// ---- doing ------------------------------------------------------------------------------------

QMenu *TUserDriver::OpenMenuPath(const QStringList &levels)
{
    QWidget *window = ActiveWindow();
    QMenuBar *bar = window->findChild<QMenuBar *>(QString(), Qt::FindDirectChildrenOnly);
    if (!bar || !bar->isVisible())
        bar = Main().menuBar();
    QAction *top = nullptr;
    for (QAction *item : bar->actions())
        if (item->isVisible() && ReadableCaption(item->text()) == levels.first())
            top = item;
    if (!top || !top->menu())
        UserCannot(QStringLiteral("Die Menüleiste hat kein Menü \"%1\"").arg(levels.first()));
    if (!top->isEnabled())
        UserCannot(QStringLiteral("Das Menü \"%1\" ist gesperrt").arg(levels.first()));
    ClickAt(bar, bar->actionGeometry(top).center());
    QMenu *menu = top->menu();
    if (!QTest::qWaitFor([menu] { return menu->isVisible(); }, 2000))
        UserCannot(QStringLiteral("Das Menü \"%1\" geht nicht auf").arg(levels.first()));
    for (qsizetype i = 1; i < levels.size(); ++i) {
        QAction *entry = MenuEntryReading(menu, levels[i]);
        if (!entry || !entry->menu())
            break;
        if (!entry->isEnabled())
            UserCannot(QStringLiteral("\"%1\" ist gesperrt").arg(levels[i]));
        QMenu *sub = entry->menu();
        ClickAt(menu, menu->actionGeometry(entry).center());
        if (!QTest::qWaitFor([sub] { return sub->isVisible(); }, 2000))
            UserCannot(QStringLiteral("Das Untermenü \"%1\" geht nicht auf").arg(levels[i]));
        menu = sub;
    }
    return menu;
}

void TUserDriver::Menu(const QString &path)
{
    const QStringList levels = PathLevels(path);
    if (levels.size() < 2)
        UserCannot(QStringLiteral("Ein Menüpfad braucht Menü und Eintrag: \"%1\"").arg(path));
    QMenu *menu = OpenMenuPath(levels.mid(0, levels.size() - 1));
    QAction *entry = MenuEntryReading(menu, levels.last());
    if (!entry) {
        const QString shown = MenuCaptions(menu).join(QStringLiteral(", "));
        menu->close();
        UserCannot(QStringLiteral("Im Menü fehlt \"%1\" (da sind: %2)").arg(path, shown));
    }
    if (!entry->isEnabled()) {
        menu->close();
        UserCannot(QStringLiteral("\"%1\" ist gesperrt").arg(path));
    }
    ClickAt(menu, menu->actionGeometry(entry).center());
}

QStringList TUserDriver::MenuEntries(const QString &path)
{
    QMenu *menu = OpenMenuPath(PathLevels(path));
    const QStringList captions = MenuCaptions(menu);
    // Escape closes the open menus one by one, as a user leaves them.
    while (QApplication::activePopupWidget())
        Key(Qt::Key_Escape);
    return captions;
}

QStringList TUserDriver::EnabledMenuEntries(const QString &path)
{
    QMenu *menu = OpenMenuPath(PathLevels(path));
    QStringList captions;
    for (QAction *entry : menu->actions())
        if (entry->isVisible() && !entry->isSeparator() && entry->isEnabled())
            captions << ReadableCaption(entry->text());
    while (QApplication::activePopupWidget())
        Key(Qt::Key_Escape);
    return captions;
}

void TUserDriver::Choose(const QString &path)
{
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    if (!menu)
        UserCannot(QStringLiteral("Es ist kein Menü aufgeklappt, um \"%1\" zu wählen").arg(path));
    const QStringList levels = PathLevels(path);
    for (qsizetype i = 0; i < levels.size(); ++i) {
        QAction *entry = MenuEntryReading(menu, levels[i]);
        if (!entry || !entry->isEnabled() || (i + 1 < levels.size() && !entry->menu())) {
            const QString shown = MenuCaptions(menu).join(QStringLiteral(", "));
            while (QApplication::activePopupWidget())
                Key(Qt::Key_Escape);
            UserCannot(QStringLiteral("Im Menü ist \"%1\" nicht wählbar (da sind: %2)").arg(levels[i], shown));
        }
        ClickAt(menu, menu->actionGeometry(entry).center());
        if (i + 1 < levels.size()) {
            QMenu *sub = entry->menu();
            if (!QTest::qWaitFor([sub] { return sub->isVisible(); }, 2000))
                UserCannot(QStringLiteral("Das Untermenü \"%1\" geht nicht auf").arg(levels[i]));
            menu = sub;
        }
    }
}

void TUserDriver::SideBar(const QString &caption)
{
    for (QToolButton *item : Main().SideBarItems)
        if (ShownOnScreen(item) && ReadableCaption(item->text()) == caption) {
            ClickAt(item, item->rect().center());
            return;
        }
    UserCannot(QStringLiteral("Die Seitenleiste zeigt \"%1\" nicht").arg(caption));
}

void TUserDriver::Click(const QString &caption)
{
    QWidget *button = FindClickable(caption);
    ClickAt(button, ClickPoint(button));
}

// Where a user clicks a control: a check box or radio button laid out wider
// than its caption takes clicks only on its box and caption.
QPoint TUserDriver::ClickPoint(QWidget *control)
{
    auto *box = qobject_cast<QAbstractButton *>(control);
    const bool radio = qobject_cast<QRadioButton *>(control);
    if (!box || (!radio && !qobject_cast<QCheckBox *>(control)))
        return control->rect().center();
    QStyleOptionButton option;
    option.initFrom(box);
    option.text = box->text();
    const QRect klick = box->style()->subElementRect(radio ? QStyle::SE_RadioButtonClickRect
                                                           : QStyle::SE_CheckBoxClickRect,
                                                     &option, box);
    return klick.isValid() ? klick.center() : control->rect().center();
}

void TUserDriver::Tab(const QString &caption)
{
    for (QTabBar *bar : ShownWidgets<QTabBar>(ActiveWindow()))
        for (int i = 0; i < bar->count(); ++i)
            if (bar->isTabVisible(i) && ReadableCaption(bar->tabText(i)) == caption) {
                if (!bar->isTabEnabled(i))
                    UserCannot(QStringLiteral("Die Seite \"%1\" ist gesperrt").arg(caption));
                ClickAt(bar, bar->tabRect(i).center());
                return;
            }
    UserCannot(QStringLiteral("In %1 gibt es keine Seite \"%2\"").arg(Describe(ActiveWindow()), caption));
}

void TUserDriver::ClickInto(const QString &label)
{
    QWidget *field = Field(label);
    // An editable box is clicked in its text, not on its arrow.
    if (auto *combo = qobject_cast<QComboBox *>(field); combo && combo->lineEdit())
        field = combo->lineEdit();
    else if (QLineEdit *inner = field->findChild<QLineEdit *>(); inner && !qobject_cast<QLineEdit *>(field) &&
                                                                 ShownOnScreen(inner))
        field = inner;
    ClickAt(field, field->rect().center());
}

void TUserDriver::TypeInto(const QString &label, const QString &text, Qt::Key leaveWith)
{
    ClickInto(label);
    Key(Qt::Key_Home);
    Key(Qt::Key_End, Qt::ShiftModifier);
    if (text.isEmpty())
        Key(Qt::Key_Delete);
    Type(text);
    if (leaveWith != Qt::Key_unknown)
        Key(leaveWith);
}

// Keys go where a keyboard's keys go: to an open popup first, else to the
// window in front.
QWindow *TUserDriver::KeyTarget() const
{
    QWidget *window = QApplication::activePopupWidget();
    if (!window)
        window = QApplication::activeModalWidget();
    if (!window)
        window = QApplication::activeWindow();
    if (!window && QApplication::focusWidget())
        window = QApplication::focusWidget()->window();
    if (!window)
        window = &Main();
    return window->windowHandle();
}

void TUserDriver::FrontDialogTakesKeys()
{
    // A menu closed by the entry chosen in it takes no more keys.
    for (QWidget *popup = QApplication::activePopupWidget(); popup && !popup->isVisible();
         popup = QApplication::activePopupWidget())
        popup->close();
    if (QWidget *modal = QApplication::activeModalWidget())
        BringToFront(modal);
    // A window that went (a box shown while a list opened, the menu an
    // entry was chosen in) leaves the one below active again, as the
    // desktop's window manager does.
    else if (QWidget *active = QApplication::activeWindow();
             (!active || !active->isVisible()) && !QApplication::activePopupWidget())
        BringToFront(&Main());
}

void TUserDriver::Type(const QString &text)
{
    FrontDialogTakesKeys();
    for (const QChar c : text) {
        // A key of the Latin-1 range has the code of its capital letter; a
        // capital letter is typed with Shift.
        const QChar capital = c.toUpper().unicode() <= 0xff ? c.toUpper() : c;
        const Qt::Key key = c.unicode() <= 0xff ? Qt::Key(capital.unicode()) : Qt::Key_unknown;
        const Qt::KeyboardModifiers shift = c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier;
        QTest::sendKeyEvent(QTest::Click, KeyTarget(), key, QString(c), shift);
        Wait(KeyPauseMs);
    }
}

void TUserDriver::Key(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    FrontDialogTakesKeys();
    QTest::sendKeyEvent(QTest::Click, KeyTarget(), key, QString(), modifiers);
    Wait(KeyPauseMs);
}

void TUserDriver::ClickCell(int row, const QString &column)
{
    QAbstractItemView *grid = Grid(column);
    const QModelIndex index = grid->model()->index(row, ColumnIndex(grid, column), grid->rootIndex());
    grid->scrollTo(index);
    ClickAt(grid->viewport(), grid->visualRect(index).center());
}

void TUserDriver::DoubleClickCell(int row, const QString &column)
{
    QAbstractItemView *grid = Grid(column);
    const QModelIndex index = grid->model()->index(row, ColumnIndex(grid, column), grid->rootIndex());
    grid->scrollTo(index);
    ClickAt(grid->viewport(), grid->visualRect(index).center());
    ClickAt(grid->viewport(), grid->visualRect(index).center(), true);
}

void TUserDriver::ClickHeader(const QString &column)
{
    QAbstractItemView *grid = Grid(column);
    auto *table = qobject_cast<QTableView *>(grid);
    auto *tree = qobject_cast<QTreeView *>(grid);
    QHeaderView *header = table ? table->horizontalHeader() : (tree ? tree->header() : nullptr);
    if (!header || header->isHidden())
        UserCannot(QStringLiteral("Die Tabelle mit der Spalte \"%1\" zeigt keine Spaltentitel").arg(column));
    const int section = ColumnIndex(grid, column);
    if (grid->model()->rowCount(grid->rootIndex()) > 0)
        grid->scrollTo(grid->model()->index(0, section, grid->rootIndex()));
    const QPoint at(header->sectionViewportPosition(section) + header->sectionSize(section) / 2, header->height() / 2);
    ClickAt(header->viewport(), at);
}

void TUserDriver::WheelOverCell(int row, const QString &column, int notches)
{
    QAbstractItemView *grid = Grid(column);
    const QModelIndex index = grid->model()->index(row, ColumnIndex(grid, column), grid->rootIndex());
    grid->scrollTo(index);
    Wait();
    BringToFront(grid);
    const QPoint inViewport = grid->visualRect(index).center();
    QWidget *under = grid->viewport()->childAt(inViewport);
    QWidget *target = under ? under : grid->viewport();
    const QPoint local = target->mapFrom(grid->viewport(), inViewport);
    QWheelEvent wheel(QPointF(local), QPointF(target->mapToGlobal(local)), QPoint(), QPoint(0, 120 * notches),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &wheel);
    Wait();
}

// What the program posted for itself (activating a window, a layout, a
// deferred close) runs before the user's next step.
void TUserDriver::Wait(int ms)
{
    // One turn of the program's event loop. It frees a closed window on its
    // next turn, which gives its caller back; a test has no loop running
    // between its steps, so the driver frees it here.
    const auto turn = [] {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    for (int round = 0; round < 3; ++round)
        turn();
    if (ms > 0)
        QTest::qWait(ms);
    turn();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// ---- reading ----------------------------------------------------------------------------------

QWidget *TUserDriver::Field(const QString &label) const
{
    QWidget *field = FieldLabelled(ActiveWindow(), label);
    if (!field)
        UserCannot(QStringLiteral("In %1 gibt es kein Feld \"%2\"").arg(Describe(ActiveWindow()), label));
    return field;
}

QString TUserDriver::Text(const QString &label) const
{
    return ShownText(Field(label));
}

QAbstractItemView *TUserDriver::Grid(const QString &column) const
{
    // No grid with the column: the main grid, whose columns the failure names.
    QAbstractItemView *grid = GridShowing(ActiveWindow(), column);
    if (!grid)
        grid = MainGrid(ActiveWindow());
    if (!grid || !grid->model())
        UserCannot(QStringLiteral("%1 zeigt keine Tabelle").arg(Describe(ActiveWindow())));
    return grid;
}

QStringList TUserDriver::Columns(const QString &withColumn) const
{
    return ShownColumns(Grid(withColumn));
}

QList<QStringList> TUserDriver::GridRows(const QString &withColumn) const
{
    return ShownRows(Grid(withColumn));
}

int TUserDriver::ColumnIndex(QAbstractItemView *grid, const QString &column) const
{
    const QStringList columns = ShownColumns(grid);
    const qsizetype shown = columns.indexOf(column);
    if (shown < 0)
        UserCannot(QStringLiteral("Die Tabelle hat keine Spalte \"%1\" (da sind: %2)")
                       .arg(column, columns.join(QStringLiteral(", "))));
    for (int logical = 0; logical < grid->model()->columnCount(grid->rootIndex()); ++logical)
        if (grid->model()->headerData(logical, Qt::Horizontal).toString() == column)
            return logical;
    return int(shown);
}

QString TUserDriver::Cell(int row, const QString &column) const
{
    QAbstractItemView *grid = Grid(column);
    const QList<QStringList> rows = ShownRows(grid);
    const qsizetype at = ShownColumns(grid).indexOf(column);
    if (at < 0)
        ColumnIndex(grid, column); // names the columns there are
    if (row < 0 || row >= rows.size())
        UserCannot(QStringLiteral("Die Tabelle zeigt keine Zeile %1 (sie hat %2)").arg(row).arg(rows.size()));
    return rows[row][at];
}

QString TUserDriver::DrawnCell(int row, const QString &column) const
{
    QAbstractItemView *grid = Grid(column);
    const QModelIndex index = grid->model()->index(row, ColumnIndex(grid, column), grid->rootIndex());
    if (!index.isValid())
        UserCannot(QStringLiteral("Die Tabelle zeigt keine Zeile %1").arg(row));
    return DrawnCellText(grid, index);
}

QString TUserDriver::StatusText() const
{
    return Main().panStatus ? Main().panStatus->text() : QString();
}

// ---- the company ------------------------------------------------------------------------------

TZNDBProvider &TUserDriver::Provider() const
{
    return *PrgData().Provider;
}

void TUserDriver::Exec(const QString &sql) const
{
    ExecBound(Provider(), sql);
}

QVariant TUserDriver::Value(const QString &sql) const
{
    return SelectValue(Provider(), sql);
}
