#include "shop/shopmodule.h"

#include "forms/moduleregistry.h"
#include "shop/atrxmlimpauftragfrm.h"
#include "shop/atrxmlimportfrm.h"

namespace {

const QString kDatenimport = QStringLiteral("Datenimport");

// Opens the XML-import window (an open one comes to the front) on one of its pages.
void OpenXMLImport(void (TfrmAtrXMLImport::*activate)())
{
    if (auto *form = GetMDIForm<TfrmAtrXMLImport>(nullptr))
        (form->*activate)();
}

TMenuEntry ImportEntry(const QString &caption, int order, const QString &windowClass, std::function<void()> execute,
                       const QKeySequence &shortcut = {})
{
    TMenuEntry entry;
    entry.Menu = mmExtras;
    entry.SubMenu = kDatenimport;
    entry.Caption = caption;
    entry.Order = order;
    entry.Available = [windowClass] { return ModuleRegistry().FindWindowClass(windowClass) != nullptr; };
    entry.Execute = std::move(execute);
    entry.Shortcut = shortcut;
    return entry;
}

} // namespace

void RegisterShopModule()
{
    TModuleRegistry &registry = ModuleRegistry();
    registry.RegisterWindowClass(TFormClass::Of<TfrmAtrXMLImport>());
    registry.RegisterWindowClass(TFormClass::Of<TfrmAtrXMLImpAuftrag>());
    const QString import = QStringLiteral("TfrmAtrXMLImport");
    registry.AddMenuEntry(ImportEntry(QStringLiteral("Aufträge/Bestellungen (Internet)"), 20, import,
                                      [] { OpenXMLImport(&TfrmAtrXMLImport::ActivateInternet); },
                                      QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_I)));
    registry.AddMenuEntry(ImportEntry(QStringLiteral("Aufträge/Bestellungen (Datei)"), 21, import,
                                      [] { OpenXMLImport(&TfrmAtrXMLImport::ActivateFiles); },
                                      QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A)));
    // Opened by its class name, as the imported-orders window of the take-over will be.
    const QString impAuftrag = QStringLiteral("TfrmAtrXMLImpAuftrag");
    registry.AddMenuEntry(ImportEntry(QStringLiteral("Importierte Aufträge"), 22, impAuftrag, [impAuftrag] {
        if (const TFormClass *cls = ModuleRegistry().FindWindowClass(impAuftrag))
            GetMDIForm(*cls, nullptr, 0, 0, false);
    }));
}
