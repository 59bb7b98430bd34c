#pragma once
// Pieces the sales and the purchase window build their card from alike: the
// vertical splitters whose panel heights they keep per user, a memo under
// its caption in a panel of its own, the "für Mitarbeiter" list of the
// users' short names, the boxes and the read-only sums bound to the row.

#include <initializer_list>

class QComboBox;
class QGridLayout;
class QSplitter;
class QString;
class QWidget;
class TzdDataSource;
class TzdDBCheckBox;
class TZNDBObject;

QSplitter *BelegSplitter(const QString &name, std::initializer_list<QWidget *> widgets);
// A memo under its caption, in a panel that a splitter sizes.
QWidget *BelegTextPanel(const QString &name, const QString &caption, QWidget *memo);
// An empty entry, then the short name of every user; the chosen text stays.
void BenutzerKuerzelFuellen(QComboBox &combo);
// A captioned field in the next row of a two-column grid; the row counts on.
void FeldZeile(QGridLayout &grid, int &row, const QString &caption, QWidget *control);

// A check box bound to a yes/no column of the document row.
TzdDBCheckBox *BelegBox(TzdDataSource *quelle, const QString &caption, const QString &name, const QString &feld);

// Read-only sums of the document row, right-aligned under their captions,
// money with the program's currency text beside it; the rows count on.
struct TBelegSumme {
    const char *Feld, *Caption;
    bool Waehrung;
};
void SummenZeilen(QGridLayout &grid, int &row, TzdDataSource *quelle, std::initializer_list<TBelegSumme> summen);

// Amounts of the object shown and edited with the decimals of total prices
// ("11,90", not "11,9"), as the fields bound to them display them.
void BetraegeFormatieren(TZNDBObject &objekt, std::initializer_list<const char *> felder);
