#pragma once
// A small Access database written byte by byte in the Jet 3 format (the
// .mdb of Access 97), as its published description lays it out: the
// database page with its RC4-masked header, the catalog MSysObjects, and
// per table a definition page, a data page and a usage map. Debian has no
// writer of Access files; this one makes the tests' sources, which
// mdbtools then reads like any other .mdb. Tables hold a few short rows
// (one data page each, rows under 256 bytes).
//
//   TAccessTabelle kunden{"Kunden", {{"Nr", acText}, {"Umsatz", acMoney}}, {{"12", "1234.5"}}};
//   WriteAccessFixture(path, {kunden});

#include <QList>
#include <QString>
#include <QVariant>

enum TAccessTyp : quint8 {
    acBool = 0x01,
    acInt = 0x03,
    acLong = 0x04,
    acMoney = 0x05,
    acDouble = 0x07,
    acDate = 0x08,
    acText = 0x0a,
    acOle = 0x0b
};

struct TAccessSpalte {
    QString Name;
    TAccessTyp Typ;
};

struct TAccessTabelle {
    QString Name;
    QList<TAccessSpalte> Spalten;
    // Values per row: texts as QString, acMoney as a decimal text ("1234.5"),
    // acDate as QDateTime, acLong/acDouble/acBool as numbers; null for none.
    QList<QVariantList> Zeilen;
    bool System = false; // flagged as a system table in the catalog
};

void WriteAccessFixture(const QString &file, const QList<TAccessTabelle> &tabellen);
