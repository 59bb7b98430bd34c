#pragma once
// The pages of the options dialog (einstellungenfrm.h): their fixed indices,
// their tree entries, help contexts and rights, and the table of the pages
// that are built. An index is a page's position in the page set: the routine
// table, the loaded flags and the remembered page ("EinstKartei") use it, and
// OK saves the pages in its order.
//
// A page is registered by its index with a factory that makes its widget
// and its routine (TLSMethode) for a dialog; an entry whose page is not
// registered is left out of the tree. The pages of this folder register
// themselves; a test registers stand-ins and restores the table afterwards.
//
//   RegisterEinstPage(tsFirma, [](TfrmEinstellungen &dialog) {
//       auto *page = new TEinstSeiteFirma(&dialog);
//       return TEinstPage{page, [page](bool load) { page->LSFirma(load); }};
//   });

#include <QList>
#include <QString>
#include <functional>

class QWidget;
class TfrmEinstellungen;

namespace Options {

enum TEinstSeitenIndex {
    tsFirma, tsAllgemein1, tsAllgemein2, tsAllgemein3, tsAdressen1, tsAdressen2, tsKunden1, tsKunden2,
    tsLieferanten1, tsLieferanten2, tsMitarbeiter, tsArtikel1, tsArtikel2, tsAtrNummernkreise, tsAtrTessaro,
    tsAtrSernr, tsAtrAnzeige, tsAtrEinst1, tsAtrEinst2, tsAtrXMLImpAllgemein, tsAtrImportDefinitionen,
    tsAtrExport, tsAtrExportDefinitionen, tsBstNummernkreise, tsBstTessaro, tsBstSernr, tsBstAnzeige,
    tsBstEinst1, tsBstEinst2, tsBstExport, tsAufgaben, tsFibu, tsBanking, tsTelefon, tsKlickTel,
    tsDruckFormular, tsDruckAtrBst, tsDruckEMail, tsDokumentenverwaltung, tsWebshops, tsSysEinst1,
    tsSysEinst2, tsFont, tsLeer, tsSteuersatz, tsReparatur,
    EinstSeitenAnzahl
};

// A page routine: Load true fills the page's controls from the stores,
// false writes them back (the page contract of the dialog).
using TLSMethode = std::function<void(bool load)>;

struct TEinstPage {
    QWidget *Widget = nullptr;
    TLSMethode Routine;
    // Run each time before the page is shown, after the pages it depends on
    // were loaded (captions taken from them).
    std::function<void()> BeforeShow;
};
using TEinstPageFactory = std::function<TEinstPage(TfrmEinstellungen &dialog)>;

// The factory of the page; empty while none is registered.
const TEinstPageFactory &EinstPageFactory(int index);
void RegisterEinstPage(int index, const TEinstPageFactory &factory);
// Back to the pages this folder builds.
void ResetEinstPages();

// What the tree shows of a page.
struct TEinstSeiteInfo {
    int Index;
    const char *Group; // UTF-8; null: a top-level entry
    const char *Entry; // UTF-8
    int HelpContext;   // 0: none (the dialog then shows 9200)
    int Right;         // 0: none
};
// The tree entries top to bottom, group entries before their children
// (tsAufgaben, tsKlickTel and tsLeer have none).
const QList<TEinstSeiteInfo> &EinstTree();
// The entry of the page; a null Entry for the pages without one.
TEinstSeiteInfo EinstSeiteInfo(int index);
// The page that must be loaded before the page is shown; -1: none.
int EinstDependency(int index);

} // namespace Options
