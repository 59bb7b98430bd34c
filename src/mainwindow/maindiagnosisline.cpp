/*
 * Formats the table object counters, the live object count and the kept status text as one line.
 */
#include "mainwindow/maindiagnosisline.h"

#include "db/zndbobject.h"
#include "db/znleakpool.h"
#include "forms/znstatusbar.h"

QString MainDiagnosisStatusLine(bool inTransaction)
{
    const TZNDBObjectCounters &c = ZNDBObjectCounters();
    // Each counter is read once, so the sum always fits the numbers beside it: 5, 2 and 1 give 8.
    const int opens = c.Opens, keyOpens = c.KeyOpens, emptyOpens = c.EmptyOpens;
    QString line = QStringLiteral("Select: %1  OpenLfdnr: %2  OpenEmpty: %3  Summe: %4  Insert: %5  Write: %6  "
                                  "Delete: %7  Objektinits: %8  Aktive Objekte: %9")
                       .arg(opens)
                       .arg(keyOpens)
                       .arg(emptyOpens)
                       .arg(opens + keyOpens + emptyOpens)
                       .arg(int(c.Inserts))
                       .arg(int(c.Updates))
                       .arg(int(c.Deletes))
                       .arg(int(c.Inits))
                       .arg(LiveObjectCount());
    if (inTransaction)
        line += QStringLiteral(" Transaction aktiv!");
    // The two spaces stay at the end even when the kept text is empty.
    return line + QStringLiteral("  ") + KeptStatusText();
}
