#pragma once
// Many fields of one row of a table object read one after the other, each
// as its accessor (tableclassfields.h) reads it, with the row's packed
// record looked up once instead of once per field: loading a document reads
// some forty columns of each of its hundreds of lines.
//
//   const TTableField menge = FindTableField(positionen, "MENGE");  // once
//   for (positionen.First(); !positionen.Eof(); positionen.Next()) {
//       const TTableRow row(positionen);                            // per row
//       const TBcd m = row.Bcd(menge);
//   }
//
// A TTableRow reads the row the object stood on when it was made: it ends
// before the object moves or edits. A field the row does not hold packed
// (the row being edited or written back, a calculated field, a column read
// another way) reads through its accessor. The direct reading assumes the
// field classes CreateTableFields makes, which read as TField does.

#include "base/bcd.h"

#include <QString>

class TDataSet;
class TField;
class TPackedRecordFormat;
class TZNDBObject;
struct TDirectValue;

// A field of a table object, found once by its ID.
struct TTableField {
    const TField *Field = nullptr; // none while the column is missing: reading raises as the accessor does
    const char *FieldID = "";
};

TTableField FindTableField(const TZNDBObject &object, const char *fieldID);

class TTableRow {
public:
    explicit TTableRow(const TZNDBObject &object);

    int Integer(const TTableField &field) const;
    QString Text(const TTableField &field) const;
    bool JN(const TTableField &field) const;
    TBcd Bcd(const TTableField &field) const;

private:
    bool Direct(const TTableField &field, TDirectValue &value) const;

    const TDataSet &FDataSet;
    const char *FRecord;
    const TPackedRecordFormat *FFormat;
    int FColumns;
};
