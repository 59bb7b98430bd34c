/*
 * Changes which groups an address belongs to in GRZUORD and keeps the group text in ADRESSEN in
 * step. Adresse applies a whole group list with bound statements, while AdrGruppeUmschalten
 * toggles a single group through the data objects. Both change the links first, then derive the
 * text from them, and commit last so that links and text take effect together.
 */
#include "model/adrgruppenzuordnung.h"

#include "db/znprovider.h"
#include "db/znprovidertransaction.h"
#include "model/adressenobj.h"
#include "model/objecttransaction.h"
#include "model/qgrzuordobj.h"
#include "schema/miscdbmod.h"

#include <QDateTime>
#include <QScopeGuard>

TAdrGruppenZuordnung::TAdrGruppenZuordnung(TZNDBProvider &provider, QList<qint64> gruppen, TGruppenZuordnungsArt art)
    : FProvider(provider), FGruppen(std::move(gruppen)), FArt(art),
      FLesen(provider, QStringLiteral("select LFDNR,GRUPPELFDNR from GRZUORD where KUNDENLFDNR=:KUNDENLFDNR")),
      FLoeschen(provider, QStringLiteral("delete from GRZUORD where LFDNR=:LFDNR")),
      FEinfuegen(provider, QStringLiteral("insert into GRZUORD (LFDNR,KUNDENLFDNR,GRUPPELFDNR,ZUORDNUNGSDATUM) "
                                          "values (gen_id(GEN_LFDNR,1),:KUNDENLFDNR,:GRUPPELFDNR,:ZUORDNUNGSDATUM)")),
      FText(provider, QStringLiteral("update ADRESSEN set GRUPPE=:GRUPPE where LFDNR=:LFDNR")),
      FGruppenText(provider, QStringLiteral("select SGROUPS from PRC_ADRESSGRUPPEN(:LFDNR)"))
{
}

// With FGruppen 1, 2 and an address linked to 2, 3, Setzen deletes 3 and adds 1, Entfernen deletes
// 2, and the remaining mode just adds 1. The result tells whether a link changed.
bool TAdrGruppenZuordnung::Adresse(qint64 adresse)
{
    TZNProviderTransaction transaktion(FProvider);
    QList<qint64> vorhanden;
    bool geaendert = false;
    for (const QList<QVariant> &zeile : FLesen.Rows({{QStringLiteral("KUNDENLFDNR"), adresse}})) {
        const qint64 gruppe = zeile.value(1).toLongLong();
        const bool gewaehlt = FGruppen.contains(gruppe);
        if (gewaehlt)
            vorhanden << gruppe;
        if ((gewaehlt && FArt == TGruppenZuordnungsArt::Entfernen) || (!gewaehlt && FArt == TGruppenZuordnungsArt::Setzen)) {
            FLoeschen.Exec({{QStringLiteral("LFDNR"), zeile.value(0)}});
            geaendert = true;
        }
    }
    if (FArt != TGruppenZuordnungsArt::Entfernen) {
        const QDateTime jetzt = QDateTime::currentDateTime();
        for (const qint64 gruppe : FGruppen)
            if (!vorhanden.contains(gruppe)) {
                FEinfuegen.Exec({{QStringLiteral("KUNDENLFDNR"), adresse},
                                 {QStringLiteral("GRUPPELFDNR"), gruppe},
                                 {QStringLiteral("ZUORDNUNGSDATUM"), jetzt}});
                // Noting the new group here keeps a number listed twice in FGruppen from being
                // inserted twice.
                vorhanden << gruppe;
                geaendert = true;
            }
    }
    if (geaendert)
        AdrGruppeTextSchreiben(FText, FGruppenText, adresse);
    transaktion.Commit();
    return geaendert;
}

// Call this after the link changes and inside their transaction, because the procedure's result is
// stored as it stands at that moment.
void AdrGruppeTextSchreiben(TBoundStatement &text, TBoundStatement &gruppenText, qint64 adresse)
{
    const QVariant gruppen = gruppenText.Value({{QStringLiteral("LFDNR"), adresse}});
    text.Exec({{QStringLiteral("GRUPPE"), gruppen}, {QStringLiteral("LFDNR"), adresse}});
}

void AdrGruppeUmschalten(TCustomQGrZuord &zuordnungen, TCustomAdressen &adresse2, qint64 adresse, qint64 gruppe)
{
    TObjectTransaction transaktion(zuordnungen);
    // An exception before the dismiss cancels a pending insert, so the caller's object is not left
    // in edit state. Being declared after the transaction, the guard runs before the transaction
    // object is destroyed.
    auto abbrechen = qScopeGuard([&zuordnungen] {
        if (zuordnungen.Get_Active() && zuordnungen.State() != TDataSetState::dsBrowse)
            zuordnungen.Cancel();
    });
    // The search gets just the group, so zuordnungen must already hold the links of adresse.
    if (zuordnungen.FindGruppe(gruppe)) {
        zuordnungen.Delete();
    } else {
        zuordnungen.Insert();
        zuordnungen.Set_KUNDENLFDNR(int(adresse));
        zuordnungen.Set_GRUPPELFDNR(int(gruppe));
        zuordnungen.Set_ZUORDNUNGSDATUM(QDateTime::currentDateTime());
        zuordnungen.Post();
    }
    adresse2.NoChangeStamp = true;
    adresse2.QLock(adresse);
    if (adresse2.OpenLfdnr(adresse)) {
        adresse2.Edit();
        adresse2.Set_GRUPPE(PrcAdressGruppen(adresse2.ZNDBProvider(), adresse));
        adresse2.Post();
    }
    transaktion.Commit();
    abbrechen.dismiss();
}
