#pragma once
// The building blocks of the statistics' statements: a statement as a list
// of lines with the values it binds, the revenue-basis condition, the period
// conditions and the rounding of the percentage change.
//
// Statements are assembled line by line in a fixed order; every value that
// comes from the user or the data (user abbreviation, base totals, years,
// months, dates) is a bound parameter, never statement text, so the result
// does not depend on the locale and no value can change the statement.

#include "base/bcd.h"
#include "base/stringlist.h"
#include "statistics/statistikeinstellungen.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <functional>
#include <initializer_list>

class TZNIBOQuery;

// One statement: its lines and the values of its ":NAME" parameters.
struct TStatistikSQL {
    TStringList Lines;
    QList<QPair<QString, QVariant>> Values;

    // A statement of fixed lines.
    static TStatistikSQL Of(std::initializer_list<const char *> lines);
    TStatistikSQL &Add(const QString &line)
    {
        Lines.Add(line);
        return *this;
    }
    TStatistikSQL &Bind(const QString &name, const QVariant &value);
    // Sets the lines and the values on the query (which is closed first).
    void ApplyTo(TZNIBOQuery &query) const;
    // The lines followed by one "-- :NAME = value" line per value, for the diagnosis.
    QString Dump() const;
};

// The condition of the revenue basis ("AND AU.AUFTRAGART > 3 ..."); empty
// when no basis is ticked.
QString SQLAuftragArt(const TStatistikEinstellungen &einstellungen);

// The month list of a quarter ("1,2,3" ... "10,11,12").
QString QuartalsMonate(int quartal);

// The period conditions of an evaluation statement, in the order year,
// quarter months, month, free dates.
void AddZeitraum(TStatistikSQL &sql, const TStatistikZeitraum &zeitraum);
// The period conditions of the document count (months before the year).
void AddZaehlZeitraum(TStatistikSQL &sql, const TStatistikZeitraum &zeitraum);

// Rounded to that many decimals, a half to the even digit.
TBcd RoundHalfEven(const TBcd &value, int decimals);
// The percentage change of the net sales: ((z0 / z1) - 1) * 100 rounded to
// four decimals, 0 when z1 is 0.
TBcd DiffProzent(const TBcd &z0Netto, const TBcd &z1Netto);

// The NULL repair of the documents' net totals: when any of the four is NULL
// in some document, each is set to 0.00 where NULL (four reads, then four
// updates over the whole table). Each statement passes onStatement (when
// set) before it runs; raises what the database raises.
void RepairNullNetto(TZNIBOQuery &query, const std::function<void(const TStatistikSQL &sql)> &onStatement);
