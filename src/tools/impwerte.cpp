/*
 * Turns one source value into what its target field stores. ImpWert settles empty values first,
 * then picks one converter by the field's type: decimal, integer, date and time, blob, and text
 * for what remains. The converters look at the source's own type before they fall back to ImpText,
 * which gives any value one readable form. A value that fits no form leaves through
 * NotConvertible, so a returned value is either NULL or converted. No state is kept between calls.
 */
#include "tools/impwerte.h"

#include "base/bcd.h"
#include "base/codepage.h"

#include <QDate>
#include <QDateTime>

namespace {

// It never returns, which lets a converter end on this call without a value, as DateTime does.
[[noreturn]] void NotConvertible(const QVariant &quelle, const TImpZielFeld &feld)
{
    throw EConvertError(QStringLiteral("\"%1\" ist kein gültiger Wert für das Feld %2.").arg(ImpText(quelle), feld.Name));
}

QVariant Decimal(const QVariant &quelle, const TImpZielFeld &feld)
{
    TBcd value;
    if (quelle.canConvert<TBcd>() && quelle.metaType() == QMetaType::fromType<TBcd>())
        value = quelle.value<TBcd>();
    else if (quelle.metaType().id() == QMetaType::Int || quelle.metaType().id() == QMetaType::LongLong)
        value = TBcd(quelle.toLongLong());
    else {
        QString text = ImpText(quelle).trimmed();
        // Points must go before the comma is turned: "1.234,56" becomes "1234,56", then "1234.56".
        // The other way round the decimal point would be removed too.
        text.remove(u'.');
        text.replace(u',', u'.');
        if (!TBcd::TryParse(text, value))
            NotConvertible(quelle, feld);
    }
    // A scale of 0 leaves the digits as they are instead of rounding them to a whole number.
    return QVariant::fromValue(feld.Typ.Scale > 0 ? value.Round(feld.Typ.Scale) : value);
}

QVariant Integer(const QVariant &quelle, const TImpZielFeld &feld)
{
    if (quelle.metaType() == QMetaType::fromType<TBcd>()) {
        const TBcd value = quelle.value<TBcd>();
        // A decimal passes only when rounding changes nothing: 2.00 is taken as 2, while 2.5 fails
        // rather than lose its fraction.
        if (value.Round(0) != value)
            NotConvertible(quelle, feld);
        return value.ToString(0).toLongLong();
    }
    bool ok = false;
    const qlonglong value = ImpText(quelle).trimmed().toLongLong(&ok);
    if (!ok)
        NotConvertible(quelle, feld);
    return value;
}

// A file's dates and times carry no zone: they are kept as their wall
// clock in UTC, where no clock change voids the hour skipped in spring.
QVariant DateTime(const QVariant &quelle, const TImpZielFeld &feld)
{
    if (quelle.metaType().id() == QMetaType::QDate)
        return QDateTime(quelle.toDate(), QTime(0, 0), Qt::UTC);
    if (quelle.metaType().id() == QMetaType::QDateTime) {
        const QDateTime moment = quelle.toDateTime();
        // Date and time are taken over as read, without conversion: 14:30 stays 14:30 whatever
        // zone the source value names.
        return QDateTime(moment.date(), moment.time(), Qt::UTC);
    }
    const QString text = ImpText(quelle).trimmed();
    // The date's format, what stands between date and time, the time's format.
    struct TForm {
        const char *Datum;
        char Trenner;
        const char *Zeit;
    };
    static const TForm kFormen[] = {{"d.M.yyyy", ' ', "H:mm:ss"},  {"d.M.yyyy", ' ', "H:mm"},
                                    {"d.M.yyyy", 0, nullptr},      {"yyyy-MM-dd", 'T', "HH:mm:ss"},
                                    {"yyyy-MM-dd", ' ', "HH:mm:ss"}, {"yyyy-MM-dd", 0, nullptr}};
    // The first form whose date and time both parse wins. "3.4.2024 08:15" splits at the blank,
    // fails "H:mm:ss" for want of seconds and passes with "H:mm". Forms without a separator take
    // the whole text as the date and give midnight.
    for (const TForm &form : kFormen) {
        const qsizetype at = form.Trenner ? text.indexOf(QLatin1Char(form.Trenner)) : text.size();
        if (at < 0)
            continue;
        const QDate date = QDate::fromString(text.left(at), QLatin1String(form.Datum));
        const QTime time = form.Zeit ? QTime::fromString(text.mid(at + 1), QLatin1String(form.Zeit)) : QTime(0, 0);
        if (date.isValid() && time.isValid())
            return QDateTime(date, time, Qt::UTC);
    }
    NotConvertible(quelle, feld);
}

QVariant Text(const QVariant &quelle, const TImpZielFeld &feld, bool &gekuerzt)
{
    QString text = ImpText(quelle);
    if (quelle.metaType().id() == QMetaType::Bool && (feld.Flags & SchemaData::YesNo))
        text = quelle.toBool() ? QStringLiteral("J") : QStringLiteral("N");
    // A size of 0 or less means no limit. Blanks around the text are kept and count towards the
    // length.
    gekuerzt = feld.Size() > 0 && text.size() > feld.Size();
    if (gekuerzt)
        text.truncate(feld.Size());
    return text;
}

} // namespace

QString ImpText(const QVariant &quelle)
{
    // The types handled before the last line need their own form: QVariant's own conversion would
    // write dates in ISO form and read bytes as UTF-8, not ANSI.
    if (quelle.metaType() == QMetaType::fromType<TBcd>())
        return quelle.value<TBcd>().ToString();
    if (quelle.metaType().id() == QMetaType::Bool)
        return quelle.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    if (quelle.metaType().id() == QMetaType::QDate)
        return quelle.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    if (quelle.metaType().id() == QMetaType::QDateTime)
        return quelle.toDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
    if (quelle.metaType().id() == QMetaType::QByteArray)
        return FromAnsi(quelle.toByteArray());
    return quelle.toString();
}

QVariant ImpWert(const QVariant &quelle, const TImpZielFeld &feld, bool *gekuerzt)
{
    // Set before the first return, so the caller's flag is defined for NULL and for the types that
    // are never cut.
    if (gekuerzt)
        *gekuerzt = false;
    // False is not empty here, because its text is "False"; a text of blanks is.
    if (!quelle.isValid() || quelle.isNull() || ImpText(quelle).trimmed().isEmpty())
        return QVariant();
    if (feld.IsDecimal())
        return Decimal(quelle, feld);
    if (feld.IsInteger())
        return Integer(quelle, feld);
    if (feld.IsDateTime())
        return DateTime(quelle, feld);
    // Bytes pass unchanged; other values are stored as the ANSI bytes of their text.
    if (feld.Typ.Type == SchemaData::znftBlob)
        return quelle.metaType().id() == QMetaType::QByteArray ? quelle.toByteArray() : ToAnsi(ImpText(quelle));
    bool cut = false;
    QVariant text = Text(quelle, feld, cut);
    if (gekuerzt)
        *gekuerzt = cut;
    return text;
}
