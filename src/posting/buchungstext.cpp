#include "posting/buchungstext.h"

#include "base/formatsettings.h"

#include <QRegularExpression>

namespace {

// "[#NAME]" or "#NAME" not followed by a letter, digit or underscore (so
// "#RGDATUM" leaves "#RGDATUMLIEF" alone), with the "vom" and the blanks
// before it when "mitVom".
QRegularExpression Platzhalter(const char *name, bool mitVom)
{
    const QString platz = QStringLiteral("(?:\\[#%1\\]|#%1(?!\\w))").arg(QLatin1String(name));
    return QRegularExpression((mitVom ? QStringLiteral("(?:\\s*\\bvom\\b)?\\s*") : QString()) + platz,
                              QRegularExpression::CaseInsensitiveOption);
}

QString DatumEinsetzen(QString text, const char *name, const QDateTime &datum)
{
    if (!text.contains(QLatin1String(name), Qt::CaseInsensitive))
        return text;
    if (!datum.isValid() || datum.isNull())
        return text.remove(Platzhalter(name, true));
    return text.replace(Platzhalter(name, false), datum.date().toString(FormatSettings().ShortDateFormat));
}

} // namespace

QString BuchungstextDaten(const QString &vorlage, const QDateTime &belegDatum, const QDateTime &rgDatum)
{
    return DatumEinsetzen(DatumEinsetzen(vorlage, "RGDATUMLIEF", rgDatum), "RGDATUM", belegDatum);
}
