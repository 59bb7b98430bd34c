#pragma once
// A flat tool button with its name, caption and hint, appended to the
// layout of a button row (the navigator's and the explorer's buttons).

#include <QString>

class QToolButton;
class QWidget;

// parent must have a layout.
QToolButton *AddRowButton(QWidget *parent, const QString &name, const QString &text, const QString &hint);
