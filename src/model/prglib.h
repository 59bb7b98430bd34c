#pragma once
// Business arithmetic and plausibility shared by documents, posting,
// printing, imports and the dunning windows: the days and the default
// interest of a dunning, an amount between net and gross by a tax key, and
// whether the tax setting of a customer or supplier fits the country of its
// address. Amounts are exact decimals and are not rounded here.
//
//   const TBcd netto = Netto(TBcd::Parse(QStringLiteral("119.00")), QStringLiteral(" 1"), QDateTime()); // 100 at 19 %

#include "base/bcd.h"

#include <QDateTime>
#include <QString>

class TZNDBObject;

// The whole days from the earlier date to the date (truncated toward zero),
// by calendar and clock: 30 March to 1 April is 2 days also across the
// spring clock change. ERangeError when they do not fit a 32-bit integer.
int MahnZinsTage(const QDateTime &datum, const QDateTime &frueher);
// amount × rate / 100 / 365 × days, in this order, not rounded.
TBcd MahnZinsBetrag(const TBcd &betrag, int tage, const TBcd &zinssatz);

// gross / (1 + rate / 100) and net × (1 + rate / 100) with the rate of the
// key at the moment (a null moment: today) from the shared tax-rate object
// (modelcontext.h); an unknown key leaves the amount as it is.
TBcd Netto(const TBcd &brutto, const QString &steuersatz, const QDateTime &datum);
TBcd Brutto(const TBcd &netto, const QString &steuersatz, const QDateTime &datum);

// Asks (caption "Besteuerung") whether the tax setting STEUERINKL of the
// address ("J" included, "N" added, "0" none) is to be corrected for its
// country: at home (LandInland, as LandArt of schema/landart.h tells it) it must not be
// "0"; outside the EU list, and inside it with a VAT number, it must be "0";
// inside without a VAT number it must not be "0". Answers the setting the
// user agreed to ("N" or "0"), else empty. kind "K" words it for a customer,
// anything else for a supplier. Reads NAME, LAND, STEUERINKL and USTIDNR of
// the object's current row; writes nothing. Needs the settings stores.
QString PruefeKunSteuerEinst(const TZNDBObject &adresse, const QString &kind);
