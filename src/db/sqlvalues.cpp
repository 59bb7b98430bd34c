#include "db/sqlvalues.h"

#include "base/bcd.h"
#include "base/codepage.h"
#include "base/dberror.h"
#include "db/sqltimestamp.h"

#include <QTimeZone>
#include <algorithm>
#include <cmath>

namespace {

// Bytes a character of the column's character set takes: the driver attaches
// with UTF8 (4), which the server applies to every text column.
int BytesPerChar(const TSQLVarDesc &column)
{
    switch (column.SubType & 0xFF) { // character set id
    case 3: return 3;                // UNICODE_FSS
    case 4: return 4;                // UTF8
    default: return 1;
    }
}
// Decimals cross the driver as double and are read back rounded to 15
// significant digits: exact for every unscaled value below 10^15.
constexpr qint64 kExactLimit = Q_INT64_C(1000000000000000);

bool Is(const QVariant &value, QMetaType type) { return value.metaType() == type; }
bool HoldsBcd(const QVariant &value) { return Is(value, QMetaType::fromType<TBcd>()); }
bool HoldsTimeStamp(const QVariant &value) { return Is(value, QMetaType::fromType<TSQLTimeStamp>()); }

[[noreturn]] void Refuse(const QString &name, const QString &reason)
{
    throw EDatabaseError(QStringLiteral("Der Wert für den Parameter '%1' %2").arg(name, reason));
}

TBcd BcdOf(const QVariant &value, const QString &name)
{
    if (HoldsBcd(value))
        return value.value<TBcd>();
    switch (value.typeId()) {
    case QMetaType::Bool:
        return TBcd(value.toBool() ? 1 : 0);
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::UShort:
        return TBcd(value.toLongLong());
    case QMetaType::ULongLong:
        if (value.toULongLong() > quint64(std::numeric_limits<qint64>::max()))
            Refuse(name, QStringLiteral("ist zu groß"));
        return TBcd(value.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        try {
            return TBcd::FromDouble(value.toDouble(), 15);
        } catch (const EStBCDError &) {
            Refuse(name, QStringLiteral("ist keine gültige Zahl"));
        }
    default:
        break;
    }
    // SQL form first; a German decimal comma is accepted when there is no point.
    const QString text = value.toString();
    TBcd result;
    if (TBcd::TryParse(text, result, u'.') || TBcd::TryParse(text, result, u','))
        return result;
    Refuse(name, QStringLiteral("'%1' ist keine Zahl").arg(text));
}

qint64 IntegerOf(const QVariant &value, const QString &name, qint64 low, qint64 high)
{
    qint64 result = 0;
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::UShort:
        result = value.toLongLong(); // whole already: nothing to round
        break;
    default:
        try {
            result = BcdOf(value, name).Round(0).ToInt64();
        } catch (const EStBCDError &) {
            Refuse(name, QStringLiteral("ist zu groß"));
        }
    }
    if (result < low || result > high)
        Refuse(name, QStringLiteral("liegt außerhalb des Wertebereichs (%1 bis %2)").arg(low).arg(high));
    return result;
}

// 10^n as a double, exact for every scale a column has (up to 10^22).
double PowerOfTen(int n)
{
    double power = 1;
    for (int i = 0; i < n; ++i)
        power *= 10;
    return power;
}

// The driver reads a decimal parameter as a double and stores
// floor(0.5 + value * 10^scale). The unscaled integer (below 2^53) divided by
// 10^scale (exact for every scale a column has) is the double nearest to the
// decimal - the very double the driver would parse from its text, without
// writing and parsing the text for every value.
double DecimalOf(const QVariant &value, const TSQLVarDesc &param, const QString &name)
{
    const TBcd rounded = BcdOf(value, name).Round(param.Scale);
    // The rounded value has at most the parameter's decimals: its mantissa
    // scaled up to them, in whole numbers (every row's amounts pass here).
    __int128 unscaled = rounded.Mantissa();
    const auto refuseBeyond64Bits = [&] {
        if (unscaled > std::numeric_limits<qint64>::max() || unscaled < std::numeric_limits<qint64>::min())
            Refuse(name, QStringLiteral("ist zu groß"));
    };
    for (int i = rounded.Scale(); i < param.Scale; ++i) {
        refuseBeyond64Bits();
        unscaled *= 10;
    }
    refuseBeyond64Bits();
    const double divisor = PowerOfTen(param.Scale);
    const qint64 limit = param.Type == TSQLVarType::vtShort ? 32767
                         : param.Type == TSQLVarType::vtLong ? 2147483647
                                                             : kExactLimit - 1;
    if (unscaled > limit || unscaled < -limit)
        Refuse(name, param.Type == TSQLVarType::vtInt64
                         ? QStringLiteral("hat mehr als 15 Stellen und lässt sich nicht genau übertragen")
                         : QStringLiteral("ist zu groß für die Spalte"));
    return double(qint64(unscaled)) / divisor;
}

// The wall-clock value in UTC: the driver takes date() and time() of it, and
// in UTC no daylight-saving gap of the local zone can move or void it.
QDateTime DateTimeOf(const QVariant &value, const QString &name)
{
    QDateTime result; // the plain UTC spec: no time zone object made for every value
    if (HoldsTimeStamp(value)) {
        const TSQLTimeStamp stamp = value.value<TSQLTimeStamp>();
        result = QDateTime(QDate(stamp.Year, stamp.Month, stamp.Day),
                           QTime(stamp.Hour, stamp.Minute, stamp.Second, stamp.Fractions), Qt::UTC);
    } else if (value.typeId() == QMetaType::QDate) {
        result = QDateTime(value.toDate(), QTime(0, 0), Qt::UTC);
    } else if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString().trimmed();
        for (const char *format : {"yyyy-MM-dd HH:mm:ss.zzz", "yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd", "dd.MM.yyyy HH:mm:ss",
                                   "dd.MM.yyyy"}) {
            result = QDateTime::fromString(text, QLatin1String(format));
            result.setTimeSpec(Qt::UTC); // keeps the wall clock of the text
            if (result.isValid())
                break;
        }
    } else if (value.typeId() == QMetaType::QDateTime) {
        const QDateTime given = value.toDateTime();
        result = QDateTime(given.date(), given.time(), Qt::UTC);
    }
    if (!result.isValid() || !result.date().isValid() || !result.time().isValid())
        Refuse(name, QStringLiteral("'%1' ist kein gültiger Zeitpunkt").arg(value.toString()));
    return result;
}

QString TextOf(const QVariant &value)
{
    if (HoldsBcd(value))
        return value.value<TBcd>().ToString(-1, u'.');
    if (HoldsTimeStamp(value))
        return value.value<TSQLTimeStamp>().ToDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float: return QString::number(value.toDouble(), 'g', 15);
    case QMetaType::QDate: return value.toDate().toString(QStringLiteral("yyyy-MM-dd"));
    case QMetaType::QTime: return value.toTime().toString(QStringLiteral("HH:mm:ss.zzz"));
    case QMetaType::QDateTime: return value.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    case QMetaType::QByteArray: return FromAnsi(value.toByteArray());
    default: return value.toString();
    }
}

// Whether |value|, rounded to `scale` decimals, is below kExactLimit units
// of the last place: in whole numbers, as every row's amount passes here.
bool DecimalWithinExactLimit(const TBcd &value, int scale)
{
    const int missing = scale - value.Scale(); // trailing zeros the value dropped
    if (missing < 0 || missing > 15)
        return value.Abs() < TBcd::FromScaled(kExactLimit, scale);
    const __int128 mantissa = value.Mantissa() < 0 ? -value.Mantissa() : value.Mantissa();
    __int128 limit = kExactLimit;
    for (int i = 0; i < missing; ++i)
        limit /= 10;
    return mantissa < limit;
}

// The common case of DecimalFromDriver at a fraction of its cost, for every
// amount of every row read: the driver's double is `scaled` times
// pow(10, -scale) (as the driver computes it) or divided by 10^scale, for a
// whole `scaled` of at most 15 digits. The double arithmetic only proposes
// `scaled`; the check that it gives back the very double is exact. Either
// double lies within 2^-52 of scaled / 10^scale relatively, less than half a
// step of 15 significant digits, so that value, which has at most 15 digits,
// is what the general way reads too. Values below 10^-4 are left to it, as
// it writes them with an exponent.
bool ScaledFromDriver(double value, int scale, qint64 &scaled)
{
    if (scale < 0 || scale > 15 || !(std::fabs(value) >= 1e-4 || value == 0))
        return false;
    const double power = PowerOfTen(scale);
    const double proposed = value * power;
    if (!(std::fabs(proposed) < double(kExactLimit)))
        return false;
    scaled = std::llround(proposed);
    return double(scaled) * std::pow(10.0, -scale) == value || double(scaled) / power == value;
}

// The decimal the driver delivered as a double, exact again. Beyond 15
// digits the double no longer tells the value (99999999999.9999 + the same
// arrives as 200000000000): such a value, a computed one above all, is
// refused rather than rounded.
TBcd DecimalFromDriver(const QVariant &value, const TSQLVarDesc &column)
{
    const double driven = value.toDouble();
    if (qint64 scaled = 0; ScaledFromDriver(driven, column.Scale, scaled)) {
        // Trailing zeros dropped, as the general way reads them.
        int scale = column.Scale;
        for (; scale > 0 && scaled % 10 == 0; --scale)
            scaled /= 10;
        return TBcd::FromScaled(scaled, scale);
    }
    const TBcd result = TBcd::FromDouble(driven, 15).Round(column.Scale);
    if (!DecimalWithinExactLimit(result, column.Scale))
        throw EDatabaseError(QStringLiteral("Der Wert der Spalte '%1' hat mehr als 15 Stellen und lässt sich nicht "
                                            "genau lesen.")
                                 .arg(column.Name));
    return result;
}

} // namespace

namespace {

// The Latin-1 characters that Windows-1252 gives other meanings (the euro
// sign, typographic quotes ...).
bool IsAnsiByte(QChar c)
{
    return c.unicode() >= 0x80 && c.unicode() <= 0x9F;
}

} // namespace

QString ToDriverText(const QString &text)
{
    // Most texts hold only characters that are their own Windows-1252 byte:
    // they pass as they are, without being encoded and decoded again.
    const auto isOwnByte = [](QChar c) { return c.unicode() <= 0xFF && !IsAnsiByte(c); };
    if (text.isNull() || std::all_of(text.begin(), text.end(), isOwnByte))
        return text;
    QString result = QString::fromLatin1(ToAnsi(text));
    if (result.isNull())
        result = QStringLiteral(""); // empty stays a value, not NULL
    return result;
}

namespace {

// Every text of every row read is looked through: without an early exit,
// so that the compiler checks many characters at once.
bool HasAnsiBytes(QStringView text)
{
    bool found = false;
    for (const QChar c : text)
        found |= IsAnsiByte(c);
    return found;
}

// The text with its bytes 0x80..0x9F as their Windows-1252 characters,
// written into a new string in one pass: a copy of the driver's shared
// string changed in place would copy every character twice.
QString WithAnsiChars(QStringView text)
{
    QString result(text.size(), Qt::Uninitialized);
    QChar *out = result.data();
    for (const QChar c : text)
        *out++ = IsAnsiByte(c) ? AnsiChar(uchar(c.unicode())) : c;
    return result;
}

} // namespace

QString FromDriverText(const QString &text)
{
    // Most texts have none of these: they keep the driver's string, uncopied.
    if (!HasAnsiBytes(text))
        return text;
    return WithAnsiChars(text);
}

TFieldDef FieldDefOf(const TSQLVarDesc &column, int precision)
{
    TFieldDef def;
    def.Name = column.Name;
    def.Required = !column.Nullable;
    if (column.IsDecimal()) {
        def.DataType = TFieldType::ftFMTBcd;
        def.Size = column.Scale;
        def.Precision = precision > 0 ? precision
                        : column.Type == TSQLVarType::vtShort ? 4
                        : column.Type == TSQLVarType::vtLong  ? 9
                                                              : 18;
        return def;
    }
    switch (column.Type) {
    case TSQLVarType::vtText:
        def.DataType = TFieldType::ftFixedChar;
        def.Size = column.Length / BytesPerChar(column);
        break;
    case TSQLVarType::vtVarying:
        def.DataType = TFieldType::ftString;
        def.Size = column.Length / BytesPerChar(column);
        break;
    case TSQLVarType::vtShort: def.DataType = TFieldType::ftSmallint; break;
    case TSQLVarType::vtLong: def.DataType = TFieldType::ftInteger; break;
    case TSQLVarType::vtInt64: def.DataType = TFieldType::ftLargeint; break;
    case TSQLVarType::vtFloat:
    case TSQLVarType::vtDouble: def.DataType = TFieldType::ftFloat; break;
    case TSQLVarType::vtTimeStamp: def.DataType = TFieldType::ftTimeStamp; break;
    case TSQLVarType::vtDate: def.DataType = TFieldType::ftDate; break;
    case TSQLVarType::vtTime: def.DataType = TFieldType::ftTime; break;
    case TSQLVarType::vtBlob: def.DataType = column.IsTextBlob() ? TFieldType::ftMemo : TFieldType::ftBlob; break;
    case TSQLVarType::vtBoolean: def.DataType = TFieldType::ftBoolean; break;
    case TSQLVarType::vtOther: def.DataType = TFieldType::ftUnknown; break;
    }
    return def;
}

namespace {

// The value kept as it came when it already has the type `T`.
template <typename T>
bool HoldsType(const QVariant &value)
{
    return Is(value, QMetaType::fromType<T>());
}

QVariant ReadDecimal(QVariant &&value, const TSQLVarDesc &column)
{
    return QVariant::fromValue(DecimalFromDriver(value, column));
}

// The driver's string, moved out of the value that carries it.
QString TakeText(QVariant &&value)
{
    if (HoldsType<QString>(value))
        return std::move(*static_cast<QString *>(value.data()));
    return value.toString();
}

QVariant ReadFixedText(QVariant &&value, const TSQLVarDesc &column)
{
    QString text = FromDriverText(TakeText(std::move(value)));
    text.truncate(column.Length / BytesPerChar(column));
    return text;
}

QVariant ReadVaryingText(QVariant &&value, const TSQLVarDesc &)
{
    if (!HoldsType<QString>(value))
        return FromDriverText(value.toString());
    // Looked through once: kept as it came, or written anew.
    const QString &text = *static_cast<const QString *>(value.constData());
    if (!HasAnsiBytes(text))
        return std::move(value);
    return WithAnsiChars(text);
}

QVariant ReadInteger(QVariant &&value, const TSQLVarDesc &)
{
    return HoldsType<int>(value) ? std::move(value) : QVariant(value.toInt());
}

QVariant ReadLargeint(QVariant &&value, const TSQLVarDesc &)
{
    return HoldsType<qlonglong>(value) ? std::move(value) : QVariant(value.toLongLong());
}

QVariant ReadFloat(QVariant &&value, const TSQLVarDesc &)
{
    return HoldsType<double>(value) ? std::move(value) : QVariant(value.toDouble());
}

QVariant ReadTimeStamp(QVariant &&value, const TSQLVarDesc &)
{
    // The driver makes a local QDateTime, which is invalid inside a
    // daylight-saving gap; its date and time still hold the stored value.
    const QDateTime stamp = value.toDateTime();
    const QTime time = stamp.time();
    int year = 0, month = 0, day = 0;
    stamp.date().getDate(&year, &month, &day); // one split of the day number, not three
    return QVariant::fromValue(
        TSQLTimeStamp{year, month, day, time.hour(), time.minute(), time.second(), time.msec()});
}

QVariant ReadDate(QVariant &&value, const TSQLVarDesc &)
{
    return HoldsType<QDate>(value) ? std::move(value) : QVariant(value.toDate());
}

QVariant ReadTime(QVariant &&value, const TSQLVarDesc &)
{
    return HoldsType<QTime>(value) ? std::move(value) : QVariant(value.toTime());
}

QVariant ReadBlob(QVariant &&value, const TSQLVarDesc &column)
{
    if (column.IsTextBlob())
        return FromDriverText(QString::fromUtf8(value.toByteArray()));
    return value.toByteArray();
}

QVariant ReadBoolean(QVariant &&value, const TSQLVarDesc &)
{
    return value.toBool();
}

QVariant ReadAsItCame(QVariant &&value, const TSQLVarDesc &)
{
    return std::move(value);
}

} // namespace

TDriverValueReader DriverValueReader(const TSQLVarDesc &column)
{
    if (column.IsDecimal())
        return ReadDecimal;
    switch (column.Type) {
    case TSQLVarType::vtText: return ReadFixedText;
    case TSQLVarType::vtVarying: return ReadVaryingText;
    case TSQLVarType::vtShort:
    case TSQLVarType::vtLong: return ReadInteger;
    case TSQLVarType::vtInt64: return ReadLargeint;
    case TSQLVarType::vtFloat:
    case TSQLVarType::vtDouble: return ReadFloat;
    case TSQLVarType::vtTimeStamp: return ReadTimeStamp;
    case TSQLVarType::vtDate: return ReadDate;
    case TSQLVarType::vtTime: return ReadTime;
    case TSQLVarType::vtBlob: return ReadBlob;
    case TSQLVarType::vtBoolean: return ReadBoolean;
    case TSQLVarType::vtOther: break;
    }
    return ReadAsItCame;
}

QVariant FromDriverValue(const QVariant &value, const TSQLVarDesc &column)
{
    return DriverValueReader(column)(QVariant(value), column);
}

QVariant ToDriverValue(const QVariant &value, const TSQLVarDesc &param, const QString &name)
{
    if (!value.isValid() || value.isNull())
        return {};
    if (param.IsDecimal())
        return DecimalOf(value, param, name);
    switch (param.Type) {
    case TSQLVarType::vtShort: return IntegerOf(value, name, -32768, 32767);
    case TSQLVarType::vtLong: return IntegerOf(value, name, std::numeric_limits<qint32>::min(),
                                               std::numeric_limits<qint32>::max());
    case TSQLVarType::vtInt64: return IntegerOf(value, name, std::numeric_limits<qint64>::min(),
                                                std::numeric_limits<qint64>::max());
    case TSQLVarType::vtFloat:
    case TSQLVarType::vtDouble:
        if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float)
            return value.toDouble();
        return BcdOf(value, name).ToDouble();
    case TSQLVarType::vtText:
    case TSQLVarType::vtVarying: return ToDriverText(TextOf(value));
    case TSQLVarType::vtTimeStamp: return DateTimeOf(value, name);
    case TSQLVarType::vtDate: return DateTimeOf(value, name).date();
    case TSQLVarType::vtTime:
        if (value.typeId() == QMetaType::QTime)
            return value.toTime();
        if (value.typeId() == QMetaType::QString) {
            const QTime time = QTime::fromString(value.toString().trimmed(), Qt::ISODateWithMs);
            if (!time.isValid())
                Refuse(name, QStringLiteral("'%1' ist keine gültige Uhrzeit").arg(value.toString()));
            return time;
        }
        return DateTimeOf(value, name).time();
    case TSQLVarType::vtBlob:
        if (param.IsTextBlob())
            return ToDriverText(TextOf(value)).toUtf8();
        if (value.typeId() == QMetaType::QString)
            return ToAnsi(value.toString());
        return value.toByteArray();
    case TSQLVarType::vtBoolean: return value.toBool();
    case TSQLVarType::vtOther: break;
    }
    Refuse(name, QStringLiteral("hat einen Typ, den die Schnittstelle nicht übergeben kann"));
}
