/*
 * Starts a new sales or purchase document from the main menu. ActiveListWindowOf finds out whether
 * the active MDI window is the address list that fits the side; if it is and the user agrees, the
 * key of its current address is read. Everything then goes to the service ServiceNeuerBeleg,
 * called through the module registry, so this code does not depend on the document window itself.
 */
#include "documents/neuerbeleg.h"

#include "base/zdmsgbox.h"
#include "db/zndbobject.h"
#include "forms/moduleregistry.h"
#include "forms/moduleservices.h"
#include "forms/znbasemdifrm.h"
#include "forms/znmainrefs.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

// The active list window when it is of the class; nullptr otherwise.
TfrmZNBaseMDI *ActiveListWindowOf(const QString &className)
{
    const TFormClass *cls = ModuleRegistry().FindWindowClass(className);
    QMdiArea *area = MainWindowRefs().MdiArea;
    QMdiSubWindow *active = area ? area->activeSubWindow() : nullptr;
    auto *list = active ? qobject_cast<TfrmZNBaseMDI *>(active->widget()) : nullptr;
    return cls && list && cls->IsInstance(*list) ? list : nullptr;
}

} // namespace

void NeuerBelegAusHauptmenue(QChar art, int kind)
{
    // Only the matching address window offers its current address.
    const QString addressClass = art == u'A' ? QStringLiteral("TfrmKunden") : QStringLiteral("TfrmLieferanten");
    const QString question = art == u'A'
                                 ? QStringLiteral("Soll der aktive Kunde in den Auftrag übernommen werden?")
                                 : QStringLiteral("Soll der aktive Lieferant in die Bestellung übernommen werden?");
    qint64 adressenLfdnr = 0;
    TfrmZNBaseMDI *list = ActiveListWindowOf(addressClass);
    // The question comes only with a matching window; without one, on No, or with no active object
    // the key stays 0.
    if (list && MsgBox(MainWindowRefs().MainWindow, question, MB_YESNO | MB_ICONQUESTION) == mrYes
        && list->ActiveZNDBObj)
        adressenLfdnr = list->ActiveZNDBObj->Get_LFDNR();
    ModuleRegistry().CallService(ServiceNeuerBeleg,
                                 {{ArgArt, QString(art)}, {ArgKind, kind}, {ArgAdressenLfdnr, adressenLfdnr}});
}
