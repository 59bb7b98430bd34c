// The main window's "A&ktionen" menu: a new customer, supplier,
// representative or article, each made in its own list window - opened or
// brought to the front through the window factory, which checks its right -
// by that window's own toolbar action for a new record. The modules' new
// documents follow in their submenus.

#include "mainwindow/mainfrm.h"

#include "forms/moduleregistry.h"
#include "forms/znbasemdifrm.h"

#include <QAction>
#include <QMenu>

namespace {

struct TNeuAktion {
    const char *Caption;
    const char *Name;
    const char *WindowClass;
};

constexpr TNeuAktion kNeuAktionen[] = {
    {"Neuen Kunden anlegen", "actAktNeuKun", "TfrmKunden"},
    {"Neuen Lieferanten anlegen", "actAktNeuLfr", "TfrmLieferanten"},
    {"Neuen Vertreter anlegen", "actAktNeuVertr", "TfrmMitarbeiter"},
    {"Neuen Artikel anlegen", "actAktNeuArt", "TfrmArtikel"},
};

// The window of the class, opened or brought to the front, makes a new record.
void NeuerDatensatzIm(const QString &windowClass)
{
    const TFormClass *cls = ModuleRegistry().FindWindowClass(windowClass);
    if (!cls)
        return;
    auto *window = qobject_cast<TfrmZNBaseMDI *>(GetMDIForm(*cls, nullptr, 0, 0, false));
    if (window && window->actTBNew && window->actTBNew->isEnabled())
        window->actTBNew->trigger();
}

} // namespace

void TfrmMain::CreateAktionenMenu()
{
    MainMenuAktionen = AddMainMenu(QStringLiteral("A&ktionen"), mmAktionen);
    for (const TNeuAktion &neu : kNeuAktionen) {
        const QString windowClass = QLatin1String(neu.WindowClass);
        QAction *action = AddMainAction(MainMenuAktionen, QString::fromUtf8(neu.Caption), neu.Name,
                                        [windowClass] { NeuerDatensatzIm(windowClass); });
        // Offered once the window is part of the program.
        action->setVisible(ModuleRegistry().FindWindowClass(windowClass) != nullptr);
    }
    AddRegisteredEntries(MainMenuAktionen, mmAktionen);
}
