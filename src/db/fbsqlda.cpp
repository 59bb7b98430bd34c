/*
 * Converts between the client library's descriptor entries and QVariant values in both directions.
 * For parameters, SetParam restores an entry's declared type, picks a native form for the value or
 * falls back to text, and a setter rewrites the entry's type, length and buffer together. For
 * results, AllocateOutputBuffers gives the described entries storage for a fetch to fill, and
 * Value or the free decode functions read it back. Reserve must come before a describe and
 * RememberDeclaredTypes after it, since a Reserve that grows the area drops the buffers and the
 * remembered types.
 */
#include "db/fbsqlda.h"

#include "base/codepage.h"
#include "base/formatsettings.h"
#include "db/fberror.h"
#include "db/sqlvalues.h"

#include <QDate>
#include <QTime>
#include <cstring>
#include <limits>

namespace {

// ISC_DATE counts days from 17 Nov 1858, the Julian day 2400001.
constexpr qint64 kIscDateBase = 2400001;
// ISC_TIME counts units of 1/10000 second since midnight.
constexpr int kTimeUnitsPerMs = 10;

// The lowest bit of sqltype says whether the entry can be NULL; the SQL_ type constants are even,
// so masking it leaves the bare type.
int BaseType(const XSQLVAR &var) { return var.sqltype & ~1; }

bool IsNullValue(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return true;
    if (value.metaType() == QMetaType::fromType<TSQLTimeStamp>())
        return value.value<TSQLTimeStamp>().IsNull();
    return false;
}

// `label`: the parameter's name where the caller knows it, else its position.
[[noreturn]] void ConversionError(const QString &label, const QString &what)
{
    throw EDatabaseError(QStringLiteral("Parameter %1: %2").arg(label, what));
}

// The text of a value that goes to the server as text.
QString ValueText(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<TBcd>())
        return value.value<TBcd>().ToString(-1, FormatSettings().DecimalSeparator);
    if (value.metaType() == QMetaType::fromType<TSQLTimeStamp>())
        return value.value<TSQLTimeStamp>().ToDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    switch (value.typeId()) {
    case QMetaType::QByteArray:
        return FromAnsi(value.toByteArray());
    case QMetaType::Double:
        // Fifteen significant digits are what a double holds reliably: 0.1 goes out as 0.1, not as
        // 0.10000000000000001.
        return QString::number(value.toDouble(), 'g', 15);
    case QMetaType::QDate:
        return value.toDate().toString(QStringLiteral("yyyy-MM-dd"));
    case QMetaType::QTime:
        return value.toTime().toString(QStringLiteral("HH:mm:ss.zzz"));
    case QMetaType::QDateTime:
        return value.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    default:
        return value.toString();
    }
}

// Numbers become decimals first, so that scaling them to the column's decimals adds no binary
// error. Text is parsed with the configured separator and, if that fails, with a point; what
// parses as neither raises an error naming the parameter.
TBcd ValueBcd(const QString &label, const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<TBcd>())
        return value.value<TBcd>();
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return TBcd::FromDouble(value.toDouble(), 15);
    case QMetaType::Bool:
        return TBcd(value.toBool() ? 1 : 0);
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::LongLong:
        // An unsigned 64-bit value is absent from this list and goes through its text below;
        // toLongLong could not hold its upper half.
        return TBcd(value.toLongLong());
    default: {
        const QString text = ValueText(value).trimmed();
        TBcd parsed;
        if (TBcd::TryParse(text, parsed, FormatSettings().DecimalSeparator) || TBcd::TryParse(text, parsed, u'.'))
            return parsed;
        ConversionError(label, QStringLiteral("'%1' ist keine gültige Zahl").arg(text));
    }
    }
}

// The mantissa of `value` at exactly `decimals` decimals, rounded half away
// from zero; false when it does not fit 64 bits.
bool ScaledInt64(const TBcd &value, int decimals, qint64 &out)
{
    const TBcd rounded = value.Round(decimals);
    __int128 mantissa = rounded.Mantissa();
    constexpr __int128 limit = std::numeric_limits<qint64>::max();
    // A result with fewer decimals than asked is padded with zeros: 12.5 as mantissa 125 and scale
    // 1 becomes 1250 for two decimals. The range test in the loop stops it as soon as the value
    // leaves 64 bits.
    for (int s = rounded.Scale(); s < decimals; ++s) {
        mantissa *= 10;
        if (mantissa > limit || mantissa < -limit - 1)
            return false;
    }
    if (mantissa > limit || mantissa < -limit - 1)
        return false;
    out = qint64(mantissa);
    return true;
}

// The parts of a time stamp as they stand. A detour through a local
// QDateTime would ask the time-zone database for every value, and a stored
// wall-clock time has no zone anyway.
QDate StampDate(const TSQLTimeStamp &stamp)
{
    return QDate(stamp.Year, stamp.Month, stamp.Day);
}

// No time without a date; a time of day that does not exist is midnight.
QTime StampTime(const TSQLTimeStamp &stamp)
{
    if (!StampDate(stamp).isValid())
        return QTime();
    const QTime time(stamp.Hour, stamp.Minute, stamp.Second, stamp.Fractions);
    return time.isValid() ? time : QTime(0, 0);
}

QDate ValueDate(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<TSQLTimeStamp>())
        return StampDate(value.value<TSQLTimeStamp>());
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime().date();
    return value.toDate();
}

QTime ValueTime(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<TSQLTimeStamp>())
        return StampTime(value.value<TSQLTimeStamp>());
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime().time();
    return value.toTime();
}

bool IsDateLike(const QVariant &value)
{
    const int id = value.typeId();
    return id == QMetaType::QDate || id == QMetaType::QDateTime || id == QMetaType::QTime
           || value.metaType() == QMetaType::fromType<TSQLTimeStamp>();
}

} // namespace

TFBSqlda::TFBSqlda(int capacity)
{
    Reserve(capacity);
}

// Growing replaces the whole area and with it the buffers, NULL flags and declared types, so
// whatever was described before must be described again. An area that is large enough keeps its
// old entries.
void TFBSqlda::Reserve(int count)
{
    // XSQLDA has one entry built in, and XSQLDA_LENGTH adds room only for those beyond it.
    count = std::max(count, 1);
    if (FArea && FArea->sqln >= count)
        return;
    FArea.reset(static_cast<XSQLDA *>(std::calloc(1, XSQLDA_LENGTH(count))));
    if (!FArea)
        throw std::bad_alloc();
    FArea->version = SQLDA_VERSION1;
    // sqln tells the client library how many entries it may fill. The sqld it sets on describe can
    // be larger, which is how callers notice that the room was too small.
    FArea->sqln = short(count);
    // The entries' sqlind pointers lead into FNullFlags, so that vector may change its size only
    // together with the area.
    FBuffers.assign(size_t(count), {});
    FNullFlags.assign(size_t(count), 0);
    FDeclared.clear();
}

// Gives the entry zeroed storage, points sqldata and sqlind at it and clears the NULL flag; an
// earlier sqldata pointer of the entry must not be used afterwards. Storage is counted in 8-byte
// units plus one spare, so even zero bytes yield a valid pointer: 10 bytes take (10 + 7) / 8 + 1 =
// 3 units.
char *TFBSqlda::Buffer(int index, size_t bytes)
{
    std::vector<qint64> &buffer = FBuffers[size_t(index)];
    buffer.assign((bytes + sizeof(qint64) - 1) / sizeof(qint64) + 1, 0);
    XSQLVAR &var = Var(index);
    var.sqldata = reinterpret_cast<char *>(buffer.data());
    var.sqlind = &FNullFlags[size_t(index)];
    FNullFlags[size_t(index)] = 0;
    return var.sqldata;
}

void TFBSqlda::AllocateOutputBuffers()
{
    for (int i = 0; i < Count(); ++i) {
        XSQLVAR &var = Var(i);
        // A VARCHAR value is preceded by a two-byte length that sqllen does not count.
        const size_t bytes = BaseType(var) == SQL_VARYING ? size_t(var.sqllen) + 2 : size_t(var.sqllen);
        Buffer(i, bytes);
        var.sqltype |= 1; // always deliver the NULL flag
    }
}

// ---- parameters ------------------------------------------------------------------

void TFBSqlda::SetNull(int index)
{
    XSQLVAR &var = Var(index);
    Buffer(index, size_t(std::max<short>(var.sqllen, 8)) + 2);
    var.sqltype |= 1;
    // Must come after Buffer, which has just reset the flag to zero; a negative flag means NULL.
    FNullFlags[size_t(index)] = -1;
}

// Sends a 64-bit mantissa whatever integer width was declared. The scale tells the server where
// the point stands: 1250 with scale -2 is 12.50.
void TFBSqlda::SetInt64(int index, qint64 value, short scale)
{
    XSQLVAR &var = Var(index);
    var.sqltype = SQL_INT64 | 1;
    var.sqlscale = scale;
    var.sqllen = sizeof(ISC_INT64);
    std::memcpy(Buffer(index, sizeof value), &value, sizeof value);
}

void TFBSqlda::SetDouble(int index, double value)
{
    XSQLVAR &var = Var(index);
    var.sqltype = SQL_DOUBLE | 1;
    var.sqlscale = 0;
    var.sqllen = sizeof(double);
    std::memcpy(Buffer(index, sizeof value), &value, sizeof value);
}

void TFBSqlda::SetText(int index, const QByteArray &bytes, const QString &label)
{
    // sqllen is a signed 16-bit field, so 32767 bytes is the longest text an entry can describe.
    if (bytes.size() > std::numeric_limits<short>::max())
        ConversionError(label, QStringLiteral("Der Text ist zu lang (%1 Zeichen)").arg(bytes.size()));
    XSQLVAR &var = Var(index);
    const int type = BaseType(var);
    // For a declared CHAR or VARCHAR the subtype carries the character set and is kept. The test
    // needs the declared type, so it precedes the change of sqltype.
    if (type != SQL_TEXT && type != SQL_VARYING)
        var.sqlsubtype = 0; // the server reads the text in the connection's character set
    // Sent as CHAR, not VARCHAR: the buffer holds the bare bytes without a length prefix, and
    // sqllen is their exact count.
    var.sqltype = SQL_TEXT | 1;
    var.sqlscale = 0;
    var.sqllen = short(bytes.size());
    std::memcpy(Buffer(index, size_t(bytes.size())), bytes.constData(), size_t(bytes.size()));
}

void TFBSqlda::SetDate(int index, const QDate &date)
{
    XSQLVAR &var = Var(index);
    var.sqltype = SQL_TYPE_DATE | 1;
    var.sqllen = sizeof(ISC_DATE);
    // Day 0 is the base date itself: Julian day 2400002 gives 1, which is 18 Nov 1858, and earlier
    // dates come out negative.
    const ISC_DATE value = ISC_DATE(date.toJulianDay() - kIscDateBase);
    std::memcpy(Buffer(index, sizeof value), &value, sizeof value);
}

void TFBSqlda::SetTime(int index, const QTime &time)
{
    XSQLVAR &var = Var(index);
    var.sqltype = SQL_TYPE_TIME | 1;
    var.sqllen = sizeof(ISC_TIME);
    const ISC_TIME value = ISC_TIME(time.msecsSinceStartOfDay()) * kTimeUnitsPerMs;
    std::memcpy(Buffer(index, sizeof value), &value, sizeof value);
}

void TFBSqlda::SetTimeStamp(int index, const QDate &date, const QTime &time)
{
    XSQLVAR &var = Var(index);
    var.sqltype = SQL_TIMESTAMP | 1;
    var.sqllen = sizeof(ISC_TIMESTAMP);
    ISC_TIMESTAMP value;
    value.timestamp_date = ISC_DATE(date.toJulianDay() - kIscDateBase);
    // An invalid time counts as midnight. 01:00:00.250 is 3600250 ms and goes out as 36002500
    // units.
    value.timestamp_time = ISC_TIME(time.isValid() ? time.msecsSinceStartOfDay() : 0) * kTimeUnitsPerMs;
    std::memcpy(Buffer(index, sizeof value), &value, sizeof value);
}

void TFBSqlda::SetBoolean(int index, bool value)
{
    XSQLVAR &var = Var(index);
    var.sqltype = SQL_BOOLEAN | 1;
    var.sqllen = 1;
    *Buffer(index, 1) = value ? FB_TRUE : FB_FALSE;
}

// Writes the blob first and binds only its id, so the entry stays as it was when writing fails.
// The id belongs to the context's transaction, which has to be the one the statement runs in.
// Empty bytes write no segment and give an empty blob, not NULL.
void TFBSqlda::SetBlob(int index, const QByteArray &bytes, const TFBBlobContext &context)
{
    ISC_STATUS_ARRAY status{};
    isc_blob_handle blob = 0;
    ISC_QUAD id{};
    const QString failure = QStringLiteral("Blob-Feld kann nicht geschrieben werden");
    if (isc_create_blob2(status, context.Database, context.Transaction, &blob, &id, 0, nullptr))
        RaiseFBError(status, failure);
    // isc_put_segment takes an unsigned 16-bit length, so longer data goes in pieces: 70000 bytes
    // make segments of 32768, 32768 and 4464.
    constexpr qsizetype kSegment = 32768;
    for (qsizetype pos = 0; pos < bytes.size(); pos += kSegment) {
        const auto length = static_cast<unsigned short>(std::min(kSegment, bytes.size() - pos));
        if (isc_put_segment(status, &blob, length, bytes.constData() + pos)) {
            // The error is taken from the status before the cancel, which gets a vector of its
            // own, so the failed write is what the caller hears about.
            const EDatabaseError error = FBError(status, failure);
            ISC_STATUS_ARRAY cancelStatus{};
            isc_cancel_blob(cancelStatus, &blob);
            throw error;
        }
    }
    if (isc_close_blob(status, &blob))
        RaiseFBError(status, failure);
    XSQLVAR &var = Var(index);
    var.sqltype = SQL_BLOB | 1;
    var.sqllen = sizeof(ISC_QUAD);
    std::memcpy(Buffer(index, sizeof id), &id, sizeof id);
}

void TFBSqlda::RememberDeclaredTypes()
{
    FDeclared.assign(FArea->sqlvar, FArea->sqlvar + Count());
}

// Tries NULL first, then the native form of the declared type, then text. A case that stores the
// value returns; a case that finds the value unsuited breaks and so reaches SetText at the end.
void TFBSqlda::SetParam(int index, const QVariant &value, const TFBBlobContext &context, const QString &name)
{
    const QString label = name.isEmpty() ? QString::number(index + 1) : name;
    if (size_t(index) < FDeclared.size()) { // a value before may have been sent in another form
        XSQLVAR &var = Var(index);
        const XSQLVAR &declared = FDeclared[size_t(index)];
        // Without this a date parameter once sent as a string would stay SQL_TEXT, and a QDate
        // following it would go out as text too.
        var.sqltype = declared.sqltype;
        var.sqlscale = declared.sqlscale;
        var.sqlsubtype = declared.sqlsubtype;
        var.sqllen = declared.sqllen;
    }
    if (IsNullValue(value)) {
        SetNull(index);
        return;
    }
    const XSQLVAR &var = Var(index);
    const bool isText = value.typeId() == QMetaType::QString;
    switch (BaseType(var)) {
    case SQL_SHORT:
    case SQL_LONG:
    case SQL_INT64: {
        // sqlscale is negative for decimals: at -2 the decimal 12.345 is rounded to 12.35 and sent
        // as mantissa 1235.
        const int decimals = -var.sqlscale;
        const TBcd number = ValueBcd(label, value);
        qint64 scaled = 0;
        if (!ScaledInt64(number, decimals, scaled))
            ConversionError(label, QStringLiteral("Der Wert %1 ist zu groß").arg(number.ToString()));
        SetInt64(index, scaled, var.sqlscale);
        return;
    }
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
        if (value.metaType() == QMetaType::fromType<TBcd>())
            SetDouble(index, value.value<TBcd>().ToDouble());
        else if (isText)
            SetDouble(index, ValueBcd(label, value).ToDouble());
        else
            SetDouble(index, value.toDouble());
        return;
    case SQL_TYPE_DATE:
        if (!IsDateLike(value))
            break;
        // A QTime passes as date-like but holds no date, so for a DATE it ends in this error and
        // not as text.
        if (!ValueDate(value).isValid())
            ConversionError(label, QStringLiteral("Ungültiges Datum"));
        SetDate(index, ValueDate(value));
        return;
    case SQL_TYPE_TIME:
        if (!IsDateLike(value) || value.typeId() == QMetaType::QDate)
            break;
        if (!ValueTime(value).isValid())
            ConversionError(label, QStringLiteral("Ungültige Uhrzeit"));
        SetTime(index, ValueTime(value));
        return;
    case SQL_TIMESTAMP: {
        if (!IsDateLike(value) || value.typeId() == QMetaType::QTime)
            break;
        const QDate date = ValueDate(value);
        if (!date.isValid())
            ConversionError(label, QStringLiteral("Ungültiger Zeitstempel"));
        // A plain date stands for midnight of that day.
        SetTimeStamp(index, date, value.typeId() == QMetaType::QDate ? QTime(0, 0) : ValueTime(value));
        return;
    }
    case SQL_BLOB:
        // A byte array is stored unchanged; other values are written as their ANSI text, whatever
        // subtype the blob has.
        SetBlob(index, value.typeId() == QMetaType::QByteArray ? value.toByteArray() : ToAnsi(ValueText(value)),
                context);
        return;
    case SQL_BOOLEAN:
        // A string is left for the server to interpret, since toBool takes nearly every non-empty
        // text for true, "no" included.
        if (isText)
            break;
        SetBoolean(index, value.toBool());
        return;
    default:
        break;
    }
    // Text, and every value that is no native form of the declared type: the
    // server converts the text ("2024-01-31" for a date, "12.5" for a number).
    SetText(index, ToAnsi(ValueText(value)), label);
}

// ---- values ------------------------------------------------------------------------

QVariant TFBSqlda::Value(int index, const TFBBlobContext &context) const
{
    const XSQLVAR &var = Var(index);
    // The indicator counts only when the type bit says the entry can be NULL; a negative one means
    // the buffer holds no value.
    if ((var.sqltype & 1) && var.sqlind && *var.sqlind < 0)
        return {};
    return DecodeSqlValue(var, var.sqldata, &context);
}

namespace {

constexpr short kOctets = 1; // the character set id of raw bytes

// Text in the connection's character set is Windows-1252. Bytes without a
// character set (the catalog's names are read so, sparing the server their
// conversion) hold UTF-8, read as the Qt driver reads any text.
QString DecodeTextBytes(const XSQLVAR &var, const char *bytes, qsizetype length)
{
    // The low byte of a text entry's subtype is the character set id; the byte above it holds the
    // collation and is masked out.
    if ((var.sqlsubtype & 0xFF) == kOctets)
        return FromDriverText(QString::fromUtf8(bytes, length));
    return FromAnsi(bytes, length);
}

} // namespace

QString DecodeSqlText(const XSQLVAR &var, const char *data)
{
    if (BaseType(var) == SQL_TEXT)
        return DecodeTextBytes(var, data, var.sqllen);
    // A VARCHAR states its length in its first two bytes. The CHAR branch above takes the full
    // sqllen instead, padding blanks included.
    short length = 0;
    std::memcpy(&length, data, sizeof length);
    return DecodeTextBytes(var, data + 2, length);
}

namespace {

// The Gregorian date of a Julian day number in plain integer arithmetic:
// the calendar's 400-year cycles, years counted from 1 March so that the
// leap day ends a year. A read of many time stamps splits one per row;
// QDate's way through its calendar costs several times as much. Days
// before the year 1 go through QDate, which knows no year 0.
void SplitJulianDay(qint64 julianDay, int &year, int &month, int &day)
{
    constexpr qint64 kFirstOfYearOne = 1721426; // 1 January 1
    if (julianDay < kFirstOfYearOne) {
        QDate::fromJulianDay(julianDay).getDate(&year, &month, &day);
        return;
    }
    // 1721120 is the Julian day of 1 March of year 0, 306 days before 1 January 1.
    const qint64 fromMarchOfYearZero = julianDay - 1721120;
    const qint64 era = fromMarchOfYearZero / 146097;
    const qint64 dayOfEra = fromMarchOfYearZero - era * 146097;
    // Takes out the leap day of every fourth year, puts back the one each century lacks, and keeps
    // the last day of the 400-year cycle in year 399 instead of a year 400.
    const qint64 yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const qint64 dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Five months from March on have 153 days, so integer division finds month and day. Julian day
    // 2460341 gives era 5, day of era 8736, year of era 23 and day of year 336; month (5 * 336 +
    // 2) / 153 = 10 is January, the day is 336 - 306 + 1 = 31, and the year is 23 + 2000 + 1: 31
    // January 2024.
    const qint64 monthFromMarch = (5 * dayOfYear + 2) / 153;
    day = int(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
    month = int(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
    year = int(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
}

} // namespace

TSQLTimeStamp DecodeSqlTimeStamp(const char *data)
{
    ISC_TIMESTAMP value;
    std::memcpy(&value, data, sizeof value);
    // One split of the day number (year, month and day one by one would
    // split it three times); the time of day is plain arithmetic.
    int year = 0, month = 0, day = 0;
    SplitJulianDay(qint64(value.timestamp_date) + kIscDateBase, year, month, day);
    // Tenths of a millisecond are cut off, not rounded: 450001239 units give 45000123 ms, which is
    // 12:30:00.123.
    const int ms = int(value.timestamp_time / kTimeUnitsPerMs);
    return TSQLTimeStamp{year, month, day, ms / 3600000, ms / 60000 % 60, ms / 1000 % 60, ms % 1000};
}

QByteArray ReadSqlBlob(const ISC_QUAD &id, const TFBBlobContext &context)
{
    ISC_STATUS_ARRAY status{};
    isc_blob_handle blob = 0;
    ISC_QUAD blobId = id;
    if (isc_open_blob2(status, context.Database, context.Transaction, &blob, &blobId, 0, nullptr))
        RaiseFBError(status, QStringLiteral("Blob-Feld kann nicht gelesen werden"));
    QByteArray bytes;
    char segment[32768];
    for (;;) {
        unsigned short length = 0;
        const ISC_STATUS result = isc_get_segment(status, &blob, &length, sizeof segment, segment);
        // isc_segment means that the segment was longer than the buffer and its rest follows with
        // the next call, so the bytes count as data. Any other code ends the loop, the regular end
        // of the blob included.
        if (result != 0 && result != isc_segment)
            break;
        bytes.append(segment, length);
    }
    // Closing gets its own vector, because status still has to tell the end of the blob from a
    // real error.
    ISC_STATUS_ARRAY closeStatus{};
    if (status[1] != isc_segstr_eof) {
        const EDatabaseError error = FBError(status, QStringLiteral("Blob-Feld kann nicht gelesen werden"));
        isc_close_blob(closeStatus, &blob);
        throw error;
    }
    isc_close_blob(closeStatus, &blob);
    return bytes;
}

QVariant SqlBlobValue(const QByteArray &bytes, int subType)
{
    if (subType == isc_blob_text)
        return FromAnsi(bytes);
    return bytes;
}


// Integers without a scale stay integers, those with one become exact decimals: 1250 at scale -2
// is 12.50. Values are copied out with memcpy because a copy of the buffer need not be aligned for
// their type. The caller must have ruled out NULL, as Value does through the indicator.
QVariant DecodeSqlValue(const XSQLVAR &var, const char *data, const TFBBlobContext *context)
{
    auto scaled = [&](qint64 mantissa) -> QVariant {
        if (var.sqlscale == 0)
            return mantissa;
        return QVariant::fromValue(TBcd::FromScaled(mantissa, -var.sqlscale));
    };
    switch (BaseType(var)) {
    case SQL_TEXT:
    case SQL_VARYING:
        return DecodeSqlText(var, data);
    case SQL_SHORT: {
        short value;
        std::memcpy(&value, data, sizeof value);
        return var.sqlscale == 0 ? QVariant(int(value)) : scaled(value);
    }
    case SQL_LONG: {
        ISC_LONG value;
        std::memcpy(&value, data, sizeof value);
        return var.sqlscale == 0 ? QVariant(int(value)) : scaled(value);
    }
    case SQL_INT64: {
        ISC_INT64 value;
        std::memcpy(&value, data, sizeof value);
        return scaled(qint64(value));
    }
    case SQL_FLOAT: {
        float value;
        std::memcpy(&value, data, sizeof value);
        return double(value);
    }
    case SQL_DOUBLE:
    case SQL_D_FLOAT: {
        double value;
        std::memcpy(&value, data, sizeof value);
        return value;
    }
    case SQL_TYPE_DATE: {
        ISC_DATE value;
        std::memcpy(&value, data, sizeof value);
        return QDate::fromJulianDay(qint64(value) + kIscDateBase);
    }
    case SQL_TYPE_TIME: {
        ISC_TIME value;
        std::memcpy(&value, data, sizeof value);
        return QTime::fromMSecsSinceStartOfDay(int(value / kTimeUnitsPerMs));
    }
    case SQL_TIMESTAMP:
        return QVariant::fromValue(DecodeSqlTimeStamp(data));
    case SQL_BLOB: {
        ISC_QUAD id;
        std::memcpy(&id, data, sizeof id);
        return context ? SqlBlobValue(ReadSqlBlob(id, *context), var.sqlsubtype) : QVariant();
    }
    case SQL_BOOLEAN:
        return *data != FB_FALSE;
    default:
        return {};
    }
}

// ---- descriptions ---------------------------------------------------------------------

namespace {

TFieldDef Describe(const XSQLVAR &var, const QString &name)
{
    TFieldDef def;
    def.Name = name;
    // The NULL bit means something only as the server described it: AllocateOutputBuffers sets it
    // on each entry, so columns must be described before that call or none would be Required.
    def.Required = !(var.sqltype & 1);
    const bool scaled = var.sqlscale < 0;
    auto decimal = [&](int digits) {
        def.DataType = TFieldType::ftFMTBcd;
        def.Size = -var.sqlscale;
        def.Precision = digits; // the most the storage holds; the declared digits are not described
    };
    switch (BaseType(var)) {
    // Size is a length in bytes for text, but the number of decimals for scaled numbers.
    case SQL_TEXT: def.DataType = TFieldType::ftFixedChar; def.Size = var.sqllen; break;
    case SQL_VARYING: def.DataType = TFieldType::ftString; def.Size = var.sqllen; break;
    // 4, 9 and 18 are the digits a 16-, 32- and 64-bit integer can hold in full: 9999 fits below
    // 32767, 99999 does not.
    case SQL_SHORT: scaled ? decimal(4) : void(def.DataType = TFieldType::ftSmallint); break;
    case SQL_LONG: scaled ? decimal(9) : void(def.DataType = TFieldType::ftInteger); break;
    case SQL_INT64: scaled ? decimal(18) : void(def.DataType = TFieldType::ftLargeint); break;
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_D_FLOAT: def.DataType = TFieldType::ftFloat; break;
    case SQL_TYPE_DATE: def.DataType = TFieldType::ftDate; break;
    case SQL_TYPE_TIME: def.DataType = TFieldType::ftTime; break;
    case SQL_TIMESTAMP: def.DataType = TFieldType::ftTimeStamp; break;
    case SQL_BLOB: def.DataType = var.sqlsubtype == isc_blob_text ? TFieldType::ftMemo : TFieldType::ftBlob; break;
    case SQL_BOOLEAN: def.DataType = TFieldType::ftBoolean; break;
    default: def.DataType = TFieldType::ftUnknown; break;
    }
    return def;
}

} // namespace

TFieldDef DescribeColumn(const XSQLVAR &var)
{
    // The alias given in the query wins over the column's own name; both are read by their stated
    // length, not up to a zero byte.
    QString name = QString::fromLatin1(var.aliasname, var.aliasname_length);
    if (name.isEmpty())
        name = QString::fromLatin1(var.sqlname, var.sqlname_length);
    return Describe(var, name);
}

TFieldDef DescribeParam(const XSQLVAR &var)
{
    return Describe(var, QString());
}
