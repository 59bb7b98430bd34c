#pragma once
// A user at the program, for the window tests. The program starts as it
// does on a new machine: an empty data folder, the installation's template
// of a new company (leer.fdb) in the program folder, the program's own
// registration of its modules; its first start builds the company "Firma",
// the user answers "Es ist noch kein Benutzer angelegt." with Ja, gives the
// administrator ADM the password "Anfang1" and closes the welcome window.
// Nothing is prepared behind the program's back.
//
// From then on the test acts as a user does: it finds menus, buttons, tabs
// and fields by the caption or label a user reads (without the mnemonic
// ampersand), clicks them with the mouse, types key by key into whatever
// has the focus with the event loop running between the keys (an open popup
// takes the keys, as on screen), and reads what the window shows. A control
// that is not there, hidden, disabled or covered fails the test.
//
//   TUserDriver user;
//   user.Menu("Stammdaten > Kunden");
//   user.Click("Neu");
//   user.TypeInto("Name", "Meier");
//   user.Answers().Answer(mrYes, "speichern");
//   user.WhenDialog<TfrmLaender>([&](TfrmLaender *) { user.Click("Auswahl"); });
//   EXPECT_EQ(user.Cell(0, "Name"), "Meier");
//
// Modal dialogs are met by WhenDialog in the order they come; message boxes
// and file dialogs by the scripted answerer (Answers()), or a message box on
// the screen, clicked by the user (AnswerOnScreen). SQL on the company
// (Exec, Value) is for reading back what the windows wrote and for the rows
// a test needs that no window of the test is about.

#include "base/zdmsgboxscript.h"
#include "usersupport/dialogsteps.h"
#include "usersupport/onscreenboxes.h"
#include "usersupport/screenreading.h"

#include <QDialog>
#include <QList>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>

class QAbstractItemView;
class QMenu;
class QTemporaryDir;
class TMainProgram;
class TZNDBProvider;
class TfrmMain;

class TUserDriver {
public:
    static constexpr const char *Password = "Anfang1";

    // The user's home as a new account has it: with its documents folder,
    // or without one (a desktop makes it only once something is saved there).
    enum class THome { WithDocuments, WithoutDocuments };

    // The program started on its first start, shown maximized at the size
    // of the screen; fails the test when it does not come up.
    explicit TUserDriver(THome home = THome::WithDocuments);
    // Closes the program as a user does (every window, then the main window).
    ~TUserDriver();
    TUserDriver(const TUserDriver &) = delete;
    TUserDriver &operator=(const TUserDriver &) = delete;

    bool Started() const { return FStarted; }
    // Ends the program as at the end of the day (the files it holds open
    // are then free).
    void Quit();
    // Starts the program again on the same folders (ended first when it
    // still runs), as on the next day: what it asks and shows on the way
    // (the log-in among it) the test has prepared. True when it came up.
    bool StartAgain();
    // StartAgain as a user starts the program the next day: the database
    // check it offers declined, the password typed into the log-in.
    bool StartAgainLoggingIn();
    // The exit code the program's process ends with once it ends (after a
    // start that failed, or a window closed by the program itself): 1 when
    // no company could be opened or made, else 0.
    int ExitCode() const;
    TfrmMain &Main() const;
    TScriptedAnswerer &Answers() { return FAnswers; }
    // The next message box whose headline or text contains the fragment is
    // not the script's: the program shows it on the screen, modally, and the
    // user clicks its button reading caption once it stands in front.
    void AnswerOnScreen(const QString &caption, const QString &fragment) { FOnScreen.Answer(caption, fragment); }
    // The folders of the run: the program, data and config folders.
    QString ProgramFolder() const;
    QString DataFolder() const;
    QString ConfigFolder() const;
    // The user's documents folder (missing on a home without one until the
    // program makes it).
    QString DocumentsFolder() const;

    // ---- modal dialogs, met in order
    template <class T>
    TUserDriver &WhenDialog(std::function<void(T *)> steps)
    {
        FDialogs.Expect(QString::fromLatin1(T::staticMetaObject.className()),
                        [steps = std::move(steps)](QDialog *dialog) { steps(static_cast<T *>(dialog)); });
        return *this;
    }
    // Any dialog class.
    TUserDriver &WhenAnyDialog(std::function<void(QDialog *)> steps);
    qsizetype DialogsExpected() const { return FDialogs.Remaining(); }
    // Dialogs nobody expected go to this handler instead of failing the test.
    void OnUnexpectedDialog(std::function<void(QDialog *)> handler) { FDialogs.OnUnexpected = std::move(handler); }
    const QStringList &DialogsSeen() const { return FDialogs.Seen; }

    // ---- where the user acts
    // The modal dialog in front, else another window of the program that is
    // active, else the active list window inside the main window, else the
    // main window itself.
    QWidget *ActiveWindow() const;
    template <class T>
    T *Active() const
    {
        return qobject_cast<T *>(ActiveWindow());
    }

    // ---- doing
    // A menu path "Stammdaten > Kunden": the active dialog's own menu bar
    // when it has one, else the main window's (with the active list
    // window's menus merged in); each level clicked open.
    void Menu(const QString &path);
    // The entry of the menu that a click has just popped up (a button's
    // menu, a context menu); a path "Fortführen > Wareneingang" opens its
    // submenus on the way.
    void Choose(const QString &path);
    // The entry of the side bar.
    void SideBar(const QString &caption);
    // The button, toolbar button, check box or radio button reading caption
    // (or with that tooltip) in the active window.
    void Click(const QString &caption);
    // The tab reading caption in the active window.
    void Tab(const QString &caption);
    // A click into the field labelled so (its text stays as it is).
    void ClickInto(const QString &label);
    // Clicks into the field, selects its text by keys (Home, Shift+End),
    // types the text over it key by key and leaves it with the key
    // (Qt::Key_unknown: stays in the field).
    void TypeInto(const QString &label, const QString &text, Qt::Key leaveWith = Qt::Key_Tab);
    // Types the text key by key into what has the focus.
    void Type(const QString &text);
    // One key with modifiers into what has the focus (shortcuts work as on screen).
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // A click (or double click) on a cell of the active window's grid (of
    // several, the largest that shows the column).
    void ClickCell(int row, const QString &column);
    void DoubleClickCell(int row, const QString &column);
    // A click on the title of the column in the grid's header.
    void ClickHeader(const QString &column);
    // Turns the mouse wheel by notches (negative: towards the user) with the
    // pointer over a cell of the active window's grid, the cell scrolled into
    // view first; the turn reaches whatever lies there, as on screen.
    void WheelOverCell(int row, const QString &column, int notches);
    // Lets the program run its posted events and timers for ms milliseconds.
    void Wait(int ms = 0);

    // ---- reading
    // The input labelled so in the active window; fails the test when there is none.
    QWidget *Field(const QString &label) const;
    // What the field shows.
    QString Text(const QString &label) const;
    // The captions of the active window's grid and its rows as shown; with
    // a column, of the largest grid that shows it (a window of several grids).
    QStringList Columns(const QString &withColumn = QString()) const;
    QList<QStringList> GridRows(const QString &withColumn = QString()) const;
    QString Cell(int row, const QString &column) const;
    // The cell of a top-level row as drawn: cut with "…" where it does not fit its column.
    QString DrawnCell(int row, const QString &column) const;
    // The visible entries of a menu path ("Aktionen" or "Aktionen > Neu"), "-" for separators.
    QStringList MenuEntries(const QString &path);
    // Those of them a user can choose (enabled), without separators.
    QStringList EnabledMenuEntries(const QString &path);
    // The texts of the main window's status bar.
    QString StatusText() const;

    // ---- the company behind the windows
    TZNDBProvider &Provider() const;
    void Exec(const QString &sql) const;
    QVariant Value(const QString &sql) const;

    // Milliseconds between two keys, as a quick typist.
    int KeyPauseMs = 40;

private:
    void SetUpFolders(THome home);
    void Start();
    void CloseProgram();
    QMenu *OpenMenuPath(const QStringList &levels);
    QWidget *FindClickable(const QString &caption) const;
    QAbstractItemView *Grid(const QString &column = QString()) const;
    int ColumnIndex(QAbstractItemView *grid, const QString &column) const;
    void ClickAt(QWidget *widget, const QPoint &at, bool twice = false);
    // The mouse button still held from a click comes up where it was pressed.
    void LetGoOfTheMouse();
    static QPoint ClickPoint(QWidget *control);
    void BringToFront(QWidget *widget);
    QWindow *KeyTarget() const;
    // The modal dialog in front is active before the user types into it.
    void FrontDialogTakesKeys();

    std::unique_ptr<QTemporaryDir> FFolder;
    TScriptedAnswerer FAnswers;
    TOnScreenBoxes FOnScreen;
    TDialogSteps FDialogs;
    std::unique_ptr<TMainProgram> FProgram;
    bool FStarted = false;
    // The mouse button a click holds pressed, until it comes up.
    struct THeldMouse {
        QPointer<QWidget> On;
        QPoint At;
        bool LetGo = false;
    };
    THeldMouse *FHeldMouse = nullptr;
};

// Fails the running test with the message and throws, so the test stops
// at the step a user could not take.
[[noreturn]] void UserCannot(const QString &what);
