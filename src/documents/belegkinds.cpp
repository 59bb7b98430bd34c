/*
 * Sorts a database object by its runtime class for two callers, the record navigator and the
 * document folder. Both functions try the document class first and the open-item class second, and
 * give an empty result for anything else.
 */
#include "documents/belegkinds.h"

#include "model/btobj_documents.h"
#include "model/btobj_openitems.h"

TNavigatorKind BelegNavigatorKind(const TZNDBObject &object)
{
    if (const auto *beleg = dynamic_cast<const TCustomAtrBst *>(&object)) {
        // Without a current row the side is not asked; the kind is still reported, but with no
        // window class to open.
        if (!object.Get_Active() || object.IsEmpty())
            return {nkBeleg, QString()};
        return {nkBeleg, beleg->isAuftrag() ? QStringLiteral("TfrmAuftrag") : QStringLiteral("TfrmBestellung")};
    }
    if (dynamic_cast<const TCustomOffpos *>(&object))
        return {nkOffpos, QString()};
    return {};
}

std::optional<TDokumentRecord> BelegDokumentRecord(const TZNDBObject &object)
{
    if (const auto *beleg = dynamic_cast<const TCustomAtrBst *>(&object)) {
        if (beleg->isAuftrag())
            return TDokumentRecord{daAuftrag, beleg->Get_AUFTRAGNR(), QString()};
        if (beleg->isBestellung())
            return TDokumentRecord{daBestellung, beleg->Get_AUFTRAGNR(), QString()};
        return std::nullopt;
    }
    if (const auto *op = dynamic_cast<const TCustomOffpos *>(&object))
        return TDokumentRecord{op->isAuftrag() ? daOPAuftrag : daOPBestellung, op->Get_ATRAUFTRAGNR(), QString()};
    return std::nullopt;
}
