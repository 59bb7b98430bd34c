/*
 * Keeps one constant row of values for each kind of address and hands out references or pointers
 * into that table, so callers share the rows instead of owning copies. A row is reached by index,
 * which must be valid, or by kind letter, where a miss gives null. Free field captions come from
 * the company settings, with the row's own text as the default.
 */
#include "addresses/adressenarten.h"

#include "base/assertion.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"

#include <algorithm>

namespace {

// A row's position must equal its AdrArt, because AdressenArtWerte indexes by position: 1 has to
// yield the "L" row.
const std::array<TAdressenArtWerte, 3> kArten{{
    {"K", 0, "Kun", "Kunde", "Kundennr.", "GEN_KUNNR", 5, "KUN", 17, 4096, 4097, 4098, 4105, 4108, 4102, 4104, 4111,
     4112, "Kundenverwaltung", "Aufruf des angewählten Kunden in KV3", "Etikett aktueller Kunde", "Etikett alle Kunden",
     "TfrmKunden",
     {"Freifeld 1", "Interessen", "Händler", "Kontakt über", "Kontakt-Art", "Branche", "Anzahl Mitarb.", "Freifeld 8",
      "Freifeld 9", "Freifeld 10"}},
    {"L", 1, "Lfr", "Lieferant", "Lieferantennr.", "GEN_LFRNR", 6, "LFR", 18, 8192, 8193, 8194, 8201, 8203, 8198, 8200,
     8205, 8206, "Lieferantenverwaltung", "Aufruf des angewählten Lieferanten in KV3", "Etikett aktuelle Adresse",
     "Etikett aller Adressen", "TfrmLieferanten",
     {"Branche", "Lieferzeit", "Freifeld 3", "Freifeld 4", "Kontakt über", "Zuverlässig?", "Anzahl Mitarb.",
      "Freifeld 8", "Freifeld 9", "Freifeld 10"}},
    {"M", 2, "Mab", "Mitarbeiter", "Mitarbeiternr.", "GEN_MABNR", 7, "MAB", 19, 12288, 12289, 12290, 0, 12295, 0, 0, 0,
     12299, "Mitarbeiterverwaltung", "Aufruf des angewählten Mitarbeiters in KV3", "Etikett aktuelle Adresse",
     "Etikett aller Adressen", "TfrmMitarbeiter",
     {"Freifeld 1", "Ledig", "Kinder", "Religionszugeh.", "Schulabschluß", "Ausbildung", "Freifeld 7", "Freifeld 8",
      "Freifeld 9", "Freifeld 10"}},
}};

} // namespace

const TAdressenArtWerte &AdressenArtWerte(int adrArt)
{
    Assert(adrArt >= 0 && adrArt < int(kArten.size()), QStringLiteral("Unbekannte Adressenart %1").arg(adrArt));
    return kArten[std::size_t(adrArt)];
}

const TAdressenArtWerte *AdressenArtWerteVon(const QString &art)
{
    for (const TAdressenArtWerte &werte : kArten)
        if (art.trimmed().compare(QLatin1String(werte.Art), Qt::CaseInsensitive) == 0)
            return &werte;
    return nullptr;
}

QString FreifeldBeschriftung(const TAdressenArtWerte &werte, int n)
{
    // The clamp guards just the array index; the settings key uses n as passed. Supplier field 2
    // reads "LfrFreifeld2" and falls back to "Lieferzeit".
    const QString fallback = QString::fromUtf8(werte.Freifelder[std::size_t(std::clamp(n, 1, 10) - 1)]);
    return SysSetup().ReadStringDef(QLatin1String(werte.Prefix) + QStringLiteral("Freifeld%1").arg(n), fallback);
}
