/*
 * Expands a printf-like format against a list of QVariant arguments in one pass from left to
 * right. Plain characters are copied; a placeholder is read as index, minus sign, width, precision
 * and type, takes its argument through a running counter and is padded before it joins the result.
 * The decimal, currency and scientific types first turn their argument into TDecimalDigits, so
 * that TBcd, integers and doubles share one path for rounding and separators. A missing argument,
 * an unknown type letter or an unfinished placeholder ends in EConvertError, and the caller gets
 * no partial text.
 */
#include "base/format.h"

#include "base/decimaldigits.h"
#include "base/formatsettings.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// Declared noreturn so that callers such as DigitsOf may end with it and need no return value of
// their own.
[[noreturn]] void FormatError(const QString &format)
{
    throw EConvertError(QStringLiteral("Format '%1' ungültig oder nicht kompatibel mit Argument").arg(format));
}

bool IsBcd(const QVariant &v)
{
    return v.metaType() == QMetaType::fromType<TBcd>();
}

// Looks at the stored type and converts nothing: a text "42" is no integer here, and neither is a
// bool.
bool IsIntegral(const QVariant &v)
{
    switch (v.metaType().id()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Long: case QMetaType::ULong: case QMetaType::Short: case QMetaType::UShort:
    case QMetaType::Char: case QMetaType::UChar: case QMetaType::SChar:
        return true;
    default:
        return false;
    }
}

bool IsFloating(const QVariant &v)
{
    const int id = v.metaType().id();
    return id == QMetaType::Double || id == QMetaType::Float;
}

// The digits of a number argument: TBcd and integers exactly, a double at
// the 15 significant digits it carries.
TDecimalDigits DigitsOf(const QVariant &v, const QString &format)
{
    if (IsBcd(v))
        return TDecimalDigits::Of(v.value<TBcd>());
    if (IsFloating(v)) {
        const double d = v.toDouble();
        // Infinity and NaN have no decimal digits to lay out, so they are refused like an argument
        // of the wrong type.
        if (!std::isfinite(d))
            FormatError(format);
        return TDecimalDigits::Of(d);
    }
    if (IsIntegral(v))
        return TDecimalDigits::OfPlainText(v.toString());
    FormatError(format);
}

// The significant digits of %e and %g: 15 unless 1 to 18 are asked for.
int SignificantDigits(int precision)
{
    // A placeholder without a precision arrives as -1 and so gets 15, as do 0 and 19; 18 is still
    // taken as it stands.
    return precision <= 0 || precision > 18 ? 15 : precision;
}

// Fixed notation while the integer digits fit the precision and the value is
// at least 0.00001, else scientific, as the run-time's general format does.
QString General(const TDecimalDigits &value, int precision)
{
    const QChar separator = FormatSettings().DecimalSeparator;
    const int integerDigits = std::max(value.Exponent(), 1);
    // With a precision of 3, 1234.5 has four integer digits and goes to scientific notation; with
    // 6 it stays fixed and is rounded to 6 - 4 = 2 decimals.
    if (integerDigits > precision || value.Exponent() < -4)
        return value.Scientific(precision, separator);
    const TDecimalDigits rounded = value.RoundedToDecimals(precision - integerDigits);
    return rounded.Fixed(rounded.Decimals(), separator);
}

// Width and precision beyond this are taken as this: a format such as
// "%99999999999d" must not build a string of gigabytes.
constexpr int kMaxFieldSize = 4096;

int Capped(qint64 value)
{
    // Small negative values pass unchanged, so the -1 that stands for "no precision given"
    // survives the cap.
    return int(std::clamp<qint64>(value, -kMaxFieldSize, kMaxFieldSize));
}

} // namespace

QString FormatNumber(const QVariant &value, int decimals, bool thousands)
{
    const TFormatSettings &fs = FormatSettings();
    // There is no format text here, so "%n" is what an error message names. The null QChar asks
    // for no grouping.
    return DigitsOf(value, QStringLiteral("%n"))
        .Fixed(decimals, fs.DecimalSeparator, thousands ? fs.ThousandSeparator : QChar());
}

QString SFormat(const QString &format, const QStringList &texts)
{
    QVariantList args;
    args.reserve(texts.size());
    for (const QString &text : texts)
        args.append(text);
    // The list is a QVariantList, so this picks the plain overload and not the template, which
    // would wrap the list as a single argument.
    return Format(format, args);
}

QString Format(const QString &format, const QVariantList &args)
{
    const TFormatSettings &fs = FormatSettings();
    QString out;
    qsizetype i = 0;
    int argIndex = 0;
    const qsizetype n = format.size();

    // The one place where an argument is fetched, so an index past the end, or a negative one from
    // a "*" before the colon, raises instead of reading outside the list.
    auto nextArg = [&](int index) -> const QVariant & {
        if (index < 0 || index >= args.size())
            FormatError(format);
        return args[index];
    };
    // A number of the format or a "*" argument, saturated rather than overflowing.
    auto readNumber = [&](qint64 &value) -> bool {
        // A "*" uses up an argument before the value does: "%*d" with {5, 42} takes 5 as the width
        // and then prints 42 in five columns.
        if (i < n && format[i] == u'*') {
            const QVariant &a = nextArg(argIndex++);
            if (!IsIntegral(a))
                FormatError(format);
            value = std::clamp<qint64>(a.toLongLong(), INT_MIN, INT_MAX);
            ++i;
            return true;
        }
        bool any = false;
        value = 0;
        while (i < n && format[i].isDigit()) {
            // Saturating after each digit keeps the next multiplication by ten well inside qint64,
            // however many digits the format has.
            value = std::min<qint64>(value * 10 + (format[i].unicode() - u'0'), INT_MAX);
            ++i;
            any = true;
        }
        return any;
    };

    while (i < n) {
        const QChar c = format[i++];
        if (c != u'%') {
            out += c;
            continue;
        }
        if (i < n && format[i] == u'%') {
            out += u'%';
            ++i;
            continue;
        }
        qint64 number = 0;
        int width = -1;
        qint64 maxLength = -1; // the precision of %s only limits, it builds nothing
        bool left = false;
        // index or width
        if (readNumber(number)) {
            // Only the colon tells an index from a width: in "%0:s" the number picks the argument,
            // in "%5d" it is the width.
            if (i < n && format[i] == u':') {
                // The index moves the running counter itself, so placeholders after it go on from
                // there: "%1:s %s" prints the arguments 1 and 2.
                argIndex = int(number);
                ++i;
            } else {
                width = Capped(number);
            }
        }
        if (width < 0) {
            // Reached when no width has been read yet, as in "%-5d" or, after an index, "%0:-5d".
            if (i < n && format[i] == u'-') {
                left = true;
                ++i;
            }
            if (qint64 w = 0; readNumber(w))
                width = Capped(w);
        }
        if (i < n && format[i] == u'.') {
            ++i;
            // The result is ignored on purpose of the grammar: a point without digits leaves 0, so
            // "%.f" prints no decimals, while without a point the value stays -1 and the default
            // applies.
            readNumber(maxLength);
        }
        const int precision = Capped(maxLength);
        if (i >= n)
            FormatError(format);
        // Type letters count in either case; "%x" and "%X" both print capital hex digits.
        const QChar type = format[i++].toLower();
        const QVariant &arg = nextArg(argIndex++);
        QString text;
        switch (type.unicode()) {
        case u'd': case u'u': {
            if (!IsIntegral(arg))
                FormatError(format);
            qint64 v = arg.toLongLong();
            // An int is read as its 32 bits, so -1 prints as 4294967295.
            if (type == u'u')
                v = arg.metaType().id() == QMetaType::Int ? qint64(quint32(arg.toInt())) : v;
            QString digits = QString::number(v < 0 ? -v : v);
            if (v == std::numeric_limits<qint64>::min())
                digits = QString::number(v).mid(1);
            // The zeros are added before the sign, so the precision counts digits only: "%.5d"
            // with -42 gives "-00042".
            if (precision > digits.size())
                digits = digits.rightJustified(precision, u'0');
            text = (v < 0 ? QStringLiteral("-") : QString()) + digits;
            break;
        }
        case u'x': {
            if (!IsIntegral(arg))
                FormatError(format);
            const int id = arg.metaType().id();
            // Going through quint32 keeps a negative int at its own width: -1 becomes FFFFFFFF and
            // not sixteen F.
            const quint64 v = (id == QMetaType::Int) ? quint64(quint32(arg.toInt())) : quint64(arg.toLongLong());
            text = QString::number(v, 16).toUpper();
            if (precision > text.size())
                text = text.rightJustified(precision, u'0');
            break;
        }
        case u's': {
            if (IsIntegral(arg) || IsFloating(arg) || IsBcd(arg))
                FormatError(format);
            text = arg.toString();
            if (maxLength >= 0 && maxLength < text.size())
                text = text.left(maxLength);
            break;
        }
        case u'f':
            text = DigitsOf(arg, format).Fixed(precision < 0 ? 2 : precision, fs.DecimalSeparator);
            break;
        case u'n':
            text = DigitsOf(arg, format).Fixed(precision < 0 ? 2 : precision, fs.DecimalSeparator,
                                               fs.ThousandSeparator);
            break;
        case u'm':
            text = DigitsOf(arg, format).Fixed(precision < 0 ? 2 : precision, fs.DecimalSeparator,
                                               fs.ThousandSeparator)
                   + u' ' + fs.CurrencyString;
            break;
        case u'e':
            text = DigitsOf(arg, format).Scientific(SignificantDigits(precision), fs.DecimalSeparator);
            break;
        case u'g':
            text = General(DigitsOf(arg, format), SignificantDigits(precision));
            break;
        case u'p':
            text = QString::number(arg.toULongLong(), 16).toUpper().rightJustified(16, u'0');
            break;
        default:
            FormatError(format);
        }
        // The width only pads; a text that is already longer is kept whole.
        if (width > text.size())
            text = left ? text.leftJustified(width, u' ') : text.rightJustified(width, u' ');
        out += text;
    }
    return out;
}
