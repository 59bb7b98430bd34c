#pragma once
// The period columns that lists and statistics group by (year, month, ISO
// week, quarter), derived from a date before every post, and the calendar
// year as a search range. An empty date counts as day 0 of the old day
// numbers, 30.12.1899, which gives 1899, 12, 52 and 4.

#include <QDateTime>
#include <QString>

class TParams;

struct TDatumsteile {
    int Jahr = 0;
    int Monat = 0;
    int Woche = 0;   // ISO 8601: weeks begin on Monday, week 1 holds 4 January
    int Quartal = 0;
};

TDatumsteile DatumsteileOf(const QDateTime &datum);

// JAHR, MONAT, WOCHE and QUARTAL of a table object from the date.
template <class TObject>
void SetDatumsteile(TObject &object, const QDateTime &datum)
{
    const TDatumsteile teile = DatumsteileOf(datum);
    object.Set_JAHR(teile.Jahr);
    object.Set_MONAT(teile.Monat);
    object.Set_WOCHE(teile.Woche);
    object.Set_QUARTAL(teile.Quartal);
}

// The same for the payment columns ZAHLJAHR ... ZAHLQUARTAL.
template <class TObject>
void SetZahlDatumsteile(TObject &object, const QDateTime &datum)
{
    const TDatumsteile teile = DatumsteileOf(datum);
    object.Set_ZAHLJAHR(teile.Jahr);
    object.Set_ZAHLMONAT(teile.Monat);
    object.Set_ZAHLWOCHE(teile.Woche);
    object.Set_ZAHLQUARTAL(teile.Quartal);
}

// The search condition "<table>.<column> between :VONJAHR and :BISJAHR".
QString JahrCondition(const QString &table, const QString &column);
// VONJAHR: 1 January 00:00:00.000, BISJAHR: 31 December 23:59:59.999 of the
// year, as time stamps.
void SetJahrParams(TParams &params, int jahr);
