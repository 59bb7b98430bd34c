#pragma once
// TfrmMandantliste: the company list shown at start when the program INI
// asks for it ("ChooseMandant"), and when the current company cannot be
// opened (ChooseMandantFrom). One row per company of Data.ini with its
// server and database file, or per company offered; the current company
// (same name, same case) is drawn bold and selected. OK makes the chosen
// row's company the current one (a name that differs only in case counts
// as the same company; the program's own company gets its entry in
// Data.ini, MakeMandantCurrent) and writes the program INI; cancel ends the
// program at start.
//
//   if (!ChooseMandantOnStartup()) return false;   // the user cancelled

#include "forms/znbasedlg.h"
#include "mainwindow/companystart.h"

class QPushButton;
class QTableWidget;

class TfrmMandantliste : public TfrmZNBaseDialog {
    Q_OBJECT
public:
    explicit TfrmMandantliste(QWidget *parent = nullptr);

    // The columns of the grid; the position and the current flag ride along
    // in the first column's item data.
    enum TColumn { colMandant, colServer, colFile, ColumnCount };
    // Item data roles of the first column.
    static constexpr int LfdNrRole = Qt::UserRole;
    static constexpr int ActiveRole = Qt::UserRole + 1;

    // One row per company, in the order given (StartCreate: every company of Data.ini).
    void FillMandanten(const QList<TMandantEntry> &entries);
    // The company of the selected row; empty without one.
    QString SelectedMandant() const;
    // The chosen company becomes the current one, then the dialog closes with OK.
    void actBtnOkExecute();

    QTableWidget *dbgMandants = nullptr;
    QPushButton *btnOk = nullptr;
    QPushButton *btnCancel = nullptr;

protected:
    void StartCreate() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void BuildControls();
    void dbgMandantsResize();
    QList<TMandantEntry> FEntries;
};

// True when the program INI does not ask for the company list, or the list
// closed with OK.
bool ChooseMandantOnStartup();
// The list of the companies offered (MandantenToOffer); true when one was
// chosen, which is then the current company.
bool ChooseMandantFrom(const QList<TMandantEntry> &offered);
