/*
 * Takes the marked rows of the shop's article list into the article master data, one after the
 * other, through a single article object. A linked article is opened and overwritten if the
 * options allow it; a new one is first posted under a free number, then filled and posted again,
 * and its opening stock is booked last. A failure within a row is logged and counted, a new
 * article is removed again, and the loop goes on. Articles, manufacturers and categories come from
 * the shop object's lists, which must be loaded before the run.
 */
#include "shop/artshopimport.h"

#include "base/exceptionname.h"
#include "base/verove.h"
#include "base/znbcd.h"
#include "db/sqlgenerator.h"
#include "db/vavoraror.h"
#include "model/articleerrors.h"
#include "model/artikelobj.h"
#include "model/btobj_articles.h"
#include "model/modelclock.h"
#include "model/prglib.h"
#include "posting/lagerbuchung.h"
#include "schema/btglobalsmod.h"
#include "shop/artshopexport.h"
#include "shop/baseshop.h"
#include "shop/imptextkuerzung.h"

#include <QDate>
#include <QDateTime>

namespace {

// The number of a new article: the shop's number, digits right-aligned; with
// a counter, the shop's number cut so that number and counter fit the column.
QString ImportArtikelnr(const QString &shopNr, int breite, int zaehler)
{
    // With a width of 10, "ABCDEFGHIJKL" and counter 12, the first 8 characters stay and the
    // result is "ABCDEFGH12".
    if (zaehler == 0)
        return NumRight(shopNr, breite);
    const QString anhang = QString::number(zaehler);
    return NumRight(shopNr.trimmed().left(breite - anhang.size()) + anhang, breite);
}

} // namespace

TArtShopImport::TArtShopImport(TBaseShop &shop) : FShop(shop) {}

void TArtShopImport::Log(const QString &zeile)
{
    if (OnLog)
        OnLog(zeile);
}

void TArtShopImport::Run(const QList<TShopImportZeile> &liste, const TArtShopImportOptionen &o)
{
    // The counters start afresh, but Abgebrochen is not reset here: a run cancelled beforehand
    // writes no article.
    Importiert = Aktualisiert = Fehler = 0;
    TZNObjHandle<TArtikel> artikel = TArtikel::GetObjHandle();
    artikel->AutoTransaction = artikel->AutoLock = artikel->AutoRefresh = true;
    artikel->VKNeuberechnen = 1;
    // A shop's names may be longer than the article's columns.
    ImpTexteKuerzen(*artikel, [this](const QString &warnung) { FGekuerzt << warnung; });
    try {
        // The number range is made ready before the first row: creating it
        // cannot happen inside the transaction of a new article.
        if (artikel->Artnrgenerator && !artikel->Artnrgenerator->Prepared())
            artikel->Artnrgenerator->PrepareGenerator();
        artikel->OpenEmpty();
        if (OnFortschritt)
            OnFortschritt(0, int(liste.size()));
        // The flag is tested between rows only, so a row is never left half done by a cancel.
        // Unmarked rows still advance the progress.
        for (int i = 0; i < liste.size() && !Abgebrochen; ++i) {
            if (liste[i].Markiert())
                Zeile(*artikel, liste[i], o);
            if (OnFortschritt)
                OnFortschritt(i + 1, int(liste.size()));
        }
    } catch (...) {
        // Failures of single articles are handled in Zeile; what arrives here ends the whole run.
        // The summary still tells what was written before.
        Zusammenfassung();
        throw;
    }
    Zusammenfassung();
}

void TArtShopImport::Zeile(TCustomArtikel &artikel, const TShopImportZeile &zeile, const TArtShopImportOptionen &o)
{
    // A row whose article is not in the shop's list is passed over without a log entry or a count.
    const TShopArtikel *shop = FShop.ArtikelList.FindId(zeile.SHOPID.toInt());
    if (!shop)
        return;
    const QString artikelnr = shop->Artikelnr.trimmed();
    // No linked article number means the article is created. A linked one is left alone unless
    // overwriting is chosen; it is logged but appears in none of the three counters.
    const bool neu = zeile.ARTIKELLFDNR == 0;
    if (!neu && !o.Ueberschreiben) {
        Log(QStringLiteral("Artikel %1 (%2) nicht übernommen").arg(shop->Bezeichnung, artikelnr));
        return;
    }
    // Stays 0 for a linked article and until NeuerArtikel has succeeded. The handler passes it to
    // VerwerfeNeuenArtikel, which deletes nothing for 0, so an existing article is never removed
    // after a failed update.
    qint64 neueLfdnr = 0;
    FGekuerzt.clear();
    try {
        if (neu) {
            NeuerArtikel(artikel, *shop);
            neueLfdnr = artikel.Get_LFDNR();
        } else {
            if (!artikel.OpenLfdnr(zeile.ARTIKELLFDNR))
                throw EMissingValue(QStringLiteral("Der verknüpfte Artikel %1 ist nicht mehr vorhanden.")
                                        .arg(zeile.ARTIKELLFDNR));
            artikel.Edit();
        }
        Schreibe(artikel, *shop, neu, o);
        artikel.Post();
        // The opening stock is booked once the article is written, so that a
        // refused article leaves no booking behind; nothing is booked for none.
        if (neu && o.NeuMitMenge && artikel.Get_BESTANDFUEHREN() && shop->Menge != 0)
            Eroeffnungsbestand(artikel, TBcd(shop->Menge));
    } catch (const std::exception &e) {
        // The pending edit is dropped first, because the same object is used again for the removal
        // and for the next row.
        artikel.Cancel();
        ++Fehler;
        Log(QStringLiteral("Fehler beim Import von Artikel %1 (%2): %3 - %4")
                .arg(shop->Bezeichnung, artikelnr, ExceptionClassName(e), QString::fromUtf8(e.what())));
        DGS().LogException(e, FShop.Get_XMLResult());
        VerwerfeNeuenArtikel(artikel, neueLfdnr);
        return;
    }
    if (neu) {
        ++Importiert;
        Log(QStringLiteral("Artikel %1 (%2) importiert").arg(shop->Bezeichnung, artikelnr));
    } else {
        ++Aktualisiert;
        Log(QStringLiteral("Artikel %1 (%2) aktualisiert").arg(shop->Bezeichnung, artikelnr));
    }
    // The notes on shortened texts were gathered while this row was written; they follow its
    // success line, and a failed row does not show them.
    for (const QString &warnung : std::as_const(FGekuerzt))
        Log(warnung);
}

void TArtShopImport::NeuerArtikel(TCustomArtikel &artikel, const TShopArtikel &shop)
{
    artikel.Insert();
    artikel.CopyNumberZero();
    // An article without a warehouse gets the main one; the opening stock is later booked to this
    // warehouse.
    if (artikel.Get_LAGERLFDNR() == 0)
        artikel.Set_LAGERLFDNR(int(BTGLager().Get_HauptlagerLfdnr()));
    // Without a shop number the article object assigns one itself, and no counter is needed.
    if (shop.Artikelnr.trimmed().isEmpty()) {
        artikel.WriteUniqueArtikelnr();
        return;
    }
    // The column's own width sets the limit. Counter 0 tries the plain shop number, then 1, 2 and
    // so on are appended until Post accepts one. Other database errors go to the caller at once.
    // With a width of 10 a counter has at most 9 digits, so at least one place remains for the
    // shop's number.
    const int breite = artikel.FieldByName(QStringLiteral("ARTIKELNR")).Size();
    for (int zaehler = 0;; ++zaehler) {
        artikel.Edit();
        artikel.Set_ARTIKELNR(ImportArtikelnr(shop.Artikelnr, breite, zaehler));
        try {
            artikel.Post();
        } catch (const EDatabaseError &e) {
            // A taken number gets the next counter; the counter alone fills the column at the end.
            if (IsUniqueViolationOf(e, QStringLiteral("ARTIKEL_UK")) && QString::number(zaehler + 1).size() < breite)
                continue;
            throw;
        }
        // Back into edit mode, since Schreibe fills the fields next and Zeile posts them.
        artikel.Edit();
        return;
    }
}

void TArtShopImport::Schreibe(TCustomArtikel &artikel, const TShopArtikel &shop, bool neu,
                              const TArtShopImportOptionen &o)
{
    artikel.Set_BEZEICHNUNG(shop.Bezeichnung);
    const QString texte[] = {shop.Text1, shop.Text2, shop.Text3, shop.Text4};
    // Only fields the shop really sent are written; for an overwritten article the others keep
    // their present value. The free fields and the EAN below follow the same rule.
    for (int nr = 1; nr <= 4; ++nr)
        if (shop.Carried(QStringLiteral("TEXT%1").arg(nr)))
            artikel.Set_TextFrom(nr, texte[nr - 1]);
    const QString freifelder[] = {shop.Freifeld1, shop.Freifeld2, shop.Freifeld3, shop.Freifeld4,
                                  shop.Freifeld5, shop.Freifeld6, shop.Freifeld7};
    for (int nr = 1; nr <= 7; ++nr)
        if (shop.Carried(QStringLiteral("Freifeld%1").arg(nr)))
            artikel.Set_Freifeld(nr, freifelder[nr - 1]);
    if (shop.Carried(QStringLiteral("EAN")))
        artikel.Set_EAN(shop.EAN);

    // The designation replaces an empty description only if BezText is set. The text fields chosen
    // for the description are written after TEXT1 to TEXT4 and so win over them.
    const QString beschreibung = shop.Text.isEmpty() && o.BezText ? shop.Bezeichnung : shop.Text;
    if (o.Textfeld != 0)
        artikel.Set_TextFrom(o.Textfeld, beschreibung);
    if (o.PlainTextfeld != 0)
        artikel.Set_TextFrom(o.PlainTextfeld, ShopPlainText(beschreibung));

    // The tax rate must be set before the prices, because the net prices of groups 2 to 4 are
    // calculated with the article's rate.
    artikel.SteuersatzChangeValue(shop.Steuersatz);
    if (o.Brutto)
        artikel.VK1BruttoChangeValue(shop.Preis, true);
    else
        artikel.VK1ChangeValue(shop.Preis, true);
    const TBcd preise[] = {shop.Preis2, shop.Preis3, shop.Preis4};
    const QDateTime jetzt = ModelNow();
    // Groups count from 2 and the array from 0, so group 2 reads preise[0], which is Preis2. Gross
    // prices are turned into net and rounded; net prices are taken as they are.
    for (int gruppe = 2; gruppe <= 4; ++gruppe) {
        if (!shop.Carried(QStringLiteral("PREIS%1").arg(gruppe)))
            continue;
        const TBcd &preis = preise[gruppe - 2];
        artikel.VKChangeValue(gruppe, o.Brutto ? MyRoundPreis(Netto(preis, artikel.Get_STEUERSATZ(), jetzt)) : preis);
    }
    // Called after the shop's own free fields, so a field chosen in the wizard replaces what the
    // shop sent for it.
    Freifelder(artikel, shop, o);
    artikel.GewichtChangeValue(shop.Gewicht);

    if (neu && o.NeuMitMenge)
        artikel.Set_BCD_BESTAND(TBcd(shop.Menge));
    if (o.MitBildern) {
        artikel.Set_BILD(shop.ImageData);
        // An existing display value is kept; only 0 is replaced.
        if (artikel.Get_BILDANZEIGE() == 0)
            artikel.Set_BILDANZEIGE(100);
    }
    if (o.ShopArtikelSetzen)
        artikel.Set_SHOPARTIKEL(true);
    // The link is the slot followed by the shop's ID as text: slot 2 and ID 57 give "257". It is
    // also written on an update.
    artikel.Set_SHOPID(QString::number(o.Slot) + QString::number(shop.ID));
}

// In this order: a later choice of the same free field wins.
void TArtShopImport::Freifelder(TCustomArtikel &artikel, const TShopArtikel &shop, const TArtShopImportOptionen &o)
{
    if (o.FFHersteller != 0) {
        // An unknown manufacturer empties the field, whereas an unknown category further down
        // leaves the field as it was.
        const TShopHersteller *hersteller = FShop.HerstellerList.FindId(shop.HerstellerID);
        artikel.Set_Freifeld(o.FFHersteller, hersteller ? hersteller->Name : QString());
    }
    if (o.FFHerstellerID != 0)
        artikel.Set_Freifeld(o.FFHerstellerID, QString::number(shop.HerstellerID));
    if (o.FFBildDatei != 0)
        artikel.Set_Freifeld(o.FFBildDatei, shop.Bilddatei);
    if (o.FFKategorie != 0)
        if (const TShopKategorie *kategorie = FShop.KategorieList.FindId(shop.KategorieID))
            artikel.Set_Freifeld(o.FFKategorie, kategorie->Name);
}

// Needs the posted article, whose number and warehouse go into the booking. An exception goes back
// to Zeile, which then removes the new article.
void TArtShopImport::Eroeffnungsbestand(TCustomArtikel &artikel, const TBcd &menge)
{
    TLagerbuchung lager(artikel);
    TArtbuchZeile zeile;
    zeile.ArtikelLfdnr = artikel.Get_LFDNR();
    zeile.Buchungsart = QStringLiteral("Inv");
    zeile.Buchungsdatum = ModelToday();
    // A new article starts from nothing, so movement, new stock and new warehouse stock are the
    // same: a quantity of 12 gives 12 in all three.
    zeile.Bewegung = menge;
    zeile.BestandNeu = menge;
    zeile.BestandLagerNeu = menge;
    zeile.EKPreis = artikel.Get_BCD_EKPREIS();
    zeile.LagerLfdnr = artikel.Get_LAGERLFDNR();
    lager.Buchen(zeile);
    lager.SetLagerBestand(menge, zeile.ArtikelLfdnr, zeile.LagerLfdnr);
}

// A new article whose values were refused was posted with its number
// already: it goes again, so that the failed import leaves nothing behind.
void TArtShopImport::VerwerfeNeuenArtikel(TCustomArtikel &artikel, qint64 lfdnr)
{
    if (lfdnr == 0)
        return;
    // A failed removal is only logged, so that it does not end the run for the remaining rows.
    try {
        if (artikel.OpenLfdnr(lfdnr))
            artikel.Delete();
    } catch (const std::exception &e) {
        DGS().LogException(e, QStringLiteral("TArtShopImport.VerwerfeNeuenArtikel"));
    }
}

void TArtShopImport::Zusammenfassung()
{
    Log(Abgebrochen ? QStringLiteral("Import abgebrochen!") : QStringLiteral("Import abgeschlossen"));
    Log(QStringLiteral("%1 Artikel in den Stammdaten eingetragen\r\n%2 Artikel in den Stammdaten aktualisiert")
            .arg(ShopAnzahl(Importiert), ShopAnzahl(Aktualisiert)));
    // The line on failures appears only if there were any; skipped articles are not part of it.
    if (Fehler > 0)
        Log(QStringLiteral("%1 Artikel konnten wegen Fehlern nicht angelegt werden").arg(ShopAnzahl(Fehler)));
}
