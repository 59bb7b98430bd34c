#pragma once
// Marketplace order lists (CSV, 16 columns a line) turned into the XML the
// folder's definition reads: each line one order with one product, a
// shipping total and tax rates of 7 per cent, numbered by the company-wide
// counter AtrXMLImpAmazonAtrID. The list is read as RFC 4180 has it: only
// commas outside double quotes separate, a quoted field may hold commas,
// doubled quotes and line breaks (the record then goes on in the next
// line), so an unquoted "Hans Meier" stays one field.
//
//   TStringList log;
//   const TAmazonCSV csv = ConvertAmazonCSV(LoadStrFromFile(datei), log);
//   if (csv.Fehler > 0) ... the file keeps what could not be read
//
// A record of another field count ("Fehler in Zeile 3: Ungültige
// Spaltenanzahl (15)", lines counted from 0) or one whose quote is never
// closed is logged, counted as an error and skipped; it takes no number.
// Empty lines are no records. A record of a marketplace order (its number
// in the ninth field) that a list imported before has staged is logged
// ("Zeile 2: Die Bestellung ... wurde schon importiert und wird
// übersprungen.") and skipped without a number, so a list left in its
// folder and imported again makes no order twice. The counter is stored
// when the conversion ends, also when it raises.

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

// One record of a CSV text.
struct TCSVRecord {
    int Zeile = 0;        // the line it begins in, from 0
    QStringList Felder;
    bool Offen = false;   // the text ended inside a quoted field
};

// The records of a CSV text; a quote opens a quoted field only at the
// field's start (elsewhere it is a character of the field).
QList<TCSVRecord> SplitCSV(const QString &text);

struct TAmazonCSV {
    QString Xml;      // "<ORDER>", the orders, "</ORDER>"; lines joined by CR LF, no XML declaration
    int Fehler = 0;   // records that could not be read
};

// log receives the records' errors.
TAmazonCSV ConvertAmazonCSV(const QString &csvText, const std::function<void(const QString &)> &log);
