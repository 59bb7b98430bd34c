#pragma once
// Appending rows to an existing dBase table that another program owns: the
// table's header says the fields, their types and widths, and each value is
// written in them (D as yyyymmdd, N and F right-aligned with the declared
// decimals, rounded half away from zero, L as T or F, C in Windows-1252 cut
// to the width). Each row is flushed with the record count of the header
// before Anhaengen returns, so a row that was answered is on disk.
//
//   TDbfAnhang tabelle(datei, {"DATUM", "BRUTTOEURO", ...});  // raises EDbfError
//   tabelle.Anhaengen({TDbfWert(tag), TDbfWert(betrag), ...}); // raises EDbfError, nothing appended
//   tabelle.Schliessen();
//
// While the table is open it is locked against other writers (an advisory
// lock of the whole file); a table someone else locks is refused.
// Main thread only.

#include "base/bcd.h"
#include "base/exceptions.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <variant>

TESSARO_EXCEPTION(EDbfError, Exception)

namespace Finance {

using TDbfWert = std::variant<QString, QDate, TBcd>;

// The first row's values of the named fields, trimmed; a field the table
// lacks reads as a null string. Raises EDbfError when the file cannot be
// read or has no row.
QStringList DbfErsteZeile(const QString &datei, const QStringList &felder);

class TDbfAnhang {
public:
    // Opens the table for appending; raises EDbfError when it cannot be
    // opened for writing, is marked read-only, is locked, or lacks one of
    // the fields.
    TDbfAnhang(const QString &datei, const QStringList &felder);
    ~TDbfAnhang();
    TDbfAnhang(const TDbfAnhang &) = delete;
    TDbfAnhang &operator=(const TDbfAnhang &) = delete;

    // One row, the values in the order of the fields given at opening.
    // Raises EDbfError, appending nothing, when a value does not fit its
    // field; raises EDbfError when the row cannot be written.
    void Anhaengen(const QList<TDbfWert> &werte);
    // Raises EDbfError when the file cannot be completed.
    void Schliessen();

    // The bytes a value takes in a field (type, width, decimals); raises EDbfError.
    static QByteArray Feldwert(const TDbfWert &wert, char typ, int breite, int dezimalen, const QString &feld);

private:
    struct TFeld {
        int Index = -1;
        char Typ = 'C';
        int Breite = 0;
        int Dezimalen = 0;
        QString Name;
    };

    QString FDatei;
    void *FHandle = nullptr; // DBFHandle
    int FSperre = -1;        // the lock's file descriptor
    QList<TFeld> FFelder;
};

} // namespace Finance
