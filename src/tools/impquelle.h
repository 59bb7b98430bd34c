#pragma once
// The source file of a master-data import, read whole before anything is
// written: a text file (separator, the qualifier, Windows-1252 or UTF-8,
// the first data row), a dBase table, a Paradox table, an XML file whose
// root holds one repeated row element (its attributes and child elements
// are the columns, as the export writes them), a sheet of an Excel
// workbook (.xls through freexl, .xlsx through libzip and Qt's XML
// reader), a table of an Access database (.mdb, .accdb through mdbtools)
// or a table of an HTML page. Sheets and HTML tables have their column
// titles in the row before the first data row, as a text file. ADO and
// Word sources exist only on Windows; Lotus and Quattro files are not
// read. A file that cannot be
// opened or parsed, at its start or midway, raises EImpQuelle with
// "Die Datei "<name>" kann nicht gelesen werden:" and the cause, so a
// broken file imports nothing; without a file name it asks for one.
//
//   TImpQuellFormat format;                 // text, ";", "'", Windows-1252, row 2
//   format.Datei = "/daten/kunden.csv";
//   const TImpQuelle quelle = LeseImpQuelle(format);
//   for (const QVariantList &zeile : quelle.Zeilen) ... quelle.Spalten ...
//
// Text values stay texts; numbers of dBase, Paradox, Excel and Access
// come as decimals (TBcd; Excel's and Access's floating numbers at their 15
// significant digits, Access's currency exactly), dates as QDate or
// QDateTime, logical values as bool.

#include "base/exceptions.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

TESSARO_EXCEPTION(EImpQuelle, Exception)

enum TImpFormat : quint8 { ifText, ifDBase, ifParadox, ifXML, ifExcel, ifAccess, ifHTML };
// The formats in the order the wizard offers them.
inline constexpr TImpFormat kImpFormate[] = {ifText, ifDBase, ifParadox, ifXML, ifExcel, ifAccess, ifHTML};

struct TImpQuellFormat {
    TImpFormat Format = ifText;
    QString Datei;
    QChar Trennzeichen = u';';
    QChar Textbegrenzer = u'\'';
    bool Utf8 = false;      // else Windows-1252
    int ErsteZeile = 2;     // 1-based; the row before it holds the column titles
    QString Zeilenelement;  // XML: empty takes the root's first child element
    QString Tabelle;        // Excel: the sheet; Access: the table; HTML: the table's number; empty: the first

    bool operator==(const TImpQuellFormat &) const = default;
};

struct TImpQuelle {
    QStringList Spalten;
    QList<QVariantList> Zeilen;
    // The column of that title (case ignored); -1 when there is none.
    int Spalte(const QString &name) const;
    // The number of the first data row among the file's rows (1-based).
    int ErsteZeile = 1;
    // The line of the file a data row (0-based index) starts on, as a text
    // editor counts it: a text file's field may hold line breaks within its
    // qualifiers, so its rows and its lines part. Empty for the other
    // formats, whose rows are their lines.
    QList<int> Dateizeilen;
    // The line a log names for the data row.
    int Dateizeile(int index) const
    {
        return index >= 0 && index < Dateizeilen.size() ? Dateizeilen.at(index) : ErsteZeile + index;
    }
    QString Datei; // the file it was read from
    // A text file's data rows (by index) that hold more fields than its
    // title line, each with its fields as read: a separator inside a field
    // without qualifiers shifted every field after it, so the row is not
    // imported. Zeilen holds such a row cut to the titles.
    QHash<int, QStringList> Ueberzaehlig;
    // The fields of the title line (0 without one).
    int TitelFelder = 0;
};

// Reads the whole file; raises EImpQuelle (without a file name: that one
// is to be chosen).
TImpQuelle LeseImpQuelle(const TImpQuellFormat &format);
// Whether a text file is written in UTF-8: it holds letters beyond ASCII
// and all its bytes are valid UTF-8 (read as Windows-1252, "Bäckerei"
// would arrive as "BÃ¤ckerei"). wort, when given, receives its first word
// beyond ASCII. False for a file that cannot be read.
bool ImpTextIstUtf8(const QString &datei, QString *wort = nullptr);
// The sheets of a workbook, the tables of an Access database, the numbers
// of an HTML page's tables; empty for the other formats and for a file
// that cannot be read (reading it says why).
QStringList ImpQuellTabellen(const TImpQuellFormat &format);
// The rows of a text file, sheet or HTML table as a source: the titles
// from the row before the first data row (a column without one is named
// "Feld" and its number), every row as long as the longest.
TImpQuelle ImpQuelleAusZeilen(const QList<QVariantList> &zeilen, int ersteZeile);

// The format's name in a definition file and its file filter.
QString ImpFormatName(TImpFormat format);
bool ImpFormatOfName(const QString &name, TImpFormat &format);
QString ImpFormatFilter(TImpFormat format);

// What the readers share: the place of a sheet or table by its name
// (ignoring case; empty: the first), raising EImpQuelle with "was" (the
// words for none of it: "kein Tabellenblatt") when there is none; a floating number at its significant
// digits; a date counted in days since 30.12.1899 (time as the fraction)
// as a QDate, or a QDateTime when it has a time.
int ImpTabellenIndex(const QStringList &namen, const QString &gesucht, const QString &was);
QVariant ImpZahl(double value, int significant = 15);
QVariant ImpTageDatum(double tage);
// A date and time written as text in the format (a file's carry no zone):
// its wall clock, kept in UTC, which no clock change voids; invalid when
// the text is none.
QDateTime ImpWandzeit(const QString &text, const QString &format);
QDateTime ImpWandzeit(const QString &text, Qt::DateFormat format);

// The readers behind LeseImpQuelle; each raises EImpQuelle with the cause only.
TImpQuelle LeseTextQuelle(const TImpQuellFormat &format);
TImpQuelle LeseDBaseQuelle(const QString &datei);
TImpQuelle LeseParadoxQuelle(const QString &datei);
TImpQuelle LeseXMLQuelle(const QString &datei, const QString &zeilenelement);
// A workbook's rows, .xls or .xlsx by the file's content.
QList<QVariantList> LeseExcelZeilen(const QString &datei, const QString &blatt);
QStringList ExcelBlaetter(const QString &datei);
// Each of the two raises EImpQuelle also for a file of the other kind.
QList<QVariantList> LeseXlsZeilen(const QString &datei, const QString &blatt);
QStringList XlsBlaetter(const QString &datei);
QList<QVariantList> LeseXlsxZeilen(const QString &datei, const QString &blatt);
QStringList XlsxBlaetter(const QString &datei);
TImpQuelle LeseAccessQuelle(const QString &datei, const QString &tabelle);
QStringList AccessTabellen(const QString &datei);
QList<QVariantList> LeseHTMLZeilen(const QString &datei, const QString &tabelle);
// The page's tables by their numbers, "1" ...
QStringList HTMLTabellen(const QString &datei);
