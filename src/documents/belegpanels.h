#pragma once
// Pieces the sales and the purchase window build their card from alike: the
// vertical splitters whose panel heights they keep per user, a memo under
// its caption in a panel of its own, and the "für Mitarbeiter" list of the
// users' short names.

#include <initializer_list>

class QComboBox;
class QGridLayout;
class QSplitter;
class QString;
class QWidget;

QSplitter *BelegSplitter(const QString &name, std::initializer_list<QWidget *> widgets);
// A memo under its caption, in a panel that a splitter sizes.
QWidget *BelegTextPanel(const QString &name, const QString &caption, QWidget *memo);
// An empty entry, then the short name of every user; the chosen text stays.
void BenutzerKuerzelFuellen(QComboBox &combo);
// A captioned field in the next row of a two-column grid; the row counts on.
void FeldZeile(QGridLayout &grid, int &row, const QString &caption, QWidget *control);
