#include "documents/atrbstartikel.h"

#include "documents/atrbst.h"
#include "forms/moduleregistry.h"
#include "forms/moduleservices.h"
#include "model/atrbstobj.h"
#include "model/btobj_articles.h"
#include "posting/atrpostree.h"

#include <QVariantMap>

bool TfrmAtrBst::AddArtikel(qint64 artikelLfdnr)
{
    if (!HatBeleg() || !CanEdit() || !FArtikel->OpenLfdnr(artikelLfdnr))
        return false;
    // In edit state first: going into it re-reads the document and its
    // positions, which must not happen between the new line and its saving.
    BelegEdit();
    TAPNode *zeile = FAPRoot->AddAPChild(FAPRoot.get(), true);
    bool lieferantAbgelehnt = false;
    if (!zeile->WriteArtikel(FArtikel.get(), true, lieferantAbgelehnt, false))
        return false;
    PositionenSpeichern();
    DoPost();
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
