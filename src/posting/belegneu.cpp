/*
 * Decodes command tags, starts new numbered documents and answers what a window may offer or must
 * ask about them. NeuerBeleg builds on InsertAuftrag, which readies the number ranges before it
 * appends and numbers the row. The caller's document object carries the state between these steps
 * and stays the caller's.
 */
#include "posting/belegneu.h"

#include "base/assertion.h"
#include "db/sqlgenerator.h"
#include "db/zndefaultgenerator.h"
#include "model/atrnummer.h"
#include "model/btobj.h"
#include "schema/boundstatement.h"

TBelegZiel BelegZielAusTag(int tag)
{
    // Tag 4 gives sales kind 4, tag 13 gives purchase kind 3.
    TBelegZiel ziel;
    ziel.Auftrag = tag <= 10;
    ziel.Art = tag % 10;
    return ziel;
}

void BelegNummernVorbereiten(const QString &art, int kind)
{
    for (TSQLGenerator *generator : {GetAtrBstCounter(art, kind), DefaultLfdnrGenerator()})
        if (generator && !generator->Prepared())
            generator->PrepareGenerator();
}

void InsertAuftrag(TCustomAtrBst &beleg, int kind)
{
    Assert(kind <= 10, QStringLiteral("Auftragart fehlerhaft"));
    BelegNummernVorbereiten(beleg.Get_FltArt(), kind);
    beleg.Append();
    beleg.Set_AUFTRAGART(kind);
    GenerateAuftragnr(beleg);
}

void NeuerBeleg(TCustomAtrBst &beleg, int kind)
{
    InsertAuftrag(beleg, kind);
    // The template comes before the fields below, so that its own values can't replace them.
    beleg.CopyNumberZero();
    beleg.Set_ERLEDIGT(false);
    beleg.Set_URSPRUNGLFDNR(beleg.Get_LFDNR());
    // A template may be a collective invoice; only kind 9 makes one.
    beleg.Set_SAMMELRECHNUNG(kind == 9 && beleg.isAuftrag());
    // Changed only after numbering, so the counter was still chosen for kind 9.
    if (kind == 9 && beleg.isAuftrag())
        beleg.Set_AUFTRAGART(4);
    beleg.RefreshJoins();
}

bool FortfuehrenAktiv(bool fensterAuftrag, int kind, int tag)
{
    if (kind <= 0)
        return false;
    const TBelegZiel ziel = BelegZielAusTag(tag);
    if (fensterAuftrag) {
        if (!ziel.Auftrag)
            return true;
        // Invoice and cash invoice share the step: each continues only as a credit note.
        const int stufe = kind == 5 ? 4 : kind;
        const int zielStufe = ziel.Art == 5 ? 4 : ziel.Art;
        // An invoice (4) isn't offered tag 5, since 4 > 4 fails, but is offered tag 6.
        return zielStufe > stufe;
    }
    return !ziel.Auftrag && ziel.Art > kind;
}

TNeuerBelegStand NeuerBelegStand(TZNDBProvider &provider, qint64 lfdnr)
{
    const QList<QVariant> stand = TBoundStatement(provider,
                                                  QStringLiteral("select coalesce(A.KUNDENLFDNR, 0), (select count(*) "
                                                                 "from ATRPOS P where P.AUFTRAGLFDNR=A.LFDNR) from "
                                                                 "AUFTRAG A where A.LFDNR=:LFDNR and coalesce(A.GEBUCHT, "
                                                                 "'N')<>'J' and coalesce(A.RESERVIERT, 'N')<>'J' and "
                                                                 "coalesce(A.OPANGELEGT, 'N')<>'J'"))
                                      .Row({{QStringLiteral("LFDNR"), lfdnr}});
    // The query returns no row for a document that is posted, reserved, has an open item or is
    // gone, so all of these count as Gefuellt.
    if (stand.size() < 2 || stand[1].toInt() > 0)
        return TNeuerBelegStand::Gefuellt;
    return stand[0].toLongLong() > 0 ? TNeuerBelegStand::OhnePositionen : TNeuerBelegStand::Unberuehrt;
}
