#pragma once
// Whether the values of an old table arrived in the target as they were:
// each row the fixture wrote is found in the target by its key, and every
// column carried over is compared with the value the fixture was given (not
// with what the reader makes of the file), value by value: texts exactly,
// numbers as exact decimals, dates, times and moments to the millisecond,
// an empty field as NULL.
//
//   TArrival kunden{"Kunden.db", "ADRESSEN T", "T.ART = 'K'", {"Nr"}, "TRIM(T.NR)"};
//   kunden.Ruled = {"ANREDE", "TITEL", ...};      // set by the step's own rules
//   const QStringList differences = ArrivalDifferences(provider, tables.at("Kunden.db"), kunden, compared);

#include "common/pdxfixture.h"

#include <QPair>
#include <QStringList>
#include <map>
#include <vector>

class TZNDBProvider;

struct TArrival {
    QString File;          // the source table as the fixture wrote it
    QString From;          // the target rows, the target table named T: "ADRESSEN T" or a join
    QString Where{};       // a condition on them, or empty
    QStringList SourceKey{}; // the source columns that identify a row (trimmed, joined by "|")
    QString TargetKey{};     // the SQL expression of the same key
    // Source column -> target column (or an SQL expression such as a CAST of
    // a text blob); empty: every column of the source that the target table
    // has by name, but LFDNR and the ruled ones.
    QList<QPair<QString, QString>> Columns{};
    QStringList Ruled{};   // columns of the same name that the step sets by a rule of its own
    QStringList Absent{};  // keys of rows the step rightly leaves out
};

// The differences found, one line each ("Kunden.db 10 NAME: \"Müller\" <> \"M?ller\"");
// compared counts the rows found and the values compared.
QStringList ArrivalDifferences(TZNDBProvider &target, const TPdxFixture &source, const TArrival &arrival, int &compared);

// Checks every arrival against the tables as they were written (by file
// name): a test failure names each difference, and an arrival that compared
// nothing fails too. The number of rows and values compared.
int ExpectArrived(TZNDBProvider &target, const std::map<QString, TPdxFixture> &tables,
                  const std::vector<TArrival> &arrivals, const QString &what);
