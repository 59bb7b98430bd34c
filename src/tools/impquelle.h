#pragma once
// The source file of a master-data import, read whole before anything is
// written: a text file (separator, the qualifier, Windows-1252 or UTF-8,
// the first data row), a dBase table, a Paradox table or an XML file whose
// root holds one repeated row element (its attributes and child elements
// are the columns, as the export writes them). A file that cannot be
// opened or parsed, at its start or midway, raises EImpQuelle with
// "Die Datei "<name>" kann nicht gelesen werden:" and the cause, so a
// broken file imports nothing.
//
//   TImpQuellFormat format;                 // text, ";", "'", Windows-1252, row 2
//   format.Datei = "/daten/kunden.csv";
//   const TImpQuelle quelle = LeseImpQuelle(format);
//   for (const QVariantList &zeile : quelle.Zeilen) ... quelle.Spalten ...
//
// Text values stay texts; dBase and Paradox numbers come as decimals
// (TBcd), dates as QDate, logical values as bool.

#include "base/exceptions.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

TESSARO_EXCEPTION(EImpQuelle, Exception)

enum TImpFormat : quint8 { ifText, ifDBase, ifParadox, ifXML };

struct TImpQuellFormat {
    TImpFormat Format = ifText;
    QString Datei;
    QChar Trennzeichen = u';';
    QChar Textbegrenzer = u'\'';
    bool Utf8 = false;      // else Windows-1252
    int ErsteZeile = 2;     // 1-based; the row before it holds the column titles
    QString Zeilenelement;  // XML: empty takes the root's first child element

    bool operator==(const TImpQuellFormat &) const = default;
};

struct TImpQuelle {
    QStringList Spalten;
    QList<QVariantList> Zeilen;
    // The column of that title (case ignored); -1 when there is none.
    int Spalte(const QString &name) const;
    // The file row number of a data row (0-based index): the rows before the
    // first data row counted, so a log names the row an editor shows.
    int ErsteZeile = 1;
};

// Reads the whole file; raises EImpQuelle.
TImpQuelle LeseImpQuelle(const TImpQuellFormat &format);

// The format's name in a definition file and its file filter.
QString ImpFormatName(TImpFormat format);
bool ImpFormatOfName(const QString &name, TImpFormat &format);
QString ImpFormatFilter(TImpFormat format);

// The readers behind LeseImpQuelle; each raises EImpQuelle with the cause only.
TImpQuelle LeseTextQuelle(const TImpQuellFormat &format);
TImpQuelle LeseDBaseQuelle(const QString &datei);
TImpQuelle LeseParadoxQuelle(const QString &datei);
TImpQuelle LeseXMLQuelle(const QString &datei, const QString &zeilenelement);
