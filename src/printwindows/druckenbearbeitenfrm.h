#pragma once
// TfrmDruckenBearbeiten ("Bearbeiten"): the stored properties of one print
// form - caption, remark, sort key, copies, the form printed after it, the
// e-mail defaults - with the form's files: its layout in the designer, and
// import and export of its engine files. A write-protected form keeps its
// layout until Ctrl+Alt+R (with the right to change forms) unlocks the
// protection box, the layout and the import.
//
//   TFormPtr<TfrmDruckenBearbeiten> dialog = CreateBaseForm<TfrmDruckenBearbeiten>();
//   if (dialog) dialog->Edit(*formulare, *drucker, drucken, ll);   // stores on "&OK"
//
// DruckLayout runs the designer on a form's temporary files and stores
// what it saved; the print window's right click on "change" calls it too.

#include "forms/znbasedlg.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTextEdit;
class TCustomDrucken;
class TCustomDruckformular;
class TCustomDruckformularPrinter;
class TLLComponent;

class TfrmDruckenBearbeiten : public TfrmZNBaseDialog {
    Q_OBJECT
public:
    explicit TfrmDruckenBearbeiten(QWidget *parent = nullptr);

    // Fill, run modally, Store on "&OK".
    void Edit(TCustomDruckformular &formular, TCustomDruckformularPrinter &drucker, TCustomDrucken *drucken,
              TLLComponent *ll);
    void Fill(TCustomDruckformular &formular, TCustomDruckformularPrinter &drucker, TCustomDrucken *drucken,
              TLLComponent *ll);
    // Writes the fields back into the form row.
    void Store();
    // "vorhanden" when the form holds a project and a sketch.
    void FormularCheck();
    void LayoutBearbeiten();
    void FormularImportieren();
    void FormularExportieren();
    // Ctrl+Alt+R: unlocks the write protection.
    bool Entsperren(int key, Qt::KeyboardModifiers modifiers);

    QTabWidget *pgcBearbeiten = nullptr;
    QLineEdit *edtBezeichnung = nullptr, *edtBemerkung = nullptr, *edtSortierung = nullptr;
    QSpinBox *spedtAusdrucke = nullptr;
    QComboBox *comFormularlink = nullptr;
    QLabel *lblBezeichnung = nullptr, *lblFormularInDB = nullptr;
    QCheckBox *dbcbxReadonly = nullptr;
    QPushButton *btnLayout = nullptr, *btnImport = nullptr, *btnExport = nullptr;
    QLineEdit *edtEMailTo = nullptr, *edtEMailCC = nullptr, *edtEMailBCC = nullptr, *edtEMailBetreff = nullptr,
              *edtEMailAnlageName = nullptr;
    QPushButton *btnVoreinstellung = nullptr;
    QComboBox *comEMailAnlageTyp = nullptr;
    QTextEdit *memEMailText = nullptr;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void CreateControls();
    void FillFormularlink();
    void ReadonlyChanged(bool readonly);

    TCustomDruckformular *FFormular = nullptr;
    TCustomDruckformularPrinter *FDrucker = nullptr;
    TCustomDrucken *FDrucken = nullptr;
    TLLComponent *FLLComponent = nullptr;
    bool FFilling = false;
};

// The designer on the form: nothing without a form row or the layout right
// (73731); a write-protected form is refused with a message. What the
// designer saved goes into LLDATA and LLSKETCH, its printer file into this
// user's printer row; a designer closed without saving a new form stores
// nothing ("Formulardatei nicht gefunden.").
void DruckLayout(TCustomDrucken *drucken, TCustomDruckformular &formular, TCustomDruckformularPrinter &drucker,
                 TLLComponent *ll);
