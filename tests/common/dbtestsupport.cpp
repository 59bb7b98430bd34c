/*
 * Copies query results into plain values, so that they outlive the query, which ends with each
 * call. The dataset is closed before its query goes.
 */
#include "common/dbtestsupport.h"

#include "db/dataset.h"
#include "db/znconnectionset.h"
#include "db/znprovider.h"

#include <memory>

QVariant QueryValue(TZNDBProvider &provider, const QString &sql)
{
    std::unique_ptr<TZNDBQuery> query = provider.GetZNDBQuery(sql, false);
    TDataSet &rows = query->Dataset();
    rows.Open();
    const QVariant value = rows.IsEmpty() ? QVariant() : rows.Fields()[0].AsVariant();
    rows.Close();
    return value;
}

QStringList QueryColumn(TZNDBProvider &provider, const QString &sql)
{
    QStringList values;
    std::unique_ptr<TZNDBQuery> query = provider.GetZNDBQuery(sql, false);
    TDataSet &rows = query->Dataset();
    for (rows.Open(); !rows.Eof(); rows.Next())
        values << rows.Fields()[0].AsString().trimmed();
    rows.Close();
    return values;
}

// Moves the caller's dataset, which stands behind its last row afterwards and stays open.
std::vector<int> Keys(TDataSet &ds)
{
    std::vector<int> keys;
    for (ds.First(); !ds.Eof(); ds.Next())
        keys.push_back(ds.FieldByName("LFDNR").AsInteger());
    return keys;
}

// The order matters: the login is configured before the layer is activated, and the provider
// opened is the one the set then returns.
void OpenDatabaseFile(TZNConnectionSet &set, const QString &file, const QString &layer)
{
    TZNConnectionLogin login;
    login.Database = file;
    set.Configure(login);
    set.Activate(layer);
    set.Provider().Open();
}
