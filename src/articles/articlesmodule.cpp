#include "articles/articlesmodule.h"

#include "articles/artbuchfrm.h"
#include "articles/artgrupeditfrm.h"
#include "articles/artgrupfibueditfrm.h"
#include "articles/artgrupfrm.h"
#include "articles/artikelpreiseeditfrm.h"
#include "articles/artikelpreisefrm.h"
#include "articles/artstlsteditfrm.h"
#include "articles/artstlstfrm.h"
#include "articles/artbuchneufrm.h"
#include "articles/arteanfrm.h"
#include "articles/arteangenfrm.h"
#include "articles/artikelkopierenfrm.h"
#include "articles/artinventuraddartikelfrm.h"
#include "articles/artinventurfrm.h"
#include "articles/artpreiscalcglobalfrm.h"
#include "articles/artikelfrm.h"
#include "articles/artikelkinds.h"
#include "articles/artkundruckfrm.h"
#include "articles/artkunfrm.h"
#include "articles/artsernreditfrm.h"
#include "articles/artsernrfrm.h"
#include "articles/artsernrgenfrm.h"
#include "articles/lagerbestandfrm.h"
#include "articles/lagerfrm.h"
#include "articles/druckenartikel.h"
#include "articles/formularpoolartikel.h"
#include "forms/moduleregistry.h"
#include "forms/newrecordentry.h"
#include "forms/moduleservices.h"
#include "posting/lagerbestand.h"

namespace {

// The serial-number generator for the posting and the other subjects, and
// the repair of stock rows without store that the sibling programs ask for.
void RegisterLagerDienste(TModuleRegistry &registry)
{
    registry.RegisterWindowClass(TFormClass::Of<TfrmArtsernrgen>());
    registry.RegisterService(ServiceArtsernrgen, [](const QVariantMap &arguments) -> QVariant {
        QStringList nummern;
        if (!TfrmArtsernrgen::ShowDialog(TArtsernrgenAuftrag::FromMap(arguments), nummern))
            return {};
        return nummern;
    });
    registry.RegisterRemoteHandler(bcRepairLagerNULL, [](const TRemoteCall &) {
        RepairLagerNULL();
        return qint64(0);
    });
}

// The stock windows the article window opens by their class names: the
// bookings and the booking dialog, the stores and the stock per store, the
// serial numbers of an article and the dialog of one, the stock-taking
// and its take-over wizard.
void RegisterLagerFenster(TModuleRegistry &registry)
{
    registry.RegisterWindowClass(TFormClass::Of<TfrmArtbuch>());
    registry.RegisterWindowClass(TFormClass::Of<TfrmArtbuchneu>());
    registry.RegisterWindowClass(TFormClass::Of<TfrmLager>());
    registry.RegisterWindowClass(TFormClass::Of<TfrmLageredit>());
    registry.RegisterWindowClass(TFormClass::Of<TfrmLagerBestand>());
    registry.RegisterWindowClass(TFormClass::Of<TfrmArtsernr>());
    registry.RegisterWindowClass(TFormClass::Of<TfrmArtsernrEdit>());
    registry.RegisterWindowClass(TFormClass::Of<TfrmArtKun>());
    registry.RegisterWindowClass(TFormClass::Of<TfrmArtLfr>());
    registry.RegisterWindowClass(TFormClass::Of<TfrmArtKunDruck>());
    registry.RegisterWindowClass(TFormClass::Of<TfrmArtLfrDruck>());
    registry.RegisterWindowClass(TFormClass::Of<TfrmArtInventur>());
    registry.RegisterWindowClass(TFormClass::Of<TfrmArtInventurAddArtikel>());
}

// The article window and what other windows ask of it.
void RegisterArtikelFenster(TModuleRegistry &registry)
{
    registry.RegisterWindowClass(TFormClass::Of<TfrmArtikel>());
    registry.RegisterService(ServiceArtikelSuchen, [](const QVariantMap &arguments) -> QVariant {
        auto *caller = qobject_cast<TfrmZNBaseMDI *>(arguments.value(ArgCaller).value<QObject *>());
        auto *fenster = GetMDIForm<TfrmArtikel>(caller);
        if (!fenster)
            return false;
        fenster->SearchArtikel(arguments.value(ArgNummer).toString(), arguments.value(ArgBezeichnung).toString());
        if (caller)
            fenster->Auswahl(caller);
        return true;
    });
    registry.RegisterService(ServiceNeuerArtikel, [](const QVariantMap &arguments) -> QVariant {
        auto *fenster = GetMDIForm<TfrmArtikel>(nullptr);
        if (fenster)
            fenster->NewArtikel(arguments.value(ArgNummer).toString());
        return fenster != nullptr;
    });
}

// The groups, part lists and special prices the article window opens by
// their class names, with their dialogs.
void RegisterArtikelNebenfenster(TModuleRegistry &registry)
{
    registry.RegisterWindowClass(TFormClass::Of<TfrmArtgrup>());
    registry.RegisterWindowClass(TFormClass::Of<TfrmArtgrupedit>());
    registry.RegisterWindowClass(TFormClass::Of<TfrmArtgrupFibuedit>());
    registry.RegisterWindowClass(TFormClass::Of<TfrmArtstlst>());
    registry.RegisterWindowClass(TFormClass::Of<TfrmArtStLstEdit>());
    registry.RegisterWindowClass(TFormClass::Of<TfrmArtikelpreise>());
    registry.RegisterWindowClass(TFormClass::Of<TfrmArtikelpreiseEdit>());
}

// The dialogs around the article card: the global price recalculation, the
// copy of an article and its further EAN codes with their entry.
void RegisterArtikelDialoge(TModuleRegistry &registry)
{
    registry.RegisterWindowClass(TFormClass::Of<TfrmArtpreisCalcGlobal>());
    registry.RegisterWindowClass(TFormClass::Of<TfrmArtikelKopieren>());
    registry.RegisterWindowClass(TFormClass::Of<TfrmArtEAN>());
    registry.RegisterWindowClass(TFormClass::Of<TfrmArtEANGen>());
}

} // namespace

void RegisterArticlesModule()
{
    TModuleRegistry &registry = ModuleRegistry();
    registry.AddNavigatorKindReader(ArtikelNavigatorKind);
    registry.AddDokumentRecordReader(ArtikelDokumentRecord);
    registry.RegisterFormPoolClass(QStringLiteral("TFPOArtikel"), TFPOArtikel::PoolID);
    // The places in the side bar and the menus are those of the main window's design.
    registry.AddSideBarWindows({{"Artikel", "TfrmArtikel", 40}, {"Artikelgruppen", "TfrmArtgrup", 50}});
    registry.AddMenuWindows(mmStammdaten, {{"Artikel", "TfrmArtikel", 20}});
    registry.AddMenuEntry(NewRecordEntry("Neuen Artikel anlegen", "TfrmArtikel", 4));
    RegisterLagerDienste(registry);
    RegisterLagerFenster(registry);
    RegisterArtikelFenster(registry);
    RegisterArtikelNebenfenster(registry);
    RegisterArtikelDialoge(registry);
    RegisterArtikelDrucken();
}
