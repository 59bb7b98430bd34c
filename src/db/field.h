#pragma once
// Fields of a dataset: typed access to one column of the current row.
//
// A field reads and writes the active row buffer of its dataset (the current
// row, or the edit buffer while editing). Values are held as QVariant in one
// canonical type per field type: QString, int, qint64, bool, double, TBcd,
// QDate, QTime, QDateTime, TSQLTimeStamp, QByteArray; NULL is an empty QVariant.

#include "base/bcd.h"
#include "db/directvalue.h"
#include "db/sqltimestamp.h"

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

class TDataSet;

enum class TFieldType {
    ftUnknown, ftString, ftFixedChar, ftSmallint, ftInteger, ftLargeint, ftBoolean, ftFloat,
    ftBCD, ftFMTBcd, ftDate, ftTime, ftDateTime, ftTimeStamp, ftMemo, ftBlob
};

enum class TFieldKind { fkData, fkCalculated, fkInternalCalc };

// The column description a dataset delivers when it opens.
struct TFieldDef {
    QString Name;
    TFieldType DataType = TFieldType::ftUnknown;
    int Size = 0;       // characters of a text, decimals (scale) of a decimal
    int Precision = 0;  // digits of a decimal
    bool Required = false;
    bool ReadOnly = false;
};

class TField {
public:
    TField(TFieldType dataType, const QString &fieldName, int size = 0);
    virtual ~TField() = default;
    TField(const TField &) = delete;
    TField &operator=(const TField &) = delete;

    const QString &FieldName() const { return FFieldName; }
    TFieldType DataType() const { return FDataType; }
    TFieldKind FieldKind() const { return FFieldKind; }
    void SetFieldKind(TFieldKind kind) { FFieldKind = kind; }
    bool Calculated() const { return FFieldKind != TFieldKind::fkData; }
    int Size() const { return FSize; }
    void SetSize(int size) { FSize = size; }
    int Precision() const { return FPrecision; }
    void SetPrecision(int precision) { FPrecision = precision; }
    // The digits the database column holds before and after the decimal
    // separator, where the field knows its column (the decimals of the
    // table objects, whose Size is the decimals they keep, not the
    // column's); 0 before: not known.
    int ColumnIntegerDigits() const { return FColumnIntegerDigits; }
    int ColumnDecimals() const { return FColumnDecimals; }
    void SetColumnDigits(int integerDigits, int decimals)
    {
        FColumnIntegerDigits = integerDigits;
        FColumnDecimals = decimals;
    }
    bool Required() const { return FRequired; }
    void SetRequired(bool required) { FRequired = required; }
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool readOnly) { FReadOnly = readOnly; }
    bool Visible() const { return FVisible; }
    void SetVisible(bool visible) { FVisible = visible; }
    QString DisplayLabel() const { return FDisplayLabel.isEmpty() ? FFieldName : FDisplayLabel; }
    void SetDisplayLabel(const QString &label) { FDisplayLabel = label; }
    // Picture of FormatFloat for numbers, Qt date pattern for dates.
    const QString &DisplayFormat() const { return FDisplayFormat; }
    void SetDisplayFormat(const QString &format) { FDisplayFormat = format; }
    const QString &EditFormat() const { return FEditFormat; }
    void SetEditFormat(const QString &format) { FEditFormat = format; }
    bool IsNumeric() const;
    bool IsDecimal() const { return FDataType == TFieldType::ftBCD || FDataType == TFieldType::ftFMTBcd; }

    TDataSet *DataSet() const { return FDataSet; }
    int Index() const; // position in the dataset's field list
    int FieldNo() const { return FFieldNo; } // value slot in the row buffer

    // Value access.
    bool IsNull() const { return !AsVariant().isValid(); }
    void Clear() { SetAsVariant(QVariant()); }
    QVariant Value() const { return AsVariant(); }
    void SetValue(const QVariant &value) { SetAsVariant(value); }
    QVariant OldValue() const;

    virtual QVariant AsVariant() const;
    virtual void SetAsVariant(const QVariant &value);
    virtual QString AsString() const;
    virtual void SetAsString(const QString &text);
    virtual int AsInteger() const;
    virtual void SetAsInteger(int value);
    virtual qint64 AsLargeInt() const;
    virtual void SetAsLargeInt(qint64 value);
    virtual TBcd AsBcd() const;
    virtual void SetAsBcd(const TBcd &value);
    virtual double AsFloat() const;
    virtual void SetAsFloat(double value);
    virtual bool AsBoolean() const;
    virtual void SetAsBoolean(bool value);
    virtual QDateTime AsDateTime() const;
    virtual void SetAsDateTime(const QDateTime &value);
    virtual TSQLTimeStamp AsSQLTimeStamp() const;
    virtual void SetAsSQLTimeStamp(const TSQLTimeStamp &value);
    virtual QByteArray AsBytes() const;
    virtual void SetAsBytes(const QByteArray &value);

    // The value of a packed row (dataset.h) in the kind `value` asks for,
    // without the QVariant of AsVariant, where that gives the same result
    // as the general way; false otherwise. Texts, whole numbers, decimals and
    // time stamps read this way first: a field class that changes AsVariant
    // of such a field overrides their readers as well.
    bool ReadDirect(TDirectValue &value) const;
    // Whether this field's type reads in `kind` that way at all.
    bool ReadsDirect(TDirectValue::TKind kind) const;

    // Text as typed by the user (OnSetText may take it) and as shown.
    QString Text() const;
    void SetText(const QString &text);
    // Raises EConvertError when the text is no value of the field's type
    // ("1x2,5" for a number, "31.02.80" for a date), as SetText would;
    // nothing is written. A number may carry thousands separators.
    void CheckText(const QString &text) const;
    QString DisplayText() const;

    std::function<void(TField &sender, const QString &text)> OnSetText;
    std::function<void(TField &sender, QString &text, bool displayText)> OnGetText;
    std::function<void(TField &sender)> OnChange;
    std::function<void(TField &sender)> OnValidate;

protected:
    // Converts a value of any type into this field's canonical type; raises
    // EConvertError when it does not convert.
    virtual QVariant Converted(const QVariant &value) const;
    virtual QString FormatText(bool display) const;
    QVariant RawValue() const;
    void StoreValue(const QVariant &value);

private:
    bool ReadIntegerDirect(qint64 &value) const;
    // A text, memo or blob: any text is a value of it.
    bool HoldsText() const;

    friend class TDataSet;
    friend class TFields;
    TFieldType FDataType;
    QString FFieldName;
    TFieldKind FFieldKind = TFieldKind::fkData;
    int FSize;
    int FPrecision = 0;
    int FColumnIntegerDigits = 0;
    int FColumnDecimals = 0;
    bool FRequired = false;
    bool FReadOnly = false;
    bool FVisible = true;
    QString FDisplayLabel;
    QString FDisplayFormat;
    QString FEditFormat;
    TDataSet *FDataSet = nullptr;
    int FFieldNo = -1;
};

// The platform's field classes: one per column kind.
class TStringField : public TField {
public:
    explicit TStringField(const QString &name, int size = 20) : TField(TFieldType::ftString, name, size) {}
};
class TIntegerField : public TField {
public:
    explicit TIntegerField(const QString &name) : TField(TFieldType::ftInteger, name) {}
};
class TSmallintField : public TField {
public:
    explicit TSmallintField(const QString &name) : TField(TFieldType::ftSmallint, name) {}
};
class TLargeintField : public TField {
public:
    explicit TLargeintField(const QString &name) : TField(TFieldType::ftLargeint, name) {}
};
class TBooleanField : public TField {
public:
    explicit TBooleanField(const QString &name) : TField(TFieldType::ftBoolean, name) {}
};
class TFloatField : public TField {
public:
    explicit TFloatField(const QString &name) : TField(TFieldType::ftFloat, name) {}
};
class TFMTBCDField : public TField {
public:
    explicit TFMTBCDField(const QString &name, int scale = 4, int precision = 18)
        : TField(TFieldType::ftFMTBcd, name, scale) { SetPrecision(precision); }
};
class TDateField : public TField {
public:
    explicit TDateField(const QString &name) : TField(TFieldType::ftDate, name) {}
};
class TTimeField : public TField {
public:
    explicit TTimeField(const QString &name) : TField(TFieldType::ftTime, name) {}
};
class TDateTimeField : public TField {
public:
    explicit TDateTimeField(const QString &name) : TField(TFieldType::ftDateTime, name) {}
};
class TSQLTimeStampField : public TField {
public:
    explicit TSQLTimeStampField(const QString &name) : TField(TFieldType::ftTimeStamp, name) {}
};
class TMemoField : public TField {
public:
    explicit TMemoField(const QString &name) : TField(TFieldType::ftMemo, name) {}
};
class TBlobField : public TField {
public:
    explicit TBlobField(const QString &name) : TField(TFieldType::ftBlob, name) {}
};

// The field class a dataset creates for a column it has no persistent field for.
using TFieldFactory = std::function<std::unique_ptr<TField>(const TFieldDef &)>;
void RegisterFieldClass(TFieldType type, TFieldFactory factory);
std::unique_ptr<TField> CreateDefaultField(const TFieldDef &def);

// The field list of a dataset.
// A number as the user types it, without the thousands separators of his
// notation ("1.234,5" -> "1234,5").
QString PlainTypedNumber(const QString &text);

class TFields {
public:
    int Count() const { return int(FFields.size()); }
    TField &operator[](int index) const { return *FFields.at(size_t(index)); }
    TField *FindField(const QString &name) const;
    TField &FieldByName(const QString &name) const; // raises EDatabaseError
    int IndexOf(const TField *field) const;
    auto begin() const { return FFields.begin(); }
    auto end() const { return FFields.end(); }
    // Changes whenever fields are added, dropped or replaced: who keeps
    // field pointers (a grid's columns) looks them up again then.
    quint64 Generation() const { return FGeneration; }

private:
    friend class TDataSet;
    void Changed() { ++FGeneration; }
    std::vector<std::unique_ptr<TField>> FFields;
    quint64 FGeneration = 0;
};
