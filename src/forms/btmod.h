#pragma once
// Small helpers of the application shell that many windows use: buttons and
// labels that turn red when what they lead to needs attention (an active
// filter, special prices that exist), the diagnosis check of the date fields
// a window holds, and the release of what the report layer keeps for the
// whole run.

#include <QString>

class QAbstractButton;
class QWidget;

// The caption red with the flag, else in the configured label font colour
// (GetLabelFontColor). Nothing for a missing control.
void BTSignButton(QAbstractButton *button, bool flag);
void BTSignLabel(QWidget *label, bool flag);

// The diagnosis check that SetupFonts runs on every control of a new window:
// a date field without a context menu of its own is logged (element
// "TestElement", "Datumsfeld <form>.<parent>.<name> ohne Popup") while the
// diagnosis log is switched on.
void TestElement(QWidget *control);
// "<parent>.<name>", and "<form>.<parent>.<name>" when the parent is not the
// window itself; the name alone without a parent.
QString QualifiedControlName(const QWidget &control);

// Frees what the report layer keeps for the whole run: the report
// components kept for reuse and the private folder of the print files.
// Once, at program end.
void UnloadApplicationData();
