/*
 * Formats a TBcd by a picture of up to three sections. FormatFloat splits the picture, picks the
 * section by the sign, has Analyse count its placeholders, lets NumberText build the digits of the
 * absolute value and has Render put them between the literals. The sign is kept apart from the
 * digits until the end, since a section for negative values brings its own. Whether the value
 * counts as zero is decided on the finished digits, after rounding. Analyse and Render read the
 * same section independently, so a change to what counts as a placeholder, quote or exponent has
 * to be made in both.
 */
#include "base/formatfloat.h"

#include "base/formatsettings.h"

namespace {

// A semicolon inside quotes does not split. The quotes stay in the sections because Analyse and
// Render need them to tell literals from placeholders. The result has at least one section, an
// empty one for an empty format.
QStringList SplitSections(const QString &format)
{
    QStringList sections;
    QString current;
    QChar quote;
    for (const QChar c : format) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            current += c;
        } else if (c == u'"' || c == u'\'') {
            quote = c;
            current += c;
        } else if (c == u';') {
            sections << current;
            current.clear();
        } else {
            current += c;
        }
    }
    sections << current;
    return sections;
}

// What Analyse learns from a section and NumberText needs to build the digits. In "#,##0.0#" there
// is one integer zero, at least one and at most two decimals, and grouping.
struct TPicture {
    int IntegerZeros = 0;    // "0" before the decimal point
    int MinDecimals = 0;     // "0" after the point (up to the last one)
    int MaxDecimals = 0;     // "0" and "#" after the point
    bool Thousands = false;
    bool Scientific = false;
    int ExponentDigits = 0;
    bool ExponentSign = false; // E+ prints the sign always
};

TPicture Analyse(const QString &section)
{
    TPicture p;
    bool afterPoint = false;
    bool seenDigit = false;
    QChar quote;
    for (qsizetype i = 0; i < section.size(); ++i) {
        const QChar c = section[i];
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (c == u'0' || c == u'#') {
            if (p.Scientific)
                continue;
            if (afterPoint) {
                ++p.MaxDecimals;
                // A zero makes the places before it compulsory too: "0.#0" needs two decimals,
                // "0.0#" only one.
                if (c == u'0')
                    p.MinDecimals = p.MaxDecimals;
            } else if (c == u'0' || seenDigit) {
                if (c == u'0')
                    ++p.IntegerZeros;
            }
            seenDigit = true;
        } else if (c == u'.' && !afterPoint && !p.Scientific) {
            afterPoint = true;
        } else if (c == u',') {
            p.Thousands = true;
        } else if ((c == u'E' || c == u'e') && i + 1 < section.size()
                   && (section[i + 1] == u'+' || section[i + 1] == u'-')) {
            p.Scientific = true;
            p.ExponentSign = section[i + 1] == u'+';
            qsizetype j = i + 2;
            while (j < section.size() && section[j] == u'0') {
                ++p.ExponentDigits;
                ++j;
            }
            // The zeros of the exponent are used up here, so they do not count as decimals; the
            // loop's own increment then moves to the character after them.
            i = j - 1;
        }
    }
    return p;
}

// Digits of |value| for the picture, with the separators of the locale.
QString NumberText(const TPicture &p, const TBcd &value, QString &exponentText)
{
    const TFormatSettings &fs = FormatSettings();
    TBcd v = value.Abs();
    int exponent = 0;
    // Zero has no leading digit to move to the front, so it keeps the exponent 0.
    if (p.Scientific && !v.IsZero()) {
        // One integer digit: 1234.5 -> 1.2345E+3, 0.00123 -> 1.23E-3.
        const QString s = v.ToString(-1);
        qsizetype dot = s.indexOf(u'.');
        if (dot < 0)
            dot = s.size();
        QString all = s;
        all.remove(u'.');
        qsizetype first = 0;
        while (first < all.size() && all[first] == u'0')
            ++first;
        // The exponent is the distance from the first nonzero digit to the point: "1234.5" has its
        // point at 4 and gives 4 - 0 - 1 = 3; "0.00123" has it at 1 with three leading zeros and
        // gives 1 - 3 - 1 = -3.
        exponent = int(dot - first - 1);
        TBcd scale(1);
        for (int i = 0; i < std::abs(exponent); ++i)
            scale = scale * TBcd(10);
        v = exponent >= 0 ? v / scale : v * scale;
    }
    QString digits = v.ToString(p.MaxDecimals);
    QString intPart = digits;
    QString fraction;
    if (const qsizetype dot = digits.indexOf(u'.'); dot >= 0) {
        intPart = digits.left(dot);
        fraction = digits.mid(dot + 1);
    }
    // Only zeros beyond the compulsory places go: a fraction of "500" under "0.00#" becomes "50".
    while (fraction.size() > p.MinDecimals && fraction.endsWith(u'0'))
        fraction.chop(1);
    // Without a "0" before the point the lone zero is dropped, so 0.5 under "#.##" prints as ",5".
    if (intPart == u"0" && p.IntegerZeros == 0)
        intPart.clear();
    while (intPart.size() < p.IntegerZeros)
        intPart.prepend(u'0');
    // Grouping comes after the filling, so added zeros are grouped as well: 5 under "0,000" gives
    // "0.005". Working from the right leaves the positions still to come unchanged.
    if (p.Thousands)
        for (qsizetype pos = intPart.size() - 3; pos > 0; pos -= 3)
            intPart.insert(pos, fs.ThousandSeparator);
    if (p.Scientific) {
        QString e = QString::number(std::abs(exponent)).rightJustified(p.ExponentDigits, u'0');
        // The letter E is not part of this text; Render copies it in the case written. For 3,
        // "E+00" gives "+03" and "E-00" gives "03".
        exponentText = (exponent < 0 ? QStringLiteral("-") : (p.ExponentSign ? QStringLiteral("+") : QString())) + e;
    }
    return fraction.isEmpty() ? intPart : intPart + fs.DecimalSeparator + fraction;
}

// Lays the number into the section: literals stay where they stand, the
// number replaces the run of digit placeholders.
QString Render(const QString &section, const QString &number, const QString &exponentText)
{
    QString out;
    bool numberWritten = false;
    QChar quote;
    for (qsizetype i = 0; i < section.size(); ++i) {
        const QChar c = section[i];
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            else
                out += c;
            continue;
        }
        if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (c == u'0' || c == u'#' || c == u'.' || c == u',') {
            // The first placeholder takes the complete number, point and decimals included; the
            // later ones only vanish.
            if (!numberWritten) {
                out += number;
                numberWritten = true;
            }
        } else if ((c == u'E' || c == u'e') && i + 1 < section.size()
                   && (section[i + 1] == u'+' || section[i + 1] == u'-')) {
            out += c;
            out += exponentText;
            qsizetype j = i + 2;
            while (j < section.size() && section[j] == u'0')
                ++j;
            i = j - 1;
        } else {
            out += c;
        }
    }
    // An empty section shows the bare number, while a section of two quotes is not empty and
    // prints nothing.
    if (!numberWritten && section.isEmpty())
        out = number;
    return out;
}

} // namespace

QString FormatFloat(const QString &format, const TBcd &value)
{
    const QStringList sections = SplitSections(format);
    QString section = sections.value(0);
    bool prefixMinus = value.Sign() < 0;
    // The literals of the second section replace the minus sign: -5 under "0.00;(0.00)" gives
    // "(5,00)". If that section is empty, the first one is used with a minus in front.
    if (value.Sign() < 0 && sections.size() >= 2 && !sections[1].isEmpty()) {
        section = sections[1];
        prefixMinus = false;
    }
    const TPicture picture = Analyse(section.isEmpty() ? QStringLiteral("0.##########") : section);
    QString exponentText;
    const QString number = NumberText(picture, value, exponentText);
    // Judged by the digits to be printed and not by the value: -0.004 under "0.00" gives "0,00",
    // and the minus in front is dropped. A third section is used for such a value too.
    bool roundsToZero = true;
    for (const QChar c : number)
        if (c.isDigit() && c != u'0')
            roundsToZero = false;
    if (roundsToZero) {
        prefixMinus = false;
        if (sections.size() >= 3)
            return Render(sections[2], number, exponentText);
    }
    const QString text = Render(section.isEmpty() ? QStringLiteral("0") : section, number, exponentText);
    // The minus goes before the literals as well: -5 under "€ 0" gives "-€ 5".
    return prefixMinus ? u'-' + text : text;
}
