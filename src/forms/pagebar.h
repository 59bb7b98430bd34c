#pragma once
// The page strip of a list window that pages its rows: first and previous
// page, the page text ("1 - 200 von 50.003 Datensätzen (Seite 1 von 251)"),
// next and last page, and the page dialog, each button on the window's page
// action (enabled as the action is), and at its right end "Aus&wahl" and
// "Auswahl abbrechen" while the window picks a record for another window.
// The strip's label becomes the window's
// PageLabel. The window places the strip below its list, where it shows
// whenever the list does.
//
//   liste->addWidget(NewPageBar(*this));

class QWidget;
class TfrmZNBaseMDI;

QWidget *NewPageBar(TfrmZNBaseMDI &window);
