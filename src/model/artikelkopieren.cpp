/*
 * Copies an article into a row the caller has prepared, and writes a changed article number.
 * ArtikelKopieren stores that row first, then fills it and adds the chosen parts-list and price
 * rows in one transaction; both kinds of rows go through KopiereZeilen, which differs only in how
 * the new owner is set. ArtikelnrSchreiben works separately and reports a number already taken by
 * returning false.
 */
#include "model/artikelkopieren.h"

#include "base/dberror.h"
#include "base/verove.h"
#include "db/field.h"
#include "model/articleerrors.h"
#include "model/artikelnrsuchform.h"
#include "model/artikelobj.h"
#include "model/artikelpreiseobj.h"
#include "model/artstlstobj.h"
#include "model/btobj_articles.h"
#include "model/objecttransaction.h"

#include <functional>

namespace {

// Every row of quelle as a new row of ziel (a record number of its own),
// relink setting the new owner.
void KopiereZeilen(TZNDBObject &quelle, TZNDBObject &ziel, const std::function<void()> &relink)
{
    ziel.OpenEmpty();
    for (quelle.First(); !quelle.Eof(); quelle.Next()) {
        ziel.Insert();
        // Assign brings the source's record number along, so the new one is kept and put back. If
        // the insert gave 900 and the source row is 17, the row is posted as 900.
        const int lfdnr = ziel.Get_LFDNR();
        ziel.Assign(quelle);
        ziel.Set_LFDNR(lfdnr);
        // Has to follow Assign, which would otherwise put the old article back as owner.
        relink();
        ziel.Post();
    }
}

void KopiereStueckliste(qint64 quelle, int neu)
{
    TZNObjHandle<TArtstlst> zeilen = TArtstlst::GetObjHandle();
    zeilen->Set_FltOArtikelLfdnr(quelle);
    zeilen->Open();
    TZNObjHandle<TArtstlst> ziel = TArtstlst::GetObjHandle();
    KopiereZeilen(*zeilen, *ziel, [&ziel, neu] { ziel->Set_OARTIKELLFDNR(neu); });
}

void KopierePreise(qint64 quelle, int neu, const TArtikelKopierOptionen &optionen)
{
    TZNObjHandle<TArtikelpreise> preise = TArtikelpreise::GetObjHandle();
    preise->Set_FltArtikelLfdnr(quelle);
    // With both kinds wanted no kind filter is set; with one, only "K" or "L" is read. Both
    // options off would also read without a filter, which is why ArtikelKopieren calls this only
    // when at least one is set.
    if (optionen.KunPreise != optionen.LfrPreise)
        preise->Set_FltArt(optionen.KunPreise ? QStringLiteral("K") : QStringLiteral("L"));
    preise->Open();
    TZNObjHandle<TArtikelpreise> ziel = TArtikelpreise::GetObjHandle();
    KopiereZeilen(*preise, *ziel, [&ziel, neu] { ziel->Set_ARTIKELLFDNR(neu); });
}

void KopiereArtikelzeile(TCustomArtikel &neu, const TCustomArtikel &quelle, const TArtikelKopierOptionen &optionen)
{
    if (optionen.Alle)
        neu.SmallAssign(quelle);
    // From here on values are set that a copy must not inherit, so these lines have to come after
    // SmallAssign.
    neu.Set_SHOPID(QString());
    if (optionen.Bild) {
        neu.Set_BILD(quelle.Get_BILD());
        neu.Set_BILDANZEIGE(quelle.Get_BILDANZEIGE());
    } else {
        neu.FieldByName(QStringLiteral("BILD")).Clear();
    }
    neu.Set_BCD_BESTAND(TBcd());
    // The mean purchase price starts at the row's own purchase price, as the copy begins with no
    // stock.
    neu.Set_BCD_EKMITTEL(neu.Get_BCD_EKPREIS());
    neu.Set_BCD_RESERVIERT(TBcd());
    neu.Set_BCD_BESTELLT(TBcd());
    neu.Set_BCD_UMSATZ(TBcd());
    neu.Set_BCD_UMSATZMENGE(TBcd());
}

} // namespace

void ArtikelKopieren(TCustomArtikel &neu, qint64 quelleLfdnr, const TArtikelKopierOptionen &optionen)
{
    TZNObjHandle<TArtikel> quelle = TArtikel::GetObjHandle();
    // Checked before the new row is touched, so a vanished source leaves it as the caller prepared
    // it.
    if (!quelle->OpenLfdnr(quelleLfdnr))
        throw EMissingValue(QStringLiteral("Der zu kopierende Artikel ist nicht mehr vorhanden."));
    const int n = neu.Get_LFDNR();
    // Stored before the transaction below begins: the rows copied later name this article as
    // owner. An error after this point undoes the copying but not this first Post.
    neu.Post();
    TObjectTransaction transaktion(neu);
    neu.Edit();
    KopiereArtikelzeile(neu, *quelle, optionen);
    if (optionen.Stueckliste)
        KopiereStueckliste(quelleLfdnr, n);
    if (optionen.KunPreise || optionen.LfrPreise)
        KopierePreise(quelleLfdnr, n, optionen);
    neu.RefreshJoins();
    neu.Post();
    transaktion.Commit();
}

bool ArtikelnrSchreiben(TCustomArtikel &artikel, const QString &eingabe, bool gross, const QString &gemerkt)
{
    const TField *feld = artikel.FindField(QStringLiteral("ARTIKELNR"));
    QString nummer = NumRight(eingabe, feld ? feld->Size() : 0);
    if (gross)
        nummer = nummer.toUpper();
    // Comes after the capitals, so a blank entry brings back the remembered number exactly as it
    // was.
    if (nummer.trimmed().isEmpty())
        nummer = gemerkt;
    artikel.Edit();
    // The unique key sees "a100" beside "A100" as another number; a position
    // typed "a100" would then find either.
    if (!ArtikelnrSuchformVergeben(artikel.ZNDBProvider(), nummer, artikel.Get_LFDNR()).isEmpty()) {
        // The row stays in edit state with the remembered number, and nothing has been written.
        artikel.Set_ARTIKELNR(gemerkt);
        return false;
    }
    artikel.Set_ARTIKELNR(nummer);
    try {
        artikel.Post();
    } catch (const EDatabaseError &e) {
        // The search above cannot see a number stored by someone else just afterwards; the unique
        // key catches that case, and the caller gets the same false. Other database errors pass
        // on.
        if (!IsUniqueViolationOf(e, QStringLiteral("ARTIKEL_UK")))
            throw;
        artikel.Set_ARTIKELNR(gemerkt);
        return false;
    }
    return true;
}
