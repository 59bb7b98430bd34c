/*
 * Lists the additional EAN codes of one article in a grid and lets the user add, change and delete
 * them. The window works on two objects: FArtikel is the master and holds the single article,
 * FCodes is the active object and holds that article's codes. OpenMDIForm loads the article, and
 * PrintMasterData then filters the codes by its record number. New codes are entered in
 * TfrmArtEANGen, which works on the same two objects, while a change is made here in DoEdit.
 */
#include "articles/arteanfrm.h"

#include "articles/arteangenfrm.h"
#include "articles/lagergrid.h"
#include "base/zdinputdlg.h"
#include "controls/zdhelpcontext.h"
#include "forms/navigatorpanelfra.h"
#include "model/btobj_articles.h"

#include <QTimer>
#include <QVBoxLayout>

void TfraGridQG5ArtEAN::StartCreate()
{
    TfraGridQG5::StartCreate();
    TGridView view;
    view.Name = QStringLiteral("grdArtEAN");
    view.Columns = {LagerGridSpalte("colEAN", "EAN", "EAN", 160), LagerGridSpalte("colSTATUS", "clcSTATUS", "Status", 80),
                    LagerGridSpalte("colLFDNR", "LFDNR", "LFDNR", 50, true)};
    // InitGrid gets a pointer into Design.Views, so the list has to be filled first.
    Design.Views = {view};
    InitGrid(&Design.Views[0], QStringLiteral("colLFDNR"), QString(), 1);
}

TfrmArtEAN::~TfrmArtEAN() = default;

void TfrmArtEAN::StartCreate()
{
    TfrmZNBaseMDI::StartCreate();
    setObjectName(QStringLiteral("frmArtEAN"));
    setWindowTitle(QStringLiteral("EAN-Codes"));
    SetHelpContext(this, 1545);
    FArtikel = TArtikel::GetObj();
    FArtikel->EnableSingleDS();
    FCodes = TArtEAN::GetObj();
    FCodes->AutoLock = FCodes->AutoRefresh = FCodes->AutoTransaction = true;
    ActiveZNDBObj = FCodes;
    MasterZNDBObj = FArtikel;
    // Both go back to their pools with the window.
    OwnsObjects = true;
    AllowNew = AllowEdit = AllowDelete = true;
    NewRightIdent = ChangeRightIdent = DeleteRightIdent = 0;
    DeleteQuestion = QStringLiteral("Soll diese EAN wirklich gelöscht werden?");

    fraNavigator = TfraZNBase::GetFrame<TfraNavigatorPanel>(this);
    fraNavigator->Set_ZNDBObject(FArtikel);
    fraGrid = TfraGridBase::GetGridFrame<TfraGridQG5ArtEAN>(this, FCodes);
    fraGrid->setObjectName(QStringLiteral("fraGridArtEAN"));
    fraGrid->GridSettingsPrefix = objectName();
    ActiveGridFrame = fraGrid;

    AddToolbar({0});
    CreateToolbarButtons({actTBRefresh});
    AddToolbar({1});
    CreateToolbarButtons({actTBClose});
    CreateHelpButton();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(fraNavigator);
    layout->addWidget(fraGrid, 1);
    resize(420, 360);
}

void TfrmArtEAN::StartDestroy()
{
    // The navigator lets go of the article before the base class tears down the window, so it does
    // not keep a pointer to an object that goes back to its pool.
    fraNavigator->Set_ZNDBObject(nullptr);
    TfrmZNBaseMDI::StartDestroy();
}

bool TfrmArtEAN::HatArtikel() const
{
    return FArtikel->Get_Active() && FArtikel->ExistsDS();
}

void TfrmArtEAN::OpenMDIForm(qint64 lfdnr)
{
    TfrmZNBaseMDI::OpenMDIForm(lfdnr);
    if (!FArtikel->OpenLfdnr(lfdnr)) {
        // Closing is left to the event loop because the window is still in the middle of opening.
        QTimer::singleShot(0, this, &QWidget::close);
        return;
    }
    DoPrintMasterData();
}

void TfrmArtEAN::PrintMasterData()
{
    TfrmZNBaseMDI::PrintMasterData();
    fraNavigator->PrintData();
    if (!HatArtikel())
        return;
    // The filter is reset before the article is set, so nothing from an earlier filter narrows the
    // list.
    FCodes->InitFilter();
    FCodes->Set_FltArtikelLfdnr(FArtikel->Get_LFDNR());
    FCodes->Open();
}

void TfrmArtEAN::DoNew()
{
    // FCodes becomes the dialog's active object and FArtikel its master; TfrmArtEANGen::Ok does
    // nothing without both.
    if (HatArtikel())
        GetMDIDialog(TFormClass::Of<TfrmArtEANGen>(), this, FCodes, 0, fraGrid, FArtikel, nullptr, 0);
}

bool TfrmArtEAN::DoEdit()
{
    if (!FCodes->Get_Active() || !FCodes->ExistsDS())
        return false;
    // Cancelling the box or giving a blank answer returns before Edit, so the record is never put
    // into edit state. The code is stored without outer blanks: " 123 " becomes "123".
    QString code = FCodes->Get_EAN();
    if (!InputQuery(QStringLiteral("EAN ändern"), QStringLiteral("EAN"), code) || code.trimmed().isEmpty())
        return false;
    FCodes->Edit();
    FCodes->Set_EAN(code.trimmed());
    try {
        FCodes->Post();
    } catch (...) {
        // The refusal is reported; the row shows the stored code again.
        FCodes->Cancel();
        throw;
    }
    return true;
}
