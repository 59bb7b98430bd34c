#include "base/format.h"

#include "base/formatsettings.h"

#include <cmath>

namespace {

[[noreturn]] void FormatError(const QString &format)
{
    throw EConvertError(QStringLiteral("Format '%1' ungültig oder nicht kompatibel mit Argument").arg(format));
}

bool IsBcd(const QVariant &v)
{
    return v.metaType() == QMetaType::fromType<TBcd>();
}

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

// A number as exact decimal: TBcd stays exact, a double is taken at 15 digits.
TBcd ToBcd(const QVariant &v, const QString &format)
{
    if (IsBcd(v))
        return v.value<TBcd>();
    if (IsFloating(v)) {
        const double d = v.toDouble();
        if (!std::isfinite(d))
            FormatError(format);
        return TBcd::FromDouble(d, 15);
    }
    if (IsIntegral(v))
        return TBcd(v.toLongLong());
    FormatError(format);
}

QString Scientific(const TBcd &value, int precision)
{
    // d,ddddE+ddd with precision significant digits, as the run-time prints.
    const TFormatSettings &fs = FormatSettings();
    if (precision <= 0 || precision > 18)
        precision = 15;
    QString digits = value.Abs().ToString(-1);
    int exponent = 0;
    const qsizetype dot = digits.indexOf(u'.');
    QString intPart = dot >= 0 ? digits.left(dot) : digits;
    QString frac = dot >= 0 ? digits.mid(dot + 1) : QString();
    QString all = intPart + frac;
    qsizetype lead = 0;
    while (lead < all.size() - 1 && all[lead] == u'0')
        ++lead;
    if (value.IsZero()) {
        exponent = 0;
        all = QStringLiteral("0");
    } else {
        exponent = int(intPart.size()) - int(lead) - 1;
        all = all.mid(lead);
    }
    TBcd mant = TBcd::Parse(all.left(1) + u'.' + all.mid(1));
    QString m = mant.ToString(precision - 1);
    if (m.startsWith(QStringLiteral("10"))) { // rounding carried into a new digit
        ++exponent;
        m = (mant / TBcd(10)).ToString(precision - 1);
    }
    m.replace(u'.', fs.DecimalSeparator);
    const QString exp = QString::number(std::abs(exponent)).rightJustified(3, u'0');
    return (value.Sign() < 0 ? QStringLiteral("-") : QString()) + m + u'E' + (exponent < 0 ? u'-' : u'+') + exp;
}

QString General(const TBcd &value, int precision)
{
    if (precision <= 0 || precision > 18)
        precision = 15;
    QString s = value.ToString(-1);
    const qsizetype dot = s.indexOf(u'.');
    const int intDigits = int((dot >= 0 ? dot : s.size()) - (s.startsWith(u'-') ? 1 : 0));
    if (intDigits > precision)
        return Scientific(value, precision);
    s = value.Round(std::max(0, precision - intDigits)).ToString(-1);
    s.replace(u'.', FormatSettings().DecimalSeparator);
    return s;
}

} // namespace

QString FormatNumber(const QVariant &value, int decimals, bool thousands)
{
    const TFormatSettings &fs = FormatSettings();
    const TBcd v = ToBcd(value, QStringLiteral("%n"));
    return v.ToFormatted(decimals, fs.DecimalSeparator, thousands ? fs.ThousandSeparator : QChar());
}

QString Format(const QString &format, const QVariantList &args)
{
    const TFormatSettings &fs = FormatSettings();
    QString out;
    qsizetype i = 0;
    int argIndex = 0;
    const qsizetype n = format.size();

    auto nextArg = [&](int index) -> const QVariant & {
        if (index < 0 || index >= args.size())
            FormatError(format);
        return args[index];
    };
    auto readNumber = [&](int &value) -> bool {
        if (i < n && format[i] == u'*') {
            const QVariant &a = nextArg(argIndex++);
            if (!IsIntegral(a))
                FormatError(format);
            value = a.toInt();
            ++i;
            return true;
        }
        bool any = false;
        value = 0;
        while (i < n && format[i].isDigit()) {
            value = value * 10 + (format[i].unicode() - u'0');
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
        int number = 0;
        int width = -1;
        int precision = -1;
        bool left = false;
        const qsizetype specStart = i;
        // index or width
        if (readNumber(number)) {
            if (i < n && format[i] == u':') {
                argIndex = number;
                ++i;
            } else {
                width = number;
            }
        }
        if (width < 0) {
            if (i < n && format[i] == u'-') {
                left = true;
                ++i;
            }
            if (int w = 0; readNumber(w))
                width = w;
        }
        if (i < n && format[i] == u'.') {
            ++i;
            int p = 0;
            readNumber(p);
            precision = p;
        }
        if (i >= n)
            FormatError(format);
        const QChar type = format[i++].toLower();
        Q_UNUSED(specStart);
        const QVariant &arg = nextArg(argIndex++);
        QString text;
        switch (type.unicode()) {
        case u'd': case u'u': {
            if (!IsIntegral(arg))
                FormatError(format);
            qint64 v = arg.toLongLong();
            if (type == u'u')
                v = arg.metaType().id() == QMetaType::Int ? qint64(quint32(arg.toInt())) : v;
            QString digits = QString::number(v < 0 ? -v : v);
            if (v == std::numeric_limits<qint64>::min())
                digits = QString::number(v).mid(1);
            if (precision > digits.size())
                digits = digits.rightJustified(precision, u'0');
            text = (v < 0 ? QStringLiteral("-") : QString()) + digits;
            break;
        }
        case u'x': {
            if (!IsIntegral(arg))
                FormatError(format);
            const int id = arg.metaType().id();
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
            if (precision >= 0 && precision < text.size())
                text = text.left(precision);
            break;
        }
        case u'f':
            text = ToBcd(arg, format).ToFormatted(precision < 0 ? 2 : precision, fs.DecimalSeparator, QChar());
            break;
        case u'n':
            text = ToBcd(arg, format).ToFormatted(precision < 0 ? 2 : precision, fs.DecimalSeparator,
                                                  fs.ThousandSeparator);
            break;
        case u'm':
            text = ToBcd(arg, format).ToFormatted(precision < 0 ? 2 : precision, fs.DecimalSeparator,
                                                  fs.ThousandSeparator)
                   + u' ' + fs.CurrencyString;
            break;
        case u'e':
            text = Scientific(ToBcd(arg, format), precision);
            break;
        case u'g':
            text = General(ToBcd(arg, format), precision);
            break;
        case u'p':
            text = QString::number(arg.toULongLong(), 16).toUpper().rightJustified(16, u'0');
            break;
        default:
            FormatError(format);
        }
        if (width > text.size())
            text = left ? text.leftJustified(width, u' ') : text.rightJustified(width, u' ');
        out += text;
    }
    return out;
}
