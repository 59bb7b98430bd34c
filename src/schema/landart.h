#pragma once
// The class of a country for taxes, from the company's comma lists of home
// countries ("LandInland") and other EU countries ("LandEUAusland").
//
//   if (LandArt(adresse.LAND, inland, euAusland) == u"E") ...
//
// Whole entries are compared, letter case and blanks ignored, so a home list
// "CH" does not make "H" a home country.

#include <QString>

// "I" at home (an empty country too), "E" in another EU country, "A" elsewhere.
QString LandArt(const QString &land, const QString &landInland, const QString &landEUAusland);
// The same with the two lists of the company-wide settings (SysSetup).
QString LandArtBySetup(const QString &land);
