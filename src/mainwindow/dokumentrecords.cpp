/*
 * Maps a table object to the record that stands for its document folder: a kind, a number and, for
 * addresses, a search word. ModelDokumentRecord finds the object's class and leaves addresses and
 * documents to a helper that picks the kind. An empty result means no folder.
 */
#include "mainwindow/dokumentrecords.h"

#include "model/btobj_addresses.h"
#include "model/btobj_articles.h"
#include "model/btobj_documents.h"
#include "model/btobj_openitems.h"

namespace {

// The tests run in order, so an address that passed both isKunde and isLieferant would get
// daKunde.
std::optional<TDokumentRecord> AdressenDokumentRecord(const TCustomAdressen &adresse)
{
    const auto record = [&adresse](TDokumentArt art) {
        return TDokumentRecord{art, adresse.Get_NR(), adresse.Get_SUCHBEGRIFF()};
    };
    if (adresse.isKunde())
        return record(daKunde);
    if (adresse.isLieferant())
        return record(daLieferant);
    if (adresse.isMitarbeiter())
        return record(daMitarbeiter);
    return std::nullopt;
}

// Both sides carry their number in AUFTRAGNR, so the kind alone tells sales order 4711 from
// purchase order 4711.
std::optional<TDokumentRecord> AtrBstDokumentRecord(const TCustomAtrBst &beleg)
{
    if (beleg.isAuftrag())
        return TDokumentRecord{daAuftrag, beleg.Get_AUFTRAGNR(), QString()};
    if (beleg.isBestellung())
        return TDokumentRecord{daBestellung, beleg.Get_AUFTRAGNR(), QString()};
    return std::nullopt;
}

} // namespace

std::optional<TDokumentRecord> ModelDokumentRecord(const TZNDBObject &object)
{
    // The first class the object is an instance of decides, in this order.
    if (const auto *adresse = dynamic_cast<const TCustomAdressen *>(&object))
        return AdressenDokumentRecord(*adresse);
    if (const auto *beleg = dynamic_cast<const TCustomAtrBst *>(&object))
        return AtrBstDokumentRecord(*beleg);
    if (const auto *artikel = dynamic_cast<const TCustomArtikel *>(&object))
        return TDokumentRecord{daArtikel, artikel->Get_ARTIKELNR(), QString()};
    // There is no empty result here: an open item that is not isAuftrag counts as daOPBestellung.
    if (const auto *op = dynamic_cast<const TCustomOffpos *>(&object))
        return TDokumentRecord{op->isAuftrag() ? daOPAuftrag : daOPBestellung, op->Get_ATRAUFTRAGNR(), QString()};
    return std::nullopt;
}

TDokumentRecordReader InstallModelDokumentRecords()
{
    // The caller has to keep the returned reader if it wants to put it back later.
    return SetDokumentRecordReader(ModelDokumentRecord);
}
