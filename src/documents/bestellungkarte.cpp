/*
 * Supplies the texts and writes behind the purchase document's supplier remark and delivery
 * address. The two address setters act on the document passed in and do nothing unless it is
 * active and has a record, while the remark goes through a separately obtained address object. A
 * delivery address number of zero or below counts as none.
 */
#include "documents/bestellungkarte.h"

#include "forms/formularpoolklassen.h"
#include "model/atrbstobj.h"
#include "model/btobj.h"

#include <QStringList>

QString LieferantenBemerkungLabel(bool hatLieferant)
{
    return hatLieferant ? QStringLiteral("Lieferanten-Bemerkung")
                        : QStringLiteral("Lieferanten-Bemerkung (nicht editierbar, da kein Lieferant zugewiesen)");
}

QString LieferadresseHinweis(const TCustomAtrBst &beleg)
{
    if (beleg.Get_LFDNRZWEITADRESSE() <= 0)
        return QString();
    QString hinweis;
    if (!beleg.Get_LADRNAME2().isEmpty())
        hinweis = beleg.Get_LADRNAME2() + QStringLiteral(", ");
    // Trimming drops the blank left by a missing first or last name: no first name, name "Lager"
    // and town "Ulm" give "Lager, Ulm".
    hinweis += (beleg.Get_LADRVORNAME() + u' ' + beleg.Get_LADRNAME()).trimmed();
    return hinweis + QStringLiteral(", ") + beleg.Get_LADRORT();
}

bool LieferantenBemerkungSpeichern(qint64 lieferant, const QString &text)
{
    if (lieferant <= 0)
        return false;
    TZNObjHandle<TAdressen> adressen = TAdressen::GetObjHandle();
    PrepareListWindowObject(*adressen);
    if (!adressen->OpenLfdnr(lieferant))
        return false;
    adressen->Edit();
    try {
        adressen->Set_BEMERKUNG(text);
        adressen->Post();
    } catch (...) {
        // Leaves the edit begun above before the exception goes on to the caller.
        adressen->Cancel();
        throw;
    }
    return true;
}

void LieferadresseEntfernen(TCustomAtrBst &beleg)
{
    if (!beleg.Get_Active() || !beleg.ExistsDS())
        return;
    beleg.BeginEdit();
    beleg.Set_LFDNRZWEITADRESSE(0);
    beleg.RefreshJoins();
}

void LieferadresseSetzen(TCustomAtrBst &beleg, qint64 adresse)
{
    if (!beleg.Get_Active() || !beleg.ExistsDS())
        return;
    beleg.BeginEdit();
    beleg.Set_LFDNRZWEITADRESSE(int(adresse));
    beleg.RefreshJoins();
    beleg.Post();
}
