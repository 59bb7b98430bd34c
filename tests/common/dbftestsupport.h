#pragma once
// dBase tables for the tests (the Halvex export's table, the import's and
// the export's dBase files), made and read by Debian's Python libraries (dbf
// to write, dbfread to read), independent of the program's own readers and
// writers.
//
//   DbfTabelle(datei, "MANDANTNR N(4,0); BUCHUNGSJA C(4)", {"(7, '2026')"});
//   const QStringList zeilen = DbfZeilen(datei);    // "2026-03-10|100.0|195.583|J|..."

#include <QString>
#include <QStringList>

// A dBase III table in Windows-1252 with the fields ("NAME C(10); ...") and
// rows given as Python tuples ("(1, 'x')", datetime.date allowed); the
// folder is made. Another type of the library ("fp" FoxPro, "vfp" Visual
// FoxPro) writes its memos into a ".fpt" file instead of the ".dbt".
void DbfTabelle(const QString &datei, const QString &felder, const QStringList &zeilen = {},
                const QString &typ = QStringLiteral("db3"));
// The rows as dbfread reads them in the encoding: the values of each joined by "|".
QStringList DbfZeilen(const QString &datei, const QString &encoding = QStringLiteral("cp1252"));
