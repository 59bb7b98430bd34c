#pragma once
// TfrmExport ("Datenexport"): the export wizard. It builds a pipe over a
// table object or a dataset, lets the user choose and order the columns
// (field choice page), choose one of the eight formats with the lock and
// mark options (format choice page) and set the format's options (one page
// per format), previews the text, HTML and XML exports (20 rows, the title
// counted), runs the export with a progress window and saves or loads all of
// it as a settings file.
//
// The pipe and the exports keep their state for the life of the window, so
// the same choice can be written in several formats one after the other.
// Previews are written into the window's own temporary folder, which lives
// as long as the window.
//
// A target that cannot be opened (a folder without rights, a connection
// that fails) ends the run with the result message of 0 rows and the error
// in the application's error box; the window stays open and an existing
// target file stays as it was. A dBase run whose texts held characters its
// code page lacks names those rows in the protocol window and says so in
// the result message.

#include "forms/znbasedlg.h"
#include "forms/zngridbasefra.h"
#include "forms/znexportsettings.h"

#include <QTemporaryDir>
#include <functional>
#include <memory>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStackedWidget;
class QTreeWidget;
class TDataSet;
class TZNDBObject;
class TZNExport;
class TZNExportPipe;
class TZNExportZNDBObjectPipe;
class TZNTextExport;
class TZNXMLExport;
class TZNHTMLExport;
class TZNDBaseExport;
class TZNWordExport;
class TZNExcelExport;
class TZNADOExport;
class TZNFastExcelExport;
class TfraGridBase;
class TfrmProgress;
class TExportFieldList;

// The formats in the order of the format choice.
enum TExportFormatIndex {
    efiASCII = 0, efiDBase, efiHTML, efiXML, efiADO, efiExcel, efiFastExcel, efiWord, efiCount
};

class TfrmExport : public TfrmZNBaseDialog {
    Q_OBJECT
public:
    explicit TfrmExport(QWidget *parent = nullptr);
    ~TfrmExport() override;

    // Builds the pipe over the table object or the dataset (one of them);
    // with a grid frame the grid's visible columns come first in its order,
    // selected, the others follow deselected. False without a source.
    bool Init(TZNDBObject *object, TDataSet *dataSet, TfraGridBase *grid, bool machineReadable);
    bool Save(const QString &fileName);
    bool Load(const QString &fileName);

    TZNExportPipe *Pipe() const { return FPipe.get(); }
    int Format() const { return FFormat; }
    // The export of a format (index as TExportFormatIndex).
    TZNExport &ExportOf(int format) const;
    // The folder of the previews (HTML, XML); empty before the first.
    QString PreviewFolder() const;

    // ---- pages and controls (named for the tests) ----------------------------------------
    QStackedWidget *pgcMain = nullptr;
    QWidget *tsAuswahl = nullptr;
    QWidget *tsFormat = nullptr;
    QWidget *FormatPages[efiCount] = {};

    TExportFieldList *lvSelected = nullptr;
    TExportFieldList *lvAvailable = nullptr;
    QPushButton *btnUp = nullptr, *btnDown = nullptr, *btnRemove = nullptr, *btnRemoveAll = nullptr,
                *btnAdd = nullptr;

    QButtonGroup *rgFormat = nullptr;
    QCheckBox *cbMachineReadable = nullptr;
    QGroupBox *gbMark = nullptr;
    QCheckBox *cbMarkedOnly = nullptr;
    QGroupBox *gbLocks = nullptr;
    QListWidget *clbLocks = nullptr;

    QLineEdit *edtASCIIFile = nullptr;
    QCheckBox *cbFixed = nullptr;
    QLabel *lblFixedNumLen = nullptr;
    QLineEdit *edtFixedNumLen = nullptr;
    QCheckBox *cbFixedMemo = nullptr, *cbWithTitle = nullptr, *cbFixedTitle = nullptr, *cbInDQuote = nullptr,
              *cbConvertDQuote = nullptr, *cbMemoFilter = nullptr, *cbNoCRLF = nullptr;
    QComboBox *cmbFeldTrenner = nullptr, *cmbDatensatzTrenner = nullptr;

    QLineEdit *edtDBaseFile = nullptr;

    QLineEdit *edtHTMLFile = nullptr, *edtTitle = nullptr, *edtAuthor = nullptr, *edtDescription = nullptr;
    QCheckBox *cbBorder = nullptr, *cbRowLine = nullptr, *cbColLine = nullptr;
    QLabel *lblBorderSize = nullptr, *lblLineSize = nullptr;
    QSpinBox *speBorderSize = nullptr, *speLineSize = nullptr, *speCellPadding = nullptr;

    QLineEdit *edtXMLFile = nullptr, *edtTopname = nullptr, *edtLevelname = nullptr;
    QListWidget *clbXMLTags = nullptr;

    QRadioButton *rbAccess = nullptr, *rbADO = nullptr;
    QGroupBox *gbAccess = nullptr;
    QLineEdit *edtAccessDB = nullptr;
    QCheckBox *cbCreateAccessDB = nullptr, *cbAccess2000 = nullptr;
    QPlainTextEdit *memConnection = nullptr;
    QLineEdit *edtTableName = nullptr;
    QCheckBox *cbCreateTable = nullptr, *cbDeleteTable = nullptr;

    QCheckBox *cbNewSheet = nullptr, *cbExcelWithTitle = nullptr;
    QLabel *lblSheetName = nullptr;
    QLineEdit *edtSheetName = nullptr, *edtExcelStartRow = nullptr, *edtExcelStartCol = nullptr;

    QLineEdit *edtFastExcelFile = nullptr, *edtFastExcelStartRow = nullptr, *edtFastExcelStartCol = nullptr;
    QCheckBox *cbFastExcelWithTitle = nullptr;

    QCheckBox *cbAsTable = nullptr, *cbWordWithTitle = nullptr, *cbWordNoCRLF = nullptr, *cbWordTrim = nullptr;

    QPushButton *btnLoad = nullptr, *btnSave = nullptr, *btnPreview = nullptr, *btnBack = nullptr,
                *btnNext = nullptr, *btnExecute = nullptr, *btnCancel = nullptr, *btnHelp = nullptr;

    // ---- what the buttons do ---------------------------------------------------------------
    void ShowPage(QWidget *page);
    void NextClick();
    void BackClick();
    void ExecuteClick();
    void PreviewClick();
    void SaveClick();
    void LoadClick();
    void UpClick();
    void DownClick();
    void RemoveClick();
    void RemoveAllClick();
    void AddClick();
    // Dropping the right list's highlighted columns at a row of the left one.
    void DropOnSelected(int row);
    void SetFormat(int format);
    // The lists of the field choice page rebuilt from the pipe.
    void FillFieldLists();

    // Closing asks to save changed settings first (close query).
    void done(int result) override;

protected:
    void StartCreate() override;
    void StartDestroy() override;

private:
    void BuildFieldPage();
    void BuildFormatPage();
    void BuildASCIIPage();
    void BuildDBasePage();
    void BuildHTMLPage();
    void BuildXMLPage();
    void BuildADOPage();
    void BuildExcelPage();
    void BuildFastExcelPage();
    void BuildWordPage();
    void BuildButtons();
    QWidget *NewPage(const QString &name, const QString &title, int helpContext);
    QLineEdit *NewFileField(QWidget *page, const QString &name);
    void WatchChanges(QWidget *page);
    void Changed();
    void UpdateEnabling();

    void FillFormatPage();
    void FillCheckList(QListWidget *list, bool locks);
    void CheckListChanged(QListWidget *list, bool locks);
    void PagesToChoice();
    void ChoiceToPages();
    void ApplyChoice(int exportMax);
    bool CheckRun();
    void RunExport();
    // After a dBase run whose texts lost characters to "?": the rows named
    // in the protocol window, and the words that say so in the result.
    QString ReportUnmapped();
    void StartProgress();
    void StepProgress(bool &cancel);
    void EndProgress();
    bool AskSaveFile(QString &fileName);
    bool CanClose();
    void BrowseFile(QLineEdit *field);
    void ReplacePipe(std::unique_ptr<TZNExportPipe> pipe);
    void PlaceGridColumns(TfraGridBase &grid);

    std::unique_ptr<TZNTextExport> neASCII;
    std::unique_ptr<TZNXMLExport> neXML;
    std::unique_ptr<TZNHTMLExport> neHTML;
    std::unique_ptr<TZNDBaseExport> neDBase;
    std::unique_ptr<TZNWordExport> neWord;
    std::unique_ptr<TZNExcelExport> neExcel;
    std::unique_ptr<TZNADOExport> neADO;
    std::unique_ptr<TZNFastExcelExport> neFastExcel;
    std::unique_ptr<TZNExportPipe> FPipe;
    TZNExportChoice FChoice;
    TFormPtr<TfrmProgress> FProgress;
    std::unique_ptr<QTemporaryDir> FPreviewDir;
    int FFormat = 0;
    bool FUpdating = false;
};

// Opens the wizard modally on the table object or the dataset; true when it
// closed with OK (the wizard's own buttons close it with cancel). False
// without a source or when it could not be made.
bool ShowExportDialog(TZNDBObject *object, TDataSet *dataSet, TfraGridBase *grid, const QString &settingsFile,
                      bool machineReadable);
// Installs ShowExportDialog as the grid frames' export entry; returns the
// hook installed before.
TShowExportDialog InstallGridExportDialog();
