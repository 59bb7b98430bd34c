#pragma once
// The module registry: what the subject modules (addresses, articles,
// documents, ...) bring into the program, in one place. A subject registers
// its contributions once at start-up, before the main window is made
// (RegisterAddressesModule() and the like, called by the program); the
// frameworks, the main window and the other subjects ask the registry and
// never name a subject. So no subject includes another: a window opens
// another subject's window by its class name and record number, and asks a
// named service for anything more.
//
//   ModuleRegistry().RegisterWindowClass(TFormClass::Of<TfrmKunden>());
//   ModuleRegistry().AddNavigatorKindReader(AddressNavigatorKind);
//   ModuleRegistry().RegisterService(ServiceNeuerBeleg, [](const QVariantMap &args) { ... });
//   ...
//   if (const TFormClass *cls = ModuleRegistry().FindWindowClass(QStringLiteral("TfrmKunden"))) ...
//
// Readers (navigator kinds, document-folder records) and export column
// arrangements are asked in the order they were registered; the first
// reader that knows the object answers. Registering a second window class,
// service or remote command under a name already taken replaces the first;
// a second form-pool class on a taken slot is a programming error.
//
// Main thread only. Tests register what they need; the test programs reset
// the registry after every test.

#include "forms/dokumentrecord.h"
#include "forms/navigatorkind.h"
#include "forms/znformclass.h"
#include "printing/druckmodule.h"
#include "shell/btremotemod.h"

#include <QHash>
#include <QKeySequence>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <initializer_list>
#include <optional>

class TZNDBObject;
class TZNExportZNDBObjectPipe;

// Completes the export columns of a table object (the address lists' group
// column and address line); does nothing for objects it does not know.
using TExportColumnsArranger = std::function<void(TZNExportZNDBObjectPipe &pipe, TZNDBObject &object)>;

// A service one subject offers the others: named arguments in, a value out
// (an invalid QVariant when there is nothing to answer).
using TModuleService = std::function<QVariant(const QVariantMap &arguments)>;

// An item of the main window's side bar or of one of its menus.
struct TMainEntry {
    QString Caption;
    // The list window it opens; the entry stays disabled (side bar) or hidden
    // (menu) while no window class of this name is registered.
    QString WindowClass;
    // Run instead of opening WindowClass.
    std::function<void()> Execute;
    // Replaces the window-class test: the entry is offered when it answers true.
    std::function<bool()> Available;
    // Checked before Execute runs (0: none); a window class checks its own.
    int RightIdent = 0;
    // Place among the entries of the same side bar or menu, lowest first.
    int Order = 0;
};

// The main menus by their group index.
enum TMainMenu { mmStammdaten = 10, mmAuftraege = 20, mmBestellungen = 30, mmAktionen = 40, mmExtras = 50,
                 mmEinstellungen = 60, mmHilfe = 70 };

struct TMenuEntry : TMainEntry {
    TMainMenu Menu = mmStammdaten;
    // A submenu of that menu ("Neuen Auftrag anlegen"); empty: the menu itself.
    QString SubMenu;
    // The entry's key (Ctrl+Shift+I); empty: none.
    QKeySequence Shortcut;
    // A separator line goes before the entry (a menu shows none at its top
    // or bottom, nor two in a row).
    bool SeparatorBefore = false;
};

// A list window's place in the side bar or a menu: AddSideBarWindows, AddMenuWindows.
struct TWindowEntry {
    const char *Caption; // UTF-8
    const char *WindowClass;
    int Order;
};

// A pooled list-window state class (btpoolmod.h) and its slot.
struct TFormPoolClassEntry {
    QString Name;
    int Slot = 0;
};

class TModuleRegistry {
public:
    // ---- window classes by name
    void RegisterWindowClass(const TFormClass &cls);
    void UnregisterWindowClass(const QString &name);
    // Nullptr when no class of the name is registered.
    const TFormClass *FindWindowClass(const QString &name) const;
    // The names of every registered class, sorted.
    QStringList WindowClassNames() const;

    // ---- the record navigator's kinds and the document folders' records
    void AddNavigatorKindReader(const TNavigatorKindReader &reader);
    // The first reader's answer that names a kind; no kind when none does.
    TNavigatorKind NavigatorKindOf(const TZNDBObject &object) const;
    void AddDokumentRecordReader(const TDokumentRecordReader &reader);
    std::optional<TDokumentRecord> DokumentRecordOf(const TZNDBObject &object) const;

    // ---- export column arrangements, all run for every exported table object
    void AddExportColumns(const TExportColumnsArranger &arranger);
    void ArrangeExportColumns(TZNExportZNDBObjectPipe &pipe, TZNDBObject &object) const;

    // ---- parked list-window states: a class's slot, unique among all subjects
    // Raises EAssertionFailed when the slot is outside 1 ... 7, taken by
    // another class, or the class already has another slot.
    void RegisterFormPoolClass(const QString &name, int slot);
    // 0 when no class of the name is registered.
    int FormPoolSlot(const QString &name) const;

    // ---- print-data classes of the print-module list (druckmodule.h)
    void RegisterDruckenClass(const QString &className, const TDruckenClass &druckenClass);
    // The same for a class made with its print type alone.
    template <class TDrucken>
    void RegisterDruckenClassOf(const char *className)
    {
        RegisterDruckenClass(QLatin1String(className), [](const QString &druckTyp) -> std::unique_ptr<TCustomBTDrucken> {
            return std::make_unique<TDrucken>(druckTyp);
        });
    }

    // ---- the main window's side bar and menus
    void AddSideBarEntry(const TMainEntry &entry);
    void AddMenuEntry(const TMenuEntry &entry);
    // Entries that open list windows, one per window.
    void AddSideBarWindows(std::initializer_list<TWindowEntry> windows);
    void AddMenuWindows(TMainMenu menu, std::initializer_list<TWindowEntry> windows);
    // In their order.
    QList<TMainEntry> SideBarEntries() const;
    QList<TMenuEntry> MenuEntries(TMainMenu menu) const;

    // ---- remote commands (btkvcommands.h) and their handlers
    void RegisterRemoteHandler(int command, const TRemoteHandler &handler);
    const QMap<int, TRemoteHandler> &RemoteHandlers() const { return FRemoteHandlers; }

    // ---- named services (moduleservices.h)
    void RegisterService(const QString &name, const TModuleService &service);
    bool HasService(const QString &name) const;
    // The service's answer; an invalid QVariant when no service of the name is registered.
    QVariant CallService(const QString &name, const QVariantMap &arguments = {}) const;

    // Forgets everything registered, the print-module list's classes included.
    void Reset();

private:
    QHash<QString, TFormClass> FWindowClasses;
    QList<TNavigatorKindReader> FNavigatorKindReaders;
    QList<TDokumentRecordReader> FDokumentRecordReaders;
    QList<TExportColumnsArranger> FExportColumns;
    QList<TFormPoolClassEntry> FFormPoolClasses;
    QList<TMainEntry> FSideBarEntries;
    QList<TMenuEntry> FMenuEntries;
    QMap<int, TRemoteHandler> FRemoteHandlers;
    QHash<QString, TModuleService> FServices;
};

// The program's one registry.
TModuleRegistry &ModuleRegistry();
