#pragma once
// What the list windows need of the main window, which belongs to the program
// shell above this library: the shell sets these references when its main
// window is made and clears them when it goes. Without them (a test, a tool)
// list windows open as ordinary top-level windows without a task-bar button.

#include <QPointer>
#include <functional>

class QMdiArea;
class QMenu;
class QWidget;

struct TMainWindowRefs {
    QPointer<QWidget> MainWindow;
    // Where list windows open as children; none: top-level windows.
    QPointer<QMdiArea> MdiArea;
    // The strip that holds the task-bar buttons of the open list windows.
    QPointer<QWidget> Taskbar;
    // The task-bar buttons' popup menu and look (flat or raised).
    QPointer<QMenu> TaskbarMenu;
    bool FlatTaskButtons = false;
    // The main window reads its own settings again (after the options).
    std::function<void()> ReloadSettings;
};

TMainWindowRefs &MainWindowRefs();
