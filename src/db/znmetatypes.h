#pragma once
// The vocabulary of the schema description: column types, key kinds,
// reference rules and display purposes, with the texts the structure dump
// and the statements use for them. Declared and live structure share it.

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>

// Declaration order gives the stored value, from 0.
enum TZNFieldTypes {
    znftNone, znftDomain, znftBlob, znftChar, znftDate, znftDecimal, znftDouble, znftFloat,
    znftInteger, znftMemo, znftNumeric, znftSmallint, znftTime, znftTimestamp, znftVarchar
};
enum TZNKeyTypes { ktNone, ktPrimaryKey, ktForeignKey, ktUnique, ktNotNull, ktInternal };
enum TZNReferenceTypes { rtNormal, rtInternal };
enum TZNReferenceRules { rrNone, rrCascade, rrSetNull, rrSetDefault };
// The purpose of a column, which selects its display format.
enum TZNVerwendungszweck { vzNone, vzBTKVMenge, vzBTKVPreis, vzBTKVGPreis, vzDate, vzDateTime, vzTime };

// Log and progress lines.
using TTextNotify = std::function<void(const QString &text)>;

// "", "BTKVMenge", "BTKVPreis", "BTKVGPreis", "Date", "DateTime", "Time".
QString VerwendungszweckName(TZNVerwendungszweck purpose);
// "-", "Primary Key", "Foreign Key", "Unique", "Not Null", "Internal".
QString KeyTypeText(TZNKeyTypes type);
// "None", "Cascade", "SetNull", "SetDefault"; "Error!" for any other value.
QString ReferenceRuleText(TZNReferenceRules rule);
// The rule of a system-table text ("CASCADE", "SET NULL", "SET DEFAULT");
// anything else, "NO ACTION" and "RESTRICT" included, is rrNone.
TZNReferenceRules ReferenceRuleFromSQL(const QString &text);

// Character columns hold text; the numeric kinds take numbers.
bool IsTextType(TZNFieldTypes type);    // char, varchar
bool IsBlobType(TZNFieldTypes type);    // blob, memo
bool IsNumberType(TZNFieldTypes type);  // decimal, double, float, integer, numeric, smallint
bool IsDateTimeType(TZNFieldTypes type); // date, time, timestamp

// Today without a time: what new and copied schema items carry.
QDateTime ZNToday();
// The date-time as the structure dump writes it (the user's short date and
// long time format).
QString ZNDateTimeText(const QDateTime &value);

// Names of columns, tables and keys compare without regard to case.
bool SameName(const QString &a, const QString &b);
bool ContainsName(const QStringList &names, const QString &name);
// The name in upper case as a quoted SQL identifier: statements built from
// declared names never depend on reserved words or odd characters.
QString SQLName(const QString &name);
