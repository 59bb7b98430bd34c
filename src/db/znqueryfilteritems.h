#pragma once
// The search items of a table object's filter list (znqueryfilterlist.h):
// each item is one typed search field on one column. A set item gives one
// condition of the select and fills its statement parameters; its value is
// saved and restored as name=value lines.
//
// Every value reaches the database as a bound parameter: no text a user
// typed ever becomes part of the SQL. The SQL text of an item depends only on
// its column, its kind, whether it is set and, for text items, on the length
// of the value (see TZNFilterParamMode), so a changed value sets the list's
// Changed flag and the select is generated again.
//
// Parameter names are the items' ParamName (the column name unless given);
// they must not clash with the other parameters of the object's select.
// Items are made and owned by the list (its Add methods).

#include "db/params.h"

#include <QDateTime>
#include <QString>
#include <functional>

class TStringList;
class TZNQueryFilterList;

// How a text item passes its value.
enum class TZNFilterParamMode {
    // The wildcards are put around the parameter in SQL ("'%'||(:P)||'%'"):
    // the value fits the column, the value with its wildcards does not.
    pmConcatWildcards = 0,
    // The parameter carries the value with its wildcards (":P").
    pmParam = 1,
    // The value (with its wildcards) is longer than the column, or the column's
    // length is unknown: the parameter is cast to a text of the value's own
    // length ("cast(:P as varchar(n))"), because the server refuses a
    // parameter longer than the column it is compared with.
    pmCastParam = 3,
};

class TZNQueryFilterBaseItem {
public:
    virtual ~TZNQueryFilterBaseItem() = default;
    TZNQueryFilterBaseItem(const TZNQueryFilterBaseItem &) = delete;
    TZNQueryFilterBaseItem &operator=(const TZNQueryFilterBaseItem &) = delete;

    // Parameter name and key of the saved value.
    const QString &ParamName() const { return FParamName; }
    // The qualified column: table alias + "." + column name.
    const QString &Column() const { return FColumn; }
    TZNQueryFilterList &List() const { return FList; }

    // The item takes part in the condition; a change sets the list's Changed.
    bool IsSet() const { return FIsSet; }
    void SetIsSet(bool value);

    virtual void ClearValue();
    // Copies the value of an item of the same kind (the base copies IsSet).
    virtual void CopyValue(const TZNQueryFilterBaseItem &source);
    // The condition under the object's filter kind (0 equal, 1 starts with,
    // 2 contains, 3 ends with); empty when the item is not set.
    virtual QString getFilter(int filterart) const = 0;
    // Raises EFilterError when the item's saved line cannot be read.
    virtual void CheckFilterList(const TStringList &lines) const = 0;
    // Reads the item's line; an item without a line is cleared. Raises
    // EFilterError (and changes nothing) when the line cannot be read.
    virtual void ReadFromFilterList(const TStringList &lines) = 0;
    // Sets the item's parameters when it is set; raises EDatabaseError when
    // the statement lacks one of them (the select was not generated from the
    // items).
    virtual void SetParameter(TParams &params, int filterart) const;
    // Writes the item's line when it is set.
    virtual void WriteToFilterList(TStringList &lines) const = 0;

protected:
    TZNQueryFilterBaseItem(TZNQueryFilterList &list, const QString &tableAlias, const QString &columnName,
                           const QString &paramName);
    void MarkChanged();
    // The saved value under the key; empty when there is no line.
    static QString SavedValue(const TStringList &lines, const QString &key);
    [[noreturn]] static void BadSavedValue(const QString &key, const QString &value, const QString &expected);

private:
    TZNQueryFilterList &FList;
    QString FColumn;
    QString FParamName;
    bool FIsSet = false;
};

// A text column searched with the object's filter kind.
class TZNQueryFilterStringItem : public TZNQueryFilterBaseItem {
public:
    // Value preparation (ValuePrep): how the search text is prepared.
    enum { vpAsEntered = 0, vpTrim = 1, vpUpper = 2, vpTrimUpper = 3 };
    // Column wrapping (ColumnWrap): how the column is wrapped in the SQL.
    enum { cwNone = 0, cwTrim = 1, cwUpper = 2, cwTrimUpper = 3 };

    TZNQueryFilterStringItem(TZNQueryFilterList &list, const QString &tableAlias, const QString &columnName,
                             int size, int columnWrap, int valuePrep, const QString &paramName);

    const QString &Value() const { return FValue; }
    void Set_Value(const QString &value);
    int Size() const { return FSize; }
    int ColumnWrap() const { return FColumnWrap; }
    int ValuePrep() const { return FValuePrep; }
    // The value prepared by ValuePrep.
    QString PreparedValue() const;
    // The prepared value holds the user's own wildcards ("%" or "_").
    bool IsLike() const;
    TZNFilterParamMode ParamMode(int filterart) const;

    void ClearValue() override;
    void CopyValue(const TZNQueryFilterBaseItem &source) override;
    QString getFilter(int filterart) const override;
    void CheckFilterList(const TStringList &lines) const override;
    void ReadFromFilterList(const TStringList &lines) override;
    void SetParameter(TParams &params, int filterart) const override;
    void WriteToFilterList(TStringList &lines) const override;

private:
    struct TPlan;
    TPlan Plan(int filterart) const;

    QString FValue;
    int FSize;
    int FColumnWrap;
    int FValuePrep;
};

// A text column compared for equality, the value as entered.
class TZNQueryFilterSimpleStringItem : public TZNQueryFilterBaseItem {
public:
    TZNQueryFilterSimpleStringItem(TZNQueryFilterList &list, const QString &tableAlias, const QString &columnName,
                                   int size, const QString &paramName);

    const QString &Value() const { return FValue; }
    void Set_Value(const QString &value);
    int Size() const { return FSize; }
    // pmParam when the value fits the column, else pmCastParam.
    TZNFilterParamMode ParamMode() const;

    void ClearValue() override;
    void CopyValue(const TZNQueryFilterBaseItem &source) override;
    QString getFilter(int filterart) const override;
    void CheckFilterList(const TStringList &lines) const override;
    void ReadFromFilterList(const TStringList &lines) override;
    void SetParameter(TParams &params, int filterart) const override;
    void WriteToFilterList(TStringList &lines) const override;

private:
    QString FValue;
    int FSize;
};

// An integer column; 0 means "not set", so 0 cannot be searched for.
class TZNQueryFilterIntItem : public TZNQueryFilterBaseItem {
public:
    TZNQueryFilterIntItem(TZNQueryFilterList &list, const QString &tableAlias, const QString &columnName,
                          const QString &paramName);

    qint64 Value() const { return FValue; }
    void Set_Value(qint64 value);

    void ClearValue() override;
    void CopyValue(const TZNQueryFilterBaseItem &source) override;
    QString getFilter(int filterart) const override;
    void CheckFilterList(const TStringList &lines) const override;
    void ReadFromFilterList(const TStringList &lines) override;
    void SetParameter(TParams &params, int filterart) const override;
    void WriteToFilterList(TStringList &lines) const override;

private:
    qint64 Parse(const TStringList &lines) const;
    qint64 FValue = 0;
};

// A yes/no column holding "J" or "N"; value 0 any, 1 yes, 2 no.
class TZNQueryFilterBoolItem : public TZNQueryFilterBaseItem {
public:
    enum : quint8 { bvAny = 0, bvYes = 1, bvNo = 2 };

    TZNQueryFilterBoolItem(TZNQueryFilterList &list, const QString &tableAlias, const QString &columnName,
                           const QString &paramName);

    quint8 Value() const { return FValue; }
    // Values other than 1 and 2 mean any.
    void Set_Value(quint8 value);

    void ClearValue() override;
    void CopyValue(const TZNQueryFilterBaseItem &source) override;
    QString getFilter(int filterart) const override;
    void CheckFilterList(const TStringList &lines) const override;
    void ReadFromFilterList(const TStringList &lines) override;
    void SetParameter(TParams &params, int filterart) const override;
    void WriteToFilterList(TStringList &lines) const override;

private:
    quint8 Parse(const TStringList &lines) const;
    quint8 FValue = bvAny;
};

// A date bound: the lower (">=") or upper ("<=") limit of a date-time column.
// Its SQL text does not contain the value, so only setting or clearing the
// bound changes the select.
class TZNQueryFilterDateItem : public TZNQueryFilterBaseItem {
public:
    const QDateTime &Value() const { return FValue; }
    // A null date (or day 0, 30.12.1899) clears the bound.
    void Set_Value(const QDateTime &value);
    // "VON" or "BIS" + ParamName.
    QString SQLParamName() const { return FParamPrefix + ParamName(); }
    // ParamName + "Von" or "Bis".
    QString SavedKey() const { return ParamName() + FKeySuffix; }

    void ClearValue() override;
    void CopyValue(const TZNQueryFilterBaseItem &source) override;
    QString getFilter(int filterart) const override;
    void CheckFilterList(const TStringList &lines) const override;
    void ReadFromFilterList(const TStringList &lines) override;
    void SetParameter(TParams &params, int filterart) const override;
    void WriteToFilterList(TStringList &lines) const override;

protected:
    TZNQueryFilterDateItem(TZNQueryFilterList &list, const QString &tableAlias, const QString &columnName,
                           const QString &paramName, const QString &comparison, const QString &paramPrefix,
                           const QString &keySuffix);

private:
    QDateTime Parse(const TStringList &lines) const;
    QDateTime FValue;
    QString FComparison;
    QString FParamPrefix;
    QString FKeySuffix;
};

class TZNQueryFilterGEDateItem : public TZNQueryFilterDateItem {
public:
    TZNQueryFilterGEDateItem(TZNQueryFilterList &list, const QString &tableAlias, const QString &columnName,
                             const QString &paramName);
};

class TZNQueryFilterLEDateItem : public TZNQueryFilterDateItem {
public:
    TZNQueryFilterLEDateItem(TZNQueryFilterList &list, const QString &tableAlias, const QString &columnName,
                             const QString &paramName);
};

// What a link item needs of the linked table object: the key (LFDNR) of its
// current row, read when the parameters are set.
using TZNLinkLfdnr = std::function<qint64()>;

// The key of another table object's current row; it is neither saved nor
// restored.
class TZNQueryFilterLinkObjItem : public TZNQueryFilterBaseItem {
public:
    TZNQueryFilterLinkObjItem(TZNQueryFilterList &list, const QString &tableAlias, const QString &columnName,
                              const QString &paramName);

    const TZNLinkLfdnr &Value() const { return FValue; }
    // An empty function removes the link.
    void Set_Value(const TZNLinkLfdnr &linkedObject);

    void ClearValue() override;
    void CopyValue(const TZNQueryFilterBaseItem &source) override;
    QString getFilter(int filterart) const override;
    void CheckFilterList(const TStringList &lines) const override;
    void ReadFromFilterList(const TStringList &lines) override;
    void SetParameter(TParams &params, int filterart) const override;
    void WriteToFilterList(TStringList &lines) const override;

private:
    TZNLinkLfdnr FValue;
};
