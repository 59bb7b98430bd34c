/*
 * Holds the table of print modules and the one registry built from it. The constructor copies each
 * table row into the registry with an empty factory, and SetDruckenClass fills the factories in
 * later by class name. FindModul then leads from a stored code to the caption and the factory. The
 * registry is created by the first DruckModule call and lives until FreeDruckModule.
 */
#include "printing/druckmodule.h"

#include "base/assertion.h"
#include "db/prgdata.h"

namespace {

// One row of the table below. The texts are UTF-8 literals, and the constructor converts them with
// fromUtf8 so that umlauts in the captions survive.
struct TModulDecl {
    const char *Modul;
    const char *ClassName;
    const char *Bezeichnung;
};

// The modules in the order the lists show them.
const TModulDecl kModule[] = {
    {"Kun", "TDruckenAdresse", "Kunde"},
    {"Lfr", "TDruckenAdresse", "Lieferant"},
    {"Mab", "TDruckenAdresse", "Mitarbeiter"},
    {"AnsprechK", "TDruckenAnsprech", "Ansprechpartner Kunde"},
    {"AnsprechL", "TDruckenAnsprech", "Ansprechpartner Lieferant"},
    {"AnsprechM", "TDruckenAnsprech", "Ansprechpartner Mitarbeiter"},
    {"Art", "TDruckenArtikel", "Artikel"},
    {"KunPreis", "TDruckenArtikelpreiseAdr", "Artikelpreise des Kunden"},
    {"LfrPreis", "TDruckenArtikelpreiseAdr", "Artikelpreise des Lieferanten"},
    {"ArtPreis-K", "TDruckenArtikelpreiseArt", "individuelle Kundenpreise"},
    {"ArtPreis-L", "TDruckenArtikelpreiseArt", "EK-Preise beim Lieferanten"},
    {"ArtKun", "TDruckenArtKun", "Artikelverkäufe an Kunden"},
    {"ArtLfr", "TDruckenArtLfr", "Artikeleinkäufe bei Lieferanten"},
    {"ArtSernr", "TDruckenArtSernr", "Artikel-Seriennummern"},
    {"Artstlst", "TDruckenArtstlst", "Artikelstückliste"},
    {"AtrEAdr", "TDruckenAtrEtikettAdr", "Auftragsadresse"},
    {"AtrEArt", "TDruckenAtrEtikettArt", "Auftragsartikel"},
    {"AtrESon", "TDruckenAtrEtikettSonstiges", "Auftrag sonstige"},
    {"AtrLPL", "TDruckenAtrListe", "Auftrag Provisionsliste"},
    {"AtrLAL", "TDruckenAtrListe", "Aufträge"},
    {"Aufgaben-K", "TDruckenAufgaben", "Aufgaben des Kunden"},
    {"Aufgaben-L", "TDruckenAufgaben", "Aufgaben des Lieferanten"},
    {"Aufgaben-M", "TDruckenAufgaben", "Aufgaben des Mitarbeiters"},
    {"Aufgaben", "TDruckenAufgabenListe", "Aufgabenliste"},
    {"AtrLAN", "TDruckenAuftrag", "Angebot"},
    {"AtrLAB", "TDruckenAuftrag", "Auftragsbestätigung"},
    {"AtrLLS", "TDruckenAuftrag", "Lieferschein"},
    {"AtrLRG", "TDruckenAuftrag", "Rechnung"},
    {"AtrLRB", "TDruckenAuftrag", "Barrechnung"},
    {"AtrLGS", "TDruckenAuftrag", "Gutschrift"},
    {"BstLBA", "TDruckenBestellung", "Bestellanfrage"},
    {"BstLBE", "TDruckenBestellung", "Bestellung"},
    {"BstLWE", "TDruckenBestellung", "Wareneingang"},
    {"BstLST", "TDruckenBestellung", "Storno"},
    {"BstLSO", "TDruckenBestellung", "Sonstige"},
    {"BstEAdr", "TDruckenBstEtikettAdr", "Bestellungsadresse"},
    {"BstEArt", "TDruckenBstEtikettArt", "Bestellung Artikel"},
    {"BstESon", "TDruckenBstEtikettSonstiges", "Bestellung sonstige"},
    {"BstLBL", "TDruckenBstListe", "Bestellungen"},
    {"Inventur", "TDruckenInventur", "Inventur"},
    {"KontakteK", "TDruckenKontakte", "Kontakte des Kunden"},
    {"KontakteL", "TDruckenKontakte", "Kontakte des Lieferanten"},
    {"KontakteM", "TDruckenKontakte", "Kontakte des Mitarbeiters"},
    {"Kontaktliste", "TDruckenKontaktliste", "Kontaktliste"},
    {"KunArt", "TDruckenKunArt", "Artikelkäufe des Kunden"},
    {"KunSernr", "TDruckenKunSernr", "Kunden-Seriennummern"},
    {"LagerBestand", "TDruckenLagerBestand", "Lagerbestand"},
    {"LagerBestandArt", "TDruckenLagerBestandArt", "Lagerbestand pro Artikel"},
    {"LagerBestandLgr", "TDruckenLagerBestandLgr", "Lagerbestand pro Lager"},
    {"LfrArt", "TDruckenLfrArtArtikel", "Lieferprogramm"},
    {"LfrArtpos", "TDruckenLfrArtpos", "Artikelkäufe beim Lieferanten"},
    {"LfrSernr", "TDruckenLfrSernr", "Lieferanten-Seriennummern"},
    {"MabKun", "TDruckenMabKun", "Kunden eines Vetreters/Mitarbeiters"},
    {"Mahnung", "TDruckenMahnung", "Mahnung"},
    {"OpoLAtr", "TDruckenOP", "Offene Posten Aufträge"},
    {"OpoLBst", "TDruckenOP", "Offene Posten Bestellungen"},
    {"Zahlungseingang", "TDruckenZahlungen", "Zahlungseingang"},
    {"Zahlungsausgang", "TDruckenZahlungen", "Zahlungsausgang"},
};

// Holding a pointer instead of the registry itself lets the registry be made on demand and
// released before the program ends.
std::unique_ptr<TDruckModule> &Registry()
{
    static std::unique_ptr<TDruckModule> registry;
    return registry;
}

} // namespace

TDruckModule::TDruckModule()
{
    for (const TModulDecl &decl : kModule)
        Add(QString::fromUtf8(decl.Modul), QString::fromUtf8(decl.ClassName), {}, QString::fromUtf8(decl.Bezeichnung));
}

const TDruckModulItem *TDruckModule::FindModul(const QString &name) const
{
    // The result points into the vector, so it must not be kept across a later Add, which may move
    // the items, or across FreeDruckModule.
    for (const TDruckModulItem &item : FItems)
        if (item.Modul.compare(name, Qt::CaseInsensitive) == 0)
            return &item;
    return nullptr;
}

void TDruckModule::Add(const QString &modul, const QString &className, const TDruckenClass &druckenClass,
                       const QString &bezeichnung)
{
    if (PrgData().DebugMode) {
        // The limit is inclusive: "Zahlungseingang" has exactly 15 characters and passes.
        Assert(modul.size() <= ModulSize, QStringLiteral("Modulname zu groß"));
        // FindModul ignores letter case, so "kun" collides with "Kun". Outside debug mode a
        // duplicate is still appended, but FindModul keeps returning the earlier entry.
        Assert(!FindModul(modul), QStringLiteral("Modulname existiert schon"));
    }
    FItems.push_back({modul, className, druckenClass, bezeichnung});
}

void TDruckModule::SetDruckenClass(const QString &className, const TDruckenClass &druckenClass)
{
    // The loop runs on after a match because modules share classes: "TDruckenAuftrag" stands
    // behind six codes, from "AtrLAN" to "AtrLGS". The class name must match in letter case,
    // unlike a module code. An unknown name changes nothing, and a module added afterwards does
    // not receive the factory.
    for (TDruckModulItem &item : FItems)
        if (item.ClassName == className)
            item.DruckenClass = druckenClass;
}

TDruckModule &DruckModule()
{
    // The constructor reaches PrgData through Add, so the program data must be usable at the first
    // call.
    if (!Registry())
        Registry() = std::make_unique<TDruckModule>();
    return *Registry();
}

void FreeDruckModule()
{
    // References and item pointers obtained earlier become invalid here. A later DruckModule call
    // builds a fresh registry from the table, without the factories set before, so each
    // SetDruckenClass call would have to be repeated.
    Registry().reset();
}
