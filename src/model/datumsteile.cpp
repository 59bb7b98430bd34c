/*
 * Splits a date into its period columns and builds the condition and bounds of a calendar-year
 * search.
 */
#include "model/datumsteile.h"

#include "base/verove.h"
#include "model/rowlookup.h"

TDatumsteile DatumsteileOf(const QDateTime &datum)
{
    const QDate date = datum.isValid() ? datum.date() : QDate(1899, 12, 30);
    // Jahr is the calendar year even where the ISO week belongs to the year before: 1 January 2021
    // gives 2021, 1, week 53 and quarter 1.
    return {.Jahr = date.year(), .Monat = date.month(), .Woche = date.weekNumber(), .Quartal = QuartalOf(date)};
}

QString JahrCondition(const QString &table, const QString &column)
{
    return table + u'.' + column + QStringLiteral(" between :VONJAHR and :BISJAHR");
}

void SetJahrParams(TParams &params, int jahr)
{
    SetTimeStampParamIfAny(params, QStringLiteral("VONJAHR"), QDateTime(QDate(jahr, 1, 1), QTime(0, 0)));
    SetTimeStampParamIfAny(params, QStringLiteral("BISJAHR"), QDateTime(QDate(jahr, 12, 31), QTime(23, 59, 59, 999)));
}
