// The editor's print preview: the shown document with its kind's print form,
// straight from the toolbar. The preview neither posts nor flags the
// document as printed; printing with posting is the windows' own command.

#include "documents/atrbst.h"

#include "documents/druckenbeleg.h"
#include "forms/znformrights.h"
#include "model/atrbstobj.h"
#include "printwindows/druckenfrm.h"

#include <QCoreApplication>
#include <QPointer>
#include <QScopeGuard>

namespace {

constexpr int RechtAuftraegeDrucken = 49158;
constexpr int RechtBestellungenDrucken = 57350;

} // namespace

QString TfrmAtrBst::VorschauModul(bool auftrag, int kind)
{
    static const char *const verkauf[] = {"AtrLAN", "AtrLAB", "AtrLLS", "AtrLRG", "AtrLRB", "AtrLGS"};
    static const char *const einkauf[] = {"BstLBA", "BstLBE", "BstLWE", "BstLST", "BstLSO"};
    // A collective invoice is asked for as kind 9 and prints as an invoice.
    if (auftrag && kind == 9)
        kind = 4;
    const int anzahl = auftrag ? 6 : 5;
    if (kind < 1 || kind > anzahl)
        kind = 1;
    return QLatin1String(auftrag ? verkauf[kind - 1] : einkauf[kind - 1]);
}

void TfrmAtrBst::actTBVorschauExecute()
{
    if (!HatBeleg() || !PostPendingEdit())
        return;
    if (!FormPasswordOK(FIsAuftrag ? RechtAuftraegeDrucken : RechtBestellungenDrucken))
        return;
    const int kind = FAtrBst->Get_AUFTRAGART();
    std::unique_ptr<TCustomDruckenBeleg> drucken;
    if (FIsAuftrag)
        drucken = std::make_unique<TDruckenAuftrag>(QStringLiteral("L"));
    else
        drucken = std::make_unique<TDruckenBestellung>(QStringLiteral("L"));
    drucken->LfdnrListe.Add(FAtrBst->Get_LFDNR());
    drucken->ExtInit(kind);
    const QPointer<TfrmDrucken> dialog = ShowDrucken(this, VorschauModul(FIsAuftrag, kind), std::move(drucken), false);
    if (!dialog)
        return;
    // The dialog only carries the preview: it takes no input meanwhile and
    // goes when the preview is closed, also after an error.
    dialog->setEnabled(false);
    const auto schliessen = qScopeGuard([&dialog] {
        if (dialog) {
            dialog->setEnabled(true);
            dialog->close();
        }
    });
    QCoreApplication::processEvents();
    if (dialog)
        dialog->Print(true);
}
