#pragma once
// The shared objects of the posting unit while a company is open: the store
// stock and stock-booking objects that every stock posting writes through,
// a free query for its set-based statements, and the booking date of the
// last confirmed payment dialog.
//
//   AtrlibCreate(provider);     // after the shared lookup caches, company open
//   AtrlibArtbuch().Insert(); ...
//   AtrlibDestroy();            // before the object pools are freed
//
// Both table objects edit in transactions of their own (unless one runs on
// the provider), lock the row and read it again when it goes into edit.
// A company switch destroys and creates them again on the new connection.
// Main thread only.

#include <QDateTime>

class TArtbuch;
class TLagerBestand;
class TZNDBProvider;
class TZNDBQuery;

// Creates the shared objects (after destroying former ones).
void AtrlibCreate(TZNDBProvider &provider);
// Gives the objects back; nothing when AtrlibCreate has not run.
void AtrlibDestroy();
bool AtrlibExists();

// Each raises EAssertionFailed while the objects do not exist.
TLagerBestand &AtrlibLagerBestand();
TArtbuch &AtrlibArtbuch();
TZNDBQuery &AtrlibQuery();

// The booking date of the last confirmed payment dialog; null at start and
// after AtrlibCreate.
QDateTime &LetztesZahlungsdatum();
