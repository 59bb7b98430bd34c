#include "articles/articlesmodule.h"

#include "articles/artikelkinds.h"
#include "articles/formularpoolartikel.h"
#include "forms/moduleregistry.h"

void RegisterArticlesModule()
{
    TModuleRegistry &registry = ModuleRegistry();
    registry.AddNavigatorKindReader(ArtikelNavigatorKind);
    registry.AddDokumentRecordReader(ArtikelDokumentRecord);
    registry.RegisterFormPoolClass(QStringLiteral("TFPOArtikel"), TFPOArtikel::PoolID);
    // The places in the side bar and the menus are those of the main window's design.
    registry.AddSideBarWindows({{"Artikel", "TfrmArtikel", 40}, {"Artikelgruppen", "TfrmArtgrup", 50}});
    registry.AddMenuWindows(mmStammdaten, {{"Artikel", "TfrmArtikel", 20}});
}
