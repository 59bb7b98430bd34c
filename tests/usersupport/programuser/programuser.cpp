// The user at the program started as a process, for the tests that start
// the program itself (tests/app/programuser.h). Qt loads it into the
// program as a generic plugin before the program's own code runs:
//
//   QT_PLUGIN_PATH=<folder holding generic/>  QT_QPA_GENERIC_PLUGINS=programuser:<steps file>
//
// The steps file (UTF-8) holds one step a line; the steps are done in their
// order, each once it can be done, as a user waits for a window before he
// acts in it (steps appended while the program runs follow):
//
//   wait <text>      a window showing the text (its title, message, a label
//                    or a button) stands in front; the next steps act in it
//   click <caption>  clicks the button reading the caption in that window
//   row <text>       clicks the cell reading the text in the window's list
//   type <text>      types the text key by key into what has the focus
//   key <key>        presses one key ("Escape", "Return", "Alt+F4")
//   menu <A > B>     clicks the main window's menu A open and B in it
//
// While a modal window stands in front, only it is there for the user. The
// user clicks and types through QTest's events, as the window tests do.
//
// Every window that comes up is told once on stderr with what it shows
// (its title, size, the message of a message box, copied with Ctrl+T as a
// user copies it, then its labels and buttons), each text cut after 500
// characters with its length named; every step as it is done, and the end
// of the steps as the last one is. The screen's size comes first:
//
//   [Benutzer] Bildschirm 1280x800
//   [Benutzer] Fenster "Mandant wechseln" 429x280: Bitte wählen ... | Auswählen | Abbrechen
//   [Benutzer] Schritt: click Auswählen
//   [Benutzer] fertig
//
// It links nothing of the program: windows and controls are found by what
// they show, through Qt's own classes.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QGenericPlugin>
#include <QKeySequence>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <cstdio>

namespace {

constexpr int kPollMs = 100;
constexpr int kToldChars = 500;

QString Readable(const QString &caption)
{
    QString text = caption.section(u'\t', 0, 0);
    QString readable;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'&')
            readable += text[i];
        else if (i + 1 < text.size() && text[i + 1] == u'&')
            readable += text[++i];
    }
    return readable;
}

void Tell(const QString &line)
{
    std::fputs(("[Benutzer] " + line + u'\n').toUtf8().constData(), stderr);
    std::fflush(stderr);
}

QString Cut(const QString &text)
{
    if (text.size() <= kToldChars)
        return text;
    return text.left(kToldChars) + QStringLiteral("… (%1 Zeichen)").arg(text.size());
}

bool Shown(const QWidget *widget)
{
    return widget && widget->isVisible() && !widget->size().isEmpty();
}

// The windows a user sees, the one in front first.
QList<QWidget *> ShownWindows()
{
    QList<QWidget *> windows;
    if (QWidget *modal = QApplication::activeModalWidget())
        return {modal};
    if (QWidget *active = QApplication::activeWindow(); Shown(active))
        windows << active;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (Shown(window) && !windows.contains(window) && !(window->windowType() == Qt::Popup)
            && !(window->windowType() == Qt::ToolTip))
            windows << window;
    return windows;
}

class TProgramUser : public QObject {
public:
    explicit TProgramUser(const QString &stepsFile) : FStepsFile(stepsFile)
    {
        ReadSteps();
        if (FSteps.isEmpty())
            Tell(QStringLiteral("keine Schritte in ") + stepsFile);
        QTimer::singleShot(kPollMs, this, [this] { Poll(); });
    }

private:
    // The steps of the file; those appended while the program runs come
    // after the others.
    void ReadSteps()
    {
        QFile file(FStepsFile);
        if (file.size() == FStepsSize || !file.open(QIODevice::ReadOnly))
            return;
        FStepsSize = file.size();
        FSteps.clear();
        for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n'))
            if (!line.trimmed().isEmpty())
                FSteps << line.trimmed();
    }

    void Poll()
    {
        // The next look is due before this one acts: a click may open a
        // modal window, whose own loop then runs the next steps.
        QTimer::singleShot(kPollMs, this, [this] { Poll(); });
        TellScreenOnce();
        TellNewWindows();
        if (FNext >= FSteps.size())
            ReadSteps();
        if (FNext < FSteps.size())
            Step(FSteps[FNext]);
    }

    // Does the step when it can be done now (Done first: it may end the program).
    void Step(const QString &step)
    {
        const QString verb = step.section(u' ', 0, 0);
        const QString what = step.section(u' ', 1);
        if (verb == QLatin1String("menu"))
            return Menu(step, what.split(QStringLiteral(" > ")));
        if (verb == QLatin1String("wait"))
            return Wait(step, what);
        QWidget *window = Front();
        if (!window)
            return;
        if (verb == QLatin1String("click"))
            return ClickButton(step, window, what);
        if (verb == QLatin1String("row"))
            return ClickRow(step, window, what);
        Done(step);
        if (verb == QLatin1String("type")) {
            QTest::keyClicks(Target(window), what);
        } else if (verb == QLatin1String("key")) {
            const QKeyCombination key = QKeySequence::fromString(what)[0];
            QTest::keyClick(Target(window), key.key(), key.keyboardModifiers());
        } else {
            Tell(QStringLiteral("unbekannter Schritt: ") + step);
        }
    }

    void Wait(const QString &step, const QString &text)
    {
        for (QWidget *window : ShownWindows())
            if (Texts(window).join(u'\n').contains(text)) {
                FWindow = window;
                Done(step);
                return;
            }
    }

    void ClickButton(const QString &step, QWidget *window, const QString &caption)
    {
        for (QAbstractButton *button : window->findChildren<QAbstractButton *>())
            if (Shown(button) && button->isEnabled()
                && (Readable(button->text()) == caption || Readable(button->toolTip()) == caption)) {
                Done(step);
                Click(button, button->rect().center());
                return;
            }
    }

    void ClickRow(const QString &step, QWidget *window, const QString &text)
    {
        for (QAbstractItemView *view : window->findChildren<QAbstractItemView *>()) {
            if (!Shown(view) || !view->model())
                continue;
            const QModelIndexList found = view->model()->match(view->model()->index(0, 0), Qt::DisplayRole, text, 1,
                                                               Qt::MatchExactly | Qt::MatchWrap);
            if (found.isEmpty())
                continue;
            Done(step);
            Click(view->viewport(), view->visualRect(found.first()).center());
            return;
        }
    }

    void TellScreenOnce()
    {
        if (FToldScreen)
            return;
        FToldScreen = true;
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            Tell(QStringLiteral("Bildschirm %1x%2")
                     .arg(screen->availableGeometry().width())
                     .arg(screen->availableGeometry().height()));
    }

    // The window of the last "wait" while it is shown and nothing modal
    // stands over it, else the one in front.
    QWidget *Front() const
    {
        const QList<QWidget *> shown = ShownWindows();
        if (FWindow && shown.contains(FWindow.data()))
            return FWindow;
        return shown.value(0);
    }

    static QWidget *Target(QWidget *window)
    {
        QWidget *focus = QApplication::focusWidget();
        return focus && focus->window() == window ? focus : window;
    }

    // Told before the step acts: its click may end the program.
    void Done(const QString &step)
    {
        ++FNext;
        FLevel = 0;
        Tell(QStringLiteral("Schritt: ") + step);
        if (FNext >= FSteps.size())
            Tell(QStringLiteral("fertig"));
    }

    // The menu bar of the main window while nothing modal stands in front.
    static QMenuBar *MainMenuBar()
    {
        if (QApplication::activeModalWidget())
            return nullptr;
        for (QWidget *window : QApplication::topLevelWidgets())
            if (auto *main = qobject_cast<QMainWindow *>(window); main && Shown(main))
                return main->menuBar();
        return nullptr;
    }

    // One level per look: the bar's menu clicked open, then each entry.
    void Menu(const QString &step, const QStringList &levels)
    {
        if (FLevel == 0) {
            if (QMenuBar *bar = MainMenuBar())
                for (QAction *item : bar->actions())
                    if (item->isVisible() && item->isEnabled() && item->menu()
                        && Readable(item->text()) == levels.first()) {
                        ++FLevel;
                        Click(bar, bar->actionGeometry(item).center());
                        return;
                    }
            return;
        }
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction *entry : menu->actions())
            if (entry->isVisible() && entry->isEnabled() && Readable(entry->text()) == levels.value(FLevel)) {
                if (FLevel + 1 >= levels.size())
                    Done(step);
                else
                    ++FLevel;
                Click(menu, menu->actionGeometry(entry).center());
                return;
            }
    }

    static void Click(QWidget *widget, const QPoint &at)
    {
        QPointer<QWidget> on(widget);
        QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, at);
        if (on && on->isVisible())
            QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, at);
    }

    // What the window shows a user: its title, the message of a message
    // box (copied as a user copies it), its labels and buttons.
    QStringList Texts(QWidget *window)
    {
        QStringList texts{window->windowTitle()};
        if (QLatin1String(window->metaObject()->className()) == QLatin1String("TfrmMsgBox")) {
            if (!FMessages.contains(window)) {
                QGuiApplication::clipboard()->clear();
                QTest::keyClick(window, Qt::Key_T, Qt::ControlModifier);
                FMessages.insert(window, QGuiApplication::clipboard()->text());
            }
            texts << FMessages.value(window);
        }
        for (const QLabel *label : window->findChildren<QLabel *>())
            if (Shown(label) && label->window() == window && !label->text().isEmpty())
                texts << Readable(label->text());
        for (const QAbstractButton *button : window->findChildren<QAbstractButton *>())
            if (Shown(button) && button->window() == window && !button->text().isEmpty())
                texts << Readable(button->text());
        return texts;
    }

    void TellNewWindows()
    {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (!Shown(window) || window->windowType() == Qt::Popup || window->windowType() == Qt::ToolTip
                || FTold.contains(window))
                continue;
            FTold.insert(window);
            QObject::connect(window, &QObject::destroyed, this, [this, window] {
                FTold.remove(window);
                FMessages.remove(window);
            });
            QStringList texts = Texts(window);
            const QString title = texts.takeFirst();
            // One line per window: a text's line breaks become blanks.
            for (QString &text : texts)
                text = Cut(text).replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(u'\n', u' ');
            Tell(QStringLiteral("Fenster \"%1\" %2x%3: %4")
                     .arg(Cut(title))
                     .arg(window->width())
                     .arg(window->height())
                     .arg(texts.join(QStringLiteral(" | "))));
        }
    }

    QString FStepsFile;
    qint64 FStepsSize = -1;
    QStringList FSteps;
    qsizetype FNext = 0;
    int FLevel = 0;
    bool FToldScreen = false;
    QPointer<QWidget> FWindow;
    QSet<const QWidget *> FTold;
    QHash<const QWidget *, QString> FMessages;
};

} // namespace

class TProgramUserPlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "programuser.json")
public:
    QObject *create(const QString &name, const QString &spec) override
    {
        return name.compare(QLatin1String("programuser"), Qt::CaseInsensitive) == 0 ? new TProgramUser(spec)
                                                                                   : nullptr;
    }
};

#include "programuser.moc"
