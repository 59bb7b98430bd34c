#pragma once
// A range of a document or order date as a search field: the lower and upper
// bound are used exactly as given, with their time of day (a caller that
// means the whole last day passes its end). A null date, or the day the old
// day numbers counted from (30.12.1899), means no bound.

#include <QDateTime>
#include <QString>

class TParams;
class TZNQuerySlave;

struct TDatumBereich {
    QDateTime Von;
    QDateTime Bis;

    bool HasVon() const;
    bool HasBis() const;
    // "<table>.<column><=:BISDATUM", then "<table>.<column>>=:VONDATUM",
    // each for a bound that is set.
    void AddConditions(TZNQuerySlave &slave, const QString &table, const QString &column) const;
    // BISDATUM and VONDATUM as time stamps.
    void SetParameters(TParams &params) const;
};
