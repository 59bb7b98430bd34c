/*
 * Moves values between a dataset's row and typed callers, turning what comes in into the QVariant
 * type of the field. A read goes from RawValue through Converted to AsVariant, and the typed
 * readers narrow that further; a write goes through SetAsVariant, which converts first and only
 * then hands the value to the dataset in StoreValue. Readers of whole numbers, texts, decimals and
 * time stamps try ReadDirect first, which skips the variant when the dataset can supply the asked
 * kind. The VariantTo helpers do the conversions, with the shared FormatSettings deciding how
 * texts are read and written. Field objects for new columns come from a registry that is asked
 * before the built-in choice.
 */
#include "db/field.h"

#include "base/dberror.h"
#include "base/codepage.h"
#include "base/formatfloat.h"
#include "base/formatsettings.h"
#include "base/strtodatetime.h"
#include "base/zdstr.h"
#include "db/dataset.h"
#include "db/fieldname.h"

#include <QHash>
#include <cmath>

namespace {

bool IsType(const QVariant &v, QMetaType type) { return v.metaType() == type; }
bool IsBcd(const QVariant &v) { return IsType(v, QMetaType::fromType<TBcd>()); }
bool IsTimeStamp(const QVariant &v) { return IsType(v, QMetaType::fromType<TSQLTimeStamp>()); }

// The value of a variant known to hold a T, without the conversion value<T>() offers.
template <typename T>
const T &Held(const QVariant &v)
{
    // The cast checks nothing, so the caller has to test the variant's type first; with another
    // type it would read foreign memory. The reference lives only as long as the variant stays
    // unchanged.
    return *static_cast<const T *>(v.constData());
}

QString DateTimeFormat()
{
    return FormatSettings().ShortDateFormat + u' ' + FormatSettings().LongTimeFormat;
}

QString DoubleText(double value)
{
    // At 15 significant digits the binary noise of a double disappears: 0.1 + 0.2 gives "0.3", not
    // "0.30000000000000004". QString::number writes a dot whatever the locale, hence the
    // replacement after it.
    QString text = QString::number(value, 'g', 15);
    text.replace(u'.', FormatSettings().DecimalSeparator);
    return text;
}

// Raises for a text that is no date; a variant of a type Qt cannot convert ends in toDateTime and
// gives an invalid QDateTime instead.
QDateTime VariantToDateTime(const QVariant &v)
{
    if (IsTimeStamp(v))
        return v.value<TSQLTimeStamp>().ToDateTime();
    if (v.typeId() == QMetaType::QDate)
        return QDateTime(v.toDate(), QTime(0, 0));
    // A QDateTime without a date would be invalid, so a bare time gets 30.12.1899, day zero of the
    // classic TDateTime; time() gives the original time back.
    if (v.typeId() == QMetaType::QTime)
        return QDateTime(QDate(1899, 12, 30), v.toTime());
    if (v.typeId() == QMetaType::QString) {
        const QString text = Trim(v.toString());
        // As typed: "28.02.80" (a two-digit year within fifty years of today), "1.3.2026 9:30".
        QDate date;
        QTime time;
        if (TryStrToDateTime(text, FormatSettings(), date, time))
            return QDateTime(date, time);
        // The user's notation goes first, the ISO forms are the fallback. fromString must match
        // the whole text, so "2026-03-01" fails the first pattern and is taken by the second.
        for (const QString &format : {QStringLiteral("yyyy-MM-dd HH:mm:ss"), QStringLiteral("yyyy-MM-dd")}) {
            const QDateTime dt = QDateTime::fromString(text, format);
            if (dt.isValid())
                return dt;
        }
        throw EConvertError(QStringLiteral("'%1' ist kein gültiges Datum").arg(text));
    }
    return v.toDateTime();
}

// Types not listed, such as dates and byte arrays, raise instead of becoming 0, so a wrong
// assignment to a decimal field shows at once.
TBcd VariantToBcd(const QVariant &v)
{
    if (IsBcd(v))
        return v.value<TBcd>();
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return TBcd::FromDouble(v.toDouble(), 15);
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UInt:
        return TBcd(v.toLongLong());
    case QMetaType::Bool:
        return TBcd(v.toBool() ? 1 : 0);
    case QMetaType::QString: {
        TBcd value;
        const QString text = Trim(v.toString());
        // The dot is tried only when the user's separator does not fit, so under a comma setting
        // both "1,5" and "1.5" can be read.
        if (TBcd::TryParse(text, value, FormatSettings().DecimalSeparator) || TBcd::TryParse(text, value, u'.'))
            return value;
        throw EConvertError(QStringLiteral("'%1' ist kein gültiger Gleitkommawert").arg(text));
    }
    default:
        throw EConvertError(QStringLiteral("Der Wert kann nicht in eine Dezimalzahl umgewandelt werden"));
    }
}

qint64 VariantToInt64(const QVariant &v)
{
    // Rounds to a whole number before the conversion, as the floating-point case below does,
    // instead of relying on how ToInt64 treats decimals.
    if (IsBcd(v))
        return v.value<TBcd>().Round(0).ToInt64();
    switch (v.typeId()) {
    case QMetaType::Int:
        return v.toInt(); // read in place; toLongLong would convert through the type system
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = v.toDouble();
        // llround has no defined result outside 64 bits, so NaN, infinity and anything beyond
        // 9.2e18, just under the limit of about 9.223e18, raise first. Halves round away from
        // zero: 2.5 gives 3 and -2.5 gives -3.
        if (!std::isfinite(d) || std::fabs(d) > 9.2e18)
            throw EConvertError(QStringLiteral("Der Wert liegt außerhalb des gültigen Bereichs"));
        return qint64(std::llround(d));
    }
    case QMetaType::QString:
        return StrToInt64(v.toString());
    default:
        return v.toLongLong();
    }
}

QString VariantToText(const QVariant &v)
{
    if (!v.isValid())
        return {};
    if (IsBcd(v))
        return v.value<TBcd>().ToString(-1, FormatSettings().DecimalSeparator);
    // TBcd and TSQLTimeStamp are types of their own without a QMetaType constant, so they are
    // tested before the switch. Midnight counts as "no time": 28.02.1980 00:00 appears as the date
    // alone, and a stamp that gives no valid date appears as empty text.
    if (IsTimeStamp(v)) {
        const QDateTime dt = v.value<TSQLTimeStamp>().ToDateTime();
        return dt.isValid() ? (dt.time() == QTime(0, 0) ? dt.toString(FormatSettings().ShortDateFormat)
                                                        : dt.toString(DateTimeFormat()))
                            : QString();
    }
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return DoubleText(v.toDouble());
    case QMetaType::Bool:
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::QDate:
        return v.toDate().toString(FormatSettings().ShortDateFormat);
    case QMetaType::QTime:
        return v.toTime().toString(FormatSettings().LongTimeFormat);
    case QMetaType::QDateTime: {
        const QDateTime dt = v.toDateTime();
        return dt.time() == QTime(0, 0) ? dt.toString(FormatSettings().ShortDateFormat) : dt.toString(DateTimeFormat());
    }
    // Bytes are read in the ANSI code page, the counterpart of ToAnsi in Converted, so a text
    // stored in a blob field comes back as text.
    case QMetaType::QByteArray:
        return FromAnsi(v.toByteArray());
    default:
        return v.toString();
    }
}

// The table is built on the first call, so a registration made while other static objects are
// initialised finds it ready, whatever the order of the source files.
QHash<int, TFieldFactory> &Factories()
{
    static QHash<int, TFieldFactory> factories;
    return factories;
}

// The class decides the type the field reports: a column of ftFixedChar becomes a TStringField and
// answers ftString, and one of ftBCD answers ftFMTBcd. ftUnknown leaves the switch and gets a
// plain TField, which passes its values on unconverted.
std::unique_ptr<TField> StandardField(const TFieldDef &def)
{
    switch (def.DataType) {
    case TFieldType::ftString:
    case TFieldType::ftFixedChar: return std::make_unique<TStringField>(def.Name, def.Size);
    case TFieldType::ftSmallint: return std::make_unique<TSmallintField>(def.Name);
    case TFieldType::ftInteger: return std::make_unique<TIntegerField>(def.Name);
    case TFieldType::ftLargeint: return std::make_unique<TLargeintField>(def.Name);
    case TFieldType::ftBoolean: return std::make_unique<TBooleanField>(def.Name);
    case TFieldType::ftFloat: return std::make_unique<TFloatField>(def.Name);
    case TFieldType::ftBCD:
    case TFieldType::ftFMTBcd: return std::make_unique<TFMTBCDField>(def.Name, def.Size, def.Precision);
    case TFieldType::ftDate: return std::make_unique<TDateField>(def.Name);
    case TFieldType::ftTime: return std::make_unique<TTimeField>(def.Name);
    case TFieldType::ftDateTime: return std::make_unique<TDateTimeField>(def.Name);
    case TFieldType::ftTimeStamp: return std::make_unique<TSQLTimeStampField>(def.Name);
    case TFieldType::ftMemo: return std::make_unique<TMemoField>(def.Name);
    case TFieldType::ftBlob: return std::make_unique<TBlobField>(def.Name);
    case TFieldType::ftUnknown: break;
    }
    return std::make_unique<TField>(def.DataType, def.Name, def.Size);
}

} // namespace

// ---- registry of default field classes -----------------------------------------

void RegisterFieldClass(TFieldType type, TFieldFactory factory)
{
    // insert replaces an earlier entry, so the last registration for a type wins; fields already
    // created keep their class.
    Factories().insert(int(type), std::move(factory));
}

std::unique_ptr<TField> CreateDefaultField(const TFieldDef &def)
{
    // constFind adds no empty entry for a type nobody registered. A registered factory has to
    // return an object, as the result is used at once.
    const auto it = Factories().constFind(int(def.DataType));
    std::unique_ptr<TField> field = it != Factories().constEnd() ? (*it)(def) : StandardField(def);
    // Set here for both sources, so a registered factory need not pass them on. They overwrite
    // what a constructor chose: the default size 20 of a TStringField becomes def.Size, even when
    // that is 0.
    field->SetSize(def.Size);
    field->SetPrecision(def.Precision);
    field->SetRequired(def.Required);
    field->SetReadOnly(def.ReadOnly);
    return field;
}

// ---- TField ------------------------------------------------------------------------

TField::TField(TFieldType dataType, const QString &fieldName, int size)
    : FDataType(dataType), FFieldName(fieldName), FSize(size)
{
}

// Decides whether FormatText applies a number picture and whether CheckText drops thousands
// separators; a boolean does not count.
bool TField::IsNumeric() const
{
    switch (FDataType) {
    case TFieldType::ftSmallint: case TFieldType::ftInteger: case TFieldType::ftLargeint:
    case TFieldType::ftFloat: case TFieldType::ftBCD: case TFieldType::ftFMTBcd:
        return true;
    default:
        return false;
    }
}

int TField::Index() const
{
    return FDataSet ? FDataSet->Fields().IndexOf(this) : -1;
}

// A field outside a dataset reads as NULL, while writing to it in StoreValue raises.
QVariant TField::RawValue() const
{
    return FDataSet ? FDataSet->GetFieldValue(*this) : QVariant();
}

void TField::StoreValue(const QVariant &value)
{
    if (!FDataSet)
        throw EDatabaseError(QStringLiteral("Feld '%1' gehört zu keiner Datenmenge").arg(FFieldName));
    FDataSet->SetFieldValue(*this, value);
}

// Serves reading and writing alike, so a stored value that does not fit the field's type raises on
// reading too. A value already in the right type is returned as it is, which saves building a new
// variant.
QVariant TField::Converted(const QVariant &v) const
{
    // A typed null, such as a null QString, becomes the empty variant as well; IsNull and the
    // readers therefore need to test only isValid.
    if (!v.isValid() || v.isNull())
        return {};
    switch (FDataType) {
    case TFieldType::ftString:
    case TFieldType::ftFixedChar:
    case TFieldType::ftMemo:
        return v.typeId() == QMetaType::QString ? v : QVariant(VariantToText(v));
    case TFieldType::ftSmallint:
    case TFieldType::ftInteger: {
        if (v.typeId() == QMetaType::Int)
            return v;
        // Goes through 64 bits so that the range can be checked before narrowing: 3000000000
        // raises instead of wrapping to a negative number.
        const qint64 value = VariantToInt64(v);
        if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
            throw EConvertError(QStringLiteral("Der Wert %1 liegt außerhalb des gültigen Bereichs").arg(value));
        return int(value);
    }
    case TFieldType::ftLargeint:
        return v.typeId() == QMetaType::LongLong ? v : QVariant(VariantToInt64(v));
    case TFieldType::ftBoolean:
        // QVariant's own toBool would take any text but "", "0" and "false" as true; here a text
        // like "ja" raises.
        if (v.typeId() == QMetaType::QString) {
            const QString t = Trim(v.toString());
            if (SameText(t, QStringLiteral("True")) || t == u"1")
                return true;
            if (SameText(t, QStringLiteral("False")) || t == u"0")
                return false;
            throw EConvertError(QStringLiteral("'%1' ist kein gültiger Boolescher Wert").arg(t));
        }
        return v.toBool();
    case TFieldType::ftFloat:
        if (IsBcd(v))
            return v.value<TBcd>().ToDouble();
        if (v.typeId() == QMetaType::QString) {
            bool ok = false;
            QString t = Trim(v.toString());
            t.replace(FormatSettings().DecimalSeparator, u'.');
            const double d = t.toDouble(&ok);
            if (!ok)
                throw EConvertError(QStringLiteral("'%1' ist kein gültiger Gleitkommawert").arg(v.toString()));
            return d;
        }
        return v.toDouble();
    case TFieldType::ftBCD:
    case TFieldType::ftFMTBcd:
        // A decimal already is one: shared, not built anew on every read.
        return IsBcd(v) ? v : QVariant::fromValue(VariantToBcd(v));
    // A value with a time loses it here: 28.02.1980 14:30 is held as 28.02.1980. The time case
    // below drops the date in the same way.
    case TFieldType::ftDate:
        return v.typeId() == QMetaType::QDate ? v : QVariant(VariantToDateTime(v).date());
    case TFieldType::ftTime:
        return v.typeId() == QMetaType::QTime ? v : QVariant(VariantToDateTime(v).time());
    case TFieldType::ftDateTime:
        return v.typeId() == QMetaType::QDateTime ? v : QVariant(VariantToDateTime(v));
    case TFieldType::ftTimeStamp:
        return IsTimeStamp(v) ? v : QVariant::fromValue(TSQLTimeStamp::FromDateTime(VariantToDateTime(v)));
    case TFieldType::ftBlob:
        if (v.typeId() == QMetaType::QString)
            return ToAnsi(v.toString());
        return v.toByteArray();
    case TFieldType::ftUnknown:
        break;
    }
    return v;
}

// Beside TField::Converted: each case here is one in which it returns `v` as it is.
bool DirectFromVariant(const QVariant &v, TDirectValue &value)
{
    // The caller sets value.Kind beforehand. NULL counts as read, with only IsNull set; false
    // means that the caller has to take the general way.
    value.IsNull = !v.isValid() || v.isNull();
    if (value.IsNull)
        return true;
    switch (value.Kind) {
    // Both widths are taken without knowing the field; ReadIntegerDirect checks afterwards whether
    // the number fits an INTEGER field.
    case TDirectValue::TKind::Integer:
        if (v.typeId() == QMetaType::Int)
            value.Integer = Held<int>(v);
        else if (v.typeId() == QMetaType::LongLong)
            value.Integer = Held<qlonglong>(v);
        else
            return false;
        return true;
    case TDirectValue::TKind::Text:
        if (v.typeId() != QMetaType::QString)
            return false;
        value.Text = Held<QString>(v);
        return true;
    case TDirectValue::TKind::Decimal:
        if (!IsBcd(v))
            return false;
        value.Decimal = Held<TBcd>(v);
        return true;
    case TDirectValue::TKind::TimeStamp:
        if (!IsTimeStamp(v))
            return false;
        value.TimeStamp = Held<TSQLTimeStamp>(v);
        return true;
    }
    return false;
}

QVariant TField::AsVariant() const
{
    return Converted(RawValue());
}

void TField::SetAsVariant(const QVariant &value)
{
    // Conversion comes first: when it raises, the dataset has not been touched.
    StoreValue(Converted(value));
}

QVariant TField::OldValue() const
{
    return FDataSet ? Converted(FDataSet->GetOldFieldValue(*this)) : QVariant();
}

// The type check stands before the dataset's read because a kind other than the field's own needs
// converting: AsString on an integer field asks for Text, gets false here and goes through
// AsVariant.
bool TField::ReadDirect(TDirectValue &value) const
{
    return FDataSet && ReadsDirect(value.Kind) && FDataSet->ReadFieldDirect(*this, value);
}

bool TField::ReadsDirect(TDirectValue::TKind kind) const
{
    switch (kind) {
    case TDirectValue::TKind::Integer:
        return FDataType == TFieldType::ftInteger || FDataType == TFieldType::ftSmallint
               || FDataType == TFieldType::ftLargeint;
    case TDirectValue::TKind::Text:
        return FDataType == TFieldType::ftString || FDataType == TFieldType::ftFixedChar
               || FDataType == TFieldType::ftMemo;
    case TDirectValue::TKind::Decimal:
        return IsDecimal();
    case TDirectValue::TKind::TimeStamp:
        return FDataType == TFieldType::ftTimeStamp;
    }
    return false;
}

// The value as a whole number, when the field is one and reads it directly.
bool TField::ReadIntegerDirect(qint64 &value) const
{
    TDirectValue direct(TDirectValue::TKind::Integer);
    if (!ReadDirect(direct))
        return false;
    // NULL reads as 0, the same result the general way gives in AsInteger and AsLargeInt. A caller
    // that must tell the two apart asks IsNull.
    value = direct.IsNull ? 0 : direct.Integer;
    // An INTEGER field refuses a larger value: the ordinary way raises.
    return FDataType == TFieldType::ftLargeint
           || (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max());
}

QString TField::AsString() const
{
    if (TDirectValue direct(TDirectValue::TKind::Text); ReadDirect(direct))
        return std::move(direct.Text); // a copy would count the string up and down
    return VariantToText(AsVariant());
}

// Separates the types for which blank text is a value from those for which it means NULL;
// SetAsString and CheckText both rely on it.
bool TField::HoldsText() const
{
    return FDataType == TFieldType::ftString || FDataType == TFieldType::ftFixedChar
           || FDataType == TFieldType::ftMemo || FDataType == TFieldType::ftBlob;
}

void TField::SetAsString(const QString &text)
{
    // Blank input in a number or date field clears it, since Converted would raise for "". In a
    // text field "  " is stored as typed.
    if (!HoldsText() && Trim(text).isEmpty()) {
        Clear();
        return;
    }
    SetAsVariant(text);
}

int TField::AsInteger() const
{
    if (qint64 direct = 0; FDataType != TFieldType::ftLargeint && ReadIntegerDirect(direct))
        return int(direct);
    const QVariant v = AsVariant();
    return v.isValid() ? int(VariantToInt64(v)) : 0;
}

void TField::SetAsInteger(int value) { SetAsVariant(value); }

qint64 TField::AsLargeInt() const
{
    if (qint64 direct = 0; ReadIntegerDirect(direct))
        return direct;
    const QVariant v = AsVariant();
    return v.isValid() ? VariantToInt64(v) : 0;
}

void TField::SetAsLargeInt(qint64 value) { SetAsVariant(value); }

TBcd TField::AsBcd() const
{
    if (TDirectValue direct(TDirectValue::TKind::Decimal); ReadDirect(direct))
        return direct.Decimal;
    const QVariant v = AsVariant();
    return v.isValid() ? VariantToBcd(v) : TBcd();
}

void TField::SetAsBcd(const TBcd &value) { SetAsVariant(QVariant::fromValue(value)); }

double TField::AsFloat() const
{
    const QVariant v = AsVariant();
    if (!v.isValid())
        return 0;
    return IsBcd(v) ? v.value<TBcd>().ToDouble() : v.toDouble();
}

void TField::SetAsFloat(double value) { SetAsVariant(value); }

bool TField::AsBoolean() const
{
    const QVariant v = AsVariant();
    return v.isValid() && v.toBool();
}

void TField::SetAsBoolean(bool value) { SetAsVariant(value); }

QDateTime TField::AsDateTime() const
{
    const QVariant v = AsVariant();
    return v.isValid() ? VariantToDateTime(v) : QDateTime();
}

void TField::SetAsDateTime(const QDateTime &value)
{
    // An invalid date is stored as NULL, matching AsDateTime, which answers an invalid QDateTime
    // for NULL.
    SetAsVariant(value.isValid() ? QVariant(value) : QVariant());
}

TSQLTimeStamp TField::AsSQLTimeStamp() const
{
    if (TDirectValue direct(TDirectValue::TKind::TimeStamp); ReadDirect(direct))
        return direct.TimeStamp;
    const QVariant v = AsVariant();
    if (!v.isValid())
        return {};
    return IsTimeStamp(v) ? v.value<TSQLTimeStamp>() : TSQLTimeStamp::FromDateTime(VariantToDateTime(v));
}

void TField::SetAsSQLTimeStamp(const TSQLTimeStamp &value)
{
    SetAsVariant(QVariant::fromValue(value));
}

// Text leaves in the ANSI code page, as a blob field would store it; NULL gives an empty array.
QByteArray TField::AsBytes() const
{
    const QVariant v = AsVariant();
    return v.typeId() == QMetaType::QString ? ToAnsi(v.toString()) : v.toByteArray();
}

void TField::SetAsBytes(const QByteArray &value) { SetAsVariant(value); }

// NULL gives empty text before any picture is applied, so an empty number does not appear as a
// formatted zero. The stages are NULL, no picture, number picture, date pattern; Text and
// DisplayText let OnGetText change the result afterwards.
QString TField::FormatText(bool display) const
{
    const QVariant v = AsVariant();
    if (!v.isValid())
        return {};
    const QString &format = display ? FDisplayFormat : (FEditFormat.isEmpty() ? QString() : FEditFormat);
    if (format.isEmpty())
        return AsString();
    // Whole and floating numbers go through TBcd as well, so one FormatFloat call serves all
    // numeric types.
    if (IsNumeric())
        return FormatFloat(format, AsBcd());
    switch (FDataType) {
    case TFieldType::ftDate:
    case TFieldType::ftTime:
    case TFieldType::ftDateTime:
    case TFieldType::ftTimeStamp: {
        const QDateTime dt = AsDateTime();
        return dt.isValid() ? dt.toString(format) : QString();
    }
    // Texts, booleans, memos and blobs ignore the picture.
    default:
        return AsString();
    }
}

QString TField::Text() const
{
    QString text = FormatText(false);
    // The handler gets the finished text and may replace it; false tells it that the text is for
    // editing, true in DisplayText that it is for showing. The cast is needed because its sender
    // parameter is not const.
    if (OnGetText)
        OnGetText(const_cast<TField &>(*this), text, false);
    return text;
}

void TField::SetText(const QString &text)
{
    // A handler takes over completely: nothing is stored unless it does so itself. It can use
    // SetAsString for that, whereas SetText on the same field would call it again.
    if (OnSetText)
        OnSetText(*this, text);
    else
        SetAsString(text);
}

void TField::CheckText(const QString &text) const
{
    // Blank text passes because SetAsString makes NULL of it. Otherwise the conversion runs for
    // its exception alone and its result is dropped.
    if (HoldsText() || Trim(text).isEmpty())
        return;
    (void)Converted(IsNumeric() ? PlainTypedNumber(text) : text);
}

QString PlainTypedNumber(const QString &text)
{
    QString plain = text;
    // Each occurrence goes, wherever it stands: with a dot as thousands separator "1.5" becomes
    // "15".
    plain.remove(FormatSettings().ThousandSeparator);
    return plain;
}

QString TField::DisplayText() const
{
    QString text = FormatText(true);
    if (OnGetText)
        OnGetText(const_cast<TField &>(*this), text, true);
    return text;
}

// ---- TFields --------------------------------------------------------------------

TField *TFields::FindField(const QString &name) const
{
    // Searches in list order, so the first of several fields with an equal name is found. The list
    // keeps ownership of the field it returns.
    for (const auto &field : FFields)
        if (SameFieldName(field->FieldName(), name))
            return field.get();
    return nullptr;
}

TField &TFields::FieldByName(const QString &name) const
{
    // For names that must exist; code that can do without the field calls FindField and tests for
    // nullptr.
    TField *field = FindField(name);
    if (!field)
        throw EDatabaseError(QStringLiteral("Feld '%1' nicht gefunden").arg(name));
    return *field;
}

int TFields::IndexOf(const TField *field) const
{
    // Compares addresses, not names, so a field of another dataset gives -1 even when its name is
    // in this list.
    for (size_t i = 0; i < FFields.size(); ++i)
        if (FFields[i].get() == field)
            return int(i);
    return -1;
}
