#pragma once
// Binding the parameters of a statement that runs again and again.
//
// QSqlQuery::bindValue(int) names every position anew on each call (it
// formats ":<n>" and looks that name up in a hash) before it stores the
// value: for a statement of forty columns run once per row, that costs more
// than everything else this layer does for the row. A statement that has
// run once holds one bound value per parameter; the values of the next run
// are written into that list in place, which is all the driver reads when
// it runs the statement.

#include <QVariant>

class QSqlQuery;

// Whether the query holds exactly `count` bound values, which SetBoundValue
// may then overwrite.
bool HoldsBoundValues(const QSqlQuery &query, qsizetype count);
// The value of the parameter at `index` for the next run; only where
// HoldsBoundValues said so.
void SetBoundValue(QSqlQuery &query, qsizetype index, QVariant &&value);
