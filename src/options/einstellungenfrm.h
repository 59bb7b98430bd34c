#pragma once
// TfrmEinstellungen: the program options, one modal dialog "Einstellungen".
// On the left a tree of the settings groups and their pages, on the right
// the page of the selected entry (a page set without tabs; a page longer
// than the dialog scrolls, its fields keep their height). Every page has
// one routine (TLSMethode, einstseiten.h) that moves its settings between
// its controls and the settings stores: it loads the first time the page is
// shown, and at OK every loaded page saves, in page order.
//
//   if (TfrmEinstellungen::ShowDialog(false)) ...   // closed with OK
//
// Opening is guarded by right 0x24; a page with a right of its own (0x13000
// to 0x13007) asks PasswordOK before it is shown, and a refusal leaves the
// selection where it was. A routine's control exception at OK stops saving:
// the pages before it are written, its page is shown with the focus on the
// control, and the dialog stays open. The page shown last is remembered per
// user ("EinstKartei", at OK and at Cancel) and shown again next time when
// the user may see it.
//
// Main thread only; the dialog is modal.

#include "forms/znbasedlg.h"
#include "options/einstseiten.h"

#include <array>

class EZNControlException;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;

class TfrmEinstellungen : public TfrmZNBaseDialog {
    Q_OBJECT
public:
    explicit TfrmEinstellungen(QWidget *parent = nullptr);

    // "Programmoptionen".
    static int GetRightIdent() { return 0x24; }

    // Opens the dialog modally, on the page of the active window or, with
    // druckformular, on the print-form page; true when it closed with OK.
    // False without a dialog when right 0x24 was refused.
    static bool ShowDialog(bool druckformular = false);
    // The same on the page given (-1: the one the dialog remembers).
    static bool ShowDialogOn(int page);
    // The page the dialog opens on for the active window (by its class in
    // the module registry); -1: none.
    static int PageForActiveWindow();

    // Shows the page (none: -1) and runs the dialog modally; true for OK.
    bool Init(int page);
    // Selects the first tree entry of the page, else the first entry.
    void ShowSheet(int page);
    // A tree entry under parent (top level when none) carrying the page; the
    // routine goes into the routine table at the page's index.
    QTreeWidgetItem *AddPage(QTreeWidgetItem *parent, const QString &caption, int page,
                             const Options::TLSMethode &routine);

    // Above 0 while a page's routine loads: change handlers of page controls
    // leave alone what loading changes.
    int Loading() const { return FLoading; }
    bool PageLoaded(int page) const { return FLoaded[size_t(page)]; }
    // The index of the page shown.
    int VisiblePage() const;
    // The page's widget; null when it is not registered.
    QWidget *Page(int page) const { return FPages[size_t(page)].Widget; }

    void btnOkClick();
    void btnCancelClick();

    QTreeWidget *tvwEinstellungen = nullptr;
    QStackedWidget *pgcEinstellungen = nullptr;
    QWidget *tsLeer = nullptr;
    QPushButton *btnOk = nullptr;
    QPushButton *btnCancel = nullptr;
    QPushButton *btnHilfe = nullptr;

protected:
    void StartCreate() override;
    void StartDestroy() override;

private:
    void CreateControls();
    void BuildTree();
    // The tree's change request: rights, dependencies, first load; false
    // keeps the selection.
    bool tvwEinstellungenChanging(QTreeWidgetItem *item);
    void tvwEinstellungenChange(QTreeWidgetItem *item);
    void CurrentItemChanged(QTreeWidgetItem *current, QTreeWidgetItem *previous);
    // Runs the page's routine with Load true unless it ran already.
    void LoadPage(int page);
    void ShowPage(int page);
    // What the page set shows for the page: the holder the page scrolls in.
    QWidget *Holder(int page) const;
    // The first tree entry carrying the page, or null.
    QTreeWidgetItem *FindEntry(int page) const;
    void SaveLoadedPages();
    void ShowPageAt(int page, QWidget *control);
    // True when a changed field holds letters the settings cannot store:
    // they are named, and nothing is saved.
    bool RefuseUnstorableText();
    // The message of a value that cannot be stored, at its field.
    void ShowInputError(const EZNControlException &e);

    std::array<Options::TEinstPage, Options::EinstSeitenAnzahl> FPages;
    std::array<bool, Options::EinstSeitenAnzahl> FLoaded{};
    int FLoading = 0;
    bool FReverting = false;
};
