#pragma once
// One small statement with its values bound by name: a count, one column of
// one row, or a change. The values never become SQL text; the statement text
// is the caller's own. Prepared once and reused, so a routine that runs
// often (a duplicate test on every post) costs one round trip.
//
//   TBoundStatement count(provider, "select count(*) from ADRESSEN where ART=:ART and NR=:NR");
//   if (count.Value({{"ART", art}, {"NR", nr}}).toInt() > 0) ...
//
// A value for a parameter the statement does not name is left out, so a
// statement whose conditions depend on the values takes one list. Database
// errors pass to the caller; the result set is closed in every case.

#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <memory>

class TZNDBProvider;
class TZNDBQuery;

using TBindings = QList<QPair<QString, QVariant>>;

class TBoundStatement {
public:
    TBoundStatement(TZNDBProvider &provider, const QString &sql);
    ~TBoundStatement();
    TBoundStatement(const TBoundStatement &) = delete;
    TBoundStatement &operator=(const TBoundStatement &) = delete;

    const QString &SQL() const { return FSQL; }
    TZNDBQuery &Query() const { return *FQuery; }
    // The first column of the first row; an invalid QVariant when there is no
    // row or the column is NULL.
    QVariant Value(const TBindings &values = {});
    // The first column of every row.
    QList<QVariant> Column(const TBindings &values = {});
    // All columns of the first row; empty when there is none.
    QList<QVariant> Row(const TBindings &values = {});
    // All columns of every row.
    QList<QList<QVariant>> Rows(const TBindings &values = {});
    // Runs a change; the number of rows it affected.
    int Exec(const TBindings &values = {});

private:
    void Bind(const TBindings &values);
    // At most maxRows rows (all for a negative number).
    QList<QList<QVariant>> Read(const TBindings &values, int maxRows);

    QString FSQL;
    std::unique_ptr<TZNDBQuery> FQuery;
};

// A column value read as what it holds: a decimal (0 for NULL) and a date-time
// (invalid for NULL), whether the access layer delivers it typed or as text.
class TBcd;
TBcd BcdOf(const QVariant &value);
QDateTime DateTimeOf(const QVariant &value);

// The same once, without keeping the statement.
QVariant SelectValue(TZNDBProvider &provider, const QString &sql, const TBindings &values = {});
int ExecBound(TZNDBProvider &provider, const QString &sql, const TBindings &values = {});
