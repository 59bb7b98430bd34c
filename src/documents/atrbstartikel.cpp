#include "documents/atrbstartikel.h"

#include "documents/atrbst.h"
#include "documents/atrposgrid.h"
#include "forms/moduleregistry.h"
#include "forms/moduleservices.h"
#include "model/atrbstobj.h"
#include "model/btobj_articles.h"
#include "posting/atrpostree.h"

#include <QVariantMap>

bool TfrmAtrBst::AddArtikel(qint64 artikelLfdnr)
{
    if (!HatBeleg() || !CanEdit())
        return false;
    // Switching pages saves a pending edit: the pages first, then edit state
    // (going into it re-reads the document and its positions).
    pgcMain->setCurrentWidget(tsKartei);
    pgcPos->setCurrentWidget(tsPositionen);
    BelegEdit();
    // The new order's empty first line takes the article; a filled one is
    // never overwritten, the article then gets a line of its own.
    TAPNode *zeile = FAPRoot->FirstAPChild();
    if (!zeile || !zeile->IsEmpty())
        zeile = FAPRoot->AddAPChild(FAPRoot.get(), true);
    zeile->NodeKind = TAPNodeKind::Pos;
    if (!vstAtrpos->APTWriteArtikel(zeile, artikelLfdnr))
        return false;
    zeile->Changed = true;
    const qint64 key = zeile->LFDNR;
    // The order is saved with its position, as the article window left it.
    DoPost();
    if (TAPNode *gespeichert = FAPRoot->APTSearch(key))
        vstAtrpos->FocusCell(gespeichert, TAtrposGrid::spArtikelnr);
    vstAtrpos->setFocus();
    return true;
}

void RegisterAddArtikel(TModuleRegistry &registry)
{
    registry.RegisterService(ServiceAddArtikel, [](const QVariantMap &arguments) -> QVariant {
        const TFormClass *cls = ModuleRegistry().FindWindowClass(
            arguments.value(ArgArt).toString() == u"B" ? QStringLiteral("TfrmBestellung") : QStringLiteral("TfrmAuftrag"));
        auto *fenster = cls ? qobject_cast<TfrmAtrBst *>(GetMDIForm(*cls, nullptr, 0, 0, false)) : nullptr;
        return fenster && fenster->AddArtikel(arguments.value(ArgArtikel).toLongLong());
    });
}
