#pragma once
// Marketplace order lists (CSV, 16 columns a line) turned into the XML the
// folder's definition reads: each line one order with one product, a
// shipping total and tax rates of 7 per cent, numbered by the company-wide
// counter AtrXMLImpAmazonAtrID. Fields are taken from a line as RFC 4180
// has them: only commas outside double quotes separate, a quoted field may
// hold commas and doubled quotes, so an unquoted "Hans Meier" stays one
// field.
//
//   TStringList log;
//   const QString xml = ConvertAmazonCSV(LoadStrFromFile(datei), log);
//
// A line of another field count is logged ("Fehler in Zeile 3: Ungültige
// Spaltenanzahl (15)", lines counted from 0) and skipped; it takes no number.
// The counter is stored when the conversion ends, also when it raises.

#include <QString>
#include <QStringList>
#include <functional>

// The fields of one CSV line.
QStringList SplitCSVLine(const QString &line);

// The converted document: "<ORDER>", the orders, "</ORDER>", lines joined
// by CR LF, no XML declaration. log receives the lines' errors.
QString ConvertAmazonCSV(const QString &csvText, const std::function<void(const QString &)> &log);
