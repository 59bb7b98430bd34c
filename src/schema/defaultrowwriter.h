#pragma once
// Writes the default rows of the countries (LAENDER), address groups
// (GRUPPEN), salutations (BRANREDE) and stores (LAGER: the main store) the
// way the SetDefaults of their table objects does: each row is looked up by
// its key column (LANDESKUERZEL, KURZBEZ, ANREDE, LAGER); a row that is there
// is left alone, or overwritten when asked; a missing one is inserted with a
// record number of the generator.
// Each row is written in a transaction of its own, with the change stamps a
// table object would set.

#include <QString>

class TSQLGenerator;
class TZNDBProvider;

// onlyWhenEmpty: nothing is written when the table holds any row.
// overwrite: rows whose key is present get the default values again.
// Returns the number of rows written; raises for another table name and
// passes database errors on (the rows written before stay).
int SetDefaultRows(TZNDBProvider &provider, TSQLGenerator &generator, const QString &tableName, bool onlyWhenEmpty,
                   bool overwrite);
