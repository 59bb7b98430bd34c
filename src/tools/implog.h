#pragma once
// The error log of a master-data import run: a text file in the program's
// log folder, named by the run's start ("Import-yyyy-mm-dd hhnnss.txt";
// the older wizard's "IMP_yyyymmddhhnnss.txt"). The file is made by the
// first entry, so a run without a failed row or a cut text leaves none, and every entry
// is appended and the file closed again, so two runs started in the same
// second share one file and a crash keeps what was written.
//
//   TImpLog log(ImpLogFileName(QDateTime::currentDateTime()));
//   log.Fehler(iaKunden, "Zeile :2 -> NR(8) <--> 12", e.Message());

#include "base/zdlogfile.h"
#include "tools/impart.h"

#include <QDateTime>

// "Import-" + "yyyy-mm-dd hhnnss" + ".txt" in ApplicationLogPath().
QString ImpLogFileName(const QDateTime &start);
// "IMP_" + "yyyymmddhhnnss" + ".txt" in ApplicationLogPath().
QString ImpLogFileNameAlt(const QDateTime &start);

class TImpLog {
public:
    // alt: the older wizard's entries (FehlerAlt) for every failed row.
    explicit TImpLog(const QString &fileName, bool alt = false);
    bool Alt() const { return FAlt; }
    const QString &FileName() const { return FLog.FileName(); }
    // One failed row: with a database message of a duplicate key the row
    // text, the kind's duplicate wording and the message; otherwise the
    // message, a line break and the row text; then 121 "-". An older
    // wizard's log writes FehlerAlt with the message.
    void Fehler(TImpArt art, const QString &zeilenText, const QString &meldung);
    // The older wizard's entry: "Fehler: SMImport\r\n>>" + the message, then an empty line.
    void FehlerAlt(const QString &meldung);
    // A text cut to its field, as the import tool logs it: "Zeile :7 ->
    // NAME(40): Text auf 40 Zeichen gekürzt (51 Zeichen): "..."" (the row
    // text, then the field's width, the text's length and the whole text).
    void Gekuerzt(const QString &zeilenText, int breite, const QString &text);
    int Eintraege() const { return FEintraege; }

private:
    TzdLogfile FLog;
    int FEintraege = 0;
    bool FAlt = false;
};

// The database message of a duplicate key.
bool IsDuplicateKeyMessage(const QString &meldung);
