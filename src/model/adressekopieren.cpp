/*
 * Copies an address with its dependent rows and moves an address to another kind. AdresseKopieren
 * reads the source and asks about prices first, then writes the address, its groups and its prices
 * inside one TObjectTransaction. Dependent rows are read through one object and inserted through
 * another, so new rows do not get into the loop that reads.
 */
#include "model/adressekopieren.h"

#include "base/exceptions.h"
#include "db/sqlgenerator.h"
#include "model/adressenobj.h"
#include "model/artikelpreiseobj.h"
#include "model/btobj_addresses.h"
#include "model/btobj_articles.h"
#include "model/objecttransaction.h"

namespace {

void KopiereGruppen(qint64 quelle, qint64 neu)
{
    TZNObjHandle<TGrZuord> gruppen = TGrZuord::GetObjHandle();
    gruppen->DisableFetchDynamic();
    gruppen->Set_FltKundenLfdnr(quelle);
    gruppen->Open();
    TZNObjHandle<TGrZuord> ziel = TGrZuord::GetObjHandle();
    ziel->OpenEmpty();
    for (gruppen->First(); !gruppen->Eof(); gruppen->Next()) {
        ziel->Insert();
        ziel->Set_KUNDENLFDNR(int(neu));
        ziel->Set_GRUPPELFDNR(gruppen->Get_GRUPPELFDNR());
        ziel->Set_ZUORDNUNGSDATUM(gruppen->Get_ZUORDNUNGSDATUM());
        ziel->Post();
    }
}

void KopierePreise(TCustomArtikelpreise &preise, qint64 neu)
{
    TZNObjHandle<TArtikelpreise> ziel = TArtikelpreise::GetObjHandle();
    ziel->OpenEmpty();
    for (preise.First(); !preise.Eof(); preise.Next()) {
        ziel->Insert();
        // Assign also brings the source row's LFDNR, so the one the new row got is kept here and
        // put back afterwards.
        const int lfdnr = ziel->Get_LFDNR();
        ziel->Assign(preise);
        ziel->Set_LFDNR(lfdnr);
        ziel->Set_KUNLFRLFDNR(int(neu));
        ziel->Post();
    }
}

} // namespace

qint64 AdresseKopieren(TCustomAdressen &ziel, qint64 quelle, TSQLGenerator &generator,
                       const std::function<bool()> &preiseUebernehmen)
{
    TZNObjHandle<TAdressen> original = TAdressen::GetObjHandle();
    // Thrown before the transaction begins, so a vanished source changes nothing.
    if (!original->OpenLfdnr(quelle))
        throw Exception(QStringLiteral("Die zu kopierende Adresse ist nicht mehr vorhanden."));
    TZNObjHandle<TArtikelpreise> preise = TArtikelpreise::GetObjHandle();
    preise->DisableFetchDynamic();
    preise->Set_FltKunLfrLfdnr(quelle);
    preise->Open();
    // Asked before anything is written: the transaction is not held open over a question.
    const bool mitPreisen = preise->ExistsDS() && preiseUebernehmen && preiseUebernehmen();

    // An exception from here on leaves without Commit, which takes back the address together with
    // its groups and prices.
    TObjectTransaction transaktion(ziel);
    ziel.InsertWithNr(generator, false, false);
    const int lfdnr = ziel.Get_LFDNR();
    const QString nr = ziel.Get_NR();
    ziel.Assign(*original);
    ziel.Set_LFDNR(lfdnr);
    ziel.Set_NR(nr);
    // Posted before the groups and prices, whose rows refer to this address by lfdnr.
    ziel.Post();
    KopiereGruppen(quelle, lfdnr);
    if (mitPreisen)
        KopierePreise(*preise, lfdnr);
    transaktion.Commit();
    ziel.RefreshRow();
    return lfdnr;
}

QString AdressenNrGenerator(const QString &art)
{
    // " k " counts as "K"; a text outside the three kinds gives an empty name.
    const QString a = art.trimmed().toUpper();
    return a == u"K" ? QStringLiteral("GEN_KUNNR")
           : a == u"L" ? QStringLiteral("GEN_LFRNR")
           : a == u"M" ? QStringLiteral("GEN_MABNR")
                       : QString();
}

// The generator is not checked against art: the caller must pass the one that belongs to the new
// kind, or the number comes from the wrong range.
void AdresseVerschieben(TCustomAdressen &adresse, const QString &art, TSQLGenerator &generator)
{
    TObjectTransaction transaktion(adresse);
    adresse.Edit();
    adresse.Set_ART(art);
    adresse.Post();
    adresse.GenerateNr(generator);
    transaktion.Commit();
}
