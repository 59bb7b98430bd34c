#pragma once
// Copying an address and moving it to another kind, for the address window.
//
// A copy is a new row of the window's address object: numbered by the kind's
// generator (a number in use draws the next one), every column taken from
// the source, then its own LFDNR and NR back; the source's group
// assignments follow with their dates, and its individual article prices
// when the caller agrees (asked only when there are any). Contact persons,
// contacts and documents stay with the source. Everything is one
// transaction: an error leaves no half copy.
//
// Moving sets ART and gives the address a number of the new kind's
// generator, in one transaction as well.
//
// Both raise on database errors, after rolling back.

#include <QString>
#include <functional>

class TCustomAdressen;
class TSQLGenerator;

// The record number of the copy; the object stands on it, posted.
qint64 AdresseKopieren(TCustomAdressen &ziel, qint64 quelle, TSQLGenerator &generator,
                       const std::function<bool()> &preiseUebernehmen);

// The generator of a kind's numbers ("K", "L", "M"); empty for another text.
QString AdressenNrGenerator(const QString &art);

// The current address becomes one of the kind ("K", "L", "M") with a number of its range.
void AdresseVerschieben(TCustomAdressen &adresse, const QString &art, TSQLGenerator &generator);
