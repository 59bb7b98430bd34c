#pragma once
// The company-wide settings keys kept as tables: each group of keys is a list
// of rows, and a row holds keys of one type with their defaults, written in
// order through ISetupDefaults. Used by the files syssetupdefaults*.cpp only.

#include "schema/setupdefaults.h"

#include <QString>
#include <initializer_list>

struct TProductVersion;

enum class TSetupKind { Text, Integer, JaNein, DateTime };

// One row of a key table.
//   Keys:     the key names; "KunFreifeld1..10" stands for the numbered series
//             KunFreifeld1 to KunFreifeld10.
//   Defaults: one default for every key of the row, or one per key in order,
//             written as the settings show them: integers as decimal text,
//             J/N as "J" or "N", date-times only as "0" (no date).
struct TSetupRow {
    TSetupKind Kind;
    std::initializer_list<const char *> Keys;
    std::initializer_list<const char *> Defaults;
};

// Writes the rows' keys in order. A row whose defaults do not fit its keys or
// its type is a fault of the table and raises std::logic_error.
void WriteSetupRows(ISetupDefaults &setup, std::initializer_list<TSetupRow> rows);

// The first-start flag of a product and version ("BT85FirstStart"), empty
// when the version has none.
QString FirstStartFlagKey(const TProductVersion &product);
// The data folder of the Halvex accounting product as its installation left
// it in the registry; empty when the product was never installed.
QString HalvexDatenPfad();

// The two halves of the company-wide keys, in the order they are defined:
// company, addresses, articles and sales documents first, then purchasing,
// units, banking, accounting and the shop.
void DefineSysCompanySalesDefaults(ISetupDefaults &setup);
void DefineSysPurchaseFinanceDefaults(ISetupDefaults &setup);
