/*
 * Registers the shop windows and their menu entries with the module registry. RegisterShopModule
 * fills the registry, and the lambdas stored in the entries do the work later, when an entry is
 * chosen: they fetch or open the window through GetMDIForm and then put it on the wanted page or
 * into import or export mode. For an export, the article list that is active at that moment
 * supplies the filter.
 */
#include "shop/shopmodule.h"

#include "forms/moduleregistry.h"
#include "forms/znmainrefs.h"
#include "shop/artshopexportfrm.h"
#include "shop/atrxmlimpauftragfrm.h"
#include "shop/atrxmlimportfrm.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

const QString kDatenimport = QStringLiteral("Datenimport");

// Opens the XML-import window (an open one comes to the front) on one of its pages.
void OpenXMLImport(void (TfrmAtrXMLImport::*activate)())
{
    // The page is chosen by a pointer to member, so one function serves both entries; nothing
    // happens when no form comes back.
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
    // Captures the class name by value because the lambda outlives the parameter, and looks it up
    // at each call, so the answer follows the registry as it is then.
    entry.Available = [windowClass] { return ModuleRegistry().FindWindowClass(windowClass) != nullptr; };
    entry.Execute = std::move(execute);
    entry.Shortcut = shortcut;
    return entry;
}

constexpr int kRightShopImport = 63; // "Artikelimport (os-/xtCommerce-Shop)"
constexpr int kRightShopExport = 64; // "Artikelexport (os-/xtCommerce-Shop)"

// The article object of the article window when that is the active list
// window (the MDI area's current one, which it stays while another program
// has the focus).
const TZNDBObject *ActiveArtikelObject()
{
    // QApplication::activeWindow is null while another program has the focus, so it is just the
    // fallback when there is no current subwindow.
    QWidget *aktiv = QApplication::activeWindow();
    if (const QMdiArea *area = MainWindowRefs().MdiArea; area && area->currentSubWindow())
        aktiv = area->currentSubWindow()->widget();
    const auto *form = qobject_cast<const TfrmZNBaseMDI *>(aktiv);
    const TFormClass *artikel = ModuleRegistry().FindWindowClass(QStringLiteral("TfrmArtikel"));
    // Matched by the registered class name, so no include of the article window is needed; an
    // unregistered class gives nullptr.
    if (!form || !artikel || form->ClassName() != artikel->Name)
        return nullptr;
    return form->ActiveZNDBObj;
}

void OpenShopExchange(bool export_)
{
    // Read before GetMDIForm, because the wizard comes to the front there and the article window
    // would no longer be the active one.
    const TZNDBObject *artikel = export_ ? ActiveArtikelObject() : nullptr;
    auto *form = GetMDIForm<TfrmArtShopExport>(nullptr);
    if (!form)
        return;
    if (!export_) {
        form->InitImport();
        return;
    }
    // Export mode is set up first and the filter is copied afterwards; without an active article
    // window the wizard keeps what InitExport set.
    form->InitExport();
    if (artikel)
        form->CopyArtikelFilter(*artikel);
}

TMenuEntry ShopExchangeEntry(const QString &subMenu, const QString &caption, int order, int right, bool export_)
{
    TMenuEntry entry = ImportEntry(caption, order, QStringLiteral("TfrmArtShopExport"), [export_] { OpenShopExchange(export_); });
    // ImportEntry has put the entry under Datenimport; this overwrites it, as the export belongs
    // under Datenexport.
    entry.SubMenu = subMenu;
    entry.RightIdent = right;
    return entry;
}

} // namespace

void RegisterShopModule()
{
    TModuleRegistry &registry = ModuleRegistry();
    registry.RegisterWindowClass(TFormClass::Of<TfrmAtrXMLImport>());
    registry.RegisterWindowClass(TFormClass::Of<TfrmAtrXMLImpAuftrag>());
    registry.RegisterWindowClass(TFormClass::Of<TfrmArtShopExport>());
    registry.AddMenuEntry(ShopExchangeEntry(kDatenimport, QStringLiteral("Artikelimport (os-/xtCommerce-Shop)"), 18,
                                            kRightShopImport, false));
    registry.AddMenuEntry(ShopExchangeEntry(QStringLiteral("Datenexport"), QStringLiteral("Artikelexport (os-/xtCommerce-Shop)"),
                                            31, kRightShopExport, true));
    const QString import = QStringLiteral("TfrmAtrXMLImport");
    TMenuEntry internet = ImportEntry(QStringLiteral("Aufträge/Bestellungen (Internet)"), 20, import,
                                      [] { OpenXMLImport(&TfrmAtrXMLImport::ActivateInternet); },
                                      QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_I));
    internet.SeparatorBefore = true;
    registry.AddMenuEntry(internet);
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
