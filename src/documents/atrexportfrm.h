#pragma once
// TfrmAtrExport ("Auftragsexport"): the order export run by hand. The user
// picks one of the five stored definitions (captions AtrExpName1 ... 5),
// may change its export folder and file name for this run, chooses one file
// for all documents or one per document and starts the export; the lines of
// the run appear on the page "Log". Folder and name are only held in the
// edits: clicking a definition (or reloading the settings) puts the stored
// ones back, and the window never writes settings.
//
// The sales window opens it for its current document or its list through
// the registry's window class, then prepares it with Init (again each time
// it brings the open window to the front):
//
//   auto *form = dynamic_cast<TfrmAtrExport *>(GetMDIForm(*ModuleRegistry().FindWindowClass(
//                    QStringLiteral("TfrmAtrExport")), this, 0, 0, false));
//   form->Init(auftraege, grid->OrderByData(), 0);   // the list, by the grid's order
//
// Every run ends with "Auftragsexport abgeschlossen", whatever happened.

#include "db/znqueryslave.h"
#include "forms/znbasemdifrm.h"

#include <memory>

class QButtonGroup;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;
class TAtrExport;
class TzdSaveDialog;

class TfrmAtrExport : public TfrmZNBaseMDI {
    Q_OBJECT
public:
    explicit TfrmAtrExport(QWidget *parent = nullptr);
    ~TfrmAtrExport() override;

    static constexpr int AtrExportHelpContext = 2200;

    // lfdnr 0: the documents of list's filter in the order given, one file
    // each possible; else that document alone, into one file.
    void Init(const TZNDBObject *list, const TOrderByData &order, qint64 lfdnr);
    // "1" ... "5" for the chosen definition; empty when none is chosen.
    QString DefinitionNr() const;
    // The stored folder and file name of the chosen definition into the edits.
    void ShowDefinition();
    void edtVerzeichnisCustomDlg();
    void edtDateinameCustomDlg();
    void actWizardExecuteExecute();

    TAtrExport &Exporter() const { return *FAtrExport; }

    QTabWidget *pgcMain = nullptr;
    QWidget *tsEinstellungen = nullptr;
    QWidget *tsLog = nullptr;
    QRadioButton *rbtDefData[5] = {};
    QLineEdit *edtVerzeichnis = nullptr;
    QToolButton *btnVerzeichnis = nullptr;
    QLineEdit *edtDateiname = nullptr;
    QToolButton *btnDateiname = nullptr;
    QRadioButton *rgbSingleFile = nullptr;
    QRadioButton *rgbMultiFiles = nullptr;
    QPlainTextEdit *memLog = nullptr;
    QPushButton *btnExecute = nullptr;
    QPushButton *btnCancel = nullptr;
    QPushButton *btnHelp = nullptr;
    TzdSaveDialog *sdMain = nullptr;

protected:
    void StartCreate() override;
    void StartDestroy() override;
    void LoadSetupData() override;

private:
    QWidget *CreateEinstellungen();
    QWidget *CreateLogPage();
    QWidget *CreateButtons();
    void onLog(const QString &text);

    std::unique_ptr<TAtrExport> FAtrExport;
};
