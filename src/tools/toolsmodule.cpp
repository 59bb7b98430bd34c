/*
 * Hands the tools to the rest of the program through the module registry: services called by name
 * with a map of arguments, window classes, and menu entries that carry their own action.
 * Registering only stores functions; the work behind them starts when a service is called or an
 * entry is chosen. Whether an entry is available is mostly a stored function as well, so it is
 * answered by the state at that later moment and not by the state at registration.
 */
#include "tools/toolsmodule.h"

#include "forms/moduleregistry.h"
#include "forms/moduleservices.h"
#include "shell/proglogin.h"
#include "tools/dialphonefrm.h"
#include "tools/exportdbfrm.h"
#include "tools/fremdimport.h"
#include "tools/maintenance.h"
#include "tools/reminders.h"
#include "tools/tapidialdm.h"
#include "tools/useradminfrm.h"
#include "tools/vqsmimp.h"
#include "tools/webupdatefrm.h"

#include <QFileInfo>

namespace {

constexpr int kRightStatistik = 55;     // "Umsatzstatistik Artikel/Kunden/Gruppen"
constexpr int kRightReZaStatistik = 52; // "Umsatzstatistik nach Rechnungen/Zahlungen"

// Builds an entry guarded by a function. Entries tied to a window class or a user right fill
// TMenuEntry themselves, as RegisterWebupdateAndExport does.
TMenuEntry MenuEntry(TMainMenu menu, const QString &subMenu, const QString &caption, int order,
                     std::function<void()> execute, std::function<bool()> available)
{
    TMenuEntry entry;
    entry.Menu = menu;
    entry.SubMenu = subMenu;
    entry.Caption = caption;
    entry.Order = order;
    entry.Execute = std::move(execute);
    entry.Available = std::move(available);
    return entry;
}

void RegisterMaintenance()
{
    TModuleRegistry &registry = ModuleRegistry();
    // The reminders are the first to read the company's settings after its
    // start (the check's) and the last before its end (the backup's): a
    // backup restored at the start counts before either asks.
    registry.RegisterService(ServiceTimeForBackup, [](const QVariantMap &) {
        CountRestoredBackup();
        return QVariant(TimeForBackup());
    });
    registry.RegisterService(ServiceTimeForGFix, [](const QVariantMap &) {
        CountRestoredBackup();
        return QVariant(TimeForGFix());
    });
    // A missing argument reads as false, which is the same backup the menu entry "erstellen"
    // starts.
    registry.RegisterService(ServiceStartBackup, [](const QVariantMap &args) {
        StartBackup(args.value(ArgBeimBeenden).toBool());
        return QVariant();
    });
    registry.RegisterService(ServiceRestoreBackup, [](const QVariantMap &) { return QVariant(RestoreClosedCompany()); });
    // Services that only act answer an invalid QVariant, so the caller learns nothing of their
    // outcome from it.
    registry.RegisterService(ServiceGFix, [](const QVariantMap &) {
        CheckDatabase();
        return QVariant();
    });
    const auto always = [] { return true; };
    const QString backup = QStringLiteral("Datensicherung");
    registry.AddMenuEntry(MenuEntry(mmExtras, backup, QStringLiteral("erstellen"), 1, [] { StartBackup(false); }, always));
    registry.AddMenuEntry(MenuEntry(mmExtras, backup, QStringLiteral("zurückholen"), 2, RestoreDatabase, always));
}

// "Datenimport": the import tool; the customers (the wizard's, then those
// the mail product brings from Outlook), suppliers and staff; the articles
// (the wizard's, then Datanorm's); the shop's imports follow (shopmodule).
void RegisterImports()
{
    TModuleRegistry &registry = ModuleRegistry();
    const QString import = QStringLiteral("Datenimport");
    // The file is looked for when the entry's availability is asked, so a tool installed after
    // registration can still count.
    registry.AddMenuEntry(MenuEntry(mmExtras, import, QStringLiteral("Rizmont 7.0"), 10, ImportRZ7, [] {
        return QFileInfo(ImportToolFile()).isExecutable();
    }));
    // Asked later on purpose: RegisterToolsModule calls RegisterImports before
    // RegisterImportWizard, so an answer taken here could come too early.
    const auto wizard = [] { return ModuleRegistry().HasService(ServiceImportWizard); };
    const auto always = [] { return true; };
    // The kind is both the caption and the argument of MasterDataImport, so changing the caption
    // changes what is imported. The helper may capture by reference because it is used only inside
    // this function; the stored action outlives it and therefore holds its own copy of the name.
    const auto stamm = [&](const char *kind, int order, bool separatorBefore) {
        const QString name = QString::fromLatin1(kind);
        TMenuEntry entry = MenuEntry(mmExtras, import, name, order, [name] { MasterDataImport(name); }, wizard);
        entry.SeparatorBefore = separatorBefore;
        registry.AddMenuEntry(entry);
    };
    stamm("Kunden", 11, true);
    // Both Outlook entries start the same import; only caption and position differ.
    registry.AddMenuEntry(MenuEntry(mmExtras, import, QStringLiteral("Kunden aus Outlook"), 12, KundenAusOutlook, always));
    registry.AddMenuEntry(
        MenuEntry(mmExtras, import, QStringLiteral("Kunden aus Outlook Express"), 13, KundenAusOutlook, always));
    stamm("Lieferanten", 14, false);
    stamm("Mitarbeiter", 15, false);
    stamm("Artikel", 16, true);
    registry.AddMenuEntry(
        MenuEntry(mmExtras, import, QStringLiteral("Artikel (Datanorm-Format)"), 17, ImportDatanorm, always));
}

void RegisterStatistics()
{
    const QString statistik = QStringLiteral("Umsatzstatistik");
    // Makes an availability function for one window class. Only the pointer is captured, so the
    // text behind it must live as long as the menu entry.
    const auto offered = [](const char *cls) {
        return [cls] { return ModuleRegistry().FindWindowClass(QLatin1String(cls)) != nullptr; };
    };
    ModuleRegistry().AddMenuEntry(MenuEntry(mmAuftraege, statistik, QStringLiteral("Artikel/Kunden/Gruppen"), 100,
                                            [] { ShowStatistik(WindowStatistik, kRightStatistik); },
                                            offered(WindowStatistik)));
    ModuleRegistry().AddMenuEntry(MenuEntry(mmAuftraege, statistik, QStringLiteral("Rechnungen/Zahlungen"), 101,
                                            [] { ShowStatistik(WindowReZaStatistik, kRightReZaStatistik); },
                                            offered(WindowReZaStatistik)));
}

// The update check in "&Hilfe" and the general export in "E&xtras" /
// "Datenexport", both while their windows are registered.
void RegisterWebupdateAndExport()
{
    TModuleRegistry &registry = ModuleRegistry();
    // The entries below name these classes by text, which the compiler does not check: renaming a
    // class means changing both places.
    registry.RegisterWindowClass(TFormClass::Of<TfrmWebupdate>());
    registry.RegisterWindowClass(TFormClass::Of<TfrmExportDB>());
    TMenuEntry update;
    update.Menu = mmHilfe;
    update.Caption = QStringLiteral("Programm aktualisieren");
    update.WindowClass = QStringLiteral("TfrmWebupdate");
    update.Execute = [] { StartWebupdate(nullptr); };
    registry.AddMenuEntry(update);
    // The underscore is needed because export is a C++ keyword.
    TMenuEntry export_;
    export_.Menu = mmExtras;
    export_.SubMenu = QStringLiteral("Datenexport");
    export_.Caption = QStringLiteral("Allgemeiner Datenexport");
    export_.WindowClass = QStringLiteral("TfrmExportDB");
    export_.Order = 30;
    export_.RightIdent = kRightExportDB;
    export_.Execute = [] { StartExportDB(nullptr); };
    registry.AddMenuEntry(export_);
}

// The call window behind PhoneDialDlg, and what the options page "Telefon"
// asks of the telephony.
void RegisterTelephony()
{
    TModuleRegistry &registry = ModuleRegistry();
    // Turns the argument map into TDialPhoneArgs. A missing argument becomes empty text or 0,
    // except ArgFolgeaktionen, which counts as true when it is not given.
    registry.RegisterService(ServicePhoneDialDlg, [](const QVariantMap &args) {
        TDialPhoneArgs dial;
        dial.Titel = args.value(ArgTitel).toString();
        dial.AP = args.value(ArgAP).toString();
        dial.AdressenLfdnr = args.value(ArgAdressenLfdnr).toLongLong();
        dial.EMail = args.value(ArgEMail).toString();
        // One line each, blank ones dropped: "a\n\nb" gives the two entries a and b.
        dial.Info = args.value(ArgInfo).toString().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        dial.Nummer = args.value(ArgNummer).toString();
        dial.Folgeaktionen = args.value(ArgFolgeaktionen, true).toBool();
        dial.Nummern = args.value(ArgNummern).toString();
        // The window travels as a plain QObject pointer, so a caller can hold it without knowing
        // its class.
        return QVariant::fromValue<QObject *>(OpenDialPhone(dial));
    });
    // The options page "Telefon" offers these devices; none while the user switched dialling off.
    registry.RegisterService(ServiceTAPIGeraete, [](const QVariantMap &) {
        // Asked before CreateTAPIDial, so that a switched-off telephony is not set up just to fill
        // a list. The invalid QVariant also differs from an empty list, which means that dialling
        // is on but no device was found.
        if (!TAPIEnabled())
            return QVariant();
        return QVariant(QStringList(CreateTAPIDial().znTAPI.GetDevicenamen()));
    });
}

} // namespace

void RegisterToolsModule()
{
    SetUserAdminCall([](QWidget *owner) { CallUserAdminWindow(owner); });
    RegisterMaintenance();
    RegisterImports();
    RegisterImportWizard();
    RegisterStatistics();
    RegisterWebupdateAndExport();
    RegisterTelephony();
}
