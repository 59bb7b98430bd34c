/*
 * Runs one prepared SQL statement with values bound by name. Value, Row, Column and Rows end in
 * Read, which binds, opens the result and copies the rows out, so that they outlive the statement;
 * Exec binds and runs a change. The free functions do the same with a temporary statement, and
 * BcdOf and DateTimeOf convert single column values.
 */
#include "schema/boundstatement.h"

#include "base/bcd.h"
#include "db/dataset.h"
#include "db/sqltimestamp.h"
#include "db/znprovider.h"

#include <QScopeGuard>

TBoundStatement::TBoundStatement(TZNDBProvider &provider, const QString &sql)
    : FSQL(sql), FQuery(provider.GetZNDBQuery(sql, false))
{
    FQuery->Set_Prepared(true);
}

TBoundStatement::~TBoundStatement() = default;

// A parameter missing from the list is not touched and keeps what an earlier call bound, so a
// reused statement needs its full list each time.
void TBoundStatement::Bind(const TBindings &values)
{
    for (const auto &[name, value] : values)
        if (TParam *param = FQuery->Params().FindParam(name))
            param->SetValue(value);
}

QVariant TBoundStatement::Value(const TBindings &values)
{
    const QList<QVariant> row = Row(values);
    return row.isEmpty() ? QVariant() : row.first();
}

QList<QList<QVariant>> TBoundStatement::Read(const TBindings &values, int maxRows)
{
    Bind(values);
    TDataSet &rows = FQuery->Dataset();
    // An open result still belongs to the previous values; closing it first makes Open run the
    // statement with the new ones.
    rows.Close();
    rows.Open();
    const auto close = qScopeGuard([&rows] { rows.Close(); });
    QList<QList<QVariant>> result;
    // With maxRows 1 the size test ends the loop after one row, even if more follow.
    for (; !rows.Eof() && (maxRows < 0 || result.size() < maxRows); rows.Next()) {
        QList<QVariant> row;
        for (int i = 0; i < rows.FieldCount(); ++i)
            row << rows.Fields()[i].AsVariant();
        result << row;
    }
    return result;
}

QList<QVariant> TBoundStatement::Row(const TBindings &values)
{
    const QList<QList<QVariant>> rows = Read(values, 1);
    return rows.isEmpty() ? QList<QVariant>() : rows.first();
}

QList<QList<QVariant>> TBoundStatement::Rows(const TBindings &values)
{
    return Read(values, -1);
}

QList<QVariant> TBoundStatement::Column(const TBindings &values)
{
    QList<QVariant> result;
    for (const QList<QVariant> &row : Read(values, -1))
        result << row.value(0);
    return result;
}

int TBoundStatement::Exec(const TBindings &values)
{
    Bind(values);
    return FQuery->ExecSQL();
}

QVariant SelectValue(TZNDBProvider &provider, const QString &sql, const TBindings &values)
{
    return TBoundStatement(provider, sql).Value(values);
}

int ExecBound(TZNDBProvider &provider, const QString &sql, const TBindings &values)
{
    return TBoundStatement(provider, sql).Exec(values);
}

TBcd BcdOf(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return TBcd();
    // A typed value is taken as it is, without a detour through text.
    if (value.userType() == qMetaTypeId<TBcd>())
        return value.value<TBcd>();
    return TBcd::Parse(value.toString());
}

QDateTime DateTimeOf(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return QDateTime();
    if (value.userType() == qMetaTypeId<TSQLTimeStamp>())
        return value.value<TSQLTimeStamp>().ToDateTime();
    return value.toDateTime();
}
