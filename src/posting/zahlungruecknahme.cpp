/*
 * Undoes one payment: its amount goes back to the open item, then its accounting lines, its share
 * of the address's turnover and the row itself are removed. ZahlungZuruecknehmen runs the work
 * through OpVersuchen, and each attempt opens the payment afresh, takes the locks and only then
 * changes anything. ZahlungEntfernen is the part that needs no item and relies on the caller's
 * transaction.
 */
#include "posting/zahlungruecknahme.h"

#include "model/btobj.h"
#include "posting/fibuzeile.h"
#include "posting/opsperre.h"
#include "posting/opzahlung.h"
#include "posting/postingerrors.h"
#include "schema/boundstatement.h"

namespace {

QString ZahlungName(const TQUmsatz &umsatz, const QString &belegnr)
{
    QString name = QStringLiteral("Die Zahlung %1").arg(umsatz.Get_ZAHLNR());
    if (!belegnr.trimmed().isEmpty())
        name += QStringLiteral(" zu Beleg ") + belegnr.trimmed();
    return name;
}

QString Belegnummer(TZNDBProvider &provider, qint64 auftrag)
{
    return SelectValue(provider, QStringLiteral("select AUFTRAGNR from AUFTRAG where LFDNR=:LFDNR"),
                       {{QStringLiteral("LFDNR"), auftrag}})
        .toString()
        .trimmed();
}

// The payment's document, then the payment row; false when the payment is gone.
bool ZahlungSperren(TQUmsatz &umsatz)
{
    TZNDBProvider &provider = umsatz.ZNDBProvider();
    const qint64 auftrag = umsatz.Get_AUFTRAGLFDNR();
    // Read before the lock, as the number serves to name the document in a lock message.
    const QString belegnr = auftrag != 0 ? Belegnummer(provider, auftrag) : QString();
    // The document comes before the payment, so two users taking back payments of one document
    // meet at the same first row instead of each holding what the other needs.
    if (auftrag != 0)
        OpZeileSperren(provider, QStringLiteral("AUFTRAG"), auftrag, QStringLiteral("Der Beleg ") + belegnr,
                       TSperrVorgang::ZahlungLoeschen);
    // Opened again once locked, so the amount and accounts used below are the row's current ones.
    return OpZeileSperren(provider, QStringLiteral("UMSATZ"), umsatz.Get_LFDNR(), ZahlungName(umsatz, belegnr),
                          TSperrVorgang::ZahlungLoeschen)
           && umsatz.OpenLfdnr(umsatz.Get_LFDNR());
}

void Zuruecknehmen(TQUmsatz &umsatz, TCustomOffpos &op)
{
    if (!ZahlungSperren(umsatz))
        throw EOpBuchung(QString::fromUtf8(kZahlungWeg));
    const qint64 auftrag = umsatz.Get_AUFTRAGLFDNR();
    if (auftrag != 0) {
        op.Set_FltAuftragLfdnr(auftrag);
        op.Open();
    }
    // The order of the tests matters: without a document the item was not opened, so it must not
    // be asked.
    if (auftrag == 0 || op.IsEmpty() || !OpZeilenSperren(op, TSperrVorgang::ZahlungLoeschen))
        throw EOpBuchung(QString::fromUtf8(kZahlungOhneOffenenPosten));
    op.Edit();
    // With 80 paid and a payment of 30, GEZAHLT becomes 50; CalcOP must follow before Post so that
    // the open amount is stored with it.
    op.Set_GEZAHLT(op.Get_GEZAHLT() - umsatz.Get_ZAHLBETRAG());
    op.CalcOP();
    op.Post();
    const bool verkauf = OpVerkauf(op);
    ZahlungEntfernen(umsatz, verkauf, FibuAktiv() != QLatin1String("N"),
                     GetBuchungstext(ZahlungTextVorlage(verkauf), op));
}

} // namespace

TBcd ZahlungEntfernen(TQUmsatz &zahlung, bool verkauf, bool auchFibu, const QString &stornoText)
{
    TZNDBProvider &provider = zahlung.ZNDBProvider();
    // Must run while the payment row still exists, because the reversal reads its amount, accounts
    // and date.
    if (auchFibu)
        StorniereZahlEingFibu(verkauf, provider, zahlung, stornoText);
    const TBcd betrag = zahlung.Get_ZAHLBETRAG();
    // An empty turnover counts as 0, so taking back 30 leaves -30. A payment without an address
    // changes no turnover.
    if (zahlung.Get_KUNDENLFDNR() > 0)
        ExecBound(provider, QStringLiteral("update ADRESSEN set UMSATZ=coalesce(UMSATZ, 0)-:BETRAG where LFDNR=:LFDNR"),
                  {{QStringLiteral("BETRAG"), QVariant::fromValue(betrag)},
                   {QStringLiteral("LFDNR"), zahlung.Get_KUNDENLFDNR()}});
    zahlung.Delete();
    return betrag;
}

void ZahlungZuruecknehmen(TZNDBObject &zahlung)
{
    // Kept outside the attempts, so each one looks for the same payment.
    const qint64 lfdnr = zahlung.FieldByName(QStringLiteral("LFDNR")).AsLargeInt();
    TZNObjHandle<TQUmsatz> umsatz = OpTake<TQUmsatz>(zahlung);
    TZNObjHandle<TOffpos> op = OpTake<TOffpos>(zahlung);
    OpVersuchen(*umsatz, [&] {
        if (!umsatz->OpenLfdnr(lfdnr))
            throw EOpBuchung(QString::fromUtf8(kZahlungWeg));
        Zuruecknehmen(*umsatz, *op);
    });
}

QString ZahlungStornoText(const TCustomAtrBst &beleg, const TCustomOffpos &op)
{
    const QString vorlage = ZahlungTextVorlage(beleg.isAuftrag());
    return op.ExistsDS() ? GetBuchungstext(vorlage, op) : GetBuchungstext(vorlage, beleg);
}
