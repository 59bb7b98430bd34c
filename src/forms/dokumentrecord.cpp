/*
 * Holds the fixed settings of the document kinds and gets the document record for a table object.
 * The reading itself is left to the module registry; this code just sorts out objects that have no
 * record to give.
 */
#include "forms/dokumentrecord.h"

#include "db/zndbobject.h"
#include "forms/moduleregistry.h"

const TDokumentArtInfo &DokumentArtInfo(TDokumentArt art)
{
    // Indexed by the value of TDokumentArt, so the rows must stand in the order of that enum.
    // Being static, the table outlives the call and the returned reference stays valid.
    static const TDokumentArtInfo infos[DokumentArtCount] = {
        {"DokumentePfadKun", QStringLiteral("Kunden"), QStringLiteral("KdNr "), true, QStringLiteral("Kunden")},
        {"DokumentePfadLfr", QStringLiteral("Lieferanten"), QStringLiteral("LfrNr "), true,
         QStringLiteral("Lieferanten")},
        {"DokumentePfadMab", QStringLiteral("Mitarbeiter"), QStringLiteral("MabNr "), true,
         QStringLiteral("Mitarbeiter")},
        {"DokumentePfadAtr", QStringLiteral("Aufträge"), QStringLiteral("AtrNr "), false, QStringLiteral("Aufträge")},
        {"DokumentePfadBst", QStringLiteral("Bestellungen"), QStringLiteral("BstNr "), false,
         QStringLiteral("Bestellungen")},
        {"DokumentePfadArt", QStringLiteral("Artikel"), QStringLiteral("Artikel "), false, QStringLiteral("Artikel")},
        {"DokumentePfadOPAtr", QStringLiteral("OPAufträge"), QStringLiteral("OP-AtrNr "), false,
         QStringLiteral("OP Aufträge")},
        {"DokumentePfadOPBst", QStringLiteral("OPBestellungen"), QStringLiteral("OP-BstNr "), false,
         QStringLiteral("OP Bestellungen")},
    };
    return infos[art];
}

std::optional<TDokumentRecord> ReadDokumentRecord(const TZNDBObject *object)
{
    // A null object is tested first, so ExistsDS is not called through it.
    if (!object || !object->ExistsDS())
        return std::nullopt;
    return ModuleRegistry().DokumentRecordOf(*object);
}
