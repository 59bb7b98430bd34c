#pragma once
// TFilterItem: one condition of a free filter (znfilteritems.h): a field
// compared with a value by an operator, or a raw SQL condition the user wrote
// himself. The item's position in its collection names its parameters
// (":ZNFilter0", ":ZNFilterVon0", ...).
//
// Every value reaches the database as a bound parameter, memo values too;
// only a raw SQL condition (AsSQL) is SQL text by design, and IsRawSQL tells
// the table object so (it runs such a filter in a read-only transaction).

#include "base/bcd.h"
#include "db/params.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

class TFilterItems;

// How a condition joins the one before it. flAndNot and flOrNot only occur
// in old stored texts; reading turns them into flAnd/flOr with NotOp.
enum TFilterLink { flAnd, flOr, flAndNot, flOrNot };
enum TFilterValueType { vtString, vtDateTime, vtBoolean, vtNumeric, vtMemo, vtBlob, vtInteger };
// foIsIn stands for "contains".
enum TFilterOP { foEq, foNE, foGt, foLt, foGE, foLE, foLike, foBegins, foEnds, foIsIn, foIsNull };

constexpr int kFilterLinkCount = 4;
constexpr int kFilterValueTypeCount = 7;
constexpr int kFilterOPCount = 11;
// The editor keeps bracket levels between 0 and this.
constexpr int kFilterMaxLevel = 49;

QString FilterOpSQL(TFilterOP op);    // "=", " like ", " is null", ...
QString FilterOpText(TFilterOP op);   // "=", " beginnt mit ", " ist Null", ...
QString FilterLinkSQL(TFilterLink link);  // "and", "or", "and not", "or not"
QString FilterLinkText(TFilterLink link); // "und", "oder", "und nicht", "oder nicht"

// A plain SQL name: a letter, then letters, digits, "_" or "$". Table and
// field names of a condition come from stored texts as well, so only such
// names ever reach the SQL.
bool IsFilterIdentifier(const QString &name);

class TFilterItem {
public:
    TFilterItem() = default;
    TFilterItem(const TFilterItem &other) { Assign(other); }
    TFilterItem &operator=(const TFilterItem &other)
    {
        Assign(other);
        return *this;
    }

    int Level = 0; // bracket depth, 0 = outermost
    TFilterLink Link = flAnd;
    bool AsSQL = false;
    bool NotOp = false;
    QString FieldName;
    QString TableName;
    TFilterValueType ValueType = vtString;
    bool UpperField = false;
    bool TrimField = false;
    TFilterOP Op = foEq;
    QString SValue;   // vtString, vtMemo
    QDateTime DValue; // vtDateTime; null = none
    bool BValue = false;
    TBcd NValue;      // vtNumeric, exact
    qint64 IValue = 0;
    bool UpperValue = false;
    QStringList SQLText; // the raw SQL of an AsSQL condition
    // The length of the text column, when known (the editor takes it from the
    // offered field, TFilterFieldItems::ApplyLengths from the offered fields):
    // a text value that is longer, wildcards included, is cast in the SQL,
    // because the server refuses a parameter longer than the column it is
    // compared with. 0: unknown, the value is passed as it is.
    int MaxLength = 0;

    // Position in the collection; -1 outside one.
    int Index() const;
    // Raw SQL needs a line; a field condition a table and a field name that
    // are plain SQL names.
    bool Valid() const;
    // A raw SQL condition that takes part in the filter.
    bool IsRawSQL() const { return AsSQL && !SQL().isEmpty(); }
    // The condition as SQL; empty for an invalid item.
    QString SQL() const;
    // Fills this condition's parameters; raises EDatabaseError when the
    // statement lacks one (it was generated from other conditions).
    void SetParam(TParams &params) const;
    // SValue (upper-cased with UpperValue) with the operator's wildcards.
    QString StrValue() const;
    // A text "begins with" without wildcards of the user's own runs as
    // "starting with" and its value carries no "%": Firebird uses an index
    // of the column for that, never for "like" with a parameter, and both
    // find the same rows.
    bool BeginsAsStarting() const;
    // The one-line text the editor shows.
    QString GetDisplayName() const;
    // Copies every property and the SQL lines; the position stays.
    void Assign(const TFilterItem &source);

private:
    friend class TFilterItems;
    QString FieldSQL() const;
    QString OperatorSQL() const;
    QString UpperedValue() const;
    QString ValueDisplayText() const;
    const TFilterItems *FCollection = nullptr;
};
