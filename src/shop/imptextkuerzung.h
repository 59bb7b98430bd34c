#pragma once
// Texts of an import cut to their columns. A shop or a file gives names and
// descriptions as long as it likes; where a column is narrower, the import
// cuts the text to the column's width and logs a warning, instead of the
// database refusing the whole row.
//
//   ImpTexteKuerzen(*kunde, [&](const QString &warnung) { log.Add(warnung); });
//   kunde->Post();     // "Warnung: ADRESSEN.NAME2 wurde auf 50 Zeichen gekürzt"

#include <QString>
#include <functional>

class TZNDBObject;

// "Warnung: %1 wurde auf %2 Zeichen gekürzt" with the column and its width.
QString ImpTextGekuerzt(const QString &spalte, int breite);

// From now on every row the object posts has its texts cut to their
// columns first; warnung gets the line of each cut, its column named with
// its table ("ADRESSEN.NAME2"). The object's OnBeforePost is used for it
// (its next user gets the object without it from the pool).
void ImpTexteKuerzen(TZNDBObject &objekt, std::function<void(const QString &warnung)> warnung);
