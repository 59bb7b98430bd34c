/*
 * Picks the reader for an import file's format and brings what it returns to one shape: column
 * titles with the data rows beneath them. LeseImpQuelle is the way in; it settles the file name
 * first and then adds that name to any failure a reader reports. Excel and HTML readers return
 * bare rows, which ImpQuelleAusZeilen splits into titles and data, while the other readers build
 * the source themselves. The remaining functions are lookups and value conversions that keep no
 * state between calls.
 */
#include "tools/impquelle.h"

#include "base/bcd.h"
#include "base/codepage.h"
#include "base/format.h"
#include "tools/impwerte.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <array>
#include <cmath>

namespace {

struct TFormatName {
    TImpFormat Format;
    const char *Name;
    const char *Filter;
};

// ImpFormatName and ImpFormatFilter use the enum's value as the index, so the entries must stand
// in the order of TImpFormat: ifExcel is 4 and finds the fifth entry.
const std::array<TFormatName, 7> kFormate = {{
    {ifText, "Text", "Textdateien (*.txt;*.csv)|*.txt;*.csv|Alle Dateien (*.*)|*.*"},
    {ifDBase, "dBase", "dBase-Dateien (*.dbf)|*.dbf|Alle Dateien (*.*)|*.*"},
    {ifParadox, "Paradox", "Paradox-Tabellen (*.db)|*.db|Alle Dateien (*.*)|*.*"},
    {ifXML, "XML", "XML-Dateien (*.xml)|*.xml|Alle Dateien (*.*)|*.*"},
    {ifExcel, "Excel", "Excel-Arbeitsmappen (*.xls;*.xlsx)|*.xls;*.xlsx|Alle Dateien (*.*)|*.*"},
    {ifAccess, "Access", "Access-Datenbanken (*.mdb;*.accdb)|*.mdb;*.accdb|Alle Dateien (*.*)|*.*"},
    {ifHTML, "HTML", "HTML-Seiten (*.htm;*.html)|*.htm;*.html|Alle Dateien (*.*)|*.*"},
}};

TImpQuelle LeseQuelle(const TImpQuellFormat &format)
{
    switch (format.Format) {
    case ifDBase:
        return LeseDBaseQuelle(format.Datei);
    case ifParadox:
        return LeseParadoxQuelle(format.Datei);
    case ifXML:
        return LeseXMLQuelle(format.Datei, format.Zeilenelement);
    case ifExcel:
        return ImpQuelleAusZeilen(LeseExcelZeilen(format.Datei, format.Tabelle), format.ErsteZeile);
    case ifAccess:
        return LeseAccessQuelle(format.Datei, format.Tabelle);
    case ifHTML:
        return ImpQuelleAusZeilen(LeseHTMLZeilen(format.Datei, format.Tabelle), format.ErsteZeile);
    case ifText:
        break;
    }
    return LeseTextQuelle(format);
}

} // namespace

// Of several columns with the same title the first is found.
int TImpQuelle::Spalte(const QString &name) const
{
    for (int i = 0; i < Spalten.size(); ++i)
        if (Spalten.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

TImpQuelle LeseImpQuelle(const TImpQuellFormat &format)
{
    // Raised outside the try block, so this request reaches the user without the "kann nicht
    // gelesen werden" wording.
    if (format.Datei.trimmed().isEmpty())
        throw EImpQuelle(QStringLiteral("Es ist keine Datei gewählt. Bitte wählen Sie die Datei, aus der importiert werden "
                                        "soll."));
    try {
        if (!QFileInfo(format.Datei).isFile())
            throw EImpQuelle(QStringLiteral("Die Datei existiert nicht."));
        TImpQuelle quelle = LeseQuelle(format);
        // Set here for whichever reader ran; the dBase and Access readers leave it empty.
        quelle.Datei = format.Datei;
        return quelle;
    } catch (const Exception &e) {
        // The exception thrown above for a nonexistent file passes through here too and gets its
        // file name.
        throw EImpQuelle(Format(QStringLiteral("Die Datei \"%s\" kann nicht gelesen werden:\r\n%s"),
                                format.Datei, e.Message()));
    }
}

TImpQuelle ImpQuelleAusZeilen(const QList<QVariantList> &zeilen, int ersteZeile)
{
    // Zero or a negative row number counts as 1, which means a source without a title row.
    const int first = qMax(1, ersteZeile);
    TImpQuelle quelle;
    quelle.ErsteZeile = first;
    int columns = 0;
    // Rows above the titles count as well, so a long one there adds "Feld" columns.
    for (const QVariantList &row : zeilen)
        columns = qMax(columns, int(row.size()));
    // With ersteZeile 4 the titles are row 3, at index 2, which needs at least three rows.
    if (first > 1 && zeilen.size() >= first - 1)
        for (const QVariant &title : zeilen.at(first - 2))
            quelle.Spalten << ImpText(title).trimmed();
    // A column without a title is named by its place, so it can still be mapped.
    for (int i = 0; i < columns; ++i)
        if (i >= quelle.Spalten.size())
            quelle.Spalten << QStringLiteral("Feld%1").arg(i + 1);
        else if (quelle.Spalten.at(i).isEmpty())
            quelle.Spalten[i] = QStringLiteral("Feld%1").arg(i + 1);
    // When the first data row lies past the end, the source has titles but no rows.
    for (int i = first - 1; i < zeilen.size(); ++i) {
        QVariantList row = zeilen.at(i);
        while (row.size() < quelle.Spalten.size())
            row << QString();
        quelle.Zeilen << row;
    }
    return quelle;
}

bool ImpTextIstUtf8(const QString &datei, QString *wort)
{
    QFile file(datei);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    if (!IsUtf8BeyondAscii(bytes))
        return false;
    // The byte order mark is itself beyond ASCII, so its three bytes are dropped before the
    // search. wort stays untouched whenever the result is false.
    if (wort)
        *wort = QString::fromUtf8(FirstWordBeyondAscii(bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes));
    return true;
}

QStringList ImpQuellTabellen(const TImpQuellFormat &format)
{
    try {
        if (!QFileInfo(format.Datei).isFile())
            return {};
        switch (format.Format) {
        case ifExcel:
            return ExcelBlaetter(format.Datei);
        case ifAccess:
            return AccessTabellen(format.Datei);
        case ifHTML:
            return HTMLTabellen(format.Datei);
        default:
            return {};
        }
    } catch (const Exception &) {
        // A caller listing tables gets an empty list instead of the error, which LeseImpQuelle
        // raises when the file is read.
        return {};
    }
}

int ImpTabellenIndex(const QStringList &namen, const QString &gesucht, const QString &was)
{
    // Tested before the blank name, so the 0 returned for that is a valid index.
    if (namen.isEmpty())
        throw EImpQuelle(QStringLiteral("Die Datei enthält %1.").arg(was));
    if (gesucht.trimmed().isEmpty())
        return 0;
    for (int i = 0; i < namen.size(); ++i)
        if (namen.at(i).compare(gesucht.trimmed(), Qt::CaseInsensitive) == 0)
            return i;
    // The three texts go in by a single arg call, so a sheet named "%3" is not taken for a
    // placeholder.
    throw EImpQuelle(QStringLiteral("Die Datei enthält %1 \"%2\" (vorhanden: %3).")
                         .arg(was, gesucht.trimmed(), namen.join(QStringLiteral(", "))));
}

QVariant ImpZahl(double value, int significant)
{
    // Infinity and NaN have no decimal form; damaged bytes in a file can yield either.
    if (!std::isfinite(value))
        throw EImpQuelle(QStringLiteral("Die Datei enthält eine ungültige Zahl."));
    return QVariant::fromValue(TBcd::FromDouble(value, significant));
}

QVariant ImpTageDatum(double tage)
{
    // NaN needs its own test because both range comparisons are false for it.
    if (!std::isfinite(tage) || tage < -657434 || tage > 2958466)
        throw EImpQuelle(QStringLiteral("Die Datei enthält ein ungültiges Datum."));
    // Rounding to whole seconds removes the noise of the binary fraction: 1.999999 days are
    // 172799.9 seconds, become 172800 and so give 1.1.1900 without a time.
    const qint64 sekunden = qRound64(tage * 86400.0);
    // Counted on the wall clock (UTC has no clock change): a local count
    // would move the summer's times by the hour the clock was put forward.
    const QDateTime wert = QDateTime(QDate(1899, 12, 30), QTime(0, 0), Qt::UTC).addSecs(sekunden);
    // A time of exactly midnight cannot be told from no time and also yields a plain date.
    if (wert.time() == QTime(0, 0))
        return wert.date();
    return wert;
}

QDateTime ImpWandzeit(const QString &text, const QString &format)
{
    // Parsed as local time, which keeps date and time even where they fall
    // into a skipped hour; UTC then makes them a valid moment again.
    QDateTime moment = QDateTime::fromString(text, format);
    // Only the label changes, nothing is converted: 02:30 stays 02:30.
    moment.setTimeSpec(Qt::UTC);
    return moment;
}

QDateTime ImpWandzeit(const QString &text, Qt::DateFormat format)
{
    QDateTime moment = QDateTime::fromString(text, format);
    // An offset in an ISO text is dropped in the same way: 12:00+02:00 becomes 12:00 UTC.
    moment.setTimeSpec(Qt::UTC);
    return moment;
}

QString ImpFormatName(TImpFormat format)
{
    return QLatin1String(kFormate.at(format).Name);
}

// Leaves format unchanged when the name is unknown, so the caller's preset survives.
bool ImpFormatOfName(const QString &name, TImpFormat &format)
{
    for (const TFormatName &each : kFormate)
        if (name.compare(QLatin1String(each.Name), Qt::CaseInsensitive) == 0) {
            format = each.Format;
            return true;
        }
    return false;
}

QString ImpFormatFilter(TImpFormat format)
{
    return QLatin1String(kFormate.at(format).Filter);
}
