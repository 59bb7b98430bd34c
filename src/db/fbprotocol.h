#pragma once
// The protocol of a backup, restore or database check in German. The
// engine's service answers in English ("gbak:writing data for table
// ARTIKEL", "Number of data page errors : 1"); the protocol tells in German
// what happened and keeps the engine's lines, unchanged, as its details.
//
//   TFBProtocol protocol(TFBProtocol::Backup);
//   for (const QString &line : engineLines)
//       show(protocol.Line(line));        // empty: nothing new for the user
//   show(protocol.Summary());             // "20 Tabellen mit 1.234 Datensätzen gesichert."
//   showDetails(protocol.Details());

#include <QString>
#include <QStringList>

class TFBProtocol {
public:
    enum TRun { Backup, Restore };

    explicit TFBProtocol(TRun run) : FRun(run) {}

    // Keeps the engine's line as a detail and answers what the user reads of
    // it: a table begun, its rows done; empty for the rest.
    QString Line(const QString &engineLine);
    // The tables and rows the run saved or brought back.
    QString Summary() const;
    const QStringList &Details() const { return FDetails; }

private:
    TRun FRun;
    int FTables = 0;
    qint64 FRecords = 0;
    QStringList FDetails;
};

// What a check's lines report, in German: one line per kind of finding
// ("Fehler auf Datenseiten: 1"), a table the check could not read, and any
// other line of the engine as its message. Empty when the check found
// nothing.
QStringList ValidationFindings(const QStringList &engineLines);

// A whole number with German thousands separators ("1.234").
QString GermanCount(qint64 number);
