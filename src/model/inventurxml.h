#pragma once
// The counts of a stock-taking as an XML file, so that they can be taken
// elsewhere and merged back: the root "Brelvik_Tessaro_Inventur"
// (VersionMajor 1, VersionMinor 0) with one "DS" per counting row, dates as
// day numbers (days since 30.12.1899, the time as fraction), numbers with a
// decimal comma, the file in ISO-8859-1 (other characters as character
// references).
//
//   InventurXmlSchreiben(*liste, datei, schritt);               // "Exp&ort"
//   const TInventurImport ergebnis = InventurXmlLesen(datei, stichtag, *liste, schritt);
//   MsgBox(InventurImportMeldung(ergebnis), ...);
//
// The export writes through a save file: a failed write keeps a file that
// was there and raises EInventurDatei. The import reads the whole file
// before it writes anything: a file that is no XML, or declares a DTD or
// entities, raises EInventurDatei (German text) and writes nothing, as does
// a root of another name ("Keine gültigen Inventurdaten!"). An imported row
// is never booked: "alle &buchen" alone books. Numbers are read with "," or
// ".": a stock that cannot be read counts 0, a record number -1.

#include "base/exceptions.h"

#include <QDateTime>
#include <QString>
#include <functional>

class TCustomInventur;

TESSARO_EXCEPTION(EInventurDatei, Exception)

// One step per row written or element read; false stops (the export then
// keeps the rows written so far, the import the rows it wrote).
using TInventurSchritt = std::function<bool()>;

// The rows of the object (open, its order, from the first).
void InventurXmlSchreiben(TCustomInventur &liste, const QString &datei, const TInventurSchritt &schritt = {});

struct TInventurImport {
    int Elemente = 0;
    int Angelegt = 0;
    int Geaendert = 0;
    int Fehlerhaft = 0;
};

// Merges the file's rows of the reference day into the list: a row of the
// same article and store is changed when it is not booked and its count
// date is not later than the file's; other rows are appended to liste.
TInventurImport InventurXmlLesen(const QString &datei, const QDateTime &stichtag, TCustomInventur &liste,
                                 const TInventurSchritt &schritt = {});

// "Es wurden %s Importdatensätze bearbeitet: ..." with the note on article
// master data when nothing was written or something was faulty.
QString InventurImportMeldung(const TInventurImport &ergebnis);

// The day number of a moment (days since 30.12.1899, the time as fraction)
// and back; an empty moment is 0 and 0 is empty.
double InventurTagnummer(const QDateTime &moment);
QDateTime InventurAusTagnummer(double tage);
