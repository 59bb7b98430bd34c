/*
 * Judges a credit note by two facts: the sign of its total and its positions with a quantity above
 * zero, which one query returns by display name. The yes/no test gets the total from its caller,
 * while the message test reads everything from the document object and builds a text only when one
 * of the two facts is wrong.
 */
#include "posting/gutschriftpruefung.h"

#include "model/atrbstobj.h"
#include "schema/boundstatement.h"

QStringList PositivePositionen(TZNDBProvider &provider, qint64 auftragLfdnr)
{
    // Positions proper: part-list components follow their main article's sign,
    // text lines carry no quantity.
    QStringList namen;
    for (const QVariant &name :
         TBoundStatement(provider,
                         QStringLiteral("select case when trim(coalesce(ARTIKELNR, ''))<>'' then 'Artikel ' || "
                                        "trim(ARTIKELNR) else '\"' || trim(coalesce(BEZEICHNUNG, '')) || '\"' end "
                                        "from ATRPOS where AUFTRAGLFDNR=:LFDNR and MENGE>0 and (ART is null or "
                                        "trim(ART) in ('', 'Pos')) order by POS, LFDNR"))
             .Column({{QStringLiteral("LFDNR"), auftragLfdnr}}))
        namen << name.toString();
    return namen;
}

bool GutschriftSchreibtGut(TZNDBProvider &provider, qint64 auftragLfdnr, const TBcd &endbetrag)
{
    // The total is tested first, so one above zero is refused without a query. A total of 0 passes
    // here, but a note with -1 and +1 of the same article still fails on its second position.
    return endbetrag.Sign() <= 0 && PositivePositionen(provider, auftragLfdnr).isEmpty();
}

QString GutschriftVorzeichenFehler(const TCustomAtrBst &beleg)
{
    if (!beleg.isAuftrag() || !beleg.isGS())
        return {};
    const QStringList positiv = PositivePositionen(beleg.ZNDBProvider(), beleg.Get_LFDNR());
    if (positiv.isEmpty() && beleg.Get_ENDBETRAG().Sign() <= 0)
        return {};
    const QString nr = beleg.Get_AUFTRAGNR().trimmed();
    // When both facts are wrong, the positions are named rather than the total, since they tell
    // the user which line to change.
    const QString warum =
        positiv.isEmpty()
            ? QStringLiteral("Die Gutschrift %1 hat einen Endbetrag über 0.").arg(nr)
            : QStringLiteral("In der Gutschrift %1 hat eine Position eine positive Menge (%2).")
                  .arg(nr, positiv.join(QStringLiteral(", ")));
    return warum
           + QStringLiteral(" Gebucht würde sie wie eine Rechnung, als Forderung an den Kunden.\r\n\r\nGeben Sie die "
                            "Mengen einer Gutschrift als Negativwert ein (z. B. -1), die Preise positiv.");
}
