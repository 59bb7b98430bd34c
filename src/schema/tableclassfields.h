#pragma once
// What the generated table classes (btobjmodell_*.h) share: the creation of
// their field objects from the query model and the field-size metadata, and
// the typed access that their Get_/Set_ accessors make to one field object.
//
// A generated class lists its field objects in model order: one per model
// field (the fields of each table item, in order), then one per calculated
// field of the model. CreateTableFields walks the model beside that list and
// creates a field object only for a column that exists in the open database
// (btobjmodell.h) and that the model selects, so field objects and the
// columns of the select stay in step.

#include "base/bcd.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <span>

class TDataSet;
class TField;
class TZNQuery;

// One field object of a generated class: its name (the field ID) and the
// member that holds it (none while the column is missing).
struct TTableFieldSlot {
    const char *FieldID;
    TField **Field;
};

// The field classes the table object chose (program switches and the wishes
// of its access layer).
struct TTableFieldKinds {
    bool FloatDecimals = false;  // decimals as floating point instead of exact decimals
    bool DateTimeStamps = false; // time stamps as plain date-times
};

// Decimal places of every exact decimal field object.
constexpr int TableDecimalPlaces = 6;

// Creates the field objects of className on the dataset. Raises
// EAssertionFailed when the list does not match the model (the object
// modeller writes the lists from the same declarations; a list made by hand
// is checked here).
void CreateTableFields(const QString &className, const TZNQuery &model, TDataSet &dataset, TTableFieldKinds kinds,
                       std::span<const TTableFieldSlot> slots);

// ---- typed access of the accessors ---------------------------------------------------------
// A field object whose column the open database lacks does not exist;
// calling its accessors raises EDatabaseError naming the field.
//
// Yes/no columns hold "J" or "N" and read as true only for "J". A column
// marked null-for-empty (and the calculated fields so marked) stores NULL for
// 0, a decimal that is zero to six places, an empty text or the zero date
// (30.12.1899 at midnight; a time of day on that date is a value). A
// date-time without value (invalid) is always stored as NULL. Decimals are
// stored rounded to six places (half away from zero).

enum TEmptyValue { KeepEmpty, NullIfEmpty };

int GetFieldInteger(const TField *field, const char *fieldID);
void SetFieldInteger(TField *field, const char *fieldID, int value, TEmptyValue empty);
QString GetFieldText(const TField *field, const char *fieldID);
void SetFieldText(TField *field, const char *fieldID, const QString &value, TEmptyValue empty);
bool GetFieldJN(const TField *field, const char *fieldID);
// What GetFieldJN makes of a yes/no column's text.
bool IsJ(const QString &text);
void SetFieldJN(TField *field, const char *fieldID, bool value);
TBcd GetFieldBcd(const TField *field, const char *fieldID);
void SetFieldBcd(TField *field, const char *fieldID, const TBcd &value, TEmptyValue empty);
QDateTime GetFieldDateTime(const TField *field, const char *fieldID);
void SetFieldDateTime(TField *field, const char *fieldID, const QDateTime &value, TEmptyValue empty);
QDate GetFieldDate(const TField *field, const char *fieldID);
void SetFieldDate(TField *field, const char *fieldID, const QDate &value, TEmptyValue empty);
QTime GetFieldTime(const TField *field, const char *fieldID);
void SetFieldTime(TField *field, const char *fieldID, const QTime &value);
QByteArray GetFieldBlob(const TField *field, const char *fieldID);
void SetFieldBlob(TField *field, const char *fieldID, const QByteArray &value);
