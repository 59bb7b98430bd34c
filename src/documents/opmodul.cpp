/*
 * Connects the open-item windows to the rest of the program. RegisterOPFenster enters the window
 * classes, one service and four remote commands in the registry, and their handlers run later, on
 * demand. A handler ends either in ShowOPByAdr, which filters a window by address, or in
 * OeffneAufBeleg, which opens a window on one record. Where the side is not fixed by the command,
 * it is looked up from the address or the document.
 */
#include "documents/opmodul.h"

#include "base/zdmsgbox.h"
#include "documents/mahnlauffrm.h"
#include "documents/opatrbstzahldruckfrm.h"
#include "documents/opatrfrm.h"
#include "documents/opbstfrm.h"
#include "documents/opmahnparafrm.h"
#include "documents/opzahlfrm.h"
#include "forms/moduleregistry.h"
#include "forms/moduleservices.h"
#include "model/btobj.h"
#include "schema/boundstatement.h"
#include "schema/miscdbmod.h"

#include <QLineEdit>

namespace {

// The window of the side on the item of the document (or the item's own key).
qint64 OeffneAufBeleg(const TFormClass &cls, qint64 lfdnr)
{
    GetMDIForm(cls, nullptr, 0, lfdnr, false);
    return 0;
}

} // namespace

bool ShowOPByAdr(TfrmZNBase *caller, qint64 adressenLfdnr)
{
    if (adressenLfdnr == 0)
        return false;
    const QString art = ArtFromAdressenByLfdnr(adressenLfdnr);
    if (art != u"K" && art != u"L")
        return false;
    const bool kunde = art == u"K";
    // The kinds differ between the tables: an address of kind "K" has items of kind "A", one of
    // kind "L" has items of kind "B". The items are counted before a window is requested, so an
    // address without any gets only the message.
    TZNObjHandle<TOffpos> op = TOffpos::GetObjHandle();
    op->Set_FltArt(kunde ? QStringLiteral("A") : QStringLiteral("B"));
    op->Set_FltKundenLfdnr(adressenLfdnr);
    if (op->GetCount() == 0) {
        MsgBox(kunde ? QStringLiteral("Zu diesem Kunden sind keine offenen Posten vorhanden")
                     : QStringLiteral("Zu diesem Lieferanten sind keine offenen Posten vorhanden"),
               MB_OK | MB_ICONINFORMATION);
        return false;
    }
    // The window filters on the address's number, while the caller passes its key, so the number
    // is looked up.
    const QString nr = SelectValue(op->ZNDBProvider(), QStringLiteral("select NR from ADRESSEN where LFDNR=:LFDNR"),
                                   {{QStringLiteral("LFDNR"), adressenLfdnr}})
                           .toString();
    auto *fenster = qobject_cast<TfrmOPAtrBst *>(
        GetMDIForm(kunde ? TFormClass::Of<TfrmOPAtr>() : TFormClass::Of<TfrmOPBst>(), caller, 0, 0, false));
    // Null when no window came back or it is not a TfrmOPAtrBst.
    if (!fenster)
        return false;
    // Earlier filters are removed before the number is entered, so that they do not narrow the
    // result. The search starts last, once the field is filled.
    fenster->ClearFilter();
    fenster->DeactivateZNFilter();
    fenster->edtFltKundennr->setText(nr.trimmed());
    fenster->SucheBeginnen();
    return true;
}

void RegisterOPFenster(TModuleRegistry &registry)
{
    for (const TFormClass *cls :
         {&TFormClass::Of<TfrmOPAtr>(), &TFormClass::Of<TfrmOPBst>(), &TFormClass::Of<TfrmMahnlauf>(),
          &TFormClass::Of<TfrmOPMahnPara>(), &TFormClass::Of<TfrmOPZahl>(), &TFormClass::Of<TfrmOPAtrBstZahlDruck>()})
        registry.RegisterWindowClass(*cls);
    // A missing address argument converts to 0, for which ShowOPByAdr returns false.
    registry.RegisterService(ServiceShowOPByAdr, [](const QVariantMap &arguments) -> QVariant {
        auto *caller = qobject_cast<TfrmZNBase *>(arguments.value(ArgCaller).value<QObject *>());
        return ShowOPByAdr(caller, arguments.value(ArgAdressenLfdnr).toLongLong());
    });
    // The result of ShowOPByAdr is dropped: the command answers 0 whether or not a window was
    // shown.
    registry.RegisterRemoteHandler(bcOpenOPByAdr, [](const TRemoteCall &call) -> qint64 {
        ShowOPByAdr(nullptr, call.Number);
        return 0;
    });
    registry.RegisterRemoteHandler(bcOpenOPAtr, [](const TRemoteCall &call) -> qint64 {
        return OeffneAufBeleg(TFormClass::Of<TfrmOPAtr>(), call.Number);
    });
    registry.RegisterRemoteHandler(bcOpenOPBst, [](const TRemoteCall &call) -> qint64 {
        return OeffneAufBeleg(TFormClass::Of<TfrmOPBst>(), call.Number);
    });
    registry.RegisterRemoteHandler(bcOpenOPByAtrBst, [](const TRemoteCall &call) -> qint64 {
        const QString art = ArtFromAuftragByLfdnr(call.Number);
        if (art == u"A")
            return OeffneAufBeleg(TFormClass::Of<TfrmOPAtr>(), call.Number);
        if (art == u"B")
            return OeffneAufBeleg(TFormClass::Of<TfrmOPBst>(), call.Number);
        // A document of neither kind opens nothing and gives the same 0 as an opened window.
        return 0;
    });
}
