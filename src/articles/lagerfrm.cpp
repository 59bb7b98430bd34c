/*
 * Builds the store list window, its grid and the edit dialog, all working on one TLager dataset
 * that the window creates and hands to the dialog. New and edit first put that dataset into insert
 * or edit state, then run the dialog on it; deletion asks first and turns a refusal by the
 * database into a message. Saving, deleting and opening each mark the global store cache for
 * reloading, so that other windows see the current stores.
 */
#include "articles/lagerfrm.h"

#include "articles/lagerbestandfrm.h"
#include "articles/lagergrid.h"
#include "base/exceptions.h"
#include "base/zdappexception.h"
#include "base/zdmsgbox.h"
#include "forms/moduleregistry.h"
#include "forms/zndbedits.h"
#include "model/articleerrors.h"
#include "model/btobj.h"
#include "schema/btglobalsmod.h"

#include <QAction>
#include <QFormLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Does nothing while the global caches do not exist; BTGLager() is reached only behind this check.
void LagerCacheNeuLaden()
{
    if (BTGlobalsExist())
        BTGLager().MustReload();
}

} // namespace

void TfraGridQG5Lager::StartCreate()
{
    TfraGridQG5::StartCreate();
    TGridView view;
    view.Name = QStringLiteral("grdLager");
    view.Columns = {LagerGridSpalte("colLAGER", "LAGER", "Lager", 250),
                    LagerGridSpalte("colLFDNR", "LFDNR", "LFDNR", 50, true)};
    // InitGrid gets a pointer to the view, so it is stored in the Design member first; the local
    // one ends with this method.
    Design.Views = {view};
    InitGrid(&Design.Views[0], QStringLiteral("colLFDNR"), QString(), 1);
}

// ---- the dialog of one store ---------------------------------------------------------------------

void TfrmLageredit::StartCreate()
{
    TfrmZNBaseEditDialog::StartCreate();
    setObjectName(QStringLiteral("frmLageredit"));
    setWindowTitle(QStringLiteral("Lager ändern"));
    dbedtLager = new TZNwwDBEdit(this);
    dbedtLager->setObjectName(QStringLiteral("dbedtLager"));
    dbedtLager->SetDataSource(dsMain);
    dbedtLager->SetDataField(QStringLiteral("LAGER"));
    dbmemBemerkung = new TZNDBMemo(this);
    dbmemBemerkung->SetDataSource(dsMain);
    dbmemBemerkung->SetDataField(QStringLiteral("BEMERKUNG"));
    auto *felder = new QFormLayout;
    felder->addRow(QStringLiteral("Lager"), dbedtLager);
    felder->addRow(QStringLiteral("Bemerkung"), dbmemBemerkung);
    QHBoxLayout *knoepfe = OkAbbruchZeile();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(felder);
    layout->addLayout(knoepfe);
    SetKeyControl(dbedtLager);
    resize(360, 200);
}

// A name of blanks only counts as empty, but trimming serves the test alone and the field keeps
// its text. The cache is marked after the base method, so an exception while saving leaves it
// unmarked.
void TfrmLageredit::OkExecute()
{
    if (dbedtLager->text().trimmed().isEmpty()) {
        MsgError(QStringLiteral("Bitte geben Sie einen Namen ein!"));
        dbedtLager->setFocus();
        return;
    }
    TfrmZNBaseEditDialog::OkExecute();
    LagerCacheNeuLaden();
}

// ---- the list of stores --------------------------------------------------------------------------

TLager &TfrmLager::Lager() const
{
    // The cast is unchecked: it relies on StartCreate having put a TLager into ActiveZNDBObj.
    return *static_cast<TLager *>(ActiveZNDBObj);
}

void TfrmLager::StartCreate()
{
    TfrmZNBaseMDI::StartCreate();
    setObjectName(QStringLiteral("frmLager"));
    setWindowTitle(QStringLiteral("Lager"));
    TLager *lager = TLager::GetObj();
    lager->AutoLock = true;
    lager->AutoRefresh = true;
    lager->AutoTransaction = true;
    lager->DisableFetchDynamic();
    ActiveZNDBObj = lager;
    OwnsObjects = true;
    AllowNew = AllowEdit = AllowDelete = true;
    NewRightIdent = ChangeRightIdent = DeleteRightIdent = 0;

    auto *grid = TfraGridBase::GetGridFrame<TfraGridQG5Lager>(this, lager);
    grid->setObjectName(QStringLiteral("fraGridLager"));
    grid->GridSettingsPrefix = objectName();
    ActiveGridFrame = grid;
    // Enter picks the row only when another window opened this list for a selection. The key is
    // zeroed through its reference before the choice, so it counts as used.
    grid->OnGridKeyDown = [this](QObject *, int &key, Qt::KeyboardModifiers shift) {
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && shift == Qt::NoModifier && SelectionCaller()) {
            key = 0;
            ChooseSelection();
        }
    };
    grid->OnGridDblClick = [this](QObject *) {
        if (SelectionCaller())
            ChooseSelection();
    };
    memBemerkung = new QPlainTextEdit(this);
    memBemerkung->setObjectName(QStringLiteral("memBemerkung"));
    memBemerkung->setReadOnly(true);
    memBemerkung->setMaximumHeight(80);

    actLagerbestand = new QAction(QStringLiteral("&Lagerbestand"), this);
    actLagerbestand->setObjectName(QStringLiteral("actLagerbestand"));
    connect(actLagerbestand, &QAction::triggered, this, [this] { RunReportingErrors([this] { Lagerbestand(); }); });
    // Removes every connection the base class made to the delete action; otherwise one click would
    // run its handler as well as Loeschen.
    disconnect(actTBDelete, &QAction::triggered, nullptr, nullptr);
    connect(actTBDelete, &QAction::triggered, this, [this] { RunReportingErrors([this] { Loeschen(); }); });
    AddToolbar({0, 1});
    CreateToolbarButton(actLagerbestand, true);
    CreateToolbarButtons({actTBClose});
    CreateHelpButton();

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(grid, 1);
    layout->addWidget(new QLabel(QStringLiteral("Bemerkung"), this));
    layout->addWidget(memBemerkung);
    resize(420, 400);
}

// The article window is looked up by its registered name, and without a registration no message
// goes out.
void TfrmLager::StartDestroy()
{
    // The article windows read their store lists again.
    if (const TFormClass *artikel = ModuleRegistry().FindWindowClass(QStringLiteral("TfrmArtikel")))
        SendFormClassMessage(this, *artikel, fmLoadSetupData);
    TfrmZNBaseMDI::StartDestroy();
}

void TfrmLager::OpenMDIForm(qint64 lfdnr)
{
    TfrmZNBaseMDI::OpenMDIForm(lfdnr);
    Lager().SetDefaults();
    if (!Lager().Get_Active())
        Lager().Open();
    // Marked only after opening, which may itself have added the main store. A number of 0 then
    // leaves the cursor where opening put it.
    LagerCacheNeuLaden();
    if (lfdnr != 0)
        Lager().FindLfdnr(lfdnr);
    DoPrintData();
}

void TfrmLager::PrintData()
{
    TfrmZNBaseMDI::PrintData();
    // Without a current row the remark is emptied, so that of the previous store does not stay on
    // screen.
    memBemerkung->setPlainText(Lager().Get_Active() && Lager().ExistsDS() ? Lager().Get_BEMERKUNG() : QString());
}

void TfrmLager::DoNew()
{
    if (!Lager().Get_Active())
        Lager().Open();
    Lager().Insert();
    Bearbeiten();
}

// True means that the dialog was shown, not that something was saved; false means there was no row
// to edit.
bool TfrmLager::DoEdit()
{
    if (!Lager().Get_Active() || !Lager().ExistsDS())
        return false;
    Lager().Edit();
    Bearbeiten();
    return true;
}

// Expects the dataset in insert or edit state. The display is refreshed after a cancelled dialog
// too.
void TfrmLager::Bearbeiten()
{
    TfrmZNBaseEditDialog::SimpleEdit(TFormClass::Of<TfrmLageredit>(), &Lager(), nullptr);
    DoPrintData();
}

void TfrmLager::Loeschen()
{
    if (!Lager().Get_Active() || !Lager().ExistsDS())
        return;
    // No is the preset answer, and anything but Yes leaves the store alone.
    if (MsgBoxKeepingData(this, QStringLiteral("Möchten Sie den Eintrag wirklich löschen?"), MB_YESNO | MB_ICONQUESTION,
                          mrNo)
        != mrYes)
        return;
    // EStillReferenced has to be caught before the general Exception, whose handler would
    // otherwise take it and show the raw message.
    try {
        Lager().Delete();
    } catch (const EStillReferenced &) {
        // A refused deletion can leave the dataset outside browse state; that is cancelled before
        // the message appears and the list is opened again.
        if (Lager().State() != TDataSetState::dsBrowse)
            Lager().Cancel();
        MsgError(QStringLiteral("Das Lager wird verwendet, und kann deshalb nicht gelöscht werden."));
        Lager().Open();
    } catch (const Exception &fehler) {
        // Any other failure is not passed over in silence: the store may still be there.
        MsgError(fehler.Message());
        Lager().Open();
    }
    // Reached after a failed deletion as well, so cache and display follow whatever is really
    // there.
    LagerCacheNeuLaden();
    DoPrintData();
}

void TfrmLager::Lagerbestand()
{
    // A pending edit is posted first; if that fails, the stock window is not opened.
    if (!PostPendingEdit())
        return;
    auto *bestand = GetMDIForm<TfrmLagerBestand>(this, 4);
    if (!bestand)
        return;
    // With no current store the stock window still opens, but gets no store filter from here.
    if (Lager().Get_Active() && Lager().ExistsDS())
        bestand->ZeigeLager(Lager().Get_LAGER());
}
