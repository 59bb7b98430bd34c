// The pages of the options dialog that this folder builds, by their index.

#include "options/einstallgemein1.h"
#include "options/einstallgemein3.h"
#include "options/einstdokumente.h"
#include "options/einstdruckatrbst.h"
#include "options/einstdruckemail.h"
#include "options/einstdruckformular.h"
#include "options/einstreparatur.h"
#include "options/einststamm.h"
#include "options/einstatr.h"
#include "options/einstbanking.h"
#include "options/einstbranreden.h"
#include "options/einstexport.h"
#include "options/einstfibu.h"
#include "options/einstshopimport.h"
#include "options/einststeuersatz.h"
#include "options/einstsystem.h"
#include "options/einsttelefon.h"

namespace Options {

// Ties the index of each options page to a function that takes the dialog and returns the finished
// TEinstPage. No page is created by this function itself; it only hands the builders to
// RegisterEinstPage. Other code finds pages by these same indices, through Dialog.Page and
// Dialog.ShowSheet, so index and builder have to stay a matching pair.
void RegisterBuiltEinstPages()
{
    RegisterEinstPage(tsFirma, MakeEinstFirma);
    RegisterEinstPage(tsAllgemein1, MakeEinstAllgemein1);
    RegisterEinstPage(tsAllgemein2, MakeEinstAllgemein2);
    RegisterEinstPage(tsAllgemein3, MakeEinstAllgemein3);
    RegisterEinstPage(tsAdressen1, MakeEinstAdressen1);
    RegisterEinstPage(tsAdressen2, MakeEinstAdressen2);
    RegisterEinstPage(tsKunden1, MakeEinstKunden1);
    RegisterEinstPage(tsKunden2, MakeEinstKunden2);
    RegisterEinstPage(tsLieferanten1, MakeEinstLieferanten1);
    RegisterEinstPage(tsLieferanten2, MakeEinstLieferanten2);
    RegisterEinstPage(tsMitarbeiter, MakeEinstMitarbeiter);
    RegisterEinstPage(tsArtikel1, MakeEinstArtikel1);
    RegisterEinstPage(tsArtikel2, MakeEinstArtikel2);
    RegisterEinstPage(tsDruckFormular, MakeEinstDruckformular);
    // The link for logo and sender on the company page, built in MakeEinstFirma, jumps to this
    // index.
    RegisterEinstPage(tsDruckAtrBst, MakeEinstDruckAtrBst);
    RegisterEinstPage(tsDruckEMail, MakeEinstDruckEMail);
    RegisterEinstPage(tsDokumentenverwaltung, MakeEinstDokumente);
    RegisterEinstPage(tsReparatur, MakeEinstReparatur);
    RegisterEinstPage(tsSteuersatz, MakeEinstSteuersatz);
    RegisterEinstPage(tsAtrNummernkreise, MakeAtrNummernkreise);
    RegisterEinstPage(tsAtrTessaro, MakeAtrTessaro);
    RegisterEinstPage(tsAtrSernr, MakeAtrSernr);
    RegisterEinstPage(tsAtrAnzeige, MakeAtrAnzeige);
    RegisterEinstPage(tsAtrEinst1, MakeAtrEinst1);
    RegisterEinstPage(tsAtrEinst2, MakeAtrEinst2);
    RegisterEinstPage(tsBstNummernkreise, MakeBstNummernkreise);
    RegisterEinstPage(tsBstTessaro, MakeBstTessaro);
    RegisterEinstPage(tsBstSernr, MakeBstSernr);
    RegisterEinstPage(tsBstAnzeige, MakeBstAnzeige);
    RegisterEinstPage(tsBstEinst1, MakeBstEinst1);
    RegisterEinstPage(tsBstEinst2, MakeBstEinst2);
    RegisterEinstPage(tsAtrXMLImpAllgemein, MakeEinstShopimport);
    // MakeEinstImportDefinitionen casts the page at this index to TEinstWebshops to read the shop
    // names. With a builder of another class here the cast would give null and the names would
    // come out empty.
    RegisterEinstPage(tsWebshops, MakeEinstWebshops);
    // TEinstWebshops casts the page at this index to TEinstDefinitionen before it selects a shop's
    // definition. A page of another class would still be shown, but without that selection.
    RegisterEinstPage(tsAtrImportDefinitionen, MakeEinstImportDefinitionen);
    RegisterEinstPage(tsAtrExport, MakeEinstAtrExport);
    RegisterEinstPage(tsAtrExportDefinitionen, MakeEinstAtrExportDefinitionen);
    RegisterEinstPage(tsBstExport, MakeEinstBstExport);
    RegisterEinstPage(tsFibu, MakeEinstFibu);
    RegisterEinstPage(tsBanking, MakeEinstBanking);
    RegisterEinstPage(tsTelefon, MakeEinstTelefon);
    // The last three pages are put together on the spot: the lambda creates the page and pairs it
    // with its own load/save member. It captures nothing and takes the dialog as its argument, so
    // it does not depend on anything local to this call.
    RegisterEinstPage(tsSysEinst1, [](TfrmEinstellungen &dialog) {
        auto *page = new TEinstSysEinst1(dialog);
        return MakeEinstPage(page, &TEinstSysEinst1::LSSysEinst1);
    });
    RegisterEinstPage(tsSysEinst2, [](TfrmEinstellungen &dialog) {
        auto *page = new TEinstSysEinst2(dialog);
        return MakeEinstPage(page, &TEinstSysEinst2::LSSysEinst2);
    });
    RegisterEinstPage(tsFont, [](TfrmEinstellungen &dialog) {
        auto *page = new TEinstFont(dialog);
        return MakeEinstPage(page, &TEinstFont::LSFont);
    });
}

} // namespace Options
