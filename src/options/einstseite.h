#pragma once
// What the pages of the options dialog are built from: a page with its
// banner and a column of groups, and the controls the settings bindings
// take (setupcontrols.h): check boxes, choice groups (check boxes drawn as
// radio buttons, one group per panel, each box with the value it stores)
// and edits in rows of a group.
//
//   auto *page = new TEinstSeite(dialog, QStringLiteral("System - Einstellungen 1/2"));
//   QGridLayout *grid = page->Gruppe(QStringLiteral("Euro"));
//   edtEurokurs = page->Edit(grid, QStringLiteral("Eurokurs"));

#include "options/einstseiten.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

class QBoxLayout;
class QComboBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QLineEdit;
class QVBoxLayout;
class TSetup;
class TfrmEinstellungen;
class TzdCheckBox;

namespace Options {

// A choice group: the boxes in order and the value each stores.
struct TEinstAuswahl {
    QWidget *Panel = nullptr;
    QList<TzdCheckBox *> Boxes;
    QStringList Values;
    // The box of the value, or null.
    TzdCheckBox *Box(const QString &value) const;
    void SetEnabled(bool enabled) const;
};

class TEinstSeite : public QWidget {
    Q_OBJECT
public:
    TEinstSeite(TfrmEinstellungen &dialog, const QString &banner);

    // A group box added to the page's column, with a grid for its rows.
    QGridLayout *Gruppe(const QString &caption);
    // A check box in the next row of the grid (across its columns), or at
    // the row and column given.
    TzdCheckBox *Box(QGridLayout *grid, const QString &caption, int row = -1, int column = 0);
    // A labelled edit in the next row of the grid.
    QLineEdit *Edit(QGridLayout *grid, const QString &caption);
    // An edit at the row and column of the grid.
    QLineEdit *EditAt(QGridLayout *grid, int row, int column);
    // A label at the row and column of the grid.
    QLabel *Label(QGridLayout *grid, const QString &caption, int row, int column);
    // A choice group at the row and column of the grid; the boxes side by side.
    TEinstAuswahl Auswahl(QGridLayout *grid, int row, int column, const QStringList &captions,
                          const QStringList &values);

    // A button at the end of the row whose click runs the action; what the
    // action raises is reported.
    QPushButton *Knopf(QBoxLayout *row, const QString &caption, const char *name,
                       const std::function<void()> &click);
    // A labelled edit in the next row of the grid with a dialog button
    // ("...") behind it that runs the action on the edit (reported like
    // Knopf's).
    QLineEdit *DialogEdit(QGridLayout *grid, const QString &caption,
                          const std::function<void(QLineEdit &edit)> &click);
    // A folder field: a DialogEdit whose button lets the user choose a
    // folder, starting at the edit's; the edit then holds the choice (its
    // own text when cancelled) and is marked changed.
    QLineEdit *OrdnerEdit(QGridLayout *grid, const QString &caption);
    // A widget that takes the page's free height (an editor, a tab set).
    void Fuellend(QWidget *widget);

    TfrmEinstellungen &Dialog;
    QLabel *lblBanner = nullptr;

private:
    QVBoxLayout *FInhalt = nullptr;
};

// A combo box whose items store the values in their order: load selects the
// item of the stored value (letter case ignored; defaultIndex for any other,
// -1 selecting none), save writes the selected item's value (nothing while
// none is selected, so an unknown stored value stays).
void LSWerteCombo(TSetup &setup, bool load, const QString &key, QComboBox *combo, const QStringList &values,
                  int defaultIndex = -1);

// A password edit: shows "*" for every character and takes no longer a
// password than its stored form (setupsecrets.h) lets the key hold.
void PasswortEdit(QLineEdit *edit);

// A page widget with its routine for the page table.
template <class TPage>
TEinstPage MakeEinstPage(TPage *page, void (TPage::*routine)(bool))
{
    return TEinstPage{page, [page, routine](bool load) { (page->*routine)(load); }, {}};
}

} // namespace Options
