/*
 * Shows the print forms in a grid and runs the page's buttons on the list's current form. Loading
 * opens the list and ties it to the grid; after that the handlers work on the same FFormulare
 * object the grid shows, so the selected row decides what they act on. Those that need the form's
 * module check ModulBekannt first and then build fresh print data with DruckDaten for that one
 * action. The report component is fetched on first need, shared by the later actions and given
 * back in the destructor.
 */
#include "options/einstdruckformular.h"

#include "base/format.h"
#include "base/zdmsgbox.h"
#include "forms/znformrights.h"
#include "base/zdappexception.h"
#include "printing/btdrucken.h"
#include "printing/druckmodule.h"
#include "printing/llcomponent.h"
#include "printwindows/druckenbearbeitenfrm.h"
#include "printwindows/druckenwebdownload.h"
#include "printwindows/druckformularaktionen.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace Options {

namespace {

constexpr int kFormularAendernRecht = 0x12001;

} // namespace

void TfraGridQG5EinstDruckformular::StartCreate()
{
    TfraGridQG5::StartCreate();
    DesignEinst("grdEinstDruckformular", {{"clcMODULTEXT", "Modul", 200},
                                          {"SORTIERUNG", "Sort.", 40},
                                          {"BEZEICHNUNG", "Bezeichnung", 220},
                                          {"AUSDRUCKE", "Ausdrucke", 70}});
}

TEinstDruckformular::TEinstDruckformular(TfrmEinstellungen &dialog)
    : TEinstSeite(dialog, QStringLiteral("Drucken - Formulare"))
{
    QGridLayout *grid = Gruppe(QString());
    auto *column = new QVBoxLayout;
    grid->addLayout(column, 0, 0);
    fraGrid = TfraGridBase::GetGridFrame<TfraGridQG5EinstDruckformular>(grid->parentWidget(), nullptr);
    fraGrid->setObjectName(QStringLiteral("fraGrid"));
    column->addWidget(fraGrid, 1);
    auto *knoepfe = new QHBoxLayout;
    column->addLayout(knoepfe);
    btnDruckFormularDel = Knopf(knoepfe, QStringLiteral("Löschen"), "btnDruckFormularDel",
                                [this] { btnDruckFormularDelClick(); });
    btnDruckFormularChg = Knopf(knoepfe, QStringLiteral("Ändern"), "btnDruckFormularChg",
                                [this] { btnDruckFormularChgClick(); });
    // With this policy Qt emits customContextMenuRequested on a right click instead of opening a
    // menu, which frees the right button for the designer.
    btnDruckFormularChg->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(btnDruckFormularChg, &QWidget::customContextMenuRequested, this,
            [this] { RunReportingErrors([this] { btnDruckFormularChgMouseDown(); }); });
    btnDruckformularDownload = Knopf(knoepfe, QStringLiteral("Neue Druckformulare aus dem Internet herunterladen"),
                                     "btnDruckformularDownload", [this] { btnDruckformularDownloadClick(); });
    btnDruckformularCopy = Knopf(knoepfe, QStringLiteral("Kopieren"), "btnDruckformularCopy",
                                 [this] { btnDruckformularCopyClick(); });
}

TEinstDruckformular::~TEinstDruckformular()
{
    // Null when no action ever needed the component, as LLComponent() fetches it on demand.
    if (FLLComponent)
        DropLLComponent(FLLComponent);
}

void TEinstDruckformular::LSDruckFormular(bool load)
{
    if (!load)
        return;
    // The handles are kept, so a repeated load neither fetches nor opens the list again. Both are
    // set in the same load: once FFormulare exists, the handlers can dereference FDrucker as well.
    if (!FFormulare) {
        FFormulare = TDruckformular::GetObjHandle();
        FFormulare->Open();
    }
    if (!FDrucker)
        FDrucker = TDruckformularPrinter::GetObjHandle();
    fraGrid->SetDataSource(FFormulare.get());
}

bool TEinstDruckformular::ModulBekannt() const
{
    // The order matters: the module is read only when the list exists and stands on a form.
    return FFormulare && FFormulare->ExistsDS() && DruckModule().FindModul(FFormulare->Get_MODUL());
}

// Reads the current form without a check of its own, so callers must have passed ModulBekannt. The
// result can be null, and callers hand it on as a plain pointer while they keep the ownership.
std::unique_ptr<TCustomBTDrucken> TEinstDruckformular::DruckDaten(bool initLayout) const
{
    const TDruckModulItem *modul = DruckModule().FindModul(FFormulare->Get_MODUL());
    if (!modul || !modul->DruckenClass)
        return nullptr;
    std::unique_ptr<TCustomBTDrucken> drucken = modul->DruckenClass(FFormulare->Get_TYP());
    if (drucken && initLayout)
        drucken->InitLayout();
    return drucken;
}

TLLComponent *TEinstDruckformular::LLComponent()
{
    if (!FLLComponent)
        FLLComponent = GetLLComponent(this);
    return FLLComponent;
}

void TEinstDruckformular::btnDruckFormularChgClick()
{
    // The password comes after the test for a current form, so nobody is asked for it when the
    // list is empty.
    if (!FFormulare || !FFormulare->ExistsDS() || !FormPasswordOK(kFormularAendernRecht) || !ModulBekannt())
        return;
    const std::unique_ptr<TCustomBTDrucken> drucken = DruckDaten(true);
    // An empty editor means there is nothing to run. The print data is declared before the editor
    // and so outlives it.
    if (const TDruckformularEditor bearbeiten = DruckformularEigenschaften(*FDrucker, drucken.get(), LLComponent()))
        bearbeiten(*FFormulare);
}

void TEinstDruckformular::btnDruckFormularChgMouseDown()
{
    if (!ModulBekannt())
        return;
    TLLComponent *ll = LLComponent();
    const std::unique_ptr<TCustomBTDrucken> drucken = DruckDaten(true);
    DruckLayout(drucken.get(), *FFormulare, *FDrucker, ll);
}

void TEinstDruckformular::btnDruckFormularDelClick()
{
    if (FFormulare && FFormulare->ExistsDS())
        DruckformularLoeschen(this, *FFormulare);
}

void TEinstDruckformular::btnDruckformularCopyClick()
{
    if (!ModulBekannt())
        return;
    TLLComponent *ll = LLComponent();
    const std::unique_ptr<TCustomBTDrucken> drucken = DruckDaten(false);
    // The lambda builds the properties editor only if the copying calls for it. It holds the print
    // data by reference, so that data has to live until this call returns. The result is the
    // copy's number, or 0 when no copy was made.
    const qint64 kopie = DruckformularKopieren(
        *FFormulare, [this, ll, &drucken] { return DruckformularEigenschaften(*FDrucker, drucken.get(), ll); });
    if (!kopie)
        return;
    // The list must be read again before the search, since the copy was added after it was opened;
    // then the copy becomes the current form.
    FFormulare->Open();
    FFormulare->FindLfdnr(kopie);
}

void TEinstDruckformular::btnDruckformularDownloadClick()
{
    if (MsgBox(this,
               QStringLiteral("Es wird nun geprüft, ob es neue Druckformulare gibt,\r\nund diese dann automatisch "
                              "heruntergeladen.\r\n\r\nFür diesen Vorgang muss eine Internetverbindung aufgebaut "
                              "sein.\r\nSollen neue Druckformulare jetzt geladen werden?"),
               MB_YESNO | MB_ICONQUESTION)
        != mrYes)
        return;
    // The inner block ends the life of the download source before the list is reopened and the
    // closing message waits for the user.
    int neu = 0;
    {
        const std::unique_ptr<IDruckformularQuelle> quelle = DruckformularQuelle();
        neu = TDruckenWebdownload(*quelle).Execute();
    }
    if (FFormulare)
        FFormulare->Open();
    MsgBox(this,
           QStringLiteral("Download abgeschlossen.\r\nEs wurden %1 Druckformulare hinzugefügt.")
               .arg(FormatNumber(neu, 0, true)),
           MB_OK | MB_ICONINFORMATION);
}

TEinstPage MakeEinstDruckformular(TfrmEinstellungen &dialog)
{
    auto *page = new TEinstDruckformular(dialog);
    return MakeEinstPage(page, &TEinstDruckformular::LSDruckFormular);
}

} // namespace Options
