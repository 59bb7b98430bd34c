#pragma once
// Parameters of a statement or stored procedure, by name and by position.

#include "base/bcd.h"
#include "db/field.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <vector>

enum class TParamType { ptUnknown, ptInput, ptOutput, ptInputOutput };

class TParam {
public:
    TParam(const QString &name, TParamType type = TParamType::ptInput) : FName(name), FParamType(type) {}

    const QString &Name() const { return FName; }
    TParamType ParamType() const { return FParamType; }
    void SetParamType(TParamType type) { FParamType = type; }
    // The declared type where the statement describes it; ftUnknown otherwise.
    TFieldType DataType() const { return FDataType; }
    void SetDataType(TFieldType type) { FDataType = type; }
    int Size() const { return FSize; }          // characters, or decimals of a decimal
    void SetSize(int size) { FSize = size; }
    int Precision() const { return FPrecision; }
    void SetPrecision(int precision) { FPrecision = precision; }

    const QVariant &Value() const { return FValue; }
    void SetValue(const QVariant &value) { FValue = value; FBound = true; }
    bool IsNull() const { return !FValue.isValid() || FValue.isNull(); }
    bool Bound() const { return FBound; }
    void Clear() { FValue = QVariant(); FBound = true; }

    QString AsString() const;
    void SetAsString(const QString &value) { SetValue(value); }
    int AsInteger() const;
    void SetAsInteger(int value) { SetValue(value); }
    qint64 AsLargeInt() const;
    void SetAsLargeInt(qint64 value) { SetValue(value); }
    TBcd AsBcd() const;
    void SetAsBcd(const TBcd &value) { SetValue(QVariant::fromValue(value)); }
    double AsFloat() const;
    void SetAsFloat(double value) { SetValue(value); }
    bool AsBoolean() const { return FValue.toBool(); }
    void SetAsBoolean(bool value) { SetValue(value); }
    QDateTime AsDateTime() const;
    void SetAsDateTime(const QDateTime &value) { SetValue(value.isValid() ? QVariant(value) : QVariant()); }
    void SetAsDate(const QDate &value) { SetValue(value.isValid() ? QVariant(value) : QVariant()); }
    void SetAsSQLTimeStamp(const TSQLTimeStamp &value) { SetValue(QVariant::fromValue(value)); }
    QByteArray AsBlob() const { return FValue.toByteArray(); }
    void SetAsBlob(const QByteArray &value) { SetValue(value); }

private:
    QString FName;
    TParamType FParamType;
    TFieldType FDataType = TFieldType::ftUnknown;
    int FSize = 0;
    int FPrecision = 0;
    QVariant FValue;
    bool FBound = false;
};

class TParams {
public:
    int Count() const { return int(FItems.size()); }
    TParam &operator[](int index) const;
    TParam *FindParam(const QString &name) const;
    TParam &ParamByName(const QString &name) const; // raises EDatabaseError
    // ParamByName for a statement run once per row: tried first at hint (the
    // index found before, -1 at first), which is updated; a parameter replaced
    // since is found by its name again.
    TParam &ParamByNameAt(const QString &name, int &hint) const;
    TParam &Add(const QString &name, TParamType type = TParamType::ptInput);
    void Clear() { FItems.clear(); }
    // Keeps the values of parameters whose names match.
    void AssignValues(const TParams &other);

private:
    std::vector<std::unique_ptr<TParam>> FItems;
};

// A statement with its ":NAME" parameters turned into "?" placeholders.
struct TParsedSQL {
    QString SQL;             // text as sent to the server
    QStringList ParamNames;  // one entry per placeholder, in order; a name may repeat
};

// Finds ":NAME" parameters outside string literals, quoted names and comments.
TParsedSQL ParseSQLParams(const QString &sql);
