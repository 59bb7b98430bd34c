#include "db/sqlrebind.h"

#include <QSqlQuery>
#include <QSqlResult>

namespace {

// QSqlResult keeps its list of bound values protected: a pointer to that
// member, taken where a derived class may name it, reaches it on any result.
struct TBoundValuesAccess : QSqlResult {
    static QList<QVariant> &Of(const QSqlResult &result) { return (result.*(&TBoundValuesAccess::boundValues))(); }
};

} // namespace

bool HoldsBoundValues(const QSqlQuery &query, qsizetype count)
{
    const QSqlResult *result = query.result();
    return result && TBoundValuesAccess::Of(*result).size() == count;
}

void SetBoundValue(QSqlQuery &query, qsizetype index, QVariant &&value)
{
    TBoundValuesAccess::Of(*query.result())[index] = std::move(value);
}
