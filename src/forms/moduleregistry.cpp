/*
 * Stores what the modules register and answers lookups from it. Keyed entries replace an earlier
 * one of the same key, readers are asked in turn until one answers, and form-pool slots are
 * checked by assertion. Side-bar and menu entries are sorted as they are inserted, so reading them
 * needs no sort. The print classes are the exception to the shared storage: they go straight to
 * DruckModule().
 */
#include "forms/moduleregistry.h"

#include "base/assertion.h"
#include "forms/btpoolmod.h"

#include <algorithm>

namespace {

// The binary search needs a list already sorted by Order, which holds because entries enter the
// two lists only through here. With orders 10, 20, 20 in place, a new 20 goes to the end and a new
// 15 to index 1.
template <class TEntry>
void InsertInOrder(QList<TEntry> &entries, const TEntry &entry)
{
    // After the entries of the same order: the first registered stays first.
    const auto place = std::upper_bound(entries.begin(), entries.end(), entry,
                                        [](const TEntry &a, const TEntry &b) { return a.Order < b.Order; });
    entries.insert(place, entry);
}

} // namespace

TModuleRegistry &ModuleRegistry()
{
    // Built on the first call, so a module can register without caring whether the registry exists
    // yet.
    static TModuleRegistry registry;
    return registry;
}

void TModuleRegistry::RegisterWindowClass(const TFormClass &cls)
{
    FWindowClasses.insert(cls.Name, cls);
}

void TModuleRegistry::UnregisterWindowClass(const QString &name)
{
    FWindowClasses.remove(name);
}

const TFormClass *TModuleRegistry::FindWindowClass(const QString &name) const
{
    const auto found = FWindowClasses.constFind(name);
    // The pointer leads into the hash itself. Registering or removing a window class, or Reset,
    // can invalidate it, so use it at once and do not store it.
    return found == FWindowClasses.cend() ? nullptr : &found.value();
}

QStringList TModuleRegistry::WindowClassNames() const
{
    QStringList names = FWindowClasses.keys();
    // QHash returns its keys in no defined order.
    names.sort();
    return names;
}

void TModuleRegistry::AddNavigatorKindReader(const TNavigatorKindReader &reader)
{
    FNavigatorKindReaders << reader;
}

TNavigatorKind TModuleRegistry::NavigatorKindOf(const TZNDBObject &object) const
{
    // An answer of nkNone passes the question on to the next reader, so a reader must return it
    // for objects it does not know.
    for (const TNavigatorKindReader &reader : FNavigatorKindReaders)
        if (const TNavigatorKind kind = reader(object); kind.Art != nkNone)
            return kind;
    return {};
}

void TModuleRegistry::AddDokumentRecordReader(const TDokumentRecordReader &reader)
{
    FDokumentRecordReaders << reader;
}

std::optional<TDokumentRecord> TModuleRegistry::DokumentRecordOf(const TZNDBObject &object) const
{
    for (const TDokumentRecordReader &reader : FDokumentRecordReaders)
        if (std::optional<TDokumentRecord> record = reader(object))
            return record;
    return std::nullopt;
}

void TModuleRegistry::AddExportColumns(const TExportColumnsArranger &arranger)
{
    FExportColumns << arranger;
}

void TModuleRegistry::ArrangeExportColumns(TZNExportZNDBObjectPipe &pipe, TZNDBObject &object) const
{
    // There is no early exit: a later arranger works on the pipe as the earlier ones left it.
    for (const TExportColumnsArranger &arrange : FExportColumns)
        arrange(pipe, object);
}

void TModuleRegistry::RegisterFormPoolClass(const QString &name, int slot)
{
    // Slot 0 is refused because FormPoolSlot answers 0 for an unknown name.
    Assert(slot > 0 && slot < TFormularPoolObject::SlotCount,
           QStringLiteral("Formularpool: Platz %1 von %2 gibt es nicht").arg(slot).arg(name));
    for (const TFormPoolClassEntry &entry : std::as_const(FFormPoolClasses)) {
        if (entry.Name == name) {
            // Repeating the same registration changes nothing: with a class on slot 2, a second
            // call with 2 returns without a new entry, while a call with 3 raises.
            Assert(entry.Slot == slot, QStringLiteral("Formularpool: %1 hat schon Platz %2").arg(name).arg(entry.Slot));
            return;
        }
        Assert(entry.Slot != slot,
               QStringLiteral("Formularpool: Platz %1 von %2 ist schon %3").arg(slot).arg(name, entry.Name));
    }
    FFormPoolClasses << TFormPoolClassEntry{name, slot};
}

int TModuleRegistry::FormPoolSlot(const QString &name) const
{
    for (const TFormPoolClassEntry &entry : FFormPoolClasses)
        if (entry.Name == name)
            return entry.Slot;
    return 0;
}

void TModuleRegistry::RegisterDruckenClass(const QString &className, const TDruckenClass &druckenClass)
{
    // The registry keeps no copy of this class, which is why Reset has a separate step for it.
    DruckModule().SetDruckenClass(className, druckenClass);
}

void TModuleRegistry::AddSideBarEntry(const TMainEntry &entry)
{
    InsertInOrder(FSideBarEntries, entry);
}

void TModuleRegistry::AddMenuEntry(const TMenuEntry &entry)
{
    InsertInOrder(FMenuEntries, entry);
}

void TModuleRegistry::AddSideBarWindows(std::initializer_list<TWindowEntry> windows)
{
    for (const TWindowEntry &window : windows) {
        TMainEntry entry;
        // Execute and Available stay empty and RightIdent stays 0, so such an entry works through
        // its WindowClass alone.
        entry.Caption = QString::fromUtf8(window.Caption);
        entry.WindowClass = QString::fromLatin1(window.WindowClass);
        entry.Order = window.Order;
        AddSideBarEntry(entry);
    }
}

void TModuleRegistry::AddMenuWindows(TMainMenu menu, std::initializer_list<TWindowEntry> windows)
{
    for (const TWindowEntry &window : windows) {
        TMenuEntry entry;
        entry.Caption = QString::fromUtf8(window.Caption);
        entry.WindowClass = QString::fromLatin1(window.WindowClass);
        entry.Order = window.Order;
        entry.Menu = menu;
        AddMenuEntry(entry);
    }
}

QList<TMainEntry> TModuleRegistry::SideBarEntries() const
{
    return FSideBarEntries;
}

QList<TMenuEntry> TModuleRegistry::MenuEntries(TMainMenu menu) const
{
    QList<TMenuEntry> entries;
    // All menus share one list sorted by Order; picking out one menu keeps that order, so the
    // result comes out sorted.
    for (const TMenuEntry &entry : FMenuEntries)
        if (entry.Menu == menu)
            entries << entry;
    return entries;
}

void TModuleRegistry::RegisterRemoteHandler(int command, const TRemoteHandler &handler)
{
    FRemoteHandlers.insert(command, handler);
}

void TModuleRegistry::RegisterService(const QString &name, const TModuleService &service)
{
    FServices.insert(name, service);
}

bool TModuleRegistry::HasService(const QString &name) const
{
    // Tests the name only: a service registered with an empty function counts as present, although
    // CallService then answers an invalid QVariant.
    return FServices.contains(name);
}

QVariant TModuleRegistry::CallService(const QString &name, const QVariantMap &arguments) const
{
    const auto found = FServices.constFind(name);
    // A copy: the service may register or replace services while it runs.
    const TModuleService service = found == FServices.cend() ? TModuleService() : found.value();
    // An unknown name and an empty function end alike here, since calling an empty std::function
    // would throw.
    return service ? service(arguments) : QVariant();
}

void TModuleRegistry::Reset()
{
    *this = TModuleRegistry();
    // The assignment above empties the containers of this object only; the print classes live
    // outside it and have to be released separately.
    FreeDruckModule();
}
