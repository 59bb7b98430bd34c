#pragma once
// Upper case as the database's UPPER makes it for the character set
// ISO8859_1: a-z and the accented letters à-þ (without ÷) become their
// capitals; ß, ÿ, µ and the characters that Windows-1252 puts into 0x80-0x9F
// (š, œ, ž ...) stay as they are. The finds that compare names without regard
// to case use it, so that they agree with the database's own searches.

#include <QString>

class TZNDBObject;

QString Latin1Upper(const QString &text);

// Makes the first fetched row whose text field equals value, compared in
// Latin1Upper and as a whole (no trimming, no partial match), the current row.
// Posts a pending edit first; false when the object holds no row or none
// matches (the current row stays then).
bool LocateLatin1NoCase(TZNDBObject &object, const QString &fieldName, const QString &value);
