#pragma once
// TfrmVavorarorSettings ("Diagnoseeinstellungen"): switches the diagnosis
// log's switches of the running program on and off. It shows the nineteen
// switches on four pages, ticked as they stand now; only the close button
// of its toolbar writes the boxes back (closing it any other way changes
// nothing). vavoraror.ini is never written: at the next start its values
// apply again.

#include <QDialog>
#include <QList>

class QAction;
class QCheckBox;
class QPushButton;
class QTabWidget;

class TfrmVavorarorSettings : public QDialog {
    Q_OBJECT
public:
    explicit TfrmVavorarorSettings(QWidget *parent = nullptr);

    // The box of a switch by its name ("cbxdbgWindows"); nullptr when none.
    QCheckBox *Box(const QString &name) const;
    const QList<QCheckBox *> &Boxes() const { return FBoxes; }

    QAction *actClose = nullptr;
    QTabWidget *pgcMain = nullptr;
    QPushButton *btnLogAlle = nullptr;

private:
    void FormCreate();
    void btnLogAlleClick();
    void btnCloseClick();

    QList<QCheckBox *> FBoxes; // in the order of the switch table
};

// Shows the window modally and frees it.
void ShowVavorarorSettings();
