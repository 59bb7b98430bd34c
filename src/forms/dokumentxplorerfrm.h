#pragma once
// TfrmDokumentXplorer: the list window "Dokumente" in which the user browses
// and fills the document folders (filedokumenter.h): a folder tree beside a
// file list, optionally a second tree and list below for another folder,
// five view modes, new folders and new files from the desktop's templates,
// deleting to the trash, and import of files or pictures as copies or links.
//
// Opened for a record (the toolbar action "Dokumente" of a list window), it
// works on a copy of the record's table object in single-record mode: the
// navigator steps through the records and each shown record's folder is
// made and becomes the tree's root. Opened without a record (the main menu),
// it offers the folder of each record kind to choose from. ShowDokumentXplorer
// reuses an open explorer.
//
// The window keeps per user: the tree widths, whether the second view is
// shown, its height and folder, the views and the sort of both lists.

#include "forms/filedokumenter.h"
#include "forms/znbasemdifrm.h"

#include <QPointer>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QSplitter;
class QToolButton;
class TDokumentAnsicht;

class TfrmDokumentXplorer : public TfrmZNBaseMDI {
    Q_OBJECT
public:
    static constexpr int DokumentXplorerHelpContext = 1800;

    explicit TfrmDokumentXplorer(QWidget *parent = nullptr);
    ~TfrmDokumentXplorer() override;

    // Points the window at the record of the object's current row, or with
    // none at the folders of the kinds.
    void Init(TZNDBObject *object);
    void LoadSetupData() override;

    // The record copy the navigator moves (none without a record).
    TZNDBObject *RecordObject() const { return FRecord; }
    const TFileDokumenter &Dokumenter() const { return FDokumenter; }

    // The views: main (upper) and second (lower).
    TDokumentAnsicht *jsMain = nullptr;
    TDokumentAnsicht *jsExtra = nullptr;

    QWidget *panButtons = nullptr;
    QToolButton *btnImport = nullptr;
    QToolButton *btnParentFolder = nullptr;
    QToolButton *btnNewFolder = nullptr;
    QToolButton *btnMainNeu = nullptr;
    QToolButton *btnDelete = nullptr;
    QToolButton *btnProperties = nullptr;
    QToolButton *btnMainView[5] = {};
    QToolButton *btnExtraView[5] = {};
    QCheckBox *cbxTeilen = nullptr;
    QWidget *npMain = nullptr;
    QToolButton *btnNavFirst = nullptr;
    QToolButton *btnNavPrior = nullptr;
    QToolButton *btnNavNext = nullptr;
    QToolButton *btnNavLast = nullptr;
    QWidget *panRootauswahl = nullptr;
    QComboBox *comRootauswahl = nullptr;
    QLabel *panSpeicherort = nullptr;
    QWidget *panExtra = nullptr;
    QSplitter *splExtra = nullptr;

    QAction *actImportFiles = nullptr;
    QAction *actImportFilesLinks = nullptr;
    QAction *actImportGrafik = nullptr;
    QAction *actImportGrafikLinks = nullptr;

    // The handlers of the buttons and menus, for the window and its tests.
    void ImportInto(TDokumentAnsicht &ansicht, bool pictures, bool asLinks);
    void btnParentFolderClick();
    void NewFolder(TDokumentAnsicht &ansicht);
    // The new-item menu for a view: "Neuer Ordner", "Neue Verknüpfung" and
    // one entry per file of the templates folder.
    void BuildMenuNeu(QMenu &menu, TDokumentAnsicht &ansicht);
    // A new file from the template: "Neu " + its base name + its extension,
    // numbered when taken; nothing is overwritten. The new path, or empty.
    QString NewFileFromTemplate(TDokumentAnsicht &ansicht, const QString &templateFile);
    void NewLink(TDokumentAnsicht &ansicht);
    void DeleteSelected(TDokumentAnsicht &ansicht);
    void ShowProperties(const QStringList &paths);
    // The background menu of a list, its entries enabled by the clipboard.
    void BuildBackgroundMenu(QMenu &menu, TDokumentAnsicht &ansicht);
    void PasteFiles(TDokumentAnsicht &ansicht);
    void PasteLinks(TDokumentAnsicht &ansicht);
    void SetExtraShown(bool shown);
    // Opens a file; a link opens its target.
    void OpenFile(const QString &path);

protected:
    void StartCreate() override;
    void StartDestroy() override;

private:
    void CreateToolbar();
    void AddViewButtons(QWidget *bar, QToolButton **buttons, TDokumentAnsicht *ansicht);
    void CreateNavigator();
    void ShowRecord();
    void Navigate(void (TZNDBObject::*step)());
    void DropRecord();
    void ShowRoot();
    void LoadViews();
    void ApplyView(QToolButton *const *buttons, TDokumentAnsicht &ansicht, QChar letter);
    static QChar PressedView(QToolButton *const *buttons);
    void ReadSizes();
    void WriteSettings();

    TFileDokumenter FDokumenter;
    TZNDBObject *FRecord = nullptr;
    int FLoading = 0;
};

// Opens the explorer (or brings the open one to the front) for the record of
// the object's current row, or without a record when object is none.
TfrmDokumentXplorer *ShowDokumentXplorer(TfrmZNBase *caller, TZNDBObject *object);
