/*
 * Builds the window of the waiting bookings and ties its actions to the merge, the export wizard,
 * the archive window and the line dialog. Merging, handing over and opening the archive first post
 * a pending edit and stop when that fails. Merging and handing over then reload the list, because
 * both change rows behind its back. The free filter is read at creation, handed to the wizard and
 * written back at destruction.
 */
#include "finance/fibufrm.h"

#include "base/zdmsgbox.h"
#include "controls/zdspeedbutton.h"
#include "finance/fibuarchivfrm.h"
#include "finance/fibueditfrm.h"
#include "finance/fibuexportfrm.h"
#include "forms/moduleregistry.h"
#include "forms/moduleservices.h"
#include "model/btobj.h"
#include "posting/opbuchung.h"

#include <QAction>

namespace {

const QString kFibuFilterKey = QStringLiteral("FibuZNFilter");

} // namespace

TCustomFibu &TfrmFibu::Fibu() const
{
    // The cast is unchecked, so ActiveZNDBObj must be set and be a TCustomFibu; StartCreate hands
    // Setup a TFibu for that.
    return *static_cast<TCustomFibu *>(ActiveZNDBObj);
}

void TfrmFibu::StartCreate()
{
    TfrmFibuListe::StartCreate();
    setObjectName(QStringLiteral("frmFibu"));
    Setup(TFibu::GetObj(), QStringLiteral("MFIBULFDNR"));

    const auto aktion = [this](const QString &text, const char *name, const std::function<void()> &handler) {
        // The window is the action's parent and deletes it with itself.
        auto *action = new QAction(text, this);
        action->setObjectName(QLatin1String(name));
        Verbinde(action, handler);
        return action;
    };
    actUebergeben = aktion(QStringLiteral("Buchungen ü&bergeben"), "actUebergeben", [this] { Uebergeben(); });
    actEinstellungen = aktion(QStringLiteral("Einste&llungen"), "actEinstellungen", [this] { Einstellungen(); });
    actArchiv = aktion(QStringLiteral("Archi&v"), "actArchiv", [this] { Archiv(); });
    // No accounting program to start from here.
    actLedranoAufrufen = aktion(QStringLiteral("&Ledrano aufrufen"), "actLedranoAufrufen", [] {});
    actLedranoAufrufen->setVisible(false);
    actEinstellungen->setVisible(ModuleRegistry().HasService(ServiceEinstellungen));
    Verbinde(actTBSumme, [this] { Zusammenfassen(); });
    actTBSumme->setText(QStringLiteral("Zusammenfassen"));
    actTBSumme->setToolTip(QStringLiteral("Identische Buchungen zusammenfassen"));

    CreateToolbarButtons({actTBRefresh, actTBDelete, actTBGoto});
    CreateToolbarButton(actTBSumme, true);
    CreateToolbarButton(actUebergeben, true);
    // Reads the flag set above: without the settings service the button is not created at all.
    if (actEinstellungen->isVisible())
        CreateToolbarButton(actEinstellungen, true);
    CreateToolbarButton(actArchiv, true);
    TzdSpeedButton *filter = CreateToolbarButton(actTBFilter, true);
    CreateToolbarButtons({actTBClose});
    CreateHelpButton();
    // Needs the filter button created above, and the saved conditions are read only once the
    // filter is set up.
    SetupZNFilter(Fibu(), filter);
    ReadZNFilter(kFibuFilterKey);
}

void TfrmFibu::StartDestroy()
{
    if (ActiveZNDBObj)
        WriteZNFilter(kFibuFilterKey);
    TfrmFibuListe::StartDestroy();
}

void TfrmFibu::OpenMDIForm(qint64 lfdnr)
{
    TfrmZNBaseMDI::OpenMDIForm(lfdnr);
    // Reloaded first, so that FindLfdnr searches the current rows; 0 asks for no particular line.
    NeuLaden();
    if (lfdnr != 0)
        Fibu().FindLfdnr(lfdnr);
}

void TfrmFibu::RcvFormMessage(TfrmZNBase *sender, int code, qint64 wert, const QString &text)
{
    // 103: lines came back from the archive.
    if (code == 103 && Fibu().Get_Active()) {
        // Handled completely here; while the bookings are not open, the message goes on to the
        // base class instead.
        NeuLaden();
        return;
    }
    TfrmFibuListe::RcvFormMessage(sender, code, wert, text);
}

bool TfrmFibu::DoEdit()
{
    if (!HatZeile())
        return false;
    if (!TfrmZNBaseMDI::DoEdit())
        return false;
    TfrmZNBaseEditDialog::SimpleEdit(TFormClass::Of<TfrmFibuEdit>(), &Fibu(), Mark());
    DoPrintData();
    return true;
}

void TfrmFibu::Zusammenfassen()
{
    if (!HatZeile())
        return;
    if (MsgBoxKeepingData(this,
                          QStringLiteral("Möchten Sie, dass identische Fibu-Buchungen jetzt\r\n"
                                         "automatisch zusammengefasst werden?"),
                          QStringLiteral("Fibu"), MB_YESNO | MB_ICONQUESTION, mrNo)
        != mrYes)
        return;
    if (!PostPendingEdit())
        return;
    // The merge gets the provider and not this window's object, so a pending edit has to be posted
    // before it and the list read again after it.
    FibuZusammenfassen(Fibu().ZNDBProvider(), 0);
    NeuLaden();
}

void TfrmFibu::Uebergeben()
{
    if (!PostPendingEdit())
        return;
    TfrmFibuExport::ShowDialog(ZNFilter());
    // Reloaded whatever the wizard did: bookings that went over have left FIBU or carry a stamp.
    NeuLaden();
}

void TfrmFibu::Einstellungen()
{
    ModuleRegistry().CallService(ServiceEinstellungen);
}

void TfrmFibu::Archiv()
{
    if (!PostPendingEdit())
        return;
    GetMDIDialog(TFormClass::Of<TfrmFibuarchiv>(), this, 0, 0);
}
