#pragma once
// Texts cut to what a screen shows. A path or a name read from a file the
// program does not control (a damaged Data.ini, a foreign one) may be
// megabytes long: a message box, a label or a panel showing it whole would
// grow wider than any screen, and laying it out alone takes minutes. Such
// texts are cut, the cut marked with "…"; what is cut is never the user's
// data, only what the screen shows of it.
//
//   MsgBox(Format("Die Datei %s fehlt.", {ScreenPath(name)}));

#include <QString>

// The most characters of a line of a message without a blank (a path, an
// address): a screen's width in the program's font.
inline constexpr int kScreenLineChars = 160;
// The most characters of a whole message: far more than a box shows
// without scrolling, little enough to lay out at once.
inline constexpr int kScreenTextChars = 20000;

// The path whole when it has at most maxChars characters, else its
// beginning, "…" and its end, which keeps the last part of the path (the
// file's name) whole when that is short.
QString ScreenPath(const QString &path, int maxChars = kScreenLineChars);
// The name whole when it has at most maxChars characters, else its
// beginning and "…".
QString ScreenName(const QString &name, int maxChars);
// A message as a box shows it: every run of characters without a blank
// longer than kScreenLineChars cut as a path is (ScreenPath), and the whole
// at most kScreenTextChars characters, "…" after a cut one.
QString ScreenText(const QString &text);
