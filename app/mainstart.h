#pragma once
// The program on a desktop: the one copy of this user, its main window and
// the message loop.

class QApplication;

// The process exit code.
int RunMainWindow(QApplication &app);
