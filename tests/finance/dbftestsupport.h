#pragma once
// dBase tables for the Halvex export's tests, made and read by Debian's
// Python libraries (dbf to write, dbfread to read), independent of the
// library the program appends with.
//
//   DbfTabelle(datei, "MANDANTNR N(4,0); BUCHUNGSJA C(4)", {"(7, '2026')"});
//   const QStringList zeilen = DbfZeilen(datei);    // "2026-03-10|100.0|195.583|J|..."

#include <QString>
#include <QStringList>

// A dBase III table in Windows-1252 with the fields ("NAME C(10); ...") and
// rows given as Python tuples ("(1, 'x')", datetime.date allowed); the
// folder is made.
void DbfTabelle(const QString &datei, const QString &felder, const QStringList &zeilen = {});
// The rows as dbfread reads them: the values of each joined by "|".
QStringList DbfZeilen(const QString &datei);
