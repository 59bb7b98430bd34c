#pragma once
// The main window's status panel as the list windows write it. The shell sets
// MainStatusPanel when it makes its main window and clears it when the window
// goes. While the diagnosis switch "Statusbar" is on, a text is kept instead
// of shown: the main timer shows the kept text beside its counters.

#include <QPointer>
#include <QString>

class QLabel;

QPointer<QLabel> &MainStatusPanel();
// The last text kept while the diagnosis switch was on.
QString &KeptStatusText();
void ShowStatusText(const QString &text);
