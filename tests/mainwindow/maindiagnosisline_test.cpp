// The diagnosis status line: the table objects' counters in their order,
// the running transaction and the kept status text.

#include "mainwindow/maindiagnosisline.h"

#include "db/zndbobject.h"
#include "forms/znstatusbar.h"

#include <gtest/gtest.h>

// The counters belong to the whole process, so the test saves them and puts them back for the
// tests that run after it.
TEST(MainDiagnosisLine, CountersTransactionAndKeptText)
{
    TZNDBObjectCounters &c = ZNDBObjectCounters();
    const int saved[] = {c.Opens, c.KeyOpens, c.EmptyOpens, c.Inserts, c.Updates, c.Deletes, c.Inits};
    c.Opens = 3;
    c.KeyOpens = 1;
    c.EmptyOpens = 2;
    c.Inserts = 4;
    c.Updates = 5;
    c.Deletes = 6;
    c.Inits = 7;
    KeptStatusText() = QStringLiteral("Adressen geladen");
    // The sum covers just the three kinds of opening, 3 + 1 + 2 = 6; inserts, writes, deletes and
    // inits stay out of it.
    EXPECT_EQ(MainDiagnosisStatusLine(true),
              "Select: 3  OpenLfdnr: 1  OpenEmpty: 2  Summe: 6  Insert: 4  Write: 5  Delete: 6  Objektinits: 7  "
              "Aktive Objekte: 0 Transaction aktiv!  Adressen geladen");
    EXPECT_FALSE(MainDiagnosisStatusLine(false).contains(QStringLiteral("Transaction")));
    KeptStatusText().clear();
    // This order must match that of the saved array, as both are walked by one index.
    std::atomic<int> *fields[] = {&c.Opens, &c.KeyOpens, &c.EmptyOpens, &c.Inserts, &c.Updates, &c.Deletes, &c.Inits};
    for (int i = 0; i < 7; ++i)
        *fields[i] = saved[i];
}
