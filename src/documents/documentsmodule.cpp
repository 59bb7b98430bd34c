/*
 * Enters the windows, services, menu items and print classes for sales and purchase documents in
 * the module registry. RegisterDocumentsModule makes part of the entries itself and leaves the
 * rest to helpers, some of which get the registry while others take no argument. Menu and side-bar
 * entries name their windows by class name as text, so the strings have to match the registered
 * class names. The new-document entries check at call time whether they can be offered, so they
 * can be added before the service and the windows are registered.
 */
#include "documents/documentsmodule.h"

#include "documents/atrbstartikel.h"
#include "documents/atrbstsernrauswahlfrm.h"
#include "documents/atrbstsernrfrm.h"
#include "documents/atrloeschfrm.h"
#include "documents/atrsamrgfrm.h"
#include "documents/atrexportfrm.h"
#include "documents/atrlistedruckfrm.h"
#include "documents/auftragmodul.h"
#include "documents/belegkinds.h"
#include "documents/bestellungfrm.h"
#include "documents/druckenbeleg.h"
#include "documents/druckenlisten.h"
#include "documents/druckenmahnung.h"
#include "documents/druckenzahlungen.h"
#include "documents/formularpoolbelege.h"
#include "documents/neuerbeleg.h"
#include "documents/positionsdialoge.h"
#include "documents/opdialoge.h"
#include "documents/opmodul.h"
#include "forms/moduleregistry.h"
#include "forms/moduleservices.h"

namespace {

// Kind is both the number handed to NeuerBelegAusHauptmenue and the offset of the entry within its
// submenu.
struct TNewDocumentItem {
    const char *Caption;
    int Kind;
};

const TNewDocumentItem kNewSalesItems[] = {{"&Angebot", 1},  {"Auftrags&bestätigung", 2}, {"&Lieferschein", 3},
                                           {"&Rechnung", 4}, {"Barre&chnung", 5},         {"&Gutschrift", 6}};
const TNewDocumentItem kNewPurchaseItems[] = {
    {"&Bestellanfrage", 1}, {"Bestellung", 2}, {"&Wareneingang", 3}, {"Storno", 4}, {"Sonstige", 5}};

// After the new master records (orders 1 to 4) of the menu: the sales
// submenu from 10, the purchase one from 20.
void AddNewDocumentEntries(TModuleRegistry &registry, QChar art, const QString &subMenu, const auto &items)
{
    for (const TNewDocumentItem &newItem : items) {
        TMenuEntry item;
        item.Caption = QString::fromUtf8(newItem.Caption);
        // The stored lambda outlives the loop, so it captures the side and the kind by value.
        item.Execute = [art, kind = newItem.Kind] { NeuerBelegAusHauptmenue(art, kind); };
        // Asked of the registry on each call rather than once here, since RegisterDocumentsModule
        // adds these entries before it calls RegisterBestellungFenster and RegisterAuftragFenster.
        // Both the service and the window of the side are required.
        item.Available = [art] {
            return ModuleRegistry().HasService(ServiceNeuerBeleg)
                   && ModuleRegistry().FindWindowClass(art == u'A' ? QStringLiteral("TfrmAuftrag")
                                                                   : QStringLiteral("TfrmBestellung"));
        };
        // The kind keeps the table's order: sales kind 4 gets 14, purchase kind 3 gets 23. Sales
        // kinds have to stay below 10 to remain ahead of the purchase block.
        item.Order = (art == u'A' ? 10 : 20) + newItem.Kind;
        item.Menu = mmAktionen;
        item.SubMenu = subMenu;
        registry.AddMenuEntry(item);
    }
}

// The serial numbers of a position, for the posting and the other subjects.
void RegisterSernrAuswahl(TModuleRegistry &registry)
{
    registry.RegisterWindowClass(TFormClass::Of<TfrmAtrBstSernrAuswahl>());
    // Arguments and result travel as a map: TSernrAuswahl is filled from it, handed to the dialog
    // and turned back. An invalid QVariant tells the caller that ShowDialog returned false.
    registry.RegisterService(ServiceSernrAuswahl, [](const QVariantMap &arguments) -> QVariant {
        TSernrAuswahl auswahl;
        auswahl.FromMap(arguments);
        if (!TfrmAtrBstSernrAuswahl::ShowDialog(auswahl))
            return {};
        return auswahl.ToMap();
    });
}

} // namespace

void RegisterDocumentsModule()
{
    TModuleRegistry &registry = ModuleRegistry();
    registry.RegisterWindowClass(TFormClass::Of<TfrmAtrExport>());
    registry.AddNavigatorKindReader(BelegNavigatorKind);
    registry.AddDokumentRecordReader(BelegDokumentRecord);
    registry.RegisterFormPoolClass(QStringLiteral("TFPOAuftrag"), TFPOAuftrag::PoolID);
    registry.RegisterFormPoolClass(QStringLiteral("TFPOBestellung"), TFPOBestellung::PoolID);
    // The places in the side bar and the menus are those of the main window's design.
    registry.AddSideBarWindows({{"Aufträge", "TfrmAuftrag", 60},
                                {"OP (Kunden)", "TfrmOPAtr", 70},
                                {"Bestellungen", "TfrmBestellung", 80},
                                {"OP (Lieferanten)", "TfrmOPBst", 90}});
    registry.AddMenuWindows(mmAuftraege, {{"Aufträge", "TfrmAuftrag", 10},
                                          {"Offene Posten", "TfrmOPAtr", 20},
                                          {"Mahnlauf", "TfrmMahnlauf", 30}});
    registry.AddMenuWindows(mmBestellungen, {{"Bestellungen", "TfrmBestellung", 10}, {"Offene Posten", "TfrmOPBst", 20}});
    AddNewDocumentEntries(registry, u'A', QStringLiteral("Neuen Auftrag anlegen"), kNewSalesItems);
    AddNewDocumentEntries(registry, u'B', QStringLiteral("Neue Bestellung anlegen"), kNewPurchaseItems);
    RegisterSernrAuswahl(registry);
    RegisterAtrLoesch();
    RegisterAtrSamRG();
    RegisterAtrBstSernr();
    RegisterAddArtikel(registry);
    RegisterPositionsDialoge();
    RegisterOPDialoge();
    registry.RegisterDruckenClassOf<TDruckenAuftrag>("TDruckenAuftrag");
    registry.RegisterDruckenClassOf<TDruckenBestellung>("TDruckenBestellung");
    registry.RegisterDruckenClassOf<TDruckenMahnung>("TDruckenMahnung");
    registry.RegisterDruckenClassOf<TDruckenZahlungen>("TDruckenZahlungen");
    RegisterListenDrucken();
    RegisterBestellungFenster();
    RegisterAtrListeDruck();
    RegisterAuftragFenster(registry);
    RegisterOPFenster(registry);
}
