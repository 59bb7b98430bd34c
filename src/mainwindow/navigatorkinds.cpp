/*
 * Tells the record navigator what kind of record a table object holds and which window class opens
 * it. ModelNavigatorKind tries the model classes in turn; the kind depends on the class alone, the
 * window also on there being a row.
 */
#include "mainwindow/navigatorkinds.h"

#include "model/btobj_addresses.h"
#include "model/btobj_articles.h"
#include "model/btobj_documents.h"
#include "model/btobj_openitems.h"

namespace {

// IsEmpty is asked only of an active object.
bool NavigatorHoldsRow(const TZNDBObject &object)
{
    return object.Get_Active() && !object.IsEmpty();
}

// An address of another kind (a contact person's, say) has no list of its own.
QString AdressenWindowClass(const TCustomAdressen &adresse)
{
    // The first match decides: an address that is both customer and supplier opens the customers'
    // list.
    if (adresse.isKunde())
        return QStringLiteral("TfrmKunden");
    if (adresse.isLieferant())
        return QStringLiteral("TfrmLieferanten");
    if (adresse.isMitarbeiter())
        return QStringLiteral("TfrmMitarbeiter");
    return QString();
}

} // namespace

TNavigatorKind ModelNavigatorKind(const TZNDBObject &object)
{
    const bool row = NavigatorHoldsRow(object);
    if (const auto *adresse = dynamic_cast<const TCustomAdressen *>(&object))
        return {nkAdresse, row ? AdressenWindowClass(*adresse) : QString()};
    if (dynamic_cast<const TCustomArtikel *>(&object))
        return {nkArtikel, row ? QStringLiteral("TfrmArtikel") : QString()};
    if (dynamic_cast<const TCustomQArtikel *>(&object))
        return {nkQArtikel, QString()}; // shown like an article, but opens nothing
    if (const auto *beleg = dynamic_cast<const TCustomAtrBst *>(&object)) {
        // Without a row there is no document whose side isAuftrag could tell.
        if (!row)
            return {nkBeleg, QString()};
        return {nkBeleg, beleg->isAuftrag() ? QStringLiteral("TfrmAuftrag") : QStringLiteral("TfrmBestellung")};
    }
    if (dynamic_cast<const TCustomOffpos *>(&object))
        return {nkOffpos, QString()};
    // An object of no class above gets the default kind.
    return {};
}

TNavigatorKindReader InstallModelNavigatorKinds()
{
    return SetNavigatorKindReader(ModelNavigatorKind);
}
