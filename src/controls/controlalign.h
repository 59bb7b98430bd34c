#pragma once
// The place of a control in its parent, as the forms' layout names it.

class QWidget;

// Where a control sits in its parent: along one edge or filling the rest.
// Kept as a property of the control (the splitter asks its neighbours).
enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
void SetControlAlign(QWidget *control, TAlign align);
TAlign ControlAlign(const QWidget *control);
