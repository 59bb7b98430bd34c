/*
 * Supplies the text for the address behind a table object's current row. The constructor picks the
 * address column once by table name; Get_TEXT then reads the number through AdressenLfdnr and goes
 * to the query object when it differs from the cached one. RunEnded drops query and cache
 * together.
 */
#include "printing/lladrgruppeitem.h"

#include "base/assertion.h"
#include "db/field.h"
#include "db/zndbobject.h"
#include "printing/llconsts.h"
#include "schema/miscdbmod.h"

namespace {

// The column of the object's main table that names the address.
QString AdressenSpalte(const TZNDBObject &object)
{
    const QString table = object.MainTableName().toUpper();
    if (table == QLatin1String("ADRESSEN"))
        return QStringLiteral("LFDNR");
    if (table == QLatin1String("ATRPOS"))
        return QStringLiteral("ATRKUNDENLFDNR");
    if (table == QLatin1String("ADRESSENZUORD"))
        return QStringLiteral("ADRLFDNR");
    return {};
}

} // namespace

TLLAdrGruppeItem::TLLAdrGruppeItem(TCustomDrucken *owner, bool isVariable, bool isField, const QString &name,
                                   TZNDBObject *dbObj)
    : TLLBaseItem(owner, isVariable, isField, name), FDBObj(dbObj)
{
    Assert(dbObj != nullptr, QStringLiteral("TLLAdrGruppeItem: ZNDBObject ist nil"));
    LLType = LL_TEXT;
    const QString column = AdressenSpalte(*dbObj);
    if (!column.isEmpty())
        FField = dbObj->FindField(column);
}

TLLAdrGruppeItem::~TLLAdrGruppeItem() = default;

qint64 TLLAdrGruppeItem::AdressenLfdnr() const
{
    // The column is missing for other tables, so it is tested first; the field is read only with
    // an open table standing on a row.
    if (!FField || !FDBObj->Get_Active() || FDBObj->IsEmpty() || FField->IsNull())
        return 0;
    return FField->AsInteger();
}

QString TLLAdrGruppeItem::Get_TEXT() const
{
    const qint64 lfdnr = AdressenLfdnr();
    if (lfdnr != FLfdnr) {
        FLfdnr = lfdnr;
        if (lfdnr == 0) {
            FText.clear();
        } else {
            if (!FAbfrage)
                FAbfrage = std::make_unique<TAdressGruppenAbfrage>();
            FText = FAbfrage->Text(lfdnr);
            ++FAbfragen;
        }
    }
    return FText;
}

void TLLAdrGruppeItem::RunEnded()
{
    FAbfrage.reset();
    // Number and text are reset together: with the old number kept, the same address at the start
    // of the next run would get the empty text without a query.
    FLfdnr = 0;
    FText.clear();
}
