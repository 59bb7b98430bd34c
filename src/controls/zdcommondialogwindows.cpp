/*
 * Runs Qt's file, font, colour and folder dialogs modally on behalf of dialog objects. Each Run
 * function finds a parent, builds and sets up the window from the object's fields, places it, and
 * calls OnShow before and OnClose after exec(). Only a confirmed choice is written back, through
 * Confirm, and that happens after OnClose, so an OnClose handler still finds the former values in
 * the object. The file dialog additionally registers its window with the object while it is open,
 * so that handlers can ask for the current selection. The Qt windows live on the stack and end
 * with the call.
 */
#include "controls/zdcommondialogwindows.h"

#include "base/dirdlg.h"
#include "base/zdcolordialog.h"
#include "base/zdfiledialogs.h"
#include "base/zdfontdialog.h"
#include "controls/germanfiledetails.h"
#include "controls/zdctrlhelpers.h"
#include "controls/zdhelpcontext.h"

#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QTreeView>
#include <QFontDialog>
#include <QGridLayout>
#include <QLabel>
#include <QKeyEvent>
#include <QScreen>
#include <QSortFilterProxyModel>
#include <QFileSystemModel>

namespace {

// Asks the dialog's OnCanClose before a confirmed choice closes the window;
// F1 shows the dialog's help topic. The dialog reads the user's choice from
// it while it is open.
class TFileDialogWindow : public QFileDialog, public IzdFileDialogWindow {
public:
    TFileDialogWindow(TzdOpenDialog &dialog, QWidget *parent) : QFileDialog(parent), FDialog(dialog) {}
    void accept() override
    {
        // Asked before QFileDialog::accept, so Qt's own checks, such as the overwrite question,
        // follow only once the handler has agreed. Refusing leaves the window open.
        if (FDialog.OnCanClose && !FDialog.OnCanClose())
            return;
        QFileDialog::accept();
    }
    QStringList SelectedFiles() const override { return selectedFiles(); }
    // Qt names the chosen filter by the text it shows, which lacks the
    // patterns when they are hidden, so the choice is read by its place in
    // the list.
    int ChosenFilterIndex() const override
    {
        if (const auto *types = findChild<QComboBox *>(QStringLiteral("fileTypeCombo")))
            return types->currentIndex() + 1;
        // Fallback when the combo box is not found. Both ways count from 1, and no match, -1,
        // becomes 0.
        return int(nameFilters().indexOf(selectedNameFilter())) + 1;
    }
    TRect ClientRect() const override { return TRect{0, 0, width(), height()}; }
protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        // Without a help topic, or when ShowHelpContext returns false, F1 goes on to Qt like other
        // keys.
        if (event->key() == Qt::Key_F1 && FDialog.HelpContext != 0 && ShowHelpContext(FDialog.HelpContext))
            return;
        QFileDialog::keyPressEvent(event);
    }
private:
    TzdOpenDialog &FDialog;
};

// Hides the entries the dialog's OnIncludeItem turns down.
class TIncludeItemFilter : public TGermanFileDetails {
public:
    explicit TIncludeItemFilter(TzdOpenDialog &dialog) : FDialog(dialog) {}
protected:
    bool filterAcceptsRow(int row, const QModelIndex &parent) const override
    {
        // The paths come from the file system model, so with another source model nothing is
        // filtered.
        const auto *model = qobject_cast<const QFileSystemModel *>(sourceModel());
        if (!model)
            return true;
        // Called without a test for an empty handler: SetUpFileWindow installs this filter only
        // when OnIncludeItem is set. It gets the full path, of folders as well as files.
        return FDialog.OnIncludeItem(model->filePath(model->index(row, 0, parent)));
    }
private:
    TzdOpenDialog &FDialog;
};

QWidget *ParentWindow(QWidget *owner)
{
    // May be null when no owner is given and no window is active; PlaceDialog allows for that.
    return owner ? owner->window() : QApplication::activeWindow();
}

// Centred across the monitor of the parent (else the first one) and at a
// third of the free height from its top.
void PlaceDialog(QWidget *window, QWidget *parent)
{
    QScreen *screen = parent && parent->screen() ? parent->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen->availableGeometry();
    const QSize size = window->size();
    // Needs the final size, so callers resize first. With 1040 pixels available and a dialog 380
    // high, the top lies 660 / 3 = 220 below the area's edge; a dialog taller than the area starts
    // right at its top.
    window->move(area.left() + (area.width() - size.width()) / 2,
                 area.top() + qMax(0, area.height() - size.height()) / 3);
}

// The file list's size, type and date columns as wide as what they show
// (the names take the rest): Qt's widths cut "392,00 KiB" and German types.
void FitFileColumns(QFileDialog &window)
{
    // "treeView" is the object name inside Qt's own widget dialog; a native dialog has no such
    // child and is left alone.
    auto *view = window.findChild<QTreeView *>(QStringLiteral("treeView"));
    if (!view)
        return;
    QHeaderView *header = view->header();
    // Otherwise the last column would also stretch and compete with the names for the free width.
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column < header->count(); ++column)
        header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
}

void SetUpFileWindow(QFileDialog &window, TzdOpenDialog &dialog)
{
    const bool save = dialog.IsSaveDialog();
    const TOpenOptions options = dialog.Options;
    // Set before the rest because the proxy model, the column widths and the lookup of child
    // widgets work only with Qt's own dialog.
    window.setOption(QFileDialog::DontUseNativeDialog);
    UseDialogFace(&window);
    window.setOption(QFileDialog::HideNameFilterDetails);
    window.setWindowTitle(!dialog.Title.isEmpty() ? dialog.Title
                          : save                  ? QStringLiteral("Speichern unter")
                                                  : QStringLiteral("Öffnen"));
    window.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // A name to save under need not exist yet, so ofFileMustExist counts only when opening. With
    // multiple selection it is not looked at, since ExistingFiles already demands existing files.
    if (save)
        window.setFileMode(QFileDialog::AnyFile);
    else if (options & ofAllowMultiSelect)
        window.setFileMode(QFileDialog::ExistingFiles);
    else
        window.setFileMode(options & ofFileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // Qt's option is the negative of ofOverwritePrompt: without the prompt flag, Qt is told not to
    // ask.
    window.setOption(QFileDialog::DontConfirmOverwrite, !(options & ofOverwritePrompt));
    if (options & ofForceShowHidden)
        window.setFilter(window.filter() | QDir::Hidden);

    const QStringList filters = QtNameFilters(dialog.Filter);
    if (!filters.isEmpty()) {
        window.setNameFilters(filters);
        // The stored index counts from 1, so 2 selects filters[1]; 0 or a number past the end
        // falls back to the first filter.
        window.selectNameFilter(filters.value(dialog.StoredFilterIndex() - 1, filters.first()));
    }
    if (!dialog.InitialDir().isEmpty())
        window.setDirectory(dialog.InitialDir());
    if (!dialog.StoredFileName().isEmpty())
        window.selectFile(dialog.StoredFileName());
    window.setDefaultSuffix(dialog.DefaultExt);
    window.setHistory(dialog.HistoryList);
    // The list's sizes and dates in German, whatever the system's language.
    if ((options & ofEnableIncludeNotify) && dialog.OnIncludeItem)
        window.setProxyModel(new TIncludeItemFilter(dialog));
    else
        window.setProxyModel(new TGermanFileDetails(&window));
    // Has to follow setProxyModel, which gives the view a new model and so new header sections.
    FitFileColumns(window);

    // The connections come after the set-up, so signals sent during the calls above do not reach
    // the handlers. Each handler is tested when its signal arrives and can therefore be assigned
    // later. The lambdas hold a reference to the dialog object, which must outlive the window.
    QObject::connect(&window, &QFileDialog::currentChanged, &window, [&dialog] {
        if (dialog.OnSelectionChange)
            dialog.OnSelectionChange();
    });
    QObject::connect(&window, &QFileDialog::directoryEntered, &window, [&dialog] {
        if (dialog.OnFolderChange)
            dialog.OnFolderChange();
    });
    QObject::connect(&window, &QFileDialog::filterSelected, &window, [&dialog] {
        if (dialog.OnTypeChange)
            dialog.OnTypeChange();
    });
}

} // namespace

QStringList QtNameFilters(const QString &filter)
{
    QStringList result;
    const QStringList parts = filter.split(u'|');
    // Takes the parts in pairs: "Texte|*.txt;*.log|Alle|*.*" gives "Texte (*.txt *.log)" and "Alle
    // (*)". A last part without a partner is dropped, as after a closing "|", and an empty filter
    // gives an empty list.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns = parts[i + 1].split(u';', Qt::SkipEmptyParts);
        for (QString &p : patterns) {
            p = p.trimmed();
            if (p == QStringLiteral("*.*"))
                p = QStringLiteral("*");
        }
        // Both values go in with one arg call, so a "%2" inside a description is not taken for a
        // placeholder.
        result << QStringLiteral("%1 (%2)").arg(parts[i], patterns.join(u' '));
    }
    return result;
}

bool RunFileDialogWindow(TzdOpenDialog &dialog)
{
    QWidget *parent = ParentWindow(dialog.OwnerWindow);
    TFileDialogWindow window(dialog, parent);
    SetUpFileWindow(window, dialog);
    window.resize(window.sizeHint().expandedTo(QSize(560, 380)));
    PlaceDialog(&window, parent);

    // Before OnShow, so that the handler can already query the window.
    dialog.SetOpenWindow(&window);
    if (dialog.OnShow)
        dialog.OnShow();
    const bool confirmed = window.exec() == QDialog::Accepted;
    // Read while the window is still registered, since the object takes the user's present choice
    // from it; after SetOpenWindow(nullptr) that source is gone.
    const int filterIndex = dialog.GetFilterIndex();
    const QStringList files = window.selectedFiles();
    // Must happen before this function returns, because the window is a local object and the
    // pointer would outlive it.
    dialog.SetOpenWindow(nullptr);
    if (dialog.OnClose)
        dialog.OnClose();
    if (confirmed)
        dialog.Confirm(files, filterIndex, dialog.Options & ofReadOnly);
    return confirmed;
}

// Shows a chooser of Qt's for the dialog object, between its show and close
// events; true when the user confirmed.
namespace {

bool RunChooserWindow(QDialog &window, QWidget *parent, const TzdCommonDialog &dialog, bool fitToHint)
{
    UseDialogFace(&window);
    // The colour chooser asks for its size hint; the font chooser keeps the size Qt gave it.
    if (fitToHint)
        window.resize(window.sizeHint());
    PlaceDialog(&window, parent);
    if (dialog.OnShow)
        dialog.OnShow();
    const bool confirmed = window.exec() == QDialog::Accepted;
    if (dialog.OnClose)
        dialog.OnClose();
    return confirmed;
}

} // namespace

bool RunFontDialogWindow(TzdFontDialog &dialog)
{
    QWidget *parent = ParentWindow(dialog.OwnerWindow);
    QFontDialog window(dialog.Font, parent);
    window.setOption(QFontDialog::DontUseNativeDialog);
    if (!RunChooserWindow(window, parent, dialog, false))
        return false;
    // Qt's font chooser offers no text colour, so the object's own is handed back unchanged.
    dialog.Confirm(window.selectedFont(), dialog.Color);
    return true;
}

bool RunColorDialogWindow(TzdColorDialog &dialog)
{
    // Qt's chooser always shows its custom colours; the options about the
    // opened custom part and solid colours have nothing to switch here.
    const TCustomColorValues custom = dialog.CustomColorValues();
    const QColor empty(Qt::white); // how an empty place looks
    // Qt keeps custom colours for the whole program, not per dialog, so they are loaded afresh
    // before each run. A negative value marks an empty place.
    for (int i = 0; i < int(custom.size()) && i < QColorDialog::customCount(); ++i)
        QColorDialog::setCustomColor(i, custom[size_t(i)] < 0 ? empty : ColorToQColor(TColor(custom[size_t(i)])));

    QWidget *parent = ParentWindow(dialog.OwnerWindow);
    QColorDialog window(ColorToQColor(dialog.Color), parent);
    window.setOption(QColorDialog::DontUseNativeDialog);
    if (!RunChooserWindow(window, parent, dialog, true))
        return false;

    // Starts as a copy, so places beyond customCount() keep their values.
    TCustomColorValues chosen = custom;
    for (int i = 0; i < int(chosen.size()) && i < QColorDialog::customCount(); ++i) {
        const QColor now = QColorDialog::customColor(i);
        // An empty place the user left alone stays empty.
        if (!(custom[size_t(i)] < 0 && now == empty))
            chosen[size_t(i)] = QColorToColor(now);
    }
    dialog.Confirm(QColorToColor(window.selectedColor()), chosen);
    return true;
}

bool RunDirDialogWindow(TDirDlg &dialog)
{
    QWidget *parent = ParentWindow(dialog.OwnerWindow);
    QFileDialog window(parent);
    window.setOption(QFileDialog::DontUseNativeDialog);
    UseDialogFace(&window);
    window.setWindowTitle(dialog.ShownTitle());
    window.setFileMode(QFileDialog::Directory);
    window.setOption(QFileDialog::ShowDirsOnly);
    window.setProxyModel(new TGermanFileDetails(&window));
    FitFileColumns(window);
    window.setLabelText(QFileDialog::FileName, QStringLiteral("Ordner:"));
    window.setLabelText(QFileDialog::Accept, QStringLiteral("Auswählen"));
    if (!dialog.StartFolder.isEmpty())
        window.setDirectory(dialog.StartFolder);
    if (!dialog.StatusText.isEmpty())
        if (auto *grid = qobject_cast<QGridLayout *>(window.layout())) {
            auto *status = new QLabel(dialog.StatusText, &window);
            status->setObjectName(QStringLiteral("lblStatus"));
            status->setWordWrap(true);
            grid->addWidget(status, grid->rowCount(), 0, 1, grid->columnCount());
        }
    window.resize(window.sizeHint().expandedTo(QSize(560, 380)));
    PlaceDialog(&window, parent);
    if (dialog.OnShow)
        dialog.OnShow();
    // An accepted dialog without a selection counts as cancelled, because constFirst() below needs
    // at least one entry.
    const bool confirmed = window.exec() == QDialog::Accepted && !window.selectedFiles().isEmpty();
    if (dialog.OnClose)
        dialog.OnClose();
    if (confirmed)
        dialog.Confirm(window.selectedFiles().constFirst());
    return confirmed;
}
