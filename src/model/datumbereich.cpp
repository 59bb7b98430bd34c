/*
 * Turns a date range into query conditions and the values for their placeholders. Both steps ask
 * the same HasVon and HasBis, so a value is bound exactly when its condition was added, provided
 * the bounds do not change in between.
 */
#include "model/datumbereich.h"

#include "db/params.h"
#include "db/sqltimestamp.h"
#include "db/znfiltervalues.h"
#include "db/znqueryslave.h"

namespace {

void DatumBereichSetTimeStamp(TParams &params, const QString &name, const QDateTime &value)
{
    TParam &param = params.ParamByName(name);
    param.SetDataType(TFieldType::ftTimeStamp);
    param.SetAsSQLTimeStamp(TSQLTimeStamp::FromDateTime(value));
}

} // namespace

bool TDatumBereich::HasVon() const
{
    return !IsNoFilterDate(Von);
}

bool TDatumBereich::HasBis() const
{
    return !IsNoFilterDate(Bis);
}

// The placeholder names are fixed, so two ranges in one query would share the same values.
void TDatumBereich::AddConditions(TZNQuerySlave &slave, const QString &table, const QString &column) const
{
    if (HasBis())
        slave.AddAndTabFilter(table, column, QStringLiteral("<=:BISDATUM"));
    if (HasVon())
        slave.AddAndTabFilter(table, column, QStringLiteral(">=:VONDATUM"));
}

void TDatumBereich::SetParameters(TParams &params) const
{
    if (HasBis())
        DatumBereichSetTimeStamp(params, QStringLiteral("BISDATUM"), Bis);
    if (HasVon())
        DatumBereichSetTimeStamp(params, QStringLiteral("VONDATUM"), Von);
}
