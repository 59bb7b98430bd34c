#pragma once
// Format: the run-time's printf-like formatting that the texts of the program
// are written for: "%" [index ":"] ["-"] [width] ["." precision] type, with the
// types d, u, x, s, f, n, m, e, g, p and "%%". The numeric types use the
// separators of FormatSettings(); TBcd arguments are formatted exactly, a
// double at its 15 significant digits whatever its size (1e-300 with "%.2n"
// is "0,00"). Width and precision count up to 4096; a larger number in a
// format counts as 4096 (the precision of %s, which only shortens, excepted).
//
//   Format("%5.5d", {42})            -> "00042"
//   Format("%1.2n", {TBcd(1234.5)})  -> "1.234,50"
//   Format("%0:s-%0:s", {"a"})       -> "a-a"

#include "base/bcd.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

// Raises EConvertError for a format that does not fit its arguments.
QString Format(const QString &format, const QVariantList &args);

inline QVariant FormatArg(const char *text) { return QString::fromUtf8(text); }
inline QVariant FormatArg(const QString &text) { return text; }
inline QVariant FormatArg(QChar c) { return QString(c); }
inline QVariant FormatArg(const TBcd &value) { return QVariant::fromValue(value); }
inline QVariant FormatArg(int value) { return value; }
inline QVariant FormatArg(unsigned value) { return value; }
inline QVariant FormatArg(long value) { return qint64(value); }
inline QVariant FormatArg(long long value) { return qint64(value); }
inline QVariant FormatArg(unsigned long value) { return quint64(value); }
inline QVariant FormatArg(unsigned long long value) { return quint64(value); }
inline QVariant FormatArg(double value) { return value; }
inline QVariant FormatArg(const QVariant &value) { return value; }

template <typename... Args>
QString Format(const QString &format, const Args &...args)
{
    return Format(format, QVariantList{FormatArg(args)...});
}

// Format with every argument a text, as the shell's messages pass their
// values: SFormat("%s von %s", {"3", "7"}) -> "3 von 7". A numeric type in
// the format raises EConvertError as for any text argument.
QString SFormat(const QString &format, const QStringList &texts);

// A floating-point or decimal value with the locale's separators (the %n form).
QString FormatNumber(const QVariant &value, int decimals, bool thousands);
