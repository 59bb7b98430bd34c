/*
 * Sends the articles chosen by the options to a shop, one by one, and notes new shop keys in the
 * articles. Run gathers the ids, opens each article and gives it to ExportiereArtikel, which
 * copies it into a TShopArtikel, has FShop write it and turns the result code into counters, log
 * lines and a write-back. The counters start at 0 with each Run; OnLog and OnFortschritt may be
 * unset. Abgebrochen is looked at before each article.
 */
#include "shop/artshopexport.h"

#include "base/znbcd.h"
#include "base/zdintlist.h"
#include "db/prgdata.h"
#include "model/artikelobj.h"
#include "model/btobj_articles.h"
#include "model/modelclock.h"
#include "model/prglib.h"
#include "schema/boundstatement.h"
#include "shop/artshopkategorien.h"
#include "shop/oscscriptshop.h"

#include <QDateTime>
#include <QLocale>
#include <memory>

namespace {

// Each choice adds to the filter InitFilter sets up. An unknown Datenmenge, or F without
// FilterArtikel, leaves just that initial filter.
void SetzeExportFilter(TCustomArtikel &artikel, const TArtShopExportOptionen &o)
{
    artikel.InitFilter();
    if (o.Datenmenge == QLatin1String("M")) {
        artikel.Set_FltMark(1);
    } else if (o.Datenmenge == QLatin1String("S")) {
        artikel.Set_FltShopArtikel(1);
    } else if (o.Datenmenge == QLatin1String("E")) {
        artikel.Set_Filterart(1);
        artikel.Set_FltShopID(QString::number(o.Slot));
    } else if (o.Datenmenge == QLatin1String("F") && o.FilterArtikel) {
        artikel.CopyFilter(*o.FilterArtikel);
    }
}

// The shop's key of the article when it is linked to this slot, else 0.
qint32 ShopKeyFuerSlot(const QString &shopId, int slot)
{
    // A link is the slot followed by the shop's key: for slot 3, 3120 gives 120, while 4120, an
    // empty link or 3x give 0.
    if (!shopId.startsWith(QString::number(slot)))
        return 0;
    bool ok = false;
    const qint32 key = shopId.mid(1).toInt(&ok);
    return ok ? key : 0;
}

// Net prices pass as they are. Gross ones are rounded; the first comes ready from the article, the
// other three are computed from their net price and the tax rate.
void SetzePreise(TShopArtikel &ziel, const TCustomArtikel &artikel, bool brutto)
{
    if (!brutto) {
        ziel.Preis = artikel.Get_BCD_VK1();
        ziel.Preis2 = artikel.Get_BCD_VK2();
        ziel.Preis3 = artikel.Get_BCD_VK3();
        ziel.Preis4 = artikel.Get_BCD_VK4();
        return;
    }
    const QString steuersatz = artikel.Get_STEUERSATZ();
    // One moment for all three, so that they are worked out for the same date even if a tax change
    // falls in between.
    const QDateTime jetzt = ModelNow();
    ziel.Preis = MyRoundPreis(artikel.Get_BCD_VK1BRUTTO());
    ziel.Preis2 = MyRoundPreis(Brutto(artikel.Get_BCD_VK2(), steuersatz, jetzt));
    ziel.Preis3 = MyRoundPreis(Brutto(artikel.Get_BCD_VK3(), steuersatz, jetzt));
    ziel.Preis4 = MyRoundPreis(Brutto(artikel.Get_BCD_VK4(), steuersatz, jetzt));
}

} // namespace

QString ShopAnzahl(qint64 anzahl)
{
    // Groups thousands the German way: 12345 becomes 12.345.
    return QLocale(QLocale::German, QLocale::Germany).toString(anzahl);
}

TArtShopExport::TArtShopExport(TBaseShop &shop) : FShop(shop) {}

void TArtShopExport::Log(const QString &zeile)
{
    if (OnLog)
        OnLog(zeile);
}

QByteArray TArtShopExport::GruppenBild(qint64 gruppeLfdnr) const
{
    return TBoundStatement(*PrgData().Provider, QStringLiteral("select BILD from ARTGRUP where LFDNR=:LFDNR"))
        .Value({{QStringLiteral("LFDNR"), gruppeLfdnr}})
        .toByteArray();
}

void TArtShopExport::Run(const TArtShopExportOptionen &o)
{
    Neu = Aktualisiert = Fehler = 0;
    TZNObjHandle<TArtikel> artikel = TArtikel::GetObjHandle();
    artikel->AutoTransaction = artikel->AutoLock = artikel->AutoRefresh = true;
    artikel->VKNeuberechnen = 1;
    try {
        std::unique_ptr<TShopGruppenKategorien> kategorien;
        if (o.GruppeAlsKategorie)
            kategorien = std::make_unique<TShopGruppenKategorien>(FShop, *PrgData().Provider, o.GruppenPfad);
        SetzeExportFilter(*artikel, o);
        TzdIntegerList liste;
        // The ids are fixed before the loop because ExportiereArtikel writes SHOPID and
        // SHOPARTIKEL, which the filter may select by. Their count also gives the total for the
        // progress.
        artikel->GetLfdnrList(liste);
        const int anzahl = int(liste.GetCount());
        if (OnFortschritt)
            OnFortschritt(0, anzahl);
        for (int i = 0; i < anzahl && !Abgebrochen; ++i) {
            if (artikel->OpenLfdnr(liste.Items()[size_t(i)]))
                ExportiereArtikel(*artikel, o, kategorien.get());
            if (OnFortschritt)
                OnFortschritt(i + 1, anzahl);
        }
    } catch (...) {
        // Reports the counts reached so far before the error goes on to the caller, since articles
        // already written to the shop are not taken back here.
        Zusammenfassung();
        throw;
    }
    Zusammenfassung();
    artikel->Close();
}

void TArtShopExport::ExportiereArtikel(TCustomArtikel &artikel, const TArtShopExportOptionen &o,
                                       TShopGruppenKategorien *kategorien)
{
    const QString artikelnr = artikel.Get_ARTIKELNR().trimmed();
    // Passive articles and the number 0 are left out silently, with neither a log line nor a
    // count.
    if (artikelnr == QLatin1String("0") || artikel.Get_PASSIVERARTIKEL())
        return;
    TShopArtikel ziel;
    const qint64 gruppe = artikel.Get_GRUPPELFDNR();
    ziel.KategorieID = kategorien && gruppe != 0 ? kategorien->Kategorie(gruppe, artikel.Get_GRUPPE()) : o.Kategorie;
    ziel.HerstellerID = ShopHerstellerID(FShop, artikel.Get_Freifeld(o.FFHersteller));
    ziel.ID = ShopKeyFuerSlot(artikel.Get_SHOPID(), o.Slot);
    ziel.Artikelnr = artikelnr;
    ziel.Bezeichnung = artikel.Get_BEZEICHNUNG();
    ziel.Text = artikel.Get_TextFrom(o.Textfeld);
    ziel.Text1 = artikel.Get_TEXT();
    ziel.Text2 = artikel.Get_TEXT2();
    ziel.Text3 = artikel.Get_TEXT3();
    ziel.Text4 = artikel.Get_TEXT4();
    QString *freifelder[] = {&ziel.Freifeld1, &ziel.Freifeld2, &ziel.Freifeld3, &ziel.Freifeld4,
                             &ziel.Freifeld5, &ziel.Freifeld6, &ziel.Freifeld7};
    for (int nr = 1; nr <= 7; ++nr)
        *freifelder[nr - 1] = artikel.Get_Freifeld(nr);
    ziel.EAN = artikel.Get_EAN();
    ziel.Gewicht = artikel.Get_BCD_GEWICHT();
    SetzePreise(ziel, artikel, o.Brutto);
    // Whole pieces only: a stock of 7.9 goes out as 7.
    ziel.Menge = artikel.Get_BCD_BESTAND().Trunc().ToInt64();
    ziel.Steuersatz = artikel.Get_STEUERSATZ().trimmed();
    ziel.Status = 1;
    // The article's own picture wins; the group's is taken only when BILD is null, KategorieBild
    // is set and the article has a group.
    if (o.MitBildern) {
        if (const TField &bild = artikel.FieldByName(QStringLiteral("BILD")); !bild.IsNull())
            ziel.ImageFromBlob(&bild);
        else if (o.KategorieBild && gruppe != 0)
            ziel.ImageFromString(GruppenBild(gruppe));
    }

    const QString bezeichnung = artikel.Get_BEZEICHNUNG();
    const int ergebnis = FShop.WriteArtikel(ziel, o.ExportModus);
    switch (ergebnis) {
    case swrNone:
        Log(QStringLiteral("Artikel %1 (%2) nicht übernommen, da schon vorhanden").arg(bezeichnung, artikelnr));
        break;
    case swrUpdated:
        ++Aktualisiert;
        Log(QStringLiteral("Artikel %1 (%2) im Shop aktualisiert").arg(bezeichnung, artikelnr));
        break;
    case swrInserted:
        ++Neu;
        Log(QStringLiteral("Artikel %1 (%2) in den Shop exportiert").arg(bezeichnung, artikelnr));
        break;
    default:
        ++Fehler;
        Log(QStringLiteral("Fehler beim Export von Artikel %1 (%2):\r\n%3\r\n").arg(bezeichnung, artikelnr, FShop.LastError));
        // Leaves before the write-back, so a failed article keeps its link and flag unchanged.
        return;
    }
    if (ziel.BildErgebnis == sbeNichtGesendet)
        Log(QStringLiteral("Das Bild von Artikel %1 (%2) wurde nicht gesendet: der Shop nimmt nur Bilder im Format GIF, "
                           "JPEG, PNG oder BMP.")
                .arg(bezeichnung, artikelnr));
    else if (ziel.BildErgebnis == sbeAbgelehnt)
        Log(QStringLiteral("Das Bild von Artikel %1 (%2) wurde vom Shop nicht angenommen.").arg(bezeichnung, artikelnr));
    // ziel.ID is read only after WriteArtikel, since an article new to the shop went in with key
    // 0. Slot 3 and key 120 are stored as 3120, which ShopKeyFuerSlot takes apart at the next
    // export.
    const QString shopId = QString::number(o.Slot) + QString::number(ziel.ID);
    const bool neueId = ergebnis == swrInserted && artikel.Get_SHOPID().compare(shopId, Qt::CaseInsensitive) != 0;
    const bool flag = ergebnis != swrNone && o.ShopArtikelSetzen && !artikel.Get_SHOPARTIKEL();
    // Only an insert changes the link, while the flag is also set after an update. With nothing to
    // change, the article is not written at all.
    if (!neueId && !flag)
        return;
    artikel.Edit();
    if (neueId)
        artikel.Set_SHOPID(shopId);
    if (flag)
        artikel.Set_SHOPARTIKEL(true);
    artikel.Post();
}

void TArtShopExport::Zusammenfassung()
{
    Log(Abgebrochen ? QStringLiteral("Export abgebrochen!") : QStringLiteral("Export abgeschlossen"));
    // Articles that were left out or already present in the shop appear in none of these numbers.
    Log(QStringLiteral("%1 Artikel neu im Shop eingetragen\r\n%2 Artikel im Shop aktualisiert")
            .arg(ShopAnzahl(Neu), ShopAnzahl(Aktualisiert)));
    if (Fehler > 0)
        Log(QStringLiteral("%1 Artikel konnten wegen Fehlern nicht angelegt werden").arg(ShopAnzahl(Fehler)));
}
