#pragma once
// The underlined letters (mnemonics, "&Schließen") of the controls inside a
// window that shares its keyboard with a menu bar, as the list windows
// inside the main window do: Alt and a letter of the menu bar opens that
// menu. A control of such a window that underlines the same letter would
// compete for the key, and the menu would not open; so the control gives
// way: its mark moves to the next letter of its caption that neither the
// menu bar nor another control of the window uses, or, when there is none,
// the caption goes without one. The caption reads the same; only the
// underline moves.

class QMenuBar;
class QString;
class QWidget;

void GiveWayToMenuLetters(QWidget &window, const QMenuBar &menuBar);

// A name the user entered, shown in a caption: its "&" are letters, not the
// mark of a shortcut ("Küchen & Co" reads as written).
QString LiteralCaption(const QString &text);
