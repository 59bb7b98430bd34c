#include "posting/zahlungruecknahme.h"

#include "model/btobj.h"
#include "model/objecttransaction.h"
#include "posting/fibuzeile.h"
#include "posting/opzahlung.h"
#include "posting/postingerrors.h"
#include "schema/boundstatement.h"

void ZahlungZuruecknehmen(TZNDBObject &zahlung)
{
    const qint64 lfdnr = zahlung.FieldByName(QStringLiteral("LFDNR")).AsLargeInt();
    TZNObjHandle<TQUmsatz> umsatz = OpTake<TQUmsatz>(zahlung);
    TObjectTransaction transaktion(*umsatz);
    if (!umsatz->OpenLfdnr(lfdnr))
        return;
    const qint64 auftrag = umsatz->Get_AUFTRAGLFDNR();
    TZNObjHandle<TOffpos> op = OpTake<TOffpos>(zahlung);
    if (auftrag != 0) {
        op->Set_FltAuftragLfdnr(auftrag);
        op->Open();
    }
    if (auftrag == 0 || op->IsEmpty())
        throw EOpBuchung(QString::fromUtf8(kZahlungOhneOffenenPosten));
    op->QLock(op->Get_LFDNR());
    op->RefreshRow();
    if (FibuAktiv() != QLatin1String("N"))
        StorniereZahlEingFibu(OpVerkauf(*op), *op, *umsatz);
    const TBcd betrag = umsatz->Get_ZAHLBETRAG();
    op->Edit();
    op->Set_GEZAHLT(op->Get_GEZAHLT() - betrag);
    op->CalcOP();
    op->Post();
    if (op->Get_KUNDENLFDNR() > 0)
        ExecBound(op->ZNDBProvider(),
                  QStringLiteral("update ADRESSEN set UMSATZ=coalesce(UMSATZ, 0)-:BETRAG where LFDNR=:LFDNR"),
                  {{QStringLiteral("BETRAG"), QVariant::fromValue(betrag)},
                   {QStringLiteral("LFDNR"), op->Get_KUNDENLFDNR()}});
    umsatz->Delete();
    transaktion.Commit();
}
