/*
 * Holds the fixed facts of each import kind and translates kinds and modes to and from their
 * names. The enum values serve as indexes into the tables, so enums and tables must change
 * together.
 */
#include "tools/impart.h"

#include <array>

namespace {

// Rows stand in the order of TImpArt: iaArtikel is 3 and reads the fourth row.
const std::array<TImpArtInfo, 4> kImpArten = {{
    {"ADRESSEN", "K", "NR", 8, "Kundenimport", "vqImpKunden", "Kundenimport", "GEN_KUNNR"},
    {"ADRESSEN", "L", "NR", 8, "Lieferantenimport", "vqImpLieferanten", "Lieferantenimport", "GEN_LFRNR"},
    {"ADRESSEN", "M", "NR", 8, "Mitarbeiterimport", "vqImpMitarbeiter", "Mitarbeiterimport", "GEN_MABNR"},
    {"ARTIKEL", "", "ARTIKELNR", 15, "Artikelimport", "vqImpArtikel", "Artikelimport", "GEN_ARTNR"},
}};

} // namespace

const TImpArtInfo &ImpArtInfo(TImpArt art)
{
    return kImpArten.at(art);
}

QString ImpArtNameOfWert(const QString &wert)
{
    for (const TImpArtInfo &info : kImpArten)
        if (wert.compare(QLatin1String(info.ImpArtWert), Qt::CaseInsensitive) == 0)
            return QLatin1String(info.Name);
    if (wert.compare(QLatin1String("vqImpKontakte"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Kontaktimport");
    return QString();
}

// The comparison is exact, including case; when no word matches, art keeps its value.
bool ImpArtOfMenuName(const QString &name, TImpArt &art)
{
    static const char *const kNames[] = {"Kunden", "Lieferanten", "Mitarbeiter", "Artikel"};
    for (int i = 0; i < 4; ++i)
        if (name == QLatin1String(kNames[i])) {
            art = TImpArt(i);
            return true;
        }
    return false;
}

namespace {
// Same order as TImportMode, so imDelete (3) reads "imDelete". A mode added after imAppendNewOnly
// also needs a new end for the loop in ImportModeOfName.
const char *const kModeNames[] = {"imAppend", "imUpdate", "imAppendUpdate", "imDelete", "imCopy", "imAppendNewOnly"};
} // namespace

QString ImportModeName(TImportMode mode)
{
    return QLatin1String(kModeNames[mode]);
}

bool ImportModeOfName(const QString &name, TImportMode &mode)
{
    for (int i = 0; i <= imAppendNewOnly; ++i)
        if (name.compare(QLatin1String(kModeNames[i]), Qt::CaseInsensitive) == 0) {
            mode = TImportMode(i);
            return true;
        }
    return false;
}
