#include "forms/dokumentrecord.h"

#include "db/zndbobject.h"

#include <utility>

namespace {

TDokumentRecordReader &InstalledDokumentRecordReader()
{
    static TDokumentRecordReader reader;
    return reader;
}

} // namespace

const TDokumentArtInfo &DokumentArtInfo(TDokumentArt art)
{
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

TDokumentRecordReader SetDokumentRecordReader(TDokumentRecordReader reader)
{
    std::swap(InstalledDokumentRecordReader(), reader);
    return reader;
}

std::optional<TDokumentRecord> ReadDokumentRecord(const TZNDBObject *object)
{
    const TDokumentRecordReader reader = InstalledDokumentRecordReader();
    if (!reader || !object || !object->ExistsDS())
        return std::nullopt;
    return reader(*object);
}
