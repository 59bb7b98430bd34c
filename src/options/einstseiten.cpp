/*
 * Holds the table of page factories by index and the fixed descriptions of the tree. The factory
 * table fills itself on first access: Factories() calls RegisterBuiltEinstPages, whose
 * registrations come back through RegisterEinstPage into the same table. Tree entries, rights and
 * dependencies are constant and do not depend on whether a page is registered.
 */
#include "options/einstseiten.h"

#include "base/assertion.h"

#include <array>

namespace Options {

// The pages this folder builds (einstseitenliste.cpp).
void RegisterBuiltEinstPages();

namespace {

std::array<TEinstPageFactory, EinstSeitenAnzahl> &Factories()
{
    static std::array<TEinstPageFactory, EinstSeitenAnzahl> factories;
    // Set before the built pages register, which come back here.
    static bool filled = false;
    if (!filled) {
        // Set after the call instead, the flag would let each registration start the filling
        // again, without end. The nested calls get the table while it is still being filled.
        filled = true;
        RegisterBuiltEinstPages();
    }
    return factories;
}

// The rights of the module "Einstellungen".
constexpr int kArtikel = 0x13000, kAuftraege = 0x13001, kBestellungen = 0x13002, kBanking = 0x13003,
              kFibu = 0x13004, kSteuersaetze = 0x13005, kKunden = 0x13006, kLieferanten = 0x13007;

} // namespace

const TEinstPageFactory &EinstPageFactory(int index)
{
    // Valid are 0 to EinstSeitenAnzahl - 1. The check comes before the cast, which would turn -1
    // into a huge position.
    Assert(index >= 0 && index < EinstSeitenAnzahl, QStringLiteral("Einstellungen: keine Seite %1").arg(index));
    return Factories()[size_t(index)];
}

void RegisterEinstPage(int index, const TEinstPageFactory &factory)
{
    Assert(index >= 0 && index < EinstSeitenAnzahl, QStringLiteral("Einstellungen: keine Seite %1").arg(index));
    // Factories() registers the built pages before this assignment, so a factory given here
    // replaces the built one and is not overwritten by a later first access.
    Factories()[size_t(index)] = factory;
}

void ResetEinstPages()
{
    // Clearing first also empties the slots that the built pages do not fill, so no factory
    // registered from elsewhere survives.
    Factories().fill(TEinstPageFactory());
    RegisterBuiltEinstPages();
}

const QList<TEinstSeiteInfo> &EinstTree()
{
    // The order here is the display order and differs from the index order: tsSteuersatz stands
    // before tsFibu although its index is higher. Entries of one group stand together. Moving a
    // line changes only the tree, while moving an enumerator changes the index a page is known by.
    static const QList<TEinstSeiteInfo> tree = {
        {tsFirma, nullptr, "Firma", 9210, 0},
        {tsAllgemein1, "Allgemein", "Einstellungen 1/2", 9220, 0},
        {tsAllgemein2, "Allgemein", "Einstellungen 2/2", 9220, 0},
        {tsAllgemein3, "Allgemein", "Lieferart / Zahlweise", 9230, 0},
        {tsAdressen1, "Adressen", "Einstellungen 1/2", 0, 0},
        {tsAdressen2, "Adressen", "Einstellungen 2/2", 0, 0},
        {tsKunden1, "Kunden", "Einstellungen 1/2", 1210, kKunden},
        {tsKunden2, "Kunden", "Einstellungen 2/2", 1210, kKunden},
        {tsLieferanten1, "Lieferanten", "Einstellungen 1/2", 1340, kLieferanten},
        {tsLieferanten2, "Lieferanten", "Einstellungen 2/2", 1340, kLieferanten},
        {tsMitarbeiter, nullptr, "Mitarbeiter", 1370, 0},
        {tsArtikel1, "Artikel", "Einstellungen 1/2", 1520, kArtikel},
        {tsArtikel2, "Artikel", "Einstellungen 2/2", 1520, kArtikel},
        {tsAtrNummernkreise, "Aufträge", "Nummernkreise", 2170, kAuftraege},
        {tsAtrTessaro, "Aufträge", "Tessaro", 2170, kAuftraege},
        {tsAtrSernr, "Aufträge", "Seriennummern", 2170, kAuftraege},
        {tsAtrAnzeige, "Aufträge", "Anzeige", 2170, kAuftraege},
        {tsAtrEinst1, "Aufträge", "Einstellungen 1/2", 2170, kAuftraege},
        {tsAtrEinst2, "Aufträge", "Einstellungen 2/2", 2170, kAuftraege},
        {tsAtrXMLImpAllgemein, "Aufträge", "Shopimport Allgemein", 1760, 0},
        {tsAtrImportDefinitionen, "Aufträge", "Importdefinitionen", 1770, 0},
        {tsAtrExport, "Aufträge", "Export", 2205, 0},
        {tsAtrExportDefinitionen, "Aufträge", "Exportdefinitionen", 2210, 0},
        {tsBstNummernkreise, "Bestellungen", "Nummernkreise", 3010, kBestellungen},
        {tsBstTessaro, "Bestellungen", "Tessaro", 3010, kBestellungen},
        {tsBstSernr, "Bestellungen", "Seriennummern", 3010, kBestellungen},
        {tsBstAnzeige, "Bestellungen", "Anzeige", 3010, kBestellungen},
        {tsBstEinst1, "Bestellungen", "Einstellungen 1/2", 3010, kBestellungen},
        {tsBstEinst2, "Bestellungen", "Einstellungen 2/2", 3010, kBestellungen},
        {tsBstExport, "Bestellungen", "Export", 0, 0},
        {tsSteuersatz, nullptr, "Steuersätze", 9250, kSteuersaetze},
        {tsFibu, "Schnittstelle", "Fibu", 7000, kFibu},
        {tsBanking, "Schnittstelle", "Banking", 9280, kBanking},
        {tsTelefon, "Schnittstelle", "Telefon", 9285, 0},
        {tsWebshops, "Schnittstelle", "Webshop", 1765, 0},
        {tsDruckFormular, "Drucken", "Formulare", 0, 0},
        {tsDruckAtrBst, "Drucken", "Einstellungen", 0, 0},
        {tsDruckEMail, "Drucken", "E-Mail", 0, 0},
        {tsDokumentenverwaltung, nullptr, "Dokumentenverwaltung", 1820, 0},
        {tsSysEinst1, "System", "Einstellungen 1/2", 9270, 0},
        {tsSysEinst2, "System", "Einstellungen 2/2", 9270, 0},
        {tsReparatur, nullptr, "Reparatur", 0, 0},
        {tsFont, nullptr, "Schrift", 0, 0},
    };
    return tree;
}

TEinstSeiteInfo EinstSeiteInfo(int index)
{
    for (const TEinstSeiteInfo &info : EinstTree())
        if (info.Index == index)
            return info;
    // Keeps the index asked for, so tsLeer gives {tsLeer, null, null, 0, 0}. Test Entry to
    // recognise this case, as Group is also null for top-level pages such as tsFirma.
    return {index, nullptr, nullptr, 0, 0};
}

int EinstDependency(int index)
{
    // Dependencies are one level deep: tsBstExport needs tsAtrExport, which itself gives -1. A
    // caller that loads just the returned page relies on this.
    switch (index) {
    case tsAtrImportDefinitionen:
        return tsWebshops;
    case tsAtrExportDefinitionen:
    case tsBstExport:
        return tsAtrExport;
    default:
        return -1;
    }
}

} // namespace Options
