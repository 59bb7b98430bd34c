/*
 * Translates an address object into the answers other frameworks need: the list window that opens
 * it and the document folder of its row. Both functions cast the object first and return an empty
 * result when it is no address; after that, the kind of the address decides.
 */
#include "addresses/adressenkinds.h"

#include "model/btobj_addresses.h"

namespace {

QString AdressenWindowClass(const TCustomAdressen &adresse)
{
    if (adresse.isKunde())
        return QStringLiteral("TfrmKunden");
    if (adresse.isLieferant())
        return QStringLiteral("TfrmLieferanten");
    if (adresse.isMitarbeiter())
        return QStringLiteral("TfrmMitarbeiter");
    return QString();
}

} // namespace

TNavigatorKind AdressenNavigatorKind(const TZNDBObject &object)
{
    const auto *adresse = dynamic_cast<const TCustomAdressen *>(&object);
    if (!adresse)
        return {};
    // The kind is read from the current row, so without one the window class stays empty.
    const bool row = object.Get_Active() && !object.IsEmpty();
    return {nkAdresse, row ? AdressenWindowClass(*adresse) : QString()};
}

std::optional<TDokumentRecord> AdressenDokumentRecord(const TZNDBObject &object)
{
    const auto *adresse = dynamic_cast<const TCustomAdressen *>(&object);
    if (!adresse)
        return std::nullopt;
    const auto record = [adresse](TDokumentArt art) {
        return TDokumentRecord{art, adresse->Get_NR(), adresse->Get_SUCHBEGRIFF()};
    };
    if (adresse->isKunde())
        return record(daKunde);
    if (adresse->isLieferant())
        return record(daLieferant);
    if (adresse->isMitarbeiter())
        return record(daMitarbeiter);
    return std::nullopt;
}
