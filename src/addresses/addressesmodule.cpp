/*
 * Enters the windows, services, remote commands and menu entries for addresses, contacts, address
 * groups and text blocks in the module registry. RegisterAddressesModule is the way in and passes
 * the registry on to four local helpers. The lambdas stored there run later, when a service is
 * called or a remote command arrives, so they carry what they need by value or read it from their
 * arguments. Those that open an address window by its kind go through AdressenFenster, which looks
 * up the window class at that moment.
 */
#include "addresses/addressesmodule.h"

#include "addresses/adraufgabenfrm.h"
#include "addresses/adrgruppenfrm.h"
#include "addresses/adrgruppenzuordnungfrm.h"
#include "addresses/gruppenadrassifrm.h"
#include "addresses/gruppenfrm.h"
#include "addresses/adrsernrfrm.h"
#include "addresses/ansprecheditfrm.h"
#include "addresses/ansprechfrm.h"
#include "addresses/kontakteeditfrm.h"
#include "addresses/kontaktefrm.h"
#include "addresses/kontaktlistefrm.h"
#include "addresses/laenderfrm.h"
#include "addresses/searchsernrfrm.h"
#include "addresses/textbausauswahl.h"
#include "addresses/textbausfrm.h"
#include "db/prgdata.h"
#include "addresses/adressenarten.h"
#include "addresses/adressenexport.h"
#include "addresses/adressenkinds.h"
#include "addresses/druckenadressen.h"
#include "addresses/formularpooladressen.h"
#include "addresses/kundenfrm.h"
#include "addresses/kunlieffrm.h"
#include "addresses/lieferprogrammfrm.h"
#include "addresses/kunartdruckfrm.h"
#include "addresses/kunartfrm.h"
#include "addresses/kunumsatzfrm.h"
#include "addresses/mabkunfrm.h"
#include "addresses/lieferantenfrm.h"
#include "addresses/mitarbeiterfrm.h"
#include "forms/moduleregistry.h"
#include "forms/newrecordentry.h"
#include "forms/moduleservices.h"
#include "forms/znlistwindowservices.h"
#include "schema/miscdbmod.h"

namespace {

// The window of the kind's row of values, opened through the registry.
TfrmAdressen *AdressenFenster(const TAdressenArtWerte &werte, TfrmZNBase *caller, qint64 lfdnr)
{
    // The lookup runs on each call, so a kind whose window class is not registered gives nullptr
    // rather than a window. The dynamic_cast does the same for a form that is not a TfrmAdressen.
    // A caller that goes on to use the window has to test the result first.
    const TFormClass *cls = ModuleRegistry().FindWindowClass(QLatin1String(werte.Fenster));
    return cls ? dynamic_cast<TfrmAdressen *>(GetMDIForm(*cls, caller, 0, lfdnr, false)) : nullptr;
}

TfrmZNBase *Aufrufer(const QVariantMap &arguments)
{
    // A missing caller argument ends as nullptr: the empty QVariant yields a null QObject pointer,
    // which qobject_cast passes on. An object of another class gives nullptr as well.
    return qobject_cast<TfrmZNBase *>(arguments.value(ArgCaller).value<QObject *>());
}

void RegisterAdressenFenster(TModuleRegistry &registry)
{
    // AdressenFenster finds a kind's window only among registered classes. If a kind's class were
    // dropped here, its remote command would do nothing and the search service would answer false.
    registry.RegisterWindowClass(TFormClass::Of<TfrmKunden>());
    registry.RegisterWindowClass(TFormClass::Of<TfrmLieferanten>());
    registry.RegisterWindowClass(TFormClass::Of<TfrmMitarbeiter>());
    registry.RegisterWindowClass(TFormClass::Of<TfrmKunlief>());
    registry.RegisterWindowClass(TFormClass::Of<TfrmMabKun>());
    registry.RegisterWindowClass(TFormClass::Of<TfrmLieferprogramm>());
    registry.RegisterWindowClass(TFormClass::Of<TfrmAdrSernr>());
    registry.RegisterWindowClass(TFormClass::Of<TfrmMabProvision>());
    registry.RegisterWindowClass(TFormClass::Of<TfrmKunUmsatz>());
    registry.RegisterWindowClass(TFormClass::Of<TfrmKunart>());
    registry.RegisterWindowClass(TFormClass::Of<TfrmLfrart>());
    registry.RegisterWindowClass(TFormClass::Of<TfrmKunArtDruck>());
    // The answer is true when SimpleOpen returned a window. A missing or non-numeric record number
    // arrives there as 0, because toLongLong falls back to 0.
    registry.RegisterService(ServiceAdresseOeffnen, [](const QVariantMap &arguments) -> QVariant {
        return TfrmAdressen::SimpleOpen(Aufrufer(arguments), arguments.value(ArgAdressenLfdnr).toLongLong()) != nullptr;
    });
    registry.RegisterService(ServiceAdresseSuchen, [](const QVariantMap &arguments) -> QVariant {
        // An unknown kind has no row of values, so no window is opened and the answer is false. A
        // known kind opens its window without a record (0) and then searches for the number as
        // text. The answer says whether the window was there, not whether the number was found.
        const TAdressenArtWerte *werte = AdressenArtWerteVon(arguments.value(ArgArt).toString());
        TfrmAdressen *fenster = werte ? AdressenFenster(*werte, Aufrufer(arguments), 0) : nullptr;
        if (fenster)
            fenster->SearchNr(arguments.value(ArgNummer).toString());
        return fenster != nullptr;
    });
    // A directory entry: the customer window imports it.
    registry.RegisterRemoteHandler(bcNewCustByKlickTel, [](const TRemoteCall &call) -> qint64 {
        // Index 0 is the customer kind, as in the table for bcOpenCust below. The handler returns
        // 0 whether or not the window could be opened.
        if (TfrmAdressen *kunden = AdressenFenster(AdressenArtWerte(0), nullptr, 0))
            kunden->ImportKlicktel(call.Value);
        return 0;
    });
    // "OpenCust", "OpenDist", "OpenEmp": the window of that kind on the record.
    const std::pair<int, int> befehle[] = {{bcOpenCust, 0}, {bcOpenDist, 1}, {bcOpenEmp, 2}};
    // Each handler keeps its own copy of the kind's index, because it outlives this loop and the
    // local table. For example, bcOpenDist with Number 512 takes index 1 and opens that kind's
    // window on record 512.
    for (const auto &[befehl, art] : befehle)
        registry.RegisterRemoteHandler(befehl, [art](const TRemoteCall &call) -> qint64 {
            AdressenFenster(AdressenArtWerte(art), nullptr, call.Number);
            return 0;
        });
}

// Contact persons, the contact history, tasks and appointments; "EditCont"
// opens the contact dialog on a positive contact number and nothing else.
void RegisterKontaktFenster(TModuleRegistry &registry)
{
    registry.RegisterWindowClass(TFormClass::Of<TfrmAnsprech>());
    registry.RegisterWindowClass(TFormClass::Of<TfrmAnsprechEdit>());
    registry.RegisterWindowClass(TFormClass::Of<TfrmKontakteEdit>());
    registry.RegisterWindowClass(TFormClass::Of<TfrmKontakte>());
    registry.RegisterWindowClass(TFormClass::Of<TfrmKontaktliste>());
    registry.RegisterWindowClass(TFormClass::Of<TfrmAdrAufgaben>());
    registry.RegisterWindowClass(TFormClass::Of<TfrmLaender>());
    registry.RegisterWindowClass(TFormClass::Of<TfrmSearchSernr>());
    registry.RegisterRemoteHandler(bcEditCont, [](const TRemoteCall &call) -> qint64 {
        if (call.Number > 0)
            TfrmKontakteEdit::RemoteEditCont(call.Number);
        return 0;
    });
    // The company-wide contact list is offered in developer mode only.
    TMenuEntry kontakte;
    kontakte.Caption = QStringLiteral("Kontakte");
    kontakte.WindowClass = QStringLiteral("TfrmKontaktliste");
    // A function rather than a fixed value: DebugMode is read when the entry's availability is
    // asked for, not while the module registers.
    kontakte.Available = [] { return PrgData().DebugMode; };
    kontakte.Menu = mmStammdaten;
    kontakte.Order = 50;
    registry.AddMenuEntry(kontakte);
}

// The address groups, the assignment of the listed addresses and the
// marking wizard; the group list is offered in developer mode only.
void RegisterGruppenFenster(TModuleRegistry &registry)
{
    registry.RegisterWindowClass(TFormClass::Of<TfrmGruppen>());
    registry.RegisterWindowClass(TFormClass::Of<TfrmAdrGruppen>());
    registry.RegisterWindowClass(TFormClass::Of<TfrmAdrGruppenzuordnung>());
    registry.RegisterWindowClass(TFormClass::Of<TfrmGruppenAdrAssi>());
    TMenuEntry gruppen;
    gruppen.Caption = QStringLiteral("Gruppen");
    // The entry refers to its window by class name only, so this text has to stay equal to the
    // class registered at the top of this function.
    gruppen.WindowClass = QStringLiteral("TfrmGruppen");
    gruppen.Available = [] { return PrgData().DebugMode; };
    gruppen.Menu = mmStammdaten;
    gruppen.Order = 45;
    registry.AddMenuEntry(gruppen);
}

// The text blocks of every list window's input fields (Ctrl+B, Ctrl+Down).
void RegisterTextbausteine(TModuleRegistry &registry)
{
    registry.RegisterWindowClass(TFormClass::Of<TfrmTextbaus>());
    // The table pairs references to the service names with plain function pointers. Both functions
    // share one signature, which lets a single lambda body serve the two services. The lambda
    // copies the pointer, as the table is gone by the time a service is called.
    const std::pair<const QString &, void (*)(TfrmZNBaseMDI &, const QString &)> dienste[] = {
        {ServiceTextbausteinAuswahl, &TextbausteinAuswahl},
        {ServiceSimpleTextbausteinAuswahl, &SimpleTextbausteinAuswahl}};
    for (const auto &[name, auswahl] : dienste)
        registry.RegisterService(name, [auswahl = auswahl](const QVariantMap &arguments) -> QVariant {
            // Without a window of type TfrmZNBaseMDI in the arguments the call does nothing. The
            // empty QVariant comes back in both cases, so the caller cannot tell from it whether
            // the selection ran.
            if (auto *fenster = qobject_cast<TfrmZNBaseMDI *>(arguments.value(ArgFenster).value<QObject *>()))
                auswahl(*fenster, arguments.value(ArgGruppe).toString());
            return QVariant();
        });
}

} // namespace

void RegisterAddressesModule()
{
    TModuleRegistry &registry = ModuleRegistry();
    registry.AddNavigatorKindReader(AdressenNavigatorKind);
    registry.AddDokumentRecordReader(AdressenDokumentRecord);
    registry.AddExportColumns(AdressExportColumns);
    registry.RegisterService(ServiceAdressGruppen, [](const QVariantMap &arguments) -> QVariant {
        return PrcAdressGruppen(arguments.value(ArgAdressenLfdnr).toLongLong());
    });
    // Each list's pool class name is tied to the PoolID of the class with that name, so the text
    // and the type have to change together.
    registry.RegisterFormPoolClass(QStringLiteral("TFPOKunden"), TFPOKunden::PoolID);
    registry.RegisterFormPoolClass(QStringLiteral("TFPOLieferanten"), TFPOLieferanten::PoolID);
    registry.RegisterFormPoolClass(QStringLiteral("TFPOMitarbeiter"), TFPOMitarbeiter::PoolID);
    // The places in the side bar and the menus are those of the main window's design.
    registry.AddSideBarWindows({{"Kunden", "TfrmKunden", 10},
                                {"Lieferanten", "TfrmLieferanten", 20},
                                {"Mitarbeiter", "TfrmMitarbeiter", 30}});
    // The menu has its own places: "Lieferanten" stands at 20 in the side bar but at 30 here, and
    // the staff entry also has a longer caption.
    registry.AddMenuWindows(mmStammdaten, {{"Kunden", "TfrmKunden", 10},
                                           {"Lieferanten", "TfrmLieferanten", 30},
                                           {"Vertreter/Mitarbeiter", "TfrmMitarbeiter", 40}});
    registry.AddMenuEntry(NewRecordEntry("Neuen Kunden anlegen", "TfrmKunden", 1));
    registry.AddMenuEntry(NewRecordEntry("Neuen Lieferanten anlegen", "TfrmLieferanten", 2));
    registry.AddMenuEntry(NewRecordEntry("Neuen Vertreter anlegen", "TfrmMitarbeiter", 3));
    // The entries above name their windows by text, so they can be added before
    // RegisterAdressenFenster supplies the classes.
    RegisterAdressenDrucken();
    RegisterAdressenFenster(registry);
    RegisterKontaktFenster(registry);
    RegisterGruppenFenster(registry);
    RegisterTextbausteine(registry);
}
