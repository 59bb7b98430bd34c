#pragma once
// Help topics of controls. A control (or one of its parents) names the
// topic that explains it by a help context number; the program installs the
// handler that shows a topic (its help window), so that the base library
// needs no help system of its own.

#include <functional>

class QWidget;

// 0: none.
int HelpContext(const QWidget *widget);
void SetHelpContext(QWidget *widget, int context);
// The first help context from the widget up through its parents; 0: none.
int InheritedHelpContext(const QWidget *widget);

using THelpHandler = std::function<void(int context)>;
// Installs the handler that shows a topic and answers the one before.
THelpHandler SetHelpHandler(THelpHandler handler);
// Shows the topic through the installed handler; false without a handler.
bool ShowHelpContext(int context);
