#pragma once
// TfrmMandantauswahl: the company dialog behind "Mandant wechseln". A sorted
// list of the companies of Data.ini with the current one selected, and three
// ways out: "Aus&wählen" (OK, only with companies to choose from),
// "&Neuen Mandanten anlegen" (answers mrYes) and "&Abbruch". What follows
// each answer is the main window's business (TfrmMain::actStammMandantExecute).

#include "forms/znbasedlg.h"

class QGroupBox;
class QListWidget;
class QPushButton;

// The dialog's help topic.
inline constexpr int MandantauswahlHelpContext = 1010;

class TfrmMandantauswahl : public TfrmZNBaseDialog {
    Q_OBJECT
public:
    explicit TfrmMandantauswahl(QWidget *parent = nullptr);

    // Fills the list and selects current (same name, same case).
    void FillMandanten(const QStringList &names, const QString &current);
    // The selected company; empty without a selection.
    QString SelectedMandant() const;

    QGroupBox *grpMandanten = nullptr;
    QListWidget *lbMandanten = nullptr;
    QPushButton *btnOk = nullptr;
    QPushButton *btnNeu = nullptr;
    QPushButton *btnCancel = nullptr;
};
