#pragma once
// The export-file target of the accounting export: the selected bookings as
// a delimited text file for any accounting program that reads one. Each
// line holds every column of the booking query as the screen shows it,
// each in double quotes (a quote inside doubled), then the currency; an
// optional first line names the columns.
//
//   TFibuTextDatei datei{.Datei = "/home/anna/fibu.csv", .Trenner = ";", .Titel = true};
//   const bool gelaufen = StartExportDatei(lauf, auswahl, datei);
//
// The file goes over as a whole: it is written under a temporary name and
// replaces the target only when complete, and only then are the bookings
// archived, deleted or stamped, in the run's one transaction. A file that
// cannot be written leaves every booking as it was. Windows-1252, CR LF.
// Without widgets; main thread only.

#include <QString>

class TCustomFibu;

namespace Finance {

class TFibuExportLauf;
struct TFibuAuswahl;

struct TFibuTextDatei {
    QString Datei;
    QString Trenner = QStringLiteral(";");
    bool Titel = false; // "Feldnamen als Tabellentitel ausgeben"
};

// The currency column's value: "EUR" for "EURO" or "€" in any case, else the text.
QString FibuTextWaehrung(const QString &waehrung);
// The text in double quotes, a double quote inside doubled.
QString FibuTextFeld(const QString &text);
// The title line and a booking's line, each with its CR LF.
QString FibuTextTitel(const TCustomFibu &fibu, const QString &trenner);
QString FibuTextZeile(const TCustomFibu &fibu, const QString &trenner, const QString &waehrung);

// The export-file page's run: checks the name, asks before overwriting,
// writes the file and ends with the end message. True when the bookings were
// run and the file is complete; false when it stopped before or the file
// could not be written (each with its message).
bool StartExportDatei(TFibuExportLauf &lauf, const TFibuAuswahl &auswahl, const TFibuTextDatei &datei);

} // namespace Finance
