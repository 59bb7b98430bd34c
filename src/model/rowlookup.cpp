/*
 * Helpers that work on a table object's current row or on a statement's parameters. They hold no
 * state; the row functions post pending edits and move the current row, so callers can't rely on
 * it staying put.
 */
#include "model/rowlookup.h"

#include "db/dataset.h"
#include "db/sqltimestamp.h"
#include "db/zndbobject.h"

bool FindInRows(TZNDBObject &object, const TField *field, const QVariant &value, bool caseInsensitive)
{
    object.Post();
    if (!field || !object.Get_Active() || object.IsEmpty() || object.WorkDataset().Unidirectional())
        return false;
    TLocateOptions options;
    options.CaseInsensitive = caseInsensitive;
    return object.WorkDataset().Locate(field->FieldName(), value, options);
}

void WriteDefaultRows(TZNDBObject &object, bool onlyWhenEmpty, bool replace, int count,
                      const std::function<bool(int)> &find, const std::function<void(int)> &write)
{
    // The qualified call runs the base version even if the object's class overrides SetDefaults;
    // an override that itself calls this function would otherwise recurse.
    object.TZNDBObject::SetDefaults();
    if (onlyWhenEmpty && !object.IsEmpty())
        return;
    for (int i = 0; i < count; ++i) {
        // find must leave the row it reports current, because Edit and write act on that row.
        const bool found = find(i);
        if (found && !replace)
            continue;
        if (found)
            object.Edit();
        else
            object.Insert();
        write(i);
        object.Post();
    }
}

qint64 MasterLfdnr(const TZNDBObject *master)
{
    return master && master->ExistsDS() ? master->Get_LFDNR() : 0;
}

void SetParamIfAny(TParams &params, const QString &name, const QVariant &value)
{
    if (TParam *param = params.FindParam(name))
        param->SetValue(value);
}

void SetTimeStampParamIfAny(TParams &params, const QString &name, const QDateTime &value)
{
    if (TParam *param = params.FindParam(name)) {
        param->SetDataType(TFieldType::ftTimeStamp);
        param->SetAsSQLTimeStamp(TSQLTimeStamp::FromDateTime(value));
    }
}
