#pragma once
// The program's open and save dialogs. They carry the properties of the
// usual file dialogs and differ in one point: the file name they hand back
// is completed with the extension of the filter the user chose ("bericht"
// with the filter "Text (*.txt)|*.txt" becomes "bericht.txt").
//
// Execute hands the dialog to the installed presenter (zdmsgboxpresenter.h):
// the window presenter shows the file dialog, tests answer with a script.
//
//   TzdSaveDialog dlg;
//   dlg.Filter = "Text (*.txt)|*.txt|Alle (*.*)|*.*";
//   if (dlg.Execute()) Export(dlg.GetFileName());

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>

#include "base/types.h"


class QFileDialog;
class QWidget;

// The extension of the first pattern of the index-th (1-based)
// "description|pattern" pair: ".txt" for "*.txt;*.asc". Empty for an empty
// filter, a filter without "|", an index below 1 or beyond the pairs.
QString GetExtOfFilterString(int filterIndex, const QString &filter);

// The window of an open or save dialog while it is shown, as the dialog reads
// it (GetFileName, GetFilterIndex, GetStaticRect): the window presenter's file
// window implements it.
class IzdFileDialogWindow {
public:
    virtual ~IzdFileDialogWindow() = default;
    // The paths the user has selected there.
    virtual QStringList SelectedFiles() const = 0;
    // The filter the user has chosen there, 1-based; 0 when none is.
    virtual int ChosenFilterIndex() const = 0;
    // The window's client area.
    virtual TRect ClientRect() const = 0;
};

// Base of the library's common dialogs.
class TzdCommonDialog : public QObject {
public:
    explicit TzdCommonDialog(QObject *owner = nullptr) : QObject(owner) {}
    // True when the user confirmed.
    virtual bool Execute() = 0;

    QWidget *OwnerWindow = nullptr; // none: the active window
    int HelpContext = 0;
    std::function<void()> OnShow;
    std::function<void()> OnClose;
};

// Options of the file dialogs (bit values, combined with |).
enum TOpenOption : quint32 {
    ofReadOnly = 1u << 0,
    ofOverwritePrompt = 1u << 1,
    ofHideReadOnly = 1u << 2,
    ofNoChangeDir = 1u << 3,
    ofShowHelp = 1u << 4,
    ofNoValidate = 1u << 5,
    ofAllowMultiSelect = 1u << 6,
    ofExtensionDifferent = 1u << 7,
    ofPathMustExist = 1u << 8,
    ofFileMustExist = 1u << 9,
    ofCreatePrompt = 1u << 10,
    ofShareAware = 1u << 11,
    ofNoReadOnlyReturn = 1u << 12,
    ofNoTestFileCreate = 1u << 13,
    ofNoNetworkButton = 1u << 14,
    ofNoLongNames = 1u << 15,
    ofOldStyleDialog = 1u << 16,
    ofNoDereferenceLinks = 1u << 17,
    ofEnableIncludeNotify = 1u << 18,
    ofEnableSizing = 1u << 19,
    ofDontAddToRecent = 1u << 20,
    ofForceShowHidden = 1u << 21,
};
using TOpenOptions = quint32;
constexpr TOpenOptions ofDefaultOptions = ofHideReadOnly | ofEnableSizing;

class TzdOpenDialog : public TzdCommonDialog {
public:
    explicit TzdOpenDialog(QObject *owner = nullptr) : TzdCommonDialog(owner) {}

    bool Execute() override;
    bool IsSaveDialog() const { return FSave; }

    // The chosen name, completed with the extension of the chosen filter
    // when it has none ("bericht" with "Excel-Datei (*.xls)" chosen gives
    // "bericht.xls"; "Alle (*.*)" adds nothing): while the dialog is open the
    // path the user has selected there, otherwise the stored name.
    QString GetFileName();
    void SetFileName(const QString &fileName) { FFileName = fileName; }
    // The chosen files (several with ofAllowMultiSelect), absolute paths.
    const QStringList &Files() const { return FFiles; }
    // 1-based; while the dialog is open, the filter the user has selected.
    int GetFilterIndex() const;
    void SetFilterIndex(int index) { FFilterIndex = index; }
    // Stores the folder without a trailing separator ("/" or "\"), except
    // for a root ("/", "C:\").
    void SetInitialDir(const QString &folder);
    const QString &InitialDir() const { return FInitialDir; }
    // The area added controls may use: empty while the dialog is closed,
    // else the dialog's client area.
    TRect GetStaticRect() const;

    // "Beschreibung|Muster;Muster|..." pairs.
    QString Filter;
    QString DefaultExt; // without dot, added to typed names without extension
    QString Title;      // empty: "Öffnen" or "Speichern unter"
    TOpenOptions Options = ofDefaultOptions;
    QStringList HistoryList;

    // Asked before the dialog closes with a confirmed name; false keeps it open.
    std::function<bool()> OnCanClose;
    std::function<void()> OnSelectionChange;
    std::function<void()> OnFolderChange;
    std::function<void()> OnTypeChange;
    // With ofEnableIncludeNotify: false hides the entry of that path.
    std::function<bool(const QString &path)> OnIncludeItem;

    // ---- for the presenters that run the dialog --------------------------
    // Takes the user's choice over: the files, the selected filter, the
    // read-only box; sets ofExtensionDifferent when the extension differs
    // from DefaultExt.
    void Confirm(const QStringList &files, int filterIndex, bool readOnly = false);
    // The open window while it is shown (GetFileName, GetFilterIndex read it
    // through its IzdFileDialogWindow).
    void SetOpenWindow(QObject *window) { FWindow = window; }
    // A template, so that this header needs no widget header: the caller's
    // includes complete the window's class.
    template <class TWindow = QFileDialog>
    TWindow *OpenWindow() const { return qobject_cast<TWindow *>(FWindow.data()); }
    // The stored name, as set or as confirmed, without completion.
    const QString &StoredFileName() const { return FFileName; }
    // The filter index as stored, without asking an open window.
    int StoredFilterIndex() const { return FFilterIndex; }

protected:
    explicit TzdOpenDialog(bool save, QObject *owner) : TzdCommonDialog(owner), FSave(save) {}

private:
    void CompleteFileName();
    const IzdFileDialogWindow *Window() const { return dynamic_cast<const IzdFileDialogWindow *>(FWindow.data()); }

    bool FSave = false;
    QString FFileName;
    QStringList FFiles;
    int FFilterIndex = 1;
    QString FInitialDir;
    QPointer<QObject> FWindow;
};

class TzdSaveDialog : public TzdOpenDialog {
public:
    explicit TzdSaveDialog(QObject *owner = nullptr) : TzdOpenDialog(true, owner) {}
    bool Execute() override;
};
