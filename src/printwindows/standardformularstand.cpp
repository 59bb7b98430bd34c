/*
 * Adds the forms of the catalogue that the company's database lacks, and does so once per state of
 * the catalogue. The SHA-1 of "_formulare.xml" is compared with the value kept in SETUP; if they
 * are equal, nothing else is read. Otherwise the catalogue is parsed, and one transaction stores
 * the new hash and inserts each entry whose module and type are not yet present. Hash and forms
 * are committed together, so a failed run is tried again at the next call.
 */
#include "printwindows/standardformularstand.h"

#include "base/exceptions.h"
#include "db/vavoraror.h"
#include "db/znpoolobject.h"
#include "model/btobj.h"
#include "printwindows/druckenwebdownload.h"
#include "schema/boundstatement.h"

#include <QCryptographicHash>
#include <QScopeGuard>
#include <QSet>

namespace {

const QString kStandKey = QStringLiteral("StandardformulareStand");

QString StandText(const QVariant &value)
{
    // A missing value becomes an empty text, which never equals the 40 hex digits of a hash, so a
    // company without the row gets its forms.
    return value.isValid() ? value.toString().trimmed() : QString();
}

// The company's stand, read outside the transaction: most starts end here.
QString GespeicherterStand(TZNDBProvider &provider)
{
    TBoundStatement lesen(provider, QStringLiteral("select WERT from SETUP where BENUTZERKUERZEL = 'SYS' and "
                                                   "SCHLUESSEL = :SCHLUESSEL"));
    return StandText(lesen.Value({{QStringLiteral("SCHLUESSEL"), kStandKey}}));
}

// Writes the stand first in the transaction: a second program doing the
// same meanwhile meets this row (a conflict, which ends its attempt).
void StandSchreiben(TZNDBProvider &provider, const QString &stand)
{
    const TBindings werte = {{QStringLiteral("SCHLUESSEL"), kStandKey}, {QStringLiteral("WERT"), stand}};
    TBoundStatement aendern(provider, QStringLiteral("update SETUP set WERT = :WERT where BENUTZERKUERZEL = 'SYS' "
                                                     "and SCHLUESSEL = :SCHLUESSEL"));
    // No row changed means the key does not exist yet; only then is it inserted.
    if (aendern.Exec(werte) > 0)
        return;
    TBoundStatement neu(provider, QStringLiteral("insert into SETUP (LFDNR, BENUTZERKUERZEL, SCHLUESSEL, WERT) "
                                                 "values (gen_id(GEN_LFDNR, 1), 'SYS', :SCHLUESSEL, :WERT)"));
    neu.Exec(werte);
}

QString ModulTyp(const QString &modul, const QString &typ)
{
    // The line break keeps the parts apart: "AB" with "C" and "A" with "BC" would otherwise give
    // the same key.
    return modul + u'\n' + typ;
}

QSet<QString> VorhandeneModule(TDruckformular &formulare)
{
    QSet<QString> module;
    for (formulare.First(); !formulare.Eof(); formulare.Next())
        module.insert(ModulTyp(formulare.Get_MODUL(), formulare.Get_TYP()));
    return module;
}

int Ergaenzen(TDruckformular &formulare, const QList<TDruckformularKatalogEintrag> &eintraege,
              IDruckformularQuelle &katalog)
{
    const QSet<QString> vorhanden = VorhandeneModule(formulare);
    int count = 0;
    for (const TDruckformularKatalogEintrag &eintrag : eintraege) {
        // Existing forms are left untouched, even if the catalogue now describes them differently.
        if (vorhanden.contains(ModulTyp(eintrag.Modul, eintrag.Typ)))
            continue;
        DruckformularEinfuegen(formulare, eintrag, katalog);
        ++count;
    }
    return count;
}

} // namespace

int StandardformulareErgaenzen(IDruckformularQuelle &katalog)
{
    const QByteArray text = katalog.Get(QStringLiteral("_formulare.xml"));
    const QString stand = QString::fromLatin1(QCryptographicHash::hash(text, QCryptographicHash::Sha1).toHex());
    TZNObjHandle<TDruckformular> formulare = TDruckformular::GetObjHandle();
    TZNDBProvider &provider = formulare->ZNDBProvider();
    if (GespeicherterStand(provider) == stand)
        return 0;
    QList<TDruckformularKatalogEintrag> eintraege;
    QString fehler;
    // Parsing comes before the transaction, so an unreadable catalogue leaves the stored hash
    // unchanged.
    if (!ParseDruckformularKatalog(text, eintraege, fehler))
        throw Exception(QStringLiteral("Der Formularkatalog ist nicht lesbar: %1").arg(fehler));
    formulare->StartTransaction();
    // Left by an error: nothing of it stays, the stand included.
    auto zurueck = qScopeGuard([&formulare] {
        try {
            formulare->Cancel();
            formulare->Rollback();
        } catch (const std::exception &e) {
            DGS().LogException(e, QStringLiteral("Standardformulare: Rollback schlägt fehl."));
        }
    });
    StandSchreiben(provider, stand);
    formulare->Open();
    const int count = Ergaenzen(*formulare, eintraege, katalog);
    formulare->Commit();
    // Dismissed only after Commit, so a failing commit is rolled back too.
    zurueck.dismiss();
    return count;
}

int StandardformulareErgaenzen()
{
    // An error is logged and reported as 0, the same as nothing to add, so the caller can carry
    // on.
    try {
        TDruckformularKatalogOrdner katalog(DruckformularKatalogOrdner());
        return StandardformulareErgaenzen(katalog);
    } catch (const std::exception &e) {
        DGS().LogException(e, QStringLiteral("Die Standardformulare wurden nicht ergänzt."));
        return 0;
    }
}
